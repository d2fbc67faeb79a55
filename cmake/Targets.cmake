# One function for each kind of folder. Each takes every source file under the calling folder, so new files need no
# listing, and LINK names what the folder stands on.

# Parsing the standard library is most of the cost of a small file, so it is done once and shared.
set(VELMORA_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <sstream> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

function(velmora_precompiled_headers name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

velmora_precompiled_headers(common-headers ${VELMORA_COMMON_HEADERS})

# A static library of everything in the folder but its main.cpp.
function(velmora_library name)
  cmake_parse_arguments(ARG "" "" LINK ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
    target_precompile_headers(${name} REUSE_FROM common-headers)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# A program in the build folder. One that links the whole game also has the art built for it.
function(velmora_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} $<TARGET_NAME_IF_EXISTS:sanitizer-defaults>)
  if(app IN_LIST ARG_LINK)
    add_dependencies(${name} art)
  endif()
endfunction()

# The program made of the folder's main.cpp.
function(velmora_main name)
  file(GLOB main CONFIGURE_DEPENDS main.cpp)
  if(main)
    velmora_executable(${name} SOURCES ${main} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common-headers)
  endif()
endfunction()

# tools/NAME/ becomes the program velmora-NAME, over a library NAME-tool that its tests can link.
function(velmora_tool name)
  cmake_parse_arguments(ARG "" "" LINK ${ARGN})
  velmora_library(${name}-tool LINK ${ARG_LINK})
  velmora_main(velmora-${name} LINK ${name}-tool CLI11::CLI11 ${ARG_LINK})
endfunction()

# The names of the calling folder's subfolders that hold a file matching the pattern, at any depth.
function(velmora_subfolders result pattern)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${pattern})
  list(FILTER files INCLUDE REGEX "/")
  list(TRANSFORM files REPLACE "/.*" "")
  list(REMOVE_DUPLICATES files)
  set(${result} ${files} PARENT_SCOPE)
endfunction()
