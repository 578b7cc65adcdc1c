// The level-up page of the growth screen: up to six war souls are fed to a target, which gains their experience.
#pragma once

#include <array>
#include <optional>

#include "roster/growth/GrowthRules.h"
#include "roster/growth/GrowthStage.h"
#include "ui/DlgBase.h"
#include "ui/ILayer.h"

namespace kavo {

class CEffect;
class CLayerSoulList;
enum class PickRules : unsigned;

class CLayerUpdateEvolve : public ILayer, public DlgBase {
public:
    static Ref<CLayerUpdateEvolve> create() { return makeInitialized<CLayerUpdateEvolve>(); }
    bool init();

    // Takes the choice of the picker.
    void refreshlayer() override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    // An accepted level-up is finished by the changed record that follows it.
    enum class Request { None, Sent, Accepted };

    void OnBtnLeftClick();
    void OnBtnRightClick();
    void OnBtnAutoClick();
    void OnBtnStartClick();
    void openPicker(std::uint32_t excludedUid, unsigned maxPicks, PickRules rules, int z);
    void showMenus(bool visible);

    void setTarget(std::uint32_t uid);
    void setMaterials(std::vector<std::uint32_t> materials);
    void show();
    void SetProgress();

    void onLevelUpReply(Packet& packet);
    void Finish();
    void showchenggongeft(SuccessGrade grade);
    void animateBar(const ObjectUnitInfo& before, const ObjectUnitInfo& after);

    std::optional<GrowthStage> m_stage;
    // The preview bar stays empty: the labels give the preview.
    Node* m_previewBar = nullptr;
    Node* m_expBar = nullptr;
    // Two for each success grade, in its order.
    std::array<CEffect*, 6> m_resultEffects{};
    // A copy, which stays the state before the level-up until that has been shown.
    std::optional<ObjectUnitInfo> m_target;
    std::vector<std::uint32_t> m_materials;
    SuccessGrade m_grade = SuccessGrade::Normal;
    WeakRef<CLayerSoulList> m_picker;
    bool m_pickingTarget = false;
    Request m_request = Request::None;
};

}  // namespace kavo
