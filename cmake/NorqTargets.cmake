# Settings every target of ours shares: warnings as errors, sanitizers on request.

if(NORQ_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

function(norq_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    target_compile_definitions(${target} PRIVATE QT_NO_CONTEXTLESS_CONNECT QT_NO_URL_CAST_FROM_STRING)
endfunction()

# A library of one subsystem; sources are listed relative to the calling folder.
function(norq_add_library target)
    add_library(${target} STATIC ${ARGN})
    norq_target_defaults(${target})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
endfunction()

# Copies a data file into the program directory at build time and installs it beside the executable.
function(norq_add_program_data target)
    foreach(file IN LISTS ARGN)
        get_filename_component(name ${file} NAME)
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${NORQ_PROGRAM_DIR}/${name}
            VERBATIM)
        install(FILES ${file} DESTINATION ${NORQ_INSTALL_PROGRAM_DIR})
    endforeach()
endfunction()

set(NORQ_INSTALL_PROGRAM_DIR lib/norq-helper)
