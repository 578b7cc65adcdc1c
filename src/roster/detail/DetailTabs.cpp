/*
 * Wires the two tab boxes of a detail layout to one callback and keeps check mark and highlight in
 * step; a tap only runs the callback, which has to call highlightDetailTab itself.
 */
#include "roster/detail/DetailTabs.h"

#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCheckBox.h"

namespace kavo {
namespace {

// With a tag base of 7000 the boxes are 7140 and 7141, the highlights 7150 and 7151.
enum TagOffset { kFirstBox = 140, kFirstHighlight = 150 };

constexpr int kBoxZ = 1000;
constexpr DetailTab kTabs[] = {DetailTab::Summary, DetailTab::Attributes};

}  // namespace

void bindDetailTabs(Node& screen, int tagBase, const std::function<void(DetailTab)>& onChosen) {
    for (const DetailTab tab : kTabs) {
        const int box = tagBase + kFirstBox + static_cast<int>(tab);
        bindCheckBox(screen, box, [onChosen, tab] { onChosen(tab); })->setZOrder(kBoxZ);
    }
    highlightDetailTab(screen, tagBase, DetailTab::Summary);
}

void highlightDetailTab(Node& screen, int tagBase, DetailTab tab) {
    for (const DetailTab each : kTabs) {
        const int base = tagBase + static_cast<int>(each);
        widget<CCheckBox>(screen, base + kFirstBox)->SetCheck(each == tab);
        showWidget(screen, base + kFirstHighlight, each == tab);
    }
}

}  // namespace kavo
