cmake_minimum_required(VERSION 3.25)
# Reads the export table of the DLL and checks that it holds exactly the
# ten EAS_ functions, under their plain C names.
# Usage: cmake -DOBJDUMP=<objdump> -DDLL=<dll> -DSDK_DIR=<source dir of the
#          exported functions> -P check_exports.cmake
set(expected
  EAS_AddPTS EAS_Clean EAS_DeletePTS EAS_ForceFlush EAS_Init EAS_RegisterPCS
  EAS_SendAlarm2PCS EAS_SetMsgPTSUpdateCallBack EAS_SetMsgServiceCallBack
  EAS_SetPictureCallBack)

execute_process(COMMAND ${OBJDUMP} -p ${DLL}
  OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed (${rc})")
endif()

# The names follow the "[Ordinal/Name Pointer] Table" heading, one a line:
# "\t[   0] EAS_AddPTS".
set(names)
string(FIND "${dump}" "[Ordinal/Name Pointer] Table" at)
if(at GREATER -1)
  string(SUBSTRING "${dump}" ${at} -1 table)
  string(REPLACE "\n" ";" lines "${table}")
  list(REMOVE_AT lines 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*\\[ *[0-9]+\\] (.+)$")
      list(APPEND names "${CMAKE_MATCH_1}")
    else()
      break()
    endif()
  endforeach()
endif()
list(SORT names)
list(JOIN names " " found)

if("${names}" STREQUAL "")
  # Until the exported functions are written there is nothing to check; once
  # a source defines them, an empty table is a fault.
  file(GLOB sdk_sources "${SDK_DIR}/*.cpp")
  set(defined FALSE)
  foreach(f IN LISTS sdk_sources)
    file(STRINGS "${f}" hits REGEX "EAS_Init[ \t]*\\(")
    if(hits)
      set(defined TRUE)
    endif()
  endforeach()
  if(NOT defined)
    message("SKIP: ${DLL} exports nothing and no source in ${SDK_DIR} defines EAS_Init yet")
    return()
  endif()
endif()
list(SORT expected)
if(NOT "${names}" STREQUAL "${expected}")
  set(missing ${expected})
  list(REMOVE_ITEM missing ${names})
  set(extra ${names})
  list(REMOVE_ITEM extra ${expected})
  message(FATAL_ERROR "export table of ${DLL} is wrong\n"
    "  missing: ${missing}\n  unexpected: ${extra}\n  found: ${found}\n"
    "(a function is exported only when its declaration is marked dllexport)")
endif()
message("exports: ${found}")
