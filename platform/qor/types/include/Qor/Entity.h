#pragma once
// The framework entity: a counted object with a name, an uncounted parent and
// the parent's attribute identifier, plus the hooks through which an entity is
// mounted on an attribute log.

#include <cstdint>

#include "Qor/HashMap.h"
#include "Qor/Notifiee.h"
#include "Qor/Ptr.h"
#include "Qor/String.h"

namespace Qor {

class QorAttr;
namespace NboAttrLog {
class Out;
}

class Entity : public PtrInterface {
public:
    class NotifieeConst;
    class Notifiee;
    class QorNboAttrLogSa;

    // Framework attributes that the library's types report again.
    static constexpr AttributeId zeroReferencesId = 5;
    static constexpr AttributeId isNondestructingId = 6;

    explicit Entity(Name name);
    // Inline: it runs on every member a container frees.
    ~Entity() override = default;

    QorType* fwkType() const override;
    static QorType* _fwkType();

    virtual Name name() const;
    virtual Ptr<Entity const> parent() const;
    virtual Ptr<Entity> parent();
    // Inline, so that a caller that knows the entity's class stores the
    // parent without a call.
    virtual void parentIs(Ptr<Entity> const& p) { parent_ = p.ptr(); }
    virtual Ptr<QorAttr const> parentAttr() const;
    virtual AttributeId parentAttrId() const;
    virtual void parentAttrIdIs(AttributeId id) { parentAttrId_ = id; }
    virtual String8 uriPath() const;
    virtual String8 fullName() const;
    // The framework's text for its own identifiers and for unknown ones.
    virtual String8 attributeString(AttributeId id) const;
    virtual void qorNotifieeAdapterIs(Ptr<Entity const> const& e);
    virtual void handleParent(Ptr<Entity> const& p);

    virtual Ptr<QorNboAttrLogSa> qorNboAttrLogSa(Ptr<NboAttrLog::Out const> const& out) const;
    virtual bool qorHasAttrLogInterface() const;
    virtual Ptr<QorNboAttrLogSa> qorNboAttrLogSa(Ptr<NboAttrLog::Out const> const& out);
    virtual Ptr<QorNboAttrLogSa> qorNboAttrLogSaForMsgChannel(
        Ptr<QorNboAttrLogSa> const& sa) const;
    virtual ValidPtr<QorNboAttrLogSa> qorNboAttrLogSaIs(PtrInterface::NotifieeConst::Qor_BitSet bits,
                                                         unsigned int n,
                                                         Ptr<NboAttrLog::Out> const& out,
                                                         PtrInterface* channelEntry);
    virtual Ptr<QorNboAttrLogSa> qorNboAttrLogSaDel(Ptr<NboAttrLog::Out const> const& out);

    // The name as stored, without a virtual call or a count: what keyed maps
    // read on every comparison.
    Name const& qorName() const noexcept { return name_; }
    // The name's hash, kept beside it: a map that orders or rehashes its
    // members then reads the member alone, not its name's text too.  It is
    // kept bit-reversed, as the position a keyed map orders by, which the
    // map reads on every comparison and removal.
    std::uint32_t qorNameHash() const noexcept { return bitReverse(nameBitrevHash_); }
    std::uint32_t qorNameBitrevHash() const noexcept { return nameBitrevHash_; }

    std::uint32_t qorEntityWord1() const noexcept { return word1_; }
    std::uint32_t qorEntityWord2() const noexcept { return word2_; }

private:
    Name name_;
    std::uint32_t word1_ = 0;
    std::uint32_t word2_ = 136;
    Entity* parent_ = nullptr;
    AttributeId parentAttrId_ = 0;
    std::uint32_t nameBitrevHash_;
};

class Entity::NotifieeConst : public PtrInterface::NotifieeConst {
public:
    virtual void onParent();
    virtual void onVersion();
};

class Entity::Notifiee : public Entity::NotifieeConst {};

}  // namespace Qor
