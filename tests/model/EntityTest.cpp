// The entity classes: defaults, attribute names, type objects, reference
// counting and what an entity's death does to the observers left on its list.

#include <gtest/gtest.h>

#include "EntityTypes.h"
#include "Support.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <type_traits>
#include <vector>

#include "Qor/NboAttrLog.h"
#include "Qor/StreamAdapter.h"
#include "Qor/Testing.h"
#include "RuzizuVE/RuzizuVeTypes.h"
#include "RuzizuVE/VeredeCommonTypes.h"
#include "RuzizuVE/VeredeVsTypes.h"

namespace {

using namespace RuzizuVE;

using ::testing::Types;
using testsupport::AllEntityTypes;
// VsDataModel and the records derived from it.
template <class T>
using IsRecord = std::is_base_of<VsDataModel, T>;
using RecordFamily = schematypes::AsTypes<schematypes::Filter<schematypes::Entities, IsRecord>>;

using testsupport::forEachType;
using testsupport::typeLabel;

// The VsDataModel family also takes its VsDataType.
template <class T>
Qor::Ptr<T> make(char const* name = "e", VsDataType type = unknownVsDataType) {
    // The test has to be "if constexpr": the branch not taken is dropped for each T, so a
    // two-argument constructor call is never compiled for a class outside the family. For such a
    // class the type argument is ignored.
    if constexpr (std::is_base_of_v<VsDataModel, T>) {
        return Qor::newCounted<T>(Qor::Name(name), type);
    } else {
        return Qor::newCounted<T>(Qor::Name(name));
    }
}

// Gives make<T>() one signature for all classes, so its address fits the plain function pointer in
// the attribute-name table. The result is held as a base entity, which means later calls on it
// reach T through virtual dispatch.
template <class T>
Qor::Ptr<Qor::Entity const> makeAny() {
    return make<T>();
}

// What every new entity shares, whatever its class.
template <class T>
void expectNewEntity(Qor::Ptr<T> const& e, char const* name) {
    // Holds only while the caller's pointer is the single counted one. The entity is passed here
    // by reference, so the call itself adds no count.
    EXPECT_EQ(e->referenceWord(), 1u);
    EXPECT_EQ(e->name(), Qor::Name(name));
    EXPECT_EQ(e->parent().ptr(), nullptr);
    EXPECT_EQ(e->parentAttrId(), 0);
    EXPECT_EQ(e->qorEntityWord1(), 0u);
    EXPECT_EQ(e->qorEntityWord2(), 136u);
    // A new entity has an empty observer list: no ends, no members, and a version still at its
    // starting value.
    auto const& list = e->qorNotifieeList();
    EXPECT_EQ(list.head(), nullptr);
    EXPECT_EQ(list.tail(), nullptr);
    EXPECT_EQ(list.count(), 0u);
    EXPECT_EQ(list.version(), 0u);
}

void expectPositiveZero(double d) {
    // -0.0 == 0.0 is true, so the comparison alone would accept a negative zero. The sign bit is
    // what tells the two apart.
    EXPECT_EQ(d, 0.0);
    EXPECT_FALSE(std::signbit(d));
}

// Takes the base class by reference, so the same checks serve SoapStatus and RestStatus, which
// must start with the inherited values untouched.
void expectWebServiceDefaults(WebServiceStatus const& s) {
    for (double d : {s.lastStateChange(), s.timeOfLastMsg(), s.responseTimeForLastMsg(),
                     s.lastSuccessfulMsgTime(), s.lastFailedMsgTime()})
        expectPositiveZero(d);
    EXPECT_EQ(s.numSuccessfulMsg(), 0u);
    EXPECT_EQ(s.numFailedMsg(), 0u);
    // The braced list holds its own copies of the four texts for the length of the loop, so the
    // reference stays valid whatever the getters return.
    for (Qor::String8 const& t :
         {s.lastMsgSent(), s.lastSuccessfulMsg(), s.lastFailedMsg(), s.lastErrorCode()})
        EXPECT_TRUE(t.empty()) << t;
}

// The type is a parameter because it has no default of its own: it is whatever the constructor was
// given, while the other three start empty or at 0.
void expectVsDataModelDefaults(VsDataModel const& r, VsDataType type) {
    EXPECT_EQ(r.type(), type);
    EXPECT_TRUE(r.displayName().empty());
    EXPECT_TRUE(r.desc().empty());
    EXPECT_EQ(r.revision(), 0u);
}

// Builds a record, checks the entity part, then the part shared by the family, and hands it back
// so that the caller checks just what its class adds. It returns the sole counted pointer, as the
// reference check inside requires.
template <class R>
Qor::Ptr<R> newRecord(VsDataType type) {
    auto r = make<R>("rec", type);
    expectNewEntity(r, "rec");
    expectVsDataModelDefaults(*r, type);
    // The link is examined for the derived records alone; for VsDataModel itself the line is not
    // even compiled.
    if constexpr (!std::is_same_v<R, VsDataModel>) {
        EXPECT_EQ(r->fwkHmNext.ptr(), nullptr);
    }
    return r;
}

// Each row pairs a label with a check that builds its own entity, so the rows share nothing and
// their order does not matter. A new entity class needs a row here by hand, since this table is
// not driven by the type lists.
TEST(EntityDefaults, EveryTypeStartsAtItsDefaults) {
    struct Case {
        char const* type;
        std::function<void()> check;
    };
    Case const cases[] = {
        {"WebServiceStatus",
         [] {
             auto e = make<WebServiceStatus>("ws");
             expectNewEntity(e, "ws");
             expectWebServiceDefaults(*e);
         }},
        {"SoapStatus",
         [] {
             auto e = make<SoapStatus>("soap");
             expectNewEntity(e, "soap");
             expectWebServiceDefaults(*e);
         }},
        {"RestStatus",
         [] {
             auto e = make<RestStatus>("rest");
             expectNewEntity(e, "rest");
             expectWebServiceDefaults(*e);
         }},
        {"SessionStatus",
         [] {
             auto e = make<SessionStatus>("session");
             // The checks run in two steps: the common entity state first, then the attributes
             // that this class declares.
             expectNewEntity(e, "session");
             EXPECT_EQ(e->sessionState(), stateUnknown);
             expectPositiveZero(e->lastStateChangeTime());
         }},
        {"VsDataModel", [] { newRecord<VsDataModel>(heartBeatType); }},
        {"Cluster",
         [] {
             auto e = newRecord<Cluster>(clusterType);
             EXPECT_TRUE(e->dvs().empty());
             EXPECT_TRUE(e->datacenter().empty());
         }},
        {"MulticastAddrRange",
         [] {
             auto e = newRecord<MulticastAddrRange>(multicastAddrRangeType);
             EXPECT_TRUE(e->begin().isZero());
             EXPECT_TRUE(e->end().isZero());
         }},
        {"NetworkScope",
         [] {
             auto e = newRecord<NetworkScope>(networkScopeType);
             EXPECT_TRUE(e->dataCenter().empty());
         }},
        {"VniRange",
         [] {
             auto e = newRecord<VniRange>(vniRangeType);
             EXPECT_EQ(e->begin(), 0u);
             EXPECT_EQ(e->end(), 0u);
         }},
        {"VxlanSegment",
         [] {
             auto e = newRecord<VxlanSegment>(vxlanSegmentType);
             // An unset vni is still readable as a number: isNone() is true while value() gives
             // 16777216, which is 2^24, one more than the largest 24-bit number, 16777215. Code
             // that reads value() without asking isNone() first would therefore see a number
             // outside the 24-bit range.
             EXPECT_TRUE(e->vni().isNone());
             EXPECT_EQ(e->vni().value(), 16777216u);
             EXPECT_EQ(e->controlPlaneMode(), multicast);
             EXPECT_TRUE(e->multicastIpAddr().isZero());
             EXPECT_TRUE(e->networkScope().empty());
         }},
        {"VsConfig",
         [] {
             auto e = make<VsConfig>("vsc");
             expectNewEntity(e, "vsc");
             EXPECT_TRUE(e->url().empty());
             EXPECT_TRUE(e->username().empty());
             EXPECT_TRUE(e->password().empty());
         }},
        {"VS",
         [] {
             auto e = make<VS>("vs");
             expectNewEntity(e, "vs");
         }},
        {"ViConfig",
         [] {
             auto e = make<ViConfig>("vi");
             expectNewEntity(e, "vi");
             EXPECT_TRUE(e->url().empty());
             EXPECT_TRUE(e->username().empty());
             EXPECT_TRUE(e->password().empty());
             EXPECT_TRUE(e->autoVlan());
             EXPECT_EQ(e->allowedVlans(), "1-4094");
             // "1-4094" is six characters long, so the stored text must have exactly that length,
             // with no terminator or padding counted in.
             EXPECT_EQ(e->allowedVlans().size(), 6u);
         }},
        {"empty name",
         [] {
             auto e = make<SessionStatus>("");
             expectNewEntity(e, "");
             EXPECT_TRUE(e->name().empty());
             // A default-built Name and one built from "" must be interchangeable: both are empty
             // and they compare equal.
             auto n = Qor::newCounted<VsConfig>(Qor::Name());
             EXPECT_TRUE(n->name().empty());
             EXPECT_EQ(n->name(), Qor::Name(""));
         }},
    };
    for (auto const& c : cases) {
        // The checks run in shared helpers, whose failure lines look the same for each class; the
        // trace adds which row was running.
        SCOPED_TRACE(c.type);
        c.check();
    }
}

// Constructors check nothing: a record keeps any 32-bit type it is given.
TEST(EntityDefaults, RecordKeepsTypeItWasBuiltWith) {
    // One named value and three given as bare numbers. INT32_MAX would be cut by any narrower
    // field, and -1 would come back positive from a narrower unsigned one, so together they show
    // that the whole width is kept.
    VsDataType const values[] = {batchedVsDataType, static_cast<VsDataType>(8),
                                 static_cast<VsDataType>(-1),
                                 static_cast<VsDataType>(INT32_MAX)};
    forEachType(RecordFamily{}, [&]<class R>() {
        SCOPED_TRACE(typeLabel<R>());
        for (VsDataType v : values) {
            SCOPED_TRACE(static_cast<int>(v));
            auto r = make<R>("rec", v);
            EXPECT_EQ(r->type(), v);
            // Repeats the comparison on the plain 32-bit numbers, so the result does not depend on
            // how the enumeration compares.
            EXPECT_EQ(static_cast<std::int32_t>(r->type()), static_cast<std::int32_t>(v));
        }
    });
}

// The rows probe both ends of each class's range and the identifier just past it. Classes directly
// below the framework entity number from 258, those one level further down from 386. For example
// Cluster answers 258 and 261 with VsDataModel's names, 386 to 388 with its own, and 389 with the
// framework's text. RestStatus adds no attribute, so 386 already falls through there.
TEST(EntityAttributeString, OwnAndInheritedIdentifiers) {
    struct Row {
        char const* type;
        // A function rather than an instance: the entity is built when its row runs and dies at
        // the end of that pass of the loop.
        Qor::Ptr<Qor::Entity const> (*make)();
        Qor::AttributeId id;
        char const* expected;  // null: the framework entity's own text
    };
    Row const rows[] = {
        {"WebServiceStatus", makeAny<WebServiceStatus>, 258, "lastStateChange"},
        {"WebServiceStatus", makeAny<WebServiceStatus>, 259, "lastMsgSent"},
        {"WebServiceStatus", makeAny<WebServiceStatus>, 260, "timeOfLastMsg"},
        {"WebServiceStatus", makeAny<WebServiceStatus>, 261, "responseTimeForLastMsg"},
        {"WebServiceStatus", makeAny<WebServiceStatus>, 262, "lastSuccessfulMsg"},
        {"WebServiceStatus", makeAny<WebServiceStatus>, 263, "numSuccessfulMsg"},
        {"WebServiceStatus", makeAny<WebServiceStatus>, 264, "lastFailedMsg"},
        {"WebServiceStatus", makeAny<WebServiceStatus>, 265, "numFailedMsg"},
        {"WebServiceStatus", makeAny<WebServiceStatus>, 266, "lastSuccessfulMsgTime"},
        {"WebServiceStatus", makeAny<WebServiceStatus>, 267, "lastFailedMsgTime"},
        {"WebServiceStatus", makeAny<WebServiceStatus>, 268, "lastErrorCode"},
        {"WebServiceStatus", makeAny<WebServiceStatus>, 269, nullptr},
        {"WebServiceStatus", makeAny<WebServiceStatus>, 386, nullptr},
        {"SoapStatus", makeAny<SoapStatus>, 258, "lastStateChange"},
        {"SoapStatus", makeAny<SoapStatus>, 268, "lastErrorCode"},
        {"SoapStatus", makeAny<SoapStatus>, 386, "soapMsgDisplay"},
        {"SoapStatus", makeAny<SoapStatus>, 387, nullptr},
        {"RestStatus", makeAny<RestStatus>, 258, "lastStateChange"},
        {"RestStatus", makeAny<RestStatus>, 263, "numSuccessfulMsg"},
        {"RestStatus", makeAny<RestStatus>, 386, nullptr},
        {"SessionStatus", makeAny<SessionStatus>, 258, "sessionState"},
        {"SessionStatus", makeAny<SessionStatus>, 259, "lastStateChangeTime"},
        {"SessionStatus", makeAny<SessionStatus>, 260, nullptr},
        {"VsDataModel", makeAny<VsDataModel>, 258, "type"},
        {"VsDataModel", makeAny<VsDataModel>, 259, "displayName"},
        {"VsDataModel", makeAny<VsDataModel>, 260, "desc"},
        {"VsDataModel", makeAny<VsDataModel>, 261, "revision"},
        {"VsDataModel", makeAny<VsDataModel>, 262, nullptr},
        {"VsDataModel", makeAny<VsDataModel>, 386, nullptr},
        {"Cluster", makeAny<Cluster>, 258, "type"},
        {"Cluster", makeAny<Cluster>, 261, "revision"},
        {"Cluster", makeAny<Cluster>, 386, "dvs"},
        {"Cluster", makeAny<Cluster>, 387, "datacenter"},
        {"Cluster", makeAny<Cluster>, 388, "isOlderThan"},
        {"Cluster", makeAny<Cluster>, 389, nullptr},
        {"MulticastAddrRange", makeAny<MulticastAddrRange>, 259, "displayName"},
        {"MulticastAddrRange", makeAny<MulticastAddrRange>, 386, "begin"},
        {"MulticastAddrRange", makeAny<MulticastAddrRange>, 387, "end"},
        {"MulticastAddrRange", makeAny<MulticastAddrRange>, 388, "isOlderThan"},
        {"MulticastAddrRange", makeAny<MulticastAddrRange>, 389, nullptr},
        {"NetworkScope", makeAny<NetworkScope>, 260, "desc"},
        {"NetworkScope", makeAny<NetworkScope>, 386, "dataCenter"},
        {"NetworkScope", makeAny<NetworkScope>, 387, "cluster"},
        {"NetworkScope", makeAny<NetworkScope>, 388, "isOlderThan"},
        {"NetworkScope", makeAny<NetworkScope>, 389, nullptr},
        {"VniRange", makeAny<VniRange>, 258, "type"},
        {"VniRange", makeAny<VniRange>, 386, "begin"},
        {"VniRange", makeAny<VniRange>, 387, "end"},
        {"VniRange", makeAny<VniRange>, 388, "isOlderThan"},
        {"VniRange", makeAny<VniRange>, 389, nullptr},
        {"VxlanSegment", makeAny<VxlanSegment>, 258, "type"},
        {"VxlanSegment", makeAny<VxlanSegment>, 386, "vni"},
        {"VxlanSegment", makeAny<VxlanSegment>, 387, "controlPlaneMode"},
        {"VxlanSegment", makeAny<VxlanSegment>, 388, "multicastIpAddr"},
        {"VxlanSegment", makeAny<VxlanSegment>, 389, "networkScope"},
        {"VxlanSegment", makeAny<VxlanSegment>, 390, "dvsPortGroup"},
        {"VxlanSegment", makeAny<VxlanSegment>, 391, "isOlderThan"},
        {"VxlanSegment", makeAny<VxlanSegment>, 392, nullptr},
        {"VsConfig", makeAny<VsConfig>, 258, "url"},
        {"VsConfig", makeAny<VsConfig>, 259, "username"},
        {"VsConfig", makeAny<VsConfig>, 260, "password"},
        {"VsConfig", makeAny<VsConfig>, 261, nullptr},
        {"VS", makeAny<VS>, 258, "cluster"},
        {"VS", makeAny<VS>, 259, "multicastAddrRange"},
        {"VS", makeAny<VS>, 260, "networkScope"},
        {"VS", makeAny<VS>, 261, "vniRange"},
        {"VS", makeAny<VS>, 262, "vxlanSegment"},
        {"VS", makeAny<VS>, 263, nullptr},
        {"ViConfig", makeAny<ViConfig>, 258, "url"},
        {"ViConfig", makeAny<ViConfig>, 259, "username"},
        {"ViConfig", makeAny<ViConfig>, 260, "password"},
        {"ViConfig", makeAny<ViConfig>, 261, "autoVlan"},
        {"ViConfig", makeAny<ViConfig>, 262, "allowedVlans"},
        {"ViConfig", makeAny<ViConfig>, 263, nullptr},
    };
    // A bare framework entity supplies the expected text for the null rows, so the table does not
    // repeat wording that belongs to the framework.
    auto const plain = Qor::newCounted<Qor::Entity>(Qor::Name("plain"));
    for (auto const& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.type << " " << row.id);
        auto const e = row.make();
        Qor::String8 const expected =
            row.expected ? Qor::String8(row.expected) : plain->attributeString(row.id);
        // e points to the base class, so a name declared by a derived class can only come back if
        // the call is dispatched to that class.
        EXPECT_EQ(e->attributeString(row.id), expected);
    }
}

// Identifiers that no class of the library declares pass through to the
// framework entity unchanged, on every class.
TEST(EntityAttributeString, FrameworkIdentifiersPassThrough) {
    auto const plain = Qor::newCounted<Qor::Entity>(Qor::Name("plain"));
    // 257 lies just below the first identifier the classes use. -258 and -386 are the first
    // identifiers of both levels with the sign turned, which a lookup that dropped the sign would
    // mistake for attributes. The two extremes would expose an overflow in any offset arithmetic.
    Qor::AttributeId const ids[] = {0, 1, 5, 6, 153, 154, 257, -258, -386, INT32_MIN, INT32_MAX};
    forEachType(AllEntityTypes{}, [&]<class T>() {
        SCOPED_TRACE(typeLabel<T>());
        auto const e = make<T>();
        for (Qor::AttributeId id : ids) EXPECT_EQ(e->attributeString(id), plain->attributeString(id)) << id;
    });
}

// Each class answers with its own type object, also through a base reference.
TEST(EntityFwkType, EachClassHasItsOwnTypeObject) {
    // The set starts with the framework entity's own type object. A class that merely inherited
    // _fwkType() would return that same pointer, and its insertion below would fail.
    std::set<Qor::QorType const*> seen{Qor::Entity::_fwkType()};
    forEachType(AllEntityTypes{}, [&]<class T>() {
        SCOPED_TRACE(typeLabel<T>());
        auto const e = make<T>();
        Qor::Entity const& asEntity = *e;
        ASSERT_NE(T::_fwkType(), nullptr);
        // Asking twice must give the same object, since type objects are compared by address.
        EXPECT_EQ(T::_fwkType(), T::_fwkType());
        EXPECT_EQ(e->fwkType(), T::_fwkType());
        EXPECT_EQ(asEntity.fwkType(), T::_fwkType());
        // insert() reports false when the pointer is already in the set, so a single pass over the
        // types compares each class with all those before it.
        EXPECT_TRUE(seen.insert(T::_fwkType()).second) << "type object shared with another class";
    });
}

TEST(EntityReferences, CountEqualsCountedPointers) {
    forEachType(AllEntityTypes{}, [&]<class T>() {
        SCOPED_TRACE(typeLabel<T>());
        auto e = make<T>();
        EXPECT_EQ(e->referenceWord(), 1u);
        {
            // The count goes from 1 to 3: one for the copy and one for the handle to the const
            // base, which counts like any other. Leaving the block releases both, and the whole
            // reference word must be back at 1, not just the count read from it.
            Qor::Ptr<T> copy = e;
            Qor::Ptr<Qor::Entity const> asEntity = e;
            EXPECT_EQ(e->references(), 3u);
        }
        EXPECT_EQ(e->references(), 1u);
        EXPECT_EQ(e->referenceWord(), 1u);
    });
}

// One sized allocation of the class's own size per entity, given back whole.
TEST(EntityReferences, OneSizedAllocationGivenBackWhole) {
    forEachType(AllEntityTypes{}, [&]<class T>() {
        SCOPED_TRACE(typeLabel<T>());
        // Both counters are read beforehand and only differences are tested, so allocations still
        // outstanding from elsewhere do not matter.
        std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
        std::uint64_t const allocations = Qor::testing::sizedAllocations();
        auto e = make<T>();
        // Exactly one more allocation means that constructing the entity makes no second sized
        // allocation for a member.
        EXPECT_EQ(Qor::testing::sizedAllocations(), allocations + 1);
        // sizeof is unsigned; the cast keeps the sum in the signed type of the byte counter.
        EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes + std::int64_t(sizeof(T)));
        e = nullptr;
        EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
    });
}

// ---- Death of an entity with observers on its list -----------------------

// Counts every framework hook and the one hook that every root observer class
// declares; its reactor decides whether it is linked at the head.
template <class N>
class Recorder : public N {
public:
    // The reactor is fixed at construction, so qorReactor() gives the same answer whenever the
    // framework asks. Without one, the observer counts as a direct observer.
    explicit Recorder(Qor::Ptr<Qor::PtrInterface const> reactor = nullptr)
        : reactor_(std::move(reactor)) {}
    Qor::Ptr<Qor::PtrInterface const> qorReactor() const override { return reactor_; }

    void onIsNondestructing() override { ++otherHooks; }
    void onParent() override { ++otherHooks; }
    void onVersion() override { ++otherHooks; }
    void onAttribute(Qor::AttributeId) override { ++otherHooks; }
    void onNotification() override { ++otherHooks; }
    void onCollectionNotification(Qor::String8) override { ++otherHooks; }
    void onNotificationException() override { ++otherHooks; }
    void onNotificationException(Qor::AttributeId) override { ++otherHooks; }
    // The order matters. The count is raised first, then onZero runs while the notifier can still
    // be reached, and the base class's handling comes last. onZero may drop the owner's pointer to
    // this observer, yet the base call still uses it afterwards, so whoever runs the pass must
    // keep the observer alive until this returns.
    void onZeroReferences() override {
        ++zeroReferences;
        if (onZero) onZero(*this);
        N::onZeroReferences();
    }

    int zeroReferences = 0;
    // One counter for all the other hooks is enough, because the tests ask just that it stays 0.
    int otherHooks = 0;
    // Runs before the framework's own handling.
    std::function<void(Recorder&)> onZero;

private:
    Qor::Ptr<Qor::PtrInterface const> reactor_;
};

template <class T>
using RecorderOf = Recorder<typename T::Notifiee>;

template <class O, class E>
void attachWeak(O& observer, E const& entity, bool registered) {
    // The weak flag is set before the notifier, so that the attachment adds no reference to the
    // entity. A counted one would keep the entity alive after the test drops its own pointer, and
    // the death under test would not happen. An observer left unregistered knows its notifier but
    // does not join the list.
    observer.isWeakReferenceIs(true);
    if (registered) observer.isRegisteredNotifieeIs(true);
    observer.notifierIs(entity);
}

// The zero-reference pass runs before the destructor; the destructor itself
// tells nobody and leaves every observer's flags alone.
TEST(EntityDeath, ObserversLeftOnListHearNothingAndKeepTheirFlags) {
    forEachType(AllEntityTypes{}, [&]<class T>() {
        SCOPED_TRACE(typeLabel<T>());
        // Made before the byte reading and released after the final comparison, so its own memory
        // stays out of the balance.
        auto const adapter = Qor::newCounted<Qor::Entity::QorNboAttrLogSa>();
        std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
        auto e = make<T>();
        auto plain = Qor::newCounted<RecorderOf<T>>();
        // Attached after plain, yet it must end up at the head of the list because it has a
        // reactor.
        auto head = Qor::newCounted<RecorderOf<T>>(adapter);
        auto idle = Qor::newCounted<RecorderOf<T>>();
        attachWeak(*plain, e, true);
        attachWeak(*head, e, true);
        attachWeak(*idle, e, false);
        // Three observers are attached but two are on the list, since idle is not registered. The
        // reference count of 1 confirms that all three are weak, so the assignment below drops the
        // last reference.
        ASSERT_EQ(e->qorNotifieeList().count(), 2u);
        ASSERT_EQ(e->qorNotifieeList().head(), head.ptr());
        ASSERT_EQ(e->references(), 1u);

        e = nullptr;

        // These hold for idle too: it was not on the list and heard nothing, but it must not be
        // left pointing to the dead entity. The cleared list link likewise leaves no path to a
        // former neighbour.
        for (auto* o : {plain.ptr(), head.ptr(), idle.ptr()}) {
            EXPECT_EQ(o->otherHooks, 0);
            EXPECT_EQ(o->notifier(), nullptr);
            EXPECT_EQ(o->qorListLink_, nullptr);
            EXPECT_TRUE(o->isWeakReference());
        }
        // Each listed observer hears the pass once, not a second time from the destructor.
        EXPECT_EQ(plain->zeroReferences, 1);
        EXPECT_EQ(head->zeroReferences, 1);
        EXPECT_EQ(idle->zeroReferences, 0);
        EXPECT_TRUE(plain->isRegistered());
        EXPECT_TRUE(head->isRegistered());
        EXPECT_FALSE(idle->isRegistered());
        // An observer's name comes from its notifier, so without one it is empty.
        EXPECT_TRUE(plain->name().empty());

        // Observers outliving their notifier go without touching it.
        plain = nullptr;
        head = nullptr;
        idle = nullptr;
        // The balance covers the entity and its three observers together; a leak of any of them
        // would leave it above the first reading.
        EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
    });
}

// An observer that outlived its notifier can watch another entity.
TEST(EntityDeath, OrphanedObserverCanWatchAnotherEntity) {
    auto first = make<SessionStatus>("first");
    auto second = make<SessionStatus>("second");
    auto o = Qor::newCounted<RecorderOf<SessionStatus>>();
    attachWeak(*o, first, true);
    first = nullptr;
    ASSERT_EQ(o->notifier(), nullptr);

    // No second call to register is needed: the flag set for the first entity still stands, so
    // setting the notifier alone puts the observer on the new list. The weak flag is kept as well,
    // which is why second still has one reference afterwards.
    o->notifierIs(second);
    EXPECT_EQ(second->qorNotifieeList().head(), o.ptr());
    EXPECT_EQ(second->qorNotifieeList().count(), 1u);
    EXPECT_EQ(second->references(), 1u);
    EXPECT_EQ(o->name(), Qor::Name("second"));
    // The reverse order of death: an observer that goes first takes itself off the list of an
    // entity that lives on.
    o = nullptr;
    EXPECT_EQ(second->qorNotifieeList().count(), 0u);
    EXPECT_EQ(second->references(), 1u);
}

// What observers may do while their entity's zero-reference pass runs: each
// takes temporary holds on the dying entity, which must neither revive it nor
// delete it twice, and the pass goes on to the next observer.  One released
// during the pass leaves the list on its way out, so it must still know its
// notifier then.
TEST(EntityDeath, ObserversActingDuringTheZeroReferencePass) {
    struct Case {
        char const* action;
        // The action gets the observer and also the test's own counted pointer to it, by
        // reference, so that it can let go of the observer from inside the hook.
        std::function<void(RecorderOf<ViConfig>&, Qor::Ptr<RecorderOf<ViConfig>>&)> act;
    };
    Case const cases[] = {
        {"detaches", [](auto& self, auto&) { self.notifierIs(nullptr); }},
        {"unregisters", [](auto& self, auto&) { self.isRegisteredNotifieeIs(false); }},
        {"asks the name", [](auto& self, auto&) { EXPECT_EQ(self.name(), Qor::Name("vi")); }},
        {"is released by its owner", [](auto&, auto& owner) { owner = nullptr; }},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.action);
        std::int64_t const bytes = Qor::testing::sizedBytesOutstanding();
        auto e = make<ViConfig>("vi");
        auto actor = Qor::newCounted<RecorderOf<ViConfig>>();
        auto after = Qor::newCounted<RecorderOf<ViConfig>>();
        attachWeak(*actor, e, true);
        attachWeak(*after, e, true);
        // Captures actor by reference, not as a counted copy. A copy stored in the observer would
        // make it own itself, and clearing it would not release the test's pointer.
        actor->onZero = [&](auto& self) { c.act(self, actor); };

        e = nullptr;

        // Whatever actor did to the list or to itself, the other observer must still be reached,
        // exactly once.
        EXPECT_EQ(after->zeroReferences, 1);
        EXPECT_EQ(after->notifier(), nullptr);
        // In the release case the action has already cleared this pointer, so there is no observer
        // left to ask; the byte balance below shows that it was freed.
        if (actor) {
            EXPECT_EQ(actor->zeroReferences, 1);
            EXPECT_EQ(actor->notifier(), nullptr);
        }
        actor = nullptr;
        after = nullptr;
        // Equal readings mean that the entity and both observers were each given back once: a leak
        // would leave the total higher, a second release lower.
        EXPECT_EQ(Qor::testing::sizedBytesOutstanding(), bytes);
    }
}

}  // namespace
