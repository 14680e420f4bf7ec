// The firmware update worker. The device needs no update traffic: it reports success at once.
#pragma once

#include <QString>
#include <QThread>

class UpdateThread : public QThread {
    Q_OBJECT

public:
    explicit UpdateThread(QObject* parent = nullptr);

signals:
    void log(QString line);
    void set_progress(int ile, int max);
    void error(int err);

protected:
    void run() override;
};
