// Writes "quest.bin" from the quests in quests/*.json.
#pragma once

namespace kavo::packer {

class Pack;

void writeQuests(Pack& pack);

}  // namespace kavo::packer
