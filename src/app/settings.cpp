#include "app/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/settings_file.h"
#include "session/job_preparation.h"
#include "session/mapper_boards.h"
#include "session/mapper_scripts.h"
#include "session/settings_tables.h"

namespace {

const char* const kNes2HeaderKey = "dump/nes2Header";

// The program's own settings file (see settings_file.h).
const QLatin1String kSettingsName("cartovex");

bool rememberedNes2Header()
{
    const QSettings settings{settingsFileFormat(), QSettings::UserScope, kSettingsName, kSettingsName};
    return settings.value(QLatin1String(kNes2HeaderKey), false).toBool();
}

void rememberNes2Header(bool on)
{
    QSettings settings{settingsFileFormat(), QSettings::UserScope, kSettingsName, kSettingsName};
    settings.setValue(QLatin1String(kNes2HeaderKey), on);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning("cartovex: the NES 2.0 header choice could not be saved in %s",
                 qPrintable(settings.fileName()));
}

template <size_t N>
void fill(QComboBox* combo, const SettingsEntry (&table)[N])
{
    for (const SettingsEntry& entry : table)
        combo->addItem(QString::fromLatin1(entry.text));
    combo->setCurrentIndex(0);
}

// The value of row index, or the current value when the index is outside the table.
template <size_t N>
int32_t valueAt(const SettingsEntry (&table)[N], int index, int32_t current)
{
    return index >= 0 && static_cast<size_t>(index) < N ? table[index].value : current;
}

template <size_t N>
void select(QComboBox* combo, const SettingsEntry (&table)[N], int value, int32_t& field)
{
    if (const SettingsEntry* entry = rowWithValue(table, value)) {
        combo->setCurrentIndex(entry->item);
        field = entry->value;
    }
}

} // namespace

Settings::Settings(QWidget* parent) : QGroupBox(parent)
{
    setTitle(tr("Settings"));

    labelsLayout = new QVBoxLayout;
    combosLayout = new QVBoxLayout;
    checkLayout = new QVBoxLayout;
    rowLayout = new QHBoxLayout;
    boxLayout = new QVBoxLayout;

    mmcLabel = new QLabel(tr("MMC TYPE:"), this);
    mirLabel = new QLabel(tr("MIR TYPE:"), this);
    prgLabel = new QLabel(tr("PRG SIZE:"), this);
    chrLabel = new QLabel(tr("CHR SIZE:"), this);
    ramLabel = new QLabel(tr("RAM SIZE:"), this);
    mmcCombo = new QComboBox(this);
    mirCombo = new QComboBox(this);
    prgCombo = new QComboBox(this);
    chrCombo = new QComboBox(this);
    ramCombo = new QComboBox(this);
    oldAdapterCheck = new QCheckBox(tr("Enable old NES adapter support"), this);
    oldAdapterCheck->setChecked(false);
    oldAdapter = false;
    nes2Check = new QCheckBox(tr("NES 2.0 header"), this);
    nes2Check->setToolTip(tr("A dump that matches a known good dump gets the catalogue's own NES 2.0 header, so "
                             "that the file is the catalogue's; any other dump gets one from these settings, "
                             "the RAM size as battery-backed save RAM. Off: the plain iNES header."));
    nes2Header = rememberedNes2Header();
    nes2Check->setChecked(nes2Header);
    lowWritesCheck = new QCheckBox(tr("Info may write below $8000 (this cartridge)"), this);
    lowWritesCheck->setToolTip(tr("Boards such as MMC5 and the $6000 latches are only told apart by writes to "
                                  "$4020-$7FFF, where a battery save may live. Off, Info tries them only as far "
                                  "as writes above $8000 go."));

    labelsLayout->addWidget(mmcLabel);
    labelsLayout->addWidget(mirLabel);
    labelsLayout->addWidget(prgLabel);
    labelsLayout->addWidget(chrLabel);
    labelsLayout->addWidget(ramLabel);
    combosLayout->addWidget(mmcCombo);
    combosLayout->addWidget(mirCombo);
    combosLayout->addWidget(prgCombo);
    combosLayout->addWidget(chrCombo);
    combosLayout->addWidget(ramCombo);
    checkLayout->addWidget(oldAdapterCheck);
    checkLayout->addWidget(nes2Check);
    checkLayout->addWidget(lowWritesCheck);
    rowLayout->addLayout(labelsLayout);
    rowLayout->addLayout(combosLayout);
    boxLayout->addLayout(rowLayout);
    boxLayout->addLayout(checkLayout);
    setLayout(boxLayout);

    for (int n = 0; n <= kLastMapper; ++n)
        mmcCombo->addItem(QString::number(n));
    markMappers();
    mmcCombo->setCurrentIndex(0);
    mmcType = 0;
    fill(mirCombo, MirTypes);
    mirType = MirTypes[0].value;
    fill(prgCombo, PrgSizes);
    prgSize = PrgSizes[0].value;
    fill(chrCombo, ChrSizes);
    chrSize = ChrSizes[0].value;
    fill(ramCombo, RamSizes);
    ramSize = RamSizes[0].value;

    const auto activated = QOverload<int>::of(&QComboBox::activated);
    connect(mmcCombo, activated, this, &Settings::setMmcType);
    connect(mirCombo, activated, this, &Settings::setMirType);
    connect(prgCombo, activated, this, &Settings::setPrgSize);
    connect(chrCombo, activated, this, &Settings::setChrSize);
    connect(ramCombo, activated, this, &Settings::setRamSize);
    connect(oldAdapterCheck, &QCheckBox::stateChanged, this, &Settings::setCheck);
    connect(nes2Check, &QCheckBox::toggled, this, [this](bool on) {
        nes2Header = on;
        rememberNes2Header(on);
    });
}

void Settings::markMappers()
{
    // The item texts stay bare numbers; what each number is, and whether a job can run on it,
    // shows on the item itself.
    const std::vector<bool> scripted = mappersWithScripts(shippedScriptsFolder());
    QFont bold = mmcCombo->font();
    bold.setBold(true);
    for (int n = 0; n <= kLastMapper; ++n) {
        const bool hasScript = scripted[static_cast<size_t>(n)];
        const char* boards = mapperBoards(n);
        QString tip = boards ? QString::fromLatin1(boards) + QLatin1Char('\n') : QString();
        tip += hasScript ? tr("Has a mapper script") : tr("No mapper script yet");
        mmcCombo->setItemData(n, tip, Qt::ToolTipRole);
        if (hasScript)
            mmcCombo->setItemData(n, bold, Qt::FontRole);
    }
}

void Settings::setMmcTypeNumber(int n)
{
    if (n < 0 || n >= mmcCombo->count())
        return;
    mmcType = n;
    mmcCombo->setCurrentIndex(n);
}

void Settings::setMirTypeCode(int code)
{
    select(mirCombo, MirTypes, code, mirType);
}

void Settings::setPrgSizeBytes(int bytes)
{
    select(prgCombo, PrgSizes, bytes, prgSize);
}

void Settings::setChrSizeBytes(int bytes)
{
    select(chrCombo, ChrSizes, bytes, chrSize);
}

void Settings::setRamSizeBytes(int bytes)
{
    select(ramCombo, RamSizes, bytes, ramSize);
}

void Settings::showValues(const JobSettings& values)
{
    setMmcTypeNumber(values.mapper);
    setPrgSizeBytes(values.prgSize);
    setChrSizeBytes(values.chrSize);
    setMirTypeCode(values.mirroring);
    setRamSizeBytes(values.ramSize);
}

JobSettings Settings::values() const
{
    JobSettings values;
    values.mapper = mmcType;
    values.prgSize = prgSize;
    values.chrSize = chrSize;
    values.ramSize = ramSize;
    values.mirroring = mirType;
    values.oldAdapter = oldAdapter;
    values.nes2Header = nes2Header;
    return values;
}

void Settings::setMmcType(int type)
{
    mmcType = type;
}

void Settings::setMirType(int type)
{
    mirType = valueAt(MirTypes, type, mirType);
}

void Settings::setChrSize(int index)
{
    chrSize = valueAt(ChrSizes, index, chrSize);
}

void Settings::setPrgSize(int index)
{
    prgSize = valueAt(PrgSizes, index, prgSize);
}

void Settings::setRamSize(int index)
{
    ramSize = valueAt(RamSizes, index, ramSize);
}

void Settings::setCheck(int index)
{
    oldAdapter = index == Qt::Checked;
}

int Settings::getMmcType()
{
    return mmcType;
}

int Settings::getMirType()
{
    return mirType;
}

int Settings::getPrgSize()
{
    return prgSize;
}

int Settings::getChrSize()
{
    return chrSize;
}

int Settings::getRamSize()
{
    return ramSize;
}

bool Settings::getCheckType()
{
    return oldAdapter;
}

int Settings::getPrgCRC()
{
    return prgCrc;
}
