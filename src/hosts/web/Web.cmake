# The web host, and the target `site`: the folder of static files that is the whole web page.
set(site "${CMAKE_BINARY_DIR}/site")
find_program(RAMPIRO_WOFF2 woff2_compress REQUIRED)
find_file(RAMPIRO_MD5_SCRIPT md5.min.js REQUIRED PATHS /usr/share/javascript/blueimp-md5 NO_CMAKE_FIND_ROOT_PATH)

rampiro_layer(web hosts/web)
target_link_libraries(web PUBLIC platform)

add_executable(rampiro hosts/web/main.cpp)
target_link_libraries(rampiro PRIVATE web game)
target_link_options(rampiro PRIVATE --bind --no-entry -sMODULARIZE -sEXPORT_ES6 -sENVIRONMENT=web -sFILESYSTEM=0
                                    -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB)
set_target_properties(rampiro PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${site}")

set(site_files)
macro(site_file file source)
    add_custom_command(OUTPUT "${site}/${file}" DEPENDS "${source}" ${ARGN} VERBATIM)
    list(APPEND site_files "${site}/${file}")
endmacro()

macro(site_copy file source)
    site_file("${file}" "${source}" COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${site}/${file}")
endmacro()

file(GLOB page CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/page/*")
foreach(source IN LISTS page RAMPIRO_MD5_SCRIPT)
    cmake_path(GET source FILENAME name)
    site_copy("${name}" "${source}")
endforeach()

foreach(module mainLoader main)
    site_copy("assets/modules/${module}.rmod" "${RAMPIRO_BAKED_ASSETS}/modules/${module}.rmod")
endforeach()

foreach(face Regular Bold Italic BoldItalic)
    set(font "RobotoCondensed-${face}")
    site_file("assets/fonts/${font}.woff2" "${RAMPIRO_BAKED_ASSETS}/fonts/${font}.ttf"
        COMMAND "${CMAKE_COMMAND}" -E copy "${RAMPIRO_BAKED_ASSETS}/fonts/${font}.ttf" .
        COMMAND "${RAMPIRO_WOFF2}" "${font}.ttf" > /dev/null 2>&1
        COMMAND "${CMAKE_COMMAND}" -E rename "${font}.woff2" "${site}/assets/fonts/${font}.woff2")
endforeach()

set(icon "${PROJECT_SOURCE_DIR}/assets/art/title/AppIcon.svg")
site_file(icon.png "${icon}" COMMAND "${RAMPIRO_BAKED_ASSETS}/../rampiro-bake" --preview "${icon}" "${site}/icon.png")

add_custom_target(site ALL DEPENDS rampiro ${site_files})
