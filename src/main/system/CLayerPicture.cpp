/*
 * Shows what can be collected, one category at a time, as a list of rows with four tiles each, and
 * greys out what the player does not have yet. `init` builds the frame and asks the server for
 * three collections; the reply for the heroes opens their list through `OnCheck`. A category or
 * page tap sets `m_category` and `m_page`, and `SetPage` rebuilds layout, progress and rows from
 * them. A tile tap opens the details either in a dialog on this screen or through the main state.
 */
#include "main/system/CLayerPicture.h"

#include <algorithm>

#include "core/data/tables/BattleTables.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/ResourceTables.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "files/Assets.h"
#include "main/CStateMain.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/ComposedText.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/CCheckBox.h"

namespace kavo {
namespace {

enum Tag {
    kTagBase = 63000,
    kBackButton = 63010,
    kCollectionButton = 63011,
    kFirstCategoryButton = 63200,
    kFirstCategoryPicture = 63300,
    kEntryList = 64111,
    kTitle = 186654,
};

constexpr int kColumns = 4;
constexpr int kBarZ = 4;
constexpr Size kTileSize{95, 103};
constexpr Size kRowSize{437, 162};
constexpr int kEntryMenuTag = 100;
constexpr Rect kEntryTouchArea{0, 130, 480, 490};
constexpr std::size_t kMonsterIconName = 1;

// A category with page tabs has its progress bar and its list lower down.
struct CategoryLook {
    std::string_view picture;
    bool hasPages;
    float rowHeight;
    float columnWidth;
    Point icon;  // in the first column: the unit's icon, or the job mark of a piece of equipment
    Point tile;
};

// Indexed by `HandbookCategory`, so the rows must keep the order of that enum. `OnCheck` appends
// the ending to each picture name: `.png`, or `2.png` for the chosen category. Monsters have no
// icon point because `addEntry` gives them no icon.
constexpr std::array<CategoryLook, kHandbookCategories> kLooks{{
    {"system/system_library_zhanhun", true, 162, 101, {60, 64}, {60, 64}},
    {"system/system_library_special", false, 111, 111, {60, 70}, {52, 62}},
    {"system/system_library_equipment", true, 101, 101, {41, 85}, {86, 75}},
    {"system/system_library_monster", false, 111, 111, {}, {52, 62}},
}};

const CategoryLook& lookOf(HandbookCategory category) {
    return kLooks[static_cast<int>(category)];
}

std::string pictureOrBlank(std::string picture) {
    if (!assets::exists(picture)) return "empty.png";
    return picture;
}

std::string monsterPicture(std::uint32_t id) {
    const zhanhunziyuaninfo* resource = GetguaiwuziyuaninfoByid(id);
    return pictureOrBlank(resource ? "icons/" + resource->name(kMonsterIconName) + ".png" : "");
}

template <class Entry>
void showEntry(const Entry& entry) {
    CStateMain* state = mainState();
    // Without a main state or a detail view nothing opens. The view has to exist before it is
    // shown and given its entry.
    if (!state || !state->createDetail(DetailMode::Handbook)) return;
    state->show();
    state->setDetail(entry);
}

void showNotOpenYet() {
    showTip("zanweikaifang");
}

Menu* addEntryMenu(Node& row) {
    Menu* menu = addMenu(row);
    menu->setTag(kEntryMenuTag);
    menu->SetTouchRect(kEntryTouchArea);
    return menu;
}

}  // namespace

CLayerPicture::~CLayerPicture() {
    // `OnCheck` sets this global for the monster category; it must not stay set once the screen is
    // gone.
    g_bIsPicMonster = false;
}

bool CLayerPicture::init(HandbookCategory category) {
    // Set first, because `buildProgressBar` already lays the screen out for this category. The
    // tabs are built before the bar for a like reason: `layOutCategory` shows or hides
    // `m_tabMenu`.
    m_category = category;
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "system/picture.xml", .animLayer = "LayerPicture", .tagBase = kTagBase, .menuZ = 2});
    addTitleEffect();
    setTextKey(this, kTitle, "teamtujian");
    buildPageTabs();
    buildProgressBar();

    for (int i = 0; i < kHandbookCategories; ++i) {
        onTap(
            widget<MenuItem>(this, kFirstCategoryButton + i), [this, i] { OnCheck(static_cast<HandbookCategory>(i)); },
            sound::kPage);
    }
    bindButton(
        this, kBackButton, [this] { OnBtnBackClick(); }, sound::kCancel);
    bindButton(this, kCollectionButton, showNotOpenYet);

    for (const auto kind : {CollectionKind::Heroes, CollectionKind::Equipment, CollectionKind::Monsters}) {
        sendWithCircle(collectionRequest(kind));
    }
    guides().declare(kGuideHandbook, 2, {}, "tutorial_pic2");
    guides().nextWithCover(kGuideHandbook, 2, {.autoFinish = true});
    return true;
}

void CLayerPicture::buildPageTabs() {
    m_tabMenu = addMenu(this, kBarZ);
    for (int page = 0; page < kHandbookPages; ++page) {
        const std::string picture = formatText("system/collect_pic/a%d.png", page + 1);
        const Ref<CCheckBox> tab = CCheckBox::create(Sprite::createOrBlank(picture), Sprite::createOrBlank(picture));
        tab->SetCheckImg(formatText("system/collect_pic/s%d.png", page + 1), {0, 0, 57, 59});
        tab->setBtnType(MenuItem::kGrow);
        onTap(
            tab.get(), [this, page] { OnBtnPageClick(page); }, sound::kPage);
        // The tag is the page number, by which `checkPageTab` finds the tab to check.
        m_tabs[page] = addAt(m_tabMenu, tab, {.at = GetScreenPos(Rect(52 + 101 * page, 212, 57, 59)), .tag = page});
    }
    checkPageTab();
}

void CLayerPicture::buildProgressBar() {
    m_progressTrack = addSprite(this, "system/system_library_jindutiao.png", {.z = kBarZ});
    // Anchored at its left edge, so that widening it in `showProgress` makes it grow to the right
    // only.
    m_progressFill = addSprite(this, "system/system_library_jindutiao2.png", {.z = kBarZ, .anchor = Point(0, 0.5f)});
    m_progressText = addLabel(this, "", {.size = 16, .font = kSystemFont}, {.z = kBarZ});
    layOutCategory();
}

void CLayerPicture::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    if (MessageId{main, sub} != msg::Handbook) return;
    circlescene::hidecircle();
    // Collections of the other kinds are just stored, and show the next time `SetPage` runs.
    if (m_handbook.readCollection(packet) == CollectionKind::Heroes) OnCheck(HandbookCategory::Heroes);
}

void CLayerPicture::OnCheck(HandbookCategory category) {
    m_category = category;
    g_bIsPicMonster = category == HandbookCategory::Monsters;
    for (int i = 0; i < kHandbookCategories; ++i) {
        const bool chosen = i == static_cast<int>(category);
        setPicture(this, kFirstCategoryPicture + i, std::string(kLooks[i].picture) + (chosen ? "2.png" : ".png"));
        if (auto* button = findWidget<CCheckBox>(this, kFirstCategoryButton + i)) button->SetCheck(chosen);
    }
    // The old page number belongs to the category left behind, so a category opens on its first
    // page.
    m_page = 0;
    checkPageTab();
    SetPage();
}

void CLayerPicture::OnBtnPageClick(int page) {
    // Tapping the open page sets the tabs again but spares the rebuilding of the list.
    const bool turned = std::exchange(m_page, page) != page;
    checkPageTab();
    if (turned) SetPage();
}

void CLayerPicture::checkPageTab() {
    for (CCheckBox* tab : m_tabs) tab->SetCheck(tab->getTag() == m_page);
}

void CLayerPicture::SetPage() {
    const std::vector<std::uint32_t> entries = Handbook::entries(m_category, m_page);
    const std::vector<const LineUp*> lineups = Handbook::lineups(m_category, m_page);
    // With no entries the total would be 0, by which `showProgress` divides. The old layout then
    // stays and the list is just emptied.
    if (!entries.empty()) {
        layOutCategory();
        showProgress(entries.size());
    }

    std::vector<Ref<Node>> rows;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int column = static_cast<int>(i % kColumns);
        // Every fourth entry starts a row, and the number of rows made so far is the index of its
        // lineup: entry 5 goes to column 1 of row 1, which has lineup 1. Rows beyond the last
        // lineup get none.
        if (column == 0) rows.push_back(makeEntryRow(rows.size() < lineups.size() ? lineups[rows.size()] : nullptr));
        addEntry(*rows.back(), column, entries[i]);
    }
    setRows(widget<TableView>(this, kEntryList), rows);
}

void CLayerPicture::layOutCategory() {
    const CategoryLook& look = lookOf(m_category);
    auto* list = widget<TableView>(this, kEntryList);
    list->setDirection(ScrollDirection::Vertical);
    list->setVerticalFillOrder(FillOrder::TopDown);
    // With page tabs the list is 360 high instead of 420, and the bar below is placed at 284
    // instead of 200, which clears the tabs at 212 to 271.
    list->setPositionY(look.hasPages ? 130 : 160);
    list->setViewSize({480, look.hasPages ? 360 : 420});
    rowsOf(list)->SetSize(441, look.rowHeight);
    if (Node* track = rowsOf(list)->scrollTrack()) track->setContentSize({9, list->getViewSize().height});

    const float barTop = look.hasPages ? 284 : 200;
    m_progressTrack->setPosition(GetScreenPos(54, barTop, 373, 12));
    m_progressFill->setPosition(GetScreenPos(54, barTop, 1, 12));
    m_progressText->setPosition(GetScreenPos(186, barTop - 8, 120, 16));
    m_tabMenu->setVisible(look.hasPages);
}

void CLayerPicture::showProgress(std::size_t total) {
    constexpr float kFullWidth = 375;
    const std::size_t collected = m_handbook.collected(m_category, m_page).size();
    // The horizontal scale runs up to 375 as the collection fills: 30 of 120 give 93.75, a quarter
    // of it. `total` must not be 0.
    m_progressFill->setScaleX(static_cast<float>(collected) * kFullWidth / static_cast<float>(total));
    m_progressText->setString(composeKey("pic_wcd", collected, total));
}

Ref<Node> CLayerPicture::makeEntryRow(const LineUp* lineup) {
    const Ref<Sprite> row = makeRow(lineup ? "system/system_library_zhanhun_bg.png" : "empty.png", {14, 0});
    row->setContentSize(kRowSize);
    // A row without a lineup keeps the same size but has neither name nor button.
    if (!lineup) return row;
    addLabel(row, lineup->name, {.size = 16, .align = TextAlignment::Right, .font = kSystemFont},
             {.at = {10, 135}, .z = 4, .anchor = Point(0, 0.5f)});
    addButton(addEntryMenu(*row), "system/collect_pic/button_receive_gray.png", {.at = {382, 132}}, showNotOpenYet);
    return row;
}

void CLayerPicture::addEntry(Node& row, int column, std::uint32_t id) {
    const CategoryLook& look = lookOf(m_category);
    const Point shift(look.columnWidth * static_cast<float>(column), 0);
    std::string tilePicture = "empty.png";
    Node* icon = nullptr;
    if (m_category == HandbookCategory::Monsters) {
        tilePicture = monsterPicture(id);
    } else if (m_category == HandbookCategory::Equipment) {
        const WeaponCell* weapon = GetWeaponCellByid(id);
        // A weapon with stars, or an id without a table row, leaves its place empty; the next
        // entries keep their columns, which `SetPage` counts.
        if (!weapon || weapon->stars != 0) return;
        tilePicture = pictureOrBlank("weaponicon/" + weapon->icon);
        icon = addSprite(row, jobSymbolPicture(weapon->job()), {.at = look.icon + shift, .z = 10, .scale = 0.7f});
    } else {
        icon = addAt(row, CAvtIcon::create(id, 1), {.at = look.icon + shift, .z = 1});
        if (!icon) return;
    }

    MenuItem* tile =
        addButton(addEntryMenu(row), tilePicture, {.at = look.tile + shift}, [this, id] { OnBtnSoulClick(id); });
    tile->setBtnType(MenuItem::kSwapImage);
    tile->setContentSize(kTileSize);
    // A tile not collected is greyed along with its icon but can still be tapped, as its handler
    // is bound either way.
    if (std::ranges::count(m_handbook.collected(m_category, m_page), id) > 0) return;
    tile->setColor(kGreyedOut);
    if (icon) icon->setColor(kGreyedOut);
}

void CLayerPicture::OnBtnSoulClick(std::uint32_t id) {
    // The rows are rebuilt whenever the category changes, so the id belongs to the tables of
    // `m_category`.
    if (m_category == HandbookCategory::Equipment) {
        addChild(HeroWeaponOperate::createForRow(id), 10);
    } else if (m_category == HandbookCategory::Monsters) {
        if (const Guaiwutujian* monster = findRow(g_vGuaiwutujian, &Guaiwutujian::id, id)) showEntry(*monster);
    } else if (const UnitInfo* unit = GetUnitInfoByid(id)) {
        // A unit whose icon picture is not among the assets opens nothing.
        if (assets::exists(formatText("icons/%d_icon.png", unit->pictureId))) showEntry(unit->base);
    }
}

void CLayerPicture::OnBtnBackClick() {
    // Removes the detail view that `showEntry` may have made. This layer goes last, as removal may
    // release it.
    if (CStateMain* state = mainState()) state->delDetail();
    if (auto* below = dynamic_cast<ILayer*>(getParent())) below->refreshAnimLayer();
    removeFromParent();
}

}  // namespace kavo
