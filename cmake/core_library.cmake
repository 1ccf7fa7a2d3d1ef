# lp_core_library(NAME SOURCES ... DEPS ...)
# One subsystem of the core: a static library with the project's warnings,
# registered so that lpcore links it.
function(lp_core_library name)
  cmake_parse_arguments(L "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE ${L_PRIVATE_DEPS} lp_warnings)
  set_property(GLOBAL APPEND PROPERTY LP_CORE_LIBRARIES ${name})
endfunction()
