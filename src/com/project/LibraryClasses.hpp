#pragma once

namespace rampiro {

class Library;

/// Gives the library every class that the layouts place, apart from the roots.
void registerLibraryClasses(Library& library);

} // namespace rampiro
