// Asks a yes-or-no question, or gives a notice with a single button. It shields the whole screen by itself.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CCNodePastry;

class CDlgReSureTip : public LayerDlg {
public:
    using Answer = std::function<void()>;

    // An answer without a callback gets no button; with neither, OK only closes. Wrap a call into a screen that is not
    // the dialog's parent in `guarded`.
    static Ref<CDlgReSureTip> create(std::string_view text, Answer onOk = {}, Answer onNo = {}) {
        return makeInitialized<CDlgReSureTip>(text, std::move(onOk), std::move(onNo));
    }
    bool init(std::string_view text, Answer onOk, Answer onNo);

    // A rich text for the caller to fill in place of the plain one. Call `resetDlgSize` afterwards.
    CCNodePastry* getNodePastry();
    void resetDlgSize();

private:
    void OnOkClick() { closeWith(m_onOk); }
    void OnNoClick() { closeWith(m_onNo); }
    void closeWith(Answer answer);

    Answer m_onOk;
    Answer m_onNo;
    CCNodePastry* m_richText = nullptr;
};

}  // namespace kavo
