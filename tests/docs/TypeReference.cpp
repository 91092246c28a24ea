// Prints docs/types.md: every type of the library as its attribute tables
// expand, with the exact signature of each member.
//
// The rows come from the tables themselves (this file re-expands them with
// macros of its own), and every signature is printed from the member's own
// type: decltype of the member, or a cast that compiles only when the member
// exists with exactly that type.  So neither a table nor the classes generated
// from it can change without this output changing, or this file failing to
// build.

#include <RuzizuVE/RuzizuVeTypes.h>
#include <RuzizuVE/VeredeCommonTypes.h>
#include <RuzizuVE/VeredeVsTypes.h>

#include <cctype>
#include <iostream>
#include <string>
#include <type_traits>
#include <vector>

#include "SchemaTables.h"

namespace {

// ---- Type names -----------------------------------------------------------

// No definition: a type that has no name here stops the build.
template <class T>
struct TypeName;
template <class T>
std::string typeName() {
    return TypeName<T>::get();
}

#define DOCS_NAME(T, text)                                                                       \
    template <>                                                                                  \
    struct TypeName<T> {                                                                         \
        static std::string get() { return text; }                                                \
    };

DOCS_NAME(void, "void")
DOCS_NAME(bool, "bool")
DOCS_NAME(unsigned int, "unsigned int")
DOCS_NAME(double, "double")
DOCS_NAME(Qor::String8, "Qor::String8")
DOCS_NAME(Qor::Name, "Qor::Name")
DOCS_NAME(Qor::Entity, "Qor::Entity")
DOCS_NAME(Ovrix::IpAddr, "Ovrix::IpAddr")
DOCS_NAME(Vxlan::VniOrNone, "Vxlan::VniOrNone")

#define DOCS_ENTITY_NAME(T) DOCS_NAME(RuzizuVE::T, #T)
#define DOCS_ENUM_NAME(E, typeFunction) DOCS_NAME(RuzizuVE::E, #E)
#define DOCS_ENTRY_NAME(Owner, id, Key, name, Entry, ...) DOCS_NAME(RuzizuVE::Owner::Entry, #Owner "::" #Entry)
#define DOCS_ENTRY_NAMES(T)                                                                      \
    SCHEMA_TABLE_##T(SCHEMA_IGNORE, SCHEMA_IGNORE, DOCS_ENTRY_NAME, SCHEMA_IGNORE, SCHEMA_IGNORE)
// Every module; a new one is added here and to main() below.
#define DOCS_ALL_TYPES(ENTITY, ENUM)                                                             \
    SCHEMA_TYPES_VeredeCommonTypes(ENTITY, ENUM) SCHEMA_TYPES_VeredeVsTypes(ENTITY, ENUM)        \
        SCHEMA_TYPES_RuzizuVeTypes(ENTITY, ENUM)
DOCS_ALL_TYPES(DOCS_ENTITY_NAME, DOCS_ENUM_NAME)
DOCS_ALL_TYPES(DOCS_ENTRY_NAMES, SCHEMA_IGNORE)

template <class T>
struct TypeName<T const> {
    static std::string get() { return typeName<T>() + " const"; }
};
template <class T>
struct TypeName<T&> {
    static std::string get() { return typeName<T>() + "&"; }
};
template <class T>
struct TypeName<Qor::Ptr<T>> {
    static std::string get() { return "Qor::Ptr<" + typeName<T>() + ">"; }
};
template <class E, class K, class V>
struct TypeName<Qor::HashMap<E, K, V>> {
    static std::string get() {
        return "Qor::HashMap<" + typeName<E>() + ", " + typeName<K>() + ", " + typeName<V>() + ">";
    }
};
// The iterators of a map, which name the map they walk.
template <class T>
    requires requires { typename T::MapType; }
struct TypeName<T> {
    static std::string get() {
        using M = typename T::MapType;
        return typeName<std::remove_const_t<M>>() +
               (std::is_const_v<M> ? "::IteratorConst" : "::Iterator");
    }
};

// ---- Signatures -----------------------------------------------------------

using Params = std::vector<char const*>;

template <class R, class... A>
std::string declaration(std::string const& name, Params const& params) {
    std::vector<std::string> const types{typeName<A>()...};
    std::string s = typeName<R>() + " " + name + "(";
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (i) s += ", ";
        s += types[i];
        if (i < params.size()) s += std::string(" ") + params[i];
    }
    return s + ")";
}

template <class R, class... A>
std::string signature(char const* name, R (*)(A...), Params const& p = {}) {
    return "static " + declaration<R, A...>(name, p);
}
#define DOCS_MEMBER_SIGNATURE(qualifiers, text)                                                  \
    template <class C, class R, class... A>                                                      \
    std::string signature(char const* name, R (C::*)(A...) qualifiers, Params const& p = {}) {    \
        return declaration<R, A...>(name, p) + text;                                             \
    }
DOCS_MEMBER_SIGNATURE(, "")
DOCS_MEMBER_SIGNATURE(const, " const")
DOCS_MEMBER_SIGNATURE(noexcept, " noexcept")
DOCS_MEMBER_SIGNATURE(const noexcept, " const noexcept")

// A table token as a reader writes it: no global qualifier, no RuzizuVE::.
std::string clean(std::string s) {
    for (std::string const drop : {"::RuzizuVE::", "RuzizuVE::"})
        for (auto at = s.find(drop); at != std::string::npos; at = s.find(drop)) s.erase(at, drop.size());
    for (std::size_t at = s.find("::"); at != std::string::npos; at = s.find("::", at + 1)) {
        bool const global = at == 0 || !(std::isalnum(static_cast<unsigned char>(s[at - 1])) || s[at - 1] == '_');
        if (global) s.erase(at, 2);
    }
    return s;
}

void line(std::string const& s) { std::cout << s << "\n"; }
void member(std::string const& s, char const* what = nullptr, char const* indent = "    ") {
    std::cout << indent << s << ";";
    if (what) std::cout << "  // " << what;
    std::cout << "\n";
}

// ---- Members of a type, row by row ----------------------------------------

#define DOCS_MEMBERS_STORED(Owner, id, Type, name, mutator, hook, default_, virtual_)            \
    line("    // " #id " " #name ": stored, default " + clean(#default_));                       \
    member(signature(#name, &RuzizuVE::Owner::name));                                            \
    member(std::string(sizeof(#virtual_) > 1 ? "virtual " : "") +                                \
               signature(#mutator, &RuzizuVE::Owner::mutator, {"v"}),                            \
           "stores v; observers hear " #hook "() when it differs");

#define DOCS_MEMBERS_FIXED(Owner, id, Type, name)                                                \
    line("    // " #id " " #name ": set by the constructor, never changed");                     \
    member(signature(#name, &RuzizuVE::Owner::name));

// Walking a set or collection, and its size.
#define DOCS_MEMBERS_WALK(Owner, name)                                                           \
    member(signature(#name "Iterator", &RuzizuVE::Owner::name##Iterator), "in map order");       \
    member(signature(#name "IteratorConst", &RuzizuVE::Owner::name##IteratorConst));             \
    member(signature(#name "Count", &RuzizuVE::Owner::name##Count));                             \
    member(signature(#name "Map", &RuzizuVE::Owner::name##Map));

#define DOCS_MEMBERS_SET(Owner, id, Key, name, Entry, hook, immediateHook, newX, xIs, xDel,      \
                         xDelAll, xNotify)                                                       \
    {                                                                                            \
        using O = RuzizuVE::Owner;                                                               \
        using Map = Qor::HashMap<O::Entry, Key, bool>;                                           \
        line("    // " #id " " #name ": keyed set, a bool for each " + clean(#Key) + " key");   \
        member(signature(#name, &O::name, {"key"}), "false when absent");                        \
        member(signature(#xIs, &O::xIs, {"key", "value"}),                                       \
               "adds or changes; observers hear " #hook "(key) when it differs");                \
        member(signature(#newX, &O::newX, {"key", "value"}),                                     \
               "the key must be absent (else NameInUseException); notifies nobody");             \
        member(signature(#xDel, static_cast<bool (O::*)(Key)>(&O::xDel), {"key"}),               \
               "removes; returns its bool; observers hear " #hook "(key) if it was there");      \
        member(signature(#xDel, static_cast<bool (O::*)(Map::Iterator&)>(&O::xDel), {"it"}),     \
               "it keeps designating the removed entry");                                        \
        member(signature(#xDelAll, &O::xDelAll), "removes each, in map order, with notifications"); \
        member(signature(#xNotify, &O::xNotify, {"key"}), "tells the observers " #hook "(key)"); \
        DOCS_MEMBERS_WALK(Owner, name)                                                           \
    }

#define DOCS_MEMBERS_COLLECTION(Owner, id, Member, name, hook, immediateHook, newX, xIs, xDel,   \
                                xDelAll, xNotify)                                                \
    {                                                                                            \
        using O = RuzizuVE::Owner;                                                               \
        using Map = Qor::HashMap<Member, Qor::Name, Member>;                                     \
        line("    // " #id " " #name ": collection of " + clean(#Member) + ", keyed by name");  \
        member(signature(#name, &O::name, {"key"}), "the member, or null");                     \
        member(signature(#xIs, &O::xIs, {"key", "type"}),                                        \
               "find or create; a member of another type raises NameInUseException; observers hear " \
               #hook "(key) when created");                                                      \
        member(signature(#newX, &O::newX, {"key", "type"}),                                      \
               "the name must be absent (else NameInUseException); notifies nobody");            \
        member(signature(#xDel, static_cast<Qor::Ptr<Member> (O::*)(Qor::Name)>(&O::xDel), {"key"}), \
               "removes; returns the member, or null; observers hear " #hook "(key) if it was there");           \
        member(signature(#xDel, static_cast<Qor::Ptr<Member> (O::*)(Map::Iterator&)>(&O::xDel), {"it"}), \
               "it keeps designating the removed member");                                       \
        member(signature(#xDelAll, &O::xDelAll), "removes each, in map order, with notifications"); \
        member(signature(#xNotify, &O::xNotify, {"key"}), "tells the observers " #hook "(key)"); \
        DOCS_MEMBERS_WALK(Owner, name)                                                           \
    }

#define DOCS_MEMBERS_FUNCTION(Owner, id, Result, name, flagsSecond, argName, argType)            \
    line("    // " #id " " #name ": function, argument " #argName " registered as " argType);    \
    member(signature(#name, &RuzizuVE::Owner::name, {#argName}));

// ---- Observer hooks, row by row -------------------------------------------

#define DOCS_HOOK_STORED(Owner, id, Type, name, mutator, hook, default_, virtual_)               \
    member("virtual " + signature(#hook, &RuzizuVE::Owner::NotifieeConst::hook), #name " changed");

#define DOCS_HOOK_KEYED(Owner, id, Key, name, hook, immediateHook, heard)                        \
    {                                                                                            \
        using N = RuzizuVE::Owner::NotifieeConst;                                                \
        member("virtual " + signature(#hook, static_cast<void (N::*)(Key)>(&N::hook), {"key"}),  \
               #name ": " heard);                                                                \
        member("virtual " + signature(#hook, static_cast<void (N::*)()>(&N::hook)),               \
               "for deferred notification; the mutators call only the keyed form");              \
        member("virtual " + signature(#immediateHook, &N::immediateHook), "the same");          \
    }
#define DOCS_HOOK_SET(Owner, id, Key, name, Entry, hook, immediateHook, ...)                     \
    DOCS_HOOK_KEYED(Owner, id, Key, name, hook, immediateHook, "a key added, changed or removed")
#define DOCS_HOOK_COLLECTION(Owner, id, Member, name, hook, immediateHook, ...)                  \
    DOCS_HOOK_KEYED(Owner, id, Qor::Name, name, hook, immediateHook, "a member added or removed")

#define DOCS_HAS_ROW(...) hasRows = true;

// ---- Types ----------------------------------------------------------------

template <class T>
void constructor(char const* name) {
    if constexpr (std::is_constructible_v<T, Qor::Name, RuzizuVE::VsDataType>)
        member(std::string(name) + "(Qor::Name name, VsDataType type)");
    else if constexpr (std::is_convertible_v<Qor::Name, T>)
        member(std::string(name) + "(Qor::Name name)");
    else if constexpr (std::is_constructible_v<T, Qor::Name>)
        member("explicit " + std::string(name) + "(Qor::Name name)");
    else
        static_assert(!sizeof(T), "a constructor this reference does not know");
}

template <class T>
void chainLink() {
    if constexpr (requires { &T::fwkHmNext; })
        member(typeName<decltype(T::fwkHmNext)>() + " fwkHmNext",
               "the next record of its hash chain in a collection; not for use");
}

// One function for each type, which keeps each function small enough for the
// compiler's debug information.
#define DOCS_ENTITY(T)                                                                           \
    void document_##T() {                                                                        \
        using Type = RuzizuVE::T;                                                                \
        static_assert(std::is_same_v<Type::Ptr, Qor::Ptr<Type>>);                                \
        static_assert(std::is_same_v<Type::PtrConst, Qor::Ptr<Type const>>);                     \
        static_assert(std::is_base_of_v<Type::NotifieeConst, Type::Notifiee>);                  \
        bool const root = std::is_same_v<Type::QorBase, Qor::Entity>;                            \
        line("### " #T);                                                                         \
        line("");                                                                                \
        line(root ? "A root type: it holds the observer list of its family."                    \
                  : "Has everything of " + typeName<Type::QorBase>() + " too; its observers' hooks included."); \
        line("");                                                                                \
        line("```cpp");                                                                          \
        line("class " #T " : public " + typeName<Type::QorBase>() + " {");                       \
        constructor<Type>(#T);                                                                   \
        SCHEMA_TABLE_##T(DOCS_MEMBERS_STORED, DOCS_MEMBERS_FIXED, DOCS_MEMBERS_SET,              \
                         DOCS_MEMBERS_COLLECTION, DOCS_MEMBERS_FUNCTION)                         \
        chainLink<Type>();                                                                       \
        line("};");                                                                              \
        line("class " #T "::NotifieeConst : public " +                                           \
             std::string(root ? "Qor::Entity" : typeName<Type::QorBase>()) + "::NotifieeConst {"); \
        bool hasRows = false;                                                                    \
        SCHEMA_TABLE_##T(DOCS_HAS_ROW, SCHEMA_IGNORE, DOCS_HAS_ROW, DOCS_HAS_ROW, SCHEMA_IGNORE) \
        if (!hasRows) line("    // no hooks of its own");                                        \
        SCHEMA_TABLE_##T(DOCS_HOOK_STORED, SCHEMA_IGNORE, DOCS_HOOK_SET, DOCS_HOOK_COLLECTION,   \
                         SCHEMA_IGNORE)                                                          \
        line("};");                                                                              \
        line("class " #T "::Notifiee : public " #T "::NotifieeConst {};");                     \
        line("```");                                                                             \
        line("");                                                                                \
    }

#define DOCS_ENUMERATOR(n) line("    " #n " = " + std::to_string(int(RuzizuVE::n)) + ",");

#define DOCS_ENUM(E, typeFunction)                                                               \
    void document_##E() {                                                                        \
        line("### " #E);                                                                         \
        line("");                                                                                \
        line("```cpp");                                                                          \
        line("enum " #E " : int {");                                                             \
        SCHEMA_ENUM_##E(DOCS_ENUMERATOR)                                                         \
        line("};");                                                                              \
        member(signature("stringValue", static_cast<Qor::String8 (*)(RuzizuVE::E)>(&RuzizuVE::stringValue), {"value"}).substr(7), \
               "the enumerator's name; \"" #E "(n)\" outside the list", "");                         \
        member(signature("valueToStrep",                                                         \
                         static_cast<Qor::String8 (*)(RuzizuVE::E const&)>(&RuzizuVE::valueToStrep), {"value"}).substr(7), \
               "the name in quotes", "");                                                            \
        member("std::ostream& operator<<(std::ostream& os, " #E " const& value)", "writes stringValue(value)", ""); \
        static_cast<void>(static_cast<std::ostream& (*)(std::ostream&, RuzizuVE::E const&)>(&RuzizuVE::operator<<)); \
        member(signature(#E "Instance", static_cast<RuzizuVE::E (*)(unsigned int)>(&RuzizuVE::E##Instance), {"value"}).substr(7), \
               "raises Qor::RangeException \"" #E "\" outside the list", "");                        \
        member(signature(#E "Instance", static_cast<RuzizuVE::E (*)(Qor::String8)>(&RuzizuVE::E##Instance), {"name"}).substr(7), \
               "by enumerator name; raises Qor::RangeException \"" #E "\" for another", "");         \
        line("```");                                                                             \
        line("");                                                                                \
    }

DOCS_ALL_TYPES(DOCS_ENTITY, DOCS_ENUM)

#define DOCS_CALL_ENTITY(T) document_##T();
#define DOCS_CALL_ENUM(E, typeFunction) document_##E();

template <class F>
void freeFunction(char const* name, F f, Params const& p) {
    member(signature(name, f, p).substr(7), nullptr, "");
}

}  // namespace

int main() {
    line("# The types, expanded");
    line("");
    line("<!-- Generated by tests/docs/TypeReference.cpp; do not edit. -->");
    line("");
    line("Each type's members, as `scripts/generate` writes them from `schema/` into");
    line("`model/`, with their exact signatures. This file is generated from the");
    line("tables, and the test `docs_types_reference` fails when it no longer");
    line("matches them: regenerate it with `bash scripts/types-reference`. To see one");
    line("class as it is written, run `bash scripts/show-type NAME`.");
    line("");
    line("All types are in the namespace `RuzizuVE`. Each attribute row shows its");
    line("identifier, as the type registry and `attributeString(id)` know it.");
    line("");
    line("## Every entity type `T`");
    line("");
    line("Besides the rows below, every entity type declares:");
    line("");
    line("```cpp");
    line("using Ptr = Qor::Ptr<T>;");
    line("using PtrConst = Qor::Ptr<T const>;");
    line("using QorBase = /* its base class */;");
    line("class NotifieeConst;  // its observers' hooks");
    line("class Notifiee;       // what an observer derives from");
    line("static Qor::QorType* _fwkType();            // its object in the type registry");
    line("Qor::QorType* fwkType() const override;");
    line("Qor::String8 attributeString(Qor::AttributeId id) const override;  // an attribute's name");
    line("// and the framework's attribute-log hooks (qorNboAttrLogSa...), which answer");
    line("// with the framework's own behaviour");
    line("```");
    line("");
    line("From `Qor::Entity` it has `name()`, `parent()`, `parentAttrId()` and the rest");
    line("of the framework's entity. An observer (`T::Notifiee`) is attached with");
    line("`notifierIs(entity)` and `isRegisteredNotifieeIs(true)`; `notifier()` is");
    line("untyped: `static_cast<T const*>(notifier())` reads the entity of a root type,");
    line("whose `notifierIs()` keeps only a `T` (or null). A derived type's observer");
    line("is attached through its root's `notifierIs()`, so it uses `dynamic_cast`.");
    line("Each hook runs after the new value is stored. The hooks of a keyed set or");
    line("collection also keep the latest deferred change in public data members");
    line("(`xPendingKey_`, `xPendingCount_`) for the generic interface; they are not for use.");
    line("");

#define DOCS_MODULE(Module, header)                                                              \
    line("## Module " #Module ", `<RuzizuVE/" header ">`");                                      \
    line("");                                                                                    \
    SCHEMA_TYPES_##Module(DOCS_CALL_ENTITY, DOCS_CALL_ENUM)

    DOCS_MODULE(VeredeCommonTypes, "VeredeCommonTypes.h")
    line("### Functions");
    line("");
    line("```cpp");
    freeFunction("soapStatusFactory", &RuzizuVE::soapStatusFactory, {"name"});
    freeFunction("restStatusFactory", &RuzizuVE::restStatusFactory, {"name"});
    freeFunction("sessionStatusFactory", &RuzizuVE::sessionStatusFactory, {"name"});
    freeFunction("updateSessionStatus", &RuzizuVE::updateSessionStatus, {"session", "state"});
    line("```");
    line("");

    DOCS_MODULE(VeredeVsTypes, "VeredeVsTypes.h")
    line("### Functions");
    line("");
    line("```cpp");
    freeFunction("vSFactory", &RuzizuVE::vSFactory, {"name"});
    freeFunction("vsConfigFactory", &RuzizuVE::vsConfigFactory, {"name"});
    line("```");
    line("");

    DOCS_MODULE(RuzizuVeTypes, "RuzizuVeTypes.h")
    line("### Functions");
    line("");
    line("```cpp");
    freeFunction("viConfigFactory", &RuzizuVE::viConfigFactory, {"name"});
    line("```");
    return 0;
}
