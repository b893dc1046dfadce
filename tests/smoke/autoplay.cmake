# Plays chapter 1 twice with the headless player (fresh data folders, one seed) and checks
# that it is won and that both runs print the same summary apart from the wall-clock part.
# Called by ctest with -DGAME=... -DWORK=...
file(REMOVE_RECURSE "${WORK}")
foreach(_run IN ITEMS 1 2)
  execute_process(
    COMMAND "${GAME}" --headless --autoplay --chapter 1 --seed 1 --data-dir "${WORK}/data${_run}"
    RESULT_VARIABLE _result
    OUTPUT_VARIABLE _out
    ERROR_VARIABLE _stderr
    TIMEOUT 240)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "run ${_run}: game exited with ${_result}:\n${_out}\n${_stderr}")
  endif()
  string(REGEX MATCH "autoplay: [^\n]*" _line "${_out}")
  if(NOT _line)
    message(FATAL_ERROR "run ${_run}: no summary line:\n${_out}")
  endif()
  message(STATUS "${_line}")
  if(NOT _line MATCHES "chapter 1 won")
    message(FATAL_ERROR "run ${_run}: chapter 1 was not won: ${_line}")
  endif()
  string(REGEX REPLACE ", wall .*" "" _seeded${_run} "${_line}")
endforeach()
if(NOT _seeded1 STREQUAL _seeded2)
  message(FATAL_ERROR "one seed, two summaries:\n${_seeded1}\n${_seeded2}")
endif()
