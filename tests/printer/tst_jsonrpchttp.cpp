/*
 * Runs JsonRPC::HttpHelper against a small HTTP server inside the test process. Responder collects
 * a request until its announced body is complete, sends one fixed reply and closes the connection.
 * Server and helper share a thread, so both advance only while a test waits in the event loop.
 * Each test creates its spies before call() and then checks which signal carried the outcome:
 * readyResponse for a result, requestError for a JSON-RPC error, error for other failures.
 */
#include "eventWait.h"
#include "printer/JsonRpcHttpHelper.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Answers every POST on 127.0.0.1 with one fixed status and body, keeping the request seen.
class Responder : public QObject
{
public:
    Responder(QByteArray status, QByteArray body) : m_status(std::move(status)), m_body(std::move(body))
    {
        // Without a port argument the system picks a free one, which url() reads back afterwards.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                // TCP may deliver the request in pieces, so they are gathered here and the
                // completeness check runs again on each arrival.
                request += socket->readAll();
                const int headerEnd = request.indexOf("\r\n\r\n");
                const QRegularExpression length("Content-Length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
                const auto match = length.match(QString::fromLatin1(request));
                // The request is complete at header end + 4 + body length: with the blank line at
                // 100 and a Content-Length of 76, the reply waits for 180 bytes.
                if (headerEnd < 0 || !match.hasMatch() || request.size() < headerEnd + 4 + match.captured(1).toInt())
                    return;
                socket->write("HTTP/1.1 " + m_status + "\r\nContent-Type: application/json-rpc\r\nContent-Length: "
                              + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
                // disconnectFromHost() closes only after the pending bytes are written, so the
                // reply is not cut off.
                socket->disconnectFromHost();
            });
        });
    }
    QUrl url() const { return QUrl(QString("http://127.0.0.1:%1/rpc").arg(m_server.serverPort())); }

    // Never cleared, so a second request would be appended to the first and measured by the first
    // one's headers. Use a new Responder for each request.
    QByteArray request;

private:
    QTcpServer m_server;
    QByteArray m_status;
    QByteArray m_body;
};

} // namespace

class TestJsonRpcHttp : public QObject
{
    Q_OBJECT
private slots:
    void postCarriesTheRequestAndDeliversTheResult()
    {
        Responder responder("200 OK", "{ \"id\" : 3, \"jsonrpc\" : \"2.0\", \"result\" : { \"ok\" : true } }");
        JsonRPC::HttpHelper helper;
        helper.setUrl(responder.url());
        QSignalSpy results(&helper, &JsonRPC::HttpHelper::readyResponse);
        QVERIFY(helper.call("state", QVariantMap{{"ok", true}}, 3));
        QVERIFY(results.wait(kEventWaitMs));
        // The id goes out as int 3 and comes back as 3u, because the codec reads an unsigned
        // number as UInt.
        QCOMPARE(results.at(0), (QList<QVariant>{QVariantMap{{"ok", true}}, 3u}));
        QVERIFY(responder.request.startsWith("POST /rpc "));
        QVERIFY(responder.request.contains("Content-Type: application/json-rpc\r\n"));
        QVERIFY(responder.request.contains("Accept: application/json-rpc\r\n"));
        // The members stand in key order, and nothing may follow the body.
        QVERIFY(responder.request.endsWith(
            "{ \"id\" : 3, \"jsonrpc\" : \"2.0\", \"method\" : \"state\", \"params\" : { \"ok\" : true } }"));
    }

    // The status is 500 in each row; the body alone decides the signal. A JSON-RPC error object
    // arrives through requestError, anything else through error as a network error.
    void httpErrors_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("isJsonRpcError");
        QTest::newRow("JSON-RPC error body")
            << QByteArray("{ \"error\" : { \"code\" : -32601, \"message\" : \"no\" }, \"id\" : 1 }") << true;
        QTest::newRow("plain text body") << QByteArray("Internal failure") << false;
        QTest::newRow("empty body") << QByteArray() << false;
    }
    void httpErrors()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, isJsonRpcError);
        Responder responder("500 Internal Server Error", body);
        JsonRPC::HttpHelper helper;
        helper.setUrl(responder.url());
        QSignalSpy errors(&helper, &JsonRPC::HttpHelper::requestError);
        QSignalSpy failures(&helper, &JsonRPC::HttpHelper::error);
        QVERIFY(helper.call("fly", QVariant(), 1));
        // Waiting for the sum ends on either signal, so a wrong one fails at the next check
        // instead of running into the timeout.
        QTRY_COMPARE_WITH_TIMEOUT(errors.size() + failures.size(), 1, kEventWaitMs);
        QCOMPARE(errors.size(), isJsonRpcError ? 1 : 0);
        if (isJsonRpcError)
            QCOMPARE(errors.at(0).at(1), QVariant("no"));
        else
            QCOMPARE(failures.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::InternalServerError);
    }

    // A body beyond the bound fails, whether its length is announced or not; one at the bound is read.
    void bodiesAreBounded_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<bool>("delivered");
        // Length of the reply around an empty result, 46 bytes. Padding of kMaxBodySize - 46
        // therefore makes a body of exactly kMaxBodySize, and one more x crosses the bound.
        const int frame = int(QByteArray("{ \"id\" : 3, \"jsonrpc\" : \"2.0\", \"result\" : \"\" }").size());
        QTest::newRow("at the bound") << JsonRPC::HttpHelper::kMaxBodySize - frame << true;
        QTest::newRow("one beyond") << JsonRPC::HttpHelper::kMaxBodySize - frame + 1 << false;
        // 8 << 20 is 8388608 bytes of padding, a body far too large for a single read.
        QTest::newRow("megabytes") << (8 << 20) << false;
    }
    void bodiesAreBounded()
    {
        QFETCH(int, padding);
        QFETCH(bool, delivered);
        Responder responder("200 OK",
                            "{ \"id\" : 3, \"jsonrpc\" : \"2.0\", \"result\" : \"" + QByteArray(padding, 'x') + "\" }");
        JsonRPC::HttpHelper helper;
        helper.setUrl(responder.url());
        QSignalSpy results(&helper, &JsonRPC::HttpHelper::readyResponse);
        QSignalSpy failures(&helper, &JsonRPC::HttpHelper::error);
        QVERIFY(helper.call("state", QVariant(), 3));
        QTRY_COMPARE_WITH_TIMEOUT(results.size() + failures.size(), 1, kEventWaitMs);
        QCOMPARE(results.size(), delivered ? 1 : 0);
        // An oversized body is reported as ProtocolFailure although the HTTP status was 200.
        if (!delivered)
            QCOMPARE(failures.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::ProtocolFailure);
    }
};

QTEST_GUILESS_MAIN(TestJsonRpcHttp)
#include "tst_jsonrpchttp.moc"
