/*
 * Creates the war-soul list, tags it and hands it to the main state together with the screen it
 * serves. The tag keeps a screen to one picker at a time, because a second request finds the first
 * and returns.
 */
#include "roster/team/MemberPicker.h"

#include "main/CStateMain.h"
#include "roster/list/CLayerSoulList.h"

namespace kavo {
namespace {

constexpr int kPickerTag = 8888;
constexpr int kPickerZ = 50;

}  // namespace

void openMemberPicker(ILayer& screen, PickerUse use) {
    CStateMain* state = mainState();
    if (!state || memberPickerOf(screen)) return;

    g_vecSeluid.clear();
    // Replacing a war soul opens the list in partner mode, just as an empty partner slot does.
    const unsigned extra = use == PickerUse::EmptyTeamSlot ? 0 : CLayerSoulList::kPartnerMode;
    const Ref<CLayerSoulList> picker = CLayerSoulList::create(0, false, extra);
    if (!picker) return;
    picker->setTag(kPickerTag);
    picker->setZOrder(kPickerZ);
    state->setSoulListOwner(picker, &screen);
    picker->setParameter(kOnePick, PickRules::TeamChange);
}

CLayerSoulList* memberPickerOf(const ILayer& screen) {
    return dynamic_cast<CLayerSoulList*>(screen.getChildByTag(kPickerTag));
}

}  // namespace kavo
