# The hosts that are programs of this machine, and `native`, which is what they share.
find_package(Threads REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET GLOBAL sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(NATIVE REQUIRED IMPORTED_TARGET GLOBAL libcurl libenet libmd libwebp pugixml vorbisfile)
find_path(RAMPIRO_FONTS_DIR RobotoCondensed-Regular.ttf REQUIRED
          PATHS /usr/share/fonts PATH_SUFFIXES truetype/roboto/unhinted TTF google-roboto)

rampiro_layer(native hosts/native)
target_link_libraries(native PUBLIC platform PRIVATE PkgConfig::SDL PkgConfig::NATIVE ${CMAKE_DL_LIBS})
target_compile_definitions(native PRIVATE RAMPIRO_FONTS_DIR="${RAMPIRO_FONTS_DIR}")
# A call stack can name only the functions that the program exports.
target_link_options(native INTERFACE $<$<CONFIG:Debug>:-rdynamic>)

rampiro_layer(headless hosts/headless)
target_link_libraries(headless PUBLIC native PRIVATE PkgConfig::SDL)

rampiro_layer(desktop hosts/desktop)
target_link_libraries(desktop PUBLIC native PRIVATE PkgConfig::SDL Threads::Threads)

add_executable(rampiro hosts/desktop/main.cpp)
target_link_libraries(rampiro PRIVATE desktop game server CLI11::CLI11)
target_compile_options(rampiro PRIVATE -O0) # nothing but option parsing, which is slow to optimise
add_dependencies(rampiro assets)
