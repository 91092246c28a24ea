// Counted objects: the reference word, the nondestructing pin, the
// zero-reference handling, counts under threads, and watchers of a notifier
// that goes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "Qor/Notifiee.h"
#include "Qor/Ptr.h"
#include "Qor/String.h"
#include "Qor/Testing.h"

namespace {

// Each tally sits outside the object it records, because the tests read it after that object has
// been freed. Declare it before the pointers, so that a destructor running at the end of the scope
// still has somewhere to write.
struct Tally {
    int destroyed = 0;
    int zeroHandled = 0;
};

class Counted : public Qor::PtrInterface {
public:
    explicit Counted(Tally& tally) : tally_(tally) {}
    ~Counted() override {
        ++tally_.destroyed;
        // Takes the count from 0 to 1 and back to 0 while destruction is already under way. That
        // second drop to zero must not start another destruction, or destroyed would reach 2.
        if (holdWhileDestroyed) Qor::Ptr<Counted> hold(this);
    }
    void zeroReferencesIs(bool b) override {
        // Counted before the hook runs, so a hook that throws still leaves its mark in the tally.
        // A call with false is not counted, though the hook would still run.
        if (b) ++tally_.zeroHandled;
        if (onZero) onZero(*this);
    }

    std::function<void(Counted&)> onZero;  // runs inside the zero-reference handling
    bool holdWhileDestroyed = false;

protected:
    Tally& tally_;
};

// Larger than its base, so that a delete sized by the static type shows.
class Larger : public Counted {
public:
    Larger(Tally& tally, bool& gone) : Counted(tally), gone_(gone) {}
    // Set only by the derived destructor, so a delete through a base pointer that skipped virtual
    // dispatch would leave the flag false.
    ~Larger() override { gone_ = true; }

private:
    bool& gone_;
    char payload_[40] = {};
};

// The base part is complete when this constructor throws, so the language destroys that part, but
// the storage must still be handed back with the right size.
class FailsToConstruct : public Qor::PtrInterface {
public:
    FailsToConstruct() { throw std::runtime_error("no"); }

private:
    char payload_[24] = {};
};

// Works with a difference because other live allocations may already be in the total. A result of
// 0 means that every sized allocation since start was matched by a delete of the same size
// overall.
std::int64_t bytesSince(std::int64_t start) { return Qor::testing::sizedBytesOutstanding() - start; }

// ---- Reference word -------------------------------------------------------

TEST(CountedPtr, CopiesMovesAndAssignmentsKeepTheCountEqualToThePointers) {
    Tally t;
    auto a = Qor::newCounted<Counted>(t);
    Counted* raw = a.ptr();
    // Compares the whole word rather than references(), so 1 means a single pointer and also no
    // flag bits set.
    EXPECT_EQ(raw->referenceWord(), 1u);
    {
        Qor::Ptr<Counted> b(a);
        EXPECT_EQ(raw->references(), 2u);
        Qor::Ptr<Counted> c(std::move(b));
        EXPECT_EQ(b, nullptr);
        EXPECT_EQ(raw->references(), 2u);
        Qor::Ptr<Counted> d;
        d = c;
        EXPECT_EQ(raw->references(), 3u);
        Qor::Ptr<Counted> const& alias = d;
        // Self-assignment by way of a reference: d gives up and takes the same object, so the
        // count has to stay at 3.
        d = alias;
        EXPECT_EQ(raw->references(), 3u);
        // Both sides already hold the object. The count d had is dropped and the one from c is
        // taken over, so 3 becomes 2.
        d = std::move(c);
        EXPECT_EQ(c, nullptr);
        EXPECT_EQ(raw->references(), 2u);
        Qor::Ptr<Qor::PtrInterface const> base(d);
        EXPECT_TRUE(base == a);
        EXPECT_EQ(raw->references(), 3u);
        Qor::Ptr<Qor::PtrInterface const> moved(std::move(d));
        EXPECT_EQ(raw->references(), 3u);
        // A plain pointer can be wrapped again at any time because the count lives in the object
        // itself. The new pointer joins a, base and moved, which makes 4.
        Qor::Ptr<Counted> fromRaw(raw);
        EXPECT_EQ(raw->references(), 4u);
        moved = nullptr;
        EXPECT_EQ(raw->references(), 3u);
    }
    // Only base and fromRaw still held counts when the scope closed, which takes 3 down to 1.
    EXPECT_EQ(raw->referenceWord(), 1u);
    EXPECT_EQ(t.destroyed, 0);

    Tally other;
    a = Qor::newCounted<Counted>(other);  // the first object loses its last pointer
    EXPECT_EQ(t.destroyed, 1);
    EXPECT_EQ(other.destroyed, 0);
}

TEST(CountedPtr, LastReleaseDestroysOnceThroughTheVirtualDestructorAndSizedDelete) {
    std::int64_t const start = Qor::testing::sizedBytesOutstanding();
    Tally t;
    bool largerGone = false;
    // From here on only the base type is known statically, so both the destructor and the size
    // given to delete must come from the dynamic type.
    Qor::Ptr<Qor::PtrInterface> p = Qor::newCounted<Larger>(t, largerGone);
    EXPECT_EQ(bytesSince(start), static_cast<std::int64_t>(sizeof(Larger)));
    Qor::Ptr<Qor::PtrInterface> q = p;
    p = nullptr;
    EXPECT_EQ(t.destroyed, 0);
    q.release();
    EXPECT_TRUE(largerGone);
    EXPECT_EQ(t.destroyed, 1);
    EXPECT_EQ(t.zeroHandled, 1);
    EXPECT_EQ(bytesSince(start), 0);
}

TEST(CountedPtr, StorageGoesBackWhenTheConstructorThrows) {
    std::int64_t const start = Qor::testing::sizedBytesOutstanding();
    EXPECT_THROW(Qor::newCounted<FailsToConstruct>(), std::runtime_error);
    EXPECT_EQ(bytesSince(start), 0);
}

// ---- Nondestructing -------------------------------------------------------

TEST(CountedNondestructing, ReadsSetExactlyWhenTheTopByteIs0x1F) {
    for (int pinned = 0; pinned < 2; ++pinned) {
        for (int active = 0; active < 2; ++active) {
            for (int marked = 0; marked < 2; ++marked) {
                SCOPED_TRACE(::testing::Message() << "pinned " << pinned << " active " << active
                                                  << " marked " << marked);
                Tally t;
                auto p = Qor::newCounted<Counted>(t);
                if (pinned) p->isNondestructingIs(true);
                if (active) p->hasNotificationActiveIs(true);
                if (marked) p->qorMarkedForDeletionIs(true);
                // The flags share the top byte with the pin. With pinned and active both set, the
                // byte is no longer 0x1F and isNondestructing() reads false, although the pin
                // itself has not been taken off.
                EXPECT_EQ(p->isNondestructing(), (p->referenceWord() >> 24) == 0x1Fu);
                EXPECT_EQ(p->isNondestructing(), pinned && !active && !marked);
                // references() includes the pin but not the other two flags, so a pinned object
                // held once gives 0x1F000001 whether or not it is active or marked.
                EXPECT_EQ(p->references(), pinned ? 0x1F000001u : 1u);
                // The other two flags go first, so that a pinned object reads as nondestructing
                // again by the time its pin is removed.
                p->qorMarkedForDeletionIs(false);
                p->hasNotificationActiveIs(false);
                p->isNondestructingIs(false);
                EXPECT_EQ(p->referenceWord(), 1u);
            }
        }
    }
}

TEST(CountedNondestructing, PinningTwiceOrUnpinningAnUnpinnedObjectChangesNothing) {
    Tally t;
    auto p = Qor::newCounted<Counted>(t);
    p->isNondestructingIs(false);
    EXPECT_EQ(p->referenceWord(), 1u);
    p->isNondestructingIs(true);
    // The pin is a state and not a tally. Adding it a second time would give 0x3E000001, and one
    // unpin could not undo that.
    p->isNondestructingIs(true);
    EXPECT_EQ(p->referenceWord(), 0x1F000001u);
    p->isNondestructingIs(false);
    EXPECT_EQ(p->referenceWord(), 1u);
    EXPECT_EQ(t.destroyed, 0);
}

TEST(CountedNondestructing, PinnedObjectSurvivesItsReleasesAndGoesWhenUnpinnedAtZero) {
    std::int64_t const start = Qor::testing::sizedBytesOutstanding();
    Tally t;
    auto p = Qor::newCounted<Counted>(t);
    Counted* raw = p.ptr();
    raw->isNondestructingIs(true);
    // The word falls from 0x1F000001 to 0x1F000000. After this no pointer owns the object, and raw
    // stays valid only because of the pin.
    p.release();
    { Qor::Ptr<Counted> again(raw); }  // 0 -> 1 -> 0 under the pin
    EXPECT_EQ(t.zeroHandled, 0);
    EXPECT_EQ(t.destroyed, 0);
    EXPECT_TRUE(raw->isNondestructing());

    // Unpinning finds a count of zero and runs the handling and the delete inside this call, so
    // raw must not be used afterwards.
    raw->isNondestructingIs(false);
    EXPECT_EQ(t.zeroHandled, 1);
    EXPECT_EQ(t.destroyed, 1);
    EXPECT_EQ(bytesSince(start), 0);
}

TEST(CountedNondestructing, UnpinningAHeldObjectKeepsIt) {
    Tally t;
    auto p = Qor::newCounted<Counted>(t);
    p->isNondestructingIs(true);
    p->isNondestructingIs(false);
    EXPECT_EQ(t.destroyed, 0);
    p = nullptr;
    EXPECT_EQ(t.destroyed, 1);
}

// ---- Zero-reference handling ----------------------------------------------

TEST(CountedZeroReferences, TemporaryHoldDuringDestructionDoesNotRunItAgain) {
    struct Case {
        char const* where;
        bool inHandling;
        bool inDestructor;
    } const cases[] = {
        {"in the zero-reference handling", true, false},
        {"in the destructor", false, true},
        {"in both", true, true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.where);
        std::int64_t const start = Qor::testing::sizedBytesOutstanding();
        Tally t;
        auto p = Qor::newCounted<Counted>(t);
        // The hold raises the count from 0 to 1 and drops it again inside the handling, and that
        // inner release must not enter the handling a second time.
        if (c.inHandling) p->onZero = [](Counted& self) { Qor::Ptr<Counted> hold(&self); };
        p->holdWhileDestroyed = c.inDestructor;
        p = nullptr;
        EXPECT_EQ(t.zeroHandled, 1);
        EXPECT_EQ(t.destroyed, 1);
        EXPECT_EQ(bytesSince(start), 0);
    }
}

TEST(CountedZeroReferences, ExceptionFromTheHandlingFreesTheObjectAndReachesTheReleaser) {
    std::int64_t const start = Qor::testing::sizedBytesOutstanding();
    Tally t;
    auto p = Qor::newCounted<Counted>(t);
    p->onZero = [](Counted&) { throw std::runtime_error("refused"); };
    Qor::Ptr<Counted> second = p;
    second.release();  // not the last count: nothing runs
    EXPECT_EQ(t.zeroHandled, 0);

    EXPECT_THROW(p.release(), std::runtime_error);
    // The pointer has to be empty even though release() threw; otherwise its own destructor would
    // release the freed object again at the end of the test.
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(t.zeroHandled, 1);
    EXPECT_EQ(t.destroyed, 1);
    EXPECT_EQ(bytesSince(start), 0);
}

#ifndef NDEBUG
// Keeping a count on an object that is already going would leave it dangling.
TEST(CountedZeroReferencesDeathTest, LastingReferenceTakenWhileGoingIsCaught) {
    // The statement runs in a child process, so the abort does not end the test run. The hook
    // stores a pointer in kept, which outlives the handling and leaves the count at 1 when it
    // should be 0.
    EXPECT_DEATH(
        {
            Tally t;
            Qor::Ptr<Counted> kept;
            auto p = Qor::newCounted<Counted>(t);
            p->onZero = [&kept](Counted& self) { kept = Qor::Ptr<Counted>(&self); };
            p = nullptr;
        },
        "lasting reference");
}
#endif

// ---- Thread-safe counts ---------------------------------------------------

class CountedThreads : public ::testing::Test {
protected:
    static constexpr int threads = 8;
    static constexpr int rounds = 100000;

    void SetUp() override {
        saved_ = Qor::VFPtrInterface::enableThreadSafePointers;
        // The switch is a process-wide static, so it is set before any thread starts and put back
        // in TearDown, after all of them have been joined.
        Qor::VFPtrInterface::enableThreadSafePointers = true;
    }
    void TearDown() override { Qor::VFPtrInterface::enableThreadSafePointers = saved_; }

    // Every thread calls the same round object at the same time, so it must be callable
    // concurrently. Joining before the return keeps round, and the locals it captured, alive for
    // as long as a thread uses them.
    static void onEveryThread(std::function<void()> const& round) {
        std::vector<std::thread> pool;
        for (int i = 0; i < threads; ++i) {
            pool.emplace_back([&round] {
                for (int r = 0; r < rounds; ++r) round();
            });
        }
        for (auto& th : pool) th.join();
    }

private:
    bool saved_ = false;
};

TEST_F(CountedThreads, ConcurrentCopiesAndReleasesLeaveTheCountExact) {
    Tally t;
    auto shared = Qor::newCounted<Counted>(t);
    onEveryThread([&shared] {
        // Each round takes two counts, for copy and base, while the move only hands one over. A
        // single lost update among the 800,000 rounds would leave the final word different from 1.
        Qor::Ptr<Counted> copy(shared);
        Qor::Ptr<Qor::PtrInterface> base(copy);
        Qor::Ptr<Counted> moved(std::move(copy));
    });
    EXPECT_EQ(shared->referenceWord(), 1u);
    EXPECT_EQ(t.zeroHandled, 0);
    EXPECT_EQ(t.destroyed, 0);
}

TEST_F(CountedThreads, ConcurrentTextSharesLeaveTheCountExact) {
    Qor::String8 const shared("shared between threads");
    ASSERT_EQ(shared.qorShares(), 1u);
    onEveryThread([&shared] {
        Qor::String8 copy(shared);
        Qor::String8 assigned;
        assigned = copy;
    });
    EXPECT_EQ(shared.qorShares(), 1u);
    EXPECT_EQ(shared, "shared between threads");
}

// ---- Watchers -------------------------------------------------------------

TEST(CountedWatchers, WeakObserversOfADestroyedNotifierAreLeftWithoutOne) {
    Tally t, u;
    auto notifier = Qor::newCounted<Counted>(t);
    auto elsewhere = Qor::newCounted<Counted>(u);
    std::vector<Qor::Ptr<Qor::PtrInterface::NotifieeConst>> watchers;
    for (int i = 0; i < 3; ++i) {
        auto w = Qor::newCounted<Qor::PtrInterface::NotifieeConst>();
        w->notifierIs(notifier);
        // Turning the watcher weak gives up its count on the notifier, which is why the count is
        // back at 1 after the loop.
        w->isWeakReferenceIs(true);
        watchers.push_back(w);
    }
    // One moves on before the notifier goes, and must keep its new notifier.
    auto moved = Qor::newCounted<Qor::PtrInterface::NotifieeConst>();
    moved->notifierIs(notifier);
    // Switches while the watcher is still a counting one, so the count on the first notifier must
    // be returned and one taken on the second.
    moved->notifierIs(elsewhere);
    moved->isWeakReferenceIs(true);
    // The rest of the test depends on this: with any other count left, clearing notifier would not
    // destroy the object.
    ASSERT_EQ(notifier->references(), 1u);

    notifier = nullptr;
    EXPECT_EQ(t.destroyed, 1);
    for (auto const& w : watchers) EXPECT_EQ(w->notifier(), nullptr);
    EXPECT_EQ(moved->notifier(), elsewhere.ptr());

    // They go in any order without touching the freed notifier.
    watchers[1] = nullptr;
    watchers[0] = nullptr;
    watchers[2] = nullptr;
    // Becoming a counting watcher again takes a count on elsewhere, and destroying the watcher
    // must return it, so the word ends at 1.
    moved->isWeakReferenceIs(false);
    moved = nullptr;
    EXPECT_EQ(elsewhere->referenceWord(), 1u);
}

}  // namespace
