/*
 * Puts the beast screens and their dialogs into the lobby of a running game, taps through them and
 * checks what they draw and send. The fixture first writes the two beast tables to temporary
 * files, loads them through the real loaders into the global tables, then gives the account five
 * beasts and some mushrooms. The tests reach widgets by numeric tag, change state through taps
 * that the server answers or through packets pushed straight to the client, and read back texts,
 * colours and counts. Table rows, beast ids and list positions are separate numbers here, so index
 * 2, id 13 and template 3 are all the tiger.
 */
#include "server/player/Beasts.h"

#include <fstream>

#include "core/data/File7zStream.h"
#include "core/data/PackedFile.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/ResourceTables.h"
#include "core/data/tables/SkillTables.h"
#include "core/data/tables/TableFiles.h"
#include "equipment/beasts/CLayerSummonList.h"
#include "equipment/beasts/CLayerZhs.h"
#include "equipment/beasts/CLayerZhsDevelop.h"
#include "equipment/beasts/CLayerZhsDlg.h"
#include "equipment/beasts/CLayerZhsckDlg.h"
#include "equipment/beasts/CLayerZhsckDlg2.h"
#include "main/lobby/CLayerLobby2.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "server/player/MushroomStock.h"
#include "support/MainTest.h"
#include "support/TempFolder.h"
#include "ui/layout/FindWidget.h"
#include "ui/text/TextStyle.h"
#include "world/mushroom/CMushroomMgr.h"

namespace kavo::test {
namespace {

using Mode = CLayerSummonList::Mode;

enum Template : std::uint32_t { kPhoenix = 1, kTortoise, kTiger, kOfUnknownType, kWithoutRows };

// Gives the four bytes of the value in the machine's own byte order, which is also how the row
// builders below lay out their numbers.
std::string word(std::uint32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// A row of the beast table as the file holds it: 150 bytes, with its texts in fields of fixed size.
std::string beastRow(std::uint32_t id, std::string name, std::uint8_t type, std::uint8_t energy, std::uint32_t skillId,
                     std::string description) {
    // resize pads a short text with zero bytes and cuts a long one, so the fields after it keep
    // their offsets: 4 + 40 + 1 + 1 + 4 + 100 = 150.
    name.resize(40);
    description.resize(100);
    return word(id) + name + char(type) + char(energy) + word(skillId) + description;
}

// A counted list of picture names under the beast's id.
std::string resourceRow(std::uint32_t id, const std::vector<std::string>& names) {
    std::string row = word(id) + word(static_cast<std::uint32_t>(names.size()));
    for (const std::string& name : names) row.append(name).push_back('\0');
    return row;
}

// Builds a table file, with the row count first and the rows after it, packs it and runs the given
// loader on it. The loader fills g_tables, so a table must be loaded before a screen looks
// anything up in it.
void loadTable(void (*loader)(File7zStream&, GameTables&), const std::vector<std::string>& rows) {
    std::string payload = word(static_cast<std::uint32_t>(rows.size()));
    for (const std::string& row : rows) payload += row;
    const TempFolder folder;
    const std::string path = folder / "table.bin";
    // The unnamed ofstream is destroyed at the end of this statement, which flushes and closes the
    // file before the next line opens it for reading. The folder is declared before the stream, so
    // it outlives it.
    std::ofstream(path, std::ios::binary) << PackedFile{0, payload}.pack().value();
    File7zStream stream(File7zStream::Mode::ReadPath, path);
    loader(stream, g_tables);
}

class BeastsTest : public MainTest {
protected:
    void prepare(server::Account& account) override {
        // A skill's figure starts at value and gains growth per level: skill 1 shows 100 at level
        // 1 and 125 at level 2.
        g_tables.skills.push_back({.id = 1, .effect = SkillEffect::MagicAttack, .value = 100, .growth = 25});
        g_tables.skills.push_back({.id = 2, .effect = SkillEffect::DefenceUp, .value = 40, .growth = 5});
        // No server publishes the two beast tables, so the test reads them from files of its own.
        loadTable(LoadSummonInfocfg,
                  {beastRow(kPhoenix, "Sun Phoenix", 0, 3, 1, "Scorches the enemy for %d magic damage."),
                   beastRow(kTortoise, "Jade Tortoise", 1, 2, 2, "Raises the party's defence by %d."),
                   beastRow(kTiger, "Storm Tiger", 0, 4, 1, "Calls down lightning for %d magic damage."),
                   beastRow(kOfUnknownType, "Chimera", 2, 1, 1, "%d")});
        std::vector<std::string> resources;
        // The names are copied into std::string so that the suffixes can be added with +. The id
        // counts up along with them from kPhoenix, so this order must match the order of the enum.
        for (std::uint32_t id = kPhoenix; const std::string name : {"phoenix", "tortoise", "tiger"}) {
            resources.push_back(resourceRow(id++, {name, name + "_icon", name + "_position", name + "_large"}));
        }
        // This row has one name where the others have four, which leaves the beast without an
        // icon.
        resources.push_back(resourceRow(kOfUnknownType, {"chimera"}));
        loadTable(LoadZhaohuanshouziyuaninfocfg, resources);
        ASSERT_EQ(g_vsummoninfo.size(), 4u);
        ASSERT_EQ(g_vzhaohuanshouziyuaninfo.size(), 4u);

        // The client's list keeps this order, and the tests address it by index from 0. Only the
        // phoenix has a position at first. The last beast refers to a template that neither table
        // contains.
        account.features.get<server::OwnedBeasts>().list = {
            {.id = 11, .templateId = kPhoenix, .exp = 960, .position = 1},
            {.id = 12, .templateId = kTortoise, .exp = 122880},
            {.id = 13, .templateId = kTiger, .exp = 950},
            {.id = 14, .templateId = kOfUnknownType},
            {.id = 15, .templateId = kWithoutRows},
        };
        // One count for each kind of mushroom. The second is zero so that feeding from an empty
        // stock can be tried.
        account.features.get<server::MushroomStock>().counts = {2, 0, 1, 1};
    }

    // Returns a reference to a node that the lobby holds, since the Ref passed in is often a
    // temporary. The reference must not be used once the screen has been removed from its parent.
    template <class Screen>
    Screen& open(const Ref<Screen>& screen) {
        return *state().screen<CLayerLobby2>()->addChild(screen, 100);
    }

    void tapBeast(std::size_t index) { tap(button("empty.png").in<CLayerSummonList>().nth(index)); }
    bool isGrey(const std::string& name) {
        return waitFor(picture("gficons/" + name + "_icon.png")).getColor() == kGreyedOut;
    }
    // Counts the nodes tagged 120006 to 120017, a range of twelve, which is as far as the capacity
    // can grow.
    std::size_t pips() const {
        return count(Query("pip", [](const Node& node) { return node.getTag() >= 120006 && node.getTag() <= 120017; }));
    }
};

TEST_F(BeastsTest, ThePositionsShowTheirBeastsAndLeadToTheDialogs) {
    // The tags of the second position are those of the first plus 10: bar 120026 and 120036,
    // button 120029 and 120039.
    enum { kValue = 120024, kBar = 120026, kFirstButton = 120029, kSecondBar = 120036, kSecondButton = 120039 };
    enum { kDetailBack = 140001, kChange = 150007, kDetail, kListBack = 200001 };
    open(CLayerZhs::create());
    // 960 exp puts the phoenix at level 2, hence 100 + 25 = 125.
    EXPECT_EQ(textOf(tag(kValue)), "125");
    EXPECT_FLOAT_EQ(waitFor(tag(kBar)).getScaleX(), 0.5f);
    EXPECT_TRUE(sees("for 125 magic damage"));
    EXPECT_TRUE(sees(picture("etc/knight_learn_skill_mdamage.png")));
    screenshot("beasts");

    tap(button(kFirstButton));
    screenshot("beasts_position");
    tap(button(kDetail));
    EXPECT_FALSE(sees<CLayerZhsckDlg2>());
    EXPECT_TRUE(sees(text("Sun Phoenix").in<CLayerZhsckDlg>()));
    screenshot("beasts_detail");
    tap(button(kDetailBack));
    tap(button(kFirstButton));
    tap(button(kChange));
    tap(button(kListBack));

    tap(button(kSecondButton));
    tapBeast(1);
    // In the list opened from a position, choice() is the beast's id. In development mode, tested
    // further down, it is the index in the list.
    EXPECT_EQ(waitFor<CLayerSummonList>().choice(), 12u);
    tap(button(kListBack));
    // Result 0, beast 12, position 2. The tortoise then shows 40 + 10 * 5 = 90.
    push(Packet(msg::PlaceBeast).writeU8(0).writeU32(12).writeU8(2));
    EXPECT_TRUE(sees("defence by 90"));
    EXPECT_EQ(waitFor(tag(kSecondBar)).getScaleX(), 1);

    tap(button(kSecondButton));
    // Empties the list while the position dialog is open. The detail button then closes that
    // dialog and opens nothing in its place.
    g_pMyInfo->beasts.list.clear();
    tap(button(kDetail));
    EXPECT_FALSE(sees<CLayerZhsckDlg2>());
    EXPECT_FALSE(sees<CLayerZhsckDlg>());
}

// The dialogs give a skill's icon only its texture; the beast screen gives it the whole picture.
TEST_F(BeastsTest, OnlyTheBeastScreenFitsTheIconToItsPicture) {
    // A cut that no refresh would choose by itself, so it shows afterwards whether the refresh
    // replaced the rectangle or left it alone.
    constexpr Rect kCut{0, 0, 30, 22};
    constexpr std::string_view kIcon = "etc/knight_learn_skill_mdamage.png";
    CLayerZhs& screen = open(CLayerZhs::create());
    auto* onScreen = widget<Sprite>(&screen, 120030);
    onScreen->setTextureRect(kCut);
    screen.RefreshSummon();
    EXPECT_EQ(onScreen->getPictureName(), kIcon);
    EXPECT_EQ(onScreen->getTextureRect().size(), onScreen->getTexture()->getContentSize());

    const Ref<CLayerZhsckDlg> detail = CLayerZhsckDlg::create();
    const Ref<CLayerZhsckDlg2> position = CLayerZhsckDlg2::create(1, 11);
    // Both dialogs are refreshed in each pass, but only the icon of the current one is cut and
    // checked. The Refs above keep the dialogs alive, as they are never added to a parent.
    for (const auto& [dialog, tag] : {std::pair<Node*, int>{detail.get(), 140009}, {position.get(), 150006}}) {
        auto* icon = widget<Sprite>(dialog, tag);
        icon->setTextureRect(kCut);
        detail->SetSummonInfo(0);
        position->RefreshSummon(11);
        EXPECT_EQ(icon->getPictureName(), kIcon) << tag;
        EXPECT_EQ(icon->getTextureRect(), kCut) << tag;
    }
}

// Buys one point, then the remaining eight. Together they cost the 900 that was quoted for all
// nine at a capacity of 3.
TEST_F(BeastsTest, CapacityIsBoughtByThePointOrUpToTwelve) {
    enum { kEnergy = 120004, kCountdown, kBuy = 120018, kFillUpPrice = 130002, kFillUp = 130004, kOk };
    open(CLayerZhs::create());
    const std::uint32_t crystals = g_pMyInfo->crystals;
    EXPECT_EQ(pips(), 3u);
    tap(button(kBuy));
    EXPECT_EQ(textOf(tag(kFillUpPrice)), "900");
    screenshot("beasts_buy");
    tap(button(kOk));
    EXPECT_EQ(textOf(tag(kEnergy)), "3/4");
    waitFor(tag(kCountdown).with(text("59:59")));

    tap(button(kBuy));
    tap(button(kFillUp));
    tap(button(kOk));
    EXPECT_EQ(textOf(tag(kEnergy)), "3/12");
    EXPECT_EQ(g_pMyInfo->crystals, crystals - 900);
    // At twelve there is nothing left to buy, so the button opens no dialog.
    tap(button(kBuy));
    EXPECT_FALSE(sees<CLayerZhsDlg>());

    // A reply that ends after its first byte must leave the figures as they were.
    push(Packet(msg::BuyBeastCapacity).writeU8(0));
    EXPECT_EQ(textOf(tag(kEnergy)), "3/12");
    push(Packet(msg::Beasts).writeU8(200).writeU8(12).writeU32(0).writeU8(0));
    EXPECT_EQ(pips(), 12u);
}

// Grey marks a beast that is placed or chosen. The phoenix is grey for its position, the tiger
// only until another beast is tapped.
TEST_F(BeastsTest, TheListGreysThePlacedAndTheChosenAndCopesWithMissingRows) {
    CLayerSummonList& list = open(CLayerSummonList::create(Mode::Development));
    tapBeast(2);
    EXPECT_EQ(list.choice(), 2u);
    EXPECT_TRUE(isGrey("phoenix") && !isGrey("tortoise") && isGrey("tiger"));
    EXPECT_TRUE(sees(picture("icons/main_select_1.png")));
    screenshot("beasts_list");
    tapBeast(4);
    EXPECT_EQ(list.choice(), 4u);
    EXPECT_FALSE(isGrey("tiger"));
    // A beast whose row names no icon still shows where it stands.
    g_pMyInfo->beasts.list[3].position = 2;
    // The position was written straight into the player's data, so the list has to be told to draw
    // itself again.
    list.RefreshList();
    EXPECT_EQ(count(picture("icons/main_select_2.png")), 1u);
    // The next list has the same buttons and pictures, so this one must go first or the queries
    // would match both. The reference is dead from here on.
    list.removeFromParent();

    // In view mode a placed beast is not greyed, and a tap leads to the detail dialog.
    open(CLayerSummonList::create(Mode::View));
    EXPECT_FALSE(isGrey("phoenix"));
    EXPECT_FALSE(sees(button(200003)));
    tapBeast(3);
    EXPECT_EQ(textOf(tag(140003)), "12");
    EXPECT_FALSE(sees("Chimera"));
}

TEST_F(BeastsTest, MushroomsRaiseABeastUntilTheStockIsGone) {
    enum { kFirstCount = 150004, kFeedFirst = 150008, kFeedSecond, kUseAll = 150012, kGrowMore, kLevel = 150023 };
    CLayerZhsDevelop& screen = open(CLayerZhsDevelop::create());
    tap(button(kFeedFirst));
    screenshot("beasts_develop_empty");
    // Index 2 is the tiger, id 13. Before this call no beast is chosen, so the first tap had
    // nothing to feed; the next one fails on the empty second stock. Neither may send a request.
    screen.refreshSummon(2);
    tap(button(kFeedSecond));
    EXPECT_TRUE(sent(msg::FeedBeast).empty());
    EXPECT_EQ(textOf(tag(kLevel)), "1");

    tap(button(kFeedFirst));
    // The tiger starts at 950 exp, just short of level 2, which the phoenix already has at 960.
    EXPECT_EQ(textOf(tag(kLevel)), "2");
    EXPECT_EQ(textOf(tag(kFirstCount)), "1");
    screenshot("beasts_develop");

    push(Packet(msg::FeedBeast).writeU32(13));
    push(Packet(msg::FeedBeast).writeU32(13).writeU32(1000).writeU8(2));
    // Neither pushed reply, the one that stops after the beast's id or the longer one, may take
    // mushrooms from the stock.
    EXPECT_EQ(mushrooms().stock, (std::array<std::uint32_t, 4>{1, 0, 1, 1}));

    tap(button(kUseAll));
    // 2450 is 1500 above the starting 950, from the single feeding and the three mushrooms that
    // were left.
    EXPECT_EQ(g_pMyInfo->GetSummonById(13)->exp, 2450u);
    EXPECT_FALSE(sees(button(kUseAll)));
    tap(button(kGrowMore));
    // Compares addresses: the layer on screen must be the one the manager has registered.
    EXPECT_EQ(&waitFor<CLayerMushroom>(), mushrooms().screen());
}

}  // namespace
}  // namespace kavo::test
