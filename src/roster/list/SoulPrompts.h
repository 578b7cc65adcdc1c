// The small windows that the war-soul list opens over itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavo {

class Node;

// Warns that an S war soul has been picked as material.
void openRareUnitNotice(Node* list, const std::string& unitName);

// These two name the price, and send the request when the player agrees.
void openSaleDialog(Node* list, const std::vector<std::uint32_t>& uids);
void openCapacityPrompt(Node* list);

}  // namespace kavo
