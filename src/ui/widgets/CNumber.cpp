/*
 * Shows whole numbers with digit pictures, in a built-in style from kStyles or a custom one with
 * optional prefix and suffix. The create functions choose style or alignment and then call build,
 * which loads the textures and makes all the sprites. Later calls of setNumber only swap textures,
 * move sprites and hide the spare ones. Pair styles show two numbers around a separator and use
 * the overload with two values; the others use the one with a single value.
 */
#include "ui/widgets/CNumber.h"

#include <algorithm>

#include "actions/Actions.h"
#include "render/TextureCache.h"
#include "ui/text/Format.h"

namespace kavo {
namespace {

using Style = CNumber::Style;

constexpr std::string_view g_DamageNumberFileName[] = {"combat/e_%d.png", "combat/d_%d.png", "combat/f_%d.png",
                                                       "combat/g_%d.png", "combat/k_%d.png"};
constexpr std::string_view g_WhiteNumberFileName = "combat/a_%d.png";
constexpr std::string_view g_SmallWhiteNumberFileName = "combat/j_%d.png";
constexpr std::string_view g_YellowNumberFileName = "combat/battle_maplength_%d.png";
constexpr std::string_view g_RedNumberFileName = "maplogo/logo_%d.png";
constexpr std::string_view g_SmallYellowNumberFileName = "combat/battle_a_%d.png";
constexpr std::string_view g_LargeWhiteNumberFileName = "combat/o_%d.png";

// A centred style spans `(digits - 1) * step + width`, and its first digit sits `inset` from the left end of that.
// In a pair style `width` is the room before the separator and `inset` the room after it.
struct StyleInfo {
    // A format that takes one digit, 0 to 9, and gives its picture.
    std::string_view digits;
    int step = 0;
    int width = 0;
    int inset = 0;
    // The separator in a pair style, which therefore has to name one: setNumber uses that sprite
    // unchecked.
    std::string_view prefix;
};

// The value of a Style is its index here, so the rows must stay in the order of the enumeration.
// The assertion below checks their number, not their order.
constexpr StyleInfo kStyles[] = {
    {g_DamageNumberFileName[0], 15, 17, 8},
    {g_DamageNumberFileName[1], 22, 101, 89, "combat/battle_crit.png"},
    {g_DamageNumberFileName[2], 15, 17, 8},
    {g_DamageNumberFileName[3], 22, 24, 12},
    {g_DamageNumberFileName[4], 22, 24, 12},
    {g_WhiteNumberFileName, 14, 8, 6, "combat/a_line.png"},
    {g_WhiteNumberFileName, 14},
    {g_SmallWhiteNumberFileName, 8, 10, 5},
    {g_YellowNumberFileName, 20, 25, 12},
    {g_RedNumberFileName, 15, 17, 8},
    {g_SmallYellowNumberFileName, 13, 15, 7},
    {g_LargeWhiteNumberFileName, 10, 12, 6},
    {g_LargeWhiteNumberFileName, 10},
    {g_LargeWhiteNumberFileName, 10, 6, 4, "combat/o_line.png"},
};
static_assert(std::size(kStyles) == static_cast<std::size_t>(Style::Custom));

// The largest number that fits the seven places of a score.
constexpr int kMaxScore = 9'999'999;
constexpr int kCriticalSignOffset = -51;  // from the first digit
constexpr int kCustomOverlap = 2;
constexpr int kMinJumpingDigits = 3;

bool isBuiltIn(Style style) {
    // Style::Custom equals the size of the table and so falls outside it. infoOf does no check of
    // its own and needs a style that passes this one.
    return static_cast<std::size_t>(style) < std::size(kStyles);
}

const StyleInfo& infoOf(Style style) {
    return kStyles[static_cast<std::size_t>(style)];
}

std::string digitsOf(int value) {
    return std::to_string(std::max(value, 0));
}

int lengthOf(std::string_view digits) {
    return static_cast<int>(digits.size());
}

}  // namespace

Ref<CNumber> CNumber::create(Style style) {
    Ref<CNumber> number = makeRef<CNumber>();
    // Any other style gives a number without digit sprites, for which setNumber stores the value
    // and returns.
    if (isBuiltIn(style)) {
        number->m_style = style;
        number->build(infoOf(style).digits, infoOf(style).prefix, {});
    }
    return number;
}

Ref<CNumber> CNumber::create(std::string_view digits, TextAlignment alignment) {
    return create({}, {}, digits, alignment);
}

Ref<CNumber> CNumber::create(std::string_view prefix, std::string_view digits, TextAlignment alignment) {
    return create(prefix, {}, digits, alignment);
}

Ref<CNumber> CNumber::create(std::string_view prefix, std::string_view suffix, std::string_view digits,
                             TextAlignment alignment) {
    Ref<CNumber> number = makeRef<CNumber>();
    // Must be set before build, which already places the first digits by it. The same goes for
    // m_style above, which decides whether there is a second row.
    number->m_alignment = alignment;
    number->build(digits, prefix, suffix);
    return number;
}

void CNumber::build(std::string_view digits, std::string_view prefix, std::string_view suffix) {
    for (int i = 0; i < kDigitCount; ++i) {
        m_textures[i] = TextureCache::instance().addImage(formatText(digits, i));
        m_firstRow[i] = addChild(Sprite::create());
        if (isPair()) m_secondRow[i] = addChild(Sprite::create());
    }
    if (!prefix.empty()) m_prefix = addChild(Sprite::createOrBlank(prefix));
    if (!suffix.empty()) m_suffix = addChild(Sprite::createOrBlank(suffix));
    // Each overload returns early for the other kind of style, so just one of these two calls lays
    // out the zero.
    setNumber(0);
    setNumber(0, 0);
}

void CNumber::setNumber(int value) {
    // The value is stored as given, even when negative; only the shown digits are held at 0 or
    // more.
    const bool changed = std::exchange(m_value, value) != value;
    if (isPair() || !m_firstRow.front()) return;

    // A score is padded and capped: 1234 becomes "0001234".
    const std::string digits =
        m_style == Style::Score ? formatText("%07d", std::clamp(value, 0, kMaxScore)) : digitsOf(value);
    if (m_style == Style::Custom) {
        showCustom(digits);
    } else {
        showBuiltIn(digits);
    }
    // Setting the same total again does not restart the animation, and totals below 100 never
    // jump.
    if (m_style == Style::TotalDamage && changed && lengthOf(digits) >= kMinJumpingDigits) jump(lengthOf(digits));
}

void CNumber::setNumber(int first, int second) {
    if (!isPair()) return;
    m_value = first;
    m_secondValue = second;

    const StyleInfo& info = infoOf(m_style);
    const std::string left = digitsOf(first);
    const std::string right = digitsOf(second);
    // Positions are counted leftwards from x = 0, the right end of the pair. With step 14, width 8
    // and inset 6, "12" and "345" give a middle of -42, the separator at -50, the left digits from
    // -78 and the right ones from -36.
    const int middle = -info.step * lengthOf(right);
    m_prefix->setPositionX(static_cast<float>(middle - info.width));
    showRow(m_firstRow, left, middle - info.width - info.step * lengthOf(left), info.step);
    showRow(m_secondRow, right, middle + info.inset, info.step);
}

void CNumber::showRow(const Row& row, std::string_view digits, int firstX, int step) {
    for (int i = 0; i < kDigitCount; ++i) {
        // Sprites beyond the last digit stay in the row, hidden, until a longer number needs them.
        row[i]->setVisible(i < lengthOf(digits));
        if (!row[i]->isVisible()) continue;
        // A digit whose texture is missing keeps the picture that its sprite had before.
        if (const Ref<Texture>& texture = m_textures[digits[i] - '0']) row[i]->setPicture(texture);
        row[i]->setPositionX(static_cast<float>(firstX + i * step));
    }
}

void CNumber::showBuiltIn(std::string_view digits) {
    const StyleInfo& info = infoOf(m_style);
    const int span = (lengthOf(digits) - 1) * info.step;
    // With step 15, width 17 and inset 8, three digits span 30, and 8 - 47 / 2 is -15 in whole
    // numbers. The digits then stand at -15, 0 and 15.
    int firstX = info.inset - (span + info.width) / 2;
    if (m_style == Style::Score) firstX = 0;
    // Puts the last digit at -2, however many there are, so the number grows to the left. A score
    // does the opposite and starts at 0.
    if (m_style == Style::LargeWhiteRight) firstX = -span - 2;
    showRow(m_firstRow, digits, firstX, info.step);
    if (m_prefix) m_prefix->setPositionX(static_cast<float>(firstX + kCriticalSignOffset));
}

void CNumber::showCustom(std::string_view digits) {
    // The picture of 0 sets the width for all digits, so they are evenly spaced whatever their own
    // widths.
    const int width = m_textures[0] ? static_cast<int>(m_textures[0]->getContentSize().width) : 0;
    const int step = width - kCustomOverlap;
    const int span = step * (lengthOf(digits) - 1);
    int firstX = 0;
    // For a width of 20 the step is 18; three digits span 36 and start at 10 - 28 = -18, which
    // puts the middle one at 0.
    if (m_alignment == TextAlignment::Center) firstX = width / 2 - (span + width) / 2;
    // The last digit ends up at 0.
    if (m_alignment == TextAlignment::Right) firstX = -span;
    showRow(m_firstRow, digits, firstX, step);
    if (m_prefix) m_prefix->setPositionX(static_cast<float>(firstX) - m_prefix->getContentSize().width);
    if (m_suffix) m_suffix->setPositionX(static_cast<float>(span + step - width) + m_suffix->getContentSize().width);
}

// Sends the digits up to 33 and back to 0 one after another, each starting 0.1 seconds after its
// left neighbour. It needs the x positions that showRow has just set.
void CNumber::jump(int digitCount) {
    for (int i = 0; i < digitCount; ++i) {
        Sprite& digit = *m_firstRow[i];
        const float x = digit.getPosition().x;
        // Ends a jump still under way, so that two do not move the same digit. The new one
        // finishes at height 0, wherever the old one stopped.
        digit.stopAllActions();
        digit.runAction(act::sequence({act::delay(static_cast<float>(i) * 0.1f), act::fadeIn(0.01f),
                                       act::moveTo(0.15f, {x, 33}), act::moveTo(0.15f, {x, 0})}));
    }
}

void CNumber::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    // Hidden digits get the opacity too, so one that appears later matches the rest.
    for (const Ref<Node>& child : getChildren()) child->setOpacity(opacity);
}

}  // namespace kavo
