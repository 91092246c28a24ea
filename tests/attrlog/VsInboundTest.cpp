// The VS adapter's inbound side: the peer's collection markers (a begin
// marks every member's adapter stale, an end deletes the stale and the
// unmounted), its member records (created, rebound, re-typed, deleted, the
// batched form), isNondestructing and sync mode; handed-in records answered
// with the member's state; bad input refused with nothing applied; and two
// peers kept equal through every kind of change, over memory and sockets.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "AttrLogTestSupport.h"
#include "FlowTestSupport.h"
#include "InboundFixture.h"
#include "Qor/Dir.h"
#include "Qor/StreamAdapter.h"

namespace {

using namespace attrlogtests;
using namespace RuzizuVE;
using Qor::testing::adapterKnobs;
using Qor::testing::adapterLog;
using Names = std::vector<std::string>;
using Out = Qor::NboAttrLog::Out;

// Short names for the three marker kinds. The adapter's log keeps a marker's kind as an unsigned
// number, so comparisons with it cast these first.
constexpr auto begin_ = SA::attrTransactionBegin;
constexpr auto abort_ = SA::attrTransactionAbort;
constexpr auto end_ = SA::attrTransactionEnd;

// Takes its list by value, so a caller can pass the events heard so far and still read them in
// their original order. Used where the order comes from a hash map walk and so must not decide a
// comparison.
Names sorted(Names n) {
    std::sort(n.begin(), n.end());
    return n;
}
// Turns a row's text into names, cutting at blanks. An empty text gives an empty list, which is
// how the tables below say that no member remains or that none is stale.
Names split(std::string const& s) {
    Names words;
    std::string w;
    // The blank added at the end closes the last word: without it "m0 m1" would give m0 alone.
    // Several blanks in a row give no empty words, since a word is stored only when it has
    // characters.
    for (char ch : s + " ") {
        if (ch != ' ') {
            w += ch;
        } else if (!w.empty()) {
            words.push_back(w);
            w.clear();
        }
    }
    return words;
}

// ---- The five collections, reached alike ---------------------------------------

template <class M>
using WalkFn = typename Qor::HashMap<M, Qor::Name, M>::IteratorConst (VS::*)() const;

// One collection's functions on VS, given as template arguments, so each instance has plain static
// functions of the same signatures whatever the member class is. That is what lets their addresses
// go into one table of Coll. The five pointers come in the order find-or-make, look up, delete,
// make unmounted, walk.
template <class M, Ptr<M> (VS::*Is)(Qor::Name, VsDataType), Ptr<M> (VS::*Get)(Qor::Name) const,
          Ptr<M> (VS::*Del)(Qor::Name), Ptr<M> (VS::*New)(Qor::Name, VsDataType), WalkFn<M> Walk>
struct Ops {
    static Ptr<M> member(VS const& vs, std::string const& n) {
        return (vs.*Get)(Qor::Name(n.c_str()));
    }
    // Goes through the raw pointer to the common base class, so the five member classes come back
    // under one type. A name not there comes back as null.
    static Ptr<Qor::Entity> get(VS const& vs, std::string const& n) {
        return Ptr<Qor::Entity>(member(vs, n).ptr());
    }
    // -1 stands for a member not there, so one number tells both presence and type; VsHeard and
    // the two-peer tests build their "+" and "-" texts on that.
    static int typeOf(VS const& vs, std::string const& n) {
        Ptr<M> const m = member(vs, n);
        return m ? static_cast<int>(m->type()) : -1;
    }
    static void add(VS& vs, std::string const& n, VsDataType t) {
        (vs.*Is)(Qor::Name(n.c_str()), t);
    }
    // Deletes through the collection's own delete function on VS, not through a record, so
    // observers and adapters of that VS take part as for a local change.
    static void del(VS& vs, std::string const& n) { (vs.*Del)(Qor::Name(n.c_str())); }
    // Makes a member that observers do not hear of and that gets no adapter on B's stream. The
    // sweep tests need exactly this state, and one of them asserts the missing adapter first.
    static void unmounted(VS& vs, std::string const& n, VsDataType t) {
        (vs.*New)(Qor::Name(n.c_str()), t);
    }
    // Copies the names out during the walk, so the result stays valid when members are deleted
    // afterwards. Sorted, because the map's own order means nothing and two equal collections may
    // walk differently.
    static Names names(VS const& vs) {
        Names out;
        for (auto it = (vs.*Walk)(); it; ++it) out.emplace_back(it->name().c_str());
        return sorted(out);
    }
    // A cast on the object's real class, so an adapter of the base record class gives false
    // although it serves the same member. Null gives false too.
    static bool ownClass(Sa const* sa) {
        return dynamic_cast<typename M::QorNboAttrLogSa const*>(sa) != nullptr;
    }
    // An adapter of the base record class: of another class than the member's own.
    static Ptr<Sa> foreign(VS& vs, std::string const& n, Ptr<Out> const& out) {
        // The member must be there, as it is used unchecked below. The call names VsDataModel
        // explicitly, which bypasses the member class's own override, so the adapter made is the
        // base class's and ownClass says false of it.
        Ptr<M> const m = member(vs, n);
        return Ptr<Sa>(m->VsDataModel::qorNboAttrLogSaIs(0, 1, out, nullptr).ptr());
    }
    // Every stored attribute from sample k, and the member's keyed set.
    static void fill(VS& vs, std::string const& n, int k) {
        // The member must exist already, so callers add it first. The attributes come from the
        // shared attribute table, so a row added there is set here and compared in differences
        // without a change to this code.
        Ptr<M> const m = member(vs, n);
        for (AttributeRow<M> const& row : attributeRows<M>()) row.set(*m, k);
        // Two of the five member classes have a keyed set; for the others this branch is discarded
        // at compile time, so SetOf need not fit them. With k = 2 the set gets "s2" true and "t"
        // true, with k = 3 "s3" false and "t" true, so both values of an entry are used.
        if constexpr (std::is_same_v<M, NetworkScope> || std::is_same_v<M, VxlanSegment>) {
            SetOf<M>::put(*m, "s" + std::to_string(k), k % 2 == 0);
            SetOf<M>::put(*m, "t", true);
        }
    }
    // "" when both hold the same members with the same type, attributes and sets.
    static std::string differences(VS const& a, VS const& b, char const* label) {
        // Names are compared first: once the two lists are equal, each lookup in the loop below
        // finds its member on both sides and neither pointer can be null.
        if (names(a) != names(b))
            return std::string(label) + ": " + ::testing::PrintToString(names(a)) + " against " +
                   ::testing::PrintToString(names(b));
        // Stops at the first difference and names the member and the attribute, so a failing
        // comparison of two whole VS says where to look.
        for (auto const& n : names(a)) {
            Ptr<M> const x = member(a, n), y = member(b, n);
            std::string const where = std::string(label) + " " + n;
            if (x->type() != y->type()) return where + ": type";
            for (AttributeRow<M> const& row : attributeRows<M>())
                if (!row.same(*x, *y)) return where + ": attribute " + std::to_string(row.id);
            // A keyed set is not among the attribute rows, so a member could match in each row and
            // still differ here.
            if constexpr (std::is_same_v<M, NetworkScope> || std::is_same_v<M, VxlanSegment>) {
                if (SetOf<M>::members(*x) != SetOf<M>::members(*y)) return where + ": keyed set";
            }
        }
        return "";
    }
};

// A collection as a row of plain function pointers, so a test can loop over all five and put each
// through the same steps. The functions come from one instance of Ops, so the entries of a row
// always speak of the same collection.
struct Coll {
    AttributeId id;
    char const* label;
    VsDataType type;  // what the peer's members of it usually carry
    Ptr<Qor::Entity> (*get)(VS const&, std::string const&);
    // Gives -1 when the name is not there.
    int (*typeOf)(VS const&, std::string const&);
    void (*add)(VS&, std::string const&, VsDataType);
    void (*del)(VS&, std::string const&);
    void (*unmounted)(VS&, std::string const&, VsDataType);
    Names (*names)(VS const&);
    bool (*ownClass)(Sa const*);
    Ptr<Sa> (*foreign)(VS&, std::string const&, Ptr<Out> const&);
    // The member must be there before this is called; so it is for foreign above.
    void (*fill)(VS&, std::string const&, int);
    std::string (*differences)(VS const&, VS const&, char const*);
};

// Builds a row from one Ops instance. The values are matched to Coll's fields by position, so a
// field added or moved there has to be added or moved here in the same place.
template <class O>
Coll coll(AttributeId id, char const* label, VsDataType type) {
    return {id,       label,        type,        &O::get,      &O::typeOf,     &O::add,  &O::del,
            &O::unmounted, &O::names, &O::ownClass, &O::foreign, &O::fill, &O::differences};
}

// Built once and kept for the program's run, so the references that collection returns stay valid.
// The order is that of the identifiers 258 to 262, the same order in which the adapter is expected
// to run its five markers.
std::vector<Coll> const& collections() {
    static std::vector<Coll> const all{
        coll<Ops<Cluster, &VS::clusterIs, &VS::cluster, &VS::clusterDel, &VS::newCluster,
                 &VS::clusterIteratorConst>>(258, "cluster", clusterType),
        coll<Ops<MulticastAddrRange, &VS::multicastAddrRangeIs, &VS::multicastAddrRange,
                 &VS::multicastAddrRangeDel, &VS::newMulticastAddrRange,
                 &VS::multicastAddrRangeIteratorConst>>(259, "multicastAddrRange",
                                                       multicastAddrRangeType),
        coll<Ops<NetworkScope, &VS::networkScopeIs, &VS::networkScope, &VS::networkScopeDel,
                 &VS::newNetworkScope, &VS::networkScopeIteratorConst>>(260, "networkScope",
                                                                       networkScopeType),
        coll<Ops<VniRange, &VS::vniRangeIs, &VS::vniRange, &VS::vniRangeDel, &VS::newVniRange,
                 &VS::vniRangeIteratorConst>>(261, "vniRange", vniRangeType),
        coll<Ops<VxlanSegment, &VS::vxlanSegmentIs, &VS::vxlanSegment, &VS::vxlanSegmentDel,
                 &VS::newVxlanSegment, &VS::vxlanSegmentIteratorConst>>(262, "vxlanSegment",
                                                                       vxlanSegmentType),
    };
    return all;
}
// Accepts the negated identifier as well, because a delete record carries it: -261 finds the same
// row as 261. An identifier of no collection throws, which fails the test at once instead of
// letting it go on with a wrong row.
Coll const& collection(AttributeId id) {
    for (Coll const& c : collections())
        if (c.id == id || c.id == -id) return c;
    throw std::out_of_range("no such collection");
}

// Two VS with the same members in all five collections, every attribute alike.
::testing::AssertionResult sameVs(VS const& a, VS const& b) {
    // The first collection that differs ends the comparison, and its text becomes the failure
    // message.
    for (Coll const& c : collections()) {
        std::string const d = c.differences(a, b, c.label);
        if (!d.empty()) return ::testing::AssertionFailure() << d;
    }
    // This attribute belongs to the VS itself and to no member, so the loop over the collections
    // cannot see it.
    if (a.isNondestructing() != b.isNondestructing())
        return ::testing::AssertionFailure() << "isNondestructing";
    return ::testing::AssertionSuccess();
}

// Members m0, m1, m2 in each collection, each with all its attributes set.
void fillAll(VS& vs) {
    // Runs on across the collections, so each of the fifteen members gets a sample of its own: 1
    // for the first cluster, 15 for the last segment. Members with equal contents would hide a
    // record applied to the wrong one.
    int k = 0;
    for (Coll const& c : collections()) {
        for (char const* n : {"m0", "m1", "m2"}) {
            // The add comes first, since fill uses the member without checking for it.
            c.add(vs, n, c.type);
            c.fill(vs, n, ++k);
        }
    }
}

// The member's adapter on a side's stream, or null.
Ptr<Sa> adapterOf(Coll const& c, VS const& vs, std::string const& n, AttrLogSide& side) {
    // A member can have one adapter for each stream it is mounted on, so the side's stream is part
    // of the question. Null means either that the member is missing or that it has no adapter
    // there.
    Ptr<Qor::Entity> const m = c.get(vs, n);
    return m ? m->qorNboAttrLogSa(Ptr<Out const>(side.out())) : nullptr;
}

// What an ordinary observer of a VS hears: "262 +seg/6" for a member there
// (with its type) as the notification comes, "262 -seg" for one gone.
struct VsHeard : VS::Notifiee {
    // Has to be set before this is attached to a VS, as hear uses it unchecked.
    VS const* vs = nullptr;
    Names events;
    void hear(AttributeId id, Qor::Name const& n) {
        // The notification carries just a name, so whether the member came or went is found by
        // looking it up now. This is why a re-type shows as two events: at the first one the name
        // is missing, at the second it is back with its new type.
        int const type = collection(id).typeOf(*vs, n.c_str());
        events.push_back(std::to_string(id) + (type < 0 ? " -" : " +") + n.c_str() +
                         (type < 0 ? "" : "/" + std::to_string(type)));
    }
    void onCluster(Qor::Name n) override { hear(258, n); }
    void onMulticastAddrRange(Qor::Name n) override { hear(259, n); }
    void onNetworkScope(Qor::Name n) override { hear(260, n); }
    void onVniRange(Qor::Name n) override { hear(261, n); }
    void onVxlanSegment(Qor::Name n) override { hear(262, n); }
};

// The member records as the peer writes them.
Writer memberAdd(std::string const& name, unsigned int type, EntityId eid) {
    // The name, type and eid are captured by copy, so the writer can be run after the caller's
    // arguments are gone. The order written is the order the record is read in: name, type, eid.
    return [=](Ptr<Out> const& o) { o << Qor::String8(name.c_str()) << type << eid; };
}
Writer memberName(std::string const& name) {
    return [=](Ptr<Out> const& o) { o << Qor::String8(name.c_str()); };
}
Writer bytes(Bytes const& b) {
    // Puts ready-made bytes into a frame unchanged, which is how the tests send cut, lengthened
    // and hand-built values under a valid header.
    return [b](Ptr<Out> const& o) { o->qorPutBytes(b.data(), b.size()); };
}
// The left side is a copy that is extended and returned, so chains such as u16(h) + u16(e) + scan
// leave their operands alone.
Bytes operator+(Bytes a, Bytes const& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The last error the side recorded is the framework's record exception.
::testing::AssertionResult refusedAsRecord(AttrLogSide const& side) {
    // Looks at the last error alone, so a test that expects several also checks the error count.
    if (side.errors().empty()) return ::testing::AssertionFailure() << "no error recorded";
    // A search from the back that starts at position 0 can match only at the beginning, so this
    // tests for the prefix. What follows the prefix differs with the kind of refusal and is left
    // open.
    if (std::string(side.errors().back().c_str()).rfind("attribute-log record: ", 0) != 0)
        return ::testing::AssertionFailure() << "not the record exception";
    return ::testing::AssertionSuccess();
}

// A's VS mirrored on B; records and markers built by hand as A would send
// them, delivered to B as write-updates.
template <class L = MemoryLink>
struct VsPeers {
    // Holds both sides and the link between them. The members below are set up in the constructor
    // in a fixed order: origin filled, mounted on A, mirror found on B, B's adapter taken, and the
    // observer attached last.
    Peers<L> p;
    Ptr<VS> origin = Qor::newCounted<VS>(Qor::Name("vs"));
    VS* mirror = nullptr;
    Ptr<VS::QorNboAttrLogSa> saA;  // A's adapter
    Ptr<VS::QorNboAttrLogSa> sa;   // B's adapter
    Ptr<VsHeard> heard = Qor::newCounted<VsHeard>();

    explicit VsPeers(std::function<void(VS&)> const& fill = nullptr) {
        // Filled before it is mounted, so the members and attributes travel to B in A's first
        // announcement and not as later changes.
        if (fill) fill(*origin);
        saA = p.mount(origin);
        mirror = p.template mirror<VS>();
        // Without a mirror, sa stays null and ready gives false. A constructor cannot stop a test,
        // so each test asserts ready first and may then use mirror and sa freely.
        if (!mirror) return;
        sa = Qor::dynamicPtrCast<VS::QorNboAttrLogSa>(
            mirror->qorNboAttrLogSa(Ptr<Out const>(p.b.out())));
        // The observer gets its VS before it is attached, and it is attached after the mirror has
        // been built. Members that came with the announcement are therefore not among its events,
        // and each test starts with an empty list.
        heard->vs = mirror;
        listenTo(*heard, mirror);
    }
    ~VsPeers() {
        // Detached first, because the observer keeps a plain pointer to the mirror and must not be
        // called while the two sides are taken down.
        heard->notifierIs(nullptr);
        origin->isNondestructingIs(false);
        if (mirror) mirror->isNondestructingIs(false);
    }
    bool ready() const { return mirror && sa; }
    // An eid in A's space that none of A's adapters holds.
    EntityId peerEid(unsigned int k) const { return EntityId(100001 + 2 * k, p.a.demuxer()->id()); }

    // Addressed to the eid of B's own VS adapter, which is how B's demuxer finds the adapter to
    // give the record to. Needs ready to be true.
    Bytes frame(AttributeId aid, std::uint8_t var, std::uint32_t fixed, Writer const& w) const {
        return Qor::testing::recordFrame(Header(sa->entityId(), aid, var, fixed), w);
    }
    // A member record is of variable size, since the name in it can have any length: the header
    // says 1 for variable and 0 for the fixed size.
    Bytes add(AttributeId id, std::string const& name, unsigned int type, EntityId eid) const {
        return Qor::testing::recordFrame(Header(sa->entityId(), id, 1, 0, 151, 0),
                                         memberAdd(name, type, eid));
    }
    // The negated collection identifier makes it a delete, and the value is the name alone: type
    // and eid are not needed to find the member.
    Bytes del(AttributeId id, std::string const& name) const {
        return Qor::testing::recordFrame(Header(sa->entityId(), -id, 1, 0), memberName(name));
    }
    Bytes marker(AttributeId aid, SA::AttrTransactionType type) const {
        return Qor::testing::markerFrame(sa->entityId(), aid, static_cast<std::uint8_t>(type), 0);
    }
    // Returns how many records the pump took. A frame that is not complete yet counts 0, which the
    // split test below relies on.
    unsigned int deliver(Bytes const& f) {
        p.b.receive(f);
        return p.b.pump();
    }
    // Counts what B has written towards A. B's own deletes and adds while it applies a record must
    // not be written back, so most tests expect 0 here.
    std::size_t sentByB() { return takeFrames(p.b).size(); }
    Ptr<Sa> adapterOnB(Coll const& c, std::string const& n) {
        return adapterOf(c, *mirror, n, p.b);
    }
    // The eid of the member's adapter on B; null without one.
    EntityId eidOnB(Coll const& c, std::string const& n) {
        Ptr<Sa> const a = adapterOnB(c, n);
        return a ? a->entityId() : EntityId();
    }
    // The member has an adapter on B, stale or not.
    bool staleOnB(Coll const& c, std::string const& n) {
        Ptr<Sa> const a = adapterOnB(c, n);
        return a && a->flag(SA::staleBit);
    }
    // Not the opposite of staleOnB: both are false for a member without an adapter. Expecting this
    // to be true therefore also checks that the adapter is there.
    bool freshOnB(Coll const& c, std::string const& n) {
        Ptr<Sa> const a = adapterOnB(c, n);
        return a && !a->flag(SA::staleBit);
    }
    // Every collection's members on B, by collection.
    std::map<AttributeId, Names> membersOnB() const {
        // A snapshot by value, so one taken before a record can be compared with one taken after
        // it.
        std::map<AttributeId, Names> out;
        for (Coll const& c : collections()) out[c.id] = c.names(*mirror);
        return out;
    }
};

// B's mirror of a VS with members in all five collections, B's errors kept.
struct Filled : VsPeers<> {
    Filled() : VsPeers<>(fillAll) {
        // A refused record is then counted and kept in the side's errors while the pump goes on.
        // Whatever B wrote during the mount is thrown away next, so sentByB counts just what the
        // test itself caused.
        p.b.onErrorIs(AttrLogSide::OnError::keepGoing);
        p.b.out()->take();
    }
};
struct Empty : VsPeers<> {
    Empty() {
        // The same set-up as Filled without members, for tests that bring their own or check that
        // the other collections stay empty.
        p.b.onErrorIs(AttrLogSide::OnError::keepGoing);
        p.b.out()->take();
    }
};

// ---- Collection transactions -----------------------------------------------------

TEST(VsTransactions, BeginMarksStaleAndEndDeletesTheStaleAndTheNeverMounted) {
    // The events are run from left to right. In the row "B +m0 +m2 E" the begin marks m0, m1 and
    // m2, the two adds clear the marks of m0 and m2, and the end deletes m1 for its mark and u for
    // having no adapter.
    struct Row {
        char const* what;
        char const* events;     // B, A, E, +name (announced again)
        char const* remaining;  // of m0 m1 m2 and the never-mounted "u"
        char const* stale;      // members whose adapter is stale afterwards
    };
    std::vector<Row> const rows{
        {"begin marks every mounted member", "B", "m0 m1 m2 u", "m0 m1 m2"},
        {"begin and end delete every member, the never-mounted too", "B E", "", ""},
        {"begin, m0 and m2 again, end: all but those two", "B +m0 +m2 E", "m0 m2", ""},
        {"end alone deletes only the never-mounted", "E", "m0 m1 m2", ""},
        {"abort alone changes nothing", "A", "m0 m1 m2 u", ""},
        {"abort after begin keeps the marks and deletes nothing", "B A", "m0 m1 m2 u", "m0 m1 m2"},
        {"a member announced again before the begin is marked all the same", "+m1 B E", "", ""},
    };
    for (Coll const& c : collections()) {
        for (Row const& r : rows) {
            SCOPED_TRACE(std::string(c.label) + ": " + r.what);
            // A new pair of peers for each row, so no mark or deletion carries over from the row
            // before.
            Filled m;
            ASSERT_TRUE(m.ready());
            c.unmounted(*m.mirror, "u", c.type);
            ASSERT_FALSE(m.adapterOnB(c, "u")) << "a member nobody heard of has no adapter";
            // Taken after "u" was made, so that its deletion is counted among the changes below.
            auto const before = m.membersOnB();
            std::map<std::string, EntityId> eids;
            // The eids are noted now, because a deleted member has no adapter left to ask. The
            // adds below reuse them, and the check for adapters left behind looks them up on the
            // stream.
            for (auto const& n : split("m0 m1 m2")) eids[n] = m.eidOnB(c, n);
            std::size_t const logged = adapterLog(*m.sa).transactions.size();
            std::size_t markers = 0;
            for (auto const& w : split(r.events)) {
                if (w == "B") m.deliver(m.marker(c.id, begin_));
                else if (w == "A") m.deliver(m.marker(c.id, abort_));
                else if (w == "E") m.deliver(m.marker(c.id, end_));
                else m.deliver(m.add(c.id, w.substr(1), c.type, eids.at(w.substr(1))));
                // Adds one for B, A or E and nothing for an add such as "+m0", so "B +m0 +m2 E"
                // counts 2.
                markers += w.size() == 1;
            }
            EXPECT_EQ(c.names(*m.mirror), split(r.remaining));
            Names stale;
            for (auto const& n : c.names(*m.mirror)) {
                // An unmounted member has no adapter and so cannot be stale, hence the check for
                // null.
                Ptr<Sa> const a = m.adapterOnB(c, n);
                if (a && a->flag(SA::staleBit)) stale.push_back(n);
            }
            EXPECT_EQ(stale, split(r.stale));
            // Each deleted member heard once, and its adapter gone from the stream.
            Names deleted;
            // The expected events are worked out from the two sets of names: whatever was there
            // before and is missing now must have been heard as gone.
            for (auto const& n : before.at(c.id)) {
                if (c.get(*m.mirror, n)) continue;
                deleted.push_back(std::to_string(c.id) + " -" + n);
                // "u" has no noted eid, as it never had an adapter, so there is nothing to look
                // for on the stream.
                if (eids.count(n)) {
                    EXPECT_FALSE(m.p.b.demuxer()->reactor(eids.at(n))) << n << "'s adapter";
                }
            }
            // The snapshot was sorted and the events share one prefix, so the expected list is in
            // order already. Comparing whole lists also finds a member heard twice and an add that
            // should not have been heard.
            EXPECT_EQ(sorted(m.heard->events), deleted);
            // The sweep must keep to the collection named in the marker: the other four keep their
            // members, and none of those may even be marked.
            for (Coll const& other : collections()) {
                if (other.id == c.id) continue;
                EXPECT_EQ(other.names(*m.mirror), before.at(other.id)) << other.label;
                for (auto const& n : other.names(*m.mirror))
                    EXPECT_TRUE(m.freshOnB(other, n)) << other.label << " " << n;
            }
            // The base handler has to be called for a collection's markers as well, aborts
            // included, and not just for markers the VS does not handle itself.
            EXPECT_EQ(adapterLog(*m.sa).transactions.size(), logged + markers)
                << "every marker reaches the base handler";
            EXPECT_EQ(m.sentByB(), 0u) << "nothing goes back to the peer";
            EXPECT_EQ(m.p.b.stats().errors, 0u);
            // A flag left set would make the next record for this adapter fail as a re-entry.
            EXPECT_FALSE(m.sa->flag(SA::applyingBit));
        }
    }
}

// Deleting shrinks the map and moves its change counter under the sweep.
TEST(VsTransactions, EndDeletesEveryStaleMemberOfALargeCollection) {
    for (Coll const& c : collections()) {
        SCOPED_TRACE(c.label);
        Empty m;
        ASSERT_TRUE(m.ready());
        Names kept;
        for (unsigned int i = 0; i < 300; ++i) {
            std::string const n = "n" + std::to_string(i);
            // None of the 300 is mounted, so the begin below finds no adapter to mark. The end
            // then deletes on the rule for members without an adapter, and the 43 announced in
            // between (0, 7, up to 294) are the ones to stay.
            c.unmounted(*m.mirror, n, c.type);
            if (i % 7 == 0) kept.push_back(n);
        }
        m.deliver(m.marker(c.id, begin_));
        unsigned int k = 0;
        // Each add mounts its member under an eid of its own. An eid used twice would be refused,
        // because it would already serve another member.
        for (auto const& n : kept) m.deliver(m.add(c.id, n, unsigned(c.type), m.peerEid(++k)));
        m.deliver(m.marker(c.id, end_));
        EXPECT_EQ(c.names(*m.mirror), sorted(kept));
        // 300 less 43 leaves 257 deletions, each heard once. The adds of the kept ones are not
        // heard, as those members were there with the same type.
        EXPECT_EQ(m.heard->events.size(), 300u - kept.size());
        for (auto const& n : kept) EXPECT_TRUE(m.freshOnB(c, n)) << n;
        EXPECT_EQ(m.p.b.stats().errors, 0u);
    }
}

// A member whose adapter on the stream is of another class has, for the
// sweep, no adapter: not marked at the begin, deleted at the end.
TEST(VsTransactions, ForeignClassAdapterCountsAsNone) {
    for (Coll const& c : collections()) {
        SCOPED_TRACE(c.label);
        Filled m;
        ASSERT_TRUE(m.ready());
        c.unmounted(*m.mirror, "f", c.type);
        Ptr<Sa> const foreign = c.foreign(*m.mirror, "f", m.p.b.out());
        ASSERT_TRUE(foreign);
        ASSERT_FALSE(c.ownClass(foreign.ptr()));
        // The lookup on the stream does return the foreign adapter, so the sweep has to look at
        // the adapter's class; checking for null would not be enough.
        ASSERT_EQ(m.adapterOnB(c, "f"), foreign);
        m.deliver(m.marker(c.id, begin_));
        // It is left unmarked, yet its member still goes at the end: having no adapter of the
        // member's own class is reason enough.
        EXPECT_FALSE(foreign->flag(SA::staleBit));
        // The three mounted members are announced again under their own eids, so "f" is the one
        // member left for the end to delete.
        for (auto const& n : split("m0 m1 m2"))
            m.deliver(m.add(c.id, n, c.type, m.eidOnB(c, n)));
        m.deliver(m.marker(c.id, end_));
        EXPECT_EQ(c.names(*m.mirror), split("m0 m1 m2"));
        EXPECT_EQ(m.heard->events, Names{std::to_string(c.id) + " -f"});
        EXPECT_EQ(m.p.b.stats().errors, 0u);
    }
}

// The sync mode's step runs the five collections' markers only while the
// adapter applies and its demuxer's state is 0 or 1: mode 2 a begin, any
// other an end, which also deletes the members never mounted.
TEST(VsTransactions, SyncModeStepRunsOnlyWhileApplyingAndTheDemuxerAllows) {
    // The modes of a row are applied one after the other on the same adapter, so a rewrite can be
    // opened and closed within it. The last two fields hold for each of the five collections after
    // the last mode.
    struct Row {
        char const* what;
        unsigned int state;
        bool applying;
        std::vector<SA::SyncMode> modes;
        char const* remaining;  // of each collection
        bool stale;
    };
    std::vector<Row> const rows{
        {"mode 2 marks", 0, true, {SA::syncModeFull}, "m0 m1 m2 u", true},
        {"state 1 allows it", 1, true, {SA::syncModeFull}, "m0 m1 m2 u", true},
        {"state 2 does not", 2, true, {SA::syncModeFull}, "m0 m1 m2 u", false},
        {"nor a clear applying flag", 0, false, {SA::syncModeFull}, "m0 m1 m2 u", false},
        {"mode 3 then deletes all", 0, true, {SA::syncModeFull, SA::syncModeUpdate}, "", false},
        {"mode 1 likewise", 0, true, {SA::syncModeFull, SA::syncModeDirectory}, "", false},
        {"mode 0 deletes the never-mounted", 0, true, {SA::syncModeNone}, "m0 m1 m2", false},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        Filled m;
        ASSERT_TRUE(m.ready());
        for (Coll const& c : collections()) c.unmounted(*m.mirror, "u", c.type);
        m.p.b.demuxer()->stateValueIs(r.state);
        for (SA::SyncMode mode : r.modes) {
            // Set anew before each mode, as the step reads the flag at the moment the mode is
            // assigned. The demuxer's state is set once, before the first mode.
            m.sa->flagIs(SA::applyingBit, r.applying);
            m.sa->syncModeIs(mode);
        }
        // The flag and the state were set by hand, so they are put back by hand before anything
        // else uses this adapter.
        m.sa->flagIs(SA::applyingBit, false);
        m.p.b.demuxer()->stateValueIs(0);
        // The mode itself is stored in each row, also where the state or the clear flag keeps the
        // step from running: the two conditions guard the markers, not the assignment.
        EXPECT_EQ(m.sa->syncMode(), r.modes.back());
        for (Coll const& c : collections()) {
            EXPECT_EQ(c.names(*m.mirror), split(r.remaining)) << c.label;
            for (auto const& n : c.names(*m.mirror)) {
                // "u" has no adapter, so it is never stale, not even after a begin, and would not
                // fit the row's answer.
                if (n == "u") continue;
                EXPECT_EQ(m.staleOnB(c, n), r.stale) << c.label << " " << n;
            }
        }
        EXPECT_EQ(m.sentByB(), 0u);
    }
}

// An adapter built on another stream while applying ends a rewrite there:
// no member has an adapter on that stream yet, so every member goes.
TEST(VsTransactions, AdapterBuiltWhileApplyingDeletesEveryMemberNotMountedOnItsStream) {
    Filled m;
    ASSERT_TRUE(m.ready());
    AttrLogSide other{Qor::String8("C")};
    // The adapter starts with the applying flag in its initial flags, so its construction runs the
    // five end markers itself; no record is delivered in this test.
    Ptr<Sa> const second = m.mirror->qorNboAttrLogSaIs(
        Qor::PtrInterface::NotifieeConst::Qor_BitSet(SA::applyingBit), 1, other.out(), nullptr);
    auto const& log = adapterLog(*second).transactions;
    // One end for each collection, in the order of the identifiers from 258 to 262, and no begin
    // before them.
    ASSERT_EQ(log.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(log[i], std::make_tuple(AttributeId(258 + i), unsigned(end_), 0u));
    for (Coll const& c : collections()) EXPECT_TRUE(c.names(*m.mirror).empty()) << c.label;
    // Three members in each of five collections. They still had fresh adapters on B's own stream,
    // but the sweep asks about the stream of the adapter that runs it.
    EXPECT_EQ(m.heard->events.size(), 15u);
    // This side is destroyed before the fixture that owns the mirror, so the adapter made for the
    // mirror is taken off its demuxer first.
    other.demuxer()->reactorDelAll();
}

// Markers of other attributes: the inbound state and the base handler
// only.  A begin makes the inbound state (not during a sync-mode change),
// an end of its attribute marks it as handling the transaction.
TEST(VsTransactions, OtherIdentifiersReachOnlyTheInboundStateAndTheBaseHandler) {
    // 257 and 263 are the neighbours of the collections' range, and -258 is a collection's
    // identifier negated, which means a delete in a record but nothing to the sweep in a marker. 6
    // and 144 are identifiers the VS does handle as records.
    for (AttributeId aid : {6, 257, 263, 387, -258, 144}) {
        SCOPED_TRACE(aid);
        Filled m;
        ASSERT_TRUE(m.ready());
        auto const before = m.membersOnB();
        // A reference to the live log, which grows with each marker; the size is copied beside it
        // so the new entries can be found.
        auto const& log = adapterLog(*m.sa).transactions;
        std::size_t const logged = log.size();
        m.deliver(m.marker(aid, begin_));
        Ptr<Qor::NboAttrLog::FlowIn> const fi = m.p.b.demuxer()->flowIn(m.sa->entityId());
        // Asserted before it is used, since no inbound state means a null pointer here. The
        // pointer is kept, so the same state can be asked again after the end.
        ASSERT_TRUE(fi);
        EXPECT_EQ(fi->aid(), aid);
        for (Coll const& c : collections())
            for (auto const& n : c.names(*m.mirror))
                EXPECT_TRUE(m.freshOnB(c, n)) << c.label << " " << n;
        m.deliver(m.marker(aid, end_));
        EXPECT_TRUE(fi->handlingTransaction());
        m.deliver(m.marker(aid, abort_));
        EXPECT_EQ(m.membersOnB(), before);
        EXPECT_TRUE(m.heard->events.empty());
        // Begin, end and abort, each reaching the base handler once although no collection was
        // concerned.
        ASSERT_EQ(log.size(), logged + 3);
        EXPECT_EQ(log[logged], std::make_tuple(aid, unsigned(begin_), 0u));
        EXPECT_EQ(m.sentByB(), 0u);
    }
    // A collection's begin makes the inbound state too, except while the sync mode changes.
    for (bool const syncModeChange : {false, true}) {
        Filled m;
        ASSERT_TRUE(m.ready());
        // The handler is called directly between setting and clearing the flag, because a
        // delivered marker would give no chance to hold the flag during the call.
        m.sa->flagIs(SA::syncModeChangeBit, syncModeChange);
        m.sa->handleAttrTransaction(260, begin_, 0);
        m.sa->flagIs(SA::syncModeChangeBit, false);
        Ptr<Qor::NboAttrLog::FlowIn> const fi = m.p.b.demuxer()->flowIn(m.sa->entityId());
        // No inbound state reads as 0, so both cases fit one comparison.
        EXPECT_EQ(fi ? fi->aid() : 0, syncModeChange ? 0 : 260);
        // The marking happens in both cases. The sync-mode flag holds back the inbound state and
        // not the sweep.
        EXPECT_TRUE(m.staleOnB(collection(260), "m1"));
    }
}

// ---- Member add and delete -------------------------------------------------------

// A member-add write-update in every situation of the name on B: the member
// created, rebound or re-typed; what B's observers hear; the adapter bound
// to the eid sent; nothing sent back.
TEST(VsMemberRecords, MemberAddCreatesRebindsOrRetypes) {
    // How the name stands on B before the record comes: not there, mounted with the same or
    // another type, mounted and marked for deletion, there without an adapter, or there with an
    // adapter of the base class.
    enum class Before { absent, sameType, otherType, marked, unmounted, foreign };
    struct Row {
        char const* what;
        Before before;
        unsigned int type;  // 0: the collection's own
        bool sameEid;       // the record carries the eid B's adapter has
        char const* heard;  // after the preparation; "+" and "-" for the name
        bool created;       // a new member object
        unsigned int unknownEnums;
        unsigned int ephemeralChecks;
    };
    std::vector<Row> const rows{
        {"a new name", Before::absent, 0, false, "+", true, 0, 0},
        {"the same name and type, another eid", Before::sameType, 0, false, "", false, 0, 1},
        {"the same name and type, the same eid", Before::sameType, 0, true, "", false, 0, 1},
        {"the same name, marked for deletion", Before::marked, 0, false, "", false, 0, 1},
        {"the same name and type, not mounted", Before::unmounted, 0, false, "", false, 0, 1},
        {"the same name and type, an adapter of another class here", Before::foreign, 0, false, "",
         false, 0, 1},
        {"another type, the same eid", Before::otherType, 0, true, "- +", true, 0, 0},
        {"another type, another eid", Before::otherType, 0, false, "- +", true, 0, 0},
        {"an unknown type, a new name", Before::absent, 9, false, "+", true, 1, 0},
        {"an unknown type for a member there", Before::sameType, 9, false, "- +", true, 1, 0},
    };
    for (Coll const& c : collections()) {
        for (Row const& r : rows) {
            SCOPED_TRACE(std::string(c.label) + ": " + r.what);
            Empty m;
            ASSERT_TRUE(m.ready());
            std::string const n = "x";
            // The eid used in preparing the member. The record under test carries either this one
            // or peerEid(2), and that tells a record for the same adapter from one that moves it.
            EntityId const first = m.peerEid(1);
            if (r.before == Before::unmounted || r.before == Before::foreign) {
                c.unmounted(*m.mirror, n, c.type);
                if (r.before == Before::foreign) {
                    ASSERT_TRUE(c.foreign(*m.mirror, n, m.p.b.out()));
                }
            } else if (r.before != Before::absent) {
                // Type 1 has to differ from the own type of each collection. If it were the same,
                // the re-type rows would test a plain rebind.
                unsigned int const t = r.before == Before::otherType ? 1u : unsigned(c.type);
                m.deliver(m.add(c.id, n, t, first));
                ASSERT_TRUE(c.get(*m.mirror, n));
                ASSERT_TRUE(m.adapterOnB(c, n));
                // Marked stale on purpose, so that the later check for a clear mark shows the add
                // cleared it. The adapter of a freshly mounted member would be clear anyway.
                m.adapterOnB(c, n)->flagIs(SA::staleBit, true);
                if (r.before == Before::marked) c.get(*m.mirror, n)->qorMarkedForDeletionIs(true);
            }
            // Counted pointers keep the old member and its adapter alive through the record.
            // Without them a new object could be given the old address, and comparing the pointers
            // would no longer tell new from old.
            Ptr<Qor::Entity> const old = c.get(*m.mirror, n);
            Ptr<Sa> const oldSa = m.adapterOnB(c, n);
            // Preparing the member was heard too, so the list is emptied before the record under
            // test.
            m.heard->events.clear();
            auto entry = Qor::newCounted<Qor::MsgChannel::Constrainer::QorEntry>();
            // Attached after the preparation, so its log shows the mode set for this one record
            // and none from the earlier add.
            m.sa->msgChannelIs(entry.ptr());
            unsigned int const checks = m.p.b.demuxer()->ephemeralChecks();
            unsigned int const type = r.type ? r.type : unsigned(c.type);
            EntityId const eid = r.sameEid ? first : m.peerEid(2);
            m.deliver(m.add(c.id, n, type, eid));

            Ptr<Qor::Entity> const now = c.get(*m.mirror, n);
            ASSERT_TRUE(now);
            // An unknown type such as 9 is counted as unknown but still taken as the member's
            // type; the record is not refused for it.
            EXPECT_EQ(c.typeOf(*m.mirror, n), int(type));
            EXPECT_EQ(now != old, r.created);
            Names heard;
            // "- +" becomes two events: for cluster and type 1 replaced by type 2 they are "258
            // -x" and "258 +x/2". The order is compared as well, since an observer must see the
            // old member gone before the new one comes.
            for (auto const& h : split(r.heard))
                heard.push_back(std::to_string(c.id) + " " + h + n +
                                (h == "+" ? "/" + std::to_string(type) : ""));
            EXPECT_EQ(m.heard->events, heard) << "every observer hears a delete, then an add";
            Ptr<Sa> const a = m.adapterOnB(c, n);
            ASSERT_TRUE(a);
            EXPECT_TRUE(c.ownClass(a.ptr()));
            EXPECT_EQ(a->entityId(), eid);
            EXPECT_EQ(m.p.b.demuxer()->reactor(eid), a);
            EXPECT_FALSE(a->flag(SA::staleBit));
            // With the type unchanged the member object stays and its adapter moves to the eid
            // sent. An adapter of another class cannot serve the member's own records, so it is
            // replaced instead.
            if (oldSa && !r.created) {
                if (r.before == Before::foreign) {
                    EXPECT_NE(a, oldSa) << "the foreign one replaced";
                } else {
                    EXPECT_EQ(a, oldSa) << "rebound, not replaced";
                }
            }
            // One comparison fits both cases: under the same eid the stream now has the new
            // member's adapter, under another eid it has none for the old number.
            if (oldSa && r.created) {
                EXPECT_NE(m.p.b.demuxer()->reactor(oldSa->entityId()), oldSa)
                    << "the old member's adapter left the stream";
            }
            if (!r.sameEid && r.before != Before::absent) {
                EXPECT_FALSE(m.p.b.demuxer()->reactor(first)) << "nothing left under the old eid";
            }
            EXPECT_FALSE(now->qorMarkedForDeletion());
            EXPECT_EQ(m.p.b.demuxer()->unknownEnums(), r.unknownEnums);
            // The counter goes up by one when the name is there with the same type and stays when
            // a member is created or re-typed.
            EXPECT_EQ(m.p.b.demuxer()->ephemeralChecks(), checks + r.ephemeralChecks);
            EXPECT_EQ(entry->modeLog(),
                      std::vector<Qor::MsgChannel::Mode>{Qor::MsgChannel::modeTextRecords});
            for (Coll const& other : collections())
                if (other.id != c.id) {
                    EXPECT_TRUE(other.names(*m.mirror).empty()) << other.label;
                }
            EXPECT_EQ(m.sentByB(), 0u) << "nothing written back";
            EXPECT_EQ(m.p.b.stats().errors, 0u);
            EXPECT_FALSE(m.sa->flag(SA::applyingBit));
            // The entry belongs to this pass of the loop, so the adapter lets go of it before the
            // pass ends.
            m.sa->msgChannelIs(nullptr);
        }
    }
}

// An eid that serves another entity on B is no member's to take: the add is
// refused before anything of it is applied.
TEST(VsMemberRecords, MemberAddUnderAnEidServingAnotherEntityIsRefused) {
    for (Coll const& c : collections()) {
        SCOPED_TRACE(c.label);
        Filled m;
        ASSERT_TRUE(m.ready());
        // Always a collection other than the one under test: cluster, or vxlanSegment when cluster
        // itself is tested.
        Coll const& other = collection(c.id == 258 ? 262 : 258);
        // The eids are read before any record is delivered, and each of them must be in use at
        // that time; the assertion below checks that.
        std::pair<char const*, EntityId> const holders[] = {
            {"the VS adapter's own", m.sa->entityId()},
            {"a member's of the same collection", m.eidOnB(c, "m1")},
            {"a member's of another collection", m.eidOnB(other, "m0")},
        };
        for (auto const& [what, eid] : holders) {
            SCOPED_TRACE(what);
            Ptr<Sa> const holder = m.p.b.demuxer()->reactor(eid);
            ASSERT_TRUE(holder);
            auto const before = m.membersOnB();
            std::size_t const errors = m.p.b.stats().errors;
            // Two records, so two errors. The second is a re-type of a member there, which would
            // delete m0 before making the new one. m0 must still be there with its old type, so
            // the eid has to be checked before that delete.
            m.deliver(m.add(c.id, "x", unsigned(c.type), eid));
            m.deliver(m.add(c.id, "m0", 1, eid));  // a re-type under it
            EXPECT_EQ(m.p.b.stats().errors, errors + 2u);
            EXPECT_TRUE(refusedAsRecord(m.p.b));
            EXPECT_EQ(m.membersOnB(), before);
            EXPECT_EQ(c.typeOf(*m.mirror, "m0"), int(c.type));
            EXPECT_TRUE(m.heard->events.empty());
            // The adapter found under the eid is the same object as before, neither replaced nor
            // moved.
            EXPECT_EQ(m.p.b.demuxer()->reactor(eid), holder);
        }
        EXPECT_EQ(m.sentByB(), 0u);
        EXPECT_FALSE(m.sa->flag(SA::applyingBit));
    }
}

TEST(VsMemberRecords, MemberDeleteRemovesThePresentAndIgnoresTheAbsent) {
    for (Coll const& c : collections()) {
        SCOPED_TRACE(c.label);
        Filled m;
        ASSERT_TRUE(m.ready());
        auto const before = m.membersOnB();
        // Read before the delete, because afterwards there is no member to ask.
        EntityId const eid = m.eidOnB(c, "m1");
        m.deliver(m.del(c.id, "m1"));
        EXPECT_EQ(c.names(*m.mirror), split("m0 m2"));
        EXPECT_FALSE(m.p.b.demuxer()->reactor(eid)) << "the member's adapter left the stream";
        EXPECT_EQ(m.heard->events, Names{std::to_string(c.id) + " -m1"});
        m.heard->events.clear();
        // A name never there and one already deleted: both records are taken without an error and
        // without an event, so a delete that comes twice does no harm.
        m.deliver(m.del(c.id, "absent"));
        m.deliver(m.del(c.id, "m1"));
        EXPECT_EQ(c.names(*m.mirror), split("m0 m2"));
        EXPECT_TRUE(m.heard->events.empty());
        for (Coll const& other : collections())
            if (other.id != c.id) {
                EXPECT_EQ(other.names(*m.mirror), before.at(other.id));
            }
        EXPECT_EQ(m.sentByB(), 0u);
        EXPECT_EQ(m.p.b.stats().errors, 0u);
        EXPECT_FALSE(m.sa->flag(SA::applyingBit));
    }
}

TEST(VsMemberRecords, IsNondestructingIsAppliedAndAHandedInOneAnswered) {
    Empty m;
    ASSERT_TRUE(m.ready());
    // A value of fixed size, one byte: the header says 0 for variable and 1 for the size.
    m.deliver(m.frame(6, 0, 1, [](auto const& o) { o << true; }));
    EXPECT_TRUE(m.mirror->isNondestructing());
    EXPECT_EQ(m.sentByB(), 0u);
    // The handed-in value is false while the VS holds true, so both a wrong application and an
    // answer that merely repeats the record would show.
    Qor::testing::handIn(Ptr<Sa>(m.sa.ptr()), m.frame(6, 0, 1, [](auto const& o) { o << false; }));
    EXPECT_TRUE(m.mirror->isNondestructing()) << "a handed-in record is not applied";
    auto const answers = takeFrames(m.p.b);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].header.attributeId, 6);
    EXPECT_TRUE(sameBytes(answers[0].value, valueOf([](auto const& o) { o << true; })));
    // The same value delivered as a write-update is applied, so it was the way it came in and not
    // the value that kept the handed-in one out.
    m.deliver(m.frame(6, 0, 1, [](auto const& o) { o << false; }));
    EXPECT_FALSE(m.mirror->isNondestructing());
    EXPECT_EQ(m.p.b.stats().errors, 0u);
}

// The peer's sync mode: every adapter of the VS under this eid takes it
// with 0x2000 held (another VS under the eid elsewhere does not); mode 2
// opens a rewrite of all five collections, mode 3 closes it, mode 1 also
// tells the VS's directory entry.
TEST(VsMemberRecords, SyncModeRewritesEveryCollectionAndReachesEveryAdapter) {
    Filled m;
    ASSERT_TRUE(m.ready());
    AttrLogSide other{Qor::String8("C")};
    Ptr<Sa> const second = m.mirror->qorNboAttrLogSaIs(0, 1, other.out(), nullptr);
    // The second adapter belongs to the same VS but to another stream, and is given the same eid;
    // the peer's mode must reach it. The stranger below has the same eid on a third stream but
    // belongs to another VS and must keep its mode.
    second->doEntityIdIs(m.sa->entityId(), other.demuxer(), true);
    AttrLogSide third{Qor::String8("D")};
    auto const unrelated = Qor::newCounted<VS>(Qor::Name("unrelated"));
    Ptr<Sa> const stranger = unrelated->qorNboAttrLogSaIs(0, 1, third.out(), nullptr);
    stranger->doEntityIdIs(m.sa->entityId(), third.demuxer(), true);
    auto entry = Qor::newCounted<Qor::MsgChannel::Constrainer::QorEntry>();
    m.sa->msgChannelIs(entry.ptr());
    // The mode is sent as a real record with a four-byte value, unlike the earlier test that
    // assigns the mode to the adapter directly.
    auto mode = [&](unsigned int v) {
        m.deliver(m.frame(135, 0, 4, [v](auto const& o) { o << v; }));
    };

    mode(2);
    EXPECT_EQ(m.sa->syncMode(), SA::syncModeFull);
    EXPECT_EQ(second->syncMode(), SA::syncModeFull);
    EXPECT_EQ(stranger->syncMode(), SA::syncModeNone);
    // The flag is held while the mode is handed round and must be clear again on both adapters.
    // Left set, it would keep later begins from making their inbound state.
    EXPECT_FALSE(m.sa->flag(SA::syncModeChangeBit));
    EXPECT_FALSE(second->flag(SA::syncModeChangeBit));
    EXPECT_FALSE(m.p.b.demuxer()->flowIn(m.sa->entityId()))
        << "no inbound state from the sync mode";
    for (Coll const& c : collections())
        for (auto const& n : c.names(*m.mirror))
            EXPECT_TRUE(m.staleOnB(c, n)) << c.label << " " << n;
    // The channel was switched once, for the sync mode, although five collections were swept.
    EXPECT_EQ(entry->modeLog(), std::vector<Qor::MsgChannel::Mode>{Qor::MsgChannel::modeSyncMode});
    EXPECT_TRUE(m.heard->events.empty());

    // The peer announces m1 of each collection again; mode 3 ends the rewrite.
    for (Coll const& c : collections())
        m.deliver(m.add(c.id, "m1", c.type, m.eidOnB(c, "m1")));
    // m1 was announced again and lost its mark, while m0 and m2 are still stale. In each
    // collection these two go, which makes ten events.
    mode(3);
    Names gone;
    for (Coll const& c : collections()) {
        EXPECT_EQ(c.names(*m.mirror), Names{"m1"}) << c.label;
        for (char const* n : {" -m0", " -m2"}) gone.push_back(std::to_string(c.id) + n);
    }
    EXPECT_EQ(sorted(m.heard->events), sorted(gone));
    EXPECT_EQ(stranger->syncMode(), SA::syncModeNone);
    EXPECT_EQ(unrelated->clusterCount(), 0u);

    // Mode 1 tells the entry of the VS in its directory.
    auto const dir = Qor::newCounted<Qor::Dir>(Qor::Name("dir"));
    auto const dirEntry = dir->entryIs(m.mirror->name(), Ptr<Qor::Entity>(m.mirror));
    // Mode 1 ends a rewrite as well, but by now each remaining member has a fresh adapter, so
    // nothing is deleted.
    mode(1);
    EXPECT_EQ(m.sa->syncMode(), SA::syncModeDirectory);
    EXPECT_EQ(dirEntry->modes(), std::vector<unsigned int>{3});
    for (Coll const& c : collections()) EXPECT_EQ(c.names(*m.mirror), Names{"m1"});
    EXPECT_EQ(m.sentByB(), 0u);
    EXPECT_EQ(m.p.b.stats().errors, 0u);
    EXPECT_FALSE(m.sa->flag(SA::applyingBit));
    m.sa->msgChannelIs(nullptr);
    // The directory entry and the adapters on the two extra streams refer to objects of this test,
    // so they are removed before those objects are destroyed.
    dir->entryDel(m.mirror->name());
    other.demuxer()->reactorDelAll();
    third.demuxer()->reactorDelAll();
}

// ---- Handed-in records -------------------------------------------------------------

// Answered with the member's state now, whatever the record said: an add
// record for a member there, a delete record for a name that is not.
TEST(VsHandedIn, MemberRecordsAreAnsweredWithTheMembersStateAndNothingApplied) {
    struct Row {
        char const* what;
        bool add;
        char const* name;
        bool answeredWithAdd;
    };
    std::vector<Row> const rows{
        {"an add of a member there", true, "m1", true},
        {"an add of a name not there", true, "q", false},
        {"a delete of a member there", false, "m1", true},
        {"a delete of a name not there", false, "q", false},
    };
    for (Coll const& c : collections()) {
        for (Row const& r : rows) {
            SCOPED_TRACE(std::string(c.label) + ": " + r.what);
            Filled m;
            ASSERT_TRUE(m.ready());
            auto const before = m.membersOnB();
            // Together with the lookup of the record's eid, this shows that no adapter was made
            // for it, not even for the add of a name that is not there.
            std::size_t const reactors = m.p.b.demuxer()->reactorCount();
            EntityId const eid = m.peerEid(5);
            // The add carries type 1 and an eid of the peer's, neither of which is the member's
            // own. If either were applied or merely echoed in the answer, a check below would
            // fail.
            Qor::testing::handIn(Ptr<Sa>(m.sa.ptr()),
                                 r.add ? m.add(c.id, r.name, 1, eid) : m.del(c.id, r.name));
            EXPECT_EQ(m.membersOnB(), before);
            EXPECT_TRUE(m.heard->events.empty());
            EXPECT_EQ(m.p.b.demuxer()->reactorCount(), reactors);
            EXPECT_FALSE(m.p.b.demuxer()->reactor(eid));
            EXPECT_EQ(c.typeOf(*m.mirror, "m1"), int(c.type));
            auto const answers = takeFrames(m.p.b);
            ASSERT_EQ(answers.size(), 1u);
            EXPECT_EQ(answers[0].header.attributeId, r.answeredWithAdd ? c.id : -c.id);
            // An add in answer gives the member's present type and the eid of B's own adapter. For
            // m1 of cluster that is type 2 with that adapter's eid, not the type 1 and the eid
            // 100011 that came in.
            Bytes const want =
                r.answeredWithAdd
                    ? valueOf(memberAdd(r.name, unsigned(c.type), m.eidOnB(c, r.name)))
                    : valueOf(memberName(r.name));
            EXPECT_TRUE(sameBytes(answers[0].value, want));
            EXPECT_FALSE(m.sa->flag(SA::applyingBit));
            EXPECT_EQ(m.p.b.stats().errors, 0u);
        }
    }
}

TEST(VsHandedIn, ReentryAndReadOnlyProxyAreRefused) {
    Empty m;
    ASSERT_TRUE(m.ready());
    // The exception is to come out of deliver here, so that its text can be compared; the
    // fixture's usual setting would only count it.
    m.p.b.onErrorIs(AttrLogSide::OnError::rethrow);
    // Set by hand to stand for a record that arrives while another one is being applied.
    m.sa->flagIs(SA::applyingBit, true);
    try {
        m.deliver(m.add(262, "x", vxlanSegmentType, m.peerEid(1)));
        ADD_FAILURE() << "applied while applying";
    } catch (Qor::InternalException const& e) {
        EXPECT_STREQ(e.what(), "entity reactor is already active");
    }
    // The flag belongs to the application that was going on first. A refusal that cleared it would
    // let a third record in too early.
    EXPECT_TRUE(m.sa->flag(SA::applyingBit)) << "left as it was";
    EXPECT_EQ(m.mirror->vxlanSegmentCount(), 0u);
    m.sa->flagIs(SA::applyingBit, false);

    m.sa->flagIs(SA::readOnlyInboundBit, true);
    // The peer's name is part of the expected message, so it is set before the first record is
    // refused.
    m.p.b.out()->peerNameIs(Qor::String8("peer-A"));
    for (Bytes const& f : {m.add(258, "c", clusterType, m.peerEid(2)), m.del(258, "c"),
                           m.frame(6, 0, 1, [](auto const& o) { o << true; })}) {
        try {
            m.deliver(f);
            ADD_FAILURE() << "applied through a read-only proxy";
        } catch (Qor::InternalException const& e) {
            EXPECT_EQ(std::string(e.what()), "write-update from readonly proxy: " +
                                                 std::string(m.mirror->fullName().c_str()) +
                                                 " peerName: peer-A");
        }
        // Here no application was going on, so a flag left set would make the next record fail as
        // a re-entry and not as read-only.
        EXPECT_FALSE(m.sa->flag(SA::applyingBit));
    }
    EXPECT_EQ(m.mirror->clusterCount(), 0u);
    EXPECT_FALSE(m.mirror->isNondestructing());
    EXPECT_FALSE(m.p.b.demuxer()->reactor(m.peerEid(2)));
    // The read-only flag stays set from here on, and each of the two knobs lets a record through
    // by itself. The first is cleared before the second is set, so the delete below rests on the
    // second alone.
    adapterKnobs(*m.sa).readOnlyRemoteOk = true;
    m.deliver(m.add(258, "c", clusterType, m.peerEid(2)));
    EXPECT_EQ(m.mirror->clusterCount(), 1u);
    adapterKnobs(*m.sa).readOnlyRemoteOk = false;
    adapterKnobs(*m.sa).convertedToWritable = true;
    m.deliver(m.del(258, "c"));
    EXPECT_EQ(m.mirror->clusterCount(), 0u);
    EXPECT_EQ(m.sentByB(), 0u);
}

// ---- The batched member record ---------------------------------------------------

Bytes u16(std::uint16_t v) { return {std::uint8_t(v >> 8), std::uint8_t(v)}; }
Bytes ints(std::vector<int> const& v) {
    // Each integer takes four bytes in the stream's own byte order, so the offsets in the rows can
    // be worked out from the number of integers.
    return valueOf([&](Ptr<Out> const& o) {
        for (int i : v) o << i;
    });
}
Bytes u32(std::uint32_t v) { return valueOf([v](Ptr<Out> const& o) { o << v; }); }

// H and E, then the scan's integers and what the record found goes on with.
Bytes batched(std::uint16_t h, std::uint16_t e, Bytes const& scan, Bytes const& rest) {
    // H and E are byte offsets counted from the start of this body. They take four bytes
    // themselves, so the scan begins at 4: with one integer in it the rest begins at 8, with two
    // at 12, and H is chosen to match. An E of 0 asks for no skip.
    return u16(h) + u16(e) + scan + rest;
}

TEST(VsBatched, BatchedRecordsAreReadAsTheMemberRecordFoundOrRefused) {
    Bytes const name = valueOf([](Ptr<Out> const& o) { o << Qor::String8("b"); });
    Bytes const type3 = u32(3);
    // In a batched add, four bytes stand between offset H and the name; a batched delete has the
    // name right at H. The value is one that could not pass for a name or a type unnoticed.
    Bytes const extra = u32(0xdeadbeef);
    auto const eidBytes = [](EntityId eid) {
        return valueOf([eid](Ptr<Out> const& o) { o << eid; });
    };
    struct Row {
        char const* what;
        AttributeId aid;
        // A function of the eid, because the peer's eid is known only once the fixture of the row
        // has been built.
        std::function<Bytes(EntityId)> body;
        AttributeId applied;  // member added (+), deleted (-) in that collection; 0: none
        bool base;            // reaches the base handler as 144
        bool refused;
    };
    auto const std_ = [&](std::uint16_t h, std::uint16_t e, std::vector<int> const& scan,
                          Bytes const& pad, Bytes const& gap) {
        // Captured by copy, as the body is built long after this call has returned and its
        // arguments are gone.
        return [=](EntityId eid) {
            return batched(h, e, ints(scan) + pad, extra + name + type3 + gap + eidBytes(eid));
        };
    };
    // The offset of the eid in a body with one scanned integer: 4 for H and E, 4 for the integer,
    // 4 for the extra bytes, then the name and 4 for the type, so 16 plus the name's size. An E
    // equal to it skips nothing, 4 more skips the gap, and 4 less points back at the type.
    std::uint16_t const afterType = std::uint16_t(4 + 4 + 4 + name.size() + 4);
    std::vector<Row> const rows{
        {"259 first, at byte H", 144, std_(8, 0, {259}, {}, {}), 259, false, false},
        {"259 after another integer", 144, std_(12, 0, {7, 259}, {}, {}), 259, false, false},
        {"259 found before H, the reader moved on to H", 144, std_(16, 0, {259, 5, 6}, {}, {}), 259,
         false, false},
        {"E skips to the eid", 144, std_(8, std::uint16_t(afterType + 4), {259}, {}, {1, 2, 3, 4}),
         259, false, false},
        {"E standing right at the eid", 144, std_(8, afterType, {259}, {}, {}), 259, false, false},
        {"-144 with -262: a member delete", -144,
         [&](EntityId) { return batched(8, 0, ints({-262}), name); }, -262, false, false},
        {"no collection identifier before H: the base handler", 144,
         [&](EntityId) {
             // 7 and 8 fill bytes 4 to 11 and the scan stops at 12 without a collection. What
             // follows need not make sense as a member record, since the VS does not read it.
             return batched(12, 0, ints({7, 8}), extra + Bytes{9, 9});
         },
         0, true, false},
        {"a collection identifier after H does not count", 144,
         [&](EntityId) {
             // 7 ends at byte 8, which is H, so the 259 standing there is already part of the rest
             // and is not scanned.
             return batched(8, 0, ints({7, 259}), extra);
         },
         0, true, false},
        // The refused ones would read as a member add at the offsets they give.
        {"H below 4", 144,
         [&](EntityId eid) {
             // An offset of 2 would point into the head itself, at E.
             return batched(2, 0, Bytes{7, 7}, name + type3 + eidBytes(eid));
         },
         0, false, true},
        {"H past the body", 144, std_(200, 0, {259}, {}, {}), 0, false, true},
        {"E past the body", 144, std_(8, 200, {259}, {}, {}), 0, false, true},
        {"the scan already past H", 144,
         [&](EntityId eid) {
             // The scan reads whole integers: after 259 it stands at byte 8, already past an H of
             // 6. Going on would mean stepping back, so the record is refused.
             return batched(6, 0, ints({259}) + Bytes{7, 7}, name + type3 + eidBytes(eid));
         },
         0, false, true},
        {"E behind the read position", 144,
         [&](EntityId) {
             // By the time E is used the name and the type have been read, and E points to where
             // the type began. Reading may skip ahead but not go back.
             return batched(8, std::uint16_t(afterType - 4), ints({259}),
                            extra + name + type3 + Bytes{0, 0, 0, 7});
         },
         0, false, true},
    };
    for (Row const& r : rows) {
        SCOPED_TRACE(r.what);
        Filled m;
        ASSERT_TRUE(m.ready());
        // Gives the batched delete of 262 a member to remove. The batched adds go to 259, where no
        // "b" exists, so the same set-up serves each row. B's own record and event for this add
        // are thrown away below.
        collection(262).add(*m.mirror, "b", vxlanSegmentType);
        m.p.b.out()->take();
        m.heard->events.clear();
        auto const before = m.membersOnB();
        // A copy, to be set against the live list after the record.
        auto const baseBefore = adapterLog(*m.sa).baseMessages;
        EntityId const eid = m.peerEid(3);
        m.deliver(m.frame(r.aid, 1, 0, bytes(r.body(eid))));
        auto after = before;
        // The expected state is the one before with this single change, so a change in another
        // collection or to another member would fail too.
        if (r.applied > 0) {
            after[r.applied].push_back("b");
            after[r.applied] = sorted(after[r.applied]);
        }
        if (r.applied < 0) after[-r.applied] = split("m0 m1 m2");
        EXPECT_EQ(m.membersOnB(), after);
        if (r.applied > 0) {
            EXPECT_EQ(collection(r.applied).typeOf(*m.mirror, "b"), 3);
            Ptr<Sa> const a = m.adapterOnB(collection(r.applied), "b");
            ASSERT_TRUE(a);
            EXPECT_EQ(a->entityId(), eid);
            EXPECT_EQ(m.heard->events, Names{std::to_string(r.applied) + " +b/3"});
        } else if (r.applied < 0) {
            EXPECT_EQ(m.heard->events, Names{std::to_string(-r.applied) + " -b"});
        } else {
            EXPECT_TRUE(m.heard->events.empty());
            // A refused record and one left to the base handler must not have bound the eid
            // either.
            EXPECT_FALSE(m.p.b.demuxer()->reactor(eid));
        }
        auto const& base = adapterLog(*m.sa).baseMessages;
        // A record read as a member record, or refused, must not reach the base handler as well.
        EXPECT_EQ(base.size(), baseBefore.size() + (r.base ? 1 : 0));
        if (r.base && !base.empty()) {
            EXPECT_EQ(base.back(), 144);
        }
        EXPECT_EQ(m.p.b.stats().errors, r.refused ? 1u : 0u);
        if (r.refused) {
            EXPECT_TRUE(refusedAsRecord(m.p.b));
        }
        EXPECT_EQ(m.p.b.demuxer()->unknownEnums(), 0u);
        EXPECT_EQ(m.p.b.demuxer()->ephemeralChecks(), 0u);
        EXPECT_EQ(m.sentByB(), 0u);
        EXPECT_FALSE(m.sa->flag(SA::applyingBit));
    }
}

// ---- Bad input -------------------------------------------------------------------------

// The value of each kind of record the VS reads, as the peer writes it; b is
// the member's name, the eid one of the peer's.
struct Kind {
    char const* what;
    AttributeId aid;
    std::uint8_t var;
    std::uint32_t fixed;
    // Takes the eid as an argument for the same reason as the batched rows: the tests first
    // measure a value without a fixture and then build the real one for a given pair of peers.
    std::function<Bytes(EntityId)> value;
    // The collection member the record adds (+) or deletes (-) as "258 b"; or "".
    char const* change;
};
std::vector<Kind> kinds() {
    Bytes const name = valueOf([](Ptr<Out> const& o) { o << Qor::String8("b"); });
    return {
        {"member add", 262, 1, 0, [](EntityId e) { return valueOf(memberAdd("b", 6, e)); }, "+262"},
        {"cluster member add", 258, 1, 0, [](EntityId e) { return valueOf(memberAdd("b", 2, e)); },
         "+258"},
        {"member delete", -261, 1, 0, [](EntityId) { return valueOf(memberName("b")); }, "-261"},
        {"batched add", 144, 1, 0,
         [name](EntityId e) {
             // The same layout as above with one integer scanned, so the rest begins at byte 8:
             // four bytes, the name, the type, the eid.
             return batched(8, 0, ints({259}),
                            u32(1) + name + u32(3) + valueOf([e](Ptr<Out> const& o) { o << e; }));
         },
         "+259"},
        {"batched delete", -144, 1, 0,
         [name](EntityId) { return batched(8, 0, ints({-260}), name); }, "-260"},
        {"isNondestructing", 6, 0, 1,
         [](EntityId) { return valueOf([](Ptr<Out> const& o) { o << true; }); }, ""},
        {"sync mode", 135, 0, 4, [](EntityId) { return u32(2); }, ""},
    };
}

// B before a record: members b in 260 and 261 (for the deletes), nothing else.
struct BadInput : Empty {
    BadInput() {
        // The two delete kinds need something to delete, or a cut record that was wrongly applied
        // would leave no trace. The eids come from the identifiers, such as 100521 for 260, and do
        // not meet the peerEid(9) of the record under test.
        for (AttributeId id : {260, 261})
            deliver(add(id, "b", unsigned(collection(id).type), peerEid(id)));
        heard->events.clear();
    }
    ::testing::AssertionResult unchanged() {
        // Goes through the traces a record of one of these kinds could leave: members, events, the
        // two attributes, a bound adapter, the counters and the applying flag.
        auto const now = membersOnB();
        for (auto const& [id, names] : now)
            if (names != (id == 260 || id == 261 ? Names{"b"} : Names{}))
                return ::testing::AssertionFailure() << "collection " << id << " changed";
        if (!heard->events.empty())
            return ::testing::AssertionFailure() << "an observer heard of it";
        if (mirror->isNondestructing()) return ::testing::AssertionFailure() << "isNondestructing";
        if (sa->syncMode() != SA::syncModeNone) return ::testing::AssertionFailure() << "sync mode";
        // Each kind that carries an eid is given this one, so an adapter here means that an add
        // got as far as binding.
        if (p.b.demuxer()->reactor(peerEid(9)))
            return ::testing::AssertionFailure() << "an adapter bound";
        if (p.b.demuxer()->unknownEnums() || p.b.demuxer()->ephemeralChecks())
            return ::testing::AssertionFailure() << "counted";
        if (sa->flag(SA::applyingBit)) return ::testing::AssertionFailure() << "still applying";
        return ::testing::AssertionSuccess();
    }
};

TEST(VsBadInput, EveryRecordKindCutAtEveryByteIsRefusedWithNothingApplied) {
    for (Kind const& k : kinds()) {
        // Serves only to measure the length; the real value, with the peer's eid, is built for
        // each fixture below.
        Bytes const whole = k.value(EntityId(1, 1));
        Cut const c{k.what, k.aid, k.var, k.fixed, nullptr};
        // The same cut is tried in each header form that headerForms gives, so a value of fixed
        // size is also cut while it is declared variable.
        for (auto const& [var, fixed] : headerForms(c)) {
            // Runs from an empty value to one byte short of the whole, which would be a valid
            // record.
            for (std::size_t n = 0; n < whole.size(); ++n) {
                SCOPED_TRACE(std::string(k.what) + " cut at " + std::to_string(n) +
                             (var == k.var ? "" : ", declared variable-size"));
                BadInput m;
                ASSERT_TRUE(m.ready());
                Bytes const value = k.value(m.peerEid(9));
                m.deliver(m.frame(k.aid, var, fixed,
                                  bytes(Bytes(value.begin(), value.begin() + std::ptrdiff_t(n)))));
                EXPECT_EQ(m.p.b.stats().errors, 1u);
                EXPECT_TRUE(refusedAsRecord(m.p.b));
                EXPECT_TRUE(m.unchanged());
                EXPECT_EQ(m.sentByB(), 0u);
                // The next frame is read as usual.
                m.deliver(m.del(260, "b"));
                EXPECT_EQ(m.mirror->networkScopeCount(), 0u);
            }
        }
    }
}

TEST(VsBadInput, BytesAfterTheValueAreRefusedWithNothingApplied) {
    for (Kind const& k : kinds()) {
        Bytes const longer = k.value(EntityId(1, 1)) + Bytes{0};
        // In both forms the declared size matches the bytes sent, so the frame itself is well
        // formed. The surplus byte can be noticed only when the value has been read and something
        // is left over.
        std::vector<std::pair<std::uint8_t, std::uint32_t>> const forms{
            {1, 0}, {0, static_cast<std::uint32_t>(longer.size())}};
        for (auto const& [var, fixed] : forms) {
            SCOPED_TRACE(std::string(k.what) + (var ? ", variable-size" : ", fixed-size"));
            BadInput m;
            ASSERT_TRUE(m.ready());
            m.deliver(m.frame(k.aid, var, fixed, bytes(k.value(m.peerEid(9)) + Bytes{0})));
            EXPECT_EQ(m.p.b.stats().errors, 1u);
            // Asks for the last error only if there is one, so a missing error fails the
            // comparison and does not read from an empty list.
            EXPECT_STREQ(m.p.b.errors().empty() ? "" : m.p.b.errors().back().c_str(),
                         "attribute-log record: bytes after the value");
            EXPECT_TRUE(m.unchanged());
            EXPECT_EQ(m.sentByB(), 0u);
        }
    }
}

// Each record split at every byte over two receives: applied once, whole.
TEST(VsBadInput, RecordSplitOverTwoReceivesIsAppliedOnce) {
    for (Kind const& k : kinds()) {
        // Measured with a stand-alone eid in the header, since the number of splits is needed
        // before a fixture exists.
        std::size_t const size =
            Qor::testing::recordFrame(Header(EntityId(3, 1), k.aid, k.var, k.fixed),
                                      bytes(k.value(EntityId(1, 1))))
                .size();
        // From 1 to one less than the size, so both parts hold at least one byte. The splits fall
        // inside the header as well as inside the value.
        for (std::size_t at = 1; at < size; ++at) {
            SCOPED_TRACE(std::string(k.what) + " split at " + std::to_string(at));
            BadInput m;
            ASSERT_TRUE(m.ready());
            Bytes const f = m.frame(k.aid, k.var, k.fixed, bytes(k.value(m.peerEid(9))));
            m.p.b.receive(Bytes(f.begin(), f.begin() + std::ptrdiff_t(at)));
            // The first part must neither be counted nor leave a trace; it waits on the side until
            // the rest arrives.
            EXPECT_EQ(m.p.b.pump(), 0u);
            EXPECT_TRUE(m.unchanged());
            m.p.b.receive(Bytes(f.begin() + std::ptrdiff_t(at), f.end()));
            EXPECT_EQ(m.p.b.pump(), 1u);
            EXPECT_EQ(m.p.b.stats().errors, 0u);
            std::string const change = k.change;
            if (!change.empty()) {
                // "+262" gives the identifier 262 and, from its sign, an add; "-260" gives 260 and
                // a delete. An empty text stands for the two kinds that change no collection.
                AttributeId const id = std::stoi(change.substr(1));
                bool const added = change[0] == '+';
                EXPECT_EQ(
                    m.heard->events,
                    Names{std::to_string(id) + (added ? " +b/" : " -b") +
                          (added ? std::to_string(collection(id).typeOf(*m.mirror, "b")) : "")});
                EXPECT_EQ(bool(collection(id).get(*m.mirror, "b")), added);
                if (added) {
                    EXPECT_TRUE(m.p.b.demuxer()->reactor(m.peerEid(9)));
                }
            }
            if (k.aid == 6) {
                EXPECT_TRUE(m.mirror->isNondestructing());
            }
            if (k.aid == 135) {
                EXPECT_EQ(m.sa->syncMode(), SA::syncModeFull);
            }
            m.mirror->isNondestructingIs(false);
        }
    }
}

// ---- Two peers ---------------------------------------------------------------------------

template <class L>
class VsEndToEnd : public ::testing::Test {};
using Links = ::testing::Types<MemoryLink, SocketLink, ByteSocketLink>;
// The tests below run once for each kind of link. They build their own peers from TypeParam, so
// the suite's class stays empty.
TYPED_TEST_SUITE(VsEndToEnd, Links);

// A whole VS reaches B from A's announcement; B equals A.
TYPED_TEST(VsEndToEnd, PeerLearnsTheWholeVsFromTheAnnouncement) {
    VsPeers<TypeParam> f([](VS& vs) {
        // Runs before the mount, so the attribute and the fifteen members reach B together in the
        // announcement.
        fillAll(vs);
        vs.isNondestructingIs(true);
    });
    ASSERT_TRUE(f.ready());
    EXPECT_TRUE(sameVs(*f.origin, *f.mirror));
    for (Coll const& c : collections()) {
        EXPECT_EQ(c.names(*f.mirror).size(), 3u);
        for (auto const& n : c.names(*f.mirror)) {
            Ptr<Sa> const a = f.adapterOnB(c, n), atA = adapterOf(c, *f.origin, n, f.p.a);
            ASSERT_TRUE(a && atA);
            EXPECT_EQ(a->entityId(), atA->entityId()) << "bound to A's member adapter";
            EXPECT_FALSE(a->flag(SA::staleBit));
        }
    }
    // B builds fifteen members while it applies what A sent, and none of that may be sent to A as
    // a change of B's own.
    EXPECT_EQ(f.p.a.stats().records + f.p.a.stats().markers, 0u) << "nothing came back to A";
    EXPECT_EQ(f.p.b.stats().errors, 0u);
    EXPECT_EQ(f.p.b.stats().unknownEids, 0u);
}

// One change of a member on A: the changes A makes and what B's observers hear.
struct Change {
    char const* what;
    AttributeId id;
    char const* name;
    int type;  // < 0: delete; else add with this type
};
// Applied in this order, with each line resting on the ones before: adds are of names not there,
// so a re-type is a delete followed by an add. At the end x has type 7, y and m2 are gone, m0 is a
// new member of its old type and m1 has a new type. The expected events in the tests below are
// derived from this list and change with it.
std::vector<Change> const changes{
    {"add", 258, "x", clusterType},
    {"delete it", 258, "x", -1},
    {"add it again with another type", 258, "x", 7},
    {"add", 259, "y", multicastAddrRangeType},
    {"delete it", 259, "y", -1},
    {"delete", 260, "m0", -1},
    {"re-add with the same type", 260, "m0", networkScopeType},
    {"delete", 261, "m1", -1},
    {"re-type by a new member", 261, "m1", clusterType},
    {"delete", 262, "m2", -1},
};
void apply(VS& vs, Change const& c) {
    Coll const& coll = collection(c.id);
    if (c.type < 0) coll.del(vs, c.name);
    else coll.add(vs, c.name, static_cast<VsDataType>(c.type));
}

// Outside flow-out mode each change goes at once and is heard once on B;
// B equals A after each; nothing is echoed.
TYPED_TEST(VsEndToEnd, EveryChangeIsHeardOnceAndThePeersStayEqual) {
    VsPeers<TypeParam> f(fillAll);
    ASSERT_TRUE(f.ready());
    for (Change const& c : changes) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.id) + " " + c.name);
        // Emptied for each change, so the comparison below also shows that the change was heard no
        // more than once.
        f.heard->events.clear();
        apply(*f.origin, c);
        f.p.link.settle();
        // The expected event comes from A's state after the change, so additions and deletions
        // need no separate cases.
        int const type = collection(c.id).typeOf(*f.origin, c.name);
        EXPECT_EQ(f.heard->events, Names{std::to_string(c.id) + (type < 0 ? " -" : " +") + c.name +
                                         (type < 0 ? "" : "/" + std::to_string(type))});
        EXPECT_TRUE(sameVs(*f.origin, *f.mirror));
    }
    // Attribute changes of members, and of a member's keyed set, go through
    // the members' adapters and are not heard as membership changes.
    f.heard->events.clear();
    // Samples 51 to 65 for the fifteen members there by now, clear of the 1 to 15 that fillAll
    // used, so a member is not filled with what it already had.
    int k = 50;
    for (Coll const& c : collections())
        for (auto const& n : c.names(*f.origin)) c.fill(*f.origin, n, ++k);
    f.p.link.settle();
    EXPECT_TRUE(f.heard->events.empty());
    EXPECT_TRUE(sameVs(*f.origin, *f.mirror));
    EXPECT_EQ(f.p.a.stats().records + f.p.a.stats().markers, 0u) << "nothing echoed back to A";
    EXPECT_EQ(f.p.a.stats().errors + f.p.b.stats().errors, 0u);
}

// In flow-out mode, with every change left to the flow, B hears only the
// net change of each name, none twice, and ends equal.
TYPED_TEST(VsEndToEnd, FlowOutModeSendsOnlyTheNetChanges) {
    VsPeers<TypeParam> f(fillAll);
    ASSERT_TRUE(f.ready());
    f.heard->events.clear();
    f.saA->flagIs(SA::flowOutModeBit, true);
    // Both flags are set before the first change: the first leaves changes to the flow, the second
    // holds the flow back, so that all ten changes are there before any is sent.
    f.saA->flagIs(SA::deferBit, true);
    for (Change const& c : changes) apply(*f.origin, c);
    EXPECT_EQ(f.p.a.out()->take().size(), 0u) << "all left to the flow";
    f.saA->flagIs(SA::deferBit, false);
    f.p.link.settle();
    // x: added, deleted, added with type 7; y: added and deleted; m0 deleted
    // and added with its type; m1 re-typed; m2 deleted.
    Names const net{"258 +x/7", "261 -m1", "261 +m1/2", "262 -m2"};
    EXPECT_EQ(sorted(f.heard->events), sorted(net));
    auto const at = [&](std::string const& e) {
        // The place of an event in the order heard. A missing event would give the list's size,
        // but the comparison above has already shown that both are there.
        return std::find(f.heard->events.begin(), f.heard->events.end(), e) -
               f.heard->events.begin();
    };
    EXPECT_LT(at("261 -m1"), at("261 +m1/2")) << "a re-type is heard as a delete, then an add";
    // m0 was not heard, yet on A it is a new member without the attributes that fillAll gave the
    // old one. Equality shows that B's kept member took over the new one's state.
    EXPECT_TRUE(sameVs(*f.origin, *f.mirror));
    EXPECT_FALSE(f.saA->flowOut()) << "A owes nothing";
    EXPECT_EQ(f.p.a.stats().records + f.p.a.stats().markers, 0u) << "nothing echoed back to A";
    EXPECT_EQ(f.p.a.stats().errors + f.p.b.stats().errors, 0u);
}

// B misses a stretch of A's changes; A's full-state flow brings B to A's
// state: the sweeps delete exactly the members A did not announce again.
// A fresh peer mounted later learns A's whole state as well.
TYPED_TEST(VsEndToEnd, FullStateFlowBringsThePeerToAsStateAndTheSweepDeletesTheRest) {
    VsPeers<TypeParam> f(fillAll);
    ASSERT_TRUE(f.ready());
    f.heard->events.clear();
    for (Change const& c : changes) {
        apply(*f.origin, c);
        // The flow is run first, so that whatever it writes is thrown away as well and not
        // delivered later.
        f.p.a.runFlows();
        f.p.a.out()->take();  // lost
    }
    int k = 80;
    // Attribute changes are lost too, so the flow has to bring the members' values and not just
    // their names.
    for (auto const& n : collection(260).names(*f.origin)) collection(260).fill(*f.origin, n, ++k);
    f.p.a.out()->take();
    // And one member of B's own, whose record to A is lost as well.
    collection(258).add(*f.mirror, "onB", clusterType);
    f.p.b.out()->take();
    // Makes sure the losses did leave the two sides different; otherwise the equality below would
    // prove nothing.
    EXPECT_FALSE(sameVs(*f.origin, *f.mirror));
    f.saA->doThis();
    f.p.link.settle();
    EXPECT_TRUE(sameVs(*f.origin, *f.mirror));
    // m0 of networkScope is a new member of the same type: rebound, not heard.
    Names const heard{"258 +onB/2", "258 +x/7", "258 -onB", "261 -m1", "261 +m1/2", "262 -m2"};
    EXPECT_EQ(sorted(f.heard->events), sorted(heard));
    for (Coll const& c : collections())
        for (auto const& n : c.names(*f.mirror)) {
            Ptr<Sa> const a = f.adapterOnB(c, n);
            ASSERT_TRUE(a) << c.label << " " << n;
            EXPECT_FALSE(a->flag(SA::staleBit)) << c.label << " " << n;
            Ptr<Sa> const atA = adapterOf(c, *f.origin, n, f.p.a);
            ASSERT_TRUE(atA) << c.label << " " << n;
            // A replaced some of its members while B was not listening, so B's adapters for them
            // have to move to the new eids.
            EXPECT_EQ(a->entityId(), atA->entityId());
        }
    EXPECT_EQ(f.p.a.stats().records, 0u) << "nothing echoed back to A";
    EXPECT_EQ(f.p.a.stats().errors + f.p.b.stats().errors, 0u);

    // A second stream for the same VS. It has its own adapters on A, so it gets the whole state
    // whatever was sent or lost on the first stream.
    AttrLogSide a2{Qor::String8("A2")}, c{Qor::String8("C")};
    {
        // The link lives in this inner block, so it is gone before the adapters on its two sides
        // are removed.
        TypeParam link{a2, c};
        a2.mount(Ptr<Qor::Entity>(f.origin.ptr()));
        link.settle();
        // Asserted before the first entry is read. That entry is taken to be the VS, and the cast
        // below gives null if it is anything else.
        ASSERT_FALSE(c.created().empty());
        auto* const fresh = dynamic_cast<VS*>(c.created()[0].ptr());
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(sameVs(*f.origin, *fresh));
        EXPECT_EQ(c.stats().errors + a2.stats().records, 0u);
    }
    c.demuxer()->reactorDelAll();
    a2.demuxer()->reactorDelAll();
}

}  // namespace
