# The few shapes of target that the project has. A target's sources are all those under its folder.

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
set(TORVA_PRECOMPILED <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE ${TORVA_PRECOMPILED})

# torva_library(<name> <folder> [USES <libraries below it>...] [SYSTEM <pkg-config modules>...])
#
# System libraries are private, so that their headers stay inside the library. A main.cpp belongs to a program.
function(torva_library name folder)
    cmake_parse_arguments(arg "" "" "USES;SYSTEM" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${name} PUBLIC fmt::fmt ${arg_USES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    if(arg_SYSTEM)
        pkg_check_modules(${name}_system REQUIRED IMPORTED_TARGET GLOBAL ${arg_SYSTEM})
        target_link_libraries(${name} PRIVATE PkgConfig::${name}_system)
    endif()
endfunction()

# torva_program(<name> <main file> <libraries>...)
function(torva_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
