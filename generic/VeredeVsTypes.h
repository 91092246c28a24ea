#pragma once
// The reflective view of the types of module VeredeVsTypes: the library's
// own generic interfaces, which the framework reaches through the types'
// descriptors; exported, so that a program may name them too.

#include "RuzizuVE/VeredeVsTypes.h"
#include "RuzizuVE/generic/GenericSupport.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

RUZIZUVE_ROOT_GENERIC_IF_CLASS(VsDataModel)
RUZIZUVE_DERIVED_GENERIC_IF_CLASS(Cluster, VsDataModel, RUZIZUVE_GENERIC_HANDLE_NOTIFICATION)
RUZIZUVE_DERIVED_GENERIC_IF_CLASS(MulticastAddrRange, VsDataModel, RUZIZUVE_GENERIC_HANDLE_NOTIFICATION)
RUZIZUVE_DERIVED_GENERIC_IF_CLASS(NetworkScope, VsDataModel, RUZIZUVE_GENERIC_HANDLE_NOTIFICATION)
RUZIZUVE_DERIVED_GENERIC_IF_CLASS(VniRange, VsDataModel, RUZIZUVE_GENERIC_HANDLE_NOTIFICATION)
RUZIZUVE_DERIVED_GENERIC_IF_CLASS(VxlanSegment, VsDataModel, RUZIZUVE_GENERIC_HANDLE_NOTIFICATION)
RUZIZUVE_ROOT_GENERIC_IF_CLASS(VsConfig)
RUZIZUVE_ROOT_GENERIC_IF_CLASS(VS)

RUZIZUVE_ENUM_GENERIC_IF_CLASS(VsDataType, VsDataType_GenericIf_, VsDataType_GenericIf_Is)
RUZIZUVE_ENUM_GENERIC_IF_CLASS(ControlPlaneMode, ControlPlaneMode_GenericIf_, ControlPlaneMode_GenericIf_Is)

}  // namespace RuzizuVE

#pragma GCC visibility pop

namespace RuzizuVE::detail {
RUZIZUVE_ENUM_GENERIC_IF_OF(VsDataType, VsDataType_GenericIf_, VsDataType_GenericIf_Is)
RUZIZUVE_ENUM_GENERIC_IF_OF(ControlPlaneMode, ControlPlaneMode_GenericIf_, ControlPlaneMode_GenericIf_Is)
}  // namespace RuzizuVE::detail
