# Compiles the help file: copies the pages into a work folder, re-encodes them to
# Windows-1252 (what help viewers expect when a page declares it), runs chmcmd and
# puts quorvane.chm in the program's folder.
# Arguments: -DFONTE=<pages> -DTRABALHO=<work folder> -DSAIDA=<chm file> -DCHMCMD=<compiler>
file(REMOVE_RECURSE ${TRABALHO})
file(MAKE_DIRECTORY ${TRABALHO})
file(GLOB paginas ${FONTE}/*.html ${FONTE}/*.hhc ${FONTE}/*.hhk ${FONTE}/*.hhp ${FONTE}/*.css)
foreach(pagina ${paginas})
  get_filename_component(nome ${pagina} NAME)
  execute_process(COMMAND iconv -f UTF-8 -t WINDOWS-1252 ${pagina}
    OUTPUT_FILE ${TRABALHO}/${nome} RESULT_VARIABLE erro)
  if(erro)
    message(FATAL_ERROR "cannot re-encode ${pagina}")
  endif()
endforeach()
execute_process(COMMAND ${CHMCMD} --verbosity 0 quorvane.hhp
  WORKING_DIRECTORY ${TRABALHO} RESULT_VARIABLE erro OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(erro OR NOT EXISTS ${TRABALHO}/quorvane.chm)
  message(FATAL_ERROR "chmcmd failed:\n${saida}")
endif()
file(COPY_FILE ${TRABALHO}/quorvane.chm ${SAIDA})
