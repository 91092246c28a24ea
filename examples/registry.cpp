// Lists what the type registry holds once the library is loaded: every type
// with its attributes, identifiers and enumeration values; with
// --full, also each type's and attribute's flag words, introspection flags,
// key attribute and collection setting, so that a registration can be checked
// by eye.  A full listing then walks the generic road as a client that knows
// only qualified type names would.

#include <RuzizuVE/RuzizuVeTypes.h>
#include <RuzizuVE/VeredeCommonTypes.h>
#include <RuzizuVE/VeredeVsTypes.h>
#include <RuzizuVE/generic/VeredeCommonTypes.h>
#include <RuzizuVE/generic/VeredeVsTypes.h>

#include <Qor/GenericIf.h>
#include <Ovrix/IpAddr.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

// The registry is asked by name, as a client would.
char const* const typeNames[] = {
// ---- generated: type names ----
// From schema/*.toml by scripts/generate: edit the schema, not this block.
    "RuzizuVE::WebServiceStatus",
    "RuzizuVE::SoapResult",
    "RuzizuVE::SoapMsgType",
    "RuzizuVE::SoapStatus",
    "RuzizuVE::RestStatus",
    "RuzizuVE::SessionState",
    "RuzizuVE::SessionStatus",
    "RuzizuVE::FTStatus",
    "RuzizuVE::VmType",
    "RuzizuVE::VsDataType",
    "RuzizuVE::ControlPlaneMode",
    "RuzizuVE::VsDataModel",
    "RuzizuVE::Cluster",
    "RuzizuVE::MulticastAddrRange",
    "RuzizuVE::NetworkScope",
    "RuzizuVE::VniRange",
    "RuzizuVE::VxlanSegment",
    "RuzizuVE::VsConfig",
    "RuzizuVE::VS",
    "RuzizuVE::ViConfig",
// ---- end generated: type names ----
};

bool full = false;

std::string typeName(Qor::QorType const* t) { return t ? t->shortName().str() : "-"; }

void listType(Qor::QorType const* t) {
    if (!full) return;
    std::printf("    type flags 0x%08x 0x%08x; entity %s, value %s, generic interface %s\n",
                t->typeFlags().first, t->typeFlags().second, t->isEntity() ? "yes" : "no",
                t->isValue() ? "yes" : "no", t->hasGenericIfSupport() ? "yes" : "no");
    if (t->valAttr()) std::printf("    value attribute %s\n", t->valAttr()->name().c_str());
    if (!t->derivedTypes().empty()) {
        std::printf("    derived types:");
        for (auto const& d : t->derivedTypes()) std::printf(" %s", typeName(d.ptr()).c_str());
        std::printf("\n");
    }
}

void listAttribute(Qor::QorAttr const& a) {
    std::printf("    %3d %-28s %s", a.id(), a.name().c_str(), typeName(a.valueType().ptr()).c_str());
    if (a.keyType()) std::printf(" keyed by %s", typeName(a.keyType().ptr()).c_str());
    if (!a.argNames().empty()) {
        std::printf(" (");
        for (std::size_t i = 0; i < a.argNames().size(); ++i)
            std::printf("%s%s %s", i ? ", " : "", a.argTypes()[i].c_str(), a.argNames()[i].c_str());
        std::printf(")");
    }
    std::printf("\n");
    if (!full) return;
    std::printf("        flags 0x%08x 0x%08x, introspection 0x%x", a.flags().first, a.flags().second,
                a.introspectionFlags().value);
    if (a.keyAttr() || !a.keyAttrName().empty())
        std::printf(", key attribute %s",
                    a.keyAttr() ? a.keyAttr()->name().c_str() : a.keyAttrName().c_str());
    std::printf(", setting 0x%x\n", a.qorSetting());
}

bool list(char const* qualified) {
    Qor::QorType* t = Qor::QorType::typeNode(Qor::Name(qualified));
    if (!t) {
        std::printf("%s: not bound\n", qualified);
        return false;
    }
    if (t->isEnumType()) {
        std::printf("%s: enumeration, size %zu\n", qualified, t->size());
        listType(t);
        for (auto const& a : t->attributes()) {
            if (full) {
                listAttribute(*a);
            } else {
                std::printf("    %3d %s\n", a->id(), a->name().c_str());
            }
        }
        return true;
    }
    std::printf("%s: entity, base %s, size %zu, constructed from", qualified,
                t->base() ? t->base()->shortName().c_str() : "-", t->size());
    for (std::size_t i = 0; i < t->constructorArgNames().size(); ++i)
        std::printf(" %s %s", t->constructorArgTypes()[i].c_str(), t->constructorArgNames()[i].c_str());
    std::printf("\n");
    listType(t);
    for (auto const& a : t->attributes()) listAttribute(*a);
    return true;
}

void usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: ruzizuve_registry [--full] [TYPE...]\n"
                 "  Lists the registry's entry for each TYPE (a name such as VS or\n"
                 "  RuzizuVE::VS), or for every type of the library.  --full adds the\n"
                 "  flag words, introspection flags, key attributes and collection settings.\n");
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

    // With the generic headers included, the interface classes are the
    // program's to name: a cast reaches a type's own members.
    if (auto* typed = dynamic_cast<RuzizuVE::Cluster::GenericIf_*>(gi.ptr())) {
        std::printf("  as Cluster::GenericIf_: %s, revision %u\n", typed->obj()->name().c_str(),
                    typed->obj()->revision());
    }
    Qor::Ptr<Qor::GenericIf> held = modeType->genericIf(static_cast<void const*>(&mode), false);
    if (auto* typed = dynamic_cast<RuzizuVE::ControlPlaneMode_GenericIf_*>(held.ptr())) {
        typed->valIs(RuzizuVE::unicast);
        std::printf("  as ControlPlaneMode_GenericIf_: set to %s\n", held->strRep().c_str());
    }
    // A const pointer boxes too, and gives a const interface.
    RuzizuVE::Cluster const* const fixed = cluster.ptr();
    std::printf("  through a const pointer: const %d\n",
                Qor::Entity::_fwkType()->genericIf(fixed, false)->isConst());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> wanted;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--full")) {
            full = true;
        } else if (!std::strcmp(argv[i], "-h") || !std::strcmp(argv[i], "--help")) {
            usage(stdout);
            return 0;
        } else if (argv[i][0] == '-') {
            usage(stderr);
            return 2;
        } else {
            std::string n = argv[i];
            wanted.push_back(n.starts_with("RuzizuVE::") ? n : "RuzizuVE::" + n);
        }
    }
    // The registry is filled when the library loads; a program that names no
    // symbol of it would not load it at all (linkers drop unused libraries).
    if (!RuzizuVE::SessionStatus::_fwkType()) return 1;
    bool const everything = wanted.empty();
    if (everything) wanted.assign(std::begin(typeNames), std::end(typeNames));
    bool bound = true;
    for (auto const& n : wanted) bound = list(n.c_str()) && bound;
    if (everything) genericRoad();
    return bound ? 0 : 1;
}
