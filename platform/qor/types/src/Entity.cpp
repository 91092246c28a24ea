/*
 * Gives an entity its identity: a stored name, a hash derived from it, and a path built by walking
 * up the parents. The parent is a raw pointer, wrapped in a counted handle only when read, so
 * whoever owns the parent must reset it before the parent goes.
 */
#include "Qor/Entity.h"

#include "Qor/Exception.h"
#include "Qor/QorType.h"

namespace Qor {

// Hashes the member, since the parameter has been moved from by then; name_ must stay declared
// before nameBitrevHash_.
Entity::Entity(Name name) : name_(std::move(name)), nameBitrevHash_(bitReverse(name_.hash())) {}

QorType* Entity::fwkType() const { return _fwkType(); }

Name Entity::name() const { return name_; }
Ptr<Entity const> Entity::parent() const { return Ptr<Entity const>(parent_); }
Ptr<Entity> Entity::parent() { return Ptr<Entity>(parent_); }
Ptr<QorAttr const> Entity::parentAttr() const { return nullptr; }
AttributeId Entity::parentAttrId() const { return parentAttrId_; }

String8 Entity::fullName() const {
    // A root named r gives "/r" and its child a gives "/r/a".
    if (!parent_) return String8("/") + name_;
    return parent_->fullName() + "/" + name_;
}
String8 Entity::uriPath() const { return fullName(); }

String8 Entity::attributeString(AttributeId id) const {
    switch (id) {
    case 2: return String8("name");
    case zeroReferencesId: return String8("zeroReferences");
    case isNondestructingId: return String8("isNondestructing");
    case 153: return String8("qorNboAttrLogSaForMsgChannel");
    case 154: return String8("qorHasAttrLogInterface");
    default: return format("attribute(%d)", id);
    }
}

void Entity::qorNotifieeAdapterIs(Ptr<Entity const> const&) {}
void Entity::handleParent(Ptr<Entity> const& p) { parentIs(p); }

// An entity type that mounts itself on attribute logs says so (EntityAttrLog.cpp).
bool Entity::qorHasAttrLogInterface() const { return false; }

void Entity::NotifieeConst::onParent() {}
void Entity::NotifieeConst::onVersion() {}

}  // namespace Qor
