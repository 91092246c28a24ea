# README's quick start shows a program and its output: the program must be
# PROGRAM_SOURCE as it is, and running PROGRAM must print that output.
include("${CMAKE_CURRENT_LIST_DIR}/ReadmeBlock.cmake")

readme_block("## Quick start" cpp shown_source)
file(READ "${PROGRAM_SOURCE}" source)
if(NOT shown_source STREQUAL source)
  message(FATAL_ERROR "README's quick-start program is not ${PROGRAM_SOURCE}:\n${shown_source}")
endif()

readme_block("## Quick start" text shown_output)
execute_process(COMMAND "${PROGRAM}" OUTPUT_VARIABLE output RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${rc}")
endif()
if(NOT output STREQUAL shown_output)
  message(FATAL_ERROR "README shows the quick start printing\n${shown_output}but it prints\n${output}")
endif()
