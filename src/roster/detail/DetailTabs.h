// The two tabs that every detail layout has, at the same tags above its tag base.
#pragma once

#include <functional>

namespace kavo {

class Node;

enum class DetailTab { Summary, Attributes };

// Starts on the summary. `onChosen` runs for taps only.
void bindDetailTabs(Node& screen, int tagBase, const std::function<void(DetailTab)>& onChosen);
void highlightDetailTab(Node& screen, int tagBase, DetailTab tab);

}  // namespace kavo
