#pragma once
// The intrusive observer list and the snapshot a notification pass walks.

#include <cstdint>
#include <memory>

#include "Qor/Ptr.h"

namespace Qor {

// Singly linked through the observer's own qorListLink_ field; holds no counts.
template <class N>
class ListRaw {
public:
    N* head() const noexcept { return head_; }
    N* tail() const noexcept { return tail_; }
    std::uint32_t count() const noexcept { return count_; }
    std::uint32_t version() const noexcept { return version_; }

    void linkHead(N* n) noexcept {
        n->qorListLink_ = head_;
        head_ = n;
        if (!tail_) tail_ = n;
        changed(1);
    }
    void linkTail(N* n) noexcept {
        n->qorListLink_ = nullptr;
        if (tail_) tail_->qorListLink_ = n;
        else head_ = n;
        tail_ = n;
        changed(1);
    }
    // Leaves the observer's own link as it was; false when it is not linked.
    bool unlink(N const* n) noexcept {
        N* prev = nullptr;
        for (N* p = head_; p; prev = p, p = p->qorListLink_) {
            if (p != n) continue;
            if (prev) prev->qorListLink_ = p->qorListLink_;
            else head_ = p->qorListLink_;
            if (tail_ == p) tail_ = prev;
            changed(-1);
            return true;
        }
        return false;
    }
    // Empties the list without telling anybody.
    void deleteAll() noexcept {
        for (N* p = head_; p;) {
            N* next = p->qorListLink_;
            p->qorListLink_ = nullptr;
            p = next;
        }
        head_ = tail_ = nullptr;
        ++version_;
        count_ = 0;
    }

private:
    void changed(int delta) noexcept {
        ++version_;
        count_ += delta;
    }
    N* head_ = nullptr;
    N* tail_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t version_ = 0;
};

// One count per observer, in list order.  Advancing releases the observer
// passed and then skips, releasing them, the observers that only the snapshot
// still holds; the first observer is never skipped.
template <class N>
class SnapshotIterator {
public:
    explicit SnapshotIterator(ListRaw<N> const& list) : size_(list.count()) {
        if (size_ > inlineCapacity) {
            heap_.reset(new Ptr<N>[size_]);
            entries_ = heap_.get();
        }
        std::uint32_t i = 0;
        for (N* p = list.head(); p && i < size_; p = p->qorListLink_) entries_[i++] = Ptr<N>(p);
        size_ = i;
    }
    SnapshotIterator(SnapshotIterator const&) = delete;
    SnapshotIterator& operator=(SnapshotIterator const&) = delete;
    ~SnapshotIterator() {
        // Reached with entries left only while an exception unwinds the pass.
        for (; pos_ < size_; ++pos_) {
            try {
                entries_[pos_].release();
            } catch (...) {
            }
        }
    }

    bool done() const noexcept { return pos_ >= size_; }
    N* ptr() const noexcept { return entries_[pos_].ptr(); }
    std::uint32_t size() const noexcept { return size_; }

    void advance() {
        entries_[pos_++].release();
        while (pos_ < size_ && entries_[pos_]->references() == 1) entries_[pos_++].release();
    }

private:
    static constexpr std::uint32_t inlineCapacity = 8;
    std::uint32_t size_;
    std::uint32_t pos_ = 0;
    Ptr<N> inline_[inlineCapacity];
    std::unique_ptr<Ptr<N>[]> heap_;
    Ptr<N>* entries_ = inline_;
};

}  // namespace Qor
