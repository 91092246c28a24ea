# 32-bit x86 build on an x86_64 host with the system compilers (needs Debian's
# g++-multilib). Not a cross build: the test binaries still run here, so the
# tests are discovered and run as usual.
#
# -m32 goes in as a compile and link option of every target, the compiler
# checks' own included, rather than through CMAKE_<LANG>_FLAGS_INIT: a user's
# -DCMAKE_CXX_FLAGS=... replaces those, and would build a 64-bit half.
add_compile_options(-m32)
add_link_options(-m32)
# Libraries of Debian's i386 architecture (multiarch), such as mimalloc.
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
