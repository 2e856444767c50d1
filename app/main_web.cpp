#include "app/game_app.h"
#include "app/page_game.h"

// The page starts the game with no arguments and it plays on the page's
// canvas; the bot's worker passes the command line a desktop run would have
// (--headless --autoplay ...) and gets that very run.
int main(int argc, char** argv) {
    return app::RunFromCommandLine(argc, argv, [](const app::CliOptions& options) {
        return options.headless || options.autoplay || options.listModels ? app::RunGame(options)
                                                                          : app::StartPageGame(options);
    });
}
