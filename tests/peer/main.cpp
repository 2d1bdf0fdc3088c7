// printer_peer: a stand-in printer for the tests, serving the command link,
// the file transfer, a byte sink, the camera and the serial link on
// 127.0.0.1 and a pseudo-terminal. See PeerControl for the control lines.
#include "CameraService.h"
#include "JsonText.h"
#include "PeerContext.h"
#include "PeerControl.h"
#include "RpcService.h"
#include "Sandbox.h"
#include "SerialService.h"
#include "SinkService.h"
#include "XferService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Gives main its exit code and message in one return statement. The text goes to stderr, so stdout
// stays empty when the peer does not start.
int fail(const QString& message)
{
    std::fprintf(stderr, "printer_peer: %s\n", qPrintable(message));
    return 2;
}

// Starts a TCP service on the port given for option; not started when the option is absent.
template <typename Service>
bool startService(const QCommandLineParser& parser, const char* option, Service* service, QVariantMap* ports)
{
    // Port 0 is a valid request, so the flag, not the number, tells a bad or missing value from
    // it. The range is checked before the cast because 65536 would wrap to 0 as a quint16 and ask
    // for any free port.
    bool numeric = false;
    const uint port = parser.value(option).toUInt(&numeric);
    if (!numeric || port > 65535 || !service->listen(quint16(port)))
        return false;
    // The port is read back from the service after listen, because an option value of 0 does not
    // say which port was taken.
    ports->insert(option, service->port());
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    bool camera = false;
    // The arguments are scanned by hand because the kind of application object must be settled
    // before the parser below can process them.
    for (int i = 1; i < argc; ++i)
        camera = camera || qstrcmp(argv[i], "--cam") == 0;
    // Camera pictures need the GUI library; the peer never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication picks its platform plugin while it is constructed, so the variable above
    // must be set before this line.
    std::unique_ptr<QCoreApplication> app(camera ? new QGuiApplication(argc, argv) : new QCoreApplication(argc, argv));

    QCommandLineParser parser;
    parser.addOptions({{"rpc", "Command link port (0: any free port).", "port"},
                       {"xfer", "File-transfer port.", "port"},
                       {"sink", "Byte sink port.", "port"},
                       {"cam", "Camera port.", "port"},
                       {"serial", "Serve the serial link on a pseudo-terminal."},
                       {"bind", "Address to listen on; only 127.0.0.1.", "address", "127.0.0.1"},
                       {"password", "Login password.", "text"},
                       {"files", "Folder for uploaded files.", "dir"},
                       {"max-seconds", "Lifetime in seconds.", "n"}});
    parser.addHelpOption();
    parser.process(*app);

    if (parser.value("bind") != "127.0.0.1")
        return fail("listens on 127.0.0.1 only, not " + parser.value("bind"));
    bool numeric = false;
    const int maxSeconds = parser.value("max-seconds").toInt(&numeric);
    // A missing option yields an empty string, which toInt rejects, so no peer runs without a
    // limit on its life.
    if (!numeric || maxSeconds <= 0)
        return fail("--max-seconds N is required");
    if (!parser.isSet("files") || !QDir().mkpath(parser.value("files")))
        return fail("--files DIR is required");

    Transcript::elapsedMs(); // the clock starts now
    PeerContext context{PrinterModel(parser.value("password")), {}};
    Sandbox sandbox(parser.value("files"));
    PeerServices services;
    // Collects the port of each started service and the terminal path, for the single line written
    // once all of them are up.
    QVariantMap first;
    if (parser.isSet("rpc") && !startService(parser, "rpc", services.rpc = new RpcService(context, app.get()), &first))
        return fail("cannot listen for --rpc");
    if (parser.isSet("xfer")
        && !startService(parser, "xfer", services.xfer = new XferService(context, sandbox, app.get()), &first))
        return fail("cannot listen for --xfer");
    if (parser.isSet("sink") && !startService(parser, "sink", services.sink = new SinkService(app.get()), &first))
        return fail("cannot listen for --sink");
    if (parser.isSet("cam")
        && !startService(parser, "cam", services.cam = new CameraService(context, app.get()), &first))
        return fail("cannot listen for --cam");
    if (parser.isSet("serial")) {
        services.serial = new SerialService(context, sandbox, app.get());
        if (!services.serial->open())
            return fail("cannot open a pseudo-terminal");
        first.insert("tty", services.serial->ttyPath());
    }

    PeerControl control(context, sandbox, services);
    QObject::connect(&control, &PeerControl::inputClosed, app.get(), &QCoreApplication::quit);
    QTimer::singleShot(maxSeconds * 1000, app.get(), &QCoreApplication::quit);
    // Written only after every requested service has started, so a reader who has this line can
    // connect at once.
    PeerControl::writeLine(JsonText::write(first));
    const int code = app->exec();
    // The services go before the context and sandbox they use.
    delete services.rpc;
    // Deleting a child takes it off the application's list of children, so it is not deleted a
    // second time when app, declared first and destroyed last, goes.
    delete services.xfer;
    delete services.sink;
    delete services.cam;
    delete services.serial;
    return code;
}
