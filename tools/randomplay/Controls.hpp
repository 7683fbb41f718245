#pragma once

#include "platform/display/Stage.hpp"

namespace rampiro::randomplay {

/// Everything that a person can see on the stage, containers included, from the back to the front.
std::vector<DisplayObject*> visibleObjects(Stage& stage);

/// Whether it is a button or an editable field, or listens for a touch by itself.
bool isControl(const DisplayObject& object);

/// A point at which a finger would land on the object; none when it is covered or off the stage.
std::optional<Point> pointOn(DisplayObject& object);

/// A point on the first of these that a finger can reach.
std::optional<Point> pointOnAny(Stage& stage, const std::vector<std::string_view>& names);

/// Its name and those of its containers, such as "mainContainer/home/settingsButton".
std::string pathOf(const DisplayObject& object);

} // namespace rampiro::randomplay
