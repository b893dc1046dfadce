# A second copy of the game on a data folder that another process holds (flock(1) holds the
# folder's lock while it runs the game) is refused at once and touches nothing; once the folder
# is free the game runs. Called by ctest with -DGAME=... -DWORK=...
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
set(_game "${GAME}" --headless --frames 5 --data-dir "${WORK}/data")
execute_process(
  COMMAND flock "${WORK}/data/.lock" ${_game}
  RESULT_VARIABLE _result
  OUTPUT_VARIABLE _output
  ERROR_VARIABLE _output
  TIMEOUT 60)
if(NOT _result EQUAL 3)
  message(FATAL_ERROR "the second copy exited with ${_result}, expected 3:\n${_output}")
endif()
string(FIND "${_output}" "another copy of the game is running with the data folder" _at)
if(_at EQUAL -1)
  message(FATAL_ERROR "the second copy did not say why it stopped:\n${_output}")
endif()
if(EXISTS "${WORK}/data/Save")
  message(FATAL_ERROR "the refused copy made a save folder")
endif()
execute_process(COMMAND ${_game} RESULT_VARIABLE _result OUTPUT_VARIABLE _output
                ERROR_VARIABLE _output TIMEOUT 60)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "the only copy exited with ${_result}:\n${_output}")
endif()
