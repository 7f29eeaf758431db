# The stand-in PCS and PTS peers, shared by the example host and the
# end-to-end tests. They reach sockets through the runtime's OS layer,
# compiled in here, so a host program needs only the public header and the
# shared library besides them.
if(NOT TARGET eas_peers)
  get_filename_component(EAS_TOP ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
  if(WIN32)
    file(GLOB eas_peer_os ${EAS_TOP}/QZ_API/win32/QZ_OSNet*.cpp)
  else()
    file(GLOB eas_peer_os ${EAS_TOP}/QZ_API/posix/QZ_OSNet*.cpp)
  endif()
  file(GLOB eas_peer_os_common ${EAS_TOP}/QZ_API/QZ_OSNet*.cpp)
  list(APPEND eas_peer_os ${eas_peer_os_common})
  # The peers alone, for programs that link the library's objects (and so
  # have the OS layer already).
  add_library(eas_peers_core STATIC ${CMAKE_CURRENT_LIST_DIR}/StandInPeers.cpp)
  target_include_directories(eas_peers_core PUBLIC ${EAS_TOP})
  target_link_libraries(eas_peers_core PUBLIC Threads::Threads eas_warnings)
  # With the OS layer's socket calls, for programs that use the shared
  # library only.
  add_library(eas_peers STATIC ${CMAKE_CURRENT_LIST_DIR}/StandInPeers.cpp ${eas_peer_os})
  target_include_directories(eas_peers PUBLIC ${EAS_TOP})
  target_link_libraries(eas_peers PUBLIC Threads::Threads eas_warnings)
  if(WIN32)
    target_link_libraries(eas_peers PUBLIC ws2_32)
  endif()
endif()
