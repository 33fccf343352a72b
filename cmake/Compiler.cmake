if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Inkvale needs clang 16 or newer. Run scripts/setup, then configure with a preset.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

find_program(CCACHE ccache)
if(CCACHE)
    # Without these, nothing that uses a precompiled header is ever found in the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_options(
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers -Wno-overloaded-virtual
    # One seed and one input must give one run, in every preset.
    -ffp-contract=off
    "SHELL:-Xclang -fno-pch-timestamp")
# The tests run the debug build. Unoptimised, a frame took twice its time there, and the inner loops were too slow to
# play. -O1 inlines the small templates that every frame calls, and keeps the assertions and the line tables.
add_compile_options($<$<CONFIG:Debug>:-O1>)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

option(INKVALE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(INKVALE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
