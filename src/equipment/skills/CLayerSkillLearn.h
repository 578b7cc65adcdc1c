// The skill-learning screen: a hero comprehends a new skill, which the player then keeps or tries to better.
#pragma once

#include "equipment/skills/SkillMessages.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

// Forward declarations suffice here because the class holds these types only through references,
// WeakRef and Ref; code that uses their members needs the full headers.
class CLayerSoulList;
class Texture;
struct ObjectUnitInfo;

class CLayerSkillLearn : public LayerDlg, public DlgBase {
public:
    static Ref<CLayerSkillLearn> create() { return makeInitialized<CLayerSkillLearn>(); }
    CLayerSkillLearn();
    ~CLayerSkillLearn() override;
    bool init();

    // The picker has been answered.
    void refreshlayer() override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    // The learn button waits for the burst.
    struct Celebration {
        CEffect* burst = nullptr;
        CEffect* banner = nullptr;
    };

    void bindButtons();
    void buildMethods();
    void declareGuide();
    Celebration addCelebration(std::string_view burst, bool additive, std::string_view banner);

    void showInvitation(bool shown);
    void showFigure(const ObjectUnitInfo& hero);
    void clearHeroSkills();
    void showHeroSkills(const ObjectUnitInfo& hero);
    void showMethod(LearnMethod method);
    void RefreshSkill();
    void RefreshCheck();
    void enable(int button, bool enabled);

    void chooseHero();
    void learn();
    void save();
    void close();
    // Takes a pointer to a member, so one handler can serve several skill fields of a hero: the
    // caller names the field, and the id can be read when the tap comes.
    void openHeroSkill(std::uint32_t ObjectUnitInfo::*skill);
    void openSkill(std::uint32_t skillId);

    void onPendingSkill(Packet& packet);
    void onLearned(Packet& packet);
    void onSaved(Packet& packet);

    // Starts at 0, the value that PendingSkill uses for no hero.
    std::uint32_t m_heroUid = 0;
    PendingSkill m_pending;
    LearnMethod m_method = kLearnPlain;
    // Weak, so this screen does not keep the picker alive; it may have expired and has to be
    // checked before use.
    WeakRef<CLayerSoulList> m_picker;
    CAvatar* m_figure = nullptr;
    Ref<Texture> m_noActiveSkill;
    // Both pairs hold null pointers until they are assigned, so neither may be shown before that.
    Celebration m_topGrade;
    Celebration m_otherGrade;
};

}  // namespace kavo
