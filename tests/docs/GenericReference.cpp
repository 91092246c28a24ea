// Prints docs/generic.md: the generic interface as a client reaches it.
//
// The per-type tables expand the attribute tables (as TypeReference.cpp
// does) and read the type registry; every identifier is checked against the
// interface's own attributeId, every signature named here is checked by the
// compiler, and every result and error text shown is what the library
// answered while this ran.  The prose is written here, beside the facts it
// states, and a fact that no longer holds stops the generator.

#include <RuzizuVE/generic/RuzizuVeTypes.h>
#include <RuzizuVE/generic/VeredeCommonTypes.h>
#include <RuzizuVE/generic/VeredeVsTypes.h>

#include <Qor/EntityRef.h>
#include <Qor/GenericValue.h>
#include <Qor/QorType.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "ReferenceSupport.h"

namespace {

using docs::line;
using docs::require;
using Qor::AttributeId;
using Qor::GenericIf;
using Qor::Ptr;
using Op = GenericIf::AttributeOp;
using GPtr = Ptr<GenericIf>;
using GConst = Ptr<GenericIf const>;

// ---- Boxing helpers ------------------------------------------------------------

template <class V>
GPtr box(V const& v, bool isConst = false) {
    return Qor::detail::valueTypeOf<V>()->genericIf(static_cast<void const*>(&v), isConst);
}
template <class E>
GPtr boxEnum(E v) {
    return RuzizuVE::qorEnumType(static_cast<E*>(nullptr))->genericIf(static_cast<void const*>(&v), false);
}
GPtr list(std::vector<GPtr> items) {
    GenericIf::List l;
    for (auto& i : items) l.enq(i);
    return GenericIf::List::_fwkType()->genericIf(static_cast<void const*>(&l), false);
}
template <class T>
GPtr boxEntity(Ptr<T> const& e, bool isConst = false) {
    return T::_fwkType()->genericIf(static_cast<Qor::PtrInterface*>(e.ptr()), isConst);
}
std::string typeOf(Ptr<Qor::QorType> const& t) { return t ? "`" + t->shortName().str() + "`" : "none"; }

// ---- Per-type tables -----------------------------------------------------------

struct Row {
    AttributeId id;
    std::string name;
    std::string kind;
    std::string index;
    std::string value;
};
using Rows = std::vector<Row>;

Ptr<Qor::QorAttr> registered(Qor::QorType* t, char const* name) {
    Ptr<Qor::QorAttr> a = t->attr(Qor::Name(name));
    require(bool(a), "every row of a table is registered under its name");
    return a;
}

#define DOCS_G_STORED(O, I, V, N, M, H, D, X)                                                    \
    rows.push_back({I, #N, "stored", "none", typeOf(registered(RuzizuVE::O::_fwkType(), #N)->valueType())});
#define DOCS_G_FIXED(O, I, V, N)                                                                 \
    rows.push_back({I, #N, "fixed", "none", typeOf(registered(RuzizuVE::O::_fwkType(), #N)->valueType())});
#define DOCS_G_SET(O, I, K, N, ...)                                                              \
    rows.push_back({I, #N, "keyed set", typeOf(registered(RuzizuVE::O::_fwkType(), #N)->keyType()) + " key", \
                    typeOf(registered(RuzizuVE::O::_fwkType(), #N)->valueType())});
#define DOCS_G_COLLECTION(O, I, M, N, ...)                                                       \
    rows.push_back({I, #N, "collection", "`Name` name",                                          \
                    typeOf(registered(RuzizuVE::O::_fwkType(), #N)->valueType()) + " interface"});
#define DOCS_G_FUNCTION(O, I, R, N, F, P, PT)                                                    \
    rows.push_back({I, #N, "function", "list [`" #P "`: `" PT "`]",                              \
                    typeOf(registered(RuzizuVE::O::_fwkType(), #N)->valueType())});
#define DOCS_G_ROWS(T)                                                                           \
    [] {                                                                                         \
        Rows rows;                                                                               \
        SCHEMA_TABLE_##T(DOCS_G_STORED, DOCS_G_FIXED, DOCS_G_SET, DOCS_G_COLLECTION, DOCS_G_FUNCTION) \
        return rows;                                                                             \
    }()

template <class T>
Ptr<T> make(char const* name) {
    if constexpr (std::is_constructible_v<T, Qor::Name, RuzizuVE::VsDataType>)
        return Qor::newCounted<T>(Qor::Name(name), RuzizuVE::unknownVsDataType);
    else
        return Qor::newCounted<T>(Qor::Name(name));
}

std::string opsOf(std::string const& kind) {
    if (kind == "stored") return "get, set";
    if (kind == "fixed") return "get";
    if (kind == "function") return "get (the call)";
    return "get, count, changeCount, contains, set, del";
}

// The framework's own attributes, which every entity interface looks up.
void frameworkRows() {
    line("| name | id | what `attributeOp` does with it |");
    line("| --- | --- | --- |");
    auto const s = RuzizuVE::SessionStatus::_fwkType();
    auto e = make<RuzizuVE::SessionStatus>("s");
    GPtr const gi = boxEntity(e);
    for (Ptr<Qor::QorAttr> const& a : Qor::Entity::_fwkType()->attributes()) {
        AttributeId const id = gi->attributeId(a->name().str());
        require(id == a->id(), "the framework's attributes are looked up by their registered ids");
        line("| `" + a->name().str() + "` | " + std::to_string(id) + " | " +
             docs::outcomeOf([&] { return docs::shown(gi->attributeOp({id, Op::opGet}, nullptr, nullptr)); }) +
             " |");
    }
    (void)s;
}

template <class T>
void typeSection(char const* name, char const* header, Rows const& own, Rows const& inherited,
                 char const* base) {
    using G = typename T::GenericIf_;
    auto const e = make<T>("e");
    GPtr const gi = boxEntity(e);
    require(dynamic_cast<G*>(gi.ptr()) != nullptr, "a type object boxes its entity in T::GenericIf_");
    require(Qor::QorType::typeNode(Qor::Name(std::string("RuzizuVE::") + name)) == T::_fwkType(),
            "each type object is bound to its qualified name");
    docs::sectionsWritten().insert(name);
    line(std::string("### ") + name);
    line();
    line(std::string("`<RuzizuVE/generic/") + header + ">`: `RuzizuVE::" + name + "::GenericIf_`, whose adapter is `" +
         name + "::GenericIf_::GenericIf_Adapter_`; type object `" + name +
         "::_fwkType()`, bound to `\"RuzizuVE::" + name + "\"`." +
         (RuzizuVE::detail::qorHasFactory<T> ? " Created from an argument list `[name]`." : ""));
    line();
    line("| id | name | kind | index | value | operations |");
    line("| --- | --- | --- | --- | --- | --- |");
    auto const put = [&](Rows const& rows, bool inheritedRow) {
        for (Row const& r : rows) {
            require(gi->attributeId(r.name) == r.id, "attributeId gives each row's identifier");
            require(gi->attributeString(r.id).str() == r.name, "attributeString gives each row's name");
            line("| " + std::to_string(r.id) + " | `" + r.name + "`" + (inheritedRow ? std::string(" (") + base + ")" : "") +
                 " | " + r.kind + " | " + r.index + " | " + r.value + " | " + opsOf(r.kind) + " |");
        }
    };
    put(inherited, true);
    put(own, false);
    line();
}

#define DOCS_G_ENUMERATOR(n) names += std::string(names.empty() ? "" : ", ") + "`" #n "`";

template <class E>
void enumRow(char const* name, std::string const& names) {
    E const first = E(0);
    GPtr const g = boxEnum(first);
    require(g->attributeId("value") == 1, "an enumeration's interface has its value as attribute 1");
    line(std::string("| `") + name + "` | `" + name + "_GenericIf_` | " + names + " | " + docs::shown(g) + " |");
}

// ---- The observer the reference subscribes -------------------------------------

class Recorder : public Qor::GenericIfObserver {
public:
    std::vector<std::string> heard;
    void onAttribute(GenericIf const&, AttributeId id) override {
        heard.push_back("`onAttribute(source, " + std::to_string(id) + ")`");
    }
    void onAttribute(GenericIf const&, AttributeId id, GConst const& key) override {
        heard.push_back("`onAttribute(source, " + std::to_string(id) + ", " + key->strRep().str() + ")`");
    }
    std::string take() {
        std::string s;
        for (auto const& h : heard) s += (s.empty() ? "" : ", ") + h;
        heard.clear();
        return s.empty() ? "nothing" : s;
    }
};

// ---- Sections ------------------------------------------------------------------

void signatures() {
    using QT = Qor::QorType;
    static_assert(std::is_same_v<decltype(static_cast<GPtr (QT::*)(Qor::PtrInterface*, bool) const>(&QT::genericIf_)),
                                 GPtr (QT::*)(Qor::PtrInterface*, bool) const>);
    static_cast<void>(static_cast<GPtr (QT::*)(Qor::PtrInterface*, bool) const>(&QT::genericIf));
    static_cast<void>(static_cast<GPtr (QT::*)(Qor::PtrInterface const*, bool) const>(&QT::genericIf));
    static_cast<void>(static_cast<GPtr (QT::*)(Qor::String8 const&, bool) const>(&QT::genericIf));
    static_cast<void>(static_cast<GPtr (QT::*)(void const*, bool) const>(&QT::genericIf));
    static_cast<void>(static_cast<GPtr (QT::*)(GenericIf const*, bool) const>(&QT::genericIf));
    static_cast<void>(static_cast<AttributeId (GenericIf::*)(Qor::String8) const>(&GenericIf::attributeId));
    static_cast<void>(static_cast<Qor::String8 (GenericIf::*)(AttributeId) const>(&GenericIf::attributeString));
    static_cast<void>(static_cast<GPtr (GenericIf::*)(Op const&, GConst const&, GPtr const&)>(&GenericIf::attributeOp));
    static_cast<void>(static_cast<Qor::String8 (GenericIf::*)() const>(&GenericIf::strRep));
    static_cast<void>(static_cast<void* (GenericIf::*)(Ptr<Qor::QorType const> const&) const>(&GenericIf::voidPtrIs));
    static_cast<void>(static_cast<void (GenericIf::*)(Qor::GenericIfObserver*)>(&GenericIf::genericObserverIs));
    static_cast<void>(static_cast<void (GenericIf::*)(Qor::GenericIfObserver*)>(&GenericIf::genericObserverDel));
    static_assert(std::is_same_v<decltype(Op::id), AttributeId>);
    static_assert(std::is_same_v<decltype(Op::op), Op::OpId>);
    static_assert(std::is_base_of_v<Qor::PtrInterface, GenericIf::AttributeIteratorConst::State>);
    static_assert(std::is_same_v<decltype(RuzizuVE::NetworkScope::QorCluster::key), Qor::String8>);
    static_assert(std::is_same_v<decltype(RuzizuVE::NetworkScope::QorCluster::value), bool>);
    static_assert(std::is_same_v<decltype(RuzizuVE::VxlanSegment::QorDvsPortGroup::key), Qor::String8>);
    static_assert(std::is_same_v<decltype(RuzizuVE::VxlanSegment::QorDvsPortGroup::value), bool>);
}

void boxing() {
    using namespace RuzizuVE;
    line("## Reaching the interface");
    line();
    line("Include `<RuzizuVE/generic/VeredeCommonTypes.h>`, `<RuzizuVE/generic/VeredeVsTypes.h>` or");
    line("`<RuzizuVE/generic/RuzizuVeTypes.h>` (each brings `<Qor/GenericIf.h>`). A client needs only a");
    line("type object: `T::_fwkType()`, or `Qor::QorType::typeNode(Qor::Name(\"RuzizuVE::T\"))` for a");
    line("qualified name. A type object boxes through these `const` members of `Qor::QorType`:");
    line();
    line("```cpp");
    line("Qor::Ptr<Qor::GenericIf> genericIf(Qor::PtrInterface* object, bool isConst) const;        // an entity");
    line("Qor::Ptr<Qor::GenericIf> genericIf(Qor::PtrInterface const* object, bool isConst) const;  // always const");
    line("virtual Qor::Ptr<Qor::GenericIf> genericIf_(Qor::PtrInterface* object, bool isConst) const;");
    line("virtual Qor::Ptr<Qor::GenericIf> genericIf(Qor::String8 const& text, bool isConst) const; // a reference or a name");
    line("virtual Qor::Ptr<Qor::GenericIf> genericIf(void const* value, bool isConst) const;        // a value by address");
    line("virtual Qor::Ptr<Qor::GenericIf> genericIf(Qor::GenericIf const* args, bool isConst) const; // creation from a list");
    line("```");
    line();
    line("- `genericIf(object, isConst)` hands the object to the `genericIf_` of the object's own, most-derived");
    line("  type, whatever type object it was asked of, and gives null for null; `genericIf_` is what each");
    line("  type object overrides. Through a `PtrInterface const*` the interface is const whatever `isConst` says.");
    line("- `genericIf(text, isConst)`: for an entity type, `null` or the entity's full name between single");
    line("  quotes, which the resolver registered with `Qor::entityResolverIs` turns back into the entity; for");
    line("  an enumeration, an enumerator's name.");
    line("- `genericIf(static_cast<void const*>(&v), isConst)` boxes a copy of a value: an enumeration's or a");
    line("  value type's (`bool`, `unsigned int`, `double`, `Qor::String8`, `Qor::Name`, `Ovrix::IpAddr`,");
    line("  `Vxlan::VniOrNone`, `Qor::GenericIf::List`). Null boxes the type's default value. Any other typed");
    line("  pointer does not compile, so that a value is never boxed by the wrong type object.");
    line("- `genericIf(args, isConst)` creates an entity from an argument list holding its name, for the types");
    line("  that have a factory (their sections below say so); the others give null. The new entity has no");
    line("  parent and the interface holds its only reference; `isConst` is not used.");
    line();

    // What the roads give, as they ran.
    auto vs = vSFactory(Qor::Name("vs"));
    auto c1 = vs->clusterIs(Qor::Name("c1"), clusterType);
    Qor::entityResolverIs([vs](Qor::String8 const& full) -> Ptr<Qor::Entity> {
        for (auto it = vs->clusterIteratorConst(); it; ++it)
            if (it->fullName() == full) return Ptr<Qor::Entity>(const_cast<Cluster*>(it.ptr()));
        return nullptr;
    });
    Qor::QorType* const clusterT = Qor::QorType::typeNode(Qor::Name("RuzizuVE::Cluster"));
    Qor::QorType* const modelT = Qor::QorType::typeNode(Qor::Name("RuzizuVE::VsDataModel"));
    Qor::QorType* const dataTypeT = Qor::QorType::typeNode(Qor::Name("RuzizuVE::VsDataType"));
    require(clusterT && modelT && dataTypeT, "the qualified names are bound");
    unsigned int const seven = 7;
    line("As they ran while this file was written (`c1`, a `Cluster` in the collection of the `VS` `vs`):");
    line();
    line("| call | result |");
    line("| --- | --- |");
    auto row = [](std::string const& call, std::string const& result) { line("| `" + call + "` | " + result + " |"); };
    row("VsDataModel type object ->genericIf(c1.ptr(), false)->type()->shortName()",
        docs::outcomeOf([&] { return "`" + modelT->genericIf(static_cast<Qor::PtrInterface*>(c1.ptr()), false)->type()->shortName().str() + "`"; }));
    row("genericIf(static_cast<Qor::PtrInterface const*>(c1.ptr()), false)->isConst()",
        docs::outcomeOf([&] { return std::string(clusterT->genericIf(static_cast<Qor::PtrInterface const*>(c1.ptr()), false)->isConst() ? "true" : "false"); }));
    row("genericIf(static_cast<Qor::PtrInterface*>(nullptr), false)",
        docs::outcomeOf([&] { return docs::shown(clusterT->genericIf(static_cast<Qor::PtrInterface*>(nullptr), false)); }));
    std::string const ref = Qor::valueToStrep(c1->fullName()).str();
    row("Cluster ->genericIf(\"" + ref + "\", false)->strRep()",
        docs::outcomeOf([&] { return docs::shown(clusterT->genericIf(Qor::String8(ref), false)); }));
    row("Cluster ->genericIf(\"null\", false)->strRep()",
        docs::outcomeOf([&] { return docs::shown(clusterT->genericIf(Qor::String8("null"), false)); }));
    row("VsDataType ->genericIf(\"clusterType\", false)->strRep()",
        docs::outcomeOf([&] { return docs::shown(dataTypeT->genericIf(Qor::String8("clusterType"), false)); }));
    row("VsDataType ->genericIf(\"noSuchType\", false)",
        docs::outcomeOf([&] { return docs::shown(dataTypeT->genericIf(Qor::String8("noSuchType"), false)); }));
    row("VsDataType ->genericIf(static_cast<void const*>(nullptr), false)->strRep()",
        docs::outcomeOf([&] { return docs::shown(dataTypeT->genericIf(static_cast<void const*>(nullptr), false)); }));
    row("Builtin<unsigned int>::_fwkType()->genericIf(static_cast<void const*>(&seven), false)->strRep()",
        docs::outcomeOf([&] { return docs::shown(Qor::Builtin<unsigned int>::_fwkType()->genericIf(static_cast<void const*>(&seven), false)); }));
    row("VS ->genericIf(list [Name \"vs2\"], false)->strRep()",
        docs::outcomeOf([&] { return docs::shown(VS::_fwkType()->genericIf(list({box(Qor::Name("vs2"))}).ptr(), false)); }));
    row("Cluster ->genericIf(list [Name \"c2\"], false)",
        docs::outcomeOf([&] { return docs::shown(Cluster::_fwkType()->genericIf(list({box(Qor::Name("c2"))}).ptr(), false)); }));
    line();
    Qor::entityResolverIs(nullptr);
    line("The value types' objects, by qualified name (`Qor::QorType::typeNode`), each boxing from null:");
    line();
    line("| qualified name | short name | boxed from null |");
    line("| --- | --- | --- |");
    for (char const* q : {"bool", "unsigned int", "double", "Qor::String8", "Qor::Name", "Ovrix::IpAddr",
                          "Vxlan::VniOrNone", "Qor::GenericIf::List"}) {
        Qor::QorType* const t = Qor::QorType::typeNode(Qor::Name(q));
        require(t && t->isValue(), "each value type is bound to its qualified name");
        line(std::string("| `") + q + "` | `" + t->shortName().str() + "` | " +
             docs::shown(t->genericIf(static_cast<void const*>(nullptr), false)) + " |");
    }
    line();
}

void interfaceSection() {
    line("## `Qor::GenericIf`");
    line();
    line("A counted, reflective view of one entity or value. A client looks an attribute up by name once and");
    line("operates on it by identifier:");
    line();
    line("```cpp");
    line("Qor::AttributeId attributeId(Qor::String8 name) const;     // UnknownAttrException(name) for none");
    line("Qor::String8 attributeString(Qor::AttributeId id) const;   // the name of an identifier");
    line("Qor::Ptr<Qor::GenericIf> attributeOp(Qor::GenericIf::AttributeOp const& op,");
    line("                                     Qor::Ptr<Qor::GenericIf const> const& index,");
    line("                                     Qor::Ptr<Qor::GenericIf> const& value);");
    line("Qor::String8 strRep() const;                              // the string form of what it views");
    line("void* voidPtrIs(Qor::Ptr<Qor::QorType const> const& type) const;  // the viewed object's address");
    line("bool isConst() const;");
    line("Qor::QorType* type() const;                               // the type of what it views");
    line("Qor::Ptr<Qor::GenericIf> clone();                         // a new interface over the same entity or a copied value");
    line("void genericObserverIs(Qor::GenericIfObserver* o);        // subscribing twice is once");
    line("void genericObserverDel(Qor::GenericIfObserver* o);       // before the observer dies");
    line("```");
    line();
    line("`Qor::GenericIf::AttributeOp` is `{AttributeId id; OpId op;}`. Its `OpId` codes:");
    line();
    line("| `OpId` | code | changes what it reaches |");
    line("| --- | --- | --- |");
    for (auto [name, code] : std::vector<std::pair<char const*, Op::OpId>>{
             {"opGet", Op::opGet}, {"opCount", Op::opCount}, {"opChangeCount", Op::opChangeCount},
             {"opContains", Op::opContains}, {"opSet", Op::opSet}, {"opDel", Op::opDel}}) {
        Op const op{0, code};
        line(std::string("| `") + name + "` | " + std::to_string(unsigned(code)) + " | " + (op.modifies() ? "yes" : "no") + " |");
    }
    line();
    line("Every code from 128 to 255 counts as a change (`modifies()`): on a const interface it raises");
    line("`Qor::ConstException` on an entity interface before anything else is looked at, whatever the identifier. A result comes");
    line("boxed in a new interface (a get of a `bool`, `unsigned int` or `double` may hand back the same box");
    line("once nobody holds it); a set returns null. `voidPtrIs(type)` gives the entity's address when asked");
    line("as its own type, its library base, `Qor::Entity` or `Qor::PtrInterface`, a value's only as its own");
    line("type; anything else raises `Qor::TypeException` with the short name of the interface's type.");
    line();
}

void operationsSection() {
    using namespace RuzizuVE;
    line("## What each kind of attribute answers");
    line();
    line("Each call below ran, in this order, on fresh entities; `box(v)` is `v` boxed through its type");
    line("object, `list[...]` an argument list (`Qor::GenericIf::List`, boxed the same way).");
    line();
    auto vs = vSFactory(Qor::Name("vs"));
    auto c1 = vs->clusterIs(Qor::Name("c1"), clusterType);
    auto c2 = vs->clusterIs(Qor::Name("c2"), clusterType);
    auto scope = vs->networkScopeIs(Qor::Name("s1"), networkScopeType);
    GPtr const gc = boxEntity(c1);
    GPtr const gc2 = boxEntity(c2);
    GPtr const gs = boxEntity(scope);
    GPtr const gvs = boxEntity(vs);
    GPtr const gconst = boxEntity(c1, true);
    auto op = [](AttributeId id, Op::OpId code) { return Op{id, code}; };
    struct Call {
        std::string text;
        std::function<GPtr()> run;
    };
    auto table = [](char const* title, std::vector<Call> const& calls) {
        line(std::string("### ") + title);
        line();
        line("| call | outcome |");
        line("| --- | --- |");
        for (Call const& c : calls) line("| `" + c.text + "` | " + docs::outcomeOf([&] { return docs::shown(c.run()); }) + " |");
        line();
    };
    unsigned int const nine = 9;
    AttributeId const revision = gc->attributeId("revision");
    AttributeId const type = gc->attributeId("type");
    AttributeId const older = gc->attributeId("isOlderThan");
    AttributeId const set = gs->attributeId("cluster");
    AttributeId const coll = gvs->attributeId("cluster");
    table("A stored attribute (`Cluster` `revision`)",
          {{"attributeOp({revision, opGet}, null, null)", [&] { return gc->attributeOp(op(revision, Op::opGet), nullptr, nullptr); }},
           {"attributeOp({revision, opSet}, null, box(9u))", [&] { return gc->attributeOp(op(revision, Op::opSet), nullptr, box(nine)); }},
           {"attributeOp({revision, opGet}, null, null)", [&] { return gc->attributeOp(op(revision, Op::opGet), nullptr, nullptr); }},
           {"attributeOp({revision, opSet}, null, null)", [&] { return gc->attributeOp(op(revision, Op::opSet), nullptr, nullptr); }},
           {"attributeOp({revision, opSet}, null, box(true))", [&] { return gc->attributeOp(op(revision, Op::opSet), nullptr, box(true)); }},
           {"attributeOp({revision, opGet}, box(9u), null)", [&] { return gc->attributeOp(op(revision, Op::opGet), box(nine), nullptr); }},
           {"attributeOp({revision, opCount}, null, null)", [&] { return gc->attributeOp(op(revision, Op::opCount), nullptr, nullptr); }},
           {"const interface: attributeOp({revision, opSet}, null, box(9u))", [&] { return gconst->attributeOp(op(revision, Op::opSet), nullptr, box(nine)); }}});
    table("A fixed attribute (`Cluster` `type`)",
          {{"attributeOp({type, opGet}, null, null)", [&] { return gc->attributeOp(op(type, Op::opGet), nullptr, nullptr); }},
           {"attributeOp({type, opSet}, null, box(clusterType))", [&] { return gc->attributeOp(op(type, Op::opSet), nullptr, boxEnum(clusterType)); }}});
    table("A function (`Cluster` `isOlderThan`)",
          {{"attributeOp({isOlderThan, opGet}, list[interface of c2], null)", [&] { return gc->attributeOp(op(older, Op::opGet), list({gc2}), nullptr); }},
           {"attributeOp({isOlderThan, opGet}, list[], null)", [&] { return gc->attributeOp(op(older, Op::opGet), list({}), nullptr); }},
           {"attributeOp({isOlderThan, opGet}, list[null], null)", [&] { return gc->attributeOp(op(older, Op::opGet), list({nullptr}), nullptr); }},
           {"attributeOp({isOlderThan, opGet}, list[interface of c2, box(1u)], null)", [&] { return gc->attributeOp(op(older, Op::opGet), list({gc2, box(1u)}), nullptr); }},
           {"attributeOp({isOlderThan, opGet}, box(1u), null)", [&] { return gc->attributeOp(op(older, Op::opGet), box(1u), nullptr); }},
           {"attributeOp({isOlderThan, opGet}, list[box(1u)], null)", [&] { return gc->attributeOp(op(older, Op::opGet), list({box(1u)}), nullptr); }},
           {"attributeOp({isOlderThan, opSet}, list[interface of c2], null)", [&] { return gc->attributeOp(op(older, Op::opSet), list({gc2}), nullptr); }}});
    Qor::String8 const a("cl-a");
    table("A keyed set (`NetworkScope` `cluster`; the key is the index)",
          {{"attributeOp({cluster, opContains}, box(String8 \"cl-a\"), null)", [&] { return gs->attributeOp(op(set, Op::opContains), box(a), nullptr); }},
           {"attributeOp({cluster, opSet}, box(String8 \"cl-a\"), box(true))", [&] { return gs->attributeOp(op(set, Op::opSet), box(a), box(true)); }},
           {"attributeOp({cluster, opGet}, box(String8 \"cl-a\"), null)", [&] { return gs->attributeOp(op(set, Op::opGet), box(a), nullptr); }},
           {"attributeOp({cluster, opCount}, null, null)", [&] { return gs->attributeOp(op(set, Op::opCount), nullptr, nullptr); }},
           {"attributeOp({cluster, opChangeCount}, null, null)", [&] { return gs->attributeOp(op(set, Op::opChangeCount), nullptr, nullptr); }},
           {"attributeOp({cluster, opGet}, box(String8 \"absent\"), null)", [&] { return gs->attributeOp(op(set, Op::opGet), box(Qor::String8("absent")), nullptr); }},
           {"attributeOp({cluster, opDel}, box(String8 \"cl-a\"), null)", [&] { return gs->attributeOp(op(set, Op::opDel), box(a), nullptr); }},
           {"attributeOp({cluster, opDel}, box(String8 \"cl-a\"), null)", [&] { return gs->attributeOp(op(set, Op::opDel), box(a), nullptr); }},
           {"attributeOp({cluster, opGet}, null, null)", [&] { return gs->attributeOp(op(set, Op::opGet), nullptr, nullptr); }},
           {"attributeOp({cluster, opGet}, box(Name \"cl-a\"), null)", [&] { return gs->attributeOp(op(set, Op::opGet), box(Qor::Name("cl-a")), nullptr); }},
           {"attributeOp({cluster, opSet}, box(String8 \"cl-a\"), null)", [&] { return gs->attributeOp(op(set, Op::opSet), box(a), nullptr); }}});
    Qor::Name const n3("c3");
    table("A `VS` collection (`VS` `cluster`; the name is the index, but a set takes `list[name, type]` as its value)",
          {{"attributeOp({cluster, opCount}, null, null)", [&] { return gvs->attributeOp(op(coll, Op::opCount), nullptr, nullptr); }},
           {"attributeOp({cluster, opGet}, box(Name \"c1\"), null)", [&] { return gvs->attributeOp(op(coll, Op::opGet), box(Qor::Name("c1")), nullptr); }},
           {"attributeOp({cluster, opSet}, null, list[box(Name \"c3\"), box(clusterType)])", [&] { return gvs->attributeOp(op(coll, Op::opSet), nullptr, list({box(n3), boxEnum(clusterType)})); }},
           {"attributeOp({cluster, opSet}, null, list[box(Name \"c3\"), box(clusterType)])", [&] { return gvs->attributeOp(op(coll, Op::opSet), nullptr, list({box(n3), boxEnum(clusterType)})); }},
           {"attributeOp({cluster, opSet}, null, list[box(Name \"c3\"), box(vniRangeType)])", [&] { return gvs->attributeOp(op(coll, Op::opSet), nullptr, list({box(n3), boxEnum(vniRangeType)})); }},
           {"attributeOp({cluster, opContains}, box(Name \"c3\"), null)", [&] { return gvs->attributeOp(op(coll, Op::opContains), box(n3), nullptr); }},
           {"attributeOp({cluster, opDel}, box(Name \"c3\"), null)", [&] { return gvs->attributeOp(op(coll, Op::opDel), box(n3), nullptr); }},
           {"attributeOp({cluster, opDel}, box(Name \"c3\"), null)", [&] { return gvs->attributeOp(op(coll, Op::opDel), box(n3), nullptr); }},
           {"attributeOp({cluster, opGet}, box(Name \"c3\"), null)", [&] { return gvs->attributeOp(op(coll, Op::opGet), box(n3), nullptr); }},
           {"attributeOp({cluster, opGet}, null, null)", [&] { return gvs->attributeOp(op(coll, Op::opGet), nullptr, nullptr); }},
           {"attributeOp({cluster, opSet}, box(Name \"c3\"), list[box(Name \"c3\"), box(clusterType)])", [&] { return gvs->attributeOp(op(coll, Op::opSet), box(n3), list({box(n3), boxEnum(clusterType)})); }},
           {"attributeOp({cluster, opSet}, null, list[box(Name \"c4\")])", [&] { return gvs->attributeOp(op(coll, Op::opSet), nullptr, list({box(Qor::Name("c4"))})); }},
           {"attributeOp({cluster, opSet}, null, box(Name \"c4\"))", [&] { return gvs->attributeOp(op(coll, Op::opSet), nullptr, box(Qor::Name("c4"))); }}});
    // The model's own deletion of an absent member gives null as well.
    require(!vs->clusterDel(Qor::Name("absent")), "xDel of an absent name returns null");
    require(!scope->clusterDel(Qor::String8("absent")), "a keyed set's xDel of an absent key returns false");
    line("Deleting a member that is not there changes nothing and tells nobody: `opDel` of an absent name");
    line("returns null (of an absent key, a boxed `false`), as the model's own `xDel` does: `vs->clusterDel(name)`");
    line("returns null for a name the collection does not hold, `scope->clusterDel(key)` false for an absent key.");
    line();
    GPtr const genum = boxEnum(clusterType);
    GPtr const detached = Cluster::_fwkType()->genericIf_(nullptr, false);
    table("Other interfaces",
          {{"enumeration: attributeOp({1, opGet}, null, null)", [&] { return genum->attributeOp(op(1, Op::opGet), nullptr, nullptr); }},
           {"enumeration: attributeOp({2, opGet}, null, null)", [&] { return genum->attributeOp(op(2, Op::opGet), nullptr, nullptr); }},
           {"enumeration: attributeId(\"other\")", [&] { return box(unsigned(genum->attributeId("other"))); }},
           {"entity: attributeId(\"noSuchAttribute\")", [&] { return box(unsigned(gc->attributeId("noSuchAttribute"))); }},
           {"entity: attributeOp({999, opGet}, null, null)", [&] { return gc->attributeOp(op(999, Op::opGet), nullptr, nullptr); }},
           {"Cluster type object ->genericIf_(nullptr, false): attributeOp({revision, opGet}, null, null)", [&] { return detached->attributeOp(op(revision, Op::opGet), nullptr, nullptr); }},
           {"entity: voidPtrIs(NetworkScope type object)", [&] { gc->voidPtrIs(Ptr<Qor::QorType const>(NetworkScope::_fwkType())); return GPtr(); }},
           {"box(9u): voidPtrIs(double type object)", [&] { box(nine)->voidPtrIs(Ptr<Qor::QorType const>(Qor::Builtin<double>::_fwkType())); return GPtr(); }}});
}

void iteratorSection() {
    using namespace RuzizuVE;
    line("## Iterators");
    line();
    line("```cpp");
    line("AttributeIteratorConst attributeIteratorConst(AttributeId id) const;    // at the first member");
    line("AttributeIteratorConst attributeIteratorKeyConst(AttributeId id, Ptr<GenericIf const> const& key) const;");
    line("                                                  // at the key's member, or ended when it is absent");
    line("Ptr<GenericIf const> attributeIterator_iterKey(AttributeIteratorConst const& it) const;");
    line("Ptr<GenericIf> attributeIterator_iterObj(AttributeIteratorConst const& it);  // and a const form");
    line("void attributeIterator_iterInc(AttributeIteratorConst& it) const;");
    line("AttributeIteratorConst attributeIterator_iterClone(AttributeIteratorConst const& it) const;");
    line("bool attributeIterator_nonNull(AttributeIteratorConst const& it) const;");
    line("void attributeIterator_iterDel(AttributeIteratorConst& it);  // drops the record's state");
    line("```");
    line();
    line("Keyed sets and `VS` collections are iterated, in the map's order; an iteration survives changes to");
    line("the map. `iterKey` gives the key (a boxed `String8`, or the member's `Name`), `iterObj` the value: a");
    line("keyed set's boxed `bool`, a collection member's own interface. The entries of a keyed set are the");
    line("nested classes `NetworkScope::QorCluster` and `VxlanSegment::QorDvsPortGroup`, with public fields");
    line("`Qor::String8 key` and `bool value`, as a model iterator shows them (`it->key`, `it->value`).");
    line();
    line("An `AttributeIteratorConst` is a record: the interface, the identifier and a counted state. **A copy");
    line("of a record shares its state with the original**: advancing either advances both. `iterClone` gives");
    line("a record with a state of its own. As it ran, over a set holding `a`, `b` and `c` (in the map's order):");
    line();
    auto scope = Qor::newCounted<NetworkScope>(Qor::Name("s"), networkScopeType);
    for (char const* k : {"a", "b", "c"}) scope->clusterIs(Qor::String8(k), true);
    GPtr const gs = boxEntity(scope);
    AttributeId const id = gs->attributeId("cluster");
    auto const keyOf = [&](GenericIf::AttributeIteratorConst const& r) {
        return docs::outcomeOf([&] { return docs::shown(gs->attributeIterator_iterKey(r)); });
    };
    line("| step | `iterKey(it)` | `iterKey(copy)` | `iterKey(clone)` |");
    line("| --- | --- | --- | --- |");
    GenericIf::AttributeIteratorConst it = gs->attributeIteratorConst(id);
    GenericIf::AttributeIteratorConst copy = it;
    GenericIf::AttributeIteratorConst clone = gs->attributeIterator_iterClone(it);
    auto const step = [&](char const* what) {
        line(std::string("| ") + what + " | " + keyOf(it) + " | " + keyOf(copy) + " | " + keyOf(clone) + " |");
    };
    step("`it = attributeIteratorConst(cluster)`, `copy = it`, `clone = iterClone(it)`");
    gs->attributeIterator_iterInc(copy);
    step("`iterInc(copy)`");
    gs->attributeIterator_iterInc(clone);
    gs->attributeIterator_iterInc(clone);
    step("`iterInc(clone)` twice");
    gs->attributeIterator_iterInc(it);
    gs->attributeIterator_iterInc(it);
    step("`iterInc(it)` twice: past the end");
    line();
    require(!gs->attributeIterator_nonNull(copy), "a copied record ends with its original");
    GenericIf::AttributeIteratorConst at = gs->attributeIteratorKeyConst(id, box(Qor::String8("b")));
    std::string const atKey = keyOf(at);
    std::string const atObj = docs::outcomeOf([&] { return docs::shown(gs->attributeIterator_iterObj(at)); });
    GenericIf::AttributeIteratorConst absent = gs->attributeIteratorKeyConst(id, box(Qor::String8("absent")));
    bool const absentEnded = !gs->attributeIterator_nonNull(absent);
    gs->attributeIterator_iterDel(at);
    bool const nonNull = gs->attributeIterator_nonNull(at);
    line("`at = attributeIteratorKeyConst(cluster, box(String8 \"b\"))`: `iterKey(at)` " + atKey +
         ", `iterObj(at)` " + atObj + "; at the key `\"absent\"` the record is ended (`nonNull` " +
         (absentEnded ? "false" : "true") + "). After `iterDel(at)`: `nonNull(at)` " + (nonNull ? "true" : "false") +
         ", `iterKey(at)` " + keyOf(at) + ".");
    line();
}

void observerSection() {
    using namespace RuzizuVE;
    line("## Observers");
    line();
    line("```cpp");
    line("class Qor::GenericIfObserver {");
    line("    virtual void onAttribute(GenericIf const& source, AttributeId id) = 0;  // a scalar, or a whole collection");
    line("    virtual void onAttribute(GenericIf const& source, AttributeId id,");
    line("                             Ptr<GenericIf const> const& key) = 0;        // one member of a keyed set or collection");
    line("    virtual void onRedispatch(GenericIf const& source);                    // default: nothing");
    line("    virtual void onBaseHandleNotification(GenericIf const& source);        // default: nothing");
    line("};");
    line("```");
    line();
    line("`genericObserverIs(o)` subscribes `o` to one interface (twice is once), `genericObserverDel(o)`");
    line("unsubscribes it; an observer must unsubscribe before it dies. The interface observes its entity");
    line("through its adapter, which stands last on the entity's observer list, and passes each change on:");
    line("a stored attribute's as `onAttribute(source, id)`, a member's as `onAttribute(source, id, key)` with");
    line("the key boxed. When the framework defers notification, deferred keyed changes merge: one change");
    line("arrives with its key, several as `onAttribute(source, id)` for the whole collection. As it ran:");
    line();
    auto vs = vSFactory(Qor::Name("vs"));
    GPtr const gvs = boxEntity(vs);
    auto scope = vs->networkScopeIs(Qor::Name("s1"), networkScopeType);
    GPtr const gs = boxEntity(scope);
    Recorder r;
    gvs->genericObserverIs(&r);
    gs->genericObserverIs(&r);
    gs->genericObserverIs(&r);
    line("| change | heard |");
    line("| --- | --- |");
    scope->revisionIs(4);
    line("| `scope->revisionIs(4)` | " + r.take() + " |");
    scope->revisionIs(4);
    line("| `scope->revisionIs(4)` again | " + r.take() + " |");
    scope->clusterIs(Qor::String8("cl-a"), true);
    line("| `scope->clusterIs(\"cl-a\", true)` | " + r.take() + " |");
    (void)scope->clusterDel(Qor::String8("cl-a"));
    line("| `scope->clusterDel(\"cl-a\")` | " + r.take() + " |");
    (void)scope->clusterDel(Qor::String8("cl-a"));
    line("| `scope->clusterDel(\"cl-a\")` again | " + r.take() + " |");
    vs->vniRangeIs(Qor::Name("v1"), vniRangeType);
    line("| `vs->vniRangeIs(\"v1\", vniRangeType)` | " + r.take() + " |");
    (void)vs->vniRangeDel(Qor::Name("v1"));
    line("| `vs->vniRangeDel(\"v1\")` | " + r.take() + " |");
    gs->genericObserverDel(&r);
    gvs->genericObserverDel(&r);
    scope->revisionIs(5);
    line("| `scope->revisionIs(5)` after `genericObserverDel` | " + r.take() + " |");
    line();
    line("`Qor::testing::genericDeferralIs` and its sisters (`<Qor/GenericIf.h>`) stand in for the");
    line("framework's deferral in tests; a program does not call them.");
    line();
}

// Every failure a client meets, with what it usually means.
void errorsSection() {
    using namespace RuzizuVE;
    line("## Errors");
    line();
    line("The generic interface's exceptions derive from `Qor::GenericIfException` (a `Qor::Exception`);");
    line("`what()` is the text shown. Each text below was raised while this file was written.");
    line();
    line("| exception and text | raised when | usual cause |");
    line("| --- | --- | --- |");
    auto vs = vSFactory(Qor::Name("vs"));
    auto c1 = vs->clusterIs(Qor::Name("c1"), clusterType);
    auto scope = vs->networkScopeIs(Qor::Name("s1"), networkScopeType);
    GPtr const gc = boxEntity(c1);
    GPtr const gs = boxEntity(scope);
    GPtr const gvs = boxEntity(vs);
    AttributeId const revision = gc->attributeId("revision");
    AttributeId const older = gc->attributeId("isOlderThan");
    AttributeId const set = gs->attributeId("cluster");
    AttributeId const coll = gvs->attributeId("cluster");
    Qor::QorType* const clusterT = Cluster::_fwkType();
    auto const row = [](std::string const& failure, char const* when, char const* cause) {
        line("| " + failure + " | " + when + " | " + cause + " |");
    };
    auto const fails = [](auto const& f) { return docs::failureOf(f, "a documented failure is raised"); };
    row(fails([&] { boxEntity(c1, true)->attributeOp({revision, Op::opSet}, nullptr, box(1u)); }),
        "an operation with a code from 128 to 255 (`opSet`, `opDel`) on a const interface",
        "the interface was boxed with `isConst` true, or through a `PtrInterface const*`");
    row(fails([&] { gc->attributeOp({revision, Op::opGet}, box(1u), nullptr); }),
        "an index given for a plain attribute, or for a collection's `opSet`; the text is the attribute's name",
        "an index meant for a keyed set; a collection's set takes its name in the value's list");
    row(fails([&] { gc->attributeOp({revision, Op::opCount}, nullptr, nullptr); }),
        "an operation the attribute has not (a count of a scalar, a set of a fixed attribute or a function, any unknown code); the text is the attribute's name, `code()` the code as received",
        "an `OpId` meant for a keyed set or collection");
    row(fails([&] { gc->attributeOp({revision, Op::opSet}, nullptr, nullptr); }),
        "a set without a value; the text is the attribute's name", "a null value passed to `opSet`");
    row(fails([&] { gc->attributeOp({revision, Op::opSet}, nullptr, box(true)); }),
        "a value, key or argument of another type; the text is the short name of the type of what was given",
        "a value boxed by the wrong type object, such as a `Name` for a `String8` key");
    row(fails([&] { gs->attributeOp({set, Op::opGet}, nullptr, nullptr); }),
        "a keyed set's operation or iterator without its key", "a null index");
    row(fails([&] { gvs->attributeOp({coll, Op::opGet}, nullptr, nullptr); }),
        "a collection's operation or iterator without its name", "a null index");
    row(fails([&] { gc->attributeOp({older, Op::opGet}, box(1u), nullptr); }),
        "arguments that are not a list (a function's index, a collection's `opSet` value, a creation)",
        "a single value where `list[...]` is wanted");
    row(fails([&] { gc->attributeOp({older, Op::opGet}, list({}), nullptr); }),
        "a list that is spent before an argument, or a null argument; the text is the parameter's name (`rhs`, `name`, `type`, `soapMsg`)",
        "a missing argument");
    row(fails([&] { gc->attributeOp({older, Op::opGet}, list({boxEntity(c1), box(1u)}), nullptr); }),
        "arguments left over; the text is the attribute's name, or the type's for a creation", "too many arguments");
    row(fails([&] { clusterT->genericIf_(nullptr, false)->attributeOp({revision, Op::opGet}, nullptr, nullptr); }),
        "any operation on an entity interface that holds no entity, or `voidPtrIs` of a type the viewed entity or value is not; the text is the interface's type's short name",
        "an interface made over null or from the text `null`; a cast to the wrong type");
    row(fails([&] {
            GenericIf::AttributeIteratorConst it = gs->attributeIteratorConst(set);
            gs->attributeIterator_iterDel(it);
            gs->attributeIterator_iterInc(it);
        }),
        "an iterator operation on a record whose state is gone (after `iterDel`) or belongs to another attribute; the text is the attribute's name",
        "a record used after `iterDel`, or handed to the wrong interface");
    row(fails([&] { gc->attributeId("noSuchAttribute"); }), "`attributeId` of a name the type has not; the text is the name",
        "a misspelt name, or a name of another type");
    row(fails([&] { gc->attributeOp({999, Op::opGet}, nullptr, nullptr); }),
        "an identifier the type has not; the text is the identifier in decimal",
        "an identifier looked up on another type's interface");
    row(fails([&] { gc->attributeOp({gc->attributeId("name"), Op::opGet}, nullptr, nullptr); }),
        "an operation on one of the framework's own attributes (`name`, `zeroReferences`, ...): they are looked up, never operated on",
        "reading the name generically; use `strRep()` or the typed `obj()`");
    row(fails([&] { boxEnum(clusterType)->attributeOp({2, Op::opGet}, nullptr, nullptr); }),
        "an enumeration's operation on any attribute but `value` (1); the text is the enumeration's short name",
        "an identifier of an entity type");
    row(fails([&] { gvs->attributeOp({coll, Op::opSet}, nullptr, list({box(Qor::Name("c1")), boxEnum(vniRangeType)})); }),
        "a collection's `opSet` for a name the collection holds with another type",
        "two members of different types under one name");
    Qor::entityResolverIs([scope, c1](Qor::String8 const& full) -> Ptr<Qor::Entity> {
        if (full == c1->fullName()) return c1;
        if (full == scope->fullName()) return scope;
        return nullptr;
    });
    std::string const c1Ref = Qor::valueToStrep(c1->fullName()).str();
    std::string const scopeRef = Qor::valueToStrep(scope->fullName()).str();
    row(fails([&] { clusterT->genericIf(Qor::String8("'/vs/none'"), false); }),
        "`genericIf(text)` of a reference that resolves to no entity (the text ends in `Entity`)",
        "no resolver registered (`Qor::entityResolverIs`), or a name that is gone");
    row(fails([&] { clusterT->genericIf(Qor::String8(scopeRef), false); }),
        "`genericIf(text)` of a reference to an entity of another type (the text ends in the type's short name)",
        "the type object of another type");
    row(fails([&] { clusterT->genericIf(Qor::String8(c1Ref + " x"), false); }),
        "`genericIf(text)` with text left after the value; the column counts from 0", "two values in one text");
    Qor::entityResolverIs(nullptr);
    row(fails([&] { clusterT->genericIf(Qor::String8(""), false); }), "no token at all, or an unterminated quote",
        "an empty text");
    row(fails([&] { Qor::QorType::typeNode(Qor::Name("RuzizuVE::VsDataType"))->genericIf(Qor::String8("noSuchType"), false); }),
        "an enumerator name the enumeration has not; the text is the enumeration's name", "a misspelt enumerator");
    line();
}

#define DOCS_G_TYPE_ROOT(T, header)                                                                  typeSection<RuzizuVE::T>(#T, header, DOCS_G_ROWS(T), {}, nullptr);
#define DOCS_G_TYPE_DERIVED(T, Base, header)                                                         typeSection<RuzizuVE::T>(#T, header, DOCS_G_ROWS(T), DOCS_G_ROWS(Base), #Base);

void typesSection() {
    line("## The attributes of each type");
    line();
    line("Generated from the attribute tables; each identifier is what `attributeId(name)` gave on the type's");
    line("interface, each type as the type registry holds it. A derived type's interface has its base's");
    line("attributes too, marked with the base's name.");
    line();
    line("Besides its own, every entity interface looks up the framework's attributes:");
    line();
    frameworkRows();
    line();
    DOCS_G_TYPE_ROOT(WebServiceStatus, "VeredeCommonTypes.h")
    DOCS_G_TYPE_DERIVED(SoapStatus, WebServiceStatus, "VeredeCommonTypes.h")
    DOCS_G_TYPE_DERIVED(RestStatus, WebServiceStatus, "VeredeCommonTypes.h")
    DOCS_G_TYPE_ROOT(SessionStatus, "VeredeCommonTypes.h")
    DOCS_G_TYPE_ROOT(VsDataModel, "VeredeVsTypes.h")
    DOCS_G_TYPE_DERIVED(Cluster, VsDataModel, "VeredeVsTypes.h")
    DOCS_G_TYPE_DERIVED(MulticastAddrRange, VsDataModel, "VeredeVsTypes.h")
    DOCS_G_TYPE_DERIVED(NetworkScope, VsDataModel, "VeredeVsTypes.h")
    DOCS_G_TYPE_DERIVED(VniRange, VsDataModel, "VeredeVsTypes.h")
    DOCS_G_TYPE_DERIVED(VxlanSegment, VsDataModel, "VeredeVsTypes.h")
    DOCS_G_TYPE_ROOT(VsConfig, "VeredeVsTypes.h")
    DOCS_G_TYPE_ROOT(VS, "VeredeVsTypes.h")
    DOCS_G_TYPE_ROOT(ViConfig, "RuzizuVeTypes.h")
    docs::requireEveryTypeHasASection("typesSection() in tests/docs/GenericReference.cpp");
    line("### Enumerations");
    line();
    line("Each enumeration `E` has the interface `RuzizuVE::E_GenericIf_`, whose one attribute is `value`");
    line("(identifier 1): every operation on it gives a copy, never const, and none writes; `valIs(v)` on the");
    line("typed interface stores any number. Boxed from null, it holds the first enumerator.");
    line();
    line("| enumeration | interface | enumerators | boxed from null |");
    line("| --- | --- | --- | --- |");
#define DOCS_G_ENUM(E, typeFunction)                                                                 {                                                                                                    std::string names;                                                                               SCHEMA_ENUM_##E(DOCS_G_ENUMERATOR)                                                             enumRow<RuzizuVE::E>(#E, names);                                                             }
    SCHEMA_TYPES_VeredeCommonTypes(SCHEMA_IGNORE, DOCS_G_ENUM)
    SCHEMA_TYPES_VeredeVsTypes(SCHEMA_IGNORE, DOCS_G_ENUM)
    SCHEMA_TYPES_RuzizuVeTypes(SCHEMA_IGNORE, DOCS_G_ENUM)
    line();
}

}  // namespace

int main() {
    signatures();
    line("# The generic interface");
    line();
    line("<!-- Generated by tests/docs/GenericReference.cpp; do not edit. -->");
    line();
    line("How a client that knows only a type object, or a qualified type name, reaches the library's");
    line("entities and values: boxing, looking attributes up, operating on them, iterating, observing, and");
    line("what fails. Every result and error text here is what the library answered when the file was");
    line("generated; the test `docs_generic_reference` fails when it no longer matches, and");
    line("`bash scripts/types-reference` writes it anew. The members of each type are in [types.md](types.md),");
    line("the attribute log in [attrlog.md](attrlog.md).");
    line();
    boxing();
    interfaceSection();
    operationsSection();
    iteratorSection();
    observerSection();
    typesSection();
    errorsSection();
    return 0;
}
