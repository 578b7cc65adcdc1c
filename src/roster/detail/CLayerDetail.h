// The full-screen page of one war soul, unit kind or monster. As a rule it is the main state's pop-up: see
// `CStateMain::createDetail`.
#pragma once

#include <array>
#include <memory>

#include "roster/ObjectUnitInfo.h"
#include "roster/detail/DetailMode.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CEffect;
class EquipmentSection;
class MonsterSheet;
class PageSheet;
class UnitFigure;
struct Guaiwutujian;
struct UnitInfo;
struct othuserinfo;

class CLayerDetail : public LayerDlg, public DlgBase {
public:
    using DlgType = DetailMode;

    // Always a page for the player's own war souls, whatever the type.
    static Ref<CLayerDetail> create(DlgType type = DlgType::Own, const othuserinfo* other = nullptr);
    CLayerDetail();
    ~CLayerDetail() override;
    // `other` is the owner of the war soul in mode OtherPlayer.
    bool init(DetailMode mode, const othuserinfo* other);

    void SetUnitInfo(const ObjectUnitInfo& unit);
    void SetUnitInfoBase(const UnitInfoBase& unit);
    void SetGuaiwuInfo(const Guaiwutujian& monster);
    void Show();
    // Puts the change and back buttons side by side.
    void changePosition();
    void hideChange();
    // Celebrates an evolution: 1 to quality S, 2 to quality A.
    void playEvoEffect(unsigned kind);

    // The screen that is refreshed when the page closes.
    ILayer* getOwener() const { return m_owner.get(); }
    void setOwener(ILayer* owner) { m_owner = owner; }

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;
    bool ccTouchBegan(const Touch& touch) override;

private:
    void onzhuangbeitubiaoClicked();
    bool InitMonster();
    void loadLayout(std::string_view file);
    void addEvolutionEffects();
    void bindButtons();
    void guideToChangeButton();
    void showFigure(const UnitInfo& row);
    void Zhenrong();
    void ReflashWeapon();
    void OnBtnZhenrongClick();
    void OnBtnBackClick();
    void OnBtnBackMonsterClick();
    // Hides the page and refreshes its owner.
    void hidePage();
    void OnBtnChangeClick();
    void OnBtnShowClick() const;

    DetailMode m_mode = DetailMode::Own;
    bool m_forPartner = false;
    ObjectUnitInfo m_unit;
    WeakRef<ILayer> m_owner;
    WeakRef<Node> m_lineupPanel;
    std::unique_ptr<UnitFigure> m_figure;
    // A page has one of the two sheets.
    std::unique_ptr<PageSheet> m_sheet;
    std::unique_ptr<MonsterSheet> m_monsterSheet;
    // Evolution: the first two for kind 1, the last two for kind 2.
    std::array<CEffect*, 4> m_evolutionEffects{};
    std::unique_ptr<EquipmentSection> m_equipment;  // only for a war soul that can wear something
};

}  // namespace kavo
