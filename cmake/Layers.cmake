# The layers, bottom to top (docs/layers.md). A layer includes and links only layers below it;
# the battle/ and units/ folders make one library, "battle". game_layer() refuses a link that
# goes up or sideways, and the ctest check "LayerGraph.includes" (cmake/CheckLayers.cmake)
# refuses such an include.
set(GAME_LAYERS engine framework client platform battle progression menu console app)
# The include check holds the battle library's three floors apart like layers: the battle core
# (board, flow, events, feedback) below the units below the battle page (the page, its dialogs,
# the guide, the headless player, the development scenes).
set(GAME_CHECK_LAYERS engine framework client platform battle.core battle.units battle.page progression menu
    console app)
# folder=layer, for folders whose name is not their layer's; every sub-folder of battle/ (and of
# tests/battle/) is mapped.
set(GAME_LAYER_FOLDERS
    "units=battle.units"
    "battle/board=battle.core" "battle/flow=battle.core" "battle/events=battle.core"
    "battle/feedback=battle.core" "battle/support=battle.core"
    "battle/page=battle.page" "battle/dialogs=battle.page" "battle/guide=battle.page"
    "battle/autoplay=battle.page" "battle/dev=battle.page")

# game_layer(NAME <layer> [DIRS <folders>...] [DEPS <targets>...])
# Builds every .cpp below the given folders (relative to the project; default: the calling
# folder) into the static library <layer>. Sources are found by glob (re-checked on every build),
# so adding a file needs no CMake edit. Layers with no sources yet become interface libraries
# with the same name and links. DEPS may name any target; those that are layers must be below.
function(game_layer)
  cmake_parse_arguments(L "" "NAME" "DIRS;DEPS" ${ARGN})
  list(FIND GAME_LAYERS ${L_NAME} _rank)
  if(_rank LESS 0)
    message(FATAL_ERROR "game_layer: '${L_NAME}' is not a layer (GAME_LAYERS: ${GAME_LAYERS})")
  endif()
  foreach(_dep IN LISTS L_DEPS)
    list(FIND GAME_LAYERS ${_dep} _dep_rank)
    if(_dep_rank GREATER_EQUAL _rank)
      message(FATAL_ERROR "game_layer: layer '${L_NAME}' may not link '${_dep}', which is not "
                          "below it (${GAME_LAYERS})")
    endif()
  endforeach()

  set(_globs "")
  if(L_DIRS)
    foreach(_dir IN LISTS L_DIRS)
      list(APPEND _globs "${PROJECT_SOURCE_DIR}/${_dir}/*.cpp" "${PROJECT_SOURCE_DIR}/${_dir}/*.c")
    endforeach()
  else()
    set(_globs "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.c")
  endif()
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${_globs})
  if(_sources)
    add_library(${L_NAME} STATIC ${_sources})
    target_link_libraries(${L_NAME} PUBLIC project_options ${L_DEPS} PRIVATE project_warnings)
  else()
    add_library(${L_NAME} INTERFACE)
    target_link_libraries(${L_NAME} INTERFACE project_options ${L_DEPS})
  endif()
endfunction()

# game_layer_check_test(): the ctest check of every include against the graph, and the check's
# own test on a fixture tree that holds upward includes.
function(game_layer_check_test)
  string(REPLACE ";" "," _layers "${GAME_CHECK_LAYERS}")
  string(REPLACE ";" "," _folders "${GAME_LAYER_FOLDERS}")
  add_test(NAME LayerGraph.includes
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DLAYERS=${_layers}
            -DFOLDERS=${_folders} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
  add_test(NAME LayerGraph.checkRefusesUpwardIncludes
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/tests/data/layers
            -DLAYERS=${_layers} -DFOLDERS=${_folders}
            -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/data/layers/expected.txt
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayersSelfTest.cmake)
endfunction()
