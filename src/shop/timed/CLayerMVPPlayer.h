// The best players of a stage (its MVPs): up to three rows with name, VIP badge, level, stars, the power of the team
// and its four war souls.
#pragma once

#include <array>
#include <functional>

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

struct ClearRecord;

class CLayerMVPPlayer : public LayerDlg, public DlgBase {
public:
    enum Tag { kHint = 1, kBackButton = 2, kFirstName = 3, kFirstLevel = 9, kFirstPower = 12 };
    // Who asked: the stage detail, whose hidden buttons come back when the view closes, or a timed activity.
    enum Mode : std::int32_t { kFromStageDetail = 1, kFromTimeActivity = 2 };
    static constexpr int kRows = 3;

    static Ref<CLayerMVPPlayer> create() { return makeInitialized<CLayerMVPPlayer>(); }
    bool init();

    // Asks for the best players of the map.
    void setMVPPlayerMsg(std::uint32_t mapId, std::int32_t mode);
    // Runs on closing in the stage detail's mode.
    void setOwner(std::function<void()> showOwnerButtons) { m_showOwnerButtons = std::move(showOwnerButtons); }

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void showRow(int row, const ClearRecord& record);
    void onBackClick();

    std::function<void()> m_showOwnerButtons;
    // The badge, stars and war souls of each row.
    std::array<Node*, kRows> m_rowPictures{};
    std::array<WeakRef<Node>, kRows> m_vipBadges{};
};

// The mode of the latest request.
inline std::int32_t Enter_Isshow = 0;

}  // namespace kavo
