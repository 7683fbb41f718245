/*
 * Bakes small asset trees in a temporary folder and looks at the module files that come out. A
 * test puts in sources and bakes them, which runs the jobs through a cache on disk, checks the
 * assets and writes the modules; then it reads names, sizes or pixels back. The progress lines
 * tell which jobs ran, which is how the tests see the cache at work.
 */
#include "baker/Oven.hpp"
#include "baker/Packing.hpp"
#include "baker/Recipes.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

namespace rampiro::baker {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;

std::string svg(const std::string& content, const std::string& size = R"(width="10" height="6")") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + size + ">" + content + "</svg>";
}

class Baker : public testing::Test {
protected:
    // The tests of one process use the same folder, so what one left behind would be baked into
    // the next.
    void TearDown() override { fs::remove_all(_folder); }

    void put(const Path& file, const std::string& text) { writeFile(_folder / "assets" / file, text); }

    /// Returns the progress lines.
    std::string bake() {
        std::ostringstream progress;
        // The Cache is new each time, so a later bake knows only what an earlier one left on disk.
        Cache cache(_folder / "cache");
        const BakedAssets assets = runJobs(allJobs(_folder / "assets"), cache, progress);
        // A mistake found here throws before any module is written.
        checkAssets(assets);
        writeModules(assets, _folder);
        return progress.str();
    }

    std::vector<std::string> contentOf(const std::string& name) {
        const Module module(readFile(moduleFile(_folder, name)));
        std::vector<std::string> content{module.rootName()};
        for (const Asset& asset : module.assets()) {
            const std::string size = " " + std::to_string(asset.width) + "x" + std::to_string(asset.height);
            content.push_back(asset.name + (asset.width > 0 ? size : ""));
        }
        return content;
    }

    Image picture(const std::string& name) {
        const Module module(readFile(moduleFile(_folder, MAIN_MODULE)));
        return Image::fromWebp(std::ranges::find(module.assets(), name, &Asset::name)->bytes);
    }

    const Path _folder = fs::temp_directory_path() / ("rampiro-baker-test-" + std::to_string(getpid()));
};

TEST_F(Baker, SourcesGoToTheirModulesAndSharedPiecesToNone) {
    for (const Path file :
         {"ui/Panel", "loader/Bar", "ui/_piece", "_pieces/Bolt", "scenery/Oak", "cars/Car7"}) {
        // The slash binds tighter than +=, so the suffix lands on the joined path: ui/Panel
        // becomes art/ui/Panel.svg.
        put("art" / file += ".svg", svg(""));
    }
    put("layouts/loader.xml", R"(<layouts><symbol><picture source="Bar"/></symbol></layouts>)");
    put("layouts/home.xml", "<layouts/>");
    put("replays/track12.txt", "# none");
    bake();

    EXPECT_THAT(contentOf("mainLoader"), ElementsAre("MainLoader", "Bar 10x6", "layouts/loader.xml"));
    // The one drawing Car7 yields two pictures. Panel is listed with its declared 10x6, although
    // its picture has twice the pixels each way.
    EXPECT_THAT(contentOf("main"), ElementsAre("Main", "Panel 10x6", "CarLarge7 20x12", "CarSkin7 22x44",
                                               "layouts/home.xml", "Track12Replays"));
    EXPECT_THAT(contentOf("track3"), ElementsAre("ContestTrack3"));
}

TEST_F(Baker, PicturesHaveTwiceThePixelsAndKeepTheirTranslucency) {
    put("art/Glass.svg", svg(R"(<rect width="10" height="6" fill="red" opacity="0.4"/>)"));
    bake();
    EXPECT_EQ(picture("Glass").width(), 20);
    // An opacity of 0.4 gives 0.4 * 255 = 102 = 0x66, in the alpha and also in the red, which is
    // multiplied by it.
    EXPECT_EQ(picture("Glass").pixels().back(), 0x66660000U);
}

TEST_F(Baker, ARacingCarPointsUpAndLosesItsFineDetail) {
    put("art/cars/Car1.svg", svg(R"(<rect width="10" height="6" fill="blue"/>
                                    <rect x="5" width="5" height="6" fill="red"/>
                                    <rect class="large-only" width="10" height="6"/>)"));
    bake();
    // The drawing is blue on the left and red on the right, so red first and blue last mean a
    // quarter turn that brings the right end to the top. The large-only rectangle has no fill,
    // which SVG paints black; had it stayed, it would cover both colours.
    EXPECT_EQ(picture("CarSkin1").pixels().front(), RED);
    EXPECT_EQ(picture("CarSkin1").pixels().back(), BLUE);
}

TEST_F(Baker, OnlyWhatAChangeReachesIsBakedAgain) {
    put("art/_paint.svg", svg(R"(<rect width="10" height="6" fill="red"/>)"));
    put("art/ui/_frame.svg", svg(R"(<xi:include href="../_paint.svg"/>)"));
    put("art/ui/Framed.svg", svg(R"(<xi:include href="_frame.svg"/>)"));
    put("art/ui/Plain.svg", svg(""));
    bake();
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // The module is dated back an hour, so that a needless rewrite would show as a newer time.
    fs::last_write_time(moduleFile(_folder, MAIN_MODULE), longAgo);

    EXPECT_EQ(bake(), "");
    EXPECT_LE(fs::last_write_time(moduleFile(_folder, MAIN_MODULE)), longAgo);

    put("art/_paint.svg", svg(R"(<rect width="10" height="6" fill="blue"/>)"));
    // Framed reaches the paint only through _frame, so the change has to be followed through two
    // includes.
    EXPECT_THAT(bake(), AllOf(HasSubstr("Framed"), Not(HasSubstr("Plain"))));
    EXPECT_EQ(picture("Framed").pixels().front(), BLUE);
}

TEST_F(Baker, ADamagedCacheEntryIsBakedAgain) {
    put("art/Plain.svg", svg(""));
    bake();
    // The entry is still there under its name, but its mere presence must not count once it is cut
    // short.
    fs::resize_file(listFiles(_folder / "cache").at(0), 20);
    EXPECT_THAT(bake(), HasSubstr("Plain"));
}

TEST_F(Baker, MistakesInTheSourcesAreNamed) {
    struct Case {
        const char* file;
        std::string text;
        const char* message;
    };
    // Good belongs to the main module throughout, so the loader may not use it, and a second file
    // of that name in another folder clashes with it.
    const Case cases[] = {
        {"layouts/a.xml", "<layouts>\n<symbol>\n</layouts>", "layouts/a.xml:3"},
        {"layouts/a.xml", R"(<layouts><picture source="Good" phone.source="Typo"/></layouts>)", "\"Typo\""},
        {"layouts/loader.xml", R"(<layouts><picture source="Good"/></layouts>)", "in module mainLoader"},
        {"art/more/Good.svg", svg(""), "two assets are named \"Good\""},
        {"art/A.svg", svg(R"(<xi:include href="_gone.svg"/>)"), "_gone.svg"},
        {"art/A.svg", svg(R"(<xi:include href="A.svg"/>)"), "includes itself"},
        {"art/A.svg", svg("", ""), "has no width and height"},
    };
    put("art/Good.svg", svg(""));
    for (const auto& [file, text, message] : cases) {
        put(file, text);
        EXPECT_THAT([&] { bake(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
        // Each mistake is taken away again, so that the next bake fails for its own reason.
        fs::remove(_folder / "assets" / file);
    }
}

} // namespace
} // namespace rampiro::baker
