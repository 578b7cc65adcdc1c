/*
 * Runs the row of entry buttons by showing and hiding tagged pictures of the main frame. The value
 * of a LayerTag is the index of its row in kEntries, so the order of the table and of the enum
 * must agree. A tap goes to the callback given to build(), while a press changes only the
 * highlight, which goes back to the selected entry on release. pauseTaps() starts a wait that
 * update() runs down; it holds back the highlight of a press, but not the callback.
 */
#include "main/frame/MainBar.h"

#include <array>

#include "core/data/CMyInfo.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

struct EntryTags {
    int button;
    int cover;
    int normalPicture;
    int litPicture;
};

constexpr std::array<EntryTags, kMainScreenCount> kEntries{{
    {3, 100, 27, 28},
    {4, 101, 29, 30},
    {5, 102, 31, 32},
    {6, 103, 33, 34},
    {7, 104, 35, 36},
    {204, 205, 202, 203},
}};

constexpr int kCoverZ = 20;
constexpr float kTapPause = 0.5f;

// On the first map the guide's finger is to be the only thing that stands out.
bool answersPresses() {
    constexpr std::uint32_t kFirstMap = 1001;
    return g_pMyInfo->newestMapId > kFirstMap;
}

}  // namespace

void MainBar::build(const std::function<void(LayerTag)>& onEntryTapped) {
    for (std::size_t index = 0; index < kEntries.size(); ++index) {
        const auto entry = static_cast<LayerTag>(index);
        // The capture copies the function itself, so the button does not depend on the caller's
        // object staying alive.
        button(entry)->setCallback([=](MenuItem&) { onEntryTapped(entry); });
        // The listener keeps a pointer to this bar, which must therefore stay in place for as long
        // as the buttons can call it.
        button(entry)->setPressListener(
            [this, entry](bool pressed) { pressed ? OnMainBtnHover(entry) : OnMainBtnUnselected(); });
        widget(m_frame, kEntries[index].cover)->setZOrder(kCoverZ);
    }
    ShowCover(LAYER_LOBBY);
}

void MainBar::update(float dt) {
    if (!takesTaps()) m_pauseLeft -= dt;
}

void MainBar::pauseTaps() {
    m_pauseLeft = kTapPause;
}

MenuItem* MainBar::button(LayerTag entry) const {
    // An entry without a row throws std::out_of_range here instead of reading past the table.
    return widget<MenuItem>(m_frame, kEntries.at(entry).button);
}

void MainBar::select(LayerTag entry) {
    m_selected = entry;
    ShowCover(entry);
}

void MainBar::ShowCover(LayerTag entry, LayerTag alsoLit) {
    for (std::size_t index = 0; index < kEntries.size(); ++index) {
        const EntryTags& tags = kEntries[index];
        showWidget(m_frame, tags.cover, index == entry);
        // With entry 0 and alsoLit 2, entry 0 shows its cover and lit picture, entry 2 both
        // pictures without a cover, and the others the normal picture. If both arguments name the
        // same entry, it shows all three.
        showWidget(m_frame, tags.normalPicture, index != entry || index == alsoLit);
        showWidget(m_frame, tags.litPicture, index == entry || index == alsoLit);
    }
}

void MainBar::OnMainBtnHover(LayerTag entry) {
    if (answersPresses() && takesTaps()) ShowCover(entry, m_selected);
}

void MainBar::OnMainBtnUnselected() {
    // A release does not ask for the pause, so a highlight that was lit before the pause began is
    // still taken back.
    if (answersPresses()) ShowCover(m_selected, m_selected);
}

}  // namespace kavo
