/*
 * Builds exception texts, turns errno values into messages, and supplies out-of-line functions
 * that throw the common exceptions.
 */
#include "Qor/Exception.h"

#include <cstring>
#include <type_traits>

namespace Qor {

Exception::Exception(String8 text, std::vector<Id> ids)
    : text_(text), what_(text), ids_(std::move(ids)) {}

Exception::Exception(String8 text, String8 what, std::vector<Id> ids)
    : text_(std::move(text)), what_(std::move(what)), ids_(std::move(ids)) {}

namespace {
// The GNU strerror_r may return a static text instead of filling the buffer.
[[maybe_unused]] char const* strerrorResult(char const* r, char const*) { return r; }
// Overload resolution picks this one where strerror_r returns an int status and fills the buffer;
// a failure becomes null, which makes systemErrorText fall back to the number.
[[maybe_unused]] char const* strerrorResult(int r, char const* buf) {
    return r == 0 ? buf : nullptr;
}
}  // namespace

String8 systemErrorText(int errnum) {
    char buf[256];
    buf[0] = '\0';
    char const* text = strerrorResult(strerror_r(errnum, buf, sizeof buf), buf);
    if (!text || !*text) return format("Unknown error %d", errnum);
    return String8(text);
}

ErrnoException::ErrnoException(int errnum, String8 text)
    : ErrnoException(errnum, text, systemErrorText(errnum)) {}

// The text stays bare while what carries both parts: "open" with message "Permission denied" gives
// "open: Permission denied".
ErrnoException::ErrnoException(int errnum, String8 text, String8 message)
    : Exception(text, text + ": " + message, {}), errnum_(errnum), systemMessage_(message) {}

void throwRangeException(char const* text) { throw RangeException(String8(text)); }
void throwNameInUseException(String8 const& text) { throw NameInUseException(text); }
void throwInternalException(char const* text) { throw InternalException(String8(text)); }
void throwInternalException(String8 const& text) { throw InternalException(text); }

}  // namespace Qor
