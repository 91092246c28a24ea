#pragma once
// Type objects: one per type, created on first request and never deleted.

#include "Qor/Ptr.h"
#include "Qor/String.h"

namespace Qor {

class QorType : public PtrInterface {
public:
    struct QorTypeFlags {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
    };

    QorType(Name shortName, QorType* enclosing, QorType* base, QorTypeFlags const& flags);

    Name const& shortName() const noexcept { return shortName_; }
    QorType* enclosing() const noexcept { return enclosing_; }
    QorType* base() const noexcept { return base_; }

private:
    Name shortName_;
    QorType* enclosing_;
    QorType* base_;
    QorTypeFlags flags_;
};

class QorAttr : public PtrInterface {};

}  // namespace Qor
