# `cmake --install BUILD --prefix DIR` puts the three programs in DIR/bin and the baked assets in
# DIR/share/inkvale/assets, where a program looks when it has none beside it, and gives each a launcher entry and
# icons where a desktop looks for them. The driver has no window: its entry opens it in a terminal and stays out of
# the menus. The layout is fixed, not taken from GNUInstallDirs: the programs find their assets by it.
find_program(INKVALE_RSVG_CONVERT rsvg-convert)
if(NOT INKVALE_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert, which draws the desktop's icons, is missing; scripts/setup installs it.")
endif()

install(TARGETS inkvale inkvale-kit inkvale-drive RUNTIME DESTINATION bin)
# The bake's record of what it wrote is no asset.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/inkvale/assets PATTERN .manifest EXCLUDE)

set(icons)
foreach(program IN ITEMS inkvale inkvale-kit inkvale-drive)
    set(drawing ${PROJECT_SOURCE_DIR}/content/desktop/${program}.svg)
    # Desktops pick the nearest size, and draw the scalable one where none is near.
    foreach(size IN ITEMS 48 64 128 256)
        set(folder ${PROJECT_BINARY_DIR}/icons/${size}x${size})
        add_custom_command(OUTPUT ${folder}/${program}.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${INKVALE_RSVG_CONVERT} --width ${size} --height ${size} --output ${folder}/${program}.png ${drawing}
            DEPENDS ${drawing}
            COMMENT "Drawing the ${size} pixel icon of ${program}"
            VERBATIM)
        list(APPEND icons ${folder}/${program}.png)
        install(FILES ${folder}/${program}.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES ${drawing} DESTINATION share/icons/hicolor/scalable/apps)
    # The entry's command is the installed program's own path, known only once the prefix is.
    install(CODE "set(program ${program})
        set(entry [==[${PROJECT_SOURCE_DIR}/content/desktop/${program}.desktop.in]==])
        set(staging [==[${PROJECT_BINARY_DIR}/desktop]==])
        include([==[${PROJECT_SOURCE_DIR}/cmake/DesktopEntry.cmake]==])")
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})
