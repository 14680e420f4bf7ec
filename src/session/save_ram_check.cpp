#include "session/save_ram_check.h"

#include <QCoreApplication>

#include "jobs/cartridge_job.h"

namespace {

// A save that looks absent.
struct SaveRamCheckTexts {
    Q_DECLARE_TR_FUNCTIONS(SaveRamCheck)
};

constexpr size_t kPage = 256;

} // namespace

bool saveRamLooksAbsent(const uint8_t* bytes, size_t size)
{
    if (size == 0)
        return false;
    for (size_t i = 0; i < size; ++i)
        if (bytes[i] != bytes[i - i % kPage])
            return false;
    return true;
}

QString absentSaveRamWarning()
{
    return SaveRamCheckTexts::tr("This save reads the way a cartridge without save RAM does (one value throughout, "
                                 "or open bus): check that this cartridge has a battery save before you rely "
                                 "on the file.");
}

void setSaveRamCheck(CartridgeJob& job, bool checked)
{
    job.saveRamCheck = checked ? saveRamLooksAbsent : nullptr;
}
