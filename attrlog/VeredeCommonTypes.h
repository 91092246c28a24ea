#pragma once
// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeCommonTypes.toml: the per-type facts the adapter macros below are handed.
// Mounting the entities of module VeredeCommonTypes on the framework's
// attribute log: each type's stream adapter, the adapter's observer and its
// output state.

#include "RuzizuVE/VeredeCommonTypes.h"
#include "RuzizuVE/attrlog/AttrLogSupport.h"

namespace RuzizuVE {
// Conversions of enumeration numbers from the peer.
inline auto qorEnumInstanceOf(SessionState*) {
    return static_cast<SessionState (*)(unsigned int)>(&SessionStateInstance);
}
}  // namespace RuzizuVE

#pragma GCC visibility push(default)

namespace RuzizuVE {

RUZIZUVE_SA_ROOT_CLASS(WebServiceStatus, RUZIZUVE_SA_FLOWOUT_ACCESS() RUZIZUVE_SA_INBOUND() RUZIZUVE_SA_REPLAY()
                       RUZIZUVE_SA_TRANSACTION()
// ---- generated: adapter handlers WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
                       // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
                       bool qorHandleLastMsgSentSerialize();
                       // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
                       bool qorHandleLastSuccessfulMsgSerialize();
                       // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
                       bool qorHandleLastFailedMsgSerialize();
                       // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
                       bool qorHandleLastErrorCodeSerialize();
// ---- end generated: adapter handlers WebServiceStatus ----
                       )
RUZIZUVE_SA_OBSERVER_CLASS(WebServiceStatus, RUZIZUVE_SA_FORWARDERS(RUZIZUVE_TABLE_WebServiceStatus))
RUZIZUVE_SA_FLOWOUT_CLASS(WebServiceStatus, ::Qor::NboAttrLog::FlowOut, QorDirtyBitSet0, qorDirtyBitSet0,
// ---- generated: dirty bits WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
                          RUZIZUVE_SA_DIRTY_BIT(qorIsIsNondestructingDirtyIs, 0x1)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsLastStateChangeDirtyIs, 0x2)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsLastMsgSentDirtyIs, 0x4)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsTimeOfLastMsgDirtyIs, 0x8)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsResponseTimeForLastMsgDirtyIs, 0x10)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsLastSuccessfulMsgDirtyIs, 0x20)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsNumSuccessfulMsgDirtyIs, 0x40)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsLastFailedMsgDirtyIs, 0x80)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsNumFailedMsgDirtyIs, 0x100)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsLastSuccessfulMsgTimeDirtyIs, 0x200)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsLastFailedMsgTimeDirtyIs, 0x400)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsLastErrorCodeDirtyIs, 0x800)
// ---- end generated: dirty bits WebServiceStatus ----
                          )

// SoapStatus and RestStatus add no streamed attribute: their adapters write
// WebServiceStatus's records into WebServiceStatus's output state.
RUZIZUVE_SA_DERIVED_CLASS(SoapStatus, WebServiceStatus, RUZIZUVE_SA_INBOUND() RUZIZUVE_SA_REPLAY())
RUZIZUVE_SA_OBSERVER_CLASS(SoapStatus, RUZIZUVE_SA_FORWARDERS(RUZIZUVE_TABLE_WebServiceStatus))
RUZIZUVE_SA_DERIVED_CLASS(RestStatus, WebServiceStatus, RUZIZUVE_SA_INBOUND() RUZIZUVE_SA_REPLAY())
RUZIZUVE_SA_OBSERVER_CLASS(RestStatus, RUZIZUVE_SA_FORWARDERS(RUZIZUVE_TABLE_WebServiceStatus))

RUZIZUVE_SA_ROOT_CLASS(SessionStatus, RUZIZUVE_SA_FLOWOUT_ACCESS() RUZIZUVE_SA_INBOUND() RUZIZUVE_SA_REPLAY())
RUZIZUVE_SA_OBSERVER_CLASS(SessionStatus, RUZIZUVE_SA_FORWARDERS(RUZIZUVE_TABLE_SessionStatus))
RUZIZUVE_SA_FLOWOUT_CLASS(SessionStatus, ::Qor::NboAttrLog::FlowOut, QorDirtyBitSet0, qorDirtyBitSet0,
// ---- generated: dirty bits SessionStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
                          RUZIZUVE_SA_DIRTY_BIT(qorIsIsNondestructingDirtyIs, 0x1)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsSessionStateDirtyIs, 0x2)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsLastStateChangeTimeDirtyIs, 0x4)
// ---- end generated: dirty bits SessionStatus ----
                          )

}  // namespace RuzizuVE

#pragma GCC visibility pop
