// A randomised run of two peers.  Side A mounts one entity of every type that
// travels and changes their attributes, texts long and short and keyed sets,
// under random output conditions (paused and deferred flows, little room, a
// stream not ready, flow-out mode, the blocked bit), resyncs and remounts
// them and announces them again, while the link cuts frames at random points;
// records with bytes after their value are put on B's input now and then.
// A's VS gains and loses members in every collection, members that are
// re-typed and added again and whose attributes change; the knobs, resyncs and
// injected records reach the members' adapters as well as the VS's.  In a
// third of the seeds (the VS seeds) the VS is one of the entities that most
// operations go to.
// Once the knobs are off and the link has settled with nothing owed, each of
// B's mirrors equals A's entity attribute by attribute, B's VS holds the same
// members, each equal to A's and served under the identifier of A's member's
// adapter, B holds one entity per identifier A announced, and the only
// refusals are the injected records, each refused alone with nothing applied.
//
// Environment:
//   RUZIZUVE_CONVERGENCE_SEEDS=n  seeds per link (defaults below)
//   RUZIZUVE_CONVERGENCE_SEED=s   seed s alone, as a failure names it
//   RUZIZUVE_CONVERGENCE_OPS=n    operations per run
//   RUZIZUVE_CONVERGENCE_VS_OPS=n operations per run of a VS seed
//   RUZIZUVE_CONVERGENCE_SHRINK=1 a failing seed's operations are left out
//                                 while it fails the same way, and the
//                                 remaining ones shown
//   RUZIZUVE_CONVERGENCE_LIST=1   every failing seed named with its failure
//   RUZIZUVE_CONVERGENCE_SKIP=... comma-separated operation classes to leave
//                                 out while a fault is open: trailing,
//                                 reannounce, remount, resync, flowoutmode,
//                                 members (the VS's)

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "AttrLogTestSupport.h"
#include "Qor/StreamAdapter.h"

namespace {

using namespace attrlogtests;
using Qor::testing::adapterKnobs;
using Qor::testing::SettleResult;

// About 4 s on one core for both links together in an optimised build; the
// socket's system calls make its runs some ten times as costly.  A VS seed's
// operation moves several adapters' worth of records: half as many keep the
// whole about as costly as without the VS.
constexpr unsigned int defaultMemorySeeds = 3000;
constexpr unsigned int defaultSocketSeeds = 1000;
constexpr unsigned int defaultOps = 200;
constexpr unsigned int defaultVsOps = 100;

// splitmix64: the same sequence on every platform and standard library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return n ? std::size_t(next() % n) : 0; }
    bool coin(unsigned int oneIn = 2) { return below(oneIn) == 0; }

private:
    std::uint64_t s_;
};

struct Options {
    unsigned int seeds = 0;  // 0: the link's default
    unsigned int ops = defaultOps;
    unsigned int vsOps = defaultVsOps;
    bool one = false;
    bool shrink = false;
    bool list = false;
    std::uint64_t seed = 0;
    std::set<std::string> skip;

    static Options fromEnvironment() {
        Options o;
        if (char const* s = std::getenv("RUZIZUVE_CONVERGENCE_SEEDS"))
            o.seeds = unsigned(std::strtoul(s, nullptr, 10));
        if (char const* s = std::getenv("RUZIZUVE_CONVERGENCE_OPS"))
            o.ops = unsigned(std::strtoul(s, nullptr, 10));
        if (char const* s = std::getenv("RUZIZUVE_CONVERGENCE_VS_OPS"))
            o.vsOps = unsigned(std::strtoul(s, nullptr, 10));
        if (char const* s = std::getenv("RUZIZUVE_CONVERGENCE_SEED")) {
            o.one = true;
            o.seed = std::strtoull(s, nullptr, 10);
        }
        if (char const* s = std::getenv("RUZIZUVE_CONVERGENCE_SHRINK")) o.shrink = *s && *s != '0';
        if (char const* s = std::getenv("RUZIZUVE_CONVERGENCE_LIST")) o.list = *s && *s != '0';
        if (char const* s = std::getenv("RUZIZUVE_CONVERGENCE_SKIP")) {
            std::stringstream in(s);
            std::string item;
            while (std::getline(in, item, ',')) o.skip.insert(item);
        }
        return o;
    }
    bool skips(char const* what) const { return skip.count(what) != 0; }
};

// ---- Values ------------------------------------------------------------------

std::string letters(Rng& r, std::size_t n) {
    std::string s(n, ' ');
    for (char& c : s) c = char('a' + r.below(26));
    return s;
}

// A random value of V; a text is short or longer than several chunks.
template <class V>
V randomValue(Rng& r, std::size_t chunk) {
    if constexpr (std::is_same_v<V, bool>) {
        return r.coin();
    } else if constexpr (std::is_same_v<V, unsigned int>) {
        return r.coin() ? unsigned(r.below(16)) : unsigned(r.next());
    } else if constexpr (std::is_same_v<V, double>) {
        return double(std::int64_t(r.next() % 2000001) - 1000000) / 8.0;
    } else if constexpr (std::is_same_v<V, Qor::String8>) {
        std::size_t const n =
            r.coin(3) ? chunk * (1 + r.below(4)) + r.below(chunk) + 1 : r.below(12);
        return Qor::String8(letters(r, n).c_str());
    } else if constexpr (std::is_same_v<V, Ovrix::IpAddr>) {
        auto const w = r.next();
        return Ovrix::IpAddr::fromOctets(std::uint8_t(w), std::uint8_t(w >> 8),
                                         std::uint8_t(w >> 16), std::uint8_t(w >> 24));
    } else if constexpr (std::is_same_v<V, Vxlan::VniOrNone>) {
        return r.coin(4) ? Vxlan::VniOrNone()
                         : Vxlan::VniOrNone(std::uint32_t(r.below(Vxlan::VniOrNone::none)));
    } else {
        return sample<V>(int(r.below(8)));
    }
}

// A short value other than v.
template <class V>
V otherThan(V const& v, Rng& r) {
    if constexpr (std::is_same_v<V, bool>) {
        return !v;
    } else {
        for (;;) {
            V const w = randomValue<V>(r, 8);
            if (!(w == v)) return w;
        }
    }
}

// ---- Rows: what a type's attributes are, from the model's tables ----------------

using Check = std::function<bool()>;
// A record for B's mirror, as the trailing-bytes fault takes it: a value other
// than the mirror's with bytes after it, and a check that the mirror kept its own.
struct Injection {
    AttributeId aid;
    Writer value;
    Check unchanged;
};

template <class E>
struct Row {
    AttributeId id = 0;
    bool text = false;
    std::function<void(E&, Rng&, std::size_t chunk)> change;  // null: not changed on A
    std::function<std::string(E const&, E const&)> diff;      // "" when equal
    // A record with trailing bytes for mirror m (null: none for this row); texts
    // only when asked, since B may hold a partial text of the entity.
    std::function<Injection(E const& m, Rng&)> inject;
};

void trailingBytes(Ptr<Qor::NboAttrLog::Out> const& o, Rng& r) {
    for (std::size_t n = 1 + r.below(4); n; --n) o->qorPutU8(std::uint8_t(r.next()));
}

template <class E, class V, class Get, class Set>
Row<E> storedRow(AttributeId id, Get get, Set set) {
    Row<E> row;
    row.id = id;
    row.text = std::is_same_v<V, Qor::String8>;
    row.change = [set](E& e, Rng& r, std::size_t chunk) { set(e, randomValue<V>(r, chunk)); };
    row.diff = [get, id](E const& a, E const& b) -> std::string {
        if (get(a) == get(b)) return "";
        if constexpr (std::is_same_v<V, Qor::String8>) {
            return "attribute " + std::to_string(id) + ": " +
                   std::string(sameText(get(b), get(a)).message());
        } else {
            return "attribute " + std::to_string(id) + " differs";
        }
    };
    row.inject = [get, id](E const& m, Rng& r) {
        V const was = get(m);
        V const value = otherThan(was, r);
        auto const* mirror = &m;
        Writer w;
        if constexpr (std::is_same_v<V, Qor::String8>) {
            std::string const rest = letters(r, 1 + r.below(4));
            w = [value, rest](Ptr<Qor::NboAttrLog::Out> const& o) {
                o->qorPutU32(0);
                o->qorPutU32(std::uint32_t(value.size()));
                o->qorPutU32(0);
                o->qorPutBytes(value.c_str(), value.size());
                o->qorPutBytes(rest.data(), rest.size());
            };
        } else {
            std::uint64_t const tail = r.next();
            w = [value, tail](Ptr<Qor::NboAttrLog::Out> const& o) {
                RuzizuVE::detail::Wire<V>::put(o, value);
                Rng t(tail);
                trailingBytes(o, t);
            };
        }
        return Injection{id, w, [get, was, mirror] { return get(*mirror) == was; }};
    };
    return row;
}

// A value fixed at construction: compared only.
template <class E, class Get>
Row<E> fixedRow(AttributeId id, Get get) {
    Row<E> row;
    row.id = id;
    row.diff = [get, id](E const& a, E const& b) -> std::string {
        return get(a) == get(b) ? "" : "fixed attribute " + std::to_string(id) + " differs";
    };
    return row;
}

// A keyed set of texts to bools: members put, changed and removed on A,
// compared member by member.
template <class E, class Members, class Put, class Del>
Row<E> setRow(AttributeId id, Members members, Put put, Del del) {
    Row<E> row;
    row.id = id;
    row.change = [members, put, del](E& e, Rng& r, std::size_t) {
        auto const now = members(e);
        if (!now.empty() && r.coin(3)) {
            auto it = now.begin();
            std::advance(it, std::ptrdiff_t(r.below(now.size())));
            del(e, it->first);
        } else {
            put(e, "k" + std::to_string(r.below(12)), r.coin());
        }
    };
    row.diff = [members, id](E const& a, E const& b) -> std::string {
        auto const want = members(a), got = members(b);
        if (want == got) return "";
        std::string s = "keyed set " + std::to_string(id) + ":";
        for (auto const& [k, v] : want) {
            auto const g = got.find(k);
            if (g == got.end())
                s += " " + k + " missing";
            else if (g->second != v)
                s += " " + k + " differs";
        }
        for (auto const& [k, v] : got)
            if (!want.count(k)) s += " " + k + " extra";
        return s;
    };
    row.inject = [members, id](E const& m, Rng& r) {
        auto const was = members(m);
        auto const* mirror = &m;
        std::string key = "k" + std::to_string(r.below(12));
        bool value = r.coin();
        if (auto const it = was.find(key); it != was.end()) value = !it->second;
        std::string const rest = letters(r, 1 + r.below(3));
        Writer w = [key, value, rest](Ptr<Qor::NboAttrLog::Out> const& o) {
            o << Qor::String8(key.c_str());
            o << value;
            o->qorPutBytes(rest.data(), rest.size());
        };
        return Injection{id, w, [members, was, mirror] { return members(*mirror) == was; }};
    };
    return row;
}

template <class It>
std::map<std::string, bool> membersOf(It it) {
    std::map<std::string, bool> out;
    for (; it; ++it) out.emplace(std::string(it->key.data(), it->key.size()), bool(it->value));
    return out;
}

// The rows of a type, one per attribute of its family's tables (a function
// attribute has no value to compare, a collection does not travel here).
// clang-format off
#define CONV_STORED(Owner, id, Type, name, mutator, hook, default_, virtual_)                  \
    rows.push_back(storedRow<E, Type>(                                                          \
        id, [](E const& e) -> Type { return e.name(); },                                       \
        [](E& e, Type const& v) { e.mutator(v); }));
#define CONV_FIXED(Owner, id, Type, name)                                                        \
    rows.push_back(fixedRow<E>(id, [](E const& e) { return e.name(); }));
#define CONV_SET(Owner, id, Key, name, Qor_, on, onImmediate, new_, is, del, delAll, notify)      \
    rows.push_back(setRow<E>(                                                                   \
        id,                                                                                      \
        [](E const& e) { return membersOf(e.name##IteratorConst()); },                          \
        [](E& e, std::string const& k, bool v) { e.is(Qor::String8(k.c_str()), v); },           \
        [](E& e, std::string const& k) { e.del(Qor::String8(k.c_str())); }));
#define CONV_TABLE(TABLE) TABLE(CONV_STORED, CONV_FIXED, CONV_SET, SCHEMA_IGNORE, SCHEMA_IGNORE)

template <class T>
std::vector<Row<T>> rowsOf();
#define CONV_ROWS_OF(T, ...)                                                                     \
    template <>                                                                                  \
    std::vector<Row<RuzizuVE::T>> rowsOf<RuzizuVE::T>() {                                       \
        using E = RuzizuVE::T;                                                                   \
        std::vector<Row<E>> rows;                                                                \
        rows.push_back(storedRow<E, bool>(                                                      \
            6, [](E const& e) { return e.isNondestructing(); },                                 \
            [](E& e, bool v) { e.isNondestructingIs(v); }));                                    \
        __VA_ARGS__                                                                              \
        return rows;                                                                             \
    }
#define CONV_ENTITY(T) CONV_ROWS_OF(T, CONV_TABLE(SCHEMA_ROWS_##T))
SCHEMA_TYPES_VeredeCommonTypes(CONV_ENTITY, SCHEMA_IGNORE)
SCHEMA_TYPES_VeredeVsTypes(CONV_ENTITY, SCHEMA_IGNORE)
SCHEMA_TYPES_RuzizuVeTypes(CONV_ENTITY, SCHEMA_IGNORE)
// clang-format on

// ---- The VS container: members of its collections ------------------------------

using RuzizuVE::VsDataType;

// One collection of VS, type-erased: its members by name, their creation and
// removal, and the rows of their type.
struct Collection {
    AttributeId id = 0;
    std::string label;
    VsDataType ownType{};
    std::function<Ptr<Qor::Entity>(RuzizuVE::VS const&, Qor::Name const&)> find;
    std::function<void(RuzizuVE::VS&, Qor::Name const&, VsDataType)> add;
    std::function<void(RuzizuVE::VS&, Qor::Name const&)> del;
    std::function<std::vector<Qor::Name>(RuzizuVE::VS const&)> names;
    std::function<VsDataType(Qor::Entity const&)> typeOf;
    std::size_t rows = 0;
    std::function<void(Qor::Entity&, std::size_t row, Rng&, std::size_t chunk)> change;
    std::function<std::string(Qor::Entity const& a, Qor::Entity const& b)> diff;
    std::function<std::optional<Injection>(Qor::Entity const& m, std::size_t row, Rng&, bool texts)>
        inject;
};

template <class M, class Find, class Add, class Del, class Walk>
Collection collectionOf(AttributeId id, char const* label, VsDataType own, Find find, Add add,
                        Del del, Walk walk) {
    auto const rows = std::make_shared<std::vector<Row<M>>>(rowsOf<M>());
    Collection c;
    c.id = id;
    c.label = label;
    c.ownType = own;
    c.find = [find](RuzizuVE::VS const& vs, Qor::Name const& n) -> Ptr<Qor::Entity> {
        return find(vs, n);
    };
    c.add = add;
    c.del = del;
    c.names = [walk](RuzizuVE::VS const& vs) {
        std::vector<Qor::Name> out;
        for (auto it = walk(vs); it; ++it) out.push_back(it->name());
        return out;
    };
    c.typeOf = [](Qor::Entity const& e) { return static_cast<M const&>(e).type(); };
    c.rows = rows->size();
    // Not isNondestructing: a pinned member that leaves its collection on
    // either side outlives the run.
    c.change = [rows](Qor::Entity& e, std::size_t i, Rng& r, std::size_t chunk) {
        Row<M> const& row = (*rows)[i];
        if (row.change && row.id != 6) row.change(static_cast<M&>(e), r, chunk);
    };
    c.diff = [rows](Qor::Entity const& a, Qor::Entity const& b) -> std::string {
        auto const* mirror = dynamic_cast<M const*>(&b);
        if (!mirror) return " of another class;";
        std::string out;
        for (Row<M> const& row : *rows)
            if (auto d = row.diff(static_cast<M const&>(a), *mirror); !d.empty()) out += " " + d + ";";
        return out;
    };
    c.inject = [rows](Qor::Entity const& m, std::size_t i, Rng& r,
                      bool texts) -> std::optional<Injection> {
        Row<M> const& row = (*rows)[i];
        auto const* mirror = dynamic_cast<M const*>(&m);
        if (!row.inject || (row.text && !texts) || !mirror) return std::nullopt;
        return row.inject(*mirror, r);
    };
    return c;
}

// A collection's own members have the type named after it (clusterType for
// cluster).
// clang-format off
#define CONV_COLLECTION(Owner, id, Member, name, hook, immediateHook, newX, xIs, xDel, xDelAll,  \
                        notify)                                                                  \
    all.push_back(collectionOf<Member>(                                                          \
        id, #name, RuzizuVE::name##Type,                                                         \
        [](RuzizuVE::VS const& vs, Qor::Name const& n) { return vs.name(n); },                  \
        [](RuzizuVE::VS& vs, Qor::Name const& n, VsDataType t) { vs.xIs(n, t); },               \
        [](RuzizuVE::VS& vs, Qor::Name const& n) { vs.xDel(n); },                                \
        [](RuzizuVE::VS const& vs) { return vs.name##IteratorConst(); }));
// clang-format on

std::vector<Collection> vsCollections() {
    std::vector<Collection> all;
    SCHEMA_TABLE_VS(SCHEMA_IGNORE, SCHEMA_IGNORE, SCHEMA_IGNORE, CONV_COLLECTION,
                      SCHEMA_IGNORE)
    return all;
}
#undef CONV_COLLECTION

// A's VS and what the run does to its members: added, removed, re-typed
// (removed and added with another type), added again (a new entity under the
// same name), and their attributes changed, keyed sets included.
struct Container {
    RuzizuVE::VS* vs = nullptr;
    std::vector<Collection> collections = vsCollections();

    static constexpr std::size_t names = 6;  // per collection

    // One operation; gives its trace.
    std::string change(Rng& r, std::size_t chunk) {
        Collection const& c = collections[r.below(collections.size())];
        std::string const n = "m" + std::to_string(r.below(names));
        Qor::Name const name(n.c_str());
        std::string const at = c.label + "/" + n;
        Ptr<Qor::Entity> const m = c.find(*vs, name);
        if (!m) {
            VsDataType const t = r.coin(4) ? VsDataType(r.below(8)) : c.ownType;
            c.add(*vs, name, t);
            return "add:" + at + "/" + std::to_string(int(t));
        }
        switch (r.below(8)) {
            case 0:
                c.del(*vs, name);
                return "remove:" + at;
            case 1: {
                VsDataType const was = c.typeOf(*m);
                VsDataType t = was;
                while (t == was) t = VsDataType(r.below(8));
                c.del(*vs, name);
                c.add(*vs, name, t);
                return "retype:" + at + "/" + std::to_string(int(t));
            }
            case 2: {
                VsDataType const t = c.typeOf(*m);
                c.del(*vs, name);
                c.add(*vs, name, t);
                return "readd:" + at;
            }
            default: {
                std::size_t const row = r.below(c.rows);
                c.change(*m, row, r, chunk);
                return "member:" + at + "/" + std::to_string(row);
            }
        }
    }

    // The adapters of A's members on out.
    std::vector<Ptr<Sa>> adapters(Ptr<Qor::NboAttrLog::Out> const& out) const {
        std::vector<Ptr<Sa>> all;
        for (Collection const& c : collections)
            for (Qor::Name const& n : c.names(*vs))
                if (Ptr<Sa> sa = c.find(*vs, n)->qorNboAttrLogSa(out)) all.push_back(sa);
        return all;
    }

    // A member present on both sides: A's, its adapter, B's (under A's
    // member's identifier); none when the run has none.
    struct Pair {
        Collection const* c = nullptr;
        Ptr<Qor::Entity> a;
        Ptr<Sa> sa;
        Qor::Entity* b = nullptr;
    };
    std::optional<Pair> pairOf(Rng& r, AttrLogSide& a, AttrLogSide& b) const {
        std::vector<Pair> all;
        for (Collection const& c : collections)
            for (Qor::Name const& n : c.names(*vs)) {
                Pair p{&c, c.find(*vs, n), nullptr, nullptr};
                p.sa = p.a->qorNboAttrLogSa(a.out());
                if (!p.sa) continue;
                Ptr<Sa> const peer = b.demuxer()->reactor(p.sa->entityId());
                p.b = peer ? peer->qorNotifierEntity() : nullptr;
                if (p.b && p.b->name() == p.a->name()) all.push_back(p);
            }
        if (all.empty()) return std::nullopt;
        return all[r.below(all.size())];
    }

    // How B's mirror differs from A's VS in membership and members: "" when
    // alike.  B's member must be served under A's member's identifier, and
    // hold no partial text there.
    std::string diff(RuzizuVE::VS const& mirror, AttrLogSide& a, AttrLogSide& b) const {
        for (Collection const& c : collections) {
            std::vector<Qor::Name> const want = c.names(*vs), got = c.names(mirror);
            std::string out;
            for (Qor::Name const& n : want) {
                Ptr<Qor::Entity> const mb = c.find(mirror, n);
                std::string const at = " " + c.label + " " + n.str();
                if (!mb) {
                    out += at + " missing;";
                    continue;
                }
                Ptr<Qor::Entity> const ma = c.find(*vs, n);
                if (c.typeOf(*ma) != c.typeOf(*mb)) out += at + " type differs;";
                if (std::string const d = c.diff(*ma, *mb); !d.empty()) out += at + ":" + d;
                Ptr<Sa> const sa = ma->qorNboAttrLogSa(a.out());
                if (!sa) {
                    out += at + ": A's member has no adapter;";
                    continue;
                }
                Ptr<Sa> const peer = b.demuxer()->reactor(sa->entityId());
                if (!peer || peer->qorNotifierEntity() != mb.ptr())
                    out += at + ": B's member is not served under A's member's identifier;";
                else if (b.demuxer()->flowIn(sa->entityId()))
                    out += at + ": B still holds a partial text;";
            }
            for (Qor::Name const& n : got)
                if (!c.find(*vs, n)) out += " " + c.label + " " + n.str() + " extra;";
            if (!out.empty()) return out;
        }
        return "";
    }
};

// ---- Subjects: A's entities, type-erased --------------------------------------

struct Subject {
    Ptr<Qor::Entity> entity;
    Ptr<Sa> sa;  // A's adapter
    std::string type;
    std::size_t rows = 0;
    std::function<void(std::size_t row, Rng&, std::size_t chunk)> change;
    // Differences of mirror m from A's entity, "" when equal; a mirror of
    // another type is a difference.
    std::function<std::string(Qor::Entity const* m)> diff;
    // null when the row has no injection or texts are excluded.
    std::function<std::optional<Injection>(Qor::Entity const& m, std::size_t row, Rng&, bool texts)>
        inject;
    std::shared_ptr<Container> members;  // VS's alone
};

template <class T>
Subject subjectOf(char const* type, char const* name) {
    Ptr<T> const e = make<T>(name);
    auto const rows = std::make_shared<std::vector<Row<T>>>(rowsOf<T>());
    Subject s;
    s.entity = e;
    s.type = type;
    s.rows = rows->size();
    T* const raw = e.ptr();
    s.change = [rows, raw](std::size_t i, Rng& r, std::size_t chunk) {
        if ((*rows)[i].change) (*rows)[i].change(*raw, r, chunk);
    };
    s.diff = [rows, raw](Qor::Entity const* m) -> std::string {
        auto const* mirror = dynamic_cast<T const*>(m);
        if (!mirror) return "no mirror of its type";
        std::string out;
        if (!(mirror->name() == raw->name())) out += " name differs;";
        for (auto const& row : *rows)
            if (auto d = row.diff(*raw, *mirror); !d.empty()) out += " " + d + ";";
        return out;
    };
    s.inject = [rows](Qor::Entity const& m, std::size_t i, Rng& r,
                      bool texts) -> std::optional<Injection> {
        auto const& row = (*rows)[i];
        if (!row.inject || (row.text && !texts)) return std::nullopt;
        auto const* mirror = dynamic_cast<T const*>(&m);
        if (!mirror) return std::nullopt;
        return row.inject(*mirror, r);
    };
    if constexpr (std::is_same_v<T, RuzizuVE::VS>) {
        s.members = std::make_shared<Container>();
        s.members->vs = raw;
    }
    return s;
}

// One of every type with a stream adapter: the module lists, as the fuzz
// targets walk them.
std::vector<Subject> everyType() {
    std::vector<Subject> all;
    // clang-format off
#define CONV_SUBJECT(T) all.push_back(subjectOf<RuzizuVE::T>(#T, "conv-" #T));
#define CONV_NO_ENUM(E, typeFunction)
    SCHEMA_TYPES_VeredeCommonTypes(CONV_SUBJECT, CONV_NO_ENUM)
    SCHEMA_TYPES_VeredeVsTypes(CONV_SUBJECT, CONV_NO_ENUM)
    SCHEMA_TYPES_RuzizuVeTypes(CONV_SUBJECT, CONV_NO_ENUM)
#undef CONV_SUBJECT
#undef CONV_NO_ENUM
        // clang-format on
        return all;
}

// ---- Carrying bytes with random cuts -------------------------------------------

// Over memory the run cuts frames itself: each carry hands a random prefix of
// what is owed, in random pieces, pumping after some of them.
template <class L>
struct Carrier {
    L& link;
    Bytes ab, ba;

    void deliver(Bytes& owed, AttrLogSide& to, std::size_t n, Rng& r) {
        std::size_t at = 0;
        while (at < n) {
            std::size_t const piece = std::min(n - at, 1 + r.below(r.coin() ? 8 : 200));
            to.receive(Bytes(owed.begin() + std::ptrdiff_t(at),
                             owed.begin() + std::ptrdiff_t(at + piece)));
            at += piece;
            if (r.coin()) to.pump();
        }
        to.pump();
        owed.erase(owed.begin(), owed.begin() + std::ptrdiff_t(n));
    }
    void carry(Rng& r) {
        if constexpr (std::is_same_v<L, MemoryLink>) {
            Bytes const fromA = link.a().out()->take();
            Bytes const fromB = link.b().out()->take();
            ab.insert(ab.end(), fromA.begin(), fromA.end());
            ba.insert(ba.end(), fromB.begin(), fromB.end());
            deliver(ab, link.b(), r.coin(3) ? ab.size() : r.below(ab.size() + 1), r);
            deliver(ba, link.a(), ba.size(), r);
        } else {
            link.transfer();
            link.a().pump();
            link.b().pump();
        }
    }
    // Everything owed handed over, so that the link's own transfer keeps the order.
    void flush(Rng& r) {
        if constexpr (std::is_same_v<L, MemoryLink>) {
            deliver(ab, link.b(), ab.size(), r);
            deliver(ba, link.a(), ba.size(), r);
        }
    }
};

// ---- One run -----------------------------------------------------------------

struct Outcome {
    std::string failure;  // "" when the peers converged
    unsigned int injected = 0;
};

// What a seed draws: the run's settings and its operations, each with a seed
// of its own, so that a failing run can be replayed with operations left out.
struct Op {
    std::size_t subject;
    std::size_t pick;  // the operation class, 0..99
    std::uint64_t seed;
};
struct Plan {
    std::uint64_t seed = 0;
    std::size_t chunk = 0;
    std::vector<std::size_t> writeSizes;
    std::size_t readSize = 1;
    bool pumpEveryRead = false;
    std::vector<bool> flowOutMode;  // by subject
    bool vs = false;                // most operations go to the VS among others
    std::vector<Op> ops;
};

// salt: each link draws plans of its own from the same seeds.  vs: the VS's
// subject (subjects or more: none).
Plan planOf(std::uint64_t seed, std::uint64_t salt, std::size_t subjects, std::size_t vs,
            Options const& opt) {
    Rng r(seed ^ salt);
    Plan p;
    p.seed = seed;
    p.chunk = 4 + r.below(45);
    for (std::size_t n = 1 + r.below(6); n; --n)
        p.writeSizes.push_back(1 + r.below(r.coin() ? 8 : 300));
    p.readSize = 1 + r.below(r.coin() ? 4 : 100);
    p.pumpEveryRead = r.coin();
    for (std::size_t i = 0; i < subjects; ++i)
        p.flowOutMode.push_back(!opt.skips("flowoutmode") && r.coin());
    // Most operations go to a few entities, so that one adapter meets
    // changes in quick succession: a text changed again while parked,
    // another text behind it, a flow paused between.
    std::size_t hot[2] = {r.below(subjects), r.below(subjects)};
    p.vs = vs < subjects && !opt.skips("members") && r.coin(3);
    if (p.vs) hot[0] = vs;
    for (unsigned int i = 0, n = p.vs ? opt.vsOps : opt.ops; i < n; ++i) {
        Op op;
        op.subject = r.coin(4) ? r.below(subjects) : hot[r.below(2)];
        op.pick = r.below(100);
        op.seed = r.next();
        p.ops.push_back(op);
    }
    return p;
}

template <class L>
Outcome execute(Plan const& plan, Options const& opt) {
    AttrLogSide a(Qor::String8("A")), b(Qor::String8("B"));
    L link(a, b);
    a.onErrorIs(AttrLogSide::OnError::keepGoing);
    b.onErrorIs(AttrLogSide::OnError::keepGoing);
    std::size_t const chunk = plan.chunk;
    a.out()->chunkSizeIs(chunk);
    if constexpr (std::is_same_v<L, SocketLink>) {
        link.writeSizesIs(plan.writeSizes);
        link.readSizeIs(plan.readSize);
        link.pumpEveryReadIs(plan.pumpEveryRead);
    }
    Carrier<L> carrier{link, {}, {}};

    std::vector<Subject> subjects = everyType();
    std::set<std::uint64_t> announced;
    Outcome out;
    std::ostringstream trace;  // the operations, for a failing seed
    auto fail = [&](std::string const& why) {
        if (out.failure.empty()) out.failure = why;
    };

    auto announce = [&](Subject& s) { announced.insert(s.sa->entityId().value()); };
    auto mirrorOf = [&](Subject const& s) -> Qor::Entity* {
        Ptr<Sa> const peer = b.demuxer()->reactor(s.sa->entityId());
        return peer ? peer->qorNotifierEntity() : nullptr;
    };

    // The knobs off, everything handed over: the link must settle with
    // nothing owed, and B mirror A.  At the end of a run, and now and then
    // in its middle, where a stall that later operations would clear shows.
    auto check = [&](Rng& r) {
        if (out.failure.empty()) {
            for (Subject& s : subjects) {
                std::vector<Ptr<Sa>> all{s.sa};
                if (s.members) {
                    std::vector<Ptr<Sa>> const m = s.members->adapters(a.out());
                    all.insert(all.end(), m.begin(), m.end());
                }
                for (Ptr<Sa> const& sa : all) {
                    adapterKnobs(*sa).defer = false;
                    adapterKnobs(*sa).flowOutPaused = false;
                    sa->flagIs(SA::deferBit, false);
                }
            }
            a.out()->capacityIs(Qor::Connection::Out::defaultCapacity);
            a.out()->readyIs(true);
            carrier.flush(r);
            SettleResult const settled = link.settleAll(4096);
            if (settled.moving)
                fail("the link still moved after 4096 rounds");
            else if (settled.stalled())
                fail("the link stalled with output owed: " + std::to_string(settled.flowsOwed) +
                     " flows (" + std::to_string(settled.dirtyFlows) + " dirty), " +
                     std::to_string(settled.bytesOwed) + " bytes");
        }
        if (out.failure.empty()) {
            for (Subject const& s : subjects) {
                Qor::Entity const* const m = mirrorOf(s);
                if (!m) {
                    fail(s.type + ": B has no mirror under A's identifier");
                    break;
                }
                if (std::string const d = s.diff(m); !d.empty()) {
                    fail(s.type + ":" + d);
                    break;
                }
                if (s.members) {
                    auto const* vs = dynamic_cast<RuzizuVE::VS const*>(m);
                    if (std::string const d = s.members->diff(*vs, a, b); !d.empty()) {
                        fail(s.type + ":" + d);
                        break;
                    }
                }
                if (b.demuxer()->flowIn(s.sa->entityId())) {
                    fail(s.type + ": B still holds a partial text");
                    break;
                }
            }
        }
        if (out.failure.empty()) {
            std::set<Qor::Entity const*> distinct;
            for (auto const& e : b.created()) distinct.insert(e.ptr());
            if (distinct.size() != announced.size())
                fail("B created " + std::to_string(distinct.size()) + " entities for " +
                     std::to_string(announced.size()) + " identifiers announced");
            else if (a.stats().errors != 0)
                fail("A refused " + std::to_string(a.stats().errors) +
                     " records, first: " + a.errors().front().c_str());
            else if (b.stats().errors != out.injected)
                fail("B refused " + std::to_string(b.stats().errors - out.injected) +
                     " records beside the injected ones, first: " + b.errors().front().c_str());
        }
    };

    try {
        for (std::size_t i = 0; i < subjects.size(); ++i) {
            Subject& s = subjects[i];
            s.sa = a.mount(s.entity);
            announce(s);
            if (i < plan.flowOutMode.size() && plan.flowOutMode[i])
                s.sa->flagIs(SA::flowOutModeBit, true);
        }
        for (std::size_t n = 0; n < plan.ops.size() && out.failure.empty(); ++n) {
            Op const& op = plan.ops[n];
            Subject& s = subjects[op.subject % subjects.size()];
            std::size_t const pick = op.pick;
            Rng r(op.seed);
            // The knobs and resyncs of a VS go to one of its members' adapters
            // as often as to its own.
            Ptr<Sa> target = s.sa;
            std::string who = s.type;
            if (s.members && !opt.skips("members") && pick >= 40 && pick < 86 && r.coin()) {
                std::vector<Ptr<Sa>> const m = s.members->adapters(a.out());
                if (!m.empty()) {
                    target = m[r.below(m.size())];
                    who = s.type + "~" + target->qorNotifierEntity()->name().str();
                }
            }
            Sa& sa = *target;
            trace << " " << n << ":";
            if (pick < 40) {
                if (s.members && !opt.skips("members") && !r.coin(8)) {
                    trace << s.members->change(r, chunk);
                } else {
                    std::size_t const row = r.below(s.rows);
                    trace << "change:" << s.type << "/" << row;
                    s.change(row, r, chunk);
                }
            } else if (pick < 50) {
                switch (r.below(5)) {
                    case 0:
                        adapterKnobs(sa).defer = !adapterKnobs(sa).defer;
                        trace << "defer:" << who;
                        break;
                    case 1:
                        adapterKnobs(sa).flowOutPaused = !adapterKnobs(sa).flowOutPaused;
                        trace << "pause:" << who;
                        break;
                    case 2:
                        if (opt.skips("flowoutmode")) break;
                        sa.flagIs(SA::flowOutModeBit, !sa.flag(SA::flowOutModeBit));
                        trace << "flowOutMode:" << who;
                        break;
                    case 3:
                        sa.flagIs(SA::deferBit, !sa.flag(SA::deferBit));
                        trace << "deferBit:" << who;
                        break;
                    default:
                        if (auto const fo = sa.flowOut()) {
                            fo->qorDataBitsIs(fo->qorDataBits() |
                                              Qor::NboAttrLog::FlowOut::blockedBit);
                            trace << "blocked:" << who;
                        }
                }
            } else if (pick < 54) {
                if (r.coin()) {
                    std::size_t const m = a.out()->maxMessageSize();
                    std::size_t const caps[] = {
                        0, m - 1, m + 64, 49151, 49152 + 64, Qor::Connection::Out::defaultCapacity};
                    std::size_t const c = caps[r.below(6)];
                    a.out()->capacityIs(c);
                    trace << "capacity:" << c;
                } else {
                    a.out()->readyIs(!a.out()->ready());
                    trace << "ready:" << a.out()->ready();
                }
            } else if (pick < 66) {
                trace << "flows";
                for (std::size_t n = 1 + r.below(3); n; --n) a.runFlows();
            } else if (pick < 78) {
                trace << "carry";
                carrier.carry(r);
            } else if (pick < 81) {
                trace << "settle";
                carrier.flush(r);
                link.settleAll(1 + unsigned(r.below(8)));
            } else if (pick < 86) {
                if (opt.skips("resync") || a.in()->bufferedBytes() != 0) continue;
                if (r.coin()) {
                    // Not 2: it opens a pass of the keyed sets in which A
                    // expects B's members, and drops those B does not send.
                    static constexpr unsigned int modes[] = {0, 1, 3};
                    unsigned int const mode = modes[r.below(3)];
                    trace << "syncMode:" << who << "/" << mode;
                    Qor::testing::sendSyncMode(sa, mode);
                    a.pump();
                } else {
                    trace << "doThis:" << who;
                    sa.doThis();
                }
            } else if (pick < 88) {
                if (opt.skips("remount")) continue;
                trace << "remount:" << s.type;
                sa.doRemountSelf(a.out());
                sa.doSerializeOrphan();
                announce(s);
            } else if (pick < 91) {
                if (opt.skips("reannounce")) continue;
                // Mounting an entity mounted already, or its announcement
                // written again: the peer keeps the one it has.
                if (r.coin()) {
                    trace << "mountAgain:" << s.type;
                    a.mount(s.entity);
                } else {
                    trace << "reannounce:" << s.type;
                    sa.doSerializeOrphan();
                }
            } else if (pick < 95) {
                if (opt.skips("trailing") || b.in()->bufferedBytes() != 0) continue;
                bool const texts = b.demuxer()->flowInCount() == 0;
                std::optional<Injection> inj;
                EntityId eid = s.sa->entityId();
                if (s.members && !opt.skips("members") && r.coin()) {
                    // To B's mirror of one of the VS's members.
                    auto const p = s.members->pairOf(r, a, b);
                    if (!p) continue;
                    inj = p->c->inject(*p->b, r.below(p->c->rows), r, texts);
                    eid = p->sa->entityId();
                    who = s.type + "~" + p->a->name().str();
                } else {
                    Qor::Entity* const m = mirrorOf(s);
                    if (!m) continue;
                    inj = s.inject(*m, r.below(s.rows), r, texts);
                }
                if (!inj) continue;
                trace << "trailing:" << who << "/" << inj->aid;
                unsigned int const errors = b.stats().errors;
                b.receive(Qor::testing::recordFrame(Header(eid, inj->aid, 1, 0), inj->value));
                b.pump();
                ++out.injected;
                if (b.stats().errors != errors + 1)
                    fail("a record with bytes after its value (attribute " +
                         std::to_string(inj->aid) + " of " + who + ") was not refused once");
                else if (!inj->unchanged())
                    fail("a record with bytes after its value (attribute " +
                         std::to_string(inj->aid) + " of " + who + ") was applied");
            } else if (pick < 97) {
                trace << "check";
                check(r);
            } else {
                trace << "carry";
                carrier.carry(r);
            }
        }

        if (out.failure.empty()) {
            Rng r(plan.seed);
            check(r);
        }
    } catch (std::exception const& e) {
        fail(std::string("exception: ") + e.what());
    }
    if (!out.failure.empty()) out.failure += "\n  operations:" + trace.str();

    // Pinned entities outlive every reference by design: unpin them.
    for (Subject const& s : subjects) s.entity->isNondestructingIs(false);
    for (auto const& e : b.created()) e->isNondestructingIs(false);
    return out;
}

// The failure's kind, for the shrinker: its text up to the first digit.
std::string kindOf(std::string const& failure) {
    std::size_t const n = failure.find_first_of("0123456789\n");
    return failure.substr(0, n);
}

// Leaves out operations of a failing plan while it fails the same way.
template <class L>
Plan shrink(Plan plan, Options const& opt, std::string const& kind) {
    for (std::size_t window = plan.ops.size() / 2; window >= 1; window /= 2) {
        for (std::size_t at = 0; at + window <= plan.ops.size();) {
            Plan fewer = plan;
            fewer.ops.erase(fewer.ops.begin() + std::ptrdiff_t(at),
                            fewer.ops.begin() + std::ptrdiff_t(at + window));
            Outcome const o = execute<L>(fewer, opt);
            if (!o.failure.empty() && kindOf(o.failure) == kind)
                plan = std::move(fewer);
            else
                at += window;
        }
    }
    return plan;
}

template <class L>
class Convergence : public ::testing::Test {};
using Links = ::testing::Types<MemoryLink, SocketLink>;
TYPED_TEST_SUITE(Convergence, Links);

TYPED_TEST(Convergence, PeerEqualsSourceAfterRandomRuns) {
    Options const opt = Options::fromEnvironment();
    std::vector<Subject> const all = everyType();
    std::size_t const subjects = all.size();
    std::size_t vs = subjects;
    for (std::size_t i = 0; i < subjects; ++i)
        if (all[i].members) vs = i;
    unsigned int vsSeeds = 0;
    std::vector<std::uint64_t> failed;
    std::map<std::string, unsigned int> kinds;
    unsigned int injected = 0;
    auto const started = std::chrono::steady_clock::now();
    std::uint64_t const first = opt.one ? opt.seed : 1;
    bool const socket = std::is_same_v<TypeParam, SocketLink>;
    std::uint64_t const count = opt.one     ? 1
                                : opt.seeds ? opt.seeds
                                : socket    ? defaultSocketSeeds
                                            : defaultMemorySeeds;
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
        Plan const plan = planOf(seed, socket ? 0x50c4e7ull << 32 : 0, subjects, vs, opt);
        vsSeeds += plan.vs;
        Outcome const o = execute<TypeParam>(plan, opt);
        injected += o.injected;
        if (o.failure.empty()) continue;
        failed.push_back(seed);
        ++kinds[kindOf(o.failure)];
        if (opt.list)
            std::printf("[ convergence ] seed %llu: %s\n", static_cast<unsigned long long>(seed),
                        o.failure.substr(0, o.failure.find('\n')).c_str());
        if (failed.size() > 20) continue;
        std::string const line = o.failure.substr(0, o.failure.find('\n'));
        if (failed.size() > 3) {
            ADD_FAILURE() << "seed " << seed << ": " << line;
            continue;
        }
        std::string shown = o.failure;
        if (opt.shrink) {
            Outcome const s =
                execute<TypeParam>(shrink<TypeParam>(plan, opt, kindOf(o.failure)), opt);
            shown = s.failure + "\n  (operations left out while it failed so)";
        }
        ADD_FAILURE() << "seed " << seed << ": " << shown
                      << "\n  rerun: RUZIZUVE_CONVERGENCE_SEED=" << seed
                      << (opt.shrink ? "" : ", RUZIZUVE_CONVERGENCE_SHRINK=1 for fewer operations");
    }
    double const seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::ostringstream list;
    for (std::size_t i = 0; i < failed.size() && i < 40; ++i) list << " " << failed[i];
    for (auto const& [kind, n] : kinds) list << "\n  " << n << " x " << kind;
    EXPECT_TRUE(failed.empty()) << failed.size() << " of " << count
                                << " seeds failed:" << list.str();
    std::printf(
        "[ convergence ] %llu seeds (%u VS seeds), %u ops each (%u a VS seed), %u injected "
        "records, %.2f s\n",
        static_cast<unsigned long long>(count), vsSeeds, opt.ops, opt.vsOps, injected, seconds);
}

}  // namespace
