// Writes the configuration tables, and the pictures and animations that their sources make by rule.
#pragma once

namespace kavo::packer {

class Pack;

void writeTables(Pack& pack);

}  // namespace kavo::packer
