#pragma once
// The activity lock, the clock and tracing.

#include <pthread.h>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "Qor/String.h"

namespace Qor {

// The one process-wide activity lock: an error-checking mutex, so that a
// second lock by the owning thread answers EDEADLK instead of blocking, and a
// flag byte that its holders may mark.
struct ActivityLock {
    pthread_mutex_t mutex;
    std::uint8_t flag = 0;
    // pthread_mutex_lock / pthread_mutex_unlock on the mutex, unless a test
    // has queued the answer (testing::lockResultIs).
    int lockMutex();
    int unlockMutex();
};

class ActivityLockAnchor {
public:
    static ActivityLock* lock();
};

// The activity state machine through which deferred notifications are
// delivered; the stand-in only marks the calls made on it.
class ActivitySm {
public:
    unsigned int redispatches() const noexcept { return redispatches_; }
    void redispatchesInc() noexcept { ++redispatches_; }

private:
    unsigned int redispatches_ = 0;
};

// Seconds since the epoch (CLOCK_REALTIME), unless a test fixed the clock.
double now();

// A named trace facility with its own switch and one switch per level; all
// off until somebody turns them on.  Facilities live as long as the process.
class TraceFacility {
public:
    static TraceFacility* facility(String8 const& name);
    String8 const& name() const noexcept { return name_; }
    bool enabled() const noexcept { return enabled_; }
    void enabledIs(bool b) noexcept { enabled_ = b; }
    bool levelEnabled(int level) const noexcept {
        return level >= 0 && level < 32 && (levels_ >> level & 1u);
    }
    void levelEnabledIs(int level, bool b) noexcept;
    // The facility and the level both on.
    bool isEnabled(int level) const noexcept { return enabled_ && levelEnabled(level); }

private:
    explicit TraceFacility(String8 name) : name_(std::move(name)) {}
    String8 name_;
    bool enabled_ = false;
    std::uint32_t levels_ = 0;
};

class TraceHandle {
public:
    TraceHandle(String8 name, bool flag);
    TraceFacility* facility() const noexcept { return facility_; }

private:
    TraceFacility* facility_;
};

// Where a trace goes when it is written only for coverage; null by default.
extern std::ostream* coverageStream_;

// Writes one trace record: to the test sink when one is set, else, when
// enabled, to standard error, else to the coverage stream.
void traceHelper(TraceFacility* facility, char const* text, std::ostream& stream, int level,
                 bool enabled, char const* module, int line, char const* function);

namespace testing {

// The answers of the next lock or unlock of the activity lock: 0 passes the
// call through to the mutex, any other value is returned instead of calling it.
void lockResultIs(int errnum) noexcept;
void unlockResultIs(int errnum) noexcept;

// Fixes the clock at t; clockIsReal() gives it back to the system.
void nowIs(double t) noexcept;
void clockIsReal() noexcept;

struct TraceRecord {
    std::string facility;
    std::string text;
    std::string stream;
    int level;
    bool enabled;
    std::string module;
    int line;
    std::string function;
};
// Receives every trace record instead of its usual destination; empty to unset.
void traceSinkIs(std::function<void(TraceRecord const&)> sink);

}  // namespace testing
}  // namespace Qor
