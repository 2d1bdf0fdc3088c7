#pragma once

#include "printer/UploadOutcome.h"

#include <QDialog>
#include <QStringList>

class QStandardItemModel;

namespace Ui {
class sendFileForm;
}

// The modal dialog that uploads one file to the printer: progress, status,
// rate, Send, Pause, Cancel, Close, and Print with an optional delayed start
// after a G-code upload. Subclasses start and finish the upload over their link.
class CSendFileForm : public QDialog
{
    Q_OBJECT
public:
    struct Timing
    {
        int rateMs = 1000;        // the rate label's period
        int closeMs = 100;        // a refused close looks again this often
        int serialWaitMs = 10000; // the serial upload's wait for each line and reply
    };

    explicit CSendFileForm(bool bGCode, QWidget* parent = nullptr);
    ~CSendFileForm() override;

    static void setTiming(const Timing& timing);
    static Timing timing();
    // The rate label's text for the bytes of one period.
    static QString rateText(float bytes);

    void addFiles(const QStringList& paths);
    bool isPrintRequested() const { return m_bPrintRequested; }
    qint64 printDelaySeconds() const;

signals:
    void ResPauCan(uchar);
    void EmerFinish();
    void Close();

public slots:
    virtual void onStartSending() {}
    void onPauseSending();
    void onCancelSending();
    void onPrinting();
    virtual void threadFinished();
    void uploadBytes(uint n);
    void statusString(QString text);
    void on_pushButtonExit_clicked();
    void onCheckDelayClicked();
    void uploadEnded(Upload::Outcome outcome);
    // The printer link is gone: nothing more can be sent or printed.
    void printerDisconnected();

protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Sending state of the buttons; false when there is nothing to send.
    bool beginSending();
    void postClose();
    QString firstFileName() const;

    Ui::sendFileForm* ui;
    QStandardItemModel* m_pModel;
    QString m_sAddress = QStringLiteral("127.0.0.1");
    quint16 m_iPort = 0;
    bool m_bPaused = false;
    qint16 m_iRunning = 0;
    int m_iRateTimer = 0;
    int m_iCloseTimer = 0;
    float m_fBytes = 0;
    bool m_bPrintRequested = false;
    bool m_bGCode;
    Upload::Outcome m_outcome = Upload::Outcome::Failed;
    bool m_bDisconnected = false;
};
