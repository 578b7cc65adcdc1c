// A scene on an offscreen surface, with an asset folder of its own, for tests that look at real pixels.
#pragma once

#include "base/Log.h"
#include "engine/SceneFixture.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "render/ColorLayer.h"
#include "render/Renderer.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "render/Surface.h"
#include "render/TextureCache.h"
#include "support/TempFolder.h"

namespace kavo::test {

inline constexpr Rgba kNothing{0, 0, 0, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kYellow{255, 255, 0, 255};

class PixelFixture : public SceneFixture {
protected:
    explicit PixelFixture(Size surfaceSize = kDesignSize) : surface({.size = surfaceSize}) {
        assets::setPackagedFolder(folder.path());
        assets::setSearchPaths({});
        assets::forgetMissing();
        setLogSink([this](std::string_view line) { log += line; });
    }
    ~PixelFixture() override {
        setLogSink({});
        textures.setReloadHandler({}, {});
        textures.removeAllTextures();
        SpriteFrameCache::instance().removeAllSpriteFrames();
    }

    void writeFile(const std::string& name, std::string_view bytes) { files::replace(folder.path() + name, bytes); }

    void writePlain(const std::string& name, Rgba color, int side = 40) {
        Image image(side, side);
        image.fill(0, 0, side, side, color);
        image.savePng(folder.path() + name);
    }

    // 40 x 40: red and green above, blue and yellow below.
    void writeQuarters(const std::string& name) {
        Image image(40, 40);
        image.fill(0, 0, 20, 20, kRed);
        image.fill(20, 0, 20, 20, kGreen);
        image.fill(0, 20, 20, 20, kBlue);
        image.fill(20, 20, 20, 20, kYellow);
        image.savePng(folder.path() + name);
    }

    // Adds the node to the scene by its bottom-left corner.
    template <class T>
    T* place(const Ref<T>& node, Point corner, int zOrder = 0) {
        node->setAnchorPoint(Node::kAnchorCorner);
        node->setPosition(corner);
        return scene->addChild(node, zOrder);
    }

    void render() {
        director.render();
        screen = surface.readPixels();
    }

    // Of the last `render`, from the bottom-left corner.
    Rgba at(int x, int y) const { return screen.at(x, screen.height() - 1 - y); }

    // The colours of a 40 x 40 square's quarters, in reading order.
    std::vector<Rgba> quartersAt(int x, int y) const {
        return {at(x + 10, y + 30), at(x + 30, y + 30), at(x + 10, y + 10), at(x + 30, y + 10)};
    }

    TempFolder folder;
    Surface surface;
    Image screen{1, 1};
    std::string log;
    Renderer& renderer = Renderer::instance();
    TextureCache& textures = TextureCache::instance();
};

MATCHER_P3(IsColor, r, g, b, "") {
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

}  // namespace kavo::test
