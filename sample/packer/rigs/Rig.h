// A rig: pictures hung on one another, and the motions that they can make. x runs right, y up, angles are degrees
// anticlockwise.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "packer/pictures/Image.h"

namespace kavo::packer {

struct Vec {
    double x = 0;
    double y = 0;

    bool operator==(const Vec&) const = default;
};

// How a pose goes over into the next one. The values are those of the file format.
enum class Ease { In = -1, Linear = 0, Out = 1, InOut = 2 };

// A part's pose, relative to its rest. Neighbouring keys must be less than half a turn apart.
struct Key {
    double t = 0;  // from 0 to 1 over the motion
    double x = 0;
    double y = 0;
    double angle = 0;
    double scale = 1;
    double wide = 1;
    double tall = 1;
    double alpha = 1;
    double flush = 0;  // 1 turns the part red
    Ease ease = Ease::InOut;
};

// Starts at t = 0; the last pose holds until the end.
using Track = std::vector<Key>;

// `steps` straight pieces along a curve.
Track sampled(int steps, const std::function<Key(double t)>& poseAt);

struct PartPicture {
    // Pictures of one id and size are the same.
    std::string id;
    Vec size;
    std::function<Image(int width, int height)> paint;
    // The point that the part turns about, in fractions of the size from the top-left corner.
    Vec pivot{0.5, 0.5};

    PartPicture pivotedAt(double x, double y) const;
    PartPicture flipped() const;
};

struct Part {
    std::string name;
    PartPicture picture;
    std::string parent;
    Vec at;
    double angle = 0;
    // Shows only in the motions that have a track for it; any other part then keeps still.
    bool fleeting = false;
};

using Tracks = std::map<std::string, Track>;  // by part

struct Motion {
    std::string name;
    int frames = 0;
    bool loops = false;
    Tracks tracks;
};

inline Motion once(std::string name, int frames, Tracks tracks = {}) {
    return {std::move(name), frames, false, std::move(tracks)};
}

inline Motion looping(std::string name, int frames, Tracks tracks = {}) {
    return {std::move(name), frames, true, std::move(tracks)};
}

struct Rig {
    std::vector<Part> parts;  // from back to front
    std::vector<Motion> motions;

    void addFleeting(std::string name, PartPicture picture, Vec at = {});
    void resize(double factor);
    void mirror();
    void moveBy(Vec offset);
};

}  // namespace kavo::packer
