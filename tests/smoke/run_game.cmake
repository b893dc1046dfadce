# Runs the game headless for a number of frames in a fresh data folder and checks that it
# exited cleanly and wrote its screenshot. Called by ctest with -DGAME=... -DWORK=... [-DARGS=...]
# [-DMUST=TEXT] (a text its game.log must hold)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
separate_arguments(_extra UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND "${GAME}" --headless --frames 120 --data-dir "${WORK}/data"
          --screenshot "${WORK}/out.png" ${_extra}
  RESULT_VARIABLE _result
  ERROR_VARIABLE _stderr
  TIMEOUT 120)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "game exited with ${_result}:\n${_stderr}")
endif()
if(NOT EXISTS "${WORK}/out.png")
  message(FATAL_ERROR "game wrote no screenshot:\n${_stderr}")
endif()
file(SIZE "${WORK}/out.png" _size)
if(_size LESS 1000)
  message(FATAL_ERROR "screenshot is only ${_size} bytes")
endif()
if(MUST)
  file(READ "${WORK}/data/game.log" _log)
  string(FIND "${_log}" "${MUST}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "game.log lacks \"${MUST}\":\n${_log}")
  endif()
endif()
