// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeVsTypes.toml: edit the schema and run it; the rest is written by hand.
#include "RuzizuVE/VeredeVsTypes.h"

#include <array>
#include <cstddef>
#include <ios>
#include <ostream>
#include <string_view>
#include <type_traits>
#include <utility>

namespace RuzizuVE {

namespace {
// Declared this early because the _fwkType() functions below pass its address, while its body
// needs the module table at the end. Both unnamed-namespace blocks are the same namespace within
// one translation unit, so this declaration and the later definition name the same function.
void qorInitVeredeVsTypes();

// The handle is a function-local static, so it is built on the first call and not at load,
// whatever order static objects are initialised in. The five isOlderThan() methods share this one
// handle, and the returned reference stays good until static destruction.
Qor::TraceHandle const& _defaultTraceHandle() {
    static Qor::TraceHandle const handle(Qor::String8("RuzizuVE"), false);
    return handle;
}

// Both comparison helpers reach rhs through this function, so a null argument is handled in one
// place and in one way. The result is a plain reference into the object rhs points at and keeps
// nothing alive itself: use it only while the caller still holds rhs.
template <class T>
T const& checkedRhs(Qor::Ptr<T const> const& rhs) {
    // The next line dereferences rhs, so a null pointer has to leave here by exception. An
    // isOlderThan() call with null therefore ends in an error and never in a true or false answer.
    if (!rhs) Qor::throwRangeException("null ValidPtr");
    return *rhs;
}

// Orders two records by their revision alone, with no look at name or contents. Cluster,
// NetworkScope and VxlanSegment use it; the two range types use olderByDifference() instead.
template <class T>
bool olderByRevision(T const& self, Qor::Ptr<T const> const& rhs) {
    // The comparison is strict: revision 3 against 5 gives true, 5 against 3 gives false, and 4
    // against 4 gives false, so equal revisions count as up to date. A record whose revision was
    // never set holds the default 0 and is older than one with revision 1 or more.
    return self.revision() < checkedRhs(rhs).revision();
}

// Any difference makes a range "older": the answer is symmetric.
template <class T>
bool olderByDifference(T const& self, Qor::Ptr<T const> const& rhs) {
    // The null check comes before the first field is compared, so a null rhs is reported even
    // where the names alone would have settled the answer.
    T const& other = checkedRhs(rhs);
    // The revision is deliberately not among the compared fields: two ranges that differ only in
    // revision are not older than each other. For VNI ranges that agree in all else, 5000 to 5999
    // against 5000 to 6999 gives true in both directions, while two equal copies give false. T
    // must offer begin() and end(), which holds for MulticastAddrRange and VniRange; a field added
    // to those types must be added here to count.
    return self.name() != other.name() || self.displayName() != other.displayName() ||
           self.desc() != other.desc() || self.type() != other.type() ||
           self.begin() != other.begin() || self.end() != other.end();
}
}  // namespace

// ---- generated: enums ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// enum VsDataType = [unknownVsDataType, heartBeatType, clusterType, multicastAddrRangeType, networkScopeType, vniRangeType, vxlanSegmentType, batchedVsDataType]
namespace {
// Position carries the meaning. The names stand in the order of the enum line above and are handed
// to the helpers together with int(value), so clusterType is entry 2 and batchedVsDataType is
// entry 7. Reordering the table without the enum would give values the wrong names.
constexpr char const* const VsDataTypeNames[] = {"unknownVsDataType", "heartBeatType", "clusterType", "multicastAddrRangeType", "networkScopeType", "vniRangeType", "vxlanSegmentType", "batchedVsDataType"};
// Written as a number, not derived from the array, so it has to change together with the table:
// eight names mean the indexes 0 to 7. The helpers receive this count as their only knowledge of
// the table's length.
constexpr unsigned int VsDataTypeCount = 8;
}  // namespace
::Qor::String8 stringValue(VsDataType value) {
    // The value goes on as a plain int with the table and the count, so one shared helper serves
    // both enums without knowing either type.
    return ::RuzizuVE::detail::enumStringValue("VsDataType", VsDataTypeNames, VsDataTypeCount, int(value));
}
// The text comes from stringValue(), so a streamed value and a converted one cannot drift apart.
std::ostream& operator<<(std::ostream& os, VsDataType const& value) {
    return ::RuzizuVE::detail::enumWrite(os, stringValue(value));
}
::Qor::String8 valueToStrep(VsDataType const& value) { return "'" + stringValue(value) + "'"; }
// The cast is applied to what enumInstance() returns and not to the raw argument. A direct cast
// would accept numbers without an enumerator, such as 8; passing the count gives the helper the
// bound it needs to tell 7 from 8.
VsDataType VsDataTypeInstance(unsigned int value) {
    return VsDataType(::RuzizuVE::detail::enumInstance("VsDataType", VsDataTypeCount, value));
}
// The counterpart of stringValue(): the name is looked up in the same table, and the index found
// becomes the enumerator. sequenceToValue() ends here too, so text from either route is resolved
// by one lookup.
VsDataType VsDataTypeInstance(::Qor::String8 name) {
    return VsDataType(::RuzizuVE::detail::enumInstance("VsDataType", VsDataTypeNames, VsDataTypeCount, name));
}
// The last parameter is unnamed and not read. It exists to select the overload, because C++ cannot
// overload on the return type alone and the ControlPlaneMode version takes the same iterators. The
// iterator comes by non-const reference, which lets the helper move the caller's position past the
// token it reads; end stays fixed.
VsDataType sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, VsDataType*) {
    return VsDataTypeInstance(::RuzizuVE::detail::enumReadToken(it, end));
}
// Describes the enum to the framework at run time and wraps its values in a generic interface,
// either from memory or from text. The using-declaration is needed because overriding some
// genericIf overloads would otherwise hide the remaining ones inherited from QorType.
class VsDataType__Type : public ::Qor::QorType {
public:
    // An enum has no base type, so this constructor passes null where the entity types further
    // down pass the type object of their base.
    VsDataType__Type() : ::Qor::QorType(::Qor::Name("VsDataType"), nullptr, nullptr, {}) {}
    ~VsDataType__Type() override;
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf(void const* value, bool isConst) const override {
        // The void pointer carries no type of its own; the template argument is what tells the
        // helper to treat the storage as a VsDataType. The caller must therefore pass the address
        // of such a value.
        return ::RuzizuVE::detail::qorEnumGenericIf<VsDataType>(value, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEnumGenericIf<VsDataType>(text, isConst);
    }
};
// Defaulted outside the class on purpose of effect: it is the one virtual member that is not
// inline, so compilers following the Itanium C++ ABI, such as GCC and Clang, emit the vtable here,
// once.
VsDataType__Type::~VsDataType__Type() = default;
namespace {
::Qor::QorType* qorTypeOf_VsDataType = nullptr;
// Asks _fwkType_VsDataType() for the type object and does not read qorTypeOf_VsDataType directly,
// since that pointer may still be null when registration starts. The signature has to match the
// other register functions, because the module table holds pointers to all of them.
void qorRegister_VsDataType(::Qor::IntrospectionReactor& reactor) {
    ::RuzizuVE::detail::qorRegisterEnum(reactor, _fwkType_VsDataType(), VsDataTypeNames, VsDataTypeCount);
}
}  // namespace
::Qor::QorType* _fwkType_VsDataType() {
    // The pointer behind this call has a constant initialiser, so it is already null before any
    // dynamic initialisation runs and a static object elsewhere may call this early. The module's
    // init function is passed along, which ties asking for one type to setting up the whole
    // module. Enums pass false as the last argument and entities pass true.
    return ::RuzizuVE::detail::qorTypeObject<VsDataType__Type>(qorTypeOf_VsDataType, &qorInitVeredeVsTypes, false);
}

// enum ControlPlaneMode = [multicast, hybrid, unicast]
namespace {
// Index order again follows the enum: multicast is 0, hybrid is 1 and unicast is 2. The first
// entry is also the default mode of a VxlanSegment, as its schema line states.
constexpr char const* const ControlPlaneModeNames[] = {"multicast", "hybrid", "unicast"};
// Must equal the number of names above; the valid indexes are 0 to 2.
constexpr unsigned int ControlPlaneModeCount = 3;
}  // namespace
::Qor::String8 stringValue(ControlPlaneMode value) {
    // int(value) is used together with the table, so the value hybrid, at index 1, yields the text
    // hybrid.
    return ::RuzizuVE::detail::enumStringValue("ControlPlaneMode", ControlPlaneModeNames, ControlPlaneModeCount, int(value));
}
std::ostream& operator<<(std::ostream& os, ControlPlaneMode const& value) {
    return ::RuzizuVE::detail::enumWrite(os, stringValue(value));
}
::Qor::String8 valueToStrep(ControlPlaneMode const& value) {
    // Puts single quotes round the plain name: unicast becomes 'unicast'. Code that compares or
    // looks up names should use stringValue(), because the quotes are not part of the names in the
    // table.
    return "'" + stringValue(value) + "'";
}
// Only the helper's result is cast to the enum, so the raw number is judged against the count of 3
// first.
ControlPlaneMode ControlPlaneModeInstance(unsigned int value) {
    return ControlPlaneMode(::RuzizuVE::detail::enumInstance("ControlPlaneMode", ControlPlaneModeCount, value));
}
// Needs the table as well as the count, unlike the numeric overload, because the search is by
// text.
ControlPlaneMode ControlPlaneModeInstance(::Qor::String8 name) {
    return ControlPlaneMode(::RuzizuVE::detail::enumInstance("ControlPlaneMode", ControlPlaneModeNames, ControlPlaneModeCount, name));
}
// Two steps: enumReadToken() takes a token from the sequence and advances the caller's iterator,
// then the name lookup turns it into a value. The trailing pointer parameter again serves overload
// selection alone, so a caller can pass a typed null.
ControlPlaneMode sequenceToValue(::Qor::String8::IteratorConst& it, ::Qor::String8::IteratorConst const& end, ControlPlaneMode*) {
    return ControlPlaneModeInstance(::RuzizuVE::detail::enumReadToken(it, end));
}
// The same run-time description as for VsDataType, with ControlPlaneMode as the template argument
// of both wrappers.
class ControlPlaneMode__Type : public ::Qor::QorType {
public:
    ControlPlaneMode__Type() : ::Qor::QorType(::Qor::Name("ControlPlaneMode"), nullptr, nullptr, {}) {}
    ~ControlPlaneMode__Type() override;
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf(void const* value, bool isConst) const override {
        return ::RuzizuVE::detail::qorEnumGenericIf<ControlPlaneMode>(value, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEnumGenericIf<ControlPlaneMode>(text, isConst);
    }
};
// Kept out of the class body so that the vtable has one home, as for the other type classes.
ControlPlaneMode__Type::~ControlPlaneMode__Type() = default;
namespace {
::Qor::QorType* qorTypeOf_ControlPlaneMode = nullptr;
// Hands over the same table and count that the conversions use, so the names seen by introspection
// are the names stringValue() returns.
void qorRegister_ControlPlaneMode(::Qor::IntrospectionReactor& reactor) {
    ::RuzizuVE::detail::qorRegisterEnum(reactor, _fwkType_ControlPlaneMode(), ControlPlaneModeNames, ControlPlaneModeCount);
}
}  // namespace
::Qor::QorType* _fwkType_ControlPlaneMode() {
    // The reference to the pointer, not its value, is what matters here: the helper can fill the
    // variable on the first request and give the same object back on later ones.
    return ::RuzizuVE::detail::qorTypeObject<ControlPlaneMode__Type>(qorTypeOf_ControlPlaneMode, &qorInitVeredeVsTypes, false);
}
// ---- end generated: enums ----

// ---- generated: type VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VsDataModel::VsDataModel(::Qor::Name name, ::RuzizuVE::VsDataType type)
    : ::Qor::Entity(std::move(name)), type_(type) {}
// The observer list belongs to this root class, and the five derived record types share it. When
// this destructor runs, the derived part of the object is already destroyed, so nothing called
// from here may rely on members of Cluster or its siblings. The derived destructors can stay
// defaulted because the list is dealt with here.
VsDataModel::~VsDataModel() { qorNotifieeList_.deleteAll(); }
// { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
void VsDataModel::displayNameIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<VsDataModel::NotifieeConst>(
        qorNotifieeList(), displayName_, std::move(v), 259,
        [](VsDataModel::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&VsDataModel::NotifieeConst::onDisplayName>(n); });
}
// { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
void VsDataModel::descIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<VsDataModel::NotifieeConst>(
        qorNotifieeList(), desc_, std::move(v), 260,
        [](VsDataModel::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&VsDataModel::NotifieeConst::onDesc>(n); });
}
// { kind = "stored", id = 261, name = "revision", type = "unsigned int", default = "0u", virtual = true }
void VsDataModel::revisionIs(::RuzizuVE::detail::Param<unsigned int> v) {
    ::RuzizuVE::detail::qorAttributeIs<VsDataModel::NotifieeConst>(
        qorNotifieeList(), revision_, std::move(v), 261,
        [](VsDataModel::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&VsDataModel::NotifieeConst::onRevision>(n); });
}
// The type object's pointer: null at load, set once, never cleared.
namespace {
::Qor::QorType* qorTypeOf_VsDataModel = nullptr;
}  // namespace
::Qor::QorType* VsDataModel::_fwkType() {
    // Creating the _Type object first asks the base for its own type object, so one call here also
    // brings up whatever stands above VsDataModel. It is static, so the type is available without
    // an instance; fwkType() gives the same answer for an object.
    return ::RuzizuVE::detail::qorTypeObject<VsDataModel::_Type>(qorTypeOf_VsDataModel, &qorInitVeredeVsTypes, true);
}
::Qor::QorType* VsDataModel::fwkType() const { return _fwkType(); }
::Qor::String8 VsDataModel::attributeString(::Qor::AttributeId id) const {
    // Each id here is the number the matching setter passes with its notification and the number
    // used at registration, so all three must agree. Own ids run from 258 to 261. The derived
    // records begin at 386, which keeps the two ranges apart within one object.
    switch (id) {
    case 258:
        // The type attribute has a name and an id like the others, but its value comes from the
        // constructor and not through a setter with a notification.
        return ::Qor::String8("type");
    case 259:
        return ::Qor::String8("displayName");
    case 260:
        return ::Qor::String8("desc");
    case 261:
        return ::Qor::String8("revision");
    default:
        // Ids this class does not own go up one level, so each class lists just its own attributes
        // and an id is resolved by the nearest class that knows it.
        return QorBase::attributeString(id);
    }
}
// The framework's handle on VsDataModel: it creates objects, wraps existing ones or text in a
// generic interface, and deals with the attribute log. The methods mostly pass VsDataModel as a
// template argument to shared helpers, so the behaviour common to the entity types lives in one
// place.
class VsDataModel::_Type : public ::Qor::QorType {
public:
    // The base type's object comes first, before the name is built.
    _Type() : _Type(QorBase::_fwkType()) {}
    ~_Type() override;
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override {
        // A VsDataModel needs a VsDataType as well as a name, and this call has no parameter to
        // supply one. Creation by name alone is therefore left to the QorType implementation.
        // VsConfig and VS, which are built from a name only, create their object at this point
        // instead.
        return ::Qor::QorType::newEntity(name, dir);
    }
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<VsDataModel>(object, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<VsDataModel>(text, isConst);
    }
    // An entity announced by a peer on the attribute log (attrlog/).
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                        unsigned int n, ::Qor::PtrInterface* entry) const override {
        // The route for objects that arrive through the log, kept apart from creation by name. The
        // template argument fixes which class is built; the stream, the bits and the entry are
        // passed on untouched.
        return ::RuzizuVE::detail::qorNewEntityFromLog<VsDataModel>(in, bits, n, entry);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIfOfList<VsDataModel>(args, isConst);
    }
    // The outgoing side of the log: this type object passes itself along with the attribute and
    // the child, so the helper knows whose child is being written.
    void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,
                        ::Qor::Ptr<::Qor::PtrInterface> const& child,
                        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {
        ::RuzizuVE::detail::qorChildAttrLogIs<VsDataModel>(*this, attr, child, out);
    }

private:
    // The public constructor delegates here so that the base type object exists as a finished
    // argument before this initialiser starts. Writing both expressions directly into the QorType
    // call would lose that order, since C++ does not fix the order in which the arguments of a
    // parenthesised call are evaluated.
    explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name("VsDataModel"), nullptr, base, {}) {}
};
// The out-of-class default gives the type class a single non-inline virtual member and so anchors
// its vtable in this object file.
VsDataModel::_Type::~_Type() = default;
namespace {
// The list ends with a null pointer, which is not counted: the module table gives 4 for this type.
// Inherited names do not belong here, only those the class adds itself.
constexpr char const* qorOwnNames_VsDataModel[] = {"type", "displayName", "desc", "revision", nullptr};
// True because the direct base is Entity. It is a constant and not an expression so that the
// module table can use it, and the assertion below holds it to the real class.
constexpr bool qorIsRoot_VsDataModel = true;
// A record is a member of the record family that is not its root. VsDataModel is the root, so this
// is false for it and true for the five classes derived from it.
constexpr bool qorIsRecord_VsDataModel = false;
// Ties the generated flag to the C++ declaration: changing the base class in the header without
// regenerating stops the build here, before a wrong flag can reach the registry.
static_assert(qorIsRoot_VsDataModel == std::is_same_v<VsDataModel::QorBase, ::Qor::Entity>);
// With the root flag true the right-hand side is false whatever the family trait says, so for a
// root this assertion requires the record flag to be false.
static_assert(qorIsRecord_VsDataModel == (::RuzizuVE::detail::qorIsRecordFamily<VsDataModel> && !qorIsRoot_VsDataModel));
// The head goes first, with the type object, the object size and the two flags; the attributes
// follow in id order. The type attribute is registered with other flag words than the three
// settable ones, so copying a neighbouring line for a new attribute also copies its kind.
void qorRegister_VsDataModel(::Qor::IntrospectionReactor& reactor) {
    ::Qor::QorType* const qorType = VsDataModel::_fwkType();
    ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(VsDataModel), qorIsRoot_VsDataModel,
                                              ::RuzizuVE::detail::qorIsRecordFamily<VsDataModel>);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "type", ::RuzizuVE::detail::qorTypeOf<::RuzizuVE::VsDataType>(),
        nullptr, {0x220109u, 0x40000400u}, 0x2, 258);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "displayName", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 259);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "desc", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 260);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "revision", ::RuzizuVE::detail::qorTypeOf<unsigned int>(),
        nullptr, {0x222143u, 0x1000400u}, 0x2, 261);
    // Closes the registration of this type, so it has to remain the last call: an attribute
    // defined after it would come too late for this scope.
    reactor.handleScopeExit();
}
}  // namespace
// The parameter is unnamed and ignored, so true and false have the same effect. The derived
// records add no version of their own here; one definition at the root covers the family.
void VsDataModel::zeroReferencesIs(bool) { ::RuzizuVE::detail::qorZeroReferencesIs(*this); }
void VsDataModel::isNondestructingIs(bool b) {
    ::RuzizuVE::detail::qorIsNondestructingIs(*this, b);
}
// The observer operations are written once per root type and forwarded to RootNotifieeOps, with
// the root as template argument. The derived record types define none of them here.
VsDataModel::NotifieeConst::~NotifieeConst() {
    ::RuzizuVE::detail::RootNotifieeOps<VsDataModel>::destroy(*this);
}
void VsDataModel::NotifieeConst::isRegisteredNotifieeIs(bool b) const {
    ::RuzizuVE::detail::RootNotifieeOps<VsDataModel>::isRegisteredNotifieeIs(*this, b);
}
// The pointer arrives typed as the general PtrInterface, so the signature does not restrict it to
// a VsDataModel; the root given as template argument is what tells the helper which type is meant.
void VsDataModel::NotifieeConst::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::RootNotifieeOps<VsDataModel>::notifierIs(*this, p);
}
::Qor::Name VsDataModel::NotifieeConst::name() const {
    return ::RuzizuVE::detail::RootNotifieeOps<VsDataModel>::name(*this);
}
// ---- end generated: type VsDataModel ----

// ---- generated: type Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
Cluster::Cluster(::Qor::Name name, ::RuzizuVE::VsDataType type)
    : VsDataModel(std::move(name), type) {}
// Nothing to do beyond destroying the strings: the observer list is a member of VsDataModel, whose
// destructor runs next and empties it.
Cluster::~Cluster() = default;
// { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
void Cluster::dvsIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<Cluster::NotifieeConst>(
        qorNotifieeList(), dvs_, std::move(v), 386,
        [](Cluster::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&Cluster::NotifieeConst::onDvs>(n); });
}
// { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
void Cluster::datacenterIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<Cluster::NotifieeConst>(
        qorNotifieeList(), datacenter_, std::move(v), 387,
        [](Cluster::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&Cluster::NotifieeConst::onDatacenter>(n); });
}
// The type object's pointer: null at load, set once, never cleared.
namespace {
::Qor::QorType* qorTypeOf_Cluster = nullptr;
}  // namespace
::Qor::QorType* Cluster::_fwkType() {
    // The first request for this type also creates the one for VsDataModel, because the _Type
    // constructor asks its base for it.
    return ::RuzizuVE::detail::qorTypeObject<Cluster::_Type>(qorTypeOf_Cluster, &qorInitVeredeVsTypes, true);
}
::Qor::QorType* Cluster::fwkType() const { return _fwkType(); }
::Qor::String8 Cluster::attributeString(::Qor::AttributeId id) const {
    // A traced lookup: 386 gives dvs straight away, while 260 matches no case, goes to VsDataModel
    // and comes back as desc. The ids from 386 upwards are reused by the sibling classes, so an id
    // means something only together with its class: 386 is dvs here but begin in VniRange.
    switch (id) {
    case 386:
        return ::Qor::String8("dvs");
    case 387:
        return ::Qor::String8("datacenter");
    // isOlderThan is a function and holds no value, yet it takes the next free id after the stored
    // attributes. The same 388 is passed when the function is registered.
    case 388:
        return ::Qor::String8("isOlderThan");
    default:
        return QorBase::attributeString(id);
    }
}
// Follows the pattern of VsDataModel::_Type, with Cluster as the template argument throughout. Its
// base type object is that of VsDataModel, which is how the inherited attributes are reached.
class Cluster::_Type : public ::Qor::QorType {
public:
    // The base type's object comes first, before the name is built.
    _Type() : _Type(QorBase::_fwkType()) {}
    ~_Type() override;
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override {
        // Cluster's constructor also requires a VsDataType, so creation by name alone is not done
        // here but left to the base implementation. In a VS, clusters come from newCluster() or
        // clusterIs(), which take the type.
        return ::Qor::QorType::newEntity(name, dir);
    }
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<Cluster>(object, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<Cluster>(text, isConst);
    }
    // An entity announced by a peer on the attribute log (attrlog/).
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                        unsigned int n, ::Qor::PtrInterface* entry) const override {
        // Builds a Cluster, not a plain VsDataModel, because the template argument names the most
        // derived class. Each record type overrides this for that reason.
        return ::RuzizuVE::detail::qorNewEntityFromLog<Cluster>(in, bits, n, entry);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIfOfList<Cluster>(args, isConst);
    }
    void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,
                        ::Qor::Ptr<::Qor::PtrInterface> const& child,
                        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {
        ::RuzizuVE::detail::qorChildAttrLogIs<Cluster>(*this, attr, child, out);
    }

private:
    // Takes the ready base type object, which for this class is never the null that the enum types
    // pass by design.
    explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name("Cluster"), nullptr, base, {}) {}
};
Cluster::_Type::~_Type() = default;
namespace {
// Three names and the closing null. The function is listed beside the two attributes, so the count
// of 3 in the module table includes it.
constexpr char const* qorOwnNames_Cluster[] = {"dvs", "datacenter", "isOlderThan", nullptr};
// False, since the direct base is VsDataModel and not Entity.
constexpr bool qorIsRoot_Cluster = false;
constexpr bool qorIsRecord_Cluster = true;
static_assert(qorIsRoot_Cluster == std::is_same_v<Cluster::QorBase, ::Qor::Entity>);
// With the root flag false, this assertion requires Cluster to satisfy the record-family trait. A
// class taken out of the family fails to compile here.
static_assert(qorIsRecord_Cluster == (::RuzizuVE::detail::qorIsRecordFamily<Cluster> && !qorIsRoot_Cluster));
// Besides its attributes a record registers fwkKey, typed as a Name and with id 0. It is not in
// qorOwnNames_Cluster and attributeString() has no case for it in this class, so it is outside the
// count of 3. The string RuzizuVE::Cluster names the type of the rhs argument of isOlderThan and
// must follow a renaming of the class.
void qorRegister_Cluster(::Qor::IntrospectionReactor& reactor) {
    ::Qor::QorType* const qorType = Cluster::_fwkType();
    ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(Cluster), qorIsRoot_Cluster,
                                              ::RuzizuVE::detail::qorIsRecordFamily<Cluster>);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "dvs", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 386);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "datacenter", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 387);
    ::RuzizuVE::detail::qorCreateFunction(reactor, qorType,
        "isOlderThan", ::RuzizuVE::detail::qorTypeOf<bool>(), 0x400u, 388, "rhs", "RuzizuVE::Cluster");
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "fwkKey", ::Qor::Name::_fwkType(), nullptr,
                                  {0x200001u, 0x400u}, 0x0, 0);
    reactor.handleScopeExit();
}
}  // namespace
// ---- end generated: type Cluster ----

// ---- generated: type MulticastAddrRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
MulticastAddrRange::MulticastAddrRange(::Qor::Name name, ::RuzizuVE::VsDataType type)
    : VsDataModel(std::move(name), type) {}
// Begin and end are destroyed as ordinary members; the observers are left to the VsDataModel
// destructor.
MulticastAddrRange::~MulticastAddrRange() = default;
// { kind = "stored", id = 386, name = "begin", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
void MulticastAddrRange::beginIs(::RuzizuVE::detail::Param<::Ovrix::IpAddr> v) {
    ::RuzizuVE::detail::qorAttributeIs<MulticastAddrRange::NotifieeConst>(
        qorNotifieeList(), begin_, std::move(v), 386,
        [](MulticastAddrRange::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&MulticastAddrRange::NotifieeConst::onBegin>(n); });
}
// { kind = "stored", id = 387, name = "end", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
void MulticastAddrRange::endIs(::RuzizuVE::detail::Param<::Ovrix::IpAddr> v) {
    ::RuzizuVE::detail::qorAttributeIs<MulticastAddrRange::NotifieeConst>(
        qorNotifieeList(), end_, std::move(v), 387,
        [](MulticastAddrRange::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&MulticastAddrRange::NotifieeConst::onEnd>(n); });
}
// The type object's pointer: null at load, set once, never cleared.
namespace {
::Qor::QorType* qorTypeOf_MulticastAddrRange = nullptr;
}  // namespace
::Qor::QorType* MulticastAddrRange::_fwkType() {
    // Passes its own pointer variable: each type has one, since sharing it would make two classes
    // answer with the same type object.
    return ::RuzizuVE::detail::qorTypeObject<MulticastAddrRange::_Type>(qorTypeOf_MulticastAddrRange, &qorInitVeredeVsTypes, true);
}
::Qor::QorType* MulticastAddrRange::fwkType() const { return _fwkType(); }
::Qor::String8 MulticastAddrRange::attributeString(::Qor::AttributeId id) const {
    // The numbers are the same as in Cluster but the names are not: 387 is end here and datacenter
    // there. Code that stores an id must remember the class as well.
    switch (id) {
    case 386:
        return ::Qor::String8("begin");
    case 387:
        return ::Qor::String8("end");
    case 388:
        return ::Qor::String8("isOlderThan");
    default:
        return QorBase::attributeString(id);
    }
}
// The type object for multicast ranges; both it and the VniRange one name VsDataModel as base, and
// neither knows of the other.
class MulticastAddrRange::_Type : public ::Qor::QorType {
public:
    // The base type's object comes first, before the name is built.
    _Type() : _Type(QorBase::_fwkType()) {}
    ~_Type() override;
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override {
        // Left to QorType because a range also needs its VsDataType; multicastAddrRangeIs() in VS
        // is the call that has both.
        return ::Qor::QorType::newEntity(name, dir);
    }
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<MulticastAddrRange>(object, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<MulticastAddrRange>(text, isConst);
    }
    // An entity announced by a peer on the attribute log (attrlog/).
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                        unsigned int n, ::Qor::PtrInterface* entry) const override {
        // Gives the helper the concrete range class, so an object received from the log has begin
        // and end and not merely the inherited attributes.
        return ::RuzizuVE::detail::qorNewEntityFromLog<MulticastAddrRange>(in, bits, n, entry);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIfOfList<MulticastAddrRange>(args, isConst);
    }
    void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,
                        ::Qor::Ptr<::Qor::PtrInterface> const& child,
                        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {
        ::RuzizuVE::detail::qorChildAttrLogIs<MulticastAddrRange>(*this, attr, child, out);
    }

private:
    // Private, so outside code cannot build the type object with an arbitrary base; the public
    // constructor supplies the right one.
    explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name("MulticastAddrRange"), nullptr, base, {}) {}
};
MulticastAddrRange::_Type::~_Type() = default;
namespace {
// The names must be those that attributeString() returns and that registration uses, since all
// three describe the same members.
constexpr char const* qorOwnNames_MulticastAddrRange[] = {"begin", "end", "isOlderThan", nullptr};
constexpr bool qorIsRoot_MulticastAddrRange = false;
constexpr bool qorIsRecord_MulticastAddrRange = true;
static_assert(qorIsRoot_MulticastAddrRange == std::is_same_v<MulticastAddrRange::QorBase, ::Qor::Entity>);
static_assert(qorIsRecord_MulticastAddrRange == (::RuzizuVE::detail::qorIsRecordFamily<MulticastAddrRange> && !qorIsRoot_MulticastAddrRange));
// Both ends are registered with the type object of IpAddr and without a key type, as single
// values. In VniRange the attributes of the same names are unsigned integers, so a reader of
// introspection data has to take the type from here and not infer it from the name.
void qorRegister_MulticastAddrRange(::Qor::IntrospectionReactor& reactor) {
    ::Qor::QorType* const qorType = MulticastAddrRange::_fwkType();
    ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(MulticastAddrRange), qorIsRoot_MulticastAddrRange,
                                              ::RuzizuVE::detail::qorIsRecordFamily<MulticastAddrRange>);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "begin", ::RuzizuVE::detail::qorTypeOf<::Ovrix::IpAddr>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 386);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "end", ::RuzizuVE::detail::qorTypeOf<::Ovrix::IpAddr>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 387);
    ::RuzizuVE::detail::qorCreateFunction(reactor, qorType,
        "isOlderThan", ::RuzizuVE::detail::qorTypeOf<bool>(), 0x400u, 388, "rhs", "RuzizuVE::MulticastAddrRange");
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "fwkKey", ::Qor::Name::_fwkType(), nullptr,
                                  {0x200001u, 0x400u}, 0x0, 0);
    reactor.handleScopeExit();
}
}  // namespace
// ---- end generated: type MulticastAddrRange ----

// ---- generated: type NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
NetworkScope::NetworkScope(::Qor::Name name, ::RuzizuVE::VsDataType type)
    : VsDataModel(std::move(name), type) {}
// The map of cluster keys is a member and goes with the object. No clusterDel() is called on this
// path, so this class sends no notification for each key when a scope is destroyed.
NetworkScope::~NetworkScope() = default;
// { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
void NetworkScope::dataCenterIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<NetworkScope::NotifieeConst>(
        qorNotifieeList(), dataCenter_, std::move(v), 386,
        [](NetworkScope::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&NetworkScope::NotifieeConst::onDataCenter>(n); });
}
// { kind = "set", id = 387, name = "cluster", key = "::Qor::String8" }
NetworkScope::QorCluster::~QorCluster() = default;
::Qor::Ptr<NetworkScope::QorCluster> NetworkScope::newCluster(::Qor::String8 key, bool value) {
    // The key is moved because nothing here needs it afterwards. Unlike clusterIs(), this function
    // does not call clusterNotify() and passes no callback to the helper.
    return ::RuzizuVE::detail::KeyedSet<QorCluster>::create(cluster_, std::move(key), value);
}
void NetworkScope::clusterIs(::Qor::String8 key, bool value) {
    // Observers are told only when set() returns true, and after it has finished, so an observer
    // that calls cluster(key) reads the new state. The key is handed over without a move because
    // the notification still needs it.
    if (::RuzizuVE::detail::KeyedSet<QorCluster>::set(cluster_, key, value)) clusterNotify(key);
}
bool NetworkScope::cluster(::Qor::String8 key) const {
    // Returns the plain flag and not the map entry, so the caller holds nothing that a later
    // removal could invalidate.
    return ::RuzizuVE::detail::KeyedSet<QorCluster>::get(cluster_, key);
}
bool NetworkScope::clusterDel(::Qor::String8 key) {
    // The notification is passed in as a callback and not sent afterwards, so the helper can place
    // it within the removal and the caller must not notify again. The result tells the caller how
    // the removal went, as a bool; there is no member object to hand back as in the VS
    // collections.
    return ::RuzizuVE::detail::KeyedSet<QorCluster>::del(cluster_, key,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &NetworkScope::clusterNotify));
}
// The iterator is taken by non-const reference so that the helper can adjust it while its entry is
// removed. This is the form for deleting during a walk over the map, where removal by key would
// leave the caller's own iterator standing on the removed entry.
bool NetworkScope::clusterDel(::Qor::HashMap<QorCluster, ::Qor::String8, bool>::Iterator& it) {
    return ::RuzizuVE::detail::KeyedSet<QorCluster>::del(cluster_, it,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &NetworkScope::clusterNotify));
}
// As for collections, the removal rather than a call of clusterDel.
void NetworkScope::clusterDelAll() {
    // Built once and captured by reference in the lambda. That is valid because notify lives in
    // this frame and qorDelAll() is called within it; the lambda must not be kept beyond that
    // call.
    auto const notify = ::RuzizuVE::detail::qorRemovalNotify(*this, &NetworkScope::clusterNotify);
    ::RuzizuVE::detail::qorDelAll(*this, cluster_, [this, &notify](auto& it) {
        ::RuzizuVE::detail::KeyedSet<QorCluster>::del(cluster_, it, notify);
    });
}
// The key is taken by value on purpose of lifetime: the lambda refers to this copy, so it stays
// valid for every observer even if one of them deletes the entry it came from. The Hook type fixes
// the member pointer to the signature that takes a String8 key.
void NetworkScope::clusterNotify(::Qor::String8 key) {
    // With no observers there is nothing to dispatch, and the work of a notification is skipped.
    if (qorNotifieeList().count() == 0) return;
    ::RuzizuVE::detail::qorNotify<NetworkScope::NotifieeConst>(qorNotifieeList(), 387, [&key](NetworkScope::NotifieeConst& n) {
        ::RuzizuVE::detail::qorHook<::RuzizuVE::detail::Hook<NetworkScope::NotifieeConst, ::Qor::String8>(&NetworkScope::NotifieeConst::onCluster)>(n, key);
    });
}
// The type object's pointer: null at load, set once, never cleared.
namespace {
::Qor::QorType* qorTypeOf_NetworkScope = nullptr;
}  // namespace
::Qor::QorType* NetworkScope::_fwkType() {
    // As for the other records, this may be called before the module's own start-up code has run,
    // because the pointer starts from a constant.
    return ::RuzizuVE::detail::qorTypeObject<NetworkScope::_Type>(qorTypeOf_NetworkScope, &qorInitVeredeVsTypes, true);
}
::Qor::QorType* NetworkScope::fwkType() const { return _fwkType(); }
::Qor::String8 NetworkScope::attributeString(::Qor::AttributeId id) const {
    // Id 387 stands for the cluster set as a whole. A change of a single entry is reported under
    // the same 387, with the key as a separate argument, so an observer needs both to know what
    // changed.
    switch (id) {
    case 386:
        // Spelled with a capital C here, while the attribute of Cluster is datacenter in lower
        // case. They are two different names to anyone who looks attributes up by text.
        return ::Qor::String8("dataCenter");
    case 387:
        return ::Qor::String8("cluster");
    case 388:
        return ::Qor::String8("isOlderThan");
    default:
        return QorBase::attributeString(id);
    }
}
// The type object for scopes. The keyed set needs nothing special at this level; it differs from a
// single value only in how it is registered below.
class NetworkScope::_Type : public ::Qor::QorType {
public:
    // The base type's object comes first, before the name is built.
    _Type() : _Type(QorBase::_fwkType()) {}
    ~_Type() override;
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override {
        return ::Qor::QorType::newEntity(name, dir);
    }
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<NetworkScope>(object, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<NetworkScope>(text, isConst);
    }
    // An entity announced by a peer on the attribute log (attrlog/).
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                        unsigned int n, ::Qor::PtrInterface* entry) const override {
        // Creates the scope itself as a NetworkScope; the bits and the count come from the caller
        // and are not interpreted here.
        return ::RuzizuVE::detail::qorNewEntityFromLog<NetworkScope>(in, bits, n, entry);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIfOfList<NetworkScope>(args, isConst);
    }
    void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,
                        ::Qor::Ptr<::Qor::PtrInterface> const& child,
                        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {
        ::RuzizuVE::detail::qorChildAttrLogIs<NetworkScope>(*this, attr, child, out);
    }

private:
    explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name("NetworkScope"), nullptr, base, {}) {}
};
NetworkScope::_Type::~_Type() = default;
namespace {
// The set counts as one name, however many keys it holds, which gives 3 together with dataCenter
// and the function.
constexpr char const* qorOwnNames_NetworkScope[] = {"dataCenter", "cluster", "isOlderThan", nullptr};
constexpr bool qorIsRoot_NetworkScope = false;
constexpr bool qorIsRecord_NetworkScope = true;
static_assert(qorIsRoot_NetworkScope == std::is_same_v<NetworkScope::QorBase, ::Qor::Entity>);
static_assert(qorIsRecord_NetworkScope == (::RuzizuVE::detail::qorIsRecordFamily<NetworkScope> && !qorIsRoot_NetworkScope));
// The set shows how keyed attributes differ from single ones: cluster gets bool as value type and
// String8 as key type, where dataCenter passes null for the key, and its first flag word differs
// too. The two types must match the map, which goes from String8 to bool.
void qorRegister_NetworkScope(::Qor::IntrospectionReactor& reactor) {
    ::Qor::QorType* const qorType = NetworkScope::_fwkType();
    ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(NetworkScope), qorIsRoot_NetworkScope,
                                              ::RuzizuVE::detail::qorIsRecordFamily<NetworkScope>);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "dataCenter", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 386);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "cluster", ::Qor::Builtin<bool>::_fwkType(),
        ::Qor::Builtin<::Qor::String8>::_fwkType(), {0x1a20143u, 0x1000400u}, 0x2, 387);
    ::RuzizuVE::detail::qorCreateFunction(reactor, qorType,
        "isOlderThan", ::RuzizuVE::detail::qorTypeOf<bool>(), 0x400u, 388, "rhs", "RuzizuVE::NetworkScope");
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "fwkKey", ::Qor::Name::_fwkType(), nullptr,
                                  {0x200001u, 0x400u}, 0x0, 0);
    reactor.handleScopeExit();
}
}  // namespace
// ---- end generated: type NetworkScope ----

// ---- generated: type VniRange ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VniRange::VniRange(::Qor::Name name, ::RuzizuVE::VsDataType type)
    : VsDataModel(std::move(name), type) {}
// Both bounds are plain integers, so there is nothing to release; the base class deals with the
// observers.
VniRange::~VniRange() = default;
// { kind = "stored", id = 386, name = "begin", type = "unsigned int", default = "0u" }
void VniRange::beginIs(::RuzizuVE::detail::Param<unsigned int> v) {
    ::RuzizuVE::detail::qorAttributeIs<VniRange::NotifieeConst>(
        qorNotifieeList(), begin_, std::move(v), 386,
        [](VniRange::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&VniRange::NotifieeConst::onBegin>(n); });
}
// { kind = "stored", id = 387, name = "end", type = "unsigned int", default = "0u" }
void VniRange::endIs(::RuzizuVE::detail::Param<unsigned int> v) {
    ::RuzizuVE::detail::qorAttributeIs<VniRange::NotifieeConst>(
        qorNotifieeList(), end_, std::move(v), 387,
        [](VniRange::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&VniRange::NotifieeConst::onEnd>(n); });
}
// The type object's pointer: null at load, set once, never cleared.
namespace {
::Qor::QorType* qorTypeOf_VniRange = nullptr;
}  // namespace
::Qor::QorType* VniRange::_fwkType() {
    // A first call sets up VsDataModel's type, then this one; later calls find the pointer filled.
    return ::RuzizuVE::detail::qorTypeObject<VniRange::_Type>(qorTypeOf_VniRange, &qorInitVeredeVsTypes, true);
}
::Qor::QorType* VniRange::fwkType() const { return _fwkType(); }
::Qor::String8 VniRange::attributeString(::Qor::AttributeId id) const {
    // Own ids are tried first and the rest goes upwards: 387 gives end here, and 261 falls through
    // to VsDataModel, which answers revision.
    switch (id) {
    case 386:
        return ::Qor::String8("begin");
    case 387:
        return ::Qor::String8("end");
    case 388:
        return ::Qor::String8("isOlderThan");
    default:
        return QorBase::attributeString(id);
    }
}
// Separate from the multicast type object although the attribute names coincide, because the
// helpers are instantiated per class and the two classes hold different value types.
class VniRange::_Type : public ::Qor::QorType {
public:
    // The base type's object comes first, before the name is built.
    _Type() : _Type(QorBase::_fwkType()) {}
    ~_Type() override;
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override {
        // Has no VsDataType to give to the VniRange constructor, so the general implementation
        // takes the call.
        return ::Qor::QorType::newEntity(name, dir);
    }
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<VniRange>(object, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<VniRange>(text, isConst);
    }
    // An entity announced by a peer on the attribute log (attrlog/).
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                        unsigned int n, ::Qor::PtrInterface* entry) const override {
        return ::RuzizuVE::detail::qorNewEntityFromLog<VniRange>(in, bits, n, entry);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIfOfList<VniRange>(args, isConst);
    }
    void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,
                        ::Qor::Ptr<::Qor::PtrInterface> const& child,
                        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {
        ::RuzizuVE::detail::qorChildAttrLogIs<VniRange>(*this, attr, child, out);
    }

private:
    explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name("VniRange"), nullptr, base, {}) {}
};
VniRange::_Type::~_Type() = default;
namespace {
// Same names as for MulticastAddrRange, but a separate array: the module table points each type at
// its own list.
constexpr char const* qorOwnNames_VniRange[] = {"begin", "end", "isOlderThan", nullptr};
constexpr bool qorIsRoot_VniRange = false;
constexpr bool qorIsRecord_VniRange = true;
static_assert(qorIsRoot_VniRange == std::is_same_v<VniRange::QorBase, ::Qor::Entity>);
static_assert(qorIsRecord_VniRange == (::RuzizuVE::detail::qorIsRecordFamily<VniRange> && !qorIsRoot_VniRange));
// The bounds are two independent attributes, and each setter changes and announces one of them.
// Moving a range from 5000-5999 to 7000-7999 by setting begin first passes through 7000-5999, and
// an observer called for begin can see that state. Code that reacts to one bound should not assume
// that the other has already followed.
void qorRegister_VniRange(::Qor::IntrospectionReactor& reactor) {
    ::Qor::QorType* const qorType = VniRange::_fwkType();
    ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(VniRange), qorIsRoot_VniRange,
                                              ::RuzizuVE::detail::qorIsRecordFamily<VniRange>);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "begin", ::RuzizuVE::detail::qorTypeOf<unsigned int>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 386);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "end", ::RuzizuVE::detail::qorTypeOf<unsigned int>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 387);
    ::RuzizuVE::detail::qorCreateFunction(reactor, qorType,
        "isOlderThan", ::RuzizuVE::detail::qorTypeOf<bool>(), 0x400u, 388, "rhs", "RuzizuVE::VniRange");
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "fwkKey", ::Qor::Name::_fwkType(), nullptr,
                                  {0x200001u, 0x400u}, 0x0, 0);
    reactor.handleScopeExit();
}
}  // namespace
// ---- end generated: type VniRange ----

// ---- generated: type VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VxlanSegment::VxlanSegment(::Qor::Name name, ::RuzizuVE::VsDataType type)
    : VsDataModel(std::move(name), type) {}
// The port group set is destroyed with the object, without a dvsPortGroupDel() for each key.
VxlanSegment::~VxlanSegment() = default;
// { kind = "stored", id = 386, name = "vni", type = "::Vxlan::VniOrNone", default = "::Vxlan::VniOrNone(::Vxlan::VniOrNone::none)" }
void VxlanSegment::vniIs(::RuzizuVE::detail::Param<::Vxlan::VniOrNone> v) {
    ::RuzizuVE::detail::qorAttributeIs<VxlanSegment::NotifieeConst>(
        qorNotifieeList(), vni_, std::move(v), 386,
        [](VxlanSegment::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&VxlanSegment::NotifieeConst::onVni>(n); });
}
// { kind = "stored", id = 387, name = "controlPlaneMode", type = "::RuzizuVE::ControlPlaneMode", default = "::RuzizuVE::multicast" }
void VxlanSegment::controlPlaneModeIs(::RuzizuVE::detail::Param<::RuzizuVE::ControlPlaneMode> v) {
    ::RuzizuVE::detail::qorAttributeIs<VxlanSegment::NotifieeConst>(
        qorNotifieeList(), controlPlaneMode_, std::move(v), 387,
        [](VxlanSegment::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&VxlanSegment::NotifieeConst::onControlPlaneMode>(n); });
}
// { kind = "stored", id = 388, name = "multicastIpAddr", type = "::Ovrix::IpAddr", default = "::Ovrix::IpAddr()" }
void VxlanSegment::multicastIpAddrIs(::RuzizuVE::detail::Param<::Ovrix::IpAddr> v) {
    ::RuzizuVE::detail::qorAttributeIs<VxlanSegment::NotifieeConst>(
        qorNotifieeList(), multicastIpAddr_, std::move(v), 388,
        [](VxlanSegment::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&VxlanSegment::NotifieeConst::onMulticastIpAddr>(n); });
}
// { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
void VxlanSegment::networkScopeIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<VxlanSegment::NotifieeConst>(
        qorNotifieeList(), networkScope_, std::move(v), 389,
        [](VxlanSegment::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&VxlanSegment::NotifieeConst::onNetworkScope>(n); });
}
// { kind = "set", id = 390, name = "dvsPortGroup", key = "::Qor::String8" }
VxlanSegment::QorDvsPortGroup::~QorDvsPortGroup() = default;
::Qor::Ptr<VxlanSegment::QorDvsPortGroup> VxlanSegment::newDvsPortGroup(::Qor::String8 key, bool value) {
    // Like newCluster() in NetworkScope, this creates the entry without calling the notify
    // function.
    return ::RuzizuVE::detail::KeyedSet<QorDvsPortGroup>::create(dvsPortGroup_, std::move(key), value);
}
void VxlanSegment::dvsPortGroupIs(::Qor::String8 key, bool value) {
    // The notification depends on the result of set() and follows it. The test and the call must
    // keep this order, or observers would read the old value for the key.
    if (::RuzizuVE::detail::KeyedSet<QorDvsPortGroup>::set(dvsPortGroup_, key, value)) dvsPortGroupNotify(key);
}
bool VxlanSegment::dvsPortGroup(::Qor::String8 key) const {
    // A read by key with no side effect visible to observers: no notification is sent on this
    // path.
    return ::RuzizuVE::detail::KeyedSet<QorDvsPortGroup>::get(dvsPortGroup_, key);
}
bool VxlanSegment::dvsPortGroupDel(::Qor::String8 key) {
    // qorRemovalNotify() binds this object to its own notify function, so the helper can announce
    // the key without knowing the class of the owner.
    return ::RuzizuVE::detail::KeyedSet<QorDvsPortGroup>::del(dvsPortGroup_, key,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &VxlanSegment::dvsPortGroupNotify));
}
bool VxlanSegment::dvsPortGroupDel(::Qor::HashMap<QorDvsPortGroup, ::Qor::String8, bool>::Iterator& it) {
    // Same removal and same callback as by key; the difference is that the caller's iterator goes
    // in and may come back changed.
    return ::RuzizuVE::detail::KeyedSet<QorDvsPortGroup>::del(dvsPortGroup_, it,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &VxlanSegment::dvsPortGroupNotify));
}
// As for collections, the removal rather than a call of dvsPortGroupDel.
void VxlanSegment::dvsPortGroupDelAll() {
    // One callback object serves all the keys. It is a local, and the lambda that borrows it is
    // used up before the function returns.
    auto const notify = ::RuzizuVE::detail::qorRemovalNotify(*this, &VxlanSegment::dvsPortGroupNotify);
    ::RuzizuVE::detail::qorDelAll(*this, dvsPortGroup_, [this, &notify](auto& it) {
        ::RuzizuVE::detail::KeyedSet<QorDvsPortGroup>::del(dvsPortGroup_, it, notify);
    });
}
// Observers get the key, not the new value. To tell an addition from a removal they have to ask
// dvsPortGroup(key) themselves.
void VxlanSegment::dvsPortGroupNotify(::Qor::String8 key) {
    if (qorNotifieeList().count() == 0) return;
    ::RuzizuVE::detail::qorNotify<VxlanSegment::NotifieeConst>(qorNotifieeList(), 390, [&key](VxlanSegment::NotifieeConst& n) {
        ::RuzizuVE::detail::qorHook<::RuzizuVE::detail::Hook<VxlanSegment::NotifieeConst, ::Qor::String8>(&VxlanSegment::NotifieeConst::onDvsPortGroup)>(n, key);
    });
}
// The type object's pointer: null at load, set once, never cleared.
namespace {
::Qor::QorType* qorTypeOf_VxlanSegment = nullptr;
}  // namespace
::Qor::QorType* VxlanSegment::_fwkType() {
    // The last argument is true, as for the other entity types; the two enums pass false.
    return ::RuzizuVE::detail::qorTypeObject<VxlanSegment::_Type>(qorTypeOf_VxlanSegment, &qorInitVeredeVsTypes, true);
}
::Qor::QorType* VxlanSegment::fwkType() const { return _fwkType(); }
::Qor::String8 VxlanSegment::attributeString(::Qor::AttributeId id) const {
    // This class has five attributes, so isOlderThan moves up to 391 here. The number 388, which
    // is the function in the other four records, is multicastIpAddr in this one. Ids must
    // therefore not be carried over from a sibling class.
    switch (id) {
    case 386:
        return ::Qor::String8("vni");
    case 387:
        return ::Qor::String8("controlPlaneMode");
    case 388:
        return ::Qor::String8("multicastIpAddr");
    case 389:
        // The scope is held as text and not as a pointer to a NetworkScope, so a segment does not
        // keep a scope alive, and finding the scope means looking the name up in the VS.
        return ::Qor::String8("networkScope");
    case 390:
        return ::Qor::String8("dvsPortGroup");
    case 391:
        return ::Qor::String8("isOlderThan");
    default:
        return QorBase::attributeString(id);
    }
}
// Adds no behaviour beyond the pattern of the other records; what is particular to a segment lies
// in its attributes and their registration.
class VxlanSegment::_Type : public ::Qor::QorType {
public:
    // The base type's object comes first, before the name is built.
    _Type() : _Type(QorBase::_fwkType()) {}
    ~_Type() override;
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override {
        return ::Qor::QorType::newEntity(name, dir);
    }
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<VxlanSegment>(object, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<VxlanSegment>(text, isConst);
    }
    // An entity announced by a peer on the attribute log (attrlog/).
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                        unsigned int n, ::Qor::PtrInterface* entry) const override {
        // The template argument makes the helper build a VxlanSegment, so the five attributes of
        // this class exist before values for them can be applied.
        return ::RuzizuVE::detail::qorNewEntityFromLog<VxlanSegment>(in, bits, n, entry);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIfOfList<VxlanSegment>(args, isConst);
    }
    void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,
                        ::Qor::Ptr<::Qor::PtrInterface> const& child,
                        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {
        ::RuzizuVE::detail::qorChildAttrLogIs<VxlanSegment>(*this, attr, child, out);
    }

private:
    explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name("VxlanSegment"), nullptr, base, {}) {}
};
VxlanSegment::_Type::~_Type() = default;
namespace {
// Six names precede the null: four single values, the port group set and the function. The module
// table repeats this 6, so a new name changes both places.
constexpr char const* qorOwnNames_VxlanSegment[] = {"vni", "controlPlaneMode", "multicastIpAddr", "networkScope", "dvsPortGroup", "isOlderThan", nullptr};
constexpr bool qorIsRoot_VxlanSegment = false;
constexpr bool qorIsRecord_VxlanSegment = true;
static_assert(qorIsRoot_VxlanSegment == std::is_same_v<VxlanSegment::QorBase, ::Qor::Entity>);
static_assert(qorIsRecord_VxlanSegment == (::RuzizuVE::detail::qorIsRecordFamily<VxlanSegment> && !qorIsRoot_VxlanSegment));
// Each attribute is registered with the type object of its own C++ type, so controlPlaneMode
// refers to the enum's type object and creates it if this is the first request. The port groups
// are the one keyed attribute, again bool by String8. The function is registered under 391, the
// same number as in attributeString().
void qorRegister_VxlanSegment(::Qor::IntrospectionReactor& reactor) {
    ::Qor::QorType* const qorType = VxlanSegment::_fwkType();
    ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(VxlanSegment), qorIsRoot_VxlanSegment,
                                              ::RuzizuVE::detail::qorIsRecordFamily<VxlanSegment>);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "vni", ::RuzizuVE::detail::qorTypeOf<::Vxlan::VniOrNone>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 386);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "controlPlaneMode", ::RuzizuVE::detail::qorTypeOf<::RuzizuVE::ControlPlaneMode>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 387);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "multicastIpAddr", ::RuzizuVE::detail::qorTypeOf<::Ovrix::IpAddr>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 388);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "networkScope", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 389);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "dvsPortGroup", ::Qor::Builtin<bool>::_fwkType(),
        ::Qor::Builtin<::Qor::String8>::_fwkType(), {0x1a20143u, 0x1000400u}, 0x2, 390);
    ::RuzizuVE::detail::qorCreateFunction(reactor, qorType,
        "isOlderThan", ::RuzizuVE::detail::qorTypeOf<bool>(), 0x400u, 391, "rhs", "RuzizuVE::VxlanSegment");
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "fwkKey", ::Qor::Name::_fwkType(), nullptr,
                                  {0x200001u, 0x400u}, 0x0, 0);
    reactor.handleScopeExit();
}
}  // namespace
// ---- end generated: type VxlanSegment ----

bool Cluster::isOlderThan(PtrConst const& rhs) const {
    // The trace comes before the comparison, so a call with a null rhs is still recorded before it
    // throws. The five methods pass their own number and signature text; the text has to be kept
    // in step by hand if the signature changes.
    detail::qorEntryTrace(_defaultTraceHandle(), "VeredeVsTypes", 16, "isOlderThan",
                          "bool RuzizuVE::Cluster::isOlderThan(const PtrConst&) const");
    // Uses the revision, so two clusters with different dvs but equal revisions are not older than
    // each other. Whoever changes the contents has to raise the revision for the change to be seen
    // here.
    return olderByRevision(*this, rhs);
}
bool MulticastAddrRange::isOlderThan(PtrConst const& rhs) const {
    detail::qorEntryTrace(_defaultTraceHandle(), "VeredeVsTypes", 22, "isOlderThan",
                          "bool RuzizuVE::MulticastAddrRange::isOlderThan(const PtrConst&) const");
    // Ranges are compared by content. If a.isOlderThan(b) is true, then b.isOlderThan(a) is true
    // as well, so the result means that an update is needed and must not be used as a sort order.
    return olderByDifference(*this, rhs);
}
bool NetworkScope::isOlderThan(PtrConst const& rhs) const {
    detail::qorEntryTrace(_defaultTraceHandle(), "VeredeVsTypes", 37, "isOlderThan",
                          "bool RuzizuVE::NetworkScope::isOlderThan(const PtrConst&) const");
    // The set of clusters does not enter the comparison; a scope whose set has changed shows as
    // newer only through a higher revision.
    return olderByRevision(*this, rhs);
}
bool VniRange::isOlderThan(PtrConst const& rhs) const {
    detail::qorEntryTrace(_defaultTraceHandle(), "VeredeVsTypes", 43, "isOlderThan",
                          "bool RuzizuVE::VniRange::isOlderThan(const PtrConst&) const");
    // A range whose revision alone was raised is not reported as different, because the helper
    // does not look at the revision.
    return olderByDifference(*this, rhs);
}
bool VxlanSegment::isOlderThan(PtrConst const& rhs) const {
    detail::qorEntryTrace(_defaultTraceHandle(), "VeredeVsTypes", 57, "isOlderThan",
                          "bool RuzizuVE::VxlanSegment::isOlderThan(const PtrConst&) const");
    // A change of VNI, mode or port groups is visible here only through the revision, as for
    // Cluster and NetworkScope.
    return olderByRevision(*this, rhs);
}

// ---- generated: type VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VsConfig::VsConfig(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
// VsConfig is a root of its own with its own observer list, so it must empty that list itself and
// cannot rely on VsDataModel.
VsConfig::~VsConfig() { qorNotifieeList_.deleteAll(); }
// { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
void VsConfig::urlIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<VsConfig::NotifieeConst>(
        qorNotifieeList(), url_, std::move(v), 258,
        [](VsConfig::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&VsConfig::NotifieeConst::onUrl>(n); });
}
// { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
void VsConfig::usernameIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<VsConfig::NotifieeConst>(
        qorNotifieeList(), username_, std::move(v), 259,
        [](VsConfig::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&VsConfig::NotifieeConst::onUsername>(n); });
}
// { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
void VsConfig::passwordIs(::RuzizuVE::detail::Param<::Qor::String8> v) {
    ::RuzizuVE::detail::qorAttributeIs<VsConfig::NotifieeConst>(
        qorNotifieeList(), password_, std::move(v), 260,
        [](VsConfig::NotifieeConst& n) { ::RuzizuVE::detail::qorHook<&VsConfig::NotifieeConst::onPassword>(n); });
}
// The type object's pointer: null at load, set once, never cleared.
namespace {
::Qor::QorType* qorTypeOf_VsConfig = nullptr;
}  // namespace
::Qor::QorType* VsConfig::_fwkType() {
    // Here QorBase is Entity, so the type object created first is Entity's and not that of
    // VsDataModel.
    return ::RuzizuVE::detail::qorTypeObject<VsConfig::_Type>(qorTypeOf_VsConfig, &qorInitVeredeVsTypes, true);
}
::Qor::QorType* VsConfig::fwkType() const { return _fwkType(); }
::Qor::String8 VsConfig::attributeString(::Qor::AttributeId id) const {
    // The ids start at 258 again. That does not clash with VsDataModel, because neither class
    // derives from the other: 258 is url here and type there.
    switch (id) {
    case 258:
        return ::Qor::String8("url");
    case 259:
        return ::Qor::String8("username");
    case 260:
        return ::Qor::String8("password");
    default:
        return QorBase::attributeString(id);
    }
}
// Differs from the record types in its name-only creation, which builds the object itself.
class VsConfig::_Type : public ::Qor::QorType {
public:
    // The base type's object comes first, before the name is built.
    _Type() : _Type(QorBase::_fwkType()) {}
    ~_Type() override;
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override {
        (void)dir;
        // A name is all the constructor needs, so the object can be made here. The name arrives as
        // a const reference and is copied, whereas vsConfigFactory() can move its own copy. The
        // directory is not used.
        return ::Qor::newCounted<VsConfig>(name);
    }
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<VsConfig>(object, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<VsConfig>(text, isConst);
    }
    // An entity announced by a peer on the attribute log (attrlog/).
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                        unsigned int n, ::Qor::PtrInterface* entry) const override {
        // Creation from the log is separate from the name-only path above, so a change in how
        // VsConfig is constructed has to be considered for both.
        return ::RuzizuVE::detail::qorNewEntityFromLog<VsConfig>(in, bits, n, entry);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIfOfList<VsConfig>(args, isConst);
    }
    void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,
                        ::Qor::Ptr<::Qor::PtrInterface> const& child,
                        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {
        ::RuzizuVE::detail::qorChildAttrLogIs<VsConfig>(*this, attr, child, out);
    }

private:
    explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name("VsConfig"), nullptr, base, {}) {}
};
VsConfig::_Type::~_Type() = default;
namespace {
// Three attributes and no function: this class has no isOlderThan(), which belongs to the derived
// record types.
constexpr char const* qorOwnNames_VsConfig[] = {"url", "username", "password", nullptr};
constexpr bool qorIsRoot_VsConfig = true;
// False together with a true root flag, the same combination as for VsDataModel.
constexpr bool qorIsRecord_VsConfig = false;
static_assert(qorIsRoot_VsConfig == std::is_same_v<VsConfig::QorBase, ::Qor::Entity>);
static_assert(qorIsRecord_VsConfig == (::RuzizuVE::detail::qorIsRecordFamily<VsConfig> && !qorIsRoot_VsConfig));
// Ends without the fwkKey entry that the five derived record types define, as do the other two
// root types. The three strings share the same flag words and differ in name and id.
void qorRegister_VsConfig(::Qor::IntrospectionReactor& reactor) {
    ::Qor::QorType* const qorType = VsConfig::_fwkType();
    ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(VsConfig), qorIsRoot_VsConfig,
                                              ::RuzizuVE::detail::qorIsRecordFamily<VsConfig>);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "url", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 258);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "username", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 259);
    ::RuzizuVE::detail::qorDefine(reactor, qorType, "password", ::RuzizuVE::detail::qorTypeOf<::Qor::String8>(),
        nullptr, {0x220143u, 0x1000400u}, 0x2, 260);
    reactor.handleScopeExit();
}
}  // namespace
// Repeated for each root type, since there is no common base in this module that could define it
// for all three.
void VsConfig::zeroReferencesIs(bool) { ::RuzizuVE::detail::qorZeroReferencesIs(*this); }
void VsConfig::isNondestructingIs(bool b) { ::RuzizuVE::detail::qorIsNondestructingIs(*this, b); }
// The destructor body passes the observer to the helper while its members are still alive; they
// are destroyed only after the body has finished.
VsConfig::NotifieeConst::~NotifieeConst() {
    ::RuzizuVE::detail::RootNotifieeOps<VsConfig>::destroy(*this);
}
void VsConfig::NotifieeConst::isRegisteredNotifieeIs(bool b) const {
    ::RuzizuVE::detail::RootNotifieeOps<VsConfig>::isRegisteredNotifieeIs(*this, b);
}
void VsConfig::NotifieeConst::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::RootNotifieeOps<VsConfig>::notifierIs(*this, p);
}
::Qor::Name VsConfig::NotifieeConst::name() const {
    return ::RuzizuVE::detail::RootNotifieeOps<VsConfig>::name(*this);
}
VsConfig::Ptr vsConfigFactory(::Qor::Name name) {
    // Has the same result as creation through the type object, but with the concrete pointer type,
    // so the caller needs no cast.
    return ::Qor::newCounted<VsConfig>(std::move(name));
}
// ---- end generated: type VsConfig ----

// ---- generated: type VS ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
VS::VS(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}
// Every member goes with its own notification while the observers still
// listen; only then are they unlinked, silently.  Members an observer added
// during those passes are released with their maps; they must not keep this
// VS as parent.
VS::~VS() {
    ::RuzizuVE::detail::qorDelAllQuietly(cluster_, [this](auto& it) { clusterDel(it).release(); });
    ::RuzizuVE::detail::qorDelAllQuietly(multicastAddrRange_, [this](auto& it) { multicastAddrRangeDel(it).release(); });
    ::RuzizuVE::detail::qorDelAllQuietly(networkScope_, [this](auto& it) { networkScopeDel(it).release(); });
    ::RuzizuVE::detail::qorDelAllQuietly(vniRange_, [this](auto& it) { vniRangeDel(it).release(); });
    ::RuzizuVE::detail::qorDelAllQuietly(vxlanSegment_, [this](auto& it) { vxlanSegmentDel(it).release(); });
    ::RuzizuVE::detail::Collection<::RuzizuVE::Cluster>::orphanAll(cluster_);
    ::RuzizuVE::detail::Collection<::RuzizuVE::MulticastAddrRange>::orphanAll(multicastAddrRange_);
    ::RuzizuVE::detail::Collection<::RuzizuVE::NetworkScope>::orphanAll(networkScope_);
    ::RuzizuVE::detail::Collection<::RuzizuVE::VniRange>::orphanAll(vniRange_);
    ::RuzizuVE::detail::Collection<::RuzizuVE::VxlanSegment>::orphanAll(vxlanSegment_);
    // The five deletion passes above send their notifications through this list, which is why it
    // may be emptied only here. Moved to the top, it would let the members vanish without a word
    // to the observers.
    qorNotifieeList_.deleteAll();
}
// { kind = "collection", id = 258, name = "cluster", member = "::RuzizuVE::Cluster" }
::Qor::Ptr<::RuzizuVE::Cluster> VS::newCluster(::Qor::Name key, ::RuzizuVE::VsDataType type) {
    // Passes this VS as the owner, the map to fill and the attribute id. The id must be the one
    // used in clusterNotify(), so that both ways of adding a cluster speak of the same attribute.
    return ::RuzizuVE::detail::Collection<::RuzizuVE::Cluster>::create(*this, cluster_, 258, std::move(key), type);
}
::Qor::Ptr<::RuzizuVE::Cluster> VS::clusterIs(::Qor::Name key, ::RuzizuVE::VsDataType type) {
    // An existing key does not create a second cluster: the one already stored is returned by way
    // of same(), with the requested type passed along. This path returns before clusterNotify(),
    // so asking twice for the same key and type does not announce a second addition.
    if (::RuzizuVE::Cluster* m = cluster_[key]) return ::RuzizuVE::detail::Collection<::RuzizuVE::Cluster>::same(m, type);
    ::Qor::Ptr<::RuzizuVE::Cluster> m = ::RuzizuVE::detail::Collection<::RuzizuVE::Cluster>::insert(*this, cluster_, 258, key, type);
    // Sent after the insertion, so an observer that calls cluster(key) finds the new member. The
    // key was passed to insert() by copy because it is still needed here.
    clusterNotify(key);
    // The counted pointer was taken before the observers ran, so the caller receives a live object
    // even if one of them removed the entry again.
    return m;
}
::Qor::Ptr<::RuzizuVE::Cluster> VS::cluster(::Qor::Name key) const {
    // clusterIs() tests the result of the same lookup for null, so an unknown key has to be
    // expected here too: callers must check the pointer before using it.
    return ::Qor::Ptr<::RuzizuVE::Cluster>(cluster_[key]);
}
::Qor::Ptr<::RuzizuVE::Cluster> VS::clusterDel(::Qor::Name key) {
    // Returns the removed cluster, so the caller may go on using it after it has left the map. A
    // caller that drops the result gives up that hold.
    return ::RuzizuVE::detail::Collection<::RuzizuVE::Cluster>::del(cluster_, key,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::clusterNotify));
}
::Qor::Ptr<::RuzizuVE::Cluster> VS::clusterDel(::Qor::HashMap<::RuzizuVE::Cluster, ::Qor::Name, ::RuzizuVE::Cluster>::Iterator& it) {
    // Takes the iterator by reference for use during a walk, where the helper can move it on. The
    // destructor uses this overload in its first pass.
    return ::RuzizuVE::detail::Collection<::RuzizuVE::Cluster>::del(cluster_, it,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::clusterNotify));
}
// The removal itself rather than a call of the exported clusterDel, which the
// compiler may not inline: it could be interposed.
void VS::clusterDelAll() {
    // The callback is shared by all removals, so each cluster is announced under its own key, not
    // as one event for the whole collection.
    auto const notify = ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::clusterNotify);
    ::RuzizuVE::detail::qorDelAll(*this, cluster_, [this, &notify](auto& it) {
        ::RuzizuVE::detail::Collection<::RuzizuVE::Cluster>::del(cluster_, it, notify).release();
    });
}
// Takes the Name by value, so the reference in the lambda does not depend on the map entry, which
// may be the very thing being removed.
void VS::clusterNotify(::Qor::Name key) {
    // Saves the dispatch when nobody listens; the map itself is changed by the callers and not
    // here, so nothing is lost by returning early.
    if (qorNotifieeList().count() == 0) return;
    ::RuzizuVE::detail::qorNotify<VS::NotifieeConst>(qorNotifieeList(), 258, [&key](VS::NotifieeConst& n) {
        ::RuzizuVE::detail::qorHook<::RuzizuVE::detail::Hook<VS::NotifieeConst, ::Qor::Name>(&VS::NotifieeConst::onCluster)>(n, key);
    });
}
// { kind = "collection", id = 259, name = "multicastAddrRange", member = "::RuzizuVE::MulticastAddrRange" }
::Qor::Ptr<::RuzizuVE::MulticastAddrRange> VS::newMulticastAddrRange(::Qor::Name key, ::RuzizuVE::VsDataType type) {
    // The creation path for ranges, with id 259. It takes the VsDataType from the caller and does
    // not derive it from the member class.
    return ::RuzizuVE::detail::Collection<::RuzizuVE::MulticastAddrRange>::create(*this, multicastAddrRange_, 259, std::move(key), type);
}
::Qor::Ptr<::RuzizuVE::MulticastAddrRange> VS::multicastAddrRangeIs(::Qor::Name key, ::RuzizuVE::VsDataType type) {
    // Looks the key up first, as clusterIs() does, so an existing range keeps its begin and end
    // and nobody is notified from this path.
    if (::RuzizuVE::MulticastAddrRange* m = multicastAddrRange_[key]) return ::RuzizuVE::detail::Collection<::RuzizuVE::MulticastAddrRange>::same(m, type);
    ::Qor::Ptr<::RuzizuVE::MulticastAddrRange> m = ::RuzizuVE::detail::Collection<::RuzizuVE::MulticastAddrRange>::insert(*this, multicastAddrRange_, 259, key, type);
    // The new range is in the map but still has its default bounds when observers hear of it,
    // because this function sets neither. Observers that need the bounds must listen to the range
    // itself.
    multicastAddrRangeNotify(key);
    return m;
}
::Qor::Ptr<::RuzizuVE::MulticastAddrRange> VS::multicastAddrRange(::Qor::Name key) const {
    // A null pointer from the lookup becomes an empty Ptr, not an exception.
    return ::Qor::Ptr<::RuzizuVE::MulticastAddrRange>(multicastAddrRange_[key]);
}
::Qor::Ptr<::RuzizuVE::MulticastAddrRange> VS::multicastAddrRangeDel(::Qor::Name key) {
    // The key overload suits a caller that knows the name and is not walking the map.
    return ::RuzizuVE::detail::Collection<::RuzizuVE::MulticastAddrRange>::del(multicastAddrRange_, key,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::multicastAddrRangeNotify));
}
::Qor::Ptr<::RuzizuVE::MulticastAddrRange> VS::multicastAddrRangeDel(::Qor::HashMap<::RuzizuVE::MulticastAddrRange, ::Qor::Name, ::RuzizuVE::MulticastAddrRange>::Iterator& it) {
    // Both overloads use the same callback, so observers cannot tell by which route a range was
    // removed.
    return ::RuzizuVE::detail::Collection<::RuzizuVE::MulticastAddrRange>::del(multicastAddrRange_, it,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::multicastAddrRangeNotify));
}
// The removal itself rather than a call of the exported multicastAddrRangeDel, which the
// compiler may not inline: it could be interposed.
void VS::multicastAddrRangeDelAll() {
    // Held in a local because the lambda refers to it on each removal.
    auto const notify = ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::multicastAddrRangeNotify);
    ::RuzizuVE::detail::qorDelAll(*this, multicastAddrRange_, [this, &notify](auto& it) {
        ::RuzizuVE::detail::Collection<::RuzizuVE::MulticastAddrRange>::del(multicastAddrRange_, it, notify).release();
    });
}
void VS::multicastAddrRangeNotify(::Qor::Name key) {
    // The count is read from the list of this VS. Observers of a single range are registered with
    // that range and do not matter here.
    if (qorNotifieeList().count() == 0) return;
    ::RuzizuVE::detail::qorNotify<VS::NotifieeConst>(qorNotifieeList(), 259, [&key](VS::NotifieeConst& n) {
        ::RuzizuVE::detail::qorHook<::RuzizuVE::detail::Hook<VS::NotifieeConst, ::Qor::Name>(&VS::NotifieeConst::onMulticastAddrRange)>(n, key);
    });
}
// { kind = "collection", id = 260, name = "networkScope", member = "::RuzizuVE::NetworkScope" }
::Qor::Ptr<::RuzizuVE::NetworkScope> VS::newNetworkScope(::Qor::Name key, ::RuzizuVE::VsDataType type) {
    // The key can be moved since create() is the last use of it, in contrast to networkScopeIs(),
    // which needs it twice.
    return ::RuzizuVE::detail::Collection<::RuzizuVE::NetworkScope>::create(*this, networkScope_, 260, std::move(key), type);
}
::Qor::Ptr<::RuzizuVE::NetworkScope> VS::networkScopeIs(::Qor::Name key, ::RuzizuVE::VsDataType type) {
    // The same rule as for the other collections: at most one member per key, with the first one
    // kept.
    if (::RuzizuVE::NetworkScope* m = networkScope_[key]) return ::RuzizuVE::detail::Collection<::RuzizuVE::NetworkScope>::same(m, type);
    ::Qor::Ptr<::RuzizuVE::NetworkScope> m = ::RuzizuVE::detail::Collection<::RuzizuVE::NetworkScope>::insert(*this, networkScope_, 260, key, type);
    // Reached only when the key was new, because the line above the insertion has returned
    // otherwise.
    networkScopeNotify(key);
    return m;
}
::Qor::Ptr<::RuzizuVE::NetworkScope> VS::networkScope(::Qor::Name key) const {
    return ::Qor::Ptr<::RuzizuVE::NetworkScope>(networkScope_[key]);
}
::Qor::Ptr<::RuzizuVE::NetworkScope> VS::networkScopeDel(::Qor::Name key) {
    // Removing a scope here does not touch the segments that mention it, because they store its
    // name as text.
    return ::RuzizuVE::detail::Collection<::RuzizuVE::NetworkScope>::del(networkScope_, key,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::networkScopeNotify));
}
::Qor::Ptr<::RuzizuVE::NetworkScope> VS::networkScopeDel(::Qor::HashMap<::RuzizuVE::NetworkScope, ::Qor::Name, ::RuzizuVE::NetworkScope>::Iterator& it) {
    return ::RuzizuVE::detail::Collection<::RuzizuVE::NetworkScope>::del(networkScope_, it,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::networkScopeNotify));
}
// The removal itself rather than a call of the exported networkScopeDel, which the
// compiler may not inline: it could be interposed.
void VS::networkScopeDelAll() {
    // The member function pointer chosen here decides which attribute is announced; a copy of this
    // function for another collection must change it along with the map.
    auto const notify = ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::networkScopeNotify);
    ::RuzizuVE::detail::qorDelAll(*this, networkScope_, [this, &notify](auto& it) {
        ::RuzizuVE::detail::Collection<::RuzizuVE::NetworkScope>::del(networkScope_, it, notify).release();
    });
}
// Reports under 260 with the scope's key. Changes inside a scope, such as its cluster set, are
// reported by the scope and not through this function.
void VS::networkScopeNotify(::Qor::Name key) {
    if (qorNotifieeList().count() == 0) return;
    ::RuzizuVE::detail::qorNotify<VS::NotifieeConst>(qorNotifieeList(), 260, [&key](VS::NotifieeConst& n) {
        ::RuzizuVE::detail::qorHook<::RuzizuVE::detail::Hook<VS::NotifieeConst, ::Qor::Name>(&VS::NotifieeConst::onNetworkScope)>(n, key);
    });
}
// { kind = "collection", id = 261, name = "vniRange", member = "::RuzizuVE::VniRange" }
::Qor::Ptr<::RuzizuVE::VniRange> VS::newVniRange(::Qor::Name key, ::RuzizuVE::VsDataType type) {
    // The id 261 belongs to vniRange in this class; in VsDataModel the same number is the
    // revision.
    return ::RuzizuVE::detail::Collection<::RuzizuVE::VniRange>::create(*this, vniRange_, 261, std::move(key), type);
}
::Qor::Ptr<::RuzizuVE::VniRange> VS::vniRangeIs(::Qor::Name key, ::RuzizuVE::VsDataType type) {
    // No overlap test takes place here: ranges are told apart by key, so two ranges with different
    // names are two members whatever their bounds.
    if (::RuzizuVE::VniRange* m = vniRange_[key]) return ::RuzizuVE::detail::Collection<::RuzizuVE::VniRange>::same(m, type);
    ::Qor::Ptr<::RuzizuVE::VniRange> m = ::RuzizuVE::detail::Collection<::RuzizuVE::VniRange>::insert(*this, vniRange_, 261, key, type);
    // Follows the insertion, so the range can be looked up from within the callback.
    vniRangeNotify(key);
    return m;
}
::Qor::Ptr<::RuzizuVE::VniRange> VS::vniRange(::Qor::Name key) const {
    return ::Qor::Ptr<::RuzizuVE::VniRange>(vniRange_[key]);
}
::Qor::Ptr<::RuzizuVE::VniRange> VS::vniRangeDel(::Qor::Name key) {
    // Unlike the del functions of the keyed sets, which return a bool, this hands back the member
    // object itself.
    return ::RuzizuVE::detail::Collection<::RuzizuVE::VniRange>::del(vniRange_, key,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::vniRangeNotify));
}
::Qor::Ptr<::RuzizuVE::VniRange> VS::vniRangeDel(::Qor::HashMap<::RuzizuVE::VniRange, ::Qor::Name, ::RuzizuVE::VniRange>::Iterator& it) {
    return ::RuzizuVE::detail::Collection<::RuzizuVE::VniRange>::del(vniRange_, it,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::vniRangeNotify));
}
// The removal itself rather than a call of the exported vniRangeDel, which the
// compiler may not inline: it could be interposed.
void VS::vniRangeDelAll() {
    // Needed for the whole of qorDelAll(), which is why it is not a temporary inside the lambda.
    auto const notify = ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::vniRangeNotify);
    ::RuzizuVE::detail::qorDelAll(*this, vniRange_, [this, &notify](auto& it) {
        ::RuzizuVE::detail::Collection<::RuzizuVE::VniRange>::del(vniRange_, it, notify).release();
    });
}
void VS::vniRangeNotify(::Qor::Name key) {
    if (qorNotifieeList().count() == 0) return;
    ::RuzizuVE::detail::qorNotify<VS::NotifieeConst>(qorNotifieeList(), 261, [&key](VS::NotifieeConst& n) {
        ::RuzizuVE::detail::qorHook<::RuzizuVE::detail::Hook<VS::NotifieeConst, ::Qor::Name>(&VS::NotifieeConst::onVniRange)>(n, key);
    });
}
// { kind = "collection", id = 262, name = "vxlanSegment", member = "::RuzizuVE::VxlanSegment" }
::Qor::Ptr<::RuzizuVE::VxlanSegment> VS::newVxlanSegment(::Qor::Name key, ::RuzizuVE::VsDataType type) {
    // Ownership is set up by the helper, which receives this VS as its first argument; the caller
    // merely gets a pointer to the new segment.
    return ::RuzizuVE::detail::Collection<::RuzizuVE::VxlanSegment>::create(*this, vxlanSegment_, 262, std::move(key), type);
}
::Qor::Ptr<::RuzizuVE::VxlanSegment> VS::vxlanSegmentIs(::Qor::Name key, ::RuzizuVE::VsDataType type) {
    // A segment found under the key is returned with its current VNI and mode, so a caller that
    // wants a fresh one has to delete the old one first.
    if (::RuzizuVE::VxlanSegment* m = vxlanSegment_[key]) return ::RuzizuVE::detail::Collection<::RuzizuVE::VxlanSegment>::same(m, type);
    ::Qor::Ptr<::RuzizuVE::VxlanSegment> m = ::RuzizuVE::detail::Collection<::RuzizuVE::VxlanSegment>::insert(*this, vxlanSegment_, 262, key, type);
    // At this point the segment has its defaults, with no VNI and the multicast mode, until the
    // caller sets them through the returned pointer.
    vxlanSegmentNotify(key);
    return m;
}
::Qor::Ptr<::RuzizuVE::VxlanSegment> VS::vxlanSegment(::Qor::Name key) const {
    // Gives the caller a counted pointer, so a segment that is deleted from the VS meanwhile stays
    // usable for as long as it is held.
    return ::Qor::Ptr<::RuzizuVE::VxlanSegment>(vxlanSegment_[key]);
}
::Qor::Ptr<::RuzizuVE::VxlanSegment> VS::vxlanSegmentDel(::Qor::Name key) {
    // The key is enough to find the entry, and the callback brings in the notification under 262.
    return ::RuzizuVE::detail::Collection<::RuzizuVE::VxlanSegment>::del(vxlanSegment_, key,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::vxlanSegmentNotify));
}
::Qor::Ptr<::RuzizuVE::VxlanSegment> VS::vxlanSegmentDel(::Qor::HashMap<::RuzizuVE::VxlanSegment, ::Qor::Name, ::RuzizuVE::VxlanSegment>::Iterator& it) {
    return ::RuzizuVE::detail::Collection<::RuzizuVE::VxlanSegment>::del(vxlanSegment_, it,
        ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::vxlanSegmentNotify));
}
// The removal itself rather than a call of the exported vxlanSegmentDel, which the
// compiler may not inline: it could be interposed.
void VS::vxlanSegmentDelAll() {
    // Bound to vxlanSegmentNotify(), so the observers receive one call for each deleted segment.
    auto const notify = ::RuzizuVE::detail::qorRemovalNotify(*this, &VS::vxlanSegmentNotify);
    ::RuzizuVE::detail::qorDelAll(*this, vxlanSegment_, [this, &notify](auto& it) {
        ::RuzizuVE::detail::Collection<::RuzizuVE::VxlanSegment>::del(vxlanSegment_, it, notify).release();
    });
}
void VS::vxlanSegmentNotify(::Qor::Name key) {
    // Stops before the lambda is handed out when the observer list is empty; this makes filling a
    // VS that nobody watches cheap.
    if (qorNotifieeList().count() == 0) return;
    ::RuzizuVE::detail::qorNotify<VS::NotifieeConst>(qorNotifieeList(), 262, [&key](VS::NotifieeConst& n) {
        ::RuzizuVE::detail::qorHook<::RuzizuVE::detail::Hook<VS::NotifieeConst, ::Qor::Name>(&VS::NotifieeConst::onVxlanSegment)>(n, key);
    });
}
// The type object's pointer: null at load, set once, never cleared.
namespace {
::Qor::QorType* qorTypeOf_VS = nullptr;
}  // namespace
::Qor::QorType* VS::_fwkType() {
    return ::RuzizuVE::detail::qorTypeObject<VS::_Type>(qorTypeOf_VS, &qorInitVeredeVsTypes, true);
}
::Qor::QorType* VS::fwkType() const { return _fwkType(); }
::Qor::String8 VS::attributeString(::Qor::AttributeId id) const {
    // The ids name whole collections. They must equal those passed to insert(), to the notify
    // functions and to the registration, or observers would hear of the wrong collection.
    switch (id) {
    case 258:
        return ::Qor::String8("cluster");
    case 259:
        return ::Qor::String8("multicastAddrRange");
    case 260:
        return ::Qor::String8("networkScope");
    case 261:
        return ::Qor::String8("vniRange");
    case 262:
        return ::Qor::String8("vxlanSegment");
    default:
        return QorBase::attributeString(id);
    }
}
// The type object of the container. It creates a VS from a name alone, as VsConfig's does, because
// neither constructor asks for more.
class VS::_Type : public ::Qor::QorType {
public:
    // The base type's object comes first, before the name is built.
    _Type() : _Type(QorBase::_fwkType()) {}
    ~_Type() override;
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Name const& name, ::Qor::Dir* dir) const override {
        (void)dir;
        // Yields an empty VS; its members arrive afterwards through the collection functions. The
        // directory argument plays no part.
        return ::Qor::newCounted<VS>(name);
    }
    using ::Qor::QorType::genericIf;
    ::Qor::Ptr<::Qor::GenericIf> genericIf_(::Qor::PtrInterface* object, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<VS>(object, isConst);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::String8 const& text, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIf<VS>(text, isConst);
    }
    // An entity announced by a peer on the attribute log (attrlog/).
    ::Qor::Ptr<::Qor::Entity> newEntity(::Qor::Ptr<::Qor::NboAttrLog::In> const& in,
                                        ::Qor::PtrInterface::NotifieeConst::Qor_BitSet bits,
                                        unsigned int n, ::Qor::PtrInterface* entry) const override {
        return ::RuzizuVE::detail::qorNewEntityFromLog<VS>(in, bits, n, entry);
    }
    ::Qor::Ptr<::Qor::GenericIf> genericIf(::Qor::GenericIf const* args, bool isConst) const override {
        return ::RuzizuVE::detail::qorEntityGenericIfOfList<VS>(args, isConst);
    }
    void childAttrLogIs(::Qor::Ptr<::Qor::QorAttr const> const& attr,
                        ::Qor::Ptr<::Qor::PtrInterface> const& child,
                        ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) const override {
        ::RuzizuVE::detail::qorChildAttrLogIs<VS>(*this, attr, child, out);
    }

private:
    explicit _Type(::Qor::QorType* base) : ::Qor::QorType(::Qor::Name("VS"), nullptr, base, {}) {}
};
VS::_Type::~_Type() = default;
namespace {
// Five collections and the closing null, hence the 5 in the module table.
constexpr char const* qorOwnNames_VS[] = {"cluster", "multicastAddrRange", "networkScope", "vniRange", "vxlanSegment", nullptr};
constexpr bool qorIsRoot_VS = true;
constexpr bool qorIsRecord_VS = false;
static_assert(qorIsRoot_VS == std::is_same_v<VS::QorBase, ::Qor::Entity>);
static_assert(qorIsRecord_VS == (::RuzizuVE::detail::qorIsRecordFamily<VS> && !qorIsRoot_VS));
// Each collection is registered with the type object of its member class, so this call also
// creates the five member types, and VsDataModel's with them, if they do not exist yet. No
// collection is therefore registered with a null member type, even when VS is the first type asked
// for.
void qorRegister_VS(::Qor::IntrospectionReactor& reactor) {
    ::Qor::QorType* const qorType = VS::_fwkType();
    ::RuzizuVE::detail::qorRegisterEntityHead(reactor, qorType, sizeof(VS), qorIsRoot_VS,
                                              ::RuzizuVE::detail::qorIsRecordFamily<VS>);
    ::RuzizuVE::detail::qorCreateCollection(reactor, qorType,
        "cluster", ::RuzizuVE::Cluster::_fwkType(), 258);
    ::RuzizuVE::detail::qorCreateCollection(reactor, qorType,
        "multicastAddrRange", ::RuzizuVE::MulticastAddrRange::_fwkType(), 259);
    ::RuzizuVE::detail::qorCreateCollection(reactor, qorType,
        "networkScope", ::RuzizuVE::NetworkScope::_fwkType(), 260);
    ::RuzizuVE::detail::qorCreateCollection(reactor, qorType,
        "vniRange", ::RuzizuVE::VniRange::_fwkType(), 261);
    ::RuzizuVE::detail::qorCreateCollection(reactor, qorType,
        "vxlanSegment", ::RuzizuVE::VxlanSegment::_fwkType(), 262);
    reactor.handleScopeExit();
}
}  // namespace
// VS is the third root type, so it needs its own set of these forwarding functions.
void VS::zeroReferencesIs(bool) { ::RuzizuVE::detail::qorZeroReferencesIs(*this); }
void VS::isNondestructingIs(bool b) { ::RuzizuVE::detail::qorIsNondestructingIs(*this, b); }
VS::NotifieeConst::~NotifieeConst() { ::RuzizuVE::detail::RootNotifieeOps<VS>::destroy(*this); }
void VS::NotifieeConst::isRegisteredNotifieeIs(bool b) const {
    ::RuzizuVE::detail::RootNotifieeOps<VS>::isRegisteredNotifieeIs(*this, b);
}
void VS::NotifieeConst::notifierIs(::Qor::Ptr<::Qor::PtrInterface const> const& p) {
    ::RuzizuVE::detail::RootNotifieeOps<VS>::notifierIs(*this, p);
}
::Qor::Name VS::NotifieeConst::name() const {
    return ::RuzizuVE::detail::RootNotifieeOps<VS>::name(*this);
}
// Returns a counted pointer to a new, empty VS. The name was taken by value, so moving it saves a
// copy.
VS::Ptr vSFactory(::Qor::Name name) { return ::Qor::newCounted<VS>(std::move(name)); }
// ---- end generated: type VS ----

// ---- generated: module ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// What the module runs at load, in module order (priority), and keeps: its
// attribute-descriptor cache and its names in the .qor.type section.
namespace {
// The order matters: the enums come before the classes that use them, VsDataModel before its
// derived records, and VS after its member types. Each row holds the functions that fetch and
// register the type, then its own names with their count, the two flags and a helper instance. The
// counts leave out the closing null, as with 6 for the seven entries of VxlanSegment. Enums have
// no names of this kind and pass null and 0.
constexpr ::RuzizuVE::detail::QorModuleType qorModuleTypes[] = {
    {"VsDataType", &_fwkType_VsDataType, &qorRegister_VsDataType, nullptr, 0, false, false, nullptr},
    {"ControlPlaneMode", &_fwkType_ControlPlaneMode, &qorRegister_ControlPlaneMode, nullptr, 0, false, false, nullptr},
    {"VsDataModel", &VsDataModel::_fwkType, &qorRegister_VsDataModel, qorOwnNames_VsDataModel, 4, qorIsRoot_VsDataModel, qorIsRecord_VsDataModel, &::RuzizuVE::detail::qorForcePointerAccess<VsDataModel>},
    {"Cluster", &Cluster::_fwkType, &qorRegister_Cluster, qorOwnNames_Cluster, 3, qorIsRoot_Cluster, qorIsRecord_Cluster, &::RuzizuVE::detail::qorForcePointerAccess<Cluster>},
    {"MulticastAddrRange", &MulticastAddrRange::_fwkType, &qorRegister_MulticastAddrRange, qorOwnNames_MulticastAddrRange, 3, qorIsRoot_MulticastAddrRange, qorIsRecord_MulticastAddrRange, &::RuzizuVE::detail::qorForcePointerAccess<MulticastAddrRange>},
    {"NetworkScope", &NetworkScope::_fwkType, &qorRegister_NetworkScope, qorOwnNames_NetworkScope, 3, qorIsRoot_NetworkScope, qorIsRecord_NetworkScope, &::RuzizuVE::detail::qorForcePointerAccess<NetworkScope>},
    {"VniRange", &VniRange::_fwkType, &qorRegister_VniRange, qorOwnNames_VniRange, 3, qorIsRoot_VniRange, qorIsRecord_VniRange, &::RuzizuVE::detail::qorForcePointerAccess<VniRange>},
    {"VxlanSegment", &VxlanSegment::_fwkType, &qorRegister_VxlanSegment, qorOwnNames_VxlanSegment, 6, qorIsRoot_VxlanSegment, qorIsRecord_VxlanSegment, &::RuzizuVE::detail::qorForcePointerAccess<VxlanSegment>},
    {"VsConfig", &VsConfig::_fwkType, &qorRegister_VsConfig, qorOwnNames_VsConfig, 3, qorIsRoot_VsConfig, qorIsRecord_VsConfig, &::RuzizuVE::detail::qorForcePointerAccess<VsConfig>},
    {"VS", &VS::_fwkType, &qorRegister_VS, qorOwnNames_VS, 5, qorIsRoot_VS, qorIsRecord_VS, &::RuzizuVE::detail::qorForcePointerAccess<VS>},
};
// Must equal the number of rows. It also fixes the size of qorSectionNames, so a type added to one
// list has to be added to the other.
constexpr std::size_t qorModuleTypeCount = 10;
// The slot count is declared elsewhere as a constant, while the table determines how many are
// needed. If a type gains an attribute and the constant does not follow, the build stops here and
// the cache cannot be too short.
static_assert(::RuzizuVE::detail::qorCacheCount(qorModuleTypes) == detail::qorAttrCacheSlotsVeredeVsTypes);
// Passed by name to qorRegisterModule() on every call, which gives the helper a place to remember
// that the work is done. It has a constant initialiser, so it reads false even for a call made
// very early during start-up.
bool qorRegistered = false;
::Qor::QorAttr* qorAttrCache[detail::qorAttrCacheSlotsVeredeVsTypes] = {};
// Lower priorities are initialised first, so the standard streams are ready at 1003 before
// qorStart runs at 1004. Without this object, code reached from the start-up could write to a
// stream that has not been constructed yet.
std::ios_base::Init qorStreamInit __attribute__((init_priority(1003)));
// A single static object whose constructor starts the module at load. With an explicit priority it
// runs ahead of ordinary static objects, which may therefore use the types from their own
// constructors.
struct QorStart {
    QorStart() {
        ::RuzizuVE::detail::qorStartModule(qorModuleTypes, qorModuleTypeCount, qorAttrCache, detail::qorAttrCacheSlotsVeredeVsTypes,
                                           &qorInitVeredeVsTypes);
    }
} qorStart __attribute__((init_priority(1004)));
// The qualified names in the order of the module table. The array size is fixed: an extra name
// does not compile, while a missing one would leave an empty entry at the end.
constexpr std::array<std::string_view, qorModuleTypeCount> qorSectionNames{"RuzizuVE::VsDataType", "RuzizuVE::ControlPlaneMode", "RuzizuVE::VsDataModel", "RuzizuVE::Cluster", "RuzizuVE::MulticastAddrRange", "RuzizuVE::NetworkScope", "RuzizuVE::VniRange", "RuzizuVE::VxlanSegment", "RuzizuVE::VsConfig", "RuzizuVE::VS"};
// Nothing in the code refers to this object, so the used and retain attributes are needed to keep
// the compiler and the linker from dropping it. constinit makes sure that the bytes are in the
// binary itself and not written at start-up, so the names can be read from the file. The alignment
// of 1 prevents padding in front of the data.
[[gnu::section(".qor.type"), gnu::used, gnu::retain, gnu::aligned(1)]] constinit
    ::RuzizuVE::detail::QorTypeSection<::RuzizuVE::detail::qorTypeSectionSize(qorSectionNames)> qorTypeSection =
        ::RuzizuVE::detail::qorTypeSection<::RuzizuVE::detail::qorTypeSectionSize(qorSectionNames)>(
            qorSectionNames);
// May be reached by two routes, from qorStart at load or through a _fwkType() call made earlier,
// so it has to bear repeated calls. The flag is what lets the helper recognise them.
void qorInitVeredeVsTypes() {
    ::RuzizuVE::detail::qorRegisterModule(qorRegistered, qorModuleTypes, qorModuleTypeCount);
}
}  // namespace
namespace detail {
::Qor::QorAttr* const* qorAttrCacheVeredeVsTypes() { return qorAttrCache; }
}  // namespace detail
// For the tests, which hold the slots to the registry's descriptors.
namespace testing {
// Returns the same array as the function in detail, with the export macro added so that code
// outside the library can link to it. The return type makes the slots read-only to the caller,
// though not the descriptors they point at, and a slot is null until it has been filled.
RUZIZUVE_EXPORTED ::Qor::QorAttr* const* qorAttrCacheVeredeVsTypes() { return qorAttrCache; }
}  // namespace testing
// ---- end generated: module ----

}  // namespace RuzizuVE
