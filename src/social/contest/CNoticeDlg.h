// Asks before a free city is occupied by a player who holds one already, which costs crystals.
#pragma once

#include "social/contest/BattleDetail.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CNoticeDlg : public LayerDlg {
public:
    // Confirming any other type only closes the dialog.
    enum class Type : std::uint8_t { None = 0, Occupy = 2 };

    static Ref<CNoticeDlg> create() { return makeInitialized<CNoticeDlg>(); }
    bool init();

    void SetDlgType(Type type);
    void SetDetail(const BattleDetail& city) { m_cityId = city.focusId; }
    void SetDlgCount(int held, std::uint32_t price);

private:
    Type m_type = Type::None;
    std::uint32_t m_cityId = 0;
};

}  // namespace kavo
