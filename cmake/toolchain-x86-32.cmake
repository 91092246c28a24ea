# 32-bit x86 build on an x86_64 host with the system compilers (needs Debian's
# g++-multilib). Not a cross build: the test binaries still run here, so the
# tests are discovered and run as usual.
set(CMAKE_C_FLAGS_INIT "-m32")
set(CMAKE_CXX_FLAGS_INIT "-m32")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-m32")
# Libraries of Debian's i386 architecture (multiarch), such as mimalloc.
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
