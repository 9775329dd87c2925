set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# The presets insist on it. Without one it holds only for the compiler whose warnings we know.
string(REGEX MATCH "^Clang 16" known_compiler "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
string(COMPARE NOTEQUAL "${known_compiler}" "" known_compiler)
option(CORVAN_WARNINGS_AS_ERRORS "Stop at a warning in our own code" ${known_compiler})

set(CORVAN_SANITIZERS "" CACHE STRING "What to pass to -fsanitize; empty for the optimised build")

if(CORVAN_SANITIZERS)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -DNDEBUG")
    add_compile_options(-fsanitize=${CORVAN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${CORVAN_SANITIZERS})
else()
    set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
endif()

find_program(CCACHE_PROGRAM ccache)

if(CCACHE_PROGRAM)
    # Relative paths and these allowances let files that use a precompiled header hit from any checkout.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})

    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # CMake would also name the header itself, by a full path that ccache does not shorten.
        set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    else()
        add_compile_options(-fpch-preprocess)
    endif()
endif()

find_program(MOLD_PROGRAM mold)

if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
