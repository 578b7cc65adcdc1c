// Builds a screen's widgets from a layout file.
#pragma once

#include <string_view>

namespace kavo {

class Menu;
class Node;

// Top-level widgets go onto `layer`, top-level buttons and check boxes into `menu`, and `tagBase` is added to every
// tag. A layer that is an `EditBoxDelegate` hears from the edit boxes. False when a widget could not be made, which
// also leaves out its later siblings; a missing or malformed file builds nothing.
bool LoadXml(std::string_view file, Node* layer, Menu* menu, int tagBase = 0);

// Moves, scales and turns the node through the key frames of a file.
void RunActionXml(std::string_view file, Node* node, bool repeatForever);

}  // namespace kavo
