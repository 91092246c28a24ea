#pragma once
// Reading frames off an input log: what a side's pump and the test knobs'
// frame decoding share.  Private to the framework.

#include <cstddef>
#include <cstdint>

#include "Qor/NboAttrLog.h"

namespace Qor::detail {

constexpr EntityId announcementEid(1, 0);
constexpr AttributeId announcementAid = 136;
constexpr AttributeId syncModeAid = 135;
// The frame length at the read position: false while its bytes have not all
// arrived.  Reads nothing; a length that is not a shortest-form 32-bit
// varint raises.
[[gnu::visibility("hidden")]] bool peekFrameLength(NboAttrLog::In const& in, std::uint32_t& len,
                                                   std::size_t& n);

struct RecordStart {
    NboAttrLog::MsgHeader header;
    std::size_t valueSize = 0;
};

// A record's opening token and its closing one at the frame's end, after its
// header; the reader stands at its value field, under a limit that ends at
// the frame's end.
[[gnu::visibility("hidden")]] RecordStart readRecordStart(NboAttrLog::MsgHeader const& h,
                                                          NboAttrLog::In& in, std::size_t end);

}  // namespace Qor::detail
