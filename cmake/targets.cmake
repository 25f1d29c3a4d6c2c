# Sets `variable` to every source file below the given folders, so a new file needs no edit here.
function(morvaine_sources variable)
  set(sources)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the headers that nearly every file needs, and any others given.
function(morvaine_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# morvaine_library(name FOLDERS ... [PUBLIC ...] [PRIVATE ...])
function(morvaine_library name)
  cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  morvaine_sources(sources ${arg_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  morvaine_precompile(${name})
endfunction()

# morvaine_program(name FOLDERS|SOURCES ... LIBRARIES ...): a program that runs on the engine.
function(morvaine_program name)
  cmake_parse_arguments(arg "" "" "FOLDERS;SOURCES;LIBRARIES" ${ARGN})
  morvaine_sources(sources ${arg_FOLDERS})
  add_executable(${name} ${sources} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  add_dependencies(${name} assets)
  if(MORVAINE_SANITIZE)
    target_link_libraries(${name} PRIVATE sanitizer_support)
  endif()
endfunction()
