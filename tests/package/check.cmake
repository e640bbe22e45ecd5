# Installs the build tree into a fresh prefix and uses it as a user would.
#   MODE=consumer: builds the consumer project (tests/package/consumer) with
#     find_package, the example program with pkg-config and a plain compile,
#     runs them (the version macros against the package version), and loads
#     the plugin through the host program. In a shared build, also checks
#     that the libraries export only the public API.
#   MODE=headers: compiles each installed header on its own, and the calls
#     of calls.cpp, in C++17 and C++20 with the warnings as errors.
# Variables: BUILD_DIR, WORK_DIR, MODE, CXX, CXX_FLAGS and VERSION (the
# package version) for the consumer; in a cross build TOOLCHAIN, the
# toolchain file, and EMULATOR, the command that runs its programs.
cmake_minimum_required(VERSION 3.25)

set(prefix ${WORK_DIR}/prefix)
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
set(consumer ${CMAKE_CURRENT_LIST_DIR}/consumer)
file(REMOVE_RECURSE ${WORK_DIR})

if(NOT CXX OR NOT EXISTS "${CXX}")
  message(FATAL_ERROR "compiler \"${CXX}\" not found: run tools/install-deps")
endif()

function(run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
endfunction()

# Runs the command with the installed libraries on the loader's path (a
# plain link against a shared build needs it) and compares its output.
function(expect_output expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${emulator} ${ARGN}
    OUTPUT_VARIABLE out COMMAND_ERROR_IS_FATAL ANY)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "${ARGN} printed:\n${out}\nexpected:\n${expected}")
  endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
file(GLOB_RECURSE pc ${prefix}/*/xmath.pc)
get_filename_component(pc_dir "${pc}" DIRECTORY)
get_filename_component(libdir "${pc_dir}" DIRECTORY)

if(MODE STREQUAL "headers")
  file(GLOB_RECURSE headers RELATIVE ${prefix}/include ${prefix}/include/*.hpp)
  if(NOT headers)
    message(FATAL_ERROR "no headers installed")
  endif()
  set(flags -Wall -Wextra -Wpedantic -Werror -Wfloat-equal -I${prefix}/include -fsyntax-only)
  foreach(std 17 20)
    foreach(h IN LISTS headers)
      string(MAKE_C_IDENTIFIER ${h} name)
      file(WRITE ${WORK_DIR}/${name}.cpp "#include <${h}>\n")
      run(${CXX} -std=c++${std} ${flags} ${WORK_DIR}/${name}.cpp)
    endforeach()
    run(${CXX} -std=c++${std} ${flags} ${CMAKE_CURRENT_LIST_DIR}/calls.cpp)
  endforeach()
  list(LENGTH headers n)
  message(STATUS "${n} headers and calls.cpp compile in C++17 and C++20 with ${CXX}")
  return()
endif()

# The libraries go alone: no console, screen or program services.
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
foreach(f IN LISTS installed)
  if(f MATCHES "console|program|screen|runtime")
    message(FATAL_ERROR "installed a service file: ${f}")
  endif()
endforeach()

set(example "1.5384778027279 1.2779225526273\nIllegal function call\n")

# find_package(xmath): the example program and the plugin with its host.
if(TOOLCHAIN)
  set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
run(${CMAKE_COMMAND} -S ${consumer} -B ${WORK_DIR}/build ${toolchain}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
expect_output("${example}" ${WORK_DIR}/build/app)
expect_output("${VERSION}\n" ${WORK_DIR}/build/version)
# e and ln 2 rounded once to 64 bits.
expect_output("4000 adf85458a2bb4a9b\n3ffe b17217f7d1cf79ac\n" ${WORK_DIR}/build/crmath_alone)
expect_output("0 1.5384778027279 1.2779225526273\n1 Illegal function call (kind 2) in cpow_dbl at lib/complex/cpow.hpp\n"
              ${WORK_DIR}/build/host ${WORK_DIR}/build/libplugin.so)

# pkg-config, in a compile that names no standard: xmath.pc gives it.
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
execute_process(COMMAND pkg-config --cflags --libs xmath
  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
run(${CXX} ${cxx_flags} ${consumer}/main.cpp ${flags} -o ${WORK_DIR}/app-pc)
expect_output("${example}" ${WORK_DIR}/app-pc)

# A shared build exports the routines (functions right in namespace xmath,
# and crmath's in xmath::crmath) and the fault type, nothing else.
file(GLOB shared ${libdir}/*.so)
foreach(lib IN LISTS shared)
  execute_process(COMMAND nm -D --defined-only -C ${lib}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" symbols "${symbols}")
  foreach(line IN LISTS symbols)
    string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" symbol "${line}")
    if(symbol AND NOT symbol MATCHES "^xmath::(crmath::)?[a-z0-9_]+\\(|^(typeinfo|typeinfo name|vtable) for xmath::fault$")
      message(FATAL_ERROR "${lib} exports ${symbol}")
    endif()
  endforeach()
endforeach()
