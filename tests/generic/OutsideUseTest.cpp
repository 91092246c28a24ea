// What a program outside the library does with the generic interfaces: boxes
// its entities through whatever pointer it holds, and names the interface
// classes that the headers declare, by cast and by call.

#include "GenericTestSupport.h"

namespace {

using namespace RuzizuVE;
using namespace testsupport;
using GenericPtr = Qor::Ptr<Qor::GenericIf>;
using Op = Qor::GenericIf::AttributeOp;

// Whether a typed address boxes at all.
template <class P>
concept Boxes = requires(Qor::QorType const* type, P p) { type->genericIf(p, false); };

// Values go as void const*, objects and argument lists by their own pointers.
static_assert(Boxes<void const*>);
static_assert(Boxes<Cluster*>);
static_assert(Boxes<Cluster const*>);
static_assert(Boxes<Qor::Entity const*>);
static_assert(Boxes<Qor::GenericIf const*>);
static_assert(Boxes<Qor::GenericIf::List_*>);
// Any other typed address would have boxed through void const* unseen.
static_assert(!Boxes<unsigned int const*>);
static_assert(!Boxes<SessionState*>);
static_assert(!Boxes<Qor::String8 const*>);
static_assert(!Boxes<char const*>, "a literal is no String8");
static_assert(!Boxes<Cluster::Ptr const*>, "a handle's address is no entity");
static_assert(!Boxes<Qor::GenericIf::List const*>);

TEST(GenericBoxing, AnEntityThroughAConstPointerBoxesToItsOwnInterfaceConst) {
    auto cluster = make<Cluster>();
    cluster->revisionIs(3);
    Cluster const* const c = cluster.ptr();
    for (Qor::QorType* type : {Qor::Entity::_fwkType(), VsDataModel::_fwkType(), Cluster::_fwkType(),
                               VniRange::_fwkType()}) {
        for (bool isConst : {false, true}) {
            SCOPED_TRACE(type->shortName().str() + (isConst ? " const" : ""));
            GenericPtr const gi = type->genericIf(c, isConst);
            ASSERT_TRUE(gi);
            EXPECT_EQ(gi->type(), Cluster::_fwkType());
            EXPECT_EQ(gi->obj(), c);
            EXPECT_TRUE(gi->isConst()) << "nothing writes through a const pointer";
            EXPECT_EQ(gi->attributeOp(opOf(261, Op::opGet), nullptr, nullptr)->strRep(), box(3u)->strRep());
            EXPECT_TRUE(raises<Qor::ConstException>(
                [&] { gi->attributeOp(opOf(261, Op::opSet), nullptr, box(7u)); },
                "attempting to modify a const instance"));
        }
    }
    EXPECT_EQ(cluster->revision(), 3u);
    EXPECT_EQ(Cluster::_fwkType()->genericIf(static_cast<Cluster const*>(nullptr), false), nullptr);
}

// A cast needs the class's type information from the library, and so does a
// checked call through it.
TEST(GenericInterfaceClasses, AreReachableByNameFromOutsideTheLibrary) {
    forEachType(AllEntityTypes{}, []<class T>() {
        SCOPED_TRACE(typeLabel<T>());
        auto e = make<T>();
        GenericPtr const gi = Qor::Entity::_fwkType()->genericIf(static_cast<Qor::PtrInterface*>(e.ptr()), false);
        auto* const typed = dynamic_cast<typename T::GenericIf_*>(gi.ptr());
        ASSERT_NE(typed, nullptr);
        T* const own = typed->obj();
        EXPECT_EQ(own, e.ptr());
        if constexpr (!std::is_same_v<typename T::QorBase, Qor::Entity>) {
            EXPECT_NE(dynamic_cast<typename T::QorBase::GenericIf_*>(gi.ptr()), nullptr);
        }
        auto const adapters = adaptersOf(*e, gi.ptr());
        ASSERT_EQ(adapters.size(), 1u);
        auto const* adapter = dynamic_cast<typename T::GenericIf_::GenericIf_Adapter_ const*>(adapters[0]);
        ASSERT_NE(adapter, nullptr);
        EXPECT_EQ(adapter->qorReactorAdapter().ptr(), typed);
    });
    EXPECT_EQ(dynamic_cast<VniRange::GenericIf_*>(genericIfOf<Cluster>(nullptr).ptr()), nullptr);

    forEachType(AllEnumInterfaces{}, []<class C>() {
        using E = typename C::Enum;
        GenericPtr const gi = box(E(0));
        auto* const typed = dynamic_cast<typename C::If*>(gi.ptr());
        ASSERT_NE(typed, nullptr) << gi->type()->shortName();
        typed->valIs(E(1));
        EXPECT_EQ(*static_cast<E*>(gi->voidPtrIs(Qor::Ptr<Qor::QorType const>(gi->type()))), E(1));
    });
}

}  // namespace
