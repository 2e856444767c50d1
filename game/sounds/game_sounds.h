#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/pcm_data.h"

namespace game::sounds {

using engine::PcmData;

struct SynthesisedSound {
    std::string name;
    PcmData pcm;
};

// The game's effects, by the names its clip table uses, the button click
// ("clickSound") and the cues of play (comboStep, clockTick, wrongPair,
// recallItem): mono, 44.1 kHz.
std::vector<SynthesisedSound> SynthesiseEffects();

// "MusicMain": a 24-second stereo loop that joins its end to its start.
SynthesisedSound SynthesiseMusic();

struct SoundFile {
    std::string fileName;  // in assets/audio
    std::vector<std::uint8_t> bytes;
};

// Every sound as the files the game ships: effects as WAV, the music as Ogg Vorbis.
std::vector<SoundFile> MakeGameSoundFiles();

}  // namespace game::sounds
