#!/usr/bin/env bash
# A type added to a schema: scripts/generate, run on a copy of the tree, writes
# its blocks in every layer beside its neighbour's, constructor and destructor
# included, and a second run finds nothing to write.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
cd "$root"
cp -r --parents scripts/generate schema model attrlog generic docs tests/SchemaTables.h \
    tests/docs/AttrLogReference.cpp examples/registry.cpp "$tree"
cd "$tree"
sed -i 's/^order = \["ViConfig"\]$/order = ["ViConfig", "ViSite"]/' schema/RuzizuVeTypes.toml
grep -q '"ViSite"' schema/RuzizuVeTypes.toml || { echo "the schema's order has moved on"; exit 1; }
cat >>schema/RuzizuVeTypes.toml <<'TOML'

[[type]]
name = "ViSite"
factory = "viSiteFactory"
attributes = [
  { kind = "stored", id = 258, name = "label", type = "::Qor::String8", default = "::Qor::String8()" },
]
TOML
python3 scripts/generate >/dev/null

fail() { echo "new type: $*"; exit 1; }
# The line number of a line that is exactly $2 in file $1.
at() { grep -nxF -- "$2" "$1" | head -1 | cut -d: -f1; }
after() {  # file, block of the neighbour, block of the new type
    local end begin
    end="$(at "$1" "// ---- end generated: $2 ----")"
    begin="$(at "$1" "// ---- generated: $3 ----")"
    [[ -n "$begin" ]] || fail "$1 has no block $3"
    [[ -n "$end" && "$begin" -gt "$end" ]] || fail "$1: block $3 is not after $2"
}
after model/RuzizuVeTypes.h "class ViConfig" "class ViSite"
after model/RuzizuVeTypes.cpp "type ViConfig" "type ViSite"
after generic/RuzizuVeTypes.h "interface ViConfig" "interface ViSite"
after generic/RuzizuVeTypes.cpp "interface ViConfig" "interface ViSite"
after attrlog/RuzizuVeTypes.h "adapter ViConfig" "adapter ViSite"
after attrlog/RuzizuVeTypes.cpp "adapter handlers ViConfig" "adapter handlers ViSite"
grep -qxF 'ViSite::ViSite(::Qor::Name name) : ::Qor::Entity(std::move(name)) {}' model/RuzizuVeTypes.cpp ||
    fail "no constructor"
grep -qxF 'ViSite::~ViSite() { qorNotifieeList_.deleteAll(); }' model/RuzizuVeTypes.cpp || fail "no destructor"
grep -q 'SCHEMA_TABLE_ViSite' tests/SchemaTables.h || fail "no row table"
[[ -z "$(python3 scripts/generate)" ]] || fail "a second run still writes"
echo "new type: its blocks stand beside its neighbour's, and a second run writes nothing"
