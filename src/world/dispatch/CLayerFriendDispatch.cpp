/*
 * Lets the player borrow a hero, either from a friend's team or from the server's offers. init
 * asks for the friend list and the current offers; the friend list leads to one lookup for each
 * friend, and the rows appear once all the teams are in. Both ways of choosing end in the party
 * screen's refreshlayer, which reads chosenUid and removes this picker. The picker therefore has
 * to be a direct child of CLayerCooperation.
 */
#include "world/dispatch/CLayerFriendDispatch.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/Requests.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "roster/team/CLayerSouls.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/CCheckBox.h"
#include "world/dispatch/CLayerCooperation.h"
#include "world/dispatch/DispatchMessages.h"
#include "world/dispatch/DispatchTexts.h"

namespace kavo {
namespace {

constexpr std::string_view kRequestPicture = "dispatch/social_friend_send.png";
constexpr TextStyle kNameStyle{.size = 18, .box = {260, 30}, .align = TextAlignment::Left};

void addLevel(NodePtr row, std::uint32_t level) {
    addLabel(row, formatText("Lv.%d", level), {.size = 18, .color = kDispatchGreen}, {.at = {380, 100}});
}

// Lists only the attributes that gain something, and adds no label when none does.
void addBonus(NodePtr row, const CandidateBonus& bonus) {
    std::string gains;
    for (std::size_t i = 0; i < bonus.size(); ++i) {
        // The text keys count from 1 and follow the order of candidateBonus, so index 2, the
        // defence, uses dp_attr3.
        if (bonus[i] != 0) gains += formatKey(formatText("dp_attr%d", i + 1), bonus[i]);
    }
    if (gains.empty()) return;
    addLabel(row, formatKey("dp_rand_text", gains),
             {.size = 15, .box = {230, 80}, .align = TextAlignment::Left, .valign = VerticalAlignment::Bottom},
             {.at = {220, 60}});
}

}  // namespace

bool CLayerFriendDispatch::init() {
    buildScreen(
        {.file = "dispatch/frienddispatch.xml", .animLayer = "Layerfrienddispatch", .tagBase = 50000, .menuZ = 4});
    addTitleEffect(2);
    setTextKey(this, kTitle, "dishaoyouliebiao");
    // Back takes the same path as a choice; with no hero chosen the party screen closes the picker
    // and sends nothing.
    const auto leave = [this] { refreshlayer(); };
    bindButton(this, kBackButton, leave, sound::kCancel);
    for (const Tag tab : {kFriendsTab, kOffersTab}) {
        const auto select = [this, tab] { OnBtnCheckClick(tab); };
        bindCheckBox(this, tab, select, sound::kConfirm);
    }
    // The button asks for a renewed list, while opening the picker asks for the current one.
    const auto renew = [] { g_pNetMsgHandler->SendMsg(dispatchOffersRequest(OfferKind::Renewed)); };
    bindButton(this, kNewListButton, renew)->setZOrder(1000);
    playSound(sound::kConfirm);
    OnBtnCheckClick(kFriendsTab);

    sendRequest(msg::FriendList);
    sendWithCircle(dispatchOffersRequest(OfferKind::Current));
    return true;
}

CLayerCooperation* CLayerFriendDispatch::partyScreen() const {
    // Null when there is no parent or it is another kind of node, so callers test the result.
    return dynamic_cast<CLayerCooperation*>(getParent());
}

std::uint32_t CLayerFriendDispatch::chosenUid() const {
    // An open team view decides before a taken offer. With neither, the result is 0.
    return m_lineupView ? m_lineupView->selectedUnit().uid : m_takenOffer;
}

void CLayerFriendDispatch::refreshlayer() {
    // This call takes the picker off its parent and may end its life, so nothing after it may
    // touch a member.
    if (CLayerCooperation* party = partyScreen()) party->refreshlayer();
}

void CLayerFriendDispatch::OnBtnCheckClick(Tag tab) {
    for (const Tag each : {kFriendsTab, kOffersTab}) widget<CCheckBox>(this, each)->SetCheck(each == tab);
    showWidget(this, kFriendList, tab == kFriendsTab);
    for (const Tag part : {kOfferList, kOfferNote, kNewListButton}) showWidget(this, part, tab == kOffersTab);
}

void CLayerFriendDispatch::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::FriendList: onFriendList(); break;
        case msg::OtherPlayer: onFriendsTeam(packet); break;
        case msg::DispatchOffers: onOffers(packet); break;
        default: break;
    }
}

// The main state has stored the friends.
void CLayerFriendDispatch::onFriendList() {
    circlescene::hidecircle();
    // A friend's heroes are not taken from the friend list: each team is looked up by name and
    // arrives later as its own OtherPlayer message.
    for (const friendcell& lender : g_pMyInfo->friends) m_lenderLookups.askQuietly(lender.name);
}

void CLayerFriendDispatch::onFriendsTeam(Packet& packet) {
    const std::optional<othuserinfo> lender = m_lenderLookups.answer(packet);
    if (!lender) return;
    // The first answer for a name is kept and a repeated one is ignored.
    const bool isNew = m_friendsByName.emplace(lender->name, *lender).second;
    // The list is built once, by the answer that completes it. With three friends, the first two
    // answers are only stored and the third draws all the rows.
    if (!isNew || m_friendsByName.size() != g_pMyInfo->friends.size()) return;
    fillList(widget<TableView>(this, kFriendList), g_pMyInfo->friends,
             [this](const friendcell& each, int index) { return makeFriendRow(each, index); });
}

Ref<Node> CLayerFriendDispatch::makeFriendRow(const friendcell& lender, int index) {
    const auto found = m_friendsByName.find(lender.name);
    if (found == m_friendsByName.end()) return nullptr;
    // A reference is enough, even for the button below: a std::map does not move its entries, and
    // none is erased here.
    const othuserinfo& team = found->second;

    const Ref<Sprite> row = makeRow("dispatch/chuzhen_paiqian_friend_bg2.png", {8, 0});
    addLevel(row, lender.level);
    addLabel(row, lender.name, kNameStyle, {.at = {160, 96}});
    float x = 54;
    for (const ObjectUnitInfo& hero : team.units) {
        addAt(row, CAvtIcon::create(&hero), {.at = {x, 46}, .scale = 0.85f});
        // The icons stand at 54, 134, 214 and 294, so a fifth would reach the request button at
        // 375.
        x += 80;
    }
    Menu* buttons = addMenu(row);
    buttons->SetTouchRect({0, 200, 480, 440});
    addButton(buttons, kRequestPicture, {.at = {375, 28}, .tag = index}, [this, &team] { ShowTeam(team); });
    return row;
}

void CLayerFriendDispatch::ShowTeam(const othuserinfo& lender) {
    // chosenUid reads the player's selection through this view, so the field must be set for a
    // friend's hero to be sent.
    m_lineupView = addChild(CLayerSouls::create(CLayerSouls::DlgType::Friend, lender), 6);
}

void CLayerFriendDispatch::onOffers(Packet& packet) {
    circlescene::hidecircle();
    const OfferReply reply = readDispatchOffers(packet);
    if (reply.result == OfferResult::NoMoney) showTip("unit_no_money");
    // After any other result the list on screen stays as it was.
    if (reply.result != OfferResult::Listed) return;
    sendRequest(msg::Money);
    fillList(widget<TableView>(this, kOfferList), reply.heroes,
             [this](const DispatchObj& offer, int index) { return makeOfferRow(offer.unit, index); });
}

Ref<Node> CLayerFriendDispatch::makeOfferRow(const ObjectUnitInfo& hero, int index) {
    // An offer whose unit is not in the table gets no row.
    const UnitInfo* kind = GetUnitInfoByid(hero.base.unitId);
    if (!kind) return nullptr;

    const Ref<Sprite> row = makeRow("dispatch/chuzhen_paiqian_friend_bg3.png", {8, 0});
    // The bonus holds for the slot that was tapped to open this picker.
    if (const CLayerCooperation* party = partyScreen()) addBonus(row, party->CalObjLineup(hero));
    addAt(row, CAvtIcon::create(&hero), {.at = {54, 72}});
    addLevel(row, UnitTransformExp(hero.exp, hero.base.quality).level);
    addLabel(row, kind->name, kNameStyle, {.at = {246, 96}});

    Menu* buttons = addMenu(row);
    buttons->SetTouchRect({25, 246, 455, 394});
    // Both handlers copy the hero, because the reply that holds it is local to onOffers and gone
    // before a tap comes.
    addButton(buttons, kRequestPicture, {.at = {380, 28}, .tag = index}, [this, hero] { OnBtnRequestClick(hero); });
    addTouchArea(buttons, {73, 73}, corner(14, 10, 0, index), [this, hero] { OnBtnSoulClick(hero); });
    return row;
}

void CLayerFriendDispatch::OnBtnRequestClick(const ObjectUnitInfo& hero) {
    // Has to be set before refreshlayer, which reads it through chosenUid.
    m_takenOffer = hero.uid;
    refreshlayer();
}

void CLayerFriendDispatch::OnBtnSoulClick(const ObjectUnitInfo& hero) {
    openModal(this, CLayerDetailDlg::create(), {.z = 40})->SetUnitInfo(hero);
}

}  // namespace kavo
