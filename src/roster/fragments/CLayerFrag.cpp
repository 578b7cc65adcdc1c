/*
 * Runs the round of decomposing one war soul: it is chosen through the picker or the auto button,
 * confirmed in a notice and sent to the server, and a good reply starts an effect whose end opens
 * the result notice. Both ways of choosing end in choose, which sets the id that the decompose
 * button reads. The gain from the reply waits in a member, because the notice that shows it opens
 * later, from the animation callback.
 */
#include "roster/fragments/CLayerFrag.h"

#include <utility>

#include "armature/CEffect.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/MessageIds.h"
#include "main/CStateMain.h"
#include "roster/fragments/CFenjieNotice.h"
#include "roster/fragments/Fragments.h"
#include "roster/list/CLayerSoulList.h"
#include "roster/list/HeroCard.h"
#include "shop/events/CLayerhuodongMain.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

// The labels of the qualities A and S follow it.
constexpr int kYieldOfB = 8;

}  // namespace

bool CLayerFrag::init() {
    buildPage("knight/soulfrag/layer_frag.xml", "LayerFrag", "zhanhunfenjie");
    bindButton(this, kComposeButton, [this] { OnGotuHechengClick(); });
    bindButton(this, kShopButton, [this] { OnShopClick(); });
    bindButton(this, kSlotButton, [this] { OnAddSoulClick(); });
    bindButton(this, kAutoButton, [this] { OnAutoAddClick(); });
    bindButton(this, kDecomposeButton, [this] { OnFenjieClick(); });
    m_effect = addEffect("zhanhunfenjie_eft", {.at = {240, 350}, .z = 21});
    buildEmptySlot();
    showYields();
    refreshautolist();
    return true;
}

void CLayerFrag::buildEmptySlot() {
    Node* slot = widget(this, kSlotButton);
    m_emptySlot = addAt(slot, makeRef<Node>(), {.at = slot->getContentSize().center()});
    SetSelectSoulAction(addSprite(m_emptySlot, "icons/main_icon1.png"));
    addSprite(m_emptySlot, "icons/main_icon2.png");
}

void CLayerFrag::showYields() {
    for (const Quality quality : {kQualityB, kQualityA, kQualityS}) {
        auto* label = widget<Label>(this, kYieldOfB + quality - kQualityB);
        label->setDimensions({100, 0});
        label->setHorizontalAlignment(TextAlignment::Right);
        label->setString(formatKey("duoshaohun", getMinFragByType(quality)));
    }
    // B's label is filled along with the others and then hidden; the automatic candidates are A
    // and S souls only.
    hideWidget(this, kYieldOfB);
}

void CLayerFrag::OnShopClick() {
    addChild(CLayerhuodongMain::create(), 100)->GotoSM();
}

void CLayerFrag::OnAddSoulClick() {
    if (!m_picker) m_picker = openSoulPicker(*this, kOnePick, PickRules::Decompose, 100);
}

// Closing the picker without a pick leaves the earlier choice in the slot.
void CLayerFrag::refreshlayer() {
    const std::vector<std::uint32_t> picks = closeSoulPicker(m_picker);
    if (!picks.empty()) choose(picks.front());
}

// Steps through the candidates and wraps round: with three of them, successive taps use the
// indices 0, 1, 2 and 0 again. The test for an empty list also keeps the modulo from dividing by
// zero.
void CLayerFrag::OnAutoAddClick() {
    if (m_candidates.empty()) return;
    choose(m_candidates[m_nextCandidate]);
    m_nextCandidate = (m_nextCandidate + 1) % m_candidates.size();
}

void CLayerFrag::choose(std::uint32_t uid) {
    const ObjectUnitInfo* unit = g_pMyInfo->GetObjectUnitInfoByid(uid);
    // An id without a record becomes 0, which OnFenjieClick takes for an empty slot.
    m_chosenUid = unit ? uid : 0;
    if (m_chosenIcon) m_chosenIcon->removeFromParent();
    m_chosenIcon = addAt(this, CAvtIcon::create(unit), {.at = {239, 338}, .z = 20});
    m_emptySlot->setVisible(!unit);
}

void CLayerFrag::OnFenjieClick() {
    if (m_chosenUid == 0) return;
    CFenjieNotice::open(*this, CFenjieNotice::kQuestion, getStringByName("fenjietishi")).setSoulId(m_chosenUid);
}

void CLayerFrag::OnGotuHechengClick() {
    switchTo(&CStateMain::GotoHecheng);
}

void CLayerFrag::refreshautolist() {
    m_candidates = decomposeCandidates(*g_pMyInfo);
    m_nextCandidate = 0;
}

void CLayerFrag::resetlayer() {
    choose(0);
    refreshautolist();
}

void CLayerFrag::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    if (packet.id() != msg::DecomposeUnit) return;
    circlescene::hidecircle();
    if (const auto done = readDecomposeReply(packet)) {
        // The soul has to leave the roster before resetlayer runs, or the rebuilt candidate list
        // would offer it again.
        g_pMyInfo->DeleteObjectUnitInfoByid(done->uid);
        m_fragmentsGained = done->fragments;
        m_effect->showOnce();
    }
    // Reached after a refused or short reply too: the slot is emptied, but no effect plays and so
    // no result notice follows.
    resetlayer();
}

void CLayerFrag::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    if (anim != m_effect || !CAnim::isComplete(type)) return;
    m_effect->setVisible(false);
    // One result at a time: a later decomposition's takes the place of the one shown.
    if (const Ref<CFenjieNotice> shown = std::exchange(m_resultNotice, nullptr).lock()) shown->removeFromParent();
    m_resultNotice = &CFenjieNotice::open(*this, CFenjieNotice::kResult, formatKey("fenjiehuode", m_fragmentsGained));
}

}  // namespace kavo
