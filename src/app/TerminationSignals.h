#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGHUP into a signal on the GUI thread: the handler
// only writes the signal's number into a socket pair, whose reading end a
// QSocketNotifier watches. One instance at a time; the destructor gives the
// signals back their previous handlers.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_pNotifier = nullptr;
};
