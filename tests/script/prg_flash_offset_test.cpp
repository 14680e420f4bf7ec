// prg_flash with a fourth argument programs the image's PRG bytes from that offset on and leaves the
// cursor alone, so that a chip larger than the image can hold it more than once.
#include <gtest/gtest.h>

#include <algorithm>

#include "device/command_sector.h"
#include "device/device_link.h"
#include "device/payload_cipher.h"
#include "devsim/flash_nrom.h"
#include "fake_job.h"
#include "script/natives.h"
#include "script/script_engine.h"
#include "support/reader_fixture.h"
#include "support/temp_dir.h"

using namespace script;

namespace {

class PrgFlashOffset : public testsupport::ReaderFixture {
protected:
    void SetUp() override
    {
        ReaderFixture::SetUp();
        auto board = std::make_unique<devsim::FlashNromBoard>(std::make_shared<devsim::ManualClock>());
        chip = &board->prgChip();  // erased
        reader->insert(std::move(board));
        ASSERT_EQ(findDevice(), 1);
        ASSERT_NE(initDevice(false), 0u);
        uint8_t info[16] = {};
        ASSERT_EQ(readDeviceInfo(info, 16), 1);
        setPayloadKey(info);  // as a flash job does: the reader deciphers what it programs
        // A flash job's buffer: the 16-byte header, then 16 KB of PRG.
        prg = testsupport::patternBytes(0x4000, 5);
        job.op = Operation::FlashRom;
        job.prg = 0x4000;
        job.bytes.assign(16, 0);
        job.bytes.insert(job.bytes.end(), prg.begin(), prg.end());
        job.cursor = 16;
    }

    void TearDown() override
    {
        closeScriptVm(engine);
        ReaderFixture::TearDown();
    }

    bool run(const QByteArray& body)
    {
        closeScriptVm(engine);
        engine = openScriptVm(&job);
        registerNative(engine, "prg_flash", nativePrgFlash);
        registerNative(engine, "flash_configure", nativeFlashConfigure);
        const QString path = folder.write("test.nut", "function run(d, a, b) {\n"
                                                      "flash_configure(d, 0xD555, 0xAAAA, 0, 0);\n" +
                                                          body + "\n}\n");
        return SQ_SUCCEEDED(loadScript(engine, path)) && callScriptFunction(engine, "run", &job, {0, 0}) == 0;
    }

    FakeJob job;
    ScriptFolder folder;
    HSQUIRRELVM engine = nullptr;
    std::vector<uint8_t> prg;
    devsim::JedecFlash* chip = nullptr;
};

TEST_F(PrgFlashOffset, ProgramsFromTheOffsetAndLeavesTheCursor)
{
    ASSERT_TRUE(run("prg_flash(d, 0x8000, 0x2000, 0x2000); prg_flash(d, 0xA000, 0x2000, 0);"
                    "prg_flash(d, 0xC000, 0x4000);"));
    const std::vector<uint8_t>& chipBytes = chip->contents();
    EXPECT_TRUE(std::equal(prg.begin() + 0x2000, prg.end(), chipBytes.begin()));
    EXPECT_TRUE(std::equal(prg.begin(), prg.begin() + 0x2000, chipBytes.begin() + 0x2000));
    EXPECT_TRUE(std::equal(prg.begin(), prg.end(), chipBytes.begin() + 0x4000));
    EXPECT_EQ(job.cursor, 16 + 0x4000);  // the cursor's own call alone moved it
    EXPECT_EQ(job.progress, (std::vector<std::pair<int, int>>{{16 + 0x4000, job.length()}}));
}

// Only bytes of the image's PRG, and nothing reaches the device for a refused call.
TEST_F(PrgFlashOffset, RefusesBytesOutsideThePrg)
{
    const struct {
        const char* call;
        const char* message;
    } cases[] = {
        {"prg_flash(d, 0x8000, 16, -1)",
         "prg_flash: 16 bytes asked at PRG offset -1, past the end of the 16384-byte PRG"},
        {"prg_flash(d, 0x8000, 16, 0x3FF1)",
         "prg_flash: 16 bytes asked at PRG offset 16369, past the end of the 16384-byte PRG"},
        {"prg_flash(d, 0x8000, 16, 0x7FFFFFFFFFFFFFFF)",
         "prg_flash: 16 bytes asked at PRG offset 9223372036854775807, past the end of the 16384-byte PRG"},
        {"prg_flash(d, 0x8000, 16, 1.0)", "argument type error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        reader->clearCommandLog();
        ASSERT_TRUE(
            run(QByteArray("try { ") + c.call + "; print(\"say:passed\"); } catch (e) { print(\"say:\" + e); }"));
        EXPECT_EQ(job.said(), QStringList{c.message});
        EXPECT_EQ(job.cursor, 16);
        for (const auto& command : reader->commandLog())
            EXPECT_NE(command.code, static_cast<uint16_t>(sector::Code::PrgFlashProgram));
        EXPECT_EQ(std::count(chip->contents().begin(), chip->contents().end(), 0xFF), 0x8000);
        job.lines.clear();
    }
}

} // namespace
