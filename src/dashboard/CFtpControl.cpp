/*
 * Lets the user browse the printer's storage over FTP and pick or remove a file. Connecting queues
 * the connection and the login, and ftpCommandFinished then drives the rest: login leads to a
 * folder change, that to a listing, whose rows come in through addToList. m_currentPath and
 * m_dirMap describe the folder on show and are reset together with the rows as the user moves. For
 * the root "/sd" a search also opens the first folder by itself. Setting m_ftp to null ends it
 * all, and the slots that talk to the server check for that first.
 */
#include "dashboard/CFtpControl.h"

#include "app/MessageBoxes.h"
#include "ftp/FtpListParser.h"
#include "ftp/QFtp.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QtGlobal>

// The bearer classes are deprecated in Qt 5.15, yet the browser still asks them whether the
// platform needs a session first.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QNetworkConfigurationManager>
#include <QNetworkSession>

using korvftp::QFtp;
using korvftp::QUrlInfo;

namespace {

// A name the browser may append to its path and send to the server: a single child entry.
bool isChildName(const QString& name)
{
    // "." and ".." would not lead to a child, so the path kept here would no longer match the
    // server's folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // A slash would reach past one level, and a line break would end the FTP command early and
    // turn the rest of the name into another command.
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.unicode() == 0)
            return false;
    return true;
}

// The name as the server listed it, which commands send back; empty for a placeholder row.
QString wireName(const QTreeWidgetItem* item)
{
    // The text in column 0 is decoded for reading and may differ from what the server knows, so
    // commands use the name stored in the item's data.
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

// The path as the user reads it: each folder name decoded on its own.
QString displayPath(const QString& wirePath)
{
    // Split before decoding, so a slash that decoding might bring out is not taken for a folder
    // border.
    QStringList parts = wirePath.split(QLatin1Char('/'));
    for (QString& part : parts)
        part = korvftp::displayName(part);
    return parts.join(QLatin1Char('/'));
}

} // namespace

CFtpControl::CFtpControl(QWidget* parent)
    : QWidget(parent),
      m_manager(std::make_unique<QNetworkConfigurationManager>()),
      m_folderIcon(QStringLiteral(":/ftp/images/folder.png")),
      m_fileIcon(QStringLiteral(":/ftp/images/file.png"))
{
    m_fileList = new QTreeWidget;
    // Stays disabled until connectToFtp has queued the connection and login.
    m_fileList->setEnabled(false);
    m_fileList->setRootIsDecorated(false);
    m_fileList->setHeaderLabels({tr("Name"), tr("Size"), tr("Time")});
    m_fileList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_fileList->header()->setStretchLastSection(false);

    m_cdToParentButton = new QPushButton;
    m_cdToParentButton->setIcon(QIcon(QStringLiteral(":/ftp/images/folder_up.png")));
    m_cdToParentButton->setEnabled(false);

    auto* topLayout = new QHBoxLayout;
    topLayout->addStretch(1);
    topLayout->addWidget(m_cdToParentButton);
    auto* mainLayout = new QVBoxLayout;
    mainLayout->addLayout(topLayout);
    mainLayout->addWidget(m_fileList);
    setLayout(mainLayout);

    connect(m_fileList, &QTreeWidget::itemActivated, this, &CFtpControl::onProcessItem);
    connect(m_fileList, &QTreeWidget::currentItemChanged, this, &CFtpControl::onEnableButtons);
    connect(m_cdToParentButton, &QPushButton::clicked, this, &CFtpControl::onCdToParent);
}

CFtpControl::~CFtpControl()
{
    // The client goes with the children, after this object's members: nothing of it may reach us.
    if (m_ftp)
        m_ftp->disconnect(this);
}

void CFtpControl::setParameters(const QString& host, const QString& password, int port)
{
    m_host = host;
    m_password = password;
    m_port = port;
}

// Has to be called before each start, since stopFtpConnection clears the path. It is used once the
// login succeeds.
void CFtpControl::setRootPath(const QString& path)
{
    m_rootPath = path;
    if (path == QLatin1String("/sd"))
        m_bFindPartition = true;
}

// Empty without a current row, for a placeholder and for a folder. The result is the readable form
// of the path, not the names sent to the server.
QString CFtpControl::selectedFilePath() const
{
    const QTreeWidgetItem* item = m_fileList->currentItem();
    if (!item || wireName(item).isEmpty() || isFolder(wireName(item)))
        return QString();
    return QStringLiteral("%1/%2").arg(displayPath(m_currentPath), item->text(0));
}

// Connects at once if a session is open or the platform needs none; otherwise the session's opened
// signal calls connectToFtp later.
void CFtpControl::startFtpConnection()
{
    setCursor(Qt::WaitCursor);
    if ((m_networkSession && m_networkSession->isOpen())
        || !(m_manager->capabilities() & QNetworkConfigurationManager::NetworkSessionRequired)) {
        connectToFtp();
        return;
    }
    // The session is made once and reused, so its signals are connected a single time and one
    // opening does not start two connections.
    if (!m_networkSession) {
        m_networkSession = new QNetworkSession(m_manager->defaultConfiguration(), this);
        connect(m_networkSession, &QNetworkSession::opened, this, &CFtpControl::connectToFtp);
        connect(m_networkSession, QOverload<QNetworkSession::SessionError>::of(&QNetworkSession::error), this,
                &CFtpControl::enableConnect);
    }
    emit ConnectingFtp(true);
    qDebug("Opening network session.");
    m_networkSession->open();
}

void CFtpControl::enableConnect()
{
    emit ConnectingFtp(false);
}

// Also replaces a running connection. It leaves m_rootPath alone, so the path set beforehand still
// holds at login.
void CFtpControl::connectToFtp()
{
    // An earlier client would deliver its rows and replies to the same slots.
    if (m_ftp)
        releaseClient();
    m_ftp = new QFtp(this);
    m_ftp->setLimits(m_limits);
    connect(m_ftp, &QFtp::commandFinished, this, &CFtpControl::ftpCommandFinished);
    connect(m_ftp, &QFtp::listInfo, this, &CFtpControl::addToList);

    m_fileList->clear();
    addPlaceholder(tr("<listing directory...>"));
    m_currentPath = QString();
    m_dirMap.clear();

    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(m_host, QUrl::DecodedMode);
    url.setPort(m_port);
    url.setPassword(m_password, QUrl::DecodedMode);
    url.setUserName(m_user, QUrl::DecodedMode);
    // Port 21, the FTP standard, is used when the URL has no port set. Both commands are queued:
    // login runs after the connection is made, and each reports through ftpCommandFinished.
    m_ftp->connectToHost(url.host(QUrl::FullyDecoded), quint16(url.port(21)));
    m_ftp->login(QUrl::fromPercentEncoding(url.userName().toLatin1()), url.password(QUrl::FullyDecoded));

    m_fileList->setEnabled(true);
    emit ConnectingFtp(true);
}

void CFtpControl::ftpCommandFinished(int iCommandId, bool bError)
{
    if (!m_ftp)
        return;
    setCursor(Qt::ArrowCursor);
    switch (m_ftp->currentCommand()) {
    case QFtp::ConnectToHost:
        if (!bError) {
            m_fileList->setFocus();
            emit ConnectingFtp(false);
        } else {
            showInformation(tr("Unable to connect to the FTP server."));
            emit ConnectingFtp(false);
            stopFtpConnection();
        }
        return;
    case QFtp::Login:
        if (bError) {
            // loginFailed leaves m_ftp null, so the code after the switch, which reads its error
            // text, must not be reached.
            loginFailed();
            return;
        }
        // Removes the "<listing directory...>" row before the real ones arrive.
        m_fileList->clear();
        if (!m_rootPath.isEmpty()) {
            m_currentPath = m_rootPath;
            m_ftp->cd(m_rootPath);
        }
        break;
    case QFtp::Cd: m_ftp->list(); break;
    case QFtp::List:
        // addToList fills m_dirMap with accepted names only, so a listing made up of refused names
        // counts as empty too.
        if (m_dirMap.isEmpty()) {
            addPlaceholder(tr("<empty>"));
            m_fileList->setEnabled(false);
            if (m_currentPath.isEmpty()) {
                // "/" itself: there is nothing further up to try.
                m_bFindPartition = false;
                m_iPartitionSearch = 0;
            } else if (m_iPartitionSearch != -1) {
                m_iPartitionSearch = -m_iPartitionSearch;
                onCdToParent();
            } else if (m_bFindPartition) {
                m_bFindPartition = false;
                m_iPartitionSearch = 0;
            }
        } else if (m_bFindPartition) {
            // Zero means no folder has been entered yet, so the search starts at row 1. If row 1
            // is a file and row 2 a folder, onFindFirstPartition moves the counter to 2 and
            // enters; a listing with entries then finds it above zero and ends the search there.
            if (m_iPartitionSearch <= 0) {
                ++m_iPartitionSearch;
                // Tied to the client, so a stopped connection's search never fires.
                QTimer::singleShot(10, m_ftp, [this] { onFindFirstPartition(); });
            } else {
                m_bFindPartition = false;
                m_iPartitionSearch = 0;
            }
        }
        break;
    case QFtp::Remove:
        if (!bError) {
            // A removal is followed by a new listing, so the rows come from the server and not
            // from a guess made here.
            onUpdateFileList();
            return;
        }
        break;
    default: break;
    }
    if (bError)
        showInformation(m_ftp->errorString());
}

void CFtpControl::addToList(QUrlInfo urlInfo)
{
    const QString name = urlInfo.name();
    if (!isChildName(name))
        return;
    auto* item = new QTreeWidgetItem;
    item->setText(0, korvftp::displayName(name));
    item->setData(0, Qt::UserRole, name);
    item->setText(1, QString::number(urlInfo.size()));
    item->setText(2, urlInfo.lastModified().toString(QStringLiteral("MMM dd yyyy")));
    item->setIcon(0, urlInfo.isDir() ? m_folderIcon : m_fileIcon);
    // Keyed by the server's name, the same one wireName returns, so isFolder can be asked with it.
    m_dirMap[name] = urlInfo.isDir();
    m_fileList->addTopLevelItem(item);
    // The first row of a new listing becomes current, and the list is enabled again in case an
    // empty folder had disabled it.
    if (!m_fileList->currentItem()) {
        m_fileList->setCurrentItem(m_fileList->topLevelItem(0));
        m_fileList->setEnabled(true);
    }
}

void CFtpControl::onProcessItem(QTreeWidgetItem* item, int column)
{
    if (!m_ftp || !item)
        return;
    const QString name = wireName(item);
    if (isFolder(name))
        enterFolder(name);
}

// Cuts the last name off the path and changes to the result as an absolute path: "/sd/a/b" becomes
// "/sd/a", and "/sd" becomes empty, which stands for "/".
void CFtpControl::onCdToParent()
{
    if (!m_ftp)
        return;
    setCursor(Qt::WaitCursor);
    clearListing();
    const int slash = m_currentPath.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        m_currentPath.truncate(slash);
    if (!m_currentPath.isEmpty()) {
        // The button goes off at the root path, so the user cannot climb above it.
        m_cdToParentButton->setEnabled(m_currentPath != m_rootPath);
        m_ftp->cd(m_currentPath);
    } else {
        m_cdToParentButton->setEnabled(false);
        m_ftp->cd(QStringLiteral("/"));
    }
}

void CFtpControl::onUpdateFileList()
{
    if (!m_ftp)
        return;
    clearListing();
    m_ftp->list();
}

void CFtpControl::onEnableButtons()
{
    const QTreeWidgetItem* item = m_fileList->currentItem();
    emit SetButtonsEnabled(item && !isFolder(wireName(item)));
}

void CFtpControl::removeFile()
{
    const QTreeWidgetItem* item = m_fileList->currentItem();
    if (!m_ftp || !item)
        return;
    const QString name = wireName(item);
    // The bare name is enough, as the server resolves it in its current folder. The rows change
    // later, when the Remove reply asks for a new listing.
    if (!name.isEmpty() && !isFolder(name))
        m_ftp->remove(name);
}

void CFtpControl::onFindFirstPartition()
{
    if (!m_ftp)
        return;
    // A reference to the member, counting rows from 1. It stays at the row entered, which tells
    // the next listing that a folder was opened.
    int& n = m_iPartitionSearch;
    while (n >= 1 && n <= m_fileList->topLevelItemCount()) {
        const QString name = wireName(m_fileList->topLevelItem(n - 1));
        if (isFolder(name)) {
            enterFolder(name);
            return;
        }
        ++n;
    }
    // No folder from that row on: the search ends and the present listing stays for the user.
    m_bFindPartition = false;
    n = 0;
}

void CFtpControl::stopFtpConnection()
{
    // Cleared even without a client, so an old root does not carry over to the next connection.
    m_rootPath = QLatin1String("");
    m_fileList->clear();
    if (m_ftp) {
        releaseClient();
        m_fileList->setEnabled(false);
        m_cdToParentButton->setEnabled(false);
        setCursor(Qt::ArrowCursor);
    }
}

void CFtpControl::clearListing()
{
    m_fileList->clear();
    m_dirMap.clear();
}

void CFtpControl::addPlaceholder(const QString& text)
{
    m_fileList->addTopLevelItem(new QTreeWidgetItem(QStringList{text}));
}

// The path grows only by names the listing showed as folders (see isChildName).
void CFtpControl::enterFolder(const QString& name)
{
    clearListing();
    m_currentPath += QLatin1Char('/') + name;
    // Sends the single name, relative to the server's current folder; the Cd reply then asks for
    // the listing.
    m_ftp->cd(name);
    m_cdToParentButton->setEnabled(true);
    setCursor(Qt::WaitCursor);
}

// Nothing more is asked of a server that did not let us in.
void CFtpControl::loginFailed()
{
    // Still connected: the server answered the password with a refusal.
    const bool refused = m_ftp->state() == QFtp::Connected;
    // The text has to be taken before stopFtpConnection, which lets go of the client that holds
    // it.
    const QString text = refused ? tr("The printer refused the password.") : m_ftp->errorString();
    emit ConnectingFtp(false);
    stopFtpConnection();
    showInformation(text);
}

// Needs a client. Signals are cut before the abort, so nothing it sets off reaches these slots.
// Deletion is put off because this can run inside the client's own commandFinished signal, and the
// null pointer makes the other methods return early.
void CFtpControl::releaseClient()
{
    m_ftp->disconnect(this);
    m_ftp->abort();
    m_ftp->deleteLater();
    m_ftp = nullptr;
}

void CFtpControl::showInformation(const QString& text)
{
    openMessageBox(this, QMessageBox::Information, tr("Korvalinder"), text);
}

QT_WARNING_POP
