#include "app/tab_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/firmware_update_tab.h"
#include "app/main_tab.h"
#include "app/tab_about.h"
#include "cartovex_version.h"

namespace {

constexpr bool sameText(const char* a, const char* b)
{
    return *a == *b && (*a == '\0' || sameText(a + 1, b + 1));
}

// The title is a translation key as it stands, version included: a new version is a new key.
static_assert(sameText(CARTOVEX_VERSION, "3.0"), "the window title names version 3.0; change it with the version");

} // namespace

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

void TabDialog::reject()
{
    // QDialog's closeEvent calls reject() and keeps the window when it is still shown, so the
    // close button comes here as well as Escape.
    auto* mainTab = qobject_cast<MainTab*>(tabWidget->widget(0));
    if (mainTab && mainTab->jobRunning()) {
        if (!closingDuringJobAgreed())
            return;
        // The job stops at its next device access, normally at once. One that does not stop in
        // time is left to the page's destructor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        mainTab->stopJob();
        QApplication::restoreOverrideCursor();
    }
    QDialog::reject();
}

bool TabDialog::closingDuringJobAgreed()
{
    QMessageBox question(QMessageBox::Warning, windowTitle(),
                         tr("A job is running. Closing cancels it; a cartridge being flashed or a save "
                            "being written to it is left incomplete, and a file being read is not "
                            "written. Close anyway?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    question.setEscapeButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}
