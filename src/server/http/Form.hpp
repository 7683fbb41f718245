#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace rampiro::server {

/// The fields of a form-encoded body. A field can be read only through a check of its range: each reader
/// throws Refusal when the field is missing or fails it.
class Form {
public:
    static constexpr int LONGEST_RACE_MS = 3'600'000;

    explicit Form(std::string_view body = {});

    bool has(const std::string& name) const { return _fields.contains(name); }

    template <class Integer>
    Integer integer(const std::string& name, Integer lowest, Integer highest) const {
        return static_cast<Integer>(wholeNumber(name, lowest, highest));
    }

    int integerAmong(const std::string& name, std::initializer_list<int> choices) const;
    const std::string& textAmong(const std::string& name,
                                 std::initializer_list<std::string_view> choices) const;
    bool boolean(const std::string& name) const;

    /// Well-formed UTF-8 without control characters. The lengths count characters.
    const std::string& text(const std::string& name, std::size_t shortest, std::size_t longest) const;

    int raceTime(const std::string& name) const { return integer(name, 1, LONGEST_RACE_MS); }

    /// A replay in its compact form, of a race no longer than the longest.
    const std::string& replay(const std::string& name) const;

private:
    const std::string& field(const std::string& name) const;
    std::int64_t wholeNumber(const std::string& name, std::int64_t lowest, std::int64_t highest) const;

    std::map<std::string, std::string> _fields;
};

} // namespace rampiro::server
