# xmath_library(target): makes `target` one of the installable libraries
# under lib/. Called by each lib/ folder, bottom to top; cmake/install.cmake
# installs every library so registered, in that order, with its header set.
#
# A compiled library is position-independent (a static one can go into a
# user's shared library or plugin), static or shared as BUILD_SHARED_LIBS
# says, exports only what its headers mark XMATH_API, and carries the
# package version; its SOVERSION is the part of the version that changes
# with the ABI: the major version, or major.minor while the major is 0 (the
# CMake package's SameMinorVersion).
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(XMATH_SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
else()
  set(XMATH_SOVERSION ${PROJECT_VERSION_MAJOR})
endif()

function(xmath_library target export_name)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name})
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    set_target_properties(${target} PROPERTIES
      POSITION_INDEPENDENT_CODE ON
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON
      VERSION ${PROJECT_VERSION}
      SOVERSION ${XMATH_SOVERSION})
    # The helpers the library sources share (named_routine), never installed.
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/lib/core/src)
  endif()
  set_property(GLOBAL APPEND PROPERTY XMATH_LIBRARIES ${target})
endfunction()
