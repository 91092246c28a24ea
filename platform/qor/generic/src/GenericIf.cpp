/*
 * Supplies the default behaviour of generic interfaces: a plain one has no attributes and answers
 * each attribute or iterator request with an exception that carries the name or the decimal
 * identifier. Changes reach subscribed observers either at once or, while deferral is on, through
 * a process-wide waiting list that is delivered later. Argument lists are boxed as generic values
 * and read back in call order by GenericArgs. The entity views at the end find their object
 * through the notifier they watch and check that it exists before they report an unknown
 * identifier.
 */
#include "Qor/GenericIf.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "Qor/Activity.h"

#include "Qor/GenericValue.h"
#include "Qor/QorType.h"
#include "Qor/Strep.h"

namespace Qor {

namespace {
String8 decimal(AttributeId id) { return format("%d", id); }

// The list's type object boxes a copy of a list.
class ListType : public QorType {
public:
    ListType() : QorType(Name("List"), nullptr, nullptr, {}) {}
    using QorType::genericIf;
    // A null address stands for an empty list.
    Ptr<GenericIf> genericIf(void const* value, bool isConst) const override {
        GenericIf::List list = value ? *static_cast<GenericIf::List const*>(value) : GenericIf::List();
        return GenericIf::List_::List_Is(std::move(list), isConst);
    }
};
}  // namespace

OpNotSupportedException::OpNotSupportedException(String8 name, std::uint32_t code, bool flag)
    : GenericIfException(std::move(name)), code_(code), flag_(flag) {}

// GenericIf.

QorType* GenericIf::_fwkType() {
    // The type is marked nondestructing inside the initializer, so no caller can get it before the
    // mark is set.
    static QorType* const type = [] {
        auto* t = new QorType(Name("GenericIf"), nullptr, nullptr, {});
        t->isNondestructingIs(true);
        return t;
    }();
    return type;
}
QorType* GenericIf::fwkType() const { return _fwkType(); }

QorType* GenericIf::type() const { return nullptr; }

// The base views no value, so this throws whatever type is asked for. The text is the short name
// of type(), or "GenericIf" when type() is null as it is here.
void* GenericIf::voidPtrIs(Ptr<QorType const> const&) const {
    QorType const* own = type();
    throwTypeException(own ? String8(own->shortName()) : String8("GenericIf"));
}

String8 GenericIf::attributeString(AttributeId id) const { throwUnknownAttrException(decimal(id)); }
AttributeId GenericIf::attributeId(String8 name) const { throwUnknownAttrException(name); }

Ptr<GenericIf> GenericIf::attributeOp(AttributeOp const& op, Ptr<GenericIf const> const&,
                                      Ptr<GenericIf> const&) {
    throwUnknownAttrException(decimal(op.id));
}

String8 GenericIf::strRep() const { return String8(); }

void GenericIf::qorDoZombieReactors(bool b) {
    if (b != qorMarkedForDeletion()) qorMarkedForDeletionIs(b);
}

// No attribute of a plain generic value is iterated.
GenericIf::AttributeIteratorConst GenericIf::attributeIteratorConst(AttributeId id) const {
    throwUnknownAttrException(decimal(id));
}
GenericIf::AttributeIteratorConst GenericIf::attributeIteratorKeyConst(AttributeId id,
                                                                       Ptr<GenericIf const> const&) const {
    throwUnknownAttrException(decimal(id));
}
Ptr<GenericIf> GenericIf::attributeIterator_iterObj(AttributeIteratorConst const& it) {
    throwUnknownAttrException(decimal(it.id()));
}
Ptr<GenericIf const> GenericIf::attributeIterator_iterObj(AttributeIteratorConst const& it) const {
    throwUnknownAttrException(decimal(it.id()));
}
void GenericIf::attributeIterator_iterInc(AttributeIteratorConst& it) const {
    throwUnknownAttrException(decimal(it.id()));
}
Ptr<GenericIf const> GenericIf::attributeIterator_iterKey(AttributeIteratorConst const& it) const {
    throwUnknownAttrException(decimal(it.id()));
}
GenericIf::AttributeIteratorConst GenericIf::attributeIterator_iterClone(
    AttributeIteratorConst const& it) const {
    throwUnknownAttrException(decimal(it.id()));
}
bool GenericIf::attributeIterator_nonNull(AttributeIteratorConst const& it) const {
    throwUnknownAttrException(decimal(it.id()));
}
void GenericIf::attributeIterator_iterDel(AttributeIteratorConst& it) {
    throwUnknownAttrException(decimal(it.id()));
}
GenericIf::AttributeIteratorConst GenericIf::attributeIterator(AttributeId id) {
    throwUnknownAttrException(decimal(id));
}
GenericIf::AttributeIteratorConst GenericIf::attributeIteratorKey(AttributeId id,
                                                                  Ptr<GenericIf const> const&) {
    throwUnknownAttrException(decimal(id));
}

Ptr<GenericIf> GenericIf::clone() { return nullptr; }
// The cast reaches the virtual non-const clone, so an override must leave its own object
// unchanged: it may be running on a const one.
Ptr<GenericIf const> GenericIf::clone() const { return const_cast<GenericIf*>(this)->clone(); }
PtrInterface* GenericIf::obj() { return nullptr; }
PtrInterface const* GenericIf::obj() const { return nullptr; }

// Over a copy: an observer may unsubscribe while it hears.
template <class Call>
void GenericIf::qorTellObservers(Call const& call) const {
    if (!observers_ || observers_->empty()) return;
    // An observer unsubscribed during the round is still called from the snapshot, so it must stay
    // alive until the round ends; one subscribed during the round hears only the next.
    std::vector<GenericIfObserver*> const snapshot = *observers_;
    for (GenericIfObserver* o : snapshot) call(*o);
}

void GenericIf::onAttribute(AttributeId id) {
    qorTellObservers([&](GenericIfObserver& o) { o.onAttribute(*this, id); });
}
void GenericIf::onAttribute(AttributeId id, Ptr<GenericIf const> const& key) {
    qorTellObservers([&](GenericIfObserver& o) { o.onAttribute(*this, id, key); });
}
Activity* GenericIf::qorFwkActivity() { return nullptr; }

void GenericIf::genericObserverIs(GenericIfObserver* o) {
    if (!o) return;
    // Made on the first subscription and kept even when the last observer leaves. qorIdleAsMade
    // asks for a null pointer here, so a parked box that was ever observed is not handed out
    // again.
    if (!observers_) observers_ = std::make_unique<std::vector<GenericIfObserver*>>();
    if (std::find(observers_->begin(), observers_->end(), o) == observers_->end()) observers_->push_back(o);
}
void GenericIf::genericObserverDel(GenericIfObserver* o) {
    if (!observers_) return;
    observers_->erase(std::remove(observers_->begin(), observers_->end(), o), observers_->end());
}

GenericIfObserver::~GenericIfObserver() = default;

// The deferral stand-in.

namespace {
// One state for the whole process; the mutex guards the switches, the counter and the waiting
// list.
struct Deferral {
    std::mutex mutex;
    bool on = false;
    bool whole = false;
    unsigned int actsmCount = 0;
    ActivitySm sm;
    std::vector<Ptr<GenericIf>> waiting;
};
Deferral& deferral() {
    // Never deleted, so that it still stands for interfaces used while static objects are
    // destroyed at exit.
    static Deferral* const d = new Deferral;
    return *d;
}
// Counted per thread: a delivery here does not stop deferral in other threads, and the end of a
// nested delivery leaves the outer one marked.
thread_local int deliveries = 0;

// Lowers the count on every way out of a delivery, an exception from a handler included.
struct Delivering {
    Delivering() noexcept { ++deliveries; }
    ~Delivering() { --deliveries; }
};
}  // namespace

ActivitySm* GenericIf::actsm() {
    Deferral& d = deferral();
    std::lock_guard<std::mutex> lock(d.mutex);
    ++d.actsmCount;
    return &d.sm;
}

// False tells the caller that nothing was deferred: deferral is off, or this thread is inside a
// delivery. Otherwise the pending id records what changed. From 0, id 5 sets it to 5 and queues
// the interface; 5 again leaves it; 7 makes it -1, or -2 with whole on. A later different id can
// still turn -1 into -2, but -2 stays until it is emptied.
bool GenericIf::qorOnAttribute(AttributeId id, unsigned char* count) {
    Deferral& d = deferral();
    std::lock_guard<std::mutex> lock(d.mutex);
    if (!d.on || deliveries > 0) return false;
    AttributeId const pending = pendingAttrId();
    if (pending == 0) {
        pendingAttrIdIs(id);
        // Queued only on the step away from 0, so an interface waits once however many changes
        // follow. The counted pointer keeps it alive until delivery.
        d.waiting.emplace_back(this);
    } else if (pending != id && pending != -2) {
        pendingAttrIdIs(d.whole ? -2 : -1);
    }
    // Goes up for each deferred call, also when the id was already pending.
    if (count && *count < 255) ++*count;
    return true;
}

void GenericIf::redispatch(ActivitySm* sm) {
    // Counted before the observers hear, so they see the new count; a null state machine is only
    // skipped.
    if (sm) sm->redispatchesInc();
    qorTellObservers([&](GenericIfObserver& o) { o.onRedispatch(*this); });
}

// The observers hear it before the pending id is emptied, so they see what
// the framework was handed.
void GenericIf::handleNotification(ActivityConfig* config) {
    qorTellObservers([&](GenericIfObserver& o) { o.onBaseHandleNotification(*this); });
    PtrInterface::NotifieeConst::handleNotification(config);
}

namespace testing {

void genericDeferralIs(bool b) noexcept {
    Deferral& d = deferral();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.on = b;
}
void genericDeferralWholeIs(bool b) noexcept {
    Deferral& d = deferral();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.whole = b;
}

void genericHandleNotification(GenericIf& g) {
    // While this stands, qorOnAttribute returns false in this thread, so changes made by the
    // handlers are not put back on the waiting list.
    Delivering const delivering;
    g.handleNotification(nullptr);
}

std::size_t runPendingGenericNotifications() {
    std::vector<Ptr<GenericIf>> waiting;
    {
        Deferral& d = deferral();
        std::lock_guard<std::mutex> lock(d.mutex);
        // The list is taken under the lock but delivered after its release: handlers may call
        // actsm or qorOnAttribute, which lock the same non-recursive mutex. Interfaces that other
        // threads defer meanwhile wait for the next run.
        waiting.swap(d.waiting);
    }
    for (Ptr<GenericIf> const& g : waiting) genericHandleNotification(*g);
    return waiting.size();
}

void genericDeferralReset() {
    std::vector<Ptr<GenericIf>> waiting;
    Deferral& d = deferral();
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        waiting.swap(d.waiting);
        d.on = false;
        d.whole = false;
    }
    // Without this a dropped interface would keep its old pending id, and qorOnAttribute would
    // take it as already waiting and not queue it again. It runs outside the lock, as does the
    // release of the references when the function ends.
    for (Ptr<GenericIf> const& g : waiting) g->pendingAttrIdIs(0);
}

unsigned int genericActsmCount() noexcept {
    Deferral& d = deferral();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.actsmCount;
}

}  // namespace testing

// Argument lists.

GenericArgs::GenericArgs(GenericIf const* index) {
    // The cast gives null for a null index as well, so a missing list and a value of another kind
    // raise the same exception.
    auto const* list = dynamic_cast<GenericIf::List_ const*>(index);
    if (!list) GenericIf::throwTypeException(String8("Qor::GenericIf::List_"));
    auto const* l = static_cast<GenericIf::List const*>(list->voidPtrIs(Ptr<QorType const>(GenericIf::List::_fwkType())));
    for (std::size_t i = 0; i < l->size(); ++i) items_.push_back((*l)[i]);
}

Ptr<GenericIf> GenericArgs::nextOrNull(char const* param) {
    if (at_ >= items_.size()) GenericIf::throwTypeException(String8(param));
    // The position moves only when an argument is handed out. With two arguments, the third call
    // throws and so does each call after it.
    return items_[at_++];
}

void* GenericArgs::next(QorType const* type, char const* param) {
    Ptr<GenericIf> const v = nextOrNull(param);
    // The null argument has been consumed by now, so a caller that catches this would go on with
    // the one after it.
    if (!v) GenericIf::throwTypeException(String8(param));
    // The pointer leads into the argument's box. The local reference ends here, but items_ holds
    // another, which keeps the address valid while the reader lives.
    return v->voidPtrIs(Ptr<QorType const>(type));
}

void GenericArgs::done(char const* name) const {
    // Call it after the last parameter is read: with three arguments and two read, at_ is 2 and
    // the exception is raised.
    if (at_ < items_.size()) GenericIf::throwUnknownArgException(String8(name));
}

// These are declared [[noreturn]], which lets the defaults above that promise a value end in such
// a call without a return statement.
void GenericIf::throwConstException(String8 const& text) { throw ConstException(text); }
void GenericIf::throwBadIndexAttrException(String8 const& name) { throw BadIndexAttrException(name); }
void GenericIf::throwOpNotSupportedException(String8 const& name, std::uint32_t code, bool flag) {
    throw OpNotSupportedException(name, code, flag);
}
void GenericIf::throwTypeException(String8 const& name) { throw TypeException(name); }
void GenericIf::throwUnknownArgException(String8 const& name) { throw UnknownArgException(name); }
void GenericIf::throwUnknownAttrException(String8 const& name) { throw UnknownAttrException(name); }

GenericIf::AttributeIteratorConst::State::~State() = default;

// Lists.

QorType* GenericIf::List::_fwkType() {
    // There must be one type object only, since voidPtrIs of the boxed list compares types by
    // address.
    static QorType* const type = qorValueType(new ListType, "Qor::GenericIf::List");
    return type;
}

GenericIf::List_::List_(List list, bool isConst) : GenericIf(isConst), list_(std::move(list)) {}
GenericIf::List_::~List_() = default;

Ptr<GenericIf::List_> GenericIf::List_::List_Is(List list, bool isConst) {
    Ptr<List_> l = newCounted<List_>(std::move(list), isConst);
    l->hasNotificationActiveIs(true);
    return l;
}

QorType* GenericIf::List_::type() const { return List::_fwkType(); }

void* GenericIf::List_::voidPtrIs(Ptr<QorType const> const& t) const {
    if (t.ptr() != List::_fwkType()) throwTypeException(String8("Qor::GenericIf::List_"));
    return const_cast<List*>(&list_);
}

// Each element gives its own text, so nested lists show nested brackets; a list of the number 3
// and a null pointer reads [3, null].
String8 GenericIf::List_::strRep() const {
    std::string s = "[";
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (i) s += ", ";
        s += list_[i] ? list_[i]->strRep().str() : std::string("null");
    }
    s += "]";
    return String8(std::string_view(s));
}

// The new list is separate, but its elements are the same objects, not clones.
Ptr<GenericIf> GenericIf::List_::clone() { return List_Is(list_, isConst()); }

// The views of counted objects and entities.

GenericIfPtrInterface::~GenericIfPtrInterface() = default;

String8 GenericIfPtrInterface::strRep() const {
    PtrInterface const* o = obj();
    if (!o) return String8("null");
    // An entity is shown by its full name. Other objects have only their type to show, so two of
    // the same type read alike.
    if (auto* e = dynamic_cast<Entity const*>(o)) return valueToStrep(e->fullName());
    return format("'%s'", o->fwkType() ? o->fwkType()->shortName().c_str() : "PtrInterface");
}

GenericIfEntity::~GenericIfEntity() = default;

Entity const& GenericIfEntity::qorEntity() const {
    Entity const* e = obj();
    if (!e) {
        QorType const* t = type();
        throwTypeException(t ? String8(t->shortName()) : String8("Entity"));
    }
    return *e;
}

void GenericIfEntity::qorThrowUnknownId(AttributeId id) const {
    // Called only for its exception: an interface without an entity must fail with the type
    // exception, not with the unknown attribute.
    qorEntity();
    throwUnknownAttrException(decimal(id));
}

AttributeId GenericIfEntity::attributeId(String8 name) const {
    // The lookup uses the static Entity type and not the viewed object, so it also works on an
    // interface without an entity.
    if (Ptr<QorAttr> a = Entity::_fwkType()->attr(Name(name))) return a->id();
    throwUnknownAttrException(name);
}

String8 GenericIfEntity::attributeString(AttributeId id) const { return qorEntity().attributeString(id); }

Ptr<GenericIf> GenericIfEntity::attributeOp(AttributeOp const& op, Ptr<GenericIf const> const&,
                                            Ptr<GenericIf> const&) {
    qorThrowUnknownId(op.id);
}
GenericIf::AttributeIteratorConst GenericIfEntity::attributeIteratorConst(AttributeId id) const {
    qorThrowUnknownId(id);
}
GenericIf::AttributeIteratorConst GenericIfEntity::attributeIteratorKeyConst(
    AttributeId id, Ptr<GenericIf const> const&) const {
    qorThrowUnknownId(id);
}
GenericIf::AttributeIteratorConst GenericIfEntity::attributeIterator(AttributeId id) {
    qorThrowUnknownId(id);
}
GenericIf::AttributeIteratorConst GenericIfEntity::attributeIteratorKey(AttributeId id,
                                                                        Ptr<GenericIf const> const&) {
    qorThrowUnknownId(id);
}

Entity* GenericIfEntity::obj() {
    // A null notifier and one that is no Entity both give null here, which qorEntity turns into
    // the type exception.
    return dynamic_cast<Entity*>(const_cast<PtrInterface*>(notifier()));
}
Entity const* GenericIfEntity::obj() const { return dynamic_cast<Entity const*>(notifier()); }

}  // namespace Qor
