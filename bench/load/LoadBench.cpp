// Time from dlopen of the library to all its types registered: the
// library registers inside dlopen, in its start-up steps.  Every sample is a
// fresh child process (a library loads once per process): the child loads
// the library, times the call, checks what was registered and sends the
// figure back through a pipe.  With the reactor not ready the start-up only
// creates and binds the type objects, which shows what registration adds.

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

#include "Qor/QorType.h"

namespace {

struct Sample {
    std::int64_t nanoseconds = 0;
    bool ok = false;
};

[[noreturn]] void loadInChild(int out, bool ready) {
    Qor::testing::reactorReadyIs(ready);
    auto const start = std::chrono::steady_clock::now();
    void* const lib = dlopen(RUZIZUVE_LIBRARY_FILE, RTLD_NOW);
    auto const end = std::chrono::steady_clock::now();

    unsigned int types = 0;
    for (auto const& e : Qor::testing::registryEvents())
        if (e.call == "handleType") ++types;
    Qor::QorType* const last = Qor::QorType::typeNode(Qor::Name("RuzizuVE::ViConfig"));
    Sample s;
    s.nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
    s.ok = lib && last && types == (ready ? 20u : 0u) &&
           (!ready || last->attr(Qor::Name("allowedVlans")));
    ssize_t const written = write(out, &s, sizeof s);
    _exit(written == sizeof s ? 0 : 1);
}

Sample loadOnce(bool ready) {
    Sample s;
    int fds[2];
    if (pipe(fds) != 0) return s;
    pid_t const pid = fork();
    if (pid == 0) {
        close(fds[0]);
        loadInChild(fds[1], ready);
    }
    close(fds[1]);
    if (pid > 0 && read(fds[0], &s, sizeof s) != sizeof s) s.ok = false;
    close(fds[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) s.ok = false;
    return s;
}

void BM_LoadLibrary(benchmark::State& state) {
    bool const ready = state.range(0) != 0;
    for (auto _ : state) {
        Sample const s = loadOnce(ready);
        if (!s.ok) {
            state.SkipWithError(ready ? "the child did not load and register the library"
                                      : "the child did not load the library");
            break;
        }
        state.SetIterationTime(static_cast<double>(s.nanoseconds) * 1e-9);
    }
}
BENCHMARK(BM_LoadLibrary)
    ->ArgName("reactorReady")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
