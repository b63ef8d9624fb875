# The floors' check against a copy of the source tree with includes planted in it:
# each case must pass, or fail saying exactly which includes are wrong. A case may
# compile some of the copy's files with the project's compiler, as a build of its own
# that the check reads.
#
#   cmake -DROOT=<tree> -DWORK=<scratch folder> -DFLOORS=... -DABOVE=... -DPLACED=...
#         -DINCLUDE_DIRS=... -DCXX=<compiler> -DCXX_STANDARD=<year>
#         -DSYSTEM_INCLUDES=<folder>,... -DIMPLICIT_INCLUDES=<folder>,... -P cases.cmake
#
# SYSTEM_INCLUDES  the toolkit's include folders; IMPLICIT_INCLUDES the compiler's own,
#          left out of them as the build leaves them out.
cmake_minimum_required(VERSION 3.25)

set(check_arguments -DFLOORS=${FLOORS} -DABOVE=${ABOVE} -DPLACED=${PLACED}
  -DINCLUDE_DIRS=${INCLUDE_DIRS})
string(REPLACE "," ";" folders "${FLOORS},${ABOVE}")
set(tree "${WORK}/tree")
file(REMOVE_RECURSE "${WORK}")
foreach(folder IN LISTS folders)
  file(COPY "${ROOT}/${folder}" DESTINATION "${tree}")
endforeach()
set(failed 0)

# The case's build: the Makefile generator's layout, or Ninja's, as much of it as the
# check reads, with one target. The compiler runs in it with paths relative to it, as
# it does under ccache, so that the check resolves them as it must there.
find_program(ninja ninja REQUIRED)
set(build "${WORK}/build")
set(target "${build}/CMakeFiles/case.dir")
string(REPLACE "," ";" system_includes "${SYSTEM_INCLUDES}")
string(REPLACE "," ";" implicit_includes "${IMPLICIT_INCLUDES}")
if(implicit_includes)
  list(REMOVE_ITEM system_includes ${implicit_includes})
endif()
set(compile -std=c++${CXX_STANDARD})
string(REPLACE "," ";" include_dirs "${INCLUDE_DIRS}")
foreach(dir IN LISTS include_dirs)
  list(APPEND compile -I../tree/${dir})
endforeach()
foreach(dir IN LISTS system_includes)
  list(APPEND compile -isystem ${dir})
endforeach()

# floors_case(<name> [PLANT <file> <line>...] [NINJA] [COMPILE <file>...]
#             [UNBUILT <file>...] [CHANGED <file>...] [SAYS <fault>...]): puts each line
# at the top of its file in the copy (a new file if none), builds the files to compile
# (with Ninja if asked; those UNBUILT are objects of the build left unbuilt; those
# CHANGED are touched once it is built) and runs the check, which must report exactly
# the faults given, or pass when none are; then takes the lines out.
function(floors_case name)
  cmake_parse_arguments(PARSE_ARGV 1 case "NINJA" "" "PLANT;COMPILE;UNBUILT;CHANGED;SAYS")
  set(plants ${case_PLANT})
  set(planted)
  while(plants)
    list(POP_FRONT plants file line)
    set(text)
    if(EXISTS "${tree}/${file}")
      file(READ "${tree}/${file}" text)
    endif()
    file(WRITE "${tree}/${file}" "${line}\n${text}")
    list(APPEND planted ${file})
  endwhile()

  set(build_argument)
  if(case_COMPILE OR case_UNBUILT OR case_CHANGED)
    file(REMOVE_RECURSE "${build}")
    set(entries)
    set(statements)
    foreach(file IN LISTS case_COMPILE case_UNBUILT)
      set(object "CMakeFiles/case.dir/${file}.o")
      string(APPEND entries "  \"${tree}/${file}\" \"${object}\" \"gcc\" \"${object}.d\"\n")
      string(APPEND statements "build ${object}: CXX_COMPILER__case ../tree/${file}\n")
    endforeach()
    set(objects ${case_COMPILE})
    list(TRANSFORM objects PREPEND "CMakeFiles/case.dir/")
    list(TRANSFORM objects APPEND ".o")
    if(case_NINJA)
      # The rule named as CMake names its compile rules, which the check looks for.
      string(JOIN " " command ${CXX} ${compile})
      file(WRITE "${build}/build.ninja" "rule CXX_COMPILER__case\n\
  command = ${command} -MM -MT $out -MF $out.d $in && touch $out\n  depfile = $out.d\n\
  deps = gcc\n${statements}")
      execute_process(COMMAND ${ninja} -C "${build}" ${objects}
        RESULT_VARIABLE result OUTPUT_VARIABLE error ERROR_VARIABLE error)
      set(build_argument -DNINJA=${ninja})
    else()
      file(WRITE "${build}/CMakeFiles/TargetDirectories.txt" "${target}\n")
      file(WRITE "${target}/DependInfo.cmake" "set(CMAKE_DEPENDS_DEPENDENCY_FILES\n${entries})\n")
      set(result 0)
      foreach(file object IN ZIP_LISTS case_COMPILE objects)
        get_filename_component(folder "${build}/${object}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        execute_process(COMMAND ${CXX} ${compile} -MM -MT ${object} -MF ${object}.d ../tree/${file}
          WORKING_DIRECTORY "${build}" RESULT_VARIABLE result ERROR_VARIABLE error)
        if(NOT result EQUAL 0)
          break()
        endif()
      endforeach()
    endif()
    if(NOT result EQUAL 0)
      message("FAILED: ${name}: the build failed:\n${error}")
      set(failed 1 PARENT_SCOPE)
    endif()
    foreach(file IN LISTS case_CHANGED)
      file(TOUCH "${tree}/${file}")
    endforeach()
    list(APPEND build_argument -DBUILD=${build})
  endif()

  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} ${check_arguments} ${build_argument}
      -P ${CMAKE_CURRENT_LIST_DIR}/check.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  foreach(file IN LISTS planted)
    file(REMOVE "${tree}/${file}")
    if(EXISTS "${ROOT}/${file}")
      file(COPY_FILE "${ROOT}/${file}" "${tree}/${file}")
    endif()
  endforeach()

  # The faults are the lines that start with a file's name, and its line if any.
  string(REGEX MATCHALL "(^|\n)[^ \n]+:([0-9]+:)? [^\n]*" said "${output}")
  list(TRANSFORM said STRIP)
  list(SORT said)
  set(expected "${case_SAYS}")
  list(SORT expected)
  if(expected AND result EQUAL 0)
    set(wrong "passed")
  elseif(NOT expected AND NOT result EQUAL 0)
    set(wrong "failed")
  elseif(NOT "${said}" STREQUAL "${expected}")
    set(wrong "said other faults")
  else()
    message("ok: ${name}")
    return()
  endif()
  string(REPLACE ";" "\n  " expected "${expected}")
  message("FAILED: ${name}: the check ${wrong}; expected:\n  ${expected}\ngot:\n${output}")
  set(failed 1 PARENT_SCOPE)
endfunction()

floors_case("the tree as it is, built in part"
  COMPILE table/form1.cpp controls/controles.cpp tests/support/sem_janela.cpp)

floors_case("includes down, from above every floor, and one commented out"
  PLANT
    app/programa.cpp "#include \"update/frmsobre.h\""
    tests/ui/tst_form1.cpp "#include \"app/programa.h\""
    bench/partidas.cpp "#include \"update/frmup.h\""
    tests/support/sem_janela.h "#include \"game/jogo.h\""
    controls/twips.h "// #include \"table/form1.h\"")

floors_case("a control includes the table window"
  PLANT controls/caixa_texto.h "#include \"table/form1.h\""
  SAYS "controls/caixa_texto.h:1: #include \"table/form1.h\": controls includes table, a higher floor")

floors_case("spaces and angle brackets"
  PLANT controls/twips.h "  #  include <table/form1.h>"
  SAYS "controls/twips.h:1: #include <table/form1.h>: controls includes table, a higher floor")

floors_case("the update window includes the program, the top floor"
  PLANT update/frmsobre.cpp "#include \"app/programa.h\""
  SAYS "update/frmsobre.cpp:1: #include \"app/programa.h\": update includes app, a higher floor")

floors_case("the sound's module, built apart, stays on its floor"
  PLANT platform/som_modulo.cpp "#include \"shell/registro.h\""
  SAYS "platform/som_modulo.cpp:1: #include \"shell/registro.h\": platform includes shell, a higher floor")

floors_case("a generator in a subfolder of its floor"
  PLANT resources/gerador/arte/pintura.cpp "#include \"controls/twips.h\""
  SAYS "resources/gerador/arte/pintura.cpp:1: #include \"controls/twips.h\": resources includes controls, a higher floor")

floors_case("a path that climbs out of its folder"
  PLANT resources/gerador/arte/pintura.h "#include \"../../../table/form1.h\""
  SAYS "resources/gerador/arte/pintura.h:1: #include \"../../../table/form1.h\": resources includes table, a higher floor")

floors_case("a floor includes a test's helper"
  PLANT controls/twips.h "#include \"ui/support/caixa_medida.h\""
  SAYS "controls/twips.h:1: #include \"ui/support/caixa_medida.h\": controls includes tests, a higher floor")

floors_case("the game's test library includes the platform"
  PLANT tests/support/sem_janela.h "#include \"platform/clock.h\""
  SAYS "tests/support/sem_janela.h:1: #include \"platform/clock.h\": game includes platform, a higher floor")

floors_case("two headers of one floor include each other"
  PLANT
    game/jogo.h "#include \"game/servicos.h\""
    game/servicos.h "#include \"game/jogo.h\""
  SAYS "game/jogo.h:1: includes game/servicos.h, and game/servicos.h:1 includes game/jogo.h: the two include each other")

floors_case("two generator files by their short names"
  PLANT
    resources/gerador/arte/pintura.h "#include \"pedras.h\""
    resources/gerador/arte/pedras.h "#include \"pintura.h\""
  SAYS "resources/gerador/arte/pedras.h:1: includes resources/gerador/arte/pintura.h, and \
resources/gerador/arte/pintura.h:1 includes resources/gerador/arte/pedras.h: the two include each other")

floors_case("two of the tests' helpers"
  PLANT
    tests/ui/support/caixa_medida.h "#include \"quando_abrir.h\""
    tests/ui/support/quando_abrir.h "#include \"caixa_medida.h\""
  SAYS "tests/ui/support/caixa_medida.h:1: includes tests/ui/support/quando_abrir.h, and \
tests/ui/support/quando_abrir.h:1 includes tests/ui/support/caixa_medida.h: the two include each other")

floors_case("the game reaches up to a file that includes it"
  PLANT
    platform/sound.h "#include \"game/servicos.h\""
    game/servicos.h "#include \"platform/sound.h\""
  SAYS "game/servicos.h:1: #include \"platform/sound.h\": game includes platform, a higher floor"
    "game/servicos.h:1: includes platform/sound.h, and platform/sound.h:1 includes game/servicos.h: \
the two include each other")

floors_case("three headers of one floor include one another in turn"
  PLANT
    game/pedras.h "#include \"game/montao.h\""
    game/montao.h "#include \"game/servicos.h\""
    game/servicos.h "#include \"game/pedras.h\""
  SAYS "game/montao.h:1: includes game/servicos.h, game/servicos.h:1 includes game/pedras.h, and \
game/pedras.h:1 includes game/montao.h: the 3 files include one another in a cycle")

floors_case("a header includes itself"
  PLANT game/linha.h "#include \"game/linha.h\""
  SAYS "game/linha.h:1: includes itself")

floors_case("an inline file of a control includes the table window"
  PLANT controls/caixa_texto.inl "#include \"table/form1.h\""
  SAYS "controls/caixa_texto.inl:1: #include \"table/form1.h\": controls includes table, a higher floor")

# The compiler's view, where a file is built: it agrees with the include lines where
# they can be read, adds the files it read whatever their names, and names the higher
# floor that an include the lines cannot read reached.
floors_case("a control includes the table window through a macro"
  PLANT controls/twips.h "#define H \"table/form1.h\"\n#include H"
  COMPILE controls/controles.cpp
  SAYS "controls/twips.h:2: #include H, which names \"table/form1.h\": controls includes table, \
a higher floor")

floors_case("a macro defined two ways, one of them reaching up"
  PLANT controls/twips.h "#if 1\n#define H \"game/jogo.h\"\n#else\n\
#define H \"shell/registro.h\"\n#endif\n#include H"
  SAYS "controls/twips.h:6: #include H, which names \"shell/registro.h\": controls includes shell, \
a higher floor")

floors_case("a file the compiler read, of no usual name, includes the table window"
  PLANT
    controls/caixa_texto.cpp "#include \"controls/caixa_texto.def\""
    controls/caixa_texto.def "#include \"table/form1.h\""
  COMPILE controls/caixa_texto.cpp
  SAYS "controls/caixa_texto.def:1: #include \"table/form1.h\": controls includes table, a higher floor")

floors_case("an include the lines cannot read, which the compiler can"
  PLANT controls/caixa_texto.cpp "#define QUAL(x) #x\n#include QUAL(table/form1.h)"
  COMPILE controls/caixa_texto.cpp
  SAYS "controls/caixa_texto.cpp:2: #include QUAL(table/form1.h): the check cannot tell which \
file this names (write its path, or a macro defined as one)"
    "controls/caixa_texto.cpp: compiled, it read table/form1.h, which no include line the \
check reads leads to: controls depends on table, a higher floor")

floors_case("the same, built by Ninja, with an object left unbuilt"
  PLANT controls/caixa_texto.cpp "#define QUAL(x) #x\n#include QUAL(table/form1.h)"
  NINJA
  COMPILE controls/caixa_texto.cpp
  UNBUILT controls/centraliza.cpp
  SAYS "controls/caixa_texto.cpp:2: #include QUAL(table/form1.h): the check cannot tell which \
file this names (write its path, or a macro defined as one)"
    "controls/caixa_texto.cpp: compiled, it read table/form1.h, which no include line the \
check reads leads to: controls depends on table, a higher floor"
    "CMakeFiles/case.dir/controls/centraliza.cpp.o: not built yet, so the check cannot tell \
what the compiler read for it")

floors_case("objects not built, or built before a file they read changed"
  COMPILE controls/controles.cpp
  UNBUILT controls/centraliza.cpp
  CHANGED controls/twips.h
  SAYS "CMakeFiles/case.dir/controls/centraliza.cpp.o: not built yet, so the check cannot tell \
what the compiler read for it"
    "CMakeFiles/case.dir/controls/controles.cpp.o: built before controls/twips.h changed, so the \
check cannot tell what the compiler would read for it now")

if(failed)
  message(FATAL_ERROR "The floors' check missed a case")
endif()
