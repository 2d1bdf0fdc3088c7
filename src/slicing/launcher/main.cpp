// The engine as the driver sees it: runs CuraEngine with an adapted command
// line, rewrites its report on standard error, and lives and dies with it.
// It ends, and its engine with it, when the program that started it goes away.
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/pidfd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "slicing/launcher/ArgumentVector.h"
#include "slicing/launcher/EngineArguments.h"
#include "slicing/launcher/EngineDefinitions.h"
#include "slicing/launcher/EngineDefinitionsCache.h"
#include "slicing/launcher/EngineLogFilter.h"
#include "slicing/launcher/GCodeCheck.h"
#include "slicing/launcher/GCodeExtentFollower.h"
#include "slicing/launcher/GCodeExtentRecord.h"
#include "slicing/launcher/LauncherReport.h"
#include "slicing/launcher/StlShift.h"

namespace {

const char kEngine[] = "CuraEngine";
const int kForwarded[] = {SIGTERM, SIGINT, SIGHUP};
constexpr long kGatherNs = 5000000;
// Less room than this in the G-code's folder is taken for a full disk.
constexpr unsigned long long kFullBelowBytes = 1 << 20;

volatile sig_atomic_t g_child = 0;

void forwardSignal(int sig)
{
    if (g_child > 0)
        kill(static_cast<pid_t>(g_child), sig);
}

void writeAll(int fd, const QByteArray& data)
{
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // the reader is gone; keep draining the engine
        p += n;
        left -= n;
    }
}

// One write for all the lines a read of the engine's output gave.
void emitLines(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + '\n';
    writeAll(STDERR_FILENO, text);
}

// One of the launcher's own lines, which the driver keeps in the engine log.
void report(const QByteArray& text)
{
    writeAll(STDERR_FILENO, LauncherReport::kLinePrefix + text + '\n');
}

void reportError(const char* what)
{
    report(QByteArray(what) + ": " + QByteArray(strerror(errno)));
}

// The program that started the launcher ends it with SIGTERM, which the
// engine gets passed on. The signal follows the end of the thread that
// started the launcher; the driver starts it from the GUI thread.
bool followParent()
{
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    return getppid() == parent;
}

QString outputPath(const QStringList& arguments)
{
    const int o = arguments.indexOf(QStringLiteral("-o"));
    return o >= 0 && o + 1 < arguments.size() ? arguments[o + 1] : QString();
}

// "the temporary folder ... is full" and its free bytes, when the folder of
// the file has too little room left for a write to have succeeded.
QByteArray fullFolder(const QString& file)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    struct statvfs room;
    if (statvfs(folder.constData(), &room) != 0)
        return QByteArray();
    const unsigned long long bytes = static_cast<unsigned long long>(room.f_bavail) * room.f_frsize;
    if (bytes >= kFullBelowBytes)
        return QByteArray();
    return "the temporary folder " + folder + " is full (" + QByteArray::number(bytes) + " bytes free), so ";
}

// The engine writes its G-code anew: a file left at the path from before
// goes first, so that what is followed there is the engine's.
void removeEarlierOutput(const QString& output)
{
    const QByteArray path = QFile::encodeName(output);
    struct stat info;
    if (!path.isEmpty() && lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
        unlink(path.constData());
}

pid_t startEngine(const QStringList& arguments, int stderrFd, sigset_t* oldMask)
{
    ArgumentVector argv(kEngine, arguments);
    // Made before the child exists: it shares the launcher's memory and
    // must not allocate.
    const QByteArray notStarted = LauncherReport::kLinePrefix + QByteArray("Cannot start ") + kEngine + ": ";

    const pid_t parent = getpid();
    // The engine starts without a copy of the launcher's memory.
    const pid_t pid = vfork();
    if (pid != 0)
        return pid;
    // The engine dies with the launcher, even when the launcher is killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(LauncherReport::kSignalBase + SIGKILL);
    for (int sig : kForwarded)
        signal(sig, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
    sigprocmask(SIG_SETMASK, oldMask, nullptr);
    dup2(stderrFd, STDERR_FILENO);
    execvp(kEngine, argv.data());
    const char* reason = strerrordesc_np(errno);
    if (!reason)
        reason = "unknown error";
    const iovec parts[] = {{const_cast<char*>(notStarted.constData()), size_t(notStarted.size())},
                           {const_cast<char*>(reason), std::strlen(reason)},
                           {const_cast<char*>("\n"), 1}};
    writev(STDERR_FILENO, parts, 3);
    _exit(LauncherReport::kEngineNotStarted);
}

// The engine reports in many small writes; gathering them for a few
// milliseconds saves a wake-up per line. The pause ends when the engine
// does (engineEnd, when there is one, becomes readable then), so that the
// end of a slice waits for no pause.
void gatherPause(int engineEnd)
{
    const timespec pause{0, kGatherNs};
    if (engineEnd < 0) {
        nanosleep(&pause, nullptr);
        return;
    }
    pollfd end{engineEnd, POLLIN, 0};
    ppoll(&end, 1, &pause, nullptr);
}

// The arguments of a launcher on standby: NUL-ended on standard input.
QStringList standbyArguments()
{
    QByteArray input;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        input.append(buffer, int(n));
    }
    QStringList arguments;
    for (int start = 0, end; (end = input.indexOf('\0', start)) >= 0; start = end + 1)
        arguments.append(QString::fromLocal8Bit(input.constData() + start, end - start));
    return arguments;
}

// Definitions loaded while the launcher waited on standby, when the run
// names the same file and none of the files they came from has changed
// since; else those of the files now.
std::unique_ptr<EngineDefinitions> definitionsFor(const QString& file, const QString& preloadedFile,
                                                  std::unique_ptr<EngineDefinitions> preloaded)
{
    if (preloaded && file == preloadedFile && preloaded->stampsCurrent())
        return preloaded;
    auto definitions = std::make_unique<EngineDefinitions>();
    if (!EngineDefinitionsCache::load(file, definitions.get()))
        report("Cannot read the definitions in " + file.toLocal8Bit());
    return definitions;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::printf("Vidazedeviv slicing launcher; takes %s\n", LauncherReport::kStandbySwitch);
        return 0;
    }
    if (!followParent())
        return LauncherReport::kSignalBase + SIGTERM;
    QStringList arguments;
    QString preloadedFile;
    std::unique_ptr<EngineDefinitions> preloaded;
    if (argc == 3 && std::strcmp(argv[1], LauncherReport::kStandbySwitch) == 0) {
        preloadedFile = QString::fromLocal8Bit(argv[2]);
        preloaded = std::make_unique<EngineDefinitions>();
        if (!EngineDefinitionsCache::load(preloadedFile, preloaded.get()))
            preloaded.reset();
        arguments = standbyArguments();
        if (arguments.isEmpty())
            return 0;
    } else {
        for (int i = 1; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
    }

    auto definitions = std::make_unique<EngineDefinitions>();
    const int j = arguments.indexOf(QStringLiteral("-j"));
    if (j >= 0 && j + 1 < arguments.size())
        definitions = definitionsFor(arguments[j + 1], preloadedFile, std::move(preloaded));
    const EngineRun run = adaptEngineArguments(arguments, *definitions);
    const auto removeCopies = [&run] {
        for (const ModelCopy& model : run.modelCopies)
            QFile::remove(model.copy);
    };
    for (const ModelCopy& model : run.modelCopies) {
        const double dx = model.shifted ? run.shiftX : 0, dy = model.shifted ? run.shiftY : 0;
        const ModelCopyOutcome copy = writeModelCopy(model.source, model.copy, dx, dy);
        if (copy.made())
            continue;
        // The engine would miss the model.
        report(LauncherReport::kNotRunLine
               + (copy.inCopy ? fullFolder(model.copy) + "the model copy " + QFile::encodeName(model.copy)
                                    + " cannot be written: "
                              : "the model " + QFile::encodeName(model.source) + " cannot be read: ")
               + copy.failure);
        removeCopies();
        return LauncherReport::kNotRun;
    }

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        reportError("pipe");
        return 1;
    }
    fcntl(fds[0], F_SETPIPE_SZ, 1 << 20); // room for what the engine writes while the launcher gathers

    signal(SIGPIPE, SIG_IGN);
    sigset_t forwarded, oldMask;
    sigemptyset(&forwarded);
    for (int sig : kForwarded)
        sigaddset(&forwarded, sig);
    sigprocmask(SIG_BLOCK, &forwarded, &oldMask);
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = forwardSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int sig : kForwarded)
        sigaction(sig, &action, nullptr);

    // The G-code's extent is read while the engine writes it.
    const QString output = outputPath(run.arguments);
    std::optional<GCodeExtentFollower> follower;
    if (!output.isEmpty()) {
        removeEarlierOutput(output);
        follower.emplace(output);
    }
    const pid_t child = startEngine(run.arguments, fds[1], &oldMask);
    if (child < 0) {
        reportError("fork");
        return 1;
    }
    g_child = child;
    sigprocmask(SIG_SETMASK, &oldMask, nullptr);
    close(fds[1]);
    definitions.reset(); // while the engine works

    const int engineEnd = pidfd_open(child, 0);
    EngineLogFilter filter;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        emitLines(filter.feed(buffer, static_cast<int>(n)));
        gatherPause(engineEnd);
    }
    close(fds[0]);
    if (engineEnd >= 0)
        close(engineEnd);

    // Wait without reaping, so that no signal is forwarded to an id the
    // system may hand out again once the engine is reaped.
    siginfo_t info;
    while (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    g_child = 0;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The one read of the G-code after the run: its layers for the report
    // and whether it is whole; its printed extent is kept for the writers.
    GCodeExpectation expected;
    expected.setEndGCode(run.endGCode);
    const WrittenGCode gcode = follower ? readWrittenGCodeKeepingExtent(output, expected.tailBytes(), &*follower)
                                        : readWrittenGCode(output, expected.tailBytes());
    const bool engineOk = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const QByteArray cause = engineOk && gcode.layers >= 0 ? incompleteCause(gcode, expected) : QByteArray();
    if (!cause.isEmpty())
        report(LauncherReport::kGCodeCheckLine + fullFolder(output) + LauncherReport::kIncompleteGCodeText + cause);
    // A whole G-code must not drive the printer past its plate.
    const QByteArray offPlate = engineOk && gcode.layers > 0 && cause.isEmpty()
                                    ? offPlateCause(GCodeExtentRecord::extentOf(output), run.plate)
                                    : QByteArray();
    if (!offPlate.isEmpty())
        report(LauncherReport::kGCodeCheckLine + offPlate);
    emitLines(filter.finish(gcode.layers));
    removeCopies();
    if (!cause.isEmpty())
        return LauncherReport::kIncompleteGCode;
    if (!offPlate.isEmpty())
        return LauncherReport::kOffPlateGCode;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return LauncherReport::kSignalBase + WTERMSIG(status);
    return 1;
}
