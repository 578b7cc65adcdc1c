// The page that types out the story before the first battle against a chapter's boss. A tap on it starts the battle.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/LayerDlg.h"

namespace kavo {

class Label;

// What has been typed after that time: twenty characters of three bytes a second, and never a part of one.
std::string_view typedPart(std::string_view text, float seconds);

class StoryPage : public LayerDlg {
public:
    static Ref<StoryPage> create(std::string text, std::function<void()> onTap) {
        return makeInitialized<StoryPage>(std::move(text), std::move(onTap));
    }
    bool init(std::string text, std::function<void()> onTap);

    void update(float dt) override;

private:
    void unlock();

    std::string m_text;
    Label* m_label = nullptr;
    float m_time = 0;
    bool m_locked = true;
};

}  // namespace kavo
