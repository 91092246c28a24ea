// Lists what the type registry holds once the library is loaded: the twenty
// types with their attributes, identifiers and enumeration values; then walks
// the generic road as a client that knows only qualified type names would.

#include <RuzizuVE/RuzizuVeTypes.h>
#include <RuzizuVE/VeredeCommonTypes.h>
#include <RuzizuVE/VeredeVsTypes.h>

#include <Qor/GenericIf.h>
#include <Ovrix/IpAddr.h>

#include <cstdio>
#include <exception>
#include <string>

namespace {

#define RUZIZUVE_EXAMPLE_ENTITY(T) "RuzizuVE::" #T,
#define RUZIZUVE_EXAMPLE_ENUM(E, typeFunction) "RuzizuVE::" #E,
char const* const typeNames[] = {
    RUZIZUVE_TYPES_VeredeCommonTypes(RUZIZUVE_EXAMPLE_ENTITY, RUZIZUVE_EXAMPLE_ENUM)
    RUZIZUVE_TYPES_VeredeVsTypes(RUZIZUVE_EXAMPLE_ENTITY, RUZIZUVE_EXAMPLE_ENUM)
    RUZIZUVE_TYPES_RuzizuVeTypes(RUZIZUVE_EXAMPLE_ENTITY, RUZIZUVE_EXAMPLE_ENUM)};

std::string typeName(Qor::Ptr<Qor::QorType> const& t) { return t ? t->shortName().str() : "-"; }

void list(char const* qualified) {
    Qor::QorType* t = Qor::QorType::typeNode(Qor::Name(qualified));
    if (!t) {
        std::printf("%s: not bound\n", qualified);
        return;
    }
    if (t->isEnumType()) {
        std::printf("%s: enumeration, size %zu\n", qualified, t->size());
        for (auto const& a : t->attributes())
            std::printf("    %3d %s\n", a->id(), a->name().c_str());
        return;
    }
    std::printf("%s: entity, base %s, size %zu, constructed from", qualified,
                t->base() ? t->base()->shortName().c_str() : "-", t->size());
    for (std::size_t i = 0; i < t->constructorArgNames().size(); ++i)
        std::printf(" %s %s", t->constructorArgTypes()[i].c_str(), t->constructorArgNames()[i].c_str());
    std::printf("\n");
    for (auto const& a : t->attributes()) {
        std::printf("    %3d %-28s %s", a->id(), a->name().c_str(), typeName(a->valueType()).c_str());
        if (a->keyType()) std::printf(" keyed by %s", typeName(a->keyType()).c_str());
        if (!a->argNames().empty()) {
            std::printf(" (");
            for (std::size_t i = 0; i < a->argNames().size(); ++i)
                std::printf("%s%s %s", i ? ", " : "", a->argTypes()[i].c_str(), a->argNames()[i].c_str());
            std::printf(")");
        }
        std::printf("\n");
    }
}

// Boxes an entity through the type object bound to its qualified name, looks
// attributes up by name and prints a few values' string forms.
void genericRoad() {
    std::printf("\nthrough the generic interface:\n");
    Qor::QorType* clusterType = Qor::QorType::typeNode(Qor::Name("RuzizuVE::Cluster"));
    auto vs = RuzizuVE::vSFactory(Qor::Name("vs"));
    auto cluster = vs->clusterIs(Qor::Name("cl-a"), RuzizuVE::clusterType);
    Qor::Ptr<Qor::GenericIf> gi = clusterType->genericIf_(cluster.ptr(), true);
    std::printf("  %s viewed as %s, const %d, strRep %s\n", cluster->fullName().c_str(),
                gi->type()->shortName().c_str(), gi->isConst(), gi->strRep().c_str());
    for (char const* name : {"dvs", "revision", "isOlderThan", "fwkKey", "isNondestructing", "color"}) {
        try {
            std::printf("  attribute %-16s id %d\n", name, gi->attributeId(name));
        } catch (std::exception const& e) {
            std::printf("  attribute %-16s unknown (%s)\n", name, e.what());
        }
    }
    Qor::QorType* modeType = Qor::QorType::typeNode(Qor::Name("RuzizuVE::ControlPlaneMode"));
    RuzizuVE::ControlPlaneMode const mode = RuzizuVE::hybrid;
    std::printf("  ControlPlaneMode %s, parsed 'unicast' %s\n",
                modeType->genericIf(static_cast<void const*>(&mode), false)->strRep().c_str(),
                modeType->genericIf(Qor::String8("'unicast'"), false)->strRep().c_str());
    Ovrix::IpAddr const group = Ovrix::IpAddr::fromOctets(239, 1, 1, 1);
    std::printf("  IpAddr %s\n",
                Ovrix::IpAddr::_fwkType()->genericIf(static_cast<void const*>(&group), false)->strRep().c_str());
}

}  // namespace

int main() {
    // The registry is filled when the library loads; a program that names no
    // symbol of it would not load it at all (linkers drop unused libraries).
    if (!RuzizuVE::SessionStatus::_fwkType()) return 1;
    for (char const* n : typeNames) list(n);
    genericRoad();
    return 0;
}
