// What "Info" leaves in the settings for a cartridge the database does not know: the start values,
// not the previous cartridge's, with what the command line gave and the reader's own setting kept.
#include <gtest/gtest.h>

#include "session/settings_tables.h"

namespace {

// What a known cartridge left behind, on a reader that needs the old adapter.
JobSettings afterAKnownCartridge()
{
    // Mapper 4 and 8192 bytes of save RAM differ from the start values, both 0, so a reset can be
    // told from settings left alone.
    JobSettings settings;
    settings.mapper = 4;
    settings.prgSize = 262144;
    settings.chrSize = 131072;
    settings.ramSize = 8192;
    settings.mirroring = 1;
    settings.oldAdapter = true;
    return settings;
}

TEST(UnknownCartridgeSettings, GoBackToTheStartValuesButForTheOldAdapterAndWhatWasGiven)
{
    Identification found;
    found.outcome = IdentifyOutcome::Unknown;
    found.crc = 0x12345678;

    JobSettings settings = afterAKnownCartridge();
    takeCartridgeSettings(found, &settings);
    JobSettings expected = startSettings();
    // The old adapter goes with the reader, not the cartridge, so it is the one field expected to
    // differ from a plain start.
    expected.oldAdapter = true;
    // Comparing the fields as one list shows all the values when one is wrong; a new setting is
    // checked only if it is added to both lists.
    EXPECT_EQ((std::vector<int32_t>{settings.mapper, settings.prgSize, settings.chrSize, settings.ramSize,
                                    settings.mirroring, settings.oldAdapter}),
              (std::vector<int32_t>{expected.mapper, expected.prgSize, expected.chrSize, expected.ramSize,
                                    expected.mirroring, expected.oldAdapter}));

    // Each flag guards its own field: PRG size and save RAM keep 262144 and 8192, while the
    // mapper, not marked, falls from 4 to 0.
    GivenSettings given;
    given.prgSize = true;
    given.ramSize = true;
    JobSettings options = afterAKnownCartridge();
    takeCartridgeSettings(found, &options, given);
    EXPECT_EQ(options.prgSize, 262144);
    EXPECT_EQ(options.ramSize, 8192);
    EXPECT_EQ(options.mapper, 0);
    EXPECT_EQ(options.mirroring, startSettings().mirroring);
}

TEST(UnknownCartridgeSettings, OnlyACartridgeThatWasReadChangesTheSettings)
{
    struct Case {
        IdentifyOutcome outcome;
        bool sets;
    };
    // Unknown sets the settings too, since going back to the start values is a change; an outcome
    // missing from this table is not tested.
    const Case cases[] = {
        {IdentifyOutcome::Known, true},         {IdentifyOutcome::Unknown, true},
        {IdentifyOutcome::Blank, false},        {IdentifyOutcome::Unstable, false},
        {IdentifyOutcome::ReadFailed, false},   {IdentifyOutcome::InitFailed, false},
        {IdentifyOutcome::NoDevice, false},     {IdentifyOutcome::Busy, false},
        {IdentifyOutcome::LockFailed, false},   {IdentifyOutcome::Cancelled, false},
        {IdentifyOutcome::NoAnswer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        EXPECT_EQ(identificationSetsSettings(c.outcome), c.sets);
        if (c.sets)
            continue;
        // The predicate and the function must agree: where the first says false, the second has to
        // leave the previous cartridge's values in place.
        Identification found;
        found.outcome = c.outcome;
        JobSettings settings = afterAKnownCartridge();
        takeCartridgeSettings(found, &settings);
        EXPECT_EQ(settings.mapper, 4);
        EXPECT_EQ(settings.prgSize, 262144);
        EXPECT_EQ(settings.ramSize, 8192);
    }
}

} // namespace
