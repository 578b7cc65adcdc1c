/*
 * Builds the icon for one condition of a shield layer. The subject number decides between a job's
 * card and a hero's icon, and the combo is drawn on top last.
 */
#include "battle/figures/CShieldIcon.h"

#include "battle/rules/CDivineShield.h"
#include "ui/layout/AddWidgets.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

constexpr std::string_view g_ShieldiconName[]{"combat/card_shield.png", "combat/card_sword.png",
                                              "combat/card_staff.png", "combat/card_arrow.png"};
constexpr unsigned kFirstHeroId = 10001;
constexpr unsigned kLastHeroId = 49999;
constexpr unsigned kLongestCombo = 8;

}  // namespace

Ref<CShieldIcon> CShieldIcon::create(unsigned subject, unsigned combo) {
    return makeInitialized<CShieldIcon>(subject, combo);
}

Ref<CShieldIcon> CShieldIcon::create(const ShieldDetail& layer) {
    if (layer.conditions.empty()) return nullptr;
    return create(layer.conditions.front().subject, layer.conditions.front().level);
}

bool CShieldIcon::init(unsigned subject, unsigned combo) {
    // Subjects 0 to 3 are jobs and index the card pictures directly, so the order of that table
    // matters.
    if (subject < std::size(g_ShieldiconName)) {
        if (!setPicture(g_ShieldiconName[subject])) return false;
        setScale(0.5f);
    } else if (subject >= kFirstHeroId && subject <= kLastHeroId) {
        // The blank picture gives the sprite a size, from whose centre the hero's icon is placed.
        if (!setPicture("empty.png")) return false;
        addAt(this, CAvtIcon::create(subject, 1), {.at = getContentSize().center() + Point(-20, 10)});
        setScale(0.4f);
    } else {
        return false;
    }
    if (combo != 0) InitWithCombo(combo);
    return true;
}

void CShieldIcon::InitWithCombo(unsigned combo) {
    // A longer combo leaves the icon without a number, but the icon itself is still made.
    if (combo > kLongestCombo) return;
    addSprite(this, "combat/a_" + std::to_string(combo) + ".png", {.at = {57, 30}, .scale = 2});
}

}  // namespace kavo
