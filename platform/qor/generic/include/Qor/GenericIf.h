#pragma once
// The generic interface: a counted, reflective view of one value or one
// entity.  A generic client looks an attribute up by name, then operates on
// it by identifier; values cross boxed in new generic interfaces.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "Qor/Entity.h"
#include "Qor/Exception.h"
#include "Qor/Notifiee.h"
#include "Qor/Ptr.h"
#include "Qor/String.h"

namespace Qor {

class QorType;
class GenericIf;

// Hears the generic notifications of the interfaces it is subscribed to.
class GenericIfObserver {
public:
    virtual ~GenericIfObserver();
    // A scalar, or a collection as a whole.
    virtual void onAttribute(GenericIf const& source, AttributeId id) = 0;
    // One member of a keyed collection.
    virtual void onAttribute(GenericIf const& source, AttributeId id, Ptr<GenericIf const> const& key) = 0;
    // The delivery of deferred notifications hands the state machine on.
    virtual void onRedispatch(GenericIf const& source) { (void)source; }
    // The framework's part of a delivery ran.
    virtual void onBaseHandleNotification(GenericIf const& source) { (void)source; }
};

// The failures of the generic interface; what() is the text passed.
class GenericIfException : public Exception {
public:
    using Exception::Exception;
};

// A change asked of a const interface.
class ConstException : public GenericIfException {
public:
    using GenericIfException::GenericIfException;
};

// An index given to an attribute that takes none.
class BadIndexAttrException : public GenericIfException {
public:
    using GenericIfException::GenericIfException;
};

// A value, argument or box of another type than the one expected.
class TypeException : public GenericIfException {
public:
    using GenericIfException::GenericIfException;
};

// An argument left over after a function took all of its own.
class UnknownArgException : public GenericIfException {
public:
    using GenericIfException::GenericIfException;
};

// An attribute name or identifier the interface does not have.
class UnknownAttrException : public GenericIfException {
public:
    using GenericIfException::GenericIfException;
};

// Also carries the operation code as received and the caller's flag.
class OpNotSupportedException : public GenericIfException {
public:
    OpNotSupportedException(String8 name, std::uint32_t code, bool flag);
    std::uint32_t code() const noexcept { return code_; }
    bool flag() const noexcept { return flag_; }

private:
    std::uint32_t code_;
    bool flag_;
};

class GenericIf : public PtrInterface::Notifiee {
public:
    struct AttributeOp {
        enum OpId : std::uint32_t {
            opGet = 0,
            opCount = 1,
            opChangeCount = 2,
            opContains = 3,
            opSet = 128,
            opDel = 129,
        };
        AttributeId id = 0;
        OpId op = opGet;
        // Codes 128 to 255 change what they reach.
        bool modifies() const noexcept { return op >= 128u && op <= 255u; }
    };
    class List;
    class List_;
    class AttributeIteratorConst;

    explicit GenericIf(bool isConst) noexcept : isConst_(isConst ? 1 : 0) {}
    // Inline, like the observer base's: a boxed value dies on every get.
    ~GenericIf() override = default;

    bool isConst() const noexcept { return isConst_ != 0; }

    // The type of the interface object itself, not of what it views.
    QorType* fwkType() const override;
    static QorType* _fwkType();

    // The type of the value or entity viewed.
    virtual QorType* type() const;
    // The viewed value's address when asked as a type that it is.
    virtual void* voidPtrIs(Ptr<QorType const> const& type) const;
    virtual String8 attributeString(AttributeId id) const;
    virtual AttributeId attributeId(String8 name) const;
    virtual Ptr<GenericIf> attributeOp(AttributeOp const& op, Ptr<GenericIf const> const& index,
                                       Ptr<GenericIf> const& value);
    virtual String8 strRep() const;
    virtual void qorDoZombieReactors(bool b);
    virtual AttributeIteratorConst attributeIteratorConst(AttributeId id) const;
    virtual AttributeIteratorConst attributeIteratorKeyConst(AttributeId id,
                                                             Ptr<GenericIf const> const& key) const;
    virtual Ptr<GenericIf> attributeIterator_iterObj(AttributeIteratorConst const& it);
    virtual Ptr<GenericIf const> attributeIterator_iterObj(AttributeIteratorConst const& it) const;
    virtual void attributeIterator_iterInc(AttributeIteratorConst& it) const;
    virtual Ptr<GenericIf const> attributeIterator_iterKey(AttributeIteratorConst const& it) const;
    virtual AttributeIteratorConst attributeIterator_iterClone(AttributeIteratorConst const& it) const;
    virtual bool attributeIterator_nonNull(AttributeIteratorConst const& it) const;
    virtual void attributeIterator_iterDel(AttributeIteratorConst& it);
    virtual AttributeIteratorConst attributeIterator(AttributeId id);
    virtual AttributeIteratorConst attributeIteratorKey(AttributeId id, Ptr<GenericIf const> const& key);
    virtual Ptr<GenericIf> clone();
    Ptr<GenericIf const> clone() const;
    virtual PtrInterface* obj();
    virtual PtrInterface const* obj() const;

    // Tell the generic observers.
    void onAttribute(AttributeId id) override;
    virtual void onAttribute(AttributeId id, Ptr<GenericIf const> const& key);
    Activity* qorFwkActivity() override;
    ActivitySm* actsm() override;

    // Deferral: true when the framework takes the notification for a later
    // handleNotification; count, when given, counts a collection's deferred
    // keyed notifications (saturating, so many changes never read as none).
    bool qorOnAttribute(AttributeId id, unsigned char* count);
    virtual void redispatch(ActivitySm* sm);
    // Empties the pending id.
    void handleNotification(ActivityConfig* config) override;

    // Subscribing twice is once; the observer must unsubscribe before it dies.
    void genericObserverIs(GenericIfObserver* o);
    void genericObserverDel(GenericIfObserver* o);

    [[noreturn]] static void throwConstException(String8 const& text);
    [[noreturn]] static void throwBadIndexAttrException(String8 const& name);
    [[noreturn]] static void throwOpNotSupportedException(String8 const& name, std::uint32_t code,
                                                          bool flag);
    [[noreturn]] static void throwTypeException(String8 const& name);
    [[noreturn]] static void throwUnknownArgException(String8 const& name);
    [[noreturn]] static void throwUnknownAttrException(String8 const& name);

protected:
    // A parked box that nobody holds and that is as a new one would be,
    // observers and flags included; only then may it be handed out again.
    bool qorIdleAsMade() const noexcept {
        return qorParkedIdle(notificationActiveBit) && !observers_ && qorAsMade();
    }
    void qorReusedAs(bool isConst) noexcept {
        isConst_ = isConst ? 1 : 0;
        qorParkedTake(notificationActiveBit);
    }

private:
    template <class Call>
    void qorTellObservers(Call const& call) const;

    std::uint8_t isConst_;
    std::unique_ptr<std::vector<GenericIfObserver*>> observers_;
};

// Reads an argument list in call order: what the index of a call, of a
// collection member's instantiation or of a creation from arguments holds.
class GenericArgs {
public:
    // The index must be a list: else the type exception "Qor::GenericIf::List_".
    explicit GenericArgs(GenericIf const* index);

    // The next argument as a value of type, or the type exception param when
    // the list is spent or the argument null; an argument of another type
    // raises its own type exception.  The list's elements stay alive while
    // this reader does.
    void* next(QorType const* type, char const* param);
    // The next argument as given, null included; the type exception param
    // when the list is spent.
    Ptr<GenericIf> nextOrNull(char const* param);
    // Any argument left: the unknown-argument exception name.
    void done(char const* name) const;

private:
    std::deque<Ptr<GenericIf>> items_;
    std::size_t at_ = 0;
};

namespace testing {

// The stand-in for the framework's deferral.  While on, every notification
// that an interface asks about is deferred: the first sets the interface's
// pending id, another id makes it -1 (-2 when whole collections are asked
// for), and the interface waits for runPendingGenericNotifications.  Nothing
// is deferred while a delivery runs.
void genericDeferralIs(bool b) noexcept;
void genericDeferralWholeIs(bool b) noexcept;
// Delivers what each waiting interface has pending, in order of deferral;
// the number of interfaces delivered.
std::size_t runPendingGenericNotifications();
// One delivery of g's pending notifications, as the framework makes it.
void genericHandleNotification(GenericIf& g);
// Drops the waiting interfaces without delivery.
void genericDeferralReset();
// How often the interfaces asked for the state machine.
unsigned int genericActsmCount() noexcept;

}  // namespace testing

// Where an attribute iterator stands; each iterated attribute keeps its own
// state behind the pointer.
class GenericIf::AttributeIteratorConst {
public:
    // Counted, so copies of a record share it.
    class State : public PtrInterface {
    public:
        ~State() override;
    };
    AttributeIteratorConst() = default;
    AttributeIteratorConst(Ptr<GenericIf const> owner, AttributeId id, Ptr<State> state)
        : owner_(std::move(owner)), id_(id), state_(std::move(state)) {}
    Ptr<GenericIf const> const& owner() const noexcept { return owner_; }
    AttributeId id() const noexcept { return id_; }
    State* state() const noexcept { return state_.ptr(); }
    // Null once the state is destroyed.
    void stateIs(Ptr<State> s) { state_ = std::move(s); }

private:
    Ptr<GenericIf const> owner_;
    AttributeId id_ = 0;
    Ptr<State> state_;
};

// Argument lists: generic values in call order, each possibly null.  Copies
// share their elements.
class GenericIf::List {
public:
    static QorType* _fwkType();

    void enq(Ptr<GenericIf> v) { items_.push_back(std::move(v)); }
    Ptr<GenericIf> deq() {
        if (items_.empty()) return nullptr;
        Ptr<GenericIf> v = std::move(items_.front());
        items_.pop_front();
        return v;
    }
    std::size_t size() const noexcept { return items_.size(); }
    bool empty() const noexcept { return items_.empty(); }
    Ptr<GenericIf> const& operator[](std::size_t i) const { return items_.at(i); }

private:
    std::deque<Ptr<GenericIf>> items_;
};

// A list as a generic value.
class GenericIf::List_ : public GenericIf {
public:
    List_(List list, bool isConst);
    ~List_() override;
    static Ptr<List_> List_Is(List list, bool isConst);

    List& list() noexcept { return list_; }
    List const& list() const noexcept { return list_; }

    QorType* type() const override;
    void* voidPtrIs(Ptr<QorType const> const& type) const override;
    String8 strRep() const override;
    Ptr<GenericIf> clone() override;

private:
    List list_;
};

// The view of an object that a generic interface watches as its notifier.
class GenericIfPtrInterface : public GenericIf {
public:
    using GenericIf::GenericIf;
    ~GenericIfPtrInterface() override;
    // null, or the object's reference form.
    String8 strRep() const override;
};

// The base of every entity's generic interface: the answers for names and
// identifiers that no type of the entity's library holds.  Its operations on
// an interface without an entity raise the type exception with the short
// name of the interface's type.
class GenericIfEntity : public GenericIfPtrInterface {
public:
    using GenericIfPtrInterface::GenericIfPtrInterface;
    ~GenericIfEntity() override;

    // The framework's own attributes (name, zeroReferences, isNondestructing,
    // qorNboAttrLogSaForMsgChannel, qorHasAttrLogInterface); any other name
    // is unknown.
    AttributeId attributeId(String8 name) const override;
    // The entity's own text for the identifier.
    String8 attributeString(AttributeId id) const override;
    Ptr<GenericIf> attributeOp(AttributeOp const& op, Ptr<GenericIf const> const& index,
                               Ptr<GenericIf> const& value) override;
    AttributeIteratorConst attributeIteratorConst(AttributeId id) const override;
    AttributeIteratorConst attributeIteratorKeyConst(AttributeId id,
                                                     Ptr<GenericIf const> const& key) const override;
    AttributeIteratorConst attributeIterator(AttributeId id) override;
    AttributeIteratorConst attributeIteratorKey(AttributeId id, Ptr<GenericIf const> const& key) override;
    Entity* obj() override;
    Entity const* obj() const override;

protected:
    // The entity, or the type exception when there is none.
    Entity const& qorEntity() const;
    [[noreturn]] void qorThrowUnknownId(AttributeId id) const;
};

}  // namespace Qor
