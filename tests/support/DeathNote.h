// A note that is printed when the process dies of a fault that the sanitizer found: the input that led there, which
// the sanitizer's own report cannot know.
//
//     setDeathNote("after touch 812 at frame 20417: tap (120, 640)");
#pragma once

#include <string_view>

namespace kavo::test {

// Replaces the note; a long one is cut to a few hundred bytes. An empty note prints nothing.
void setDeathNote(std::string_view note);

}  // namespace kavo::test
