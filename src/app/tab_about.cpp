#include "app/tab_about.h"

#include <QGroupBox>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include "app/about_settings.h"
#include "session/program_folder.h"

QString builtQtVersion()
{
    return QStringLiteral(QT_VERSION_STR);
}

QString builtWebSite()
{
    return QStringLiteral(CARTOVEX_WEB_SITE);
}

QString builtSupportEmail()
{
    return QStringLiteral(CARTOVEX_SUPPORT_EMAIL);
}

QString webSiteLink(const QString& site)
{
    // The README travels with the program's data, so it is there wherever the program runs from.
    return site.isEmpty() ? QUrl::fromLocalFile(programFolder() + QStringLiteral("/README.md")).toString() : site;
}

namespace {

QLabel* linkLabel(const QString& caption, const QString& target, const QString& shown, QWidget* parent)
{
    auto* label = new QLabel(caption + QStringLiteral("<a href=\"") + target.toHtmlEscaped() + QStringLiteral("\">") +
                                 shown.toHtmlEscaped() + QStringLiteral("</a>"),
                             parent);
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    return label;
}

} // namespace

TabAbout::TabAbout(QWidget* parent) : QWidget(parent)
{
    pageLayout = new QVBoxLayout(this);
    setWindowTitle(tr("About"));

    groupBox = new QGroupBox(tr("Velkor Cartridge Driver/Vedori"), this);
    groupLayout = new QVBoxLayout(groupBox);

    // Four pieces: the script library's whole entry (with its empty line), "* Qt ", the version
    // and the toolkit's notice; translators see each entry as one text.
    const QString libraries = tr("* Squirrel 3.1 stable - Copyright (C) 2003-2016 Alberto Demichelis\n"
                                 "  Released under the MIT license.\n\n") +
                              tr("* Qt ") + builtQtVersion() +
                              tr(" - Copyright (C) The Qt Company Ltd. and other contributors\n"
                                 "  Used under the GNU Lesser General Public License version 3.");
    librariesLabel = new QLabel(libraries, groupBox);
    productLabel = new QLabel(tr("FC Cartridge Vedori"), groupBox);
    // A build setting; its default wording has translations (translations/build_setting_texts.cpp).
    noticeLabel = new QLabel(tr(CARTOVEX_RIGHTS_NOTICE), groupBox);
    const QString site = webSiteLink(builtWebSite());
    webSiteLabel = linkLabel(tr("Web site: "), site, site, groupBox);
    const QString email = builtSupportEmail();
    // Without an address there is nothing to mail; the label keeps its place and says so.
    if (email.isEmpty()) {
        emailLabel = new QLabel(tr("Email: ") + tr("not set for this build").toHtmlEscaped(), groupBox);
        emailLabel->setTextFormat(Qt::RichText);
        emailLabel->setOpenExternalLinks(true);
    } else {
        emailLabel = linkLabel(tr("Email: "), QStringLiteral("mailto:") + email, email, groupBox);
    }
    descriptionLabel = new QLabel(tr("This program and device, called set, enables to:\n"
                                     "- make game backups from owned cartridges and play them on PC,\n"
                                     "- transfer game saves between cartridge and PC,\n"
                                     "- test written by yourself games directly on console \n"
                                     "  (rewritable cartridge required).\n"),
                                  groupBox);
    for (QLabel* plain : {librariesLabel, productLabel, noticeLabel, descriptionLabel})
        plain->setTextFormat(Qt::PlainText);

    groupLayout->addWidget(librariesLabel);
    groupLayout->addWidget(productLabel);
    groupLayout->addWidget(noticeLabel);
    groupLayout->addWidget(webSiteLabel);
    groupLayout->addWidget(emailLabel);
    groupLayout->addWidget(descriptionLabel);
    pageLayout->addWidget(groupBox);
}
