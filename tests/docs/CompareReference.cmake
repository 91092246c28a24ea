# Runs GENERATOR and compares its output with the committed REFERENCE; on a
# difference, shows it and says how to bring the reference up to date.
execute_process(COMMAND "${GENERATOR}" OUTPUT_VARIABLE generated RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${rc}")
endif()
file(READ "${REFERENCE}" committed)
if(NOT generated STREQUAL committed)
  get_filename_component(dir "${GENERATOR}" DIRECTORY)
  get_filename_component(name "${REFERENCE}" NAME)
  set(fresh "${dir}/${name}.generated")
  file(WRITE "${fresh}" "${generated}")
  execute_process(COMMAND diff -u "${REFERENCE}" "${fresh}")
  message(FATAL_ERROR "${REFERENCE} does not match the code; "
                      "regenerate it with: bash scripts/types-reference")
endif()
