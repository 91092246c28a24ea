// Loading the library under each readiness of the introspection reactor: what
// the start-up steps bind, register and keep in the descriptor caches.  Each
// scenario runs in a child process of its own that sets the framework's
// knobs, loads the library once (never unloading it), checks, and exits with
// 0 when all is well or 1 after listing what failed.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Qor/QorType.h"
#include "load/RegistryTables.h"

namespace {

using registrytables::CacheRow;
using registrytables::Module;
using registrytables::modules;
using registrytables::TypeEntry;

// The failed checks of a scenario, listed by the child on its way out.
class Checks {
public:
    void operator()(bool ok, std::string const& what) {
        if (!ok) failed_.push_back(what);
    }
    [[noreturn]] void exit() const {
        for (auto const& f : failed_) std::fprintf(stderr, "failed: %s\n", f.c_str());
        std::fflush(stderr);
        _exit(failed_.empty() ? 0 : 1);
    }

private:
    std::vector<std::string> failed_;
};

std::string lengthPrefixed(std::string const& s) { return std::to_string(s.size()) + s; }

// The library's exported type-object function of a type, T::_fwkType() or
// _fwkType_E(), by its mangled name.
using TypeFunction = Qor::QorType* (*)();
TypeFunction typeFunction(void* lib, TypeEntry const& t) {
    std::string const symbol =
        t.isEntity()
            ? "_ZN8RuzizuVE" + lengthPrefixed(t.shortName) + "8_fwkTypeEv"
            : "_ZN8RuzizuVE" + lengthPrefixed(std::string("_fwkType_") + t.shortName) + "Ev";
    return reinterpret_cast<TypeFunction>(dlsym(lib, symbol.c_str()));
}

// A module's attribute-descriptor cache, RuzizuVE::testing::qorAttrCache<Module>().
Qor::QorAttr* const* cacheOf(void* lib, std::string const& module) {
    std::string const symbol =
        "_ZN8RuzizuVE7testing" + lengthPrefixed("qorAttrCache" + module) + "Ev";
    auto const fn = reinterpret_cast<Qor::QorAttr* const* (*)()>(dlsym(lib, symbol.c_str()));
    return fn ? fn() : nullptr;
}

Qor::QorType* bound(std::string const& qualified) {
    return Qor::QorType::typeNode(Qor::Name(qualified));
}
Qor::QorType* boundBase(TypeEntry const& t) {
    return bound(std::string(t.base) == "Entity" ? std::string("Qor::Entity")
                                                 : std::string("RuzizuVE::") + t.base);
}

Module const& module(std::string const& name) {
    return *std::find_if(modules().begin(), modules().end(),
                         [&](Module const& m) { return name == m.name; });
}

std::vector<std::string> typeNames(std::vector<std::string> const& moduleNames) {
    std::vector<std::string> names;
    for (auto const& m : moduleNames)
        for (auto const& t : module(m).types) names.push_back(t.shortName);
    return names;
}

// The types told to the reactor, in order.
std::vector<std::string> registeredTypes() {
    std::vector<std::string> names;
    for (auto const& e : Qor::testing::registryEvents())
        if (e.call == "handleType") names.push_back(e.type);
    return names;
}

// Index of the first event matching, or the log's size.
std::size_t firstEvent(std::function<bool(Qor::testing::RegistryEvent const&)> const& match) {
    auto const& events = Qor::testing::registryEvents();
    return std::find_if(events.begin(), events.end(), match) - events.begin();
}

void* loadLibrary(Checks& check) {
    void* const lib = dlopen(RUZIZUVE_LIBRARY_FILE, RTLD_NOW);
    if (!lib) {
        check(false, std::string("dlopen: ") + dlerror());
        check.exit();
    }
    return lib;
}

// Every qualified name is bound to the object the type's function returns,
// and each entity type object knows its base.
void checkBindings(Checks& check, void* lib) {
    for (auto const& m : modules()) {
        for (auto const& t : m.types) {
            std::string const q = t.qualified();
            Qor::QorType* const type = bound(q);
            check(type != nullptr, q + " bound");
            if (!type) continue;
            check(type->shortName() == t.shortName, q + " short name");
            TypeFunction const fn = typeFunction(lib, t);
            check(fn != nullptr, q + " type-object function found");
            if (fn) check(fn() == type, q + " bound to the object its function returns");
            check(type->base() == (t.isEntity() ? boundBase(t) : nullptr), q + " base type");
            check(type->isNondestructing(), q + " nondestructing");
        }
    }
}

// A registered type has its kind and attributes; an unregistered one has
// neither, not even copies of its base's attributes.
void checkRegistered(Checks& check, std::string const& moduleName, bool registered) {
    for (auto const& t : module(moduleName).types) {
        std::string const q = t.qualified();
        Qor::QorType* const type = bound(q);
        if (!type) continue;  // reported by checkBindings
        if (registered) {
            check(t.isEntity() ? type->isEntity() : type->isEnumType(), q + " has its kind");
            check(!type->attributes().empty(), q + " has attributes");
        } else {
            check(!type->isEntity() && !type->isEnumType() && type->size() == 0,
                  q + " has no kind");
            check(type->attributes().empty(), q + " has no attributes");
        }
    }
}

// Each slot is null where nullSlot says so, else the descriptor its row names.
void checkCache(Checks& check, void* lib, std::string const& moduleName,
                std::function<bool(CacheRow const&)> const& nullSlot) {
    Qor::QorAttr* const* const slots = cacheOf(lib, moduleName);
    check(slots != nullptr, moduleName + " cache found");
    if (!slots) return;
    auto const& rows = module(moduleName).cache;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string const what = moduleName + " cache row " + std::to_string(i + 1) + " " +
                                 rows[i].type + "." + rows[i].attribute;
        if (nullSlot(rows[i])) {
            check(slots[i] == nullptr, what + " null");
            continue;
        }
        Qor::QorType* const type = bound(std::string("RuzizuVE::") + rows[i].type);
        check(slots[i] != nullptr, what + " set");
        check(type && slots[i] == type->attr(Qor::Name(rows[i].attribute)).ptr(),
              what + " is the type's descriptor");
    }
}

bool allNull(CacheRow const&) { return true; }
bool noneNull(CacheRow const&) { return false; }

[[noreturn]] void notReadyAtLoad() {
    Checks check;
    Qor::testing::reactorReadyIs(false);
    void* const lib = loadLibrary(check);

    checkBindings(check, lib);
    for (auto const& m : modules()) {
        checkRegistered(check, m.name, false);
        checkCache(check, lib, m.name, allNull);
    }
    check(registeredTypes().empty(), "nothing registered");
    std::set<std::string> const startUpCalls{"global", "isReady", "derivedTypeQEnq", "typeNodeIs"};
    for (auto const& e : Qor::testing::registryEvents())
        check(startUpCalls.count(e.call) == 1, "unexpected call " + e.call + " on " + e.type);
    // The guard stayed clear: every first request of a type object tried to
    // register, and every start-up step tried once more at its end.
    check(Qor::testing::reactorReadinessTests() == 23,
          "readiness tests: " + std::to_string(Qor::testing::reactorReadinessTests()));
    check(Qor::testing::reactorGlobalCalls() == 23,
          "reactor requests: " + std::to_string(Qor::testing::reactorGlobalCalls()));

    // Ready now, yet every type object exists already: no request reaches a
    // registration function again, so the modules stay unregistered for good.
    Qor::testing::reactorReadyIs(true);
    std::size_t const events = Qor::testing::registryEvents().size();
    unsigned int const calls = Qor::testing::reactorGlobalCalls();
    for (auto const& m : modules())
        for (auto const& t : m.types)
            if (TypeFunction const fn = typeFunction(lib, t))
                check(fn() == bound(t.qualified()), t.qualified() + " same object later");
    check(Qor::testing::registryEvents().size() == events, "later requests recorded nothing");
    check(Qor::testing::reactorGlobalCalls() == calls, "later requests asked for no reactor");
    for (auto const& m : modules()) checkRegistered(check, m.name, false);
    check.exit();
}

// VeredeCommonTypes makes readiness tests 1 to 10 (the first request of each
// of its nine types and its closing call); in VeredeVsTypes the first
// requests of VsDataType, ControlPlaneMode and VsDataModel make tests 11 to
// 13, and Cluster's first request test 14.
constexpr unsigned int kClusterFirstRequest = 14;

[[noreturn]] void readyDuringVsTypesStartUp() {
    Checks check;
    Qor::testing::reactorReadyAtTest(kClusterFirstRequest);
    void* const lib = loadLibrary(check);

    checkBindings(check, lib);
    check(registeredTypes() == typeNames({"VeredeVsTypes", "RuzizuVeTypes"}),
          "VeredeVsTypes and RuzizuVeTypes registered in full, in declaration order");
    checkRegistered(check, "VeredeCommonTypes", false);
    checkRegistered(check, "VeredeVsTypes", true);
    checkRegistered(check, "RuzizuVeTypes", true);
    // Ten tests for VeredeCommonTypes, four until VeredeVsTypes registers,
    // one for RuzizuVeTypes; the registered modules' closing calls ask none.
    check(Qor::testing::reactorReadinessTests() == 15,
          "readiness tests: " + std::to_string(Qor::testing::reactorReadinessTests()));
    check(Qor::testing::reactorGlobalCalls() == 15,
          "reactor requests: " + std::to_string(Qor::testing::reactorGlobalCalls()));

    // VsDataModel's object existed and was bound before the registration,
    // which then described its schema into that same object.
    using Event = Qor::testing::RegistryEvent;
    std::size_t const ready =
        firstEvent([](Event const& e) { return e.call == "isReady" && e.number == 1; });
    std::size_t const boundBefore = firstEvent(
        [](Event const& e) { return e.call == "typeNodeIs" && e.type == "VsDataModel"; });
    std::size_t const registered = firstEvent(
        [](Event const& e) { return e.call == "handleType" && e.type == "VsDataModel"; });
    std::size_t const clusterMade = firstEvent(
        [](Event const& e) { return e.call == "derivedTypeQEnq" && e.name == "Cluster"; });
    check(boundBefore < ready, "VsDataModel bound before the reactor was ready");
    check(ready < clusterMade && clusterMade < registered,
          "Cluster made by the registration's requests, before any type is registered");
    check(registered < Qor::testing::registryEvents().size(), "VsDataModel registered");
    Qor::QorType* const vsDataModel = bound("RuzizuVE::VsDataModel");
    check(vsDataModel && vsDataModel->attr(Qor::Name("revision")) &&
              vsDataModel->attr(Qor::Name("revision"))->owner() == vsDataModel,
          "VsDataModel's schema in its one object");

    // The cache holds what the lookups found: VsDataModel's rows were looked
    // up before the registration and are never refreshed.
    checkCache(check, lib, "VeredeCommonTypes", allNull);
    checkCache(check, lib, "VeredeVsTypes",
               [](CacheRow const& r) { return std::string(r.type) == "VsDataModel"; });
    checkCache(check, lib, "RuzizuVeTypes", noneNull);
    check.exit();
}

[[noreturn]] void readyAtLoad() {
    Checks check;
    Qor::testing::reactorReadyIs(true);
    void* const lib = loadLibrary(check);

    checkBindings(check, lib);
    check(registeredTypes() == typeNames({"VeredeCommonTypes", "VeredeVsTypes", "RuzizuVeTypes"}),
          "all twenty registered, in declaration order");
    for (auto const& m : modules()) {
        checkRegistered(check, m.name, true);
        checkCache(check, lib, m.name, noneNull);
    }
    check(Qor::testing::reactorReadinessTests() == 3, "one readiness test per module");
    check(Qor::testing::reactorGlobalCalls() == 3, "one reactor request per module");
    check.exit();
}

// The reactor becomes ready at one readiness test of the start-up.  Tests 1
// to 9 are VeredeCommonTypes' first requests and 10 its closing call; 11 to
// 20 VeredeVsTypes' first requests and 21 its closing call; 22 ViConfig's
// first request.  A module's cache rows were looked up as its start-up step
// went, so the rows of types requested before the module registered stay null.
struct LateReadiness {
    char const* what;
    unsigned int readyAt;
    std::vector<std::string> registered;  // modules, in registration order
    // Per module, the types whose cache rows stay null; "*" for all of them.
    std::vector<std::pair<std::string, std::set<std::string>>> nullRows;
    unsigned int readinessTests;
};

std::vector<LateReadiness> const& lateReadiness() {
    static std::vector<LateReadiness> const rows{
        {"the first module is registered by its closing call", 10,
         {"VeredeCommonTypes", "VeredeVsTypes", "RuzizuVeTypes"},
         {{"VeredeCommonTypes", {"*"}}},
         12},
        {"the first module becomes ready part-way, at SoapStatus's first request", 4,
         {"VeredeCommonTypes", "VeredeVsTypes", "RuzizuVeTypes"},
         {{"VeredeCommonTypes", {"WebServiceStatus"}}},
         6},
        {"the last module is ready at its first request", 22,
         {"RuzizuVeTypes"},
         {{"VeredeCommonTypes", {"*"}}, {"VeredeVsTypes", {"*"}}},
         22},
    };
    return rows;
}

[[noreturn]] void readyLate(LateReadiness const& row) {
    Checks check;
    Qor::testing::reactorReadyAtTest(row.readyAt);
    void* const lib = loadLibrary(check);

    checkBindings(check, lib);
    check(registeredTypes() == typeNames(row.registered), "registered in full, in declaration order");
    for (auto const& m : modules()) {
        bool const registered =
            std::find(row.registered.begin(), row.registered.end(), m.name) != row.registered.end();
        checkRegistered(check, m.name, registered);
        std::set<std::string> nulls;
        for (auto const& [name, types] : row.nullRows)
            if (name == m.name) nulls = types;
        checkCache(check, lib, m.name, [&](CacheRow const& r) {
            return nulls.count("*") == 1 || nulls.count(r.type) == 1;
        });
    }
    check(Qor::testing::reactorReadinessTests() == row.readinessTests,
          "readiness tests: " + std::to_string(Qor::testing::reactorReadinessTests()));
    check.exit();
}

TEST(LoadScenario, ReactorReadyLateRegistersFromThatMomentOn) {
    for (LateReadiness const& row : lateReadiness()) {
        SCOPED_TRACE(row.what);
        EXPECT_EXIT(readyLate(row), ::testing::ExitedWithCode(0), "");
    }
}

TEST(LoadScenario, ReactorNotReadyAtLoadBindsAllAndRegistersNothing) {
    EXPECT_EXIT(notReadyAtLoad(), ::testing::ExitedWithCode(0), "");
}

TEST(LoadScenario, ReactorReadyDuringAModulesStartUpRegistersThatModuleInFull) {
    EXPECT_EXIT(readyDuringVsTypesStartUp(), ::testing::ExitedWithCode(0), "");
}

TEST(LoadScenario, ReactorReadyAtLoadRegistersAll) {
    EXPECT_EXIT(readyAtLoad(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
