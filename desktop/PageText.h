// Reduces a web page to the words that a browser would show.
#pragma once

#include <string>
#include <string_view>

namespace kavo::desktop {

// Paragraphs and headings are set apart by an empty line; list items and line breaks start a new one.
std::string pageText(std::string_view html);

}  // namespace kavo::desktop
