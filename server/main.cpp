// pairmatch-server: the game's own server. See --help.
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "server/game_server.h"
#include "server/server_options.h"
#include "server/web_addresses.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const server::ServerArgsParse parse = server::ParseServerArgs(args);
    if (parse.error) {
        std::fprintf(stderr, "pairmatch-server: %s\n%s", parse.error->c_str(), server::ServerUsage().c_str());
        return 2;
    }
    if (parse.options.help) {
        std::fputs(server::ServerUsage().c_str(), stdout);
        return 0;
    }

    // Ctrl-C and SIGTERM are taken by a thread of their own, which stops the
    // server the ordinary way; blocked first so that no worker gets them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    server::GameServer game(parse.options, server::StandardOutputSink());
    std::string error;
    const int port = game.Bind(error);
    if (port < 0) {
        std::fprintf(stderr, "pairmatch-server: %s\n", error.c_str());
        return 1;
    }
    // One line: what the server is, and where a phone opens the web game.
    std::string web = "no web game: build it with ./web";
    if (game.Context().webBundle.Read("index.html")) {
        web = "web game at";
        for (const std::string& address : server::WebGameAddresses(parse.options.host, port)) web += " " + address;
    }
    std::printf("listening on http://%s:%d (content %s, data %s; %s)\n", parse.options.host.c_str(), port,
                game.Context().content.Root().c_str(), game.Context().dataDir.c_str(), web.c_str());
    std::fflush(stdout);

    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        game.Stop();
    });
    const bool served = game.Run();
    // Run also ends on its own when listening fails: wake the stopper then.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    std::puts("stopped");
    return served ? 0 : 1;
}
