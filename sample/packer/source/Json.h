// Reads JSON, with comments allowed, into values that know their lines.
#pragma once

#include "packer/source/Value.h"

namespace kavo::packer {

// `file` is only for messages. Throws SourceError on bad syntax. A null reads as an empty text.
Value parseJson(std::string_view text, const std::string& file);

}  // namespace kavo::packer
