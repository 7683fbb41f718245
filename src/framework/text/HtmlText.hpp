#pragma once

#include "framework/core/StaticOnly.hpp"
#include "platform/text/TextField.hpp"

#include <variant>

namespace rampiro {

/// A number, or hexadecimal digits.
using HtmlColor = std::variant<Color, std::string>;

/// What a call does not name is taken from HtmlText's defaults.
struct HtmlOptions {
    std::optional<TextField::AutoSize> autoSize;
    std::optional<bool> multiline;
    std::optional<bool> wordWrap;
    std::optional<bool> avoidSingleLineWordWrap;
    std::optional<bool> dontChangeTextField; ///< leaves the field's sizing and wrapping alone
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<HtmlColor> color;
    std::optional<std::string> link;
    std::optional<bool> linkIsEvent; ///< the link announces TextEvent::LINK instead of opening a page
    std::optional<int> size;
};

/// Sets a field's text and layout in one call. The text is HTML: pass whatever a player or a server wrote
/// through escapeMarkup() first.
class HtmlText : public StaticOnly<HtmlText> {
public:
    static constexpr int NO_SIZE = -1;

    static inline TextField::AutoSize autoSize = TextField::AutoSize::Left;
    static inline bool multiline = true;
    static inline bool wordWrap = true;
    static inline bool avoidSingleLineWordWrap = true;
    static inline bool dontChangeTextField = false;
    static inline bool bold = false;
    static inline bool italic = false;
    static inline std::optional<HtmlColor> color;
    static inline std::string link;
    static inline bool linkIsEvent = false;
    static inline int size = NO_SIZE;

    static void setText(TextField& field, std::string_view text = {}, const HtmlOptions& options = {});
    static std::string getHtmlString(std::string_view text, const HtmlOptions& options = {});
};

} // namespace rampiro
