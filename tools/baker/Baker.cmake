# The library `baker`, the program `rampiro-bake`, and the target `assets` that runs it in every build.
set(baked "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets")

if(RAMPIRO_BAKED_ASSETS)
    file(MAKE_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    file(REMOVE_RECURSE "${baked}")
    file(CREATE_LINK "${RAMPIRO_BAKED_ASSETS}" "${baked}" SYMBOLIC)
    add_custom_target(assets)
    return()
endif()

find_package(Threads REQUIRED)
pkg_check_modules(BAKING REQUIRED IMPORTED_TARGET cairo libmd librsvg-2.0 libwebp pugixml)
pkg_check_modules(SOUND REQUIRED IMPORTED_TARGET fluidsynth libebur128 ogg vorbis vorbisenc vorbisfile)
find_file(RAMPIRO_SOUNDFONT FluidR3_GM.sf2 REQUIRED PATHS /usr/share/sounds/sf2 /usr/share/soundfonts)
find_path(RAMPIRO_FONTS_DIR RobotoCondensed-Regular.ttf REQUIRED
          PATHS /usr/share/fonts PATH_SUFFIXES truetype/roboto/unhinted TTF google-roboto)

include("${CMAKE_CURRENT_LIST_DIR}/Recipes.cmake")
add_custom_command(
    OUTPUT RecipeDigest.cpp
    COMMAND "${CMAKE_COMMAND}" "-DPROJECT_SOURCE_DIR=${PROJECT_SOURCE_DIR}" -DOUTPUT=RecipeDigest.cpp
            -P "${CMAKE_CURRENT_LIST_DIR}/Recipes.cmake"
    DEPENDS "${CMAKE_CURRENT_LIST_DIR}/Recipes.cmake" ${recipe_files}
    VERBATIM)

rampiro_layer(baker baker)
target_sources(baker PRIVATE RecipeDigest.cpp)
target_link_libraries(baker PUBLIC platform PkgConfig::BAKING PkgConfig::SOUND Threads::Threads)
set_source_files_properties(baker/sound/Score.cpp PROPERTIES
    COMPILE_DEFINITIONS RAMPIRO_SOUNDFONT="${RAMPIRO_SOUNDFONT}")

add_executable(rampiro-bake baker/main.cpp)
target_link_libraries(rampiro-bake PRIVATE baker)
target_compile_options(rampiro-bake PRIVATE -O0) # nothing but option parsing, which is slow to optimise
target_compile_definitions(rampiro-bake PRIVATE
    RAMPIRO_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets"
    RAMPIRO_BUILD_DIR="${CMAKE_BINARY_DIR}"
    RAMPIRO_FONTS_DIR="${RAMPIRO_FONTS_DIR}")

# The baker knows better than the build what is stale, and is quick when nothing is.
add_custom_target(assets ALL COMMAND rampiro-bake COMMENT "Baking assets" USES_TERMINAL)
