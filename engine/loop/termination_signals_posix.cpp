#include <signal.h>

#include <csignal>

#include "engine/loop/termination_signals.h"

namespace engine {
namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void NoteTermination(int signal) { g_signal = signal; }

}  // namespace

void StopOnTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = NoteTermination;
    sigemptyset(&action.sa_mask);
    // The handler goes after its first use: a second signal takes the default way.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int TerminationSignal() { return g_signal; }

}  // namespace engine
