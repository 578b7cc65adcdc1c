// The figures of a city that the player holds.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

struct BattleDetail;

class CMyCityInfo : public LayerDlg {
public:
    static Ref<CMyCityInfo> create(const BattleDetail& city) { return makeInitialized<CMyCityInfo>(city); }
    bool init(const BattleDetail& city);

private:
    void SetDetail(const BattleDetail& city);
};

}  // namespace kavo
