# Writes ruzizuve.pc and installs it under <libdir>/pkgconfig.
#
# The prefix in the file is given relative to ${pcfiledir}: the install prefix
# is only known for sure at install time (`cmake --install --prefix`), not when
# configuring. Install directories given as absolute paths stay absolute.

file(RELATIVE_PATH _ruzizuve_up "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" _ruzizuve_up "${_ruzizuve_up}")
set(RUZIZUVE_PC_PREFIX "\${pcfiledir}/${_ruzizuve_up}")

foreach(_kind LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${_kind}}")
    set(RUZIZUVE_PC_${_kind} "${CMAKE_INSTALL_${_kind}}")
  else()
    set(RUZIZUVE_PC_${_kind} "\${prefix}/${CMAKE_INSTALL_${_kind}}")
  endif()
endforeach()

configure_file("${CMAKE_CURRENT_LIST_DIR}/ruzizuve.pc.in" "${PROJECT_BINARY_DIR}/ruzizuve.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/ruzizuve.pc" DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
