/*
 * Shows the shared mail container as a list and turns the player's taps into claim and delete
 * requests, whose replies come back through `PaserMsg`. The screen holds mail ids rather than
 * mails, since sorting and removal move the mails about in the container. What a reply changes is
 * written to the container, and the rows are then rebuilt from it by a scheduled `RefreshView`.
 * Claims are matched to their replies by order, a deletion by the one id remembered.
 */
#include "main/system/CLayerMail.h"

#include <algorithm>

#include "core/data/ccMailContainer.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/Requests.h"
#include "main/NewMail.h"
#include "main/system/CLayerMailDetail.h"
#include "main/system/MailMessages.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 62000, kMailList = 62001, kCloseButton = 62010, kSpareItem = 62300, kTitle = 185654 };

bool isListedBefore(const ccMailInstance& a, const ccMailInstance& b) {
    // When only one of the two is read, `a` comes first if `b` is the read one. Mails in the same
    // state go by date, the greater first.
    return a.read != b.read ? b.read : a.date > b.date;
}

}  // namespace

bool CLayerMail::init() {
    buildScreen({.file = "system/mail.xml", .animLayer = "LayerMail", .tagBase = kTagBase, .menuZ = 2});
    addTitleEffect();
    setTextKey(this, kTitle, "teamyoujian");
    hideWidget(this, kSpareItem);
    bindButton(
        this, kCloseButton, [this] { OnBtnBackClick(); }, sound::kCancel);
    rowsOf(widget<TableView>(this, kMailList))->SetTableNewSelector([this](unsigned index) { fillRow(index); });
    sendWithCircle(Packet(msg::MailList));
    return true;
}

void CLayerMail::RefreshView() {
    std::vector<ccMailInstance>& mails = g_pMailContainer->mails();
    std::stable_sort(mails.begin(), mails.end(), isListedBefore);
    // `m_listed` must match the new order before `setRows` hands over the rows, because `fillRow`
    // looks a row's mail up by its index in it. The rows themselves start as empty nodes.
    m_listed.clear();
    std::vector<Ref<Node>> rows;
    for (const ccMailInstance& mail : mails) {
        m_listed.push_back(mail.id);
        rows.push_back(Node::create());
    }
    setRows(widget<TableView>(this, kMailList), rows);
}

// A frame may bring many: the list is sorted and rebuilt once, after them.
void CLayerMail::refreshAfterMessages() {
    scheduleOnce("refreshMails", 0, [this] { RefreshView(); });
}

void CLayerMail::fillRow(unsigned index) {
    Node* row = rowsOf(widget<TableView>(this, kMailList))->GetItem(index);
    // A row with children has been filled already. The mail may also have left the container since
    // the rows were made, and its row then stays empty.
    if (!row || !row->getChildren().empty() || index >= m_listed.size()) return;
    if (const ccMailInstance* mail = g_pMailContainer->findMailById(m_listed[index])) row->addChild(makeMailRow(*mail));
}

Ref<Node> CLayerMail::makeMailRow(const ccMailInstance& mail) {
    const Ref<Sprite> row = makeRow(mail.read ? "system/mail_diban_b.png" : "system/mail_diban_c.png", {20, 0});
    addSprite(row, "system/mail_tubiao_1.png", corner(20, 15));
    addLabel(row, getStringByName("mail_xitong_reward"), {.size = 20}, corner(95, 75));
    addLabel(row, mail.date, {.size = 15}, corner(246, 80));
    addLabel(row, mail.summary, {.size = 15, .box = {150, 0}, .align = TextAlignment::Left, .font = kSystemFont},
             corner(128, 28));

    Menu* buttons = addMenu(row, 0, -2);
    // Captures the id by value, as `mail` refers into the container and may not outlive its next
    // change.
    const auto open = [this, id = mail.id] { OnBtnMailDetailClick(id); };
    addTouchArea(buttons, {74, 74}, corner(20, 15), open);
    if (mail.read) {
        addButton(buttons, "system/system_mail_delete.png", {.at = {350, 35}},
                  [this, id = mail.id] { OnBtnDelClick(id); });
    } else {
        addButton(buttons, "system/mail_anniu_a.png", {.at = {350, 35}}, open);
    }
    return row;
}

void CLayerMail::OnBtnMailDetailClick(std::uint32_t mailId) {
    const ccMailInstance* mail = g_pMailContainer->findMailById(mailId);
    if (mail) addChild(CLayerMailDetail::create(*mail, [this, mailId] { claim(mailId); }), 100);
}

void CLayerMail::claim(std::uint32_t mailId) {
    // A claim that is sent needs its entry here, since `onClaimReply` takes one off for a reply.
    m_claimsUnderWay.push_back(mailId);
    g_pNetMsgHandler->SendMsg(claimMailRequest(mailId));
}

void CLayerMail::OnBtnDelClick(std::uint32_t mailId) {
    m_mailBeingDeleted = mailId;
    sendWithCircle(deleteMailRequest(mailId));
}

void CLayerMail::OnBtnBackClick() {
    if (auto* below = dynamic_cast<ILayer*>(getParent())) below->refreshAnimLayer();
    sendRequest(msg::MailList);
    refreshNewMail();
    // Last, because removal from the parent may release this layer.
    removeFromParent();
}

void CLayerMail::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::MailList:
            circlescene::hidecircle();
            refreshAfterMessages();
            break;
        // The hub has stored it.
        case msg::NewMail: refreshAfterMessages(); break;
        case msg::ClaimMail: onClaimReply(packet); break;
        case msg::DeleteMail: onDeleteReply(packet); break;
        case msg::MoneyOutdated:
            if (packet.read<MailResult>() == MailResult::Done) sendRequest(msg::Money);
            break;
        default: break;
    }
}

void CLayerMail::onClaimReply(Packet& packet) {
    if (m_claimsUnderWay.empty()) return;
    ccMailInstance* mail = g_pMailContainer->findMailById(m_claimsUnderWay.front());
    // Taken off whatever the result, or later replies would be credited to the wrong mail: with 7
    // and 9 claimed, the first reply settles 7 even when it is a refusal, and the second then
    // finds 9.
    m_claimsUnderWay.pop_front();

    const auto result = packet.read<MailResult>();
    if (result == MailResult::CannotClaim) showTip("mail_read_fail");
    if (result != MailResult::Done) return;
    sendRequests({msg::Money, msg::Stamina, msg::UnitList, msg::WeaponList});
    // The mail may be gone by now; the player's new holdings are asked for all the same.
    if (mail) mail->read = true;
    refreshAfterMessages();
    showTip("mail_read_succeed");
}

void CLayerMail::onDeleteReply(Packet& packet) {
    if (packet.read<MailResult>() != MailResult::Done) return;
    g_pMailContainer->removeMailById(m_mailBeingDeleted);
    refreshAfterMessages();
    showTip("mail_del");
    circlescene::hidecircle();
}

}  // namespace kavo
