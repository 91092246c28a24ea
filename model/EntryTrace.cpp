// The entry trace of the library's traced operations, the same in every
// module.
#include <sstream>

#include "Qor/Activity.h"
#include "RuzizuVE/EntityTemplates.h"

namespace RuzizuVE::detail {

void qorEntryTrace(Qor::TraceHandle const& handle, char const* module, int line,
                   char const* function, char const* signature) {
    bool const enabled = handle.facility()->isEnabled(5);
    if (!enabled && !Qor::coverageStream_) return;
    std::ostringstream stream;
    stream << signature;
    Qor::traceHelper(handle.facility(), "<unknown>", stream, 5, enabled, module, line, function);
}

}  // namespace RuzizuVE::detail
