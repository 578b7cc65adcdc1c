// How long a sound file plays, read from its headers without decoding it, so that a sound can be refused before it
// is decoded whole.
#pragma once

#include <optional>
#include <string_view>

namespace kavo::audio {

// In seconds, at most: for an MP3 the sum of its frames, with every byte outside a frame taken at the longest that any
// frame could play; for a WAV of samples its data. None for a WAV with more than one format chunk, for an MP3 whose
// tag claims more than the file, and for a file of another kind.
std::optional<double> longestPlay(std::string_view bytes);

}  // namespace kavo::audio
