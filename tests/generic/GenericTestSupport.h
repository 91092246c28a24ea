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
#include "Support.h"
#include "model/EntityTypes.h"

#include "Qor/GenericIf.h"
#include "Qor/NboAttrLog.h"
#include "RuzizuVE/generic/RuzizuVeTypes.h"
#include "RuzizuVE/generic/VeredeCommonTypes.h"
#include "RuzizuVE/generic/VeredeVsTypes.h"

namespace testsupport {

template <class T>
Qor::Ptr<T> make(char const* name = "e") {
    if constexpr (std::is_base_of_v<RuzizuVE::VsDataModel, T>) {
        return Qor::newCounted<T>(Qor::Name(name), RuzizuVE::unknownVsDataType);
    } else {
        return Qor::newCounted<T>(Qor::Name(name));
    }
}

// The interface that T's descriptor makes over object.
template <class T>
Qor::Ptr<Qor::GenericIf> genericIfOf(Qor::PtrInterface* object, bool isConst = false) {
    return T::_fwkType()->genericIf_(object, isConst);
}

inline std::string demangled(std::type_info const& t) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> n(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status),
                                             &std::free);
    return status == 0 ? std::string(n.get()) : std::string(t.name());
}

// The class name of T's adapter, as its run-time type tells it.
template <class T>
std::string adapterName() {
    return "RuzizuVE::" + typeLabel<T>() + "::GenericIf_::GenericIf_Adapter_";
}

// The observers of e's list, head first.
template <class T>
std::vector<Qor::PtrInterface::NotifieeConst const*> observersOf(T const& e) {
    std::vector<Qor::PtrInterface::NotifieeConst const*> v;
    for (auto* n = e.qorNotifieeList().head(); n; n = n->qorListLink_) v.push_back(n);
    return v;
}

// The adapter that serves gi, if it is on e's list.
template <class T>
std::vector<Qor::PtrInterface::NotifieeConst const*> adaptersOf(T const& e, Qor::GenericIf const* gi) {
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

}  // namespace testsupport
