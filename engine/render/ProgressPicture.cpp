/*
 * Draws part of a sprite, cut to a percentage, either as a bar or as a clockwise sweep. The sprite
 * is held but not drawn as a node: its box and paint are borrowed, while its outline is replaced
 * by a shorter box or a fan. The actions at the end change the percentage over time through the
 * same setter that callers use.
 */
#include "render/ProgressPicture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "render/Renderer.h"

namespace kavo {
namespace {

// Where a hand that has turned clockwise from twelve o'clock meets the edge of the box.
Point edgePoint(const Rect& box, float degrees) {
    // The angle is taken in a unit square and then stretched to the box, so 45 degrees meets the
    // top right corner whatever the box's proportions: there both parts are 0.707, the reach is
    // 0.707, and the point lies half a width and half a height from the centre.
    const Point hand(std::sin(toRadians(degrees)), std::cos(toRadians(degrees)));
    const float reach = 0.5f / std::max(std::abs(hand.x), std::abs(hand.y));
    return box.center() + Point(hand.x * box.width, hand.y * box.height) * reach;
}

class Progress : public Action {
public:
    // Without `from`, it starts at the picture's own percentage.
    Progress(float seconds, std::optional<float> from, float to) : Action(seconds), m_from(from), m_to(to) {}

    Ref<Action> reverse() const override {
        // Without a fixed start there is nothing known to run back to, hence null. From 20 to 80
        // reverses to 80 to 20.
        return m_from ? act::progressFromTo(getDuration(), m_to, *m_from) : nullptr;
    }

    void update(float progress) override {
        if (picture()) picture()->setPercentage(std::lerp(m_start, m_to, progress));
    }

private:
    // Null for a target of another kind, which makes the callers do nothing.
    ProgressPicture* picture() const { return dynamic_cast<ProgressPicture*>(&target()); }

    void onStart() override {
        // Read when the action starts rather than when it is made, so it picks up where an earlier
        // action left the percentage.
        if (picture()) m_start = m_from.value_or(picture()->getPercentage());
    }

    std::optional<float> m_from;
    float m_to;
    float m_start = 0;
};

}  // namespace

// Needs a sprite that is not null; `create` checks for that. The size is copied once, so a later
// change of the sprite's size is not followed.
ProgressPicture::ProgressPicture(Ref<Sprite> sprite, Type type) : m_sprite(std::move(sprite)), m_type(type) {
    setAnchorPoint(kAnchorCenter);
    setContentSize(m_sprite->getContentSize());
    Node::setColor(m_sprite->getColor());
    Node::setOpacity(m_sprite->getOpacity());
}

Ref<ProgressPicture> ProgressPicture::create(Ref<Sprite> sprite, Type type) {
    return sprite ? makeRef<ProgressPicture>(std::move(sprite), type) : nullptr;
}

void ProgressPicture::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.f, 100.f);
}

void ProgressPicture::setColor(Color color) {
    Node::setColor(color);
    // The sprite's paint is what gets drawn, so the tint must reach it as well as the node.
    m_sprite->setColor(color);
}

void ProgressPicture::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    m_sprite->setOpacity(opacity);
}

void ProgressPicture::draw(Renderer& renderer) {
    if (!m_sprite->getTexture() || m_percentage <= 0) return;
    switch (m_type) {
        case Type::Radial: drawRadial(renderer); break;
        case Type::Bar: drawBar(renderer); break;
    }
}

void ProgressPicture::drawBar(Renderer& renderer) const {
    Rect box = m_sprite->pictureBox();
    // The percentage is of the content size, margins included. With a content width of 100 and a
    // picture box from 10 to 90, 50 percent shows 40 points of it and 90 percent already shows it
    // whole. The paint's mapping is left alone, so the picture is cut off rather than squeezed.
    box.width = std::min(box.width, m_sprite->getContentSize().width * m_percentage / 100 - box.x);
    renderer.drawRect(box, m_sprite->picturePaint());
}

void ProgressPicture::drawRadial(Renderer& renderer) const {
    const Rect box = m_sprite->pictureBox();
    const float sweep = 360 * m_percentage / 100;
    std::vector<Point> fan{box.center(), edgePoint(box, 0)};
    // The box's corners lie at 45, 135, 225 and 315 degrees, and each one passed needs its own
    // point, or the fan would cut straight across it. At 40 percent the sweep is 144, which adds
    // the corners at 45 and 135 before the end point.
    for (float corner = 45; corner < sweep; corner += 90) fan.push_back(edgePoint(box, corner));
    fan.push_back(edgePoint(box, sweep));
    renderer.drawFan(fan, m_sprite->picturePaint());
}

Ref<Action> act::progressTo(float seconds, float percentage) {
    return makeRef<Progress>(seconds, std::nullopt, percentage);
}

Ref<Action> act::progressFromTo(float seconds, float from, float to) {
    return makeRef<Progress>(seconds, from, to);
}

}  // namespace kavo
