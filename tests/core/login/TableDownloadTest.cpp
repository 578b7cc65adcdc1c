#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "core/data/PackedFile.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/TableFiles.h"
#include "core/login/DownFilePro.h"
#include "core/state/CStateMgr.h"
#include "files/Files.h"
#include "support/LoginSteps.h"
#include "ui/overlays/BusyCircle.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Result = DownFilePro::Result;

constexpr int kUnitSlot = 0;
constexpr int kSkillSlot = 8;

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
    openAccountDialog(*this);
    submitLogin(*this);
    tap(button("login/login_confirm.png"));
    waitFor(textKey("connect_timeout"), 5);
    EXPECT_EQ(BusyCircle::current(), nullptr);
    EXPECT_THAT(sent(msg::EnterServer), IsEmpty());
    EXPECT_EQ(files::read(onDevice(kUnitSlot)), old);

    files::replace(published(kUnitSlot), good);
    enterChosenServer(*this);
    EXPECT_THAT(sent(msg::EnterServer), SizeIs(1));
    EXPECT_EQ(files::read(onDevice(kUnitSlot)), good);
}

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
    EXPECT_FALSE(files::exists(folder / "table.bin.pa"));
}

}  // namespace
}  // namespace kavo::test
