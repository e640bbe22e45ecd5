# The installable package: the headers, scalarlib and cplxlib, the
# header-only core, a CMake package (find_package(xmath) gives xmath::core,
# xmath::scalarlib and xmath::cplxlib) and a pkg-config file. The console,
# screen and program services stay out: the libraries need nothing but the
# C++ standard library.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The libraries under lib/, bottom to top, each with its header set.
install(TARGETS xmath_core scalarlib cplxlib
  EXPORT xmathTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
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

# The prefix is found from the file's own place, so an install with
# --prefix gets a pkg-config file that points into it.
file(RELATIVE_PATH xmath_pc_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" xmath_pc_prefix ${xmath_pc_prefix})
configure_file(${CMAKE_CURRENT_LIST_DIR}/xmath.pc.in ${PROJECT_BINARY_DIR}/xmath.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/xmath.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
