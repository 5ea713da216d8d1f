# Targets are made from whole folders, so adding a source file needs no change to the build.

# Sets `result` to the C++ sources under the given folders.
function(find_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<name> FOLDERS <folder>... USES <target>...)
# A static library whose headers are included by their path from the project's root.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES")
    find_sources(sources ${layer_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
