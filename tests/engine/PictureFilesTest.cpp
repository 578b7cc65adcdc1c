#include "engine/PixelFixture.h"
#include "render/NineSlice.h"
#include "render/TileMap.h"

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
    for (const char* corrupt : {"<key>c</key>", "<key>c</key><dict/>", "<unclosed>"}) {
        EXPECT_FALSE(loadFrames("<key>d</key>" + frame + corrupt)) << corrupt;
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

}  // namespace
}  // namespace kavo::test
