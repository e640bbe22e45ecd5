# Cross build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu. The
# libraries the build finds (GoogleTest, libpng, SDL2) are Debian's arm64
# packages beside the native ones (dpkg --add-architecture arm64; see
# tools/install-deps). ctest and the test discovery run the programs under
# qemu-aarch64 from qemu-user, with the cross C library as its root.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)

# The searches for libraries and packages take the arm64 directories
# (/usr/lib/aarch64-linux-gnu), never the build machine's x86_64 ones;
# pkg-config likewise.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# GCC notes at every function that passes or returns a std::pair of floats
# or doubles that GCC 10 changed how such a pair is passed on this machine;
# nothing here links with code built by an older GCC.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
