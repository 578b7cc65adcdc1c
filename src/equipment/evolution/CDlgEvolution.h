// The dialog in which one item is evolved: the player picks other items to feed it and sees where they would take it.
#pragma once

#include "equipment/WeaponGrid.h"
#include "equipment/evolution/EvolutionRules.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CDlgEvolution : public LayerDlg, public DlgBase {
public:
    enum Tag {
        kBackButton = 2,
        kEvolveButton = 3,
        kAllCButton = 4,
        kAllBButton = 5,
        kCloseButton = 6,
        kIcon = 11,
        kName = 12,
        kLevel = 13,
        kOwner = 17,
        kShowButton = 20,
        kMaterialList = 100,
        kFinishedNotice = 103,
        kPreviewBar = 202,
        kCurrentBar = 203,
        kTitle = 3028,
    };

    // Null for an item that the player lacks, or that has no table row.
    static Ref<CDlgEvolution> create(std::uint32_t itemId) { return makeInitialized<CDlgEvolution>(itemId); }
    bool init(std::uint32_t itemId);

    bool ccTouchBegan(const Touch& touch) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void bindButtons();
    void startGuide();
    void addFigures();

    void refalshUI();
    void resetvec();
    void Reflash();
    void setProgress();
    // The experience that the item has (blue) and that the picked materials would bring it to (grey).
    void setblueProgress(int percent);
    void setgrayProgress(int percent);
    void hideEvolutionBtn(bool hide);

    void tableCellTouched(std::optional<std::size_t> index);
    void onBtnAllCClick() { pickAll(1, "dlg_evol_none_c"); }
    void onBtnAllBClick() { pickAll(2, "dlg_evol_none_b"); }
    void pickAll(std::uint8_t quality, std::string_view noneKey);
    void onEvolutionClicked();
    void onEvolved(std::uint8_t stage);

    serverWeaponInfo m_item;
    EvolutionMaterials m_materials;
    WeaponGrid m_grid;
    CEffect* m_caption = nullptr;
    CEffect* m_flash = nullptr;
};

}  // namespace kavo
