# One folder is one target, made of every source below it.

# Precompiles HEADERS once, for all targets that name this set. Does nothing unless VZ_PRECOMPILE_HEADERS is on.
function(vz_add_header_set name)
    cmake_parse_arguments(ARG "" "" "LINKS;HEADERS" ${ARGN})
    if(NOT VZ_PRECOMPILE_HEADERS)
        return()
    endif()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name}-headers OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name}-headers PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name}-headers PRIVATE ${ARG_HEADERS})
endfunction()

function(vz_use_header_set target name)
    if(VZ_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${name}-headers)
    endif()
endfunction()

set(VZ_CORE_HEADERS <algorithm> <chrono> <functional> <memory> <optional> <ranges> <variant> <vector>
                    <QDateTime> <QDebug> <QHash> <QMap> <QObject> <QPointer> <QSet> <QUrl> <QVariant>)
vz_add_header_set(core LINKS Qt6::Core HEADERS ${VZ_CORE_HEADERS})

# Every C++ file below the current folder, but for a main.cpp.
function(vz_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)

    # AUTOMOC overlooks a newly globbed file, but runs again when an included CMake file has changed.
    string(SHA1 digest "${sources}")
    file(CONFIGURE OUTPUT SourceList.cmake CONTENT "# ${digest}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/SourceList.cmake)
endfunction()

# Makes the current folder reachable as "<prefix>/File.h" for `target` and for what links it, and for nobody else:
# including a layer that is not linked fails to compile.
function(vz_publish_headers target prefix)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET prefix PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    if(NOT EXISTS ${root}/${prefix})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# vz_add_library(<name> [HEADER_SET <set>] [LINKS <public>...] [PRIVATE_LINKS <private>...])
# Its headers are included by their path below src/, tools/ or tests/.
function(vz_add_library name)
    cmake_parse_arguments(ARG "" "HEADER_SET" "LINKS;PRIVATE_LINKS" ${ARGN})
    if(NOT ARG_HEADER_SET)
        set(ARG_HEADER_SET core)
    endif()
    vz_folder_sources(sources)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    vz_use_header_set(${name} ${ARG_HEADER_SET})

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^(src|tools|tests)/" "" prefix ${folder})
    vz_publish_headers(${name} ${prefix})
endfunction()

# vz_add_tests(<name> [HEADER_SET <set>] LINKS <library>...): the executable <name>-tests.
function(vz_add_tests name)
    cmake_parse_arguments(ARG "" "HEADER_SET" "LINKS" ${ARGN})
    if(NOT ARG_HEADER_SET)
        set(ARG_HEADER_SET test)
    endif()
    vz_folder_sources(sources)
    add_executable(${name}-tests ${sources})
    set_target_properties(${name}-tests PROPERTIES AUTOMOC ON)
    target_link_libraries(${name}-tests PRIVATE test-main ${ARG_LINKS})
    vz_use_header_set(${name}-tests ${ARG_HEADER_SET})
    gtest_discover_tests(${name}-tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES TEST_FILTER -*.DISABLED_*)
endfunction()

# Adds every folder directly below the current one that has a CMakeLists.txt, but for those named.
function(vz_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        if(NOT folder IN_LIST ARGN)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()
