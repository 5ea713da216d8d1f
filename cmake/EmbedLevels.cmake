# Compiles the level files into the library. Included, it defines embed_levels(), whose build step
# runs this same file as a script to write the source of levelFileText() (game/levels/LevelFiles.h).

set(level_pattern ${CMAKE_CURRENT_LIST_DIR}/../game/levels/data/*.json)

if(NOT CMAKE_SCRIPT_MODE_FILE)
    function(embed_levels target)
        file(GLOB files CONFIGURE_DEPENDS ${level_pattern})
        set(source ${PROJECT_BINARY_DIR}/generated/LevelFiles.cpp)
        add_custom_command(OUTPUT ${source}
            COMMAND ${CMAKE_COMMAND} -DOUTPUT=${source} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            DEPENDS ${files} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
            COMMENT "Embedding the level files"
            VERBATIM)
        target_sources(${target} PRIVATE ${source})
    endfunction()
    return()
endif()

set(code "#include \"game/levels/LevelFiles.h\"\n\n")
string(APPEND code "std::string_view levelFileText(std::string_view fileName) {\n")
file(GLOB files ${level_pattern})
foreach(path ${files})
    cmake_path(GET path FILENAME name)
    file(READ ${path} text)
    string(APPEND code "    if (fileName == \"${name}\")\n        return R\"json(${text})json\";\n")
endforeach()
file(WRITE ${OUTPUT} "${code}    return {};\n}\n")
