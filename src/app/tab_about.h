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
