#include "RuzizuVE/VeredeCommonTypes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>
#include <exception>
#include <ostream>
#include <sstream>

#include "Qor/Strep.h"

namespace RuzizuVE {

#define RUZIZUVE_MODULE_INIT qorInitVeredeCommonTypes
namespace {
void qorInitVeredeCommonTypes();
}  // namespace

namespace detail {

Qor::String8 enumStringValue(char const* enumName, char const* const* names, unsigned int count,
                             int value) {
    if (value >= 0 && static_cast<unsigned int>(value) < count) return Qor::String8(names[value]);
    return Qor::format("%s(%d)", enumName, value);
}

// Unformatted: a field width or fill set on the stream is not applied.
std::ostream& enumWrite(std::ostream& os, Qor::String8 const& text) {
    return os.write(text.data(), static_cast<std::streamsize>(text.size()));
}

int enumInstance(char const* enumName, unsigned int count, unsigned int value) {
    if (value >= count) Qor::throwRangeException(enumName);
    return static_cast<int>(value);
}

int enumInstance(char const* enumName, char const* const* names, unsigned int count,
                 Qor::String8 const& name) {
    for (unsigned int i = 0; i < count; ++i)
        if (name == names[i]) return static_cast<int>(i);
    Qor::throwRangeException(enumName);
}

Qor::String8 enumReadToken(Qor::String8::IteratorConst& it, Qor::String8::IteratorConst const& end) {
    return Qor::sequenceToValue(it, end, static_cast<Qor::String8*>(nullptr));
}

void qorEntryTrace(Qor::TraceHandle const& handle, char const* module, int line,
                   char const* function, char const* signature) {
    bool const enabled = handle.facility()->isEnabled(5);
    if (!enabled && !Qor::coverageStream_) return;
    std::ostringstream stream;
    stream << signature;
    Qor::traceHelper(handle.facility(), "<unknown>", stream, 5, enabled, module, line, function);
}

// Registration, the same for every module.

void qorRegisterModule(bool& guard, QorModuleType const* types, std::size_t count) {
    if (guard) return;
    Qor::Ptr<Qor::IntrospectionReactor> reactor = Qor::IntrospectionReactor::global();
    if (!reactor->isReady()) return;
    // Set first: the requests below come back here through the type-object
    // functions, which must then create their objects at once.
    guard = true;
    Qor::Entity::_fwkType();
    qorForcePointerAccess<Qor::Entity>();
    std::vector<QorModuleType const*> byName;
    for (std::size_t i = 0; i < count; ++i) byName.push_back(&types[i]);
    std::sort(byName.begin(), byName.end(), [](QorModuleType const* a, QorModuleType const* b) {
        return std::strcmp(a->shortName, b->shortName) < 0;
    });
    for (QorModuleType const* t : byName) {
        t->type();
        if (t->forcePointerAccess) t->forcePointerAccess();
    }
    reactor->handleNameSpace(Qor::String8("RuzizuVE"));
    for (std::size_t i = 0; i < count; ++i) types[i].registerType(*reactor);
    reactor->handleScopeExit();
}

void qorStartModule(QorModuleType const* types, std::size_t count, Qor::QorAttr** cache,
                    std::size_t cacheSize, void (*registerModule)()) {
    std::size_t slot = 0;
    auto keep = [&](QorModuleType const& t, char const* name) {
        Qor::Ptr<Qor::QorAttr> a = t.type()->attr(Qor::Name(name));
        if (slot < cacheSize) cache[slot++] = a.ptr();
    };
    for (std::size_t i = 0; i < count; ++i) {
        QorModuleType const& t = types[i];
        Qor::Name const qualified(std::string("RuzizuVE::") + t.shortName);
        Qor::QorType::typeNodeIs(t.type(), qualified);
        if (!t.ownNames) continue;
        if (t.isRoot) keep(t, "isNondestructing");
        keep(t, "qorNboAttrLogSaForMsgChannel");
        keep(t, "qorHasAttrLogInterface");
        for (std::size_t k = 0; k < t.ownCount; ++k) keep(t, t.ownNames[k]);
        if (t.isRecord) keep(t, "fwkKey");
    }
    registerModule();
}

void qorRegisterEntityHead(Qor::IntrospectionReactor& reactor, Qor::QorType* type, std::size_t size,
                           bool isRoot, bool hasTypeArgument) {
    Qor::QorType* const base = type->base();
    reactor.handleType(Qor::Ptr<Qor::QorType const>(type), Qor::Ptr<Qor::QorType const>(base));
    type->sizeIs(size);
    type->isEntityIs(true);
    type->hasGenericIfSupportIs(true);
    type->constructorArgNameQEnq(Qor::Name("name"));
    type->constructorArgTypeQEnq(Qor::Name("Qor::Name"));
    if (hasTypeArgument) {
        type->constructorArgNameQEnq(Qor::Name("type"));
        type->constructorArgTypeQEnq(Qor::Name("RuzizuVE::VsDataType"));
    }
    // A copy of the list as it stands: enqueuing may replace entries.
    std::vector<Qor::Ptr<Qor::QorAttr>> const inherited = base->attributes();
    for (auto const& a : inherited) {
        Qor::Ptr<Qor::QorAttr> copy = a->clone(type);
        type->attributeQEnq(copy);
        reactor.handleAttr(copy);
        reactor.handleAttrContextExit();
    }
    if (isRoot)
        qorDefine(reactor, type, "isNondestructing", Qor::Builtin<bool>::_fwkType(), nullptr,
                  {0x2043u, 0x1000000u}, 0x0, Qor::Entity::isNondestructingId);
    qorDefine(reactor, type, "qorHasAttrLogInterface", Qor::Builtin<bool>::_fwkType(), nullptr,
              {0x22001u, 0x400u}, 0x8, 154);
}

void qorDefine(Qor::IntrospectionReactor& reactor, Qor::QorType* type, char const* name,
               Qor::QorType* valueType, Qor::QorType* keyType, Qor::QorAttr::AttrFlags flags,
               std::uint32_t intro, Qor::AttributeId id) {
    reactor.defNoninstantiatingAttr(type, Qor::Name(name), Qor::Ptr<Qor::QorType>(valueType),
                                    Qor::Ptr<Qor::QorType>(keyType), flags, {intro}, id);
}

void qorCreateFunction(Qor::IntrospectionReactor& reactor, Qor::QorType* type, char const* name,
                       Qor::QorType* resultType, std::uint32_t flagsSecond, Qor::AttributeId id,
                       char const* argName, char const* argType) {
    type->attrDel(Qor::Name(name));
    Qor::Ptr<Qor::QorAttr> a = type->attrIs(Qor::Name(name), Qor::Ptr<Qor::QorType>(resultType),
                                            nullptr, nullptr, {0x20001u, flagsSecond}, id);
    a->argNameQEnq(Qor::Name(argName));
    a->argTypeQEnq(Qor::Name(argType));
    a->introspectionFlagsIs({0x8});
    type->attributeQEnq(a);
    reactor.handleAttr(a);
    reactor.handleAttrContextExit();
}

void qorCreateCollection(Qor::IntrospectionReactor& reactor, Qor::QorType* type, char const* name,
                         Qor::QorType* memberType, Qor::AttributeId id) {
    type->attrDel(Qor::Name(name));
    Qor::Ptr<Qor::QorAttr> key = type->attr(Qor::Name("name"));
    Qor::Ptr<Qor::QorAttr> a = type->attrIs(Qor::Name(name), Qor::Ptr<Qor::QorType>(memberType),
                                            key.ptr(), nullptr, {0x9a20143u, 0x11000400u}, id);
    key = nullptr;
    a->keyTypeIs(Qor::Ptr<Qor::QorType>(Qor::Name::_fwkType()));
    a->argNameQEnq(Qor::Name("name"));
    a->argTypeQEnq(Qor::Name("Qor::Name"));
    a->argNameQEnq(Qor::Name("type"));
    a->argTypeQEnq(Qor::Name("RuzizuVE::VsDataType"));
    a->keyAttrNameIs(Qor::String8("name"));
    a->qorSettingIs(0);
    a->introspectionFlagsIs({0x22});
    type->attributeQEnq(a);
    reactor.handleAttr(a);
    reactor.handleAttrContextExit();
}

void qorRegisterEnum(Qor::IntrospectionReactor& reactor, Qor::QorType* type,
                     char const* const* names, unsigned int count) {
    reactor.handleType(Qor::Ptr<Qor::QorType const>(type), nullptr);
    type->sizeIs(4);
    type->isValueIs(true);
    type->isEnumTypeIs(true);
    type->hasGenericIfSupportIs(true);
    for (unsigned int i = 0; i < count; ++i)
        qorDefine(reactor, type, names[i], type, nullptr, {0x20001u, 0x40200400u}, 0x0,
                  static_cast<Qor::AttributeId>(i));
    Qor::Ptr<Qor::QorAttr> value = type->attr(Qor::Name("value"));
    type->valAttrIs(value);
    reactor.handleScopeExit();
}

}  // namespace detail

namespace {
Qor::TraceHandle const& _defaultTraceHandle() {
    static Qor::TraceHandle const handle(Qor::String8("RuzizuVE"), false);
    return handle;
}
}  // namespace

RUZIZUVE_DEFINE_ENUM(SoapResult, SoapResultInstance, _fwkType_SoapResult, SoapResult__Type)
RUZIZUVE_DEFINE_ENUM(SoapMsgType, SoapMsgTypeInstance, _fwkType_SoapMsgType, SoapMsgType__Type)
RUZIZUVE_DEFINE_ENUM(SessionState, SessionStateInstance, _fwkType_SessionState, SessionState__Type)
RUZIZUVE_DEFINE_ENUM(FTStatus, FTStatusInstance, _fwkType_FTStatus, FTStatus__Type)
RUZIZUVE_DEFINE_ENUM(VmType, VmTypeInstance, _fwkType_VmType, VmType__Type)

WebServiceStatus::WebServiceStatus(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
WebServiceStatus::~WebServiceStatus() { qorNotifieeList_.deleteAll(); }
RUZIZUVE_DEFINE_ENTITY(WebServiceStatus, RUZIZUVE_TABLE_WebServiceStatus)
RUZIZUVE_DEFINE_ENTITY_TYPE(WebServiceStatus, RUZIZUVE_TABLE_WebServiceStatus, false)
RUZIZUVE_DEFINE_ROOT_ENTITY(WebServiceStatus)

SoapStatus::SoapStatus(::Qor::Name name) : WebServiceStatus(std::move(name)) {}
SoapStatus::~SoapStatus() = default;
RUZIZUVE_DEFINE_ENTITY(SoapStatus, RUZIZUVE_TABLE_SoapStatus)
RUZIZUVE_DEFINE_ENTITY_TYPE(SoapStatus, RUZIZUVE_TABLE_SoapStatus, false)

::Qor::String SoapStatus::soapMsgDisplay(::RuzizuVE::SoapMsgType soapMsg) {
    detail::qorEntryTrace(
        _defaultTraceHandle(), "VeredeCommonTypes", 22, "soapMsgDisplay",
        "static Qor::String RuzizuVE::SoapStatus::soapMsgDisplay(RuzizuVE::SoapMsgType)");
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
    if (n >= sizeof texts / sizeof texts[0]) Qor::throwRangeException("SoapMsgType");
    return ::Qor::String(texts[n]);
}

RestStatus::RestStatus(::Qor::Name name) : WebServiceStatus(std::move(name)) {}
RestStatus::~RestStatus() = default;
RUZIZUVE_DEFINE_ENTITY(RestStatus, RUZIZUVE_TABLE_RestStatus)
RUZIZUVE_DEFINE_ENTITY_TYPE(RestStatus, RUZIZUVE_TABLE_RestStatus, false)

SessionStatus::SessionStatus(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
SessionStatus::~SessionStatus() { qorNotifieeList_.deleteAll(); }
RUZIZUVE_DEFINE_ENTITY(SessionStatus, RUZIZUVE_TABLE_SessionStatus)
RUZIZUVE_DEFINE_ENTITY_TYPE(SessionStatus, RUZIZUVE_TABLE_SessionStatus, false)
RUZIZUVE_DEFINE_ROOT_ENTITY(SessionStatus)

namespace {
// Marks the lock busy and, on every way out, restores its flag and releases
// it when this call took it.  A failed release ends the process: the lock's
// state is unknown and no caller could recover it.
class ActivityHold {
public:
    explicit ActivityHold(Qor::ActivityLock* lock) : lock_(lock) {
        int const r = lock_->lockMutex();
        if (r != 0 && r != EDEADLK) throw Qor::ErrnoException(r, Qor::String8("Failed to grab lock"));
        owned_ = (r == 0);
        savedFlag_ = lock_->flag;
        lock_->flag = 1;
    }
    ~ActivityHold() {
        lock_->flag = savedFlag_;
        if (!owned_) return;
        if (int const r = lock_->unlockMutex()) releaseFailed(r);
    }
    ActivityHold(ActivityHold const&) = delete;
    ActivityHold& operator=(ActivityHold const&) = delete;

private:
    // Called from the destructor, which lets nothing out: the throw terminates.
    [[noreturn]] static void releaseFailed(int r) {
        throw Qor::ErrnoException(r, Qor::String8("Failed to release the lock"));
    }
    Qor::ActivityLock* lock_;
    bool owned_ = false;
    std::uint8_t savedFlag_ = 0;
};
}  // namespace

RUZIZUVE_DEFINE_FACTORY(SoapStatus, soapStatusFactory)
RUZIZUVE_DEFINE_FACTORY(RestStatus, restStatusFactory)
RUZIZUVE_DEFINE_FACTORY(SessionStatus, sessionStatusFactory)

RUZIZUVE_MODULE(VeredeCommonTypes, RUZIZUVE_TYPES_VeredeCommonTypes, qorInitVeredeCommonTypes, detail::qorAttrCacheSlotsVeredeCommonTypes, 1001)

void updateSessionStatus(::RuzizuVE::SessionStatus::Ptr session, ::RuzizuVE::SessionState state) {
    detail::qorEntryTrace(
        _defaultTraceHandle(), "VeredeCommonTypes", 14, "updateSessionStatus",
        "void RuzizuVE::updateSessionStatus(RuzizuVE::SessionStatus::Ptr, RuzizuVE::SessionState)");
    if (!session) Qor::throwRangeException("null ValidPtr");
    ActivityHold hold(Qor::ActivityLockAnchor::lock());
    session->sessionStateIs(state);
    session->lastStateChangeTimeIs(Qor::now());
}

}  // namespace RuzizuVE
