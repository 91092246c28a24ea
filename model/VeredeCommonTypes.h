#pragma once
// Module VeredeCommonTypes: the status of the web-service connections and of
// the sessions with the VI endpoint.

#include "RuzizuVE/Support.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

// Each enumeration's enumerators in order, numbered from 0: the one list that
// its declaration and its string forms are made from.
#define RUZIZUVE_ENUM_SoapResult(X) X(soapSuccess) X(soapError)
#define RUZIZUVE_ENUM_SoapMsgType(X)                                                             \
    X(unknownSoapMsg) X(checkForUpdatesMsg) X(createCollectorForEventsMsg) X(createFilterMsg)    \
    X(fetchDvPortsMsg) X(refreshDvPortsMsg) X(loginMsg) X(setCollectorPageMsg)                   \
    X(retrievePropMsg) X(retrieveServiceContMsg) X(queryNetworkMsg) X(currentTimeMsg)
#define RUZIZUVE_ENUM_SessionState(X) X(stateUnknown) X(stateDisconnected) X(stateConnected)
#define RUZIZUVE_ENUM_FTStatus(X) X(ftDisabled) X(ftActive) X(ftStandby)
#define RUZIZUVE_ENUM_VmType(X) X(vmStandard) X(vmKernel)

RUZIZUVE_DECLARE_ENUM(SoapResult, SoapResultInstance, _fwkType_SoapResult)
RUZIZUVE_DECLARE_ENUM(SoapMsgType, SoapMsgTypeInstance, _fwkType_SoapMsgType)
RUZIZUVE_DECLARE_ENUM(SessionState, SessionStateInstance, _fwkType_SessionState)
RUZIZUVE_DECLARE_ENUM(FTStatus, FTStatusInstance, _fwkType_FTStatus)
RUZIZUVE_DECLARE_ENUM(VmType, VmTypeInstance, _fwkType_VmType)

// clang-format off
#define RUZIZUVE_TABLE_WebServiceStatus(STORED, FIXED, SET, COLLECTION, FUNCTION)                                          \
    STORED(WebServiceStatus, 258, double, lastStateChange, lastStateChangeIs, onLastStateChange, 0.0, virtual)               \
    STORED(WebServiceStatus, 259, ::Qor::String8, lastMsgSent, lastMsgSentIs, onLastMsgSent, ::Qor::String8(), virtual)      \
    STORED(WebServiceStatus, 260, double, timeOfLastMsg, timeOfLastMsgIs, onTimeOfLastMsg, 0.0, virtual)                     \
    STORED(WebServiceStatus, 261, double, responseTimeForLastMsg, responseTimeForLastMsgIs, onResponseTimeForLastMsg, 0.0, virtual) \
    STORED(WebServiceStatus, 262, ::Qor::String8, lastSuccessfulMsg, lastSuccessfulMsgIs, onLastSuccessfulMsg, ::Qor::String8(), virtual) \
    STORED(WebServiceStatus, 263, unsigned int, numSuccessfulMsg, numSuccessfulMsgIs, onNumSuccessfulMsg, 0u, virtual)       \
    STORED(WebServiceStatus, 264, ::Qor::String8, lastFailedMsg, lastFailedMsgIs, onLastFailedMsg, ::Qor::String8(), virtual) \
    STORED(WebServiceStatus, 265, unsigned int, numFailedMsg, numFailedMsgIs, onNumFailedMsg, 0u, virtual)                   \
    STORED(WebServiceStatus, 266, double, lastSuccessfulMsgTime, lastSuccessfulMsgTimeIs, onLastSuccessfulMsgTime, 0.0, virtual) \
    STORED(WebServiceStatus, 267, double, lastFailedMsgTime, lastFailedMsgTimeIs, onLastFailedMsgTime, 0.0, virtual)         \
    STORED(WebServiceStatus, 268, ::Qor::String8, lastErrorCode, lastErrorCodeIs, onLastErrorCode, ::Qor::String8(), virtual)

#define RUZIZUVE_TABLE_SoapStatus(STORED, FIXED, SET, COLLECTION, FUNCTION)                                                \
    FUNCTION(SoapStatus, 386, ::Qor::String, soapMsgDisplay, 0x410u, soapMsg, "RuzizuVE::SoapMsgType")

#define RUZIZUVE_TABLE_RestStatus(STORED, FIXED, SET, COLLECTION, FUNCTION)

#define RUZIZUVE_TABLE_SessionStatus(STORED, FIXED, SET, COLLECTION, FUNCTION)                                             \
    STORED(SessionStatus, 258, ::RuzizuVE::SessionState, sessionState, sessionStateIs, onSessionState, ::RuzizuVE::stateUnknown, ) \
    STORED(SessionStatus, 259, double, lastStateChangeTime, lastStateChangeTimeIs, onLastStateChangeTime, 0.0, )
// clang-format on

class WebServiceStatus : public ::Qor::Entity {
    RUZIZUVE_ENTITY_COMMON(WebServiceStatus, ::Qor::Entity)
    RUZIZUVE_ROOT_ENTITY_BEGIN(WebServiceStatus)
    explicit WebServiceStatus(::Qor::Name name);
    RUZIZUVE_ENTITY_MEMBERS(RUZIZUVE_TABLE_WebServiceStatus)
    RUZIZUVE_ROOT_ENTITY_END(WebServiceStatus)
};

class SoapStatus : public WebServiceStatus {
    RUZIZUVE_ENTITY_COMMON(SoapStatus, WebServiceStatus)
    explicit SoapStatus(::Qor::Name name);
    // The display text of a message type; a value outside SoapMsgType raises
    // Qor::RangeException "SoapMsgType".
    static ::Qor::String soapMsgDisplay(::RuzizuVE::SoapMsgType soapMsg);
};

class RestStatus : public WebServiceStatus {
    RUZIZUVE_ENTITY_COMMON(RestStatus, WebServiceStatus)
    explicit RestStatus(::Qor::Name name);
};

class SessionStatus : public ::Qor::Entity {
    RUZIZUVE_ENTITY_COMMON(SessionStatus, ::Qor::Entity)
    RUZIZUVE_ROOT_ENTITY_BEGIN(SessionStatus)
    explicit SessionStatus(::Qor::Name name);
    RUZIZUVE_ENTITY_MEMBERS(RUZIZUVE_TABLE_SessionStatus)
    RUZIZUVE_ROOT_ENTITY_END(SessionStatus)
};

// Sets the session's state and stamps lastStateChangeTime with the current
// time (also when the state is unchanged), both under the activity lock; a lock
// the calling thread already holds is used and left held.  Raises
// Qor::ErrnoException "Failed to grab lock" when the lock cannot be taken, and
// Qor::RangeException "null ValidPtr" for a null session.
void updateSessionStatus(::RuzizuVE::SessionStatus::Ptr session, ::RuzizuVE::SessionState state);

// The module's types in declaration order.
#define RUZIZUVE_TYPES_VeredeCommonTypes(ENTITY, ENUM)                                           \
    ENTITY(WebServiceStatus)                                                                     \
    ENUM(SoapResult, _fwkType_SoapResult)                                                        \
    ENUM(SoapMsgType, _fwkType_SoapMsgType)                                                      \
    ENTITY(SoapStatus)                                                                           \
    ENTITY(RestStatus)                                                                           \
    ENUM(SessionState, _fwkType_SessionState)                                                    \
    ENTITY(SessionStatus)                                                                        \
    ENUM(FTStatus, _fwkType_FTStatus)                                                            \
    ENUM(VmType, _fwkType_VmType)

// New entities with their defaults, no parent and one reference.
RUZIZUVE_DECLARE_FACTORY(SoapStatus, soapStatusFactory)
RUZIZUVE_DECLARE_FACTORY(RestStatus, restStatusFactory)
RUZIZUVE_DECLARE_FACTORY(SessionStatus, sessionStatusFactory)

namespace detail {
// The attribute descriptors the module kept at load, one slot per
// (type, attribute) of its start-up list; null where the type had none.
inline constexpr std::size_t qorAttrCacheSlotsVeredeCommonTypes = 24;
RUZIZUVE_INTERNAL ::Qor::QorAttr* const* qorAttrCacheVeredeCommonTypes();
}  // namespace detail

RUZIZUVE_ROOT_NOTIFIEE_CLASS(WebServiceStatus)
RUZIZUVE_DERIVED_NOTIFIEE_CLASS(SoapStatus, WebServiceStatus)
RUZIZUVE_DERIVED_NOTIFIEE_CLASS(RestStatus, WebServiceStatus)
RUZIZUVE_ROOT_NOTIFIEE_CLASS(SessionStatus)

}  // namespace RuzizuVE

#pragma GCC visibility pop
