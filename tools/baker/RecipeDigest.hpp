#pragma once

#include <string_view>

namespace rampiro::baker {

/// A digest of the source code from which a recipe was compiled; the build writes its definition.
/// Throws std::out_of_range for a recipe that Recipes.cmake does not list.
std::string_view recipeDigest(std::string_view recipe);

} // namespace rampiro::baker
