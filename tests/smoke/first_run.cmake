# Runs the game once and checks its exit and what it printed (stdout and stderr together); for
# the runs a newcomer meets first (--help, no display, no sound card). Called by ctest with
#   -DGAME=... -DWORK=... -DARGS="..." -DFAILS=ON|OFF -DMUST="a|b" -DMUST_NOT="c|d"
# MUST and MUST_NOT are texts separated by "|".
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
separate_arguments(_args UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND "${GAME}" --data-dir "${WORK}/data" ${_args}
  RESULT_VARIABLE _result
  OUTPUT_VARIABLE _output
  ERROR_VARIABLE _output
  TIMEOUT 60)
if(NOT _result MATCHES "^[0-9]+$")
  message(FATAL_ERROR "game did not exit by itself (${_result}):\n${_output}")
endif()
if(FAILS AND _result EQUAL 0)
  message(FATAL_ERROR "game exited with 0, expected a failure:\n${_output}")
elseif(NOT FAILS AND NOT _result EQUAL 0)
  message(FATAL_ERROR "game exited with ${_result}:\n${_output}")
endif()
string(REPLACE "|" ";" _must "${MUST}")
string(REPLACE "|" ";" _must_not "${MUST_NOT}")
foreach(_text IN LISTS _must)
  string(FIND "${_output}" "${_text}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "output lacks \"${_text}\":\n${_output}")
  endif()
endforeach()
foreach(_text IN LISTS _must_not)
  string(FIND "${_output}" "${_text}" _at)
  if(NOT _at EQUAL -1)
    message(FATAL_ERROR "output has \"${_text}\":\n${_output}")
  endif()
endforeach()
