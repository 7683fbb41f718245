#pragma once

#include "server/Moment.hpp"
#include "server/storage/Database.hpp"

namespace rampiro::server {

/// Enters the main module's recorded races in the charts under three robots' names, one for each pace, so
/// that there is always somebody to challenge. Does nothing when they are in already, and replaces them when
/// the module's have changed. Throws when the module cannot be read.
void enterBuiltInRaces(Database& database, const std::filesystem::path& mainModule, Moment now);

} // namespace rampiro::server
