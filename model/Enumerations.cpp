// The string forms of every enumeration of the library, written once over an
// enumeration's names: each module's generated functions pass them in.
#include <ios>
#include <ostream>

#include "Qor/Exception.h"
#include "Qor/Strep.h"
#include "Qor/String.h"
#include "RuzizuVE/EntityTemplates.h"

namespace RuzizuVE::detail {

Qor::String8 enumStringValue(char const* enumName, char const* const* names, unsigned int count,
                             int value) {
    if (value >= 0 && static_cast<unsigned int>(value) < count) return Qor::String8(names[value]);
    return Qor::format("%s(%d)", enumName, value);
}

// Unformatted: a field width or fill set on the stream is not applied.
std::ostream& enumWrite(std::ostream& os, Qor::String8 const& text) {
    return os.write(text.data(), static_cast<std::streamsize>(text.size()));
}

int enumInstance(char const* enumName, unsigned int count, unsigned int value) {
    if (value >= count) Qor::throwRangeException(enumName);
    return static_cast<int>(value);
}

int enumInstance(char const* enumName, char const* const* names, unsigned int count,
                 Qor::String8 const& name) {
    for (unsigned int i = 0; i < count; ++i)
        if (name == names[i]) return static_cast<int>(i);
    Qor::throwRangeException(enumName);
}

Qor::String8 enumReadToken(Qor::String8::IteratorConst& it, Qor::String8::IteratorConst const& end) {
    return Qor::sequenceToValue(it, end, static_cast<Qor::String8*>(nullptr));
}

}  // namespace RuzizuVE::detail
