// Shows a percentage of a sprite or label. Its anchor is its centre.
#pragma once

#include "actions/Action.h"
#include "render/Sprite.h"

namespace kavo {

class ProgressPicture : public Node {
public:
    enum class Type {
        // Clockwise from twelve o'clock.
        Radial,
        // From left to right.
        Bar,
    };

    ProgressPicture(Ref<Sprite> sprite, Type type);

    // Takes the size of the sprite, which needs no parent. Null for a null sprite.
    static Ref<ProgressPicture> create(Ref<Sprite> sprite, Type type);

    Sprite& getSprite() const { return *m_sprite; }

    // Kept between 0, where it starts, and 100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;
    void draw(Renderer& renderer) override;

private:
    void drawBar(Renderer& renderer) const;
    void drawRadial(Renderer& renderer) const;

    Ref<Sprite> m_sprite;
    Type m_type;
    float m_percentage = 0;
};

namespace act {

// These do nothing to any other kind of node.
Ref<Action> progressTo(float seconds, float percentage);
Ref<Action> progressFromTo(float seconds, float from, float to);

}  // namespace act
}  // namespace kavo
