/*
 * Lays out a folder's PNG pictures in a grid on one sheet, with the file's name without its
 * extension under each. The first picture sets the scale and the row height for all, so the
 * pictures should share one size. Each is read just before it is drawn, which keeps few of them in
 * memory.
 */
#include "sheets/ContactSheet.hpp"

#include "baker/media/Files.hpp"
#include "baker/media/Image.hpp"

namespace rampiro::sheets {

namespace {

constexpr int COLUMNS = 4;
constexpr int CELL_WIDTH = 512;
constexpr int GAP = 12;
constexpr int CAPTION_SIZE = 16;

using Picture = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Picture readPng(const std::filesystem::path& file) {
    return {cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy};
}

void drawScaled(cairo_t* canvas, const Picture& picture, double x, double y, double scale) {
    // The captions need the canvas as it was before, unscaled and with the white source.
    const baker::SavedState saved(canvas);
    cairo_translate(canvas, x, y);
    cairo_scale(canvas, scale, scale);
    cairo_set_source_surface(canvas, picture.get(), 0, 0);
    cairo_paint(canvas);
}

} // namespace

void writeContactSheet(const std::filesystem::path& folder, const std::filesystem::path& sheet) {
    const auto files = baker::listFiles(folder, ".png");
    // An empty folder ends here, as at() throws std::out_of_range.
    const Picture first = readPng(files.at(0));
    // A first picture of 1024 by 768 gives a scale of 0.5, cells 384 high and rows of 384 + 16 +
    // 12 = 412.
    const double scale = static_cast<double>(CELL_WIDTH) / cairo_image_surface_get_width(first.get());
    const int cellHeight = static_cast<int>(cairo_image_surface_get_height(first.get()) * scale);
    const int rowHeight = cellHeight + CAPTION_SIZE + GAP;
    // Rounds up, so that 9 files get 3 rows.
    const int rows = (static_cast<int>(files.size()) + COLUMNS - 1) / COLUMNS;

    baker::Image image(COLUMNS * (CELL_WIDTH + GAP) + GAP, rows * rowHeight + GAP);
    const baker::Canvas canvas = image.canvas();
    // Fills the background before the source turns white for the captions.
    cairo_paint(canvas);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_set_font_size(canvas, CAPTION_SIZE);
    for (int index = 0; const auto& file : files) {
        const int x = GAP + index % COLUMNS * (CELL_WIDTH + GAP);
        const int y = GAP + index / COLUMNS * rowHeight;
        drawScaled(canvas, readPng(file), x, y, scale);
        // Text is placed by its baseline, so descenders reach into the gap below.
        cairo_move_to(canvas, x, y + cellHeight + CAPTION_SIZE);
        cairo_show_text(canvas, file.stem().c_str());
        ++index;
    }
    baker::writeFile(sheet, image.toPng());
}

} // namespace rampiro::sheets
