/*
 * Holds the upload dialog's state and buttons, while the upload itself runs in a worker that a
 * subclass starts. beginSending switches the buttons to sending and starts the rate timer; Pause
 * and Cancel go out as codes in ResPauCan; uploadBytes, statusString and uploadEnded bring news
 * back. uploadEnded has to come before threadFinished, which picks the final texts and buttons
 * from the stored outcome. A close during an upload is refused, answered with EmerFinish and tried
 * again by a timer until m_iRunning has dropped to zero.
 */
#include "printer/CSendFileForm.h"

#include "ui_sendFileForm.h"

#include "app/shownNumber.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

// Guards g_timing, which is copied in and out as a whole, so a reader never sees values of two
// settings mixed.
QMutex g_timingMutex;
CSendFileForm::Timing g_timing;

} // namespace

CSendFileForm::CSendFileForm(bool bGCode, QWidget* parent)
    : QDialog(parent), ui(new Ui::sendFileForm), m_pModel(new QStandardItemModel), m_bGCode(bGCode)
{
    ui->setupUi(this);
    ui->pushButtonPrint->hide();
    ui->checkBoxDelay->hide();
    ui->label_2->hide();
    ui->timeEdit->hide();
    connect(ui->pushButtonSend, &QPushButton::clicked, this, &CSendFileForm::onStartSending);
    connect(ui->pushButtonPause, &QPushButton::clicked, this, &CSendFileForm::onPauseSending);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &CSendFileForm::onCancelSending);
    connect(ui->pushButtonPrint, &QPushButton::clicked, this, &CSendFileForm::onPrinting);
    connect(ui->checkBoxDelay, &QCheckBox::clicked, this, &CSendFileForm::onCheckDelayClicked);
}

CSendFileForm::~CSendFileForm()
{
    delete m_pModel;
    delete ui;
}

void CSendFileForm::setTiming(const Timing& timing)
{
    QMutexLocker lock(&g_timingMutex);
    g_timing = timing;
}

CSendFileForm::Timing CSendFileForm::timing()
{
    QMutexLocker lock(&g_timingMutex);
    return g_timing;
}

QString CSendFileForm::rateText(float bytes)
{
    int n = 0;
    // Example: 1536 bytes are divided once and give 1.5 with the second unit. From the third
    // division on there is no unit in the table, and the number stands alone.
    while (bytes >= 1024) {
        bytes *= 1.0f / 1024;
        ++n;
    }
    const QString units[] = {tr(" b/s"), tr(" Kb/s"), tr(" Mb/s")};
    return shownNumber(double(bytes), 'f', 1) + (n < 3 ? units[n] : QString());
}

void CSendFileForm::addFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QStringList parts = QDir::toNativeSeparators(path).split(QDir::separator(), Qt::SkipEmptyParts);
        bool found = false;
        // Looks for a top-level row that is an ancestor of the path, longest first, and adds the
        // missing levels below it. With a row "jobs", the path "jobs/a/b.gcode" is tried as
        // "jobs/a", then as "jobs", which matches: "a" and below it "b.gcode" are appended. A path
        // with no such row becomes a top-level row itself.
        for (int k = parts.size() - 1; k >= 1; --k) {
            const QString ancestor = parts.mid(0, k).join(QLatin1Char('/'));
            const QList<QStandardItem*> items = m_pModel->findItems(ancestor, Qt::MatchExactly, 0);
            if (items.isEmpty())
                continue;
            found = true;
            QStandardItem* item = items.first();
            for (int i = k; i < parts.size(); ++i) {
                QStandardItem* child = nullptr;
                for (int row = 0; row < item->rowCount() && !child; ++row)
                    if (item->child(row)->text() == parts.at(i))
                        child = item->child(row);
                if (!child) {
                    child = new QStandardItem(parts.at(i));
                    item->appendRow(child);
                }
                item = child;
            }
        }
        if (!found)
            m_pModel->appendRow(new QStandardItem(path));
    }
    if (m_pModel->rowCount() > 0 && !paths.isEmpty())
        ui->label->setText(tr("Send <b>%1</b> file").arg(QFileInfo(paths.first()).fileName()));
}

QString CSendFileForm::firstFileName() const
{
    return m_pModel->rowCount() > 0 ? QFileInfo(m_pModel->item(0)->text()).fileName() : QString();
}

qint64 CSendFileForm::printDelaySeconds() const
{
    if (!ui->checkBoxDelay->isChecked())
        return 0;
    // The time is read as a duration: 01:30:15 gives 3600 + 1800 + 15 = 5415 seconds.
    const QTime time = ui->timeEdit->time();
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

bool CSendFileForm::beginSending()
{
    if (m_pModel->rowCount() == 0)
        return false;
    ui->pushButtonSend->setEnabled(false);
    ui->pushButtonPause->setEnabled(true);
    ui->pushButtonCancel->setEnabled(true);
    ui->pushButtonExit->hide();
    // Failed until uploadEnded says otherwise, so a worker that ends without an outcome does not
    // count as done.
    m_outcome = Upload::Outcome::Failed;
    // The rate shows while an upload runs, from its start.
    m_fBytes = 0;
    if (!m_iRateTimer)
        m_iRateTimer = startTimer(timing().rateMs, Qt::CoarseTimer);
    return true;
}

void CSendFileForm::onPauseSending()
{
    // The click has already toggled the button, so its checked state is the new state wanted.
    m_bPaused = ui->pushButtonPause->isChecked();
    emit ResPauCan(m_bPaused ? Upload::kPause : Upload::kResume);
}

void CSendFileForm::onCancelSending()
{
    if (m_bPaused) {
        // The button is released with its signals blocked and no kResume is sent: the paused
        // upload gets the cancel alone.
        const QSignalBlocker blocker(ui->pushButtonPause);
        ui->pushButtonPause->setChecked(false);
        m_bPaused = false;
    }
    // Send comes back when the upload has ended.
    ui->pushButtonPause->setEnabled(false);
    ui->pushButtonCancel->setEnabled(false);
    emit ResPauCan(Upload::kCancel);
}

void CSendFileForm::onPrinting()
{
    m_bPrintRequested = true;
    postClose();
}

void CSendFileForm::uploadEnded(Upload::Outcome outcome)
{
    m_outcome = outcome;
}

void CSendFileForm::printerDisconnected()
{
    // Remembered, because threadFinished may still run later and must neither enable Send again
    // nor offer Print.
    m_bDisconnected = true;
    ui->pushButtonSend->setEnabled(false);
    ui->pushButtonPrint->setEnabled(false);
    ui->checkBoxDelay->setEnabled(false);
    ui->pushButtonExit->show();
    ui->labelStatus->setText(tr("The printer is disconnected."));
}

void CSendFileForm::threadFinished()
{
    if (m_bPaused) {
        const QSignalBlocker blocker(ui->pushButtonPause);
        ui->pushButtonPause->setChecked(false);
        m_bPaused = false;
    }
    ui->pushButtonSend->setEnabled(!m_bDisconnected);
    ui->pushButtonPause->setEnabled(false);
    ui->pushButtonCancel->setEnabled(false);
    ui->pushButtonExit->show();
    // Nothing is sent any more: no rate to show.
    killTimer(m_iRateTimer);
    m_iRateTimer = 0;
    ui->labelProgress->clear();
    // Send stays visible here, so the same file can be sent again; only Done goes on to hide it
    // and to offer Print for G-code.
    if (m_outcome != Upload::Outcome::Done) {
        ui->label->setText(tr("Send <b>%1</b> file").arg(firstFileName()));
        // A failure keeps the worker's own account of it; what the printer
        // kept of the file is not known here.
        if (m_outcome == Upload::Outcome::Failed)
            ui->progressBar->setValue(0);
        else
            ui->labelStatus->setText(tr("Canceled."));
        return;
    }
    ui->label->setText(tr("Sent <b>%1</b> file").arg(firstFileName()));
    if (!m_bDisconnected)
        ui->labelStatus->setText(tr("Done."));
    ui->pushButtonSend->hide();
    ui->pushButtonPause->hide();
    ui->pushButtonCancel->hide();
    if (m_bGCode && !m_bDisconnected) {
        ui->pushButtonPrint->show();
        ui->checkBoxDelay->show();
    }
}

void CSendFileForm::uploadBytes(uint n)
{
    m_fBytes += float(n);
}

void CSendFileForm::statusString(QString text)
{
    ui->labelStatus->setText(text);
}

void CSendFileForm::on_pushButtonExit_clicked()
{
    postClose();
}

void CSendFileForm::onCheckDelayClicked()
{
    const bool ticked = ui->checkBoxDelay->isChecked();
    ui->label_2->setVisible(ticked);
    ui->timeEdit->setVisible(ticked);
}

void CSendFileForm::postClose()
{
    // Goes through the event queue, so closeEvent runs only after the calling slot has returned;
    // the queue owns and deletes the event.
    QCoreApplication::postEvent(this, new QCloseEvent);
}

void CSendFileForm::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_iRateTimer) {
        // The label shows the bytes of one period, which are bytes per second as long as rateMs is
        // 1000.
        ui->labelProgress->setText(rateText(m_fBytes));
        m_fBytes = 0;
    } else if (event->timerId() == m_iCloseTimer) {
        if (m_iRunning <= 0)
            postClose();
    } else {
        QDialog::timerEvent(event);
    }
}

void CSendFileForm::closeEvent(QCloseEvent* event)
{
    const QString closing = tr("...closing...");
    // The close may be tried several times, but the suffix is added only once.
    if (!windowTitle().contains(closing))
        setWindowTitle(windowTitle() + closing);
    // This class only reads m_iRunning; the subclass has to lower it when its worker ends, or the
    // dialog keeps refusing to close.
    if (m_iRunning <= 0) {
        QDialog::closeEvent(event);
        return;
    }
    emit EmerFinish();
    event->ignore();
    // Only the latest close timer counts.
    if (m_iCloseTimer)
        killTimer(m_iCloseTimer);
    m_iCloseTimer = startTimer(timing().closeMs, Qt::CoarseTimer);
}

void CSendFileForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
