# A libFuzzer program, fuzz-<name>, for each file in targets/, and a short run of each as a test.
rampiro_sources(shared fuzz/shared)
add_library(fuzzing OBJECT ${shared})
target_include_directories(fuzzing PUBLIC "${CMAKE_CURRENT_LIST_DIR}")
target_link_libraries(fuzzing PUBLIC race-rig robot)
target_compile_definitions(fuzzing PUBLIC RAMPIRO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_custom_target(fuzzers)

# The whole game is compiled once more for the fuzzers, and most of that time would go into these headers.
foreach(layer platform framework game native headless)
    target_precompile_headers(${layer} PRIVATE <algorithm> <functional> <map> <memory> <nlohmann/json.hpp>)
endforeach()

rampiro_sources(targets fuzz/targets)
foreach(source IN LISTS targets)
    cmake_path(GET source STEM name)
    add_executable(fuzz-${name} "${source}")
    target_link_libraries(fuzz-${name} PRIVATE fuzzing)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz-${name})
    add_test(NAME fuzz-${name} COMMAND "${CMAKE_CURRENT_LIST_DIR}/run" ${name})
endforeach()
