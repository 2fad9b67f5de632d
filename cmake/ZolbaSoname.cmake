# zolba_soname(OUT NAME LIBRARIES): the soname (as "libsodium.so.23") of the one of LIBRARIES (the
# full paths pkg-config gives, as <PREFIX>_LINK_LIBRARIES) whose file is NAME.so, read from its
# dynamic section. The game loads such a library at run time by that name, so that another
# version of it on another machine still builds right.
include_guard(GLOBAL)

function(zolba_soname out name libraries)
  set(found)
  foreach(library IN LISTS libraries)
    get_filename_component(file ${library} NAME)
    if(file STREQUAL "${name}.so")
      set(found ${library})
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "${name}.so is not among the libraries found (${libraries})")
  endif()
  if(NOT CMAKE_OBJDUMP)
    message(FATAL_ERROR "objdump is needed to read the soname of ${found}")
  endif()
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${found}
    OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT dynamic MATCHES "SONAME +([^ \r\n]+)")
    message(FATAL_ERROR "cannot read the soname of ${found}")
  endif()
  message(STATUS "${name} is loaded at run time as ${CMAKE_MATCH_1}")
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
