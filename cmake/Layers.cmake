# Sources are globbed per folder, so adding a file needs no change here.
function(inkvale_glob result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # CMake refuses a target without a source.
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Puts only the given folders on the target's include path, through a folder of links.
# An include against the direction of the layers then fails to compile.
function(inkvale_expose target parent)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    # A folder that the target named at an earlier configure must not stay reachable: the first call for a target in
    # this configure drops its links. Removing a link removes the link, never what it points at.
    get_property(exposed GLOBAL PROPERTY inkvale_exposed_${target})
    if(NOT exposed)
        set_property(GLOBAL PROPERTY inkvale_exposed_${target} TRUE)
        file(GLOB stale LIST_DIRECTORIES true ${root}/*)
        foreach(link IN LISTS stale)
            if(IS_SYMLINK ${link})
                file(REMOVE ${link})
            endif()
        endforeach()
    endif()
    file(MAKE_DIRECTORY ${root})
    foreach(folder IN LISTS ARGN)
        file(RELATIVE_PATH source ${root} ${PROJECT_SOURCE_DIR}/${parent}/${folder})
        file(CREATE_LINK ${source} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

function(inkvale_static_library target parent)
    cmake_parse_arguments(arg "" "" "FOLDERS;ABOVE;WRAPS" ${ARGN})
    list(TRANSFORM arg_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/${parent}/ OUTPUT_VARIABLE folders)
    list(TRANSFORM arg_WRAPS PREPEND Lib::)
    inkvale_glob(sources ${folders})
    add_library(${target} STATIC ${sources})
    inkvale_expose(${target} ${parent} ${arg_FOLDERS})
    target_link_libraries(${target} PUBLIC Lib::Common ${arg_ABOVE} PRIVATE ${arg_WRAPS})
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endfunction()

function(inkvale_layer target)
    inkvale_static_library(${target} src ${ARGN})
endfunction()

function(inkvale_program target main library)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${main})
        add_executable(${target} ${main})
        target_link_libraries(${target} PRIVATE ${library})
    endif()
endfunction()

# A tool is a library, which its tests link too, and a main.cpp.
function(inkvale_tool name)
    inkvale_static_library(${name} tools FOLDERS ${name} ABOVE app ${ARGN})
    inkvale_program(inkvale-${name} tools/${name}/main.cpp ${name})
endfunction()

# The layers, bottom to top. Each layer sees only its own folders and those of the layers it names.
inkvale_layer(engine FOLDERS engine
    WRAPS Box2D Fonts Gles ImGui Json OpenAL Png Stb)
inkvale_layer(platform FOLDERS platform ABOVE engine
    WRAPS Curl Gles ImGui Sdl Sqlite Stb)
inkvale_layer(foundation FOLDERS foundation ABOVE platform
    WRAPS Curl)
inkvale_layer(framework FOLDERS framework ABOVE foundation)
inkvale_layer(uikit FOLDERS uikit ABOVE foundation)
# The game, bottom to top: its vocabulary, its screens and views, a level's play, and the meta game.
inkvale_layer(core FOLDERS core ABOVE uikit)
inkvale_layer(presentation FOLDERS presentation ABOVE core
    WRAPS ImGui)
inkvale_layer(play FOLDERS levels objects pets shooting targets ABOVE presentation)
inkvale_layer(meta ABOVE play
    FOLDERS ads analytics gameflow ui
    WRAPS ImGui)
# Each timed event or offer in a folder of its own; the layers below reach them only through the ports they fill.
inkvale_layer(events FOLDERS events ABOVE meta)
# The UI kit's own program: its host, its stand-ins for a game and its start-up. It stands on the kit, not on the game.
inkvale_layer(kit FOLDERS kit ABOVE uikit)
inkvale_layer(app FOLDERS app ABOVE events kit)
