#pragma once

#include "platform/host/Graphics.hpp"

#include <vector>

namespace rampiro {

struct TextFormat {
    Font font;
    Color color = 0xFFFFFF;
    bool underline = false;
    std::string link;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// Decodes UTF-8 for showing: every kind of line ending becomes '\n', a tab a blank, and other control
/// characters are dropped.
std::u32string printableCharacters(std::string_view text);

/// Characters, each with its format. Offsets count characters, not bytes, and a line break is '\n'.
class RichText {
public:
    /// Reads <b>, <i>, <u>, <font size color>, <a href>, <p>, <br> and entities. Other tags are dropped, and
    /// whatever is not a whole tag or entity stays as text.
    static RichText fromHtml(std::string_view html, const TextFormat& base);

    /// Marks up whatever differs from the base format.
    std::string toHtml(const TextFormat& base) const;

    const std::u32string& characters() const { return _characters; }
    std::size_t size() const { return _characters.size(); }
    const TextFormat& formatAt(std::size_t offset) const { return *_formats[offset]; }

    /// Where the format that holds at `begin` ends, at `limit` at the latest.
    std::size_t runEnd(std::size_t begin, std::size_t limit) const;

    /// Offsets beyond the text mean its end.
    void replace(std::size_t begin, std::size_t end, std::u32string_view text, const TextFormat& format);
    void append(std::u32string_view text, const TextFormat& format) { replace(size(), size(), text, format); }
    void reformat(std::size_t begin, std::size_t end, const std::function<void(TextFormat&)>& change);

    friend bool operator==(const RichText& a, const RichText& b);

private:
    std::u32string _characters;
    std::vector<std::shared_ptr<const TextFormat>> _formats;
};

} // namespace rampiro
