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
// ---- generated: flow out WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class WebServiceStatus::QorNboAttrLogSa::FlowOut : public ::Qor::NboAttrLog::FlowOut {
public:
    // One bit per stage; a keyed collection's bit says it has had its full pass.
    class QorDirtyBitSet0 {
    public:
        std::uint32_t value = 0;
        // isNondestructing (6): every root type's first stage
        void qorIsIsNondestructingDirtyIs(bool b) noexcept { value = b ? (value | 0x1) : (value & ~std::uint32_t(0x1)); }
        // { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
        void qorIsLastStateChangeDirtyIs(bool b) noexcept { value = b ? (value | 0x2) : (value & ~std::uint32_t(0x2)); }
        // { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        void qorIsLastMsgSentDirtyIs(bool b) noexcept { value = b ? (value | 0x4) : (value & ~std::uint32_t(0x4)); }
        // { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
        void qorIsTimeOfLastMsgDirtyIs(bool b) noexcept { value = b ? (value | 0x8) : (value & ~std::uint32_t(0x8)); }
        // { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
        void qorIsResponseTimeForLastMsgDirtyIs(bool b) noexcept { value = b ? (value | 0x10) : (value & ~std::uint32_t(0x10)); }
        // { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        void qorIsLastSuccessfulMsgDirtyIs(bool b) noexcept { value = b ? (value | 0x20) : (value & ~std::uint32_t(0x20)); }
        // { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
        void qorIsNumSuccessfulMsgDirtyIs(bool b) noexcept { value = b ? (value | 0x40) : (value & ~std::uint32_t(0x40)); }
        // { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        void qorIsLastFailedMsgDirtyIs(bool b) noexcept { value = b ? (value | 0x80) : (value & ~std::uint32_t(0x80)); }
        // { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
        void qorIsNumFailedMsgDirtyIs(bool b) noexcept { value = b ? (value | 0x100) : (value & ~std::uint32_t(0x100)); }
        // { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
        void qorIsLastSuccessfulMsgTimeDirtyIs(bool b) noexcept { value = b ? (value | 0x200) : (value & ~std::uint32_t(0x200)); }
        // { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
        void qorIsLastFailedMsgTimeDirtyIs(bool b) noexcept { value = b ? (value | 0x400) : (value & ~std::uint32_t(0x400)); }
        // { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
        void qorIsLastErrorCodeDirtyIs(bool b) noexcept { value = b ? (value | 0x800) : (value & ~std::uint32_t(0x800)); }
    };
    FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
            ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
            ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start);
    ~FlowOut() override;
    bool hasDirtyAttributes() const override;
    QorDirtyBitSet0& qorDirtyBitSet0() noexcept { return word_; }
    QorDirtyBitSet0 const& qorDirtyBitSet0() const noexcept { return word_; }
    // A key in a dirty map is pending work.
    bool qorDirtyMapsPending() const noexcept {
        return false;
    }

private:
    QorDirtyBitSet0 word_;
};
// ---- end generated: flow out WebServiceStatus ----

// SoapStatus and RestStatus add no streamed attribute: their adapters write
// WebServiceStatus's records into WebServiceStatus's output state.
RUZIZUVE_SA_DERIVED_CLASS(SoapStatus, WebServiceStatus, RUZIZUVE_SA_INBOUND() RUZIZUVE_SA_REPLAY())
RUZIZUVE_SA_OBSERVER_CLASS(SoapStatus, RUZIZUVE_SA_FORWARDERS(RUZIZUVE_TABLE_WebServiceStatus))
RUZIZUVE_SA_DERIVED_CLASS(RestStatus, WebServiceStatus, RUZIZUVE_SA_INBOUND() RUZIZUVE_SA_REPLAY())
RUZIZUVE_SA_OBSERVER_CLASS(RestStatus, RUZIZUVE_SA_FORWARDERS(RUZIZUVE_TABLE_WebServiceStatus))

RUZIZUVE_SA_ROOT_CLASS(SessionStatus, RUZIZUVE_SA_FLOWOUT_ACCESS() RUZIZUVE_SA_INBOUND() RUZIZUVE_SA_REPLAY())
RUZIZUVE_SA_OBSERVER_CLASS(SessionStatus, RUZIZUVE_SA_FORWARDERS(RUZIZUVE_TABLE_SessionStatus))
// ---- generated: flow out SessionStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
class SessionStatus::QorNboAttrLogSa::FlowOut : public ::Qor::NboAttrLog::FlowOut {
public:
    // One bit per stage; a keyed collection's bit says it has had its full pass.
    class QorDirtyBitSet0 {
    public:
        std::uint32_t value = 0;
        // isNondestructing (6): every root type's first stage
        void qorIsIsNondestructingDirtyIs(bool b) noexcept { value = b ? (value | 0x1) : (value & ~std::uint32_t(0x1)); }
        // { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
        void qorIsSessionStateDirtyIs(bool b) noexcept { value = b ? (value | 0x2) : (value & ~std::uint32_t(0x2)); }
        // { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
        void qorIsLastStateChangeTimeDirtyIs(bool b) noexcept { value = b ? (value | 0x4) : (value & ~std::uint32_t(0x4)); }
    };
    FlowOut(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out,
            ::Qor::Ptr<::Qor::Entity::QorNboAttrLogSa> const& adapter,
            ::Qor::ConnectDesc const& desc, bool b, ::Qor::AttributeId start);
    ~FlowOut() override;
    bool hasDirtyAttributes() const override;
    QorDirtyBitSet0& qorDirtyBitSet0() noexcept { return word_; }
    QorDirtyBitSet0 const& qorDirtyBitSet0() const noexcept { return word_; }
    // A key in a dirty map is pending work.
    bool qorDirtyMapsPending() const noexcept {
        return false;
    }

private:
    QorDirtyBitSet0 word_;
};
// ---- end generated: flow out SessionStatus ----

}  // namespace RuzizuVE

#pragma GCC visibility pop
