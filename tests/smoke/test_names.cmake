# Every parameterised case names itself: a name generator gives it a name (not an index) and a
# PrintTo shows its value (not the bytes of the object), in ctest's list and in failures alike.
# Called by ctest with -DBINARIES="a|b|..." (the test executables).
string(REPLACE "|" ";" _binaries "${BINARIES}")
set(_bad "")
foreach(_binary IN LISTS _binaries)
  execute_process(COMMAND "${_binary}" --gtest_list_tests
    OUTPUT_VARIABLE _list RESULT_VARIABLE _result TIMEOUT 60)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "${_binary} --gtest_list_tests failed (${_result})")
  endif()
  string(REPLACE "\n" ";" _lines "${_list}")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^  [^ ]*/[0-9]+( |$)" OR _line MATCHES "byte object")
      string(APPEND _bad "  ${_binary}: ${_line}\n")
    endif()
  endforeach()
endforeach()
if(_bad)
  message(FATAL_ERROR "parameterised cases without a name generator or a PrintTo:\n${_bad}")
endif()
