// Reading and writing plain attributes by identifier, and calling the
// function attributes, through the generic interface.

#include "GenericTestSupport.h"

#include <functional>
#include <string>
#include <vector>

#include "Qor/GenericValue.h"

namespace {

using namespace RuzizuVE;
using Qor::GenericIf;
using Op = Qor::GenericIf::AttributeOp;
using testsupport::argsOf;
using testsupport::box;
using testsupport::opOf;
using testsupport::raises;
using GenericPtr = Qor::Ptr<Qor::GenericIf>;

// Text expected with every Qor::ConstException in these tests. It names no attribute, unlike the
// other refusals, whose texts name an attribute, an argument or a type; a write through a const
// interface gets this same text even for an identifier that does not exist.
constexpr char const* constInstance = "attempting to modify a const instance";

// An entity of some type with its interface and a direct observer.
struct Subject {
    // Held untyped so that subjects of different record types share one struct. The
    // plain-attribute test also hands it to genericIf_ to put a second, const interface on the
    // same record.
    Qor::Ptr<Qor::PtrInterface> entity;
    GenericPtr gi;
    // Returns a copy of the identifiers heard so far, so a later call sees later notifications
    // while a result already taken stays as it was.
    std::function<std::vector<Qor::AttributeId>()> heard;
};

// The isConst flag affects only the generic interface; the record itself is made and observed the
// same way in both cases.
template <class T>
Subject subjectOf(bool isConst) {
    Qor::Ptr<T> e = testsupport::make<T>();
    // The observer is attached before anyone can use the interface, so an empty list later means
    // that no request notified anybody.
    auto h = testsupport::hear(e);
    // The lambda captures h by value, which keeps the observer's handle for as long as the
    // Subject, or any copy of its heard function, exists.
    return {e, testsupport::genericIfOf<T>(e.ptr(), isConst), [h] { return h->heard; }};
}
// Takes no parameter, so that &subject<T> fits a std::function<Subject()> in the tables;
// subjectOf<T> needs its flag and would not.
template <class T>
Subject subject() {
    return subjectOf<T>(false);
}

// One attribute to check. Since make builds a new record for each row, no row sees what another
// one wrote. The values initial and next must differ, because the test expects exactly one
// notification from writing next.
struct PlainRow {
    std::string label;
    std::function<Subject()> make;
    Qor::AttributeId id;
    char const* name;
    // Type object expected of the value read. It is derived from the C++ type of the row's values,
    // so a row written with the wrong type fails on this comparison.
    Qor::QorType* kind;
    // What a newly made record must answer before anything is written, compared by string form.
    GenericPtr initial;
    GenericPtr next;
};

// V is deduced from both values, so they must have exactly the same type. That is why rows spell
// out Qor::String8("login") instead of passing a bare literal, and write 0u beside 5u.
template <class T, class V>
PlainRow row(char const* name, Qor::AttributeId id, V initial, V next) {
    // The label is the type's label, a dot and the attribute's name. sameRep() relies on this
    // form: it recognises a password by the ending ".password".
    return {testsupport::typeLabel<T>() + "." + name, &subject<T>, id, name,
            detail::qorValueTypeOf<V>(), box(initial), box(next)};
}

// Every plain attribute of the types without keyed sets or collections,
// inherited ones on each derived type.
template <class T>
void webServiceRows(std::vector<PlainRow>& rows) {
    // Identifiers are unique only within a type and its bases: 258 is lastStateChange here,
    // sessionState in SessionStatus and url in VsConfig. The derived SoapStatus and RestStatus
    // keep these same numbers.
    rows.push_back(row<T>("lastStateChange", 258, 0.0, 1.5));
    rows.push_back(row<T>("lastMsgSent", 259, Qor::String8(), Qor::String8("login")));
    rows.push_back(row<T>("timeOfLastMsg", 260, 0.0, 2.5));
    rows.push_back(row<T>("responseTimeForLastMsg", 261, 0.0, 0.25));
    rows.push_back(row<T>("lastSuccessfulMsg", 262, Qor::String8(), Qor::String8("ok")));
    // The u suffix makes V unsigned int; a plain 0 and 5 would deduce int and ask for a different
    // value type.
    rows.push_back(row<T>("numSuccessfulMsg", 263, 0u, 5u));
    rows.push_back(row<T>("lastFailedMsg", 264, Qor::String8(), Qor::String8("no")));
    rows.push_back(row<T>("numFailedMsg", 265, 0u, 5u));
    rows.push_back(row<T>("lastSuccessfulMsgTime", 266, 0.0, 3.0));
    rows.push_back(row<T>("lastFailedMsgTime", 267, 0.0, 4.0));
    rows.push_back(row<T>("lastErrorCode", 268, Qor::String8(), Qor::String8("E42")));
}
template <class T>
void vsDataModelRows(std::vector<PlainRow>& rows) {
    // Starts at 259 because 258 is the record's type, which refuses writes and so cannot go
    // through the set-and-read test; TheRecordTypeIsReadOnly covers it.
    rows.push_back(row<T>("displayName", 259, Qor::String8(), Qor::String8("shown")));
    rows.push_back(row<T>("desc", 260, Qor::String8(), Qor::String8("about")));
    rows.push_back(row<T>("revision", 261, 0u, 7u));
}

std::vector<PlainRow> plainRows() {
    std::vector<PlainRow> rows;
    webServiceRows<WebServiceStatus>(rows);
    webServiceRows<SoapStatus>(rows);
    webServiceRows<RestStatus>(rows);
    rows.push_back(row<SessionStatus>("sessionState", 258, stateUnknown, stateConnected));
    rows.push_back(row<SessionStatus>("lastStateChangeTime", 259, 0.0, 9.0));
    vsDataModelRows<VsDataModel>(rows);
    // Each instantiation has the same function type, so their addresses can stand in one braced
    // list. Every derived record type gets the three base rows here, and its own attributes follow
    // below from 386 on.
    for (auto* add : {&vsDataModelRows<Cluster>, &vsDataModelRows<MulticastAddrRange>,
                      &vsDataModelRows<VniRange>, &vsDataModelRows<NetworkScope>,
                      &vsDataModelRows<VxlanSegment>})
        add(rows);
    rows.push_back(row<Cluster>("dvs", 386, Qor::String8(), Qor::String8("dvs-1")));
    rows.push_back(row<Cluster>("datacenter", 387, Qor::String8(), Qor::String8("dc")));
    rows.push_back(row<MulticastAddrRange>("begin", 386, Ovrix::IpAddr(), Ovrix::IpAddr(0x0a000001u)));
    rows.push_back(row<MulticastAddrRange>("end", 387, Ovrix::IpAddr(), Ovrix::IpAddr(0x0a0000ffu)));
    rows.push_back(row<VniRange>("begin", 386, 0u, 5000u));
    rows.push_back(row<VniRange>("end", 387, 0u, 6000u));
    rows.push_back(row<NetworkScope>("dataCenter", 386, Qor::String8(), Qor::String8("dc")));
    // Both values are wrapped in VniOrNone so that V is the same for each; the attribute starts as
    // none, not as a number.
    rows.push_back(row<VxlanSegment>("vni", 386, Vxlan::VniOrNone(Vxlan::VniOrNone::none), Vxlan::VniOrNone(5001u)));
    rows.push_back(row<VxlanSegment>("controlPlaneMode", 387, multicast, unicast));
    rows.push_back(row<VxlanSegment>("multicastIpAddr", 388, Ovrix::IpAddr(), Ovrix::IpAddr(0xe0000001u)));
    rows.push_back(row<VxlanSegment>("networkScope", 389, Qor::String8(), Qor::String8("scope")));
    rows.push_back(row<VsConfig>("url", 258, Qor::String8(), Qor::String8("https://vs")));
    rows.push_back(row<VsConfig>("username", 259, Qor::String8(), Qor::String8("admin")));
    rows.push_back(row<VsConfig>("password", 260, Qor::String8(), Qor::String8("secret")));
    rows.push_back(row<ViConfig>("url", 258, Qor::String8(), Qor::String8("https://vi")));
    rows.push_back(row<ViConfig>("username", 259, Qor::String8(), Qor::String8("root")));
    rows.push_back(row<ViConfig>("password", 260, Qor::String8(), Qor::String8("pw")));
    // This attribute starts as true, so the new value has to be false: writing true would change
    // nothing and notify nobody.
    rows.push_back(row<ViConfig>("autoVlan", 261, true, false));
    // The new value is deliberately no VLAN list. The row expects it to be stored and read back as
    // it is, so the attribute must not parse or reject its text.
    rows.push_back(row<ViConfig>("allowedVlans", 262, Qor::String8("1-4094"), Qor::String8("not a list")));
    return rows;
}

// Two boxed values' string forms alike; a password's stays out of the message.
::testing::AssertionResult sameRep(PlainRow const& r, GenericPtr const& got, GenericPtr const& want) {
    // Both pointers must be non-null. The characters are copied within this statement, before the
    // temporaries returned by strRep() are gone.
    std::string const g = got->strRep().c_str(), w = want->strRep().c_str();
    if (g == w) return ::testing::AssertionSuccess();
    // Only lengths are shown for a password. String forms carry quotes, so "pw" against an empty
    // text reports 4 and 2.
    if (r.label.ends_with(".password"))
        return ::testing::AssertionFailure() << "lengths " << g.size() << " and " << w.size();
    return ::testing::AssertionFailure() << "'" << g << "' and '" << w << "'";
}

// Takes each row through the same sequence on a new record: read the default, write a new value,
// write an equal one, then try to write through a const interface. The steps build on each other,
// since the notification count and the value left behind are checked again later.
TEST(GenericPlainAttributes, GetSetGetNotifiesOnceAndReadsACopy) {
    for (PlainRow const& r : plainRows()) {
        SCOPED_TRACE(r.label);
        Subject s = r.make();
        // The later requests go by identifier, so the name must lead to it first. A failed ASSERT
        // leaves the whole test, and the remaining rows are not run.
        ASSERT_EQ(s.gi->attributeId(r.name), r.id);

        // Kept until after the write, where it must still show the old value; that proves a read
        // hands out a copy and not a view of the attribute.
        GenericPtr const before = s.gi->attributeOp(opOf(r.id, Op::opGet), nullptr, nullptr);
        ASSERT_TRUE(before);
        EXPECT_EQ(before->type(), r.kind);
        EXPECT_FALSE(before->isConst());
        EXPECT_TRUE(sameRep(r, before, r.initial));

        // A successful set answers null, so callers cannot expect the stored value back from it.
        EXPECT_EQ(s.gi->attributeOp(opOf(r.id, Op::opSet), nullptr, r.next), nullptr);
        // Comparing the whole list checks both the count and the identifier: for Cluster.dvs it
        // must be exactly {386}.
        EXPECT_EQ(s.heard(), std::vector<Qor::AttributeId>{r.id});
        GenericPtr const after = s.gi->attributeOp(opOf(r.id, Op::opGet), nullptr, nullptr);
        EXPECT_TRUE(sameRep(r, after, r.next));
        EXPECT_TRUE(sameRep(r, before, r.initial)) << "a value read earlier follows no change";

        // The clone is another box holding an equal value, so the write has to be recognised as no
        // change by value, not by the identity of the box. The count stays at 1.
        EXPECT_EQ(s.gi->attributeOp(opOf(r.id, Op::opSet), nullptr, r.next->clone()), nullptr);
        EXPECT_EQ(s.heard().size(), 1u) << "an equal value notifies nobody";

        // A const interface reads const values and writes nothing.
        GenericPtr const c = s.gi->type()->genericIf_(s.entity.ptr(), true);
        EXPECT_TRUE(c->attributeOp(opOf(r.id, Op::opGet), nullptr, nullptr)->isConst());
        // Writes the initial value while the record holds next, so a write that slipped through
        // would show in the read below.
        EXPECT_TRUE(raises<Qor::ConstException>(
            [&] { c->attributeOp(opOf(r.id, Op::opSet), nullptr, r.initial); }, constInstance));
        // Read through the writable interface, which stands on the same record as the const one.
        EXPECT_TRUE(sameRep(r, s.gi->attributeOp(opOf(r.id, Op::opGet), nullptr, nullptr), r.next));
    }
}

TEST(GenericPlainAttributes, TheRecordTypeIsReadOnly) {
    // Built directly, not with make(), so that the test chooses the record type it expects to read
    // back.
    auto range = Qor::newCounted<VniRange>(Qor::Name("r"), vniRangeType);
    GenericPtr const gi = testsupport::genericIfOf<VniRange>(range.ptr());
    GenericPtr const t = gi->attributeOp(opOf(258, Op::opGet), nullptr, nullptr);
    EXPECT_EQ(t->type(), _fwkType_VsDataType());
    EXPECT_EQ(t->strRep(), "'vniRangeType'");
    // The value offered is of the right enumeration, so the refusal can only concern the
    // operation.
    EXPECT_TRUE(raises<Qor::OpNotSupportedException>(
        [&] { gi->attributeOp(opOf(258, Op::opSet), nullptr, box(clusterType)); }, "type"));
    // Repeats the call to look at the exception's code and flag. The check above is the one that
    // proves it is raised, as this block also passes when nothing is thrown.
    try {
        gi->attributeOp(opOf(258, Op::opSet), nullptr, box(clusterType));
    } catch (Qor::OpNotSupportedException const& e) {
        EXPECT_EQ(e.code(), 128u);
        EXPECT_FALSE(e.flag());
    }
    // Even a read refuses an index here, because a plain attribute has no keys.
    EXPECT_TRUE(raises<Qor::BadIndexAttrException>(
        [&] { gi->attributeOp(opOf(258, Op::opGet), box(1u), nullptr); }, "type"));
    EXPECT_EQ(range->type(), vniRangeType);
}

// Which report a faulty request gets, and that nothing changed before it.
TEST(GenericPlainAttributes, RefusalsComeInOrderAndChangeNothing) {
    // One faulty request with the refusal it must get. Several cases carry two faults at once, and
    // the expected exception tells which is looked at first.
    struct Case {
        char const* label;
        std::function<Subject()> make;
        Qor::AttributeId id;
        // A plain number and not an Op enumerator, so that codes such as 77 and 255 can be sent.
        std::uint32_t code;
        bool withIndex;
        GenericPtr value;
        // Receives the request as a function and tells whether it failed as expected. Wrapping the
        // check this way lets each case name its own exception class.
        std::function<bool(std::function<void()> const&)> refused;
    };
    auto const vsConfigConst = [] { return subjectOf<VsConfig>(true); };
    auto const text = box(Qor::String8("x"));
    // The order these cases pin down: constness first, before the attribute's existence, the code
    // or the index; then the index; then the code or the value. For example, attribute 999 on a
    // const interface raises ConstException, opCount with an index raises BadIndexAttrException,
    // and opCount without one raises OpNotSupportedException. A value of the wrong type is
    // reported by the type it has, a missing one by the attribute's name.
    Case const cases[] = {
        {"const set", vsConfigConst, 258, Op::opSet, false, text,
         [](auto f) { return raises<Qor::ConstException>(f, constInstance); }},
        {"const delete", vsConfigConst, 258, Op::opDel, false, nullptr,
         [](auto f) { return raises<Qor::ConstException>(f, constInstance); }},
        {"const set of no attribute", vsConfigConst, 999, Op::opSet, false, text,
         [](auto f) { return raises<Qor::ConstException>(f, constInstance); }},
        {"const code 255", vsConfigConst, 258, 255, false, nullptr,
         [](auto f) { return raises<Qor::ConstException>(f, constInstance); }},
        {"const set with an index", vsConfigConst, 258, Op::opSet, true, text,
         [](auto f) { return raises<Qor::ConstException>(f, constInstance); }},
        {"set without a value", &subject<ViConfig>, 261, Op::opSet, false, nullptr,
         [](auto f) { return raises<Qor::TypeException>(f, "autoVlan"); }},
        {"set with an index", &subject<ViConfig>, 261, Op::opSet, true, box(false),
         [](auto f) { return raises<Qor::BadIndexAttrException>(f, "autoVlan"); }},
        {"index before a missing value", &subject<ViConfig>, 261, Op::opSet, true, nullptr,
         [](auto f) { return raises<Qor::BadIndexAttrException>(f, "autoVlan"); }},
        {"count", &subject<ViConfig>, 261, Op::opCount, false, nullptr,
         [](auto f) { return raises<Qor::OpNotSupportedException>(f, "autoVlan"); }},
        {"unknown code", &subject<ViConfig>, 261, 77, false, nullptr,
         [](auto f) { return raises<Qor::OpNotSupportedException>(f, "autoVlan"); }},
        {"index before the code", &subject<ViConfig>, 261, Op::opCount, true, nullptr,
         [](auto f) { return raises<Qor::BadIndexAttrException>(f, "autoVlan"); }},
        {"another enumeration", &subject<SessionStatus>, 258, Op::opSet, false, box(unicast),
         [](auto f) { return raises<Qor::TypeException>(f, "ControlPlaneMode"); }},
        {"an entity for a number", &subject<RestStatus>, 265, Op::opSet, false,
         testsupport::genericIfOf<VsConfig>(testsupport::make<VsConfig>().ptr()),
         [](auto f) { return raises<Qor::TypeException>(f, "VsConfig"); }},
        {"a text for a number", &subject<RestStatus>, 265, Op::opSet, false, text,
         [](auto f) { return raises<Qor::TypeException>(f, "String8"); }},
        {"an attribute of another type", &subject<RestStatus>, 386, Op::opGet, false, nullptr,
         [](auto f) { return raises<Qor::UnknownAttrException>(f, "386"); }},
    };
    // A new subject for each case, so the empty list checked below belongs to this request alone.
    for (auto const& c : cases) {
        Subject s = c.make();
        GenericPtr const index = c.withIndex ? box(Qor::String8("k")) : nullptr;
        EXPECT_TRUE(c.refused([&] { s.gi->attributeOp(opOf(c.id, c.code), index, c.value); })) << c.label;
        EXPECT_TRUE(s.heard().empty()) << c.label;
    }
    try {
        // The temporary Subject lives until the end of this statement, so the record and its
        // observer outlast the call.
        subject<ViConfig>().gi->attributeOp(opOf(261, Op::opCount), nullptr, nullptr);
    } catch (Qor::OpNotSupportedException const& e) {
        // A refused count carries code 1, where the refused set of the record type above carries
        // 128: the code depends on the operation asked for.
        EXPECT_EQ(e.code(), 1u);
        EXPECT_FALSE(e.flag());
    }
}

TEST(GenericPlainAttributes, AReadIgnoresTheValueAndAWriteIsTheMutatorsCall) {
    // A record class that overrides a virtual mutator: the generic write
    // reaches the override.
    class Shouting : public Cluster {
    public:
        using Cluster::Cluster;
        // The added mark shows which function ran: "d" arrives as "d!" only if the write went
        // through this override.
        void descIs(Qor::String8 v) override { Cluster::descIs(v + "!"); }
    };
    auto c = Qor::newCounted<Shouting>(Qor::Name("c"), clusterType);
    // The interface is made for Cluster, not for Shouting, so only virtual dispatch can lead the
    // write to the override.
    GenericPtr const gi = testsupport::genericIfOf<Cluster>(c.ptr());
    // The 9 passed along with the read must be neither stored nor answered; the revision still
    // reads 0.
    EXPECT_EQ(gi->attributeOp(opOf(261, Op::opGet), nullptr, box(9u))->strRep(), box(0u)->strRep());
    gi->attributeOp(opOf(260, Op::opSet), nullptr, box(Qor::String8("d")));
    EXPECT_EQ(c->desc(), "d!");
    // A double is handed over by reference to the value held, NaN and all.
    auto w = testsupport::make<WebServiceStatus>();
    auto h = testsupport::hear(w);
    GenericPtr const wg = testsupport::genericIfOf<WebServiceStatus>(w.ptr());
    GenericPtr const nan = box(std::numeric_limits<double>::quiet_NaN());
    wg->attributeOp(opOf(258, Op::opSet), nullptr, nan);
    // The very same box again. NaN compares unequal even to itself, so this write counts as a
    // change and the total becomes 2, where any ordinary value would leave it at 1.
    wg->attributeOp(opOf(258, Op::opSet), nullptr, nan);
    EXPECT_EQ(h->heard.size(), 2u) << "a NaN is never equal";
}

TEST(GenericPlainAttributes, AnInterfaceWithoutAnEntityFailsInOrder) {
    // An interface can be made on a null entity and still knows its type, which is what the
    // reports below name in place of the attribute.
    GenericPtr const gi = testsupport::genericIfOf<VsConfig>(nullptr);
    EXPECT_TRUE(raises<Qor::TypeException>([&] { gi->attributeOp(opOf(258, Op::opGet), nullptr, nullptr); },
                                           "VsConfig"));
    EXPECT_TRUE(raises<Qor::TypeException>(
        [&] { gi->attributeOp(opOf(258, Op::opSet), nullptr, box(Qor::String8("u"))); }, "VsConfig"));
}

// Function attributes.

struct CallCase {
    char const* label;
    // Already bound to its interface, arguments and code; nothing is called until the loop at the
    // end of the test runs it.
    std::function<GenericPtr()> call;
    std::function<bool(std::function<void()> const&)> refused;  // null: no refusal
    // Expected string form, quotes included. It is compared only when refused is null, so refused
    // cases leave it empty.
    std::string answer;
};

TEST(GenericFunctionAttributes, SoapMsgDisplayAnswersOrRefusesInOrder) {
    auto s = testsupport::make<SoapStatus>();
    GenericPtr const gi = testsupport::genericIfOf<SoapStatus>(s.ptr());
    GenericPtr const cg = testsupport::genericIfOf<SoapStatus>(s.ptr(), true);
    // A function attribute is called with the get operation, its arguments travelling as a list in
    // the index. This helper only builds the closure, which copies its interface and list and so
    // keeps them for the later call.
    auto call = [](GenericPtr g, GenericPtr index, std::uint32_t code = Op::opGet) {
        return [=] { return g->attributeOp(opOf(386, code), index, nullptr); };
    };
    // Makes the check for a TypeException with the given text; only the pointer is copied, so t
    // has to be a literal or something else that outlives the table.
    auto type = [](char const* t) { return [t](auto f) { return raises<Qor::TypeException>(f, t); }; };
    GenericPtr const login = box(loginMsg);
    // The first argument is judged before the number of arguments: two good ones raise
    // UnknownArgException, but a SessionState followed by a good one raises TypeException. An
    // empty list and a null element both count as a missing soapMsg. The values 12 and -1 have the
    // right type and pass that check, so they fail later, with RangeException.
    CallCase const cases[] = {
        {"login", call(gi, argsOf({login})), nullptr, "'Login message'"},
        {"const", call(cg, argsOf({login})), nullptr, "'Login message'"},
        {"empty list", call(gi, argsOf({})), type("soapMsg"), ""},
        {"null element", call(gi, argsOf({nullptr})), type("soapMsg"), ""},
        {"two arguments", call(gi, argsOf({login, login})),
         [](auto f) { return raises<Qor::UnknownArgException>(f, "soapMsgDisplay"); }, ""},
        {"wrong enumeration first", call(gi, argsOf({box(stateConnected), login})), type("SessionState"), ""},
        {"no index", call(gi, nullptr), type("Qor::GenericIf::List_"), ""},
        {"index no list", call(gi, login), type("Qor::GenericIf::List_"), ""},
        {"set", call(gi, argsOf({login}), Op::opSet),
         [](auto f) { return raises<Qor::OpNotSupportedException>(f, "soapMsgDisplay"); }, ""},
        {"const set", call(cg, argsOf({login}), Op::opSet),
         [](auto f) { return raises<Qor::ConstException>(f, constInstance); }, ""},
        {"outside the enumeration", call(gi, argsOf({box(static_cast<SoapMsgType>(12))})),
         [](auto f) { return raises<Qor::RangeException>(f, "SoapMsgType"); }, ""},
        {"negative", call(gi, argsOf({box(static_cast<SoapMsgType>(-1))})),
         [](auto f) { return raises<Qor::RangeException>(f, "SoapMsgType"); }, ""},
    };
    for (auto const& c : cases) {
        if (c.refused) {
            EXPECT_TRUE(c.refused([&] { c.call(); })) << c.label;
            continue;
        }
        GenericPtr const r = c.call();
        EXPECT_EQ(r->strRep(), c.answer) << c.label;
        EXPECT_EQ(r->type(), Qor::Builtin<Qor::String8>::_fwkType()) << c.label;
        // The label decides the expectation here: only the case called "const" must give a const
        // result, so renaming it breaks the check. The std::string makes this a comparison of text
        // and not of pointers.
        EXPECT_EQ(r->isConst(), std::string(c.label) == "const") << c.label;
    }
}

// T must have revisionIs(), since the revision is what makes one of these records older than
// another.
template <class T>
Qor::Ptr<T> record(unsigned int revision) {
    auto r = testsupport::make<T>();
    r->revisionIs(revision);
    return r;
}

TEST(GenericFunctionAttributes, IsOlderThanTakesOneRecordOfItsOwnType) {
    auto older = record<Cluster>(1), newer = record<Cluster>(2);
    GenericPtr const gi = testsupport::genericIfOf<Cluster>(older.ptr());
    GenericPtr const newerIf = testsupport::genericIfOf<Cluster>(newer.ptr());
    // The identifier is a parameter because the function's number varies by type: 388 for Cluster
    // and the two ranges, 391 for VxlanSegment, which has more attributes of its own.
    auto isOlder = [](GenericPtr g, Qor::AttributeId id, GenericPtr index) {
        return g->attributeOp(opOf(id, Op::opGet), index, nullptr);
    };
    // Revision 1 against revision 2, so the answer is true.
    GenericPtr const yes = isOlder(gi, 388, argsOf({newerIf}));
    EXPECT_EQ(yes->type(), Qor::Builtin<bool>::_fwkType());
    EXPECT_EQ(yes->strRep(), box(true)->strRep());
    // A record compared with itself is not older: the comparison is strict.
    EXPECT_EQ(isOlder(gi, 388, argsOf({gi}))->strRep(), box(false)->strRep());
    // Calling is allowed through a const interface, as a read is, and the answer is const in turn.
    EXPECT_TRUE(isOlder(testsupport::genericIfOf<Cluster>(older.ptr(), true), 388, argsOf({newerIf}))->isConst());

    auto range = testsupport::make<VniRange>();
    GenericPtr const rangeIf = testsupport::genericIfOf<VniRange>(range.ptr());
    // Cluster and VniRange share the same base attributes, yet one is refused where the other is
    // wanted, and the report names the type that was passed. A missing argument is reported by its
    // parameter name, rhs.
    EXPECT_TRUE(raises<Qor::TypeException>([&] { isOlder(rangeIf, 388, argsOf({gi})); }, "Cluster"));
    EXPECT_TRUE(raises<Qor::TypeException>([&] { isOlder(rangeIf, 388, argsOf({})); }, "rhs"));
    EXPECT_TRUE(raises<Qor::TypeException>([&] { isOlder(rangeIf, 388, argsOf({nullptr})); }, "rhs"));
    // The argument is a good one, so the refusal is due to the set operation alone.
    EXPECT_TRUE(raises<Qor::OpNotSupportedException>(
        [&] { rangeIf->attributeOp(opOf(388, Op::opSet), argsOf({rangeIf}), nullptr); }, "isOlderThan"));

    auto seg = testsupport::make<VxlanSegment>();
    GenericPtr const segIf = testsupport::genericIfOf<VxlanSegment>(seg.ptr());
    EXPECT_TRUE(raises<Qor::UnknownArgException>([&] { isOlder(segIf, 391, argsOf({segIf, segIf, segIf})); },
                                                 "isOlderThan"));
    // Again three arguments, but now the first has the wrong type, and that is reported before the
    // surplus.
    EXPECT_TRUE(raises<Qor::TypeException>([&] { isOlder(segIf, 391, argsOf({gi, segIf, segIf})); }, "Cluster"));
    // Only the own identifier is a call: 388 of a segment is its multicast address.
    EXPECT_TRUE(raises<Qor::BadIndexAttrException>([&] { isOlder(segIf, 388, argsOf({segIf})); },
                                                   "multicastIpAddr"));

    // The ranges compare their fields, not the revision.
    auto a = testsupport::make<MulticastAddrRange>("a"), b = testsupport::make<MulticastAddrRange>("a");
    GenericPtr const aIf = testsupport::genericIfOf<MulticastAddrRange>(a.ptr());
    GenericPtr const bIf = testsupport::genericIfOf<MulticastAddrRange>(b.ptr());
    // Both records still have default fields and are equal, so neither is older.
    EXPECT_EQ(isOlder(aIf, 388, argsOf({bIf}))->strRep(), box(false)->strRep());
    // Only the end of b changes and no revision is touched, so the answer turning to true must
    // come from the field.
    b->endIs(Ovrix::IpAddr(9u));
    EXPECT_EQ(isOlder(aIf, 388, argsOf({bIf}))->strRep(), box(true)->strRep());

    // Without an entity on either side: orderly reports.  An argument of the
    // record's own type without one is missing, as a null one is, before
    // further arguments count; any other argument keeps its type's name,
    // whether it holds anything or not.
    GenericPtr const empty = testsupport::genericIfOf<Cluster>(nullptr);
    GenericPtr const emptySeg = testsupport::genericIfOf<VxlanSegment>(nullptr);
    // Here the record asked is the one missing while the argument is good; the report names the
    // interface's own type, not rhs.
    EXPECT_TRUE(raises<Qor::TypeException>([&] { isOlder(empty, 388, argsOf({newerIf})); }, "Cluster"));
    // Each row gives the interface asked, the function's identifier there, its first argument and
    // the expected text. An empty Cluster is "rhs" to a Cluster but "Cluster" to a VniRange: the
    // type is compared before emptiness is considered.
    struct {
        GenericPtr self;
        Qor::AttributeId id;
        GenericPtr arg;
        char const* error;
    } const missing[] = {
        {gi, 388, empty, "rhs"},
        {segIf, 391, emptySeg, "rhs"},
        {rangeIf, 388, empty, "Cluster"},
        {gi, 388, emptySeg, "VxlanSegment"},
        {gi, 388, box(stateConnected), "SessionState"},
    };
    for (auto const& c : missing) {
        EXPECT_TRUE(raises<Qor::TypeException>([&] { isOlder(c.self, c.id, argsOf({c.arg})); }, c.error))
            << c.error;
        // The same first argument with one too many behind it. The surplus alone would raise
        // UnknownArgException, so an unchanged report shows that the first argument is judged
        // first.
        EXPECT_TRUE(raises<Qor::TypeException>([&] { isOlder(c.self, c.id, argsOf({c.arg, newerIf})); },
                                               c.error))
            << c.error;
    }
}

}  // namespace
