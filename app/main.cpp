/*
 * Parses the arguments, then prints an error, prints the help or runs the game. Errors are checked
 * first, so "--help --bogus" exits with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/cli_options.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::CliParse parse = app::ParseCli(args);
    if (parse.error) {
        std::fprintf(stderr, "pairmatch: %s\n%s", parse.error->c_str(), app::CliUsage().c_str());
        return 2;
    }
    if (parse.options.help) {
        std::fputs(app::CliUsage().c_str(), stdout);
        return 0;
    }
    return app::RunGame(parse.options);
}
