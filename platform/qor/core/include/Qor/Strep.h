#pragma once
// String representations of values, and reading values back from them.
//
// A text or name is written between single quotes, with ' and \ escaped by a
// backslash.  The token reader skips leading blanks (space, tab, newline) and
// reads one quoted token (undoing the escapes) or one bare token up to a
// blank, stopping right after it; strepToValue then refuses anything left.

#include "Qor/Exception.h"
#include "Qor/String.h"

namespace Qor {

String8 valueToStrep(String8 const& v);
String8 valueToStrep(Name const& v);
String8 valueToStrep(bool v);
String8 valueToStrep(unsigned int v);
String8 valueToStrep(double const& v);

// Reads one token; raises RangeException "String8" when there is none.
String8 sequenceToValue(String8::IteratorConst& it, String8::IteratorConst const& end, String8*);
Name sequenceToValue(String8::IteratorConst& it, String8::IteratorConst const& end, Name*);

[[noreturn]] void throwJunk(String8::IteratorConst const& at, String8 const& text);

// Reads a whole text as one value of T through the sequenceToValue for T.
template <class T>
T strepToValue(String8 const& text) {
    String8::IteratorConst it = text.begin();
    String8::IteratorConst const end = text.end();
    T value = sequenceToValue(it, end, static_cast<T*>(nullptr));
    if (!(it == end)) throwJunk(it, text);
    return value;
}

}  // namespace Qor
