// Lists what the type registry holds once the library is loaded: the twenty
// types with their attributes, identifiers and enumeration values.

#include <RuzizuVE/RuzizuVeTypes.h>
#include <RuzizuVE/VeredeCommonTypes.h>
#include <RuzizuVE/VeredeVsTypes.h>

#include <cstdio>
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

}  // namespace

int main() {
    // The registry is filled when the library loads; a program that names no
    // symbol of it would not load it at all (linkers drop unused libraries).
    if (!RuzizuVE::SessionStatus::_fwkType()) return 1;
    for (char const* n : typeNames) list(n);
    return 0;
}
