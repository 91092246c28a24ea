#pragma once
// The texts of the generic interface's failures, in one place for every suite.

namespace testsupport::texts {

inline constexpr char constInstance[] = "attempting to modify a const instance";
inline constexpr char junkAtColumn[] = "junk at column %lld deserializing %s";
inline constexpr char listClass[] = "Qor::GenericIf::List_";
inline constexpr char noToken[] = "String8";
// "cannot convert <text> to <type>"
inline constexpr char cannotConvert[] = "cannot convert %s to %s";

}  // namespace testsupport::texts
