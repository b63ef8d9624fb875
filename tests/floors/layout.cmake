# floors_write_layout(<file> ROOT <tree> FLOORS <floor>... [ABOVE <folder>...]
#                     [PLACED <folder>=<floor>...] [INCLUDE_DIRS <folder>...])
#
# Writes, when the build is generated, what the floors' check (floors_check.cpp) reads:
# the floors' folders lowest first, the folders above every floor, the folders placed
# on a floor (above it, reaching no higher), where a quoted include not found beside
# its file is looked for, and every target of the build with its sources, the
# libraries it links and its objects. Folders are relative to ROOT. Call it once every
# target is defined: it reads the targets of every folder the build added.
function(floors_write_layout file)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT" "FLOORS;ABOVE;PLACED;INCLUDE_DIRS")
  set(text "root ${arg_ROOT}\nbuild ${CMAKE_BINARY_DIR}\nnm ${CMAKE_NM}\n")
  if(CMAKE_GENERATOR MATCHES "Ninja")
    string(APPEND text "ninja ${CMAKE_MAKE_PROGRAM}\n")
  endif()
  string(APPEND text "floors ${arg_FLOORS}\nabove ${arg_ABOVE}\nplaced ${arg_PLACED}\n"
    "include_dirs ${arg_INCLUDE_DIRS}\n")
  floors_targets_of("${CMAKE_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "UTILITY")
      continue()
    endif()
    # Links written from another folder than the target's carry CMake's own markers
    # ("::@(...)"), which the check passes over.
    string(APPEND text "target ${target}\n"
      "source_dir $<TARGET_PROPERTY:${target},SOURCE_DIR>\n"
      "binary_dir $<TARGET_PROPERTY:${target},BINARY_DIR>\n"
      "sources $<TARGET_PROPERTY:${target},SOURCES>\n"
      "links $<TARGET_PROPERTY:${target},LINK_LIBRARIES>;"
      "$<TARGET_PROPERTY:${target},INTERFACE_LINK_LIBRARIES>\n")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      string(APPEND text "objects $<TARGET_OBJECTS:${target}>\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT "${file}" CONTENT "${text}")
endfunction()

# The targets defined in <folder> and in every folder added below it.
function(floors_targets_of folder out)
  get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    floors_targets_of("${subfolder}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()
