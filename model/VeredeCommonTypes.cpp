#include "RuzizuVE/VeredeCommonTypes.h"

#include <cerrno>
#include <exception>
#include <ostream>
#include <sstream>

#include "Qor/Strep.h"

namespace RuzizuVE {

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

}  // namespace detail

namespace {
Qor::TraceHandle const& _defaultTraceHandle() {
    static Qor::TraceHandle const handle(Qor::String8("RuzizuVE"), false);
    return handle;
}
}  // namespace

RUZIZUVE_DEFINE_ENUM(SoapResult, SoapResultInstance)
RUZIZUVE_DEFINE_ENUM(SoapMsgType, SoapMsgTypeInstance)
RUZIZUVE_DEFINE_ENUM(SessionState, SessionStateInstance)
RUZIZUVE_DEFINE_ENUM(FTStatus, FTStatusInstance)
RUZIZUVE_DEFINE_ENUM(VmType, VmTypeInstance)

WebServiceStatus::WebServiceStatus(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
WebServiceStatus::~WebServiceStatus() { qorNotifieeList_.deleteAll(); }
RUZIZUVE_DEFINE_ENTITY(WebServiceStatus, RUZIZUVE_TABLE_WebServiceStatus)
RUZIZUVE_DEFINE_ROOT_ENTITY(WebServiceStatus)

SoapStatus::SoapStatus(::Qor::Name name) : WebServiceStatus(std::move(name)) {}
SoapStatus::~SoapStatus() = default;
RUZIZUVE_DEFINE_ENTITY(SoapStatus, RUZIZUVE_TABLE_SoapStatus)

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

SessionStatus::SessionStatus(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
SessionStatus::~SessionStatus() { qorNotifieeList_.deleteAll(); }
RUZIZUVE_DEFINE_ENTITY(SessionStatus, RUZIZUVE_TABLE_SessionStatus)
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
