/*
 * Holds the process-wide activity lock, the clock and the named trace facilities, and writes out
 * trace records. Each has a hook for tests: a queued result replaces one lock or unlock call, a
 * fixed time replaces the system clock, and a sink takes records before any stream does. The fixed
 * clock and the sink stay in force until they are reset.
 */
#include "Qor/Activity.h"

#include <time.h>

#include <atomic>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>

namespace Qor {

namespace {
std::atomic<int> queuedLockResult{0};
std::atomic<int> queuedUnlockResult{0};
std::atomic<bool> clockFixed{false};
std::atomic<double> fixedTime{0.0};
std::mutex facilitiesMutex;
std::function<void(testing::TraceRecord const&)> traceSink;
}  // namespace

int ActivityLock::lockMutex() {
    // The exchange takes the queued result and clears it, so one injected error answers one call
    // and the mutex is not touched.
    if (int r = queuedLockResult.exchange(0)) return r;
    return pthread_mutex_lock(&mutex);
}

int ActivityLock::unlockMutex() {
    if (int r = queuedUnlockResult.exchange(0)) return r;
    return pthread_mutex_unlock(&mutex);
}

ActivityLock* ActivityLockAnchor::lock() {
    static ActivityLock* const theLock = [] {
        auto* l = new ActivityLock;
        pthread_mutexattr_t attr;
        pthread_mutexattr_init(&attr);
        // With error checking, a second lock by the owner returns EDEADLK and an unlock by another
        // thread returns EPERM, instead of hanging or being undefined.
        pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_ERRORCHECK);
        pthread_mutex_init(&l->mutex, &attr);
        pthread_mutexattr_destroy(&attr);
        return l;
    }();
    return theLock;
}

double now() {
    if (clockFixed.load()) return fixedTime.load();
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

TraceFacility* TraceFacility::facility(String8 const& name) {
    static auto* facilities = new std::map<std::string, TraceFacility*>;
    std::lock_guard<std::mutex> hold(facilitiesMutex);
    // A new name gets a null entry here, filled below under the same lock, so one name yields one
    // facility.
    auto& f = (*facilities)[name.str()];
    if (!f) f = new TraceFacility(name);
    return f;
}

void TraceFacility::levelEnabledIs(int level, bool b) noexcept {
    // Shifting a 32-bit word by a negative count or by 32 and more is undefined, so such levels
    // are ignored; level 3 is bit 0x8.
    if (level < 0 || level >= 32) return;
    if (b) levels_ |= 1u << level;
    else levels_ &= ~(1u << level);
}

TraceHandle::TraceHandle(String8 name, bool) : facility_(TraceFacility::facility(name)) {}

std::ostream* coverageStream_ = nullptr;

void traceHelper(TraceFacility* facility, char const* text, std::ostream& stream, int level,
                 bool enabled, char const* module, int line, char const* function) {
    // An output-only string stream cannot be read back through its buffer.
    std::ostringstream contents;
    if (auto* s = dynamic_cast<std::ostringstream*>(&stream)) contents << s->str();
    else if (auto* s = dynamic_cast<std::stringstream*>(&stream)) contents << s->str();
    else contents << stream.rdbuf();
    if (traceSink) {
        traceSink({facility ? facility->name().str() : std::string(), text, contents.str(), level,
                   enabled, module, line, function});
        return;
    }
    // A disabled trace goes to coverageStream_, which starts null, so by default it is dropped.
    std::ostream* out = enabled ? &std::cerr : coverageStream_;
    if (!out) return;
    *out << (facility ? facility->name().c_str() : "") << '/' << level << ' ' << module << ':'
         << line << ' ' << function << ' ' << text << ' ' << contents.str() << '\n';
}

namespace testing {
void lockResultIs(int errnum) noexcept { queuedLockResult.store(errnum); }
void unlockResultIs(int errnum) noexcept { queuedUnlockResult.store(errnum); }
void nowIs(double t) noexcept {
    // The time goes in before the flag, so a thread that sees the clock fixed does not read the
    // initial 0.0.
    fixedTime.store(t);
    clockFixed.store(true);
}
void clockIsReal() noexcept { clockFixed.store(false); }
void traceSinkIs(std::function<void(TraceRecord const&)> sink) { traceSink = std::move(sink); }
}  // namespace testing

}  // namespace Qor
