// The browser's OpenAL mixes inside Web Audio only: there is no loopback
// device, and the audio system falls back to the silent output.
#include "engine/audio/audio_backend.h"

namespace engine {

std::unique_ptr<AudioBackend> OpenOpenAlLoopback(int /*sampleRate*/, std::string& whyNot) {
    whyNot = "the browser's OpenAL has no loopback device";
    return nullptr;
}

}  // namespace engine
