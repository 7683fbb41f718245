# Every source file in and below a folder of the calling CMakeLists.txt.
function(rampiro_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# rampiro_layer(<target> <folder>)
#
# Makes a library of the sources in <folder>, leaving out a program's main.cpp. Its headers are
# included as "<folder>/...", through a private folder of links: a target sees only the layers
# that it links, so an include that points the wrong way does not compile.
function(rampiro_layer target folder)
    rampiro_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})

    set(includes "${CMAKE_BINARY_DIR}/include/${target}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${includes}/${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" "${includes}/${folder}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${includes}")
endfunction()
