#pragma once
// A directory of entities: named entries, each designating the entity filed
// under it.  Creation by type name receives one; the inbound sync-mode step
// hands an entry its mode.

#include <map>
#include <string>
#include <vector>

#include "Qor/Entity.h"

namespace Qor {

class Dir : public Entity {
public:
    class Entry;

    using Entity::Entity;
    // Entities filed here forget this directory as their parent.
    ~Dir() override;

    Ptr<Entry> entry(Name const& name) const;
    // Files e under name (replacing an entry of that name) and becomes its parent.
    Ptr<Entry> entryIs(Name const& name, Ptr<Entity> const& e);
    Ptr<Entry> entryDel(Name const& name);
    std::size_t entries() const noexcept { return entries_.size(); }

private:
    std::map<std::string, Ptr<Entry>> entries_;
};

class Dir::Entry : public PtrInterface {
public:
    Entry(Name name, Ptr<Entity> e) noexcept;
    Name const& name() const noexcept { return name_; }
    Ptr<Entity> const& entity() const noexcept { return entity_; }
    // Records each mode it is given while testing::adapterRecording() is on.
    virtual void modeIs(unsigned int mode);
    std::vector<unsigned int> const& modes() const noexcept { return modes_; }

private:
    Name name_;
    Ptr<Entity> entity_;
    std::vector<unsigned int> modes_;
};

}  // namespace Qor
