# Runs EXAMPLE with PASSWORD and checks that the peer got it (told by its
# length and an equality), that the library traced, and that the password
# appears neither on standard output nor on standard error.
execute_process(COMMAND "${EXAMPLE}" "${PASSWORD}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXAMPLE} failed: ${rc}")
endif()
string(LENGTH "${PASSWORD}" length)
string(FIND "${out}" "password ${length} characters (equal to A's)" reached)
if(reached EQUAL -1)
  message(FATAL_ERROR "the example does not show the peer's password as its length")
endif()
string(FIND "${err}" "RuzizuVE/5" traced)
if(traced EQUAL -1)
  message(FATAL_ERROR "the example wrote no trace to check")
endif()
foreach(stream out err)
  string(FIND "${${stream}}" "${PASSWORD}" at)
  if(NOT at EQUAL -1)
    # Say where, never what.
    message(FATAL_ERROR "the password appears on std${stream} at offset ${at}")
  endif()
endforeach()
