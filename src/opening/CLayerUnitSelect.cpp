/*
 * Gives each class a small figure in the row and a large one waiting above the screen, and
 * exchanges them through a queue of flights. A tap fills the queue, `update` works it off one
 * flight at a time, and when the last one lands the chosen large figure attacks. The animation
 * callbacks then drive that attack's effects. The OK button sends the unit id of whichever class
 * is chosen.
 */
#include "opening/CLayerUnitSelect.h"

#include <cmath>

#include "battle/figures/CAvatar.h"
#include "battle/figures/CAvtEffect.h"
#include "opening/OpeningMessages.h"
#include "opening/PulsingTitle.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

// All but the class text are the first of four.
enum Tag { kTagBase = 1500, kFirstMarker = 1520, kClassNode = 1561, kClassText = 1602, kSecondMarker = 1610 };

struct HeroClass {
    std::string_view textKey;
    std::uint32_t unitId;
};

// The position in this table is the class index everywhere: it is added to the first tag of each
// widget group, so the third class (index 2) has the buttons 1505 and 1805.
constexpr HeroClass kClasses[] = {
    {"unitselect_dun", 10009},
    {"unitselect_jian", 20014},
    {"unitselect_fa", 30017},
    {"unitselect_gong", 40013},
};

constexpr float kRowY = 460;
constexpr float kAboveScreenY = 1000;
constexpr Point kFront{240, 400};
constexpr Point g_UnitPos[] = {{96, kRowY}, {192, kRowY}, {288, kRowY}, {384, kRowY}};
constexpr float kLargeScale = 1.5f;
constexpr float kFlightSeconds = 0.2f;

}  // namespace

bool CLayerUnitSelect::init() {
    setShieldRect(kDesignRect);
    setZOrder(12);
    buildScreen({.file = "cg/LayerUnitSelect.xml", .animLayer = "LayerUnitSelect", .tagBase = kTagBase, .menuZ = 20});
    for (int index = 0; index < kClassCount; ++index) addClass(index);
    onTap(widget<MenuItem>(this, kOkButton), [this](MenuItem& button) { onOKClick(button); });
    addAt(this, PulsingTitle::create("cg/start_choose_name.png"), {.at = {240, 700}, .z = 12});
    // Chooses the first class, so that `m_chosen` is a valid index before the OK button reads it.
    // This must follow the loop above, which fills `m_figures`.
    OnBtnDiziClick(0);
    return true;
}

void CLayerUnitSelect::addClass(int index) {
    for (const int firstTag : {kClassButton, kFigureButton}) {
        onTap(
            widget<MenuItem>(this, firstTag + index), [this, index] { OnBtnDiziClick(index); }, sound::kNone);
    }
    widget(this, kClassNode + index)->setScale(1);

    const std::uint32_t unitId = kClasses[index].unitId;
    auto& [small, large] = m_figures[index];
    small = addFigure(unitId, g_UnitPos[index], 0);
    small->setOverrideColor(0.3f);
    large = addFigure(unitId, {kFront.x, kAboveScreenY}, 2);
    large->setScale(kLargeScale);

    constexpr Point kNoTarget{-500, -500};
    large->effects = CAvtEffect::createAvtEffect(unitId);
    large->effects->setPosition(kFront, kNoTarget);
    large->effects->setZOrder(3);
    large->effects->push_in(*this);
    large->effects->setScale(kLargeScale, kLargeScale);
}

CAvatar* CLayerUnitSelect::addFigure(std::uint32_t unitId, Point at, int z) {
    CAvatar* figure = addAnim(CAvatar::create(unitId));
    figure->setPosition(at);
    figure->setZOrder(z);
    figure->playIdle();
    return figure;
}

void CLayerUnitSelect::OnBtnDiziClick(int index) {
    // The queue is replaced as a whole below, so a tap during an exchange would leave figures
    // stranded halfway.
    if (!m_flights.empty()) return;
    const auto_play_audio click(sound::kConfirm);
    if (index == m_chosen) return;

    // On the very first choice nobody leaves: both pointers are null, and the first two flights
    // only let their time pass.
    const Figures leaving = m_chosen == kNoClass ? Figures() : m_figures[m_chosen];
    const Figures coming = m_figures[index];
    // The order matters to the eye: the old large figure clears the front, its small one returns
    // to the row, the new small one rises out of it, and only then does the new large one land.
    m_flights = {
        {leaving.large, kFront.y, kAboveScreenY},
        {leaving.small, kAboveScreenY, kRowY},
        {coming.small, kRowY, kAboveScreenY},
        {coming.large, kAboveScreenY, kFront.y},
    };
    m_chosen = index;
    changePos();
}

void CLayerUnitSelect::changePos() {
    for (int index = 0; index < kClassCount; ++index) {
        showWidget(this, kFirstMarker + index, index == m_chosen);
        showWidget(this, kSecondMarker + index, index == m_chosen);
    }
    setTextKey(this, kClassText, kClasses[m_chosen].textKey);
}

void CLayerUnitSelect::update(float dt) {
    updateEft(dt);
    LayerDlg::update(dt);
}

void CLayerUnitSelect::updateEft(float dt) {
    if (m_flights.empty()) return;
    const auto [figure, fromY, toY] = m_flights.front();
    // The time is tested before `dt` is added, so the interpolation never runs past the target.
    // With frames of 0.1 seconds a landing figure is drawn at 1000, 700 and 400, and the fourth
    // update sets 400 again and ends the flight.
    const bool arrived = m_flightSeconds > kFlightSeconds;
    const float y = arrived ? toY : std::lerp(fromY, toY, m_flightSeconds / kFlightSeconds);
    if (figure) figure->setPosition(figure->getPosition().x, y);
    if (!arrived) {
        m_flightSeconds += dt;
        return;
    }

    m_flightSeconds = 0;
    m_flights.erase(m_flights.begin());
    if (!m_flights.empty()) return;
    CAvatar& hero = *m_figures[m_chosen].large;
    hero.playAttack({});
    hero.effects->playAttackEffect(0);
}

void CLayerUnitSelect::callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) {
    for (const Figures& figures : m_figures) figures.large->effects->callback_anim(anim, type, movementId);
}

void CLayerUnitSelect::callback_avatar(CAvatar* figure, unsigned event, int index) {
    // Effect 0 starts with the attack itself, so a hit with index 0 plays effect 1. Small figures
    // have no effect set, hence the check.
    if (event == kAttackHit && figure->effects) figure->effects->playAttackEffect(index + 1);
}

void CLayerUnitSelect::onOKClick(MenuItem& button) {
    sendWithCircle(firstHeroRequest(kClasses[m_chosen].unitId));
    button.setEnabled(false);
}

}  // namespace kavo
