# The installable package: every library registered by xmath_library (see
# cmake/library.cmake) with its header set, a CMake package
# (find_package(xmath) gives xmath::<name> for each: core, scalarlib,
# cplxlib, ...) and a pkg-config file. The console, screen and program
# services stay out: the libraries need nothing but the C++ standard library.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

get_property(xmath_libraries GLOBAL PROPERTY XMATH_LIBRARIES)
install(TARGETS ${xmath_libraries}
  EXPORT xmathTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(xmath_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/xmath)
install(EXPORT xmathTargets
  NAMESPACE xmath::
  DESTINATION ${xmath_cmake_dir})

configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/xmathConfig.cmake.in
  ${PROJECT_BINARY_DIR}/xmathConfig.cmake
  INSTALL_DESTINATION ${xmath_cmake_dir})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/xmathConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/xmathConfig.cmake
  ${PROJECT_BINARY_DIR}/xmathConfigVersion.cmake
  DESTINATION ${xmath_cmake_dir})

# pkg-config: the compiled libraries, top first so a static link resolves
# each against those below it, and the standard the headers need at least
# (GCC 12 compiles in C++17 by default, clang++ 14 in C++14).
set(xmath_pc_libs "")
foreach(lib IN LISTS xmath_libraries)
  get_target_property(type ${lib} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(name ${lib} OUTPUT_NAME)
    if(NOT name)
      set(name ${lib})
    endif()
    set(xmath_pc_libs "-l${name} ${xmath_pc_libs}")
  endif()
endforeach()
string(STRIP "${xmath_pc_libs}" xmath_pc_libs)

# The prefix is found from the file's own place, so an install with
# --prefix gets a pkg-config file that points into it.
file(RELATIVE_PATH xmath_pc_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" xmath_pc_prefix ${xmath_pc_prefix})
configure_file(${CMAKE_CURRENT_LIST_DIR}/xmath.pc.in ${PROJECT_BINARY_DIR}/xmath.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/xmath.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
