# The library `server`, which the desktop game also runs inside itself, and the program `rampiro-server`.
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SERVING REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib libmd libsodium pugixml sqlite3)

rampiro_layer(server server)
target_link_libraries(server PRIVATE platform PkgConfig::SERVING Threads::Threads)

add_executable(rampiro-server server/main.cpp)
target_link_libraries(rampiro-server PRIVATE server CLI11::CLI11)
target_compile_options(rampiro-server PRIVATE -O0) # nothing but option parsing, which is slow to optimise
