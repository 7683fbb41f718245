# The code that decides what each recipe makes, as patterns from the repository's root. A digest of it is
# compiled into the baker, so that a change to a recipe bakes its assets again, and no others.
set(recipes data picture)
set(data_code tools/baker/DataRecipe.*)
set(picture_code tools/baker/picture/* tools/baker/media/*)
list(APPEND recipes sound)
set(sound_code tools/baker/sound/*)
list(APPEND recipes track)
set(track_code tools/baker/track/* tools/baker/media/*)

foreach(recipe IN LISTS recipes)
    list(TRANSFORM ${recipe}_code PREPEND "${PROJECT_SOURCE_DIR}/")
    file(GLOB_RECURSE ${recipe}_files "${PROJECT_SOURCE_DIR}/tools/baker/Job.hpp" ${${recipe}_code})
    list(APPEND recipe_files ${${recipe}_files})
endforeach()

# Run as a script, this file writes the definition of recipeDigest() to OUTPUT.
if(CMAKE_SCRIPT_MODE_FILE)
    foreach(recipe IN LISTS recipes)
        set(digests "")
        foreach(source IN LISTS ${recipe}_files)
            file(SHA256 "${source}" digest)
            string(APPEND digests ${digest})
        endforeach()
        string(SHA256 digest "${digests}")
        string(APPEND rows "        {\"${recipe}\", \"${digest}\"},\n")
    endforeach()
    file(WRITE "${OUTPUT}" "#include \"baker/RecipeDigest.hpp\"

#include <map>

std::string_view rampiro::baker::recipeDigest(std::string_view recipe) {
    static const std::map<std::string_view, std::string_view> digests = {
${rows}    };
    return digests.at(recipe);
}
")
endif()
