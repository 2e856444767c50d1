// OpenAL Soft's loopback device: mixes into a caller's buffer, deterministic
// and without a driver, for tests that listen to what was played.
#include <AL/alext.h>

#include "engine/audio/openal_backend.h"

namespace engine {

std::unique_ptr<AudioBackend> OpenOpenAlLoopback(int sampleRate, std::string& whyNot) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        whyNot = "OpenAL has no loopback extension";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device) {
        whyNot = "no loopback device could be opened";
        return nullptr;
    }
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    // Plain stereo floats: no head-related filtering, no limiter, so that a
    // test can measure exactly what was mixed.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,            sampleRate,      ALC_HRTF_SOFT,        ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    return OpenAlBackendWithContext(device, attributes, render, whyNot);
}

}  // namespace engine
