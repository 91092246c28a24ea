// The framework's generic interface: its failures, boxed values and lists,
// the defaults of the entity view, and entity references.

#include <gtest/gtest.h>

#include "GenericTexts.h"
#include "Support.h"

#include <map>
#include <string>

#include "Qor/Entity.h"
#include "Qor/EntityRef.h"
#include "Qor/GenericIf.h"
#include "Qor/GenericValue.h"
#include "Qor/QorType.h"
#include "Ovrix/IpAddr.h"
#include "Vxlan/VniOrNone.h"

namespace {

namespace texts = testsupport::texts;
using testsupport::raises;
using Qor::GenericIf;

// Builds an expected text with the framework's own formatter. Arguments pass by value as they are,
// so each must have the type its conversion asks for, as in the 6LL below.
std::string fmt(char const* f, auto... a) { return Qor::format(f, a...).str(); }

TEST(GenericIfFailures, EachThrowFunctionRaisesItsClassWithTheTextGiven) {
    using Throw = void (*)();
    // Plain function pointers rather than std::function, so that the loop below can compare two
    // entries with ==. The lambdas must therefore capture nothing.
    struct Case {
        char const* label;
        Throw call;
        char const* text;
    };
    Case const cases[] = {
        {"const", [] { GenericIf::throwConstException(texts::constInstance); }, texts::constInstance},
        {"bad index", [] { GenericIf::throwBadIndexAttrException("cluster"); }, "cluster"},
        {"type", [] { GenericIf::throwTypeException("rhs"); }, "rhs"},
        {"unknown arg", [] { GenericIf::throwUnknownArgException("VS"); }, "VS"},
        {"unknown attr", [] { GenericIf::throwUnknownAttrException("SessionState"); }, "SessionState"},
        {"op not supported", [] { GenericIf::throwOpNotSupportedException("url", 131, false); }, "url"},
    };
    // Each class is told apart from the others, not only from other exceptions.
    EXPECT_TRUE(raises<Qor::ConstException>(cases[0].call, cases[0].text));
    // The class is tied to its row by index, so a row added or moved in the table has to be
    // matched here.
    EXPECT_TRUE(raises<Qor::BadIndexAttrException>(cases[1].call, cases[1].text));
    EXPECT_TRUE(raises<Qor::TypeException>(cases[2].call, cases[2].text));
    EXPECT_TRUE(raises<Qor::UnknownArgException>(cases[3].call, cases[3].text));
    EXPECT_TRUE(raises<Qor::UnknownAttrException>(cases[4].call, cases[4].text));
    EXPECT_TRUE(raises<Qor::OpNotSupportedException>(cases[5].call, cases[5].text));
    for (auto const& c : cases) {
        // Every one of these failures can also be caught as the common base class, with the same
        // text.
        EXPECT_TRUE(raises<Qor::GenericIfException>(c.call, c.text)) << c.label;
        // The type failure is left out, since it would rightly match the class that the others
        // must not match.
        if (c.call != cases[2].call) {
            EXPECT_FALSE(raises<Qor::TypeException>(c.call, c.text)) << c.label;
        }
    }
    // The table passes false for the flag; here it is true, to see that both code and flag travel
    // with the exception.
    try {
        GenericIf::throwOpNotSupportedException("url", 131, true);
    } catch (Qor::OpNotSupportedException const& e) {
        EXPECT_EQ(e.code(), 131u);
        EXPECT_TRUE(e.flag());
    }
}

TEST(GenericIfOps, CodesFrom128To255Modify) {
    // The values sit on both edges: 127 and 256 are just outside the modifying range, 128 and 255
    // just inside. The extra parentheses keep the macro from splitting the braces at their comma.
    for (std::uint32_t code : {0u, 1u, 2u, 3u, 127u, 256u, 0xffffffffu})
        EXPECT_FALSE((GenericIf::AttributeOp{258, GenericIf::AttributeOp::OpId(code)}.modifies())) << code;
    for (std::uint32_t code : {128u, 129u, 200u, 255u})
        EXPECT_TRUE((GenericIf::AttributeOp{258, GenericIf::AttributeOp::OpId(code)}.modifies())) << code;
}

// Boxes a copy of value through its type object and checks what comes back.
template <class T>
void checkBoxing(Qor::QorType* type, T const& value, T const& defaultValue, std::string const& strep,
                 Qor::QorType* other) {
    // Also the text expected from a refused unboxing below: the exception names the type held, not
    // the one asked for.
    std::string const label = type->shortName().str();
    for (bool isConst : {false, true}) {
        Qor::Ptr<GenericIf> v = type->genericIf(static_cast<void const*>(&value), isConst);
        ASSERT_TRUE(v) << label;
        EXPECT_EQ(v->type(), type) << label;
        EXPECT_EQ(v->isConst(), isConst) << label;
        EXPECT_TRUE(v->hasNotificationActive()) << label;
        EXPECT_EQ(v->references(), 1u) << label;
        auto* held = static_cast<T*>(v->voidPtrIs(Qor::Ptr<Qor::QorType const>(type)));
        // A different address shows that the box has its own value, so it does not depend on the
        // caller's variable staying alive.
        EXPECT_NE(static_cast<void const*>(held), static_cast<void const*>(&value)) << label << ": a copy";
        EXPECT_TRUE(*held == value) << label;
        EXPECT_EQ(v->strRep().str(), strep) << label;
        // The other type is refused even when it is closely related, as with String8 and Name,
        // because the result is an untyped pointer that the caller casts blindly.
        EXPECT_TRUE(raises<Qor::TypeException>([&] { v->voidPtrIs(Qor::Ptr<Qor::QorType const>(other)); },
                                               label))
            << label;
        // A plain value has no attributes to look up or operate on.
        EXPECT_TRUE(raises<Qor::UnknownAttrException>([&] { v->attributeId("value"); }, "value")) << label;
        // An unknown attribute id is reported as its decimal text, here 1.
        EXPECT_TRUE(raises<Qor::UnknownAttrException>(
            [&] { v->attributeOp({1, GenericIf::AttributeOp::opGet}, nullptr, nullptr); }, "1"))
            << label;
        EXPECT_EQ(v->obj(), nullptr) << label;
        // A clone is a separate box that takes over both the value and the const flag.
        Qor::Ptr<GenericIf> copy = v->clone();
        EXPECT_NE(copy, v);
        EXPECT_EQ(copy->isConst(), isConst);
        EXPECT_TRUE(*static_cast<T*>(copy->voidPtrIs(Qor::Ptr<Qor::QorType const>(type))) == value);
    }
    // A null address asks for a box with the type's default value. The cast is needed to choose
    // this overload over the one that takes an object pointer.
    Qor::Ptr<GenericIf> none = type->genericIf(static_cast<void const*>(nullptr), false);
    EXPECT_TRUE(*static_cast<T*>(none->voidPtrIs(Qor::Ptr<Qor::QorType const>(type))) == defaultValue)
        << label;
}

TEST(GenericIfBoxing, EachValueTypeBoxesACopyAndUnboxesOnlyAsItself) {
    using Qor::Builtin;
    // The arguments after the type are the value, the default expected for a null address, the
    // text form, and a type that must be refused. The value differs from the default, so the two
    // checks cannot stand in for each other.
    checkBoxing<bool>(Builtin<bool>::_fwkType(), true, false, "true", Builtin<unsigned int>::_fwkType());
    checkBoxing<unsigned int>(Builtin<unsigned int>::_fwkType(), 4094u, 0u, "4094",
                              Builtin<bool>::_fwkType());
    checkBoxing<double>(Builtin<double>::_fwkType(), 2.5, 0.0, "2.5", Builtin<unsigned int>::_fwkType());
    checkBoxing<Qor::String8>(Builtin<Qor::String8>::_fwkType(), Qor::String8("it's"), Qor::String8(),
                              R"('it\'s')", Qor::Name::_fwkType());
    // A name is no text, nor the other way round.
    checkBoxing<Qor::Name>(Qor::Name::_fwkType(), Qor::Name("vs-1"), Qor::Name(), "'vs-1'",
                           Builtin<Qor::String8>::_fwkType());
    checkBoxing<Ovrix::IpAddr>(Ovrix::IpAddr::_fwkType(), Ovrix::IpAddr::fromOctets(239, 1, 2, 3),
                               Ovrix::IpAddr(), "'239.1.2.3'", Builtin<unsigned int>::_fwkType());
    checkBoxing<Vxlan::VniOrNone>(Vxlan::VniOrNone::_fwkType(), Vxlan::VniOrNone(5001),
                                  Vxlan::VniOrNone(), "5001", Builtin<unsigned int>::_fwkType());
    EXPECT_EQ(Vxlan::VniOrNone::_fwkType()->genericIf(static_cast<void const*>(nullptr), false)->strRep(),
              "none");
}

TEST(GenericIfLists, AListBoxesAsAListValueWhoseCopiesShareTheElements) {
    GenericIf::List list;
    Qor::String8 const text("a");
    list.enq(Qor::Builtin<Qor::String8>::_fwkType()->genericIf(static_cast<void const*>(&text), false));
    // A null element is a proper member of the list: it counts in the size and prints as null.
    list.enq(nullptr);
    Qor::Ptr<GenericIf> boxed =
        GenericIf::List::_fwkType()->genericIf(static_cast<void const*>(&list), true);
    auto* asList = dynamic_cast<GenericIf::List_*>(boxed.ptr());
    ASSERT_NE(asList, nullptr);
    EXPECT_TRUE(boxed->isConst());
    EXPECT_EQ(boxed->type(), GenericIf::List::_fwkType());
    ASSERT_EQ(asList->list().size(), 2u);
    // The same pointer, not just an equal value: boxing copies the list but not its elements.
    EXPECT_EQ(asList->list()[0], list[0]);
    EXPECT_EQ(asList->list()[1], nullptr);
    EXPECT_EQ(boxed->strRep(), "['a', null]");
    auto* unboxed = static_cast<GenericIf::List*>(
        boxed->voidPtrIs(Qor::Ptr<Qor::QorType const>(GenericIf::List::_fwkType())));
    // Unboxing gives the address of the list inside the box, so the removals below empty the boxed
    // list. The local list keeps its two elements, and list[0] can still be compared.
    EXPECT_EQ(unboxed, &asList->list());
    EXPECT_TRUE(raises<Qor::TypeException>(
        [&] { boxed->voidPtrIs(Qor::Ptr<Qor::QorType const>(Qor::Builtin<bool>::_fwkType())); },
        texts::listClass));
    EXPECT_EQ(unboxed->deq(), list[0]);
    // This null is the stored second element, while the next one comes from the empty list. The
    // result alone does not tell them apart; a caller has to look at the size.
    EXPECT_EQ(unboxed->deq(), nullptr);
    EXPECT_EQ(unboxed->deq(), nullptr) << "an empty list gives null";
}

// The framework's entity view, over a plain framework entity.
class EntityView : public Qor::GenericIfEntity {
public:
    // The view reaches its entity through its notifier. A null entity is allowed and leaves a view
    // that answers only what needs no entity.
    explicit EntityView(Qor::Ptr<Qor::Entity> const& e) : Qor::GenericIfEntity(false) { notifierIs(e); }
    Qor::QorType* type() const override { return Qor::Entity::_fwkType(); }
};

TEST(GenericIfEntityDefaults, FrameworkNamesAnswerAndEverythingElseIsUnknown) {
    auto e = Qor::newCounted<Qor::Entity>(Qor::Name("e"));
    auto view = Qor::newCounted<EntityView>(e);
    struct Case {
        char const* name;
        Qor::AttributeId id;
    };
    Case const known[] = {{"name", 2}, {"zeroReferences", 5}, {"isNondestructing", 6},
                          {"qorNboAttrLogSaForMsgChannel", 153}, {"qorHasAttrLogInterface", 154}};
    for (auto const& c : known) EXPECT_EQ(view->attributeId(c.name), c.id) << c.name;
    // Names match exactly, including case: name is known and Name is not. The empty name is
    // refused like any other unknown one.
    for (char const* unknown : {"fwkKey", "Name", "", "url"})
        EXPECT_TRUE(raises<Qor::UnknownAttrException>([&] { view->attributeId(unknown); }, unknown));
    EXPECT_TRUE(raises<Qor::UnknownAttrException>(
        [&] { view->attributeOp({0, GenericIf::AttributeOp::opGet}, nullptr, nullptr); }, "0"));
    // Iterators refuse an unknown id just as operations do, with the sign kept in the text.
    EXPECT_TRUE(raises<Qor::UnknownAttrException>([&] { view->attributeIteratorConst(-3); }, "-3"));
    EXPECT_EQ(view->attributeString(6), "isNondestructing");
    // The text form is the quoted full name, so an entity named e reads as '/e'. This is the form
    // that entity references are read back from.
    EXPECT_EQ(view->strRep(), "'/e'");
    EXPECT_EQ(view->obj(), e.ptr());

    // Without an entity, what needs one is refused with the type's name.
    auto empty = Qor::newCounted<EntityView>(nullptr);
    EXPECT_EQ(empty->strRep(), "null");
    // Looking up an id by name works from the type alone. The reverse lookup, attributeString,
    // goes through the entity and is refused when there is none.
    EXPECT_EQ(empty->attributeId("name"), 2);
    EXPECT_TRUE(raises<Qor::TypeException>([&] { empty->attributeString(2); }, "Entity"));
    EXPECT_TRUE(raises<Qor::TypeException>(
        [&] { empty->attributeOp({258, GenericIf::AttributeOp::opGet}, nullptr, nullptr); }, "Entity"));
}

TEST(GenericIfBoxing, AnObjectBoxesThroughItsOwnTypeAndNullGivesNull) {
    // The type object used for the call does not matter here: for an object pointer, the object's
    // own type decides, so the bool type serves.
    Qor::QorType* any = Qor::Builtin<bool>::_fwkType();
    EXPECT_EQ(any->genericIf(static_cast<Qor::PtrInterface*>(nullptr), false), nullptr);
    // The framework's own entity type makes no interfaces.
    auto e = Qor::newCounted<Qor::Entity>(Qor::Name("e"));
    EXPECT_EQ(any->genericIf(static_cast<Qor::PtrInterface*>(e.ptr()), false), nullptr);
}

// Entity references read back through a resolver over a table of entities.
class EntityRefs : public ::testing::Test {
protected:
    void SetUp() override {
        // The resolver is global and captures this fixture, so TearDown must remove it before the
        // fixture is destroyed. It returns null for a name not in the table.
        Qor::entityResolverIs([this](Qor::String8 const& n) -> Qor::Ptr<Qor::Entity> {
            auto it = table.find(n.str());
            return it == table.end() ? nullptr : it->second;
        });
        table["/one"] = one;
    }
    void TearDown() override { Qor::entityResolverIs(nullptr); }
    Qor::Ptr<Qor::Entity> one = Qor::newCounted<Qor::Entity>(Qor::Name("one"));
    std::map<std::string, Qor::Ptr<Qor::Entity>> table;
};

TEST_F(EntityRefs, NullOrAQuotedFullNameAndNothingElse) {
    using Ref = Qor::Ptr<Qor::Entity>;
    EXPECT_EQ(Qor::strepToValue<Ref>("'/one'"), one);
    // A round trip: the text written for an entity resolves to the same object, not to a copy.
    EXPECT_EQ(Qor::strepToValue<Ref>(Qor::valueToStrep(one.ptr())), one);
    // Blanks before the word are skipped. Unquoted null is the null reference, while 'null' in
    // quotes is looked up as a name and refused below.
    EXPECT_EQ(Qor::strepToValue<Ref>(" null"), nullptr);
    EXPECT_EQ(Qor::valueToStrep(static_cast<Qor::Entity const*>(nullptr)), "null");
    char address[32];
    // An object's address as text must not be taken for a reference; only a quoted name goes to
    // the resolver.
    std::snprintf(address, sizeof address, "%p", static_cast<void*>(one.ptr()));
    struct Case {
        std::string text;
        std::string error;
    };
    // Reading has to use up the whole text. In '/one' x the quoted name takes columns 0 to 5, so
    // the rest is reported at column 6. An empty text or an unclosed quote yields no token at all.
    Case const refused[] = {
        {address, fmt(texts::cannotConvert, address, "Entity")},
        {"'/two'", fmt(texts::cannotConvert, "'/two'", "Entity")},
        {"'null'", fmt(texts::cannotConvert, "'null'", "Entity")},
        {"one", fmt(texts::cannotConvert, "one", "Entity")},
        {"'/one' x", fmt(texts::junkAtColumn, 6LL, "'/one' x")},
        {"null,", fmt(texts::cannotConvert, "null,", "Entity")},
        {"", texts::noToken},
        {"'/one", texts::noToken},
    };
    for (auto const& c : refused)
        EXPECT_TRUE(raises<Qor::RangeException>([&] { Qor::strepToValue<Ref>(Qor::String8(c.text)); },
                                                c.error))
            << c.text;
    // Without a resolver, the name that was found above is refused with the same text as an
    // unknown one.
    Qor::entityResolverIs(nullptr);
    EXPECT_TRUE(raises<Qor::RangeException>([&] { Qor::strepToValue<Ref>("'/one'"); },
                                            fmt(texts::cannotConvert, "'/one'", "Entity")));
}

}  // namespace
