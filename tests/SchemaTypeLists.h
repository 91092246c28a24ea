#pragma once
// The entity types of the schemas' type lists (SchemaTables.h) as lists of
// C++ types, for typed test suites and walks that take every type: a type
// added to a schema reaches them with no edit here.

#include <gtest/gtest.h>

#include <type_traits>

#include "RuzizuVE/RuzizuVeTypes.h"
#include "RuzizuVE/VeredeCommonTypes.h"
#include "RuzizuVE/VeredeVsTypes.h"
#include "SchemaTables.h"

namespace schematypes {

template <class... Ts>
struct List {};

// Concatenation, for decltype only.
template <class... As, class... Bs>
List<As..., Bs...> operator+(List<As...>, List<Bs...>);

namespace detail {
template <class L>
struct Rest;
template <class First, class... Ts>
struct Rest<List<First, Ts...>> {
    using type = List<Ts...>;
};

template <class L, template <class> class Keep>
struct Filter;
template <class... Ts, template <class> class Keep>
struct Filter<List<Ts...>, Keep> {
    using type = decltype((List<>{} + ... + std::conditional_t<Keep<Ts>::value, List<Ts>, List<>>{}));
};

template <class L>
struct AsTypes;
template <class... Ts>
struct AsTypes<List<Ts...>> {
    using type = ::testing::Types<Ts...>;
};
}  // namespace detail

// A list stamped from X-macro rows, each of which puts a comma before its
// type: it starts with a void, which this drops.
template <class L>
using Stamped = typename detail::Rest<L>::type;

// Every entity type of the three modules, in their order.
#define SCHEMA_TYPE_LISTS_ENTITY(T) , ::RuzizuVE::T
// clang-format off
using Entities = Stamped<List<void
    SCHEMA_TYPES_VeredeCommonTypes(SCHEMA_TYPE_LISTS_ENTITY, SCHEMA_IGNORE)
    SCHEMA_TYPES_VeredeVsTypes(SCHEMA_TYPE_LISTS_ENTITY, SCHEMA_IGNORE)
    SCHEMA_TYPES_RuzizuVeTypes(SCHEMA_TYPE_LISTS_ENTITY, SCHEMA_IGNORE)>>;
// clang-format on
#undef SCHEMA_TYPE_LISTS_ENTITY

// The types of L for which Keep<T>::value holds, in L's order.
template <class L, template <class> class Keep>
using Filter = typename detail::Filter<L, Keep>::type;

// L's types but X.
template <class X>
struct Not {
    template <class T>
    using Is = std::negation<std::is_same<T, X>>;
};
template <class L, class X>
using Without = Filter<L, Not<X>::template Is>;

// L as the list that a typed test suite takes.
template <class L>
using AsTypes = typename detail::AsTypes<L>::type;

}  // namespace schematypes
