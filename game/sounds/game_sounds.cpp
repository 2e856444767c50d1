#include "game/sounds/game_sounds.h"

#include "engine/audio/ogg_encoder.h"
#include "engine/audio/wav_writer.h"

namespace game::sounds {

namespace {
// Small enough to ship (about 80 kbit/s), clean enough for soft pads.
constexpr float kMusicQuality = 0.1f;
}  // namespace

std::vector<SoundFile> MakeGameSoundFiles() {
    std::vector<SoundFile> files;
    for (const SynthesisedSound& effect : SynthesiseEffects()) files.push_back({effect.name + ".wav", WriteWav(effect.pcm)});
    const SynthesisedSound music = SynthesiseMusic();
    files.push_back({music.name + ".ogg", engine::EncodeOggVorbis(music.pcm, kMusicQuality)});
    return files;
}

}  // namespace game::sounds
