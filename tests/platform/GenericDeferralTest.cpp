// The framework's deferral stand-in, the generic observers and the reader of
// argument lists.

#include <gtest/gtest.h>

#include "Support.h"

#include <string>
#include <vector>

#include "Qor/Activity.h"
#include "Qor/GenericIf.h"
#include "Qor/GenericValue.h"
#include "Qor/QorType.h"

namespace {

using Qor::GenericIf;
using testsupport::raises;

// Records what it hears, one line per call.
class Recorder : public Qor::GenericIfObserver {
public:
    void onAttribute(GenericIf const&, Qor::AttributeId id) override { log.push_back(std::to_string(id)); }
    // A null key is logged as the word null, which keeps it apart from an empty string key, logged
    // as two quotes, and from a call without a key, logged as the bare id.
    void onAttribute(GenericIf const&, Qor::AttributeId id, Qor::Ptr<GenericIf const> const& key) override {
        log.push_back(std::to_string(id) + " " + (key ? key->strRep().str() : std::string("null")));
    }
    void onRedispatch(GenericIf const&) override { log.push_back("redispatch"); }
    std::vector<std::string> log;
};

class Deferral : public ::testing::Test {
protected:
    void SetUp() override { g = Qor::GenericValue<unsigned int>::GenericValueIs(7u, false); }
    // The deferral switches and the waiting notifications live outside the fixture, so they are
    // reset here or the next test would start with them.
    void TearDown() override { Qor::testing::genericDeferralReset(); }
    Qor::Ptr<GenericIf> g;
};

TEST_F(Deferral, OffNothingIsDeferred) {
    unsigned char count = 0;
    // False tells the caller to deliver now. In that case neither the pending id nor the caller's
    // count may be touched.
    EXPECT_FALSE(g->qorOnAttribute(258, &count));
    EXPECT_EQ(g->pendingAttrId(), 0);
    EXPECT_EQ(count, 0);
}

TEST_F(Deferral, IdsMergeToOneOrToEveryAttribute) {
    struct Case {
        char const* label;
        bool whole;
        std::vector<Qor::AttributeId> ids;
        // What waits after all the ids: the id itself if only one was seen, -1 or -2 once two
        // differ. Zero means nothing waits.
        Qor::AttributeId pending;
    };
    Case const cases[] = {
        {"one", false, {259}, 259},
        {"the same twice", false, {259, 259}, 259},
        {"two ids", false, {259, 260}, -1},
        {"two ids, whole", true, {259, 260}, -2},
        {"every attribute stays", false, {259, 260, 259}, -1},
    };
    // For 259, 260, 259 the pending id goes 259, then -1, and the last 259 does not narrow it
    // again. With whole set, the second step gives -2 instead.
    for (auto const& c : cases) {
        Qor::testing::genericDeferralIs(true);
        Qor::testing::genericDeferralWholeIs(c.whole);
        for (Qor::AttributeId id : c.ids) EXPECT_TRUE(g->qorOnAttribute(id, nullptr)) << c.label;
        EXPECT_EQ(g->pendingAttrId(), c.pending) << c.label;
        // Turning deferral off stops new deferrals but must not lose the one already waiting,
        // which is run next.
        Qor::testing::genericDeferralIs(false);
        // Waiting once, however often deferred.
        EXPECT_EQ(Qor::testing::runPendingGenericNotifications(), 1u) << c.label;
        // All cases share one g, so a pending id left here would merge into the next case.
        EXPECT_EQ(g->pendingAttrId(), 0) << c.label;
    }
}

TEST_F(Deferral, TheKeyedCountSaturates) {
    Qor::testing::genericDeferralIs(true);
    unsigned char count = 0;
    // An unsigned char would wrap to 44 after 300 steps (300 - 256). The count has to stop at 255
    // instead.
    for (int i = 0; i < 300; ++i) g->qorOnAttribute(387, &count);
    EXPECT_EQ(count, 255);
}

TEST_F(Deferral, NothingIsDeferredDuringADelivery) {
    // A value whose delivery asks again: the second answer must be "now".
    class Asking : public Qor::GenericValue<unsigned int> {
    public:
        using GenericValue::GenericValue;
        // Deferral is still switched on while this runs, so a false answer can come only from the
        // delivery in progress.
        void handleNotification(Qor::ActivityConfig* c) override {
            deferredAgain = qorOnAttribute(258, nullptr);
            GenericValue::handleNotification(c);
        }
        // Starts as true, so the test also fails if the delivery never reaches the override.
        bool deferredAgain = true;
    };
    auto a = Qor::newCounted<Asking>(1u, false);
    Qor::testing::genericDeferralIs(true);
    EXPECT_TRUE(a->qorOnAttribute(258, nullptr));
    EXPECT_EQ(Qor::testing::runPendingGenericNotifications(), 1u);
    EXPECT_FALSE(a->deferredAgain);
}

TEST_F(Deferral, ObserversHearNotificationsAndRedispatchesUntilTheyLeave) {
    Recorder r;
    g->genericObserverIs(&r);
    // Subscribing the same observer twice must count once: each event appears a single time in the
    // log, and one removal is enough to silence it.
    g->genericObserverIs(&r);
    Qor::ActivitySm* sm = g->actsm();
    ASSERT_NE(sm, nullptr);
    // The check is on the difference, so redispatches counted earlier do not matter.
    unsigned int const before = sm->redispatches();
    g->onAttribute(258);
    g->redispatch(sm);
    Qor::Ptr<GenericIf const> key = Qor::GenericValue<Qor::String8>::GenericValueIs(Qor::String8(), true);
    g->onAttribute(387, key);
    g->genericObserverDel(&r);
    g->onAttribute(259);
    EXPECT_EQ(r.log, (std::vector<std::string>{"258", "redispatch", "387 ''"}));
    EXPECT_EQ(sm->redispatches(), before + 1);
}

// Arguments of a call, built from values.
Qor::Ptr<GenericIf::List_> argsOf(std::vector<Qor::Ptr<GenericIf>> const& items) {
    // Order is kept and null elements are allowed, which the tests below use to pass a null
    // argument.
    GenericIf::List list;
    for (auto const& v : items) list.enq(v);
    return GenericIf::List_::List_Is(list, false);
}

TEST(GenericArgs, ReadsInOrderAndRefusesMissingWrongOrSurplusArguments) {
    auto const u = Qor::Builtin<unsigned int>::_fwkType();
    auto const text = Qor::Builtin<Qor::String8>::_fwkType();
    Qor::Ptr<GenericIf> const five = Qor::GenericValue<unsigned int>::GenericValueIs(5u, false);
    Qor::Ptr<GenericIf> const word = Qor::GenericValue<Qor::String8>::GenericValueIs(Qor::String8("w"), false);

    // The list's only Ptr is a temporary that ends with this statement, so the calls below rely on
    // the reader holding the list itself.
    Qor::GenericArgs ok(argsOf({five, word}).ptr());
    EXPECT_EQ(*static_cast<unsigned int*>(ok.next(u, "a")), 5u);
    EXPECT_EQ(*static_cast<Qor::String8*>(ok.next(text, "b")), "w");
    EXPECT_NO_THROW(ok.done("f"));

    EXPECT_TRUE(raises<Qor::TypeException>([&] { Qor::GenericArgs a(nullptr); }, "Qor::GenericIf::List_"));
    EXPECT_TRUE(raises<Qor::TypeException>([&] { Qor::GenericArgs a(five.ptr()); }, "Qor::GenericIf::List_"));
    // A missing or a null argument is reported by the argument's name, while one of the wrong type
    // is reported by the type that was found.
    EXPECT_TRUE(raises<Qor::TypeException>([&] { Qor::GenericArgs(argsOf({}).ptr()).next(u, "a"); }, "a"));
    EXPECT_TRUE(raises<Qor::TypeException>([&] { Qor::GenericArgs(argsOf({nullptr}).ptr()).next(u, "a"); }, "a"));
    EXPECT_TRUE(raises<Qor::TypeException>([&] { Qor::GenericArgs(argsOf({word}).ptr()).next(u, "a"); },
                                           Qor::String8(text->shortName()).str().c_str()));
    Qor::GenericArgs nul(argsOf({nullptr}).ptr());
    // Unlike next, nextOrNull accepts a null argument and passes it on.
    EXPECT_EQ(nul.nextOrNull("a"), nullptr);
    Qor::GenericArgs surplus(argsOf({five, five}).ptr());
    surplus.next(u, "a");
    // One of two arguments was read, so done finds a leftover and names the function it was given.
    EXPECT_TRUE(raises<Qor::UnknownArgException>([&] { surplus.done("f"); }, "f"));
}

}  // namespace
