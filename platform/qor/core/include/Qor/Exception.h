#pragma once
// The framework's exceptions.  what() gives the exception's text.

#include <exception>
#include <vector>

#include "Qor/String.h"

namespace Qor {

class Exception : public std::exception {
public:
    using Id = unsigned int;

    explicit Exception(String8 text, std::vector<Id> ids = {});
    String8 const& text() const noexcept { return text_; }
    std::vector<Id> const& ids() const noexcept { return ids_; }
    char const* what() const noexcept override { return what_.c_str(); }

protected:
    Exception(String8 text, String8 what, std::vector<Id> ids);

private:
    String8 text_;
    String8 what_;
    std::vector<Id> ids_;
};

// A value its receiver does not take: a number or name no enumerator has,
// text that does not parse as its type, a null pointer where one is needed.
class RangeException : public Exception {
public:
    using Exception::Exception;
};

// A name or key held already by a member the call may not reuse: one of
// another type, or any where the key has to be new.
class NameInUseException : public Exception {
public:
    using Exception::Exception;
};

// A call the framework's own state or limits refuse: out of order, re-entered,
// too long to write.
class InternalException : public Exception {
public:
    using Exception::Exception;
};

// A stream had no entity id to give an adapter; the caller may try again later.
class EntityIdUnavailableException : public Exception {
public:
    using Exception::Exception;
};

// A peer's attribute-log record refused as short, truncated or malformed.
class AttrLogRecordException : public Exception {
public:
    using Exception::Exception;
};

// A peer's record refused because it would take its stream past a limit the
// stream's side set; handled as any refused record.
class AttrLogLimitException : public AttrLogRecordException {
public:
    using AttrLogRecordException::AttrLogRecordException;
};

// A failed system call: the number, the caller's text and the system's text
// for the number; what() gives "text: system message".
class ErrnoException : public Exception {
public:
    ErrnoException(int errnum, String8 text);
    int errnum() const noexcept { return errnum_; }
    String8 const& systemMessage() const noexcept { return systemMessage_; }

private:
    ErrnoException(int errnum, String8 text, String8 message);
    int errnum_;
    String8 systemMessage_;
};

// The system's text for an error number, whichever strerror_r the C library has.
String8 systemErrorText(int errnum);

[[noreturn]] void throwRangeException(char const* text);
[[noreturn]] void throwNameInUseException(String8 const& text);
[[noreturn]] void throwInternalException(char const* text);
[[noreturn]] void throwInternalException(String8 const& text);

}  // namespace Qor
