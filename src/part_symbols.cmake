# Writes what the parts loaded on first use take from the program: the symbols that a part leaves
# undefined and one of the program's floors (its static libraries) defines.
#   OUTPUT.list  a dynamic list: the program shows these, and nothing else of its own
#   OUTPUT.ld    a linker script that names each EXTERN, so that the program holds it even where
#                nothing of its own uses it
# cmake -DNM=nm -DPARTS="a.so;b.so" -DFLOORS="libx.a;liby.a" -DOUTPUT=path/part_symbols -P part_symbols.cmake

# The names that `nm --format=posix` lists with a type in TYPES (a character class).
function(listed_symbols result types)
  execute_process(COMMAND ${NM} --format=posix ${ARGN} OUTPUT_VARIABLE listing ERROR_VARIABLE errors
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} ${ARGN} failed: ${errors}")
  endif()
  string(REGEX MATCHALL "(^|\n)[^ \n]+ ${types}" lines "${listing}")
  list(TRANSFORM lines REPLACE "^\n?([^ ]+) .$" "\\1")
  set(${result} ${lines} PARENT_SCOPE)
endfunction()

# Strong references only: a weak one (w, v) is the part's own business.
listed_symbols(needed "U" --dynamic --undefined-only ${PARTS})
listed_symbols(defined "[A-Za-z]" --defined-only --extern-only ${FLOORS})
foreach(symbol IN LISTS defined)
  set("defined:${symbol}" ON)
endforeach()
set(taken)
foreach(symbol IN LISTS needed)
  # A reference to a library's symbol carries its version ("@Qt_6"); the floors have none.
  if(DEFINED "defined:${symbol}")
    list(APPEND taken "${symbol}")
  endif()
endforeach()
list(REMOVE_DUPLICATES taken)
list(SORT taken)
if(NOT taken)
  message(FATAL_ERROR "the parts ${PARTS} take nothing from ${FLOORS}: ${NM} lists no symbol of them")
endif()

set(generated "Written by part_symbols.cmake from the parts' undefined symbols; do not edit.")
list(TRANSFORM taken PREPEND "\"" OUTPUT_VARIABLE quoted)
list(TRANSFORM quoted APPEND "\"")
list(JOIN quoted ";\n  " entries)
file(CONFIGURE OUTPUT ${OUTPUT}.list CONTENT "/* ${generated} */\n{\n  ${entries};\n};\n" @ONLY)
list(JOIN quoted "\n  " externs)
file(CONFIGURE OUTPUT ${OUTPUT}.ld CONTENT "/* ${generated} */\nEXTERN(\n  ${externs}\n)\n" @ONLY)
