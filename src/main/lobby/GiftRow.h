// The lobby's row of gift entries: which are shown and where, which glow, and the online-time gift's countdown.
#pragma once

#include <array>
#include <functional>

namespace kavo {

class ILayer;
class Label;
class MenuItem;
class Sprite;

class GiftRow {
public:
    enum Entry {
        kDaily,
        kLevelGift,
        kOnlineGift,
        kRechargeBonus,
        kLoginGift,
        kSignIn,
        kActivities,
        kRecharge,
        kAchievements,
        kEntryCount,
    };

    // The entries stay hidden until the first `refresh`.
    void build(ILayer& lobby, const std::function<void(Entry)>& onTap);
    void refresh();
    // Once a frame.
    void countDown();
    void showMarker(Entry entry, bool shown);

private:
    struct Slot {
        MenuItem* button = nullptr;
        Sprite* glow = nullptr;
        Sprite* marker = nullptr;
        bool lit = false;
    };

    void arrange();
    void light(Entry entry, bool lit);
    void ResetTimeGiftNew();

    std::array<Slot, kEntryCount> m_slots;
    Label* m_countdown = nullptr;
    bool m_timeGiftReady = false;
};

}  // namespace kavo
