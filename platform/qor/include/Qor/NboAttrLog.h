#pragma once
// The attribute log's streams and the stream-adapter base: as much as entities
// need to name them and to tell a stream adapter's observer from others.

#include "Qor/Entity.h"

namespace Qor {

namespace NboAttrLog {
class In;
class Out : public PtrInterface {};
class In : public PtrInterface {};
}  // namespace NboAttrLog

class StreamAdapter : public PtrInterface::NotifieeConst {
public:
    bool isStreamAdapter() const override;
};

class Entity::QorNboAttrLogSa : public StreamAdapter {
public:
    QorNboAttrLogSa(Qor_BitSet const& bits, unsigned int n, Ptr<NboAttrLog::Out> const& out,
                    PtrInterface* channelEntry);
    QorNboAttrLogSa();
    Ptr<NboAttrLog::Out> const& nboAttrLogOut() const noexcept { return out_; }
    PtrInterface* msgChannelEntry() const noexcept { return channelEntry_; }

private:
    Ptr<NboAttrLog::Out> out_;
    PtrInterface* channelEntry_ = nullptr;
};

}  // namespace Qor
