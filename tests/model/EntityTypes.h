#pragma once
// The library's entity types, for tests that check a property of each.

#include <gtest/gtest.h>

#include "RuzizuVE/RuzizuVeTypes.h"
#include "RuzizuVE/VeredeCommonTypes.h"
#include "RuzizuVE/VeredeVsTypes.h"

namespace testsupport {

using AllEntityTypes =
    ::testing::Types<RuzizuVE::WebServiceStatus, RuzizuVE::SoapStatus, RuzizuVE::RestStatus,
                     RuzizuVE::SessionStatus, RuzizuVE::VsDataModel, RuzizuVE::Cluster,
                     RuzizuVE::MulticastAddrRange, RuzizuVE::NetworkScope, RuzizuVE::VniRange,
                     RuzizuVE::VxlanSegment, RuzizuVE::VsConfig, RuzizuVE::VS, RuzizuVE::ViConfig>;

}  // namespace testsupport
