// What entities and type objects do on the attribute log until a type says
// otherwise.

#include "Qor/Entity.h"
#include "Qor/NboAttrLog.h"
#include "Qor/QorType.h"
#include "Qor/StreamAdapter.h"

namespace Qor {

// Until an entity type mounts itself on attribute logs, it has no adapter.
Ptr<Entity::QorNboAttrLogSa> Entity::qorNboAttrLogSa(Ptr<NboAttrLog::Out const> const&) const {
    return nullptr;
}
Ptr<Entity::QorNboAttrLogSa> Entity::qorNboAttrLogSa(Ptr<NboAttrLog::Out const> const&) {
    return nullptr;
}
Ptr<Entity::QorNboAttrLogSa> Entity::qorNboAttrLogSaForMsgChannel(
    Ptr<QorNboAttrLogSa> const&) const {
    return nullptr;
}
ValidPtr<Entity::QorNboAttrLogSa> Entity::qorNboAttrLogSaIs(PtrInterface::NotifieeConst::Qor_BitSet,
                                                             unsigned int,
                                                             Ptr<NboAttrLog::Out> const&,
                                                             PtrInterface*) {
    return ValidPtr<QorNboAttrLogSa>(Ptr<QorNboAttrLogSa>());
}
Ptr<Entity::QorNboAttrLogSa> Entity::qorNboAttrLogSaDel(Ptr<NboAttrLog::Out const> const&) {
    return nullptr;
}

// A type object makes no entity from a log and mounts no child.
Ptr<Entity> QorType::newEntity(Ptr<NboAttrLog::In> const&, PtrInterface::NotifieeConst::Qor_BitSet,
                               unsigned int, PtrInterface*) const {
    return nullptr;
}
void QorType::childAttrLogIs(Ptr<QorAttr const> const&, Ptr<PtrInterface> const&,
                             Ptr<NboAttrLog::Out> const&) const {}

}  // namespace Qor
