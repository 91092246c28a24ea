// The .qor.type section of the built library file, read from the file itself
// (32- or 64-bit, as built) with every offset checked against the file size.

#include <elf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty vector, which the test's size check then reports.
Bytes readFile(char const* path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The object of type T at offset, if the file holds all of it.
template <class T>
bool readAt(Bytes const& file, std::uint64_t offset, T& out) {
    // The first comparison keeps the subtraction from wrapping. With a 100-byte file and a 64-byte
    // T, offset 36 is accepted and 37 refused; offset 101 stops at the first comparison.
    if (offset > file.size() || sizeof(T) > file.size() - offset) return false;
    std::memcpy(&out, file.data() + offset, sizeof(T));
    return true;
}

// What findSection learns of the wanted section, in fields wide enough for both ELF classes. It
// needs a fresh object, since matches is only ever counted up.
struct Section {
    unsigned int matches = 0;
    std::uint32_t type = 0;
    std::uint64_t flags = 0;
    std::uint64_t align = 0;
    std::uint64_t size = 0;
    Bytes bytes;
};

// One body serves both word sizes because the 32- and 64-bit headers share their field names.
// Success means only that the table could be walked: a file lacking the section also succeeds,
// with matches left at 0.
template <class Ehdr, class Shdr>
::testing::AssertionResult findSection(Bytes const& file, std::string const& wanted, Section& out) {
    Ehdr eh;
    if (!readAt(file, 0, eh)) return ::testing::AssertionFailure() << "no ELF header";
    if (eh.e_shoff == 0) return ::testing::AssertionFailure() << "no section header table";
    // Larger entries are accepted, as the walk steps by e_shentsize. Refusing smaller ones also
    // keeps the divisor below from being zero.
    if (eh.e_shentsize < sizeof(Shdr))
        return ::testing::AssertionFailure()
               << "section header entry of " << eh.e_shentsize << " bytes";
    auto header = [&](std::uint64_t i, Shdr& sh) {
        // The division bounds i so that e_shoff + i * e_shentsize cannot wrap round to a small
        // offset that readAt would accept.
        return i < (std::uint64_t(-1) - eh.e_shoff) / eh.e_shentsize &&
               readAt(file, eh.e_shoff + i * eh.e_shentsize, sh);
    };
    // Counts too large for the ELF header stand in section 0.
    Shdr first;
    if (!header(0, first)) return ::testing::AssertionFailure() << "section 0 outside the file";
    std::uint64_t const count = eh.e_shnum != 0 ? eh.e_shnum : first.sh_size;
    std::uint64_t const namesIndex = eh.e_shstrndx != SHN_XINDEX ? eh.e_shstrndx : first.sh_link;
    Shdr names;
    if (namesIndex >= count || !header(namesIndex, names))
        return ::testing::AssertionFailure() << "no section name table";
    // Checked once here, so that inside the loop a name needs checking only against the table's
    // size.
    if (names.sh_offset > file.size() || names.sh_size > file.size() - names.sh_offset)
        return ::testing::AssertionFailure() << "section name table outside the file";

    for (std::uint64_t i = 0; i < count; ++i) {
        Shdr sh;
        if (!header(i, sh))
            return ::testing::AssertionFailure() << "section " << i << " outside the file";
        if (sh.sh_name >= names.sh_size)
            return ::testing::AssertionFailure() << "section " << i << " name outside its table";
        char const* const name =
            reinterpret_cast<char const*>(file.data() + names.sh_offset + sh.sh_name);
        // At least 1, by the check above. In a 10-byte table a name at 8 has room for 2 bytes, so
        // a length of 2 means no NUL was found.
        std::size_t const room = names.sh_size - sh.sh_name;
        std::size_t const length = strnlen(name, room);
        if (length == room)
            return ::testing::AssertionFailure() << "section " << i << " name not terminated";
        if (std::string(name, length) != wanted) continue;
        // The walk goes on after a match so that duplicates are counted; the other fields then
        // describe the last one.
        ++out.matches;
        out.type = sh.sh_type;
        out.flags = sh.sh_flags;
        out.align = sh.sh_addralign;
        out.size = sh.sh_size;
        // Such a section takes no space in the file, so its offset and size are not held to the
        // file's bounds.
        if (sh.sh_type == SHT_NOBITS) continue;
        if (sh.sh_offset > file.size() || sh.sh_size > file.size() - sh.sh_offset)
            return ::testing::AssertionFailure() << wanted << " contents outside the file";
        out.bytes.assign(file.begin() + static_cast<std::ptrdiff_t>(sh.sh_offset),
                         file.begin() + static_cast<std::ptrdiff_t>(sh.sh_offset + sh.sh_size));
    }
    return ::testing::AssertionSuccess();
}

// The section's NUL-terminated strings; an unterminated tail counts as one.
std::vector<std::string> strings(Bytes const& bytes) {
    std::vector<std::string> out;
    std::string current;
    for (unsigned char c : bytes) {
        if (c == '\0') {
            out.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(c));
        }
    }
    // The bytes 'a', NUL, 'b' give "a" and "b (unterminated)". Two NULs in a row give an empty
    // string, so padding between names would show.
    if (!current.empty()) out.push_back(current + " (unterminated)");
    return out;
}

TEST(TypeNameSection, HoldsTheTwentyQualifiedNamesModuleByModule) {
    Bytes const file = readFile(RUZIZUVE_LIBRARY_FILE);
    // Makes the identification bytes indexed below readable.
    ASSERT_GE(file.size(), std::size_t(EI_NIDENT)) << RUZIZUVE_LIBRARY_FILE;
    ASSERT_EQ(std::memcmp(file.data(), ELFMAG, SELFMAG), 0) << "not an ELF file";
    // The value 1 has its low byte first only on a little-endian host. The order must match
    // because readAt copies fields without swapping bytes.
    std::uint16_t const probe = 1;
    unsigned char const hostData =
        *reinterpret_cast<unsigned char const*>(&probe) == 1 ? ELFDATA2LSB : ELFDATA2MSB;
    ASSERT_EQ(file[EI_DATA], hostData) << "byte order other than this host's";
    // The library is built for this process's word size, so the 32-bit build
    // reads a 32-bit file.
    ASSERT_EQ(file[EI_CLASS], sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32);

    Section s;
    if (file[EI_CLASS] == ELFCLASS64) {
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's argument.
        ASSERT_TRUE((findSection<Elf64_Ehdr, Elf64_Shdr>(file, ".qor.type", s)));
    } else {
        ASSERT_TRUE((findSection<Elf32_Ehdr, Elf32_Shdr>(file, ".qor.type", s)));
    }
    ASSERT_EQ(s.matches, 1u);
    EXPECT_EQ(s.type, std::uint32_t(SHT_PROGBITS));
    // Retained, so that a link with --gc-sections (as the library's own)
    // keeps it although nothing refers to it.
    EXPECT_EQ(s.flags, std::uint64_t(SHF_ALLOC | SHF_WRITE | SHF_GNU_RETAIN));
    EXPECT_EQ(s.align, 1u);
    // Twenty prefixes of 10 characters, 208 characters of short names and 20 NULs: 200 + 208 + 20
    // = 428. Adding or renaming a type changes this sum.
    EXPECT_EQ(s.size, 428u);
    EXPECT_EQ(s.bytes.size(), s.size);

    // Order matters: nine names of the first module, ten of the second, then ViConfig alone.
    std::vector<std::string> const names{
        "RuzizuVE::VmType",       "RuzizuVE::FTStatus",     "RuzizuVE::SessionStatus",
        "RuzizuVE::SessionState", "RuzizuVE::RestStatus",   "RuzizuVE::SoapStatus",
        "RuzizuVE::SoapMsgType",  "RuzizuVE::SoapResult",   "RuzizuVE::WebServiceStatus",
        "RuzizuVE::VS",           "RuzizuVE::VsConfig",     "RuzizuVE::VxlanSegment",
        "RuzizuVE::VniRange",     "RuzizuVE::NetworkScope", "RuzizuVE::MulticastAddrRange",
        "RuzizuVE::Cluster",      "RuzizuVE::VsDataModel",  "RuzizuVE::ControlPlaneMode",
        "RuzizuVE::VsDataType",   "RuzizuVE::ViConfig",
    };
    EXPECT_EQ(strings(s.bytes), names);
    Bytes expected;
    for (auto const& n : names) {
        expected.insert(expected.end(), n.begin(), n.end());
        expected.push_back('\0');
    }
    EXPECT_EQ(s.bytes, expected);
}

}  // namespace
