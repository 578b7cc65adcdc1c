/*
 * Opens the fight log and requests its lines at once. The list is filled when RefreshChallengeView
 * is handed the lines, and makeFightRow turns each into a row of three texts. The window keeps no
 * copy of the lines as a member, so a later refresh needs the full set again.
 */
#include "dragoncity/lists/CDragonChallengeUI.h"

#include "core/net/MessageIds.h"
#include "dragoncity/CDragonMain.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/text/ComposedText.h"

namespace kavo {
namespace {

constexpr std::uint8_t kWonFight = 1;
// The log carries no figure, so every line shows this one.
constexpr int kStake = 100;

Ref<Node> makeFightRow(const CDragonChallengeLog::cl& line, int index) {
    const Ref<Sprite> row = makeRow("dragon/challengeui/contest_rank_bg_dekaron.png");
    const TextStyle style{.size = 18};
    // Any kind other than 1 takes the second text, so a value not known here is shown that way
    // too.
    const char* outcome = line.kind == kWonFight ? "dragon_challenge_record1" : "dragon_challenge_record2";
    addLabel(row, composeKey(outcome, line.text1, line.text2), style, corner(25, 80));
    addLabel(row, composeKey("dragon_challenge_record3", kStake), style, corner(25, 50));
    addLabel(row, line.text3, style, corner(240, 20));

    // Revenge is not offered from this window.
    addButton(addMenu(row, 0, -2), "dragon/challengeui/social_pvp_button_revenge.png", {.at = {350, 35}, .tag = index},
              [] {})
        ->setVisible(false);
    return row;
}

}  // namespace

bool CDragonChallengeUI::init() {
    buildScreen({.file = "dragon/challengeui/challenge.xml",
                 .animLayer = "DragonChallengeUI",
                 .menuZ = 3,
                 .background = kWindowBackground});
    setShieldRect(kDesignRect);
    bindButton(this, kCloseButton, [] { g_pDragonMain->RemoveChallengeUI(); });
    // Sent last, once the layout with the list has been built.
    sendWithCircle(Packet(msg::DragonChallengeLog));
    return true;
}

void CDragonChallengeUI::RefreshChallengeView(const std::vector<CDragonChallengeLog::cl>& lines) {
    fillList(widget<TableView>(this, kList), lines, makeFightRow);
}

}  // namespace kavo
