/*
 * Runs the server as a command-line program: main() fills the options from defaults and arguments,
 * and serve() keeps a Server alive until SIGINT or SIGTERM arrives. Failures that surface as
 * exceptions end in one message and a failing exit status.
 */
#include "server/Server.hpp"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

constexpr int DEFAULT_PORT = 8080;

/// Threads inherit the mask, so this comes before any of them starts.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked, the signals stay pending for sigwait() instead of killing the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const rampiro::server::ServerOptions& options) {
    const sigset_t stopSignals = blockStopSignals();
    const rampiro::server::Server server(options);
    server.waitUntilReady();
    // Printed only once the server is ready, and flushed by endl, so a program reading the output
    // through a pipe can wait for this line.
    std::cout << "Listening on " << server.url() << std::endl;
    int received = 0;
    // Returning from here destroys the server, so it is taken down in the normal way.
    sigwait(&stopSignals, &received);
}

// Goes by the program's own location, so the working directory does not matter.
std::filesystem::path moduleBesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/modules/main.rmod";
}

} // namespace

int main(int argc, char** argv) try {
    // The defaults must be in place before the options are added, as capture_default_str() copies
    // them into the help text.
    rampiro::server::ServerOptions options{.mainModule = moduleBesideProgram(), .port = DEFAULT_PORT};
    CLI::App app("Rampiro's charts, ghosts, notices and hall of fame");
    app.add_option("--data-dir", options.dataFolder, "Folder of the database and of notices.json")
        ->required();
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, UINT16_MAX))
        ->capture_default_str();
    app.add_option("--host", options.host, "Address to listen on; 0.0.0.0 lets other machines in")
        ->capture_default_str();
    app.add_option("--site", options.site, "Folder of the web page to serve")->check(CLI::ExistingDirectory);
    app.add_option("--module", options.mainModule, "Main module that holds the built-in races");
    // Returns from main() by itself after --help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    serve(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "rampiro-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
