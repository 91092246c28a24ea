#pragma once
// String representations of entity references: `null`, or the entity's full
// name between single quotes, which a resolver that the process registers
// turns back into the entity.  A raw address is never a reference.

#include <algorithm>
#include <functional>
#include <string_view>

#include "Qor/Entity.h"
#include "Qor/Ptr.h"
#include "Qor/QorType.h"
#include "Qor/Strep.h"

namespace Qor {

using EntityResolver = std::function<Ptr<Entity>(String8 const& fullName)>;
// Replaces the resolver; an empty one resolves nothing.
void entityResolverIs(EntityResolver resolver);

// null, or the quoted full name.
String8 valueToStrep(Entity const* entity);

// Reads one reference; a bare token other than null, or a name that resolves
// to nothing, raises cannotConvert for the Entity type.
Ptr<Entity> sequenceToValueOfPtr(String8::IteratorConst& it, String8::IteratorConst const& end,
                                 Entity*);

// RangeException "cannot convert <text> to <type's short name>".
[[noreturn]] void cannotConvert(String8 const& text, QorType const* type);

// A reference to a T: an entity of another type cannot convert.
template <class T>
Ptr<T> sequenceToValue(String8::IteratorConst& it, String8::IteratorConst const& end, Ptr<T>*) {
    std::int32_t const start = it.position();
    Ptr<Entity> e = sequenceToValueOfPtr(it, end, static_cast<Entity*>(nullptr));
    if (!e) return nullptr;
    T* t = dynamic_cast<T*>(e.ptr());
    if (!t) {
        std::string_view read = it.text().view().substr(static_cast<std::size_t>(start),
                                                        static_cast<std::size_t>(it.position() - start));
        read.remove_prefix(std::min(read.find_first_not_of(" \t\n"), read.size()));
        cannotConvert(String8(read), T::_fwkType());
    }
    return Ptr<T>(t);
}

}  // namespace Qor
