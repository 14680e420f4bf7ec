// The settings box's tables: the rows a user can choose for each setting of a job and what each
// row stands for, and the settings a job starts with. The window fills its combo boxes from them,
// the command line checks its options against them, and identification keeps to them.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

#include "session/identification.h"
#include "session/job_settings.h"

// One row of a combo: its position, the value stored when it is chosen, the text shown.
struct SettingsEntry {
    int32_t item;
    int32_t value;
    const char* text;
};

extern const SettingsEntry MirTypes[4];
extern const SettingsEntry PrgSizes[8];
extern const SettingsEntry ChrSizes[9];
extern const SettingsEntry RamSizes[4];

// Mapper numbers the settings box offers: 0 to this.
constexpr int32_t kLastMapper = 255;

template <size_t N>
const SettingsEntry* rowWithValue(const SettingsEntry (&table)[N], int32_t value)
{
    for (const SettingsEntry& entry : table) {
        if (entry.value == value)
            return &entry;
    }
    return nullptr;
}

// What the settings box holds before anyone has touched it: mapper 0 and the first row of each
// table.
JobSettings startSettings();

// Which settings "Info" may change: those the user did not give (the command line's options).
struct GivenSettings {
    bool mapper = false;
    bool mirroring = false;
    bool prgSize = false;
    bool chrSize = false;
    bool ramSize = false;
};

// Whether "Info" changes the settings box for this outcome: it does for a cartridge it read, known
// or not; a failed read or a blank cartridge says nothing about the cartridge.
bool identificationSetsSettings(IdentifyOutcome outcome);

// What "Info" puts into the settings box. A known cartridge's values, where a database value that
// has no row in its table leaves the setting as it was; for a cartridge the database does not know,
// the start values, so that the previous cartridge's mapper and sizes are not taken for this one's.
// The old-adapter setting is the reader's, not the cartridge's, and stays.
void takeCartridgeSettings(const Identification& found, JobSettings* settings, const GivenSettings& given = {});

// A size as a person types it ("256", "256K", "256 K", "NONE" for 0), taken when the table has a
// row for it.
bool parseSizeKb(const QString& text, const SettingsEntry* table, size_t rows, int32_t* bytes);
template <size_t N>
bool parseSizeKb(const QString& text, const SettingsEntry (&table)[N], int32_t* bytes)
{
    return parseSizeKb(text, table, N, bytes);
}
// A mirroring row's text ("VERTICAL") or its code.
bool parseMirroring(const QString& text, int32_t* code);

// "NONE", or the size in KB as "16 K"; the mirroring row's text, or the code for one without a row.
QString sizeText(int32_t bytes);
QString mirroringText(int32_t code);
// The sizes a table offers, for a usage line: "0, 8, 16 or 32".
QString sizeChoicesKb(const SettingsEntry* table, size_t rows);
template <size_t N>
QString sizeChoicesKb(const SettingsEntry (&table)[N])
{
    return sizeChoicesKb(table, N);
}
