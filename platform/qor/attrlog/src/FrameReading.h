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
// Kind byte, header and the two tokens.
constexpr std::size_t minRecordLength = 1 + NboAttrLog::MsgHeader::wireSize + 2;
// Kind byte, eid, aid, type, n.
constexpr std::size_t markerLength = 1 + 8 + 4 + 1 + 4;

// The length word of the frame at the read position, or nothing while fewer
// than four bytes are buffered.  Reads nothing.
[[gnu::visibility("hidden")]] bool peekFrameLength(NboAttrLog::In& in, std::uint32_t& len);

struct RecordStart {
    NboAttrLog::MsgHeader header;
    std::size_t valueSize = 0;
};

// Reads a record's header and opening token up to its value field; the
// reader stands under a limit that ends at the frame's end.
[[gnu::visibility("hidden")]] RecordStart readRecordStart(NboAttrLog::In& in, std::size_t end);

}  // namespace Qor::detail
