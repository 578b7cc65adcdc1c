/*
 * Types a story onto a full-screen button, a little more with each frame. One clock, m_time,
 * drives both the typing and the lock: taps on the backdrop do nothing until update calls unlock,
 * which also adds the blinking prompt.
 */
#include "world/stage/StoryPage.h"

#include "actions/Actions.h"
#include "core/data/TextConversion.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kLockedSeconds = 2;

void fadeIn(Node& node) {
    node.setOpacity(0);
    node.runAction(act::fadeIn(kFadeSeconds));
}

}  // namespace

std::string_view typedPart(std::string_view text, float seconds) {
    constexpr float kSecondsPerCharacter = 0.05f;
    constexpr std::size_t kBytesPerCharacter = 3;
    // The cast drops the unfinished character before the multiplication, so the limit grows in
    // steps of three bytes. After 0.12 seconds it is 2 characters, or 6 bytes, which is six
    // letters of plain ASCII.
    return utf8Prefix(text, static_cast<std::size_t>(seconds / kSecondsPerCharacter) * kBytesPerCharacter);
}

bool StoryPage::init(std::string text, std::function<void()> onTap) {
    if (!LayerDlg::init()) return false;
    m_text = std::move(text);

    MenuItem* backdrop = addAt(addMenu(this), MenuItem::createWithImages(Sprite::createOrBlank("cg/start_bg3.png")),
                               {.at = kDesignSize.center()});
    backdrop->setCallback([this, onTap = std::move(onTap)](MenuItem&) {
        if (m_locked) return;
        playSound(sound::kConfirm);
        onTap();
    });
    fadeIn(*backdrop);

    addSprite(this, "map/zhangjie_bg.png", {.at = {240, 420}});
    m_label = addLabel(
        this, "", {.size = 24, .box = {400, 500}, .align = TextAlignment::Left, .valign = VerticalAlignment::Center},
        {.at = {240, 450}});
    fadeIn(*m_label);
    addSprite(this, "map/mapquest/map_chapter_plot.png", {.at = {100, 670}});
    scheduleUpdate();
    return true;
}

void StoryPage::update(float dt) {
    m_label->setString(typedPart(m_text, m_time));
    m_time += dt;
    // Testing m_locked makes unlock run once; otherwise each later frame would add another prompt.
    // The lock depends on time alone, so a long text may still be typing when taps start to count.
    if (m_locked && m_time > kLockedSeconds) unlock();
}

void StoryPage::unlock() {
    m_locked = false;
    addSprite(this, "login/touch_to_start.png", {.at = {240, 100}})
        ->runAction(act::repeatForever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
}

}  // namespace kavo
