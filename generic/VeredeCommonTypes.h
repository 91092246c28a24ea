#pragma once
// The reflective view of the types of module VeredeCommonTypes: the
// library's own generic interfaces, which the framework reaches through the
// types' descriptors; exported, so that a program may name them too.

#include "RuzizuVE/VeredeCommonTypes.h"
#include "RuzizuVE/generic/GenericSupport.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

RUZIZUVE_ROOT_GENERIC_IF_CLASS(WebServiceStatus)
RUZIZUVE_DERIVED_GENERIC_IF_CLASS(SoapStatus, WebServiceStatus, )
RUZIZUVE_DERIVED_GENERIC_IF_CLASS(RestStatus, WebServiceStatus, )
RUZIZUVE_ROOT_GENERIC_IF_CLASS(SessionStatus)

RUZIZUVE_ENUM_GENERIC_IF_CLASS(SoapResult, SoapResult_GenericIf_, SoapResult_GenericIf_Is)
RUZIZUVE_ENUM_GENERIC_IF_CLASS(SoapMsgType, SoapMsgType_GenericIf_, SoapMsgType_GenericIf_Is)
RUZIZUVE_ENUM_GENERIC_IF_CLASS(SessionState, SessionState_GenericIf_, SessionState_GenericIf_Is)
RUZIZUVE_ENUM_GENERIC_IF_CLASS(FTStatus, FTStatus_GenericIf_, FTStatus_GenericIf_Is)
RUZIZUVE_ENUM_GENERIC_IF_CLASS(VmType, VmType_GenericIf_, VmType_GenericIf_Is)

}  // namespace RuzizuVE

#pragma GCC visibility pop

namespace RuzizuVE::detail {
RUZIZUVE_ENUM_GENERIC_IF_OF(SoapResult, SoapResult_GenericIf_, SoapResult_GenericIf_Is)
RUZIZUVE_ENUM_GENERIC_IF_OF(SoapMsgType, SoapMsgType_GenericIf_, SoapMsgType_GenericIf_Is)
RUZIZUVE_ENUM_GENERIC_IF_OF(SessionState, SessionState_GenericIf_, SessionState_GenericIf_Is)
RUZIZUVE_ENUM_GENERIC_IF_OF(FTStatus, FTStatus_GenericIf_, FTStatus_GenericIf_Is)
RUZIZUVE_ENUM_GENERIC_IF_OF(VmType, VmType_GenericIf_, VmType_GenericIf_Is)
}  // namespace RuzizuVE::detail
