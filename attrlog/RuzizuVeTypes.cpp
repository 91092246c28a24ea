// The blocks between "generated" lines are written by scripts/generate from
// schema/RuzizuVeTypes.toml: the per-type facts the adapter macros below are handed.
#include "RuzizuVE/attrlog/RuzizuVeTypes.h"

namespace RuzizuVE {

namespace detail {
RUZIZUVE_SA_STAGES_ROOT(ViConfig)
// A record for an adapter whose entity has gone is still read to its end, so
// that a text's chunks keep their order in the inbound state.
template <>
inline constexpr bool qorSaReadsWithoutEntity<ViConfig> = true;
}  // namespace detail

RUZIZUVE_SA_DEFINE_HOOKS(ViConfig)
RUZIZUVE_SA_DEFINE_ROOT(ViConfig)
RUZIZUVE_SA_DEFINE_FLOWOUT(ViConfig, ::Qor::NboAttrLog::FlowOut, qorDirtyBitSet0)
RUZIZUVE_SA_DEFINE_STAGES(ViConfig, ::Qor::StreamAdapter)
RUZIZUVE_SA_DEFINE_INBOUND(ViConfig, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_ViConfig))
RUZIZUVE_SA_DEFINE_TRANSACTION(ViConfig, ::Qor::Entity::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(ViConfig, ::Qor::Entity::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_ROOT_CASES(ViConfig))
// ---- generated: adapter handlers ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
// { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
bool ViConfig::QorNboAttrLogSa::qorHandleUrlSerialize() {
    return qorSaStage_ViConfig(*this, 258);
}
// { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
bool ViConfig::QorNboAttrLogSa::qorHandleUsernameSerialize() {
    return qorSaStage_ViConfig(*this, 259);
}
// { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
bool ViConfig::QorNboAttrLogSa::qorHandlePasswordSerialize() {
    return qorSaStage_ViConfig(*this, 260);
}
// { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
bool ViConfig::QorNboAttrLogSa::qorHandleAllowedVlansSerialize() {
    return qorSaStage_ViConfig(*this, 262);
}
// ---- end generated: adapter handlers ViConfig ----

}  // namespace RuzizuVE
