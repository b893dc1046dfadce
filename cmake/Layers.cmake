# game_layer(NAME <lib> [DEPS <targets>...])
# Builds every .cpp below the calling folder into the static library <lib>. Sources are found
# by glob (re-checked on every build), so adding a file needs no CMake edit. A folder with no
# sources yet becomes an interface library with the same name and links.
function(game_layer)
  cmake_parse_arguments(L "" "NAME" "DEPS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.c")
  if(_sources)
    add_library(${L_NAME} STATIC ${_sources})
    target_link_libraries(${L_NAME} PUBLIC project_options ${L_DEPS} PRIVATE project_warnings)
  else()
    add_library(${L_NAME} INTERFACE)
    target_link_libraries(${L_NAME} INTERFACE project_options ${L_DEPS})
  endif()
endfunction()

# game_layer_link(<lib> <deps>...): links layers that call each other (the client creates the
# modules of the platform, menu and progression layers, which build on the client). Static
# libraries may depend on each other in a cycle; CMake repeats them on the link line.
function(game_layer_link lib)
  get_target_property(_type ${lib} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${lib} INTERFACE ${ARGN})
  else()
    target_link_libraries(${lib} PUBLIC ${ARGN})
    # An object pulled in on a late pass over the cycle may need one more pass to resolve.
    set_property(TARGET ${lib} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
  endif()
endfunction()
