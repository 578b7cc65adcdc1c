// The bubble in the top corner through which maps and monsters speak, and the result sequence comments.
#pragma once

#include <array>
#include <string>

#include "battle/BattleComponent.h"
#include "battle/story/SpeechLines.h"

namespace kavo {

class Label;
class ProgressPicture;

class Speech : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    void callback_gameBegin();
    // `id` is the monster's. A speech that comes while another is shown is dropped. A boss's dying words stay up.
    void updateSpeak(SpeechKind kind, std::uint32_t id);
    void showSpeak(const std::string& text, const std::string& next, bool autoHide);
    // Replaces the text, but does not show a hidden bubble.
    void reshowSpeak(const std::string& text);

    bool isShown() const;
    const std::string& text() const;

private:
    void layOut(const std::string& text, float revealDelay);
    void callback_reshowSpeakAutoHide(const std::string& text);
    void callback_hideSpeak();

    Node* m_pSpeech = nullptr;
    Node* m_pSpeechIcon = nullptr;
    Node* m_pBubble = nullptr;  // its head, segments and tail
    std::array<Node*, 20> m_pSpeechBody{};
    Node* m_pSpeechTail = nullptr;
    Ref<Label> m_pSpeechLabel;
    ProgressPicture* m_pSpeechReveal = nullptr;
};

}  // namespace kavo
