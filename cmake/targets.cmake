# The few kinds of target this project has. Each takes the sources of its own folder, so adding
# a file needs no edit here or in the folder's CMakeLists.txt.
#
#   USES       our libraries that it includes (tools/check_layers.py holds the code to this list)
#   LINKS      third-party libraries
#   OPTIMIZED  compiled with optimisation in debug builds too, for code that tests run in hot loops

set(QUILLFEN_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/ext/quaternion_common.hpp> <glm/ext/quaternion_float.hpp> <glm/geometric.hpp>
    <glm/mat4x4.hpp> <glm/trigonometric.hpp>)
set(QUILLFEN_TEST_HEADERS ${QUILLFEN_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# Settings that every target shares, so that all of them can use the same precompiled header.
add_library(quillfen_common INTERFACE)
target_include_directories(quillfen_common INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
target_link_libraries(quillfen_common INTERFACE fmt::fmt Threads::Threads)
target_compile_definitions(quillfen_common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _REENTRANT)

function(_quillfen_precompile name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE quillfen_common)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
_quillfen_precompile(common_headers ${QUILLFEN_COMMON_HEADERS})
_quillfen_precompile(test_headers ${QUILLFEN_TEST_HEADERS})
target_link_libraries(test_headers PRIVATE GTest::gmock)

# Adds every folder below the given ones that has a CMakeLists.txt.
function(quillfen_add_folders)
    foreach(root ${ARGN})
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# All libraries below src/, for the programs that must know every component.
function(quillfen_client_libraries out)
    get_property(folders DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
    list(FILTER folders INCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/")
    set(libraries)
    foreach(folder ${folders})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target ${targets})
            get_target_property(type ${target} TYPE)
            if(type STREQUAL "OBJECT_LIBRARY")
                list(APPEND libraries ${target})
            endif()
        endforeach()
    endforeach()
    set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# The sources below the current folder, without those of nested targets.
function(_quillfen_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB_RECURSE lists CMakeLists.txt)
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH nested)
        file(GLOB_RECURSE theirs ${nested}/*.cpp)
        list(REMOVE_ITEM sources ${theirs})
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(_quillfen_configure name headers)
    cmake_parse_arguments(ARG "OPTIMIZED" "" "USES;LINKS" ${ARGN})
    # A program that linked an object library directly would get its objects a second time.
    add_library(${name}_uses INTERFACE)
    target_link_libraries(${name}_uses INTERFACE quillfen_common ${ARG_USES})
    target_link_libraries(${name} PUBLIC ${name}_uses PRIVATE ${ARG_LINKS})
    if(ARG_OPTIMIZED AND CMAKE_BUILD_TYPE STREQUAL "Debug")
        target_compile_options(${name} PRIVATE -O1)
    else()
        target_precompile_headers(${name} REUSE_FROM ${headers})
        # A package's own flags can rule the shared header out; the file then just compiles without.
        target_compile_options(${name} PRIVATE -Wno-invalid-pch)
        set_target_properties(${name} PROPERTIES PCH_WARN_INVALID OFF)
    endif()
endfunction()

# Libraries are object libraries whose objects all reach the program, because components register
# themselves and an archive would drop those that only a template names.
function(quillfen_library name)
    _quillfen_sources(sources)
    if(NOT sources)
        cmake_parse_arguments(ARG "" "" "USES;LINKS" ${ARGN})
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE quillfen_common ${ARG_USES} ${ARG_LINKS})
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${CMAKE_SOURCE_DIR}/tests/")
        _quillfen_configure(${name} test_headers ${ARGN})
    else()
        _quillfen_configure(${name} common_headers ${ARGN})
    endif()
    # As sources, unlike link items, the objects count once however many paths lead to them.
    set(is_program $<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>)
    target_sources(${name} INTERFACE $<${is_program}:$<TARGET_OBJECTS:${name}>>)
endfunction()

function(quillfen_program name)
    _quillfen_sources(sources)
    add_executable(${name} ${sources})
    _quillfen_configure(${name} common_headers ${ARGN})
endfunction()

# A GoogleTest program. Its CTest label is its top folder below tests/.
function(quillfen_tests name)
    _quillfen_sources(sources)
    add_executable(${name} ${sources})
    _quillfen_configure(${name} test_headers ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)

    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" label ${folder})
    string(REPLACE "journeys" "journey" label ${label})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES LABELS ${label} TIMEOUT 900)
endfunction()
include(GoogleTest)

# A program named bench_*, run by ./bench, that prints one "name value unit" line a figure.
function(quillfen_benchmark name)
    quillfen_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE benchmark::benchmark)
endfunction()

# A libFuzzer program named fuzz_*, built by the fuzz preset and run briefly by ./test --full.
add_custom_target(fuzzers)
function(quillfen_fuzzer name)
    if(QUILLFEN_FUZZ)
        quillfen_program(${name} ${ARGN})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzzers ${name})
    endif()
endfunction()
