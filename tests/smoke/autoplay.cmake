# Plays chapter 1 three times with the headless player and one seed: twice in fresh data folders
# given with --data-dir, once without one. Each must win and print the same summary apart from
# the wall-clock part; the run without a folder must leave the player's own data folder (here
# a stand-in home) untouched.
# Called by ctest with -DGAME=... -DWORK=...
include("${CMAKE_CURRENT_LIST_DIR}/AutoplayRun.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
foreach(_run IN ITEMS 1 2 3)
  if(_run EQUAL 3)
    set(_where "")
  else()
    set(_where --data-dir "${WORK}/data${_run}")
  endif()
  autoplay_run("run ${_run}" _line
               ${CMAKE_COMMAND} -E env "HOME=${WORK}/home" "XDG_DATA_HOME=${WORK}/home/share"
               "${GAME}" --headless --autoplay --chapter 1 --seed 1 ${_where})
  if(NOT _line MATCHES "chapter 1 won")
    message(FATAL_ERROR "run ${_run}: chapter 1 was not won: ${_line}")
  endif()
  string(REGEX REPLACE ", wall .*" "" _seeded${_run} "${_line}")
endforeach()
if(NOT _seeded1 STREQUAL _seeded2 OR NOT _seeded1 STREQUAL _seeded3)
  message(FATAL_ERROR "one seed, three summaries:\n${_seeded1}\n${_seeded2}\n${_seeded3}")
endif()
# The played battles stay in the folders they were given...
file(GLOB _saves "${WORK}/data1/Save/*")
if(NOT _saves)
  message(FATAL_ERROR "the run with --data-dir wrote no save there")
endif()
# ...and the run without one touched no save of the player's.
file(GLOB_RECURSE _player_files "${WORK}/home/*")
if(_player_files)
  message(FATAL_ERROR "the headless player wrote into the player's data folder: ${_player_files}")
endif()
