# TinyXML, pugixml and jsoncpp come from the system (Debian packages) on
# Linux, and from static builds of Debian's sources for the Windows DLL
# (see scripts/build-mingw-deps.sh, which passes EAS_DEPS_PREFIX).
add_library(eas_deps INTERFACE)
if(EAS_DEPS_PREFIX)
  # GoogleTest's CMake package lives in the same prefix; a cross toolchain
  # searches packages only below its root paths, so the prefix is one too.
  list(APPEND CMAKE_PREFIX_PATH ${EAS_DEPS_PREFIX})
  list(APPEND CMAKE_FIND_ROOT_PATH ${EAS_DEPS_PREFIX})
  target_include_directories(eas_deps INTERFACE ${EAS_DEPS_PREFIX}/include)
  target_link_libraries(eas_deps INTERFACE
    ${EAS_DEPS_PREFIX}/lib/libtinyxml.a
    ${EAS_DEPS_PREFIX}/lib/libpugixml.a
    ${EAS_DEPS_PREFIX}/lib/libjsoncpp.a)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
  pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
  find_package(pugixml REQUIRED)
  target_link_libraries(eas_deps INTERFACE PkgConfig::TINYXML PkgConfig::JSONCPP pugixml::pugixml)
endif()
find_package(Threads REQUIRED)
target_link_libraries(eas_deps INTERFACE Threads::Threads)
if(WIN32)
  target_link_libraries(eas_deps INTERFACE ws2_32)
endif()
