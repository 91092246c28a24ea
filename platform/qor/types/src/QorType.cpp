/*
 * Holds the type objects' descriptions and logs the calls that build them, so that tests can read
 * the sequence back. The setters of types and descriptors write an event to one process-wide
 * registry and then change their own state; the log can be switched off without stopping the
 * change. A type keeps its attributes twice, by name in a scope and in order in a list, and not
 * every operation touches both. The reactor creates descriptors, passes them to their type and
 * reports a readiness that tests control through the same registry.
 */
#include "Qor/QorType.h"

#include <algorithm>

#include "Qor/Dir.h"
#include "Qor/Entity.h"

namespace Qor {

namespace {

struct Registry {
    // Plain pointers without a count: a type bound here has to stay alive for as long as it can be
    // looked up.
    std::map<std::string, QorType*> typeNames;
    std::vector<testing::RegistryEvent> events;
    bool recording = true;
    unsigned int readyAtTest = 0;  // 0: as `ready` says
    unsigned int readinessTests = 0;
    unsigned int globalCalls = 0;
    IntrospectionReactor::State state{true};
};

// Made on first use and never destroyed: type objects outlive every static.
Registry& registry() {
    static Registry* const r = new Registry;
    return *r;
}

std::string nameOf(QorType const* t) { return t ? t->shortName().str() : std::string(); }

void record(testing::RegistryEvent e) {
    // Only the event is dropped when recording is off; the caller's own change still takes place.
    if (registry().recording) registry().events.push_back(std::move(e));
}
void record(char const* call, QorType const* type, std::string name = {}, std::uint64_t number = 0) {
    testing::RegistryEvent e;
    e.call = call;
    e.type = nameOf(type);
    e.name = std::move(name);
    e.number = number;
    record(std::move(e));
}
// Copies names and flags as they are now, so later changes to the descriptor leave the event as it
// was. A missing owner, value type or key type becomes "".
void recordAttr(char const* call, QorAttr const& a) {
    testing::RegistryEvent e;
    e.call = call;
    e.type = nameOf(a.owner());
    e.name = a.name().str();
    e.id = a.id();
    e.first = a.flags().first;
    e.second = a.flags().second;
    e.intro = a.introspectionFlags().value;
    e.valueType = nameOf(a.valueType().ptr());
    e.keyType = nameOf(a.keyType().ptr());
    record(std::move(e));
}

}  // namespace

// Descriptors.

QorAttr::QorAttr(Name name, AttributeId id, QorType* owner, Ptr<QorType> valueType,
                 Ptr<QorType> keyType, AttrFlags const& flags, QorAttrIntrospectionFlags intro)
    : name_(std::move(name)), id_(id), owner_(owner), valueType_(std::move(valueType)),
      keyType_(std::move(keyType)), flags_(flags), intro_(intro) {}

// The constructor takes seven of the fields and the rest are copied by hand, so a new field
// outside the constructor needs a line here. The key attribute is shared, not cloned. The clone is
// not entered in the new owner's scope or list; the caller does that.
Ptr<QorAttr> QorAttr::clone(QorType* newOwner) const {
    auto a = newCounted<QorAttr>(name_, id_, newOwner, valueType_, keyType_, flags_, intro_);
    a->argNames_ = argNames_;
    a->argTypes_ = argTypes_;
    a->keyAttr_ = keyAttr_;
    a->keyAttrName_ = keyAttrName_;
    a->setting_ = setting_;
    return a;
}

void QorAttr::argNameQEnq(Name n) {
    // Recorded first, because the next line moves the name away.
    record("argNameQEnq", owner_, n.str());
    argNames_.push_back(std::move(n));
}
void QorAttr::argTypeQEnq(Name typeName) {
    record("argTypeQEnq", owner_, typeName.str());
    argTypes_.push_back(std::move(typeName));
}
void QorAttr::introspectionFlagsIs(QorAttrIntrospectionFlags f) {
    record("introspectionFlagsIs", owner_, name_.str(), f.value);
    intro_ = f;
}
void QorAttr::qorSettingIs(std::uint32_t v) {
    record("qorSettingIs", owner_, name_.str(), v);
    setting_ = v;
}
void QorAttr::keyTypeIs(Ptr<QorType> const& t) {
    record("keyTypeIs", owner_, nameOf(t.ptr()));
    keyType_ = t;
}
void QorAttr::keyAttrNameIs(String8 const& n) {
    record("keyAttrNameIs", owner_, n.str());
    keyAttrName_ = n;
}

// Type objects.

QorType::QorType(Name shortName, QorType* enclosing, QorType* base, QorTypeFlags const& flags)
    : shortName_(std::move(shortName)), enclosing_(enclosing), base_(base), flags_(flags) {}
QorType::~QorType() = default;

Ptr<Entity> QorType::newEntity(Name const&, Dir*) const { return nullptr; }

void QorType::typeNodeIs(QorType* type, Name qualifiedName) {
    record("typeNodeIs", type, qualifiedName.str());
    // Binding a name again replaces the earlier type.
    registry().typeNames[qualifiedName.str()] = type;
}
QorType* QorType::typeNode(Name const& qualifiedName) {
    auto& names = registry().typeNames;
    auto it = names.find(qualifiedName.str());
    return it == names.end() ? nullptr : it->second;
}

void QorType::derivedTypeQEnq(Ptr<QorType> const& t) {
    record("derivedTypeQEnq", this, nameOf(t.ptr()));
    derived_.push_back(t);
}

void QorType::sizeIs(std::size_t n) {
    record("sizeIs", this, {}, n);
    size_ = n;
}
void QorType::isEntityIs(bool b) {
    // The flag is logged as the number 1 or 0, as for the other boolean setters.
    record("isEntityIs", this, {}, b);
    isEntity_ = b;
}
void QorType::hasGenericIfSupportIs(bool b) {
    record("hasGenericIfSupportIs", this, {}, b);
    hasGenericIfSupport_ = b;
}
void QorType::isValueIs(bool b) {
    record("isValueIs", this, {}, b);
    isValue_ = b;
}
void QorType::isEnumTypeIs(bool b) {
    record("isEnumTypeIs", this, {}, b);
    isEnumType_ = b;
    // An attribute already called "value" is kept, so setting the flag twice makes no second one,
    // and clearing the flag removes none. The new descriptor has this type as both owner and value
    // type. It goes into the scope alone: attr("value") finds it, attributes() does not show it.
    if (b && !scope_.count("value")) {
        scope_["value"] = newCounted<QorAttr>(Name("value"), 1, this, Ptr<QorType>(this), nullptr,
                                              QorAttr::AttrFlags{}, QorAttr::QorAttrIntrospectionFlags{});
    }
}
void QorType::constructorArgNameQEnq(Name n) {
    record("constructorArgNameQEnq", this, n.str());
    ctorArgNames_.push_back(std::move(n));
}
void QorType::constructorArgTypeQEnq(Name typeName) {
    record("constructorArgTypeQEnq", this, typeName.str());
    ctorArgTypes_.push_back(std::move(typeName));
}
void QorType::valAttrIs(Ptr<QorAttr> const& a) {
    record("valAttrIs", this, a ? a->name().str() : std::string());
    valAttr_ = a;
}

Ptr<QorAttr> QorType::attr(Name const& name) const {
    auto it = scope_.find(name.str());
    return it == scope_.end() ? nullptr : it->second;
}

Ptr<QorAttr> QorType::attrDel(Name const& name) {
    // Logged even when the name turns out to be unknown.
    record("attrDel", this, name.str());
    auto it = scope_.find(name.str());
    if (it == scope_.end()) return nullptr;
    // A counted copy, since erasing the scope entry may drop the last other reference, and the
    // descriptor is still needed for the list search and the return.
    Ptr<QorAttr> a = it->second;
    scope_.erase(it);
    list_.erase(std::remove(list_.begin(), list_.end(), a), list_.end());
    return a;
}

// Enters the descriptor in the scope only, replacing any of that name; attributes() shows it once
// attributeQEnq is given it. The fourth argument is ignored, and the key type starts out null
// until keyTypeIs.
Ptr<QorAttr> QorType::attrIs(Name const& name, Ptr<QorType> const& valueType, QorAttr* keyAttr,
                             QorAttr*, QorAttr::AttrFlags const& flags, AttributeId id) {
    auto a = newCounted<QorAttr>(name, id, this, valueType, nullptr, flags,
                                 QorAttr::QorAttrIntrospectionFlags{});
    if (keyAttr) a->keyAttrIs(Ptr<QorAttr>(keyAttr));
    recordAttr("attrIs", *a);
    scope_[name.str()] = a;
    return a;
}

void QorType::attributeQEnq(Ptr<QorAttr> const& a) {
    if (!a) return;
    recordAttr("attributeQEnq", *a);
    // Done before the list is searched, so enqueuing a listed descriptor again still makes its
    // name lead back to it.
    scope_[a->name().str()] = a;
    if (std::find(list_.begin(), list_.end(), a) != list_.end()) return;
    for (auto& listed : list_) {
        if (listed->name() == a->name()) {
            // Keeps the position: with x and y listed, enqueuing another x gives the new x, then
            // y. Appending instead would leave two attributes of one name.
            listed = a;
            return;
        }
    }
    list_.push_back(a);
}

// Value types and the entity.

QorType* qorValueType(char const* shortName, char const* qualifiedName) {
    return qorValueType(new QorType(Name(shortName), nullptr, nullptr, {}), qualifiedName);
}

QorType* qorValueType(QorType* t, char const* qualifiedName) {
    // Pins the object, which is held by plain pointers and must outlast any counted handle made to
    // it.
    t->isNondestructingIs(true);
    // Value types are made on first use, so logging their setup would put events wherever that use
    // happened to fall. The earlier setting is restored rather than true, so a caller that had
    // recording off keeps it off.
    bool const was = registry().recording;
    registry().recording = false;
    t->isValueIs(true);
    QorType::typeNodeIs(t, Name(qualifiedName));
    registry().recording = was;
    return t;
}


QorType* PtrInterface::_fwkType() {
    static QorType* const type = [] {
        auto* t = new QorType(Name("PtrInterface"), nullptr, nullptr, {});
        t->isNondestructingIs(true);
        return t;
    }();
    return type;
}

// The entity's attributes are complete before any type derives from it.
QorType* Entity::_fwkType() {
    // The static is still being initialised while this runs, so nothing called from here, the
    // value types' _fwkType included, may ask for Entity's type: that would re-enter the
    // initialisation.
    static QorType* const type = [] {
        auto* t = new QorType(Name("Entity"), nullptr, nullptr, {});
        t->isNondestructingIs(true);
        bool const was = registry().recording;
        // Nests with qorValueType: a value type finished in here saves false and restores false,
        // so the log stays quiet until the restore below.
        registry().recording = false;
        // Listed in call order. The ids and names must agree with Entity::attributeString, which
        // spells out the same five.
        auto add = [t](char const* name, AttributeId id, QorType* valueType) {
            t->attributeQEnq(newCounted<QorAttr>(Name(name), id, t, Ptr<QorType>(valueType), nullptr,
                                                 QorAttr::AttrFlags{0x20001, 0x400},
                                                 QorAttr::QorAttrIntrospectionFlags{}));
        };
        add("name", 2, Name::_fwkType());
        add("zeroReferences", zeroReferencesId, Builtin<bool>::_fwkType());
        add("isNondestructing", isNondestructingId, Builtin<bool>::_fwkType());
        add("qorNboAttrLogSaForMsgChannel", 153, Builtin<bool>::_fwkType());
        add("qorHasAttrLogInterface", 154, Builtin<bool>::_fwkType());
        QorType::typeNodeIs(t, Name("Qor::Entity"));
        registry().recording = was;
        return t;
    }();
    return type;
}

// The reactor.

Ptr<IntrospectionReactor> IntrospectionReactor::global() {
    static IntrospectionReactor* const reactor = [] {
        auto* r = new IntrospectionReactor;
        r->isNondestructingIs(true);
        return r;
    }();
    // Counted whether or not recording is on, and registryEventsClear leaves the count alone.
    ++registry().globalCalls;
    record("global", nullptr);
    return Ptr<IntrospectionReactor>(reactor);
}

IntrospectionReactor::State const* IntrospectionReactor::state() const noexcept {
    // Points into the registry, which is never destroyed, so a kept pointer stays valid and sees
    // later changes of readiness.
    return &registry().state;
}

bool IntrospectionReactor::isReady() const {
    auto& r = registry();
    ++r.readinessTests;
    // The count goes up before the comparison, so the k-th test itself is the first to succeed:
    // from a count of 0 with k = 3, tests 1 and 2 report false and test 3 true. The flag then
    // stays set until a test changes it.
    if (r.readyAtTest != 0 && r.readinessTests >= r.readyAtTest) r.state.ready = true;
    record("isReady", nullptr, {}, r.state.ready);
    return state() && state()->ready;
}

void IntrospectionReactor::handleNameSpace(String8 const& name) {
    record("handleNameSpace", nullptr, name.str());
}
void IntrospectionReactor::handleType(Ptr<QorType const> const& type, Ptr<QorType const> const& base) {
    testing::RegistryEvent e;
    e.call = "handleType";
    e.type = nameOf(type.ptr());
    // The event's name field carries the base's short name here, "" when there is no base.
    e.name = nameOf(base.ptr());
    record(std::move(e));
}
Ptr<QorAttr> IntrospectionReactor::defNoninstantiatingAttr(QorType* type, Name const& name,
                                                           Ptr<QorType> const& valueType,
                                                           Ptr<QorType> const& keyType,
                                                           QorAttr::AttrFlags const& flags,
                                                           QorAttr::QorAttrIntrospectionFlags intro,
                                                           AttributeId id) {
    auto a = newCounted<QorAttr>(name, id, type, valueType, keyType, flags, intro);
    recordAttr("defNoninstantiatingAttr", *a);
    // With a type, the log gets two events, this call's and then attributeQEnq's. Without one, the
    // descriptor is returned with no owner and is listed nowhere.
    if (type) type->attributeQEnq(a);
    return a;
}
void IntrospectionReactor::handleAttr(Ptr<QorAttr> const& attr) {
    // Reports the descriptor only; a null one leaves no event, and no type's scope or list
    // changes.
    if (attr) recordAttr("handleAttr", *attr);
}
void IntrospectionReactor::handleAttrContextExit() { record("handleAttrContextExit", nullptr); }
void IntrospectionReactor::handleScopeExit() { record("handleScopeExit", nullptr); }

namespace testing {
// The live log, not a copy: further recorded calls append to it and may move its elements, so
// references into it do not last.
std::vector<RegistryEvent> const& registryEvents() { return registry().events; }
void registryEventsClear() { registry().events.clear(); }
void registryRecordingIs(bool on) { registry().recording = on; }
void reactorReadyIs(bool ready) {
    // Drops a pending k, which could otherwise turn readiness back on at a later test.
    registry().readyAtTest = 0;
    registry().state.ready = ready;
}
void reactorReadyAtTest(unsigned int k) {
    registry().state.ready = false;
    // A k of 0 schedules nothing, and the reactor stays not ready until reactorReadyIs(true).
    registry().readyAtTest = k;
}
unsigned int reactorReadinessTests() { return registry().readinessTests; }
unsigned int reactorGlobalCalls() { return registry().globalCalls; }
}  // namespace testing

}  // namespace Qor
