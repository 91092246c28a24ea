// RUZIZUVE_THREAD_SAFE_POINTERS=1 runs a suite with the framework's switch on,
// counted references changing atomically as in a threaded process; the
// ThreadSanitizer run of CI sets it.  Every test program also has the
// adapters record what their base handlers were asked to do.

#include <cstdlib>
#include <cstring>

#include "Qor/Ptr.h"
#include "Qor/Testing.h"

namespace {
struct ThreadSafeSwitch {
    ThreadSafeSwitch() {
        char const* v = std::getenv("RUZIZUVE_THREAD_SAFE_POINTERS");
        if (v && std::strcmp(v, "1") == 0) Qor::VFPtrInterface::enableThreadSafePointers = true;
        Qor::testing::adapterRecordingIs(true);
    }
} const threadSafeSwitch;
}  // namespace
