/*
 * Draws the scrolling part of a unit's details onto one node, in one of two looks: for the page or
 * for the dialog. Positions count upwards from the description at the bottom, through the
 * combinations, to the passive and then the active skill at the top. The number of combinations
 * therefore sets the height, which makeDetailCanvas returns with the node and showCanvas passes on
 * to the list.
 */
#include "roster/detail/DetailCanvas.h"

#include "core/data/tables/SkillTables.h"
#include "core/data/tables/UnitTables.h"
#include "core/platform/ShellValues.h"
#include "equipment/skills/SkillPictures.h"
#include "roster/detail/HeroStatistics.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

// The description, each combination and the two skills together take a section each.
constexpr float kSectionHeight = 220;
constexpr float kSkillHeight = 110;
constexpr float kMargin = 20;
constexpr Color kCombinationNameColor{177, 142, 90};

struct SkillLook {
    std::string_view background;
    Size backgroundSize;
    float textX;
    float textWidth;
};

// The measures in which the page and the dialog differ; the drawing code is the same for both.
struct CanvasLook {
    SkillLook activeSkill;
    SkillLook passiveSkill;
    float headerX;
    // Of the header, the frame and the footer.
    float combinationPictureWidth;
    float combinationX;
    float combinationWidth;
    Size descriptionBackground;
    float descriptionWidth;
};

constexpr CanvasLook kPageLook{{"knight/xiangxi/interface_chat_character_bg4.png", {410, 109}, 270, 320},
                               {"knight/xiangxi/interface_chat_character_bg3.png", {410, 110}, 265, 320},
                               22,
                               410,
                               237,
                               390,
                               {410, 229},
                               390};
constexpr CanvasLook kDialogLook{{"knight/team/knight_actstill.png", {426, 102}, 260, 300},
                                 {"knight/team/knight_unactstill.png", {426, 102}, 260, 300},
                                 20,
                                 427,
                                 244,
                                 350,
                                 {427, 223},
                                 400};

// Stretches the picture to that width, and to that height unless it is 0.
Sprite* sizeTo(Sprite* sprite, Size size) {
    // A side that measures 0 is left unscaled, which avoids a division by zero. A picture 205 wide
    // that should be 410 wide gets a scale of 2.
    const Size own = sprite->getContentSize();
    if (own.width > 0) sprite->setScaleX(size.width / own.width);
    if (own.height > 0 && size.height > 0) sprite->setScaleY(size.height / own.height);
    return sprite;
}

std::uint32_t skillOrDefault(std::uint32_t learned, const std::vector<Skill_Random>& defaults) {
    // An id of 0 means that nothing was learned, and the first default takes its place. Without
    // defaults the result stays 0.
    return learned != 0 || defaults.empty() ? learned : defaults.front().skillId;
}

void SetSkill(Node& canvas, std::uint32_t skillId, const SkillLook& look, float y) {
    sizeTo(addSprite(canvas, look.background, corner(kMargin, y)), look.backgroundSize);
    Sprite* icon = addSprite(canvas, "knight/team/knight_equipment_bg.png", corner(30, y + 8));
    const std::string picture = skillPicture(skillId);
    // Without a picture the background and the empty icon frame remain, and no text is written.
    if (picture.empty()) return;

    setSpriteTexture(icon, picture);
    const int id = static_cast<int>(skillId);
    addLabel(canvas, GetSkillDescriptionById(id), canvasText({look.textWidth, 0}), {.at = {look.textX, y + 30}});
    if (const SkillInfo* skill = GetSkillById(id)) {
        addLabel(canvas, skill->name, canvasText({300, 0}), {.at = {260, y + 65}});
    }
}

void addCombinations(Node& canvas, const std::vector<const LineUp*>& combinations, const CanvasLook& look, float top) {
    if (combinations.empty()) return;
    const float width = look.combinationPictureWidth;
    sizeTo(addSprite(canvas, "knight/xiangxi/interface_chat_character_zhengrong1.png", corner(look.headerX, top - 24)),
           {width, 28});
    // Hangs from its top edge and stretches with the number of combinations. With two, top is 660:
    // the frame runs from 636 down 418 to 218, which is the footer's y of 210 plus its height of
    // 8.
    sizeTo(addSprite(canvas, "knight/xiangxi/interface_chat_character_zhengrong2.png",
                     {.at = {kMargin, top - 24}, .anchor = Point(0, 1)}),
           {width, top - kSectionHeight - 22});
    sizeTo(addSprite(canvas, "knight/xiangxi/interface_chat_character_zhengrong3.png", corner(kMargin, 210)),
           {width, 8});

    // With two combinations the icons stand at 570 and 350. The last one always comes out at 350,
    // because top grows by a section for each combination, and its line at 226 stays above the
    // frame's lower end.
    float y = top - 90;
    for (const LineUp* combination : combinations) {
        addCombination(canvas, *combination,
                       {.name = {look.combinationX, y + 40},
                        .text = {look.combinationX, y - 80},
                        .textWidth = look.combinationWidth,
                        .line = {34, y - 124},
                        .firstIcon = {74, y}});
        y -= kSectionHeight;
    }
}

}  // namespace

TextStyle canvasText(Size box, Color color) {
    return {.size = 16, .color = color, .box = box, .align = TextAlignment::Left, .font = kSystemFont};
}

void addCombination(Node& canvas, const LineUp& combination, const CombinationPlaces& places) {
    addLabel(canvas, combination.name, canvasText({400, 60}, kCombinationNameColor), {.at = places.name});
    addLabel(canvas, combination.description, canvasText({places.textWidth, 0}), {.at = places.text});
    addSprite(canvas, "knight/team/knight_team_line.png", corner(places.line.x, places.line.y));
    Point at = places.firstIcon;
    // Icons stand 100 apart in the order of the members: from x 74 they follow at 174 and 274.
    for (const std::uint32_t member : combination.members) {
        addAt(canvas, CAvtIcon::create(member, 1), {.at = at});
        at.x += 100;
    }
}

float descriptionY(std::size_t bytes, bool english) {
    // Estimates the lines from the bytes by whole division, and lowers the text by 15 for each
    // line once there are two. 200 bytes give 285 / 70 = 4 lines and y 90; in English 385 / 70 = 5
    // lines and y 75.
    const std::size_t lines = (bytes + (english ? 185 : 85)) / 70;
    return lines > 1 ? 150 - 15 * static_cast<float>(lines) : 150;
}

DetailCanvas makeDetailCanvas(CanvasKind kind, const ObjectUnitInfo& unit, const UnitInfo& row) {
    const bool page = kind == CanvasKind::Page;
    const CanvasLook& look = page ? kPageLook : kDialogLook;
    const auto combinations = combinationsOf(page ? row.pictureId : row.base.unitId);
    // One section for the description and one per combination lie below the skills. Two
    // combinations put the passive skill at 660 and the active one at 770, and the canvas is 880
    // high; none gives 220, 330 and 440.
    const float skillsY = static_cast<float>(combinations.size() + 1) * kSectionHeight;

    const Ref<Sprite> canvas = makeCanvasNode();
    SetSkill(*canvas, skillOrDefault(unit.skillId, row.activeSkills), look.activeSkill, skillsY + kSkillHeight);
    SetSkill(*canvas, skillOrDefault(unit.skillId2, row.passiveSkills), look.passiveSkill, skillsY);
    addCombinations(*canvas, combinations, look, skillsY);

    sizeTo(addSprite(canvas, "knight/xiangxi/interface_chat_character_bg5.png", corner(kMargin, -14)),
           look.descriptionBackground);
    const float textY = page ? descriptionY(row.description.size(), CLIENT_VER == kEditionEnglish) : 10;
    addLabel(canvas, row.description, canvasText({look.descriptionWidth, 0}), corner(30, textY));
    return {canvas, skillsY + 2 * kSkillHeight};
}

Ref<Sprite> makeCanvasNode() {
    Ref<Sprite> canvas = makeRow();
    // This size does not follow the content. The real height travels in DetailCanvas.
    canvas->setContentSize({10, 10});
    return canvas;
}

void showCanvas(TableView* list, const DetailCanvas& canvas) {
    // The whole canvas is a single row, so the row size has to be the canvas height, set before
    // the row is handed over.
    rowsOf(list)->SetSize(kDesignSize.width, canvas.height);
    setRows(list, {canvas.node});
}

}  // namespace kavo
