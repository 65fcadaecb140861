# What the built program and its parts hold of the program's own code, read with nm:
#   CHECK=copies   no part defines a function or variable that the program defines too, of those
#                  that the floors (the program's static libraries) define as their own (not weak,
#                  not an inline function's copy): the process holds one copy of each
#   CHECK=exports  of that code, the program shows exactly what the parts leave undefined
# cmake -DCHECK=copies|exports -DNM=nm -DPROGRAM=tavimar5 -DPARTS="a.so;b.so" -DFLOORS="liba.a;libb.a" -P part_symbols_test.cmake

# The names that `nm --format=posix OPTIONS FILES` lists with a type matching TYPES, without the
# suffix of a compiler's clone (".cold", ".constprop.0", ".lto_priv.0").
function(listed_symbols result types)
  execute_process(COMMAND ${NM} --format=posix ${ARGN} OUTPUT_VARIABLE listing ERROR_VARIABLE errors
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} ${ARGN} failed: ${errors}")
  endif()
  string(REGEX MATCHALL "(^|\n)[^ \n]+ ${types}" lines "${listing}")
  list(TRANSFORM lines REPLACE "^\n?([^ .@]+)[^ ]* .$" "\\1")
  list(REMOVE_DUPLICATES lines)
  set(${result} ${lines} PARENT_SCOPE)
endfunction()

# The names as C++ spells them, where c++filt is there.
function(demangled result)
  find_program(CXXFILT c++filt)
  set(names ${ARGN})
  if(CXXFILT AND names)
    execute_process(COMMAND ${CXXFILT} ${names} OUTPUT_VARIABLE names OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" names "${names}")
  endif()
  list(JOIN names "\n  " names)
  set(${result} "${names}" PARENT_SCOPE)
endfunction()

# Those of `symbols` that are also in every list named after it.
function(common result symbols)
  foreach(other IN LISTS ARGN)
    foreach(symbol IN LISTS ${other})
      set("in:${symbol}" ON)
    endforeach()
    set(kept)
    foreach(symbol IN LISTS symbols)
      if(DEFINED "in:${symbol}")
        list(APPEND kept "${symbol}")
      endif()
    endforeach()
    foreach(symbol IN LISTS ${other})
      unset("in:${symbol}")
    endforeach()
    set(symbols ${kept})
  endforeach()
  set(${result} ${symbols} PARENT_SCOPE)
endfunction()

# The program's own code: what its floors define strongly (functions, data, constants, commons).
listed_symbols(own "[TDBRC]" --defined-only --extern-only ${FLOORS})

if(CHECK STREQUAL "copies")
  listed_symbols(program "[A-Za-z]" --defined-only ${PROGRAM})
  set(found)
  foreach(part IN LISTS PARTS)
    listed_symbols(defined "[A-Za-z]" --defined-only ${part})
    common(copies "${defined}" program own)
    list(LENGTH copies count)
    if(count)
      demangled(names ${copies})
      string(APPEND found "${part} holds ${count} of the program's own symbols:\n  ${names}\n")
    endif()
  endforeach()
  if(found)
    message(FATAL_ERROR "${found}")
  endif()
elseif(CHECK STREQUAL "exports")
  listed_symbols(shown "[A-Za-z]" --dynamic --defined-only ${PROGRAM})
  listed_symbols(taken "U" --dynamic --undefined-only ${PARTS})
  common(shown_own "${shown}" own)
  common(taken_own "${taken}" own)
  list(SORT shown_own)
  list(SORT taken_own)
  if(NOT "${shown_own}" STREQUAL "${taken_own}")
    common(both "${shown_own}" taken_own)
    list(REMOVE_ITEM shown_own ${both})
    list(REMOVE_ITEM taken_own ${both})
    demangled(shown_only ${shown_own})
    demangled(taken_only ${taken_own})
    message(FATAL_ERROR "${PROGRAM} shows what no part takes:\n  ${shown_only}\n"
      "and does not show what the parts take:\n  ${taken_only}")
  endif()
  list(LENGTH taken_own count)
  message(STATUS "the program shows the ${count} symbols of its own that the parts take")
else()
  message(FATAL_ERROR "CHECK is copies or exports, not '${CHECK}'")
endif()
