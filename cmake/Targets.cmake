# What every target of our own shares, and the functions that declare them.

add_library(corvan_options INTERFACE)
target_link_libraries(corvan_options INTERFACE corvan_juce)
target_include_directories(corvan_options INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_compile_definitions(corvan_options INTERFACE CORVAN_VERSION="${PROJECT_VERSION}")

# Tables of controls name only the fields that differ from the defaults.
target_compile_options(corvan_options INTERFACE
    -Wall -Wextra $<$<BOOL:${CORVAN_WARNINGS_AS_ERRORS}>:-Werror> -Wno-missing-field-initializers)

# A target that only precompiles JUCE, and any further headers, for the folder that declares it and those below.
function(corvan_precompile target)
    set(headers <juce_audio_utils/juce_audio_utils.h> <juce_dsp/juce_dsp.h>
        <bitset> <deque> <numbers> <optional> <ranges> <span> <thread> <variant> ${ARGN})

    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp" CONTENT "")
    add_library(${target} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    target_link_libraries(${target} PRIVATE corvan_options)
    target_precompile_headers(${target} PRIVATE ${headers})

    # The result is huge and names its own checkout, so ccache neither keeps nor hashes it: it reads this line instead.
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")

    foreach(extension gch pch)
        file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.${extension}.sum"
            CONTENT "JUCE ${JUCE_VERSION} GoogleTest ${GTest_VERSION} ${headers}\n")
    endforeach()

    set(CORVAN_PRECOMPILED ${target} PARENT_SCOPE)
endfunction()

corvan_precompile(corvan_precompiled)

# Adds every source file under `folder` to `target`. A file named Main.cpp belongs to a program, not a library.
function(corvan_add_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    get_target_property(type ${target} TYPE)

    if(NOT type STREQUAL "EXECUTABLE")
        list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    endif()

    target_sources(${target} PRIVATE ${sources})
    corvan_use_options(${target})
endfunction()

function(corvan_use_options target)
    target_link_libraries(${target} PUBLIC corvan_options)
    target_precompile_headers(${target} REUSE_FROM ${CORVAN_PRECOMPILED})
endfunction()

# corvan_add_resources(<name> FOLDER <sources> [USES <libraries>...] [ENVIRONMENT <name=value>...] EMBEDDED_IN <library>)
#
# Builds the program in FOLDER, runs it with an empty output folder as its only argument, and links whatever it
# wrote into a library, which declares `std::span<const EmbeddedFile> corvan::embedded::<name>()` to get at it.
function(corvan_add_resources name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;EMBEDDED_IN" "USES;ENVIRONMENT")
    set(output "${CMAKE_CURRENT_BINARY_DIR}/${name}")

    add_executable(make_${name})
    corvan_add_sources(make_${name} "${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER}")
    target_link_libraries(make_${name} PRIVATE corvan_support ${arg_USES})
    set_target_properties(make_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")

    add_custom_command(OUTPUT "${output}.cpp"
        COMMAND ${CMAKE_COMMAND} -E rm -rf "${output}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${output}"
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${arg_ENVIRONMENT}
            $<TARGET_FILE:make_${name}> "${output}"
        COMMAND ${CMAKE_COMMAND} -D NAME=${name} -D "FOLDER=${output}" -P "${PROJECT_SOURCE_DIR}/cmake/Embed.cmake"
        DEPENDS make_${name} "${PROJECT_SOURCE_DIR}/cmake/Embed.cmake"
        COMMENT "Making the ${name} resources"
        VERBATIM)

    add_library(corvan_${name}_data STATIC "${output}.cpp")
    target_include_directories(corvan_${name}_data PRIVATE "${PROJECT_SOURCE_DIR}/src")

    # Only programs wait for the data, so the library itself compiles while the resources are being made.
    target_link_libraries(${arg_EMBEDDED_IN} INTERFACE corvan_${name}_data)
endfunction()
