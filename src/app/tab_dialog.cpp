#include "app/tab_dialog.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "app/firmware_update_tab.h"
#include "app/main_tab.h"
#include "app/tab_about.h"

QString buildDateText(const char* compilerDate)
{
    return QString::fromLatin1(compilerDate).simplified();
}

TabDialog::TabDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Cartovex 3.0 build - ") + buildDateText(__DATE__));

    tabWidget = new QTabWidget;
    tabWidget->addTab(new MainTab, tr("FC"));
    tabWidget->addTab(new FirmwareUpdateTab, tr("Update"));
    tabWidget->addTab(new TabAbout, tr("About"));

    auto* layout = new QVBoxLayout;
    layout->addWidget(tabWidget);
    setLayout(layout);
}
