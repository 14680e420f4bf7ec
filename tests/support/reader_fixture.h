// A virtual reader installed as a removable drive, with the device link's state cleared around
// each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "device/device_link.h"
#include "devsim/virtual_reader.h"

namespace testsupport {

class ReaderFixture : public ::testing::Test {
protected:
    static constexpr char kLetter = 'F';

    void SetUp() override
    {
        device::resetLinkState();
        reader = std::make_shared<devsim::VirtualReader>();
        drives = std::make_unique<devsim::InstalledDrives>(
            std::vector<platform::Drive>{devsim::InstalledDrives::reader(kLetter, reader)});
    }

    void TearDown() override
    {
        drives.reset();
        device::resetLinkState();
    }

    std::shared_ptr<devsim::VirtualReader> reader;
    std::unique_ptr<devsim::InstalledDrives> drives;
};

} // namespace testsupport
