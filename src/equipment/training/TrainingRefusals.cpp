/*
 * Picks what the player sees from the request and the result together, as one code can need
 * different texts: kNotAvailable reads differently for starting and for finishing. The table is
 * asked first, then the case of too few crystals, and a general tip covers what is left.
 */
#include "equipment/training/TrainingRefusals.h"

#include "core/data/tables/FindRow.h"
#include "core/net/MessageIds.h"
#include "ui/circlescene.h"

namespace kavo {
namespace {

enum Result : std::uint8_t {
    kStillTraining = 1,
    kNoSuchHero = 2,
    kNotAvailable = 3,
    kNoCrystals = 4,
    kNotReceived = 6,
    kAtLevelCap = 7,
};

struct Refusal {
    MessageId request;
    Result result;
    std::string_view tipKey;
};

constexpr Refusal kRefusals[]{
    {msg::StartTraining, kStillTraining, "dlg_train_cd"},
    {msg::StartTraining, kNoSuchHero, "dlg_no_unit"},
    {msg::StartTraining, kNotAvailable, "dlg_no_unit_train"},
    {msg::StartTraining, kNotReceived, "dlg_train_unit_norecv"},
    {msg::StartTraining, kAtLevelCap, "dlg_train_unit_maxlv"},
    {msg::AccelerateTraining, kNotAvailable, "dlg_no_train"},
    {msg::FinishTraining, kStillTraining, "dlg_train_cd"},
    {msg::FinishTraining, kNoSuchHero, "dlg_no_unit"},
    {msg::FinishTraining, kNotAvailable, "dlg_no_train"},
};

}  // namespace

// Result 4 leads to the crystal prompt for an upgrade, but to the general tip for a start, which
// costs none. A finish request with an unlisted result shows nothing.
void showTrainingRefusal(MessageId request, std::uint8_t result) {
    const bool costsCrystals = request == msg::UpgradeTrainingRoom || request == msg::AccelerateTraining;
    const Refusal* known =
        findRow(kRefusals, [&](const Refusal& each) { return each.request == request && each.result == result; });
    if (known) {
        showTip(known->tipKey);
    } else if (costsCrystals && result == kNoCrystals) {
        circlescene::ShowGotoChongzhi("shuijin");
    } else if (request != msg::FinishTraining) {
        showTip("dlg_unknown");
    }
}

}  // namespace kavo
