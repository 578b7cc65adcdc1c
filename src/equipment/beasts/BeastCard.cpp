/*
 * Shows a beast on a screen through the tags and widths held in the card, so screens with and
 * without the details part share the code. `prepare` sets up the label boxes and the experience
 * bar and blanks the card. `show` blanks it again and fills in as much as the tables provide, so a
 * missing row leaves blanks and not the previous beast's texts.
 */
#include "equipment/beasts/BeastCard.h"

#include "core/data/tables/SkillTables.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "ui/layout/LabelBox.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

constexpr std::string_view kNoPicture = "empty.png";
constexpr float kLineHeight = 16;

void showSkillIcon(Node& screen, const BeastCard& card, std::string_view file) {
    if (!card.iconKeepsRect) return setPicture(screen, card.skillIcon, file);
    // Such a card has only its texture swapped. If the file gives no texture, the icon stays as it
    // was.
    if (Ref<Texture> texture = TextureCache::instance().addImage(file)) {
        widget<Sprite>(screen, card.skillIcon)->setTexture(std::move(texture));
    }
}

}  // namespace

void BeastCard::prepare(Node& screen) const {
    setLabelBox(screen, level, {17, kLineHeight}, TextAlignment::Right);
    setLabelBox(screen, skillValue, {skillValueWidth, kLineHeight}, TextAlignment::Right);
    setLabelBox(screen, energy, {energyWidth, kLineHeight}, TextAlignment::Right);
    if (details) {
        setLabelBox(screen, details->description, {193, 72}, TextAlignment::Left);
        Node* bar = widget(screen, details->expBar);
        // Anchored at its left edge, the bar grows to the right as its X scale rises: a share of
        // 0.25 shows 26 of the 104 units.
        bar->setAnchorPoint({0, 0.5f});
        bar->setContentSize({104, 6});
    }
    clear(screen);
}

void BeastCard::clear(Node& screen) const {
    for (const int label : {name, level, skillValue, energy}) setText(screen, label, " ");
    showSkillIcon(screen, *this, kNoPicture);
    if (!details) return;
    setText(screen, details->description, " ");
    widget(screen, details->expBar)->setScaleX(0);
}

void BeastCard::show(Node& screen, const Summmon& beast) const {
    clear(screen);
    setNumberText(screen, level, beast.level);
    const std::string file = beastPicture(beast, pictureKind);
    // `clear` doesn't touch the beast's picture, so it is replaced here in every case, before the
    // returns below.
    setPicture(screen, picture, file.empty() ? kNoPicture : file);

    const SummonInfo* row = GetSummon(beast);
    // Without a table row the card still has its level and picture.
    if (!row) return;
    setText(screen, name, row->name);
    setText(screen, energy, formatKey("summon_nengliang", row->energy));
    if (details) widget(screen, details->expBar)->setScaleX(beastExpShare(beast));

    const SkillInfo* skill = GetSkillById(static_cast<int>(row->skillId));
    if (!skill) return;
    const std::int64_t value = beastSkillValue(*skill, beast.level);
    setNumberText(screen, skillValue, value);
    // The table's description is a format string that takes the same value as the label above.
    if (details) setText(screen, details->description, formatText(row->description, value));
    // With no icon named, the blank one set by `clear` remains.
    if (const std::string icon = beastSkillIcon(*skill); !icon.empty()) showSkillIcon(screen, *this, icon);
}

}  // namespace kavo
