#pragma once
// The callback guard that every observer hook runs inside.

#include "Qor/Exception.h"

namespace Qor {

class Expect {
public:
    // May throw: see testing::expectFailuresIs.
    explicit Expect(Exception::Id id);
    ~Expect();
    Expect(Expect const&) = delete;
    Expect& operator=(Expect const&) = delete;

    // Innermost guard's id on this thread, and how many are open.
    static Exception::Id current() noexcept;
    static unsigned int depth() noexcept;
};

}  // namespace Qor
