/*
 * Packs part pictures onto shelves from left to right, opening a new shelf below when one is full.
 * Adding only reserves a place and a name; painting waits until the sheet is requested, so all
 * pictures must be added before either output is taken.
 */
#include "packer/rigs/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kavo::packer {
namespace {

constexpr int kShelfWidth = 320;
// Keeps a neighbour from bleeding into a frame that is drawn turned or scaled.
constexpr int kGap = 2;

constexpr const char* kFrameList = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
{}  </dict>
  <key>metadata</key>
  <dict><key>format</key><integer>2</integer></dict>
</dict>
</plist>
)";

// Doubled braces print as one, so a frame of 40 by 30 at (2,2) reads {{2,2},{40,30}}.
constexpr const char* kFrame = R"(    <key>{0}.png</key>
    <dict>
      <key>frame</key><string>{{{{{1},{2}}},{{{3},{4}}}}}</string>
      <key>offset</key><string>{{0,0}}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{{{3},{4}}}</string>
    </dict>
)";

int pixels(double points) {
    return std::max(1, static_cast<int>(std::lround(points)));
}

}  // namespace

std::string Atlas::add(const PartPicture& picture) {
    Frame frame{fmt::format("{}-{}", m_prefix, m_frames.size()), picture, pixels(picture.size.x),
                pixels(picture.size.y)};
    // Sizes are compared after rounding: widths of 20.2 and 20.4 share a frame, but a different
    // pivot needs its own.
    const auto same = std::ranges::find_if(m_frames, [&](const Frame& other) {
        return other.picture.id == picture.id && other.width == frame.width && other.height == frame.height &&
               other.picture.pivot == picture.pivot;
    });
    if (same != m_frames.end()) return same->name;
    place(frame);
    return m_frames.emplace_back(std::move(frame)).name;
}

void Atlas::place(Frame& frame) {
    // A frame wider than the shelf still goes onto an empty one, and the sheet widens.
    if (m_shelfUsed > 0 && m_shelfUsed + frame.width > kShelfWidth) {
        // Takes back the gap that is added again below. After a frame 50 high at y 2 the height is
        // 54, and the next shelf's frames start at 54.
        m_shelfTop = m_height - kGap;
        m_shelfUsed = 0;
    }
    frame.x = m_shelfUsed + kGap;
    frame.y = m_shelfTop + kGap;
    m_shelfUsed = frame.x + frame.width;
    m_width = std::max(m_width, m_shelfUsed + kGap);
    m_height = std::max(m_height, frame.y + frame.height + kGap);
}

std::string Atlas::png() const {
    Image sheet(m_width, m_height);
    for (const Frame& frame : m_frames) sheet.draw(frame.picture.paint(frame.width, frame.height), frame.x, frame.y);
    return sheet.png();
}

std::string Atlas::plist() const {
    std::string frames;
    for (const Frame& frame : m_frames) {
        frames += fmt::format(kFrame, frame.name, frame.x, frame.y, frame.width, frame.height);
    }
    return fmt::format(kFrameList, frames);
}

}  // namespace kavo::packer
