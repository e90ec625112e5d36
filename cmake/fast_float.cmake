# fast_float, header-only, from the host's Debian package libfast-float-dev. Its headers are
# copied into the build tree and used from there, so that the cross builds see them without the
# host's whole include folder, which would bring in the host's C library headers. A system
# include: the project's warnings are for its own code.
find_path(LUMVO1_FAST_FLOAT_INCLUDE fast_float/fast_float.h
  PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT LUMVO1_FAST_FLOAT_INCLUDE)
  message(FATAL_ERROR "fast_float not found: install libfast-float-dev (scripts/setup.sh)")
endif()
set(lumvo1_fast_float_copy ${CMAKE_BINARY_DIR}/fast_float-include)
file(COPY ${LUMVO1_FAST_FLOAT_INCLUDE}/fast_float DESTINATION ${lumvo1_fast_float_copy})
add_library(lumvo1_fast_float INTERFACE)
target_include_directories(lumvo1_fast_float SYSTEM INTERFACE ${lumvo1_fast_float_copy})
