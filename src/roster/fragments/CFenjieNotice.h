// Asks before a war soul is decomposed (fenjie), or tells what that gave.
#pragma once

#include <string_view>

#include "ui/LayerDlg.h"

namespace kavo {

class CFenjieNotice : public LayerDlg {
public:
    enum Kind { kQuestion = 0, kResult = 1 };

    static Ref<CFenjieNotice> create() { return makeInitialized<CFenjieNotice>(); }
    static CFenjieNotice& open(Node& parent, Kind kind, std::string_view text);
    bool init();

    void settype(int kind);
    void setstring(std::string_view text);
    // The war soul that OK decomposes.
    void setSoulId(std::uint32_t uid) { m_uid = uid; }

private:
    void confirm();

    Menu* m_buttons = nullptr;
    std::uint32_t m_uid = 0;
};

}  // namespace kavo
