// Opens the war-soul list to pick one war soul for a team slot or a partner slot.
#pragma once

namespace kavo {

class CLayerSoulList;
class ILayer;

enum class PickerUse { EmptyTeamSlot, EmptyPartnerSlot, Replacing };

// The picker becomes a child of `screen`, where `memberPickerOf` finds it.
void openMemberPicker(ILayer& screen, PickerUse use);
// Null when none is open.
CLayerSoulList* memberPickerOf(const ILayer& screen);

}  // namespace kavo
