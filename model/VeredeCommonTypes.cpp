#include "RuzizuVE/VeredeCommonTypes.h"

namespace RuzizuVE {

WebServiceStatus::WebServiceStatus(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
WebServiceStatus::~WebServiceStatus() { qorNotifieeList_.deleteAll(); }
RUZIZUVE_DEFINE_ENTITY(WebServiceStatus, RUZIZUVE_TABLE_WebServiceStatus)
RUZIZUVE_DEFINE_ROOT_ENTITY(WebServiceStatus)

SoapStatus::SoapStatus(::Qor::Name name) : WebServiceStatus(std::move(name)) {}
SoapStatus::~SoapStatus() = default;
RUZIZUVE_DEFINE_ENTITY(SoapStatus, RUZIZUVE_TABLE_SoapStatus)

RestStatus::RestStatus(::Qor::Name name) : WebServiceStatus(std::move(name)) {}
RestStatus::~RestStatus() = default;
RUZIZUVE_DEFINE_ENTITY(RestStatus, RUZIZUVE_TABLE_RestStatus)

SessionStatus::SessionStatus(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
SessionStatus::~SessionStatus() { qorNotifieeList_.deleteAll(); }
RUZIZUVE_DEFINE_ENTITY(SessionStatus, RUZIZUVE_TABLE_SessionStatus)
RUZIZUVE_DEFINE_ROOT_ENTITY(SessionStatus)

}  // namespace RuzizuVE
