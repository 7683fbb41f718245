# The toolchain of the web preset: Debian's Emscripten, with the browser's own exceptions.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_FLAGS_INIT -fwasm-exceptions)

# Its optimiser looks for Debian's Node modules, which other builds of Node do not find by themselves.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
