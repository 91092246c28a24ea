/*
 * Writes values as text and reads strings and names back from it. The writer puts text in single
 * quotes, with a backslash before each quote or backslash inside, and the reader undoes this, so
 * quoted text survives the round trip. The reader works between two iterators over one text and
 * moves the first past what it took.
 */
#include "Qor/Strep.h"

#include <string>

namespace Qor {

namespace {
String8 quoted(std::string_view v) {
    std::string s;
    s.reserve(v.size() + 2);
    s += '\'';
    for (char c : v) {
        if (c == '\'' || c == '\\') s += '\\';
        s += c;
    }
    s += '\'';
    return String8(std::string_view(s));
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
}  // namespace

String8 valueToStrep(String8 const& v) { return quoted(v.view()); }
String8 valueToStrep(Name const& v) { return quoted(v.view()); }
String8 valueToStrep(bool v) { return String8(v ? "true" : "false"); }
String8 valueToStrep(unsigned int v) { return format("%u", v); }
// Seventeen significant digits are enough to get the same IEEE double back; the price is text such
// as 0.10000000000000001 for 0.1.
String8 valueToStrep(double const& v) { return format("%.17g", v); }

String8 sequenceToValue(String8::IteratorConst& it, String8::IteratorConst const& end, String8*) {
    std::string_view all = it.text().view();
    auto stop = static_cast<std::size_t>(end.position());
    if (stop > all.size()) stop = all.size();
    auto pos = static_cast<std::size_t>(it.position() < 0 ? 0 : it.position());
    while (pos < stop && blank(all[pos])) ++pos;
    // Nothing but blanks up to the end counts as a missing value, whereas '' is a valid empty
    // string.
    if (pos >= stop) throwRangeException("String8");
    std::string token;
    if (all[pos] == '\'') {
        ++pos;
        for (;;) {
            if (pos >= stop) throwRangeException("String8");  // unterminated quote
            char c = all[pos++];
            if (c == '\'') break;
            if (c == '\\') {
                if (pos >= stop) throwRangeException("String8");
                c = all[pos++];
            }
            token += c;
        }
    } else {
        while (pos < stop && !blank(all[pos])) token += all[pos++];
    }
    // Only a complete token moves the iterator, so after an exception the caller's position is
    // unchanged.
    it.positionIs(static_cast<std::int32_t>(pos));
    return String8(std::string_view(token));
}

Name sequenceToValue(String8::IteratorConst& it, String8::IteratorConst const& end, Name*) {
    return Name(sequenceToValue(it, end, static_cast<String8*>(nullptr)));
}

void throwJunk(String8::IteratorConst const& at, String8 const& text) {
    throw RangeException(format("junk at column %lld deserializing %s",
                                static_cast<long long>(at.position()), text.c_str()));
}

}  // namespace Qor
