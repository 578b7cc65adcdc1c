// The map choice: the seven stages of one difficulty of an activity, with the challenges that each has left today.
// It also shows the answers to what the stage entry above it asks for.
#pragma once

#include <string>

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"
#include "world/ChallengeMessages.h"

namespace kavo {

class ClayerActivityDetail : public LayerDlg, public DlgBase {
public:
    // A stage's button has the stage's number as its tag, and its other widgets add that number to a base.
    enum Tag {
        kMarkerBase = 10,
        kCountLabelBase = 20,
        kNameLabel = 101,
        kCloseButton = 102,
        kPlateBase = 1000,
        kDecoration = 10000,
    };

    // `row` is the difficulty's place in the activity list.
    static Ref<ClayerActivityDetail> create(std::size_t row) { return makeInitialized<ClayerActivityDetail>(row); }
    bool init(std::size_t row);

    // Builds the screen; the opener calls it once. Both numbers count from 1.
    void SetMapCode(std::uint32_t typeNumber, std::uint32_t difficulty);
    void SetName(const std::string& name);

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void celebrate(std::uint32_t difficulty);
    void showStages(std::uint32_t nextStage);
    void showOpenStage(int stage, const std::string& name, bool isNext);
    // False when the layout has no plate for it.
    bool showLockedStage(int stage, const std::string& name);
    void ChooseMap(std::uint32_t mapId);

    void onCount(const ChallengeReply& reply);
    void onPurchase(const ChallengeReply& reply);
    void showCount(std::uint32_t stage, std::int32_t count);

    std::size_t m_row = 0;
    std::uint32_t m_mapSelectCode = 0;
};

}  // namespace kavo
