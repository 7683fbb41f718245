# The programs of ./benchmark.
add_executable(tick-benchmark benchmark/tick/main.cpp)
target_link_libraries(tick-benchmark PRIVATE race-rig)
add_dependencies(tick-benchmark assets)

add_executable(server-benchmark benchmark/server/main.cpp)
target_link_libraries(server-benchmark PRIVATE server PkgConfig::SERVING)

# The virtual screen is the tests'.
if(RAMPIRO_TESTS)
    rampiro_layer(game-measures benchmark/game)
    target_link_libraries(game-measures PUBLIC desktop robot server test-support PkgConfig::SDL)

    # It borrows a few headers and links SDL alone, so that no library of the game's counts towards its memory.
    add_executable(bare-loop benchmark/bare/main.cpp)
    target_include_directories(bare-loop PRIVATE . ../src)
    pkg_check_modules(BARE_SDL REQUIRED IMPORTED_TARGET sdl2)
    target_link_libraries(bare-loop PRIVATE PkgConfig::BARE_SDL)

    add_executable(game-benchmark benchmark/game/main.cpp)
    target_link_libraries(game-benchmark PRIVATE game-measures)
    add_dependencies(game-benchmark bare-loop rampiro)
endif()
