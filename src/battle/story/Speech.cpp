/*
 * Slides a speaker's picture in, unfolds a bubble sized to the text and gradually reveals the
 * words, then swaps in a second text, folds away or stays. The stages are timed actions whose
 * delays are added up by hand, so changing one duration means checking the others. The visibility
 * of the speech node doubles as the busy flag: it is set first and cleared last, and a new speech
 * is refused in between.
 */
#include "battle/story/Speech.h"

#include <algorithm>

#include "actions/Actions.h"
#include "render/ProgressPicture.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

constexpr Point kSpeakerIn = GetScreenPos(21, 42, 51, 50);
constexpr Point kSpeakerOut = GetScreenPos(-51, 42, 51, 50);
constexpr float kSlideSeconds = 0.1f;
constexpr float kSecondsPerSegment = 0.05f;
constexpr std::size_t kMaxSegments = 20;

// The bubble's head is piece -1, and its tail follows the last segment shown.
constexpr Point piecePosition(int piece) {
    return GetScreenPos(Rect(100 + 18 * piece, 49, 18, 30));
}

// A segment holds two bytes of text.
std::size_t segmentsToHold(const std::string& text) {
    // Counts bytes, not characters. The extra one rounds up and leaves a segment for an empty
    // text: 10 bytes give 6, none give 1.
    return text.size() / 2 + 1;
}

float secondsFor(std::size_t segments) {
    return static_cast<float>(segments) * kSecondsPerSegment;
}

std::size_t segmentsShown(const std::string& text) {
    return std::min(segmentsToHold(text), kMaxSegments);
}

}  // namespace

void Speech::build() {
    m_pSpeech = layer(BattleLayer::Board).addChild(Node::create());
    m_pSpeech->setVisible(false);
    m_pSpeechIcon = addSprite(m_pSpeech, "combat/battle_monster_speak.png", {.at = kSpeakerIn});

    m_pBubble = m_pSpeech->addChild(Node::create());
    addSprite(m_pBubble, "combat/battle_monster_speak_bg1.png", {.at = piecePosition(-1)});
    for (int piece = 0; Node * &segment : m_pSpeechBody) {
        segment = addSprite(m_pBubble, "combat/battle_monster_speak_bg2.png", {.at = piecePosition(piece++)});
    }
    m_pSpeechTail = addSprite(m_pBubble, "combat/battle_monster_speak_bg3.png");

    m_pSpeechLabel = Label::create("", "Arial", 20, {359, 25}, TextAlignment::Left);
    m_pSpeechReveal = addAt(m_pSpeech, ProgressPicture::create(m_pSpeechLabel, ProgressPicture::Type::Bar),
                            {.at = GetScreenPos(98, 52, 359, 25)});
    m_pSpeechReveal->setColor({87, 50, 16});
}

bool Speech::isShown() const {
    return m_pSpeech->isVisible();
}

const std::string& Speech::text() const {
    return m_pSpeechLabel->getString();
}

void Speech::callback_gameBegin() {
    updateSpeak(SpeechKind::BattleBegins, g_nCombatMapID);
}

void Speech::updateSpeak(SpeechKind kind, std::uint32_t id) {
    // The lines are fetched before showSpeak looks whether the bubble is free, so a default line
    // uses up its turn even when it is then dropped.
    const SpeechLines lines = getSpeakContent(kind, id);
    showSpeak(lines.first, lines.second, kind != SpeechKind::BossDies);
}

void Speech::showSpeak(const std::string& text, const std::string& next, bool autoHide) {
    if (isShown()) return;

    m_pSpeech->setVisible(true);
    m_pSpeechReveal->setVisible(true);
    m_pSpeechIcon->setPosition(kSpeakerOut);
    m_pSpeechIcon->runAction(act::moveTo(kSlideSeconds, kSpeakerIn));
    for (const Ref<Node>& piece : m_pBubble->getChildren()) {
        piece->setScale(0);
        piece->runAction(act::sequence({act::delay(kSlideSeconds), act::scaleTo(kSlideSeconds, 1)}));
    }
    layOut(text, 2 * kSlideSeconds);

    // The reveal starts after 0.2 s of sliding and growing, which both delays below include. For
    // 10 bytes it lasts 6 * 0.05 = 0.3 s and ends at 0.5 s; a second text follows at 0.7 s, or the
    // bubble starts to fold at 1.0 s.
    const float revealSeconds = secondsFor(segmentsShown(text));
    if (!next.empty()) {
        m_pSpeech->runAction(act::after(revealSeconds + 0.4f, [this, next, autoHide] {
            autoHide ? callback_reshowSpeakAutoHide(next) : reshowSpeak(next);
        }));
    } else if (autoHide) {
        m_pSpeech->runAction(act::after(revealSeconds + 0.7f, [this] { callback_hideSpeak(); }));
    }
}

void Speech::reshowSpeak(const std::string& text) {
    layOut(text, 0);
}

void Speech::layOut(const std::string& text, float revealDelay) {
    const std::size_t segments = segmentsShown(text);
    for (std::size_t i = 0; i < m_pSpeechBody.size(); ++i) m_pSpeechBody[i]->setVisible(i < segments);
    m_pSpeechTail->setPosition(piecePosition(static_cast<int>(segments)));

    m_pSpeechLabel->setString(text);
    // A reveal of the previous text may still be running and would go on driving the percentage
    // that is reset here.
    m_pSpeechReveal->stopAllActions();
    m_pSpeechReveal->setPercentage(0);
    m_pSpeechReveal->runAction(act::sequence({act::delay(revealDelay), act::progressTo(secondsFor(segments), 100)}));
}

void Speech::callback_reshowSpeakAutoHide(const std::string& text) {
    reshowSpeak(text);
    // Uses the uncapped count, so a long text stays longer: 60 bytes are revealed in 20 * 0.05 = 1
    // s, but folding waits for 31 * 0.05 + 0.5 = 2.05 s.
    m_pSpeech->runAction(act::after(secondsFor(segmentsToHold(text)) + 0.5f, [this] { callback_hideSpeak(); }));
}

void Speech::callback_hideSpeak() {
    m_pSpeechReveal->setVisible(false);
    for (const Ref<Node>& piece : m_pBubble->getChildren()) piece->runAction(act::scaleTo(kSlideSeconds, 1, 0));
    m_pSpeechIcon->runAction(act::sequence({act::delay(kSlideSeconds), act::moveTo(kSlideSeconds, kSpeakerOut)}));
    // Hiding comes after the 0.1 s fold and the 0.1 s slide; until then isShown stays true and new
    // speeches are dropped.
    m_pSpeech->runAction(act::sequence({act::delay(2 * kSlideSeconds), act::hide()}));
}

}  // namespace kavo
