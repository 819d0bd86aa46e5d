# Debian's cross compiler for MUMPS_CROSS, a GNU triple such as
# aarch64-linux-gnu; the tests run under qemu-user-static.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MUMPS_CROSS)
if(NOT MUMPS_CROSS)
  message(FATAL_ERROR "set MUMPS_CROSS to the target's triple, such as aarch64-linux-gnu")
endif()
string(REGEX MATCH "^[^-]+" processor "${MUMPS_CROSS}")
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_CXX_COMPILER ${MUMPS_CROSS}-g++)
set(CMAKE_C_COMPILER ${MUMPS_CROSS}-gcc)
# qemu names the 32-bit x86 emulator after the architecture, not the processor.
string(REPLACE i686 i386 emulated ${processor})
# qemu-user-static named its emulators qemu-*-static; later releases name
# them as qemu-user does, qemu-*.
find_program(MUMPS_QEMU NAMES qemu-${emulated}-static qemu-${emulated} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MUMPS_QEMU} -L /usr/${MUMPS_CROSS})
set(CMAKE_FIND_ROOT_PATH /usr/${MUMPS_CROSS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
