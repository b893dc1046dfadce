# Runs the game once and checks its exit and what it printed on stderr; for the runs a newcomer
# meets first (no display, no sound card). Called by ctest with
#   -DGAME=... -DWORK=... -DARGS="..." -DFAILS=ON|OFF -DMUST="a|b" -DMUST_NOT="c|d"
# MUST and MUST_NOT are texts separated by "|".
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
separate_arguments(_args UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND "${GAME}" --data-dir "${WORK}/data" ${_args}
  RESULT_VARIABLE _result
  ERROR_VARIABLE _stderr
  OUTPUT_QUIET
  TIMEOUT 60)
if(NOT _result MATCHES "^[0-9]+$")
  message(FATAL_ERROR "game did not exit by itself (${_result}):\n${_stderr}")
endif()
if(FAILS AND _result EQUAL 0)
  message(FATAL_ERROR "game exited with 0, expected a failure:\n${_stderr}")
elseif(NOT FAILS AND NOT _result EQUAL 0)
  message(FATAL_ERROR "game exited with ${_result}:\n${_stderr}")
endif()
string(REPLACE "|" ";" _must "${MUST}")
string(REPLACE "|" ";" _must_not "${MUST_NOT}")
foreach(_text IN LISTS _must)
  string(FIND "${_stderr}" "${_text}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "stderr lacks \"${_text}\":\n${_stderr}")
  endif()
endforeach()
foreach(_text IN LISTS _must_not)
  string(FIND "${_stderr}" "${_text}" _at)
  if(NOT _at EQUAL -1)
    message(FATAL_ERROR "stderr has \"${_text}\":\n${_stderr}")
  endif()
endforeach()
