#include "RuzizuVE/VeredeVsTypes.h"

namespace RuzizuVE {

#define RUZIZUVE_MODULE_INIT qorInitVeredeVsTypes
namespace {
void qorInitVeredeVsTypes();

Qor::TraceHandle const& _defaultTraceHandle() {
    static Qor::TraceHandle const handle(Qor::String8("RuzizuVE"), false);
    return handle;
}

template <class T>
T const& checkedRhs(Qor::Ptr<T const> const& rhs) {
    if (!rhs) Qor::throwRangeException("null ValidPtr");
    return *rhs;
}

template <class T>
bool olderByRevision(T const& self, Qor::Ptr<T const> const& rhs) {
    return self.revision() < checkedRhs(rhs).revision();
}

// Any difference makes a range "older": the answer is symmetric.
template <class T>
bool olderByDifference(T const& self, Qor::Ptr<T const> const& rhs) {
    T const& other = checkedRhs(rhs);
    return self.name() != other.name() || self.displayName() != other.displayName() ||
           self.desc() != other.desc() || self.type() != other.type() ||
           self.begin() != other.begin() || self.end() != other.end();
}
}  // namespace

RUZIZUVE_DEFINE_ENUM(VsDataType, VsDataTypeInstance, _fwkType_VsDataType, VsDataType__Type)
RUZIZUVE_DEFINE_ENUM(ControlPlaneMode, ControlPlaneModeInstance, _fwkType_ControlPlaneMode, ControlPlaneMode__Type)

VsDataModel::VsDataModel(::Qor::Name name, ::RuzizuVE::VsDataType type)
    : ::Qor::Entity(std::move(name)), type_(type) {}
VsDataModel::~VsDataModel() { qorNotifieeList_.deleteAll(); }
RUZIZUVE_DEFINE_ENTITY(VsDataModel, RUZIZUVE_TABLE_VsDataModel)
RUZIZUVE_DEFINE_ENTITY_TYPE(VsDataModel, RUZIZUVE_TABLE_VsDataModel, false)
RUZIZUVE_DEFINE_ROOT_ENTITY(VsDataModel)

#define RUZIZUVE_DEFINE_VS_RECORD(T)                                                             \
    T::T(::Qor::Name name, ::RuzizuVE::VsDataType type) : VsDataModel(std::move(name), type) {}  \
    T::~T() = default;                                                                           \
    RUZIZUVE_DEFINE_ENTITY(T, RUZIZUVE_TABLE_##T)                                                \
    RUZIZUVE_DEFINE_ENTITY_TYPE(T, RUZIZUVE_TABLE_##T, false)
RUZIZUVE_DEFINE_VS_RECORD(Cluster)
RUZIZUVE_DEFINE_VS_RECORD(MulticastAddrRange)
RUZIZUVE_DEFINE_VS_RECORD(NetworkScope)
RUZIZUVE_DEFINE_VS_RECORD(VniRange)
RUZIZUVE_DEFINE_VS_RECORD(VxlanSegment)

#define RUZIZUVE_DEFINE_IS_OLDER_THAN(T, line, kind)                                             \
    bool T::isOlderThan(PtrConst const& rhs) const {                                             \
        detail::qorEntryTrace(_defaultTraceHandle(), "VeredeVsTypes", line, "isOlderThan",       \
                              "bool RuzizuVE::" #T "::isOlderThan(const PtrConst&) const");      \
        return kind(*this, rhs);                                                                 \
    }
RUZIZUVE_DEFINE_IS_OLDER_THAN(Cluster, 16, olderByRevision)
RUZIZUVE_DEFINE_IS_OLDER_THAN(MulticastAddrRange, 22, olderByDifference)
RUZIZUVE_DEFINE_IS_OLDER_THAN(NetworkScope, 37, olderByRevision)
RUZIZUVE_DEFINE_IS_OLDER_THAN(VniRange, 43, olderByDifference)
RUZIZUVE_DEFINE_IS_OLDER_THAN(VxlanSegment, 57, olderByRevision)

VsConfig::VsConfig(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
VsConfig::~VsConfig() { qorNotifieeList_.deleteAll(); }
RUZIZUVE_DEFINE_ENTITY(VsConfig, RUZIZUVE_TABLE_VsConfig)
RUZIZUVE_DEFINE_ENTITY_TYPE(VsConfig, RUZIZUVE_TABLE_VsConfig, true)
RUZIZUVE_DEFINE_ROOT_ENTITY(VsConfig)

VS::VS(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
#define RUZIZUVE_VS_EMPTY(Owner, id, Member, name, hook, immediateHook, newX, xIs, xDel, ...)      \
    detail::qorDelAllQuietly(name##_, [this](auto& it) { xDel(it).release(); });
#define RUZIZUVE_VS_ORPHAN(Owner, id, Member, name, ...) detail::Collection<Member>::orphanAll(name##_);
// Every member goes with its own notification while the observers still
// listen; only then are they unlinked, silently.  Members an observer added
// during those passes are released with their maps; they must not keep this
// VS as parent.
VS::~VS() {
    RUZIZUVE_TABLE_VS(RUZIZUVE_IGNORE, RUZIZUVE_IGNORE, RUZIZUVE_IGNORE, RUZIZUVE_VS_EMPTY, RUZIZUVE_IGNORE)
    RUZIZUVE_TABLE_VS(RUZIZUVE_IGNORE, RUZIZUVE_IGNORE, RUZIZUVE_IGNORE, RUZIZUVE_VS_ORPHAN, RUZIZUVE_IGNORE)
    qorNotifieeList_.deleteAll();
}
RUZIZUVE_DEFINE_ENTITY(VS, RUZIZUVE_TABLE_VS)
RUZIZUVE_DEFINE_ENTITY_TYPE(VS, RUZIZUVE_TABLE_VS, true)
RUZIZUVE_DEFINE_ROOT_ENTITY(VS)

RUZIZUVE_DEFINE_FACTORY(VS, vSFactory)
RUZIZUVE_DEFINE_FACTORY(VsConfig, vsConfigFactory)

RUZIZUVE_MODULE(VeredeVsTypes, RUZIZUVE_TYPES_VeredeVsTypes, qorInitVeredeVsTypes, detail::qorAttrCacheSlotsVeredeVsTypes, 1003)

}  // namespace RuzizuVE
