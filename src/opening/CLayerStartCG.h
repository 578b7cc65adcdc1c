// The story screen of the opening ("CG"): a few pages of text, between which a new player names the character and
// chooses the first hero. `CLayerStartCGMgr` makes it, at most once in a run.
#pragma once

#include "opening/OpeningMessages.h"
#include "opening/StoryBox.h"
#include "ui/LayerDlg.h"

namespace kavo {

class EditBox;
class MenuItem;

class CLayerStartCG : public LayerDlg {
public:
    enum Button { kOkButton = 1011, kTapArea = 1012, kRandomNameButton = 1022 };

    static Ref<CLayerStartCG> create() { return makeInitialized<CLayerStartCG>(); }
    bool init();

    void onNamedFinish(NamingResult result);
    void onUnitSelFinish(FirstHeroResult result);
    // Replaces the random-unit page, if there is one, with the starting-team page.
    void onUnitRandFinish();

    void update(float dt) override;

    // The random-unit page among the screen's children. The story itself opens none.
    WeakRef<Node> m_pRandUnit;

private:
    enum Page { kWelcome, kNaming, kNamed, kHeroChoice, kFarewell };

    void buildNaming();
    void resume(std::uint8_t step);
    void addFallingFire();

    void updateMovieEft(float dt);
    void updateTutoEft(float dt);
    void fadeOut(float dt);

    // Starts the typewriter on the text, and restarts a fade-in that is running, whose time it shares.
    void setString(std::string text);
    void turnTo(Page page);
    void showNaming(bool shown);
    void openHeroChoice();
    void say(std::string_view key);
    void onTextClick();
    void onOKClick();
    void onRandNameClick();
    void onDestroy();

    StoryBox m_storyBox;
    Node* m_pBg = nullptr;
    Node* m_pCover = nullptr;
    EditBox* m_pNameBox = nullptr;
    MenuItem* m_pBtnText = nullptr;
    WeakRef<Node> m_pUnitSelect;

    Page m_ucPage = kWelcome;
    float m_fElapsed = 0;    // of the fade-in, then of the typewriter
    bool m_bTyping = false;  // from the end of the fade-in on
    bool m_bFadeOut = false;
};

}  // namespace kavo
