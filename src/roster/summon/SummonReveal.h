// The show that follows a draw: the summoning effects, then one war soul's figure or ten icons, then a banner for the
// best quality among them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "roster/ObjectUnitInfo.h"
#include "roster/summon/Altars.h"

namespace kavo {

class CAnim;
class CEffect;
class ILayer;
class Node;

class SummonReveal {
public:
    explicit SummonReveal(ILayer& pane) : m_pane(pane) {}

    void build();

    // Forgets the draw and takes its figure away; its icons stay until hidden. The next draw is of this kind.
    void reset(DrawKind next = DrawKind::Single);
    // The icons of ten and their sparkles.
    void hideUnits();
    DrawKind kind() const { return m_kind; }
    // A draw of this kind has been asked for: its results are taken until its show begins.
    void await(DrawKind kind);

    // Whether the unit is a result of the draw still to come: a repeated one, or one after the show has begun, is not.
    bool takes(const ObjectUnitInfo& unit) const;
    // True when this unit completes the draw, whose show has then begun. A unit that it does not take is ignored.
    bool collect(const ObjectUnitInfo& unit);
    // True when this event ends the show.
    bool onMovementComplete(const CAnim* anim, std::string_view movement);

    // The only unit of a single draw; of ten, the last of the best quality.
    const ObjectUnitInfo& shownUnit() const { return m_shown; }
    // The unit whose icon lies at that point of the pane, or null.
    const ObjectUnitInfo* unitAt(Point point) const;

private:
    struct Slot {
        CEffect* sparkle = nullptr;
        WeakRef<Node> icon;
    };
    struct Banner {
        CEffect* word = nullptr;
        CEffect* companion = nullptr;
    };

    void start();
    void addFigure();
    void addIcons();
    void playSummoning(std::string_view movement);
    void showUnits();
    void Action10End(std::size_t index);
    void showBanner();

    ILayer& m_pane;
    CEffect* m_driver = nullptr;  // its movements time the show
    CEffect* m_circle = nullptr;
    std::array<CEffect*, 2> m_lights{};
    std::array<Banner, kQualityS> m_banners;  // by quality - 1
    std::array<Slot, kTenDraws> m_slots;
    WeakRef<CAnim> m_figure;

    DrawKind m_kind = DrawKind::Single;
    // From the start of the show until the next draw is asked for, so that a server repeating a result plays it once.
    bool m_begun = false;
    std::vector<ObjectUnitInfo> m_collected;
    ObjectUnitInfo m_shown;
};

}  // namespace kavo
