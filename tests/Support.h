#pragma once
// Helpers shared by the test suites.

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <typeinfo>
#include <ostream>
#include <string>
#include <string_view>

namespace testsupport {

// f raises Ex whose what() is exactly text.
template <class Ex, class F>
::testing::AssertionResult raises(F&& f, std::string_view text) {
    try {
        f();
    } catch (Ex const& e) {
        if (std::string_view(e.what()) == text) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "raised \"" << e.what() << "\", expected \"" << text
                                             << "\"";
    } catch (std::exception const& e) {
        return ::testing::AssertionFailure() << "raised another exception: " << e.what();
    }
    return ::testing::AssertionFailure() << "raised nothing, expected \"" << text << "\"";
}

// Calls f.operator()<T>() for each T of the list.
template <class... T, class F>
void forEachType(::testing::Types<T...>, F&& f) {
    (f.template operator()<T>(), ...);
}

// A type's short name, for messages.
template <class T>
std::string typeLabel() {
    return T::_fwkType()->shortName().str();
}

// A map's member count and change counter, compared at once.
struct Counters {
    std::uint32_t members;
    std::uint32_t changes;
    bool operator==(Counters const&) const = default;
    friend std::ostream& operator<<(std::ostream& os, Counters const& c) {
        return os << "{members " << c.members << ", changes " << c.changes << "}";
    }
};

// Names typed tests after their parameter's `label`.
struct LabelNames {
    template <class C>
    static std::string GetName(int) {
        return C::label;
    }
};


// For an observer's onNotificationException, which the notification pass
// calls while it handles the hook's exception: fails the running test with
// that exception, so that a fault inside a hook cannot vanish into the
// default handler.
inline void failOnHookException(std::int32_t attributeId) {
    if (!std::current_exception()) return;
    try {
        throw;
    } catch (std::exception const& e) {
        ADD_FAILURE() << "a hook raised " << typeid(e).name() << " \"" << e.what()
                      << "\" (attribute " << attributeId << ")";
    } catch (...) {
        ADD_FAILURE() << "a hook raised an unexpected exception (attribute " << attributeId << ")";
    }
}

}  // namespace testsupport
