# The game's answers to command lines that cannot run, as a table: the exit code, what the
# terminal shows (the one useful line and "(try --help)", never the whole usage), and whether the
# data folder was made (every refused run stops before anything is written; the last chapter is
# no refusal and plays).
# Called by ctest with -DGAME=... -DWORK=...
# name | exit | the text the output holds | data folder made (ON/OFF) | no display (ON/OFF) | arguments
set(_cases
  "chapterBeyondTheLast|2|game: --chapter 999: there are 20 chapters (try --help)|OFF|OFF|--headless --autoplay --chapter 999"
  "lastChapterPlusOne|2|game: --chapter 21: there are 20 chapters (try --help)|OFF|OFF|--headless --autoplay --chapter 21"
  "lastChapterPlays|0|game starting|ON|OFF|--headless --autoplay --chapter 20 --frames 300 --verbose"
  "notANumber|2|game: --frames needs a whole number of at least 1, not \"many\" (try --help)|OFF|OFF|--headless --frames many"
  "unknownOption|2|game: unknown option \"--fast\" (try --help)|OFF|OFF|--fast"
  "unknownScene|2|game: no scene named 'nosuch' (try --help)|OFF|OFF|--headless --scene nosuch"
  "noDisplay|1|--headless|OFF|ON|--frames 5")
set(_failures "")
foreach(_case IN LISTS _cases)
  string(REPLACE "|" ";" _fields "${_case}")
  list(GET _fields 0 _name)
  list(GET _fields 1 _exit)
  list(GET _fields 2 _must)
  list(GET _fields 3 _folder)
  list(GET _fields 4 _nodisplay)
  list(GET _fields 5 _args)
  separate_arguments(_args UNIX_COMMAND "${_args}")
  set(_dir "${WORK}/${_name}")
  file(REMOVE_RECURSE "${_dir}")
  file(MAKE_DIRECTORY "${_dir}")
  set(_env ${CMAKE_COMMAND} -E env "HOME=${_dir}/home" "XDG_DATA_HOME=${_dir}/home/share")
  if(_nodisplay)
    list(APPEND _env --unset=SDL_VIDEODRIVER --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_RUNTIME_DIR)
  endif()
  execute_process(
    COMMAND ${_env} "${GAME}" --data-dir "${_dir}/data" ${_args}
    RESULT_VARIABLE _result
    OUTPUT_VARIABLE _output
    ERROR_VARIABLE _output
    TIMEOUT 120)
  string(FIND "${_output}" "${_must}" _at)
  string(FIND "${_output}" "usage: game" _usage)
  if(NOT _result STREQUAL _exit)
    string(APPEND _failures "${_name}: exit ${_result}, expected ${_exit}:\n${_output}\n")
  elseif(_at EQUAL -1)
    string(APPEND _failures "${_name}: the output lacks \"${_must}\":\n${_output}\n")
  elseif(NOT _usage EQUAL -1)
    string(APPEND _failures "${_name}: the whole usage was printed:\n${_output}\n")
  elseif(_folder AND NOT EXISTS "${_dir}/data")
    string(APPEND _failures "${_name}: no data folder was made\n")
  elseif(NOT _folder AND EXISTS "${_dir}/data")
    string(APPEND _failures "${_name}: the run made its data folder before stopping\n")
  elseif(EXISTS "${_dir}/home/share")
    string(APPEND _failures "${_name}: the run made the default data folder\n")
  endif()
endforeach()
if(_failures)
  message(FATAL_ERROR "${_failures}")
endif()
