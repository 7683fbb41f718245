#pragma once

#include "platform/data/Xml.hpp"

#include <memory>

namespace rampiro {

class DisplayObject;

/// What a loading brought. At most one member is filled, and none for a loading that failed.
struct LoadingContent {
    std::optional<Xml> xml;                ///< a text reply; JSON arrives as one text node
    std::shared_ptr<DisplayObject> object; ///< a Bitmap, or a module's root
    std::vector<LoadingContent> members;   ///< of a group, in its order

    /// The reply without the white space around it, or its markup.
    std::string text() const { return xml ? xml->toString() : std::string(); }
};

} // namespace rampiro
