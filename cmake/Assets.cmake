# The bake decides for itself what is out of date, so it runs with every build.
if(TARGET inkvale-bake)
    add_custom_target(assets ALL
        COMMAND inkvale-bake ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/assets
        COMMENT "Baking assets"
        VERBATIM)
endif()
