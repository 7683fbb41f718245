#include "com/project/Game.hpp"
#include "hosts/desktop/DesktopHost.hpp"
#include "hosts/desktop/Environment.hpp"
#include "hosts/native/File.hpp"
#include "hosts/native/GameFiles.hpp"
#include "platform/core/Strings.hpp"
#include "platform/net/Url.hpp"
#include "server/Server.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace rampiro::desktop {

namespace {

constexpr int BAD_USAGE = 2;
constexpr int SHORTEST_STAGE_SIDE = 320;
constexpr int LONGEST_STAGE_SIDE = 4096;

constexpr const char* KEYS = R"(Controls:
  finger, mouse button   hold to accelerate, lift to brake
  Space                  the same, for a lone player
  Q  P                   fingers in the top quarters of the screen
  Z  M                   and in the bottom ones (by their places on a QWERTY keyboard)
  Escape                 back
  F1, F2                 menu, search)";

struct Choices {
    DesktopOptions desktop{.title = "Rampiro", .icon = "AppIcon"};
    GameOptions game;
    std::optional<Size> stage;
    bool oneModule = false;
    bool ownServer = true;
};

Edition readEdition(const std::string& name) {
    const std::optional<Edition> edition = editionNamed(name);
    if (!edition) {
        throw CLI::ValidationError("--edition", "there is no edition named " + name);
    }
    return *edition;
}

Size readStage(const std::string& text) {
    const std::vector<std::string> sides = split(text, 'x');
    const auto side = [&](std::size_t index) {
        const int length = sides.size() == 2 ? parseInteger(sides[index]).value_or(0) : 0;
        if (length < SHORTEST_STAGE_SIDE || length > LONGEST_STAGE_SIDE) {
            throw CLI::ValidationError("--stage", text + " is not a size such as 1280x800");
        }
        return static_cast<double>(length);
    };
    return {side(0), side(1)};
}

std::map<std::string, std::string> readParameters(const std::vector<std::string>& pairs) {
    std::map<std::string, std::string> parameters;
    for (const std::string& pair : pairs) {
        const std::size_t equals = pair.find('=');
        if (equals == 0 || equals == std::string::npos) {
            throw CLI::ValidationError("--param", pair + " is not NAME=VALUE");
        }
        parameters[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return parameters;
}

CLI::Option* addAddress(CLI::App& app, const std::string& name, std::string& address, const char* meaning) {
    const auto read = [name, &address](const std::string& url) {
        if (!isWebUrl(url)) {
            throw CLI::ValidationError(name, url + " is not an http or https address");
        }
        address = url.substr(0, url.find_last_not_of('/') + 1);
    };
    return app.add_option_function<std::string>(name, read, meaning)->type_name("URL")->group("Addresses");
}

void addAddresses(CLI::App& app, Choices& choices) {
    GameOptions& game = choices.game;
    addAddress(app, "--server", game.serverUrl, "The game server; without it, one runs inside the game")
        ->each([&](const std::string&) { choices.ownServer = false; });
    addAddress(app, "--game-page", game.gamePageUrl, "The game's page, named in shared results");
    addAddress(app, "--studio-page", game.studioUrl, "The studio's page, in the credits");
    addAddress(app, "--studio-twitter", game.studioTwitterUrl, "The studio on Twitter");
    addAddress(app, "--studio-facebook", game.studioFacebookUrl, "The studio on Facebook");
    app.add_option("--developer-mail", game.developerMail, "Where the developers' test mode mails a race")
        ->type_name("ADDRESS")
        ->group("Addresses");
}

void addOptions(CLI::App& app, Choices& choices) {
    DesktopOptions& desktop = choices.desktop;
    app.add_flag("--fullscreen", desktop.fullscreen, "Fill the screen");
    app.add_option_function<std::string>(
           "--stage", [&](const auto& text) { choices.stage = readStage(text); },
           "The stage's size, instead of the one that suits the screen")
        ->type_name("WxH");
    app.add_option_function<std::string>(
           "--edition", [&](const auto& name) { choices.game.edition = readEdition(name); },
           "android-tablet (the default), ios-tablet, ios-phone or tabletos-tablet")
        ->type_name("NAME");
    app.add_option("--data-dir", desktop.dataFolder,
                   "Where records are kept, instead of ~/.local/share/rampiro")
        ->type_name("FOLDER");
    app.add_flag("--one-module", choices.oneModule, "Start the main module without the loader");
    app.add_option_function<std::vector<std::string>>(
           "--param", [&](const auto& pairs) { desktop.launchParameters = readParameters(pairs); },
           "Launch parameters")
        ->type_name("NAME=VALUE");
    app.add_flag("--debug-readouts", choices.game.debugReadouts, "Show frame rate, memory and timings");
    app.add_flag("--verbose", desktop.verbose, "Write the debug output to the terminal");
}

/// The game can do without: its charts then show their connection error.
void startOwnServer(std::optional<server::Server>& server, Choices& choices) {
    try {
        native::makePrivateFolder(choices.desktop.dataFolder);
        server.emplace(
            server::ServerOptions{.dataFolder = choices.desktop.dataFolder / "server",
                                  .mainModule = native::gameFolder() / outermostModulePath(false)});
        choices.game.serverUrl = server->url();
    } catch (const std::runtime_error& error) {
        std::cerr << "rampiro: Playing without charts: " << error.what() << '\n';
    }
}

int play(Choices choices) {
    if (choices.desktop.dataFolder.empty()) {
        choices.desktop.dataFolder = defaultDataFolder();
    }
    choices.desktop.stageSize = [&](Size screen) {
        return choices.stage.value_or(stageSizeFor(choices.game.edition, screen));
    };
    std::optional<server::Server> server;
    DesktopHost host(choices.desktop);
    if (choices.ownServer) {
        startOwnServer(server, choices);
    }
    installGame(host.runtime(), choices.game);
    host.launch(outermostModulePath(!choices.oneModule));
    return host.run();
}

int run(int argumentCount, char** arguments) {
    Choices choices;
    CLI::App app("Rampiro: slot-car racing for one to four fingers.", "rampiro");
    app.footer(KEYS);
    addOptions(app, choices);
    addAddresses(app, choices);
    try {
        app.parse(argumentCount, arguments);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "rampiro: " << error.what() << " (see --help)\n";
        return BAD_USAGE;
    }
    return play(std::move(choices));
}

} // namespace

} // namespace rampiro::desktop

int main(int argumentCount, char** arguments) {
    try {
        return rampiro::desktop::run(argumentCount, arguments);
    } catch (const std::exception& error) {
        std::cerr << "rampiro: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
