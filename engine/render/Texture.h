// Pixels that can be drawn. A texture knows how to make them and does so when it is first drawn, and again after the
// graphics context was lost; until then it needs no context at all.
#pragma once

#include <cstddef>
#include <string>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace kavo {

class GlDevice;
class Image;

class Texture : public Object {
public:
    ~Texture() override;

    // How many textures are alive, cached or not.
    static std::size_t liveCount();

    // In points.
    Size getContentSize() const { return m_size; }
    // The asset name it was loaded by; empty for text and render textures.
    const std::string& getName() const { return m_name; }

    // Whether it is made at the display's resolution, and so should be laid exactly on the display's pixels.
    bool followsDisplay() const { return m_followsDisplay; }
    bool isResident() const;

    // Brings the pixels into the device's context unless they are there.
    void prepare(GlDevice& device);
    // The GL name; 0 while there is nothing to draw.
    unsigned handle() const { return isResident() ? m_handle : 0; }

protected:
    enum class Resolution { Fixed, Display };

    Texture(std::string name, Size size, Resolution resolution);

    // Makes the pixels and hands them to `store`. `pixelsPerPoint` is 1 for a fixed resolution.
    virtual void load(GlDevice& device, float pixelsPerPoint) = 0;
    void store(GlDevice& device, const Image& image);
    // Makes room for pixels to be drawn into, unless it is there.
    void reserve(GlDevice& device, Size pixels);
    // Has `load` run again before the next draw.
    void invalidate() { m_loadedScale = 0; }

private:
    void fill(GlDevice& device, Size size, const void* pixels);

    std::string m_name;
    Size m_size;
    bool m_followsDisplay;
    unsigned m_handle = 0;
    unsigned m_deviceId = 0;
    float m_loadedScale = 0;
    Size m_pixelSize;
};

}  // namespace kavo
