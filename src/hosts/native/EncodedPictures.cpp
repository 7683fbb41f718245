/*
 * Opens pictures as undecoded bytes with their size and opacity, and measures them by a trial
 * decode.
 */
#include "hosts/native/EncodedPictures.hpp"

#include "hosts/native/PictureDecoder.hpp"

namespace rampiro::native {

std::unique_ptr<Picture> EncodedPictures::open(SharedBytes encoded) {
    auto picture = std::make_unique<EncodedPicture>();
    picture->size = pictureSize(encoded.bytes);
    picture->opaque = picture->size && isOpaque(encoded.bytes);
    picture->file = std::move(encoded);
    return picture;
}

void EncodedPictures::measure(SharedBytes encoded, std::function<void(std::optional<Size>)> answer) {
    // A readable header is not enough here: the pixels must decode too.
    answer(decodePicture(encoded.bytes, 1) ? pictureSize(encoded.bytes) : std::nullopt);
}

} // namespace rampiro::native
