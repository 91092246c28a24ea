/*
 * Builds, hashes, joins and formats the counted text behind the string classes. Text lives in one
 * heap block made by makeRep and given back by freeRep; empty text has no block, so a null rep is
 * a normal state. Short text is hashed at creation and longer text on demand in hashNow, both
 * through textHash, so the two ways agree.
 */
#include "Qor/String.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <ostream>
#include <vector>

#include "Allocation.h"
#include "Qor/Ptr.h"

namespace Qor {

std::uint32_t textHash(std::string_view bytes) noexcept {
    std::uint32_t h = 2166136261u;
    // Read as unsigned, so that bytes above 127 hash the same whether plain char is signed or not.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

namespace {
detail::TextRep* makeRep(std::string_view s) {
    if (s.empty()) return nullptr;
    void* mem = detail::allocate(offsetof(detail::TextRep, data) + s.size() + 1);
    auto* rep = static_cast<detail::TextRep*>(mem);
    new (&rep->refs) std::atomic<std::uint32_t>(1);
    rep->size = static_cast<std::uint32_t>(s.size());
    // Longer text starts with hash 0 and hashed false; the flag, not the value, tells whether the
    // hash is known, as a real hash may be 0.
    bool const eager = s.size() <= detail::eagerHashLength;
    new (&rep->hash) std::atomic<std::uint32_t>(eager ? textHash(s) : 0);
    new (&rep->hashed) std::atomic<bool>(eager);
    std::memcpy(rep->data, s.data(), s.size());
    rep->data[s.size()] = '\0';
    return rep;
}
}  // namespace

template <class C>
StringN<C>::StringN(char const* s) : rep_(makeRep(s ? std::string_view(s) : std::string_view())) {}

template <class C>
StringN<C>::StringN(std::string_view s) : rep_(makeRep(s)) {}

template <class C>
void StringN<C>::freeRep(detail::TextRep* rep) noexcept {
    rep->refs.~atomic();
    rep->hash.~atomic();
    rep->hashed.~atomic();
    detail::deallocate(rep, offsetof(detail::TextRep, data) + rep->size + 1);
}

template <class C>
std::uint32_t StringN<C>::hashNow(detail::TextRep* rep) noexcept {
    std::uint32_t const h = textHash(std::string_view(rep->data, rep->size));
    // The value goes in before the release store of the flag, so that a thread that sees the flag
    // with an acquire load also sees the hash.
    rep->hash.store(h, std::memory_order_relaxed);
    rep->hashed.store(true, std::memory_order_release);
    return h;
}

template class StringN<unsigned char>;

String8::String8(IteratorConst const& it) {
    auto all = it.text().view();
    auto from = static_cast<std::size_t>(it.position() < 0 ? 0 : it.position());
    // The whole text is shared, not copied and hashed again.
    if (from == 0) *this = it.text();
    else if (from < all.size()) *this = String8(all.substr(from));
}

String8 operator+(String8 const& a, String8 const& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a.view()).append(b.view());
    return String8(std::string_view(s));
}
String8 operator+(String8 const& a, char const* b) { return a + String8(b); }
String8 operator+(char const* a, String8 const& b) { return String8(a) + b; }

std::ostream& operator<<(std::ostream& os, StringN<unsigned char> const& s) {
    return os.write(s.data(), static_cast<std::streamsize>(s.size()));
}

String8 format(char const* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    // The first vsnprintf uses up ap, so the second pass over long text needs its own copy, which
    // each path out must end.
    va_list again;
    va_copy(again, ap);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    if (n < 0) {
        va_end(again);
        return String8();
    }
    // n leaves out the final null: 255 characters still fit the buffer, 256 take the second pass.
    if (static_cast<std::size_t>(n) < sizeof small) {
        va_end(again);
        return String8(std::string_view(small, static_cast<std::size_t>(n)));
    }
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, again);
    va_end(again);
    return String8(std::string_view(big.data(), static_cast<std::size_t>(n)));
}

}  // namespace Qor
