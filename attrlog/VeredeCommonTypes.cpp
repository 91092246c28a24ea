// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeCommonTypes.toml: the per-type facts the adapter macros below are handed.
#include "RuzizuVE/attrlog/VeredeCommonTypes.h"

namespace RuzizuVE {

namespace detail {
RUZIZUVE_SA_STAGES_ROOT(WebServiceStatus)
RUZIZUVE_SA_STAGES_ROOT(SessionStatus)
}  // namespace detail

RUZIZUVE_SA_DEFINE_HOOKS(WebServiceStatus)
RUZIZUVE_SA_DEFINE_ROOT(WebServiceStatus)
RUZIZUVE_SA_DEFINE_FLOWOUT(WebServiceStatus, ::Qor::NboAttrLog::FlowOut, qorDirtyBitSet0)
RUZIZUVE_SA_DEFINE_STAGES(WebServiceStatus, ::Qor::StreamAdapter)
RUZIZUVE_SA_DEFINE_INBOUND(WebServiceStatus, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_WebServiceStatus))
RUZIZUVE_SA_DEFINE_TRANSACTION(WebServiceStatus, ::Qor::Entity::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(WebServiceStatus, ::Qor::Entity::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_ROOT_CASES(WebServiceStatus))
// ---- generated: adapter handlers WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
bool WebServiceStatus::QorNboAttrLogSa::qorHandleLastMsgSentSerialize() {
    return qorSaStage_WebServiceStatus(*this, 259);
}
// { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
bool WebServiceStatus::QorNboAttrLogSa::qorHandleLastSuccessfulMsgSerialize() {
    return qorSaStage_WebServiceStatus(*this, 262);
}
// { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
bool WebServiceStatus::QorNboAttrLogSa::qorHandleLastFailedMsgSerialize() {
    return qorSaStage_WebServiceStatus(*this, 264);
}
// { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
bool WebServiceStatus::QorNboAttrLogSa::qorHandleLastErrorCodeSerialize() {
    return qorSaStage_WebServiceStatus(*this, 268);
}
// ---- end generated: adapter handlers WebServiceStatus ----

RUZIZUVE_SA_DEFINE_HOOKS(SoapStatus)
RUZIZUVE_SA_DEFINE_DERIVED(SoapStatus, WebServiceStatus)
RUZIZUVE_SA_DEFINE_NO_STAGES(SoapStatus, WebServiceStatus)
RUZIZUVE_SA_DEFINE_INBOUND(SoapStatus, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_WebServiceStatus))
RUZIZUVE_SA_DEFINE_REPLAY(SoapStatus, WebServiceStatus::QorNboAttrLogSa, )

RUZIZUVE_SA_DEFINE_HOOKS(RestStatus)
RUZIZUVE_SA_DEFINE_DERIVED(RestStatus, WebServiceStatus)
RUZIZUVE_SA_DEFINE_NO_STAGES(RestStatus, WebServiceStatus)
RUZIZUVE_SA_DEFINE_INBOUND(RestStatus, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_WebServiceStatus))
RUZIZUVE_SA_DEFINE_REPLAY(RestStatus, WebServiceStatus::QorNboAttrLogSa, )

RUZIZUVE_SA_DEFINE_HOOKS(SessionStatus)
RUZIZUVE_SA_DEFINE_ROOT(SessionStatus)
RUZIZUVE_SA_DEFINE_FLOWOUT(SessionStatus, ::Qor::NboAttrLog::FlowOut, qorDirtyBitSet0)
RUZIZUVE_SA_DEFINE_STAGES(SessionStatus, ::Qor::StreamAdapter)
RUZIZUVE_SA_DEFINE_INBOUND(SessionStatus, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_SessionStatus))
RUZIZUVE_SA_DEFINE_REPLAY(SessionStatus, ::Qor::Entity::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_ROOT_CASES(SessionStatus))

}  // namespace RuzizuVE
