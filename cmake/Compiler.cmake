set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")

# The tests, and all but the release build, compile their files in batches, in a third of the time. So the
# names in one target's anonymous namespaces must differ from file to file.
set(CMAKE_UNITY_BUILD_BATCH_SIZE 14)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

# Option sets are structs of which a caller names only the members that it cares about.
add_compile_options(-Wno-missing-field-initializers)

# A fused multiply-add rounds differently, and a replay must give the same time in every build.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 sees overlapping copies in any "text" + std::string (its bug 105329).
    add_compile_options(-Wno-restrict)
    # It also takes a source file in a unity build for a header.
    add_compile_options(-Wno-subobject-linkage)
endif()

if(RAMPIRO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(RAMPIRO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link
                        "-fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/tools/fuzz/unwatched.txt")
endif()
