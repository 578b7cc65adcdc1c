// What screens use while they talk to the server or have something short to say: the busy circle and quick tips.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/text/TextTable.h"

namespace kavo {

class Packet;

// Set when a busy circle times out. A screen that disabled its own buttons polls it, and clears it itself.
extern bool m_bOverTime;

namespace circlescene {

inline constexpr float kDefaultTimeLimit = 10;
inline constexpr int kQuickTipTag = 135246888;

// Blocks all touches at once and dims the screen after a second. When `seconds` pass without `hidecircle`, the
// player is told and the connection counts as lost. A circle that is already up keeps its first deadline.
void showcircle(float seconds = kDefaultTimeLimit);
void hidecircle();
// Ends the wait as its time limit does.
void circleTimeOutcallback();
// Makes the circle transparent and stops its timers; it keeps blocking touches until `hidecircle`.
void hidecircle2();

// A floating text that replaces the one before. With a `level`, the text of "openlv" is shown in its place.
void createquicktip(const std::string& text, int level = 0);
void createquicktiplow(const std::string& text, int level = 0);

// Counts the combat power (zhandouli) from one value to the other.
void createzhandoulitip(int oldValue, int newValue);

// Offers the way to more of a currency: alchemy for "jinbi" (gold), else the shop's recharge (chongzhi) tab, for
// "shuijin" (crystals), "jinengshi" (skill stones) or "hunluoquan" (summon tickets). `onShopOpened` runs if the player
// goes to the shop; wrap a call into a screen in `guarded`.
void ShowGotoChongzhi(std::string_view currency, std::function<void()> onShopOpened = {});
// Offer stamina (tili) and room for war souls.
void QuickBuyTili();
void QuickBuyBag();

// Opens the card of the player of that name.
void ShowUserinfo(std::string_view name);

}  // namespace circlescene

// Shows the busy circle and sends the request. The handler of the reply calls `circlescene::hidecircle`.
void sendWithCircle(Packet request, float seconds = circlescene::kDefaultTimeLimit);

// A quick tip with the text of `key`, which is used as a format when arguments follow.
template <class... Args>
void showTip(std::string_view key, const Args&... args) {
    circlescene::createquicktip(sizeof...(Args) == 0 ? getStringByName(key) : formatKey(key, args...));
}

}  // namespace kavo
