// The one web view, which the shell lays over the game's surface.
#pragma once

#include <string>

#include "base/Geometry.h"

namespace kavo {

class CWebView {
public:
    // The box is in screen pixels from the top-left corner.
    static void showWebView(const std::string& url, const Rect& box);
    static void updateURL(const std::string& url);
    static void removeWebView();
};

}  // namespace kavo
