// The illustrated handbook: every hero, piece of equipment and monster, in colour once the player has collected it.
#pragma once

#include "main/system/Handbook.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CCheckBox;
class Label;

// The raw pointers among the fields hold no reference, so they keep no widget alive and stay null
// until they are assigned.
class CLayerPicture : public LayerDlg, public DlgBase {
public:
    static Ref<CLayerPicture> create(HandbookCategory category) { return makeInitialized<CLayerPicture>(category); }
    ~CLayerPicture() override;
    bool init(HandbookCategory category);

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void buildPageTabs();
    void buildProgressBar();
    void OnCheck(HandbookCategory category);
    void OnBtnPageClick(int page);
    void OnBtnSoulClick(std::uint32_t id);
    void OnBtnBackClick();

    void checkPageTab();
    void SetPage();
    void layOutCategory();
    void showProgress(std::size_t total);
    Ref<Node> makeEntryRow(const LineUp* lineup);
    void addEntry(Node& row, int column, std::uint32_t id);

    // Starts empty with each new layer and grows only through readCollection, which appends ids
    // without dropping repeats.
    Handbook m_handbook;
    HandbookCategory m_category = HandbookCategory::Heroes;
    // Counts from 0, which is quality S for heroes and equipment and the only filled page for
    // special heroes and monsters.
    int m_page = 0;
    Menu* m_tabMenu = nullptr;
    // Sized by kHandbookPages, so a valid page number is also a valid index here.
    std::array<CCheckBox*, kHandbookPages> m_tabs{};
    Node* m_progressTrack = nullptr;
    Node* m_progressFill = nullptr;
    Label* m_progressText = nullptr;
};

}  // namespace kavo
