// The list of everything that the packer can write.
#pragma once

namespace kavo::packer {

class Pack;

// Lets each writer read its sources and declare its files.
void runWriters(Pack& pack);

}  // namespace kavo::packer
