// The framework's exception classes: callers catch them by class, across the
// library's boundary, so each throw function must raise its own class and no
// sibling's, with the text and ids it was given.

#include <gtest/gtest.h>

#include "Support.h"

#include <cerrno>
#include <vector>

#include "Qor/Exception.h"
#include "Qor/GenericIf.h"
#include "Qor/NboAttrLog.h"

namespace {

using testsupport::raises;
using Throw = void (*)();

template <class Ex>
bool caughtAs(Throw f) {
    try {
        f();
    } catch (Ex const&) {
        return true;
    } catch (...) {
    }
    return false;
}

// Which of the framework's own classes a throw is caught as, in this order:
// range, name in use, internal, entity id unavailable, record, record limit.
std::vector<bool> classesOf(Throw f) {
    return {caughtAs<Qor::RangeException>(f),       caughtAs<Qor::NameInUseException>(f),
            caughtAs<Qor::InternalException>(f),    caughtAs<Qor::EntityIdUnavailableException>(f),
            caughtAs<Qor::AttrLogRecordException>(f), caughtAs<Qor::AttrLogLimitException>(f)};
}

TEST(Exceptions, EachRaisesItsOwnClassOnlyWithTheTextGiven) {
    struct Case {
        char const* label;
        Throw call;
        char const* text;
        std::vector<bool> classes;
    };
    Case const cases[] = {
        {"range", [] { Qor::throwRangeException("VsDataType"); }, "VsDataType", {1, 0, 0, 0, 0, 0}},
        {"name in use", [] { Qor::throwNameInUseException(Qor::String8("c1")); }, "c1", {0, 1, 0, 0, 0, 0}},
        {"internal", [] { Qor::throwInternalException("entity reactor is already active"); },
         "entity reactor is already active", {0, 0, 1, 0, 0, 0}},
        {"internal, counted text", [] { Qor::throwInternalException(Qor::String8("x: y")); }, "x: y",
         {0, 0, 1, 0, 0, 0}},
        {"entity id unavailable", [] { throw Qor::EntityIdUnavailableException(Qor::String8("none")); }, "none",
         {0, 0, 0, 1, 0, 0}},
        {"record", [] { Qor::throwAttrLogRecordException("cut"); }, "attribute-log record: cut",
         {0, 0, 0, 0, 1, 0}},
        // A limit is refused as any malformed record is.
        {"record limit", [] { throw Qor::AttrLogLimitException(Qor::String8("too deep")); }, "too deep",
         {0, 0, 0, 0, 1, 1}},
        {"errno", [] { throw Qor::ErrnoException(ENOENT, "open"); }, nullptr, {0, 0, 0, 0, 0, 0}},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(classesOf(c.call), c.classes) << c.label;
        if (c.text) {
            EXPECT_TRUE(raises<Qor::Exception>(c.call, c.text)) << c.label;
        }
    }
}

// The generic interface's classes, in this order: const, bad index, type,
// unknown argument, unknown attribute, operation not supported.
std::vector<bool> genericClassesOf(Throw f) {
    return {caughtAs<Qor::ConstException>(f),      caughtAs<Qor::BadIndexAttrException>(f),
            caughtAs<Qor::TypeException>(f),       caughtAs<Qor::UnknownArgException>(f),
            caughtAs<Qor::UnknownAttrException>(f), caughtAs<Qor::OpNotSupportedException>(f)};
}

TEST(Exceptions, EachGenericFailureIsCaughtAsItsOwnClassAndNoSiblings) {
    using Qor::GenericIf;
    struct Case {
        char const* label;
        Throw call;
        std::vector<bool> classes;
    };
    Case const cases[] = {
        {"const", [] { GenericIf::throwConstException("c"); }, {1, 0, 0, 0, 0, 0}},
        {"bad index", [] { GenericIf::throwBadIndexAttrException("c"); }, {0, 1, 0, 0, 0, 0}},
        {"type", [] { GenericIf::throwTypeException("c"); }, {0, 0, 1, 0, 0, 0}},
        {"unknown arg", [] { GenericIf::throwUnknownArgException("c"); }, {0, 0, 0, 1, 0, 0}},
        {"unknown attr", [] { GenericIf::throwUnknownAttrException("c"); }, {0, 0, 0, 0, 1, 0}},
        {"op not supported", [] { GenericIf::throwOpNotSupportedException("c", 131, false); }, {0, 0, 0, 0, 0, 1}},
    };
    for (auto const& c : cases) {
        EXPECT_EQ(genericClassesOf(c.call), c.classes) << c.label;
        // None of them is one of the core failures a caller may catch beside them.
        EXPECT_EQ(classesOf(c.call), std::vector<bool>(6, false)) << c.label;
    }
}

TEST(Exceptions, TheDerivedClassesKeepTheBasesTextAndIds) {
    std::vector<Qor::Exception::Id> const ids{12, 7};
    auto const check = [&](Qor::Exception const& e, char const* label) {
        EXPECT_STREQ(e.what(), "junk") << label;
        EXPECT_EQ(e.text().str(), "junk") << label;
        EXPECT_EQ(e.ids(), ids) << label;
    };
    Qor::String8 const junk("junk");
    check(Qor::RangeException(junk, ids), "range");
    check(Qor::NameInUseException(junk, ids), "name in use");
    check(Qor::InternalException(junk, ids), "internal");
    check(Qor::EntityIdUnavailableException(junk, ids), "entity id unavailable");
    check(Qor::AttrLogRecordException(junk, ids), "record");
    check(Qor::AttrLogLimitException(junk, ids), "record limit");
    check(Qor::ConstException(junk, ids), "const");
    check(Qor::BadIndexAttrException(junk, ids), "bad index");
    check(Qor::TypeException(junk, ids), "type");
    check(Qor::UnknownArgException(junk, ids), "unknown arg");
    check(Qor::UnknownAttrException(junk, ids), "unknown attr");
}

}  // namespace
