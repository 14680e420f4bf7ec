#include "session/settings_tables.h"

#include <cstdint>

#include <QStringList>

const SettingsEntry MirTypes[4] = {
    {0, 3, "AUTO"},
    {1, 1, "HORIZONTAL"},
    {2, 0, "VERTICAL"},
    {3, 4, "4-SCREEN"},
};

const SettingsEntry PrgSizes[8] = {
    {0, 16384, "16 K"},    {1, 32768, "32 K"},    {2, 65536, "64 K"},      {3, 131072, "128 K"},
    {4, 262144, "256 K"},  {5, 524288, "512 K"},  {6, 1048576, "1024 K"},  {7, 2097152, "2048 K"},
};

const SettingsEntry ChrSizes[9] = {
    {0, 0, "NONE"},       {1, 8192, "8 K"},     {2, 16384, "16 K"},   {3, 32768, "32 K"},
    {4, 65536, "64 K"},   {5, 131072, "128 K"}, {6, 262144, "256 K"}, {7, 524288, "512 K"},
    {8, 1048576, "1024 K"},
};

const SettingsEntry RamSizes[4] = {
    {0, 0, "NONE"},
    {1, 8192, "8K"},
    {2, 16384, "16K"},
    {3, 32768, "32K"},
};

JobSettings startSettings()
{
    JobSettings settings;
    settings.mapper = 0;
    settings.mirroring = MirTypes[0].value;
    settings.prgSize = PrgSizes[0].value;
    settings.chrSize = ChrSizes[0].value;
    settings.ramSize = RamSizes[0].value;
    settings.oldAdapter = false;
    return settings;
}

bool identificationSetsSettings(IdentifyOutcome outcome)
{
    return outcome == IdentifyOutcome::Known || outcome == IdentifyOutcome::Unknown;
}

void takeCartridgeSettings(const Identification& found, JobSettings* settings, const GivenSettings& given)
{
    if (found.outcome == IdentifyOutcome::Unknown) {
        const JobSettings start = startSettings();
        if (!given.mapper)
            settings->mapper = start.mapper;
        if (!given.prgSize)
            settings->prgSize = start.prgSize;
        if (!given.chrSize)
            settings->chrSize = start.chrSize;
        if (!given.mirroring)
            settings->mirroring = start.mirroring;
        if (!given.ramSize)
            settings->ramSize = start.ramSize;
        return;
    }
    if (found.outcome != IdentifyOutcome::Known)
        return;
    const CartridgeInfo& cart = found.info;
    if (!given.mapper && cart.mapper >= 0 && cart.mapper <= kLastMapper)
        settings->mapper = cart.mapper;
    if (!given.prgSize && rowWithValue(PrgSizes, cart.prgSize))
        settings->prgSize = cart.prgSize;
    if (!given.chrSize && rowWithValue(ChrSizes, cart.chrSize))
        settings->chrSize = cart.chrSize;
    if (!given.mirroring && rowWithValue(MirTypes, cart.mirroring))
        settings->mirroring = cart.mirroring;
    if (!given.ramSize && rowWithValue(RamSizes, found.ramSize))
        settings->ramSize = found.ramSize;
}

bool parseSizeKb(const QString& text, const SettingsEntry* table, size_t rows, int32_t* bytes)
{
    QString value = text.trimmed().toUpper();
    if (value == QLatin1String("NONE"))
        value = QStringLiteral("0");
    if (value.endsWith(QLatin1Char('K')))
        value.chop(1);
    bool ok = false;
    const int32_t kb = value.trimmed().toInt(&ok);
    if (!ok || kb < 0 || kb > INT32_MAX / 1024)
        return false;
    for (size_t row = 0; row < rows; ++row) {
        if (table[row].value == kb * 1024) {
            *bytes = table[row].value;
            return true;
        }
    }
    return false;
}

bool parseMirroring(const QString& text, int32_t* code)
{
    const QString value = text.trimmed().toUpper();
    for (const SettingsEntry& row : MirTypes) {
        if (value == QLatin1String(row.text) || value == QString::number(row.value)) {
            *code = row.value;
            return true;
        }
    }
    return false;
}

QString sizeText(int32_t bytes)
{
    return bytes == 0 ? QStringLiteral("NONE") : QString::number(bytes / 1024) + QStringLiteral(" K");
}

QString mirroringText(int32_t code)
{
    const SettingsEntry* row = rowWithValue(MirTypes, code);
    return row ? QLatin1String(row->text) : QString::number(code);
}

QString sizeChoicesKb(const SettingsEntry* table, size_t rows)
{
    QStringList sizes;
    for (size_t row = 0; row < rows; ++row)
        sizes << QString::number(table[row].value / 1024);
    const QString last = sizes.takeLast();
    return sizes.isEmpty() ? last : sizes.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}
