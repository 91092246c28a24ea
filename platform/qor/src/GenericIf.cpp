/*
 * Gives generic values their default behaviour, which refuses nearly everything, and the views
 * that override parts of it. In the base, attribute access and iteration throw an
 * unknown-attribute exception, while clone, obj and type answer null. The list view owns a copy of
 * a list and hands out its address to callers that name the right type. The entity view resolves
 * its entity through obj() whenever an operation needs it, and refuses when there is none.
 */
#include "Qor/GenericIf.h"

#include <string>

#include "Qor/GenericValue.h"
#include "Qor/QorType.h"
#include "Qor/Strep.h"

namespace Qor {

namespace {
String8 decimal(AttributeId id) { return format("%d", id); }

// The list's type object boxes a copy of a list.
class ListType : public QorType {
public:
    ListType() : QorType(Name("List"), nullptr, nullptr, {}) {}
    using QorType::genericIf;
    Ptr<GenericIf> genericIf(void const* value, bool isConst) const override {
        // A null value stands for an empty list, so a default value can be made from the type
        // alone.
        GenericIf::List list = value ? *static_cast<GenericIf::List const*>(value) : GenericIf::List();
        return GenericIf::List_::List_Is(std::move(list), isConst);
    }
};
}  // namespace

OpNotSupportedException::OpNotSupportedException(String8 name, std::uint32_t code, bool flag)
    : GenericIfException(std::move(name)), code_(code), flag_(flag) {}

// GenericIf.

GenericIf::~GenericIf() = default;

QorType* GenericIf::_fwkType() {
    // Built by the first call, which the language guarantees happens once even when threads race;
    // later calls return the same pointer.
    static QorType* const type = [] {
        auto* t = new QorType(Name("GenericIf"), nullptr, nullptr, {});
        t->isNondestructingIs(true);
        return t;
    }();
    return type;
}
QorType* GenericIf::fwkType() const { return _fwkType(); }

// Null here means that callers must be ready for a value without a type, as voidPtrIs() and
// qorEntity() are.
QorType* GenericIf::type() const { return nullptr; }

// The base holds no value to point at, so it refuses whatever type is asked for; the exception
// carries the value's own type name, not the requested one.
void* GenericIf::voidPtrIs(Ptr<QorType const> const&) const {
    QorType const* own = type();
    throwTypeException(own ? String8(own->shortName()) : String8("GenericIf"));
}

String8 GenericIf::attributeString(AttributeId id) const { throwUnknownAttrException(decimal(id)); }
AttributeId GenericIf::attributeId(String8 name) const { throwUnknownAttrException(name); }

Ptr<GenericIf> GenericIf::attributeOp(AttributeOp const& op, Ptr<GenericIf const> const&,
                                      Ptr<GenericIf> const&) {
    throwUnknownAttrException(decimal(op.id));
}

String8 GenericIf::strRep() const { return String8(); }

void GenericIf::qorDoZombieReactors(bool b) {
    if (b != qorMarkedForDeletion()) qorMarkedForDeletionIs(b);
}

// No attribute of a plain generic value is iterated.
GenericIf::AttributeIteratorConst GenericIf::attributeIteratorConst(AttributeId id) const {
    throwUnknownAttrException(decimal(id));
}
GenericIf::AttributeIteratorConst GenericIf::attributeIteratorKeyConst(AttributeId id,
                                                                       Ptr<GenericIf const> const&) const {
    throwUnknownAttrException(decimal(id));
}
Ptr<GenericIf> GenericIf::attributeIterator_iterObj(AttributeIteratorConst const& it) {
    throwUnknownAttrException(decimal(it.id()));
}
Ptr<GenericIf const> GenericIf::attributeIterator_iterObj(AttributeIteratorConst const& it) const {
    throwUnknownAttrException(decimal(it.id()));
}
void GenericIf::attributeIterator_iterInc(AttributeIteratorConst& it) const {
    throwUnknownAttrException(decimal(it.id()));
}
Ptr<GenericIf const> GenericIf::attributeIterator_iterKey(AttributeIteratorConst const& it) const {
    throwUnknownAttrException(decimal(it.id()));
}
GenericIf::AttributeIteratorConst GenericIf::attributeIterator_iterClone(
    AttributeIteratorConst const& it) const {
    throwUnknownAttrException(decimal(it.id()));
}
bool GenericIf::attributeIterator_nonNull(AttributeIteratorConst const& it) const {
    throwUnknownAttrException(decimal(it.id()));
}
void GenericIf::attributeIterator_iterDel(AttributeIteratorConst& it) {
    throwUnknownAttrException(decimal(it.id()));
}
GenericIf::AttributeIteratorConst GenericIf::attributeIterator(AttributeId id) {
    throwUnknownAttrException(decimal(id));
}
GenericIf::AttributeIteratorConst GenericIf::attributeIteratorKey(AttributeId id,
                                                                  Ptr<GenericIf const> const&) {
    throwUnknownAttrException(decimal(id));
}

Ptr<GenericIf> GenericIf::clone() { return nullptr; }
// Forwards to the non-const overload so that a subclass overrides one function for both. An
// override must therefore leave the object unchanged, as it may be running on a const one.
Ptr<GenericIf const> GenericIf::clone() const { return const_cast<GenericIf*>(this)->clone(); }
PtrInterface* GenericIf::obj() { return nullptr; }
PtrInterface const* GenericIf::obj() const { return nullptr; }

void GenericIf::onAttribute(AttributeId) {}
void GenericIf::onAttribute(AttributeId, Ptr<GenericIf const> const&) {}
Activity* GenericIf::qorFwkActivity() { return nullptr; }
ActivitySm* GenericIf::actsm() { return nullptr; }

// Functions above end in one of these calls without a return statement, so these helpers must
// never return normally.
void GenericIf::throwConstException(String8 const& text) { throw ConstException(text); }
void GenericIf::throwBadIndexAttrException(String8 const& name) { throw BadIndexAttrException(name); }
void GenericIf::throwOpNotSupportedException(String8 const& name, std::uint32_t code, bool flag) {
    throw OpNotSupportedException(name, code, flag);
}
void GenericIf::throwTypeException(String8 const& name) { throw TypeException(name); }
void GenericIf::throwUnknownArgException(String8 const& name) { throw UnknownArgException(name); }
void GenericIf::throwUnknownAttrException(String8 const& name) { throw UnknownAttrException(name); }

GenericIf::AttributeIteratorConst::State::~State() = default;

// Lists.

QorType* GenericIf::List::_fwkType() {
    // List_::voidPtrIs() compares against this pointer by address, so it has to stay the same for
    // the whole run.
    static QorType* const type = qorValueType(new ListType, "Qor::GenericIf::List");
    return type;
}

GenericIf::List_::List_(List list, bool isConst) : GenericIf(isConst), list_(std::move(list)) {}
GenericIf::List_::~List_() = default;

Ptr<GenericIf::List_> GenericIf::List_::List_Is(List list, bool isConst) {
    Ptr<List_> l = newCounted<List_>(std::move(list), isConst);
    l->hasNotificationActiveIs(true);
    return l;
}

QorType* GenericIf::List_::type() const { return List::_fwkType(); }

// Only the list's own type object is accepted, by identity and not by name. The pointer leads into
// this object, so it is good no longer than the object is, and it is mutable even when the list is
// const: the caller has to respect isConst().
void* GenericIf::List_::voidPtrIs(Ptr<QorType const> const& t) const {
    if (t.ptr() != List::_fwkType()) throwTypeException(String8("Qor::GenericIf::List_"));
    return const_cast<List*>(&list_);
}

String8 GenericIf::List_::strRep() const {
    std::string s = "[";
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (i) s += ", ";
        // A null member prints as null instead of being followed: an empty list gives [], and two
        // null members give [null, null].
        s += list_[i] ? list_[i]->strRep().str() : std::string("null");
    }
    s += "]";
    return String8(std::string_view(s));
}

Ptr<GenericIf> GenericIf::List_::clone() { return List_Is(list_, isConst()); }

// The views of counted objects and entities.

GenericIfPtrInterface::~GenericIfPtrInterface() = default;

String8 GenericIfPtrInterface::strRep() const {
    PtrInterface const* o = obj();
    if (!o) return String8("null");
    // Entities are tried first because they are shown by their full name; another object shows
    // only its type's short name in quotes.
    if (auto* e = dynamic_cast<Entity const*>(o)) return valueToStrep(e->fullName());
    return format("'%s'", o->fwkType() ? o->fwkType()->shortName().c_str() : "PtrInterface");
}

GenericIfEntity::~GenericIfEntity() = default;

Entity const& GenericIfEntity::qorEntity() const {
    Entity const* e = obj();
    if (!e) {
        QorType const* t = type();
        throwTypeException(t ? String8(t->shortName()) : String8("Entity"));
    }
    return *e;
}

void GenericIfEntity::qorThrowUnknownId(AttributeId id) const {
    // Called for its exception alone: a missing entity is reported as a type error, and only then
    // is the id blamed.
    qorEntity();
    throwUnknownAttrException(decimal(id));
}

AttributeId GenericIfEntity::attributeId(String8 name) const {
    // Looks in the attributes of Entity's own type, not of the entity's actual type, so no entity
    // is needed for the lookup.
    if (Ptr<QorAttr> a = Entity::_fwkType()->attr(Name(name))) return a->id();
    throwUnknownAttrException(name);
}

String8 GenericIfEntity::attributeString(AttributeId id) const { return qorEntity().attributeString(id); }

Ptr<GenericIf> GenericIfEntity::attributeOp(AttributeOp const& op, Ptr<GenericIf const> const&,
                                            Ptr<GenericIf> const&) {
    qorThrowUnknownId(op.id);
}
GenericIf::AttributeIteratorConst GenericIfEntity::attributeIteratorConst(AttributeId id) const {
    qorThrowUnknownId(id);
}
GenericIf::AttributeIteratorConst GenericIfEntity::attributeIteratorKeyConst(
    AttributeId id, Ptr<GenericIf const> const&) const {
    qorThrowUnknownId(id);
}
GenericIf::AttributeIteratorConst GenericIfEntity::attributeIterator(AttributeId id) {
    qorThrowUnknownId(id);
}
GenericIf::AttributeIteratorConst GenericIfEntity::attributeIteratorKey(AttributeId id,
                                                                        Ptr<GenericIf const> const&) {
    qorThrowUnknownId(id);
}

Entity* GenericIfEntity::obj() {
    // The cast gives null both for no notifier and for one that is not an Entity, and qorEntity()
    // turns either into an exception.
    return dynamic_cast<Entity*>(const_cast<PtrInterface*>(notifier()));
}
Entity const* GenericIfEntity::obj() const { return dynamic_cast<Entity const*>(notifier()); }

}  // namespace Qor
