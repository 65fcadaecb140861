# Runs GENERATOR and fails unless what it writes equals COMMITTED byte for byte; then its output
# is left in OUTPUT to compare by hand. Nothing is written while they agree, so that runs side
# by side in one build folder do not meet in that file.
execute_process(COMMAND ${GENERATOR} OUTPUT_VARIABLE generated RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${result}")
endif()
file(READ ${COMMITTED} committed)
if(NOT generated STREQUAL committed)
  file(WRITE ${OUTPUT} "${generated}")
  message(FATAL_ERROR "${COMMITTED} is not what ${GENERATOR} writes (see ${OUTPUT}); regenerate it")
endif()
