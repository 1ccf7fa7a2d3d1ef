# The sanitizer build applies to every target, so it is set globally. With
# the fuzz targets (clang only) the same build also carries the coverage
# instrumentation libFuzzer needs, so one build serves the unit tests and the
# fuzzers.
if(LP_SANITIZE OR LP_BUILD_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(LP_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
