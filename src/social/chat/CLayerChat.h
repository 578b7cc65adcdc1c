// The chat panel, which unfolds over the main screens. It shows the chat log and sends public lines and whispers; a
// line appears once the server has relayed it.
#pragma once

#include "social/chat/ChatLines.h"
#include "social/chat/TalkMenu.h"
#include "ui/LayerDlg.h"

namespace kavo {

class EditBox;

class CLayerChat : public LayerDlg {
public:
    enum Tag {
        kTagBase = 10000,
        kPrivateBox = 10001,
        kPrivateOnlyBox = 10002,
        kPartnerLine = 10003,
        kOpenButton = 10005,
        kCloseButton = 10006,
        kBase = 10007,
        kInputBackground = 10008,
        kSendButton = 10010,
        kStrip = 10013,
        kTopCap = 10014,
        kTopCollapseButton = 10015,
        kFootCollapseButton = 10025,
        kChatIcon = 10100,
    };

    static Ref<CLayerChat> create() { return makeInitialized<CLayerChat>(); }
    bool init();

    void refreshChatContent() { m_lines.refresh(!m_isWholeShown); }
    // The same once this frame's messages are in, however many lines they bring.
    void refreshChatContentSoon() { m_needRefresh = true; }
    // Changes to private mode; an empty name keeps the partner.
    void StartWhisper(const std::string& name);
    // Closes at once, without folding up.
    void CloseChatBG();
    // After a pop-up over the panel has gone.
    void Refresh() { refreshAnimLayer(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void bindButtons();
    void addInputBox();
    void foldFrame();
    void stretchFrame(float stripScale, float capY, std::function<void()> onDone);
    void OnShowWholeChat();
    void ShowWholeOver();
    void OnHideWholeChat();
    void HideWholeOver();

    void OnSendMsgClick();
    void OnChannelChange(Tag box, bool ticked);
    void Whisper(const std::string& name);
    void OnChatIconClick(const std::string& sender, Point icon);
    void OnTalkBtnClick(TalkMenu::Choice choice, const std::string& name);
    void hideTalkMenu();

    ChatLines m_lines;
    TalkMenu* m_talkMenu = nullptr;
    EditBox* m_input = nullptr;
    std::string m_whisperTo;
    bool m_isWhisper = false;
    bool m_needRefresh = false;
    bool m_isWholeShown = false;
};

}  // namespace kavo
