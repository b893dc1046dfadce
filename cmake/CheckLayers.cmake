# Checks every #include "..." of the layer folders and of tests/<layer>/ against the layer graph:
# a file may include its own layer and the layers below it, never one above. Run as
#   cmake -DROOT=<tree> -DLAYERS=engine,framework,... [-DFOLDERS=units=battle,...] -P CheckLayers.cmake
# LAYERS is bottom to top; FOLDERS maps folders that belong to another layer. Every offending
# include is printed as "<file>:<line>: ..." and the script fails when there is one.
if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> -DLAYERS=a,b,... [-DFOLDERS=f=layer,...] -P CheckLayers.cmake")
endif()
string(REPLACE "," ";" _layers "${LAYERS}")
string(REPLACE "," ";" _folder_pairs "${FOLDERS}")

# _rank_<folder>: the rank of the layer a top folder belongs to; _layer_<folder>: its name.
set(_folders ${_layers})
set(_rank 0)
foreach(_layer IN LISTS _layers)
  set(_rank_${_layer} ${_rank})
  set(_layer_${_layer} ${_layer})
  math(EXPR _rank "${_rank} + 1")
endforeach()
foreach(_pair IN LISTS _folder_pairs)
  string(REPLACE "=" ";" _pair "${_pair}")
  list(GET _pair 0 _folder)
  list(GET _pair 1 _layer)
  set(_rank_${_folder} ${_rank_${_layer}})
  set(_layer_${_folder} ${_layer})
  list(APPEND _folders ${_folder})
endforeach()

set(_faults 0)
set(_checked 0)
# check_tree(<folder> <prefix>): the files of ROOT/<prefix><folder>, owned by <folder>'s layer.
macro(check_tree _owner _prefix)
  file(GLOB_RECURSE _files LIST_DIRECTORIES false
    "${ROOT}/${_prefix}${_owner}/*.h" "${ROOT}/${_prefix}${_owner}/*.hpp"
    "${ROOT}/${_prefix}${_owner}/*.cpp" "${ROOT}/${_prefix}${_owner}/*.c")
  list(SORT _files)
  foreach(_file IN LISTS _files)
    math(EXPR _checked "${_checked} + 1")
    file(RELATIVE_PATH _rel "${ROOT}" "${_file}")
    file(READ "${_file}" _text)
    if(NOT _text MATCHES "#[ \t]*include")
      continue()
    endif()
    # One list element per line; brackets and semicolons would split or join elements.
    string(REPLACE "\\" "/" _text "${_text}")
    string(REPLACE ";" "," _text "${_text}")
    string(REPLACE "[" "(" _text "${_text}")
    string(REPLACE "]" ")" _text "${_text}")
    string(REPLACE "\n" ";" _lines "${_text}")
    set(_number 0)
    foreach(_line IN LISTS _lines)
      math(EXPR _number "${_number} + 1")
      if(NOT _line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      set(_include "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "^tests/" "" _target "${_include}")
      string(REGEX MATCH "^[^/]+" _top "${_target}")
      if(NOT _target MATCHES "/" OR NOT DEFINED _rank_${_top})
        continue()
      endif()
      if(_rank_${_top} GREATER _rank_${_owner})
        message("${_rel}:${_number}: layer ${_layer_${_owner}} includes \"${_include}\" of layer "
                "${_layer_${_top}}, which is above it")
        math(EXPR _faults "${_faults} + 1")
      endif()
    endforeach()
  endforeach()
endmacro()

foreach(_folder IN LISTS _folders)
  check_tree(${_folder} "")
  check_tree(${_folder} "tests/")
endforeach()

if(_faults GREATER 0)
  message(FATAL_ERROR "${_faults} include(s) against the layer graph (${LAYERS}); see docs/layers.md")
endif()
message(STATUS "layer graph: ${_checked} files, every include goes down")
