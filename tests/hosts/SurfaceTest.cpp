/*
 * Draws on a small headless stage and reads pixels back to check slicing, covering, stretching and
 * turning of pictures. The pictures are generated pixel by pixel, encoded as WebP and opened
 * through the host's decoder, so they take the same way as a file. Further tests give the decoder
 * damaged or oversized files and compare the drawn width of a text with its measured width.
 * Comparisons of colours and widths allow a small tolerance for rounding.
 */
#include "hosts/native/PictureDecoder.hpp"
#include "hosts/native/TtfFonts.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "support/HeadlessTest.hpp"

#include <webp/encode.h>

namespace rampiro {
namespace {

constexpr Color WHITE = 0xFFFFFF;

// The white background makes transparency measurable: the less a picture covers, the nearer a
// pixel stays to 255.
class Drawing : public HeadlessTest {
protected:
    Drawing() : HeadlessTest({.stageSize = {200, 200}}) {
        stage.addChild(std::make_shared<Shape>(stage.size(), WHITE));
    }

    /// 40 x 40, with twice the pixels, each 0xAARRGGBB.
    Bitmap& addPicture(const std::function<std::uint32_t(int x, int y)>& pixel) {
        constexpr int SIDE = 80;
        std::vector<std::uint32_t> pixels;
        pixels.reserve(SIDE * SIDE);
        for (int index = 0; index < SIDE * SIDE; ++index) {
            pixels.push_back(pixel(index % SIDE, index / SIDE));
        }
        std::uint8_t* bytes = nullptr;
        // The encoder wants the bytes as blue, green, red, alpha, which is how a 0xAARRGGBB word
        // lies in memory on a little-endian machine. Lossless encoding keeps compression errors
        // out of the colours compared later.
        const std::size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<std::uint8_t*>(pixels.data()), SIDE,
                                                        SIDE, SIDE * sizeof(Color), &bytes);
        // The encoder allocated the bytes, so WebPFree has to release them. The view beside the
        // owner points into the same memory.
        const SharedBytes file{std::shared_ptr<void>(bytes, WebPFree),
                               {reinterpret_cast<char*>(bytes), size}};
        const auto bitmap = std::make_shared<Bitmap>(
            std::make_shared<BitmapData>(host.runtime().host().pictures.open(file), Size{40, 40}));
        stage.addChild(bitmap);
        // The stage keeps the bitmap alive, so the reference is good until the picture is removed
        // from it.
        return *bitmap;
    }

    /// The lowest and the highest amount of green in a square.
    std::pair<Color, Color> greensBetween(int first, int last) {
        // The set is sorted, so its ends are the extremes. It must not be empty, hence first may
        // not exceed last.
        std::set<Color> greens;
        for (int y = first; y <= last; ++y) {
            for (int x = first; x <= last; ++x) {
                // Half a unit is added to sample the middle of a pixel, and the shift by 8 brings
                // green down from 0xRRGGBB.
                greens.insert(host.pixelAt({x + 0.5, y + 0.5}) >> 8U & 0xFFU);
            }
        }
        return {*greens.begin(), *greens.rbegin()};
    }
};

TEST_F(Drawing, SlicesMeetWithoutSeamsOrOverlaps) {
    // Black with alpha 0x80 over white leaves 255 - 128 = 127. Where two slices overlapped it
    // would be about 63, and a gap would be lighter than 127.
    Bitmap& panel = addPicture([](int, int) { return 0x80000000; });
    panel.setSlice(9);
    panel.setPosition({10.5, 10.3});
    panel.setWidth(151.3);
    panel.setHeight(150.7);

    // The panel reaches from 10.5 to 161.8 across and from 10.3 to 161 down, so pixels 11 to 160
    // lie wholly inside it.
    const auto [darkest, lightest] = greensBetween(11, 160);
    EXPECT_NEAR(darkest, 127, 3);
    EXPECT_NEAR(lightest, 127, 3);
}

TEST_F(Drawing, OnlyASolidPictureThatFillsTheStageHidesWhatIsBeneath) {
    struct Case {
        std::uint32_t pixel;
        double alpha;
        double side;
        Color green;
    };
    // An opaque cover shows its own green, 0x40. Half transparency, whether in the pixels or in
    // the object, lets half of the white through, and a cover 190 wide does not reach pixel 199,
    // which stays white.
    const Case cases[] = {{0xFF004000, 1, 200, 0x40},
                          {0x80000000, 1, 200, 127},
                          {0xFF000000, 0.5, 200, 127},
                          {0xFF000000, 1, 190, 255}};
    for (const Case& each : cases) {
        Bitmap& cover = addPicture([&](int, int) { return each.pixel; });
        cover.setAlpha(each.alpha);
        cover.setWidth(each.side);
        cover.setHeight(200);
        EXPECT_NEAR(greensBetween(199, 199).first, each.green, 3);
        stage.removeChild(cover);
    }
}

TEST_F(Drawing, AStretchedEdgeHasNoDarkFringe) {
    // The transparent pixels are black. If scaling mixed their colour into the white rim, grey
    // would show on the white stage.
    Bitmap& disc = addPicture([](int x, int y) { return std::hypot(x - 40, y - 40) < 30 ? 0xFFFFFFFF : 0; });
    disc.setWidth(173);
    disc.setHeight(173);
    EXPECT_GE(greensBetween(0, 199).first, 250);
}

TEST_F(Drawing, TurnedAndMirroredPicturesLandWhereTheirMatrixSays) {
    constexpr Color RED = 0xFF0000;
    // Pixel 40 is unit 20 of the picture, so only its top right quarter is red: (30, 10) is red,
    // (10, 10) and (30, 30) are black. Mapping these points with localToGlobal compares the
    // drawing with the matrix.
    Bitmap& picture = addPicture([](int x, int y) { return 0xFF000000 | (x >= 40 && y < 40 ? RED : 0); });
    picture.setPosition({100, 100});
    for (const double mirror : {1.5, -1.5}) {
        for (const double degrees : {0, 35, 90, 180, -120}) {
            picture.setScaleX(mirror);
            picture.setRotation(degrees);
            EXPECT_NEAR(host.pixelAt(picture.localToGlobal({30, 10})) >> 16U, 255, 4)
                << mirror << " " << degrees;
            EXPECT_NEAR(host.pixelAt(picture.localToGlobal({10, 10})) >> 16U, 0, 4)
                << mirror << " " << degrees;
            EXPECT_NEAR(host.pixelAt(picture.localToGlobal({30, 30})) >> 16U, 0, 4)
                << mirror << " " << degrees;
        }
    }
}

TEST_F(Drawing, PicturesFromOutsideAreCheckedBeforeTheyAreDecoded) {
    using namespace std::string_view_literals;
    const auto measure = [&](std::string_view file) {
        std::optional<Size> size;
        // The answer comes through a callback, and size is returned straight after the call, so
        // the host has to answer before measure returns.
        host.runtime().host().pictures.measure({{}, file}, [&](auto answer) { size = answer; });
        return size;
    };
    // The sv suffix keeps the zero bytes; an ordinary C string would end at the first one.
    EXPECT_EQ(measure("GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv),
              (Size{1, 1}));
    for (const auto file :
         {""sv, "<svg/>"sv, "RIFF"sv, "\xFF\xD8\xFF\xC0"sv, "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1"sv,
          "GIF89a\xFF\x7F\xFF\x7F\x80\0\0\0\0\0\xFF\xFF\xFF,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv}) {
        EXPECT_EQ(measure(file), std::nullopt);
    }

    // The same file, with a frame of 1 x 1 and of 5000 x 1, behind an extension block.
    const std::string start("GIF89a\1\0\1\0\x80\0\0\0\0\0\xFF\xFF\xFF!\xF9\4\1\0\0\0\0,\0\0\0\0"sv);
    const std::string end("\1\0\0\2\2D\1\0;"sv);
    // The header says 1 x 1 in both files, so looking at it alone would let the wide frame pass.
    // The width has its low byte first: 0x88, 0x13 is 0x1388, or 5000.
    EXPECT_EQ(native::pictureSize(start + std::string("\1\0"sv) + end), (Size{1, 1}));
    EXPECT_EQ(native::pictureSize(start + "\x88\x13" + end), std::nullopt);
}

TEST(Lettering, TextIsDrawnAsWideAsItIsMeasuredAtEverySize) {
    native::TtfFonts fonts;
    const std::string text = "Hold a finger down, lift it before the curve: AVATAR 01:23.456 più";
    for (const double size : {9.0, 13.375, 16.0, 27.5, 64.0}) {
        for (const bool bold : {false, true}) {
            const Font font{size, bold};
            EXPECT_NEAR(fonts.rasterise(text, font).pixels->w, fonts.advance(text, font), 2) << size;
        }
    }
}

} // namespace
} // namespace rampiro
