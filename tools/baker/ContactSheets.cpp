/*
 * Draws numbered grids of the baked pictures, so that they can be looked over together. The
 * modules are read back from the output folder, so they must have been written before. For each
 * sheet, the pictures that match a block's pattern are collected and sorted, the heights of the
 * blocks are added up, and the blocks are drawn one below the other.
 */
#include "baker/ContactSheets.hpp"

#include "baker/media/Image.hpp"
#include "platform/library/Module.hpp"

#include <algorithm>
#include <regex>

namespace rampiro::baker {

namespace {

constexpr int GAP = 12;
constexpr int CAPTION_HEIGHT = 22;
constexpr double CAPTION_SIZE = 15;

/// One grid of pictures.
struct Block {
    const char* names; ///< a regular expression
    int columns;
    int cellWidth;
    int cellHeight;

    // Each column brings the gap to its right, and the last term is the gap at the left edge:
    // three columns of 640 need 3 * 652 + 12 = 1968.
    int width() const { return columns * (cellWidth + GAP) + GAP; }
    int rowHeight() const { return cellHeight + CAPTION_HEIGHT + GAP; }
};

struct Sheet {
    const char* file;
    std::vector<Block> blocks;
};

const Sheet SHEETS[] = {
    {"tracks.png", {{R"(TrackBitmap\d+)", 3, 640, 400}, {R"(Contest\w*Bitmap\d*)", 3, 640, 400}}},
    {"previews.png", {{R"(Track\d+Preview)", 6, 240, 148}, {R"(ContestTrack\d+Preview)", 6, 240, 148}}},
    {"cars.png",
     {{R"(CarLarge\d+)", 4, 400, 200}, {R"(CarSkin\d+)", 24, 22, 44}, {R"(CarSkin\d+)", 24, 44, 88}}},
};

/// In the order of their numbers: among names that differ only there, the shorter has the lower one.
std::vector<Asset> picturesOf(const Block& block, const std::vector<Module>& modules) {
    // The pattern has to match the whole name, so a name that merely contains a match is left out.
    const std::regex names(block.names);
    std::vector<Asset> pictures;
    for (const Module& module : modules) {
        std::ranges::copy_if(module.assets(), std::back_inserter(pictures), [&](const Asset& asset) {
            return asset.kind == Asset::Kind::Picture && std::regex_match(asset.name, names);
        });
    }
    std::ranges::sort(pictures, {},
                      [](const Asset& asset) { return std::pair(asset.name.size(), asset.name); });
    return pictures;
}

int heightOf(const Block& block, const std::vector<Asset>& pictures) {
    // Rounds up to whole rows: 7 pictures in 3 columns take 3 rows. A block without pictures takes
    // no height.
    return (static_cast<int>(pictures.size()) + block.columns - 1) / block.columns * block.rowHeight();
}

void drawBlock(cairo_t* canvas, const Block& block, const std::vector<Asset>& pictures) {
    for (int index = 0; const Asset& picture : pictures) {
        // With 3 columns of 640 by 400, index 4 falls in the second column of the second row, at x
        // 664 and y 446. The index goes up only in the caption, so captions count from 1 and give
        // the place in the block, not the number in the name.
        const int x = GAP + index % block.columns * (block.cellWidth + GAP);
        const int y = GAP + index / block.columns * block.rowHeight();
        Image::fromWebp(picture.bytes).draw(canvas, x, y, block.cellWidth, block.cellHeight);
        cairo_move_to(canvas, x, y + block.cellHeight + CAPTION_SIZE);
        cairo_show_text(canvas, std::to_string(++index).c_str());
    }
}

Image drawSheet(const Sheet& sheet, const std::vector<Module>& modules) {
    // The image needs its size before anything can be drawn, so one pass measures the blocks and a
    // second one draws them.
    int width = 0;
    int height = GAP;
    for (const Block& block : sheet.blocks) {
        width = std::max(width, block.width());
        height += heightOf(block, picturesOf(block, modules));
    }
    Image image(width, height);
    const Canvas canvas = image.canvas();
    constexpr double ROAD_GREY = 0.19;
    cairo_set_source_rgb(canvas, ROAD_GREY, ROAD_GREY, ROAD_GREY);
    cairo_paint(canvas);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_set_font_size(canvas, CAPTION_SIZE);
    for (const Block& block : sheet.blocks) {
        const std::vector<Asset> pictures = picturesOf(block, modules);
        drawBlock(canvas, block, pictures);
        // Moves the origin below this block by the height measured for it, so drawBlock can place
        // each block as if it were the first.
        cairo_translate(canvas, 0, heightOf(block, pictures));
    }
    return image;
}

} // namespace

void writeContactSheets(const Path& output, const Path& folder) {
    std::vector<Module> modules;
    for (const Path& file : listFiles(output / "modules", '.' + std::string(Module::EXTENSION))) {
        modules.emplace_back(readFile(file));
    }
    for (const Sheet& sheet : SHEETS) {
        writeFile(folder / sheet.file, drawSheet(sheet, modules).toPng());
    }
}

} // namespace rampiro::baker
