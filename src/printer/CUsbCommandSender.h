#pragma once

#include "printer/CAbstractCommandSender.h"

#include <QPointer>
#include <QVariantMap>

class CUsbSendThread;

// Methods as "method:HEX" command lines over the USB serial link; the worker
// writes them and reads the replies.
class CUsbCommandSender : public CAbstractCommandSender
{
    Q_OBJECT
public:
    static constexpr int kCommandWaitMs = 200;
    // The wait for a reply of the senders created from now on; tests set a longer one.
    static void setReplyWaitMs(int ms);

    CUsbCommandSender(CUsbSendThread* worker, QObject* parent = nullptr);

    void sendCommand(QString method, QVariant params) override;
    void openConnection() override;

    // The params as one QVariant in a data stream, as upper-case hexadecimal.
    static QByteArray encodeParams(const QVariant& params);
    // A result map from its hexadecimal: valid hex, every byte used, and only
    // null, bool, integer, floating point, string and byte array values.
    static bool decodeResult(const QByteArray& hex, QVariantMap* map);

public slots:
    void onResponseCommand(QByteArray result);
    void onResponseCommandError(QString result);
    void onPortGone();

protected:
    // The worker uploads a file or holds a paused upload: it takes no command
    // until that ends, and its per-line replies show the printer is there.
    bool linkBusy() const override;

private:
    void finishReply(const QString& method, const QString& error, const QVariant& result = QVariant());

    QPointer<CUsbSendThread> m_worker;
    const int m_replyWaitMs;
};
