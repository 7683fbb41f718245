#pragma once

#include "platform/display/Stage.hpp"
#include "platform/host/Graphics.hpp"

namespace rampiro::native {

/// Draws a stage without whatever lies beneath a solid picture that fills it: the title scene under a track
/// is neither decoded nor painted. It walks the stage twice, first to find the topmost such picture.
class CoverCuller : private Surface {
public:
    /// Makes the first walk. The stage's pictures must be EncodedPictures, and it must not change from now
    /// on.
    explicit CoverCuller(Stage& stage);

    /// Whether there is such a picture.
    bool isCovered() const { return _covered.has_value(); }

    void render(Surface& surface);

private:
    void drawPicture(Picture& picture, const Rectangle& part, const Rectangle& place,
                     const Paint& paint) override;
    void fillRectangle(const Rectangle& place, Color color, const Paint& paint) override;
    void drawText(std::string_view text, const Font& font, Color color, Point origin,
                  const Paint& paint) override;

    /// Counts a drawing.
    bool passesOn() { return _drawings++ >= _covered.value_or(0) && _surface != nullptr; }
    bool fillsStage(const Rectangle& place, const Paint& paint) const;

    Stage& _stage;
    Surface* _surface = nullptr; ///< null during the first walk
    int _drawings = 0;
    std::optional<int> _covered; ///< how many drawings lie beneath the picture
};

} // namespace rampiro::native
