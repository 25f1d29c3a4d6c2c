# Cross build for 32-bit ARM (Debian's armhf): the compilers, libraries and pkg-config files of
# the armhf packages, and qemu's user emulation to run the built programs on this machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

# Only the armhf libraries and their .pc files, never the build machine's own.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_IGNORE_PREFIX_PATH /usr/lib/x86_64-linux-gnu)

# The armhf loader and libraries live in the multiarch folders, where qemu finds them unprompted.
# Mesa's JIT-compiled software driver draws wrong textures under the emulation, so the programs
# draw with its plain software driver, which also starts faster there.
find_program(QEMU_ARM qemu-arm REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_ARM} -E GALLIUM_DRIVER=softpipe)
