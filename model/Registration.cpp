// Registering a module's types with the framework's type registry, the same
// for every module: its start-up step at load, the registration itself, and
// the descriptors of its entity types, attributes, functions, collections and
// enumerations.  Each module's generated tables say what to register.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Qor/Entity.h"
#include "Qor/Ptr.h"
#include "Qor/QorType.h"
#include "Qor/String.h"
#include "RuzizuVE/EntityTemplates.h"

namespace RuzizuVE::detail {

void qorRegisterModule(bool& guard, QorModuleType const* types, std::size_t count) {
    if (guard) return;
    Qor::Ptr<Qor::IntrospectionReactor> reactor = Qor::IntrospectionReactor::global();
    if (!reactor->isReady()) return;
    // Set first: the requests below come back here through the type-object
    // functions, which must then create their objects at once.
    guard = true;
    Qor::Entity::_fwkType();
    qorForcePointerAccess<Qor::Entity>();
    std::vector<QorModuleType const*> byName;
    for (std::size_t i = 0; i < count; ++i) byName.push_back(&types[i]);
    std::sort(byName.begin(), byName.end(), [](QorModuleType const* a, QorModuleType const* b) {
        return std::strcmp(a->shortName, b->shortName) < 0;
    });
    for (QorModuleType const* t : byName) {
        t->type();
        if (t->forcePointerAccess) t->forcePointerAccess();
    }
    reactor->handleNameSpace(Qor::String8("RuzizuVE"));
    for (std::size_t i = 0; i < count; ++i) types[i].registerType(*reactor);
    reactor->handleScopeExit();
}

void qorStartModule(QorModuleType const* types, std::size_t count, Qor::QorAttr** cache,
                    std::size_t cacheSize, void (*registerModule)()) {
    std::size_t slot = 0;
    auto keep = [&](QorModuleType const& t, char const* name) {
        Qor::Ptr<Qor::QorAttr> a = t.type()->attr(Qor::Name(name));
        if (slot < cacheSize) cache[slot++] = a.ptr();
    };
    for (std::size_t i = 0; i < count; ++i) {
        QorModuleType const& t = types[i];
        Qor::Name const qualified(std::string("RuzizuVE::") + t.shortName);
        Qor::QorType::typeNodeIs(t.type(), qualified);
        if (!t.ownNames) continue;
        if (t.isRoot) keep(t, "isNondestructing");
        keep(t, "qorNboAttrLogSaForMsgChannel");
        keep(t, "qorHasAttrLogInterface");
        for (std::size_t k = 0; k < t.ownCount; ++k) keep(t, t.ownNames[k]);
        if (t.isRecord) keep(t, "fwkKey");
    }
    registerModule();
}

void qorRegisterEntityHead(Qor::IntrospectionReactor& reactor, Qor::QorType* type, std::size_t size,
                           bool isRoot, bool hasTypeArgument) {
    Qor::QorType* const base = type->base();
    reactor.handleType(Qor::Ptr<Qor::QorType const>(type), Qor::Ptr<Qor::QorType const>(base));
    type->sizeIs(size);
    type->isEntityIs(true);
    type->hasGenericIfSupportIs(true);
    type->constructorArgNameQEnq(Qor::Name("name"));
    type->constructorArgTypeQEnq(Qor::Name("Qor::Name"));
    if (hasTypeArgument) {
        type->constructorArgNameQEnq(Qor::Name("type"));
        type->constructorArgTypeQEnq(Qor::Name("RuzizuVE::VsDataType"));
    }
    // A copy of the list as it stands: enqueuing may replace entries.
    std::vector<Qor::Ptr<Qor::QorAttr>> const inherited = base->attributes();
    for (auto const& a : inherited) {
        Qor::Ptr<Qor::QorAttr> copy = a->clone(type);
        type->attributeQEnq(copy);
        reactor.handleAttr(copy);
        reactor.handleAttrContextExit();
    }
    if (isRoot)
        qorDefine(reactor, type, "isNondestructing", Qor::Builtin<bool>::_fwkType(), nullptr,
                  {0x2043u, 0x1000000u}, 0x0, Qor::Entity::isNondestructingId);
    qorDefine(reactor, type, "qorHasAttrLogInterface", Qor::Builtin<bool>::_fwkType(), nullptr,
              {0x22001u, 0x400u}, 0x8, 154);
}

void qorDefine(Qor::IntrospectionReactor& reactor, Qor::QorType* type, char const* name,
               Qor::QorType* valueType, Qor::QorType* keyType, Qor::QorAttr::AttrFlags flags,
               std::uint32_t intro, Qor::AttributeId id) {
    reactor.defNoninstantiatingAttr(type, Qor::Name(name), Qor::Ptr<Qor::QorType>(valueType),
                                    Qor::Ptr<Qor::QorType>(keyType), flags, {intro}, id);
}

void qorCreateFunction(Qor::IntrospectionReactor& reactor, Qor::QorType* type, char const* name,
                       Qor::QorType* resultType, std::uint32_t flagsSecond, Qor::AttributeId id,
                       char const* argName, char const* argType) {
    type->attrDel(Qor::Name(name));
    Qor::Ptr<Qor::QorAttr> a = type->attrIs(Qor::Name(name), Qor::Ptr<Qor::QorType>(resultType),
                                            nullptr, nullptr, {0x20001u, flagsSecond}, id);
    a->argNameQEnq(Qor::Name(argName));
    a->argTypeQEnq(Qor::Name(argType));
    a->introspectionFlagsIs({0x8});
    type->attributeQEnq(a);
    reactor.handleAttr(a);
    reactor.handleAttrContextExit();
}

void qorCreateCollection(Qor::IntrospectionReactor& reactor, Qor::QorType* type, char const* name,
                         Qor::QorType* memberType, Qor::AttributeId id) {
    type->attrDel(Qor::Name(name));
    Qor::Ptr<Qor::QorAttr> key = type->attr(Qor::Name("name"));
    Qor::Ptr<Qor::QorAttr> a = type->attrIs(Qor::Name(name), Qor::Ptr<Qor::QorType>(memberType),
                                            key.ptr(), nullptr, {0x9a20143u, 0x11000400u}, id);
    key = nullptr;
    a->keyTypeIs(Qor::Ptr<Qor::QorType>(Qor::Name::_fwkType()));
    a->argNameQEnq(Qor::Name("name"));
    a->argTypeQEnq(Qor::Name("Qor::Name"));
    a->argNameQEnq(Qor::Name("type"));
    a->argTypeQEnq(Qor::Name("RuzizuVE::VsDataType"));
    a->keyAttrNameIs(Qor::String8("name"));
    a->qorSettingIs(0);
    a->introspectionFlagsIs({0x22});
    type->attributeQEnq(a);
    reactor.handleAttr(a);
    reactor.handleAttrContextExit();
}

void qorRegisterEnum(Qor::IntrospectionReactor& reactor, Qor::QorType* type,
                     char const* const* names, unsigned int count) {
    reactor.handleType(Qor::Ptr<Qor::QorType const>(type), nullptr);
    type->sizeIs(4);
    type->isValueIs(true);
    type->isEnumTypeIs(true);
    type->hasGenericIfSupportIs(true);
    for (unsigned int i = 0; i < count; ++i)
        qorDefine(reactor, type, names[i], type, nullptr, {0x20001u, 0x40200400u}, 0x0,
                  static_cast<Qor::AttributeId>(i));
    Qor::Ptr<Qor::QorAttr> value = type->attr(Qor::Name("value"));
    type->valAttrIs(value);
    reactor.handleScopeExit();
}

}  // namespace RuzizuVE::detail
