/*
 * Scrolls a tile map that carries the city buttons and the burn overlays as its children, so they
 * move with it. Changes of its position go through scrollTo, which clamps them to the map's edges
 * and takes the centre effect along. A touch that travels too far sets m_bMoved, which keeps the
 * city under it from opening. DestoryFace stores the burned direction and setMyPos reads it, so
 * the direction has to be set first for the road signs to avoid it.
 */
#include "dragoncity/map/CDragonBigMap.h"

#include <algorithm>
#include <cmath>

#include "armature/CEffect.h"
#include "dragoncity/CDragonMain.h"
#include "dragoncity/Reach.h"
#include "render/TileMap.h"
#include "ui/layout/AddWidgets.h"
#include "ui/text/Format.h"

namespace kavo {
namespace {

constexpr int kBackgroundZ = 100;
// Counts within the background only; the other values order the layer's own children, with the
// effect at 201 above the map and the buttons at 300 above both.
constexpr int kCityMenuZ = 100;
constexpr int kCentreEffectZ = 201;
constexpr int kFunctionMenuZ = 300;

// The background's position with its bottom-left and with its top-right corner in view.
constexpr Point kHighestPosition{0, 90};
constexpr Point kLowestPosition{-920, -848};
constexpr float kDragThreshold = 5;

constexpr std::string_view kCentreEffect = "libaoxingxing_eft";
// Entry i must belong to direction kEast + i, as DestoryFace matches them by that sum.
constexpr std::array<std::string_view, kFaceCount> MapPartName{
    "dragon/bigmap/east1.tmx", "dragon/bigmap/southern1.tmx", "dragon/bigmap/west1.tmx", "dragon/bigmap/northern1.tmx"};

// A request for (-1000, 100) becomes (-920, 90).
Point JudgePosition(Point position) {
    return {std::clamp(position.x, kLowestPosition.x, kHighestPosition.x),
            std::clamp(position.y, kLowestPosition.y, kHighestPosition.y)};
}

void onQuickBuyClick() {
    g_pDragonMain->initBuyDragonCoinUI();
}

void OnMyPosClick() {
    g_pDragonMain->GotoMyPos();
}

void OnRecordClick() {
    g_pDragonMain->OpenChallengeRecordClick();
}

}  // namespace

bool CDragonBigMap::init() {
    m_background = addChild(TileMap::create("dragon/bigmap/map_bg_line.tmx"), kBackgroundZ, kBackground);
    // Overlays, city menu and road signs all need the background, so nothing is built without it.
    if (!m_background) return false;
    buildScreen({.file = "dragon/bigmap/bigmap.xml",
                 .animLayer = "DragonBigMap",
                 .menuZ = kFunctionMenuZ,
                 .background = kWindowBackground});
    menu()->setTouchPriority(kDefaultPriority);
    onTap(widget<MenuItem>(menu(), kQuickBuyButton), onQuickBuyClick, sound::kNone);
    onTap(widget<MenuItem>(menu(), kMyPosButton), OnMyPosClick, sound::kNone);
    onTap(widget<MenuItem>(menu(), kRecordButton), OnRecordClick, sound::kNone);

    addOverlays();
    m_pCityMenu = addMenu(m_background, kCityMenuZ);
    for (const CitySite& site : kCitySites) initCityBtn(site);
    m_roadSigns.emplace(*m_background);
    m_pCenterEffect = loopEffect(kCentreEffect, {.z = kCentreEffectZ, .movement = kCentreEffect, .additive = true});
    // Comes after the effect is made, because scrollTo moves that too.
    scrollTo(kHighestPosition);
    return true;
}

void CDragonBigMap::addOverlays() {
    for (std::size_t i = 0; i < kFaceCount; ++i) {
        m_pFaceMap[i] = m_background->addChild(TileMap::create(MapPartName[i]));
        if (m_pFaceMap[i]) m_pFaceMap[i]->setVisible(false);
    }
}

void CDragonBigMap::initCityBtn(const CitySite& site) {
    const std::string picture = formatText("dragon/bigmap/contest_map_%d.png", site.pictureNumber);
    const std::string burned = formatText("dragon/bigmap/contest_map_%d_gray.png", site.pictureNumber);
    MenuItem* city =
        addAt(m_pCityMenu, MenuItem::create(picture, picture, burned), {.at = site.position, .tag = site.tag});
    if (city) city->setCallback([this](MenuItem& sender) { onCityClick(sender.getTag()); });
}

void CDragonBigMap::scrollTo(Point position) {
    m_background->setPosition(JudgePosition(position));
    // Effects belong to the layer, so this one does not follow by itself.
    m_pCenterEffect->setPosition(findCitySite(kCentreTag)->position + m_background->getPosition());
}

void CDragonBigMap::gotoCityByTag(CityId city) {
    // A city at (600, 500) on the map needs the background at the screen's centre minus (600,
    // 500); scrollTo then clamps the result.
    if (const CitySite* site = findCitySite(createTag(city))) scrollTo(kDesignSize.center() - site->position);
}

void CDragonBigMap::DestoryFace(std::uint32_t face) {
    m_burnFace = face;
    for (std::uint32_t i = 0; i < kFaceCount; ++i) {
        if (m_pFaceMap[i]) m_pFaceMap[i]->setVisible(kEast + i == face);
    }
    for (const CitySite& site : kCitySites) {
        auto* city = m_pCityMenu->getChildByTag<MenuItem>(site.tag);
        // When the value is no direction, the first test holds and each city is opened again.
        if (city) city->setEnabled(!isFace(face) || !isBurned(analyzeTag(site.tag), face));
    }
}

void CDragonBigMap::setMyPos(CityId city) {
    m_roadSigns->show(createTag(city), m_burnFace);
}

void CDragonBigMap::onCityClick(int tag) {
    // A drag that ends on a city neither opens it nor plays the sound.
    if (m_bMoved) return;
    const auto_play_audio click(sound::kConfirm);
    g_pDragonMain->OpenCityUIByDetail(analyzeTag(tag));
}

bool CDragonBigMap::ccTouchBegan(const Touch& touch) {
    m_bMoved = false;
    LayerDlg::ccTouchBegan(touch);
    // Claims the touch whatever the base class answers, so that its moves keep coming.
    return true;
}

void CDragonBigMap::ccTouchMoved(const Touch& touch) {
    LayerDlg::ccTouchMoved(touch);
    scrollTo(m_background->getPosition() + touch.delta());
    // Measured from the touch's start, not from the map's movement, so a drag against the map's
    // edge counts too. A travel of 5 is still a tap, 6 is not, and the flag holds until the next
    // touch even if the finger returns.
    const Point travel = touch.location - touch.startLocation;
    if (std::abs(travel.x) > kDragThreshold || std::abs(travel.y) > kDragThreshold) m_bMoved = true;
}

}  // namespace kavo
