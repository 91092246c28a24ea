/*
 * Keeps a map from name text to counted entries, while each filed entity points back at the
 * directory without a count, so the destructor has to clear those back pointers.
 */
#include "Qor/Dir.h"

#include "Qor/Testing.h"

namespace Qor {

Dir::~Dir() {
    for (auto& [name, entry] : entries_) {
        Entity* e = entry->entity().ptr();
        // An entity since filed in another directory has that one as its parent, and keeps it.
        if (e && e->parent().ptr() == this) e->parentIs(nullptr);
    }
}

Ptr<Dir::Entry> Dir::entry(Name const& name) const {
    auto it = entries_.find(name.str());
    return it == entries_.end() ? nullptr : it->second;
}

Ptr<Dir::Entry> Dir::entryIs(Name const& name, Ptr<Entity> const& e) {
    Ptr<Entry> entry = newCounted<Entry>(name, e);
    entries_[name.str()] = entry;
    if (e) e->parentIs(Ptr<Entity>(this));
    return entry;
}

Ptr<Dir::Entry> Dir::entryDel(Name const& name) {
    auto it = entries_.find(name.str());
    if (it == entries_.end()) return nullptr;
    // Moved out before the erase, so the caller's handle keeps the entry alive.
    Ptr<Entry> entry = std::move(it->second);
    entries_.erase(it);
    return entry;
}

Dir::Entry::Entry(Name name, Ptr<Entity> e) noexcept
    : name_(static_cast<Name&&>(name)), entity_(static_cast<Ptr<Entity>&&>(e)) {}

void Dir::Entry::modeIs(unsigned int mode) {
    if (testing::adapterRecording()) modes_.push_back(mode);
}

}  // namespace Qor
