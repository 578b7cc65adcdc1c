// The detail of one stage: its boss, rewards, drops and description, and the buttons that fight or sweep it.
#pragma once

#include <functional>

#include "render/Sprite.h"

namespace kavo {

class Menu;
struct Mapdiaoluounit;

class StagePanel : public Sprite {
public:
    struct Handlers {
        std::function<void()> onDare;
        std::function<void()> onSweep;
        std::function<void()> onRecords;
    };

    // It starts to the right of the screen and slides in. The details of its drops open on `screen`.
    static Ref<StagePanel> create(Node* screen, const Mapdiaoluounit& stage, const Handlers& handlers) {
        return makeInitialized<StagePanel>(screen, stage, handlers);
    }
    bool init(Node* screen, const Mapdiaoluounit& stage, const Handlers& handlers);

    bool showsBoss() const { return m_showsBoss; }
    void showBattleButtons(bool visible);
    void slideOut();

private:
    void addButtons(const Handlers& handlers);
    void addStarHelp(Menu* menu);
    void addTexts(const Mapdiaoluounit& stage);

    Node* m_dareButton = nullptr;
    Node* m_sweepButton = nullptr;
    bool m_showsBoss = false;
};

}  // namespace kavo
