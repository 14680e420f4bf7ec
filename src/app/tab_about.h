// The "About" tab: the libraries with their versions, the notice and contact links, and what the
// program and the reader do. Static apart from the two links.
#pragma once

#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QVBoxLayout;

class TabAbout : public QWidget {
    Q_OBJECT

public:
    explicit TabAbout(QWidget* parent = nullptr);

    QVBoxLayout* pageLayout;
    QGroupBox* groupBox;
    QVBoxLayout* groupLayout;
    QLabel* librariesLabel;
    QLabel* productLabel;
    QLabel* noticeLabel;
    QLabel* webSiteLabel;
    QLabel* emailLabel;
    QLabel* descriptionLabel;
};

// The version of Qt the program was compiled against.
QString builtQtVersion();
// The web site and support address the build was configured with; either may be empty.
QString builtWebSite();
QString builtSupportEmail();
// Where the web-site link points: the site, or without one the README that comes with the program,
// as a file URL.
QString webSiteLink(const QString& site);
