#pragma once
// Mounting the entities of module RuzizuVeTypes on the framework's attribute
// log: ViConfig's stream adapter, the adapter's observer and its output state.

#include "RuzizuVE/RuzizuVeTypes.h"
#include "RuzizuVE/attrlog/AttrLogSupport.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

RUZIZUVE_SA_ROOT_CLASS(ViConfig, RUZIZUVE_SA_FLOWOUT_ACCESS() RUZIZUVE_SA_INBOUND()
                       RUZIZUVE_SA_TRANSACTION() RUZIZUVE_SA_REPLAY()
                       bool qorHandleUrlSerialize();
                       bool qorHandleUsernameSerialize();
                       bool qorHandlePasswordSerialize();
                       bool qorHandleAllowedVlansSerialize();)
RUZIZUVE_SA_OBSERVER_CLASS(ViConfig, RUZIZUVE_SA_FORWARDERS(RUZIZUVE_TABLE_ViConfig))
RUZIZUVE_SA_FLOWOUT_CLASS(ViConfig, ::Qor::NboAttrLog::FlowOut, QorDirtyBitSet0, qorDirtyBitSet0,
                          RUZIZUVE_SA_DIRTY_BIT(qorIsIsNondestructingDirtyIs, 0x1)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsUrlDirtyIs, 0x2)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsUsernameDirtyIs, 0x4)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsPasswordDirtyIs, 0x8)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsAutoVlanDirtyIs, 0x10)
                          RUZIZUVE_SA_DIRTY_BIT(qorIsAllowedVlansDirtyIs, 0x20))

}  // namespace RuzizuVE

#pragma GCC visibility pop
