/*
 * Reads and writes the module format and refuses a file that does not fit it. The constructors
 * check the signature, then the checksum, and only then let a Reader walk through the assets,
 * copying the names but leaving the asset bytes as views into the file. Module::write lays the
 * same fields down in the same order and seal puts the header before them, so a change to one side
 * needs the same change to the other.
 */
#include "platform/library/Module.hpp"

namespace rampiro {

// The file is the signature, a checksum of all that follows it, the root's name, the number of assets and
// the assets. Numbers are four bytes, lowest first; texts and bytes follow their length.
namespace {

constexpr std::string_view SIGNATURE = "RAMPIRO1";
constexpr std::size_t NUMBER_SIZE = 4;
constexpr std::uint32_t LARGEST_PICTURE_SIDE = 4096;

std::uint32_t numberAt(const char* bytes) {
    // The detour through unsigned char keeps bytes from 0x80 up from turning negative. The bytes
    // 2C 01 00 00 give 0x2C + 0x01 * 256 = 300.
    const auto byte = [bytes](int index) { return std::uint32_t{static_cast<unsigned char>(bytes[index])}; };
    return byte(0) | byte(1) << 8U | byte(2) << 16U | byte(3) << 24U;
}

/// FNV-1a over whole numbers instead of bytes, which keeps the main module's check out of the start-up time.
std::uint32_t checksum(std::string_view bytes) {
    constexpr std::uint32_t PRIME = 16777619;
    std::uint32_t sum = 2166136261;
    // Ten bytes are mixed in as two numbers and then two single bytes. The products wrap at 32
    // bits, as unsigned arithmetic does.
    for (; bytes.size() >= NUMBER_SIZE; bytes.remove_prefix(NUMBER_SIZE)) {
        sum = (sum ^ numberAt(bytes.data())) * PRIME;
    }
    for (const char byte : bytes) {
        sum = (sum ^ static_cast<unsigned char>(byte)) * PRIME;
    }
    return sum;
}

void appendNumber(std::string& file, std::size_t number) {
    for (std::size_t byte = 0; byte < NUMBER_SIZE; ++byte) {
        file += static_cast<char>(number >> (8 * byte) & 0xFFU);
    }
}

void appendBytes(std::string& file, std::string_view bytes) {
    appendNumber(file, bytes.size());
    file += bytes;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    std::string_view rest() const { return _rest; }
    std::uint32_t number() { return numberAt(take(NUMBER_SIZE).data()); }
    std::string_view bytes() { return take(number()); }

    std::string_view take(std::size_t count) {
        // Checked before anything is cut off, so a stated length beyond the end of the file ends
        // in DamagedModule instead of a shorter view.
        if (count > _rest.size()) {
            throw DamagedModule("the module is cut short");
        }
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

private:
    std::string_view _rest;
};

Asset readAsset(Reader& reader) {
    const std::uint32_t kind = reader.number();
    // The braces matter: they run the reader calls from left to right, which the order of the
    // fields in the file needs.
    Asset asset{static_cast<Asset::Kind>(kind), std::string(reader.bytes()), reader.number(), reader.number(),
                reader.bytes()};
    // The raw number is tested, since the one-byte Kind would turn 259 into 3, which is Text. The
    // test relies on Text being the last kind. A side of exactly 4096 passes.
    if (kind > static_cast<std::uint32_t>(Asset::Kind::Text) || asset.width > LARGEST_PICTURE_SIDE ||
        asset.height > LARGEST_PICTURE_SIDE) {
        throw DamagedModule("the module holds an asset that cannot be used");
    }
    return asset;
}

} // namespace

// The file moves to the heap before any view is taken of it, so the views hold when the Module
// itself is copied or moved.
Module::Module(std::string file) : Module(std::make_shared<const std::string>(std::move(file))) {}

Module::Module(std::shared_ptr<const void> owner, std::string_view file)
    : _owner(std::move(owner)), _size(file.size()) {
    if (!file.starts_with(SIGNATURE)) {
        throw DamagedModule("the file is not a module");
    }
    Reader reader(file.substr(SIGNATURE.size()));
    // The checksum is taken off first, so rest() is just the part that it covers.
    if (const std::uint32_t expected = reader.number(); expected != checksum(reader.rest())) {
        throw DamagedModule("the module is damaged");
    }
    _rootName = reader.bytes();
    for (std::uint32_t left = reader.number(); left > 0; --left) {
        _assets.push_back(readAsset(reader));
    }
}

std::string Module::write(std::string_view rootName, const std::vector<Asset>& assets) {
    std::string body;
    appendBytes(body, rootName);
    appendNumber(body, assets.size());
    for (const Asset& asset : assets) {
        appendNumber(body, static_cast<std::size_t>(asset.kind));
        appendBytes(body, asset.name);
        appendNumber(body, asset.width);
        appendNumber(body, asset.height);
        appendBytes(body, asset.bytes);
    }
    return seal(body);
}

std::string Module::seal(std::string_view body) {
    std::string file(SIGNATURE);
    appendNumber(file, checksum(body));
    return file.append(body);
}

} // namespace rampiro
