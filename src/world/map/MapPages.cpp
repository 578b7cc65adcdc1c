/*
 * Lays the pictures of the map side by side and moves them together. A picture's place follows
 * from its distance to m_current, so jumpTo and slideTo set that first and then move the pictures,
 * while a drag shifts them and leaves it alone. build has to come before RefreshPageChange, which
 * takes a texture from the list that build fills.
 */
#include "world/map/MapPages.h"

#include "actions/Actions.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "ui/layout/FindWidget.h"
#include "ui/layout/ScreenPos.h"
#include "ui/text/Format.h"
#include "ui/widgets/NewMarker.h"
#include "world/map/MapGeography.h"

namespace kavo {
namespace {

// The pages take 20000 to 20005 and the furniture 20006 to 20009, the page copy being the last
// piece of it.
enum Tag { kFirstPage = 20000, kFirstFurniture = 20006, kPageCopy = 20009, kLeftArrow = 20021, kRightArrow = 20022 };

constexpr float kSlideSeconds = 0.2f;
constexpr std::string_view kArrivalTimer = "changeMapOver";

}  // namespace

MapPages::MapPages(Node& map) : m_map(map) {}

MapPages::~MapPages() = default;

void MapPages::build(int page) {
    for (int index = 0; index < kMapPageCount; ++index) {
        m_textures.push_back(TextureCache::instance().addImage(formatText("map/map1_%d.png", index)));
    }
    for (const Tag tag : {kLeftArrow, kRightArrow}) {
        if (Node* arrow = findWidget(m_map, tag)) pulse(*arrow);
    }
    jumpTo(page);
}

Point MapPages::restingPlace(int page) const {
    // The current page rests in the centre, the next one a full screen width to its right, the
    // previous one as far to its left.
    return kDesignSize.center() + Point(static_cast<float>(page - m_current) * kDesignSize.width, 0);
}

void MapPages::forEachPicture(const std::function<void(Node&, int)>& change) const {
    for (int page = 0; page < kMapPageCount; ++page) {
        if (Node* picture = findWidget(m_map, kFirstPage + page)) change(*picture, page);
    }
}

void MapPages::jumpTo(int page) {
    m_current = page;
    forEachPicture([this](Node& picture, int index) { picture.setPosition(restingPlace(index)); });
}

void MapPages::slideTo(int page, std::function<void()> onArrival) {
    // current() names the new page from the start of the slide, not from its end. Sliding to the
    // page that is already current brings dragged pictures back to rest.
    m_current = page;
    forEachPicture([this](Node& picture, int index) {
        // A slide that is still running would pull the picture towards its old goal.
        picture.stopAllActions();
        picture.runAction(act::moveTo(kSlideSeconds, restingPlace(index)));
    });
    // The arrival hangs on a timer of the map as long as the slide, so it is reported once and not
    // once per picture.
    if (onArrival) m_map.scheduleOnce(kArrivalTimer, kSlideSeconds, std::move(onArrival));
}

void MapPages::updateMapRotation(float dx) {
    // Takes the step since the last call, not the whole distance, as the steps add up in the
    // positions.
    forEachPicture([dx](Node& picture, int) { picture.setPositionX(picture.getPosition().x + dx); });
}

void MapPages::RefreshPageChange() {
    if (Node* left = findWidget(m_map, kLeftArrow)) left->setVisible(m_current != kFirstChapterPage);
    if (Node* right = findWidget(m_map, kRightArrow)) right->setVisible(m_current != kLastChapterPage);
    if (auto* copy = findWidget<Sprite>(m_map, kPageCopy)) copy->setTexture(m_textures[m_current]);
    for (int tag = kFirstFurniture; tag <= kPageCopy; ++tag) {
        if (Node* furniture = findWidget(m_map, tag)) furniture->setVisible(true);
    }
}

int MapPages::arrowAt(Point point) const {
    const auto isOn = [&](Tag tag) {
        Node* arrow = findWidget(m_map, tag);
        // A hidden arrow takes no taps, so a touch there counts as one on the map.
        return arrow && arrow->isVisible() && GetNodeRect(arrow).contains(point);
    };
    if (isOn(kLeftArrow)) return -1;
    return isOn(kRightArrow) ? 1 : 0;
}

}  // namespace kavo
