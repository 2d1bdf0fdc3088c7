/*
 * Drives the scan dialog: Scan starts a CLanScaning thread, its signals fill the list, the legend
 * and the progress bar, and Select accepts the dialog with the chosen address. Rows of the list
 * widget and of m_ipList are kept in the same order, so a row number is enough to find an address.
 * The end comes in two stages: scanigDone gives the buttons back, and scaningThreadFinished
 * deletes the scanner. While m_bScanning is set, the dialog refuses to close.
 */
#include "printer/CScaningLanForm.h"

#include "ui_ScanForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

CScaningLanForm::CScaningLanForm(int port, QWidget* parent) : QDialog(parent), ui(new Ui::ScanForm), m_port(port)
{
    ui->setupUi(this);
    ui->pushButtonSelect->setEnabled(false);
    ui->pushButtonCancel->hide();
    ui->progressBar->hide();
    ui->label->hide();
    ui->progressBar->setTextVisible(true);
    connect(ui->pushButton, &QPushButton::clicked, this, &CScaningLanForm::onClose);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &CScaningLanForm::onCancel);
    connect(ui->pushButtonScan, &QPushButton::clicked, this, &CScaningLanForm::onScan);
    connect(ui->pushButtonSelect, &QPushButton::clicked, this, &CScaningLanForm::onSelect);
    connect(ui->listWidget, &QListWidget::itemChanged, this, &CScaningLanForm::itemChanged);
}

CScaningLanForm::~CScaningLanForm()
{
    // The scanner is cut off first, so that its signals no longer reach a dialog being taken down,
    // and waited for before the delete, because a running QThread must not be destroyed.
    if (m_scanner) {
        connectScanner(false);
        m_scanner->abort();
        m_scanner->wait();
        delete m_scanner;
    }
    // Override cursors form a stack in QApplication: one left set would outlive the dialog and
    // keep the whole program on the wait cursor.
    if (m_bWaitCursor)
        QApplication::restoreOverrideCursor();
    delete ui;
}

void CScaningLanForm::connectScanner(bool bConnect)
{
    if (bConnect) {
        connect(m_scanner, &CLanScaning::SetIP, this, &CScaningLanForm::setIP);
        connect(m_scanner, &CLanScaning::SetLegend, this, &CScaningLanForm::setLegend);
        connect(m_scanner, &CLanScaning::SetProgress, this, &CScaningLanForm::setProgress);
        connect(m_scanner, &CLanScaning::ScanigDone, this, &CScaningLanForm::scanigDone);
        connect(m_scanner, &QThread::finished, this, &CScaningLanForm::scaningThreadFinished);
    } else {
        disconnect(m_scanner, nullptr, this, nullptr);
    }
}

void CScaningLanForm::setIPList(const QStringList& list)
{
    m_ipList = list;
    m_selectedIP.clear();
    ui->listWidget->clear();
    ui->listWidget->addItems(list);
    if (list.isEmpty()) {
        ui->pushButtonSelect->setEnabled(false);
        ui->pushButtonScan->setText(tr("Scan"));
        return;
    }
    m_selectedIP = list.first();
    ui->listWidget->setCurrentRow(0);
    ui->pushButtonSelect->setEnabled(true);
    ui->pushButtonScan->setText(tr("Rescan"));
}

void CScaningLanForm::setCurrentIP(const QString& ip)
{
    // An address not in the list changes nothing. With duplicates the last match wins, since the
    // loop runs on.
    for (int row = 0; row < m_ipList.size(); ++row) {
        if (m_ipList.at(row) == ip) {
            ui->listWidget->setCurrentRow(row);
            m_selectedIP = ip;
        }
    }
}

void CScaningLanForm::onScan()
{
    m_ipList.clear();
    ui->listWidget->clear();
    m_selectedIP.clear();
    ui->pushButtonCancel->show();
    ui->progressBar->show();
    ui->label->show();
    ui->label->setText(tr("Scaning..."));
    ui->pushButton->setEnabled(false);
    ui->pushButtonScan->setEnabled(false);
    ui->pushButtonSelect->setEnabled(false);
    ui->checkBoxFastScaninng->setEnabled(false);
    ui->progressBar->setValue(0);
    m_bScanning = true;

    const bool bFast = ui->checkBoxFastScaninng->isChecked();
    m_scanner = new CLanScaning(m_port, bFast, bFast ? m_setup.fastTimeoutMs : m_setup.slowTimeoutMs);
    m_scanner->setAddressProvider(m_setup.addresses);
    m_scanner->setProbe(m_setup.probe);
    m_scanner->setEndPause(m_setup.endPauseMs);
    // Connected before the start, so that no early signal is lost.
    connectScanner(true);
    m_scanner->start(QThread::InheritPriority);
}

void CScaningLanForm::setIP(QString sIP)
{
    m_ipList << sIP;
    ui->listWidget->addItem(sIP);
}

void CScaningLanForm::setProgress(int val)
{
    ui->progressBar->setValue(val);
}

void CScaningLanForm::setLegend(QString sLeg)
{
    ui->label->setText(sLeg);
}

void CScaningLanForm::scanigDone()
{
    ui->pushButtonSelect->setEnabled(!m_ipList.isEmpty());
    ui->pushButtonCancel->hide();
    ui->pushButtonCancel->setEnabled(true);
    ui->progressBar->hide();
    ui->label->hide();
    ui->pushButton->setEnabled(true);
    ui->pushButtonScan->setEnabled(true);
    ui->checkBoxFastScaninng->setEnabled(true);
    m_bScanning = false;
    if (m_bWaitCursor) {
        QApplication::restoreOverrideCursor();
        m_bWaitCursor = false;
    }
}

void CScaningLanForm::scaningThreadFinished()
{
    connectScanner(false);
    delete m_scanner;
    m_scanner = nullptr;
}

void CScaningLanForm::onCancel()
{
    // Without a scanner there is no thread to report the end, so the buttons are restored here.
    if (!m_scanner) {
        scanigDone();
        return;
    }
    ui->pushButtonCancel->setEnabled(false);
    // The flag keeps one set to one restore. Cancelling is only a request: the dialog stays in its
    // scanning state, wait cursor included, until scanigDone runs.
    if (!m_bWaitCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_bWaitCursor = true;
    }
    m_scanner->cancel();
}

void CScaningLanForm::takeCurrentRow()
{
    const int row = ui->listWidget->currentRow();
    // currentRow is -1 when nothing is current; the selection is then left as it was.
    if (row >= 0 && row < m_ipList.size())
        m_selectedIP = m_ipList.at(row);
}

void CScaningLanForm::onSelect()
{
    if (ui->listWidget->currentRow() < 0)
        return;
    takeCurrentRow();
    accept();
}

void CScaningLanForm::itemChanged(QListWidgetItem*)
{
    takeCurrentRow();
}

void CScaningLanForm::onClose()
{
    if (!m_bScanning)
        reject();
}

void CScaningLanForm::closeEvent(QCloseEvent* event)
{
    if (m_bScanning) {
        event->ignore();
        return;
    }
    reject();
}

void CScaningLanForm::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject on Escape, which would bypass the refusal in onClose and closeEvent.
    if (m_bScanning && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
