// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeCommonTypes.toml: edit the schema and run it; the rest is written by hand.
#include "RuzizuVE/VeredeCommonTypes.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <ostream>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Qor/Activity.h"
#include "Qor/Exception.h"

namespace RuzizuVE {

namespace {
// Declared ahead of its definition near the end because the type accessors below pass its address
// to qorTypeObject. Declaration and definition both sit in an anonymous namespace of the same
// enclosing namespace, so they name one function that is local to this translation unit. Moving
// either of them out would make them two different functions.
void qorInitVeredeCommonTypes();
}  // namespace

namespace {
// The handle is a function-local static, so it is built on the first call and not at load. Code
// that traces while other globals are still being constructed therefore gets a finished handle,
// and the language lets a single thread build it while others wait. The reference stays good until
// static destruction at exit.
Qor::TraceHandle const& _defaultTraceHandle() {
    static Qor::TraceHandle const handle(Qor::String8("RuzizuVE"), false);
    return handle;
}
}  // namespace

// ---- generated: enums ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// enum SoapResult = [soapSuccess, soapError]
namespace {
// Position links number and name: stringValue passes int(value) to its helper with this table, so
// the value 1 stands for "soapError". Reordering the table alone would give existing numbers other
// names.
constexpr char const* const SoapResultNames[] = {"soapSuccess", "soapError"};
// The length travels beside the table in the helper calls, so it has to change together with the
// number of names.
constexpr unsigned int SoapResultCount = 2;
}  // namespace
::Qor::String8 stringValue(SoapResult value) {
    // The number is not checked here. The helper gets it with the enum's name, the table and the
    // count, so the treatment of a number outside 0 to 1 is decided there, in one place for the
    // enums of this module.
    return ::RuzizuVE::detail::enumStringValue("SoapResult", SoapResultNames, SoapResultCount, int(value));
}
// Goes through stringValue and not through the number, so streamed text and stringValue cannot
// drift apart. valueToStrep builds on the same call and puts single quotes round the result.
std::ostream& operator<<(std::ostream& os, SoapResult const& value) {
    return ::RuzizuVE::detail::enumWrite(os, stringValue(value));
}
::Qor::String8 valueToStrep(SoapResult const& value) { return "'" + stringValue(value) + "'"; }
// Turns a plain number into the enum. The names are not needed, just the count, which gives the
// helper the bound: with a count of 2 the valid numbers are 0 and 1. Casting the number directly
// would skip that step.
SoapResult SoapResultInstance(unsigned int value) {
    return SoapResult(::RuzizuVE::detail::enumInstance("SoapResult", SoapResultCount, value));
}
// The reverse of stringValue, using the same table, so a name that one function writes is the name
// the other looks up.
SoapResult SoapResultInstance(::Qor::String8 name) {
    return SoapResult(::RuzizuVE::detail::enumInstance("SoapResult", SoapResultNames, SoapResultCount, name));
}
// The unnamed pointer carries no data. It selects the overload, because the sequenceToValue
// functions would otherwise differ in their return type alone, which C++ cannot overload on. The
// iterator comes by reference so that the token reader can move the caller's position, and the
// token it returns then goes through the lookup by name.
SoapResult sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, SoapResult*) {
    return SoapResultInstance(::RuzizuVE::detail::enumReadToken(it, end));
}
// Describes SoapResult to the type system and makes generic wrappers for its values. The
// using-declaration matters: the two genericIf overrides would otherwise hide the base class's
// other overloads of that name from calls made through this class.
class SoapResult__Type : public ::Qor::QorType {
public:
    // The third argument is the place where the entity types further down pass the type object of
    // their base. An enum has no base type, so it is null here.
    SoapResult__Type() : ::Qor::QorType(::Qor::Name("SoapResult"), nullptr, nullptr, {}) {}
    // Declared here and defaulted outside the class. It is the first virtual function that is not
    // inline, so under the Itanium C++ ABI the vtable is emitted where the destructor is defined.
    ~SoapResult__Type() override;
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf(void const* value, bool isConst) const override {
        // The pointer has lost its type, and the template argument is what tells the helper what
        // it points to. A caller must therefore pass the address of a SoapResult.
        return ::RuzizuVE::detail::qorEnumGenericIf<SoapResult>(value, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        // Starts from text where the overload above starts from a value in memory. Both name the
        // same enum, so the caller gets the same kind of wrapper from either.
        return ::RuzizuVE::detail::qorEnumGenericIf<SoapResult>(text, isConst);
    }
};
SoapResult__Type::~SoapResult__Type() = default;
namespace {
::Qor::QorType* qorTypeOf_SoapResult = nullptr;
// Fetches the type object through the accessor and not from the pointer above, because the pointer
// may still be null when registration is the first use of the type. The name table goes along so
// that the reactor learns the enumerators.
void qorRegister_SoapResult(::Qor::IntrospectionReactor& reactor) {
    ::RuzizuVE::detail::qorRegisterEnum(reactor, _fwkType_SoapResult(), SoapResultNames, SoapResultCount);
}
}  // namespace
::Qor::QorType* _fwkType_SoapResult() {
    // The pointer is the cache for the type object, and the module's initialiser is passed so that
    // a first use can lead to registration. Registration calls this accessor in turn, so the
    // cached pointer and the module's registered flag are state shared by both routes. Enums pass
    // false as the last argument, entity types true.
    return ::RuzizuVE::detail::qorTypeObject<SoapResult__Type>(qorTypeOf_SoapResult, &qorInitVeredeCommonTypes, false);
}

// enum SoapMsgType = [unknownSoapMsg, checkForUpdatesMsg, createCollectorForEventsMsg, createFilterMsg, fetchDvPortsMsg, refreshDvPortsMsg, loginMsg, setCollectorPageMsg, retrievePropMsg, retrieveServiceContMsg, queryNetworkMsg, currentTimeMsg]
namespace {
// Twelve names at positions 0 to 11, where for example loginMsg is 6 and currentTimeMsg is 11. The
// texts in SoapStatus::soapMsgDisplay are indexed by the same numbers, so a message added or moved
// here needs the same change in that hand-written table.
constexpr char const* const SoapMsgTypeNames[] = {"unknownSoapMsg", "checkForUpdatesMsg", "createCollectorForEventsMsg", "createFilterMsg", "fetchDvPortsMsg", "refreshDvPortsMsg", "loginMsg", "setCollectorPageMsg", "retrievePropMsg", "retrieveServiceContMsg", "queryNetworkMsg", "currentTimeMsg"};
// Must match the twelve names above. soapMsgDisplay does not use this constant; it takes its bound
// from its own table.
constexpr unsigned int SoapMsgTypeCount = 12;
}  // namespace
::Qor::String8 stringValue(SoapMsgType value) {
    // Gives the identifier of the message, such as "loginMsg" for 6. The readable text, "Login
    // message" for the same number, comes from soapMsgDisplay.
    return ::RuzizuVE::detail::enumStringValue("SoapMsgType", SoapMsgTypeNames, SoapMsgTypeCount, int(value));
}
// Writes the identifier from stringValue, not the display text of soapMsgDisplay, so what is
// streamed can be looked up again by SoapMsgTypeInstance.
std::ostream& operator<<(std::ostream& os, SoapMsgType const& value) {
    return ::RuzizuVE::detail::enumWrite(os, stringValue(value));
}
::Qor::String8 valueToStrep(SoapMsgType const& value) { return "'" + stringValue(value) + "'"; }
// The count of 12 makes 11 the highest valid number. soapMsgDisplay keeps its own range check
// because an enum value can also be made by a plain cast that does not pass through here.
SoapMsgType SoapMsgTypeInstance(unsigned int value) {
    return SoapMsgType(::RuzizuVE::detail::enumInstance("SoapMsgType", SoapMsgTypeCount, value));
}
// Expects the identifier, such as "checkForUpdatesMsg". The display texts are not in this table,
// so they are not names for this lookup.
SoapMsgType SoapMsgTypeInstance(::Qor::String8 name) {
    return SoapMsgType(::RuzizuVE::detail::enumInstance("SoapMsgType", SoapMsgTypeNames, SoapMsgTypeCount, name));
}
// Reads one token, moves the iterator with it and looks the token up as an identifier. As the last
// parameter exists for overload choice, its pointer is not read.
SoapMsgType sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, SoapMsgType*) {
    return SoapMsgTypeInstance(::RuzizuVE::detail::enumReadToken(it, end));
}
// The counterpart of SoapResult__Type for this enum. The pattern is the same; what ties it to
// SoapMsgType is the registered name and the template argument of the two helpers.
class SoapMsgType__Type : public ::Qor::QorType {
public:
    // The name given here is the unqualified one, as for the other types of the module. The
    // section entries at the end use the form with the namespace in front.
    SoapMsgType__Type() : ::Qor::QorType(::Qor::Name("SoapMsgType"), nullptr, nullptr, {}) {}
    ~SoapMsgType__Type() override;
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf(void const* value, bool isConst) const override {
        // Reads the untyped pointer as a SoapMsgType, so the object behind it must be one.
        return ::RuzizuVE::detail::qorEnumGenericIf<SoapMsgType>(value, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEnumGenericIf<SoapMsgType>(text, isConst);
    }
};
SoapMsgType__Type::~SoapMsgType__Type() = default;
namespace {
::Qor::QorType* qorTypeOf_SoapMsgType = nullptr;
// Registers the same table that stringValue uses, so the introspected enumerators and the printed
// names agree.
void qorRegister_SoapMsgType(::Qor::IntrospectionReactor& reactor) {
    ::RuzizuVE::detail::qorRegisterEnum(reactor, _fwkType_SoapMsgType(), SoapMsgTypeNames, SoapMsgTypeCount);
}
}  // namespace
::Qor::QorType* _fwkType_SoapMsgType() {
    // The first caller may be user code or the module's own registration; both end here and share
    // one cached pointer.
    return ::RuzizuVE::detail::qorTypeObject<SoapMsgType__Type>(qorTypeOf_SoapMsgType, &qorInitVeredeCommonTypes, false);
}

// enum SessionState = [stateUnknown, stateDisconnected, stateConnected]
namespace {
// Position 0 is stateUnknown, which the schema gives as the default of
// SessionStatus::sessionState, so a new session status starts there until updateSessionStatus or a
// direct setter call changes it.
constexpr char const* const SessionStateNames[] = {"stateUnknown", "stateDisconnected", "stateConnected"};
constexpr unsigned int SessionStateCount = 3;
}  // namespace
::Qor::String8 stringValue(SessionState value) {
    // For the three states the valid numbers are 0 to 2, for instance 2 for "stateConnected".
    return ::RuzizuVE::detail::enumStringValue("SessionState", SessionStateNames, SessionStateCount, int(value));
}
std::ostream& operator<<(std::ostream& os, SessionState const& value) {
    return ::RuzizuVE::detail::enumWrite(os, stringValue(value));
}
::Qor::String8 valueToStrep(SessionState const& value) { return "'" + stringValue(value) + "'"; }
// Use this for a state that arrives as a number: the helper gets the bound of 3 before the result
// becomes a SessionState.
SessionState SessionStateInstance(unsigned int value) {
    return SessionState(::RuzizuVE::detail::enumInstance("SessionState", SessionStateCount, value));
}
// Matches against the schema's identifiers, so the text is "stateConnected" and not a shorter form
// such as "connected".
SessionState SessionStateInstance(::Qor::String8 name) {
    return SessionState(::RuzizuVE::detail::enumInstance("SessionState", SessionStateNames, SessionStateCount, name));
}
SessionState sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, SessionState*) {
    return SessionStateInstance(::RuzizuVE::detail::enumReadToken(it, end));
}
// Type object of the enum that SessionStatus stores. The definition of the sessionState attribute
// refers to this type through qorTypeOf, which is how a reader of the attribute learns its
// enumerators.
class SessionState__Type : public ::Qor::QorType {
public:
    SessionState__Type() : ::Qor::QorType(::Qor::Name("SessionState"), nullptr, nullptr, {}) {}
    ~SessionState__Type() override;
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf(void const* value, bool isConst) const override {
        // The pointer must refer to a SessionState, since nothing in a void pointer lets the
        // helper find out otherwise.
        return ::RuzizuVE::detail::qorEnumGenericIf<SessionState>(value, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEnumGenericIf<SessionState>(text, isConst);
    }
};
SessionState__Type::~SessionState__Type() = default;
namespace {
::Qor::QorType* qorTypeOf_SessionState = nullptr;
// Listed in the module table ahead of SessionStatus, whose sessionState attribute is defined with
// this enum as its type.
void qorRegister_SessionState(::Qor::IntrospectionReactor& reactor) {
    ::RuzizuVE::detail::qorRegisterEnum(reactor, _fwkType_SessionState(), SessionStateNames, SessionStateCount);
}
}  // namespace
::Qor::QorType* _fwkType_SessionState() {
    // Holds its cache in a pointer that is null from static initialisation, before constructors of
    // globals run, so even a very early call finds a defined value.
    return ::RuzizuVE::detail::qorTypeObject<SessionState__Type>(qorTypeOf_SessionState, &qorInitVeredeCommonTypes, false);
}

// enum FTStatus = [ftDisabled, ftActive, ftStandby]
namespace {
// The three names take the numbers 0 to 2, with ftDisabled at 0 and ftStandby at 2. A
// value-initialised FTStatus is 0 and so corresponds to the first name.
constexpr char const* const FTStatusNames[] = {"ftDisabled", "ftActive", "ftStandby"};
// Bound for both directions: number to name in stringValue, and number or name to value in the
// FTStatusInstance overloads.
constexpr unsigned int FTStatusCount = 3;
}  // namespace
::Qor::String8 stringValue(FTStatus value) {
    return ::RuzizuVE::detail::enumStringValue("FTStatus", FTStatusNames, FTStatusCount, int(value));
}
std::ostream& operator<<(std::ostream& os, FTStatus const& value) {
    return ::RuzizuVE::detail::enumWrite(os, stringValue(value));
}
::Qor::String8 valueToStrep(FTStatus const& value) { return "'" + stringValue(value) + "'"; }
// Number 2 is the last one inside the bound of 3. The overload taking a name is a separate
// function, so the argument's type decides which lookup runs.
FTStatus FTStatusInstance(unsigned int value) {
    return FTStatus(::RuzizuVE::detail::enumInstance("FTStatus", FTStatusCount, value));
}
FTStatus FTStatusInstance(::Qor::String8 name) {
    return FTStatus(::RuzizuVE::detail::enumInstance("FTStatus", FTStatusNames, FTStatusCount, name));
}
// Parsing reuses the lookup by name, so text read from a sequence and text given to
// FTStatusInstance follow the same rules.
FTStatus sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, FTStatus*) {
    return FTStatusInstance(::RuzizuVE::detail::enumReadToken(it, end));
}
// Follows the same pattern as the other enum types here; a change to the pattern belongs in the
// generator, or the blocks will differ from each other after the next run.
class FTStatus__Type : public ::Qor::QorType {
public:
    FTStatus__Type() : ::Qor::QorType(::Qor::Name("FTStatus"), nullptr, nullptr, {}) {}
    ~FTStatus__Type() override;
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf(void const* value, bool isConst) const override {
        return ::RuzizuVE::detail::qorEnumGenericIf<FTStatus>(value, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEnumGenericIf<FTStatus>(text, isConst);
    }
};
FTStatus__Type::~FTStatus__Type() = default;
namespace {
::Qor::QorType* qorTypeOf_FTStatus = nullptr;
void qorRegister_FTStatus(::Qor::IntrospectionReactor& reactor) {
    ::RuzizuVE::detail::qorRegisterEnum(reactor, _fwkType_FTStatus(), FTStatusNames, FTStatusCount);
}
}  // namespace
::Qor::QorType* _fwkType_FTStatus() {
    // Returns the one type object kept in qorTypeOf_FTStatus, so callers may compare types by
    // pointer.
    return ::RuzizuVE::detail::qorTypeObject<FTStatus__Type>(qorTypeOf_FTStatus, &qorInitVeredeCommonTypes, false);
}

// enum VmType = [vmStandard, vmKernel]
namespace {
// Two names at positions 0 and 1: vmStandard, then vmKernel. The order carries the meaning, as in
// the other name tables.
constexpr char const* const VmTypeNames[] = {"vmStandard", "vmKernel"};
constexpr unsigned int VmTypeCount = 2;
}  // namespace
::Qor::String8 stringValue(VmType value) {
    // Passes the enum's own name as well, which lets the shared helper tell VmType apart from the
    // other enums it serves.
    return ::RuzizuVE::detail::enumStringValue("VmType", VmTypeNames, VmTypeCount, int(value));
}
std::ostream& operator<<(std::ostream& os, VmType const& value) {
    return ::RuzizuVE::detail::enumWrite(os, stringValue(value));
}
::Qor::String8 valueToStrep(VmType const& value) { return "'" + stringValue(value) + "'"; }
VmType VmTypeInstance(unsigned int value) {
    return VmType(::RuzizuVE::detail::enumInstance("VmType", VmTypeCount, value));
}
VmType VmTypeInstance(::Qor::String8 name) {
    return VmType(::RuzizuVE::detail::enumInstance("VmType", VmTypeNames, VmTypeCount, name));
}
// The caller's iterator may have moved when this returns, so a caller that wants to try another
// reading of the same text must keep a copy of its starting position.
VmType sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, VmType*) {
    return VmTypeInstance(::RuzizuVE::detail::enumReadToken(it, end));
}
// Ties VmType to the generic interface. It has no state of its own beyond what the QorType base
// keeps.
class VmType__Type : public ::Qor::QorType {
public:
    VmType__Type() : ::Qor::QorType(::Qor::Name("VmType"), nullptr, nullptr, {}) {}
    ~VmType__Type() override;
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf(void const* value, bool isConst) const override {
        return ::RuzizuVE::detail::qorEnumGenericIf<VmType>(value, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEnumGenericIf<VmType>(text, isConst);
    }
};
VmType__Type::~VmType__Type() = default;
namespace {
::Qor::QorType* qorTypeOf_VmType = nullptr;
void qorRegister_VmType(::Qor::IntrospectionReactor& reactor) {
    ::RuzizuVE::detail::qorRegisterEnum(reactor, _fwkType_VmType(), VmTypeNames, VmTypeCount);
}
}  // namespace
::Qor::QorType* _fwkType_VmType() {
    // The template argument, the cache pointer and the registration function must name the same
    // enum; mixing them would put an object of another class in this cache.
    return ::RuzizuVE::detail::qorTypeObject<VmType__Type>(qorTypeOf_VmType, &qorInitVeredeCommonTypes, false);
}
// ---- end generated: enums ----

// ---- generated: type WebServiceStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
WebServiceStatus::WebServiceStatus(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
// The root of the hierarchy owns the notifiee list and empties it here. SoapStatus and RestStatus
// rely on this: their destructors are defaulted, and this body runs after theirs, when the derived
// part is already gone.
WebServiceStatus::~WebServiceStatus() { qorNotifieeList_.deleteAll(); }
// { kind = "stored", id = 258, name = "lastStateChange", type = "double", default = "0.0", virtual = true }
void WebServiceStatus::lastStateChangeIs(::RuzizuVE::detail::Param<double> v) {
    ::RuzizuVE::detail::qorAttributeIs<WebServiceStatus::NotifieeConst>(
        qorNotifieeList(), lastStateChange_, std::move(v), 258,
        [](WebServiceStatus::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&WebServiceStatus::NotifieeConst::onLastStateChange>(n); });
}
// { kind = "stored", id = 259, name = "lastMsgSent", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
void WebServiceStatus::lastMsgSentIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<WebServiceStatus::NotifieeConst>(
        qorNotifieeList(), lastMsgSent_, std::move(v), 259,
        [](WebServiceStatus::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&WebServiceStatus::NotifieeConst::onLastMsgSent>(n); });
}
// { kind = "stored", id = 260, name = "timeOfLastMsg", type = "double", default = "0.0", virtual = true }
void WebServiceStatus::timeOfLastMsgIs(::RuzizuVE::detail::Param<double> v) {
    ::RuzizuVE::detail::qorAttributeIs<WebServiceStatus::NotifieeConst>(
        qorNotifieeList(), timeOfLastMsg_, std::move(v), 260,
        [](WebServiceStatus::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&WebServiceStatus::NotifieeConst::onTimeOfLastMsg>(n); });
}
// { kind = "stored", id = 261, name = "responseTimeForLastMsg", type = "double", default = "0.0", virtual = true }
void WebServiceStatus::responseTimeForLastMsgIs(::RuzizuVE::detail::Param<double> v) {
    ::RuzizuVE::detail::qorAttributeIs<WebServiceStatus::NotifieeConst>(
        qorNotifieeList(), responseTimeForLastMsg_, std::move(v), 261,
        [](WebServiceStatus::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&WebServiceStatus::NotifieeConst::onResponseTimeForLastMsg>(n); });
}
// { kind = "stored", id = 262, name = "lastSuccessfulMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
void WebServiceStatus::lastSuccessfulMsgIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<WebServiceStatus::NotifieeConst>(
        qorNotifieeList(), lastSuccessfulMsg_, std::move(v), 262,
        [](WebServiceStatus::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&WebServiceStatus::NotifieeConst::onLastSuccessfulMsg>(n); });
}
// { kind = "stored", id = 263, name = "numSuccessfulMsg", type = "unsigned int", default = "0u", virtual = true }
void WebServiceStatus::numSuccessfulMsgIs(::RuzizuVE::detail::Param<unsigned int> v) {
    ::RuzizuVE::detail::qorAttributeIs<WebServiceStatus::NotifieeConst>(
        qorNotifieeList(), numSuccessfulMsg_, std::move(v), 263,
        [](WebServiceStatus::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&WebServiceStatus::NotifieeConst::onNumSuccessfulMsg>(n); });
}
// { kind = "stored", id = 264, name = "lastFailedMsg", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
void WebServiceStatus::lastFailedMsgIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<WebServiceStatus::NotifieeConst>(
        qorNotifieeList(), lastFailedMsg_, std::move(v), 264,
        [](WebServiceStatus::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&WebServiceStatus::NotifieeConst::onLastFailedMsg>(n); });
}
// { kind = "stored", id = 265, name = "numFailedMsg", type = "unsigned int", default = "0u", virtual = true }
void WebServiceStatus::numFailedMsgIs(::RuzizuVE::detail::Param<unsigned int> v) {
    ::RuzizuVE::detail::qorAttributeIs<WebServiceStatus::NotifieeConst>(
        qorNotifieeList(), numFailedMsg_, std::move(v), 265,
        [](WebServiceStatus::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&WebServiceStatus::NotifieeConst::onNumFailedMsg>(n); });
}
// { kind = "stored", id = 266, name = "lastSuccessfulMsgTime", type = "double", default = "0.0", virtual = true }
void WebServiceStatus::lastSuccessfulMsgTimeIs(::RuzizuVE::detail::Param<double> v) {
    ::RuzizuVE::detail::qorAttributeIs<WebServiceStatus::NotifieeConst>(
        qorNotifieeList(), lastSuccessfulMsgTime_, std::move(v), 266,
        [](WebServiceStatus::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&WebServiceStatus::NotifieeConst::onLastSuccessfulMsgTime>(n); });
}
// { kind = "stored", id = 267, name = "lastFailedMsgTime", type = "double", default = "0.0", virtual = true }
void WebServiceStatus::lastFailedMsgTimeIs(::RuzizuVE::detail::Param<double> v) {
    ::RuzizuVE::detail::qorAttributeIs<WebServiceStatus::NotifieeConst>(
        qorNotifieeList(), lastFailedMsgTime_, std::move(v), 267,
        [](WebServiceStatus::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&WebServiceStatus::NotifieeConst::onLastFailedMsgTime>(n); });
}
// { kind = "stored", id = 268, name = "lastErrorCode", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
void WebServiceStatus::lastErrorCodeIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<WebServiceStatus::NotifieeConst>(
        qorNotifieeList(), lastErrorCode_, std::move(v), 268,
        [](WebServiceStatus::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&WebServiceStatus::NotifieeConst::onLastErrorCode>(n); });
}
// The type object's pointer: null at load, set once, never cleared.
namespace {
::Qor::QorType* qorTypeOf_WebServiceStatus = nullptr;
}  // namespace
::Qor::QorType* WebServiceStatus::_fwkType() {
    // Last argument true, as for the other entity types. Building the type object first asks
    // QorBase for its own, so a first call here can create the base's type object too.
    return ::RuzizuVE::detail::qorTypeObject<WebServiceStatus::_Type>(qorTypeOf_WebServiceStatus, &qorInitVeredeCommonTypes, true);
}
::Qor::QorType* WebServiceStatus::fwkType() const { return _fwkType(); }
::Qor::String8 WebServiceStatus::attributeString(::Qor::AttributeId id) const {
    // These ids are the ones the setters above pass with a change and the ones used at
    // registration. The three places must agree, or a change would be reported under another
    // attribute's name. For example, 263 leads to "numSuccessfulMsg" in each of them.
    switch (id) {
    case 258:
        return ::Qor::String8("lastStateChange");
    case 259:
        return ::Qor::String8("lastMsgSent");
    case 260:
        return ::Qor::String8("timeOfLastMsg");
    case 261:
        return ::Qor::String8("responseTimeForLastMsg");
    case 262:
        return ::Qor::String8("lastSuccessfulMsg");
    case 263:
        return ::Qor::String8("numSuccessfulMsg");
    case 264:
        return ::Qor::String8("lastFailedMsg");
    case 265:
        return ::Qor::String8("numFailedMsg");
    case 266:
        return ::Qor::String8("lastSuccessfulMsgTime");
    case 267:
        return ::Qor::String8("lastFailedMsgTime");
    case 268:
        return ::Qor::String8("lastErrorCode");
    // An id that is not one of this class's own goes up to the base class. The derived types end
    // their switch the same way, which is how the inherited attributes get their names there.
    default:
        return QorBase::attributeString(id);
    }
}
class WebServiceStatus::_Type : public ::Qor::QorType {
public:
    // The base type's object comes first, before the name is built.
    _Type() : _Type(QorBase::_fwkType()) {}
    // Defaulted outside the class body, which makes it the key function, as for the enum types.
    ~_Type() override;
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override {
        // The qualified name calls the base version directly, without virtual dispatch, which
        // would come straight back here. The override is stated because the other newEntity
        // overload declared below would otherwise hide the two-argument form.
        return ::Qor::QorType::newEntity(name, dir);
    }
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override {
        // Takes a live object through its common base, whereas the overloads named genericIf start
        // from text or from a list of arguments. The template argument selects WebServiceStatus as
        // the concrete type to wrap.
        return ::RuzizuVE::detail::qorEntityGenericIf<WebServiceStatus>(object, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<WebServiceStatus>(text, isConst);
    }
    // An entity announced by a peer on the attribute log (attrlog/).
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                        unsigned int n, ::Qor::PtrInterface* entry) const override {
        // The log supplies the data and the template argument supplies the class, so the entity
        // built from a peer's message is a WebServiceStatus. The derived types repeat this
        // override with their own class for that reason.
        return ::RuzizuVE::detail::qorNewEntityFromLog<WebServiceStatus>(in, bits, n, entry);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIfOfList<WebServiceStatus>(args, isConst);
    }
    // Passes this type object, the attribute and the child on to the shared helper, which gets the
    // output log as well. The function is const, so the type object itself is not changed by it.
    void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,
                        ::Qor::Ptr<::Qor::PtrInterface> const& child,
                        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {
        ::RuzizuVE::detail::qorChildAttrLogIs<WebServiceStatus>(*this, attr, child, out);
    }

private:
    // The order in which constructor arguments are evaluated is not fixed by the language. Taking
    // the base as a parameter settles it: its type object already exists when this constructor
    // starts, and the Name is made after that.
    explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name("WebServiceStatus"), nullptr, base, {}) {}
};
WebServiceStatus::_Type::~_Type() = default;
namespace {
// The class's own attribute names, without inherited ones, in the order of ids 258 to 268. The
// null pointer ends the list and is not counted: the module table gives 11 for these twelve
// elements.
constexpr char const* qorOwnNames_WebServiceStatus[] = {"lastStateChange", "lastMsgSent", "timeOfLastMsg", "responseTimeForLastMsg", "lastSuccessfulMsg", "numSuccessfulMsg", "lastFailedMsg", "numFailedMsg", "lastSuccessfulMsgTime", "lastFailedMsgTime", "lastErrorCode", nullptr};
// Written as constants so that the module table can be built at compile time. The assertions below
// check them against the real class, so a changed base class stops the build and does not register
// wrong facts.
constexpr bool qorIsRoot_WebServiceStatus = true;
constexpr bool qorIsRecord_WebServiceStatus = false;
static_assert(qorIsRoot_WebServiceStatus == std::is_same_v<WebServiceStatus::QorBase, ::Qor::Entity>);
// A type counts as a record here when it belongs to the record family and is not the root. For a
// root the right side is false whatever the family, so the constant has to be false.
static_assert(qorIsRecord_WebServiceStatus == (::RuzizuVE::detail::qorIsRecordFamily<WebServiceStatus> && !qorIsRoot_WebServiceStatus));
// Order matters: the head announces the type and its size, then the attributes follow, then the
// scope is ended. The flags passed with each attribute come from the generator, and the trailing
// number is the id that the setter and attributeString use.
void qorRegister_WebServiceStatus(::Qor::IntrospectionReactor& reactor) {
    ::Qor::QorType* const qorType = WebServiceStatus::_fwkType();
    ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(WebServiceStatus), qorIsRoot_WebServiceStatus,
                                              ::RuzizuVE::detail::qorIsRecordFamily<WebServiceStatus>);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "lastStateChange", ::RuzizuVE::detail::qorTypeOf<double>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 258);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "lastMsgSent", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 259);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "timeOfLastMsg", ::RuzizuVE::detail::qorTypeOf<double>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 260);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "responseTimeForLastMsg", ::RuzizuVE::detail::qorTypeOf<double>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 261);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "lastSuccessfulMsg", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 262);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "numSuccessfulMsg", ::RuzizuVE::detail::qorTypeOf<unsigned int>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 263);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "lastFailedMsg", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 264);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "numFailedMsg", ::RuzizuVE::detail::qorTypeOf<unsigned int>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 265);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "lastSuccessfulMsgTime", ::RuzizuVE::detail::qorTypeOf<double>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 266);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "lastFailedMsgTime", ::RuzizuVE::detail::qorTypeOf<double>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 267);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "lastErrorCode", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 268);
    // Must stay last, after the attributes have been defined, because it ends the scope that they
    // are reported in.
    reactor.handleScopeExit();
}
}  // namespace
// The argument is unnamed and unused: the call itself is the signal. The helper is a template that
// receives the object by its own type, which lets it reach what this class declares.
void WebServiceStatus::zeroReferencesIs(bool) { ::RuzizuVE::detail::qorZeroReferencesIs(*this); }
void WebServiceStatus::isNondestructingIs(bool b) {
    ::RuzizuVE::detail::qorIsNondestructingIs(*this, b);
}
// Cleanup happens in the destructor's body, while the members of the notifiee still exist. Leaving
// it to a later stage would be too late to take the notifiee off its notifier.
WebServiceStatus::NotifieeConst::~NotifieeConst() {
    ::RuzizuVE::detail::RootNotifieeOps<WebServiceStatus>::destroy(*this);
}
// Const although it changes the registration, so that a notifiee held through a const pointer can
// be switched on or off too.
void WebServiceStatus::NotifieeConst::isRegisteredNotifieeIs(bool b) const {
    ::RuzizuVE::detail::RootNotifieeOps<WebServiceStatus>::isRegisteredNotifieeIs(*this, b);
}
// Takes the notifier as a pointer to the general base, so the helper has to relate it to a
// WebServiceStatus. Naming that class as the template argument gives it what it needs to do so.
void WebServiceStatus::NotifieeConst::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::RootNotifieeOps<WebServiceStatus>::notifierIs(*this, p);
}
::Qor::Name WebServiceStatus::NotifieeConst::name() const {
    return ::RuzizuVE::detail::RootNotifieeOps<WebServiceStatus>::name(*this);
}
// ---- end generated: type WebServiceStatus ----

// ---- generated: type SoapStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
SoapStatus::SoapStatus(::Qor::Name name) : WebServiceStatus(std::move(name)) {}
// Nothing to release here: SoapStatus adds a function, not a stored attribute, and the notifiee
// list is emptied by the base destructor.
SoapStatus::~SoapStatus() = default;
// The type object's pointer: null at load, set once, never cleared.
namespace {
::Qor::QorType* qorTypeOf_SoapStatus = nullptr;
}  // namespace
::Qor::QorType* SoapStatus::_fwkType() {
    return ::RuzizuVE::detail::qorTypeObject<SoapStatus::_Type>(qorTypeOf_SoapStatus, &qorInitVeredeCommonTypes, true);
}
::Qor::QorType* SoapStatus::fwkType() const { return _fwkType(); }
::Qor::String8 SoapStatus::attributeString(::Qor::AttributeId id) const {
    // Only the function's id, 386, is handled here. For 260 the default branch asks the base
    // class, whose switch returns "timeOfLastMsg".
    switch (id) {
    case 386:
        return ::Qor::String8("soapMsgDisplay");
    default:
        return QorBase::attributeString(id);
    }
}
// Repeats the overrides of the base's type class with SoapStatus as the template argument.
// Inheriting them is not possible, since this class derives from QorType and not from
// WebServiceStatus::_Type.
class SoapStatus::_Type : public ::Qor::QorType {
public:
    // The base type's object comes first, before the name is built.
    _Type() : _Type(QorBase::_fwkType()) {}
    ~_Type() override;
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override {
        return ::Qor::QorType::newEntity(name, dir);
    }
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<SoapStatus>(object, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<SoapStatus>(text, isConst);
    }
    // An entity announced by a peer on the attribute log (attrlog/).
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                        unsigned int n, ::Qor::PtrInterface* entry) const override {
        return ::RuzizuVE::detail::qorNewEntityFromLog<SoapStatus>(in, bits, n, entry);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIfOfList<SoapStatus>(args, isConst);
    }
    void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,
                        ::Qor::Ptr<::Qor::PtrInterface> const& child,
                        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {
        ::RuzizuVE::detail::qorChildAttrLogIs<SoapStatus>(*this, attr, child, out);
    }

private:
    explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name("SoapStatus"), nullptr, base, {}) {}
};
SoapStatus::_Type::~_Type() = default;
namespace {
// One own name against eleven inherited ones, and the module table accordingly gives 1. The
// inherited names are listed with WebServiceStatus and must not be repeated here.
constexpr char const* qorOwnNames_SoapStatus[] = {"soapMsgDisplay", nullptr};
// False because the direct base is WebServiceStatus. The assertion below would reject true, as
// QorBase is then not Qor::Entity.
constexpr bool qorIsRoot_SoapStatus = false;
constexpr bool qorIsRecord_SoapStatus = false;
static_assert(qorIsRoot_SoapStatus == std::is_same_v<SoapStatus::QorBase, ::Qor::Entity>);
static_assert(qorIsRecord_SoapStatus == (::RuzizuVE::detail::qorIsRecordFamily<SoapStatus> && !qorIsRoot_SoapStatus));
// Registers soapMsgDisplay as a function with its return type, its id 386, and the name and type
// of its one parameter. The parameter's type is given as text, so the compiler does not check it
// against the signature; the schema has to be kept in step with the hand-written definition.
void qorRegister_SoapStatus(::Qor::IntrospectionReactor& reactor) {
    ::Qor::QorType* const qorType = SoapStatus::_fwkType();
    ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(SoapStatus), qorIsRoot_SoapStatus,
                                              ::RuzizuVE::detail::qorIsRecordFamily<SoapStatus>);
    ::RuzizuVE::detail::qorCreateFunction(reactor, qorType,
        "soapMsgDisplay", ::RuzizuVE::detail::qorTypeOf<::Qor::String>(), 0x410u, 386, "soapMsg", "RuzizuVE::SoapMsgType");
    reactor.handleScopeExit();
}
}  // namespace
// Makes the object directly in a counted pointer, so ownership is shared from the start and the
// caller has nothing to delete. The name is taken by value and moved on, which spares a second
// copy.
SoapStatus::Ptr soapStatusFactory(::Qor::Name name) {
    return ::Qor::newCounted<SoapStatus>(std::move(name));
}
// ---- end generated: type SoapStatus ----

::Qor::String SoapStatus::soapMsgDisplay(::RuzizuVE::SoapMsgType soapMsg) {
    // Traces the entry before the value is checked, so a call that ends in the range exception has
    // passed the trace as well.
    detail::qorEntryTrace(
        _defaultTraceHandle(), "VeredeCommonTypes", 22, "soapMsgDisplay",
        "static Qor::String RuzizuVE::SoapStatus::soapMsgDisplay(RuzizuVE::SoapMsgType)");
    // Display texts indexed by the number of the message, in step with SoapMsgTypeNames: position
    // 6 is loginMsg there and "Login message" here, and position 0, the unknown message, gives
    // "--". The array is static, so it is set up once and its pointers stay valid after the call.
    static char const* const texts[] = {
        "--",
        "Check for updates message",
        "Create collector message",
        "Create filter message",
        "Fetch DV ports message",
        "Refresh DV ports message",
        "Login message",
        "Set ollector page size message",
        "Retrieve properties message",
        "Retrieve service content message",
        "Query network hint message",
        "Current time message",
    };
    // A value a cast or a peer produced must not end the process.
    auto const n = static_cast<unsigned int>(soapMsg);
    // The cast to unsigned makes one comparison enough. A negative number such as -1 turns into a
    // very large one and fails like 12 does, while 11 passes and gives the last text. The bound
    // comes from the table's own size, so an enumerator added without a text is refused and does
    // not read past the end.
    if (n >= sizeof texts / sizeof texts[0]) Qor::throwRangeException("SoapMsgType");
    // Wraps the text in a String before returning it, so callers deal with a string object and not
    // with a pointer into the table.
    return ::Qor::String(texts[n]);
}

// ---- generated: type RestStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
RestStatus::RestStatus(::Qor::Name name) : WebServiceStatus(std::move(name)) {}
// As with SoapStatus, the stored attributes and the notifiee list belong to the base class, which
// takes care of them.
RestStatus::~RestStatus() = default;
// The type object's pointer: null at load, set once, never cleared.
namespace {
::Qor::QorType* qorTypeOf_RestStatus = nullptr;
}  // namespace
::Qor::QorType* RestStatus::_fwkType() {
    // Keeps a type object apart from those of WebServiceStatus and SoapStatus, so a RestStatus can
    // be told from them even though it adds no attributes.
    return ::RuzizuVE::detail::qorTypeObject<RestStatus::_Type>(qorTypeOf_RestStatus, &qorInitVeredeCommonTypes, true);
}
::Qor::QorType* RestStatus::fwkType() const { return _fwkType(); }
::Qor::String8 RestStatus::attributeString(::Qor::AttributeId id) const {
    // Without own attributes there is no case to list, so each id goes to the base: 268 comes back
    // as "lastErrorCode" from there.
    switch (id) {
    default:
        return QorBase::attributeString(id);
    }
}
// Needed in spite of the empty attribute list, because the wrappers and the entities built from
// the log must be of class RestStatus and not of its base.
class RestStatus::_Type : public ::Qor::QorType {
public:
    // The base type's object comes first, before the name is built.
    _Type() : _Type(QorBase::_fwkType()) {}
    ~_Type() override;
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override {
        return ::Qor::QorType::newEntity(name, dir);
    }
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<RestStatus>(object, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<RestStatus>(text, isConst);
    }
    // An entity announced by a peer on the attribute log (attrlog/).
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                        unsigned int n, ::Qor::PtrInterface* entry) const override {
        return ::RuzizuVE::detail::qorNewEntityFromLog<RestStatus>(in, bits, n, entry);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIfOfList<RestStatus>(args, isConst);
    }
    void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,
                        ::Qor::Ptr<::Qor::PtrInterface> const& child,
                        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {
        ::RuzizuVE::detail::qorChildAttrLogIs<RestStatus>(*this, attr, child, out);
    }

private:
    explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name("RestStatus"), nullptr, base, {}) {}
};
RestStatus::_Type::~_Type() = default;
namespace {
// Just the terminating null: the type has no names of its own. An array needs at least one element
// in standard C++, so the terminator also keeps the declaration valid.
constexpr char const* qorOwnNames_RestStatus[] = {nullptr};
constexpr bool qorIsRoot_RestStatus = false;
constexpr bool qorIsRecord_RestStatus = false;
static_assert(qorIsRoot_RestStatus == std::is_same_v<RestStatus::QorBase, ::Qor::Entity>);
static_assert(qorIsRecord_RestStatus == (::RuzizuVE::detail::qorIsRecordFamily<RestStatus> && !qorIsRoot_RestStatus));
// With nothing to define, the head is followed directly by the end of the scope. Both calls are
// still needed for the type itself to be registered.
void qorRegister_RestStatus(::Qor::IntrospectionReactor& reactor) {
    ::Qor::QorType* const qorType = RestStatus::_fwkType();
    ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(RestStatus), qorIsRoot_RestStatus,
                                              ::RuzizuVE::detail::qorIsRecordFamily<RestStatus>);
    reactor.handleScopeExit();
}
}  // namespace
// The counted pointer returned here holds a plain RestStatus; the eleven attributes it carries are
// set through the setters inherited from WebServiceStatus.
RestStatus::Ptr restStatusFactory(::Qor::Name name) {
    return ::Qor::newCounted<RestStatus>(std::move(name));
}
// ---- end generated: type RestStatus ----

// ---- generated: type SessionStatus ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
SessionStatus::SessionStatus(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
// SessionStatus is a root of its own, beside WebServiceStatus, so it has its own notifiee list to
// empty.
SessionStatus::~SessionStatus() { qorNotifieeList_.deleteAll(); }
// { kind = "stored", id = 258, name = "sessionState", type = "::RuzizuVE::SessionState", default = "::RuzizuVE::stateUnknown" }
void SessionStatus::sessionStateIs(::RuzizuVE::detail::Param<::RuzizuVE::SessionState> v) {
    ::RuzizuVE::detail::qorAttributeIs<SessionStatus::NotifieeConst>(
        qorNotifieeList(), sessionState_, std::move(v), 258,
        [](SessionStatus::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&SessionStatus::NotifieeConst::onSessionState>(n); });
}
// { kind = "stored", id = 259, name = "lastStateChangeTime", type = "double", default = "0.0" }
void SessionStatus::lastStateChangeTimeIs(::RuzizuVE::detail::Param<double> v) {
    ::RuzizuVE::detail::qorAttributeIs<SessionStatus::NotifieeConst>(
        qorNotifieeList(), lastStateChangeTime_, std::move(v), 259,
        [](SessionStatus::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&SessionStatus::NotifieeConst::onLastStateChangeTime>(n); });
}
// The type object's pointer: null at load, set once, never cleared.
namespace {
::Qor::QorType* qorTypeOf_SessionStatus = nullptr;
}  // namespace
::Qor::QorType* SessionStatus::_fwkType() {
    // Its base is Qor::Entity, so creating this type object does not involve the status types
    // above.
    return ::RuzizuVE::detail::qorTypeObject<SessionStatus::_Type>(qorTypeOf_SessionStatus, &qorInitVeredeCommonTypes, true);
}
::Qor::QorType* SessionStatus::fwkType() const { return _fwkType(); }
::Qor::String8 SessionStatus::attributeString(::Qor::AttributeId id) const {
    // The ids 258 and 259 also occur in WebServiceStatus with other names. An id has meaning only
    // together with its type: 258 is "sessionState" here and "lastStateChange" there.
    switch (id) {
    case 258:
        return ::Qor::String8("sessionState");
    case 259:
        return ::Qor::String8("lastStateChangeTime");
    default:
        return QorBase::attributeString(id);
    }
}
// The type class for the second root. It shares no code with WebServiceStatus::_Type except
// through QorType and the helper templates.
class SessionStatus::_Type : public ::Qor::QorType {
public:
    // The base type's object comes first, before the name is built.
    _Type() : _Type(QorBase::_fwkType()) {}
    ~_Type() override;
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override {
        return ::Qor::QorType::newEntity(name, dir);
    }
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<SessionStatus>(object, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<SessionStatus>(text, isConst);
    }
    // An entity announced by a peer on the attribute log (attrlog/).
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                        unsigned int n, ::Qor::PtrInterface* entry) const override {
        return ::RuzizuVE::detail::qorNewEntityFromLog<SessionStatus>(in, bits, n, entry);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIfOfList<SessionStatus>(args, isConst);
    }
    void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,
                        ::Qor::Ptr<::Qor::PtrInterface> const& child,
                        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {
        ::RuzizuVE::detail::qorChildAttrLogIs<SessionStatus>(*this, attr, child, out);
    }

private:
    explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name("SessionStatus"), nullptr, base, {}) {}
};
SessionStatus::_Type::~_Type() = default;
namespace {
// Two own names and the terminator; the module table gives 2. The order follows the ids 258 and
// 259.
constexpr char const* qorOwnNames_SessionStatus[] = {"sessionState", "lastStateChangeTime", nullptr};
constexpr bool qorIsRoot_SessionStatus = true;
constexpr bool qorIsRecord_SessionStatus = false;
// Holds because SessionStatus derives directly from Qor::Entity. Putting a class between them
// would need the constant changed to false.
static_assert(qorIsRoot_SessionStatus == std::is_same_v<SessionStatus::QorBase, ::Qor::Entity>);
static_assert(qorIsRecord_SessionStatus == (::RuzizuVE::detail::qorIsRecordFamily<SessionStatus> && !qorIsRoot_SessionStatus));
// Defines sessionState with the enum's type object, so registering this type can be what first
// creates the one for SessionState. The ids repeat those passed by the two setters.
void qorRegister_SessionStatus(::Qor::IntrospectionReactor& reactor) {
    ::Qor::QorType* const qorType = SessionStatus::_fwkType();
    ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(SessionStatus), qorIsRoot_SessionStatus,
                                              ::RuzizuVE::detail::qorIsRecordFamily<SessionStatus>);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "sessionState", ::RuzizuVE::detail::qorTypeOf<::RuzizuVE::SessionState>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 258);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "lastStateChangeTime", ::RuzizuVE::detail::qorTypeOf<double>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 259);
    reactor.handleScopeExit();
}
}  // namespace
// Each root supplies this for its own hierarchy, here with SessionStatus as the type the helper
// works on.
void SessionStatus::zeroReferencesIs(bool) { ::RuzizuVE::detail::qorZeroReferencesIs(*this); }
void SessionStatus::isNondestructingIs(bool b) {
    ::RuzizuVE::detail::qorIsNondestructingIs(*this, b);
}
// Names SessionStatus explicitly: the operations are chosen at compile time, and the notifiee must
// leave the list of the same root that it joined.
SessionStatus::NotifieeConst::~NotifieeConst() {
    ::RuzizuVE::detail::RootNotifieeOps<SessionStatus>::destroy(*this);
}
void SessionStatus::NotifieeConst::isRegisteredNotifieeIs(bool b) const {
    ::RuzizuVE::detail::RootNotifieeOps<SessionStatus>::isRegisteredNotifieeIs(*this, b);
}
void SessionStatus::NotifieeConst::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::RootNotifieeOps<SessionStatus>::notifierIs(*this, p);
}
::Qor::Name SessionStatus::NotifieeConst::name() const {
    return ::RuzizuVE::detail::RootNotifieeOps<SessionStatus>::name(*this);
}
// Gives the caller a Ptr of the kind updateSessionStatus takes. The state starts at the schema's
// default, stateUnknown, with a change time of 0.0.
SessionStatus::Ptr sessionStatusFactory(::Qor::Name name) {
    return ::Qor::newCounted<SessionStatus>(std::move(name));
}
// ---- end generated: type SessionStatus ----

namespace {
// Marks the lock busy and, on every way out, restores its flag and releases
// it when this call took it.  A failed release ends the process: the lock's
// state is unknown and no caller could recover it.
class ActivityHold {
public:
    // The lock is dereferenced at once, so it must not be null. If this constructor throws, the
    // destructor does not run, and by then the flag has not been touched.
    explicit ActivityHold(Qor::ActivityLock* lock) : lock_(lock) {
        int const r = lock_->lockMutex();
        // EDEADLK is the POSIX answer when the calling thread already holds the mutex. That is
        // accepted as a nested hold; other errors mean the lock was not obtained, so the caller
        // must not go on.
        if (r != 0 && r != EDEADLK) throw Qor::ErrnoException(r, Qor::String8("Failed to grab lock"));
        // Remembers whether this object took the mutex. Suppose an outer hold has it: the inner
        // one gets EDEADLK, stays a non-owner and leaves the unlocking to the outer one.
        owned_ = (r == 0);
        // Read after the mutex is held, since another thread could change the flag before that.
        // Nested holds restore correctly through this copy: with a flag of 0, the outer saves 0
        // and sets 1, the inner saves 1, and on the way out they put back 1 and then 0.
        savedFlag_ = lock_->flag;
        lock_->flag = 1;
    }
    ~ActivityHold() {
        // Has to come before the unlock: once the mutex is free, another thread may have saved and
        // set the flag, and a late write would overwrite it. It applies to a nested hold too,
        // which changed the flag without taking the mutex.
        lock_->flag = savedFlag_;
        if (!owned_) return;
        // A result of zero means the mutex was released; any other number is the error code and is
        // passed on for the exception.
        if (int const r = lock_->unlockMutex()) releaseFailed(r);
    }
    // A copy would carry the same ownership mark, and the two destructors would unlock the mutex
    // twice.
    ActivityHold(ActivityHold const&) = delete;
    ActivityHold& operator=(ActivityHold const&) = delete;

private:
    // Called from the destructor, which lets nothing out: the throw terminates.
    [[noreturn]] static void releaseFailed(int r) {
        // Destructors are noexcept by default, so the exception reaches std::terminate and not a
        // caller. It is still built with the error number, which a terminate handler can read from
        // the current exception.
        throw Qor::ErrnoException(r, Qor::String8("Failed to release the lock"));
    }
    // Borrowed, not owned: the lock must outlive this object.
    Qor::ActivityLock* lock_;
    bool owned_ = false;
    std::uint8_t savedFlag_ = 0;
};
}  // namespace

// ---- generated: module ----
// From schema/VeredeCommonTypes.toml by scripts/generate: edit the schema, not this block.
// What the module runs at load, in module order (priority), and keeps: its
// attribute-descriptor cache and its names in the .qor.type section.
namespace {
// One row per type: name, accessor, registration function, own names with their count, the root
// and record marks, and a helper for pointer access. Enums have no own attributes, so they leave
// the second half empty. A base stands before the types derived from it, and an enum before the
// entity here that uses it. Being constexpr, the table is ready before constructors of globals
// run.
constexpr ::RuzizuVE::detail::QorModuleType qorModuleTypes[] = {
    {"WebServiceStatus", &WebServiceStatus::_fwkType, &qorRegister_WebServiceStatus, qorOwnNames_WebServiceStatus, 11, qorIsRoot_WebServiceStatus, qorIsRecord_WebServiceStatus, &::RuzizuVE::detail::qorForcePointerAccess<WebServiceStatus>},
    {"SoapResult", &_fwkType_SoapResult, &qorRegister_SoapResult, nullptr, 0, false, false, nullptr},
    {"SoapMsgType", &_fwkType_SoapMsgType, &qorRegister_SoapMsgType, nullptr, 0, false, false, nullptr},
    {"SoapStatus", &SoapStatus::_fwkType, &qorRegister_SoapStatus, qorOwnNames_SoapStatus, 1, qorIsRoot_SoapStatus, qorIsRecord_SoapStatus, &::RuzizuVE::detail::qorForcePointerAccess<SoapStatus>},
    {"RestStatus", &RestStatus::_fwkType, &qorRegister_RestStatus, qorOwnNames_RestStatus, 0, qorIsRoot_RestStatus, qorIsRecord_RestStatus, &::RuzizuVE::detail::qorForcePointerAccess<RestStatus>},
    {"SessionState", &_fwkType_SessionState, &qorRegister_SessionState, nullptr, 0, false, false, nullptr},
    {"SessionStatus", &SessionStatus::_fwkType, &qorRegister_SessionStatus, qorOwnNames_SessionStatus, 2, qorIsRoot_SessionStatus, qorIsRecord_SessionStatus, &::RuzizuVE::detail::qorForcePointerAccess<SessionStatus>},
    {"FTStatus", &_fwkType_FTStatus, &qorRegister_FTStatus, nullptr, 0, false, false, nullptr},
    {"VmType", &_fwkType_VmType, &qorRegister_VmType, nullptr, 0, false, false, nullptr},
};
// Must equal the number of rows, as the table is passed on with this count at start and at
// registration. It also sizes the list of section names below.
constexpr std::size_t qorModuleTypeCount = 9;
// The cache array is sized by a constant kept outside this table. The own counts of the entities
// are 11, 1, 0 and 2; if a schema change alters the table without that constant, the build stops
// here.
static_assert(::RuzizuVE::detail::qorCacheCount(qorModuleTypes) == detail::qorAttrCacheSlotsVeredeCommonTypes);
// Shared by all runs of the module's initialiser, which can be reached from a type accessor as
// well as from the start object. It is false from static initialisation, before such a call is
// possible.
bool qorRegistered = false;
::Qor::QorAttr* qorAttrCache[detail::qorAttrCacheSlotsVeredeCommonTypes] = {};
// Constructed before the start object below, because lower priorities run first. It makes sure the
// standard streams exist by the time the module's start code runs, which is earlier than globals
// without a priority.
std::ios_base::Init qorStreamInit __attribute__((init_priority(1001)));
// Exists for the effect of its constructor: defining the one object below runs the module's start
// at load. Its priority, 1002, places it directly behind the stream initialiser's 1001.
struct QorStart {
    // Hands over the type table, the empty cache with its size, and the initialiser. The table and
    // the cache are compile-time or zero initialised, so they are usable here although this runs
    // so early.
    QorStart() {
        ::RuzizuVE::detail::qorStartModule(qorModuleTypes, qorModuleTypeCount, qorAttrCache, detail::qorAttrCacheSlotsVeredeCommonTypes,
                                           &qorInitVeredeCommonTypes);
    }
} qorStart __attribute__((init_priority(1002)));
// The qualified names, in the order of the module table. The array's size is the type count, so a
// name too many does not compile, while one too few would leave an empty entry at the end.
constexpr std::array<std::string_view, qorModuleTypeCount> qorSectionNames{"RuzizuVE::WebServiceStatus", "RuzizuVE::SoapResult", "RuzizuVE::SoapMsgType", "RuzizuVE::SoapStatus", "RuzizuVE::RestStatus", "RuzizuVE::SessionState", "RuzizuVE::SessionStatus", "RuzizuVE::FTStatus", "RuzizuVE::VmType"};
// Placed in a section of its own so that the names can be found in the binary. The attributes keep
// it although no code refers to it: used is for the compiler, retain for the linker's removal of
// unreferenced sections. constinit requires the content to be computed at compile time, so the
// data is in the binary and not filled in at load.
[[gnu::section(".qor.type"), gnu::used, gnu::retain, gnu::aligned(1)]] constinit
    ::RuzizuVE::detail::QorTypeSection<::RuzizuVE::detail::qorTypeSectionSize(qorSectionNames)> qorTypeSection =
        ::RuzizuVE::detail::qorTypeSection<::RuzizuVE::detail::qorTypeSectionSize(qorSectionNames)>(
            qorSectionNames);
// Passes the flag along with the table, so that a repeated call can be recognised. Registration
// runs the functions listed in the table, and those call the type accessors again; keep that loop
// in mind when changing either side.
void qorInitVeredeCommonTypes() {
    ::RuzizuVE::detail::qorRegisterModule(qorRegistered, qorModuleTypes, qorModuleTypeCount);
}
}  // namespace
namespace detail {
::Qor::QorAttr* const* qorAttrCacheVeredeCommonTypes() { return qorAttrCache; }
}  // namespace detail
// For the tests, which hold the slots to the registry's descriptors.
namespace testing {
// Returns the same array as the function in detail, not a copy, so a test sees the slots as the
// module fills them. The const applies to the slots: a caller can read the pointers but not
// replace them.
RUZIZUVE_EXPORTED ::Qor::QorAttr* const* qorAttrCacheVeredeCommonTypes() { return qorAttrCache; }
}  // namespace testing
// ---- end generated: module ----

void updateSessionStatus(::RuzizuVE::SessionStatus::Ptr session, ::RuzizuVE::SessionState state) {
    // Comes before the null check, so a call with a null session is traced as well.
    detail::qorEntryTrace(
        _defaultTraceHandle(), "VeredeCommonTypes", 14, "updateSessionStatus",
        "void RuzizuVE::updateSessionStatus(RuzizuVE::SessionStatus::Ptr, RuzizuVE::SessionState)");
    // Checked before the lock is taken, so a null session fails without touching the lock or its
    // flag, and before the first use of the pointer.
    if (!session) Qor::throwRangeException("null ValidPtr");
    // The object needs its name: an unnamed temporary would release the lock at the end of this
    // statement. As it is, the lock covers both setters and is released when the function ends,
    // also when a setter throws. A caller that already holds the lock may call this; the hold then
    // nests.
    ActivityHold hold(Qor::ActivityLockAnchor::lock());
    // The state is written before its time. Code that reacts to the new state within this call
    // still finds the previous change time.
    session->sessionStateIs(state);
    // Written without comparing old and new state, so setting stateConnected on a connected
    // session still moves the time forward. The field therefore tells when the state was last set
    // through this function, not when it last became different.
    session->lastStateChangeTimeIs(Qor::now());
}

}  // namespace RuzizuVE
