/*
 * Records the looks of a sample row's widgets once and builds new rows from them. `copy` has to
 * run before `make`, which only replays what was recorded. `fill` finds its widgets by tag and
 * uses no recorded look, so it can show another item on a row that already exists.
 */
#include "equipment/bag/ReplacementRow.h"

#include <bit>

#include "core/data/tables/EquipmentTables.h"
#include "equipment/WeaponWidgets.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag {
    kIcon = 3,
    kJob = 4,
    kShareButton = 5,
    kName = 6,
    kLevel = 7,
    kQuality = 8,
    kOwner = 10,
    kFirstStar = 40,
    kSelection = 101,
};

constexpr std::array<FigureTags, kAttributeLines> kFigures{{{20, 21, 22}, {30, 31, 32}}};

// In drawing order.
constexpr int kSpriteTags[]{1, 2, kIcon, kSelection, 21, 20, 31, 30, 40, 41, 42, 43, 44};
constexpr int kLabelTags[]{kJob, kName, kLevel, kQuality, kOwner, kFigures[0].value, kFigures[1].value};

constexpr std::string_view kJobKeys[]{"unit_job0", "unit_job1", "unit_job2", "unit_job3"};

// The letter of a quality.
std::string_view pinji(std::uint8_t quality) {
    // Quality 1 gives C and 4 gives S; 0 and anything from 5 up give an empty text.
    constexpr std::string_view kLetters[]{"", "C", "B", "A", "S"};
    return quality < std::size(kLetters) ? kLetters[quality] : "";
}

}  // namespace

// Call it once per object: the looks are appended to the lists, so a second call would double the
// widgets of every row.
void ReplacementRow::copy(NodePtr sample) {
    m_background.GetParam(sample);
    for (const int tag : kSpriteTags) m_sprites.emplace_back().GetParam(widget(sample, tag));
    for (const int tag : kLabelTags) m_labels.emplace_back().GetParam(widget(sample, tag));
    m_shareButton.GetParam(widget<MenuItem>(sample, kShareButton));
}

Ref<Node> ReplacementRow::make(std::function<void()> onShare) const {
    const Ref<Sprite> row = Sprite::create();
    m_background.SetParam(row);
    for (const SpriteParam& look : m_sprites) look.SetParam(row->addChild(Sprite::create()));
    for (const LabelTTFParam& look : m_labels) {
        Label* label = addLabel(row, "", {}, {});
        look.SetParam(label);
        // Set after the look is applied, so the center anchor holds whatever the look brought.
        label->setAnchorPoint(Node::kAnchorCenter);
    }
    setLabelRight(row, {kJob, kLevel, kQuality, kFigures[0].value, kFigures[1].value});

    // The tag is given here because `bindButton` finds the button by it on the next line.
    m_shareButton.SetParam(addMenu(row)->addChild(makeRef<MenuItem>(), 0, kShareButton));
    bindButton(row, kShareButton, std::move(onShare));
    return row;
}

void ReplacementRow::fill(Node& row, const serverWeaponInfo& item, bool selected) {
    const WeaponCell& cell = *item.cell;
    // The lowest set bit picks the job: mask 4 gives index 2, "unit_job2", and a mask with several
    // bits shows the first of them. An empty mask yields the bit width of its type, which fails
    // the range test, so the label is left alone.
    if (const std::size_t job = std::countr_zero(cell.jobMask); job < std::size(kJobKeys)) {
        setTextKey(row, kJob, kJobKeys[job]);
    }
    showWidget(row, kSelection, selected);
    setPicture(row, kIcon, "weaponicon/" + cell.icon);
    setWeaponName(row, kName, cell);
    setNumberText(row, kLevel, item.strengthenLevel);
    setText(row, kQuality, pinji(cell.quality));
    setOwnerText(row, kOwner, item);
    for (int stage = 0; stage < std::ssize(weaponjinjieexp); ++stage) {
        // Stages count from 0, so stage 0 shows one star and stage 2 shows three, tags 40 to 42.
        // Stars above the stage are hidden explicitly, which matters when a row is filled again.
        showWidget(row, kFirstStar + stage, item.evolveStage >= stage);
    }

    const std::vector<Attribute> attributes = shownAttributes(cell);
    for (std::size_t line = 0; line < kAttributeLines; ++line) {
        // A line without an attribute is hidden, and the `continue` below keeps the index inside
        // `attributes`.
        showFigure(row, kFigures[line], line < attributes.size());
        if (line >= attributes.size()) continue;
        setPicture(row, kFigures[line].picture, attributePicture(attributes[line]));
        setNumberText(row, kFigures[line].value, item.attr[attributes[line]]);
    }
}

}  // namespace kavo
