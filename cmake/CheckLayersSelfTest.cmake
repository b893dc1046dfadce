# The layer check's own test: run on a fixture tree, it must fail and name exactly the
# offending file:line entries listed in EXPECTED (one per line).
execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DLAYERS=${LAYERS} -DFOLDERS=${FOLDERS}
          -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
set(_output "${_out}${_err}")
if(_status EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree with upward includes:\n${_output}")
endif()
file(STRINGS "${EXPECTED}" _expected)
string(REGEX MATCHALL "[^\n]+: layer [^\n]+ includes [^\n]+" _reported "${_output}")
set(_named "")
foreach(_line IN LISTS _reported)
  string(REGEX MATCH "^[^ ]+:[0-9]+" _where "${_line}")
  list(APPEND _named "${_where}")
endforeach()
list(SORT _named)
list(SORT _expected)
if(NOT _named STREQUAL _expected)
  message(FATAL_ERROR "the layer check named\n  ${_named}\nexpected\n  ${_expected}\noutput:\n${_output}")
endif()
list(LENGTH _named _count)
message(STATUS "the layer check refused the fixture's ${_count} upward includes, as expected")
