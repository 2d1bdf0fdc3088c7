#pragma once

#include "ftp/FtpLimits.h"
#include "ftp/QUrlInfo.h"

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <memory>

class QNetworkConfigurationManager;
class QNetworkSession;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace korvftp {
class QFtp;
}

// The dashboard's file page: browses the printer's storage ("/gcode" or "/sd") over FTP as a
// list with a parent-folder button, finds the SD card's first partition by itself, and names
// or deletes the selected file.
class CFtpControl : public QWidget
{
    Q_OBJECT
public:
    explicit CFtpControl(QWidget* parent = nullptr);
    ~CFtpControl() override;

    void setParameters(const QString& host, const QString& password, int port);
    void setRootPath(const QString& path);
    QString selectedFilePath() const;

    // Time-out and caps of the clients made from now on; tests shorten them.
    void setFtpLimits(const korvftp::FtpLimits& limits) { m_limits = limits; }

public slots:
    void startFtpConnection();
    void stopFtpConnection();
    void removeFile();
    void enableConnect();
    void connectToFtp();
    void ftpCommandFinished(int iCommandId, bool bError);
    void addToList(korvftp::QUrlInfo urlInfo);
    void onProcessItem(QTreeWidgetItem* item, int column);
    void onCdToParent();
    void onUpdateFileList();
    void onEnableButtons();
    void onFindFirstPartition();

signals:
    void SetButtonsEnabled(bool bEnable);
    void ConnectingFtp(bool bConnecting);

private:
    bool isFolder(const QString& name) const { return m_dirMap.value(name, false); }
    void clearListing();
    void addPlaceholder(const QString& text);
    void enterFolder(const QString& name);
    void loginFailed();
    void releaseClient();
    void showInformation(const QString& text);

    QString m_host;
    QString m_user = QStringLiteral("rpc");
    QString m_password;
    QString m_rootPath;
    int m_port = 21;
    QHash<QString, bool> m_dirMap;
    QString m_currentPath;
    QPointer<korvftp::QFtp> m_ftp;
    QNetworkSession* m_networkSession = nullptr;
    std::unique_ptr<QNetworkConfigurationManager> m_manager;
    QTreeWidget* m_fileList = nullptr;
    QPushButton* m_cdToParentButton = nullptr;
    bool m_bFindPartition = false;
    int m_iPartitionSearch = 0;
    korvftp::FtpLimits m_limits;
    QIcon m_folderIcon;
    QIcon m_fileIcon;
};
