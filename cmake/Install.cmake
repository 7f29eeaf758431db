# What `cmake --install` puts into the prefix for a host developer: the
# public header, the library, a CMake package (EasSdk::eas_sdk) and a
# pkg-config file; on Windows also the import libraries for mingw and for
# the Microsoft toolchain, and the module-definition file they come from.
# Tests, benchmarks and stand-in peers have no install rules.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(EAS_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/EasSdk)

install(TARGETS eas_sdk EXPORT EasSdkTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/EAS_SDK.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT EasSdkTargets NAMESPACE EasSdk:: DESTINATION ${EAS_CMAKE_DIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/EasSdkConfig.cmake.in
  ${PROJECT_BINARY_DIR}/EasSdkConfig.cmake INSTALL_DESTINATION ${EAS_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/EasSdkConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/EasSdkConfig.cmake
              ${PROJECT_BINARY_DIR}/EasSdkConfigVersion.cmake
        DESTINATION ${EAS_CMAKE_DIR})

# The prefix is found from the file's own place, so the tree can move.
file(RELATIVE_PATH EAS_PC_TO_PREFIX /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
string(REGEX REPLACE "/$" "" EAS_PC_TO_PREFIX "${EAS_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/eas_sdk.pc.in ${PROJECT_BINARY_DIR}/eas_sdk.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/eas_sdk.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

if(WIN32)
  # The Microsoft toolchain links against eas_sdk.lib, made from the
  # module-definition file by binutils' dlltool; mingw uses the
  # libeas_sdk.dll.a the linker writes beside the DLL.
  set(EAS_DEF_FILE ${PROJECT_SOURCE_DIR}/sdk/eas_sdk.def)
  find_program(EAS_DLLTOOL NAMES x86_64-w64-mingw32-dlltool dlltool REQUIRED)
  set(EAS_MSVC_IMPLIB ${PROJECT_BINARY_DIR}/eas_sdk.lib)
  add_custom_command(OUTPUT ${EAS_MSVC_IMPLIB}
    COMMAND ${EAS_DLLTOOL} -m i386:x86-64 -d ${EAS_DEF_FILE} -D eas_sdk.dll -l ${EAS_MSVC_IMPLIB}
    DEPENDS ${EAS_DEF_FILE}
    COMMENT "Import library for the Microsoft toolchain")
  add_custom_target(eas_sdk_msvc_implib ALL DEPENDS ${EAS_MSVC_IMPLIB})
  install(FILES ${EAS_MSVC_IMPLIB} ${EAS_DEF_FILE} DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()
