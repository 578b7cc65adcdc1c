/*
 * Builds the pictures that rigs hang together, each as an id, a size, a pivot and a function that
 * paints it on demand. Most go through `toned`, which looks up the colours and names the picture,
 * and then `drawn`, which scales the canvas so that the drawing code can use fixed design units.
 * Nothing is painted while a picture is being described, but a wrong tone name already fails then.
 * The id must tell apart whatever changes the look, because pictures of one id and size count as
 * the same.
 */
#include "packer/rigs/RigPictures.h"

#include <cmath>
#include <numbers>

#include "packer/pictures/Lettering.h"
#include "packer/pictures/Pictures.h"
#include "packer/pictures/Symbols.h"

namespace kavo::packer::pieces {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr Hue kOutline = Hue::hex(0x241a2e);
constexpr Hue kGlove = Hue::hex(0xfbe3c0);
constexpr double kOutlineWidth = 1.6;

// `draw` works in a box of `size`, however large the picture is made in the end.
PartPicture drawn(std::string id, Vec size, std::function<void(Canvas&, const Box&)> draw) {
    // The captured `size` stays the design size even if the rig is resized later. A tunic designed
    // at 48 by 48 and asked for at 96 by 96 is drawn with a scale of 2, so its outlines thicken
    // along with it.
    return {std::move(id), size, [size, draw = std::move(draw)](int width, int height) {
                Image image(width, height);
                Canvas canvas(image);
                cairo_scale(canvas.context(), width / size.x, height / size.y);
                draw(canvas, {0, 0, size.x, size.y});
                return image;
            }};
}

Tone toneNamed(const std::string& name) {
    const std::optional<Tone> found = findTone(name);
    if (!found) throw std::runtime_error("there is no tone \"" + name + '"');
    return *found;
}

PartPicture toned(const char* kind, const std::string& toneName, Vec size,
                  void (*draw)(Canvas&, const Box&, const Tone&)) {
    // The brackets matter: they join the space to a string first, whereas `kind + ' '` would only
    // move the pointer. "halo" and "gold" give the id "halo gold".
    return drawn(kind + (' ' + toneName), size,
                 [draw, tone = toneNamed(toneName)](Canvas& canvas, const Box& box) { draw(canvas, box, tone); });
}

// Zero turns is the right-hand end and, as y runs down in a picture, a quarter turn is the bottom.
// A `reach` of 0 gives the centre and 1 the edge.
Spot onEllipse(const Box& box, double turns, double reach = 1) {
    return {box.midX() + std::cos(kTurn * turns) * reach * box.w / 2,
            box.midY() + std::sin(kTurn * turns) * reach * box.h / 2};
}

Paint cloth(const Box& box, const Tone& tone) {
    return Paint::down(box, {tone.base.mix(tone.light, 0.45), tone.base, tone.base.mix(tone.dark, 0.45)});
}

// Planks between two metal straps, with a rim along the given edge.
void drawChestPiece(Canvas& canvas, const Box& body, double radius, double rimY, const Tone& wood) {
    // The x positions suit a picture 76 wide: body, straps and rim are all centred on 38, the
    // straps running from 9 to 17 and from 59 to 67. The outline comes after the planks and straps
    // so that they do not cover its inner half.
    canvas.rounded(body, radius).fill(cloth(body, wood)).inside([&] {
        for (double y = 11; y < body.h; y += 11) canvas.rectangle({0, y, body.right(), 1}).fill(wood.dark.alpha(0.6));
        for (const double x : {9.0, 59.0})
            canvas.rectangle({x, 0, 8, body.bottom()}).fill(Paint::metal(body, tone("gold")));
    });
    canvas.rounded(body, radius).stroke(kOutline, kOutlineWidth);
    const Box rim{1, rimY, 74, 6};
    canvas.rounded(rim, 2).fill(Paint::metal(rim, tone("gold"))).stroke(kOutline, kOutlineWidth);
}

bool hasShoulders(const Image& glyph) {
    const auto solidAt = [&](double x) {
        // The top byte of a pixel is its alpha. Near the bottom edge, the left, middle and right
        // samples must all be nearly opaque; a chin that reaches only the middle one does not
        // count as shoulders.
        return glyph.pixel(static_cast<int>(glyph.width() * x), static_cast<int>(glyph.height() * 0.93)) >> 24 > 200;
    };
    return solidAt(0.28) && solidAt(0.5) && solidAt(0.72);
}

}  // namespace

PartPicture fromRecipe(const Value& recipe, Vec size) {
    // The whole recipe serves as the id, so equal recipes share a picture and any changed setting
    // makes a new one.
    return {recipe.dump(), size, [recipe](int width, int height) { return paintPicture(recipe, width, height); }};
}

PartPicture emoji(const std::string& emoji, double size) {
    return {emoji, {size, size}, [emoji](int width, int height) {
                Image image(width, height);
                Canvas canvas(image);
                // The box is the real pixel size, not a design size, so the emoji is drawn for the
                // size asked for instead of being scaled by the canvas.
                drawEmoji(canvas, {0, 0, 1.0 * width, 1.0 * height}, emoji);
                return image;
            }};
}

PartPicture word(const std::string& caption, const std::string& toneName, Vec size) {
    const Tone ink = toneNamed(toneName);
    return drawn(caption + ' ' + toneName, size, [caption, ink](Canvas& canvas, const Box& box) {
        Lettering{.text = caption, .size = box.h, .ink = ink, .outline = ink.dark.darker(0.6), .face = Face::Title}
            .draw(canvas, box.inset(1));
    });
}

PartPicture head(const std::string& face, double size) {
    if (!hasShoulders(emojiImage(face))) return emoji(face, size).pivotedAt(0.5, 0.88);

    // The enlargement makes up for the room that the shoulders take: a head of size 100 gets a
    // picture of 122.
    const double side = size * 1.22;
    const auto drawCropped = [face](Canvas& canvas, const Box& box) {
        const auto drawFace = [&] { canvas.picture(emojiImage(face), box.portion(-0.03, 0, 1.06, 1)); };
        // The clip starts half a box above the picture and ends at 0.86 of its height. Its upper
        // round corners thus fall outside, and only the lower ones shape the head, cutting the
        // shoulders away.
        canvas.rounded(box.portion(0.06, -0.5, 0.88, 1.36), box.w * 0.4).inside(drawFace);
    };
    return drawn(face + " head", {side, side}, drawCropped).pivotedAt(0.5, 0.76);
}

PartPicture halo(const std::string& tone, Vec size) {
    return toned("halo", tone, size, [](Canvas& canvas, const Box& box, const Tone& tone) {
        canvas.glow(box, tone.base.alpha(0.9));
        canvas.glow(box.portion(0.2, 0.2, 0.6, 0.6), tone.light.alpha(0.8));
    });
}

PartPicture mote(const std::string& tone, double size) {
    return toned("mote", tone, {size, size}, [](Canvas& canvas, const Box& box, const Tone& tone) {
        canvas.ellipse(box).fill(
            Paint::outward(box, {kLight, tone.light, tone.base, tone.base.alpha(0.3), tone.base.alpha(0)}));
    });
}

PartPicture star(const std::string& tone, double size) {
    return toned("star", tone, {size, size}, [](Canvas& canvas, const Box& box, const Tone& tone) {
        std::vector<Spot> corners;
        for (int step = 0; step < 48; ++step) {
            const double x = std::cos(kTurn * step / 48), y = std::sin(kTurn * step / 48);
            // The fifth power leaves 1 and 0 alone but shrinks what lies between: on the diagonal
            // 0.71 becomes about 0.18. The circle is so pinched into four points, which lie at
            // steps 0, 12, 24 and 36; the step count must stay a multiple of 4 to hit them.
            corners.push_back({box.midX() + std::pow(x, 5) * box.w / 2, box.midY() + std::pow(y, 5) * box.h / 2});
        }
        canvas.glow(box, tone.base.alpha(0.75));
        canvas.polygon(corners).fill(Paint::outward(box, {kLight, tone.light, tone.base}));
    });
}

PartPicture ring(const std::string& tone, Vec size) {
    return toned("ring", tone, size, [](Canvas& canvas, const Box& box, const Tone& tone) {
        // The ellipse is drawn in by the width of its halo, which would otherwise be cut off at
        // the picture's edge. A side of 100 gives a softness of 8 and a line of 2.4; from 150 on,
        // the softness stays at 12 and the line at 3.6.
        const double softness = std::min(box.side() * 0.08, 12.0);
        canvas.ellipse(box.inset(softness)).halo(tone.base, softness).stroke(tone.light, std::max(1.5, softness * 0.3));
    });
}

PartPicture rays(const std::string& tone, double size) {
    return toned("rays", tone, {size, size}, [](Canvas& canvas, const Box& box, const Tone& tone) {
        const Paint light = Paint::outward(box, {tone.light, tone.light.alpha(0.55), tone.base.alpha(0)});
        canvas.glow(box, tone.base.alpha(0.6));
        for (double ray = 0; ray < 12; ++ray) {
            // Each ray is a wedge from the centre that fills 0.42 of its twelfth of a turn, which
            // is 12.6 of 30 degrees, and leaves the rest as a gap.
            canvas.polygon({onEllipse(box, 0, 0), onEllipse(box, ray / 12), onEllipse(box, (ray + 0.42) / 12)})
                .fill(light);
        }
    });
}

PartPicture arc(const std::string& tone, double size) {
    return toned("arc", tone, {size, size}, [](Canvas& canvas, const Box& box, const Tone& tone) {
        constexpr int kSteps = 24;
        std::vector<Spot> outline;
        // One closed outline in two passes: negative steps run back along the outer edge, from
        // `along` 1 to 1/24, and the others return along the inner edge. Splitting the passes or
        // changing their direction would make the polygon cross itself.
        for (int step = -kSteps; step < kSteps; ++step) {
            const double along = std::abs(step) / static_cast<double>(kSteps);
            // The square moves the thickest point past the middle, to where `along` is about 0.71;
            // there the blade reaches inwards from 0.86 to 0.6. At both ends the sine is zero, so
            // the blade tapers to a point.
            const double thickness = step < 0 ? 0 : 0.26 * std::sin(along * along * kTurn / 2);
            outline.push_back(onEllipse(box, (along - 0.55) * 0.46, 0.86 - thickness));
        }
        canvas.polygon(outline).halo(tone.base, box.w * 0.06).fill(Paint::down(box, {tone.base, tone.light, kLight}));
    });
}

PartPicture band(const std::string& tone, Vec size) {
    return toned("band", tone, size, [](Canvas& canvas, const Box& box, const Tone& tone) {
        // The repeated full hue keeps the middle even, so that only the two ends fade.
        const auto fadingOut = [&](Hue hue) { return Paint::across(box, {hue.alpha(0), hue, hue, hue, hue.alpha(0)}); };
        canvas.rectangle(box.inset(0, 2)).fill(fadingOut(tone.dark.darker(0.62).alpha(0.88)));
        canvas.rectangle({0, 1, box.w, 2}).fill(fadingOut(tone.light));
        canvas.rectangle({0, box.h - 3, box.w, 2}).fill(fadingOut(tone.base));
    });
}

PartPicture shadow(Vec size) {
    return drawn("shadow", size, [](Canvas& canvas, const Box& box) {
        canvas.ellipse(box).fill(Paint::outward(box, {kShadow.alpha(0.5), kShadow.alpha(0.4), kShadow.alpha(0)}));
    });
}

PartPicture tunic(const std::string& toneName) {
    const auto draw = [](Canvas& canvas, const Box& box, const Tone& dye) {
        // The same path is needed twice, first to fill and clip, then to stroke. Stroking last
        // keeps the collar, hem and belt from covering the outline.
        const auto trace = [&]() -> Canvas& { return canvas.blob({{9, 1.5}, {39, 1.5}, {47, 46}, {1, 46}}); };
        trace().fill(cloth(box, dye)).inside([&] {
            canvas.polygon({{14, 0}, {36, 0}, {25, 19}}).fill(dye.light);
            canvas.rectangle({0, 41, box.w, 6}).fill(dye.light.alpha(0.75));
            canvas.rectangle({0, 27, box.w, 6}).fill(tone("wood").dark);
            // The buckle shares its middle, y = 30, with the belt, which runs from 27 to 33; move
            // them together.
            canvas.rounded({21, 25.5, 9, 9}, 2.5).fill(Paint::metal({21, 25.5, 9, 9}, tone("gold")));
        });
        trace().stroke(kOutline, kOutlineWidth);
    };
    return toned("tunic", toneName, {48, 48}, draw).pivotedAt(0.5, 0.85);
}

PartPicture cape(const std::string& tone) {
    const auto draw = [](Canvas& canvas, const Box& box, const Tone& dye) {
        canvas.blob({{22, 1.5}, {50, 1.5}, {50, 49}, {22, 54}, {0, 49}})
            .fill(Paint::down(box, {dye.dark, dye.base.mix(dye.dark, 0.5)}))
            .stroke(kOutline, kOutlineWidth);
    };
    // The pivot lies just inside the top edge, so the cape swings from there.
    return toned("cape", tone, {52, 56}, draw).pivotedAt(0.65, 0.05);
}

PartPicture arm(const std::string& tone) {
    const auto draw = [](Canvas& canvas, const Box& box, const Tone& dye) {
        canvas.rounded({2, 1.5, 14, 23}, 7).fill(cloth(box, dye)).stroke(kOutline, kOutlineWidth);
        // The hand overlaps the end of the sleeve, which reaches down to 24.5, so it has to be
        // drawn after it.
        canvas.ellipse({2.5, 19, 13, 13}).fill(kGlove).stroke(kOutline, kOutlineWidth);
    };
    return toned("arm", tone, {18, 34}, draw).pivotedAt(0.5, 0.18);
}

PartPicture leg() {
    const auto draw = [](Canvas& canvas, const Box&, const Tone& leather) {
        canvas.rounded({3, 1, 12, 22}, 5).fill(tone("gray").dark.lighter(0.15)).stroke(kOutline, kOutlineWidth);
        canvas.blob({{1.5, 15}, {16, 15}, {16, 20}, {23, 21}, {23, 29}, {1.5, 29}})
            .fill(cloth({0, 15, 24, 14}, leather))
            .stroke(kOutline, kOutlineWidth);
    };
    // The pivot sits near the top of the trouser leg, at about (9, 4), and not in the middle of
    // the picture, which the boot's toe widens to the right.
    return toned("leg", "bronze", {24, 31}, draw).pivotedAt(0.38, 0.14);
}

PartPicture chestBox(const std::string& toneName) {
    const auto draw = [](Canvas& canvas, const Box&, const Tone& wood) {
        drawChestPiece(canvas, {3, 2, 70, 37}, 4, 1, wood);
        const Box lock{30, 3, 16, 18};
        canvas.rounded(lock, 5).fill(Paint::metal(lock, tone("gold"))).stroke(kOutline, kOutlineWidth);
        canvas.rounded({36.5, 8, 3, 8}, 1.5).fill(kOutline);
    };
    // The pivot is the middle of the bottom edge, so the chest stands on its place and grows
    // upwards when scaled.
    return toned("chest", toneName, {76, 40}, draw).pivotedAt(0.5, 1);
}

PartPicture chestLid(const std::string& tone) {
    const auto draw = [](Canvas& canvas, const Box&, const Tone& wood) {
        // The body is 50 tall but the picture only 28, so its lower part is cut off: the round top
        // corners show and the bottom ones do not. The rim, from 21 to 27, closes the visible
        // piece.
        drawChestPiece(canvas, {3, 1.5, 70, 50}, 16, 21, wood);
    };
    // The pivot is near the lower left corner, so turning the lid swings it open about that end.
    return toned("lid", tone, {76, 28}, draw).pivotedAt(0.04, 0.95);
}

}  // namespace kavo::packer::pieces
