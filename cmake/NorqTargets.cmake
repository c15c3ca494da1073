# Settings every target of ours shares: warnings as errors, sanitizers on request, and the
# hardening Debian asks of the programs it ships.

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

if(NORQ_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Executables are position independent (PIE) wherever the toolchain can link them so.
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The sanitizers replace the C library's checked functions and want a plain stack, so a
# sanitizer build leaves the hardening out. _FORTIFY_SOURCE only works with optimisation,
# so a Debug build leaves that one out too (glibc would warn, and warnings are errors).
set(NORQ_HARDENING_COMPILE_OPTIONS "")
set(NORQ_HARDENING_LINK_OPTIONS "")
if(NOT NORQ_SANITIZE)
    set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    list(APPEND NORQ_HARDENING_COMPILE_OPTIONS
        -fstack-protector-strong -Wformat -Werror=format-security
        "$<${optimised}:-U_FORTIFY_SOURCE>" "$<${optimised}:-D_FORTIFY_SOURCE=2>"
        -D_GLIBCXX_ASSERTIONS)
    foreach(flag IN ITEMS -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "NORQ_HAS${flag}" known)
        check_cxx_compiler_flag(${flag} ${known})
        if(${known})
            list(APPEND NORQ_HARDENING_COMPILE_OPTIONS ${flag})
        endif()
    endforeach()
    # Read-only relocations, resolved at start (BIND_NOW).
    list(APPEND NORQ_HARDENING_LINK_OPTIONS -Wl,-z,relro -Wl,-z,now)
endif()

function(norq_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
                                             ${NORQ_HARDENING_COMPILE_OPTIONS})
    # NORQ_VERSION: the version every program reports, the project's own.
    target_compile_definitions(${target} PRIVATE QT_NO_CONTEXTLESS_CONNECT QT_NO_URL_CAST_FROM_STRING
                                                 NORQ_VERSION="${PROJECT_VERSION}")
    target_link_options(${target} PRIVATE ${NORQ_HARDENING_LINK_OPTIONS})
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
