# The headless player's result for one chapter and hero level is the expected one: the battle is
# decided by play (a chapter far above the player's power is lost; levelled heroes win a long
# chapter whose added rows grow the board up under the page's buttons).
# Called by ctest with -DGAME=... -DWORK=... -DCHAPTER=... -DLEVEL=... -DEXPECT=won|lost, and
# optionally -DHOST=ask|confirm (how the stand-in host answers, default confirm), -DDIAMONDS=N
# with -DCIPHER=... (a new player's save holding N diamonds) and -DEVENT=name (an analytics event
# the run must have sent) and -DRUNS=N (see below).
include("${CMAKE_CURRENT_LIST_DIR}/AutoplayRun.cmake")
file(REMOVE_RECURSE "${WORK}")
if(NOT HOST)
  set(HOST confirm)
endif()
if(DEFINED DIAMONDS)
  file(WRITE "${WORK}/save.json" "{\"ModBag\":{\"2\":{\"Amount\":${DIAMONDS}}}}")
  file(MAKE_DIRECTORY "${WORK}/data/Save")
  execute_process(COMMAND "${CIPHER}" scramble "${WORK}/save.json" "${WORK}/data/Save/SaveData"
                  RESULT_VARIABLE _scrambled)
  if(NOT _scrambled EQUAL 0)
    message(FATAL_ERROR "the save could not be scrambled")
  endif()
endif()
# RUNS=N plays N times on the one data folder: a returning player, whose home page opens with
# the popups and guide steps the earlier run unlocked.
if(NOT RUNS)
  set(RUNS 1)
endif()
foreach(_run RANGE 1 ${RUNS})
  autoplay_run("run ${_run}" _line
               "${GAME}" --headless --autoplay --chapter ${CHAPTER} --hero-level ${LEVEL} --seed 1
               --host-answer ${HOST} --data-dir "${WORK}/data")
  if(NOT _line MATCHES "chapter ${CHAPTER} ${EXPECT}")
    message(FATAL_ERROR "run ${_run}: chapter ${CHAPTER} with level-${LEVEL} heroes was not ${EXPECT}: ${_line}")
  endif()
endforeach()
if(EVENT)
  file(READ "${WORK}/data/Analytics.log" _events)
  if(NOT _events MATCHES "${EVENT}")
    message(FATAL_ERROR "the run sent no ${EVENT}:\n${_events}")
  endif()
endif()
