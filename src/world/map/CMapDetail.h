// One chapter of the story, over the world map: a button for each stage group that the player has reached.
#pragma once

#include "world/map/StoryDialog.h"

namespace kavo {

class CLayerMapQuest;

class CMapDetail : public StoryDialog {
public:
    static constexpr int kZOrder = 190;

    static Ref<CMapDetail> create() { return makeInitialized<CMapDetail>(); }
    bool init();

    // Without the animation the buttons stay hidden, for a stage list to open on top.
    void SetMapCode(std::uint32_t chapter, bool animate);
    std::uint32_t chapter() const { return m_chapter; }
    // Shows or hides all the buttons.
    void ShowFinger(bool show);

    void openStageList(std::uint32_t groupId);
    void OnEnterFailed(std::uint8_t code);
    void closeStarGiftDialog();

    void update(float dt) override;

private:
    int groupTag(int number) const;
    CLayerMapQuest* stageList() const;

    void ShowMapDetail();
    void showLockedPlate(int number, bool locked);
    void ChooseMap(const MenuItem& button);
    void OnBtnWarrentClick();

    std::uint32_t m_chapter = 0;
    Menu* m_nodeMenu = nullptr;
    WeakRef<Node> m_finger;
};

}  // namespace kavo
