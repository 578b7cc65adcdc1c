// A light, read-only view of a unit, which any screen can open over itself.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/LayerDlg.h"
#include "ui/Modal.h"

namespace kavo {

class UnitFigure;
class UnitSheet;
struct ObjectUnitInfo;
struct UnitInfoBase;

class CLayerDetailDlg : public LayerDlg {
public:
    // Showing a unit hides the last two; an opener that has a use for them binds and shows them afterwards.
    enum Button { kBackButton = 2530, kChangeButton = 2531, kDetailButton = 2532 };

    static Ref<CLayerDetailDlg> create();
    CLayerDetailDlg();
    ~CLayerDetailDlg() override;
    bool init();

    // Both show nothing new for a unit that the table lacks.
    void SetUnitInfoBase(const UnitInfoBase& unit);
    void SetUnitInfo(const ObjectUnitInfo& unit);

private:
    bool showHeader(const UnitInfoBase& unit);
    void Zhenrong(const ObjectUnitInfo& unit);

    std::unique_ptr<UnitSheet> m_sheet;
    std::unique_ptr<UnitFigure> m_figure;
    bool m_canvasBuilt = false;
};

// Opens the dialog for a row of the unit table. Null, and nothing opens, when there is no such row.
CLayerDetailDlg* openUnitDetail(Node* parent, std::uint32_t unitId, const Modal& modal);

}  // namespace kavo
