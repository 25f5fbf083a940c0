# Cross-compiles for 64-bit Arm Linux with Debian's cross compiler, against the sysroot that
# scripts/arm64-sysroot makes (build/arm64-sysroot unless TUMBLEJAR_SYSROOT names another), and runs
# what the build runs of its own, such as the test list, under qemu-user.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

if(NOT TUMBLEJAR_SYSROOT)
    get_filename_component(TUMBLEJAR_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/arm64-sysroot ABSOLUTE)
endif()
set(TUMBLEJAR_SYSROOT ${TUMBLEJAR_SYSROOT} CACHE PATH "The folder of the Arm system's headers and libraries")
# The checks that CMake compiles in projects of their own need the same sysroot.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TUMBLEJAR_SYSROOT)
if(NOT EXISTS ${TUMBLEJAR_SYSROOT}/usr/include)
    message(FATAL_ERROR "No sysroot in ${TUMBLEJAR_SYSROOT}: scripts/arm64-sysroot makes it")
endif()

set(CMAKE_SYSROOT ${TUMBLEJAR_SYSROOT})
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc-12)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++-12)

# Programs are the host's; headers, libraries and packages only the sysroot's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${CMAKE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig)

# The cross compiler looks for its linkers only among its own programs, where lld is not. It is
# shown a folder that holds the host's lld alone, which links for every processor: the host's own
# folder of programs would give it the host's linker and assembler too.
find_program(TUMBLEJAR_LLD ld.lld REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/lld)
file(CREATE_LINK ${TUMBLEJAR_LLD} ${CMAKE_BINARY_DIR}/lld/ld.lld SYMBOLIC)
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-B${CMAKE_BINARY_DIR}/lld/")
endforeach()

# In the cache, so that scripts can run the build's programs as CMake does.
find_program(TUMBLEJAR_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${TUMBLEJAR_QEMU};-L;${CMAKE_SYSROOT}"
    CACHE STRING "Runs the Arm programs on this machine")
