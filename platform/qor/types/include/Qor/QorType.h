#pragma once
// The type registry: one type object per type, created on first request and
// never deleted, holding what the introspection reactor was told of the type;
// attribute descriptors; the type-name table.

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "Qor/Notifiee.h"
#include "Qor/Ptr.h"
#include "Qor/String.h"

namespace Qor {

class Dir;
class Entity;
class GenericIf;
class QorType;
namespace NboAttrLog {
class In;
class Out;
}  // namespace NboAttrLog

class QorAttr : public PtrInterface {
public:
    struct AttrFlags {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        friend bool operator==(AttrFlags const&, AttrFlags const&) = default;
    };
    struct QorAttrIntrospectionFlags {
        std::uint32_t value = 0;
        friend bool operator==(QorAttrIntrospectionFlags const&,
                               QorAttrIntrospectionFlags const&) = default;
    };

    QorAttr(Name name, AttributeId id, QorType* owner, Ptr<QorType> valueType, Ptr<QorType> keyType,
            AttrFlags const& flags, QorAttrIntrospectionFlags intro);

    Name const& name() const noexcept { return name_; }
    AttributeId id() const noexcept { return id_; }
    QorType* owner() const noexcept { return owner_; }
    Ptr<QorType> const& valueType() const noexcept { return valueType_; }
    Ptr<QorType> const& keyType() const noexcept { return keyType_; }
    AttrFlags const& flags() const noexcept { return flags_; }
    QorAttrIntrospectionFlags introspectionFlags() const noexcept { return intro_; }
    std::vector<Name> const& argNames() const noexcept { return argNames_; }
    std::vector<Name> const& argTypes() const noexcept { return argTypes_; }
    Ptr<QorAttr> const& keyAttr() const noexcept { return keyAttr_; }
    String8 const& keyAttrName() const noexcept { return keyAttrName_; }
    std::uint32_t qorSetting() const noexcept { return setting_; }

    // A descriptor of the same attribute for another type.
    virtual Ptr<QorAttr> clone(QorType* newOwner) const;
    virtual void argNameQEnq(Name n);
    virtual void argTypeQEnq(Name typeName);
    virtual void introspectionFlagsIs(QorAttrIntrospectionFlags f);
    // The setting that collections are given after their introspection
    // flags; kept as given.
    virtual void qorSettingIs(std::uint32_t v);
    virtual void keyTypeIs(Ptr<QorType> const& t);
    virtual void keyAttrNameIs(String8 const& n);
    void keyAttrIs(Ptr<QorAttr> const& a) { keyAttr_ = a; }

private:
    Name name_;
    AttributeId id_;
    QorType* owner_;
    Ptr<QorType> valueType_;
    Ptr<QorType> keyType_;
    AttrFlags flags_;
    QorAttrIntrospectionFlags intro_;
    std::vector<Name> argNames_;
    std::vector<Name> argTypes_;
    Ptr<QorAttr> keyAttr_;
    String8 keyAttrName_;
    std::uint32_t setting_ = 0;
};

class QorType : public PtrInterface {
public:
    struct QorTypeFlags {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
    };

    QorType(Name shortName, QorType* enclosing, QorType* base, QorTypeFlags const& flags);
    ~QorType() override;

    // Creation operations; the base forms create nothing.
    virtual Ptr<Entity> newEntity(Name const& name, Dir* dir) const;
    virtual Ptr<Entity> newEntity(Ptr<NboAttrLog::In> const& in,
                                  PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
                                  PtrInterface* parent) const;
    virtual void childAttrLogIs(Ptr<QorAttr const> const& attr, Ptr<PtrInterface> const& child,
                                Ptr<NboAttrLog::Out> const& out) const;
    virtual Ptr<GenericIf> genericIf(void const* value, bool isConst) const;
    virtual Ptr<GenericIf> genericIf(GenericIf const* args, bool isConst) const;
    virtual Ptr<GenericIf> genericIf(String8 const& text, bool isConst) const;
    virtual Ptr<GenericIf> genericIf_(PtrInterface* object, bool isConst) const;
    // An object's own interface, made by its most-derived type; null for null.
    Ptr<GenericIf> genericIf(PtrInterface* object, bool isConst) const;
    // The same through a const pointer: the interface is const whatever
    // isConst says, since nothing may write the object through it.
    Ptr<GenericIf> genericIf(PtrInterface const* object, bool isConst) const;
    // A value goes by its address as void const*, which says that the caller
    // chose the type object for it.  Any other typed address (a handle, a
    // string literal, a value of some type) would convert to that silently
    // and box garbage or null: the compiler refuses it here instead.
    template <class T>
        requires(!std::is_void_v<T> && !std::is_base_of_v<PtrInterface, T>)
    Ptr<GenericIf> genericIf(T const* value, bool isConst) const = delete;

    Name const& shortName() const noexcept { return shortName_; }
    QorType* enclosing() const noexcept { return enclosing_; }
    QorType* base() const noexcept { return base_; }
    QorTypeFlags const& typeFlags() const noexcept { return flags_; }

    // The type-name table.
    static void typeNodeIs(QorType* type, Name qualifiedName);
    static QorType* typeNode(Name const& qualifiedName);

    void derivedTypeQEnq(Ptr<QorType> const& t);
    std::vector<Ptr<QorType>> const& derivedTypes() const noexcept { return derived_; }

    void sizeIs(std::size_t n);
    void isEntityIs(bool b);
    void hasGenericIfSupportIs(bool b);
    void isValueIs(bool b);
    // An enumeration gets its "value" attribute (id 1) with it.
    void isEnumTypeIs(bool b);
    void constructorArgNameQEnq(Name n);
    void constructorArgTypeQEnq(Name typeName);
    void valAttrIs(Ptr<QorAttr> const& a);
    std::size_t size() const noexcept { return size_; }
    bool isEntity() const noexcept { return isEntity_; }
    bool hasGenericIfSupport() const noexcept { return hasGenericIfSupport_; }
    bool isValue() const noexcept { return isValue_; }
    bool isEnumType() const noexcept { return isEnumType_; }
    std::vector<Name> const& constructorArgNames() const noexcept { return ctorArgNames_; }
    std::vector<Name> const& constructorArgTypes() const noexcept { return ctorArgTypes_; }
    Ptr<QorAttr> const& valAttr() const noexcept { return valAttr_; }
    // The slot of a value type whose boxes a thread keeps parked for reuse;
    // none is noBoxSlot.  Read without a call, on every boxing.
    static constexpr std::uint32_t noBoxSlot = 0xffffffffu;
    std::uint32_t qorBoxSlot() const noexcept { return boxSlot_; }

    // The attribute scope (this type's own; no walk to the base).
    Ptr<QorAttr> attr(Name const& name) const;
    Ptr<QorAttr> attrDel(Name const& name);
    Ptr<QorAttr> attrIs(Name const& name, Ptr<QorType> const& valueType, QorAttr* keyAttr,
                        QorAttr* second, QorAttr::AttrFlags const& flags, AttributeId id);
    // The attribute list.  Enqueuing a listed descriptor changes nothing; one
    // of a listed name replaces that one in place; the scope follows.
    void attributeQEnq(Ptr<QorAttr> const& a);
    std::vector<Ptr<QorAttr>> const& attributes() const noexcept { return list_; }

protected:
    void qorBoxSlotIs(std::uint32_t slot) noexcept { boxSlot_ = slot; }

private:
    Name shortName_;
    QorType* enclosing_;
    QorType* base_;
    QorTypeFlags flags_;
    std::vector<Ptr<QorType>> derived_;
    std::size_t size_ = 0;
    bool isEntity_ = false;
    bool hasGenericIfSupport_ = false;
    bool isValue_ = false;
    bool isEnumType_ = false;
    std::vector<Name> ctorArgNames_;
    std::vector<Name> ctorArgTypes_;
    Ptr<QorAttr> valAttr_;
    std::map<std::string, Ptr<QorAttr>> scope_;
    std::vector<Ptr<QorAttr>> list_;
    std::uint32_t boxSlot_ = noBoxSlot;
};

// The type objects of the framework's value types.
template <class T>
struct Builtin {
    static QorType* _fwkType();
};
template <>
QorType* Builtin<bool>::_fwkType();
template <>
QorType* Builtin<unsigned int>::_fwkType();
template <>
QorType* Builtin<double>::_fwkType();
template <>
QorType* Builtin<String8>::_fwkType();

// A value type's object, made once: named, a value, never deleted.
QorType* qorValueType(char const* shortName, char const* qualifiedName);
// Finishes a value type's object: pinned, a value, bound to its qualified name.
QorType* qorValueType(QorType* type, char const* qualifiedName);

// Keeps the named member pointer's code reachable; has no effect.
template <class M>
void forcePointerAccessH(M const*) noexcept {}

class IntrospectionReactor : public PtrInterface {
public:
    struct State {
        bool ready = false;
    };

    static Ptr<IntrospectionReactor> global();

    State const* state() const noexcept;
    // The state object exists and its ready flag is set.
    bool isReady() const;

    void handleNameSpace(String8 const& name);
    void handleType(Ptr<QorType const> const& type, Ptr<QorType const> const& base);
    Ptr<QorAttr> defNoninstantiatingAttr(QorType* type, Name const& name,
                                         Ptr<QorType> const& valueType,
                                         Ptr<QorType> const& keyType,
                                         QorAttr::AttrFlags const& flags,
                                         QorAttr::QorAttrIntrospectionFlags intro, AttributeId id);
    void handleAttr(Ptr<QorAttr> const& attr);
    void handleAttrContextExit();
    void handleScopeExit();
};

namespace testing {

// One call made on the registry, as far as the reactor and the type objects
// record it.  Types are named by short name, "" for none.
struct RegistryEvent {
    std::string call;
    std::string type;
    std::string name;
    AttributeId id = 0;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::uint32_t intro = 0;
    std::string valueType;
    std::string keyType;
    std::uint64_t number = 0;
};
std::vector<RegistryEvent> const& registryEvents();
void registryEventsClear();
void registryRecordingIs(bool on);

// The reactor's readiness: ready (the default), not ready, or not ready
// until the k-th readiness test (1 = the first) and ready from then on.
void reactorReadyIs(bool ready);
void reactorReadyAtTest(unsigned int k);
unsigned int reactorReadinessTests();
unsigned int reactorGlobalCalls();

}  // namespace testing
}  // namespace Qor
