# The first C++ block of README's SECTION (a heading line) must be SOURCE as it
# is, so that what a reader copies is what the examples build.
include("${CMAKE_CURRENT_LIST_DIR}/ReadmeBlock.cmake")
readme_block("${SECTION}" cpp shown)
file(READ "${SOURCE}" source)
if(NOT shown STREQUAL source)
  message(FATAL_ERROR "README's block in \"${SECTION}\" is not ${SOURCE}:\n${shown}")
endif()
