/*
 * Talks to the peer's command link as a client would: JSON-RPC text in frames that start with a
 * two-byte length. One peer serves the whole class, but every test begins with reset state and a
 * fresh connection, and most log in before anything else. Replies are checked both as parsed JSON
 * and as raw text, because parsing hides spacing and the difference between 200 and 200.0. Faults
 * are armed over the control channel after the login, so that they hit the request under test and
 * not the login reply.
 */
#include "PeerProcess.h"
#include "peerClient.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

using namespace peerClient;

namespace {

// The length goes high byte first: a text of 300 bytes gets the prefix 01 2c. Two bytes hold at
// most 65535, so longer texts do not fit this framing.
QByteArray framed(const QByteArray& text)
{
    return QByteArray(1, char(text.size() >> 8)) + char(text.size() & 0xff) + text;
}

// The params are inserted as they are and must already be valid JSON, and nothing is escaped in
// the method or id. Tests that check which request was answered pass an id of their own.
QByteArray request(const QString& method, const QByteArray& params, const QString& id = "{r}")
{
    return "{ \"id\" : \"" + id.toUtf8() + "\", \"jsonrpc\" : \"2.0\", \"method\" : \"" + method.toUtf8()
           + "\", \"params\" : " + params + " }";
}

// The link opens with an ordinary request to the echo method that carries the password; its fixed
// id comes back in the reply.
QByteArray login(const QString& password)
{
    return request("echo", "{ \"login\" : \"rpc\", \"ok\" : true, \"password\" : \"" + password.toUtf8() + "\" }",
                   "{login}");
}

// Reads one frame's text; a null array when none came in time.
QByteArray readFrame(QTcpSocket& socket, int timeoutMs = kWaitMs)
{
    // The prefix may arrive in two pieces, so it is collected byte by byte under the same deadline
    // as the text. Exactly two bytes are taken, which leaves a following frame in the socket for
    // the next call.
    QByteArray head = socket.read(2);
    const QDeadlineTimer deadline(timeoutMs);
    while (head.size() < 2 && !deadline.hasExpired() && socket.waitForReadyRead(int(deadline.remainingTime())))
        head += socket.read(2 - head.size());
    if (head.size() < 2)
        return {};
    // The casts to quint8 keep a byte of 128 or more from turning negative. The prefix 01 2c gives
    // 1 * 256 + 44 = 300.
    const int length = quint8(head[0]) << 8 | quint8(head[1]);
    // An empty frame must differ from no frame: QByteArray("") is empty but not null, and the
    // empty_frame test relies on that.
    QByteArray text = length == 0 ? QByteArray("") : socket.read(length);
    while (text.size() < length && !deadline.hasExpired() && socket.waitForReadyRead(int(deadline.remainingTime())))
        text += socket.read(length - text.size());
    // A text cut short by the deadline or a closed connection counts as no frame at all.
    return text.size() == length ? text : QByteArray();
}

// Text that is not a JSON object gives an empty object, so a lookup in it yields undefined values
// instead of failing here.
QJsonObject json(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// The JSON kind of a member's value as written: bool, int, float or string.
QString kindOf(const QByteArray& text, const QString& key)
{
    // Works on the raw text, since a parsed number no longer shows whether it was written as 200
    // or 200.0. The pattern needs exactly one space on each side of the colon and takes the first
    // member of that name at any depth. An unquoted value ends at a comma, a brace or a space.
    const QRegularExpression member("\"" + key + "\" : (\"[^\"]*\"|[^,} ]+)");
    const QString value = member.match(QString::fromUtf8(text)).captured(1);
    if (value.isEmpty())
        return "missing";
    if (value == "true" || value == "false")
        return "bool";
    if (value.startsWith('"'))
        return "string";
    // A float needs digits on both sides of the point: 200.0 matches, while 200 falls through to
    // int below.
    if (value.contains(QRegularExpression("^-?\\d+\\.\\d+$")))
        return "float";
    return value.contains(QRegularExpression("^-?\\d+$")) ? "int" : "other: " + value;
}

} // namespace

class TestPeerRpc : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PeerProcess> m_peer;
    // Shared by the tests but connected anew in init, so no login carries over from one test to
    // the next.
    QTcpSocket m_socket;

    // Returns the next frame on the connection, whichever request it answers. A reply left unread
    // by an earlier step would be taken for this one.
    QByteArray call(const QByteArray& text)
    {
        m_socket.write(framed(text));
        return readFrame(m_socket);
    }

private slots:
    void initTestCase() { PeerProcess::startShared(m_peer, {"--rpc", "0"}, "secret"); }
    void init()
    {
        QVERIFY(m_peer->resetState());
        QVERIFY(connectTo(m_socket, m_peer->port("rpc")));
    }
    // abort drops unread data and closes at once, so the next connectTo starts with an unconnected
    // socket.
    void cleanup() { m_socket.abort(); }
    void cleanupTestCase() { m_peer.reset(); }

    void loginWithThePasswordIsAccepted()
    {
        m_socket.write(framed(login("secret")));
        const QByteArray expected = "{ \"id\" : \"{login}\", \"jsonrpc\" : \"2.0\", \"result\" : { \"ok\" : true } }";
        // Compared byte for byte, including the spaces and the order of the members.
        QCOMPARE(readAtLeast(m_socket, 2 + expected.size()), framed(expected));
        // Absence can only be shown for a while: the link counts as kept when it outlasts 400 ms.
        QVERIFY(!m_socket.waitForDisconnected(400));
    }

    void wrongPasswordIsRefusedThenClosed()
    {
        const QJsonObject reply = json(call(login("wrong")));
        QCOMPARE(reply.value("result").toObject().value("ok"), QJsonValue(false));
        // The refusal is read first and the close awaited after it, which fixes their order.
        QVERIFY(m_socket.waitForDisconnected(kWaitMs));
    }

    void keepOpenFaultKeepsARefusedLogin()
    {
        QVERIFY(m_peer->fault("rpc", "keep_open"));
        QCOMPARE(json(call(login("wrong"))).value("result").toObject().value("ok"), QJsonValue(false));
        // The counterpart of the test above: the same refusal, but now the connection must survive
        // 600 ms.
        QVERIFY(!m_socket.waitForDisconnected(600));
        QVERIFY(hasEvent(m_peer->transcript("rpc"), "connected"));
    }

    void requestBeforeLoginGetsAnError()
    {
        const QJsonObject reply = json(call(request("state", "{ \"ok\" : true }", "{early}")));
        QCOMPARE(reply.value("id").toString(), QString("{early}"));
        QVERIFY(reply.value("error").toObject().value("code").toInt() < 0);
        // The error must not cost the connection: a login on the same socket still succeeds.
        QCOMPARE(json(call(login("secret"))).value("result").toObject().value("ok"), QJsonValue(true));
    }

    void methodsAnswerWithTheKeysAndTypesRead_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("params");
        // Each entry is split at its colon into the member's name and the result expected from
        // kindOf.
        QTest::addColumn<QStringList>("keys"); // "key:kind"
        const QStringList temps = {"t1:float", "t2:float", "t3:float"};
        const QStringList preheat = {"ok:bool", "t:float", "t1:float", "t2:float", "t3:float"};
        // The one row without ok; the test also checks that this reply does not contain it.
        QTest::newRow("get_temperature")
            << "get_temperature" << QByteArray("{ \"temperature\" : 0 }")
            << (QStringList{"state:int", "heaterOn1:bool", "heaterOn2:bool", "heaterOn3:bool", "heating:bool"} + temps);
        QTest::newRow("move_axis")
            << "move_axis"
            << QByteArray("{ \"direction\" : 1, \"pos_x\" : 10.0, \"pos_y\" : 0.0, \"pos_z\" : 0.0, \"tool\" : 0 }")
            << QStringList{"ok:bool", "pos_x:float", "pos_y:float", "pos_z:float"};
        QTest::newRow("move_to_home") << "move_to_home" << QByteArray("{ \"axis\" : 0 }") << QStringList{"ok:bool"};
        QTest::newRow("save_blink_led") << "save_blink_led"
                                        << QByteArray("{ \"blue\" : 0, \"green\" : 0, \"red\" : 0 }")
                                        << QStringList{"ok:bool"};
        QTest::newRow("preheat_nozzle") << "preheat_nozzle" << QByteArray("{ \"extruder\" : 0, \"heating\" : true }")
                                        << QStringList{"ok:bool"};
        // Shares its list of keys with the get row below, so both replies must carry the same five
        // members.
        QTest::newRow("set_preheat_temperature")
            << "set_preheat_temperature" << QByteArray("{ \"extruder\" : 0, \"material\" : 0, \"t\" : 215.0 }")
            << preheat;
        QTest::newRow("get_preheat_temperature")
            << "get_preheat_temperature" << QByteArray("{ \"t\" : 0, \"t1\" : 0, \"t2\" : 0 }") << preheat;
        QTest::newRow("set_blink_led") << "set_blink_led"
                                       << QByteArray(
                                              "{ \"blue\" : 3, \"default\" : false, \"green\" : 2, \"red\" : 1 }")
                                       << QStringList{"ok:bool"};
        QTest::newRow("get_blink_led") << "get_blink_led" << QByteArray("{ \"blue\" : 0, \"green\" : 0, \"red\" : 0 }")
                                       << QStringList{"ok:bool", "red:int", "green:int", "blue:int"};
        QTest::newRow("set_speed") << "set_speed" << QByteArray("{ \"speed\" : 120 }")
                                   << QStringList{"ok:bool", "speed:int"};
        QTest::newRow("change_temperature")
            << "change_temperature" << QByteArray("{ \"extruder\" : 0, \"temperature\" : 200.0 }")
            << QStringList{"ok:bool"};
        QTest::newRow("set_fan_speed") << "set_fan_speed" << QByteArray("{ \"speed\" : 50 }") << QStringList{"ok:bool"};
        QTest::newRow("execute_gcode") << "execute_gcode" << QByteArray("{ \"gcode\" : \"M105\" }")
                                       << QStringList{"ok:bool", "ret_str:string"};
        QTest::newRow("select_file") << "select_file"
                                     << QByteArray("{ \"file_location\" : 0, \"file_name\" : \"cube.gcode\" }")
                                     << QStringList{"ok:bool"};
        QTest::newRow("printing") << "printing"
                                  << QByteArray("{ \"pause\" : false, \"start\" : true, \"stop\" : false }")
                                  << QStringList{"ok:bool", "start:bool", "stop:bool", "pause:bool"};
        QTest::newRow("state") << "state" << QByteArray("{ \"ok\" : true }")
                               << QStringList{"ok:bool", "heating:bool", "state:int"};
        QTest::newRow("dashboard_state") << "dashboard_state" << QByteArray("{ \"ok\" : true }")
                                         << (QStringList{"ok:bool", "printing_delayed:bool", "progress:int",
                                                         "elapsed_time:int", "time_remains:int", "fan_speed:int",
                                                         "print_speed:int", "heating:bool", "programm:string",
                                                         "state:int", "state_str:string"}
                                             + temps);
        QTest::newRow("get_file_name")
            << "get_file_name" << QByteArray("{ \"file_ind\" : 0, \"file_location\" : 0, \"parent_dir\" : \"\" }")
            << QStringList{"ok:bool", "file_location:int", "cur_file_index:int", "total_files:int", "file_name:string"};
        QTest::newRow("get_dir_name") << "get_dir_name"
                                      << QByteArray("{ \"dir_ind\" : 0, \"dir_location\" : 0, \"parent_dir\" : \"\" }")
                                      << QStringList{"ok:bool", "dir_location:int", "cur_dir_index:int",
                                                     "total_dirs:int", "dir_name:string"};
        QTest::newRow("get_free_space") << "get_free_space" << QByteArray("{ \"dir_location\" : 1 }")
                                        << QStringList{"ok:bool", "dir_location:int", "total_size:int", "free_size:int",
                                                       "available_size:int"};
        QTest::newRow("reset_camera") << "reset_camera" << QByteArray("{ \"ok\" : true }") << QStringList{"ok:bool"};
        QTest::newRow("shutdown") << "shutdown" << QByteArray("{ \"ok\" : true }") << QStringList{"ok:bool"};
        QTest::newRow("reboot") << "reboot" << QByteArray("{ \"ok\" : true }") << QStringList{"ok:bool"};
        QTest::newRow("reset_main_board")
            << "reset_main_board" << QByteArray("{ \"ok\" : true }") << QStringList{"ok:bool"};
    }
    void methodsAnswerWithTheKeysAndTypesRead()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, params);
        QFETCH(QStringList, keys);
        // Without this login the method would be answered with an error and not with a result.
        QVERIFY(!call(login("secret")).isEmpty());
        const QByteArray text = call(request(method, params, "{m}"));
        const QJsonObject reply = json(text);
        QCOMPARE(reply.value("id").toString(), QString("{m}"));
        QVERIFY2(reply.contains("result"), text.constData());
        for (const QString& key : keys) {
            const QStringList parts = key.split(':');
            // The message carries the whole reply, so a failing row shows what was sent in place
            // of the expected kind.
            QVERIFY2(kindOf(text, parts[0]) == parts[1], qPrintable(key + " in " + text));
        }
        if (method == "get_temperature")
            QVERIFY(!reply.value("result").toObject().contains("ok"));
        // These three must answer first and then drop the connection. The reply has already been
        // read above.
        if (method == "shutdown" || method == "reboot" || method == "reset_main_board")
            QVERIFY(m_socket.waitForDisconnected(kWaitMs));
    }

    void modelValuesGoOutExactly()
    {
        // The large sizes are given as strings so that they are not rounded on the way to the
        // peer: 18446744073709551615 is the largest unsigned 64-bit value, and 4294967296 is the
        // first that needs more than 32 bits.
        QVERIFY(m_peer->set({{"t1", 200},
                             {"total_size", "18446744073709551615"},
                             {"free_size", "4294967296"},
                             {"state", 6},
                             {"programm", "a\"b.gcode"}}));
        QVERIFY(!call(login("secret")).isEmpty());
        const QByteArray temperature = call(request("get_temperature", "{ \"temperature\" : 0 }"));
        // Set as the integer 200, the temperature must still go out with a decimal point.
        QVERIFY2(temperature.contains("\"t1\" : 200.0,"), temperature.constData());
        QVERIFY(temperature.contains("\"state\" : 6,"));
        const QByteArray space = call(request("get_free_space", "{ \"dir_location\" : 0 }"));
        QVERIFY2(space.contains("\"total_size\" : 18446744073709551615"), space.constData());
        QVERIFY(space.contains("\"free_size\" : 4294967296"));
        // The quote inside the file name has to be escaped in the reply, or the JSON string would
        // end early.
        QVERIFY(call(request("dashboard_state", "{ \"ok\" : true }")).contains("\"programm\" : \"a\\\"b.gcode\""));
    }

    void modelFollowsTheMoves()
    {
        QVERIFY(!call(login("secret")).isEmpty());
        // Asks over the link each time, so a check sees what a client would see after the previous
        // command.
        const auto state = [this] {
            return json(call(request("state", "{ \"ok\" : true }"))).value("result").toObject().value("state").toInt();
        };
        call(request("select_file", "{ \"file_location\" : 0, \"file_name\" : \"vase.gcode\" }"));
        call(request("printing", "{ \"pause\" : false, \"start\" : true, \"stop\" : false }"));
        // The three commands lead to the states 6 after start, 7 after pause and 5 after stop, in
        // that order on one job.
        QCOMPARE(state(), 6);
        call(request("printing", "{ \"pause\" : true, \"start\" : false, \"stop\" : false }"));
        QCOMPARE(state(), 7);
        call(request("printing", "{ \"pause\" : false, \"start\" : false, \"stop\" : true }"));
        QCOMPARE(state(), 5);
        // Here start is a number, not true, which asks for a print delayed by 1800 seconds. The
        // reply still reports start as the boolean true.
        const QJsonObject delayed =
            json(call(request("printing", "{ \"pause\" : false, \"start\" : 1800, \"stop\" : false }")));
        QCOMPARE(delayed.value("result").toObject().value("start"), QJsonValue(true));
        const QJsonObject dashboard =
            json(call(request("dashboard_state", "{ \"ok\" : true }"))).value("result").toObject();
        QCOMPARE(dashboard.value("printing_delayed"), QJsonValue(true));
        // Up to about ten of the 1800 seconds may pass before the dashboard is read.
        QVERIFY(dashboard.value("time_remains").toInt() > 1790);
        // The file was selected before the first start and must still be set after the stop and
        // the delayed start.
        QCOMPARE(dashboard.value("programm").toString(), QString("vase.gcode"));

        call(request("preheat_nozzle", "{ \"extruder\" : 0, \"heating\" : true }"));
        QCOMPARE(json(call(request("state", "{ \"ok\" : true }"))).value("result").toObject().value("heating"),
                 QJsonValue(true));
    }

    void productErrorObjectsAndRepliesAreNotAnswered()
    {
        QVERIFY(!call(login("secret")).isEmpty());
        // Four frames follow that must stay unanswered: an error object, a result, text that is no
        // JSON and a request without an id. An answer to one of them would be read first by the
        // call below and fail its check of the id.
        m_socket.write(framed("{ \"error\" : { \"code\" : -32700, \"message\" : \"Invalid JSON was received by the "
                              "server.\" }, \"jsonrpc\" : \"2.0\" }"));
        m_socket.write(framed("{ \"id\" : \"x\", \"jsonrpc\" : \"2.0\", \"result\" : {  } }"));
        m_socket.write(framed("not json at all"));
        m_socket.write(framed("{ \"jsonrpc\" : \"2.0\", \"method\" : \"state\" }")); // a notification
        // A raw control character inside a string is still read.
        const QJsonObject reply = json(call(request("execute_gcode", "{ \"gcode\" : \"G28\x01\" }", "{last}")));
        QCOMPARE(reply.value("id").toString(), QString("{last}"));
        // The login, the four unanswered frames and the last request make six, so the peer did
        // receive the silent ones.
        QCOMPARE(framesIn("rpc"), 6);
    }

    void unknownMethodGetsMethodNotFound()
    {
        QVERIFY(!call(login("secret")).isEmpty());
        // The code -32601 is what JSON-RPC defines for an unknown method.
        QCOMPARE(json(call(request("fly", "{  }"))).value("error").toObject().value("code").toInt(), -32601);
    }

    void replyFaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonObject>("params");
        QTest::newRow("refuse") << "refuse" << QJsonObject{{"method", "state"}};
        QTest::newRow("foreign id") << "foreign_id" << QJsonObject{};
        QTest::newRow("error") << "error" << QJsonObject{{"code", -32601}};
        QTest::newRow("positive error") << "error" << QJsonObject{{"code", 5}};
        QTest::newRow("garbage") << "garbage" << QJsonObject{};
        QTest::newRow("empty frame") << "empty_frame" << QJsonObject{};
        // The bytes travel as hex, and the peer must frame them unchanged: the test reads them
        // back with the usual length prefix.
        QTest::newRow("raw text") << "raw" << QJsonObject{{"hex", QString(QByteArray("{ \"x\" : 1 }").toHex())}};
    }
    void replyFaults()
    {
        QFETCH(QString, kind);
        QFETCH(QJsonObject, params);
        QVERIFY(!call(login("secret")).isEmpty());
        // Armed after the login, because the fault applies to the next reply and would otherwise
        // spoil the login.
        QVERIFY(m_peer->fault("rpc", kind, params));
        const QByteArray text = call(request("state", "{ \"ok\" : true }", "{f}"));
        const QJsonObject reply = json(text);
        if (kind == "refuse")
            QCOMPARE(reply.value("result").toObject().value("ok"), QJsonValue(false));
        else if (kind == "foreign_id")
            QVERIFY(reply.value("id").toString() != "{f}" && reply.contains("result"));
        else if (kind == "error")
            QCOMPARE(reply.value("error").toObject().value("code").toInt(), params.value("code").toInt());
        else if (kind == "garbage")
            QVERIFY(reply.isEmpty() && !text.isEmpty());
        else if (kind == "empty_frame")
            QVERIFY(text.isEmpty() && !text.isNull());
        else
            QCOMPARE(text, QByteArray("{ \"x\" : 1 }"));
        // The transcript records the fault by its kind, which shows that the odd reply came from
        // the fault and from nothing else.
        QVERIFY(hasEvent(m_peer->transcript("rpc"), "fault " + kind));
        // The fault was one-shot.
        QCOMPARE(json(call(request("state", "{ \"ok\" : true }", "{g}"))).value("id").toString(), QString("{g}"));
    }

    // All steps share one connection, so each must read everything its fault causes before the
    // next fault is armed; a leftover frame would be taken for the next reply. The step that
    // closes the link therefore comes last.
    void timingAndShapeFaults()
    {
        QVERIFY(!call(login("secret")).isEmpty());
        const QByteArray state = request("state", "{ \"ok\" : true }", "{s}");

        QVERIFY(m_peer->fault("rpc", "delay", {{"ms", 300}}));
        QVERIFY(!call(state).isEmpty());
        const QJsonArray transcript = m_peer->transcript("rpc");
        // Takes the third entry from the end as the request and the last one as the delayed reply,
        // so the check depends on exactly two entries following the request.
        const double in = transcript.at(transcript.size() - 3).toObject().value("ms").toDouble();
        QVERIFY(transcript.last().toObject().value("ms").toDouble() - in >= 300);

        QVERIFY(m_peer->fault("rpc", "no_reply"));
        m_socket.write(framed(state));
        // Null means that no frame came within 300 ms; an empty frame would not be null.
        QVERIFY(readFrame(m_socket, 300).isNull());

        QVERIFY(m_peer->fault("rpc", "reply_twice"));
        const QByteArray first = call(state);
        // The second copy must equal the first byte for byte.
        QCOMPARE(readFrame(m_socket), first);

        QVERIFY(m_peer->fault("rpc", "two_frames"));
        m_socket.write(framed(state));
        // Four bytes are asked for only to learn the length in the prefix; the read may return
        // more, even both frames at once.
        const QByteArray both = readAtLeast(m_socket, 4);
        QVERIFY(both.size() > 4);
        // Rebuilds one frame from the length in its prefix. It also serves as the expected reply
        // of the trickle step below, which sends the same request.
        const QByteArray one = framed(both.mid(2, quint8(both[0]) << 8 | quint8(both[1])));
        // Reads only what is still missing. If one frame has 90 bytes and 90 have arrived, 2 * 90
        // - 90 = 90 more are awaited.
        QCOMPARE(both + readAtLeast(m_socket, 2 * one.size() - both.size()), one + one);

        QVERIFY(m_peer->fault("rpc", "trickle"));
        m_socket.write(framed(state));
        // Counts the wake-ups that brought data, since the content alone cannot show that the
        // frame came in pieces.
        int reads = 0;
        QByteArray trickled;
        while (trickled.size() < one.size() && m_socket.waitForReadyRead(kWaitMs)) {
            trickled += m_socket.readAll();
            ++reads;
        }
        QCOMPARE(trickled, one);
        // In pieces; a busy machine may join some of them.
        QVERIFY2(reads > 1, qPrintable(QString::number(reads)));

        QVERIFY(m_peer->fault("rpc", "request", {{"name", "notify"}}));
        m_socket.write(framed(state));
        // The peer's own request comes before the reply, so two frames are read in this order.
        QCOMPARE(json(readFrame(m_socket)).value("method").toString(), QString("notify"));
        QCOMPARE(json(readFrame(m_socket)).value("id").toString(), QString("{s}"));

        QVERIFY(m_peer->fault("rpc", "raw", {{"hex", "0102ff"}, {"stream", true}}));
        m_socket.write(framed(state));
        // These bytes come without a length prefix. readFrame would take 01 02 as a length of 258
        // and wait for text that never comes, so they are read raw.
        QCOMPARE(readAtLeast(m_socket, 3), QByteArray("\x01\x02\xff"));

        QVERIFY(m_peer->fault("rpc", "short_frame"));
        m_socket.write(framed(state));
        const QByteArray cut = readUntilClosed(m_socket);
        // The prefix promises ten bytes more than arrive before the close. If it says 60, only 50
        // bytes of text follow, 52 in all, and 52 - 2 + 10 = 60.
        QCOMPARE(quint8(cut[0]) << 8 | quint8(cut[1]), cut.size() - 2 + 10);
    }

    void refusedShutdownKeepsTheLink()
    {
        QVERIFY(!call(login("secret")).isEmpty());
        QVERIFY(m_peer->fault("rpc", "refuse", {{"method", "shutdown"}}));
        QCOMPARE(json(call(request("shutdown", "{ \"ok\" : true }"))).value("result").toObject().value("ok"),
                 QJsonValue(false));
        // An accepted shutdown drops the connection, as the table of methods above checks; a
        // refused one must leave it open.
        QVERIFY(!m_socket.waitForDisconnected(300));
    }

    void connectionFaults()
    {
        QVERIFY(!call(login("secret")).isEmpty());
        // Armed after the login, so the two requests that count are the state calls below. Both
        // must still be answered before the link closes.
        QVERIFY(m_peer->fault("rpc", "close_after", {{"requests", 2}}));
        QVERIFY(!call(request("state", "{ \"ok\" : true }")).isEmpty());
        QVERIFY(!call(request("state", "{ \"ok\" : true }")).isEmpty());
        QVERIFY(m_socket.waitForDisconnected(kWaitMs));

        QVERIFY(m_peer->fault("rpc", "no_read"));
        // The later steps use sockets of their own, because m_socket is closed by now.
        QTcpSocket silent;
        QVERIFY(connectTo(silent, m_peer->port("rpc")));
        silent.write(framed(login("secret")));
        // Connecting and writing succeed even though the peer does not read; only the missing
        // reply and the transcript entry show the fault.
        QVERIFY(readFrame(silent, 300).isNull());
        QVERIFY(hasEvent(m_peer->transcript("rpc"), "not reading"));

        QVERIFY(m_peer->fault("rpc", "stop_listening", {{"seconds", 1}}));
        QTcpSocket refused;
        refused.connectToHost(QHostAddress("127.0.0.1"), m_peer->port("rpc"));
        // With the listener closed the attempt has to fail; the second given to the fault must not
        // run out before it is made.
        QVERIFY(!refused.waitForConnected(kWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                // A new socket for each try, since the macro runs the lambda again until a
                // connection succeeds after the peer listens once more.
                QTcpSocket again;
                return connectTo(again, m_peer->port("rpc"));
            }(),
            kWaitMs);
    }

    void heatingFaultHoldsTheFlag()
    {
        QVERIFY(!call(login("secret")).isEmpty());
        QVERIFY(m_peer->fault("rpc", "heating", {{"seconds", 5}}));
        const auto heating = [this] {
            return json(call(request("state", "{ \"ok\" : true }"))).value("result").toObject().value("heating");
        };
        QCOMPARE(heating(), QJsonValue(true));
        // Asks again until the flag falls, so kWaitMs has to be longer than the five seconds of
        // the fault.
        QTRY_COMPARE_WITH_TIMEOUT(heating(), QJsonValue(false), kWaitMs);
    }

    void benchModeAnswersQuickly()
    {
        QCOMPARE(m_peer->control({{"cmd", "bench"}, {"on", true}}).value("ok"), QJsonValue(true));
        QVERIFY(!call(login("secret")).isEmpty());
        for (int i = 0; i < 20; ++i)
            QVERIFY(!call(request("state", "{ \"ok\" : true }")).isEmpty());
        const QJsonObject stats = m_peer->control({{"cmd", "stats"}, {"service", "rpc"}});
        // One login and twenty state requests make 21 replies.
        QCOMPARE(stats.value("replies").toInt(), 21);
        const QJsonObject entry = m_peer->transcript("rpc").last().toObject();
        // In this mode an entry holds a short head in place of the full bytes, so code that
        // collects frames from hex finds none here.
        QVERIFY(entry.contains("head") && !entry.contains("hex"));
        QCOMPARE(entry.value("head").toString().size(), 4);
    }

private:
    // Stands in a plain private section and not among the slots, because Qt Test would run a
    // private slot as a test.
    int framesIn(const QString& service) { return frames(m_peer->transcript(service), "in").size(); }
};

QTEST_GUILESS_MAIN(TestPeerRpc)
#include "tst_peer_rpc.moc"
