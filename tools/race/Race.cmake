# The race engine without the game around it, and the tools that drive it.
find_package(CLI11 REQUIRED)

rampiro_layer(race-rig race)
target_link_libraries(race-rig PUBLIC game headless)

add_executable(race-trace race-trace/main.cpp)
target_link_libraries(race-trace PRIVATE race-rig CLI11::CLI11)

add_executable(record-replays recorder/main.cpp)
target_link_libraries(record-replays PRIVATE race-rig CLI11::CLI11)
