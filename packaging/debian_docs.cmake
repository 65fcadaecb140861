# Run by cpack on the staged files of the Debian package before it is packed: Debian keeps
# manual pages compressed, and a package's copyright and changelog in its documentation folder.
# gzip -n leaves out the time and name, so that the same files make the same package.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB pages "${root}/share/man/man*/*.[1-9]")
if(NOT pages)
  message(FATAL_ERROR "no manual page among the staged files in ${root}")
endif()
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_TAVIMAR5_COPYRIGHT}" "${doc}/copyright")
execute_process(COMMAND gzip -9nc "${CPACK_TAVIMAR5_CHANGELOG}" OUTPUT_FILE "${doc}/changelog.gz"
  COMMAND_ERROR_IS_FATAL ANY)
