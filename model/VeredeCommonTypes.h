#pragma once
// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeCommonTypes.toml: edit the schema and run it; the rest is written by hand.
// Module VeredeCommonTypes: the status of the web-service connections and of
// the sessions with the VI endpoint.

#include <cstddef>
#include <iosfwd>
#include <utility>

#include "RuzizuVE/EntityTemplates.h"

#pragma GCC visibility push(default)

namespace RuzizuVE {

// ---- generated: enums ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// enum SoapResult = [soapSuccess, soapError]
enum SoapResult : int { soapSuccess, soapError };
::Qor::String8 stringValue(SoapResult value);
std::ostream& operator<<(std::ostream& os, SoapResult const& value);
::Qor::String8 valueToStrep(SoapResult const& value);
SoapResult SoapResultInstance(unsigned int value);
SoapResult SoapResultInstance(::Qor::String8 name);
SoapResult sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, SoapResult*);
::Qor::QorType* _fwkType_SoapResult();
inline ::Qor::QorType* qorEnumType(SoapResult*) { return _fwkType_SoapResult(); }
inline SoapResult qorEnumInstance(SoapResult*, unsigned int value) { return SoapResultInstance(value); }

// enum SoapMsgType = [unknownSoapMsg, checkForUpdatesMsg, createCollectorForEventsMsg, createFilterMsg, fetchDvPortsMsg, refreshDvPortsMsg, loginMsg, setCollectorPageMsg, retrievePropMsg, retrieveServiceContMsg, queryNetworkMsg, currentTimeMsg]
enum SoapMsgType : int { unknownSoapMsg, checkForUpdatesMsg, createCollectorForEventsMsg, createFilterMsg, fetchDvPortsMsg, refreshDvPortsMsg, loginMsg, setCollectorPageMsg, retrievePropMsg, retrieveServiceContMsg, queryNetworkMsg, currentTimeMsg };
::Qor::String8 stringValue(SoapMsgType value);
std::ostream& operator<<(std::ostream& os, SoapMsgType const& value);
::Qor::String8 valueToStrep(SoapMsgType const& value);
SoapMsgType SoapMsgTypeInstance(unsigned int value);
SoapMsgType SoapMsgTypeInstance(::Qor::String8 name);
SoapMsgType sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, SoapMsgType*);
::Qor::QorType* _fwkType_SoapMsgType();
inline ::Qor::QorType* qorEnumType(SoapMsgType*) { return _fwkType_SoapMsgType(); }
inline SoapMsgType qorEnumInstance(SoapMsgType*, unsigned int value) { return SoapMsgTypeInstance(value); }

// enum SessionState = [stateUnknown, stateDisconnected, stateConnected]
enum SessionState : int { stateUnknown, stateDisconnected, stateConnected };
::Qor::String8 stringValue(SessionState value);
std::ostream& operator<<(std::ostream& os, SessionState const& value);
::Qor::String8 valueToStrep(SessionState const& value);
SessionState SessionStateInstance(unsigned int value);
SessionState SessionStateInstance(::Qor::String8 name);
SessionState sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, SessionState*);
::Qor::QorType* _fwkType_SessionState();
inline ::Qor::QorType* qorEnumType(SessionState*) { return _fwkType_SessionState(); }
inline SessionState qorEnumInstance(SessionState*, unsigned int value) { return SessionStateInstance(value); }

// enum FTStatus = [ftDisabled, ftActive, ftStandby]
enum FTStatus : int { ftDisabled, ftActive, ftStandby };
::Qor::String8 stringValue(FTStatus value);
std::ostream& operator<<(std::ostream& os, FTStatus const& value);
::Qor::String8 valueToStrep(FTStatus const& value);
FTStatus FTStatusInstance(unsigned int value);
FTStatus FTStatusInstance(::Qor::String8 name);
FTStatus sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, FTStatus*);
::Qor::QorType* _fwkType_FTStatus();
inline ::Qor::QorType* qorEnumType(FTStatus*) { return _fwkType_FTStatus(); }
inline FTStatus qorEnumInstance(FTStatus*, unsigned int value) { return FTStatusInstance(value); }

// enum VmType = [vmStandard, vmKernel]
enum VmType : int { vmStandard, vmKernel };
::Qor::String8 stringValue(VmType value);
std::ostream& operator<<(std::ostream& os, VmType const& value);
::Qor::String8 valueToStrep(VmType const& value);
VmType VmTypeInstance(unsigned int value);
VmType VmTypeInstance(::Qor::String8 name);
VmType sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, VmType*);
::Qor::QorType* _fwkType_VmType();
inline ::Qor::QorType* qorEnumType(VmType*) { return _fwkType_VmType(); }
inline VmType qorEnumInstance(VmType*, unsigned int value) { return VmTypeInstance(value); }
// ---- end generated: enums ----

// ---- generated: class WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class WebServiceStatus : public ::Qor::Entity {
public:
    using Ptr = ::Qor::Ptr<WebServiceStatus>;
    using PtrConst = ::Qor::Ptr<WebServiceStatus const>;
    using QorBase = ::Qor::Entity;
    class NotifieeConst;
    class Notifiee;
    class RUZIZUVE_INTERNAL _Type;
    class GenericIf_;
    // Its stream adapter on an attribute log (attrlog/).
    class QorNboAttrLogSa;
    ~WebServiceStatus() override;
    ::Qor::QorType* fwkType() const override;
    static ::Qor::QorType* _fwkType();
    ::Qor::String8 attributeString(::Qor::AttributeId id) const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const override;
    bool qorHasAttrLogInterface() const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const override;
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaIs(
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaDel(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    // The observer list of the whole family, declared last so that it is
    // emptied before the attributes go.
    void zeroReferencesIs(bool b) override;
    void isNondestructingIs(bool b) override;
    ::Qor::ListRaw<NotifieeConst>& qorNotifieeList() const noexcept { return qorNotifieeList_; }
    explicit WebServiceStatus(::Qor::Name name);

    // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
    double const& lastStateChange() const noexcept { return lastStateChange_; }
    virtual void lastStateChangeIs(::RuzizuVE::detail::Param<double> v);

private:
    double lastStateChange_ = 0.0;

public:
    // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    ::Qor::String8 const& lastMsgSent() const noexcept { return lastMsgSent_; }
    virtual void lastMsgSentIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 lastMsgSent_ = ::Qor::String8();

public:
    // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
    double const& timeOfLastMsg() const noexcept { return timeOfLastMsg_; }
    virtual void timeOfLastMsgIs(::RuzizuVE::detail::Param<double> v);

private:
    double timeOfLastMsg_ = 0.0;

public:
    // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
    double const& responseTimeForLastMsg() const noexcept { return responseTimeForLastMsg_; }
    virtual void responseTimeForLastMsgIs(::RuzizuVE::detail::Param<double> v);

private:
    double responseTimeForLastMsg_ = 0.0;

public:
    // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    ::Qor::String8 const& lastSuccessfulMsg() const noexcept { return lastSuccessfulMsg_; }
    virtual void lastSuccessfulMsgIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 lastSuccessfulMsg_ = ::Qor::String8();

public:
    // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
    unsigned int const& numSuccessfulMsg() const noexcept { return numSuccessfulMsg_; }
    virtual void numSuccessfulMsgIs(::RuzizuVE::detail::Param<unsigned int> v);

private:
    unsigned int numSuccessfulMsg_ = 0u;

public:
    // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    ::Qor::String8 const& lastFailedMsg() const noexcept { return lastFailedMsg_; }
    virtual void lastFailedMsgIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 lastFailedMsg_ = ::Qor::String8();

public:
    // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
    unsigned int const& numFailedMsg() const noexcept { return numFailedMsg_; }
    virtual void numFailedMsgIs(::RuzizuVE::detail::Param<unsigned int> v);

private:
    unsigned int numFailedMsg_ = 0u;

public:
    // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
    double const& lastSuccessfulMsgTime() const noexcept { return lastSuccessfulMsgTime_; }
    virtual void lastSuccessfulMsgTimeIs(::RuzizuVE::detail::Param<double> v);

private:
    double lastSuccessfulMsgTime_ = 0.0;

public:
    // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
    double const& lastFailedMsgTime() const noexcept { return lastFailedMsgTime_; }
    virtual void lastFailedMsgTimeIs(::RuzizuVE::detail::Param<double> v);

private:
    double lastFailedMsgTime_ = 0.0;

public:
    // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    ::Qor::String8 const& lastErrorCode() const noexcept { return lastErrorCode_; }
    virtual void lastErrorCodeIs(::RuzizuVE::detail::Param<::Qor::String8> v);

private:
    ::Qor::String8 lastErrorCode_ = ::Qor::String8();

private:
    mutable ::Qor::ListRaw<NotifieeConst> qorNotifieeList_;
};
// ---- end generated: class WebServiceStatus ----

// ---- generated: class SoapStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class SoapStatus : public WebServiceStatus {
public:
    using Ptr = ::Qor::Ptr<SoapStatus>;
    using PtrConst = ::Qor::Ptr<SoapStatus const>;
    using QorBase = WebServiceStatus;
    class NotifieeConst;
    class Notifiee;
    class RUZIZUVE_INTERNAL _Type;
    class GenericIf_;
    // Its stream adapter on an attribute log (attrlog/).
    class QorNboAttrLogSa;
    ~SoapStatus() override;
    ::Qor::QorType* fwkType() const override;
    static ::Qor::QorType* _fwkType();
    ::Qor::String8 attributeString(::Qor::AttributeId id) const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const override;
    bool qorHasAttrLogInterface() const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const override;
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaIs(
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaDel(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    explicit SoapStatus(::Qor::Name name);

    // The display text of a message type; a value outside SoapMsgType raises
    // Qor::RangeException "SoapMsgType".
    static ::Qor::String soapMsgDisplay(::RuzizuVE::SoapMsgType soapMsg);
};
// ---- end generated: class SoapStatus ----

// ---- generated: class RestStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class RestStatus : public WebServiceStatus {
public:
    using Ptr = ::Qor::Ptr<RestStatus>;
    using PtrConst = ::Qor::Ptr<RestStatus const>;
    using QorBase = WebServiceStatus;
    class NotifieeConst;
    class Notifiee;
    class RUZIZUVE_INTERNAL _Type;
    class GenericIf_;
    // Its stream adapter on an attribute log (attrlog/).
    class QorNboAttrLogSa;
    ~RestStatus() override;
    ::Qor::QorType* fwkType() const override;
    static ::Qor::QorType* _fwkType();
    ::Qor::String8 attributeString(::Qor::AttributeId id) const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const override;
    bool qorHasAttrLogInterface() const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const override;
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaIs(
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaDel(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    explicit RestStatus(::Qor::Name name);
};
// ---- end generated: class RestStatus ----

// ---- generated: class SessionStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class SessionStatus : public ::Qor::Entity {
public:
    using Ptr = ::Qor::Ptr<SessionStatus>;
    using PtrConst = ::Qor::Ptr<SessionStatus const>;
    using QorBase = ::Qor::Entity;
    class NotifieeConst;
    class Notifiee;
    class RUZIZUVE_INTERNAL _Type;
    class GenericIf_;
    // Its stream adapter on an attribute log (attrlog/).
    class QorNboAttrLogSa;
    ~SessionStatus() override;
    ::Qor::QorType* fwkType() const override;
    static ::Qor::QorType* _fwkType();
    ::Qor::String8 attributeString(::Qor::AttributeId id) const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) const override;
    bool qorHasAttrLogInterface() const override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSa(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(
        ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& sa) const override;
    ::Qor::ValidPtr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaIs(
        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits, unsigned int n,
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out, ::Qor::PtrInterface* channelEntry) override;
    ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> qorNboAttrLogSaDel(
        ::Qor::Ptr<::Qor::NboAttrLog::Out const> const& out) override;
    // The observer list of the whole family, declared last so that it is
    // emptied before the attributes go.
    void zeroReferencesIs(bool b) override;
    void isNondestructingIs(bool b) override;
    ::Qor::ListRaw<NotifieeConst>& qorNotifieeList() const noexcept { return qorNotifieeList_; }
    explicit SessionStatus(::Qor::Name name);

    // { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
    ::RuzizuVE::SessionState const& sessionState() const noexcept { return sessionState_; }
    void sessionStateIs(::RuzizuVE::detail::Param<::RuzizuVE::SessionState> v);

private:
    ::RuzizuVE::SessionState sessionState_ = ::RuzizuVE::stateUnknown;

public:
    // { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
    double const& lastStateChangeTime() const noexcept { return lastStateChangeTime_; }
    void lastStateChangeTimeIs(::RuzizuVE::detail::Param<double> v);

private:
    double lastStateChangeTime_ = 0.0;

private:
    mutable ::Qor::ListRaw<NotifieeConst> qorNotifieeList_;
};
// ---- end generated: class SessionStatus ----

// Sets the session's state and stamps lastStateChangeTime with the current
// time (also when the state is unchanged), both under the activity lock; a lock
// the calling thread already holds is used and left held.  Raises
// Qor::ErrnoException "Failed to grab lock" when the lock cannot be taken, and
// Qor::RangeException "null ValidPtr" for a null session.
void updateSessionStatus(::RuzizuVE::SessionStatus::Ptr session, ::RuzizuVE::SessionState state);

// ---- generated: factories ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// New entities with their defaults, no parent and one reference; qorFactory(T*, name)
// names T's factory for the generic interface.
SoapStatus::Ptr soapStatusFactory(::Qor::Name name);
inline SoapStatus::Ptr qorFactory(SoapStatus*, ::Qor::Name name) { return soapStatusFactory(std::move(name)); }
RestStatus::Ptr restStatusFactory(::Qor::Name name);
inline RestStatus::Ptr qorFactory(RestStatus*, ::Qor::Name name) { return restStatusFactory(std::move(name)); }
SessionStatus::Ptr sessionStatusFactory(::Qor::Name name);
inline SessionStatus::Ptr qorFactory(SessionStatus*, ::Qor::Name name) { return sessionStatusFactory(std::move(name)); }
// ---- end generated: factories ----

namespace detail {
// ---- generated: slots ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// The attribute descriptors the module kept at load, one slot per
// (type, attribute) of its start-up list; null where the type had none.
inline constexpr std::size_t qorAttrCacheSlotsVeredeCommonTypes = 24;
RUZIZUVE_INTERNAL ::Qor::QorAttr* const* qorAttrCacheVeredeCommonTypes();
// ---- end generated: slots ----
}  // namespace detail

// ---- generated: observers ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class WebServiceStatus::NotifieeConst : public ::Qor::Entity::NotifieeConst {
public:
    ~NotifieeConst() override;
    void isRegisteredNotifieeIs(bool b) const override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) override;
    ::Qor::Name name() const override;
    virtual void onIsNondestructing() {}
    // The next observer in the notifier's list.
    NotifieeConst* qorListLink_ = nullptr;
    // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
    virtual void onLastStateChange() {}
    // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastMsgSent() {}
    // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
    virtual void onTimeOfLastMsg() {}
    // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
    virtual void onResponseTimeForLastMsg() {}
    // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastSuccessfulMsg() {}
    // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
    virtual void onNumSuccessfulMsg() {}
    // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastFailedMsg() {}
    // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
    virtual void onNumFailedMsg() {}
    // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
    virtual void onLastSuccessfulMsgTime() {}
    // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
    virtual void onLastFailedMsgTime() {}
    // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
    virtual void onLastErrorCode() {}
};
class WebServiceStatus::Notifiee : public WebServiceStatus::NotifieeConst {};

class SoapStatus::NotifieeConst : public WebServiceStatus::NotifieeConst {
public:
};
class SoapStatus::Notifiee : public SoapStatus::NotifieeConst {};

class RestStatus::NotifieeConst : public WebServiceStatus::NotifieeConst {
public:
};
class RestStatus::Notifiee : public RestStatus::NotifieeConst {};

class SessionStatus::NotifieeConst : public ::Qor::Entity::NotifieeConst {
public:
    ~NotifieeConst() override;
    void isRegisteredNotifieeIs(bool b) const override;
    void notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) override;
    ::Qor::Name name() const override;
    virtual void onIsNondestructing() {}
    // The next observer in the notifier's list.
    NotifieeConst* qorListLink_ = nullptr;
    // { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
    virtual void onSessionState() {}
    // { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
    virtual void onLastStateChangeTime() {}
};
class SessionStatus::Notifiee : public SessionStatus::NotifieeConst {};
// ---- end generated: observers ----

}  // namespace RuzizuVE

#pragma GCC visibility pop
