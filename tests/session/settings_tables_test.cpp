// The settings box's tables as both shells use them: what a typed size or mirroring stands for,
// and what a known cartridge changes in the settings.
#include <gtest/gtest.h>

#include "session/settings_tables.h"

namespace {

TEST(SettingsTables, TypedSizesAreTakenOnlyWhenTheTableHasTheirRow)
{
    struct Case {
        const char* text;
        const SettingsEntry* table;
        size_t rows;
        bool taken;
        int32_t bytes;
    };
    const Case cases[] = {
        {"256", PrgSizes, std::size(PrgSizes), true, 262144},
        {" 256 k ", PrgSizes, std::size(PrgSizes), true, 262144},
        {"2048K", PrgSizes, std::size(PrgSizes), true, 2097152},
        {"8", PrgSizes, std::size(PrgSizes), false, 0},       // below the smallest PRG
        {"4096", PrgSizes, std::size(PrgSizes), false, 0},    // above the largest
        {"NONE", PrgSizes, std::size(PrgSizes), false, 0},    // a PRG is never absent
        {"none", ChrSizes, std::size(ChrSizes), true, 0},     // CHR RAM
        {"0", ChrSizes, std::size(ChrSizes), true, 0},
        {"24", ChrSizes, std::size(ChrSizes), false, 0},      // not a power of two
        {"32", RamSizes, std::size(RamSizes), true, 32768},
        {"64", RamSizes, std::size(RamSizes), false, 0},
        {"-8", RamSizes, std::size(RamSizes), false, 0},
        {"9999999", RamSizes, std::size(RamSizes), false, 0}, // would overflow as bytes
        {"8 MB", RamSizes, std::size(RamSizes), false, 0},
    };
    for (const Case& c : cases) {
        int32_t bytes = -1;
        EXPECT_EQ(parseSizeKb(QString::fromLatin1(c.text), c.table, c.rows, &bytes), c.taken) << c.text;
        if (c.taken) {
            EXPECT_EQ(bytes, c.bytes) << c.text;
        }
    }
    EXPECT_EQ(sizeChoicesKb(RamSizes), "0, 8, 16 or 32");
    int32_t mode = -1;
    EXPECT_TRUE(parseMirroring(QStringLiteral("vertical"), &mode));
    EXPECT_EQ(mirroringText(mode), "VERTICAL");
    EXPECT_TRUE(parseMirroring(QStringLiteral("4"), &mode));
    EXPECT_EQ(mirroringText(mode), "4-SCREEN");
    EXPECT_FALSE(parseMirroring(QStringLiteral("DIAGONAL"), &mode));
}

TEST(SettingsTables, AKnownCartridgeChangesWhatWasNotGivenAndHasARow)
{
    Identification found;
    found.outcome = IdentifyOutcome::Known;
    found.info.mapper = 4;
    found.info.prgSize = 131072;
    found.info.chrSize = 24576;  // no row: the setting stays
    found.info.mirroring = 1;
    found.ramSize = 8192;

    JobSettings settings = startSettings();
    settings.chrSize = 8192;
    takeCartridgeSettings(found, &settings);
    EXPECT_EQ(settings.mapper, 4);
    EXPECT_EQ(settings.prgSize, 131072);
    EXPECT_EQ(settings.chrSize, 8192);
    EXPECT_EQ(settings.mirroring, 1);
    EXPECT_EQ(settings.ramSize, 8192);

    // What the command line was given stays as given.
    JobSettings given = startSettings();
    given.mapper = 1;
    GivenSettings which;
    which.mapper = true;
    which.ramSize = true;
    takeCartridgeSettings(found, &given, which);
    EXPECT_EQ(given.mapper, 1);
    EXPECT_EQ(given.ramSize, 0);
    EXPECT_EQ(given.prgSize, 131072);

    // Nothing from a blank cartridge.
    found.outcome = IdentifyOutcome::Blank;
    JobSettings untouched = startSettings();
    takeCartridgeSettings(found, &untouched);
    EXPECT_EQ(untouched.prgSize, startSettings().prgSize);
    EXPECT_EQ(untouched.mapper, 0);
}

} // namespace
