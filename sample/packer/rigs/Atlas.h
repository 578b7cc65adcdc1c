// The pictures of one animation, packed into one sheet, and the frame list (".plist") that says where each lies.
#pragma once

#include "packer/rigs/Rig.h"

namespace kavo::packer {

class Atlas {
public:
    struct Frame {
        std::string name;
        PartPicture picture;
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
    };

    // Frame names start with the prefix, which must be unique in the pack.
    explicit Atlas(std::string prefix) : m_prefix(std::move(prefix)) {}

    // Gives the picture's frame name; a picture that is there already keeps its frame.
    std::string add(const PartPicture& picture);
    const std::vector<Frame>& frames() const { return m_frames; }

    std::string png() const;
    std::string plist() const;

private:
    void place(Frame& frame);

    std::string m_prefix;
    std::vector<Frame> m_frames;
    int m_width = 1;
    int m_height = 1;
    int m_shelfTop = 0;
    int m_shelfUsed = 0;
};

}  // namespace kavo::packer
