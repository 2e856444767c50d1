#pragma once

namespace engine {

// SIGTERM and SIGINT (a desktop logging out, Ctrl-C) end the game the way
// closing its window does: every Engine's QuitRequested() turns true, the
// frame loop stops after the frame under way and the app is paused, which
// saves an unfinished level. A second signal ends the process at once.
void StopOnTerminationSignals();

// The signal that asked the game to stop, or 0.
int TerminationSignal();

}  // namespace engine
