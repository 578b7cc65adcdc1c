// The lower half of a detail screen: one tall canvas in a list, with a unit's skills, the lineup combinations that it
// belongs to, and its description.
#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "ui/text/TextStyle.h"

namespace kavo {

class Node;
class Sprite;
class TableView;
struct LineUp;
struct ObjectUnitInfo;
struct UnitInfo;

enum class CanvasKind { Page, Dialog };

struct DetailCanvas {
    Ref<Node> node;
    float height = 0;
};

// The page looks combinations up by the row's picture id, the dialog by its unit id.
DetailCanvas makeDetailCanvas(CanvasKind kind, const ObjectUnitInfo& unit, const UnitInfo& row);
// The list's one item: a 10 x 10 transparent sprite that holds the sections.
Ref<Sprite> makeCanvasNode();
// Makes it the list's only item.
void showCanvas(TableView* list, const DetailCanvas& canvas);

// Small left-aligned text; a height of 0 is free.
TextStyle canvasText(Size box, Color color = kWhite);

// Where the parts of one combination lie.
struct CombinationPlaces {
    Point name;
    Point text;
    float textWidth;
    Point line;
    Point firstIcon;
};

void addCombination(Node& canvas, const LineUp& combination, const CombinationPlaces& places);

// The foot of the page's description, which is the lower the more lines the text is likely to take.
float descriptionY(std::size_t bytes, bool english);

}  // namespace kavo
