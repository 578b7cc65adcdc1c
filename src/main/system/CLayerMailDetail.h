// One mail: its text, its first four rewards and the button that claims them.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

struct ccMailInstance;
struct mailType;

class CLayerMailDetail : public LayerDlg {
public:
    static Ref<CLayerMailDetail> create(const ccMailInstance& mail, std::function<void()> onClaim) {
        return makeInitialized<CLayerMailDetail>(mail, std::move(onClaim));
    }
    bool init(const ccMailInstance& mail, std::function<void()> onClaim);

private:
    void refreshMail(const ccMailInstance& mail);
    void showReward(const mailType& reward, int place);
};

}  // namespace kavo
