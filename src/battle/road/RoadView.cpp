/*
 * Captures the tilted road board in a texture and shows it through a sprite, with sky, scenery and
 * weather as nodes of their own. The board hangs inside nested nodes that stay hidden except while
 * drawRoad captures them, which the sprite asks for whenever it is drawn. A change of view
 * animates those nodes together. Marks are placed by their offset from RoadWalk's window cell, so
 * they go stale once that cell changes.
 */
#include "battle/road/RoadView.h"

#include "actions/Actions.h"
#include "battle/CMoveCamera.h"
#include "battle/figures/CAvtBuff.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/road/RoadObjects.h"
#include "battle/road/RoadWalk.h"
#include "battle/road/Weather.h"
#include "render/Camera.h"
#include "scene/Director.h"
#include "ui/ContextReload.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

// Positions among the names of a map's resource row.
enum MapName : std::size_t { kFirstScenery = 2, kSky = 5, kFirstTile = 6, kWeather = 10 };

// One look of the road, a value for each nested node: shift for the move node, squash for the
// scale node, eye for the camera node and zoom for the view node.
struct View {
    Point shift;
    Point squash;
    Vector3 eye;
    float zoom;
};
constexpr View kRoadView{{-2560, -1992}, {0.5f, 0.4f}, {0, -4, 4}, 1};
// The fight's shift is relative to the road's and comes to (-2304, -2092), so moving the road view
// moves both.
constexpr View kFightView{kRoadView.shift + Point(256, -100), {0.5f, 0.7f}, {0, -4, 1.2f}, 2.5f};

struct SceneryStrip {
    float scale;
    float shiftPerStep;
};
constexpr std::array<SceneryStrip, 3> kSceneryStrips{{{2, 22}, {1, 44}, {1, 89}}};
constexpr float kSceneryWidth = 960;

// Has its texture renewed just before it is drawn, so that a frame which is not drawn costs nothing.
class RenewedSprite : public Sprite {
public:
    explicit RenewedSprite(std::function<void()> renew) : m_renew(std::move(renew)) {}

    void draw(Renderer& renderer) override {
        m_renew();
        Sprite::draw(renderer);
    }

private:
    std::function<void()> m_renew;
};

// Stopping the old action first lets a change of view begun halfway through another start from
// where the node is now, without two actions pulling at it.
void replaceAction(Node& node, const Ref<Action>& action) {
    node.stopAllActions();
    node.runAction(action);
}

}  // namespace

void RoadView::build() {
    init_BGSkin();
    buildScenery();
    init_Particle();

    // The observers are tied to the road sprite, so init_BGSkin has to have made it by now.
    Notifications& notifications = Director::instance().notifications();
    notifications.observe(*m_pRoadSprite, kEventComeToBackground, [this] { listenToBackground(); });
    notifications.observe(*m_pRoadSprite, kEventComeToForeground, [this] { listenToForeground(); });
}

std::string RoadView::mapPicture(std::size_t name) const {
    const zhanhunziyuaninfo* resource = state().m_pMapResource;
    return resource && !resource->name(name).empty() ? "mapres/" + resource->name(name) + ".png" : "";
}

void RoadView::init_BGSkin() {
    Node& road = layer(BattleLayer::Road);
    m_pRoadViewNode = addAt(road, Node::create(), {.at = kDesignSize.center()});
    // Hidden from the ordinary drawing of the scene; drawRoad shows it just for the capture.
    m_pRoadViewNode->setVisible(false);
    m_pRoadCameraNode = m_pRoadViewNode->addChild(Node::create());
    m_pRoadCameraNode->getCamera().eye = kRoadView.eye;
    m_pRoadScaleNode = m_pRoadCameraNode->addChild(Node::create());
    m_pRoadScaleNode->setScale(kRoadView.squash.x, kRoadView.squash.y);
    m_pRoadMoveNode = addAt(m_pRoadScaleNode, Node::create(), {.at = kRoadView.shift});

    std::array<std::string, 4> tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i] = mapPicture(kFirstTile + i);
    m_pRoadRoot = m_pRoadMoveNode->addChild(makeRef<RoadBoard>(tiles));

    m_pRoadSprite = addAt(road, makeRef<RenewedSprite>([this] { drawRoad(); }), {.at = kDesignSize.center()});
    m_pRoadSprite->setFlipY(true);
    // Makes the first texture, since no notification has come yet.
    listenToForeground();
}

void RoadView::buildScenery() {
    const auto hang = [](Node& parent, const std::string& picture, float x, float scale) {
        return addSprite(parent, picture, {.at = {x, kDesignSize.height}, .anchor = Point(0.5f, 1), .scale = scale});
    };
    Node& road = layer(BattleLayer::Road);
    if (const std::string sky = mapPicture(kSky); !sky.empty()) {
        // The factor is the screen's width itself, so a picture one pixel wide fills the screen
        // from side to side.
        hang(road, sky, kDesignSize.width / 2, 1)->setScaleX(kDesignSize.width);
    }
    for (std::size_t i = 0; i < m_pScenery.size(); ++i) {
        // The node is made even when the map has no picture for it, because scroll moves every
        // strip without a null check.
        m_pScenery[i] = road.addChild(Node::create());
        const std::string picture = mapPicture(kFirstScenery + i);
        if (picture.empty()) continue;
        // The copies are centred at 480 and 1440, one scenery width apart, which is what lets
        // scroll jump back by that width unseen.
        for (const float x : {0.5f, 1.5f}) hang(*m_pScenery[i], picture, x * kSceneryWidth, kSceneryStrips[i].scale);
    }
}

void RoadView::init_Particle() {
    if (const zhanhunziyuaninfo* resource = state().m_pMapResource) {
        screen().addChild(createWeather(std::atoi(resource->name(kWeather).c_str())),
                          static_cast<int>(BattleLayer::Weather));
    }
}

void RoadView::drawRoad() {
    // There is no texture between going to the background and coming back.
    if (g_appforceswapflg || !m_pRoadTexture) return;
    // Once the view has settled, nothing on the board moves during a fight.
    const bool isStill = m_isFightLook && m_pRoadViewNode->numberOfRunningActions() == 0;
    if (isStill && m_isTextureCurrent) return;
    // A frame captured during the change of view leaves this false, so the first settled fight
    // frame is captured once more and then kept. Later changes to the board in the fight look show
    // only after the flag is cleared.
    m_isTextureCurrent = isStill;

    m_pRoadViewNode->setVisible(true);
    m_pRoadTexture->capture(*m_pRoadViewNode);
    m_pRoadViewNode->setVisible(false);
}

void RoadView::listenToBackground() {
    // Both references have to go, or the sprite would keep the old texture in use.
    m_pRoadTexture = nullptr;
    m_pRoadSprite->setTexture(nullptr);
}

void RoadView::listenToForeground() {
    m_pRoadTexture = RenderTexture::create(kDesignSize);
    m_pRoadSprite->setPicture(m_pRoadTexture);
    // The new texture is still empty, so even a settled fight must be captured again.
    m_isTextureCurrent = false;
}

void RoadView::showPreview(int kind) {
    m_pRoadRoot->showPreview(kind, part<RoadWalk>().WillBattle(kind));
    m_pRoadRoot->showEnemyMarks(true);
}

void RoadView::scroll(RoadCell step, std::function<void()> onArrival) {
    m_pRoadRoot->scroll(step, std::move(onArrival));
    // Sideways steps move the board alone; the scenery slides only on a step forward.
    if (step != kStepForward) return;
    for (std::size_t i = 0; i < m_pScenery.size(); ++i) {
        Node& strip = *m_pScenery[i];
        // The jump happens before the slide, while the strip rests. The nearest strip stands at
        // -979 after 11 steps, so the twelfth puts it at -19 and slides it to -108.
        if (strip.getPosition().x < -kSceneryWidth) strip.setPositionX(strip.getPosition().x + kSceneryWidth);
        strip.runAction(act::moveBy(kStepSeconds, {-kSceneryStrips[i].shiftPerStep, 0}));
    }
}

void RoadView::refreshMarks() {
    const RoadCell party = part<RoadWalk>().windowCell();
    m_pRoadRoot->clearMarks();
    refresh_AllBuffBGSkin(party);
    refresh_AllEnemyBGSkin(party);
    // Passes the columns still to go: 3 for a party in column 37 of a road of length 40.
    m_pRoadRoot->markGoal(state().m_nRoadLength - party.column);
}

void RoadView::refreshBuffMarks() {
    m_pRoadRoot->clearBuffMarks();
    refresh_AllBuffBGSkin(part<RoadWalk>().windowCell());
}

void RoadView::refresh_AllBuffBGSkin(RoadCell party) {
    for (const CAvtBuff* buff : part<RoadObjects>().buffs()) {
        // Taken buffs are passed on too, with false as the last argument, whereas taken enemies
        // are skipped.
        m_pRoadRoot->markBuff(RoadGrid::offset(party, cellOf(*buff)), buff->info.type, !buff->taken);
    }
}

void RoadView::refresh_AllEnemyBGSkin(RoadCell party) {
    for (const CAvtEnemy* enemy : part<RoadObjects>().enemies()) {
        if (!enemy->taken) m_pRoadRoot->markEnemy(RoadGrid::offset(party, cellOf(*enemy)));
    }
}

void RoadView::changeView(bool toFight) {
    const View& view = toFight ? kFightView : kRoadView;
    m_isFightLook = toFight;
    m_isTextureCurrent = false;
    m_pRoadRoot->setFightLook(toFight);
    // All four actions need the same duration, because drawRoad looks at the view node alone to
    // tell whether the view has settled.
    replaceAction(*m_pRoadMoveNode, act::moveTo(kViewChangeSeconds, view.shift));
    replaceAction(*m_pRoadScaleNode, act::scaleTo(kViewChangeSeconds, view.squash.x, view.squash.y));
    replaceAction(*m_pRoadCameraNode, CMoveCamera::create(kViewChangeSeconds, view.eye.x, view.eye.y, view.eye.z));
    replaceAction(*m_pRoadViewNode, act::scaleTo(kViewChangeSeconds, view.zoom));
}

}  // namespace kavo
