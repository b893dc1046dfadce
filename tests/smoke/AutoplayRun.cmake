# autoplay_run(LABEL OUT_LINE COMMAND...): runs the headless player once and sets OUT_LINE to its
# summary line ("autoplay: ..."); a run that fails or prints no summary stops the script.
function(autoplay_run label out_line)
  execute_process(
    COMMAND ${ARGN}
    RESULT_VARIABLE _result
    OUTPUT_VARIABLE _out
    ERROR_VARIABLE _stderr
    TIMEOUT 240)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "${label}: game exited with ${_result}:\n${_out}\n${_stderr}")
  endif()
  string(REGEX MATCH "autoplay: [^\n]*" _line "${_out}")
  if(NOT _line)
    message(FATAL_ERROR "${label}: no summary line:\n${_out}")
  endif()
  message(STATUS "${label}: ${_line}")
  set(${out_line} "${_line}" PARENT_SCOPE)
endfunction()
