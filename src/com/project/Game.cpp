/*
 * Prepares a runtime for one edition and answers what a host needs to launch it: the stage size
 * and the path of the outermost module. installGame() sets the layout variants, registers the
 * shared classes and the loaders, binds "Main" to the edition's root and finally publishes the
 * options through GameOptions::current().
 */
#include "com/project/Game.hpp"

#include "com/project/EditionRoots.hpp"
#include "com/project/LibraryClasses.hpp"
#include "com/project/MessengerMain.hpp"
#include "com/project/Vars.hpp"
#include "com/project/loading/MainLoader.hpp"
#include "com/project/loading/MainLoading.hpp"
#include "platform/core/Runtime.hpp"

#include <algorithm>

namespace rampiro {

namespace {

constexpr Size IOS_TABLET_STAGE{1024, 768};
constexpr Size LARGEST_TABLET_STAGE{1280, 800};

bool isPhone(Edition edition) {
    return edition == Edition::IosPhone || edition == Edition::WebPhone;
}

/// The screen's own size where that is allowed, else the nearest allowed size of the screen's shape.
Size tabletStageFor(Size screen) {
    const Size least = Vars::TABLET_DESIGN_AREA;
    const Size most = LARGEST_TABLET_STAGE;
    // Guards the divisions below against a screen without a size.
    if (screen.width <= 0 || screen.height <= 0) {
        return most;
    }
    // Only ever shrinks: 2048 by 1536 gives min(1, 0.625, 0.521), hence about 1066 by 800 unless
    // the design area asks for more.
    const double toFit = std::min({1.0, most.width / screen.width, most.height / screen.height});
    // The design area wins over fitting, so on a very long or small screen a side may now exceed
    // the largest stage.
    const double scale = std::max({toFit, least.width / screen.width, least.height / screen.height});
    // Even sides keep the centred design area on whole units.
    const auto even = [](double side) { return 2 * roundHalfUp(side / 2); };
    // Cuts off that excess, at the cost of the screen's exact shape.
    return {std::min(even(screen.width * scale), most.width),
            std::min(even(screen.height * scale), most.height)};
}

void registerRoot(Library& library, Edition edition) {
    const std::string symbol = "Main";
    // Without a default, a compiler can warn about an edition that has no root here.
    switch (edition) {
    case Edition::AndroidTablet: library.registerClass<AndroidTabletMain>(symbol); break;
    case Edition::IosTablet: library.registerClass<IosTabletMain>(symbol); break;
    case Edition::IosPhone: library.registerClass<IosPhoneMain>(symbol); break;
    case Edition::TabletosTablet: library.registerClass<TabletosTabletMain>(symbol); break;
    case Edition::WebTablet: library.registerClass<WebTabletMain>(symbol); break;
    case Edition::WebPhone: library.registerClass<WebPhoneMain>(symbol); break;
    case Edition::Messenger: library.registerClass<MessengerMain>(symbol); break;
    }
}

std::vector<std::string> variantsOf(Edition edition) {
    // Messenger takes the tablet variant along with its own.
    if (edition == Edition::Messenger) {
        return {"tablet", "messenger"};
    }
    return {isPhone(edition) ? "phone" : "tablet"};
}

} // namespace

Size stageSizeFor(Edition edition, Size screen) {
    if (isPhone(edition)) {
        return Vars::PHONE_SCREEN;
    }
    if (edition == Edition::Messenger) {
        return LARGEST_TABLET_STAGE;
    }
    // Only the Android, Tabletos and web tablet editions depend on the screen.
    return edition == Edition::IosTablet ? IOS_TABLET_STAGE : tabletStageFor(screen);
}

std::string outermostModulePath(bool withLoader) {
    return "assets/modules/" + std::string(withLoader ? "mainLoader." : "main.") +
           std::string(Module::EXTENSION);
}

void installGame(Runtime& runtime, GameOptions options) {
    Library& library = runtime.library();
    library.setVariants(variantsOf(options.edition));
    registerLibraryClasses(library);
    library.registerClass<MainLoader>("MainLoader");
    library.registerClass<MainLoading>("MainLoading");
    registerRoot(library, options.edition);
    // Moved last, as options.edition is still read above.
    GameOptions::current() = std::move(options);
}

} // namespace rampiro
