/*
 * Gives tests a local HTTPS peer: a throwaway certificate and a Python server process that share a
 * temporary folder with the test. The test steers the server through the file mode and reads back
 * what it logged in the file requests. The certificate must exist before start, and host is of use
 * only after start has returned true, since the port comes from the server's first output line.
 */
#pragma once

#include "eventWait.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>

// A self-signed certificate for 127.0.0.1, made with openssl in folder; false when that failed.
inline bool makeCertificate(const QString& folder, const QString& name)
{
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                              "-keyout", folder + "/" + name + ".key", "-out", folder + "/" + name + ".pem"});
    // waitForFinished also returns false when openssl could not be started, so a machine without
    // it ends here with false.
    return openssl.waitForFinished(kEventWaitMs) && openssl.exitStatus() == QProcess::NormalExit
           && openssl.exitCode() == 0;
}

// The stand-in web service (vpsServer.py) on 127.0.0.1, ending by itself after maxSeconds.
class VpsWebServer
{
public:
    bool start(const QString& certFolder, const QString& name, int maxSeconds = 120)
    {
        // The mode file is in place before the server process starts.
        setMode("quoted");
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start("python3", {QStringLiteral(KORV_VPS_SERVER), certFolder + "/" + name + ".pem",
                                    certFolder + "/" + name + ".key", m_folder.path(), QString::number(maxSeconds)});
        if (!m_process.waitForStarted(kEventWaitMs))
            return false;
        // The server picks the port and prints it as a line. The wait ends with false when the
        // process exits or stays silent; a line that is not a number gives port 0 and so false
        // too.
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(kEventWaitMs))
                return false;
        m_port = m_process.readLine().trimmed().toInt();
        return m_port > 0;
    }
    ~VpsWebServer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    void setMode(const QString& mode)
    {
        QFile f(m_folder.filePath("mode"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(mode.toUtf8());
        // Dropping the log here makes requests start from nothing for the new mode.
        QFile::remove(m_folder.filePath("requests"));
    }
    // Every request received since the last setMode, as {"path", "uid", "type"}.
    QList<QJsonObject> requests() const
    {
        QList<QJsonObject> list;
        QFile f(m_folder.filePath("requests"));
        // No log file yet means no requests, so the list stays empty.
        if (f.open(QIODevice::ReadOnly))
            while (!f.atEnd())
                list << QJsonDocument::fromJson(f.readLine()).object();
        return list;
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};
