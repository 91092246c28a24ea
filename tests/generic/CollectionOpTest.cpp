// The keyed sets and the VS collections through the generic interface.

#include "GenericTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace RuzizuVE;
using Qor::GenericIf;
using Op = Qor::GenericIf::AttributeOp;
using testsupport::argsOf;
using testsupport::box;
using testsupport::opOf;
using testsupport::raises;
using GenericPtr = Qor::Ptr<GenericIf>;

// Handed to raises beside ConstException in both refusal tests, so keyed sets and VS collections
// are held to the same text.
constexpr char const* constInstance = "attempting to modify a const instance";

// Gives a type's short name as a std::string, the form the refusal checks pass to raises when the
// message should name the type of a wrong argument.
std::string shortName(Qor::QorType* t) { return Qor::String8(t->shortName()).str(); }

// The keyed sets of NetworkScope and VxlanSegment, driven alike.
struct KeyedSet {
    // Serves as the trace label and also as the text expected when a value is missing or an
    // operation is unsupported, so it must match the attribute's own name.
    char const* name;
    Qor::AttributeId id;
    // Creates a new entity and points the shared listener at it, so it has to run before heard is
    // called.
    std::function<Qor::Ptr<Qor::Entity>()> make;
    // The bool picks the interface: true gives the const one, false the one that can modify.
    std::function<GenericPtr(Qor::Entity*, bool)> view;
    // Returns a copy of the attribute ids notified since the last make, so call it again after a
    // change instead of keeping an old result.
    std::function<std::vector<Qor::AttributeId>()> heard;
};

// Erases T behind std::function so that one test body can drive both entity types. T is needed
// only inside the lambdas, to make, listen to and view the concrete entity.
template <class T>
KeyedSet keyedSet(char const* name, Qor::AttributeId id) {
    // The make and heard lambdas outlive this call and are copied with the struct, so they share
    // this heap slot. Each make replaces its listener, and before the first make there is none to
    // read.
    auto held = std::make_shared<Qor::Ptr<testsupport::Heard<T>>>();
    return {name, id,
            [held] {
                // The pointer keeps its static type T until hear has been given it, and is widened
                // to Entity only on return.
                auto e = testsupport::make<T>();
                *held = testsupport::hear(e);
                return Qor::Ptr<Qor::Entity>(e);
            },
            [](Qor::Entity* e, bool c) { return testsupport::genericIfOf<T>(e, c); },
            [held] { return (*held)->heard; }};
}

std::vector<KeyedSet> keyedSets() {
    return {keyedSet<NetworkScope>("cluster", 387), keyedSet<VxlanSegment>("dvsPortGroup", 390)};
}

// Runs one entity through a single history, so the order of steps matters: c0, c1 and the list of
// notifications build on what came before. Notifications go 1 for the insertion, 2 for the flip to
// true, still 2 after the equal write and the absent delete, then 3 for the removal.
TEST(GenericKeyedSets, EachOperationReadsOrChangesTheSetAsItsEntityOperationDoes) {
    for (KeyedSet const& s : keyedSets()) {
        SCOPED_TRACE(s.name);
        auto e = s.make();
        GenericPtr const gi = s.view(e.ptr(), false);
        // An omitted key becomes a null index, not an empty string, which is how the count
        // operations are called.
        auto op = [&](std::uint32_t code, char const* key = nullptr, GenericPtr value = nullptr) {
            return gi->attributeOp(opOf(s.id, code), key ? box(Qor::String8(key)) : nullptr, value);
        };
        // Results are compared by their text against a boxed value of the expected type, which
        // saves unboxing them.
        auto number = [&](std::uint32_t code) { return op(code)->strRep(); };
        auto const yes = box(true)->strRep(), no = box(false)->strRep();

        // An absent key reads as false, the same answer as a stored false, so only opContains can
        // tell the two apart.
        EXPECT_EQ(op(Op::opGet, "k")->strRep(), no);
        EXPECT_EQ(op(Op::opContains, "k")->strRep(), no);
        EXPECT_EQ(number(Op::opCount), box(0u)->strRep()) << "a read creates nothing";
        Qor::String8 const c0 = number(Op::opChangeCount);

        // Storing false still inserts, although opGet already answered false for this key. A
        // successful opSet on a keyed set returns null.
        EXPECT_EQ(op(Op::opSet, "k", box(false)), nullptr);
        EXPECT_EQ(op(Op::opContains, "k")->strRep(), yes);
        EXPECT_EQ(op(Op::opGet, "k")->strRep(), no);
        EXPECT_EQ(number(Op::opCount), box(1u)->strRep());
        Qor::String8 const c1 = number(Op::opChangeCount);
        EXPECT_NE(c1, c0) << "an insertion moves the change count";

        // Overwrites false with true: the value changes and is notified, but membership does not,
        // so the change count must stay at c1.
        op(Op::opSet, "k", box(true));
        EXPECT_EQ(op(Op::opGet, "k")->strRep(), yes);
        EXPECT_EQ(number(Op::opChangeCount), c1) << "a new bool does not";
        op(Op::opSet, "k", box(true));
        EXPECT_EQ(s.heard(), (std::vector<Qor::AttributeId>{s.id, s.id})) << "an equal bool notifies nobody";

        // Deleting an absent key answers a boxed false, where the VS collections answer null, and
        // it neither notifies nor moves the change count.
        EXPECT_EQ(op(Op::opDel, "absent")->strRep(), no);
        EXPECT_EQ(s.heard().size(), 2u);
        EXPECT_EQ(number(Op::opChangeCount), c1);
        // Count and change count ignore an index.
        EXPECT_EQ(op(Op::opCount, "k")->strRep(), box(1u)->strRep());

        EXPECT_EQ(op(Op::opDel, "k")->strRep(), yes) << "the removed entry's bool";
        EXPECT_EQ(number(Op::opCount), box(0u)->strRep());
        EXPECT_NE(number(Op::opChangeCount), c1) << "a removal moves it";
        // The exact figure also fixes the starting point: 0 when new, 1 after the insertion, 1
        // after the bool flip, 2 after the removal.
        EXPECT_EQ(number(Op::opChangeCount), box(2u)->strRep()) << "one insertion and one removal, whatever the count";
        EXPECT_EQ(s.heard().size(), 3u);
    }
}

// Several calls carry two faults at once, and the exception that comes out shows which check runs
// first. The last two expectations confirm that none of the refused calls notified or inserted.
TEST(GenericKeyedSets, RefusalsComeInOrderAndChangeNothing) {
    for (KeyedSet const& s : keyedSets()) {
        SCOPED_TRACE(s.name);
        auto e = s.make();
        GenericPtr const gi = s.view(e.ptr(), false);
        GenericPtr const cg = s.view(e.ptr(), true);
        GenericPtr const key = box(Qor::String8("k"));
        // Wraps the operation in a callable so that raises can run it and catch the exception.
        // Capturing by value keeps the interface and arguments alive until then.
        auto call = [](GenericPtr g, Qor::AttributeId id, std::uint32_t code, GenericPtr index, GenericPtr value) {
            return [=] { g->attributeOp(opOf(id, code), index, value); };
        };
        EXPECT_TRUE(raises<Qor::TypeException>(call(gi, s.id, Op::opGet, nullptr, nullptr), "qor_index"));
        EXPECT_TRUE(raises<Qor::TypeException>(call(gi, s.id, Op::opContains, nullptr, nullptr), "qor_index"));
        EXPECT_TRUE(raises<Qor::TypeException>(call(gi, s.id, Op::opDel, nullptr, nullptr), "qor_index"));
        EXPECT_TRUE(raises<Qor::TypeException>(call(gi, s.id, Op::opSet, nullptr, nullptr), "qor_index"))
            << "the key before the value";
        // With the key present, the missing value is the next fault, and it is reported under the
        // set's name instead of qor_index.
        EXPECT_TRUE(raises<Qor::TypeException>(call(gi, s.id, Op::opSet, key, nullptr), s.name));
        // An unsigned 1 is not converted to bool; the refusal names the type that was given.
        EXPECT_TRUE(raises<Qor::TypeException>(call(gi, s.id, Op::opSet, key, box(1u)),
                                               shortName(Qor::Builtin<unsigned int>::_fwkType())));
        // A Name is refused as a key even though it holds the same text as the String8 key.
        EXPECT_TRUE(raises<Qor::TypeException>(call(gi, s.id, Op::opGet, box(Qor::Name("k")), nullptr),
                                               shortName(Qor::Name::_fwkType())));
        // Codes 4 and 130 are unsupported on a modifiable interface. The const loop below sends
        // 130 too and expects ConstException, so constness is checked before the code is looked
        // up.
        EXPECT_TRUE(raises<Qor::OpNotSupportedException>(call(gi, s.id, 4, key, nullptr), s.name));
        EXPECT_TRUE(raises<Qor::OpNotSupportedException>(call(gi, s.id, 130, key, nullptr), s.name));
        // Id 999 must be refused just like the set's own id, which shows the const check does not
        // depend on the attribute.
        for (std::uint32_t code : {128u, 129u, 130u, 255u})
            for (Qor::AttributeId id : {s.id, 999})
                EXPECT_TRUE(raises<Qor::ConstException>(call(cg, id, code, key, box(true)), constInstance))
                    << code << " " << id;
        // Reads work on a const interface and give const values.
        for (std::uint32_t code : {0u, 1u, 2u, 3u})
            EXPECT_TRUE(cg->attributeOp(opOf(s.id, code), key, nullptr)->isConst()) << code;
        EXPECT_TRUE(s.heard().empty());
        EXPECT_EQ(gi->attributeOp(opOf(s.id, Op::opCount), nullptr, nullptr)->strRep(), box(0u)->strRep());
    }
}

// The VS collections.
struct Collection {
    Qor::AttributeId id;
    char const* name;
    VsDataType type;
    // A type that differs from type, used to ask for an existing name with the wrong type.
    VsDataType other;
    // The type the generic interface must report for a new member.
    Qor::QorType* memberType;
};

// The other column is clusterType except in the cluster row, which needs a different one, so the
// name conflict is real in all five rows.
std::vector<Collection> collections() {
    return {{258, "cluster", clusterType, vniRangeType, Cluster::_fwkType()},
            {259, "multicastAddrRange", multicastAddrRangeType, clusterType, MulticastAddrRange::_fwkType()},
            {260, "networkScope", networkScopeType, clusterType, NetworkScope::_fwkType()},
            {261, "vniRange", vniRangeType, clusterType, VniRange::_fwkType()},
            {262, "vxlanSegment", vxlanSegmentType, clusterType, VxlanSegment::_fwkType()}};
}

// Follows one member from absent to created, repeated, refused, found and deleted on a new VS per
// collection. c0 and c1 mark the change count before and after creation, and later steps are
// measured against them.
TEST(GenericVsCollections, InstantiateFindCountAndDeleteMembers) {
    for (Collection const& c : collections()) {
        SCOPED_TRACE(c.name);
        auto vs = testsupport::make<VS>();
        auto heard = testsupport::hear(vs);
        GenericPtr const gi = testsupport::genericIfOf<VS>(vs.ptr());
        GenericPtr const m = box(Qor::Name("m"));
        auto op = [&](std::uint32_t code, GenericPtr index, GenericPtr value = nullptr) {
            return gi->attributeOp(opOf(c.id, code), index, value);
        };
        // Absence is null here, unlike the keyed sets, where opGet answers false.
        EXPECT_EQ(op(Op::opGet, m), nullptr) << "no member: null, and nothing made";
        EXPECT_EQ(op(Op::opContains, m)->strRep(), box(false)->strRep());
        EXPECT_EQ(op(Op::opDel, m), nullptr);
        EXPECT_EQ(op(Op::opCount, nullptr)->strRep(), box(0u)->strRep());
        Qor::String8 const c0 = op(Op::opChangeCount, nullptr)->strRep();
        EXPECT_TRUE(heard->heard.empty());

        // Creation takes no index: the name and type travel together as a list in the value. The
        // result is the member itself, whereas opSet on a keyed set returns null.
        GenericPtr const made = op(Op::opSet, nullptr, argsOf({m, box(c.type)}));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->type(), c.memberType);
        EXPECT_FALSE(made->isConst());
        // Casting to the common base lets one test read name, parent and type for all five member
        // classes.
        auto* const member = dynamic_cast<VsDataModel*>(made->obj());
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->name(), Qor::Name("m"));
        EXPECT_EQ(member->parent().ptr(), vs.ptr());
        EXPECT_EQ(heard->heard, std::vector<Qor::AttributeId>{c.id});
        EXPECT_EQ(op(Op::opCount, nullptr)->strRep(), box(1u)->strRep());
        Qor::String8 const c1 = op(Op::opChangeCount, nullptr)->strRep();
        EXPECT_NE(c1, c0);

        EXPECT_EQ(op(Op::opSet, nullptr, argsOf({m, box(c.type)}))->obj(), member) << "the same member";
        EXPECT_EQ(heard->heard.size(), 1u) << "a repeat notifies nobody";
        // The name is taken by a member of another type, so the call throws, and the next two
        // checks confirm that the member's type and the change count are untouched.
        EXPECT_THROW(op(Op::opSet, nullptr, argsOf({m, box(c.other)})), Qor::NameInUseException);
        EXPECT_EQ(member->type(), c.type);
        EXPECT_EQ(op(Op::opChangeCount, nullptr)->strRep(), c1);

        EXPECT_EQ(op(Op::opGet, m)->obj(), member);
        EXPECT_EQ(op(Op::opContains, m)->strRep(), box(true)->strRep());
        // Holds a reference across the deletion, because the raw member pointer is still read
        // afterwards to check that its parent was cleared.
        Qor::Ptr<Qor::PtrInterface> const keep(member);
        EXPECT_EQ(op(Op::opDel, m)->obj(), member);
        EXPECT_FALSE(member->parent());
        EXPECT_EQ(op(Op::opCount, nullptr)->strRep(), box(0u)->strRep());
        EXPECT_NE(op(Op::opChangeCount, nullptr)->strRep(), c1);
        EXPECT_EQ(op(Op::opChangeCount, nullptr)->strRep(), box(2u)->strRep())
            << "one insertion and one removal, whatever the count";
        EXPECT_EQ(heard->heard, (std::vector<Qor::AttributeId>{c.id, c.id}));
    }
}

// The rows share one VS and must leave it empty, which is checked once after the loop. Rows with
// two faults pin the order: constness, then the index, then the value's shape and its arguments.
TEST(GenericVsCollections, InstantiationRefusesInOrderAndChangesNothing) {
    auto vs = testsupport::make<VS>();
    auto heard = testsupport::hear(vs);
    GenericPtr const gi = testsupport::genericIfOf<VS>(vs.ptr());
    GenericPtr const cg = testsupport::genericIfOf<VS>(vs.ptr(), true);
    GenericPtr const m = box(Qor::Name("m"));
    GenericPtr const t = box(clusterType);
    struct Case {
        char const* label;
        // A raw pointer is enough, since gi and cg outlive the table.
        GenericIf* g;
        std::uint32_t code;
        GenericPtr index;
        GenericPtr value;
        // Runs the call and tells whether it failed with the exception and text that the row
        // expects.
        std::function<bool(std::function<void()> const&)> refused;
    };
    // Builds the check for rows expecting a TypeException. The inner lambda copies s, as the
    // parameter is gone by the time the check runs.
    auto type = [](std::string s) { return [s](auto f) { return raises<Qor::TypeException>(f, s); }; };
    // The row with a text for the name has three arguments as well, yet expects TypeException: a
    // wrongly typed name is reported before the surplus argument. With a proper name and type, the
    // same length gives UnknownArgException.
    Case const cases[] = {
        {"const", cg.ptr(), Op::opSet, nullptr, argsOf({m, t}),
         [](auto f) { return raises<Qor::ConstException>(f, constInstance); }},
        {"const delete", cg.ptr(), Op::opDel, m, nullptr,
         [](auto f) { return raises<Qor::ConstException>(f, constInstance); }},
        {"an index", gi.ptr(), Op::opSet, m, argsOf({m, t}),
         [](auto f) { return raises<Qor::BadIndexAttrException>(f, "cluster"); }},
        {"an index and no value", gi.ptr(), Op::opSet, m, nullptr,
         [](auto f) { return raises<Qor::BadIndexAttrException>(f, "cluster"); }},
        {"no value", gi.ptr(), Op::opSet, nullptr, nullptr, type("Qor::GenericIf::List_")},
        {"a value that is no list", gi.ptr(), Op::opSet, nullptr, m, type("Qor::GenericIf::List_")},
        {"an empty list", gi.ptr(), Op::opSet, nullptr, argsOf({}), type("name")},
        {"a null name", gi.ptr(), Op::opSet, nullptr, argsOf({nullptr, t}), type("name")},
        {"only a name", gi.ptr(), Op::opSet, nullptr, argsOf({m}), type("type")},
        {"a null type", gi.ptr(), Op::opSet, nullptr, argsOf({m, nullptr}), type("type")},
        {"three arguments", gi.ptr(), Op::opSet, nullptr, argsOf({m, t, t}),
         [](auto f) { return raises<Qor::UnknownArgException>(f, "cluster"); }},
        {"a text for the name, too long", gi.ptr(), Op::opSet, nullptr,
         argsOf({box(Qor::String8("m")), t, t}), type(shortName(Qor::Builtin<Qor::String8>::_fwkType()))},
        {"another enumeration for the type", gi.ptr(), Op::opSet, nullptr, argsOf({m, box(unicast)}),
         type("ControlPlaneMode")},
        {"no name to find", gi.ptr(), Op::opGet, nullptr, nullptr, type("name")},
        {"no name to delete", gi.ptr(), Op::opDel, nullptr, nullptr, type("name")},
        {"an unsupported code", gi.ptr(), 4, m, nullptr,
         [](auto f) { return raises<Qor::OpNotSupportedException>(f, "cluster"); }},
    };
    for (auto const& c : cases)
        EXPECT_TRUE(c.refused([&] { c.g->attributeOp(opOf(258, c.code), c.index, c.value); })) << c.label;
    EXPECT_TRUE(heard->heard.empty());
    EXPECT_EQ(vs->clusterCount(), 0u);
    // Reads work on a const interface.
    EXPECT_EQ(cg->attributeOp(opOf(258, Op::opGet), m, nullptr), nullptr);
    EXPECT_TRUE(cg->attributeOp(opOf(258, Op::opCount), nullptr, nullptr)->isConst());
    // A type outside the enumeration is passed on untested.
    GenericPtr const odd =
        gi->attributeOp(opOf(258, Op::opSet), nullptr, argsOf({m, box(static_cast<VsDataType>(42))}));
    // The member is still a Cluster, chosen by attribute 258, and it reports 42 as its type
    // unchanged.
    EXPECT_EQ(static_cast<int>(dynamic_cast<Cluster*>(odd->obj())->type()), 42);
}

TEST(GenericVsCollections, AMemberIsViewedConstThroughAConstInterface) {
    auto vs = testsupport::make<VS>();
    // The member is made on the entity directly, because opSet through the const interface would
    // be refused.
    vs->vniRangeIs(Qor::Name("r"), vniRangeType);
    GenericPtr const cg = testsupport::genericIfOf<VS>(vs.ptr(), true);
    GenericPtr const r = cg->attributeOp(opOf(261, Op::opGet), box(Qor::Name("r")), nullptr);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isConst());
    EXPECT_EQ(r->type(), VniRange::_fwkType());
}

// Writes 16777216, which is 2^24 and so one past the largest 24-bit VNI, and expects it to arrive
// as none and to read back with the same type and text.
TEST(GenericVxlanSegment, TheNoneVniRoundTrips) {
    auto seg = testsupport::make<VxlanSegment>();
    // Starting from 5 means the check for none can pass only if the generic opSet really replaced
    // the value.
    seg->vniIs(Vxlan::VniOrNone(5u));
    GenericPtr const gi = testsupport::genericIfOf<VxlanSegment>(seg.ptr());
    gi->attributeOp(opOf(386, Op::opSet), nullptr, box(Vxlan::VniOrNone(16777216u)));
    EXPECT_EQ(seg->vni(), Vxlan::VniOrNone(Vxlan::VniOrNone::none));
    GenericPtr const got = gi->attributeOp(opOf(386, Op::opGet), nullptr, nullptr);
    EXPECT_EQ(got->type(), Vxlan::VniOrNone::_fwkType());
    EXPECT_EQ(got->strRep(), box(Vxlan::VniOrNone(16777216u))->strRep());
}

}  // namespace
