#pragma once

#include <string_view>

namespace engine {

// Every change the game makes durable in its data folder (a file replaced or
// removed, a settings commit) is a persistence point, reported here right
// after it has happened. Two environment variables, read once, make them
// visible for the kill test and for support:
//   PM_TRACE_WRITES=1      each point goes to standard error as
//                          "persistence point N: what";
//   PM_KILL_AFTER_WRITES=N the process kills itself with SIGKILL right after
//                          the N-th point, as the system would at that instant.
void PersistencePoint(std::string_view what);

// Points reported so far in this process.
long PersistencePointCount();

// Called with the count right after each point, for tests that kill the
// process at one of them; null stops it.
using PersistenceObserver = void (*)(long count);
void ObservePersistencePoints(PersistenceObserver observer);

}  // namespace engine
