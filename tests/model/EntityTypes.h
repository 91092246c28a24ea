#pragma once
// The library's entity types, for tests that check a property of each.

#include <gtest/gtest.h>

#include "SchemaTypeLists.h"

namespace testsupport {

using AllEntityTypes = schematypes::AsTypes<schematypes::Entities>;

}  // namespace testsupport
