#pragma once

// Shared by the OpenAL output and the loopback devices that feed it.
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

// Mixes the next frames of a loopback device into a buffer (OpenAL Soft's
// alcRenderSamplesSOFT); null for a real device.
using RenderSamples = void (*)(ALCdevice* device, ALCvoid* buffer, ALCsizei frames);

// The output on a device, with a context of the given attributes. Closes the
// device and says why when no context can be made.
std::unique_ptr<AudioBackend> OpenAlBackendWithContext(ALCdevice* device, const ALCint* attributes,
                                                       RenderSamples render, std::string& whyNot);

}  // namespace engine
