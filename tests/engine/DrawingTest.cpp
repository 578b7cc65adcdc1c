/*
 * Draws small scenes and reads single pixels back to check the renderer and the nodes built on it.
 * A test writes or reuses plain pictures, places nodes by their lower left corner, calls render()
 * and compares colours at chosen points. Positions count from the bottom left with y upwards,
 * while rectangles within a picture count from its top left. Changes to nodes show in the pixels
 * after the next render(), so tests that alter a scene draw it again before looking.
 */
#include "engine/PixelFixture.h"
#include "render/NineSlice.h"
#include "render/ParticleSystem.h"
#include "render/ProgressPicture.h"
#include "render/RenderTexture.h"
#include "render/SpriteBatchNode.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

class DrawingTest : public PixelFixture {
protected:
    DrawingTest() {
        writePlain("red.png", kRed);
        writePlain("green.png", kGreen);
        writeQuarters("quarters.png");
    }
};

// Gives a test direct access to the renderer at the moment its node is drawn.
class Painter : public Node {
public:
    explicit Painter(std::function<void(Renderer&)> paint) : m_paint(std::move(paint)) {}
    void draw(Renderer& renderer) override { m_paint(renderer); }

private:
    std::function<void(Renderer&)> m_paint;
};

TEST_F(DrawingTest, NodesCoverEachOtherByZOrderThenArrival) {
    // Added first but with the higher z order, so it still covers the two sprites that come after
    // it. Those share a z order, and the later one wins.
    place(ColorLayer::create(kBlue, {40, 40}), {20, 0}, 1);
    place(Sprite::create("red.png"), {0, 0});
    place(Sprite::create("green.png"), {10, 0});
    place(Sprite::create("red.png"), {100, 0})->setVisible(false);
    render();
    EXPECT_THAT((std::vector{at(5, 5), at(15, 5), at(25, 5), at(105, 5)}), ElementsAre(kRed, kGreen, kBlue, kNothing));
}

TEST_F(DrawingTest, SpritesAreUprightAndCanBeFlippedTurnedAndCropped) {
    place(Sprite::create("quarters.png"), {0, 0});
    place(Sprite::create("quarters.png"), {50, 0})->setFlipX(true);
    place(Sprite::create("quarters.png"), {100, 0})->setFlipY(true);
    // Turns clockwise about its lower left corner, which swings the picture below that point.
    // Placed at y 40, it lands on the square from 0 to 40.
    place(Sprite::create("quarters.png"), {150, 40})->setRotation(90);
    place(Sprite::create("quarters.png"), {200, 0})->setTextureRect({20, 0, 20, 20});
    render();
    // The quarters are listed top left, top right, bottom left, bottom right. The cropped sprite
    // is 20 points wide, so it fills just the bottom left one, with the picture's top right
    // colour.
    EXPECT_THAT(quartersAt(0, 0), ElementsAre(kRed, kGreen, kBlue, kYellow));
    EXPECT_THAT(quartersAt(50, 0), ElementsAre(kGreen, kRed, kYellow, kBlue));
    EXPECT_THAT(quartersAt(100, 0), ElementsAre(kBlue, kYellow, kRed, kGreen));
    EXPECT_THAT(quartersAt(150, 0), ElementsAre(kBlue, kRed, kYellow, kGreen));
    EXPECT_THAT(quartersAt(200, 0), ElementsAre(kNothing, kNothing, kGreen, kNothing));
}

TEST_F(DrawingTest, AlphaOpacityTintAndBlendFunctionsCombine) {
    writePlain("veil.png", {255, 0, 0, 128});
    scene->addChild(ColorLayer::create({0, 0, 200, 255}));
    place(Sprite::create("veil.png"), {0, 0});
    place(Sprite::create("red.png"), {50, 0})->setOpacity(128);
    place(Sprite::create("red.png"), {100, 0})->setColor({100, 255, 255});
    place(Sprite::create("veil.png"), {150, 0})->setBlendFunc(kAdditiveBlend);
    place(ColorLayer::create({0, 0, 0, 0}, {40, 40}), {200, 0})->setBlendFunc(kOpaqueBlend);
    render();
    // Half-transparent red over blue 200 leaves 255 * 128 / 255 = 128 of red and 200 * 127 / 255,
    // about 100, of blue. An opacity of 128 on a solid picture gives the same. Additive blending
    // keeps the whole 200.
    EXPECT_THAT(at(5, 5), IsColor(128, 0, 100));
    EXPECT_THAT(at(55, 5), IsColor(128, 0, 100));
    EXPECT_THAT(at(105, 5), IsColor(100, 0, 0));
    EXPECT_THAT(at(155, 5), IsColor(128, 0, 200));
    // Opaque blending replaces what is below even with a fully transparent colour.
    EXPECT_EQ(at(205, 5), kNothing);
}

TEST_F(DrawingTest, NeighboursShareADrawCallAndWhatIsOutOfViewCostsNone) {
    for (int i = 0; i < 50; ++i) {
        place(Sprite::create("red.png"), {i * 5, 0});
        // Lies left of the view for odd numbers and above it for even ones. These sprites sit
        // between the red ones in drawing order, so drawing them would break up the shared call.
        place(Sprite::create("green.png"), {i % 2 ? -40 : 0, i % 2 ? 0 : 800});
    }
    render();
    EXPECT_EQ(renderer.drawCalls(), 1);
    // A picture that was never in view has not been uploaded either.
    EXPECT_FALSE(textures.addImage("green.png")->isResident());

    place(Sprite::create("red.png"), {0, 0})->setBlendFunc(kAdditiveBlend);
    render();
    // Another blend function cannot join the running batch. The count starts anew with each frame.
    EXPECT_EQ(renderer.drawCalls(), 2);
}

TEST_F(DrawingTest, ClipsNestAndEnd) {
    scene->addChild(makeRef<Painter>([](Renderer& renderer) {
        renderer.pushClip({100, 100, 100, 100});
        renderer.drawRect(kDesignRect, {.color = kRed});
        renderer.pushClip({150, 150, 300, 300});
        renderer.drawRect(kDesignRect, {.color = kGreen});
        // A clip is cut down to the one around it. This one does not meet the square from 150 to
        // 200 left by the first two, so yellow appears nowhere.
        renderer.pushClip({0, 0, 120, 120});
        renderer.drawRect(kDesignRect, {.color = kYellow});
        // One pop for each push; afterwards the blue corner is drawn without any clip.
        for (int i = 0; i < 3; ++i) renderer.popClip();
        renderer.drawRect({0, 0, 10, 10}, {.color = kBlue});
    }));
    render();
    EXPECT_THAT((std::vector{at(99, 100), at(100, 100), at(199, 199), at(200, 199), at(5, 5)}),
                ElementsAre(kNothing, kRed, kGreen, kNothing, kBlue));
}

TEST_F(DrawingTest, LinesAndStarShapedPolygons) {
    scene->addChild(makeRef<Painter>([](Renderer& renderer) {
        // The fourth side is dented at (70, 50), so the point (80, 50) lies outside the shape
        // although it is within its bounds.
        const Point dented[] = {{0, 0}, {100, 0}, {70, 50}, {100, 100}, {0, 100}};
        renderer.drawSolidPolygon(dented, kRed);
        const Point square[] = {{200, 200}, {300, 200}, {300, 300}, {200, 300}};
        renderer.drawPolygonOutline(square, kGreen, 4);
    }));
    render();
    EXPECT_THAT((std::vector{at(60, 50), at(80, 50), at(2, 50)}), ElementsAre(kRed, kNothing, kRed));
    // The edges run along 200 and 300. The outline reaches beyond them on the outside and leaves
    // the inside unfilled.
    EXPECT_THAT((std::vector{at(198, 250), at(202, 250), at(250, 301)}), ElementsAre(kGreen, kNothing, kGreen));
}

TEST_F(DrawingTest, ANineSliceKeepsItsCorners) {
    Image frame(30, 30);
    frame.fill(0, 0, 30, 30, kRed);
    // Leaves four unequal borders: 4 on the left, 6 on the right, 8 at the top and 2 at the
    // bottom. A mix-up of any two sides would move a colour change in the checks below.
    frame.fill(4, 8, 20, 20, kGreen);
    frame.savePng(folder.path() + "frame.png");
    place(NineSlice::create("frame.png", {4, 8, 20, 20}), {0, 0})->setContentSize({300, 200});
    // Smaller than the picture itself: the corners have to shrink into the 10 points and not spill
    // over.
    place(NineSlice::create("quarters.png"), {0, 300})->setContentSize({10, 10});
    render();
    // At a width of 300 the right border still takes 6 points and begins at 294. At a height of
    // 200 the top one takes 8 and begins at 192.
    EXPECT_THAT((std::vector{at(3, 100), at(4, 100), at(293, 100), at(294, 100), at(300, 100)}),
                ElementsAre(kRed, kGreen, kGreen, kRed, kNothing));
    EXPECT_THAT((std::vector{at(150, 1), at(150, 2), at(150, 191), at(150, 192)}),
                ElementsAre(kRed, kGreen, kGreen, kRed));
    EXPECT_THAT((std::vector{at(1, 301), at(8, 308), at(11, 308)}), ElementsAre(kBlue, kGreen, kNothing));
}

TEST_F(DrawingTest, ABatchNodeImposesItsMaterial) {
    writePlain("faint.png", {0, 255, 0, 100});
    const auto addTo = [](Node* batch, const char* picture, Point position) {
        Sprite* sprite = batch->addChild(Sprite::create(picture));
        sprite->setPosition(position);
        return sprite;
    };
    SpriteBatchNode* glowing = scene->addChild(SpriteBatchNode::create("red.png"));
    glowing->setBlendFunc(kAdditiveBlend);
    addTo(glowing, "red.png", {20, 20});
    // Adds to the red below it and makes yellow. The batch sets the blending, while the sprite
    // keeps its own picture.
    addTo(glowing, "green.png", {20, 20});

    SpriteBatchNode* sorted = scene->addChild(SpriteBatchNode::create("red.png"));
    sorted->setShaderProgram(ShaderProgram::PositionTextureColorAlphaTest);
    sorted->setDepthTest(true);
    renderer.setAlphaTestValue(0.5f);
    // Nearest of the three, but its alpha of 100 / 255 is under the limit of 0.5. It is discarded
    // without writing depth, so the red sprite behind it shows.
    addTo(sorted, "faint.png", {120, 20})->setVertexZ(3);
    addTo(sorted, "red.png", {120, 20})->setVertexZ(2);
    // Drawn last but farthest away, so the depth test rejects it.
    addTo(sorted, "green.png", {120, 20})->setVertexZ(1);
    // Drawn after the batch and outside it, so the batch's depth and alpha tests must have ended
    // by then.
    place(Sprite::create("green.png"), {130, 0});
    render();
    EXPECT_THAT((std::vector{at(20, 20), at(120, 20), at(135, 20)}), ElementsAre(kYellow, kRed, kGreen));
}

TEST_F(DrawingTest, ARenderTextureKeepsItsLastDrawingBottomUp) {
    const Ref<RenderTexture> texture = RenderTexture::create({40, 40});
    Ref<Sprite> source = Sprite::create("quarters.png");
    source->setPosition({20, 20});
    texture->capture(*source);
    // Changes the source after the capture: the texture has to keep what was drawn into it before.
    source->setTextureRect({0, 0, 20, 20});
    source->setPosition({10, 10});

    scene->addChild(ColorLayer::create(kGreen));
    place(Sprite::createWithTexture(texture), {0, 0});
    place(Sprite::createWithTexture(texture), {50, 0})->setFlipY(true);
    render();
    // A captured picture lies bottom up, so a plain sprite shows it upside down and a flipped one
    // shows it upright.
    EXPECT_THAT(quartersAt(0, 0), ElementsAre(kBlue, kYellow, kRed, kGreen));
    EXPECT_THAT(quartersAt(50, 0), ElementsAre(kRed, kGreen, kBlue, kYellow));

    // Replaces the earlier drawing entirely: the source now covers one quarter, and the green
    // layer behind shows through the other three. The sprites that use the texture stay the same.
    texture->capture(*source);
    render();
    EXPECT_THAT(quartersAt(50, 0), ElementsAre(kGreen, kGreen, kRed, kGreen));
    // A texture without an area is refused with null.
    EXPECT_FALSE(RenderTexture::create({0, 10}));
}

TEST_F(DrawingTest, ACameraTiltsItsNodeInPerspective) {
    Node* table = place(Node::create(), kDesignSize.center());
    table->addChild(ColorLayer::create(kRed, {200, 400}))->setPosition({-100, -200});
    place(Sprite::create("green.png"), {0, 0});
    // A camera with its default settings must leave the picture exactly where it was, from 140 to
    // 340 across and 200 to 600 up.
    table->getCamera();
    render();
    EXPECT_THAT((std::vector{at(139, 200), at(140, 200), at(339, 599), at(339, 600)}),
                ElementsAre(kNothing, kRed, kRed, kNothing));

    // At 45 degrees the far edge shrinks to 82 points either side at y 517, and the near one grows to 124 at y 224.
    table->getCamera().eye = {0, -4, 4};
    render();
    // Each edge is checked by a point about three pixels inside it and others just outside: the
    // far edge ends at x 240 + 82 = 322, the near one at 364.
    EXPECT_THAT((std::vector{at(320, 514), at(326, 514), at(240, 519)}), ElementsAre(kRed, kNothing, kNothing));
    EXPECT_THAT((std::vector{at(361, 227), at(367, 227), at(240, 221)}), ElementsAre(kRed, kNothing, kNothing));
    // The tilt applies to the table's own branch and not to its neighbours.
    EXPECT_EQ(at(5, 5), kGreen);
}

TEST_F(DrawingTest, ProgressPicturesRevealTheirSprite) {
    using Type = ProgressPicture::Type;
    ProgressPicture* bar = place(ProgressPicture::create(Sprite::create("quarters.png"), Type::Bar), {0, 0});
    ProgressPicture* dial = place(ProgressPicture::create(Sprite::create("quarters.png"), Type::Radial), {50, 0});
    bar->runAction(act::progressTo(1, 100));
    dial->runAction(act::progressFromTo(1, 50, 100));
    // Half a second: the bar stands at 50, and the dial, which began at 50, at 75. The dial opens
    // clockwise from the top, so the top left quarter is still missing.
    step(15);
    render();
    EXPECT_THAT(quartersAt(0, 0), ElementsAre(kRed, kNothing, kBlue, kNothing));
    EXPECT_THAT(quartersAt(50, 0), ElementsAre(kNothing, kGreen, kBlue, kYellow));
    // The dial uncovers its picture right into the corners, not just a circle within it.
    EXPECT_EQ(at(89, 0), kYellow);
}

TEST_F(DrawingTest, ParticlesFallAndStayWithinTheirNumber) {
    ParticleSettings settings = ParticleSettings::rain();
    // Without variance all particles fall along one line at 300 points a second, which makes their
    // places predictable.
    settings.positionVariance = settings.gravity = {};
    settings.angleVariance = settings.speedVariance = 0;
    settings.position = {240, 700};
    settings.speed = 300;
    settings.emissionRate = 30;
    settings.startSize = 30;
    settings.totalParticles = 20;
    settings.life = 2;
    ParticleSystem* rain = scene->addChild(ParticleSystem::create(settings, "red.png"));
    step(10);
    render();
    // After a third of a second the first particle has fallen 100 points to y 600, so nothing can
    // be at 550 yet.
    EXPECT_GT(at(240, 620).r, 150);
    EXPECT_EQ(at(240, 550), kNothing);
    step(40);
    // At 30 a second and a life of 2 seconds, 60 would be alive; the limit holds them at 20.
    EXPECT_EQ(rain->getParticleCount(), 20u);
    step(40);
    render();
    // A particle dies after falling 600 points, at y 100, and so never comes down to 30.
    EXPECT_EQ(at(240, 30), kNothing);
    EXPECT_GT(at(240, 550).r, 150);
}

TEST_F(DrawingTest, AfterALostContextPicturesComeBackOneAtATime) {
    const Ref<RenderTexture> texture = RenderTexture::create({40, 40});
    texture->capture(*ColorLayer::create(kBlue));
    place(Sprite::create("red.png"), {0, 0});
    place(Sprite::create("green.png"), {50, 0});
    place(Sprite::createWithTexture(texture), {100, 0});
    const auto shown = [this] {
        render();
        return std::vector{at(5, 5), at(55, 5), at(105, 5)};
    };
    // Draws once so that the pictures are in the context before it is lost.
    shown();
    surface.recreateContext();
    // Without a reload handler everything is back in the next frame, even the captured texture,
    // which has no file to be read from.
    EXPECT_THAT(shown(), ElementsAre(kRed, kGreen, kBlue));

    // With a handler set, its picture returns at once and the handler is told. The other files
    // wait for reloadAllTexturessingle(), which brings back one a call and returns false when none
    // is left.
    textures.setReloadHandler("red.png", [this] { events.push_back("reload"); });
    surface.recreateContext();
    EXPECT_THAT(events, ElementsAre("reload"));
    EXPECT_THAT(shown(), ElementsAre(kRed, kNothing, kBlue));
    EXPECT_TRUE(textures.reloadAllTexturessingle());
    EXPECT_FALSE(textures.reloadAllTexturessingle());
    EXPECT_THAT(shown(), ElementsAre(kRed, kGreen, kBlue));
}

// The window is much wider than the design, so the picture is scaled by 400 / 800 = 0.5 and
// centred, with a margin of 200 pixels on either side.
class WideSurfaceTest : public PixelFixture {
protected:
    WideSurfaceTest() : PixelFixture({640, 400}) {}
};

TEST_F(WideSurfaceTest, DrawingAndTouchesShareOneTransform) {
    place(ColorLayer::create(kRed, {100, 100}), {100, 600});
    render();
    EXPECT_EQ(Size(screen.width(), screen.height()), Size(240, 400));
    EXPECT_THAT((std::vector{at(49, 300), at(50, 300), at(99, 349), at(99, 350)}),
                ElementsAre(kNothing, kRed, kRed, kNothing));
    // The same transform backwards: (250 - 200) / 0.5 = 100 across. Window y counts from the top,
    // so it becomes (400 - 100) / 0.5 = 600.
    EXPECT_THAT(surface.windowToDesign({250, 100}), IsNear(100, 600));
}

}  // namespace
}  // namespace kavo::test
