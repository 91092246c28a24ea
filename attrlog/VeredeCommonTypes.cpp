#include "RuzizuVE/attrlog/VeredeCommonTypes.h"

namespace RuzizuVE {

RUZIZUVE_DEFINE_ATTRLOG_HOOKS(WebServiceStatus)
RUZIZUVE_DEFINE_ATTRLOG_HOOKS(SoapStatus)
RUZIZUVE_DEFINE_ATTRLOG_HOOKS(RestStatus)
RUZIZUVE_DEFINE_ATTRLOG_HOOKS(SessionStatus)

}  // namespace RuzizuVE
