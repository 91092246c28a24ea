// Registration at load, as this process saw it (the reactor ready, as by
// default): the order of modules, types and rows told to the registry, the
// names bound, the attribute-descriptor caches, the type objects and their
// queues, creation by type name and the factories.  The load scenarios that
// need a fresh process each are in tests/load.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Qor/Dir.h"
#include "Qor/QorType.h"
#include "RuzizuVE/RuzizuVeTypes.h"
#include "RuzizuVE/VeredeCommonTypes.h"
#include "RuzizuVE/VeredeVsTypes.h"
#include "load/RegistryTables.h"

// The library's hooks for reading its modules' descriptor caches, exported
// for the tests only and declared nowhere else.
namespace RuzizuVE::testing {
// Checks the registry calls recorded while the library's static initialisation ran, and the type
// objects those calls left behind. A snapshot taken before main is flattened into comparable rows;
// the order tests cut these into one span per module or one run per type and compare them, row by
// row, with rows written out by hand, generated from schema tables, or read from a base type's
// live attribute list. The other tests ask the live objects directly for bound names, cached
// descriptors, derived types and new entities. Because the order tests read the snapshot, calls
// that later tests cause cannot disturb them.
Qor::QorAttr* const* qorAttrCacheVeredeCommonTypes();
Qor::QorAttr* const* qorAttrCacheVeredeVsTypes();
Qor::QorAttr* const* qorAttrCacheRuzizuVeTypes();
}  // namespace RuzizuVE::testing

namespace {

using namespace RuzizuVE;
using Qor::testing::RegistryEvent;

// What the library's start-up left in the registry, taken before main: the
// library's initialisers have run by then and no test has.
struct AtLoad {
    // A copy held by value, so events recorded after this point do not appear in it.
    std::vector<RegistryEvent> events = Qor::testing::registryEvents();
    unsigned int globalCalls = Qor::testing::reactorGlobalCalls();
    unsigned int readinessTests = Qor::testing::reactorReadinessTests();
};
// A const object may be declared without an initialiser here because each member of AtLoad has a
// default one. A new member of a built-in type needs one too, or this line stops compiling.
AtLoad const atLoad;

// ---- Rows ------------------------------------------------------------------

struct Flags {
    // The two words stand in the same order as first and second of a descriptor's flags(), which
    // copiesOf passes straight in.
    std::uint32_t first;
    std::uint32_t second;
};

// One recorded call, flattened to plain values so that expected and actual calls compare with ==.
// Fields a call does not use must stay at their defaults on both sides, since the comparison
// covers the whole struct. The member order matters to rowOf, which fills it by position.
struct Row {
    std::string call;
    std::string type;
    std::string name;
    Qor::AttributeId id = 0;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    // Introspection flags as the descriptor holds them at the moment of the call. The call that
    // sets them, introspectionFlagsIs, carries its argument in number instead.
    std::uint32_t intro = 0;
    std::string valueType;
    std::string keyType;
    // The single numeric argument of calls such as sizeIs, isEntityIs, qorSettingIs and
    // introspectionFlagsIs. An argument of 0 equals the default, so it compares the same as no
    // argument.
    std::uint64_t number = 0;
    // Defaulted, so a field added to Row joins every comparison without further work; builders
    // that do not set it then leave it at its default.
    friend bool operator==(Row const&, Row const&) = default;
};

// Used for the failure messages of sameRows and of the gtest comparisons on rows.
std::ostream& operator<<(std::ostream& os, Row const& r) {
    os << r.call << "(" << r.type << ", \"" << r.name << "\"";
    // The attribute part is shown as soon as one of these fields is set. The fwkKey rows have id 0
    // and still print in full, because their flag words are not zero. Ids are written in decimal
    // and flag words in hexadecimal, and the stream is put back to decimal at the end so that
    // number below is readable.
    if (r.id || r.first || r.second || r.intro || !r.valueType.empty())
        os << std::hex << ", id " << std::dec << r.id << std::hex << ", {0x" << r.first << ", 0x"
           << r.second << "}, intro 0x" << r.intro << std::dec << ", value " << r.valueType
           << ", key " << r.keyType;
    // A zero is left out of the text, so a qorSettingIs row with argument 0 prints with no number
    // at all.
    if (r.number) os << ", " << r.number;
    return os << ")";
}

// Builds a row for a call that carries no attribute descriptor: id, flag words, introspection
// flags and the two type names keep their defaults.
Row call(std::string c, std::string type = {}, std::string name = {}, std::uint64_t number = 0) {
    Row r;
    r.call = std::move(c);
    r.type = std::move(type);
    r.name = std::move(name);
    r.number = number;
    return r;
}

// Builds a row for a call that carries a whole descriptor. It starts from call(), so number stays
// 0, as it must for the row to equal a recorded one that has none.
Row attrRow(std::string c, std::string type, std::string name, Qor::AttributeId id, Flags f,
            std::uint32_t intro, std::string value, std::string key = {}) {
    Row r = call(std::move(c), std::move(type), std::move(name));
    r.id = id;
    r.first = f.first;
    r.second = f.second;
    r.intro = intro;
    r.valueType = std::move(value);
    r.keyType = std::move(key);
    return r;
}

// Stands for a definition made in one step. A single row is enough, because libraryRows drops the
// enqueue that follows such a definition.
Row define(std::string type, std::string name, Qor::AttributeId id, Flags f, std::uint32_t intro,
           std::string value, std::string key = {}) {
    return attrRow("defNoninstantiatingAttr", std::move(type), std::move(name), id, f, intro,
                   std::move(value), std::move(key));
}

// Fills Row by position. Several neighbouring members share a type, so reordering them in Row
// without changing this list would still compile and put values in the wrong fields.
Row rowOf(RegistryEvent const& e) {
    return Row{e.call,   e.type,  e.name,      e.id,      e.first,
               e.second, e.intro, e.valueType, e.keyType, e.number};
}

// The calls the library made, in order.  defNoninstantiatingAttr enters the
// new descriptor in its type itself; that enqueue is the reactor's, so it is
// left out.
std::vector<Row> libraryRows(std::vector<RegistryEvent> const& events) {
    // Only an enqueue that matches the last kept row in type, name and id is dropped. For example,
    // a definition of VS.isNondestructing with id 6 followed by attributeQEnq for VS,
    // isNondestructing, 6 leaves one row. The enqueues that copy a base's list stay, because they
    // follow a constructor argument or a handleAttrContextExit and not a definition.
    std::vector<Row> rows;
    for (RegistryEvent const& e : events) {
        if (e.call == "attributeQEnq" && !rows.empty() &&
            rows.back().call == "defNoninstantiatingAttr" && rows.back().type == e.type &&
            rows.back().name == e.name && rows.back().id == e.id)
            continue;
        rows.push_back(rowOf(e));
    }
    return rows;
}

// Reduced on first use and kept in one static vector. Callers get a reference to it, so the
// iterators typeRows takes remain valid for the whole run.
std::vector<Row> const& loadRows() {
    static std::vector<Row> const rows = libraryRows(atLoad.events);
    return rows;
}

// Each module's start-up, from its request for the reactor to the next one.
std::vector<std::vector<Row>> moduleSpans() {
    // The "global" row that opens a span is also its first element, which the order tests rely on
    // when they look at span[0].
    std::vector<std::vector<Row>> spans;
    for (Row const& r : loadRows()) {
        if (r.call == "global") spans.emplace_back();
        // Keeps back() below valid when the first row is not a request. Rows x, global, y would
        // give the spans {x} and {global, y}, so the tests see one span too many and fail on the
        // count instead of losing x.
        if (spans.empty()) spans.emplace_back();  // something before the first request
        spans.back().push_back(r);
    }
    return spans;
}

// One type's registration: its handleType up to the handleScopeExit closing it.
std::vector<Row> typeRows(std::string const& type) {
    // Bound by reference on purpose: the search result and the loop below must refer to the same
    // vector.
    auto const& rows = loadRows();
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&](Row const& r) { return r.call == "handleType" && r.type == type; });
    // Stays empty when no handleType names the type. Comparing that with an expected list then
    // fails with the first expected row reported as missing.
    std::vector<Row> out;
    for (; it != rows.end(); ++it) {
        out.push_back(*it);
        // The closing row is included. Attribute contexts inside a type end with
        // handleAttrContextExit, a different call, so they do not cut the run short.
        if (it->call == "handleScopeExit") break;
    }
    return out;
}

// A null type gives an empty string, which is also how the expected rows write an attribute
// without a key type.
std::string shortNameOf(Qor::QorType const* t) { return t ? t->shortName().str() : std::string(); }

// The copy of a base's attribute list into type, as the registration walks it.
std::vector<Row> copiesOf(std::string const& type, Qor::QorType const* base) {
    // Each attribute of the base gives three rows: the enqueue, the handleAttr with the same
    // fields, and the context exit. Qor::Entity's list of five therefore gives fifteen rows. The
    // rows carry the derived type's name but the base descriptor's id, flags and types. The list
    // is read when the test runs and not from the snapshot, so callers also check it against
    // literal ids.
    std::vector<Row> rows;
    for (auto const& a : base->attributes()) {
        Row const r = attrRow("attributeQEnq", type, a->name().str(), a->id(),
                              {a->flags().first, a->flags().second}, a->introspectionFlags().value,
                              shortNameOf(a->valueType().ptr()), shortNameOf(a->keyType().ptr()));
        rows.push_back(r);
        Row handled = r;
        handled.call = "handleAttr";
        rows.push_back(handled);
        rows.push_back(call("handleAttrContextExit"));
    }
    return rows;
}

std::vector<std::pair<std::string, Qor::AttributeId>> namesAndIds(
    std::vector<Qor::Ptr<Qor::QorAttr>> const& list) {
    // Keeps the order of the list, so comparing the result with a literal checks the positions as
    // well as the contents.
    std::vector<std::pair<std::string, Qor::AttributeId>> out;
    for (auto const& a : list) out.emplace_back(a->name().str(), a->id());
    return out;
}

void append(std::vector<Row>& to, std::vector<Row> const& rows) {
    // The two vectors must be distinct, since inserting a vector's own range into itself is
    // undefined.
    to.insert(to.end(), rows.begin(), rows.end());
}

::testing::AssertionResult sameRows(std::vector<Row> const& actual,
                                    std::vector<Row> const& expected) {
    // The common prefix is compared before the lengths, so that a row missing in the middle is
    // reported where the lists first part and not merely as a difference in size.
    std::size_t const n = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!(actual[i] == expected[i]))
            return ::testing::AssertionFailure()
                   << "row " << i << "\n     got " << actual[i] << "\nexpected " << expected[i];
    // Reached when the shorter list is a prefix of the longer one. With 3 actual and 5 expected
    // rows the message reads "3 rows, expected 5" and shows expected[3] as the first one missing.
    if (actual.size() != expected.size()) {
        auto f = ::testing::AssertionFailure();
        f << actual.size() << " rows, expected " << expected.size() << "; first ";
        // The sizes differ and n is the smaller, so exactly one of the lists has an element at
        // index n. This test picks that list, which keeps the indexing below in range.
        if (actual.size() > n)
            f << "extra: " << actual[n];
        else
            f << "missing: " << expected[n];
        return f;
    }
    return ::testing::AssertionSuccess();
}

// Flag words by kind of attribute.
constexpr Flags kNondestructing{0x2043, 0x1000000};
constexpr Flags kAttrLogInterface{0x22001, 0x400};
// Carried by the stored attributes of WebServiceStatus and VsDataModel, the two types here that
// have derived types. It differs from kStored by 0x2000 in the first word and in nothing else.
constexpr Flags kBaseStored{0x222143, 0x1000400};
constexpr Flags kStored{0x220143, 0x1000400};
// Used for one row, VsDataModel's "type", which is also the second constructor argument of that
// type.
constexpr Flags kConstructorArg{0x220109, 0x40000400};
// Used where the table gives a bool value with a String8 key: NetworkScope's "cluster" and
// VxlanSegment's "dvsPortGroup".
constexpr Flags kKeyedSet{0x1a20143, 0x1000400};
constexpr Flags kSoapMsgDisplay{0x20001, 0x410};
// For a descriptor built step by step with attrIs and not defined in one call. kSoapMsgDisplay is
// built the same way and differs by 0x10 in the second word.
constexpr Flags kIsOlderThan{0x20001, 0x400};
constexpr Flags kKey{0x200001, 0x400};
// The value of kKeyedSet with 0x8000000 added to the first word and 0x10000000 to the second. It
// belongs to the five collections of VS.
constexpr Flags kCollection{0x9a20143, 0x11000400};
constexpr Flags kEnumerator{0x20001, 0x40200400};

// Value types as the registry names them (by short name).
constexpr char const* kBool = "bool";
constexpr char const* kUnsigned = "unsigned int";
constexpr char const* kDouble = "double";
constexpr char const* kString8 = "String8";
constexpr char const* kName = "Name";
constexpr char const* kIpAddr = "IpAddr";
constexpr char const* kVniOrNone = "VniOrNone";

// The type object a short name of the tables stands for.
Qor::QorType* typeNamed(std::string const& shortName) {
    // These names lie outside the RuzizuVE namespace, so each is mapped by hand. A table entry
    // using another such type needs a line here, or it falls through to the lookup with the
    // RuzizuVE prefix.
    if (shortName == kBool) return Qor::Builtin<bool>::_fwkType();
    if (shortName == kUnsigned) return Qor::Builtin<unsigned int>::_fwkType();
    if (shortName == kDouble) return Qor::Builtin<double>::_fwkType();
    if (shortName == kString8) return Qor::Builtin<Qor::String8>::_fwkType();
    if (shortName == kName) return Qor::Name::_fwkType();
    if (shortName == kIpAddr) return Ovrix::IpAddr::_fwkType();
    if (shortName == kVniOrNone) return Vxlan::VniOrNone::_fwkType();
    if (shortName == "Entity") return Qor::Entity::_fwkType();
    // An empty name is how the tables say "no type". Returning null lets a test compare it
    // directly with the null key type of an attribute that has no key, and it must happen before
    // the prefix is added below.
    if (shortName.empty()) return nullptr;
    // Goes through the names bound at start-up, so "Cluster" is looked up as "RuzizuVE::Cluster".
    // Tests that use the result check it for null first where they depend on it.
    return Qor::QorType::typeNode(Qor::Name("RuzizuVE::" + shortName));
}

// The twenty type-object functions, module by module in declaration order.
struct TypeFunction {
    char const* name;
    // Static member functions and free functions have the same pointer type, so classes and
    // enumerations fit into one table.
    Qor::QorType* (*fn)();
};
// Thirteen entity types and seven enumerations. The tests that must cover the whole library walk
// this list, so a new type has to be added here, and the count in the names test changed with it.
std::vector<TypeFunction> const& typeFunctions() {
    static std::vector<TypeFunction> const all{
        {"WebServiceStatus", &WebServiceStatus::_fwkType},
        {"SoapResult", &_fwkType_SoapResult},
        {"SoapMsgType", &_fwkType_SoapMsgType},
        {"SoapStatus", &SoapStatus::_fwkType},
        {"RestStatus", &RestStatus::_fwkType},
        {"SessionState", &_fwkType_SessionState},
        {"SessionStatus", &SessionStatus::_fwkType},
        {"FTStatus", &_fwkType_FTStatus},
        {"VmType", &_fwkType_VmType},
        {"VsDataType", &_fwkType_VsDataType},
        {"ControlPlaneMode", &_fwkType_ControlPlaneMode},
        {"VsDataModel", &VsDataModel::_fwkType},
        {"Cluster", &Cluster::_fwkType},
        {"MulticastAddrRange", &MulticastAddrRange::_fwkType},
        {"NetworkScope", &NetworkScope::_fwkType},
        {"VniRange", &VniRange::_fwkType},
        {"VxlanSegment", &VxlanSegment::_fwkType},
        {"VsConfig", &VsConfig::_fwkType},
        {"VS", &VS::_fwkType},
        {"ViConfig", &ViConfig::_fwkType},
    };
    return all;
}

// ---- Order of registration ---------------------------------------------------

TEST(RegistrationAtLoad, EachModuleRegistersOnceInOrderAndItsClosingCallDoesNothing) {
    // One request for the reactor per module: the first type-object request
    // registers; the closing call of the start-up step finds the guard set.
    EXPECT_EQ(atLoad.globalCalls, 3u);
    EXPECT_EQ(atLoad.readinessTests, 3u);

    auto const spans = moduleSpans();
    auto const& modules = registrytables::modules();
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(spans.size(), modules.size());
    for (std::size_t m = 0; m < modules.size(); ++m) {
        SCOPED_TRACE(modules[m].name);
        auto const& span = spans[m];
        // Guards the two fixed positions read next.
        ASSERT_GE(span.size(), 2u);
        EXPECT_EQ(span[0], call("global"));
        EXPECT_EQ(span[1], call("isReady", "", "", 1));

        std::vector<std::string> registered;
        std::vector<std::string> expectedTypes;
        for (auto const& t : modules[m].types) expectedTypes.push_back(t.shortName);
        // The counts and the position of the last exit are gathered in a single pass, then judged
        // together after the loop.
        std::size_t namespaces = 0;
        std::size_t scopeExits = 0;
        // Zero also means that no exit was seen. It cannot be confused with a real position,
        // because index 0 of a span is the request for the reactor.
        std::size_t lastScopeExit = 0;
        for (std::size_t i = 0; i < span.size(); ++i) {
            if (span[i].call == "handleType") registered.push_back(span[i].type);
            if (span[i].call == "handleNameSpace") {
                ++namespaces;
                EXPECT_EQ(span[i], call("handleNameSpace", "", "RuzizuVE"));
            }
            if (span[i].call == "handleScopeExit") {
                ++scopeExits;
                lastScopeExit = i;
            }
        }
        EXPECT_EQ(registered, expectedTypes);
        EXPECT_EQ(namespaces, 1u);
        // A module with eight types must therefore show nine exits.
        EXPECT_EQ(scopeExits, expectedTypes.size() + 1);  // each type's and the namespace's
        // Stops the test before the subtraction in the next check could wrap below zero.
        ASSERT_GT(lastScopeExit, 0u);
        // Two exits in a row show the nesting: the last type's scope ends and the namespace's
        // follows with nothing registered in between.
        EXPECT_EQ(span[lastScopeExit - 1].call, "handleScopeExit")
            << "namespace closed after a type";

        // After the namespace closes the start-up step only binds the names:
        // its own call of the registration function leaves no trace.
        std::vector<Row> bindings(span.begin() + static_cast<std::ptrdiff_t>(lastScopeExit) + 1,
                                  span.end());
        // Bindings are expected in table order, with the short name as the type and the qualified
        // name as the name. The comparison runs to the end of the span, so any row left by the
        // closing call would show up as an extra one.
        std::vector<Row> expectedBindings;
        for (auto const& t : modules[m].types)
            expectedBindings.push_back(call("typeNodeIs", t.shortName, t.qualified()));
        EXPECT_TRUE(sameRows(bindings, expectedBindings));
    }
}

// Before registering, each module requests Qor::Entity's object and then its
// own in ASCII order of the short names; the creations show as enqueues in
// the base types' queues (enumerations have none), a base created by the
// first request for one of its derived types.
TEST(RegistrationAtLoad, TypeObjectsAreCreatedInNameOrderBeforeAnythingIsRegistered) {
    // The row is filed under the base type, whose queue grows, and the derived type stands in the
    // name field.
    auto enq = [](char const* base, char const* derived) {
        return call("derivedTypeQEnq", base, derived);
    };
    // In the first module RestStatus comes first among the entity types. Asking for it creates its
    // base, so WebServiceStatus enters Entity's queue before RestStatus enters that of
    // WebServiceStatus; the later request for WebServiceStatus itself then adds nothing. In the
    // second module Cluster brings in VsDataModel the same way, and VS comes before VniRange
    // because capital S sorts before small n in ASCII.
    std::vector<std::vector<Row>> const expected{
        {enq("Entity", "WebServiceStatus"), enq("WebServiceStatus", "RestStatus"),
         enq("Entity", "SessionStatus"), enq("WebServiceStatus", "SoapStatus")},
        {enq("Entity", "VsDataModel"), enq("VsDataModel", "Cluster"),
         enq("VsDataModel", "MulticastAddrRange"), enq("VsDataModel", "NetworkScope"),
         enq("Entity", "VS"), enq("VsDataModel", "VniRange"), enq("Entity", "VsConfig"),
         enq("VsDataModel", "VxlanSegment")},
        {enq("Entity", "ViConfig")},
    };
    auto const spans = moduleSpans();
    ASSERT_EQ(spans.size(), expected.size());
    for (std::size_t m = 0; m < spans.size(); ++m) {
        SCOPED_TRACE(registrytables::modules()[m].name);
        auto const& span = spans[m];
        auto ns = std::find_if(span.begin(), span.end(),
                               [](Row const& r) { return r.call == "handleNameSpace"; });
        ASSERT_NE(ns, span.end());
        // The range below starts two rows in, after the request and the readiness test. A
        // namespace row found any earlier would make it run backwards.
        ASSERT_GE(ns - span.begin(), 2);
        EXPECT_TRUE(sameRows(std::vector<Row>(span.begin() + 2, ns), expected[m]));
    }
}

// ---- Rows of one type per module --------------------------------------------

TEST(RegistrationAtLoad, SessionStatusRows) {
    // Qor::Entity's list, which every root type copies first.
    std::vector<std::pair<std::string, Qor::AttributeId>> const entityList{
        {"name", 2},
        {"zeroReferences", 5},
        {"isNondestructing", 6},
        {"qorNboAttrLogSaForMsgChannel", 153},
        {"qorHasAttrLogInterface", 154}};
    // copiesOf reads this same live list, so a change in it would alter the expected rows along
    // with the recorded ones. Checking it against literals first is what ties the copies down.
    EXPECT_EQ(namesAndIds(Qor::Entity::_fwkType()->attributes()), entityList);

    // The size is the compiler's own sizeof, so this row follows the class when a member is added,
    // while the attribute rows have to be updated by hand.
    std::vector<Row> expected{
        call("handleType", "SessionStatus", "Entity"),
        call("sizeIs", "SessionStatus", "", sizeof(SessionStatus)),
        call("isEntityIs", "SessionStatus", "", 1),
        call("hasGenericIfSupportIs", "SessionStatus", "", 1),
        call("constructorArgNameQEnq", "SessionStatus", "name"),
        call("constructorArgTypeQEnq", "SessionStatus", "Qor::Name"),
    };
    // The copies come before the type's own rows. The two definitions that follow reuse ids 6 and
    // 154 from the copied list; the type's new attributes start at 258.
    append(expected, copiesOf("SessionStatus", Qor::Entity::_fwkType()));
    append(
        expected,
        {
            define("SessionStatus", "isNondestructing", 6, kNondestructing, 0x0, kBool),
            define("SessionStatus", "qorHasAttrLogInterface", 154, kAttrLogInterface, 0x8, kBool),
            define("SessionStatus", "sessionState", 258, kStored, 0x2, "SessionState"),
            define("SessionStatus", "lastStateChangeTime", 259, kStored, 0x2, kDouble),
            call("handleScopeExit"),
        });
    EXPECT_TRUE(sameRows(typeRows("SessionStatus"), expected));
}

// The most varied of the record types: plain stored attributes, a keyed set, a function built step
// by step, and a key. It has no isNondestructing row of its own, since that definition is made by
// VsDataModel and arrives here as a copy.
TEST(RegistrationAtLoad, VxlanSegmentRows) {
    std::vector<Row> const rows = typeRows("VxlanSegment");
    std::vector<Row> expected{
        call("handleType", "VxlanSegment", "VsDataModel"),
        call("sizeIs", "VxlanSegment", "", sizeof(VxlanSegment)),
        call("isEntityIs", "VxlanSegment", "", 1),
        call("hasGenericIfSupportIs", "VxlanSegment", "", 1),
        call("constructorArgNameQEnq", "VxlanSegment", "name"),
        call("constructorArgTypeQEnq", "VxlanSegment", "Qor::Name"),
        call("constructorArgNameQEnq", "VxlanSegment", "type"),
        call("constructorArgTypeQEnq", "VxlanSegment", "RuzizuVE::VsDataType"),
    };
    // The copies: VsDataModel's whole list, its own definitions included.
    std::vector<Row> const copies = copiesOf("VxlanSegment", VsDataModel::_fwkType());
    std::vector<std::pair<std::string, Qor::AttributeId>> const baseList{
        {"name", 2},
        {"zeroReferences", 5},
        {"isNondestructing", 6},
        {"qorNboAttrLogSaForMsgChannel", 153},
        {"qorHasAttrLogInterface", 154},
        {"type", 258},
        {"displayName", 259},
        {"desc", 260},
        {"revision", 261}};
    // Pins the base's list for the same reason as the entity list above: the copies are computed
    // from it.
    EXPECT_EQ(namesAndIds(VsDataModel::_fwkType()->attributes()), baseList);
    append(expected, copies);
    // isOlderThan shows the step-by-step form. The old descriptor is removed, the new one is made
    // with no introspection flags, its argument is added, the flags are set to 0x8, and only then
    // is it entered in the type and handled. That is why the attrIs row carries 0x0 and the later
    // attributeQEnq and handleAttr rows carry 0x8. The argument type is written with its qualified
    // name, while value types use short names.
    append(
        expected,
        {
            define("VxlanSegment", "qorHasAttrLogInterface", 154, kAttrLogInterface, 0x8, kBool),
            define("VxlanSegment", "vni", 386, kStored, 0x2, kVniOrNone),
            define("VxlanSegment", "controlPlaneMode", 387, kStored, 0x2, "ControlPlaneMode"),
            define("VxlanSegment", "multicastIpAddr", 388, kStored, 0x2, kIpAddr),
            define("VxlanSegment", "networkScope", 389, kStored, 0x2, kString8),
            define("VxlanSegment", "dvsPortGroup", 390, kKeyedSet, 0x2, kBool, kString8),
            call("attrDel", "VxlanSegment", "isOlderThan"),
            attrRow("attrIs", "VxlanSegment", "isOlderThan", 391, kIsOlderThan, 0x0, kBool),
            call("argNameQEnq", "VxlanSegment", "rhs"),
            call("argTypeQEnq", "VxlanSegment", "RuzizuVE::VxlanSegment"),
            call("introspectionFlagsIs", "VxlanSegment", "isOlderThan", 0x8),
            attrRow("attributeQEnq", "VxlanSegment", "isOlderThan", 391, kIsOlderThan, 0x8, kBool),
            attrRow("handleAttr", "VxlanSegment", "isOlderThan", 391, kIsOlderThan, 0x8, kBool),
            call("handleAttrContextExit"),
            define("VxlanSegment", "fwkKey", 0, kKey, 0x0, kName),
            call("handleScopeExit"),
        });
    EXPECT_TRUE(sameRows(rows, expected));
}

// Writes out the longest sequence in the document by hand, so the generator rowsFor, which
// produces the same thirteen rows per collection for the schema test, has an independent
// counterpart.
TEST(RegistrationAtLoad, VsRowsWithItsFiveCollections) {
    std::vector<Row> expected{
        call("handleType", "VS", "Entity"),
        call("sizeIs", "VS", "", sizeof(VS)),
        call("isEntityIs", "VS", "", 1),
        call("hasGenericIfSupportIs", "VS", "", 1),
        call("constructorArgNameQEnq", "VS", "name"),
        call("constructorArgTypeQEnq", "VS", "Qor::Name"),
    };
    append(expected, copiesOf("VS", Qor::Entity::_fwkType()));
    append(expected, {
                         define("VS", "isNondestructing", 6, kNondestructing, 0x0, kBool),
                         define("VS", "qorHasAttrLogInterface", 154, kAttrLogInterface, 0x8, kBool),
                     });
    struct Collection {
        char const* name;
        Qor::AttributeId id;
        char const* member;
    };
    for (Collection const c :
         {Collection{"cluster", 258, "Cluster"},
          Collection{"multicastAddrRange", 259, "MulticastAddrRange"},
          Collection{"networkScope", 260, "NetworkScope"}, Collection{"vniRange", 261, "VniRange"},
          Collection{"vxlanSegment", 262, "VxlanSegment"}}) {
        // The attrIs row has no key type yet, because keyTypeIs supplies it next; the last two
        // descriptor rows show it. The rows for the key type, the arguments and the key
        // attribute's name do not say which collection they belong to, so only their position
        // between attrDel and handleAttrContextExit ties them to it.
        append(expected,
               {
                   call("attrDel", "VS", c.name),
                   attrRow("attrIs", "VS", c.name, c.id, kCollection, 0x0, c.member),
                   call("keyTypeIs", "VS", kName),
                   call("argNameQEnq", "VS", "name"),
                   call("argTypeQEnq", "VS", "Qor::Name"),
                   call("argNameQEnq", "VS", "type"),
                   call("argTypeQEnq", "VS", "RuzizuVE::VsDataType"),
                   call("keyAttrNameIs", "VS", "name"),
                   call("qorSettingIs", "VS", c.name, 0),
                   call("introspectionFlagsIs", "VS", c.name, 0x22),
                   attrRow("attributeQEnq", "VS", c.name, c.id, kCollection, 0x22, c.member, kName),
                   attrRow("handleAttr", "VS", c.name, c.id, kCollection, 0x22, c.member, kName),
                   call("handleAttrContextExit"),
               });
    }
    expected.push_back(call("handleScopeExit"));
    EXPECT_TRUE(sameRows(typeRows("VS"), expected));

    // Each collection is keyed by VS's own "name" (its copy of the entity's).
    Qor::QorType* const vs = VS::_fwkType();
    Qor::Ptr<Qor::QorAttr> const name = vs->attr(Qor::Name("name"));
    ASSERT_TRUE(name);
    // The owner tells the copy apart from the entity's descriptor of the same name. The loop below
    // compares key attributes with this pointer, so a collection keyed by the entity's own
    // descriptor would fail.
    EXPECT_EQ(name->owner(), vs);
    for (char const* c :
         {"cluster", "multicastAddrRange", "networkScope", "vniRange", "vxlanSegment"}) {
        SCOPED_TRACE(c);
        Qor::Ptr<Qor::QorAttr> const a = vs->attr(Qor::Name(c));
        // Checked before use, since the lines below read through the pointer.
        ASSERT_TRUE(a);
        EXPECT_EQ(a->keyAttr(), name);
        EXPECT_EQ(a->keyType().ptr(), Qor::Name::_fwkType());
        EXPECT_EQ(a->keyAttrName(), Qor::String8("name"));
        EXPECT_EQ(a->qorSetting(), 0u);
        EXPECT_EQ(a->argNames(), (std::vector<Qor::Name>{Qor::Name("name"), Qor::Name("type")}));
        EXPECT_EQ(a->argTypes(), (std::vector<Qor::Name>{Qor::Name("Qor::Name"),
                                                         Qor::Name("RuzizuVE::VsDataType")}));
    }
}

// An enumeration has no base, so no attributes are copied and the base name is empty. Each
// enumerator is defined as an attribute whose id is its value, here 0, 1 and 2, and whose value
// type is the enumeration itself.
TEST(RegistrationAtLoad, SessionStateRows) {
    std::vector<Row> const expected{
        call("handleType", "SessionState", ""),
        call("sizeIs", "SessionState", "", 4),
        call("isValueIs", "SessionState", "", 1),
        call("isEnumTypeIs", "SessionState", "", 1),
        call("hasGenericIfSupportIs", "SessionState", "", 1),
        define("SessionState", "stateUnknown", 0, kEnumerator, 0x0, "SessionState"),
        define("SessionState", "stateDisconnected", 1, kEnumerator, 0x0, "SessionState"),
        define("SessionState", "stateConnected", 2, kEnumerator, 0x0, "SessionState"),
        call("valAttrIs", "SessionState", "value"),
        call("handleScopeExit"),
    };
    EXPECT_TRUE(sameRows(typeRows("SessionState"), expected));
    Qor::QorType* const t = _fwkType_SessionState();
    // Needed before the comparison, which would also hold if both sides were null.
    ASSERT_TRUE(t->valAttr());
    EXPECT_EQ(t->valAttr(), t->attr(Qor::Name("value")));
}

// The one entity type created by the third module. Its own attributes take the ids 258 to 262,
// after the two redefinitions.
TEST(RegistrationAtLoad, ViConfigRows) {
    std::vector<Row> expected{
        call("handleType", "ViConfig", "Entity"),
        call("sizeIs", "ViConfig", "", sizeof(ViConfig)),
        call("isEntityIs", "ViConfig", "", 1),
        call("hasGenericIfSupportIs", "ViConfig", "", 1),
        call("constructorArgNameQEnq", "ViConfig", "name"),
        call("constructorArgTypeQEnq", "ViConfig", "Qor::Name"),
    };
    append(expected, copiesOf("ViConfig", Qor::Entity::_fwkType()));
    append(expected,
           {
               define("ViConfig", "isNondestructing", 6, kNondestructing, 0x0, kBool),
               define("ViConfig", "qorHasAttrLogInterface", 154, kAttrLogInterface, 0x8, kBool),
               define("ViConfig", "url", 258, kStored, 0x2, kString8),
               define("ViConfig", "username", 259, kStored, 0x2, kString8),
               define("ViConfig", "password", 260, kStored, 0x2, kString8),
               define("ViConfig", "autoVlan", 261, kStored, 0x2, kBool),
               define("ViConfig", "allowedVlans", 262, kStored, 0x2, kString8),
               call("handleScopeExit"),
           });
    EXPECT_TRUE(sameRows(typeRows("ViConfig"), expected));
}

// ---- Every type against its schema -------------------------------------------

enum class Via { define, create, collection };

struct OwnRow {
    // Selects the sequence of calls that rowsFor generates: one row for define, the step-by-step
    // form for create, and that form with key rows added for collection.
    Via via;
    char const* name;
    Qor::AttributeId id;
    char const* valueType;  // the result type of a function, the member type of a collection
    char const* keyType;
    Flags flags;
    std::uint32_t intro;
    // Argument names paired with their qualified type names, in the order they are queued. Empty
    // for attributes made by define.
    std::vector<std::pair<char const*, char const*>> args;
};

struct EntitySchema {
    char const* type;
    char const* base;
    std::size_t size;
    // True when the constructor takes a second argument, "type", after "name". This holds for
    // VsDataModel and the five types derived from it.
    bool typeArgument;
    // The ids expected in the base's list, in order. They are stated separately because the copied
    // rows themselves are computed from the live base.
    std::vector<Qor::AttributeId> copied;
    // In order of registration, which is the order the expected rows are generated in.
    std::vector<OwnRow> own;
};

struct EnumSchema {
    char const* type;
    // The position of a name is its value and its attribute id, so the order must not be changed
    // for looks.
    std::vector<char const*> enumerators;
};

// The key type is empty for plain attributes; the keyed sets pass one.
OwnRow def(char const* name, Qor::AttributeId id, char const* value, Flags f, std::uint32_t intro,
           char const* key = "") {
    return {Via::define, name, id, value, key, f, intro, {}};
}
// Appears in the schemas of the types directly under Entity. Types one level lower receive the
// result as a copy.
OwnRow nondestructing() { return def("isNondestructing", 6, kBool, kNondestructing, 0x0); }
// Unlike isNondestructing, this one is defined again by each entity type in the table, also when
// the base has already done so.
OwnRow attrLogInterface() {
    return def("qorHasAttrLogInterface", 154, kBool, kAttrLogInterface, 0x8);
}
// Takes the qualified name of the type itself, because the single argument "rhs" is of the same
// type as the owner.
OwnRow isOlderThan(Qor::AttributeId id, char const* self) {
    return {Via::create, "isOlderThan", id, kBool, "", kIsOlderThan, 0x8, {{"rhs", self}}};
}
// Registered last by the five record types. Its id is 0, so a search for it has to go by name or
// flags and not by a non-zero id.
OwnRow fwkKey() { return def("fwkKey", 0, kName, kKey, 0x0); }
// The five collections differ in name, id and member type alone; the key, flags and creation
// arguments are common to them.
OwnRow collection(char const* name, Qor::AttributeId id, char const* member) {
    return {Via::collection,
            name,
            id,
            member,
            kName,
            kCollection,
            0x22,
            {{"name", "Qor::Name"}, {"type", "RuzizuVE::VsDataType"}}};
}

std::vector<Qor::AttributeId> const kRootCopies{2, 5, 6, 153, 154};
// Qor::Entity's five ids followed by the eleven that WebServiceStatus adds, 258 to 268.
// WebServiceStatus defines 6 and 154 again, yet each id stands here once and in its old position:
// the new definition takes the place of the copy.
std::vector<Qor::AttributeId> const kWebServiceCopies{2,   5,   6,   153, 154, 258, 259, 260,
                                                      261, 262, 263, 264, 265, 266, 267, 268};
// The five root ids and VsDataModel's own four, matching the list of names spelled out in the
// VxlanSegment test.
std::vector<Qor::AttributeId> const kRecordCopies{2, 5, 6, 153, 154, 258, 259, 260, 261};

// New ids start at 258 for a type directly under Entity and at 386 for a type one level lower,
// which is 128 further on. So Cluster's first attribute has id 386 although the last one it copied
// has 261. A new attribute must take the id the registration gives it, placed in the list where it
// is registered.
std::vector<EntitySchema> const& entitySchemas() {
    static std::vector<EntitySchema> const all{
        {"WebServiceStatus",
         "Entity",
         sizeof(WebServiceStatus),
         false,
         kRootCopies,
         {nondestructing(), attrLogInterface(),
          def("lastStateChange", 258, kDouble, kBaseStored, 0x2),
          def("lastMsgSent", 259, kString8, kBaseStored, 0x2),
          def("timeOfLastMsg", 260, kDouble, kBaseStored, 0x2),
          def("responseTimeForLastMsg", 261, kDouble, kBaseStored, 0x2),
          def("lastSuccessfulMsg", 262, kString8, kBaseStored, 0x2),
          def("numSuccessfulMsg", 263, kUnsigned, kBaseStored, 0x2),
          def("lastFailedMsg", 264, kString8, kBaseStored, 0x2),
          def("numFailedMsg", 265, kUnsigned, kBaseStored, 0x2),
          def("lastSuccessfulMsgTime", 266, kDouble, kBaseStored, 0x2),
          def("lastFailedMsgTime", 267, kDouble, kBaseStored, 0x2),
          def("lastErrorCode", 268, kString8, kBaseStored, 0x2)}},
        {"SoapStatus",
         "WebServiceStatus",
         sizeof(SoapStatus),
         false,
         kWebServiceCopies,
         {attrLogInterface(),
          {Via::create,
           "soapMsgDisplay",
           386,
           kString8,
           "",
           kSoapMsgDisplay,
           0x8,
           {{"soapMsg", "RuzizuVE::SoapMsgType"}}}}},
        {"RestStatus",
         "WebServiceStatus",
         sizeof(RestStatus),
         false,
         kWebServiceCopies,
         {attrLogInterface()}},
        {"SessionStatus",
         "Entity",
         sizeof(SessionStatus),
         false,
         kRootCopies,
         {nondestructing(), attrLogInterface(),
          def("sessionState", 258, "SessionState", kStored, 0x2),
          def("lastStateChangeTime", 259, kDouble, kStored, 0x2)}},
        {"VsDataModel",
         "Entity",
         sizeof(VsDataModel),
         true,
         kRootCopies,
         {nondestructing(), attrLogInterface(),
          def("type", 258, "VsDataType", kConstructorArg, 0x2),
          def("displayName", 259, kString8, kBaseStored, 0x2),
          def("desc", 260, kString8, kBaseStored, 0x2),
          def("revision", 261, kUnsigned, kBaseStored, 0x2)}},
        {"Cluster",
         "VsDataModel",
         sizeof(Cluster),
         true,
         kRecordCopies,
         {attrLogInterface(), def("dvs", 386, kString8, kStored, 0x2),
          def("datacenter", 387, kString8, kStored, 0x2), isOlderThan(388, "RuzizuVE::Cluster"),
          fwkKey()}},
        {"MulticastAddrRange",
         "VsDataModel",
         sizeof(MulticastAddrRange),
         true,
         kRecordCopies,
         {attrLogInterface(), def("begin", 386, kIpAddr, kStored, 0x2),
          def("end", 387, kIpAddr, kStored, 0x2), isOlderThan(388, "RuzizuVE::MulticastAddrRange"),
          fwkKey()}},
        {"NetworkScope",
         "VsDataModel",
         sizeof(NetworkScope),
         true,
         kRecordCopies,
         {attrLogInterface(), def("dataCenter", 386, kString8, kStored, 0x2),
          def("cluster", 387, kBool, kKeyedSet, 0x2, kString8),
          isOlderThan(388, "RuzizuVE::NetworkScope"), fwkKey()}},
        {"VniRange",
         "VsDataModel",
         sizeof(VniRange),
         true,
         kRecordCopies,
         {attrLogInterface(), def("begin", 386, kUnsigned, kStored, 0x2),
          def("end", 387, kUnsigned, kStored, 0x2), isOlderThan(388, "RuzizuVE::VniRange"),
          fwkKey()}},
        {"VxlanSegment",
         "VsDataModel",
         sizeof(VxlanSegment),
         true,
         kRecordCopies,
         {attrLogInterface(), def("vni", 386, kVniOrNone, kStored, 0x2),
          def("controlPlaneMode", 387, "ControlPlaneMode", kStored, 0x2),
          def("multicastIpAddr", 388, kIpAddr, kStored, 0x2),
          def("networkScope", 389, kString8, kStored, 0x2),
          def("dvsPortGroup", 390, kBool, kKeyedSet, 0x2, kString8),
          isOlderThan(391, "RuzizuVE::VxlanSegment"), fwkKey()}},
        {"VsConfig",
         "Entity",
         sizeof(VsConfig),
         false,
         kRootCopies,
         {nondestructing(), attrLogInterface(), def("url", 258, kString8, kStored, 0x2),
          def("username", 259, kString8, kStored, 0x2),
          def("password", 260, kString8, kStored, 0x2)}},
        {"VS",
         "Entity",
         sizeof(VS),
         false,
         kRootCopies,
         {nondestructing(), attrLogInterface(), collection("cluster", 258, "Cluster"),
          collection("multicastAddrRange", 259, "MulticastAddrRange"),
          collection("networkScope", 260, "NetworkScope"), collection("vniRange", 261, "VniRange"),
          collection("vxlanSegment", 262, "VxlanSegment")}},
        {"ViConfig",
         "Entity",
         sizeof(ViConfig),
         false,
         kRootCopies,
         {nondestructing(), attrLogInterface(), def("url", 258, kString8, kStored, 0x2),
          def("username", 259, kString8, kStored, 0x2),
          def("password", 260, kString8, kStored, 0x2), def("autoVlan", 261, kBool, kStored, 0x2),
          def("allowedVlans", 262, kString8, kStored, 0x2)}},
    };
    return all;
}

// The tests derive the ids from the positions: "hybrid" is second in ControlPlaneMode and is
// therefore expected with id 1.
std::vector<EnumSchema> const& enumSchemas() {
    static std::vector<EnumSchema> const all{
        {"SoapResult", {"soapSuccess", "soapError"}},
        {"SoapMsgType",
         {"unknownSoapMsg", "checkForUpdatesMsg", "createCollectorForEventsMsg", "createFilterMsg",
          "fetchDvPortsMsg", "refreshDvPortsMsg", "loginMsg", "setCollectorPageMsg",
          "retrievePropMsg", "retrieveServiceContMsg", "queryNetworkMsg", "currentTimeMsg"}},
        {"SessionState", {"stateUnknown", "stateDisconnected", "stateConnected"}},
        {"FTStatus", {"ftDisabled", "ftActive", "ftStandby"}},
        {"VmType", {"vmStandard", "vmKernel"}},
        {"VsDataType",
         {"unknownVsDataType", "heartBeatType", "clusterType", "multicastAddrRangeType",
          "networkScopeType", "vniRangeType", "vxlanSegmentType", "batchedVsDataType"}},
        {"ControlPlaneMode", {"multicast", "hybrid", "unicast"}},
    };
    return all;
}

// The calls a registration makes for one of its own rows.
std::vector<Row> rowsFor(std::string const& type, OwnRow const& r) {
    // One row, because the call creates and enters the descriptor by itself.
    if (r.via == Via::define)
        return {define(type, r.name, r.id, r.flags, r.intro, r.valueType, r.keyType)};
    // The descriptor begins without introspection flags and, for a collection, without a key type.
    // Both arrive through later rows. In all, isOlderThan gives eight rows and a collection of VS
    // thirteen.
    std::vector<Row> rows{call("attrDel", type, r.name),
                          attrRow("attrIs", type, r.name, r.id, r.flags, 0x0, r.valueType)};
    if (r.via == Via::collection) rows.push_back(call("keyTypeIs", type, r.keyType));
    for (auto const& [argName, argType] : r.args) {
        rows.push_back(call("argNameQEnq", type, argName));
        rows.push_back(call("argTypeQEnq", type, argType));
    }
    // The key attribute is named after the arguments have been queued. All collections in the
    // table are keyed by "name".
    if (r.via == Via::collection) {
        rows.push_back(call("keyAttrNameIs", type, "name"));
        rows.push_back(call("qorSettingIs", type, r.name, 0));
    }
    rows.push_back(call("introspectionFlagsIs", type, r.name, r.intro));
    // By this point the flags and the key type have been set, so the row shows the finished
    // descriptor. The handleAttr row below repeats it with another call name.
    Row const listed =
        attrRow("attributeQEnq", type, r.name, r.id, r.flags, r.intro, r.valueType, r.keyType);
    rows.push_back(listed);
    Row handled = listed;
    handled.call = "handleAttr";
    rows.push_back(handled);
    rows.push_back(call("handleAttrContextExit"));
    return rows;
}

// Compares the recorded calls first and then the state of the type object, so a failure shows
// whether the calls were wrong or their effect was.
TEST(RegistrationAtLoad, EveryEntityTypeMatchesItsSchema) {
    for (EntitySchema const& s : entitySchemas()) {
        SCOPED_TRACE(s.type);
        Qor::QorType* const type = typeNamed(s.type);
        Qor::QorType* const base = typeNamed(s.base);
        // A failed ASSERT leaves the whole test, so the types after the failing one in the table
        // are not checked in that run.
        ASSERT_NE(type, nullptr);
        ASSERT_NE(base, nullptr);

        std::vector<Row> expected{call("handleType", s.type, s.base),
                                  call("sizeIs", s.type, "", s.size),
                                  call("isEntityIs", s.type, "", 1),
                                  call("hasGenericIfSupportIs", s.type, "", 1),
                                  call("constructorArgNameQEnq", s.type, "name"),
                                  call("constructorArgTypeQEnq", s.type, "Qor::Name")};
        // Must stay between the "name" argument and the copies, since the comparison is by
        // position.
        if (s.typeArgument) {
            expected.push_back(call("constructorArgNameQEnq", s.type, "type"));
            expected.push_back(call("constructorArgTypeQEnq", s.type, "RuzizuVE::VsDataType"));
        }
        std::vector<Qor::AttributeId> copiedIds;
        for (auto const& a : base->attributes()) copiedIds.push_back(a->id());
        // Gives the copied rows their value as a check: without it, an attribute dropped from the
        // base would vanish from both sides of the comparison.
        EXPECT_EQ(copiedIds, s.copied) << "the base's list";
        append(expected, copiesOf(s.type, base));
        for (OwnRow const& r : s.own) append(expected, rowsFor(s.type, r));
        expected.push_back(call("handleScopeExit"));
        EXPECT_TRUE(sameRows(typeRows(s.type), expected));

        // What the type object holds afterwards.
        EXPECT_EQ(type->base(), base);
        EXPECT_EQ(type->size(), s.size);
        EXPECT_TRUE(type->isEntity());
        EXPECT_TRUE(type->hasGenericIfSupport());
        EXPECT_FALSE(type->isValue());
        EXPECT_FALSE(type->isEnumType());
        std::vector<Qor::Name> const names =
            s.typeArgument ? std::vector<Qor::Name>{Qor::Name("name"), Qor::Name("type")}
                           : std::vector<Qor::Name>{Qor::Name("name")};
        std::vector<Qor::Name> const types =
            s.typeArgument ? std::vector<Qor::Name>{Qor::Name("Qor::Name"), Qor::Name("RuzizuVE::VsDataType")}
                           : std::vector<Qor::Name>{Qor::Name("Qor::Name")};
        EXPECT_EQ(type->constructorArgNames(), names);
        EXPECT_EQ(type->constructorArgTypes(), types);
        // Looks each attribute up by name on the live type. The recorded rows prove what was asked
        // for; this proves what the descriptor now holds.
        for (OwnRow const& r : s.own) {
            SCOPED_TRACE(r.name);
            Qor::Ptr<Qor::QorAttr> const a = type->attr(Qor::Name(r.name));
            ASSERT_TRUE(a);
            // The type must be the owner even for names that also exist in its base, such as
            // qorHasAttrLogInterface.
            EXPECT_EQ(a->owner(), type);
            EXPECT_EQ(a->id(), r.id);
            // The extra parentheses keep the preprocessor from taking the comma inside the braces
            // as a separator between macro arguments.
            EXPECT_EQ(a->flags(), (Qor::QorAttr::AttrFlags{r.flags.first, r.flags.second}));
            EXPECT_EQ(a->introspectionFlags().value, r.intro);
            EXPECT_EQ(a->valueType().ptr(), typeNamed(r.valueType));
            // For an attribute without a key, both sides are null.
            EXPECT_EQ(a->keyType().ptr(), typeNamed(r.keyType));
            std::vector<Qor::Name> argNames, argTypes;
            for (auto const& [n, t] : r.args) {
                argNames.emplace_back(n);
                argTypes.emplace_back(t);
            }
            EXPECT_EQ(a->argNames(), argNames);
            EXPECT_EQ(a->argTypes(), argTypes);
        }
        // Every name of the type's list is its own descriptor, listed once.
        std::vector<std::string> listed;
        for (auto const& a : type->attributes()) {
            EXPECT_EQ(a->owner(), type) << a->name();
            listed.push_back(a->name().str());
        }
        // Sorting brings equal names together, which adjacent_find needs. If a redefined
        // isNondestructing were listed beside its copy, the name would appear twice and the search
        // would stop before the end.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end());
    }
}

// As for entities, checks the calls and then the type object, but with no base and no copied
// attributes to account for.
TEST(RegistrationAtLoad, EveryEnumerationMatchesItsSchema) {
    for (EnumSchema const& s : enumSchemas()) {
        SCOPED_TRACE(s.type);
        Qor::QorType* const type = typeNamed(s.type);
        ASSERT_NE(type, nullptr);
        std::vector<Row> expected{call("handleType", s.type, ""), call("sizeIs", s.type, "", 4),
                                  call("isValueIs", s.type, "", 1),
                                  call("isEnumTypeIs", s.type, "", 1),
                                  call("hasGenericIfSupportIs", s.type, "", 1)};
        for (std::size_t i = 0; i < s.enumerators.size(); ++i)
            expected.push_back(define(s.type, s.enumerators[i], static_cast<Qor::AttributeId>(i),
                                      kEnumerator, 0x0, s.type));
        expected.push_back(call("valAttrIs", s.type, "value"));
        expected.push_back(call("handleScopeExit"));
        EXPECT_TRUE(sameRows(typeRows(s.type), expected));

        EXPECT_EQ(type->base(), nullptr);
        EXPECT_EQ(type->size(), 4u);
        EXPECT_TRUE(type->isValue());
        EXPECT_TRUE(type->isEnumType());
        EXPECT_TRUE(type->hasGenericIfSupport());
        EXPECT_FALSE(type->isEntity());
        EXPECT_TRUE(type->constructorArgNames().empty());
        // "value" comes with the enumeration kind; the registration points
        // the type at it.
        ASSERT_TRUE(type->valAttr());
        EXPECT_EQ(type->valAttr(), type->attr(Qor::Name("value")));
        // The id 1 is shared with the second enumerator, for instance "stateDisconnected" in
        // SessionState. Ids are thus not unique within an enumeration type, and the attributes
        // here are found by name.
        EXPECT_EQ(type->valAttr()->id(), 1);
        EXPECT_EQ(type->valAttr()->valueType().ptr(), type);
        for (std::size_t i = 0; i < s.enumerators.size(); ++i) {
            Qor::Ptr<Qor::QorAttr> const a = type->attr(Qor::Name(s.enumerators[i]));
            ASSERT_TRUE(a) << s.enumerators[i];
            EXPECT_EQ(a->id(), static_cast<Qor::AttributeId>(i));
            EXPECT_EQ(a->valueType().ptr(), type);
        }
    }
}

// ---- Names, caches, type objects ---------------------------------------------

TEST(TypeNames, AllTwentyBoundToTheirTypeObjects) {
    // Catches an entry lost from the table, which the loop by itself would not notice.
    ASSERT_EQ(typeFunctions().size(), 20u);
    for (TypeFunction const& t : typeFunctions()) {
        std::string const qualified = std::string("RuzizuVE::") + t.name;
        SCOPED_TRACE(qualified);
        Qor::QorType* const bound = Qor::QorType::typeNode(Qor::Name(qualified));
        ASSERT_NE(bound, nullptr);
        // The name must lead to the same object as the function does, not to an equal one.
        EXPECT_EQ(bound, t.fn());
        EXPECT_EQ(bound->shortName(), Qor::Name(t.name));
    }
}

// Matches slot i of each module's cache with row i of that module's table. The order of the rows
// is therefore part of what is checked, and a row moved in one place has to be moved in the other.
TEST(DescriptorCache, EachSlotHoldsTheDescriptorOfItsRow) {
    struct Cache {
        Qor::QorAttr* const* (*slots)();
        std::size_t count;
    };
    std::vector<Cache> const caches{
        {&RuzizuVE::testing::qorAttrCacheVeredeCommonTypes, detail::qorAttrCacheSlotsVeredeCommonTypes},
        {&RuzizuVE::testing::qorAttrCacheVeredeVsTypes, detail::qorAttrCacheSlotsVeredeVsTypes},
        {&RuzizuVE::testing::qorAttrCacheRuzizuVeTypes, detail::qorAttrCacheSlotsRuzizuVeTypes}};
    auto const& modules = registrytables::modules();
    // The loop pairs the two lists by index, so the entries of caches must follow the order of the
    // module table.
    ASSERT_EQ(caches.size(), modules.size());
    for (std::size_t m = 0; m < modules.size(); ++m) {
        SCOPED_TRACE(modules[m].name);
        auto const& rows = modules[m].cache;
        // Has to come before any slot is read: the cache is a bare pointer, and this count is what
        // keeps the index within it.
        ASSERT_EQ(caches[m].count, rows.size());
        Qor::QorAttr* const* slots = caches[m].slots();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Rows are numbered from 1 in the message, slots from 0 in the code, so "row 5" means
            // slots[4].
            SCOPED_TRACE(::testing::Message()
                         << "row " << i + 1 << " " << rows[i].type << "." << rows[i].attribute);
            Qor::QorType* const type = typeNamed(rows[i].type);
            ASSERT_NE(type, nullptr);
            // Stops before the owner and the name are read through the pointer.
            ASSERT_NE(slots[i], nullptr);
            // Compares addresses: the slot must hold the very descriptor the type finds under that
            // name.
            EXPECT_EQ(slots[i], type->attr(Qor::Name(rows[i].attribute)).ptr());
            EXPECT_EQ(slots[i]->owner(), type);
            EXPECT_EQ(slots[i]->name(), Qor::Name(rows[i].attribute));
        }
    }
}

// Asks each function twice and expects the same address, then checks the parts of the object that
// bear on its lifetime.
TEST(TypeObjects, OneObjectPerTypeThatNothingDeletes) {
    for (TypeFunction const& t : typeFunctions()) {
        SCOPED_TRACE(t.name);
        Qor::QorType* const type = t.fn();
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(t.fn(), type);
        EXPECT_TRUE(type->isNondestructing());
        EXPECT_EQ(type->enclosing(), nullptr);
        EXPECT_EQ(type->typeFlags().first, 0u);
        EXPECT_EQ(type->typeFlags().second, 0u);
        // Counted pointers come and go without reaching the object's end.
        std::uint32_t const word = type->referenceWord();
        { Qor::Ptr<Qor::QorType> const held(type); }
        // The pointer in the inner block has already been destroyed here, so a reference it took
        // and did not give back would show as a changed word.
        EXPECT_EQ(type->referenceWord(), word);
    }
}

TEST(TypeObjects, BaseTypesAndDerivedTypeQueues) {
    // Each queue in the order its types were created.
    std::vector<std::pair<char const*, std::vector<char const*>>> const queues{
        {"Entity",
         {"WebServiceStatus", "SessionStatus", "VsDataModel", "VS", "VsConfig", "ViConfig"}},
        {"WebServiceStatus", {"RestStatus", "SoapStatus"}},
        {"VsDataModel",
         {"Cluster", "MulticastAddrRange", "NetworkScope", "VniRange", "VxlanSegment"}},
    };
    // Returns names in queue order, so the comparison covers the order of creation too. Entity's
    // queue runs across all three modules, in the same order as the enqueues expected in the
    // creation test.
    auto queueOf = [](Qor::QorType const* t) {
        std::vector<std::string> names;
        for (auto const& d : t->derivedTypes()) names.push_back(shortNameOf(d.ptr()));
        return names;
    };
    for (auto const& [base, derived] : queues) {
        SCOPED_TRACE(base);
        EXPECT_EQ(queueOf(typeNamed(base)),
                  std::vector<std::string>(derived.begin(), derived.end()));
    }
    for (auto const& module : registrytables::modules()) {
        for (auto const& t : module.types) {
            SCOPED_TRACE(t.shortName);
            Qor::QorType* const type = typeNamed(t.shortName);
            ASSERT_NE(type, nullptr);
            // An enumeration is expected to have no base, whatever the table says for it.
            EXPECT_EQ(type->base(), t.isEntity() ? typeNamed(t.base) : nullptr);
            // A type counts as a base if it heads one of the queues above. A new base type has to
            // be added there, or the check below will demand that its queue be empty.
            bool const isBase = std::any_of(queues.begin(), queues.end(), [&](auto const& q) {
                return t.shortName == std::string(q.first);
            });
            if (!isBase) {
                EXPECT_TRUE(type->derivedTypes().empty());
            }
        }
    }
}

// Takes its baseline at the start of the test and not from the snapshot, because other tests may
// have run in between. Twenty further requests must leave both counters where they were.
TEST(TypeObjects, LaterRequestsNeitherAskForTheReactorNorRegister) {
    unsigned int const calls = Qor::testing::reactorGlobalCalls();
    std::size_t const events = Qor::testing::registryEvents().size();
    for (TypeFunction const& t : typeFunctions()) t.fn();
    EXPECT_EQ(Qor::testing::reactorGlobalCalls(), calls);
    EXPECT_EQ(Qor::testing::registryEvents().size(), events);
}

// ---- Creation by name and factories ------------------------------------------

template <class T>
void expectNew(T const* e, char const* name) {
    // In a helper, a failed ASSERT returns from the helper alone. The caller carries on, and has
    // to test the pointer itself before using it.
    ASSERT_NE(e, nullptr);
    // The one reference is the pointer the caller holds, so nothing else may have kept the new
    // entity.
    EXPECT_EQ(e->referenceWord(), 1u);
    EXPECT_EQ(e->name(), Qor::Name(name));
    EXPECT_FALSE(e->parent());
    // Shows that the object is of exactly the type asked for and not of one derived from it.
    EXPECT_EQ(e->fwkType(), T::_fwkType());
    EXPECT_EQ(e->qorNotifieeList().count(), 0u);
}

// Takes the base class, so SoapStatus and RestStatus share the check of the attributes they
// inherit.
void expectWebServiceDefaults(WebServiceStatus const& s) {
    for (double d : {s.lastStateChange(), s.timeOfLastMsg(), s.responseTimeForLastMsg(),
                     s.lastSuccessfulMsgTime(), s.lastFailedMsgTime()})
        EXPECT_EQ(d, 0.0);
    EXPECT_EQ(s.numSuccessfulMsg(), 0u);
    EXPECT_EQ(s.numFailedMsg(), 0u);
    for (Qor::String8 const& t :
         {s.lastMsgSent(), s.lastSuccessfulMsg(), s.lastFailedMsg(), s.lastErrorCode()})
        EXPECT_TRUE(t.empty()) << t;
}
// The two templates below choose among these overloads by the entity type. A type newly passed to
// them needs an overload of its own.
void expectDefaults(SoapStatus const& s) { expectWebServiceDefaults(s); }
void expectDefaults(RestStatus const& s) { expectWebServiceDefaults(s); }
void expectDefaults(SessionStatus const& s) {
    // stateUnknown is the enumerator with value 0.
    EXPECT_EQ(s.sessionState(), stateUnknown);
    EXPECT_EQ(s.lastStateChangeTime(), 0.0);
}
void expectDefaults(VsConfig const& c) {
    EXPECT_TRUE(c.url().empty());
    EXPECT_TRUE(c.username().empty());
    EXPECT_TRUE(c.password().empty());
}
// A new VS has five empty collections.
void expectDefaults(VS const& vs) {
    EXPECT_EQ(vs.clusterCount(), 0u);
    EXPECT_EQ(vs.multicastAddrRangeCount(), 0u);
    EXPECT_EQ(vs.networkScopeCount(), 0u);
    EXPECT_EQ(vs.vniRangeCount(), 0u);
    EXPECT_EQ(vs.vxlanSegmentCount(), 0u);
}
void expectDefaults(ViConfig const& c) {
    EXPECT_TRUE(c.url().empty());
    EXPECT_TRUE(c.username().empty());
    EXPECT_TRUE(c.password().empty());
    // The two defaults that are not zero or empty: autoVlan starts out true, and allowedVlans
    // covers the whole range of usable VLAN ids. An entity that was merely zeroed would fail here.
    EXPECT_TRUE(c.autoVlan());
    EXPECT_EQ(c.allowedVlans(), Qor::String8("1-4094"));
}

// Creates the same name twice and expects two different entities, which rules out a lookup that
// returns an existing one. T cannot be deduced from the arguments, so callers name it.
template <class T>
void expectCreatedByName(char const* qualified, Qor::Dir* dir) {
    SCOPED_TRACE(::testing::Message() << qualified << (dir ? " with a directory" : " without"));
    Qor::QorType* const type = Qor::QorType::typeNode(Qor::Name(qualified));
    // Makes sure the name leads to T's own type object before anything is created through it.
    ASSERT_EQ(type, T::_fwkType());
    Qor::Ptr<Qor::Entity> const a = type->newEntity(Qor::Name("made"), dir);
    Qor::Ptr<Qor::Entity> const b = type->newEntity(Qor::Name("made"), dir);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(a, b);
    for (Qor::Entity* e : {a.ptr(), b.ptr()}) {
        // newEntity returns the common base class, so the cast is what proves the concrete type.
        // If it gives null, expectNew reports the failure and the defaults are skipped.
        T const* const t = dynamic_cast<T const*>(e);
        expectNew(t, "made");
        if (t) expectDefaults(*t);
    }
}

// Runs each creation without and with a directory, and checks that the entities come out alike and
// that the directory is left unchanged.
TEST(CreationByName, GivesANewEntityOfTheTypeAndIgnoresTheDirectory) {
    auto const dir = Qor::newCounted<Qor::Dir>(Qor::Name("dir"));
    std::uint32_t const dirWord = dir->referenceWord();
    // The cast gives both elements the type Qor::Dir*. A bare nullptr beside a Dir pointer would
    // keep the list's element type from being deduced.
    for (Qor::Dir* d : {static_cast<Qor::Dir*>(nullptr), dir.ptr()}) {
        expectCreatedByName<VsConfig>("RuzizuVE::VsConfig", d);
        expectCreatedByName<VS>("RuzizuVE::VS", d);
        expectCreatedByName<ViConfig>("RuzizuVE::ViConfig", d);
    }
    // The entities made above are gone by now, so a different word would mean that a reference to
    // the directory had been kept or lost.
    EXPECT_EQ(dir->referenceWord(), dirWord);
    EXPECT_FALSE(dir->parent());
}

// Covers the remaining seventeen types, enumerations and base types included. SoapStatus,
// RestStatus and SessionStatus are among them: they have factories, tested below, but cannot be
// made by name.
TEST(CreationByName, EveryOtherTypeCreatesNothing) {
    for (TypeFunction const& t : typeFunctions()) {
        std::string const name = t.name;
        if (name == "VsConfig" || name == "VS" || name == "ViConfig") continue;
        SCOPED_TRACE(name);
        EXPECT_FALSE(t.fn()->newEntity(Qor::Name("made"), nullptr));
    }
}

// The counterpart of expectCreatedByName for the factory functions. These return a pointer to the
// concrete type, so no cast is needed. T appears only inside T::Ptr, where it cannot be deduced,
// so each call names it.
template <class T>
void expectFactory(typename T::Ptr (*factory)(Qor::Name)) {
    SCOPED_TRACE(T::_fwkType()->shortName().str());
    typename T::Ptr const a = factory(Qor::Name("made"));
    typename T::Ptr const b = factory(Qor::Name("made"));
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    // Two calls with the same name must give two entities, just as with creation by name.
    EXPECT_NE(a, b);
    for (T* e : {a.ptr(), b.ptr()}) {
        expectNew<T>(e, "made");
        expectDefaults(*e);
    }
}

// For VS, VsConfig and ViConfig this repeats the checks made on creation by name, so both ways of
// making them are held to the same defaults.
TEST(Factories, GiveANewEntityWithItsDefaultsNoParentAndOneReference) {
    expectFactory<SoapStatus>(&soapStatusFactory);
    expectFactory<RestStatus>(&restStatusFactory);
    expectFactory<SessionStatus>(&sessionStatusFactory);
    expectFactory<VS>(&vSFactory);
    expectFactory<VsConfig>(&vsConfigFactory);
    expectFactory<ViConfig>(&viConfigFactory);
}

}  // namespace
