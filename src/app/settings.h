// The settings box: what the user says the cartridge is. Every job takes its parameters from here,
// and identification fills it in for a known cartridge.
#pragma once

#include <cstdint>

#include <QGroupBox>

#include "session/job_settings.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class Settings : public QGroupBox {
    Q_OBJECT

public:
    explicit Settings(QWidget* parent = nullptr);

    // Program-made changes: move the combo and store the value together. A value with no row in
    // its table changes nothing.
    void setMmcTypeNumber(int n);
    void setMirTypeCode(int code);
    void setPrgSizeBytes(int bytes);
    void setChrSizeBytes(int bytes);
    void setRamSizeBytes(int bytes);
    // All of them at once, as identification leaves them.
    void showValues(const JobSettings& values);
    // What a job takes from the box.
    JobSettings values() const;

    QComboBox* mmcCombo;
    QComboBox* mirCombo;
    QComboBox* prgCombo;
    QComboBox* chrCombo;
    QComboBox* ramCombo;
    QCheckBox* oldAdapterCheck;
    // Dumps get an NES 2.0 header; remembered across runs, off until the user ticks it.
    QCheckBox* nes2Check;
    // Lets "Info" try boards whose scripts write below $8000, for the cartridge in the slot only:
    // it is cleared when "Info" ends.
    QCheckBox* lowWritesCheck;
    QLabel* mmcLabel;
    QLabel* mirLabel;
    QLabel* prgLabel;
    QLabel* chrLabel;
    QLabel* ramLabel;
    int32_t mmcType = 0;
    int32_t mirType = 0;
    int32_t prgSize = 0;
    int32_t chrSize = 0;
    int32_t ramSize = 0;
    bool oldAdapter = false;
    bool nes2Header = false;
    // The PRG CRC that identification stored last; 0 until then.
    int32_t prgCrc = 0;
    QVBoxLayout* labelsLayout;
    QVBoxLayout* combosLayout;
    QVBoxLayout* checkLayout;
    QHBoxLayout* rowLayout;
    QVBoxLayout* boxLayout;

public slots:
    // The user's choices: each stores the row's value and leaves the widget alone.
    void setMmcType(int type);
    void setMirType(int type);
    void setChrSize(int index);
    void setPrgSize(int index);
    void setRamSize(int index);
    void setCheck(int index);
    int getMmcType();
    int getMirType();
    int getPrgSize();
    int getChrSize();
    int getRamSize();
    bool getCheckType();
    int getPrgCRC();

private:
    // Each mapper item's boards and whether it has a script, as its tooltip; a script in bold.
    void markMappers();
};
