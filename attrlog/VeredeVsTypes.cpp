// The blocks between "generated" lines are written by scripts/generate from
// schema/VeredeVsTypes.toml: the per-type facts the adapter macros below are handed.
#include "RuzizuVE/attrlog/VeredeVsTypes.h"
#include "RuzizuVE/attrlog/VsSupport.h"

namespace RuzizuVE {

namespace detail {
// Builds the attribute-log adapters for VsDataModel, the types derived from it, VsConfig and VS.
// Each type gets its adapter from a run of macros; a derived type names VsDataModel's adapter and
// output state as its base and keeps its own dirty bits in qorDirtyBitSet1, beside the base's
// qorDirtyBitSet0. VS is partly written out by hand, because its attributes 258 to 262 are
// collections keyed by name. For each of these a SaKeyed traits struct ties the shared templates
// to the adapter's own members, so notifications, transactions, inbound records and remounts pick
// a collection's traits first and then run common code.
RUZIZUVE_SA_STAGES_ROOT(VsDataModel)
RUZIZUVE_SA_STAGES_DERIVED(Cluster)
RUZIZUVE_SA_STAGES_DERIVED(MulticastAddrRange)
RUZIZUVE_SA_STAGES_DERIVED(NetworkScope)
RUZIZUVE_SA_STAGES_DERIVED(VniRange)
RUZIZUVE_SA_STAGES_DERIVED(VxlanSegment)
RUZIZUVE_SA_STAGES_ROOT(VsConfig)
RUZIZUVE_SA_STAGES_ROOT(VS)
}  // namespace detail

// Joins the inbound cases of VsDataModel with those of T, so that one adapter can take both its
// inherited and its own attributes. T is pasted onto RUZIZUVE_TABLE_, so it must be the bare type
// name: Cluster gives RUZIZUVE_TABLE_Cluster, while a qualified name would not form a valid macro
// name. The two sets of ids share one list and must stay apart; the text handlers below use 259
// and 260 for VsDataModel and 386 upwards for the derived types.
#define RUZIZUVE_SA_RECORD_CASES(T)                                                              \
    RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_VsDataModel) RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_##T)

// As the root of the model types, VsDataModel names the framework's own classes as its bases:
// StreamAdapter for the stages, Entity's adapter for transactions and replay. The derived types
// below name VsDataModel::QorNboAttrLogSa in those places, which is how their work reaches the
// attributes declared here. A new derived type has to follow the same pattern and use
// qorDirtyBitSet1, since qorDirtyBitSet0 is already taken by this level.
RUZIZUVE_SA_DEFINE_HOOKS(VsDataModel)
RUZIZUVE_SA_DEFINE_ROOT(VsDataModel)
RUZIZUVE_SA_DEFINE_FLOWOUT(VsDataModel, ::Qor::NboAttrLog::FlowOut, qorDirtyBitSet0)
RUZIZUVE_SA_DEFINE_STAGES(VsDataModel, ::Qor::StreamAdapter)
RUZIZUVE_SA_DEFINE_INBOUND(VsDataModel, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_VsDataModel))
RUZIZUVE_SA_DEFINE_TRANSACTION(VsDataModel, ::Qor::Entity::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(VsDataModel, ::Qor::Entity::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_ROOT_CASES(VsDataModel))
// ---- generated: adapter handlers VsDataModel ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// { kind = "stored", id = 259, name = "displayName", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
bool VsDataModel::QorNboAttrLogSa::qorHandleDisplayNameSerialize() {
    // The handler does no work of its own: it hands the adapter and the attribute's id to the
    // type's stage function and returns that function's bool unchanged. The id is a plain number
    // that the compiler cannot check against the method's name, so it must agree with the schema
    // line above.
    return qorSaStage_VsDataModel(*this, 259);
}
// { kind = "stored", id = 260, name = "desc", type = "::Qor::String8", default = "::Qor::String8()", virtual = true }
bool VsDataModel::QorNboAttrLogSa::qorHandleDescSerialize() {
    // Only the id sets this body apart from the one for displayName. With 259 here the code would
    // still compile, but a request to serialize desc would stage displayName.
    return qorSaStage_VsDataModel(*this, 260);
}
// ---- end generated: adapter handlers VsDataModel ----

RUZIZUVE_SA_DEFINE_HOOKS(Cluster)
RUZIZUVE_SA_DEFINE_DERIVED(Cluster, VsDataModel)
RUZIZUVE_SA_DEFINE_FLOWOUT(Cluster, VsDataModel::QorNboAttrLogSa::FlowOut, qorDirtyBitSet1)
RUZIZUVE_SA_DEFINE_STAGES(Cluster, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_INBOUND(Cluster, RUZIZUVE_SA_RECORD_CASES(Cluster))
RUZIZUVE_SA_DEFINE_TRANSACTION(Cluster, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(Cluster, VsDataModel::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_CASES(RUZIZUVE_TABLE_Cluster))
// ---- generated: adapter handlers Cluster ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// { kind = "stored", id = 386, name = "dvs", type = "::Qor::String8", default = "::Qor::String8()" }
bool Cluster::QorNboAttrLogSa::qorHandleDvsSerialize() {
    // Ids are unique only along one line of inheritance. 386 means dvs in Cluster but dataCenter
    // in NetworkScope, so the id has to go to the stage function of the same type as the adapter.
    return qorSaStage_Cluster(*this, 386);
}
// { kind = "stored", id = 387, name = "datacenter", type = "::Qor::String8", default = "::Qor::String8()" }
bool Cluster::QorNboAttrLogSa::qorHandleDatacenterSerialize() {
    // 387 is a single stored text here, whereas in NetworkScope the same number is the keyed
    // cluster set, which has separate handlers for one member and for the whole collection.
    return qorSaStage_Cluster(*this, 387);
}
// ---- end generated: adapter handlers Cluster ----

RUZIZUVE_SA_DEFINE_HOOKS(MulticastAddrRange)
RUZIZUVE_SA_DEFINE_DERIVED(MulticastAddrRange, VsDataModel)
RUZIZUVE_SA_DEFINE_FLOWOUT(MulticastAddrRange, VsDataModel::QorNboAttrLogSa::FlowOut, qorDirtyBitSet1)
RUZIZUVE_SA_DEFINE_STAGES(MulticastAddrRange, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_INBOUND(MulticastAddrRange, RUZIZUVE_SA_RECORD_CASES(MulticastAddrRange))
RUZIZUVE_SA_DEFINE_REPLAY(MulticastAddrRange, VsDataModel::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_CASES(RUZIZUVE_TABLE_MulticastAddrRange))

// The keyed set's transaction (387) is issued as the adapter is built and
// as its sync mode changes.
RUZIZUVE_SA_DEFINE_HOOKS(NetworkScope)
RUZIZUVE_SA_DEFINE_DERIVED(NetworkScope, VsDataModel, 387)
RUZIZUVE_SA_DEFINE_FLOWOUT(NetworkScope, VsDataModel::QorNboAttrLogSa::FlowOut, qorDirtyBitSet1)
// onCluster, qorHandleClusterSerializeSing, qorHandleClusterSerializeColl.
RUZIZUVE_SA_DEFINE_KEYED(NetworkScope, Cluster, cluster, 387)
RUZIZUVE_SA_DEFINE_STAGES(NetworkScope, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_INBOUND(NetworkScope, RUZIZUVE_SA_RECORD_CASES(NetworkScope))
RUZIZUVE_SA_DEFINE_TRANSACTION(NetworkScope, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(NetworkScope, VsDataModel::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_CASES(RUZIZUVE_TABLE_NetworkScope))
// ---- generated: adapter handlers NetworkScope ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// { kind = "stored", id = 386, name = "dataCenter", type = "::Qor::String8", default = "::Qor::String8()" }
bool NetworkScope::QorNboAttrLogSa::qorHandleDataCenterSerialize() {
    // This is the only plain text handler NetworkScope adds. Its other attribute seen here, 387,
    // is keyed and gets its handlers from RUZIZUVE_SA_DEFINE_KEYED above, so it needs none in this
    // block.
    return qorSaStage_NetworkScope(*this, 386);
}
// ---- end generated: adapter handlers NetworkScope ----

RUZIZUVE_SA_DEFINE_HOOKS(VniRange)
RUZIZUVE_SA_DEFINE_DERIVED(VniRange, VsDataModel)
RUZIZUVE_SA_DEFINE_FLOWOUT(VniRange, VsDataModel::QorNboAttrLogSa::FlowOut, qorDirtyBitSet1)
RUZIZUVE_SA_DEFINE_STAGES(VniRange, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_INBOUND(VniRange, RUZIZUVE_SA_RECORD_CASES(VniRange))
RUZIZUVE_SA_DEFINE_REPLAY(VniRange, VsDataModel::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_CASES(RUZIZUVE_TABLE_VniRange))

RUZIZUVE_SA_DEFINE_HOOKS(VxlanSegment)
RUZIZUVE_SA_DEFINE_DERIVED(VxlanSegment, VsDataModel, 390)
RUZIZUVE_SA_DEFINE_FLOWOUT(VxlanSegment, VsDataModel::QorNboAttrLogSa::FlowOut, qorDirtyBitSet1)
// onDvsPortGroup, qorHandleDvsPortGroupSerializeSing, qorHandleDvsPortGroupSerializeColl.
RUZIZUVE_SA_DEFINE_KEYED(VxlanSegment, DvsPortGroup, dvsPortGroup, 390)
RUZIZUVE_SA_DEFINE_STAGES(VxlanSegment, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_INBOUND(VxlanSegment, RUZIZUVE_SA_RECORD_CASES(VxlanSegment))
RUZIZUVE_SA_DEFINE_TRANSACTION(VxlanSegment, VsDataModel::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(VxlanSegment, VsDataModel::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_CASES(RUZIZUVE_TABLE_VxlanSegment))
// ---- generated: adapter handlers VxlanSegment ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// { kind = "stored", id = 389, name = "networkScope", type = "::Qor::String8", default = "::Qor::String8()" }
bool VxlanSegment::QorNboAttrLogSa::qorHandleNetworkScopeSerialize() {
    // networkScope is held as text, so it is staged like any other string, while the port groups
    // under 390 go through the keyed handlers.
    return qorSaStage_VxlanSegment(*this, 389);
}
// ---- end generated: adapter handlers VxlanSegment ----

RUZIZUVE_SA_DEFINE_HOOKS(VsConfig)
RUZIZUVE_SA_DEFINE_ROOT(VsConfig)
RUZIZUVE_SA_DEFINE_FLOWOUT(VsConfig, ::Qor::NboAttrLog::FlowOut, qorDirtyBitSet0)
RUZIZUVE_SA_DEFINE_STAGES(VsConfig, ::Qor::StreamAdapter)
RUZIZUVE_SA_DEFINE_INBOUND(VsConfig, RUZIZUVE_SA_INBOUND_CASES(RUZIZUVE_TABLE_VsConfig))
RUZIZUVE_SA_DEFINE_TRANSACTION(VsConfig, ::Qor::Entity::QorNboAttrLogSa)
RUZIZUVE_SA_DEFINE_REPLAY(VsConfig, ::Qor::Entity::QorNboAttrLogSa,
                          RUZIZUVE_SA_NOTIFY_ROOT_CASES(VsConfig))
// ---- generated: adapter handlers VsConfig ----
// From schema/VeredeVsTypes.toml by scripts/generate: edit the schema, not this block.
// { kind = "stored", id = 258, name = "url", type = "::Qor::String8", default = "::Qor::String8()" }
bool VsConfig::QorNboAttrLogSa::qorHandleUrlSerialize() {
    // VsConfig does not derive from VsDataModel, so its ids may start at 258 and reuse numbers
    // found there without a clash.
    return qorSaStage_VsConfig(*this, 258);
}
// { kind = "stored", id = 259, name = "username", type = "::Qor::String8", default = "::Qor::String8()" }
bool VsConfig::QorNboAttrLogSa::qorHandleUsernameSerialize() {
    // 259 is username here and displayName in VsDataModel; the suffix of the stage function
    // decides which meaning applies.
    return qorSaStage_VsConfig(*this, 259);
}
// { kind = "stored", id = 260, name = "password", type = "::Qor::String8", default = "::Qor::String8()" }
bool VsConfig::QorNboAttrLogSa::qorHandlePasswordSerialize() {
    return qorSaStage_VsConfig(*this, 260);
}
// ---- end generated: adapter handlers VsConfig ----

// What the templates know of collection x (identifier id, member type X) of
// VS, and the adapter's members for it.
#define RUZIZUVE_SA_DEFINE_VS_COLLECTION(X, x, id)                                               \
    namespace detail {                                                                           \
    template <>                                                                                  \
    struct SaKeyed<VS, id> {                                                                     \
        using Owner = VS;                                                                        \
        using Member = X;                                                                        \
        using MemberSa = X::QorNboAttrLogSa;                                                     \
        using Key = ::Qor::Name;                                                                 \
        using Map = ::Qor::HashMap<X, ::Qor::Name, X>;                                           \
        using FlowOut = VS::QorNboAttrLogSa::FlowOut;                                            \
        static constexpr bool members = true;                                                    \
        static constexpr ::Qor::AttributeId aid = id;                                            \
        static constexpr char const* attrName = #x;                                              \
        static Map const& set(VS const& vs) noexcept { return vs.x##Map(); }                     \
        static ::Qor::Ptr<X> find(VS const& vs, ::Qor::Name const& n) { return vs.x(n); }       \
        static ::Qor::Ptr<X> create(VS& vs, ::Qor::Name const& n, VsDataType t) {               \
            return vs.x##Is(n, t);                                                               \
        }                                                                                        \
        static ::Qor::Ptr<X> del(VS& vs, ::Qor::Name const& n) { return vs.x##Del(n); }         \
        static auto& dirty(SaFlowOutBase& fo) noexcept {                                         \
            return static_cast<FlowOut&>(fo).qorIs##X##Dirty();                                  \
        }                                                                                        \
        static void dirtyIs(SaFlowOutBase& fo, ::Qor::Name const& n) {                           \
            static_cast<FlowOut&>(fo).qorIs##X##DirtyIs(n, true);                                \
        }                                                                                        \
        static bool dirtyDel(SaFlowOutBase& fo, ::Qor::Name const& n) {                          \
            return static_cast<FlowOut&>(fo).qorIs##X##DirtyDel(n);                              \
        }                                                                                        \
        static void sing(SaBase& sa, ::Qor::Name const& n, X const* m) {                         \
            static_cast<VS::QorNboAttrLogSa&>(sa).qorHandle##X##SerializeSing(                   \
                n, ::Qor::Ptr<X>(const_cast<X*>(m)));                                            \
        }                                                                                        \
        static bool coll(SaBase& sa) {                                                           \
            return static_cast<VS::QorNboAttrLogSa&>(sa).qorHandle##X##SerializeColl();          \
        }                                                                                        \
        static void reactor(VS::QorNboAttrLogSa& sa, ::Qor::Name const& n) { sa.on##X(n); }      \
        static ::Qor::Ptr<MemberSa> adapterIs(VS::QorNboAttrLogSa& sa,                           \
                                              ::Qor::PtrInterface::NotifieeConst::Qor_BitSet b,  \
                                              ::Qor::Ptr<X> const& m, unsigned int n,            \
                                              ::Qor::Ptr<::Qor::NboAttrLog::Out> const& o,       \
                                              ::Qor::PtrInterface* p) {                          \
            return sa.x##NboAttrLogAdapterIs(b, m, n, o, p);                                     \
        }                                                                                        \
        static ::Qor::Ptr<MemberSa> adapterDel(VS::QorNboAttrLogSa& sa, ::Qor::Ptr<X> const& m) { \
            return sa.x##NboAttrLogAdapterDel(m);                                                \
        }                                                                                        \
    };                                                                                           \
    }                                                                                            \
    void VS::QorNboAttrLogSa::on##X(::Qor::Name name) {                                          \
        ::RuzizuVE::detail::qorVsReactor<::RuzizuVE::detail::SaKeyed<VS, id>>(*this, name);      \
    }                                                                                            \
    void VS::QorNboAttrLogSa::qorHandle##X##SerializeSing(::Qor::Name name,                      \
                                                          ::Qor::Ptr<X> const& member) {         \
        ::RuzizuVE::detail::qorVsWriter<::RuzizuVE::detail::SaKeyed<VS, id>>(*this, name, member); \
    }                                                                                            \
    bool VS::QorNboAttrLogSa::qorHandle##X##SerializeColl() {                                    \
        return ::RuzizuVE::detail::qorKeyedStage<::RuzizuVE::detail::SaKeyed<VS, id>>(*this);    \
    }                                                                                            \
    ::Qor::Ptr<X::QorNboAttrLogSa> VS::QorNboAttrLogSa::x##NboAttrLogAdapterIs(                  \
        Qor_BitSet bits, ::Qor::Ptr<X> const& member, unsigned int n,                            \
        ::Qor::Ptr<::Qor::NboAttrLog::Out> const&, ::Qor::PtrInterface* parent) {                \
        return ::RuzizuVE::detail::qorVsAdapterIs<::RuzizuVE::detail::SaKeyed<VS, id>>(          \
            *this, bits, member, n, parent);                                                     \
    }                                                                                            \
    ::Qor::Ptr<X::QorNboAttrLogSa> VS::QorNboAttrLogSa::x##NboAttrLogAdapterDel(                 \
        ::Qor::Ptr<X> const& member) {                                                           \
        return ::RuzizuVE::detail::qorVsAdapterDel<::RuzizuVE::detail::SaKeyed<VS, id>>(*this,   \
                                                                                       member);  \
    }                                                                                            \
    ::Qor::Ptr<X::QorNboAttrLogSa> VS::QorNboAttrLogSa::x##NboAttrLogAdapter(                    \
        ::Qor::Ptr<X const> const&) const {                                                      \
        return nullptr;                                                                          \
    }                                                                                            \
    ::Qor::Ptr<X::QorNboAttrLogSa> VS::QorNboAttrLogSa::x##NboAttrLogAdapter(                    \
        ::Qor::Ptr<X const> const&) {                                                            \
        return nullptr;                                                                          \
    }

// The five collections' transactions are issued as the adapter is built.
RUZIZUVE_SA_DEFINE_HOOKS(VS)
RUZIZUVE_SA_DEFINE_ROOT(VS, 258, 259, 260, 261, 262)
RUZIZUVE_SA_DEFINE_FLOWOUT(VS, ::Qor::NboAttrLog::FlowOut, qorDirtyBitSet0)
RUZIZUVE_SA_VS_COLLECTIONS(RUZIZUVE_SA_DEFINE_VS_COLLECTION)
RUZIZUVE_SA_DEFINE_STAGES(VS, ::Qor::StreamAdapter)

void VS::QorNboAttrLogSa::handleAttrDeserialization(::Qor::AttributeId aid,
                                                    DeserializationOptions options,
                                                    unsigned int size,
                                                    ::Qor::Ptr<::Qor::NboAttrLog::In> const& in) {
    // qorSaInbound is the routine shared by the adapters, and the lambda is the part that differs
    // for VS: it passes the record's context to qorVsInbound in place of the case list that the
    // macros generate for the other types. The lambda's result goes back to qorSaInbound, so it
    // must be returned and not dropped.
    detail::qorSaInbound<VS>(*this, aid, options, size, in,
                             [this](detail::SaInbound& c) { return detail::qorVsInbound(*this, c); });
}

// Offers qorSaTransaction two ways to deal with a transaction: sweep the collection that aid
// names, or pass the call on to the entity's base adapter. The count n matters only to the second
// way, which forwards aid, type and n as they came in.
void VS::QorNboAttrLogSa::handleAttrTransaction(::Qor::AttributeId aid, AttrTransactionType type,
                                                unsigned int n) {
    // Both callbacks capture by reference, so they may run only while this call is active. If the
    // helper stored one for later, its references to aid, type and n would dangle.
    detail::qorSaTransaction<VS>(
        *this, aid, type,
        [&](AttrTransactionType t) {
            ::Qor::Ptr<VS> const vs = notifier();
            // The adapter can outlive its entity. With no VS there is no collection to sweep, and
            // the dereference of vs below would be invalid.
            if (!vs) return;
            // Turns the runtime id into a compile-time type: for aid 260 the traits are
            // SaKeyed<VS, 260>. The argument k serves only to carry that type, since the traits
            // hold nothing but static members, and this is why decltype(k) is used throughout. The
            // sweep gets t, the type handed in by the helper, and not the outer type.
            detail::qorVsFor(aid, [&](auto k) { detail::qorVsSweep<decltype(k)>(*this, *vs, t); });
        },
        [&] { ::Qor::Entity::QorNboAttrLogSa::handleAttrTransaction(aid, type, n); });
}

// Runs the framework's own step first and then asks each collection to stage itself. The base call
// is qualified so that it does not dispatch back to this override and recurse.
void VS::QorNboAttrLogSa::qorInstantiateSerialize() {
    ::Qor::StreamAdapter::qorInstantiateSerialize();
    // coll leads through the adapter's SerializeColl member to qorKeyedStage. Its bool is
    // discarded on purpose: the lambda returns nothing, so a false from one collection cannot keep
    // the later ones from being staged.
    detail::qorVsEach([this](auto k) { (void)decltype(k)::coll(*this); });
}

// Sends a change in the entity to the matching reaction. For a collection's id, arg must point to
// the ::Qor::Name of the member concerned; since it arrives as void*, the compiler cannot check
// this, and a caller passing something else would cause undefined behaviour.
void VS::QorNboAttrLogSa::doNotification(::Qor::AttributeId aid, void* arg) {
    // This test has to come before the one for a null arg. The notification carries no member
    // name, so with the order reversed a null arg would make it vanish without onIsNondestructing
    // being called.
    if (aid == detail::qorIsNondestructingAid) {
        onIsNondestructing();
        return;
    }
    // From here on the id is taken to be a collection's, and without a name there is no member to
    // react to. Returning also keeps the cast below from dereferencing null.
    if (!arg) return;
    detail::qorVsFor(aid, [&](auto k) {
        // Builds a separate Name from the one arg points to, so the reactor does not depend on the
        // caller's object. The traits then call the adapter's on-method for that collection, which
        // runs qorVsReactor with the same traits.
        decltype(k)::reactor(*this, ::Qor::Name(*static_cast<::Qor::Name const*>(arg)));
    });
}

// The member adapters are looked for on the stream the adapter has after its
// own remount, and on the old stream as well, member by member in each
// collection's order, so that none of them goes on sending there (whoever
// mounted it); those it kept for members gone meanwhile go last.
void VS::QorNboAttrLogSa::doRemountSelf(::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    ::Qor::Ptr<QorNboAttrLogSa> const hold(this);
    ::Qor::Ptr<::Qor::NboAttrLog::Out> const old = nboAttrLogOut();
    ::Qor::Entity::QorNboAttrLogSa::doRemountSelf(out);
    ::Qor::Ptr<VS> const vs = notifier();
    // The steps above depend on their order: old is read before the base remount, because
    // afterwards nboAttrLogOut() gives the new stream. hold keeps a reference to the adapter while
    // its member adapters are being taken down.
    detail::qorVsEach([&](auto k) {
        using K = decltype(k);
        // The condition covers the loop alone. If the entity has gone there are no members to
        // walk, yet qorVsForgetAll below must still run to let go of the adapters kept for this
        // collection.
        if (vs)
            for (typename K::Map::IteratorConst it(K::set(*vs)); it; ++it) {
                ::Qor::Ptr<typename K::Member> const member = K::find(*vs, it->qorName());
                (void)K::adapterDel(*this, member);
                // Deals with the stream left behind. In a move from stream A to stream B,
                // adapterDel above works with the adapter as it stands on B, while this call looks
                // on A, which only old still names. Without it a member's adapter mounted on A
                // could go on sending there.
                detail::qorVsUnmountFrom<K>(member, old);
            }
        // Runs once per collection, after that collection's loop, so "last" in the comment above
        // means last within the collection and not after all of them. Passing K::aid limits it to
        // the adapters of this collection: the pass for 258 leaves those of 259 alone.
        detail::qorVsForgetAll(*this, K::aid);
    });
}

namespace detail {
// Decides how a child of VS is mounted by comparing the attribute's name with each collection's
// attrName. That string is made from the macro argument x, which also forms the accessor names
// such as x##Map, so renaming a collection in the list changes the name matched here as well. A
// null attr is not read; the name is then simply default-constructed.
template <>
void qorChildAttrLogIs<VS>(::Qor::QorType const& type, ::Qor::Ptr<::Qor::QorAttr const> const& attr,
                           ::Qor::Ptr<::Qor::PtrInterface> const& child,
                           ::Qor::Ptr<::Qor::NboAttrLog::Out> const& out) {
    ::Qor::String8 const name = attr ? ::Qor::String8(attr->name()) : ::Qor::String8();
    // Records whether a collection has taken the child. It also stands in for a break, as a return
    // inside the lambda ends only the current visit and not the walk.
    bool handled = false;
    qorVsEach([&](auto k) {
        // Testing handled first skips the string comparison once a match is found and ensures that
        // the child is mounted at most once.
        if (!handled && name == decltype(k)::attrName) {
            handled = true;
            // The type and attr are not passed on, because the traits already say which collection
            // the child belongs to.
            qorVsChildAttrLogIs<decltype(k)>(child, out);
        }
    });
    // Children under other attributes go to the general routine with the arguments unchanged,
    // including a null attr. It must stay conditional, or a collection's member would be handled a
    // second time.
    if (!handled) qorChildAttrLogIsBase(type, attr, child, out);
}
}  // namespace detail

}  // namespace RuzizuVE
