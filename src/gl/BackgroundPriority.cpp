#include "BackgroundPriority.h"

#include <QCoreApplication>
#include <QThread>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace
{
// A thread at this nice level gets about a tenth of a core against one at 0.
constexpr int kBackgroundNice = 10;
} // namespace

void lowerThreadPriority()
{
    // A pool's job may run on the thread that waits for it.
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        return;
    const auto thread = id_t(syscall(SYS_gettid));
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, thread);
    if (errno == 0 && nice < kBackgroundNice)
        setpriority(PRIO_PROCESS, thread, kBackgroundNice);
}
