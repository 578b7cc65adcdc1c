/*
 * Builds three buff slots on each page and keeps pointers to their labels, so that show can
 * rewrite the texts in place. A tap only sends a request; the shared stars and buff values change
 * when onBuffReply reads a granted purchase. build has to run before show and onBuffReply, because
 * both write through the label pointers.
 */
#include "world/dispatch/BuffBoard.h"

#include "core/net/CNetMsgHandler.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "world/dispatch/DispatchMessages.h"
#include "world/dispatch/DispatchRules.h"
#include "world/dispatch/DispatchTexts.h"
#include "world/dispatch/PagedScreen.h"

namespace kavo {
namespace {

constexpr int kColumns = 3;
// Above the labels of a slot, save its percentage.
constexpr int kMenuZ = 4;
constexpr int kPercentZ = 5;
// Each attribute needs exactly one place here: show writes to the labels of all of them, and one
// left out would keep null pointers.
constexpr Attribute kBuffsByPage[BuffBoard::kPages][kColumns] = {{kMagicAttack, kAttack, kRecovery},
                                                                 {kMagicDefence, kDefence, kHp}};
// By Attribute.
constexpr const char* kPictureNames[kAttributeCount] = {"hp", "recover", "atk", "matk", "def", "mdef"};

}  // namespace

void BuffBoard::build() {
    for (int index = 0; index < kPages; ++index) {
        Node* page = m_screen.page(index);
        Menu* menu = addMenu(page, kMenuZ);
        for (int column = 0; column < kColumns; ++column) addSlot(page, menu, column, kBuffsByPage[index][column]);
    }
    show();
}

void BuffBoard::addSlot(Node* page, Menu* menu, int column, Attribute buff) {
    // Gives a widget's x in its column: a first of -120 and a step of 142 put column 2 at 164.
    const auto across = [column](float first, float step) { return first + step * static_cast<float>(column); };
    // Shared by the picture and the plus button, so either one buys the same buff.
    const auto onTap = [this, buff] { buy(buff); };
    const int tag = static_cast<int>(buff);
    addButton(menu, formatText("dispatch/chuzhen_paiqian_mission_%s.png", kPictureNames[buff]),
              {.at = {across(-120, 142), 0}, .tag = tag}, onTap, sound::kNone);
    addButton(menu, "dispatch/chuzhen_ready_add.png", {.at = {across(-90, 140), 32}, .tag = tag}, onTap, sound::kNone);
    addSprite(page, "dispatch/chuzhen_paiqian_mission_star.png", {.at = {across(-125, 140), -46}});
    m_labels[buff] = {
        .level = addLabel(page, "", {.size = 18, .box = {260, 80}, .align = TextAlignment::Left},
                          {.at = {across(15, 140), -35}}),
        .price = addLabel(page, "", {.size = 15}, {.at = {across(-70, 140), -49}}),
        .percent =
            addLabel(page, "", {.size = 12, .color = kDispatchGreen}, {.at = {across(-145, 143), -20}, .z = kPercentZ}),
    };
}

void BuffBoard::show() {
    setNumberText(m_screen, m_starCounterTag, g_dispatchInfo.stars);
    for (std::size_t buff = 0; buff < kAttributeCount; ++buff) {
        // Undoes the multiplication in onBuffReply: a reply with level 3 stores three times
        // kBuffPercentPerLevel, and the division gives 3 again.
        const std::uint32_t level = g_buffvalue[buff] / kBuffPercentPerLevel;
        m_labels[buff].level->setString(formatText("Lv %d", level));
        m_labels[buff].price->setString(formatText("%d", buffPrice(level)));
        m_labels[buff].percent->setString(formatText("%d%%", g_buffvalue[buff]));
    }
}

void BuffBoard::buy(Attribute buff) const {
    // A swipe that turned the page may end on a button and must not buy anything. The buttons
    // themselves are silent, so the sound is heard only for a real purchase request.
    if (m_screen.touchTurnedPage()) return;
    playSound(sound::kConfirm);
    g_pNetMsgHandler->SendMsg(dispatchBuffRequest(buff));
}

bool BuffBoard::onBuffReply(Packet& packet) {
    const BuffReply reply = readDispatchBuff(packet);
    // The buff number comes from the packet and is used as an array index below, so it is checked
    // first.
    if (reply.buff >= kAttributeCount) return false;
    if (reply.result == BuffResult::NoStars) showTip("dp_nostar");
    // A refused or truncated reply leaves stars and buffs as they were.
    if (reply.result != BuffResult::Done || packet.wasShort()) return false;

    // The server's star count replaces the old one; no price is subtracted here.
    g_dispatchInfo.stars = reply.stars;
    g_buffvalue[reply.buff] = reply.level * kBuffPercentPerLevel;
    show();
    return true;
}

}  // namespace kavo
