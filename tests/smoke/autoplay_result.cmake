# The headless player's result for one chapter and hero level is the expected one: the battle is
# decided by play (a chapter far above the player's power is lost; levelled heroes win a long
# chapter whose added rows grow the board up under the page's buttons).
# Called by ctest with -DGAME=... -DWORK=... -DCHAPTER=... -DLEVEL=... -DEXPECT=won|lost
file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND "${GAME}" --headless --autoplay --chapter ${CHAPTER} --hero-level ${LEVEL} --seed 1
          --host-answer confirm --data-dir "${WORK}/data"
  RESULT_VARIABLE _result
  OUTPUT_VARIABLE _out
  ERROR_VARIABLE _stderr
  TIMEOUT 240)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "game exited with ${_result}:\n${_out}\n${_stderr}")
endif()
string(REGEX MATCH "autoplay: [^\n]*" _line "${_out}")
message(STATUS "${_line}")
if(NOT _line MATCHES "chapter ${CHAPTER} ${EXPECT}")
  message(FATAL_ERROR "chapter ${CHAPTER} with level-${LEVEL} heroes was not ${EXPECT}: ${_line}")
endif()
