#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rampiro {

/// One named thing in a module.
struct Asset {
    enum class Kind : std::uint8_t {
        Picture, ///< WebP, with twice the pixels of its logical size
        Sound,   ///< Ogg Vorbis
        Layout,  ///< XML: a <layouts> element of symbols (docs/layouts.md)
        Text,    ///< UTF-8: track configurations and recorded races
    };

    Kind kind = Kind::Text;
    std::string name;
    std::uint32_t width = 0; ///< logical size of a picture, in stage units
    std::uint32_t height = 0;
    std::string_view bytes;
};

/// Says why a file is not a module, in words fit for the player.
class DamagedModule : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One file of data: the name of a root symbol and the assets that go with it. It holds no code, so
/// nothing that is downloaded ever runs. The assets' bytes point into the module and live as long as it.
class Module {
public:
    static constexpr std::string_view EXTENSION = "rmod";

    /// Takes over a whole file. Throws DamagedModule when it is cut short, altered or something else.
    explicit Module(std::string file);

    /// The same for a file that lies in memory already, and that `owner` keeps there.
    Module(std::shared_ptr<const void> owner, std::string_view file);

    static std::string write(std::string_view rootName, const std::vector<Asset>& assets);

    /// Puts the signature and the checksum in front.
    static std::string seal(std::string_view body);

    const std::string& rootName() const { return _rootName; }
    const std::vector<Asset>& assets() const { return _assets; }
    std::size_t size() const { return _size; }

private:
    explicit Module(const std::shared_ptr<const std::string>& file) : Module(file, *file) {}

    std::shared_ptr<const void> _owner;
    std::size_t _size;
    std::string _rootName;
    std::vector<Asset> _assets;
};

} // namespace rampiro
