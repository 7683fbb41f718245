#pragma once

#include <string>
#include <vector>

namespace rampiro::baker {

/// A value that changes with time, written as one number or as "seconds:value" points in rising order:
/// "0:0 0.1:1 2:0". It eases from point to point and stays level before the first and after the last.
class Envelope {
public:
    /// Throws when the text is neither form.
    explicit Envelope(const std::string& text);

    double at(double seconds) const;

private:
    struct Point {
        double seconds;
        double value;
    };

    std::vector<Point> _points;
};

} // namespace rampiro::baker
