# Runs EXAMPLE with PASSWORD (or one of PASSWORD_LENGTH characters made here)
# and checks that the peer got it in both configurations (told by its length
# and an equality), that the library traced, and that no piece of the
# password appears on standard output or on standard error.
if(DEFINED PASSWORD_LENGTH)
  string(RANDOM LENGTH ${PASSWORD_LENGTH} RANDOM_SEED 26
         ALPHABET "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789" PASSWORD)
endif()
execute_process(COMMAND "${EXAMPLE}" "${PASSWORD}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXAMPLE} failed: ${rc}")
endif()
string(LENGTH "${PASSWORD}" length)
foreach(config ViConfig VsConfig)
  string(REGEX MATCH "\n  ${config} [^\n]*password ${length} characters \\(equal to A's\\)"
         reached "${out}")
  if(NOT reached)
    message(FATAL_ERROR "the example does not show the ${config}'s password as its length")
  endif()
endforeach()
string(FIND "${err}" "RuzizuVE/5" traced)
if(traced EQUAL -1)
  message(FATAL_ERROR "the example wrote no trace to check")
endif()
# The whole password, and pieces of 12 characters across it, so that a chunk
# shown anywhere is found.
set(pieces "${PASSWORD}")
if(length GREATER 24)
  math(EXPR last "${length} - 12")
  foreach(at RANGE 0 ${last} 997)
    string(SUBSTRING "${PASSWORD}" ${at} 12 piece)
    list(APPEND pieces "${piece}")
  endforeach()
  string(SUBSTRING "${PASSWORD}" ${last} 12 piece)
  list(APPEND pieces "${piece}")
endif()
foreach(stream out err)
  foreach(piece IN LISTS pieces)
    string(FIND "${${stream}}" "${piece}" at)
    if(NOT at EQUAL -1)
      # Say where, never what.
      message(FATAL_ERROR "the password appears on std${stream} at offset ${at}")
    endif()
  endforeach()
endforeach()
