/*
 * Presents a server's answer that has already arrived in full. The constructor sets the URL,
 * error, status and headers, stores the body and marks the reply finished without emitting a
 * signal, so code waiting for finished() gets none from here. Reads go through QIODevice to
 * readData(), which copies from m_body and moves m_at forward until the body is used up.
 */
#pragma once

#include <QNetworkReply>

#include <cstring>

// A finished network reply made from fuzz input: its first byte chooses the
// error and whether a redirect target follows on the first line; the rest
// is the body.
class FakeReply : public QNetworkReply
{
public:
    FakeReply(const QUrl& url, QByteArray input)
    {
        setUrl(url);
        if (!input.isEmpty()) {
            const uchar flags = uchar(input.at(0));
            input.remove(0, 1);
            static const NetworkError errors[] = {NoError,
                                                  NoError,
                                                  OperationCanceledError,
                                                  ContentNotFoundError,
                                                  ProtocolFailure,
                                                  InternalServerError,
                                                  SslHandshakeFailedError,
                                                  UnknownContentError};
            // The low three bits index the table and bit 3 adds a redirect: 0x0A picks entry 2,
            // OperationCanceledError, with a target.
            const NetworkError error = errors[flags & 7];
            if (error != NoError)
                setError(error, QStringLiteral("Error transferring %1").arg(url.toString()));
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, error == NoError ? 200 : 500);
            if (flags & 8) {
                const int end = input.indexOf('\n');
                setAttribute(QNetworkRequest::RedirectionTargetAttribute,
                             QUrl(QString::fromUtf8(input.left(end < 0 ? input.size() : end))));
                // Without a line end the whole rest was the target, so the body becomes empty.
                input.remove(0, end < 0 ? input.size() : end + 1);
            }
            setRawHeader("Content-Type", "application/json");
        }
        m_body = input;
        open(QIODevice::ReadOnly);
        setFinished(true);
    }

    void abort() override {}
    // QIODevice may still buffer bytes that m_at has already passed; the base class's count adds
    // them back.
    qint64 bytesAvailable() const override { return m_body.size() - m_at + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, m_body.size() - m_at);
        std::memcpy(data, m_body.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }

private:
    QByteArray m_body;
    qint64 m_at = 0;
};
