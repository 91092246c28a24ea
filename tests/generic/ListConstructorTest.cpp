// Creating entities from a generic argument list through their descriptors.

#include "GenericTestSupport.h"

#include <functional>
#include <string>

namespace {

using namespace RuzizuVE;
using Qor::GenericIf;
using testsupport::argsOf;
using testsupport::box;
using testsupport::raises;
using GenericPtr = Qor::Ptr<GenericIf>;

// The cast picks the overload that reads its argument as a list of constructor arguments; others
// take an object to box or a string to parse. A null pointer goes through as it is, which the
// refusal test uses.
GenericPtr create(Qor::QorType* type, GenericPtr const& args, bool isConst = false) {
    return type->genericIf(static_cast<GenericIf const*>(args.ptr()), isConst);
}

template <class T>
void expectCreates(char const* label) {
    // Creates twice from one argument list, so the list must not be used up by the first call. The
    // requested constness has no effect: asking for a const interface still gives a writable one.
    SCOPED_TRACE(label);
    for (bool isConst : {false, true}) {
        GenericPtr const args = argsOf({box(Qor::Name("made"))});
        GenericPtr const a = create(T::_fwkType(), args, isConst);
        GenericPtr const b = create(T::_fwkType(), args, isConst);
        ASSERT_TRUE(a && b);
        EXPECT_FALSE(a->isConst()) << "never const";
        EXPECT_EQ(a->type(), T::_fwkType());
        auto* const e = dynamic_cast<T*>(a->obj());
        ASSERT_NE(e, nullptr);
        EXPECT_NE(e, b->obj()) << "a new entity per call";
        EXPECT_EQ(e->name(), Qor::Name("made"));
        EXPECT_FALSE(e->parent());
        // The creating call keeps no reference of its own, so the entity goes when the interface
        // does.
        EXPECT_EQ(e->references(), 1u) << "the interface holds the only reference";
    }
}

TEST(GenericListConstructor, TheSixFactoryTypesCreateANewWritableEntity) {
    expectCreates<SoapStatus>("SoapStatus");
    expectCreates<RestStatus>("RestStatus");
    expectCreates<SessionStatus>("SessionStatus");
    expectCreates<VsConfig>("VsConfig");
    expectCreates<VS>("VS");
    expectCreates<ViConfig>("ViConfig");

    GenericPtr const s = create(SessionStatus::_fwkType(), argsOf({box(Qor::Name("s"))}));
    // Just the id is set below and the operation keeps its default. The values read are what a new
    // entity starts with, before anything is assigned.
    Qor::GenericIf::AttributeOp get;
    get.id = 258;
    EXPECT_EQ(s->attributeOp(get, nullptr, nullptr)->strRep(), "'stateUnknown'");
    get.id = 259;
    EXPECT_EQ(s->attributeOp(get, nullptr, nullptr)->strRep(), box(0.0)->strRep());
    GenericPtr const v = create(ViConfig::_fwkType(), argsOf({box(Qor::Name("v"))}));
    get.id = 262;
    // Both sides are compared in string form, so the expected value gets the same quoting as the
    // one read.
    EXPECT_EQ(v->attributeOp(get, nullptr, nullptr)->strRep(), box(Qor::String8("1-4094"))->strRep());
}

TEST(GenericListConstructor, TypesWithoutAFactoryGiveNull) {
    // The same kind of list succeeds for the factory types, so a null result is down to the type
    // and not to the argument. Nothing is thrown either.
    GenericPtr const args = argsOf({box(Qor::Name("x"))});
    for (Qor::QorType* t : {WebServiceStatus::_fwkType(), VsDataModel::_fwkType(), Cluster::_fwkType(),
                            NetworkScope::_fwkType(), VxlanSegment::_fwkType()})
        EXPECT_EQ(create(t, args), nullptr) << t->shortName().c_str();
}

TEST(GenericListConstructor, RefusalsComeInOrder) {
    GenericPtr const name = box(Qor::Name("n"));
    struct Case {
        char const* label;
        GenericPtr args;
        // Takes the creating call and tells whether it threw the expected exception, so rows can
        // differ in exception class as well as in text.
        std::function<bool(std::function<void()> const&)> refused;
    };
    // Builds a checker for a TypeException that names t. The pointer is captured by value because
    // the checker outlives this call.
    auto type = [](char const* t) { return [t](auto f) { return raises<Qor::TypeException>(f, t); }; };
    // The rows fix the order of the checks: first that there is a list, then its first element,
    // then its length. With a wrong first element and a second one present, the error names
    // SessionState and says nothing of the extra argument. A null second element still counts as
    // one too many.
    Case const cases[] = {
        {"no argument value", nullptr, type("Qor::GenericIf::List_")},
        {"a single value", box(stateConnected), type("Qor::GenericIf::List_")},
        {"an empty list", argsOf({}), type("name")},
        {"a null first element", argsOf({nullptr}), type("name")},
        {"a text for the name", argsOf({box(Qor::String8("n"))}), type("String8")},
        {"a second element", argsOf({name, nullptr}),
         [](auto f) { return raises<Qor::UnknownArgException>(f, "SessionStatus"); }},
        {"a wrong first of two", argsOf({box(stateConnected), name}), type("SessionState")},
    };
    for (auto const& c : cases)
        EXPECT_TRUE(c.refused([&] { create(SessionStatus::_fwkType(), c.args); })) << c.label;
    // The exception for an extra argument names the type being created, here VS where the table
    // had SessionStatus.
    EXPECT_TRUE(raises<Qor::UnknownArgException>(
        [&] { create(VS::_fwkType(), argsOf({name, name})); }, "VS"));
}

}  // namespace
