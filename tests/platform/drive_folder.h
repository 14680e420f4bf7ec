// A temporary folder installed as drive E:, the way a reader's volume looks to the platform layer.
#pragma once

#include <gtest/gtest.h>

#include "platform/volumes.h"
#include "support/temp_dir.h"

class DriveFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        drive.letter = 'E';
        drive.rootFolder = dir.path();
        platform::overrideDrives({drive});
    }
    void TearDown() override { platform::restoreSystemDrives(); }

    testsupport::TempDir dir;
    platform::Drive drive;
};
