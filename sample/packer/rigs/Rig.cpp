/*
 * Changes a whole rig at once, in size, direction or place, and turns curves into tracks. Part
 * offsets, pictures and motion keys have to change together, or a part would leave its place as
 * soon as a motion plays. The picture methods return altered copies and leave their source as it
 * was.
 */
#include "packer/rigs/Rig.h"

namespace kavo::packer {
namespace {

void forEachKey(Rig& rig, const std::function<void(Key&)>& change) {
    for (Motion& motion : rig.motions) {
        for (auto& [part, track] : motion.tracks) {
            for (Key& key : track) change(key);
        }
    }
}

}  // namespace

Track sampled(int steps, const std::function<Key(double)>& poseAt) {
    Track track;
    for (int step = 0; step <= steps; ++step) {
        // `steps` divides here, so it must be above zero; 4 steps give five keys, at 0, 0.25, 0.5,
        // 0.75 and 1.
        const double t = static_cast<double>(step) / steps;
        Key& key = track.emplace_back(poseAt(t));
        key.t = t;
        key.ease = Ease::Linear;
    }
    return track;
}

PartPicture PartPicture::pivotedAt(double x, double y) const {
    return {id, size, paint, {x, y}};
}

PartPicture PartPicture::flipped() const {
    const auto paintFlipped = [paint = paint](int width, int height) {
        Image image(width, height);
        cairo_scale(image.context(), -1, 1);
        // The negative scale turns x from -width to 0 into width to 0, so the picture lands back
        // inside the image.
        image.draw(paint(width, height), -width, 0);
        return image;
    };
    // The id has to differ from the unflipped one, since equal ids and sizes stand for the same
    // picture.
    return {id + " flipped", size, paintFlipped, {1 - pivot.x, pivot.y}};
}

void Rig::addFleeting(std::string name, PartPicture picture, Vec at) {
    parts.push_back({.name = std::move(name), .picture = std::move(picture), .at = at, .fleeting = true});
}

void Rig::resize(double factor) {
    for (Part& part : parts) {
        part.at = {part.at.x * factor, part.at.y * factor};
        part.picture.size = {part.picture.size.x * factor, part.picture.size.y * factor};
    }
    // Angles and scales are independent of size, so only the offsets grow.
    forEachKey(*this, [factor](Key& key) {
        key.x *= factor;
        key.y *= factor;
    });
}

void Rig::mirror() {
    for (Part& part : parts) {
        part.at.x = -part.at.x;
        part.angle = -part.angle;
        part.picture = part.picture.flipped();
    }
    forEachKey(*this, [](Key& key) {
        key.x = -key.x;
        key.angle = -key.angle;
    });
}

void Rig::moveBy(Vec offset) {
    for (Part& part : parts) {
        // Parts with a parent are placed relative to it and follow; moving them too would shift
        // them twice.
        if (part.parent.empty()) part.at = {part.at.x + offset.x, part.at.y + offset.y};
    }
}

}  // namespace kavo::packer
