# The floors' check against a copy of the source tree with faults planted in it: each
# case must pass, or fail naming exactly the faults planted. A case may compile some
# of the copy's files with the project's compiler, as a build of its own that the
# check reads, or build planted files as the floors' libraries with CMake, linked as
# it plants them (case_project/).
#
#   cmake -DROOT=<tree> -DWORK=<scratch folder> -DLAYOUT=<the build's layout file>
#         -DCHECK=<floors_check> -DCXX=<compiler> -DCXX_STANDARD=<year>
#         -DSYSTEM_INCLUDES=<folder>,... -DIMPLICIT_INCLUDES=<folder>,... -P cases.cmake
#
# The floors, the folders above them and the include folders are LAYOUT's, as the
# build wrote them. SYSTEM_INCLUDES  the toolkit's include folders; IMPLICIT_INCLUDES
# the compiler's own, left out of them as the build leaves them out.
cmake_minimum_required(VERSION 3.25)

# The layout's lines before its targets, less the build's own: each case's layout
# names its tree and its build after them.
file(READ "${LAYOUT}" build_layout)
string(FIND "${build_layout}" "\ntarget " end)
string(SUBSTRING "${build_layout}" 0 ${end} header)
string(REGEX REPLACE "\n(root|build|ninja) [^\n]*" "" header "\n${header}\n")
# Each of them as a comma-separated list, to pass on whole.
set(project_arguments)
foreach(key floors above placed include_dirs)
  string(REGEX MATCH "\n${key} ([^\n]*)" line "${header}")
  string(REPLACE ";" "," ${key} "${CMAKE_MATCH_1}")
  string(TOUPPER ${key} name)
  list(APPEND project_arguments -D${name}=${${key}})
endforeach()

set(tree "${WORK}/tree")
file(REMOVE_RECURSE "${WORK}")
string(REPLACE "," ";" folders "${floors},${above}")
foreach(folder IN LISTS folders)
  file(COPY "${ROOT}/${folder}" DESTINATION "${tree}")
endforeach()
set(failed 0)

# A case's build of the files it compiles: as much of a build of the Makefile generator,
# or of Ninja, as the check reads: a layout naming one target and its objects, and
# what the compiler read for each (its depfile, or Ninja's deps log). The compiler runs
# in it with paths relative to it, as it does under ccache, so that the check resolves
# them as it must there. It only lists what each file reads: each object is an empty
# one, for nm to read. A case that links builds with CMake and Ninja in a folder of its
# own (case_project/), configured again for each such case.
find_program(ninja ninja REQUIRED)
set(build "${WORK}/build")
set(empty_object "${WORK}/empty.o")
file(WRITE "${WORK}/empty.cpp" "")
execute_process(COMMAND ${CXX} -c "${WORK}/empty.cpp" -o "${empty_object}" COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "," ";" system_includes "${SYSTEM_INCLUDES}")
string(REPLACE "," ";" implicit_includes "${IMPLICIT_INCLUDES}")
if(implicit_includes)
  list(REMOVE_ITEM system_includes ${implicit_includes})
endif()
set(compile -std=c++${CXX_STANDARD})
string(REPLACE "," ";" include_dirs "${include_dirs}")
foreach(dir IN LISTS include_dirs)
  list(APPEND compile -I../tree/${dir})
endforeach()
foreach(dir IN LISTS system_includes)
  list(APPEND compile -isystem ${dir})
endforeach()
set(project "${WORK}/project")

# floors_case(<name> [PLANT <file> <line>...] [SYMLINK <path> <to>...]
#             [COMPILE <file>...] [NINJA] [FLAGS <flag>...] [UNBUILT <file>...]
#             [CHANGED <file>...] [LIBRARIES <library>=<file>...]
#             [LINKS <library>=<library>...] [SAYS <fault>...]):
# puts each line at the top of its file in the copy (a new file if none) and each
# symbolic link in place; builds the files to compile (with Ninja if asked, with the
# extra flags; those UNBUILT are objects of the build left unbuilt; those CHANGED are
# touched once it is built), or builds the libraries of the files given, linked as
# given, with CMake; and runs the check, which must report exactly the faults given,
# or pass when none are; then takes the lines and links out.
function(floors_case name)
  cmake_parse_arguments(PARSE_ARGV 1 case "NINJA" ""
    "PLANT;SYMLINK;COMPILE;FLAGS;UNBUILT;CHANGED;LIBRARIES;LINKS;SAYS")
  set(plants "${case_PLANT}")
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
  set(links ${case_SYMLINK})
  set(linked)
  while(links)
    list(POP_FRONT links path to)
    file(CREATE_LINK "${to}" "${tree}/${path}" SYMBOLIC)
    list(APPEND linked "${tree}/${path}")
  endwhile()

  set(result 0)
  set(layout "${WORK}/layout.txt")
  file(WRITE "${layout}" "${header}root ${tree}\n")
  if(case_LIBRARIES)
    string(JOIN "," libraries ${case_LIBRARIES})
    string(JOIN "," library_links ${case_LINKS})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/case_project -B ${project} -G Ninja
        -DCMAKE_CXX_COMPILER=${CXX} -DTREE=${tree} -DLIBRARIES=${libraries} -DLINKS=${library_links}
        ${project_arguments}
      RESULT_VARIABLE result OUTPUT_VARIABLE error ERROR_VARIABLE error)
    if(result EQUAL 0)
      execute_process(COMMAND ${CMAKE_COMMAND} --build ${project}
        RESULT_VARIABLE result OUTPUT_VARIABLE error ERROR_VARIABLE error)
    endif()
    set(layout "${project}/floors_layout.txt")
  elseif(case_COMPILE OR case_UNBUILT OR case_CHANGED)
    file(REMOVE_RECURSE "${build}")
    set(statements)
    set(objects)
    foreach(file IN LISTS case_COMPILE case_UNBUILT)
      string(APPEND statements "build CMakeFiles/case.dir/${file}.o: CXX_COMPILER__case ../tree/${file}\n")
      list(APPEND objects "${build}/CMakeFiles/case.dir/${file}.o")
    endforeach()
    if(case_NINJA)
      # As CMake names the objects of a Ninja build.
      list(TRANSFORM objects REPLACE "/case.dir/" "/case.dir/./")
    endif()
    set(built ${case_COMPILE})
    list(TRANSFORM built PREPEND "CMakeFiles/case.dir/")
    list(TRANSFORM built APPEND ".o")
    string(JOIN " " command ${CXX} ${compile} ${case_FLAGS})
    if(case_NINJA)
      file(WRITE "${build}/build.ninja" "rule CXX_COMPILER__case\n\
  command = ${command} -MM -MT $out -MF $out.d $in && cp ${empty_object} $out\n  depfile = $out.d\n\
  deps = gcc\n${statements}")
      execute_process(COMMAND ${ninja} -C "${build}" ${built}
        RESULT_VARIABLE result OUTPUT_VARIABLE error ERROR_VARIABLE error)
      file(APPEND "${layout}" "ninja ${ninja}\n")
    else()
      foreach(file object IN ZIP_LISTS case_COMPILE built)
        get_filename_component(folder "${build}/${object}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        execute_process(COMMAND ${CXX} ${compile} ${case_FLAGS} -MM -MT ${object} -MF ${object}.d ../tree/${file}
          WORKING_DIRECTORY "${build}" RESULT_VARIABLE result ERROR_VARIABLE error)
        if(NOT result EQUAL 0)
          break()
        endif()
        file(COPY_FILE "${empty_object}" "${build}/${object}")
      endforeach()
    endif()
    foreach(file IN LISTS case_CHANGED)
      file(TOUCH "${tree}/${file}")
    endforeach()
    list(TRANSFORM case_COMPILE PREPEND "${tree}/" OUTPUT_VARIABLE sources)
    file(APPEND "${layout}" "build ${build}\ntarget case\nbinary_dir ${build}\nsources ${sources}\n\
objects ${objects}\n")
  endif()
  if(NOT result EQUAL 0)
    message("FAILED: ${name}: the build failed:\n${error}")
    set(failed 1 PARENT_SCOPE)
  endif()

  execute_process(COMMAND ${CHECK} ${layout}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  foreach(file IN LISTS planted)
    file(REMOVE "${tree}/${file}")
    if(EXISTS "${ROOT}/${file}")
      file(COPY_FILE "${ROOT}/${file}" "${tree}/${file}")
    endif()
  endforeach()
  if(linked)
    file(REMOVE ${linked})
  endif()

  # The faults are the lines that start with a file's or a target's name, and a
  # file's line if any.
  string(REGEX MATCHALL "(^|\n)[^ \n]+:([0-9]+:)? [^\n]*" said "${output}")
  list(TRANSFORM said STRIP)
  list(SORT said)
  set(expected "${case_SAYS}")
  list(SORT expected)
  if(expected AND result EQUAL 0)
    set(wrong "passed")
  elseif(NOT result EQUAL 0 AND output MATCHES "(^|\n)The floors hold")
    set(wrong "failed with a line that reads as a pass")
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
  SAYS "tests/support/sem_janela.h:1: #include \"platform/clock.h\": tests/support includes platform, a higher floor")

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
floors_case("line continuations: the lines after one keep their numbers, and an include goes on in the next"
  PLANT controls/twips.h "#define TWIPS_LONGO \\\n  1440\n#include \"table/form1.h\"\n#include \\\n  \"shell/registro.h\""
  SAYS "controls/twips.h:3: #include \"table/form1.h\": controls includes table, a higher floor"
    "controls/twips.h:4: #include \"shell/registro.h\": controls includes shell, a higher floor")

# tests/support stands above the game's floor: the game may not include it, and it
# may include nothing above the game (the case above).
floors_case("the game includes its test library"
  PLANT game/linha.cpp "#include \"tests/support/sem_janela.h\""
  SAYS "game/linha.cpp:1: #include \"tests/support/sem_janela.h\": game includes tests/support, a higher floor")

# A file is judged by where it really lives.
floors_case("a control's header is a link to the table's"
  SYMLINK controls/caminho_app.h ../table/caminho_app.h
  PLANT controls/twips.h "#include \"controls/caminho_app.h\""
  SAYS "controls/caminho_app.h: a symbolic link, to table/caminho_app.h: the check judges a file by the \
folder it lives in, so a folder holds no links"
    "controls/twips.h:1: #include \"controls/caminho_app.h\", which is table/caminho_app.h: controls \
includes table, a higher floor")

floors_case("a control's folder is a link to the table's, and a compiled control reads through it"
  SYMLINK controls/mesa ../table
  PLANT controls/twips.h "#include \"controls/mesa/form1.h\""
  COMPILE controls/controles.cpp
  SAYS "controls/mesa: a symbolic link, to table: the check judges a file by the folder it lives in, so \
a folder holds no links"
    "controls/twips.h:1: #include \"controls/mesa/form1.h\", which is table/form1.h: controls includes \
table, a higher floor")

# Where the compiler found a file through an include folder the check does not know,
# the fault is named at the include line it followed.
floors_case("a control includes the table window by its bare name, through an include folder"
  PLANT controls/twips.h "#include \"form1.h\""
  COMPILE controls/controles.cpp
  FLAGS -I../tree/table
  SAYS "controls/twips.h:1: #include \"form1.h\", which the compiler found as table/form1.h: controls \
includes table, a higher floor")

# The links, from the build's target graph, and the symbols, from the objects: no
# include needed.
floors_case("a control's library links the table's"
  PLANT controls/vazio.cpp "" table/vazio.cpp ""
  LIBRARIES quorvane_controls=controls/vazio.cpp quorvane_table=table/vazio.cpp
  LINKS quorvane_controls=quorvane_table
  SAYS "quorvane_controls: links quorvane_table: controls links table, a higher floor")

floors_case("the game's test library links the game, and the platform"
  PLANT tests/support/vazio.cpp "" game/vazio.cpp "" platform/vazio.cpp ""
  LIBRARIES quorvane_sem_janela=tests/support/vazio.cpp quorvane_game=game/vazio.cpp
    quorvane_platform=platform/vazio.cpp
  LINKS quorvane_sem_janela=quorvane_game quorvane_sem_janela=quorvane_platform
  SAYS "quorvane_sem_janela: links quorvane_platform: tests/support links platform, a higher floor")

set(chama_a_mesa "void RestauraResolucao();\nvoid VoltaResolucao() { RestauraResolucao(); }")
floors_case("a control calls the table through a declaration of its own"
  PLANT controls/volta_resolucao.cpp "${chama_a_mesa}"
  LIBRARIES quorvane_controls=controls/volta_resolucao.cpp quorvane_table=table/resolucao.cpp
  SAYS "controls/volta_resolucao.cpp: needs RestauraResolucao(), which only table/resolucao.cpp defines: \
controls depends on table, a higher floor")

floors_case("the same, mended by linking the table"
  PLANT controls/volta_resolucao.cpp "${chama_a_mesa}"
  LIBRARIES quorvane_controls=controls/volta_resolucao.cpp quorvane_table=table/resolucao.cpp
  LINKS quorvane_controls=quorvane_table
  SAYS "controls/volta_resolucao.cpp: needs RestauraResolucao(), which only table/resolucao.cpp defines: \
controls depends on table, a higher floor"
    "quorvane_controls: links quorvane_table: controls links table, a higher floor")

if(failed)
  message(FATAL_ERROR "The floors' check missed a case")
endif()
