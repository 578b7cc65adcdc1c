/*
 * Paints recipes straight into images, without building a pack, and judges them by their pixels.
 * Tests either probe single pixels whose colour follows from the recipe, or measure the box of
 * visible ink and compare it with the picture's size.
 */
#include <gtest/gtest.h>

#include "packer/pictures/Pictures.h"
#include "packer/pictures/styles/Styles.h"

namespace kavo::test {
namespace {

using namespace packer;

Image paint(const std::string& recipe) {
    return paintPicture({Value::Kind::Text, "test", recipe});
}

// The smallest box around what is drawn.
Box inkOf(const Image& image) {
    // The edges start inside out, so an image without ink gives a negative width and height: a
    // blank 120x100 yields -120 and -100. Right and bottom are exclusive.
    int left = image.width(), top = image.height(), right = 0, bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The top byte is alpha; pixels less than about half opaque, such as soft shadows,
            // don't count as ink.
            if (image.pixel(x, y) >> 24 < 128) continue;
            left = std::min(left, x), top = std::min(top, y);
            right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
        }
    }
    return {1.0 * left, 1.0 * top, 1.0 * right - left, 1.0 * bottom - top};
}

TEST(Pictures, EveryStylePaintsAtAnySize) {
    for (const Styles family : {surfaceStyles(), controlStyles(), emblemStyles(), sceneryStyles()}) {
        for (const Style& style : family) {
            for (const char* size : {"1x1", "1x12", "200x4", "30x90", "120x100"}) {
                const std::string recipe = std::string(style.name) + ' ' + size + " 🐉: Go on";
                const Image image = paint(recipe);
                // A cairo context keeps its first error, so one check after painting covers all
                // the drawing calls made on it.
                EXPECT_EQ(cairo_status(image.context()), CAIRO_STATUS_SUCCESS) << recipe;
                // Ink is checked at 120x100 alone; the tiny and thin sizes need only paint without
                // an error.
                if (image.height() == 100) {
                    EXPECT_EQ(inkOf(image).w > 0, style.name != "blank") << recipe;
                }
            }
        }
    }
}

TEST(Pictures, ALongCaptionIsWrappedAndKeptWhole) {
    const std::string caption = "The old road winds north through the whispering woods";
    const Box wrapped = inkOf(paint("text 160x90: " + caption));
    // More than 50 pixels of height takes several lines, and the next two checks make sure that
    // none touches the top or bottom edge.
    EXPECT_GT(wrapped.h, 50);
    EXPECT_GT(wrapped.y, 0);
    EXPECT_LT(wrapped.bottom(), 90);
    EXPECT_GT(inkOf(paint("text 900x30: " + caption)).w, 450);
}

TEST(Pictures, WhiteTextReadsOnAPanelOfAnyTone) {
    for (const std::string tone : {"navy", "gold", "white", "green", "#00ffff"}) {
        for (const std::string style : {"panel", "row", "inset"}) {
            EXPECT_LT(Hue::hex(paint(style + " 100x100 " + tone).pixel(50, 50)).brightness(), 0.35) << style << tone;
        }
    }
}

TEST(Pictures, LayersLieInTheirBoxesAndFollowTheWhole) {
    // The red box resolves to x 20-5=15, y 0, 5 wide and 5 high. The flip on the first layer
    // mirrors the whole picture, which moves columns 15 to 19 to columns 0 to 4.
    const Image image = paint("fill 20x10 #0000ff flip=1 ; fill #ff0000 @100%-5,0,5,50%");
    EXPECT_EQ(image.pixel(4, 4), 0xffff0000);
    EXPECT_EQ(image.pixel(5, 4), 0xff0000ff);
    EXPECT_EQ(image.pixel(4, 5), 0xff0000ff);
}

}  // namespace
}  // namespace kavo::test
