#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <random>

#include "core/data/File7zStream.h"
#include "core/data/PackedFile.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/TableFiles.h"
#include "core/login/DownFilePro.h"
#include "core/state/CStateMgr.h"
#include "files/Files.h"
#include "support/HostileServer.h"
#include "support/LoginSteps.h"
#include "support/LongRun.h"
#include "support/SmallDisk.h"
#include "ui/overlays/BusyCircle.h"

namespace kavo::test {
namespace {

std::string temporaryOf(const std::string& table) {
    return files::temporaryPath(table, DownFilePro::kTemporarySuffix);
}

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Result = DownFilePro::Result;
using hostile::AllocationWatch;

constexpr int kUnitSlot = 0;
constexpr int kSkillSlot = 8;
// The tables of rows that list names under an id.
constexpr std::array kResourceSlots = {6, 7, 9, 10, 13, 14, 21};

std::string word(std::uint32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// A table of the resource layout whose rows list millions of empty names: some kilobytes of file, and a few dozen
// bytes of memory for each byte of its payload.
std::string tableOfEmptyNames(std::int32_t version) {
    constexpr std::uint32_t kRows = 31;
    constexpr std::uint32_t kNamesPerRow = 2'000'000;
    std::string payload = word(kRows);
    for (std::uint32_t row = 0; row < kRows; ++row)
        payload += word(row) + word(kNamesPerRow) + std::string(kNamesPerRow, '\0');
    return *PackedFile{version, payload}.pack();
}

Packet chunkMessage(int slot, int sequence, std::string_view bytes) {
    return Packet(msg::TableChunk).writeU8(slot).writeU8(sequence).addBuffer(bytes.data(), bytes.size());
}

class TableDownloadTest : public GameTest {
protected:
    void configure(desktop::Options& options) override {
        options.veteran = true;
        std::filesystem::copy(options.serverFolder, m_published.path(), std::filesystem::copy_options::recursive);
        options.serverFolder = m_published.path();
    }

    std::string published(int slot) const { return m_published / kTableFiles[slot].name; }
    std::string onDevice(int slot) const { return dataFolder() + "game/res/" + kTableFiles[slot].name; }

    void raiseVersion(int slot) {
        PackedFile table = *PackedFile::unpack(*files::read(published(slot)));
        ++table.version;
        files::replace(published(slot), *table.pack());
    }

    void restart() {
        device().restart();
        g_tables = {};
        server().forgetRequests();
    }

    // From the launch to the choice of a server, which asks for the tables.
    void chooseServer() {
        openAccountDialog(*this);
        submitLogin(*this);
        tap(button("login/login_confirm.png"));
    }

    // The wait for the tables ends with this tip, and leaves the server choice up.
    void expectWaitEndsWith(std::string_view tipKey) {
        waitFor(textKey(tipKey), 30 * kFramesPerSecond);
        EXPECT_EQ(BusyCircle::current(), nullptr);
        EXPECT_TRUE(sees(button("login/login_confirm.png")));
        EXPECT_THAT(sent(msg::EnterServer), IsEmpty());
    }

    // The table's download fails with this tip and keeps the old file; the next try saves the published one, and a
    // restart then finds every table current.
    // `makeRoom` mends what made the download fail.
    void expectFailureThenEntry(
        int slot, std::string_view tipKey, const std::function<void()>& makeRoom = [] {}) {
        const auto old = files::read(onDevice(slot));
        restart();
        chooseServer();
        expectWaitEndsWith(tipKey);
        std::string shot = "login-" + std::string(tipKey);
        std::ranges::replace(shot, '_', '-');
        screenshot(shot);
        EXPECT_EQ(files::read(onDevice(slot)), old);

        makeRoom();
        enterChosenServer(*this);
        EXPECT_EQ(files::read(onDevice(slot)), files::read(published(slot)));
        restart();
        playThroughLogin(*this);
        EXPECT_THAT(requestedSlots(), IsEmpty());
    }

    // The published versions, but for the tables of these slots, which no device has.
    Packet versionsWithStale(std::initializer_list<int> staleSlots) const {
        Packet versions(msg::TableVersions);
        for (int slot = 0; slot < static_cast<int>(kTableCount); ++slot) {
            versions.writeU32(std::ranges::find(staleSlots, slot) != staleSlots.end()
                                  ? ~0u
                                  : PackedFile::versionOf(*files::read(published(slot))));
        }
        return versions;
    }

    // The published table, chunk by chunk, as the server sends it when asked.
    void pushTable(int slot) {
        const std::string bytes = *files::read(published(slot));
        server().push(Packet(msg::TableChunk).writeU8(slot).writeU8(0).writeU32(bytes.size()));
        int sequence = 1;
        for (std::size_t at = 0; at < bytes.size(); at += DownFilePro::kChunkSize) {
            server().push(chunkMessage(slot, sequence++, std::string_view(bytes).substr(at, DownFilePro::kChunkSize)));
        }
    }

    std::vector<int> requestedSlots() const {
        std::vector<int> slots;
        for (Packet& request : sent(msg::RequestTable)) slots.push_back(request.readU8());
        return slots;
    }

    TempFolder m_published;
};

TEST_F(TableDownloadTest, OnlyTablesThatAreStaleMissingOrDamagedAreDownloaded) {
    playThroughLogin(*this);
    EXPECT_THAT(requestedSlots(), SizeIs(35));
    restart();
    playThroughLogin(*this);
    EXPECT_THAT(requestedSlots(), IsEmpty());
    EXPECT_FALSE(g_tables.skills.empty());

    raiseVersion(kSkillSlot);
    restart();
    playThroughLogin(*this);
    EXPECT_THAT(requestedSlots(), ElementsAre(kSkillSlot));
    EXPECT_EQ(files::read(onDevice(kSkillSlot)), files::read(published(kSkillSlot)));

    std::filesystem::resize_file(onDevice(0), 100);
    std::filesystem::remove(onDevice(1));
    files::replace(onDevice(2), files::read(onDevice(2))->replace(21, 30, 30, '\xff'));
    files::replace(onDevice(3), "");
    restart();
    playThroughLogin(*this);
    EXPECT_THAT(requestedSlots(), ElementsAre(0, 1, 2, 3));
    EXPECT_FALSE(g_tables.units.empty());
}

TEST_F(TableDownloadTest, ADamagedDownloadKeepsTheOldTableAndTheNextTryEnters) {
    playThroughLogin(*this);
    const auto old = files::read(onDevice(kUnitSlot));
    raiseVersion(kUnitSlot);
    raiseVersion(kSkillSlot);
    const std::string good = *files::read(published(kUnitSlot));
    files::replace(published(kUnitSlot), good.substr(0, good.size() / 2));

    restart();
    chooseServer();
    expectWaitEndsWith("table_refused");
    EXPECT_EQ(files::read(onDevice(kUnitSlot)), old);

    files::replace(published(kUnitSlot), good);
    enterChosenServer(*this);
    EXPECT_THAT(sent(msg::EnterServer), SizeIs(1));
    EXPECT_EQ(files::read(onDevice(kUnitSlot)), good);
}

// The whole table is unpacked and read before it may take the place of the old one.
TEST_F(TableDownloadTest, ATableThatWouldTakeTooMuchMemoryIsRefusedAndNotSaved) {
    playThroughLogin(*this);
    const std::vector<int> slots = isLongRun() ? std::vector<int>(kResourceSlots.begin(), kResourceSlots.end())
                                               : std::vector<int>{kResourceSlots.front()};
    for (const int slot : slots) {
        SCOPED_TRACE(kTableFiles[slot].name);
        const std::string honest = *files::read(published(slot));
        const std::string old = *files::read(onDevice(slot));
        files::replace(published(slot), tableOfEmptyNames(PackedFile::versionOf(honest) + 1));

        restart();
        const AllocationWatch watch;
        chooseServer();
        expectWaitEndsWith("table_refused");
        // The unpacked payload, and what the values read from it may take until they cost too much.
        EXPECT_LT(watch.peakGrowth(), PackedFile::kMaxPayloadSize + File7zStream::kMaxDecodedSize + (32 << 20));
        EXPECT_EQ(files::read(onDevice(slot)), old);
        EXPECT_FALSE(files::exists(temporaryOf(onDevice(slot))));

        files::replace(published(slot), honest);
        restart();
        playThroughLogin(*this);
        EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);
    }
}

// The largest count that a table's first list may state and still be read: each of its rows costs memory even when
// the payload holds no more than the count.
std::uint32_t largestReadableCount(const TableFile& table, const std::string& folder) {
    const std::string path = folder + "/probe.bin";
    std::uint32_t readable = 0;
    for (std::uint32_t step = 1u << 31; step != 0; step >>= 1) {
        files::replace(path, *PackedFile{0, word(readable + step)}.pack());
        File7zStream file(File7zStream::Mode::ReadPath, path);
        GameTables trial;
        table.load(file, trial);
        if (file.good()) readable += step;
    }
    return readable;
}

// Each of them is as large as a table may be, and the game still has room to play.
TEST_F(TableDownloadTest, AllTablesAtTheirBoundLeaveRoomForTheGame) {
    if (!isLongRun()) GTEST_SKIP() << "reads every table at its bound";
    constexpr std::ptrdiff_t kTablesShare = std::ptrdiff_t{320} << 20;
    playThroughLogin(*this);
    const TempFolder probes;
    for (int slot = 0; slot < static_cast<int>(kTableCount); ++slot) {
        const std::int32_t version = PackedFile::versionOf(*files::read(published(slot))) + 1;
        const std::uint32_t count = largestReadableCount(kTableFiles[slot], probes.path());
        files::replace(published(slot), *PackedFile{version, word(count)}.pack());
    }
    restart();
    const AllocationWatch watch;
    playThroughLogin(*this);
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);
    EXPECT_LT(watch.peakGrowth(), kTablesShare);
}

TEST_F(TableDownloadTest, ATableLongerThanItsChunksCanNumberIsRefused) {
    playThroughLogin(*this);
    raiseVersion(kSkillSlot);
    // Past sequence number 255 the next one is 0, which starts a file; the practice server sends no such table.
    std::string file(DownFilePro::kMaxLength + 2 * DownFilePro::kChunkSize, 'x');
    std::vector<Packet> chunks = {Packet(msg::TableChunk).writeU8(kSkillSlot).writeU8(0).writeU32(file.size())};
    for (std::size_t chunk = 1; chunk * DownFilePro::kChunkSize <= file.size(); ++chunk) {
        const std::string_view bytes =
            std::string_view(file).substr((chunk - 1) * DownFilePro::kChunkSize, DownFilePro::kChunkSize);
        chunks.push_back(chunkMessage(kSkillSlot, static_cast<int>(chunk % 256), bytes));
    }
    server().forceReply(msg::RequestTable, chunks);
    expectFailureThenEntry(kSkillSlot, "table_refused");
}

TEST_F(TableDownloadTest, ATableThatCannotBeSavedForAFullDiskSaysSoAndKeepsTheOldOne) {
    playThroughLogin(*this);
    raiseVersion(kSkillSlot);
    SmallDisk disk(dataFolder() + "game/res", 0);
    if (!disk.mounted()) GTEST_SKIP() << "cannot make a small disk here";
    disk.fill();
    expectFailureThenEntry(kSkillSlot, "table_not_saved", [&] { disk.empty(); });
}

// Made after the start, whose set-up would have put the folder back. The disk has room, so it is not blamed.
TEST_F(TableDownloadTest, ATableFolderThatCannotBeWrittenSaysSo) {
    playThroughLogin(*this);
    raiseVersion(kSkillSlot);
    restart();
    const std::string folder = dataFolder() + "game/res";
    std::filesystem::remove_all(folder);
    files::replace(folder, "");
    chooseServer();
    expectWaitEndsWith("folder_unwritable");
    screenshot("login-folder-unwritable");

    restart();
    playThroughLogin(*this);
    EXPECT_EQ(files::read(onDevice(kSkillSlot)), files::read(published(kSkillSlot)));
}

// Only the table belongs at its path, or at the path of its temporary file.
TEST_F(TableDownloadTest, AFolderWhereATableBelongsIsReplaced) {
    playThroughLogin(*this);
    raiseVersion(kUnitSlot);
    for (const std::string& blocked : {onDevice(kSkillSlot), temporaryOf(onDevice(kUnitSlot))}) {
        std::filesystem::remove(blocked);
        std::filesystem::create_directories(blocked + "/inside");
        files::replace(blocked + "/inside/file", "in the way");
    }

    restart();
    playThroughLogin(*this);
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);
    for (const int slot : {kUnitSlot, kSkillSlot}) EXPECT_EQ(files::read(onDevice(slot)), files::read(published(slot)));
    EXPECT_FALSE(std::filesystem::exists(temporaryOf(onDevice(kUnitSlot))));
}

// A server that keeps a table coming without bringing it any closer holds the wait no longer than a silent one.
enum class Stall { Restarts, Versions };

class TableStallTest : public TableDownloadTest, public testing::WithParamInterface<Stall> {
protected:
    Packet versionsWithStaleUnits() const { return versionsWithStale({kUnitSlot}); }
};

TEST_P(TableStallTest, AServerThatStartsOverAndOverEndsTheWait) {
    playThroughLogin(*this);
    restart();
    server().ignoreNext(msg::ChooseServer);
    server().ignoreNext(msg::RequestTable);
    chooseServer();
    const int chosenAt = frames();
    server().push(versionsWithStaleUnits());
    const std::string someBytes(DownFilePro::kChunkSize, 'x');
    waitUntil(
        [&] {
            if ((frames() - chosenAt) % kFramesPerSecond == 0 && GetParam() == Stall::Versions) {
                server().push(versionsWithStaleUnits());
            } else if ((frames() - chosenAt) % kFramesPerSecond == 0) {
                server().push(Packet(msg::TableChunk).writeU8(kUnitSlot).writeU8(0).writeU32(10 * someBytes.size()));
                server().push(chunkMessage(kUnitSlot, 1, someBytes));
            }
            return find(textKey("connect_timeout")) != nullptr;
        },
        30 * kFramesPerSecond);
    EXPECT_LT(frames() - chosenAt, 25 * kFramesPerSecond);
    expectWaitEndsWith("connect_timeout");

    enterChosenServer(*this);
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);
}

// The client waits for every table that it asked for: one that comes twice stands for no other.
TEST_F(TableDownloadTest, ATableSentTwiceDoesNotStandForOneThatNeverCame) {
    playThroughLogin(*this);
    restart();
    server().ignoreNext(msg::ChooseServer);
    server().ignoreNext(msg::RequestTable);
    server().ignoreNext(msg::RequestTable);
    chooseServer();
    server().push(versionsWithStale({kUnitSlot, kSkillSlot}));
    pushTable(kUnitSlot);
    pushTable(kUnitSlot);
    step(2 * kFramesPerSecond);
    EXPECT_THAT(sent(msg::EnterServer), IsEmpty());
    EXPECT_NE(BusyCircle::current(), nullptr);

    pushTable(kSkillSlot);
    waitUntil([this] { return !sent(msg::EnterServer).empty(); });
}

// Before the versions the client has asked for no table: one that comes then stands for none.
TEST_F(TableDownloadTest, ATableBeforeTheVersionsDoesNotEndTheWait) {
    playThroughLogin(*this);
    restart();
    server().ignoreNext(msg::ChooseServer);
    chooseServer();
    pushTable(kUnitSlot);
    step(2 * kFramesPerSecond);
    EXPECT_THAT(sent(msg::EnterServer), IsEmpty());
    EXPECT_NE(BusyCircle::current(), nullptr);

    server().push(versionsWithStale({}));
    waitUntil([this] { return !sent(msg::EnterServer).empty(); });
}

INSTANTIATE_TEST_SUITE_P(, TableStallTest, testing::Values(Stall::Restarts, Stall::Versions),
                         [](const testing::TestParamInfo<Stall>& info) {
                             return info.param == Stall::Restarts ? "Restarts" : "Versions";
                         });

// However the link ends while the tables are awaited, the player hears of it and can try again.
enum class Drop { Close, Reset, MidFrame, Silence };

class TableWaitTest : public GameTest, public testing::WithParamInterface<Drop> {
protected:
    void configure(desktop::Options& options) override { options.veteran = true; }
};

TEST_P(TableWaitTest, ALinkLostWhileTablesAreAwaitedEndsTheWait) {
    openAccountDialog(*this);
    submitLogin(*this);
    server().ignoreNext(msg::ChooseServer);
    tap(button("login/login_confirm.png"));
    const int chosenAt = frames();
    switch (GetParam()) {
        case Drop::Close: server().cutLink(); break;
        case Drop::Reset: server().cutLink(server::PracticeServer::Cut::Reset); break;
        case Drop::MidFrame: server().cutLink(server::PracticeServer::Cut::MidFrame); break;
        case Drop::Silence: break;
    }
    waitFor(textKey("connect_timeout"), 30 * kFramesPerSecond);
    EXPECT_EQ(BusyCircle::current(), nullptr);
    // A link that is gone is noticed at once; one that stays open only after a silence.
    EXPECT_LT(frames() - chosenAt, (GetParam() == Drop::Silence ? 25 : 3) * kFramesPerSecond);

    enterChosenServer(*this);
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);
}

// Its tip, not that of a lost link, says why the wait ended.
TEST_F(TableWaitTest, ALoginRefusedAgainAtTheServerChoiceSaysSo) {
    openAccountDialog(*this);
    submitLogin(*this);
    waitFor(button("login/login_confirm.png"));
    server().cutLink();
    step();
    server().forceReply(Packet(msg::Login).writeU8(1));
    tap(button("login/login_confirm.png"));
    waitFor(textKey("wrong_pass"));
    step(5);
    EXPECT_TRUE(sees(textKey("wrong_pass")));
    EXPECT_EQ(BusyCircle::current(), nullptr);
}

std::string nameOf(const testing::TestParamInfo<Drop>& info) {
    static constexpr std::array kNames = {"Close", "Reset", "MidFrame", "Silence"};
    return kNames.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, TableWaitTest, testing::Values(Drop::Close, Drop::Reset, Drop::MidFrame, Drop::Silence),
                         nameOf);

Packet startChunk(std::size_t length) {
    return Packet(msg::TableChunk).writeU8(0).writeU32(length).rewind();
}

Packet dataChunk(int sequence, const std::string& file) {
    const std::string bytes = file.substr((sequence - 1) * 10240, 10240);
    return Packet(msg::TableChunk).writeU8(sequence).addBuffer(bytes.data(), bytes.size()).rewind();
}

// A valid table file of just this length; what follows its end marker is never read.
std::string tableOfLength(std::size_t length) {
    std::string noise(10'000, '\0');
    std::ranges::generate(noise, [random = std::minstd_rand()]() mutable { return static_cast<char>(random()); });
    std::string file = *PackedFile{1, noise}.pack();
    file.resize(length, '.');
    return file;
}

TEST(DownFilePro, TakesChunksInTheirOrderOnly) {
    const TempFolder folder;
    DownFilePro transfer(folder / "table.bin");
    const auto add = [&](Packet chunk) { return transfer.addbuff(chunk); };

    // A pipe in place of the temporary file is replaced, not waited on.
    ASSERT_EQ(mkfifo(temporaryOf(folder / "table.bin").c_str(), 0600), 0);
    const std::string exact = tableOfLength(10240);
    EXPECT_EQ(add(dataChunk(1, exact)), Result::NotOpen);
    EXPECT_EQ(add(startChunk(exact.size())), Result::Started);
    EXPECT_EQ(add(dataChunk(1, exact)), Result::Complete);

    const std::string longer = tableOfLength(10241);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(add(startChunk(longer.size())), Result::Started);
        EXPECT_EQ(add(dataChunk(2, longer)), Result::OutOfSequence);
        EXPECT_EQ(add(dataChunk(1, longer)), Result::MoreToCome);
        EXPECT_EQ(add(dataChunk(1, longer)), Result::OutOfSequence);
        EXPECT_EQ(files::read(folder / "table.bin"), exact);
    }
    EXPECT_EQ(add(dataChunk(2, longer)), Result::Complete);
    EXPECT_EQ(files::read(folder / "table.bin"), longer);
    EXPECT_FALSE(files::exists(temporaryOf(folder / "table.bin")));

    // Sequence numbers 1 to 255 carry this much at most.
    EXPECT_EQ(add(startChunk(DownFilePro::kMaxLength)), Result::Started);
    EXPECT_EQ(add(startChunk(DownFilePro::kMaxLength + 1)), Result::Refused);
    EXPECT_EQ(add(dataChunk(1, exact)), Result::NotOpen);
    EXPECT_EQ(files::read(folder / "table.bin"), longer);
}

}  // namespace
}  // namespace kavo::test
