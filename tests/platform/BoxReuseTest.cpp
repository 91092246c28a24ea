// Boxes of plain values that a thread keeps parked for its next get of the
// same type: a box comes back only when nobody holds it and nothing was done
// to it that a new box would not show; each get carries its own value and
// const flag; the storage statistics stay exact, and the thread's end frees
// what it kept.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "Qor/GenericIf.h"
#include "Qor/GenericValue.h"
#include "Qor/Notifiee.h"
#include "Qor/QorType.h"
#include "Qor/Testing.h"

namespace {

using Qor::GenericIf;

// The value goes in by the address of this function's own parameter, so the box must hold a copy
// of it by the time the call returns.
Qor::Ptr<GenericIf> boxed(unsigned int v, bool isConst = false) {
    return Qor::Builtin<unsigned int>::_fwkType()->genericIf(static_cast<void const*>(&v), isConst);
}

// A box gives out the address of its held value only when asked with its own type, so this works
// for unsigned int boxes alone; the cast must name the same type as the call.
unsigned int valueOf(Qor::Ptr<GenericIf> const& box) {
    return *static_cast<unsigned int*>(
        box->voidPtrIs(Qor::Ptr<Qor::QorType const>(Qor::Builtin<unsigned int>::_fwkType())));
}

// The state a box has when it is new.
void expectAsMade(Qor::Ptr<GenericIf> const& box, unsigned int value, bool isConst) {
    EXPECT_EQ(valueOf(box), value);
    EXPECT_EQ(box->isConst(), isConst);
    // The caller must hold the box through a single Ptr. Passing it here by reference adds no
    // holder, and a parked box must not show the cache as a second one.
    EXPECT_EQ(box->references(), 1u);
    EXPECT_TRUE(box->hasNotificationActive());
    EXPECT_FALSE(box->qorMarkedForDeletion());
    EXPECT_EQ(box->notifier(), nullptr);
    EXPECT_FALSE(box->isWeakReference());
    EXPECT_EQ(box->pendingAttrId(), 0);
    EXPECT_EQ(box->notificationExceptionCount(), 0u);
    // Compares the whole flag set with the initial one, so a leftover flag shows even when no
    // check above names it.
    EXPECT_EQ(box->qor_bitSet(), Qor::PtrInterface::NotifieeConst::Qor_BitSet(
                                     Qor::PtrInterface::NotifieeConst::initialFlags));
}

// Both overloads feed one counter, so a notification with or without a key is enough to show that
// the observer is still attached.
struct Heard : Qor::GenericIfObserver {
    int count = 0;
    void onAttribute(GenericIf const&, Qor::AttributeId) override { ++count; }
    void onAttribute(GenericIf const&, Qor::AttributeId, Qor::Ptr<GenericIf const> const&) override { ++count; }
};

// Turns on thread-safe reference counting for a scope and puts the earlier setting back. The
// setting is static, so leaving it on would change how later tests count.
class ThreadSafeCounts {
public:
    ThreadSafeCounts() : saved_(Qor::VFPtrInterface::enableThreadSafePointers) {
        Qor::VFPtrInterface::enableThreadSafePointers = true;
    }
    ~ThreadSafeCounts() { Qor::VFPtrInterface::enableThreadSafePointers = saved_; }

private:
    bool saved_;
};

// The value types' objects are made once and kept: before any count starts.
class BoxReuse : public ::testing::Test {
protected:
    // The order matters: AThreadsEndFreesTheBoxesItKept picks a type by index and must pass a
    // value of that very type through an untyped pointer.
    Qor::QorType* const types[3] = {Qor::Builtin<unsigned int>::_fwkType(), Qor::Builtin<bool>::_fwkType(),
                                    Qor::Builtin<double>::_fwkType()};
};

// Three gets with nothing dropped in between, so each has to come from a different object,
// whatever the thread has parked.
TEST_F(BoxReuse, AHeldBoxIsNeverHandedOutAgain) {
    Qor::Ptr<GenericIf> const first = boxed(1);
    Qor::Ptr<GenericIf> const second = boxed(2);
    Qor::Ptr<GenericIf> const third = boxed(3, true);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_NE(first, third);
    expectAsMade(first, 1, false);
    expectAsMade(second, 2, false);
    expectAsMade(third, 3, true);

    // A copy of one is a holder too.
    Qor::Ptr<GenericIf> copy = second;
    Qor::Ptr<GenericIf> const fourth = boxed(4);
    EXPECT_NE(fourth, second);
    EXPECT_EQ(valueOf(copy), 2u);
    EXPECT_EQ(valueOf(fourth), 4u);
    // The holders are second and copy. The parking must not add a third.
    EXPECT_EQ(second->references(), 2u);
}

// The gets run one after another with a drop between them. The list repeats one pair, flips the
// const flag both ways and goes from 0 to 0xffffffff, so a value or flag left from the get before
// would show.
TEST_F(BoxReuse, ADroppedBoxServesTheNextGetWithItsOwnValueAndConstFlag) {
    struct Get {
        unsigned int value;
        bool isConst;
    } const gets[] = {{7, false}, {8, true}, {8, true}, {0, false}, {0xffffffffu, true}, {9, false}};
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    GenericIf const* previous = nullptr;
    for (auto const& g : gets) {
        SCOPED_TRACE(::testing::Message() << g.value << (g.isConst ? " const" : ""));
        std::uint64_t const allocations = Qor::testing::sizedAllocations();
        Qor::Ptr<GenericIf> box = boxed(g.value, g.isConst);
        expectAsMade(box, g.value, g.isConst);
        // The first pass has no earlier box to compare with. Where boxParks is false the type does
        // not promise reuse, and only the checks on value, flags and bytes apply.
        if (Qor::detail::boxParks<unsigned int> && previous) {
            EXPECT_EQ(box.ptr(), previous) << "the parked box again";
            EXPECT_EQ(Qor::testing::sizedAllocations(), allocations) << "no new allocation";
        }
        // Kept as a bare address for comparison only. It is never followed, since the box is
        // dropped on the next line.
        previous = box.ptr();
        // The drop has to come before the byte check and before the next get: while box is held,
        // it can neither count as returned nor be handed out.
        box = nullptr;
        EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes) << "a dropped box is returned storage";
    }
}

// Being parked is the cache's business: the box's own flags read as on any
// other counted object.
TEST_F(BoxReuse, AParkedBoxReadsItsOwnFlags) {
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    {
        Qor::Ptr<GenericIf> const box = boxed(1);
        box->hasNotificationActiveIs(false);
        box->isNondestructingIs(true);
        EXPECT_TRUE(box->isNondestructing());
        EXPECT_FALSE(box->hasNotificationActive());
        EXPECT_FALSE(box->qorMarkedForDeletion());
        // Nondestructing is kept as a large pin added to the reference count, so one holder reads
        // as the pin plus 1. Clearing it takes the pin off and leaves 1.
        EXPECT_EQ(box->references(), Qor::PtrInterface::nondestructingPin + 1);
        box->isNondestructingIs(false);
        EXPECT_FALSE(box->isNondestructing());
        EXPECT_EQ(box->references(), 1u);
    }
    // The temporary box dies at the end of this statement, so the byte count below sees nothing
    // held.
    expectAsMade(boxed(2), 2, false);
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
}

// What was done to a box before it was dropped, and what the next get would
// show if it came back.
TEST_F(BoxReuse, ABoxThatWasChangedOrHasSomethingAttachedIsNotReused) {
    Heard heard;
    Qor::Ptr<Qor::PtrInterface::NotifieeConst> const watcher = Qor::newCounted<Qor::PtrInterface::NotifieeConst>();
    Qor::Ptr<Qor::PtrInterface::NotifieeConst> const notifier = Qor::newCounted<Qor::PtrInterface::NotifieeConst>();
    // Taken while only the test holds the notifier. If a dropped box kept its reference, the word
    // would differ after that case.
    std::uint32_t const notifierWord = notifier->referenceWord();
    // Each change is applied to a fresh box just before its last release. A new case needs only a
    // label and a function, as the checks after the drop are the same for all.
    struct Case {
        char const* what;
        std::function<void(GenericIf&)> change;
    } const cases[] = {
        {"an observer subscribed", [&](GenericIf& b) { b.genericObserverIs(&heard); }},
        {"an observer subscribed and gone", [&](GenericIf& b) {
             b.genericObserverIs(&heard);
             b.genericObserverDel(&heard);
         }},
        {"notification off", [](GenericIf& b) { b.hasNotificationActiveIs(false); }},
        {"notification off and on", [](GenericIf& b) {
             b.hasNotificationActiveIs(false);
             b.hasNotificationActiveIs(true);
         }},
        {"marked for deletion", [](GenericIf& b) { b.qorMarkedForDeletionIs(true); }},
        {"a notifier", [&](GenericIf& b) { b.notifierIs(notifier); }},
        {"a pending notification", [](GenericIf& b) { b.pendingAttrIdIs(261); }},
        {"a notification exception", [](GenericIf& b) { b.onNotificationException(261); }},
        {"registered", [](GenericIf& b) { b.isRegisteredNotifieeIs(true); }},
        {"other flags", [](GenericIf& b) { b.qor_bitSetIs(Qor::PtrInterface::NotifieeConst::Qor_BitSet(1)); }},
        {"watched by an observer", [&](GenericIf& b) {
             // The watcher first takes the box as its notifier and then turns weak, so it does not
             // keep the box alive. When the box goes, the watcher's notifier must read null.
             watcher->notifierIs(Qor::Ptr<Qor::PtrInterface const>(&b));
             watcher->isWeakReferenceIs(true);
         }},
    };
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        heard.count = 0;
        {
            // The inner scope ends the box's life before the next get, which could not return it
            // otherwise.
            Qor::Ptr<GenericIf> box = boxed(5);
            c.change(*box);
        }
        // Both value and const flag differ from the dropped box (5, not const), so neither can
        // pass by being left over.
        Qor::Ptr<GenericIf> const next = boxed(6, true);
        expectAsMade(next, 6, true);
        // If the subscription had survived into this box, this call would raise heard.count to 1.
        next->onAttribute(261);
        EXPECT_EQ(heard.count, 0) << "the old box's observer hears nothing of the new one";
        EXPECT_EQ(watcher->notifier(), nullptr) << "the watched box went";
        EXPECT_EQ(notifier->referenceWord(), notifierWord) << "the old box's notifier was released";
    }
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
}

TEST_F(BoxReuse, EachThreadHasItsOwnBoxesAndBoxesCrossThreadsSafely) {
    // Needed because a box's last reference is released on another thread. Declared first, it is
    // destroyed last, after the boxes below have gone.
    ThreadSafeCounts const on;
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    Qor::Ptr<GenericIf> const mine = boxed(1);
    Qor::Ptr<GenericIf> handed = boxed(2);
    // Read before the move into the thread, which leaves handed empty.
    GenericIf const* const handedBox = handed.ptr();
    std::vector<Qor::Ptr<GenericIf>> kept;
    std::thread other([&, box = std::move(handed)]() mutable {
        // This thread's gets never hand out the boxes another thread holds.
        for (unsigned int i = 0; i < 100; ++i) {
            // Values run from 100 to 199, const on odd steps. Each box is dropped at the end of
            // its pass, so this thread can reuse its own while mine and box stay held.
            Qor::Ptr<GenericIf> const b = boxed(100 + i, (i & 1u) != 0);
            EXPECT_NE(b, mine);
            EXPECT_NE(b, box);
            EXPECT_EQ(valueOf(b), 100 + i);
            EXPECT_EQ(b->isConst(), (i & 1u) != 0);
        }
        kept.push_back(boxed(200));
        EXPECT_EQ(valueOf(box), 2u);
        box = nullptr;  // the last release, away from the thread that parked it
    });
    // The join must come before kept is read, as the other thread fills it without a lock. It also
    // puts that thread's clean-up before the checks below.
    other.join();
    EXPECT_EQ(valueOf(mine), 1u);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(valueOf(kept[0]), 200u) << "a box of an ended thread lives while it is held";
    EXPECT_EQ(kept[0]->references(), 1u);

    // The box released on the other thread is this thread's parked one again.
    Qor::Ptr<GenericIf> again = boxed(3, true);
    expectAsMade(again, 3, true);
    // The thread's other box, mine, is held throughout, so the handed one is the one free to come
    // back.
    if (Qor::detail::boxParks<unsigned int>) {
        EXPECT_EQ(again.ptr(), handedBox);
    }
    // After again and kept are released, mine alone is above the starting count, which is why
    // exactly one box size is expected.
    again = nullptr;
    kept.clear();
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes + std::int64_t(sizeof(Qor::GenericValue<unsigned int>)))
        << "only the box still held";
}

TEST_F(BoxReuse, AThreadsEndFreesTheBoxesItKept) {
    std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
    // The join is part of this statement, so the count below is read after the thread and its
    // parked boxes have ended. Ten rounds over three types leave something to free for each type.
    std::thread([&] {
        for (unsigned int i = 0; i < 10; ++i) {
            Qor::Ptr<GenericIf> const u = types[0]->genericIf(static_cast<void const*>(&i), false);
            bool const b = (i & 1u) != 0;
            double const d = i;
            Qor::Ptr<GenericIf> const bb = types[1]->genericIf(static_cast<void const*>(&b), false);
            Qor::Ptr<GenericIf> const dd = types[2]->genericIf(static_cast<void const*>(&d), true);
        }
    }).join();
    EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
}

}  // namespace
