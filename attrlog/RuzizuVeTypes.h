#pragma once
// The blocks between "generated" lines are written by scripts/generate from
// schema/RuzizuVeTypes.toml: the per-type facts the adapter macros below are handed.
// Mounting the entities of module RuzizuVeTypes on the framework's attribute
// log: ViConfig's stream adapter, the adapter's observer and its output state.

#include "RuzizuVE/RuzizuVeTypes.h"
#include "RuzizuVE/attrlog/AttrLogSupport.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

RUZIZUVE_SA_ROOT_CLASS(ViConfig, RUZIZUVE_SA_FLOWOUT_ACCESS() RUZIZUVE_SA_INBOUND()
                       RUZIZUVE_SA_TRANSACTION() RUZIZUVE_SA_REPLAY()
// ---- generated: adapter handlers ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
                       // { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
                       bool qorHandleUrlSerialize();
                       // { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
                       bool qorHandleUsernameSerialize();
                       // { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
                       bool qorHandlePasswordSerialize();
                       // { kind = "stored", id = 262, name = "allowedVlans", type = "::Qor::String8", default = '::Qor::String8("1-4094")' }
                       bool qorHandleAllowedVlansSerialize();
// ---- end generated: adapter handlers ViConfig ----
                       )
RUZIZUVE_SA_OBSERVER_CLASS(ViConfig, RUZIZUVE_SA_FORWARDERS(RUZIZUVE_TABLE_ViConfig))
RUZIZUVE_SA_FLOWOUT_CLASS(ViConfig, ::Qor::NboAttrLog::FlowOut, QorDirtyBitSet0, qorDirtyBitSet0,
// ---- generated: dirty bits ViConfig ----
// From schema/RuzizuVeTypes.toml by scripts/generate: edit the schema, not this block.
                          RUZIZUVE_SA_DIRTY_BIT(qorIsIsNondestructingDirtyIs, 0x1)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsUrlDirtyIs, 0x2)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsUsernameDirtyIs, 0x4)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsPasswordDirtyIs, 0x8)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsAutoVlanDirtyIs, 0x10)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsAllowedVlansDirtyIs, 0x20)
// ---- end generated: dirty bits ViConfig ----
                          )

}  // namespace RuzizuVE

#pragma GCC visibility pop
