#include <SDL.h>
#include <SDL_image.h>

#include "engine/PixelFixture.h"
#include "render/NineSlice.h"
#include "render/PictureTexture.h"
#include "render/TileMap.h"
#include "render/formats/TmxMap.h"

#include <chrono>
#include <functional>

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PictureFilesTest : public PixelFixture {
protected:
    PictureFilesTest() { writeQuarters("quarters.png"); }

    bool loadFrames(const std::string& frames) {
        writeFile("sheet.plist", "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
        return cache.addSpriteFramesWithFile("sheet.plist", "quarters.png");
    }

    // Two by two cells, with the picture's quarters as the tiles 1 to 4.
    Ref<TileMap> loadMap(const std::string& data, const std::string& tileSet = kTileSet) {
        files::makeFolders(folder.path() + "maps");
        writeFile("maps/a.tmx",
                  R"(<map orientation="orthogonal" width="2" height="2" tilewidth="20" tileheight="20">)" + tileSet +
                      "<layer>" + data + "</layer></map>");
        return TileMap::create("maps/a.tmx");
    }

    // The bytes of a picture saved by SDL in another format than PNG.
    std::string savedAs(const std::string& name, Rgba color, int (*save)(SDL_Surface*, const char*)) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
        save(surface, (folder.path() + name).c_str());
        SDL_FreeSurface(surface);
        return files::read(folder.path() + name).value_or("");
    }

    static constexpr const char* kTileSet =
        R"(<tileset firstgid="1" tilewidth="20" tileheight="20"><image source="../quarters.png"/></tileset>)";
    SpriteFrameCache& cache = SpriteFrameCache::instance();
};

TEST_F(PictureFilesTest, MissingAndCorruptPicturesGiveNullAndALogLine) {
    const std::string good = *assets::read("quarters.png");
    std::string damaged = good;
    damaged[good.size() / 2] ^= 1;
    for (const std::string& bytes : {std::string(), std::string("no picture"), good.substr(0, 60), damaged}) {
        writeFile("bad.png", bytes);
        log.clear();
        EXPECT_FALSE(Sprite::create("bad.png"));
        EXPECT_THAT(log, HasSubstr("bad.png"));
    }
    EXPECT_FALSE(NineSlice::create("absent.png"));
    EXPECT_EQ(scene->addChild(Sprite::createOrBlank("absent.png"))->getContentSize(), Size());
    EXPECT_THAT(assets::missing(), ElementsAre("absent.png"));

    place(Sprite::create("quarters.png"), {0, 0});
    writeFile("quarters.png", "spoilt before its first draw");
    render();
    EXPECT_EQ(at(5, 5), kNothing);
    EXPECT_THAT(log, HasSubstr("quarters.png"));
}

using namespace std::string_literals;

// A JFIF header, then a frame header of 20,000 x 20,000; and a bitmap's headers of 30,000 x 30,000.
const std::string kHugeJpeg = "\xff\xd8\xff\xe0\0\x10JFIF\0\1\1\0\0\1\0\1\0\0\xff\xc0\0\x11\x08\x4e\x20\x4e\x20\3"s +
                              "\1\x22\0\2\x11\1\3\x11\1\xff\xda"s + std::string(300, '\0');
int saveJpeg(SDL_Surface* surface, const char* file) {
    constexpr int kQuality = 90;
    return IMG_SaveJPG(surface, file, kQuality);
}

int saveBmp(SDL_Surface* surface, const char* file) {
    return SDL_SaveBMP(surface, file);
}

const std::string kHugeBmp =
    "BM\x76\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x30\x75\0\0\x30\x75\0\0\1\0\x18\0"s + std::string(88, '\0');

TEST_F(PictureFilesTest, PicturesAreMeasuredByTheirHeadersAndRefusedBeyondTheLongestSide) {
    const int side = PictureTexture::maxSide();
    EXPECT_LE(side, PictureTexture::kMaxSide);
    const auto sideOf = [&](const std::string& name, int width, int height) {
        Image(width, height).savePng(folder.path() + name);
        return *files::read(folder.path() + name);
    };
    const std::string jpeg = savedAs("a.jpg", kRed, saveJpeg);
    const std::string bmp = savedAs("a.bmp", kBlue, saveBmp);
    const std::string tga = "\0\0\2\0\0\0\0\0\0\0\0\0\x20\0\x20\0\x20\0"s + std::string(4096, '\xff');
    EXPECT_EQ(Image::probe(jpeg), Size(40, 40));
    EXPECT_EQ(Image::probe(bmp), Size(40, 40));
    EXPECT_EQ(Image::probe(sideOf("long.png", side, 1), side), Size(side, 1));
    for (const std::string& refused :
         {sideOf("longer.png", side + 1, 1), kHugeJpeg, kHugeBmp, tga, jpeg.substr(0, 100)}) {
        EXPECT_FALSE(Image::probe(refused, side));
        EXPECT_FALSE(Image::decode(refused, side));
    }
    // Drawn as before.
    writeFile("red.jpg", jpeg);
    writeFile("blue.bmp", bmp);
    place(Sprite::create("red.jpg"), {0, 0});
    place(Sprite::create("blue.bmp"), {50, 0});
    render();
    EXPECT_THAT(at(20, 20), IsColor(255, 0, 0));
    EXPECT_THAT(at(70, 20), IsColor(0, 0, 255));
}

// An update may install a damaged picture; it gives way to the packaged copy, at its header or at its first draw.
TEST_F(PictureFilesTest, ADamagedCopyIsReportedOnceAndTheNextCopyServesInItsPlace) {
    const std::string update = folder.path() + "update/";
    files::makeFolders(update);
    assets::setSearchPaths({update});
    std::vector<std::string> reported;
    assets::setDamageHandler([&](const std::string& path) { reported.push_back(path); });
    writePlain("logo.png", kRed);
    writePlain("card.png", kBlue);
    files::replace(update + "logo.png", kHugeJpeg);
    const std::string bmp = savedAs("a.bmp", kGreen, saveBmp);
    // Its header is whole, its pixels cut short.
    files::replace(update + "card.png", bmp.substr(0, bmp.size() / 2));

    place(Sprite::create("logo.png"), {0, 0});
    place(Sprite::create("logo.png"), {50, 0});
    place(Sprite::create("card.png"), {100, 0});
    render();
    EXPECT_EQ(at(20, 20), kRed);
    EXPECT_EQ(at(70, 20), kRed);
    EXPECT_EQ(at(120, 20), kBlue);
    EXPECT_THAT(reported, ElementsAre(update + "logo.png", update + "card.png"));
    EXPECT_THAT(assets::missing(), testing::IsEmpty());

    // The update's file is used again once another is written in its place.
    scene->removeAllChildren();
    textures.removeAllTextures();
    place(Sprite::create("card.png"), {100, 0});
    writePlain("update/logo.png", kGreen);
    place(Sprite::create("logo.png"), {0, 0});
    render();
    EXPECT_EQ(at(20, 20), kGreen);
    EXPECT_EQ(at(120, 20), kBlue);
    EXPECT_EQ(reported.size(), 2u);
    assets::setDamageHandler({});
}

TEST_F(PictureFilesTest, PicturesBeyondTheTotalWaitUntilOthersMakeRoom) {
    constexpr std::size_t kDrawnPicture = 40 * 40 * 4;
    textures.setMaxResidentBytes(2 * kDrawnPicture);
    for (const char* name : {"a.png", "b.png", "c.png"}) writePlain(name, kRed);
    place(Sprite::create("a.png"), {0, 0});
    Sprite* second = place(Sprite::create("b.png"), {50, 0});
    place(Sprite::create("c.png"), {100, 0});
    render();
    render();
    EXPECT_EQ(textures.residentBytes(), 2 * kDrawnPicture);
    EXPECT_EQ(at(120, 20), kNothing);
    EXPECT_THAT(log, HasSubstr("no room to draw picture \"c.png\""));

    second->removeFromParent();
    render();
    EXPECT_EQ(at(120, 20), kRed);
    EXPECT_EQ(textures.residentBytes(), 2 * kDrawnPicture);
    textures.setMaxResidentBytes(TextureCache::kMaxResidentBytes);
}

TEST_F(PictureFilesTest, TheCacheSharesTexturesAndDropsOnlyUnusedOnes) {
    writePlain("red.png", kRed);
    const Ref<Sprite> user = Sprite::create("quarters.png");
    scene->addChild(Sprite::create("red.png"));
    render();
    scene->removeAllChildren();
    textures.removeUnusedTextures();
    EXPECT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures.addImage("quarters.png").get(), user->getTexture());
}

TEST_F(PictureFilesTest, BeyondItsBudgetTheCacheLetsGoOfTheUnusedPicturesAskedForLongestAgo) {
    constexpr std::size_t kDrawnPicture = 40 * 40 * 4;
    textures.setBudget(3 * kDrawnPicture);
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) writePlain(name, kRed);
    const Ref<Sprite> user = place(Sprite::create("a.png"), {0, 0});
    place(Sprite::create("b.png"), {50, 0});
    place(Sprite::create("c.png"), {100, 0});
    const WeakRef<Texture> b = textures.addImage("b.png");
    const WeakRef<Texture> c = textures.addImage("c.png");
    render();
    scene->removeAllChildren();
    textures.addImage("b.png");
    place(Sprite::create("d.png"), {0, 50});
    render();
    EXPECT_EQ(textures.residentBytes(), 4 * kDrawnPicture);

    // Within the budget again: the first picture is in use and the second was asked for since.
    textures.addImage("e.png");
    EXPECT_FALSE(c);
    EXPECT_TRUE(b);
    EXPECT_EQ(textures.residentBytes(), 3 * kDrawnPicture);
    EXPECT_EQ(textures.addImage("a.png").get(), user->getTexture());
    render();
    EXPECT_THAT(quartersAt(0, 50), ElementsAre(kRed, kRed, kRed, kRed));
    textures.setBudget(TextureCache::kBudget);
}

TEST_F(PictureFilesTest, FrameListsOfEachFormatPlaceTrimmedAndRotatedFrames) {
    ASSERT_TRUE(loadFrames(R"(
        <key>numbered</key><dict>
            <key>x</key><integer>20</integer><key>y</key><integer>0</integer>
            <key>width</key><integer>20</integer><key>height</key><integer>20</integer>
            <key>offsetX</key><real>-10</real><key>offsetY</key><real>10</real>
            <key>originalWidth</key><integer>40</integer><key>originalHeight</key><integer>40</integer></dict>
        <key>rotated</key><dict>
            <key>frame</key><string>{{0,0},{20,40}}</string><key>rotated</key><true/>
            <key>offset</key><string>{10,0}</string><key>sourceSize</key><string>{40,40}</string></dict>
        <key>whole</key><dict><key>textureRect</key><string>{{0, 0}, {40, 40}}</string></dict>)"));
    place(Sprite::createWithSpriteFrameName("numbered"), {0, 0});
    place(Sprite::createWithSpriteFrameName("rotated"), {50, 0});
    place(Sprite::createWithSpriteFrameName("whole"), {100, 0});
    place(Sprite::createWithSpriteFrameName("numbered"), {150, 0})->setFlipX(true);
    render();
    EXPECT_THAT(quartersAt(0, 0), ElementsAre(kGreen, kNothing, kNothing, kNothing));
    EXPECT_THAT(quartersAt(50, 0), ElementsAre(kNothing, kGreen, kNothing, kRed));
    EXPECT_THAT(quartersAt(100, 0), ElementsAre(kRed, kGreen, kBlue, kYellow));
    EXPECT_THAT(quartersAt(150, 0), ElementsAre(kNothing, kGreen, kNothing, kNothing));
}

TEST_F(PictureFilesTest, TheFrameCacheRecordsOnlyTheNamesItAdded) {
    const std::string frame = "<dict><key>frame</key><string>{{0,0},{9,9}}</string></dict>";
    loadFrames("<key>a</key>" + frame);
    cache.clearAddedNames();
    loadFrames("<key>a</key>" + frame + "<key>b</key>" + frame);
    std::string tooMany;
    for (int i = 0; i < 20'000; ++i) tooMany += "<b/>";
    for (const std::string& corrupt : {"<key>c</key>"s, "<key>c</key><dict/>"s, "<unclosed>"s, tooMany}) {
        EXPECT_FALSE(loadFrames("<key>d</key>" + frame + corrupt)) << corrupt.substr(0, 20);
    }
    EXPECT_THAT(log, HasSubstr("sheet.plist"));
    EXPECT_THAT(cache.addedNames(), ElementsAre("b"));

    cache.removeSpriteFrameByName("b");
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("b"));
}

TEST_F(PictureFilesTest, TileMapsOfEachEncodingAreDrawn) {
    for (const char* data : {
             R"(<data encoding="csv"> 4,3, 0,1 </data>)",
             R"(<data><tile gid="4"/><tile gid="3"/><tile/><tile gid="1"/></data>)",
             R"(<data encoding="base64"> BAAAAAMAAAAAAAAAAQAAAA== </data>)",
             R"(<data encoding="base64" compression="zlib">eJxjYWBgYGaAAEYgBgAAeAAJ</data>)",
             R"(<data encoding="base64" compression="gzip">H4sIAAAAAAACA2NhYGBgZoAARiAGAEeyqPcQAAAA</data>)",
         }) {
        const Ref<TileMap> map = loadMap(data);
        ASSERT_TRUE(map) << data;
        EXPECT_EQ(map->getContentSize(), Size(40, 40));
        scene->removeAllChildren();
        scene->addChild(map);
        render();
        EXPECT_THAT(quartersAt(0, 0), ElementsAre(kYellow, kBlue, kNothing, kRed)) << data;
    }
}

TEST_F(PictureFilesTest, TilesOfASeparateTileSetCanBeTurned) {
    writeFile("big.tsx", R"(<tileset tilewidth="40" tileheight="40"><image source="quarters.png"/></tileset>)");
    // Tile 7 transposed and flipped sideways, which is a quarter turn clockwise; 8 is in no set.
    scene->addChild(
        loadMap(R"(<data encoding="csv">0,8,2684354567,0</data>)", R"(<tileset firstgid="7" source="../big.tsx"/>)"));
    render();
    EXPECT_THAT(quartersAt(0, 0), ElementsAre(kBlue, kRed, kYellow, kGreen));
}

TEST_F(PictureFilesTest, CorruptTileMapsGiveNullAndALogLine) {
    for (const char* data :
         {"", "<data", R"(<data encoding="csv">1,2,3</data>)", R"(<data encoding="csv">1,x,3,4</data>)",
          R"(<data encoding="base64">!!!!</data>)", R"(<data encoding="base64"/>)",
          R"(<data encoding="base64" compression="zlib">AAAA</data>)"}) {
        log.clear();
        EXPECT_FALSE(loadMap(data)) << data;
        EXPECT_THAT(log, HasSubstr("a.tmx"));
    }
    EXPECT_FALSE(loadMap(R"(<data encoding="csv">1,2,3,4</data>)",
                         R"(<tileset tilewidth="0" tileheight="20"><image source="../quarters.png"/></tileset>)"));
}

// Of `width` x `height` cells of 20 points, each layer tile 1 everywhere, with `more` inside.
std::string mapOf(int width, int height, int layers, int tileSets = 1, const std::string& more = "") {
    std::string xml = "<map orientation=\"orthogonal\" width=\"" + std::to_string(width) + "\" height=\"" +
                      std::to_string(height) + "\" tilewidth=\"20\" tileheight=\"20\">";
    for (int set = 0; set < tileSets; ++set) {
        xml += "<tileset firstgid=\"" + std::to_string(1 + 4 * set) +
               R"(" tilewidth="20" tileheight="20"><image source="../quarters.png"/></tileset>)";
    }
    std::string cells = "1";
    for (int cell = 1; cell < width * height; ++cell) cells += ",1";
    for (int layer = 0; layer < layers; ++layer) xml += R"(<layer><data encoding="csv">)" + cells + "</data></layer>";
    return xml + more + "</map>";
}

// Of `side` x `side` cells of one point, whose one tile is the whole 40-point picture, in each cell where `drawn` says
// so, in one layer.
std::string pointCells(int side, const std::function<bool(int column, int row)>& drawn) {
    std::string cells;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) cells += drawn(column, row) ? "1," : "0,";
    }
    cells.pop_back();
    return "<map orientation=\"orthogonal\" width=\"" + std::to_string(side) + "\" height=\"" + std::to_string(side) +
           R"(" tilewidth="1" tileheight="1"><tileset firstgid="1" tilewidth="40" tileheight="40">)"
           R"(<image source="../quarters.png"/></tileset><layer><data encoding="csv">)" +
           cells + "</data></layer></map>";
}

// Of 3 x 2 cells of 20 points in `layers` layers, each tile the whole picture and four cells large.
std::string doubleTiles(int layers) {
    std::string xml = R"(<map orientation="orthogonal" width="3" height="2" tilewidth="20" tileheight="20">)"
                      R"(<tileset firstgid="1" tilewidth="40" tileheight="40"><image source="../quarters.png"/>)"
                      "</tileset>";
    for (int layer = 0; layer < layers; ++layer) xml += R"(<layer><data encoding="csv">1,1,1,1,1,1</data></layer>)";
    return xml + "</map>";
}

// Of 5 x 4 cells of 10 points: a ground of the picture's small tiles in every cell, and in a layer over it one tile
// that is the whole picture, from a second set.
std::string groundAndOneLargeTile() {
    std::string ground = "1";
    std::string over = "17";
    for (int cell = 1; cell < 20; ++cell) ground += ",1", over += ",0";
    return R"(<map orientation="orthogonal" width="5" height="4" tilewidth="10" tileheight="10">)"
           R"(<tileset firstgid="1" tilewidth="10" tileheight="10"><image source="../quarters.png"/></tileset>)"
           R"(<tileset firstgid="17" tilewidth="40" tileheight="40"><image source="../quarters.png"/></tileset>)"
           R"(<layer><data encoding="csv">)" +
           ground + R"(</data></layer><layer><data encoding="csv">)" + over + "</data></layer></map>";
}

// Of 3 x 2 cells of 20 points in two layers, tile 1 everywhere, with `sets` tile sets that all begin at tile 1.
std::string setsOverOneAnother(int sets) {
    std::string xml = R"(<map orientation="orthogonal" width="3" height="2" tilewidth="20" tileheight="20">)";
    for (int set = 0; set < sets; ++set) {
        xml += R"(<tileset firstgid="1" tilewidth="20" tileheight="20"><image source="../quarters.png"/></tileset>)";
    }
    for (int layer = 0; layer < 2; ++layer) xml += R"(<layer><data encoding="csv">1,1,1,1,1,1</data></layer>)";
    return xml + "</map>";
}

std::string repeated(std::string_view part, std::size_t count) {
    std::string whole;
    for (std::size_t i = 0; i < count; ++i) whole += part;
    return whole;
}

// An update may install a map of millions of cells, which would take gigabytes and minutes: it is counted before it is
// read, and one beyond the bounds gives way to the packaged copy.
TEST_F(PictureFilesTest, AMapBeyondItsBoundsIsDamagedAndTheNextCopyServes) {
    const std::string update = folder.path() + "update/";
    files::makeFolders(update + "maps");
    assets::setSearchPaths({update});
    std::vector<std::string> reported;
    assets::setDamageHandler([&](const std::string& path) { reported.push_back(path); });
    ASSERT_TRUE(loadMap(R"(<data encoding="csv">4,3,0,1</data>)"));

    const struct {
        std::string map;
        Size size;
    } cases[] = {
        // The largest in one layer, and in all that a map may have.
        {mapOf(128, 128, 1), {2560, 2560}},
        {mapOf(64, 32, TmxMap::kMaxLayers, TmxMap::kMaxTileSets), {1280, 640}},
        // Too many layers, tile sets, cells in one layer and in all, elements or bytes.
        {mapOf(2, 2, TmxMap::kMaxLayers + 1), {40, 40}},
        {mapOf(2, 2, 1, TmxMap::kMaxTileSets + 1), {40, 40}},
        {mapOf(128, 129, 1), {40, 40}},
        {mapOf(64, 64, 5), {40, 40}},
        {mapOf(2, 2, 1, 1, "<objectgroup>" + repeated("<object/>", TmxMap::kMaxElements) + "</objectgroup>"), {40, 40}},
        {mapOf(2, 2, 1, 1, "<!--" + std::string(TmxMap::kMaxBytes, ' ') + "-->"), {40, 40}},
        // Tiles larger than their cells count by the cells that they cover where they lie over one another, not where
        // they lie apart or are in no tile set.
        {doubleTiles(2), {60, 40}},
        {doubleTiles(3), {40, 40}},
        {pointCells(128, [](int column, int row) { return column % 40 == 0 && row % 40 == 0; }), {128, 128}},
        {pointCells(128, [](int column, int row) { return column % 40 == 0 && row % 40 < 8; }), {128, 128}},
        {pointCells(128, [](int column, int row) { return column % 40 == 0 && row % 40 < 9; }), {40, 40}},
        {pointCells(128, [](int, int) { return true; }), {40, 40}},
        // Each set counts by the size of its own tiles, and a cell that several sets claim is drawn by each.
        {groundAndOneLargeTile(), {50, 40}},
        {setsOverOneAnother(4), {60, 40}},
        {setsOverOneAnother(5), {40, 40}},
    };
    std::size_t refused = 0;
    for (const auto& [map, size] : cases) {
        files::replace(update + "maps/a.tmx", map);
        const Ref<TileMap> loaded = TileMap::create("maps/a.tmx");
        ASSERT_TRUE(loaded) << map.substr(0, 100);
        EXPECT_EQ(loaded->getContentSize(), size) << map.substr(0, 100);
        if (size == Size(40, 40)) ++refused;
        EXPECT_EQ(reported.size(), refused) << map.substr(0, 100);
    }
    EXPECT_THAT(reported, testing::Each(update + "maps/a.tmx"));
    EXPECT_THAT(log, HasSubstr("cells"));

    // The packaged copy is drawn.
    scene->addChild(TileMap::create("maps/a.tmx"));
    render();
    EXPECT_THAT(quartersAt(0, 0), ElementsAre(kYellow, kBlue, kNothing, kRed));
    assets::setDamageHandler({});
}

// However large the map, a frame costs only what is in view; a tile larger than its cell shows beyond it.
TEST_F(PictureFilesTest, OnlyTheCellsInViewAreDrawn) {
    TmxMap map{.columns = 4096, .rows = 4096, .cellSize = {20, 20}};
    map.tileSets.push_back(
        {.texture = textures.addImage("quarters.png"), .tileSize = {20, 20}, .columns = 2, .rows = 2});
    map.tileSets.push_back(
        {.firstId = 5, .texture = textures.addImage("quarters.png"), .tileSize = {40, 40}, .columns = 1, .rows = 1});
    TmxLayer& layer = map.layers.emplace_back();
    layer.cells.resize(std::size_t{4096} * 4096);
    const auto cell = [&](int column, int rowFromTop) -> std::uint32_t& {
        return layer.cells[static_cast<std::size_t>(rowFromTop) * 4096 + column];
    };
    // The four tiles in the top-right corner, and the whole picture as one tile, left of the screen's edge.
    cell(4094, 0) = 1, cell(4095, 0) = 2, cell(4094, 1) = 3, cell(4095, 1) = 4;
    cell(4088, 5) = 5;
    // The corner at (140, 140) on the screen.
    place(makeRef<TileMap>("big.tmx", std::move(map)), {140 - 4096 * 20, 140 - 4096 * 20});

    const auto start = std::chrono::steady_clock::now();
    render();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_THAT(quartersAt(100, 100), ElementsAre(kRed, kGreen, kBlue, kYellow));
    EXPECT_EQ(at(10, 50), kGreen);
    EXPECT_EQ(at(10, 30), kYellow);
    EXPECT_EQ(at(30, 30), kNothing);
}

}  // namespace
}  // namespace kavo::test
