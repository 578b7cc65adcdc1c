// Sounds and music, synthesised from lines of notes such as "bell 0.08: C5 E5 G5+C6 -".
#pragma once

namespace kavo::packer {

class Pack;

// Declares the ".mp3" and ".wav" files of "sounds/*.json".
void writeSounds(Pack& pack);

}  // namespace kavo::packer
