set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Stored text depends on exact float results, so no operations are fused.
add_compile_options(-Wall -Wextra -ffp-contract=off)
if(NOT MORVAINE_FUZZ)
  # Clang's warnings differ from GCC's, and the fuzzing build is not where they are kept clean.
  add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # GCC 12 sees overlapping copies in plain std::string concatenation.
  add_compile_options(-Wno-restrict)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _FILE_OFFSET_BITS=64)

if(MORVAINE_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

if(MORVAINE_FUZZ)
  # The libraries are instrumented for coverage; only the harnesses link the fuzzer's main.
  set(fuzz_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  add_compile_options(${fuzz_sanitizers} -fsanitize=fuzzer-no-link -fno-omit-frame-pointer -g)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${fuzz_sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
# The cross compilers look for a linker of their own target's name, which mold does not install.
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
  add_link_options(-fuse-ld=mold)
endif()
