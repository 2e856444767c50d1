#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/component.h"

namespace engine {

// Plays clips on its scene object through the current AudioSystem. Settings
// changed while playing are heard from the next frame on. A copy (instancing)
// takes the settings, never the playing voices.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  // 0 to 1
    float pitch = 1;   // playback speed: 2 is an octave up and twice as fast
    bool loop = false;
    bool mute = false;  // silent but still playing on

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // Starts clip from its beginning (again, if it was playing).
    void Play();
    // Plays another clip once over whatever plays, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    // Pause and UnPause hold and resume the clip and its one-shots where they are.
    void Pause();
    void UnPause();
    void Stop();
    // The clip or a one-shot is sounding (paused ones are not).
    bool IsPlaying() const;
    bool IsPaused() const;
    // How far into its clip the source is, in seconds of the clip: a pause
    // holds it, a loop starts it over; 0 when it is neither playing nor paused.
    double Time() const;

    // What the mixer applies: volume within 0..1, or 0 while muted.
    float EffectiveVolume() const;

    void OnDisable() override;

private:
    void ReleaseVoices();

    VoiceId main_ = 0;
    std::vector<VoiceId> oneShots_;
};

}  // namespace engine
