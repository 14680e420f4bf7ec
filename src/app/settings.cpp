#include "app/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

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

namespace {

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
const SettingsEntry* rowWithValue(const SettingsEntry (&table)[N], int value)
{
    for (const SettingsEntry& entry : table) {
        if (entry.value == value)
            return &entry;
    }
    return nullptr;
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
    rowLayout->addLayout(labelsLayout);
    rowLayout->addLayout(combosLayout);
    boxLayout->addLayout(rowLayout);
    boxLayout->addLayout(checkLayout);
    setLayout(boxLayout);

    for (int n = 0; n <= 255; ++n)
        mmcCombo->addItem(QString::number(n));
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
