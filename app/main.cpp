/*
 * Hands the command line to RunFromCommandLine, with RunGame as the callback.
 */
#include "app/game_app.h"

int main(int argc, char** argv) { return app::RunFromCommandLine(argc, argv, app::RunGame); }
