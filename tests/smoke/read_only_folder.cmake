# A data folder that cannot be written is played without saving: a first run plays and saves;
# then the folder cannot hold its lock (its ".lock" is a folder, as on a read-only disk the file
# cannot be opened) and a second run still plays chapter 1 to its end, says once on the terminal
# that it plays without saving, and leaves every file of the folder as it was. When this does not
# run as root, the same folder made read-only gives the same answer.
# Called by ctest with -DGAME=... -DWORK=...
include("${CMAKE_CURRENT_LIST_DIR}/AutoplayRun.cmake")
file(REMOVE_RECURSE "${WORK}")
set(_data "${WORK}/data")
set(_play "${GAME}" --headless --autoplay --chapter 1 --seed 1 --data-dir "${_data}")
autoplay_run("first run" _line ${_play})

# What the folder holds (every file with its digest), the lock aside.
function(folder_state out)
  file(GLOB_RECURSE _files LIST_DIRECTORIES false RELATIVE "${_data}" "${_data}/*")
  list(SORT _files)
  set(_state "")
  foreach(_file IN LISTS _files)
    if(NOT _file MATCHES "^\\.lock")
      file(SHA256 "${_data}/${_file}" _digest)
      string(APPEND _state "${_file} ${_digest}\n")
    endif()
  endforeach()
  file(GLOB_RECURSE _dirs LIST_DIRECTORIES true RELATIVE "${_data}" "${_data}/*")
  list(SORT _dirs)
  set(${out} "${_state}${_dirs}" PARENT_SCOPE)
endfunction()

file(REMOVE "${_data}/.lock")
file(MAKE_DIRECTORY "${_data}/.lock")
folder_state(_before)

function(play_unwritable label reason)
  execute_process(COMMAND ${_play} RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _err
                  TIMEOUT 240)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "${label}: exited with ${_result}:\n${_out}\n${_err}")
  endif()
  if(NOT _out MATCHES "autoplay: chapter 1 won")
    message(FATAL_ERROR "${label}: chapter 1 was not won:\n${_out}\n${_err}")
  endif()
  string(REPLACE ";" "," _flat "${_err}")  # a list of matches would split at the semicolon
  string(REGEX MATCHALL "is not writable: ${reason}, the game plays without saving" _told "${_flat}")
  list(LENGTH _told _times)
  if(NOT _times EQUAL 1)
    message(FATAL_ERROR "${label}: the terminal was told ${_times} times:\n${_err}")
  endif()
  folder_state(_after)
  if(NOT _after STREQUAL _before)
    message(FATAL_ERROR "${label}: the folder changed:\nbefore:\n${_before}\nafter:\n${_after}")
  endif()
endfunction()
play_unwritable("lock is a folder" "\\.lock is a folder")

execute_process(COMMAND id -u OUTPUT_VARIABLE _uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT _uid STREQUAL "0")
  file(REMOVE_RECURSE "${_data}/.lock")
  folder_state(_before)
  execute_process(COMMAND chmod -R a-w "${_data}")
  play_unwritable("read-only folder" "Permission denied")
  execute_process(COMMAND chmod -R u+w "${_data}")
endif()
