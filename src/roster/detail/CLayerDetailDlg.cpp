/*
 * Shows a unit in a small dialog: a header with figure, values and job, and below it a scrolling
 * canvas with skills and combinations. Both setters run showHeader first and stop if it finds no
 * row in the unit table. SetUnitInfo then adds the level and draws the canvas anew, while
 * SetUnitInfoBase draws it only if there is none yet.
 */
#include "roster/detail/CLayerDetailDlg.h"

#include "core/data/tables/Levels.h"
#include "core/data/tables/ResourceTables.h"
#include "core/data/tables/UnitTables.h"
#include "render/Label.h"
#include "roster/detail/DetailCanvas.h"
#include "roster/detail/HeroStatistics.h"
#include "roster/detail/UnitFigure.h"
#include "roster/detail/UnitSheet.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/Lists.h"
#include "ui/layout/OptionalWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "world/worldboss/LuckyLineupFlag.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 2500, kSpareButton = 2533, kList = 2800 };

constexpr float kAttributeWidth = 60;
constexpr DigitPlaces kDigitPlaces{{308, 308, 320, 333, 345, 360, 375, 385, 395}, 345, 490};

// The dialog keeps its subtitle and its growth figure hidden on either tab.
class DialogSheet : public UnitSheet {
public:
    explicit DialogSheet(Node& dialog) : UnitSheet(dialog, kTagBase, kAttributeWidth) {
        // Run once at the start, so that the two hidden fields are already gone before a tab is
        // tapped.
        DialogSheet::OnCheck(DetailTab::Summary);
    }

    void OnCheck(DetailTab tab) override {
        // The base goes first, so that whatever it does to the two fields on a change of tab is
        // undone by the loop.
        UnitSheet::OnCheck(tab);
        for (const int field : {kSubtitle, kGrowth}) label(field).setVisible(false);
    }
};

}  // namespace

Ref<CLayerDetailDlg> CLayerDetailDlg::create() {
    return makeInitialized<CLayerDetailDlg>();
}

CLayerDetailDlg::CLayerDetailDlg() = default;
CLayerDetailDlg::~CLayerDetailDlg() = default;

bool CLayerDetailDlg::init() {
    buildScreen({.file = "knight/team/detaildlg.xml", .animLayer = "LayerDetailDlg", .tagBase = kTagBase, .menuZ = 14});
    bindCloseButton(this, kBackButton);
    hideOptionalWidgets(this, {kSpareButton});
    m_figure = std::make_unique<UnitFigure>(*this);
    m_sheet = std::make_unique<DialogSheet>(*this);
    m_sheet->label(UnitSheet::kSubtitle).setString(" ");
    m_sheet->clearLabels({UnitSheet::kGrowth});
    return true;
}

void CLayerDetailDlg::SetUnitInfoBase(const UnitInfoBase& unit) {
    // A bare base has skill ids of 0, so the canvas falls back to the unit's default skills. After
    // SetUnitInfo this call renews only the header and keeps the canvas with the learned skills.
    if (showHeader(unit) && !m_canvasBuilt) Zhenrong({.base = unit});
}

void CLayerDetailDlg::SetUnitInfo(const ObjectUnitInfo& unit) {
    if (!showHeader(unit.base)) return;
    m_sheet->showLevel(UnitTransformExp(unit.exp, unit.base.quality).level);
    // The only bonus that the dialog adds: the world-boss screen shows its party here.
    if (g_bBoss) m_sheet->showValues(raisedBy(unit.base.values(), luckyPercentages(unit)));
    Zhenrong(unit);
}

bool CLayerDetailDlg::showHeader(const UnitInfoBase& unit) {
    const UnitInfo* row = GetUnitInfoByid(unit.unitId);
    if (!row) return false;

    m_figure->show(getUnitResource(unit.unitId, FigureKind::Hero), {106, 464});
    hideWidget(this, kChangeButton);
    hideWidget(this, kDetailButton);
    m_sheet->showUnit(unit, *row);
    // Cleared after showUnit, so that nothing it writes into these labels stays.
    m_sheet->clearLabels({UnitSheet::kRank, UnitSheet::kAdvance, UnitSheet::kStrengthen, UnitSheet::kSummaryRank});
    m_sheet->createSpriteshuzi(2 * grownPower(unit, row->base), kDigitPlaces);
    m_sheet->showJob(row->base.job);
    return true;
}

void CLayerDetailDlg::Zhenrong(const ObjectUnitInfo& unit) {
    // The row is dereferenced without a test, because both callers come here only after showHeader
    // has found it.
    const UnitInfo& row = *GetUnitInfoByid(unit.base.unitId);
    showCanvas(widget<TableView>(this, kList), makeDetailCanvas(CanvasKind::Dialog, unit, row));
    m_canvasBuilt = true;
}

CLayerDetailDlg* openUnitDetail(Node* parent, std::uint32_t unitId, const Modal& modal) {
    const UnitInfo* row = GetUnitInfoByid(unitId);
    // The row is looked up first, so no dialog is created for an unknown id.
    CLayerDetailDlg* dialog = row ? openModal(parent, CLayerDetailDlg::create(), modal) : nullptr;
    if (dialog) dialog->SetUnitInfoBase(row->base);
    return dialog;
}

}  // namespace kavo
