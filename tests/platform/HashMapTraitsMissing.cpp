// Must not compile: an entry with the fields a map could use, but that has
// not opted in to a layout.  The test passes when the compiler says what to
// specialise, rather than guessing the key and the link from their names.
#include "Qor/HashMap.h"

namespace {

class Unlisted : public Qor::PtrInterface {
public:
    Qor::String8 key;
    Qor::Ptr<Unlisted> next;
};

}  // namespace

bool hashMapTraitsMissing() {
    Qor::HashMap<Unlisted, Qor::String8, bool> map;
    return map[Qor::String8("k")] != nullptr;
}
