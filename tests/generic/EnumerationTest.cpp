// Enumeration values as generic interfaces: boxed from an address, parsed
// from their string representation, printed, copied and unboxed.

#include <gtest/gtest.h>

#include "GenericTestSupport.h"

#include <cstdint>
#include <string>

namespace {

using namespace RuzizuVE;
using namespace testsupport;
namespace texts = testsupport::texts;
using Op = Qor::GenericIf::AttributeOp;

// Gives the formatted text as a std::string, so that an expected value can be compared directly
// with what strRep().str() returns.
std::string fmt(char const* f, auto... a) { return Qor::format(f, a...).str(); }

struct EnumCase {
    Qor::QorType* type;
    char const* name;
    char const* first;
    char const* last;
    // One more than the last valid number. Tests derive both edges from it: SoapMsgType has 12, so
    // 11 prints as 'currentTimeMsg' and 12 is the first number without a name.
    std::int32_t count;
};
EnumCase const enums[] = {
    {_fwkType_SoapResult(), "SoapResult", "soapSuccess", "soapError", 2},
    {_fwkType_SoapMsgType(), "SoapMsgType", "unknownSoapMsg", "currentTimeMsg", 12},
    {_fwkType_SessionState(), "SessionState", "stateUnknown", "stateConnected", 3},
    {_fwkType_FTStatus(), "FTStatus", "ftDisabled", "ftStandby", 3},
    {_fwkType_VmType(), "VmType", "vmStandard", "vmKernel", 2},
    {_fwkType_VsDataType(), "VsDataType", "unknownVsDataType", "batchedVsDataType", 8},
    {_fwkType_ControlPlaneMode(), "ControlPlaneMode", "multicast", "unicast", 3},
};

// genericIf also takes a String8 to parse, so the cast to void const* settles that the address
// form is meant. A null value is allowed and gives an interface that holds 0.
Qor::Ptr<Qor::GenericIf> box(Qor::QorType* type, std::int32_t const* value, bool isConst) {
    return type->genericIf(static_cast<void const*>(value), isConst);
}
// voidPtrIs refuses a type other than the one the interface holds, so the interface's own type is
// passed back to it. The address it returns is read as a 32-bit integer, which lets a test see
// numbers that have no enumerator.
std::int32_t held(Qor::GenericIf const& gi) {
    return *static_cast<std::int32_t*>(gi.voidPtrIs(Qor::Ptr<Qor::QorType const>(gi.type())));
}
std::string quoted(std::string const& s) { return "'" + s + "'"; }

TEST(EnumGenericIf, BoxesAnyNumberAndPrintsItQuoted) {
    for (auto const& e : enums) {
        SCOPED_TRACE(e.name);
        Qor::Ptr<Qor::GenericIf> none = box(e.type, nullptr, true);
        ASSERT_TRUE(none);
        EXPECT_TRUE(none->isConst());
        EXPECT_TRUE(none->hasNotificationActive());
        EXPECT_TRUE(none->isRegistered());
        EXPECT_EQ(none->references(), 1u);
        EXPECT_EQ(none->type(), e.type);
        EXPECT_EQ(held(*none), 0) << "null holds the first enumerator";
        EXPECT_EQ(none->strRep().str(), quoted(e.first));

        std::int32_t const last = e.count - 1;
        EXPECT_EQ(box(e.type, &last, false)->strRep().str(), quoted(e.last));
        // The first number past the end, a negative one and the largest possible one are neither
        // refused nor clamped. They print as the type name with the number, so SoapResult with 2
        // gives 'SoapResult(2)', inside the quotes like a proper name.
        for (std::int32_t outside : {e.count, -1, INT32_MAX}) {
            Qor::Ptr<Qor::GenericIf> gi = box(e.type, &outside, false);
            EXPECT_FALSE(gi->isConst());
            EXPECT_EQ(held(*gi), outside) << "held unchanged";
            EXPECT_EQ(gi->strRep().str(), quoted(fmt("%s(%d)", e.name, outside)));
        }
    }
}

TEST(EnumGenericIf, ItsOneAttributeValueYieldsANonConstCopyAndWritesNothing) {
    for (auto const& e : enums) {
        SCOPED_TRACE(e.name);
        // Each enumeration in the table has at least two enumerators, so 1 is valid for all of
        // them. It also differs from the 0 held by the argument below, so a mix-up of the two
        // would show.
        std::int32_t const one = 1;
        for (bool isConst : {false, true}) {
            Qor::Ptr<Qor::GenericIf> gi = box(e.type, &one, isConst);
            EXPECT_EQ(gi->attributeId("value"), 1);
            // The name must match exactly: a capital letter, a trailing blank or an empty name is
            // not forgiven. The error is expected to carry the name that was asked for.
            for (char const* other : {"Value", "value ", "", "type"})
                EXPECT_TRUE(raises<Qor::UnknownAttrException>([&] { gi->attributeId(other); }, other)) << other;

            // Passed as both arguments of each operation. As it holds 0 and gi holds 1, a set that
            // really took its argument would turn gi or the copy into 0.
            Qor::Ptr<Qor::GenericIf> other = box(e.type, nullptr, false);
            for (auto code : {Op::opGet, Op::opCount, Op::opSet, Op::opDel}) {
                Qor::Ptr<Qor::GenericIf> copy = gi->attributeOp({1, code}, other, other);
                ASSERT_TRUE(copy);
                EXPECT_NE(copy, gi);
                EXPECT_NE(copy, other);
                EXPECT_FALSE(copy->isConst()) << "also from a const one";
                EXPECT_EQ(copy->type(), e.type);
                EXPECT_EQ(held(*copy), 1);
                EXPECT_EQ(held(*gi), 1) << "the set operation writes nothing";
                EXPECT_EQ(held(*other), 0);
            }
            // Identifier 1 is the sole attribute, so both of its neighbours are refused as well.
            // Here the error is expected to name the enumeration, not the identifier.
            for (Qor::AttributeId id : {0, 2, -1, 258})
                EXPECT_TRUE(raises<Qor::UnknownAttrException>(
                    [&] { gi->attributeOp({id, Op::opGet}, nullptr, nullptr); }, e.name))
                    << id;

            // Unlike the copy from attributeOp, which comes out non-const, a clone keeps the const
            // flag of its source.
            Qor::Ptr<Qor::GenericIf> clone = gi->clone();
            EXPECT_NE(clone, gi);
            EXPECT_EQ(clone->isConst(), isConst);
            EXPECT_EQ(held(*clone), 1);
            // The reference to const selects the const overload of clone, which has to keep the
            // flag just as the other one does.
            EXPECT_EQ(static_cast<Qor::GenericIf const&>(*gi).clone()->isConst(), isConst);
        }
    }
}

TEST(EnumGenericIf, UnboxesOnlyAsItsOwnEnumeration) {
    for (auto const& e : enums) {
        Qor::Ptr<Qor::GenericIf> gi = box(e.type, nullptr, true);
        for (auto const& other : enums) {
            // The own type is skipped because it is the one that succeeds. The other six must be
            // refused although they all hold a plain number, so the check goes by descriptor and
            // not by layout.
            if (other.type == e.type) continue;
            EXPECT_TRUE(raises<Qor::TypeException>(
                [&] { gi->voidPtrIs(Qor::Ptr<Qor::QorType const>(other.type)); }, e.name))
                << e.name << " as " << other.name;
        }
        // An integer type and an entity type are refused too. The expected text is the name of the
        // enumeration held, not that of the type asked for.
        for (Qor::QorType* t : {Qor::Builtin<unsigned int>::_fwkType(), Qor::Entity::_fwkType()})
            EXPECT_TRUE(raises<Qor::TypeException>([&] { gi->voidPtrIs(Qor::Ptr<Qor::QorType const>(t)); },
                                                   e.name));
    }
}

TEST(EnumGenericIf, ValIsStoresAnyNumberAlsoOnAConstInterface) {
    forEachType(AllEnumInterfaces{}, []<class C>() {
        using E = typename C::Enum;
        // The null pointer only carries the type E, by which the matching qorEnumType overload is
        // chosen.
        Qor::QorType* const type = qorEnumType(static_cast<E*>(nullptr));
        Qor::Ptr<Qor::GenericIf> gi = type->genericIf(static_cast<void const*>(nullptr), true);
        // An unchecked downcast. It holds only as long as each pair in AllEnumInterfaces names the
        // interface class that the enumeration's descriptor really creates.
        auto* typed = static_cast<typename C::If*>(gi.ptr());
        typed->valIs(E(1));
        EXPECT_EQ(held(*gi), 1) << type->shortName();
        // 99 is above the count of every enumeration in the table, the largest being 12, and is
        // stored unchanged all the same.
        typed->valIs(E(99));
        EXPECT_EQ(held(*gi), 99) << type->shortName();
        EXPECT_TRUE(gi->isConst());
    });
}

TEST(EnumGenericIf, ActivationAndMarkingOnlyChangeItsOwnFlags) {
    Qor::Ptr<Qor::GenericIf> gi = box(_fwkType_SessionState(), nullptr, false);
    // Switching notification off also ends the registration, and switching it on restores it. The
    // two flags must therefore be checked together.
    gi->hasNotificationActiveIs(false);
    EXPECT_FALSE(gi->hasNotificationActive());
    EXPECT_FALSE(gi->isRegistered());
    gi->hasNotificationActiveIs(true);
    EXPECT_TRUE(gi->isRegistered()) << "registered again, as it was when it went off";
    gi->qorDoZombieReactors(true);
    EXPECT_TRUE(gi->qorMarkedForDeletion());
    // Marked twice and then unmarked once, the interface ends up unmarked: the mark is a flag, not
    // a count. Notification stays active throughout.
    gi->qorDoZombieReactors(true);
    gi->qorDoZombieReactors(false);
    EXPECT_FALSE(gi->qorMarkedForDeletion());
    EXPECT_TRUE(gi->hasNotificationActive());
}

TEST(EnumGenericIf, ParsesOneEnumeratorAndRefusesTheRest) {
    struct Case {
        Qor::QorType* type;
        std::string text;
        std::int32_t value;  // -1: refused with error
        std::string error;
    };
    // Quotes are optional and leading blanks are skipped, but case matters and a number is no
    // substitute for a name. Junk columns count from zero over the whole text, quotes included:
    // "hybrid x" stops at 6, "'clusterType'x" at 13. A trailing blank already counts as junk,
    // while an unclosed quote counts as no token at all.
    Case const cases[] = {
        {_fwkType_VsDataType(), "vxlanSegmentType", 6, ""},
        {_fwkType_VsDataType(), "'batchedVsDataType'", 7, ""},
        {_fwkType_VsDataType(), "  heartBeatType", 1, ""},
        {_fwkType_ControlPlaneMode(), "'unicast'", 2, ""},
        {_fwkType_SessionState(), "stateConnected", 2, ""},
        {_fwkType_VsDataType(), "VxlanSegmentType", -1, "VsDataType"},
        {_fwkType_VsDataType(), "6", -1, "VsDataType"},
        {_fwkType_VsDataType(), "'VsDataType(9)'", -1, "VsDataType"},
        {_fwkType_ControlPlaneMode(), "hybrid x", -1, fmt(texts::junkAtColumn, 6LL, "hybrid x")},
        {_fwkType_VsDataType(), "clusterType ", -1, fmt(texts::junkAtColumn, 11LL, "clusterType ")},
        {_fwkType_VsDataType(), "'clusterType'x", -1, fmt(texts::junkAtColumn, 13LL, "'clusterType'x")},
        {_fwkType_VsDataType(), "", -1, texts::noToken},
        {_fwkType_VsDataType(), "   ", -1, texts::noToken},
        {_fwkType_VsDataType(), "'clusterType", -1, texts::noToken},
    };
    for (auto const& c : cases) {
        for (bool isConst : {false, true}) {
            // A value of -1 sends the row to the refusal branch, where error is the expected text.
            // For the accepted rows error stays unused.
            if (c.value >= 0) {
                // The explicit String8 selects the parsing form of genericIf over the one that
                // takes an address.
                Qor::Ptr<Qor::GenericIf> gi = c.type->genericIf(Qor::String8(c.text), isConst);
                ASSERT_TRUE(gi) << c.text;
                EXPECT_EQ(held(*gi), c.value) << c.text;
                EXPECT_EQ(gi->isConst(), isConst) << c.text;
                EXPECT_EQ(gi->type(), c.type) << c.text;
                EXPECT_TRUE(gi->hasNotificationActive()) << c.text;
                // What it prints reads back.
                EXPECT_EQ(held(*c.type->genericIf(gi->strRep(), false)), c.value) << c.text;
            } else {
                // The const flag has no influence on parsing, so the same refusal is expected for
                // both of its values.
                EXPECT_TRUE(raises<Qor::RangeException>(
                    [&] { c.type->genericIf(Qor::String8(c.text), isConst); }, c.error))
                    << c.text;
            }
        }
    }
}

}  // namespace
