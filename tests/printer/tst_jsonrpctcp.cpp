/*
 * Drives JsonRPC::TcpHelper over real sockets against a peer that is started once and shared by
 * the tests. Each message travels as a frame: a two-byte length, high byte first, then the JSON
 * text. attachLoggedIn() connects a socket and sends the login as the first frame, so the tests'
 * own frames start at index 1 of the peer's transcript. fault() makes the peer misbehave in a
 * chosen way before the call under test. init() resets the peer and creates a new transport, so no
 * connection is carried from one test to the next.
 */
#include "PeerProcess.h"
#include "printer/JsonRpcTcpHelper.h"
#include "printer/printerLog.h"
#include "printerLinkFixtures.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

using namespace printerLinkFixtures;

class TestJsonRpcTcp : public QObject
{
    Q_OBJECT
private:
    // Declared before the transport so that it is destroyed after it, members being destroyed in
    // reverse order.
    std::unique_ptr<PeerProcess> m_peer;
    std::unique_ptr<JsonRPC::TcpHelper> m_transport;

    quint16 port() const { return m_peer->port("rpc"); }

    // Attaches a new connection and logs in.
    bool attachLoggedIn()
    {
        QTcpSocket* socket = connectedSocket(port());
        if (!socket || !m_transport->setSocket(socket))
            return false;
        QSignalSpy replies(m_transport.get(), &JsonRPC::TcpHelper::readyResponse);
        // The && chain stops at the first failure, so at(0) is read only once a reply has arrived.
        return m_transport->call("echo", loginParams(), "{login}") && replies.wait(kWaitMs)
               && replies.at(0).at(0).toMap().value("ok").toBool();
    }

private slots:
    void initTestCase() { PeerProcess::startShared(m_peer, {"--rpc", "0"}); }
    void init()
    {
        QVERIFY(m_peer->resetState());
        m_transport = std::make_unique<JsonRPC::TcpHelper>();
    }
    // Runs after a failed test too, so a connection left open there cannot disturb the next one.
    void cleanup() { m_transport.reset(); }
    void cleanupTestCase() { m_peer.reset(); }

    // The sizes use both prefix bytes: 300 is 0x012c, 40000 is 0x9c40, and 65535 is 0xffff, the
    // largest length two bytes can hold. A frame is two bytes longer than its text, hence 302 and
    // 40002.
    void lengthPrefixIsBigEndian()
    {
        QVERIFY(attachLoggedIn());
        QSignalSpy replies(m_transport.get(), &JsonRPC::TcpHelper::readyResponse);
        QVERIFY(m_transport->call("state", paramsForSize("state", "{a}", 300), "{a}"));
        QVERIFY(m_transport->call("state", paramsForSize("state", "{b}", 40000), "{b}"));
        QVERIFY(m_transport->call("state", paramsForSize("state", "{c}", 65535), "{c}"));
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 3, kWaitMs);
        const QList<QByteArray> frames = framesIn(m_peer->transcript("rpc"));
        // The login and the three calls.
        QCOMPARE(frames.size(), 4);
        QCOMPARE(frames.at(1).left(2), QByteArray("\x01\x2c"));
        QCOMPARE(frames.at(1).size(), 302);
        QCOMPARE(frames.at(2).left(2), QByteArray("\x9c\x40"));
        QCOMPARE(frames.at(2).size(), 40002);
        QCOMPARE(frames.at(3).left(2), QByteArray("\xff\xff"));
    }

    // 65536 needs a 17th bit and would be cut to a prefix of 0, after which the peer would take
    // the text for further frames. The call is therefore refused before anything is written.
    void tooLongTextIsNotWritten()
    {
        QVERIFY(attachLoggedIn());
        // Has to come before the call; the test also fails if the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, "message of 65536 bytes not sent");
        QVERIFY(!m_transport->call("state", paramsForSize("state", "{a}", 65536), "{a}"));
        QVERIFY(m_transport->lastCallTooLong());
        // The stream stays in step: the next request is answered.
        QSignalSpy replies(m_transport.get(), &JsonRPC::TcpHelper::readyResponse);
        QVERIFY(m_transport->call("state", QVariantMap{{"ok", true}}, "{b}"));
        QVERIFY(!m_transport->lastCallTooLong());
        QVERIFY(replies.wait(kWaitMs));
        QCOMPARE(replies.at(0).at(1), QVariant("{b}"));
        // Only the login and {b}; no part of the long message reached the peer.
        QCOMPARE(framesIn(m_peer->transcript("rpc")).size(), 2);
    }

    // One byte every few milliseconds: the prefix is also split after its first byte.
    void tricklingReplyGivesOneMessage()
    {
        QVERIFY(attachLoggedIn());
        QVERIFY(m_peer->fault("rpc", "trickle"));
        QSignalSpy replies(m_transport.get(), &JsonRPC::TcpHelper::readyResponse);
        QVERIFY(m_transport->call("state", QVariantMap{{"ok", true}}, "{t}"));
        QVERIFY(replies.wait(kWaitMs));
        // Leaves time for a surplus message to show up before the count is checked.
        QTest::qWait(50);
        QCOMPARE(replies.size(), 1);
        QCOMPARE(replies.at(0).at(1), QVariant("{t}"));
        QVERIFY(replies.at(0).at(0).toMap().value("ok").toBool());
    }

    void twoFramesInOneReadGiveTwoMessagesInOrder()
    {
        QVERIFY(attachLoggedIn());
        // No call used this id, yet the reply is emitted: the transport passes ids on and leaves
        // matching them to the caller.
        const QByteArray second = "{ \"id\" : \"second\", \"result\" : 2 }";
        QVERIFY(m_peer->fault("rpc", "two_frames", {{"hex", QString(second.toHex())}}));
        QSignalSpy replies(m_transport.get(), &JsonRPC::TcpHelper::readyResponse);
        QVERIFY(m_transport->call("state", QVariantMap{{"ok", true}}, "{first}"));
        QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 2, kWaitMs);
        QCOMPARE(replies.at(0).at(1), QVariant("{first}"));
        QCOMPARE(replies.at(1).at(1), QVariant("second"));
    }

    // A length of 0 is a complete frame with an empty text, not a sign to wait for more, and empty
    // text is answered as unreadable JSON.
    void zeroLengthFrameIsAnsweredWithParseError()
    {
        QVERIFY(attachLoggedIn());
        QVERIFY(m_peer->fault("rpc", "empty_frame"));
        QSignalSpy errors(m_transport.get(), &JsonRPC::TcpHelper::requestError);
        QVERIFY(m_transport->call("state", QVariantMap{{"ok", true}}, "{z}"));
        const QByteArray answer = "{ \"error\" : { \"code\" : -32700, \"message\" : \"Invalid JSON was received by the "
                                  "server.\" }, \"jsonrpc\" : \"2.0\" }";
        // Login, state request, then the error answer. It reaches the peer in its own time, so the
        // transcript is polled.
        QTRY_VERIFY_WITH_TIMEOUT(framesIn(m_peer->transcript("rpc")).size() == 3, kWaitMs);
        // The answer has 108 bytes, so its prefix is 0x00 0x6c.
        QCOMPARE(framesIn(m_peer->transcript("rpc")).at(2),
                 QByteArray(1, char(answer.size() >> 8)) + char(answer.size() & 0xff) + answer);
        QCOMPARE(errors.size(), 0);
    }

    // call() returns false both before a socket is attached and after the peer has closed it.
    void callNeedsAnAttachedSocket()
    {
        QVERIFY(!m_transport->call("state", QVariant(), "{a}"));
        QVERIFY(attachLoggedIn());
        QVERIFY(m_peer->fault("rpc", "close_after", {{"requests", 1}}));
        QSignalSpy gone(m_transport.get(), &JsonRPC::TcpHelper::disconnected);
        QVERIFY(m_transport->call("state", QVariantMap{{"ok", true}}, "{b}"));
        QVERIFY(gone.wait(kWaitMs));
        QVERIFY(!m_transport->call("state", QVariant(), "{c}"));
    }

    void debugLinesHidePasswords_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("shown");
        // The escaped quote and the comma belong to the value; stopping at either would leave part
        // of the password visible.
        QTest::newRow("login") << QByteArray("{ \"login\" : \"rpc\", \"password\" : \"a\\\"b,c\" }")
                               << QByteArray("{ \"login\" : \"rpc\", \"password\" : \"***\" }");
        QTest::newRow("two, compact") << QByteArray("[{\"password\":12},{\"password\":\"x\"}]")
                                      << QByteArray("[{\"password\":\"***\"},{\"password\":\"***\"}]");
        // A string is masked only as a member name with a value after it, so this list stays as it
        // is.
        QTest::newRow("not a member") << QByteArray("[ \"password\", 1 ]") << QByteArray("[ \"password\", 1 ]");
        // A value without its closing quote is masked to the end of the text.
        QTest::newRow("cut short") << QByteArray("{ \"password\" : \"abc") << QByteArray("{ \"password\" : \"***\"");
    }
    void debugLinesHidePasswords()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, shown);
        QCOMPARE(withoutPasswords(text), shown);
    }

    // connectToHost() returns before the connection is made, and no event loop runs here, so the
    // socket is still not connected when offered. A refused socket gets no parent and stays with
    // the caller, who deletes it.
    void connectingSocketIsRefused()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        auto* socket = new QTcpSocket;
        socket->connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(socket->state() != QAbstractSocket::ConnectedState);
        QVERIFY(!m_transport->setSocket(socket));
        QVERIFY(socket->parent() == nullptr);
        delete socket;
        QVERIFY(!m_transport->setSocket(nullptr));
    }

    void newSocketDetachesTheOldOneFirst()
    {
        QVERIFY(attachLoggedIn());
        QTcpSocket* second = connectedSocket(port());
        QVERIFY(second);
        QSignalSpy gone(m_transport.get(), &JsonRPC::TcpHelper::disconnected);
        // Starts as true, so the check below passes only if the signal really ran the lambda.
        bool attachedDuringSignal = true;
        connect(m_transport.get(), &JsonRPC::TcpHelper::disconnected, this,
                [&] { attachedDuringSignal = second->parent() == m_transport.get(); });
        QVERIFY(m_transport->setSocket(second));
        QCOMPARE(gone.size(), 1);
        QVERIFY(!attachedDuringSignal);
        QCOMPARE(second->parent(), m_transport.get());
        // The new connection has a new peer, not logged in yet.
        QSignalSpy errors(m_transport.get(), &JsonRPC::TcpHelper::requestError);
        // The login belongs to the connection, so the same request that succeeds elsewhere now
        // yields an error carrying its id.
        QVERIFY(m_transport->call("state", QVariantMap{{"ok", true}}, "{n}"));
        QVERIFY(errors.wait(kWaitMs));
        QCOMPARE(errors.at(0).at(3), QVariant("{n}"));
    }
};

QTEST_GUILESS_MAIN(TestJsonRpcTcp)
#include "tst_jsonrpctcp.moc"
