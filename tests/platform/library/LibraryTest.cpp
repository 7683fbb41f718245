/*
 * Packs a layout and a text into a module, launches it and checks what is built on the stage, and
 * that damaged or unbuildable modules are refused. The root symbol is named when the module is
 * written, and launching makes it the stage's first child.
 */
#include "platform/core/Runtime.hpp"
#include "platform/display/Timeline.hpp"
#include "support/HeadlessTest.hpp"

#include <gmock/gmock.h>

namespace rampiro {
namespace {

using Libraries = HeadlessTest;

// Panel has one part for tablets and one for everything else, and its place differs on a phone.
// Endless contains itself, so building it could never finish.
constexpr std::string_view LAYOUTS = R"(<layouts>
  <symbol name="Root"><instance name="panel" symbol="Panel" x="5" phone.x="9"/></symbol>
  <symbol name="Panel"><group name="wide" only="tablet"/><group name="narrow" except="tablet"/></symbol>
  <symbol name="Endless"><instance symbol="Endless"/></symbol>
</layouts>)";

struct Panel : Sprite {
    // The findings are taken inside the constructor, because the test is about what already exists
    // at that moment. Read later, they would not show the order of building.
    explicit Panel(const Placement& placement)
        : Sprite(placement),
          seen(name() + " at " + std::to_string(static_cast<int>(x())) + " with " + getChildAt(0).name()),
          onStage(stage() != nullptr) {}

    std::string seen;
    bool onStage;
};

std::string moduleWithRoot(std::string_view root) {
    return Module::write(root, {{.kind = Asset::Kind::Layout, .name = "all", .bytes = LAYOUTS},
                                {.kind = Asset::Kind::Text, .name = "Greeting", .bytes = "ciao"}});
}

TEST_F(Libraries, AClassIsBuiltWithItsPlaceAndItsVariantsPartsAlreadyThere) {
    Library& library = Library::current();
    // Must come before the launch, which builds the tree. With "phone" set, 9 replaces the plain x
    // of 5, "wide" is left out and "narrow" is the one child.
    library.setVariants({"phone"});
    library.registerClass<Panel>("Panel");
    Runtime::current().launch(moduleWithRoot("Root"));

    const Panel& panel = dynamic_cast<Timeline&>(stage.getChildAt(0)).child<Panel>("panel");
    EXPECT_EQ(panel.seen, "panel at 9 with narrow");
    EXPECT_EQ(panel.numChildren(), 1);
    EXPECT_TRUE(panel.onStage);
    EXPECT_EQ(library.text("Greeting"), "ciao");
    // Asking for an existing name as the wrong kind gives null, not an error.
    EXPECT_EQ(library.picture("Greeting"), nullptr);
}

TEST_F(Libraries, AModuleThatIsCutAlteredOrUnbuildableIsRefused) {
    const std::string whole = moduleWithRoot("Root");
    for (std::size_t index = 0; index < whole.size(); ++index) {
        std::string altered = whole;
        // Flips one bit, so the byte is sure to differ. Each position is tried, and each shorter
        // length from zero up.
        altered[index] ^= 0x10;
        EXPECT_THROW(Module{altered}, DamagedModule) << index;
        EXPECT_THROW(Module{whole.substr(0, index)}, DamagedModule) << index;
    }
    EXPECT_THROW(Runtime::current().launch(moduleWithRoot("Unknown")), DamagedModule);
    EXPECT_THROW(Runtime::current().launch(moduleWithRoot("Endless")), DamagedModule);
    // A refused launch must leave nothing half built on the stage.
    EXPECT_EQ(stage.numChildren(), 0);
}

} // namespace
} // namespace rampiro
