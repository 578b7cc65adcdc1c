/*
 * Draws the signs around the player's city on nodes that are added once to the background and then
 * reused. Each show() throws away the old arrows, decides anew for every road whether it is
 * visible, and then moves or hides the marker. The members are plain pointers, so they may be used
 * only as long as the background keeps those nodes.
 */
#include "dragoncity/map/RoadSigns.h"

#include "actions/Actions.h"
#include "dragoncity/Reach.h"
#include "ui/layout/AddWidgets.h"
#include "ui/text/Format.h"

namespace kavo {
namespace {

constexpr int kRoadZ = 1;
constexpr int kSignZ = 200;
constexpr std::string_view kMarkerPicture = "dragon/bigmap/contest_here.png";
constexpr float kMarkerBeat = 0.75f;

struct Arrow {
    std::string_view picture;
    Point offset;
    Point swing;
};
constexpr Arrow kArrowAbove{"dragon/bigmap/down.png", {0, 70}, {0, 5}};
// The map ends too close above the northern outer city.
constexpr Arrow kArrowBeside{"dragon/bigmap/right.png", {-70, 0}, {5, 0}};
constexpr int kNorthernGate = createTag({kNorth, kOuterRing});

// The move is relative and is undone in each round, so the node does not drift however long it
// runs.
Ref<Action> bobbing(float seconds, Point swing) {
    return act::repeatForever(act::thereAndBack(act::moveBy(seconds, swing)));
}

}  // namespace

RoadSigns::RoadSigns(Node& background)
    : m_pChooseNode(background.addChild(Node::create(), kSignZ)),
      m_pMyPosMark(addSprite(background, kMarkerPicture, {.z = kSignZ})) {
    m_pMyPosMark->setVisible(false);
    for (std::size_t road = 0; road < kCityLines.size(); ++road) {
        const std::string picture = formatText("dragon/bigmap/map_line_%d.png", road + 1);
        m_CityLine[road] = addSprite(background, picture, {.at = kCityLines[road].position, .z = kRoadZ});
        m_CityLine[road]->setVisible(false);
    }
}

void RoadSigns::show(int myPos, std::uint32_t burnFace) {
    // Has to come first, since both refreshRoad() and createFirstChoose() add their arrows to this
    // node.
    m_pChooseNode->removeAllChildren();
    // Also needed for tag 0: no road ends there, so this hides every road left from an earlier
    // position.
    refreshRoad(myPos, burnFace);
    if (myPos == 0) {
        createFirstChoose(burnFace);
        m_pMyPosMark->setVisible(false);
    } else {
        placeMarker(myPos);
    }
}

// A city that can be reached without a road gets no arrow.
void RoadSigns::refreshRoad(int myPos, std::uint32_t burnFace) {
    for (std::size_t road = 0; road < kCityLines.size(); ++road) {
        const std::optional<int> target = kCityLines[road].otherEnd(myPos);
        const bool open = target && CanConnect(*target, myPos, burnFace);
        m_CityLine[road]->setVisible(open);
        if (open) DrawCanChoose(*target);
    }
}

void RoadSigns::createFirstChoose(std::uint32_t burnFace) {
    for (const std::uint32_t face : {kNorth, kWest, kSouth, kEast}) {
        if (face != burnFace) DrawCanChoose(createTag({face, kOuterRing}));
    }
}

// The tag has to be in kCitySites, as both ends of every road are, because the lookup is used
// without a test. City 500 lies at (700, 768), so its arrow starts at (700, 838).
void RoadSigns::DrawCanChoose(int tag) {
    const Arrow& arrow = tag == kNorthernGate ? kArrowBeside : kArrowAbove;
    Sprite* sprite = addSprite(m_pChooseNode, arrow.picture, {.at = findCitySite(tag)->position + arrow.offset});
    sprite->runAction(bobbing(0.5f, arrow.swing));
}

void RoadSigns::placeMarker(int myPos) {
    // Ends the previous bobbing, which would otherwise go on moving the marker from its new
    // position.
    m_pMyPosMark->stopAllActions();
    const CitySite* city = findCitySite(myPos);
    if (!city) return;
    m_pMyPosMark->setVisible(true);
    m_pMyPosMark->setPosition(city->position + Point{0, 60});
    m_pMyPosMark->runAction(bobbing(kMarkerBeat, {0, 10}));

    // Drops the glow of the previous call, or one more would pile up with every show().
    m_pMyPosMark->removeAllChildren();
    Sprite* glow = addSprite(m_pMyPosMark, kMarkerPicture, corner(0, 0));
    glow->setOpacity(0);
    glow->setBlendFunc(kAdditiveBlend);
    // Uses the same beat as the bobbing, so the glow is brightest at the top of the swing.
    glow->runAction(act::repeatForever(act::sequence({act::fadeTo(kMarkerBeat, 100), act::fadeTo(kMarkerBeat, 0)})));
}

}  // namespace kavo
