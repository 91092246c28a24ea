// Attribute lookup by name, unboxing an entity interface to its entity, and
// interfaces made from a string representation of an entity reference.

#include <gtest/gtest.h>

#include "GenericTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Qor/EntityRef.h"

namespace {

using namespace RuzizuVE;
using namespace testsupport;
namespace texts = testsupport::texts;

// Builds an expected error message from one of the texts and its arguments.
std::string fmt(char const* f, auto... a) { return Qor::format(f, a...).str(); }

TEST(GenericIfAttributeId, NamesMapToTheirIdsInheritedOnesIncluded) {
    struct Case {
        Qor::QorType* type;
        char const* name;
        Qor::AttributeId id;  // -1: unknown, the framework's refusal
    };
    // Names match exactly: case counts, a trailing blank is not trimmed, and the empty name is
    // unknown. Ids are unique within a type and its bases, not across types, so 386 is
    // soapMsgDisplay, begin, dvs or dataCenter depending on the type. A name may also have
    // different ids, as isOlderThan has 388 in VniRange and 391 in VxlanSegment.
    Case const cases[] = {
        {SoapStatus::_fwkType(), "soapMsgDisplay", 386},
        {SoapStatus::_fwkType(), "lastErrorCode", 268},
        {SoapStatus::_fwkType(), "lastStateChange", 258},
        {RestStatus::_fwkType(), "soapMsgDisplay", -1},
        {RestStatus::_fwkType(), "numFailedMsg", 265},
        {WebServiceStatus::_fwkType(), "soapMsgDisplay", -1},
        {WebServiceStatus::_fwkType(), "isNondestructing", 6},
        {SessionStatus::_fwkType(), "sessionState", 258},
        {SessionStatus::_fwkType(), "SessionState", -1},
        {SessionStatus::_fwkType(), "lastStateChangeTime", 259},
        {VsDataModel::_fwkType(), "type", 258},
        {VsDataModel::_fwkType(), "isOlderThan", -1},
        {VsDataModel::_fwkType(), "fwkKey", -1},
        {VniRange::_fwkType(), "begin", 386},
        {VniRange::_fwkType(), "end", 387},
        {VniRange::_fwkType(), "revision", 261},
        {VniRange::_fwkType(), "type", 258},
        {VniRange::_fwkType(), "isOlderThan", 388},
        {VniRange::_fwkType(), "fwkKey", 0},
        {VniRange::_fwkType(), "Revision", -1},
        {Cluster::_fwkType(), "dvs", 386},
        {Cluster::_fwkType(), "datacenter", 387},
        {Cluster::_fwkType(), "isNondestructing", 6},
        {Cluster::_fwkType(), "qorHasAttrLogInterface", 154},
        {MulticastAddrRange::_fwkType(), "end", 387},
        {NetworkScope::_fwkType(), "cluster", 387},
        {NetworkScope::_fwkType(), "dataCenter", 386},
        {VxlanSegment::_fwkType(), "dvsPortGroup", 390},
        {VxlanSegment::_fwkType(), "isOlderThan", 391},
        {VxlanSegment::_fwkType(), "displayName", 259},
        {VsConfig::_fwkType(), "password", 260},
        {VsConfig::_fwkType(), "", -1},
        {VS::_fwkType(), "cluster", 258},
        {VS::_fwkType(), "vxlanSegment", 262},
        {VS::_fwkType(), "name", 2},
        {ViConfig::_fwkType(), "allowedVlans", 262},
        {ViConfig::_fwkType(), "autoVlan", 261},
        {ViConfig::_fwkType(), "qorHasAttrLogInterface", 154},
        {ViConfig::_fwkType(), "zeroReferences", 5},
        {ViConfig::_fwkType(), "url ", -1},
    };
    for (auto const& c : cases) {
        std::string const label = c.type->shortName().str() + "." + c.name;
        // No entity is needed to look a name up.
        Qor::Ptr<Qor::GenericIf> gi = c.type->genericIf_(nullptr, true);
        // Zero is a real id, that of fwkKey, so the test for a known name has to include it.
        if (c.id >= 0) {
            EXPECT_EQ(gi->attributeId(c.name), c.id) << label;
        } else {
            EXPECT_TRUE(raises<Qor::UnknownAttrException>([&] { gi->attributeId(c.name); }, c.name))
                << label;
        }
    }
}

// Every entity type object, the framework's two, and some that no entity is.
std::vector<Qor::QorType*> candidateTypes() {
    // The types to be refused stand in the same list as those to be accepted, so each entity type
    // is also tried against its relatives and against values that are no entities.
    std::vector<Qor::QorType*> v;
    forEachType(AllEntityTypes{}, [&]<class T>() { v.push_back(T::_fwkType()); });
    for (Qor::QorType* t : {Qor::Entity::_fwkType(), Qor::PtrInterface::_fwkType(), _fwkType_VsDataType(),
                            Qor::Builtin<Qor::String8>::_fwkType(), Qor::Name::_fwkType(),
                            Qor::GenericIf::List::_fwkType(), Qor::GenericIf::_fwkType()})
        v.push_back(t);
    return v;
}

TEST(GenericIfVoidPtrIs, TheEntityUnboxesAsItsTypeItsBaseTheEntityOrACountedObject) {
    forEachType(AllEntityTypes{}, []<class T>() {
        auto e = make<T>();
        Qor::Ptr<Qor::GenericIf> gi = genericIfOf<T>(e.ptr(), true);
        // The types this entity may be unboxed as; the remaining candidates must be refused.
        std::vector<Qor::QorType*> accepted{T::_fwkType(), Qor::Entity::_fwkType(),
                                            Qor::PtrInterface::_fwkType()};
        // The direct base is added unless it is Entity itself, which is in the list already.
        if constexpr (!std::is_same_v<typename T::QorBase, Qor::Entity>)
            accepted.push_back(T::QorBase::_fwkType());
        for (Qor::QorType* t : candidateTypes()) {
            std::string const label = typeLabel<T>() + " as " + t->shortName().str();
            bool const accept = std::find(accepted.begin(), accepted.end(), t) != accepted.end();
            if (accept) {
                // All accepted types give the same address, so the untyped pointer can be used as
                // any of them without an adjustment. The interface is const here, and that does
                // not prevent the unboxing.
                EXPECT_EQ(gi->voidPtrIs(Qor::Ptr<Qor::QorType const>(t)), static_cast<void*>(e.ptr())) << label;
            } else {
                // The exception names the type of the view, not the type that was asked for.
                EXPECT_TRUE(raises<Qor::TypeException>(
                    [&] { gi->voidPtrIs(Qor::Ptr<Qor::QorType const>(t)); }, typeLabel<T>()))
                    << label;
            }
        }
    });
    // A base type's view of a derived entity gives the same address, and
    // refuses the derived type it does not know of.
    auto cluster = make<Cluster>();
    Qor::Ptr<Qor::GenericIf> base = genericIfOf<VsDataModel>(cluster.ptr());
    EXPECT_EQ(base->voidPtrIs(Qor::Ptr<Qor::QorType const>(VsDataModel::_fwkType())),
              static_cast<void*>(cluster.ptr()));
    // The entity really is a Cluster, but the view goes by its own type and the bases of that
    // type.
    EXPECT_TRUE(raises<Qor::TypeException>(
        [&] { base->voidPtrIs(Qor::Ptr<Qor::QorType const>(Cluster::_fwkType())); }, "VsDataModel"));
}

// References resolve through a table of full names.
class GenericIfStrep : public ::testing::Test {
protected:
    void SetUp() override {
        // The resolver is installed outside the fixture and captures it, so it must be removed
        // before the fixture goes. A name missing from the table gives a null pointer, not an
        // exception.
        Qor::entityResolverIs([this](Qor::String8 const& n) -> Qor::Ptr<Qor::Entity> {
            auto it = table.find(n.str());
            return it == table.end() ? nullptr : it->second;
        });
        // The table counts the entity too, so together with the fixture's own pointer it has two
        // references before a test begins.
        table["/c1"] = c1;
    }
    // Takes the resolver out while the table it looks into still exists.
    void TearDown() override { Qor::entityResolverIs(nullptr); }
    Cluster::Ptr c1 = make<Cluster>("c1");
    std::map<std::string, Qor::Ptr<Qor::Entity>> table;
};

TEST_F(GenericIfStrep, AReferenceGivesAnInterfaceOverItsEntity) {
    struct Case {
        Qor::QorType* type;
        char const* text;
        bool isConst;
        Qor::Entity* entity;
        Qor::QorType* viewType;
    };
    // Blanks before the reference are skipped. The view has the type that was asked, so the same
    // reference gives a Cluster or a VsDataModel interface. The text null is a valid reference to
    // nothing and gives an interface without an entity.
    Case const cases[] = {
        {Cluster::_fwkType(), "'/c1'", false, c1.ptr(), Cluster::_fwkType()},
        {Cluster::_fwkType(), " '/c1'", true, c1.ptr(), Cluster::_fwkType()},
        {VsDataModel::_fwkType(), "'/c1'", false, c1.ptr(), VsDataModel::_fwkType()},
        {Cluster::_fwkType(), "null", true, nullptr, Cluster::_fwkType()},
        {ViConfig::_fwkType(), "null", false, nullptr, ViConfig::_fwkType()},
    };
    for (auto const& c : cases) {
        Qor::Ptr<Qor::GenericIf> gi = c.type->genericIf(Qor::String8(c.text), c.isConst);
        ASSERT_TRUE(gi) << c.text;
        EXPECT_EQ(gi->obj(), c.entity) << c.text;
        EXPECT_EQ(gi->type(), c.viewType) << c.text;
        EXPECT_EQ(gi->isConst(), c.isConst) << c.text;
        EXPECT_TRUE(gi->hasNotificationActive()) << c.text;
        // The interface of the row before has gone by now, so one adapter at most is on the list.
        EXPECT_EQ(observersOf(*c1).size(), c.entity ? 1u : 0u) << c.text;
    }
    // The interface's own string form reads back.
    Qor::Ptr<Qor::GenericIf> gi = genericIfOf<Cluster>(c1.ptr());
    EXPECT_EQ(gi->strRep(), "'/c1'");
    EXPECT_EQ(Cluster::_fwkType()->genericIf(gi->strRep(), false)->obj(), c1.ptr());
}

TEST_F(GenericIfStrep, OtherTypesJunkAndAddressesMakeNoInterface) {
    char address[32];
    // The address is that of a live Cluster, and it must still be refused: an entity is reached by
    // its name, not by a pointer written as text.
    std::snprintf(address, sizeof address, "%p", static_cast<void*>(c1.ptr()));
    struct Case {
        Qor::QorType* type;
        std::string text;
        std::string error;
    };
    // The type in the message tells how far the conversion got. Entity means that the text did not
    // resolve, while VniRange or SessionStatus means that it did, to an entity of another type.
    // Columns count from zero: the reference with its quotes fills 0 to 4, so what follows it is
    // junk at column 5. The text that starts with null is refused as a whole, not as null followed
    // by junk.
    Case const cases[] = {
        {VniRange::_fwkType(), "'/c1'", fmt(texts::cannotConvert, "'/c1'", "VniRange")},
        {SessionStatus::_fwkType(), "'/c1'", fmt(texts::cannotConvert, "'/c1'", "SessionStatus")},
        {VniRange::_fwkType(), "\t '/c1'", fmt(texts::cannotConvert, "'/c1'", "VniRange")},
        {Cluster::_fwkType(), "'/c1' ", fmt(texts::junkAtColumn, 5LL, "'/c1' ")},
        {Cluster::_fwkType(), "null'/c1'", fmt(texts::cannotConvert, "null'/c1'", "Entity")},
        {Cluster::_fwkType(), "'/c1''/c1'", fmt(texts::junkAtColumn, 5LL, "'/c1''/c1'")},
        {Cluster::_fwkType(), "'/c2'", fmt(texts::cannotConvert, "'/c2'", "Entity")},
        {Cluster::_fwkType(), address, fmt(texts::cannotConvert, address, "Entity")},
        {Cluster::_fwkType(), "", texts::noToken},
    };
    for (auto const& c : cases) {
        EXPECT_TRUE(raises<Qor::RangeException>([&] { c.type->genericIf(Qor::String8(c.text), false); },
                                                c.error))
            << c.text;
        EXPECT_TRUE(observersOf(*c1).empty()) << c.text;
        // The two references are those of the fixture and its table. A conversion that finds the
        // entity and then refuses its type must give back whatever it took.
        EXPECT_EQ(c1->references(), 2u) << c.text;
    }
}

}  // namespace
