#pragma once

#include "platform/display/Stage.hpp"
#include "platform/host/Graphics.hpp"

namespace rampiro::native {

/// Draws a stage without whatever lies beneath a solid picture that fills it: the title scene under a track
/// is neither decoded nor painted. It walks the stage twice, first to find the topmost such picture.
class CoverCuller : private Surface {
public:
    /// The stage's pictures must be EncodedPictures.
    static void render(Stage& stage, Surface& surface);

private:
    explicit CoverCuller(Size stageSize) : _stageSize(stageSize) {}

    void drawPicture(Picture& picture, const Rectangle& part, const Rectangle& place,
                     const Paint& paint) override;
    void fillRectangle(const Rectangle& place, Color color, const Paint& paint) override;
    void drawText(std::string_view text, const Font& font, Color color, Point origin,
                  const Paint& paint) override;

    /// Counts a drawing.
    bool passesOn() { return _drawings++ >= _covered && _surface != nullptr; }
    bool fillsStage(const Rectangle& place, const Paint& paint) const;

    Size _stageSize;
    Surface* _surface = nullptr; ///< null during the first walk
    int _drawings = 0;
    int _covered = 0;
};

} // namespace rampiro::native
