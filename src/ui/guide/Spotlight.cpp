#include "ui/guide/Spotlight.h"

#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

constexpr float kMargin = 20;
constexpr float kCornerInset = 16;
// Far enough to cover the screen from a hole that lies off it.
constexpr float kReach = 1000;

struct Corner {
    std::string_view picture;
    Point direction;  // from the hole's centre
};

constexpr Corner kCorners[] = {
    {"cg/a.png", {-1, 1}}, {"cg/b.png", {1, 1}}, {"cg/c.png", {-1, -1}}, {"cg/d.png", {1, -1}}};

}  // namespace

Spotlight::Spotlight() {
    for (std::size_t i = 0; i < m_corners.size(); ++i) m_corners[i] = addSprite(this, kCorners[i].picture);
    for (Node*& panel : m_panels) panel = addNineSlice(this, "cg/cover_point.png", {}, corner(0, 0));
    closeHole();
}

void Spotlight::setCoverRect(const Rect& rect) {
    m_hole = {rect.x - kMargin, rect.y - kMargin, rect.width + 2 * kMargin, rect.height + 2 * kMargin};

    const Point toCorner = m_hole.size().center() - Point(kCornerInset, kCornerInset);
    for (std::size_t i = 0; i < m_corners.size(); ++i) {
        const Point direction = kCorners[i].direction;
        m_corners[i]->setPosition(m_hole.center() + Point(direction.x * toCorner.x, direction.y * toCorner.y));
    }

    // The panels are the eight outer fields of a three-by-three grid whose middle is the hole.
    const std::array xs{m_hole.x - kReach, m_hole.x, m_hole.maxX(), m_hole.maxX() + kReach};
    const std::array ys{m_hole.y - kReach, m_hole.y, m_hole.maxY(), m_hole.maxY() + kReach};
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        const std::size_t field = i < m_panels.size() / 2 ? i : i + 1;
        const std::size_t column = field % 3;
        const std::size_t row = field / 3;
        m_panels[i]->setPosition({xs[column], ys[row]});
        m_panels[i]->setContentSize({xs[column + 1] - xs[column], ys[row + 1] - ys[row]});
    }
}

void Spotlight::closeHole() {
    setCoverRect({-100, -100, 0, 0});
}

}  // namespace kavo
