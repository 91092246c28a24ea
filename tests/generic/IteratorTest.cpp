// Walking keyed sets and VS collections through the generic iterators.

#include "GenericTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace RuzizuVE;
using Qor::GenericIf;
using Op = Qor::GenericIf::AttributeOp;
using Record = Qor::GenericIf::AttributeIteratorConst;
using testsupport::box;
using testsupport::opOf;
using testsupport::raises;
using GenericPtr = Qor::Ptr<GenericIf>;

// The map's order, computed independently: bit-reversed hash, then key.
std::vector<std::string> inMapOrder(std::vector<std::string> keys) {
    auto rank = [](std::string const& k) {
        return std::make_pair(Qor::bitReverse(Qor::String8(k).hash()), k);
    };
    // Sorting by reversed bits makes the lowest hash bit count most: hash 2 comes before hash 1,
    // because the set bit of 1 moves to the very top. Keys with equal hashes are ordered by their
    // text.
    std::sort(keys.begin(), keys.end(), [&](auto const& a, auto const& b) { return rank(a) < rank(b); });
    return keys;
}

std::string unquoted(Qor::Ptr<GenericIf const> const& v) {
    std::string s = v->strRep().str();
    // Removes the first and last character, so 'k1' becomes k1. A text too short to hold two
    // quotes is returned as it is.
    return s.size() >= 2 ? s.substr(1, s.size() - 2) : s;
}

// The keys a walk from r yields, to its end.
std::vector<std::string> walk(GenericIf const& g, Record& r) {
    std::vector<std::string> keys;
    // The record is the caller's own and is moved to its end. A walk can thus start in the middle,
    // and its first key is the one the record stands on.
    while (g.attributeIterator_nonNull(r)) {
        keys.push_back(unquoted(g.attributeIterator_iterKey(r)));
        g.attributeIterator_iterInc(r);
    }
    return keys;
}

std::vector<std::string> keysNamed(int from, int to) {
    std::vector<std::string> k;
    // The upper bound is excluded: 0 to 3 gives k0, k1 and k2, so the next range can start at 3
    // without repeating a key.
    for (int i = from; i < to; ++i) k.push_back("k" + std::to_string(i));
    return k;
}

TEST(GenericIterators, WalkInTheMapsOrderBeforeAndAfterGrowth) {
    auto scope = testsupport::make<NetworkScope>();
    auto vs = testsupport::make<VS>();
    GenericPtr const sg = testsupport::genericIfOf<NetworkScope>(scope.ptr());
    GenericPtr const vg = testsupport::genericIfOf<VS>(vs.ptr());
    std::vector<std::string> keys;
    // The second round adds 297 keys to the three already there. Walking both times shows that the
    // order still follows the same rule after the map has grown.
    for (auto [from, to] : {std::pair{0, 3}, std::pair{3, 300}}) {
        for (auto const& k : keysNamed(from, to)) {
            scope->clusterIs(Qor::String8(k), true);
            vs->vxlanSegmentIs(Qor::Name(k), vxlanSegmentType);
            keys.push_back(k);
        }
        Record r = sg->attributeIteratorConst(387);
        EXPECT_EQ(walk(*sg, r), inMapOrder(keys));
        Record v = vg->attributeIteratorConst(262);
        // The same expectation serves both maps although one is keyed by String8 and the other by
        // Name, so a Name has to sort by the hash of its text.
        EXPECT_EQ(walk(*vg, v), inMapOrder(keys));
    }
}

TEST(GenericIterators, AnEmptyCollectionHasEndedAtOnceAndAnEndedRecordStays) {
    auto seg = testsupport::make<VxlanSegment>();
    GenericPtr const g = testsupport::genericIfOf<VxlanSegment>(seg.ptr());
    Record r = g->attributeIteratorConst(390);
    EXPECT_FALSE(g->attributeIterator_nonNull(r));
    EXPECT_EQ(g->attributeIterator_iterKey(r), nullptr);
    EXPECT_EQ(g->attributeIterator_iterObj(r), nullptr);
    // Stepping past the end leaves the record ended. Key and value of an ended record are null, so
    // a caller has to test them or ask attributeIterator_nonNull first.
    g->attributeIterator_iterInc(r);
    EXPECT_FALSE(g->attributeIterator_nonNull(r));
}

TEST(GenericIterators, KeysAreConstAndValuesCarryTheInterfacesFlag) {
    auto scope = testsupport::make<NetworkScope>();
    scope->clusterIs("a", true);
    auto vs = testsupport::make<VS>();
    vs->clusterIs(Qor::Name("c"), clusterType);
    for (bool isConst : {false, true}) {
        GenericPtr const g = testsupport::genericIfOf<NetworkScope>(scope.ptr(), isConst);
        Record r = g->attributeIteratorConst(387);
        // The key is const even when the interface is not, since changing it in place would break
        // the map's order. The value follows the interface's flag.
        EXPECT_TRUE(g->attributeIterator_iterKey(r)->isConst());
        EXPECT_EQ(g->attributeIterator_iterKey(r)->type(), Qor::Builtin<Qor::String8>::_fwkType());
        GenericPtr const b = g->attributeIterator_iterObj(r);
        EXPECT_EQ(b->isConst(), isConst);
        EXPECT_EQ(b->strRep(), box(true)->strRep());
        scope->clusterIs("a", false);
        // The record was made before the change, so the value is read from the entry at each call
        // and is not kept from the start of the walk.
        EXPECT_EQ(g->attributeIterator_iterObj(r)->strRep(), box(false)->strRep()) << "reads the new bool";
        // Restored because the next pass of the loop again expects to find true.
        scope->clusterIs("a", true);

        GenericPtr const v = testsupport::genericIfOf<VS>(vs.ptr(), isConst);
        Record m = v->attributeIteratorConst(258);
        EXPECT_TRUE(v->attributeIterator_iterKey(m)->isConst());
        EXPECT_EQ(v->attributeIterator_iterKey(m)->type(), Qor::Name::_fwkType());
        GenericIf const& cv = *v;
        Qor::Ptr<GenericIf const> const member = cv.attributeIterator_iterObj(m);
        EXPECT_EQ(member->isConst(), isConst);
        EXPECT_EQ(member->type(), Cluster::_fwkType());
        // The interface is over the member itself and not over a copy, so the object addresses
        // must be equal.
        EXPECT_EQ(member->obj(), vs->cluster(Qor::Name("c")).ptr());
    }
}

TEST(GenericIterators, DeletingTheCurrentEntryLeavesItReadableAndTheWalkGoesOn) {
    for (bool generically : {true, false}) {
        auto scope = testsupport::make<NetworkScope>();
        std::vector<std::string> const keys = keysNamed(0, 10);
        for (auto const& k : keys) scope->clusterIs(Qor::String8(k), true);
        std::vector<std::string> const order = inMapOrder(keys);
        GenericPtr const g = testsupport::genericIfOf<NetworkScope>(scope.ptr());
        Record r = g->attributeIteratorConst(387);
        // Three steps lead to order[3], with entries on both sides, so that losing the position in
        // either direction would show.
        for (int i = 0; i < 3; ++i) g->attributeIterator_iterInc(r);
        ASSERT_EQ(unquoted(g->attributeIterator_iterKey(r)), order[3]);
        if (generically)
            g->attributeOp(opOf(387, Op::opDel), box(Qor::String8(order[3])), nullptr);
        else
            scope->clusterDel(Qor::String8(order[3]));
        // The record still yields the key and value of the deleted entry, whether the deletion
        // came through the interface or directly from the entity.
        EXPECT_EQ(unquoted(g->attributeIterator_iterKey(r)), order[3]) << generically;
        EXPECT_EQ(g->attributeIterator_iterObj(r)->strRep(), box(true)->strRep());
        g->attributeIterator_iterInc(r);
        // The step from the deleted entry leads to order[4], so none of the six remaining keys is
        // skipped or repeated.
        EXPECT_EQ(walk(*g, r), std::vector<std::string>(order.begin() + 4, order.end())) << generically;
    }
}

TEST(GenericIterators, AnEntryInsertedAfterThePositionIsVisitedOneBeforeIsNot) {
    auto scope = testsupport::make<NetworkScope>();
    std::vector<std::string> const all = inMapOrder(keysNamed(0, 40));
    // Every other key now, the rest during the walk.
    std::vector<std::string> present, later;
    // Even places of the order are filled now and odd places later, 20 keys each, so every new key
    // falls between or beside existing ones.
    for (std::size_t i = 0; i < all.size(); ++i) (i % 2 ? later : present).push_back(all[i]);
    for (auto const& k : present) scope->clusterIs(Qor::String8(k), true);
    GenericPtr const g = testsupport::genericIfOf<NetworkScope>(scope.ptr());
    Record r = g->attributeIteratorConst(387);
    // Ten steps over the even places lead to all[20].
    for (int i = 0; i < 10; ++i) g->attributeIterator_iterInc(r);
    std::string const at = unquoted(g->attributeIterator_iterKey(r));
    for (auto const& k : later) scope->clusterIs(Qor::String8(k), true);
    std::vector<std::string> rest = walk(*g, r);
    // Of the keys added later, those at 21 to 39 lie ahead and are visited, while those at 1 to 19
    // lie behind and are not. The walk therefore equals the full order from all[20] on, 20 keys.
    std::vector<std::string> expected(std::find(all.begin(), all.end(), at), all.end());
    EXPECT_EQ(rest, expected);
}

TEST(GenericIterators, AKeyStartYieldsThatKeyFirstOrHasEnded) {
    auto vs = testsupport::make<VS>();
    std::vector<std::string> const keys = keysNamed(0, 12);
    for (auto const& k : keys) vs->networkScopeIs(Qor::Name(k), networkScopeType);
    std::vector<std::string> const order = inMapOrder(keys);
    GenericPtr const g = testsupport::genericIfOf<VS>(vs.ptr());
    // Starts on the key itself and continues in map order: from order[5], seven of the twelve keys
    // are left.
    Record r = g->attributeIteratorKeyConst(260, box(Qor::Name(order[5])));
    EXPECT_EQ(walk(*g, r), std::vector<std::string>(order.begin() + 5, order.end()));
    // An absent key gives an ended record. The walk does not fall back to the next key in order.
    Record absent = g->attributeIteratorKeyConst(260, box(Qor::Name("nobody")));
    EXPECT_FALSE(g->attributeIterator_nonNull(absent));
    g->attributeIterator_iterInc(absent);
    EXPECT_FALSE(g->attributeIterator_nonNull(absent));

    EXPECT_TRUE(raises<Qor::TypeException>([&] { g->attributeIteratorKeyConst(260, nullptr); }, "name"));
    // The text k1 does exist as a Name, but a String8 key is not converted. The key's type has to
    // match the collection's, and the error names the type that was given.
    EXPECT_TRUE(raises<Qor::TypeException>([&] { g->attributeIteratorKeyConst(260, box(Qor::String8("k1"))); },
                                           Qor::String8(Qor::Builtin<Qor::String8>::_fwkType()->shortName()).str()));
    auto scope = testsupport::make<NetworkScope>();
    GenericPtr const sg = testsupport::genericIfOf<NetworkScope>(scope.ptr());
    EXPECT_TRUE(raises<Qor::TypeException>([&] { sg->attributeIteratorKeyConst(387, nullptr); }, "qor_index"));
    // 386 is a scalar of NetworkScope, so there is nothing to iterate and the identifier counts as
    // unknown for this call.
    EXPECT_TRUE(raises<Qor::UnknownAttrException>([&] { sg->attributeIteratorConst(386); }, "386"));
}

TEST(GenericIterators, AClonesWalkIsItsOwnAndDeletingARecordLeavesTheMap) {
    auto scope = testsupport::make<NetworkScope>();
    for (auto const& k : keysNamed(0, 6)) scope->clusterIs(Qor::String8(k), true);
    GenericPtr const g = testsupport::genericIfOf<NetworkScope>(scope.ptr());
    Record r = g->attributeIteratorConst(387);
    Qor::String8 const first = g->attributeIterator_iterKey(r)->strRep();
    Record c = g->attributeIterator_iterClone(r);
    // Only the clone is moved, by two steps, so the checks below can tell the two positions apart.
    g->attributeIterator_iterInc(c);
    g->attributeIterator_iterInc(c);
    EXPECT_EQ(g->attributeIterator_iterKey(r)->strRep(), first);
    EXPECT_NE(g->attributeIterator_iterKey(c)->strRep(), first);

    // The change count is compared as well as the size, since a removal followed by a re-insertion
    // would leave the size the same.
    std::uint32_t const changes = scope->clusterMap().changeCount();
    // Ends the record and not the entry it stands on: all six clusters remain.
    g->attributeIterator_iterDel(r);
    EXPECT_EQ(scope->clusterCount(), 6u);
    EXPECT_EQ(scope->clusterMap().changeCount(), changes);
    EXPECT_FALSE(g->attributeIterator_nonNull(r));
    // A deleted record differs from one that has walked to its end. Both answer false to nonNull,
    // but asking this one for its key raises an error instead of returning null.
    EXPECT_TRUE(raises<Qor::TypeException>([&] { g->attributeIterator_iterKey(r); }, "cluster"))
        << "a deleted record is refused, not read";
    // The clone holds its own position and can go on after the record it came from is deleted.
    EXPECT_TRUE(g->attributeIterator_nonNull(c));
}

}  // namespace
