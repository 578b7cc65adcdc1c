// A number drawn with one picture per digit, in a built-in style or with the caller's pictures. A set of digit
// pictures is named by a pattern such as "combat/e_%d.png". Negative values show as 0.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "render/Sprite.h"
#include "render/TextAlignment.h"

namespace kavo {

class CNumber : public Sprite {
public:
    // The values are the style numbers.
    enum class Style {
        Damage,
        CriticalDamage,
        MagicDamage,
        Heal,
        TotalDamage,  // its digits jump when the value changes
        WhitePair,    // "current/maximum", right-aligned
        Score,        // always seven digits
        SmallWhite,
        Yellow,
        Red,
        SmallYellow,
        LargeWhite,
        LargeWhiteRight,
        LargeWhitePair,
        Custom,
    };

    // Never null; each starts by showing 0.
    static Ref<CNumber> create(Style style);
    static Ref<CNumber> create(std::string_view digits, TextAlignment alignment);
    static Ref<CNumber> create(std::string_view prefix, std::string_view digits, TextAlignment alignment);
    static Ref<CNumber> create(std::string_view prefix, std::string_view suffix, std::string_view digits,
                               TextAlignment alignment);

    // A pair style only stores a single value; any other style ignores two.
    void setNumber(int value);
    void setNumber(int first, int second);
    int getNumber() const { return m_value; }
    int getSecondNumber() const { return m_secondValue; }

    void setOpacity(std::uint8_t opacity) override;

private:
    static constexpr int kDigitCount = 10;
    using Row = std::array<Sprite*, kDigitCount>;

    bool isPair() const { return m_style == Style::WhitePair || m_style == Style::LargeWhitePair; }
    void build(std::string_view digits, std::string_view prefix, std::string_view suffix);
    void showRow(const Row& row, std::string_view digits, int firstX, int step);
    void showBuiltIn(std::string_view digits);
    void showCustom(std::string_view digits);
    void jump(int digitCount);

    Style m_style = Style::Custom;
    TextAlignment m_alignment = TextAlignment::Left;
    std::array<Ref<Texture>, kDigitCount> m_textures;
    Row m_firstRow{};
    Row m_secondRow{};
    Sprite* m_prefix = nullptr;  // the separator of a pair
    Sprite* m_suffix = nullptr;
    int m_value = 0;
    int m_secondValue = 0;
};

}  // namespace kavo
