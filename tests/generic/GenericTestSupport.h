#pragma once
// What the generic-interface suites share: entities of each type, their
// interfaces as the framework gets them, and a reading of observer lists.

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "GenericTexts.h"
#include "SchemaTables.h"
#include "SchemaTypeLists.h"
#include "Support.h"
#include "model/EntityTypes.h"

#include "Qor/GenericIf.h"
#include "Qor/NboAttrLog.h"
#include "Qor/StreamAdapter.h"
#include "RuzizuVE/generic/RuzizuVeTypes.h"
#include "RuzizuVE/generic/VeredeCommonTypes.h"
#include "RuzizuVE/generic/VeredeVsTypes.h"

namespace testsupport {

template <class T>
Qor::Ptr<T> make(char const* name = "e") {
    // Types built on VsDataModel need a data type as a second constructor argument. The choice has
    // to be made at compile time, because the branch not taken would not compile for the other
    // kind of type.
    if constexpr (std::is_base_of_v<RuzizuVE::VsDataModel, T>) {
        return Qor::newCounted<T>(Qor::Name(name), RuzizuVE::unknownVsDataType);
    } else {
        return Qor::newCounted<T>(Qor::Name(name));
    }
}

// The interface that T's descriptor makes over object.
template <class T>
Qor::Ptr<Qor::GenericIf> genericIfOf(Qor::PtrInterface* object, bool isConst = false) {
    // T decides which attributes the interface covers, not the run-time type of object.
    // VsDataModel over a Cluster gives an interface that knows the base attributes only.
    return T::_fwkType()->genericIf_(object, isConst);
}

inline std::string demangled(std::type_info const& t) {
    int status = 0;
    // The demangler returns a buffer from malloc, so it has to go back through free and not
    // delete. On failure it returns null, for which the unique_ptr calls no deleter.
    std::unique_ptr<char, void (*)(void*)> n(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status),
                                             &std::free);
    // If demangling fails, the mangled name is returned, so the caller still gets a usable text
    // and never a null one.
    return status == 0 ? std::string(n.get()) : std::string(t.name());
}

// The class name of T's adapter, as its run-time type tells it.
template <class T>
std::string adapterName() {
    // Spelled out with namespace and nested classes, as a demangled type name is. A label of
    // Cluster gives RuzizuVE::Cluster::GenericIf_::GenericIf_Adapter_.
    return "RuzizuVE::" + typeLabel<T>() + "::GenericIf_::GenericIf_Adapter_";
}

// The observers of e's list, head first.
template <class T>
std::vector<Qor::PtrInterface::NotifieeConst const*> observersOf(T const& e) {
    std::vector<Qor::PtrInterface::NotifieeConst const*> v;
    // Follows the links up to null. The raw pointers hold no reference, so the result is good only
    // while the observers stay alive.
    for (auto* n = e.qorNotifieeList().head(); n; n = n->qorListLink_) v.push_back(n);
    return v;
}

// The adapter that serves gi, if it is on e's list.
template <class T>
std::vector<Qor::PtrInterface::NotifieeConst const*> adaptersOf(T const& e, Qor::GenericIf const* gi) {
    // Compares reactors by identity. A vector is returned rather than one pointer, so that a
    // caller can check that there is exactly one adapter, or none.
    std::vector<Qor::PtrInterface::NotifieeConst const*> v;
    for (auto* n : observersOf(e))
        if (n->qorRawReactor() == gi) v.push_back(n);
    return v;
}

// An observer of family N that serves the reactor given.
template <class N>
class Watcher : public N {
public:
    explicit Watcher(Qor::Ptr<Qor::PtrInterface const> reactor = nullptr) : reactor_(std::move(reactor)) {}
    Qor::Ptr<Qor::PtrInterface const> qorReactor() const override { return reactor_; }
    void onNotificationException(Qor::AttributeId id) override { failOnHookException(id); }

private:
    // Holds a reference, so the reactor made in watch lives as long as its observer. Null means
    // that the observer serves no reactor.
    Qor::Ptr<Qor::PtrInterface const> reactor_;
};

// A registered observer of e, a stream adapter's when asked.
template <class T>
Qor::Ptr<Watcher<typename T::Notifiee>> watch(Qor::Ptr<T> const& e, bool streamAdapter = false) {
    auto w = Qor::newCounted<Watcher<typename T::Notifiee>>(
        streamAdapter ? Qor::Ptr<Qor::PtrInterface const>(Qor::newCounted<Qor::Entity::QorNboAttrLogSa>())
                      : nullptr);
    w->isRegisteredNotifieeIs(true);
    w->notifierIs(e);
    return w;
}

// What a direct observer of T hears: the identifier of every hook called, in
// order, inherited attributes included.
template <class T>
class Heard;

#define TESTSUPPORT_HEARD_STORED(O, I, V, N, M, H, D, X) \
    void H() override { heard.push_back(I); }
#define TESTSUPPORT_HEARD_KEYED(O, I, K, N, E, H, ...) \
    void H(K) override { heard.push_back(I); }
#define TESTSUPPORT_HEARD_COLLECTION(O, I, M, N, H, ...) \
    void H(::Qor::Name) override { heard.push_back(I); }
#define TESTSUPPORT_HEARD_IGNORE(...)
#define TESTSUPPORT_HEARD_CLASS(T)                                                             \
    template <>                                                                                \
    class Heard<RuzizuVE::T> : public RuzizuVE::T::Notifiee {                                  \
    public:                                                                                    \
        std::vector<Qor::AttributeId> heard;                                                   \
        void onIsNondestructing() override { heard.push_back(6); }                             \
        void onNotificationException(Qor::AttributeId id) override { failOnHookException(id); } \
        SCHEMA_ROWS_##T(TESTSUPPORT_HEARD_STORED, TESTSUPPORT_HEARD_IGNORE, TESTSUPPORT_HEARD_KEYED, \
                        TESTSUPPORT_HEARD_COLLECTION, TESTSUPPORT_HEARD_IGNORE)                \
    };
SCHEMA_TYPES_VeredeCommonTypes(TESTSUPPORT_HEARD_CLASS, SCHEMA_IGNORE)
SCHEMA_TYPES_VeredeVsTypes(TESTSUPPORT_HEARD_CLASS, SCHEMA_IGNORE)
SCHEMA_TYPES_RuzizuVeTypes(TESTSUPPORT_HEARD_CLASS, SCHEMA_IGNORE)

// A registered direct observer of e.
template <class T>
Qor::Ptr<Heard<T>> hear(Qor::Ptr<T> const& e) {
    auto h = Qor::newCounted<Heard<T>>();
    h->isRegisteredNotifieeIs(true);
    h->notifierIs(e);
    return h;
}

// Every enumeration of the modules with its interface class.
template <class E, class G>
struct EnumOf {
    using Enum = E;
    using If = G;
};
#define TESTSUPPORT_ENUM_INTERFACE(E, typeFunction) , EnumOf<RuzizuVE::E, RuzizuVE::E##_GenericIf_>
// clang-format off
using AllEnumInterfaces = schematypes::AsTypes<schematypes::Stamped<schematypes::List<void
    SCHEMA_TYPES_VeredeCommonTypes(SCHEMA_IGNORE, TESTSUPPORT_ENUM_INTERFACE)
    SCHEMA_TYPES_VeredeVsTypes(SCHEMA_IGNORE, TESTSUPPORT_ENUM_INTERFACE)
    SCHEMA_TYPES_RuzizuVeTypes(SCHEMA_IGNORE, TESTSUPPORT_ENUM_INTERFACE)>>>;
// clang-format on
#undef TESTSUPPORT_ENUM_INTERFACE

// Generic values and argument lists.
template <class V>
Qor::Ptr<Qor::GenericIf> box(V const& v, bool isConst = false) {
    // The descriptor follows from the static type V, so a String8 and a Name with the same text
    // give interfaces of different types. Tests use this to offer a key of the wrong type.
    return RuzizuVE::detail::qorValueTypeOf<V>()->genericIf(static_cast<void const*>(&v), isConst);
}
inline Qor::Ptr<Qor::GenericIf> argsOf(std::vector<Qor::Ptr<Qor::GenericIf>> const& items) {
    Qor::GenericIf::List list;
    // Enqueued in the order given, so an item's place in the vector is its place in the argument
    // list.
    for (auto const& v : items) list.enq(v);
    return Qor::GenericIf::List_::List_Is(list, false);
}
inline Qor::GenericIf::AttributeOp opOf(Qor::AttributeId id, std::uint32_t code) {
    Qor::GenericIf::AttributeOp op;
    op.id = id;
    // The code is a plain number, so a test can also ask for an operation that has no enumerator.
    op.op = static_cast<Qor::GenericIf::AttributeOp::OpId>(code);
    return op;
}

}  // namespace testsupport
