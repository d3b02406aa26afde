# Compiler and linker choices that hold for every target.

option(VZ_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(VZ_FUZZ "Build the fuzzers of tests/fuzz, with the sanitizers and coverage for them to follow" OFF)
option(VZ_PRECOMPILE_HEADERS "Precompile the Qt and standard headers that nearly every file uses" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
add_compile_options(-Wno-deprecated-declarations) # The stable_sort of libstdc++ 12 trips over its own deprecation.
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

if(VZ_SANITIZE OR VZ_FUZZ)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(VZ_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>") # Or ccache cannot keep them.

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The test builds make some forty executables that each link the whole application; this keeps them small on disk.
# Position-dependent code needs no relocation table, the archives only name their objects, and the debug lines are
# compressed.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    add_link_options(-no-pie -Wl,--compress-debug-sections=zlib)
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()
