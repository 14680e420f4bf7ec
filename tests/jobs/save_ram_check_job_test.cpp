// A save-RAM job that looks at the save RAM: a Write RAM job reads it first in one pass of its
// script and writes nothing when it looks absent; a cancel during that look is a cancel, and a Read
// RAM job writes its file all the same.
#include <functional>
#include <string>
#include <vector>

#include "device/device_link.h"
#include "devsim/nrom.h"
#include "support/job_fixture.h"
#include "test_scripts.h"

namespace {

// Every access of the reader's files, in order, with a hook on the data window's reads.
class TransactionLog : public devsim::VirtualReader {
public:
    std::vector<std::string> seen;
    std::function<void()> onWindowRead;

    int64_t readAt(const std::string& name, uint64_t offset, uint8_t* destination, uint32_t count) override
    {
        seen.push_back("read " + name + " " + std::to_string(offset) + "+" + std::to_string(count));
        if (name == device::kDataWindow && onWindowRead)
            onWindowRead();
        return VirtualReader::readAt(name, offset, destination, count);
    }
    int64_t writeAt(const std::string& name, uint64_t offset, const uint8_t* source, uint32_t count) override
    {
        seen.push_back("write " + name + " " + std::to_string(count));
        return VirtualReader::writeAt(name, offset, source, count);
    }
};

std::vector<uint8_t> looked;  // what the last check was given

bool neverAbsent(const uint8_t* bytes, size_t size)
{
    looked.assign(bytes, bytes + size);
    return false;
}

bool alwaysAbsent(const uint8_t* bytes, size_t size)
{
    looked.assign(bytes, bytes + size);
    return true;
}

const QString kRefused =
    "The save RAM reads the way a cartridge without one does (one value throughout, or open bus); nothing was written.";

class SaveRamCheckJob : public JobFixture {
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        logged = std::make_shared<TransactionLog>();
        drives.reset();
        drives = std::make_unique<devsim::InstalledDrives>(
            std::vector<platform::Drive>{devsim::InstalledDrives::reader(kLetter, logged)});
        ASSERT_TRUE(testsupport::writeAll(dir.file("in.sav"), fileSave));
    }

    // An NROM cartridge holding the save, or without save RAM when save is empty.
    devsim::NromBoard& insert(const std::vector<uint8_t>& save)
    {
        auto board = std::make_unique<devsim::NromBoard>(testsupport::patternBytes(32768, 1),
                                                         testsupport::patternBytes(8192, 2), save.size());
        if (!save.empty())
            board->workRam().bytes() = save;
        devsim::NromBoard& ref = *board;
        logged->insert(std::move(board));
        return ref;
    }

    // A job with the test script on the 8 KB save, looked at by check (nullptr: not looked at).
    std::vector<std::string> run(JobOperation operation, const char* script, SaveRamCheck check, int expected)
    {
        setJob(operation, scriptFile(script), operation == JobOperation::ReadRam ? "out.sav" : "in.sav", 0, 32768,
               8192, 8192, MirroringMode::Vertical);
        thread.saveRamCheck = check;
        logged->seen.clear();
        looked.clear();
        EXPECT_EQ(runJob(), expected) << lines.join('|').toStdString();
        return logged->seen;
    }

    std::shared_ptr<TransactionLog> logged;
    const std::vector<uint8_t> cartridgeSave = testsupport::patternBytes(8192, 31);
    const std::vector<uint8_t> fileSave = testsupport::patternBytes(8192, 32);
};

TEST_F(SaveRamCheckJob, TheLookIsOneReadPassOfTheScriptBeforeTheWrite)
{
    devsim::NromBoard& board = insert(cartridgeSave);
    const std::vector<std::string> read = run(JobOperation::ReadRam, "0.nut", nullptr, 1);
    const std::vector<std::string> write = run(JobOperation::WriteRam, "0.nut", nullptr, 1);
    EXPECT_EQ(board.workRam().bytes(), fileSave);
    EXPECT_TRUE(looked.empty());

    board.workRam().bytes() = cartridgeSave;
    const std::vector<std::string> checked = run(JobOperation::WriteRam, "0.nut", neverAbsent, 1);
    EXPECT_EQ(lines, (QStringList{"Start read SRAM...", "SRAM read finish.", "Start write SRAM...", "SRAM write finish."}));
    EXPECT_EQ(looked, cartridgeSave);
    EXPECT_EQ(board.workRam().bytes(), fileSave);
    EXPECT_FALSE(thread.result.saveRamAbsent);

    // Finding and initialising the reader is the same for both; the script's own accesses follow.
    size_t start = 0;
    while (start < read.size() && start < write.size() && read[start] == write[start])
        ++start;
    std::vector<std::string> expected(write.begin(), write.begin() + static_cast<long>(start));
    expected.insert(expected.end(), read.begin() + static_cast<long>(start), read.end());
    expected.insert(expected.end(), write.begin() + static_cast<long>(start), write.end());
    EXPECT_EQ(checked, expected);
    // The test script reads the 8 KB in one data-window read.
    EXPECT_EQ(read.size() - start, 1u);
}

TEST_F(SaveRamCheckJob, ASaveRamThatLooksAbsentIsNotWrittenButIsReadToAFile)
{
    insert({});
    const std::vector<std::string> initOnly = run(JobOperation::ReadRam, "0.nut", alwaysAbsent, 1);
    EXPECT_TRUE(thread.result.saveRamAbsent);
    EXPECT_EQ(testsupport::readAll(dir.file("out.sav")), looked);
    EXPECT_EQ(looked[0], 0x60) << "open bus: the high byte of the address";

    const std::vector<std::string> refused = run(JobOperation::WriteRam, "0.nut", alwaysAbsent, 0);
    EXPECT_EQ(lines, (QStringList{"Start read SRAM...", "SRAM read finish.", kRefused}));
    EXPECT_TRUE(thread.result.saveRamAbsent);
    EXPECT_EQ(refused, initOnly) << "the read pass and nothing else";

    // The next job starts without the finding.
    run(JobOperation::WriteRam, "0.nut", nullptr, 1);
    EXPECT_FALSE(thread.result.saveRamAbsent);
}

TEST_F(SaveRamCheckJob, ACancelDuringTheLookWritesNothing)
{
    for (const char* script : {"0.nut", "switching_nrom.nut"}) {
        SCOPED_TRACE(script);
        devsim::NromBoard& board = insert(cartridgeSave);
        logged->onWindowRead = [this] { thread.canceled(); };
        run(JobOperation::WriteRam, script, neverAbsent, 0);
        logged->onWindowRead = nullptr;
        EXPECT_EQ(lines.last(), "The job was cancelled; nothing was written to the cartridge.");
        EXPECT_FALSE(lines.contains("Start write SRAM..."));
        EXPECT_EQ(board.workRam().bytes(), cartridgeSave);
    }
}

} // namespace
