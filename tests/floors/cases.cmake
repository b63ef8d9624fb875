# The floors' check against a copy of the source tree with includes planted in it:
# each case must pass, or fail saying exactly which includes are wrong.
#
#   cmake -DROOT=<tree> -DWORK=<scratch folder> -DFLOORS=... -DABOVE=... -DPLACED=...
#         -DINCLUDE_DIRS=... -P cases.cmake
cmake_minimum_required(VERSION 3.25)

set(check_arguments -DFLOORS=${FLOORS} -DABOVE=${ABOVE} -DPLACED=${PLACED}
  -DINCLUDE_DIRS=${INCLUDE_DIRS})
string(REPLACE "," ";" folders "${FLOORS},${ABOVE}")
set(tree "${WORK}/tree")
file(REMOVE_RECURSE "${WORK}")
foreach(folder IN LISTS folders)
  file(COPY "${ROOT}/${folder}" DESTINATION "${tree}" FILES_MATCHING PATTERN "*.cpp" PATTERN "*.h")
endforeach()
set(failed 0)

# floors_case(<name> [PLANT <file> <line>...] [SAYS <fault>...]): puts each line at
# the top of its file in the copy (a new file if none) and runs the check, which must
# report exactly the faults given, or pass when none are; then takes the lines out.
function(floors_case name)
  cmake_parse_arguments(PARSE_ARGV 1 case "" "" "PLANT;SAYS")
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

  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} ${check_arguments}
      -P ${CMAKE_CURRENT_LIST_DIR}/check.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  foreach(file IN LISTS planted)
    file(REMOVE "${tree}/${file}")
    if(EXISTS "${ROOT}/${file}")
      file(COPY_FILE "${ROOT}/${file}" "${tree}/${file}")
    endif()
  endforeach()

  # The faults are the lines that start with a file's name and line.
  string(REGEX MATCHALL "(^|\n)[^ \n]+:[0-9]+: [^\n]*" said "${output}")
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

floors_case("the tree as it is")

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

if(failed)
  message(FATAL_ERROR "The floors' check missed a case")
endif()
