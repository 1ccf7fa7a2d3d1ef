# Warnings every target of the project compiles with.
add_library(lp_warnings INTERFACE)
target_compile_options(lp_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
  -Wimplicit-fallthrough)
if(LP_WERROR)
  target_compile_options(lp_warnings INTERFACE -Werror)
endif()
