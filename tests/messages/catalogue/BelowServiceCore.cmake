# Fails when a source of the message catalogue or the messaging layer
# includes the service core: the service core uses the catalogue, never
# the other way round, so the catalogue can be built and tested alone.
# Run as: cmake -DSOURCE_DIR=<repository> -P BelowServiceCore.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
file(GLOB_RECURSE sources LIST_DIRECTORIES false
     ${SOURCE_DIR}/messages/*.h ${SOURCE_DIR}/messages/*.cpp ${SOURCE_DIR}/messages/*.inc
     ${SOURCE_DIR}/messaging/*.h ${SOURCE_DIR}/messaging/*.cpp ${SOURCE_DIR}/messaging/*.inc)
list(LENGTH sources count)
if(count LESS 100)
  message(FATAL_ERROR "only ${count} catalogue sources found under ${SOURCE_DIR}")
endif()
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](sdk|PCSHandler|PTSHandler)/")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
    string(APPEND found "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "the catalogue includes the service core:${found}")
endif()
message(STATUS "${count} catalogue sources, none includes the service core")
