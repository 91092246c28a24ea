// Entity interfaces and their adapters: where the adapter stands on the
// entity's observer list, through creation, activation, zombie marking,
// re-pointing, cloning and destruction, and who keeps whom alive.

#include <gtest/gtest.h>

#include "GenericTestSupport.h"

#include <functional>
#include <string>
#include <vector>

#include "Qor/Testing.h"

namespace {

using namespace RuzizuVE;
using namespace testsupport;
using Observers = std::vector<Qor::PtrInterface::NotifieeConst const*>;

// Calls f for the types in AllEntityTypes, so the bodies passed in are template lambdas that take
// the type and no argument. An ASSERT that fails in a body returns from that one call and not from
// the test.
void forEachEntityType(auto&& f) {
    forEachType(AllEntityTypes{}, f);
}

// The stream observer is added second and yet stands first, so the list is not simply in order of
// arrival. The interface's adapter has to go behind both, whichever constness the interface has.
TEST(GenericIfLifecycle, TheOwnAdapterGoesLastAndLeavesWithTheInterface) {
    forEachEntityType([]<class T>() {
        SCOPED_TRACE(typeLabel<T>());
        auto e = make<T>();
        auto earlier = watch(e);
        auto stream = watch(e, true);
        // The list and the count are taken once and serve both rounds of the loop. That works
        // because each round drops its interface before it ends and must leave the entity just as
        // it found it.
        Observers const before = observersOf(*e);
        ASSERT_EQ(before, (Observers{stream.ptr(), earlier.ptr()}));
        auto const refs = e->references();

        for (bool isConst : {false, true}) {
            Qor::Ptr<Qor::GenericIf> gi = genericIfOf<T>(e.ptr(), isConst);
            ASSERT_TRUE(gi);
            EXPECT_EQ(gi->type(), T::_fwkType());
            EXPECT_EQ(gi->obj(), e.ptr());
            EXPECT_EQ(gi->isConst(), isConst);
            EXPECT_TRUE(gi->hasNotificationActive());
            EXPECT_FALSE(gi->qorMarkedForDeletion());
            EXPECT_FALSE(gi->isRegistered());
            // The adapter points back at its interface, but the count stays at one, held by the
            // local pointer. A counted link back would keep the interface alive after its user let
            // go of it.
            EXPECT_EQ(gi->references(), 1u);
            EXPECT_EQ(e->references(), refs + 1) << "the interface counts its entity";

            Observers const now = observersOf(*e);
            ASSERT_EQ(now.size(), 3u) << "one adapter, also for a derived type";
            EXPECT_EQ(now[0], stream.ptr());
            EXPECT_EQ(now[1], earlier.ptr());
            // The adapter is recognised by the reactor it reports, because the interface itself
            // does not stand on the list.
            EXPECT_EQ(now[2]->qorRawReactor(), gi.ptr());
            EXPECT_EQ(now[2]->qorReactor(), gi);
            EXPECT_EQ(demangled(typeid(*now[2])), adapterName<T>());
            // The adapter is weak, so the one extra reference on the entity is the interface's own
            // and not the adapter's.
            EXPECT_TRUE(now[2]->isWeakReference());
            EXPECT_EQ(now[2]->notifier(), e.ptr());

            // Dropping the last pointer must take the adapter off the list and give the entity's
            // count back. If either stayed, the second round would start from a longer list or a
            // higher count and fail its own checks.
            gi = nullptr;
            EXPECT_EQ(observersOf(*e), before);
            EXPECT_EQ(e->references(), refs);
        }
    });
}

// The operations that a row of the cycle can apply. Adding an observer does not touch the
// interface; it puts something new on the list, so that a returning adapter has to go behind it to
// be last again.
enum class Step { deactivate, activate, zombie, unzombie, addObserver };
// One step and the state it must leave. The adapter being on the list and the interface being
// active are separate columns because they differ after an unzombie: the adapter is back while the
// interface stays off.
struct Expected {
    char const* label;
    Step step;
    bool onList;  // the own adapter, last on the list
    // Compared with the interface's own flag, not the adapter's.
    bool active;
    bool marked;
};
// Every step from the state the one before left.
Expected const cycle[] = {
    {"deactivate", Step::deactivate, false, false, false},
    {"deactivate again", Step::deactivate, false, false, false},
    {"observer added while off", Step::addObserver, false, false, false},
    {"reactivate: last again", Step::activate, true, true, false},
    {"activate again", Step::activate, true, true, false},
    {"unzombie an unmarked one", Step::unzombie, true, true, false},
    {"zombie", Step::zombie, false, false, true},
    {"zombie again", Step::zombie, false, false, true},
    {"observer added while a zombie", Step::addObserver, false, false, true},
    {"unzombie: the adapter comes back, the interface stays off", Step::unzombie, true, false, false},
    {"activate", Step::activate, true, true, false},
    {"deactivate", Step::deactivate, false, false, false},
    {"zombie while off", Step::zombie, false, false, true},
    {"unzombie: the adapter registered when it went off comes back", Step::unzombie, true, false, false},
    {"activate", Step::activate, true, true, false},
};

// Walks one interface through the whole table without rebuilding it, so a row depends on the ones
// above it. A row put in the middle changes the starting state of those that follow.
TEST(GenericIfLifecycle, ActivationAndZombieCyclesKeepOneAdapterAtTheTail) {
    forEachEntityType([]<class T>() {
        auto e = make<T>();
        auto stream = watch(e, true);
        // Holds the observers added along the way, and its size enters the expected list length.
        // After the second one was added and the last row ran, the list is the stream observer,
        // two added ones and the adapter, four in all.
        std::vector<Qor::Ptr<typename T::Notifiee>> added;
        Qor::Ptr<Qor::GenericIf> gi = genericIfOf<T>(e.ptr());
        for (auto const& c : cycle) {
            SCOPED_TRACE(typeLabel<T>() + ": " + c.label);
            switch (c.step) {
            case Step::deactivate: gi->hasNotificationActiveIs(false); break;
            case Step::activate: gi->hasNotificationActiveIs(true); break;
            // Marking goes through the call that also handles the adapter, which is why the list
            // changes along with the mark.
            case Step::zombie: gi->qorDoZombieReactors(true); break;
            case Step::unzombie: gi->qorDoZombieReactors(false); break;
            case Step::addObserver: added.push_back(watch(e)); break;
            }
            Observers const now = observersOf(*e);
            Observers const mine = adaptersOf(*e, gi.ptr());
            // A count of two would mean that a dormant adapter came back beside a newer one. The
            // check is fatal because the lines below read the first element, which an empty result
            // does not have.
            ASSERT_EQ(mine.size(), c.onList ? 1u : 0u) << "the dormant adapter never rejoins";
            ASSERT_EQ(now.size(), 1 + added.size() + (c.onList ? 1 : 0));
            // The stream observer keeps the front through all the steps, so a returning adapter
            // joins at the tail and does not displace it.
            EXPECT_EQ(now.front(), stream.ptr());
            if (c.onList) {
                EXPECT_EQ(now.back(), mine.front());
                EXPECT_EQ(demangled(typeid(*mine.front())), adapterName<T>());
                EXPECT_FALSE(mine.front()->qorMarkedForDeletion());
            }
            EXPECT_EQ(gi->hasNotificationActive(), c.active);
            EXPECT_EQ(gi->qorMarkedForDeletion(), c.marked);
        }
    });
}

// The adapter of T's interface, as the list holds it.
template <class T>
typename T::GenericIf_::GenericIf_Adapter_* adapterOn(T const& e, Qor::GenericIf const* gi) {
    // Gives null unless exactly one adapter for this interface is on the list, so callers assert
    // on the result before using it. The pointer is raw and adds no count.
    Observers const mine = adaptersOf(e, gi);
    if (mine.size() != 1) return nullptr;
    // The cast is unchecked. It holds if the interface was made as a view of T itself; a base
    // type's view of the same entity has an adapter of another class. The const is cast away
    // because the tests change the adapter's state directly.
    return static_cast<typename T::GenericIf_::GenericIf_Adapter_*>(
        const_cast<Qor::PtrInterface::NotifieeConst*>(mine.front()));
}

// Sets the interface and its adapter to different states on purpose, then repeats a state one of
// them already has. If the repeated call were passed on, the other side would change, and that
// would show.
TEST(GenericIfLifecycle, UnchangedStatesTellNoAdapter) {
    auto e = make<Cluster>();
    Qor::Ptr<Qor::GenericIf> gi = genericIfOf<Cluster>(e.ptr());
    auto* adapter = adapterOn(*e, gi.ptr());
    ASSERT_NE(adapter, nullptr);
    // Keeps the adapter alive while it is off the list, since the test goes on calling it there.
    Qor::Ptr<Qor::PtrInterface> hold(adapter);

    // The adapter alone goes off: had the interface passed its unchanged
    // activation on, the adapter would be back on the list.
    adapter->Qor::PtrInterface::NotifieeConst::hasNotificationActiveIs(false);
    // The qualified call above runs the base class's setter and not the adapter's override, so the
    // interface is not told. It still counts as active while its adapter is gone from the list.
    ASSERT_TRUE(adaptersOf(*e, gi.ptr()).empty());
    // The interface is already active, so this changes nothing and must stop there.
    gi->hasNotificationActiveIs(true);
    EXPECT_TRUE(adaptersOf(*e, gi.ptr()).empty());
    EXPECT_FALSE(adapter->hasNotificationActive());

    // Likewise a mark the adapter holds alone survives an unchanged unmarking.
    adapter->qorMarkedForDeletionIs(true);
    // The interface was not marked, only the adapter was, so this unmarking is no change for the
    // interface.
    gi->qorDoZombieReactors(false);
    EXPECT_TRUE(adapter->qorMarkedForDeletion());
    // Clears the mark set by hand, so that the last part starts from an unmarked adapter.
    adapter->qorMarkedForDeletionIs(false);

    // An adapter told an unchanged state passes nothing to the interface.
    gi->hasNotificationActiveIs(false);
    adapter->hasNotificationActiveIs(false);
    // The qualified call switches the interface on through the base class and leaves the adapter
    // off. The next line then tells the adapter the state it already has; had it forwarded that,
    // the interface would be off again at the final check.
    gi->Qor::PtrInterface::NotifieeConst::hasNotificationActiveIs(true);
    adapter->hasNotificationActiveIs(false);
    EXPECT_TRUE(gi->hasNotificationActive());
}

TEST(GenericIfLifecycle, AnAdapterWithoutEntityOrInterfaceStillKeepsItsOwnState) {
    auto e = make<ViConfig>();
    Qor::Ptr<Qor::GenericIf> gi = genericIfOf<ViConfig>(e.ptr());
    auto* adapter = adapterOn(*e, gi.ptr());
    ASSERT_NE(adapter, nullptr);
    // The adapter leaves the list and loses its notifier below, so the test holds a reference of
    // its own.
    Qor::Ptr<Qor::PtrInterface> hold(adapter);

    // Without its interface, a lost entity still takes it off the list.
    adapter->qorReactor_ = nullptr;
    // Called by hand while the entity is still held, so the entity can be inspected afterwards.
    // The adapter must leave the list and go off by itself, with no interface to work through.
    adapter->onZeroReferences();
    EXPECT_TRUE(observersOf(*e).empty());
    EXPECT_FALSE(adapter->hasNotificationActive());
    // The interface did not hear of it because the link was cut. With the link in place the
    // interface goes off too, as the weak interface test shows.
    EXPECT_TRUE(gi->hasNotificationActive());
    EXPECT_EQ(adapter->qorReactor(), nullptr);
    // Puts the link back, so that the interface check further down would notice a change passed on
    // by the adapter. The cast fits because the interface was made for ViConfig.
    adapter->qorReactor_ = static_cast<ViConfig::GenericIf_*>(gi.ptr());

    // Without a notifier, marking only marks.
    adapter->notifierIs(nullptr);
    adapter->hasNotificationActiveIs(true);
    adapter->qorDoZombieReactors(true);
    EXPECT_TRUE(adapter->qorMarkedForDeletion());
    // With a notifier, marking takes the adapter off the list and turns the interface off, as in
    // the cycle table. Without one, both stay active and just the mark changes, then clears again.
    EXPECT_TRUE(adapter->hasNotificationActive());
    EXPECT_TRUE(gi->hasNotificationActive());
    adapter->qorDoZombieReactors(false);
    EXPECT_FALSE(adapter->qorMarkedForDeletion());
    EXPECT_TRUE(adapter->hasNotificationActive());
}

// Clones share the entity but not the adapter, so either interface can go without taking the other
// off the list. The clone is dropped at the end of each round, which leaves the list empty for the
// second constness.
TEST(GenericIfLifecycle, ACloneIsADistinctInterfaceOfTheSameConstnessWithAnAdapterOfItsOwn) {
    forEachEntityType([]<class T>() {
        SCOPED_TRACE(typeLabel<T>());
        auto e = make<T>();
        for (bool isConst : {false, true}) {
            Qor::Ptr<Qor::GenericIf> gi = genericIfOf<T>(e.ptr(), isConst);
            Qor::Ptr<Qor::GenericIf> copy = gi->clone();
            ASSERT_TRUE(copy);
            EXPECT_NE(copy, gi);
            EXPECT_EQ(copy->isConst(), isConst);
            EXPECT_EQ(copy->obj(), e.ptr());
            EXPECT_EQ(copy->type(), T::_fwkType());
            EXPECT_TRUE(copy->hasNotificationActive());
            EXPECT_EQ(copy->references(), 1u);
            Observers const now = observersOf(*e);
            ASSERT_EQ(now.size(), 2u);
            EXPECT_EQ(now[0]->qorRawReactor(), gi.ptr());
            EXPECT_EQ(now[1]->qorRawReactor(), copy.ptr()) << "in the order of creation";
            // The cast selects the const overload of clone. It too must keep the constness of its
            // source: cloning a writable interface through a const reference still gives a
            // writable one.
            Qor::Ptr<Qor::GenericIf const> constCopy = static_cast<Qor::GenericIf const&>(*gi).clone();
            EXPECT_EQ(constCopy->isConst(), isConst);
            // Released before the original, so that the one adapter expected below can be the
            // first clone's alone.
            constCopy = nullptr;
            gi = nullptr;
            ASSERT_EQ(observersOf(*e).size(), 1u) << "the other interface goes on";
            EXPECT_EQ(observersOf(*e)[0]->qorRawReactor(), copy.ptr());
        }
    });
}

// Takes the allocated byte count before the scope and compares it after, so a reference cycle
// between entity, interface and adapter would show up as bytes left over.
TEST(GenericIfLifecycle, AnEntityHeldOnlyByItsInterfaceGoesWithIt) {
    forEachEntityType([]<class T>() {
        SCOPED_TRACE(typeLabel<T>());
        auto const bytes = Qor::testing::sizedBytesOutstanding();
        {
            // The entity's temporary pointer ends with this statement, which leaves the interface
            // as its sole holder.
            Qor::Ptr<Qor::GenericIf> gi = genericIfOf<T>(make<T>().ptr());
            ASSERT_NE(gi->obj(), nullptr);
            EXPECT_EQ(gi->obj()->references(), 1u);
            Qor::Ptr<Qor::GenericIf> copy = gi->clone();
            gi = nullptr;
            // The clone counted the entity for itself, so the count went from one to two and back
            // to one. Had it borrowed the original's reference, the entity would have gone with
            // the original.
            EXPECT_EQ(copy->obj()->references(), 1u);
        }
        EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes) << "entity, interfaces and adapters all gone";
    });
}

TEST(GenericIfLifecycle, WithoutAnEntityTheInterfaceIsActiveAndOnNoList) {
    forEachEntityType([]<class T>() {
        SCOPED_TRACE(typeLabel<T>());
        // null, and an entity of an unrelated type.
        auto other = make<SessionStatus>("other");
        // For SessionStatus the other object would be a fitting entity and not a foreign one, so
        // that type leaves here.
        if constexpr (std::is_same_v<T, SessionStatus>) return;
        // Both objects must give the same result: a foreign entity is treated like null, and is
        // neither observed nor counted.
        for (Qor::PtrInterface* object : {static_cast<Qor::PtrInterface*>(nullptr),
                                          static_cast<Qor::PtrInterface*>(other.ptr())}) {
            Qor::Ptr<Qor::GenericIf> gi = genericIfOf<T>(object);
            ASSERT_TRUE(gi);
            EXPECT_EQ(gi->obj(), nullptr);
            EXPECT_EQ(gi->type(), T::_fwkType());
            EXPECT_TRUE(gi->hasNotificationActive());
            EXPECT_TRUE(observersOf(*other).empty());
            EXPECT_EQ(other->references(), 1u);
            EXPECT_EQ(gi->strRep(), "null");
            std::string const name = typeLabel<T>();
            // Even the interface's own type is refused as long as there is no entity to unbox.
            // This and the three attribute calls below name the view's type in the exception.
            EXPECT_TRUE(raises<Qor::TypeException>(
                [&] { gi->voidPtrIs(Qor::Ptr<Qor::QorType const>(T::_fwkType())); }, name));
            EXPECT_TRUE(raises<Qor::TypeException>([&] { gi->attributeString(258); }, name));
            EXPECT_TRUE(raises<Qor::TypeException>(
                [&] { gi->attributeOp({258, Qor::GenericIf::AttributeOp::opGet}, nullptr, nullptr); }, name));
            EXPECT_TRUE(raises<Qor::TypeException>([&] { gi->attributeIteratorConst(258); }, name));
            EXPECT_EQ(gi->attributeId("isNondestructing"), 6) << "looked up by type, not by entity";
            Qor::Ptr<Qor::GenericIf> copy = gi->clone();
            EXPECT_EQ(copy->obj(), nullptr);
            // With no entity there is no list to join or leave, so the cycle acts on the
            // interface's own flags alone. As in the table, it needs an explicit activation after
            // the unmarking.
            gi->hasNotificationActiveIs(false);
            gi->qorDoZombieReactors(true);
            EXPECT_TRUE(gi->qorMarkedForDeletion());
            gi->qorDoZombieReactors(false);
            gi->hasNotificationActiveIs(true);
            EXPECT_TRUE(gi->hasNotificationActive());
        }
    });
}

TEST(GenericIfLifecycle, ABaseTypesViewOfADerivedEntityIsOfTheBaseType) {
    auto cluster = make<Cluster>();
    Qor::Ptr<Qor::GenericIf> gi = genericIfOf<VsDataModel>(cluster.ptr());
    EXPECT_EQ(gi->type(), VsDataModel::_fwkType());
    EXPECT_EQ(gi->obj(), cluster.ptr());
    Observers const now = observersOf(*cluster);
    // Viewing a derived entity through its base type registers one adapter, of the base type's
    // class. It does not also act as a Cluster observer, which the failed cast below confirms.
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(demangled(typeid(*now[0])), adapterName<VsDataModel>());
    EXPECT_EQ(dynamic_cast<Cluster::NotifieeConst const*>(now[0]), nullptr);
    EXPECT_EQ(gi->attributeId("revision"), 261);
    EXPECT_TRUE(raises<Qor::UnknownAttrException>([&] { gi->attributeId("dvs"); }, "dvs"))
        << "names are the view's type's";

    // A derived type does not view its base type's entity, nor a sibling.
    auto plain = make<WebServiceStatus>();
    // The interface is a temporary and is gone after the statement. A failed match gives an
    // interface without an entity, not a null interface.
    EXPECT_EQ(genericIfOf<SoapStatus>(plain.ptr())->obj(), nullptr);
    EXPECT_EQ(genericIfOf<VniRange>(cluster.ptr())->obj(), nullptr);
    EXPECT_EQ(observersOf(*plain).size(), 0u);

    // Boxing an object takes its most-derived type.
    Qor::Ptr<Qor::GenericIf> own = VsDataModel::_fwkType()->genericIf(
        static_cast<Qor::PtrInterface*>(cluster.ptr()), true);
    // This overload looks at the object and not at the descriptor it is called on: asked through
    // VsDataModel, it answers with a Cluster view.
    EXPECT_EQ(own->type(), Cluster::_fwkType());
    EXPECT_TRUE(own->isConst());
    // The boxed interface was made after the base view, so its adapter is the last on the list.
    EXPECT_EQ(demangled(typeid(*observersOf(*cluster).back())), adapterName<Cluster>());
}

TEST(GenericIfLifecycle, RepointingMovesTheAdapterAndTheCount) {
    forEachEntityType([]<class T>() {
        SCOPED_TRACE(typeLabel<T>());
        auto first = make<T>("first");
        auto second = make<T>("second");
        Qor::Ptr<Qor::GenericIf> gi = genericIfOf<T>(first.ptr());
        // One call has to move both the adapter and the count: the first entity goes from two
        // references to one, the second from one to two.
        gi->notifierIs(second);
        EXPECT_EQ(gi->obj(), second.ptr());
        EXPECT_TRUE(adaptersOf(*first, gi.ptr()).empty());
        ASSERT_EQ(adaptersOf(*second, gi.ptr()).size(), 1u);
        EXPECT_EQ(demangled(typeid(*adaptersOf(*second, gi.ptr())[0])), adapterName<T>());
        EXPECT_EQ(first->references(), 1u);
        EXPECT_EQ(second->references(), 2u);
        EXPECT_FALSE(gi->isRegistered());

        // Something that is not a T leaves it with no entity at all.
        auto foreign = make<SessionStatus>("foreign");
        // For SessionStatus the foreign object would be a valid target, so this part is left out
        // for it.
        if constexpr (!std::is_same_v<T, SessionStatus>) {
            gi->notifierIs(foreign);
            EXPECT_EQ(gi->obj(), nullptr);
            EXPECT_EQ(second->references(), 1u);
            EXPECT_EQ(foreign->references(), 1u);
            EXPECT_TRUE(observersOf(*foreign).empty());
        }
        // The entity the interface was built with may go first.
        gi->notifierIs(second);
        // Nothing of the interface may still refer to the entity it was built with, because the
        // interface outlives it here and is released on the next line.
        first = nullptr;
        gi = nullptr;
        EXPECT_TRUE(observersOf(*second).empty());
        EXPECT_EQ(second->references(), 1u);
    });
}

TEST(GenericIfLifecycle, AWeakInterfaceGivesUpItsEntityAndHearsItGo) {
    forEachEntityType([]<class T>() {
        SCOPED_TRACE(typeLabel<T>());
        auto e = make<T>();
        Qor::Ptr<Qor::GenericIf> gi = genericIfOf<T>(e.ptr());
        // Turning weak gives back the reference already taken: the entity's count drops from two
        // to one at once.
        gi->isWeakReferenceIs(true);
        EXPECT_EQ(e->references(), 1u);
        auto other = make<T>("other");
        gi->notifierIs(other);
        EXPECT_EQ(other->references(), 1u) << "weak: no count on the new entity";
        // The weak interface has no count left to return when it moves away. Returning one anyway
        // would bring this entity to zero while the test still holds it.
        EXPECT_EQ(e->references(), 1u);
        gi->notifierIs(e);
        e = nullptr;  // its last holder: the adapter hears the zero references
        EXPECT_FALSE(gi->hasNotificationActive());
        EXPECT_EQ(gi->obj(), nullptr);
        // Released after its entity has gone, so its own teardown must not reach for that entity.
        gi = nullptr;
    });
}

TEST(GenericIfLifecycle, AFailedHookIsReportedToTheInterface) {
    auto e = make<ViConfig>();
    Qor::Ptr<Qor::GenericIf> gi = genericIfOf<ViConfig>(e.ptr());
    // Has to come before the url changes, because the hooks have run by the time urlIs returns.
    Qor::testing::expectFailuresIs(1);
    e->urlIs("https://vi");
    // The failure does not reach the caller of urlIs. It is kept on the interface as the id of the
    // attribute and a count.
    EXPECT_EQ(gi->lastNotificationExceptionId(), 258);
    EXPECT_EQ(gi->notificationExceptionCount(), 1u);
}

}  // namespace

namespace {

// An observer that runs a step of the test when the url changes.
class UrlHook : public ViConfig::Notifiee {
public:
    explicit UrlHook(std::function<void()> step) : step_(std::move(step)) {}
    void onUrl() override { step_(); }
    // Sends an exception from the step to the test support, so that a step that throws does not
    // pass unnoticed.
    void onNotificationException(Qor::AttributeId id) override { failOnHookException(id); }

private:
    std::function<void()> step_;
};

TEST(GenericIfLifecycle, AnInterfaceDroppedDuringANotificationPassLeavesNoLink) {
    auto e = make<ViConfig>();
    // Declared before the hook, whose step captures it by reference, so it also outlives the hook
    // when the test ends.
    Qor::Ptr<Qor::GenericIf> gi;
    auto hook = Qor::newCounted<UrlHook>([&] { gi = nullptr; });
    // Set before the hook gets its notifier.
    hook->isRegisteredNotifieeIs(true);
    hook->notifierIs(e);
    // Made after the hook, so its adapter stands behind it. When the hook drops the interface, the
    // running pass still has that adapter ahead of it.
    gi = genericIfOf<ViConfig>(e.ptr());
    ASSERT_EQ(observersOf(*e).size(), 2u);
    auto const bytes = Qor::testing::sizedBytesOutstanding();
    e->urlIs("https://vi");  // the pass holds the adapter while its interface goes
    EXPECT_EQ(gi, nullptr);
    EXPECT_EQ(observersOf(*e), (Observers{hook.ptr()}));
    EXPECT_LT(Qor::testing::sizedBytesOutstanding(), bytes) << "interface and adapter freed once the pass ended";
    // The test's pointer and the hook's remain, and the interface's reference is gone.
    EXPECT_EQ(e->references(), 2u);
}

}  // namespace
