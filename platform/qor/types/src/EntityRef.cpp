/*
 * Turns entity references into text and back, with the single quotes deciding between a name and
 * the bare word null. Reading peeks for the quote, lets the string reader consume the token, then
 * asks the registered resolver.
 */
#include "Qor/EntityRef.h"

#include <algorithm>
#include <string_view>

namespace Qor {

namespace {
EntityResolver& resolver() {
    // Never deleted, so it stays usable while statics are destroyed.
    static EntityResolver* const r = new EntityResolver;
    return *r;
}
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
}  // namespace

void entityResolverIs(EntityResolver r) { resolver() = std::move(r); }

String8 valueToStrep(Entity const* entity) {
    if (!entity) return String8("null");
    return valueToStrep(entity->fullName());
}

Ptr<Entity> sequenceToValueOfPtr(String8::IteratorConst& it, String8::IteratorConst const& end,
                                 Entity*) {
    std::string_view const all = it.text().view();
    auto pos = static_cast<std::size_t>(it.position() < 0 ? 0 : it.position());
    auto const stop = std::min(static_cast<std::size_t>(end.position()), all.size());
    while (pos < stop && blank(all[pos])) ++pos;
    // Noted before the read, because the token comes back without its quotes: 'null' in quotes is
    // an entity's name, not the null reference.
    bool const quoted = pos < stop && all[pos] == '\'';
    String8 const token = sequenceToValue(it, end, static_cast<String8*>(nullptr));
    if (!quoted) {
        if (token == "null") return nullptr;
        cannotConvert(token, Entity::_fwkType());
    }
    // Calling an empty std::function would throw bad_function_call; this way it ends in
    // cannotConvert.
    Ptr<Entity> e = resolver() ? resolver()(token) : Ptr<Entity>();
    if (!e) cannotConvert(valueToStrep(token), Entity::_fwkType());
    return e;
}

void cannotConvert(String8 const& text, QorType const* type) {
    throw RangeException(format("cannot convert %s to %s", text.c_str(),
                                type ? type->shortName().c_str() : "?"));
}

}  // namespace Qor
