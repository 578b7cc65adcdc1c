/*
 * Builds the pop-up in two steps: `init` makes the panel and its close button, then `SetType` adds
 * the title picture and the rules from a table. `openIntro` does both and is the usual way in.
 */
#include "world/CLayerIntroDlg.h"

#include "ui/Modal.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

struct Intro {
    std::string_view title;
    std::string_view textKey;
};

// The position is the `IntroType` value, so the order matters: entry 7 is the cooperation missions
// and entry 8 the stronghold contest. A new entry goes at the end, with its enum value.
constexpr Intro kIntros[]{
    {"activity/map_activity_bg4_4.png", "duobaoqibingshuoming"},
    {"activity/map_activity_bg4_3_2.png", "jianzhishengdianshuoming"},
    {"activity/map_activity_bg4_2.png", "gumutanxianguize"},
    {"activity/map_activity_bg4_1.png", "zhengjiuniniguize"},
    {"activity/map_activity_bg4_3_1.png", "dunzhishengdianshuoming"},
    {"activity/map_activity_bg4_3_4.png", "fazhishengdianshuoming"},
    {"activity/map_activity_bg4_3_3.png", "gongzhishengdianshuoming"},
    {"dispatch/chuzhen_ready_judianzhengduo.png", "hezuorenwu"},
    {"battlemap/stronghold_bg4.png", "judianguize"},
};

}  // namespace

bool CLayerIntroDlg::init() {
    if (!LayerDlg::init()) return false;
    initAnimLayer("LayerNoticeDlg");
    addSprite(this, "activity/map_activity_bg4.png", {.at = GetScreenPos(18, 191, 442, 415)});
    addButton(
        addMenu(this, 100), "etc/guanbi.png", {.at = GetScreenPos(191, 558, 96, 36)}, [this] { removeFromParent(); },
        sound::kCancel);
    return true;
}

void CLayerIntroDlg::SetType(IntroType type) {
    // A negative value turns into a huge index, so the single check below rejects it too.
    const auto index = static_cast<std::size_t>(type);
    if (index >= std::size(kIntros)) return;
    constexpr Rect kTextBox{56, 275, 366, 254};
    // Nothing added earlier is taken away, so a second call would draw over the first; call it
    // once for each pop-up.
    addSprite(this, kIntros[index].title, {.at = GetScreenPos(188, 211, 92, 26)});
    addLabel(this, getStringByName(kIntros[index].textKey),
             {.size = 16, .box = kTextBox.size(), .align = TextAlignment::Left}, {.at = GetScreenPos(kTextBox)});
}

void openIntro(Node* parent, IntroType type) {
    auto* intro = openModal(parent, CLayerIntroDlg::create(), {.z = 200, .priority = LayerDlg::kTopmostPriority});
    // Without an opened pop-up there is nothing to fill.
    if (intro) intro->SetType(type);
}

}  // namespace kavo
