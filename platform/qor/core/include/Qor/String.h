#pragma once
// Counted, immutable text.  String8 and Name share one representation; the
// empty text owns no storage, and a null Name is the empty name.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "Qor/Counting.h"

namespace Qor {

class QorType;

namespace detail {
// A long text is hashed when its hash is first asked for: most long texts
// are values, never keys, and the hash is a byte-serial loop.  Threads that
// ask at once compute and store the same word.
struct TextRep {
    std::atomic<std::uint32_t> refs;
    std::uint32_t size;
    std::atomic<std::uint32_t> hash;
    std::atomic<bool> hashed;
    char data[1];
};
// Texts up to this length are hashed when made.
inline constexpr std::size_t eagerHashLength = 256;
}  // namespace detail

// 32-bit FNV-1a: the one hash of String8 and Name.
std::uint32_t textHash(std::string_view bytes) noexcept;

template <class C>
class StringN {
public:
    StringN() noexcept = default;
    StringN(char const* s);
    StringN(std::string_view s);
    StringN(char const* s, std::size_t n) : StringN(std::string_view(s, n)) {}
    StringN(std::string const& s) : StringN(std::string_view(s)) {}
    // Always inline, for the reason given at share().
    [[gnu::always_inline]] StringN(StringN const& o) noexcept : rep_(o.rep_) { share(); }
    StringN(StringN&& o) noexcept : rep_(o.rep_) { o.rep_ = nullptr; }
    [[gnu::always_inline]] ~StringN() { drop(); }
    StringN& operator=(StringN const& o) noexcept {
        StringN(o).swap(*this);
        return *this;
    }
    StringN& operator=(StringN&& o) noexcept {
        StringN(static_cast<StringN&&>(o)).swap(*this);
        return *this;
    }
    void swap(StringN& o) noexcept {
        auto* r = rep_;
        rep_ = o.rep_;
        o.rep_ = r;
    }

    std::size_t size() const noexcept { return rep_ ? rep_->size : 0; }
    bool empty() const noexcept { return rep_ == nullptr; }
    char const* data() const noexcept { return rep_ ? rep_->data : ""; }
    char const* c_str() const noexcept { return data(); }
    std::string_view view() const noexcept { return {data(), size()}; }
    std::string str() const { return std::string(view()); }
    std::uint32_t hash() const noexcept {
        if (!rep_) return textHash({});
        if (rep_->hashed.load(std::memory_order_acquire))
            return rep_->hash.load(std::memory_order_relaxed);
        return hashNow(rep_);
    }
    // Holders of this text's storage (0 for the empty text); for tests.
    std::uint32_t qorShares() const noexcept {
        return rep_ ? rep_->refs.load(std::memory_order_relaxed) : 0;
    }
    bool sameStorage(StringN const& o) const noexcept { return rep_ == o.rep_; }

    friend bool operator==(StringN const& a, StringN const& b) noexcept {
        return a.rep_ == b.rep_ || a.view() == b.view();
    }
    friend bool operator==(StringN const& a, char const* b) noexcept {
        return a.view() == std::string_view(b ? b : "");
    }
    friend bool operator==(StringN const& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(StringN const& a, std::string const& b) noexcept { return a.view() == b; }
    friend bool operator<(StringN const& a, StringN const& b) noexcept {
        return a.view() < b.view();  // byte-wise: string_view compares as unsigned char
    }

protected:
    // Always inline: every copy of a name or text value passes here, and the
    // large module sources would otherwise exhaust the inliner's budget.
    // Shares follow the same thread-safe switch as every counted reference.
    [[gnu::always_inline]] void share() const noexcept {
        if (!rep_) return;
        if (VFPtrInterface::enableThreadSafePointers) rep_->refs.fetch_add(1, std::memory_order_relaxed);
        else ++detail::plainCount(rep_->refs);
    }
    [[gnu::always_inline]] void drop() noexcept {
        if (!rep_) return;
        std::uint32_t prev;
        if (VFPtrInterface::enableThreadSafePointers) {
            prev = rep_->refs.fetch_sub(1, std::memory_order_acq_rel);
        } else {
            prev = detail::plainCount(rep_->refs)--;
        }
        if (prev == 1) freeRep(rep_);
        rep_ = nullptr;
    }
    static void freeRep(detail::TextRep* rep) noexcept;
    static std::uint32_t hashNow(detail::TextRep* rep) noexcept;
    detail::TextRep* rep_ = nullptr;
};

extern template class StringN<unsigned char>;

class Name;

class String8 : public StringN<unsigned char> {
public:
    class IteratorConst;
    // A text being received piece by piece (the attribute log's chunks).
    class Iterator;
    using StringN::StringN;
    String8() noexcept = default;
    String8(StringN const& s) noexcept : StringN(s) {}
    // The base's always-inline copy and drop do not make a derived class's
    // implicit ones inline: every walk and removal copies keys.
    [[gnu::always_inline]] String8(String8 const& o) noexcept : StringN(o) {}
    String8(String8&&) noexcept = default;
    String8& operator=(String8 const&) noexcept = default;
    String8& operator=(String8&&) noexcept = default;
    [[gnu::always_inline]] ~String8() {}
    // The text from the iterator's position to its end.
    explicit String8(IteratorConst const& it);
    IteratorConst begin() const;
    IteratorConst end() const;
};

// A position in a text; it holds the text, so it stays valid on its own.
class String8::IteratorConst {
public:
    IteratorConst() noexcept = default;
    IteratorConst(String8 text, std::int32_t position) noexcept
        : text_(static_cast<String8&&>(text)), position_(position) {}

    String8 const& text() const noexcept { return text_; }
    std::int32_t position() const noexcept { return position_; }
    void positionIs(std::int32_t p) noexcept { position_ = p; }
    // Complete once past the end; an empty text is complete only once moved.
    bool complete() const noexcept {
        return position_ >= static_cast<std::int32_t>(text_.size()) && position_ != 0;
    }
    char operator*() const noexcept { return text_.data()[position_]; }
    IteratorConst& operator++() noexcept {
        ++position_;
        return *this;
    }
    friend bool operator==(IteratorConst const& a, IteratorConst const& b) noexcept {
        return a.position_ == b.position_;
    }

private:
    String8 text_;
    std::int32_t position_ = 0;
};

inline String8::IteratorConst String8::begin() const { return IteratorConst(*this, 0); }
inline String8::IteratorConst String8::end() const {
    return IteratorConst(*this, static_cast<std::int32_t>(size()));
}

// Entity and collection-key names: a distinct type from String8.
class Name : public StringN<unsigned char> {
public:
    using StringN::StringN;
    Name() noexcept = default;
    explicit Name(StringN const& s) noexcept : StringN(s) {}
    // Inline for the reason given at String8's.
    [[gnu::always_inline]] Name(Name const& o) noexcept : StringN(o) {}
    Name(Name&&) noexcept = default;
    Name& operator=(Name const&) noexcept = default;
    Name& operator=(Name&&) noexcept = default;
    [[gnu::always_inline]] ~Name() {}
    bool isNull() const noexcept { return rep_ == nullptr; }
    static QorType* _fwkType();
};

using String = String8;

String8 operator+(String8 const& a, String8 const& b);
String8 operator+(String8 const& a, char const* b);
String8 operator+(char const* a, String8 const& b);

std::ostream& operator<<(std::ostream& os, StringN<unsigned char> const& s);

// printf-style formatting into a new text.
String8 format(char const* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace Qor
