/*
 * Reads the command line, then builds and runs the desktop game. Parsing fills one Choices through
 * references and reports bad input as CLI11 validation errors. play() then sets up the host, the
 * link to a friend, a server of its own if one is wanted, and the game, in this order, because the
 * link and the server settle the port and URL that later steps read. Bad usage ends with code 2,
 * other errors with EXIT_FAILURE.
 */
#include "com/project/Game.hpp"
#include "hosts/desktop/DesktopHost.hpp"
#include "hosts/desktop/Environment.hpp"
#include "hosts/desktop/Invitation.hpp"
#include "hosts/native/File.hpp"
#include "hosts/native/GameFiles.hpp"
#include "platform/channel/PeerChannel.hpp"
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

// What the command line asked for. The options write into it by reference, and meet() and
// startOwnServer() later fill in what is only known at run time.
struct Choices {
    DesktopOptions desktop{.title = "Rampiro", .icon = "AppIcon"};
    GameOptions game;
    std::optional<Size> stage;
    std::optional<Invitation> invitation;
    std::string code;
    bool oneModule = false;
    // Cleared by --server, and by meet() for an invited player, who uses the inviter's.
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
        // Anything but two parts counts as 0 and fails the range check: "1280x800" gives 1280 and
        // 800, while "1280" and "1280x800x2" are refused.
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
        // The cut is at the first equals sign, so "a=b=c" sets a to "b=c". An empty value is
        // allowed, an empty name is not, and a repeated name keeps its last value.
        if (equals == 0 || equals == std::string::npos) {
            throw CLI::ValidationError("--param", pair + " is not NAME=VALUE");
        }
        parameters[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return parameters;
}

CLI::Option* addAddress(CLI::App& app, const std::string& name, std::string& address, const char* meaning) {
    // This runs during parsing, after addAddress() has returned, so the name is copied, and the
    // string behind address must live until then.
    const auto read = [name, &address](const std::string& url) {
        if (!isWebUrl(url)) {
            throw CLI::ValidationError(name, url + " is not an http or https address");
        }
        // Everything after the last character that is not a slash is cut, so an address ending in
        // two slashes loses both.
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
           "android-tablet (the default), ios-tablet, ios-phone, tabletos-tablet or messenger")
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

void addInvitation(CLI::App& app, Choices& choices) {
    const auto add = [&](const std::string& name, native::EnetLink::Role role, const char* meaning) {
        // Outlives the call that makes it, so it copies name and role; only choices is held by
        // reference.
        const auto read = [&choices, name, role](const std::string& text) {
            choices.invitation = Invitation::read(role, text);
            if (!choices.invitation) {
                throw CLI::ValidationError(name, text + " is not an address such as 192.168.1.7:4040");
            }
        };
        return app.add_option_function<std::string>(name, read, meaning);
    };
    CLI::Option* invite =
        add("--invite", native::EnetLink::Role::Inviter, "Wait for a friend, and print what they need");
    CLI::Option* join = add("--join", native::EnetLink::Role::Invited, "Take up a friend's invitation");
    CLI::Option* code =
        app.add_option("--code", choices.code, "The invitation's code, instead of a random one");
    // One player cannot be both sides. A friend must give the code they were told, while an
    // inviter may go without and get a random one.
    invite->type_name("[HOST:]PORT")->excludes(join);
    join->type_name("HOST:PORT")->needs(code);
    code->type_name("CODE")->check([](const std::string& text) {
        return Invitation::isCode(text) ? "" : "a code is 1 to 64 letters, digits, hyphens and underscores";
    });
    for (CLI::Option* option : {invite, join, code}) {
        option->group("With --edition messenger");
    }

    // Runs once the whole command line is parsed, so the order in which the options were typed
    // does not matter.
    app.callback([&choices] {
        if (choices.invitation && choices.game.edition != Edition::Messenger) {
            throw CLI::ValidationError("--invite and --join need --edition messenger");
        }
        if (!choices.invitation && !choices.code.empty()) {
            throw CLI::ValidationError("--code needs --invite or --join");
        }
    });
}

/// Unless they are given another, both players use the inviter's own server.
void meet(std::optional<native::EnetLink>& link, Choices& choices) {
    Invitation& invitation = *choices.invitation;
    // An empty code can only be the inviter's: --join needs --code, and the check on --code
    // refuses an empty one.
    invitation.code = choices.code.empty() ? native::EnetLink::randomCode() : choices.code;
    link.emplace(invitation.role, invitation.endpoint, invitation.code);
    PeerChannel::instance().attach(*link);

    if (link->isInviter()) {
        // If port 0 asked for any free one, the port the link got replaces it, so that the printed
        // command and the server started later carry the real number.
        invitation.endpoint.port = link->port();
        std::cout << "Your friend joins with:\n  " << invitation.friendsCommand()
                  << (choices.ownServer ? "" : " --server " + choices.game.serverUrl) << std::endl;
    } else if (std::exchange(choices.ownServer, false)) {
        // The inviter runs the server, on the TCP port of the same number, so the exchange above
        // keeps play() from starting another. If --server was given, this is skipped and that
        // address stays.
        choices.game.serverUrl = invitation.serverUrl();
    }
}

/// The game can do without: its charts then show their connection error.
void startOwnServer(std::optional<server::Server>& server, Choices& choices) {
    server::ServerOptions options{.dataFolder = choices.desktop.dataFolder / "server",
                                  .mainModule = native::gameFolder() / outermostModulePath(false)};
    if (choices.invitation) {
        // The friend's machine reaches this one, so it holds nothing of the player's other games.
        const auto& [host, port] = choices.invitation->endpoint;
        // No host means listening on all interfaces. The port is the link's, already settled by
        // meet().
        options = {.dataFolder = choices.desktop.dataFolder / "contest",
                   .host = host.empty() ? "0.0.0.0" : host,
                   .port = port};
    }
    try {
        // Inside the try, so that a std::runtime_error over the folder costs only the charts and
        // not the game.
        native::makePrivateFolder(choices.desktop.dataFolder);
        server.emplace(options);
        choices.game.serverUrl = choices.invitation ? choices.invitation->serverUrl() : server->url();
    } catch (const std::runtime_error& error) {
        std::cerr << "rampiro: Playing without charts: " << error.what() << '\n';
    }
}

// Holds the choices for the whole game, since the stage size function below refers to them.
int play(Choices choices) {
    if (choices.desktop.dataFolder.empty()) {
        choices.desktop.dataFolder = defaultDataFolder();
    }
    choices.desktop.stageSize = [&](Size screen) {
        return choices.stage.value_or(stageSizeFor(choices.game.edition, screen));
    };
    // Both are declared before the host, so they are destroyed after it.
    std::optional<server::Server> server;
    std::optional<native::EnetLink> link;
    DesktopHost host(choices.desktop);
    // Comes before the server, because meet() settles the port and may clear ownServer.
    if (choices.invitation) {
        meet(link, choices);
    }
    if (choices.ownServer) {
        startOwnServer(server, choices);
    }
    // Waits until here because the server's URL in choices.game is final only now.
    installGame(host.runtime(), choices.game);
    host.launch(outermostModulePath(!choices.oneModule));
    const int exitCode = host.run();
    // meet() attached the link to this shared channel, so the channel is closed before the link is
    // destroyed on return.
    PeerChannel::instance().close();
    return exitCode;
}

int run(int argumentCount, char** arguments) {
    // Declared before the app, whose options hold references into it.
    Choices choices;
    CLI::App app("Rampiro: slot-car racing for one to four fingers.", "rampiro");
    app.footer(KEYS);
    addOptions(app, choices);
    addAddresses(app, choices);
    addInvitation(app, choices);
    try {
        app.parse(argumentCount, arguments);
    } catch (const CLI::Success& help) {
        // Success is itself a ParseError, so it must be caught first. It is how --help leaves the
        // parser: app.exit() prints the text and gives 0.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "rampiro: " << error.what() << " (see --help)\n";
        return BAD_USAGE;
    }
    return play(std::move(choices));
}

} // namespace

} // namespace rampiro::desktop

// Errors thrown after parsing, such as a window that cannot be opened, end here as one line on the
// error stream and a failing exit code.
int main(int argumentCount, char** arguments) {
    try {
        return rampiro::desktop::run(argumentCount, arguments);
    } catch (const std::exception& error) {
        std::cerr << "rampiro: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
