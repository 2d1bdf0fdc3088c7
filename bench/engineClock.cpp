// Stands in for CuraEngine on a benchmark's PATH: runs the engine named by
// KORV_REAL_ENGINE with the same arguments and appends the engine's start
// and end on CLOCK_MONOTONIC (nanoseconds, "start end\n") to the file named
// by KORV_ENGINE_CLOCK, so that a slice's fixed cost is read against the
// engine's own run in the same slice. It ends as the engine ends, and the
// engine ends with it.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

} // namespace

int main(int, char** argv)
{
    const long long start = monotonicNs();
    const char* engine = std::getenv("KORV_REAL_ENGINE");
    const char* clockFile = std::getenv("KORV_ENGINE_CLOCK");
    if (!engine || !clockFile)
        return 127;
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        argv[0] = const_cast<char*>(engine);
        execv(engine, argv);
        _exit(127);
    }
    int status = 0;
    while (child > 0 && waitpid(child, &status, 0) < 0) {
    }
    const long long end = monotonicNs();
    if (FILE* out = std::fopen(clockFile, "a")) {
        std::fprintf(out, "%lld %lld\n", start, end);
        std::fclose(out);
    }
    if (child < 0)
        return 127;
    if (WIFSIGNALED(status)) {
        signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
