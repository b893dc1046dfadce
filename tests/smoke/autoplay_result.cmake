# The headless player loses the last chapter with a new player's heroes (level 1): the battle
# is decided by play, and a chapter far above the player's power is not won.
# Called by ctest with -DGAME=... -DWORK=...
file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND "${GAME}" --headless --autoplay --chapter 20 --hero-level 1 --seed 1 --data-dir "${WORK}/data"
  RESULT_VARIABLE _result
  OUTPUT_VARIABLE _out
  ERROR_VARIABLE _stderr
  TIMEOUT 240)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "game exited with ${_result}:\n${_out}\n${_stderr}")
endif()
string(REGEX MATCH "autoplay: [^\n]*" _line "${_out}")
message(STATUS "${_line}")
if(NOT _line MATCHES "chapter 20 lost")
  message(FATAL_ERROR "chapter 20 was not lost by level-1 heroes: ${_line}")
endif()
