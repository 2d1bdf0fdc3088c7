/*
 * Exercises JsonRPC::Peer with no transport attached. Outgoing text is caught from
 * readyRequestMessage and readyResponseMessage, and incoming bytes are passed straight to
 * handleMessage(). The signals are emitted during the call itself, so the spies are read at once
 * without an event loop. Incoming messages end in one of four ways: handed over as a request,
 * emitted as a result or error, answered with an error object, or dropped in silence.
 */
#include "printer/JsonRpcPeer.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Compared byte for byte, so spacing and key order matter. Neither of these answers has an id
// member.
const QByteArray kParseError = "{ \"error\" : { \"code\" : -32700, \"message\" : \"Invalid JSON was received by the "
                               "server.\" }, \"jsonrpc\" : \"2.0\" }";
const QByteArray kInvalidRequest = "{ \"error\" : { \"code\" : -32600, \"message\" : \"The JSON sent is not a valid "
                                   "Request object.\" }, \"jsonrpc\" : \"2.0\" }";

} // namespace

class TestJsonRpcPeer : public QObject
{
    Q_OBJECT
private slots:
    // The rows show what call() accepts: params that are a map, a list or invalid, and an id that
    // is a string, int, double or invalid. Other combinations are refused.
    void callBuildsRequests_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariant>("params");
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QByteArray>("text"); // empty: refused
        // A new id for each run, so the expected text is built from it instead of being a
        // constant.
        const QString uuid = QUuid::createUuid().toString();
        QTest::newRow("map params, uuid id")
            << "state" << QVariant(QVariantMap{{"ok", true}}) << QVariant(uuid)
            << QByteArray("{ \"id\" : \"" + uuid.toLatin1()
                          + "\", \"jsonrpc\" : \"2.0\", \"method\" : \"state\", \"params\" : { \"ok\" : true } }");
        QTest::newRow("null params left out, invalid id as null")
            << "m" << QVariant() << QVariant()
            << QByteArray("{ \"id\" : null, \"jsonrpc\" : \"2.0\", \"method\" : \"m\" }");
        QTest::newRow("list params, int id")
            << "m" << QVariant(QVariantList{1}) << QVariant(-3)
            << QByteArray("{ \"id\" : -3, \"jsonrpc\" : \"2.0\", \"method\" : \"m\", \"params\" : [ 1 ] }");
        QTest::newRow("double id") << "m" << QVariant() << QVariant(1.5)
                                   << QByteArray("{ \"id\" : 1.5, \"jsonrpc\" : \"2.0\", \"method\" : \"m\" }");
        // JSON-RPC reserves method names that begin with "rpc.", so they are refused here and also
        // in incoming requests.
        QTest::newRow("rpc. name") << "rpc.x" << QVariant() << QVariant(1) << QByteArray();
        QTest::newRow("string params") << "m" << QVariant("p") << QVariant(1) << QByteArray();
        // Only the signed type passes as an integer id: int -3 is accepted above, 7u is not.
        QTest::newRow("uint id") << "m" << QVariant() << QVariant(7u) << QByteArray();
        QTest::newRow("bool id") << "m" << QVariant() << QVariant(true) << QByteArray();
    }
    void callBuildsRequests()
    {
        QFETCH(QString, method);
        QFETCH(QVariant, params);
        QFETCH(QVariant, id);
        QFETCH(QByteArray, text);
        JsonRPC::Peer peer;
        QSignalSpy sent(&peer, &JsonRPC::Peer::readyRequestMessage);
        // The return value and the signal must agree: a refused call returns false and emits
        // nothing.
        QCOMPARE(peer.call(method, params, id), !text.isEmpty());
        QCOMPARE(sent.size(), text.isEmpty() ? 0 : 1);
        if (!text.isEmpty())
            QCOMPARE(sent.at(0).at(0).toByteArray(), text);
    }

    // Each incoming text and the error object it is answered with (empty: none).
    void malformedMessagesAreAnswered_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("garbage") << QByteArray("this { is not") << kParseError;
        QTest::newRow("empty") << QByteArray("") << kParseError;
        // The explicit size of 3 keeps the bytes after the zero; without it the array would end
        // before them and repeat the empty row.
        QTest::newRow("zero byte first") << QByteArray("\0{}", 3) << kParseError;
        // Far more brackets than the codec's nesting limit, so this fails as unreadable JSON and
        // not as an invalid request.
        QTest::newRow("too deep") << QByteArray(65535, '[') << kParseError;
        // From here on the text is readable JSON but not a usable message, which changes the code
        // from -32700 to -32600.
        QTest::newRow("empty object") << QByteArray("{}") << kInvalidRequest;
        QTest::newRow("empty array") << QByteArray("[]") << kInvalidRequest;
        QTest::newRow("[1]") << QByteArray("[1]") << kInvalidRequest;
        QTest::newRow("number") << QByteArray("5") << kInvalidRequest;
        QTest::newRow("rpc. method") << QByteArray("{\"method\":\"rpc.x\",\"id\":\"1\"}") << kInvalidRequest;
        QTest::newRow("method not a string") << QByteArray("{\"method\":5}") << kInvalidRequest;
        QTest::newRow("string params") << QByteArray("{\"method\":\"m\",\"params\":\"p\"}") << kInvalidRequest;
        // The codec reads an unsigned 7 as UInt, a type not accepted as an id. The same id passes
        // as -7 or as the string "7", see requestsAreHandedOver_data().
        QTest::newRow("uint id") << QByteArray("{\"method\":\"m\",\"id\":7}") << kInvalidRequest;
        QTest::newRow("bool id") << QByteArray("{\"method\":\"m\",\"id\":true}") << kInvalidRequest;
        // Broken error responses are dropped without an answer. The code has to be a negative
        // integer: 5 has the wrong sign, and -1.0 is read as a double.
        QTest::newRow("error code 5") << QByteArray("{\"error\":{\"code\":5,\"message\":\"m\"},\"id\":\"1\"}")
                                      << QByteArray();
        QTest::newRow("error code double")
            << QByteArray("{\"error\":{\"code\":-1.0,\"message\":\"m\"},\"id\":\"1\"}") << QByteArray();
        QTest::newRow("error without message") << QByteArray("{\"error\":{\"code\":-1},\"id\":\"1\"}") << QByteArray();
        QTest::newRow("error not an object") << QByteArray("{\"error\":\"bad\",\"id\":\"1\"}") << QByteArray();
    }
    void malformedMessagesAreAnswered()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, answer);
        JsonRPC::Peer peer;
        QSignalSpy answers(&peer, &JsonRPC::Peer::readyResponseMessage);
        QSignalSpy requests(&peer, &JsonRPC::Peer::readyRequest);
        QSignalSpy results(&peer, &JsonRPC::Peer::readyResponse);
        QSignalSpy errors(&peer, &JsonRPC::Peer::requestError);
        peer.handleMessage(text);
        QCOMPARE(answers.size(), answer.isEmpty() ? 0 : 1);
        if (!answer.isEmpty())
            QCOMPARE(answers.at(0).at(0).toByteArray(), answer);
        // Whether answered or dropped, a malformed message must not reach the application through
        // another signal.
        QCOMPARE(requests.size() + results.size() + errors.size(), 0);
    }

    void requestsAreHandedOver_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("hasId");
        QTest::addColumn<QVariant>("id");
        QTest::newRow("negative id") << QByteArray("{\"method\":\"m\",\"params\":[1],\"id\":-7}") << true
                                     << QVariant(-7);
        QTest::newRow("string id") << QByteArray("{\"method\":\"m\",\"params\":{},\"id\":\"7\"}") << true
                                   << QVariant("7");
        // A null id and a missing one both give an invalid id(), so hasId() is what tells this
        // request from the notification below. Null params are accepted as well.
        QTest::newRow("null id") << QByteArray("{\"method\":\"m\",\"params\":null,\"id\":null}") << true << QVariant();
        // The jsonrpc member is not checked: "1.0" is handed over like any other request.
        QTest::newRow("notification") << QByteArray("{\"method\":\"m\",\"jsonrpc\":\"1.0\"}") << false << QVariant();
    }
    void requestsAreHandedOver()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, hasId);
        QFETCH(QVariant, id);
        JsonRPC::Peer peer;
        QSignalSpy requests(&peer, &JsonRPC::Peer::readyRequest);
        QSignalSpy answers(&peer, &JsonRPC::Peer::readyResponseMessage);
        peer.handleMessage(text);
        // Handing a request over sends nothing by itself; the answer is left to the handler.
        QCOMPARE(answers.size(), 0);
        QCOMPARE(requests.size(), 1);
        // The signal carries a shared pointer, so this copy keeps the handler alive while it is
        // examined.
        const auto handler = requests.at(0).at(0).value<QSharedPointer<JsonRPC::ResponseHandler>>();
        QCOMPARE(handler->method(), QString("m"));
        QCOMPARE(handler->hasId(), hasId);
        QCOMPARE(handler->id(), id);
    }

    // Four messages give two results and two errors. When result and error are both present,
    // result wins. A null result without an id still counts, because the presence of the member
    // decides and not its value.
    void responsesAreEmitted()
    {
        JsonRPC::Peer peer;
        QSignalSpy results(&peer, &JsonRPC::Peer::readyResponse);
        QSignalSpy errors(&peer, &JsonRPC::Peer::requestError);
        peer.handleMessage("{\"result\":{\"ok\":true},\"error\":{\"code\":-1,\"message\":\"x\"},\"id\":\"{a}\"}");
        peer.handleMessage("{\"result\":null}");
        peer.handleMessage("{\"error\":{\"code\":-32601,\"message\":\"gone\",\"data\":[2]},\"id\":\"{b}\"}");
        // This code does not fit into 32 bits. The message must still be delivered, so the test
        // checks its text and leaves the code open.
        peer.handleMessage("{\"error\":{\"code\":-99999999999,\"message\":\"big\"}}");
        QCOMPARE(results.size(), 2);
        QCOMPARE(results.at(0).at(0), QVariant(QVariantMap{{"ok", true}}));
        QCOMPARE(results.at(0).at(1), QVariant("{a}"));
        QVERIFY(!results.at(1).at(1).isValid());
        QCOMPARE(errors.size(), 2);
        // The arguments are code, message, data and id, in that order; the 2 in data arrives as
        // unsigned.
        QCOMPARE(errors.at(0), (QList<QVariant>{-32601, "gone", QVariantList{2u}, "{b}"}));
        QCOMPARE(errors.at(1).at(1), QVariant("big"));
    }

    void replyWritesWithTheCodec()
    {
        JsonRPC::Peer peer;
        QSignalSpy answers(&peer, &JsonRPC::Peer::readyResponseMessage);
        peer.reply(QVariantMap{{"result", 1}, {"id", "x"}, {"jsonrpc", "2.0"}});
        QCOMPARE(answers.at(0).at(0).toByteArray(),
                 QByteArray("{ \"id\" : \"x\", \"jsonrpc\" : \"2.0\", \"result\" : 1 }"));
        // Given a known code alone, Error supplies the matching message text.
        QCOMPARE(JsonRPC::Error(-32602).toJson(),
                 QByteArray("{ \"error\" : { \"code\" : -32602, \"message\" : \"Invalid method parameter(s).\" }, "
                            "\"jsonrpc\" : \"2.0\" }"));
        // The code -5 is not kept: code() gives 0 and the message stays empty.
        QCOMPARE(JsonRPC::Error(-5).code(), 0);
        QVERIFY(JsonRPC::Error(-5).message().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestJsonRpcPeer)
#include "tst_jsonrpcpeer.moc"
