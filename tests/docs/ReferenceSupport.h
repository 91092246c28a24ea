#pragma once
// What the reference generators share: output lines, and the outcome of a
// call as the reference shows it, a failure by its exception's class and
// exact text.  The generators run the library: a text in a reference is the
// one the code raised while it was written, so it cannot drift from the code.

#include <cstdlib>
#include <exception>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <Qor/Exception.h>
#include <Qor/GenericIf.h>
#include <Qor/StreamAdapter.h>

#include "SchemaTables.h"

namespace docs {

inline void line(std::string const& s = std::string()) { std::cout << s << "\n"; }

// A fact the prose states that the code no longer holds: the generator stops,
// so that the reference is never written with it.
inline void require(bool holds, char const* what) {
    if (holds) return;
    std::cerr << "reference generator: no longer true: " << what << "\n";
    std::exit(1);
}

// The types a reference gave a section of its own.
inline std::set<std::string>& sectionsWritten() {
    static std::set<std::string> written;
    return written;
}

// The sections of the types are listed by hand, with prose between them: a type
// the schemas gained stops the generator until it has its section.
inline void requireEveryTypeHasASection(char const* where) {
    std::vector<std::string> types;
#define DOCS_SCHEMA_ENTITY(T) types.push_back(#T);
    SCHEMA_TYPES_VeredeCommonTypes(DOCS_SCHEMA_ENTITY, SCHEMA_IGNORE)
    SCHEMA_TYPES_VeredeVsTypes(DOCS_SCHEMA_ENTITY, SCHEMA_IGNORE)
    SCHEMA_TYPES_RuzizuVeTypes(DOCS_SCHEMA_ENTITY, SCHEMA_IGNORE)
#undef DOCS_SCHEMA_ENTITY
    for (auto const& t : types) {
        if (sectionsWritten().count(t)) continue;
        std::cerr << "reference generator: the type " << t << " has no section: add it to " << where << "\n";
        std::exit(1);
    }
}

inline std::string quoted(std::string const& s) { return "`\"" + s + "\"`"; }

// The class and text of the exception in flight, most derived class first.
inline std::string currentFailure() {
    auto const shown = [](char const* cls, std::exception const& e) {
        return std::string("`") + cls + "` " + quoted(e.what());
    };
    try {
        throw;
    } catch (Qor::OpNotSupportedException const& e) {
        return shown("Qor::OpNotSupportedException", e) + " (`code()` " + std::to_string(e.code()) +
               ", `flag()` " + (e.flag() ? "true" : "false") + ")";
    } catch (Qor::ConstException const& e) {
        return shown("Qor::ConstException", e);
    } catch (Qor::BadIndexAttrException const& e) {
        return shown("Qor::BadIndexAttrException", e);
    } catch (Qor::TypeException const& e) {
        return shown("Qor::TypeException", e);
    } catch (Qor::UnknownArgException const& e) {
        return shown("Qor::UnknownArgException", e);
    } catch (Qor::UnknownAttrException const& e) {
        return shown("Qor::UnknownAttrException", e);
    } catch (Qor::AttrLogLimitException const& e) {
        return shown("Qor::AttrLogLimitException", e);
    } catch (Qor::AttrLogRecordException const& e) {
        return shown("Qor::AttrLogRecordException", e);
    } catch (Qor::EntityIdUnavailableException const& e) {
        return shown("Qor::EntityIdUnavailableException", e);
    } catch (Qor::InternalException const& e) {
        return shown("Qor::InternalException", e);
    } catch (Qor::ReadOnlyException const& e) {
        return shown("Qor::ReadOnlyException", e);
    } catch (Qor::NameInUseException const& e) {
        return shown("Qor::NameInUseException", e);
    } catch (Qor::RangeException const& e) {
        return shown("Qor::RangeException", e);
    } catch (Qor::Exception const& e) {
        return shown("Qor::Exception", e);
    } catch (std::exception const& e) {
        return shown("std::exception", e);
    }
}

// "raises ..." for a call that must fail; the generator stops when it does not.
template <class F>
std::string failureOf(F const& f, char const* what) {
    try {
        f();
    } catch (...) {
        return currentFailure();
    }
    require(false, what);
    return std::string();
}

// A generic value as a reader sees it: its string form, or null.
inline std::string shown(Qor::Ptr<Qor::GenericIf> const& g) {
    if (!g) return "null";
    return "`" + g->strRep().str() + "`";
}
inline std::string shown(Qor::Ptr<Qor::GenericIf const> const& g) {
    if (!g) return "null";
    return "`" + g->strRep().str() + "`";
}

// "returns X" or the failure, for a call whose outcome the reference shows.
template <class F>
std::string outcomeOf(F const& f) {
    try {
        return "returns " + f();
    } catch (...) {
        return "raises " + currentFailure();
    }
}

}  // namespace docs
