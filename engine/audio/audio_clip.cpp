/*
 * Turns the bytes of a WAV or Ogg Vorbis file into an immutable clip, held either as decoded
 * samples or, for streamed Ogg, as the encoded file. Load and LoadStreamed read an asset and pass
 * its bytes to FromBytes, which picks the form from the header and the streamed flag; FromPcm
 * starts from samples already decoded. OpenStream then makes a new reader over the clip's shared
 * data. A load that fails logs an error and returns null, so callers must expect a null clip.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

#include "engine/audio/ogg_vorbis.h"
#include "engine/audio/wav_reader.h"
#include "engine/log/log.h"
#include "engine/store/resources.h"

namespace engine {
namespace {

// Returns null itself, so a failing path can log and leave in one statement.
std::shared_ptr<const AudioClip> Fail(const std::string& name, const std::string& why) {
    Log::Error("audio clip \"" + name + "\": " + why + "; it plays as silence");
    return nullptr;
}

std::shared_ptr<const AudioClip> LoadAsset(std::string_view name, bool streamed) {
    std::optional<std::vector<std::uint8_t>> bytes = Resources::ReadBytes("audio/" + std::string(name));
    if (!bytes) return Fail(std::string(name), "not found in the assets");
    return AudioClip::FromBytes(std::string(name), std::move(*bytes), streamed);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) { return LoadAsset(name, false); }

std::shared_ptr<const AudioClip> AudioClip::LoadStreamed(std::string_view name) { return LoadAsset(name, true); }

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::string name, std::vector<std::uint8_t> bytes,
                                                      bool streamed) {
    if (LooksLikeOgg(bytes) && streamed) {
        // The bytes move into shared ownership, so the clip and the streams opened from it use one
        // copy of the file.
        auto file = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
        // Opened here to reject a broken file at load time and to read its format and length; the
        // probe stream itself is dropped.
        OggStreamOpen probe = OpenOggVorbisStream(file, name);
        if (!probe.stream) return Fail(name, probe.error);
        std::shared_ptr<AudioClip> clip(new AudioClip());
        clip->name_ = std::move(name);
        clip->channels_ = probe.stream->Channels();
        clip->sampleRate_ = probe.stream->SampleRate();
        clip->frameCount_ = probe.frameCount;
        clip->oggFile_ = std::move(file);
        clip->streamed_ = true;
        return clip;
    }
    DecodeResult decoded;
    if (LooksLikeOgg(bytes))
        decoded = DecodeOggVorbis(bytes);
    else if (LooksLikeWav(bytes))
        decoded = ReadWav(bytes);
    else
        return Fail(name, "neither a WAV nor an Ogg Vorbis file");
    if (!decoded.pcm) return Fail(name, decoded.error);
    // A file that decodes to nothing is refused, so no clip from a decoded file has zero frames.
    if (decoded.pcm->FrameCount() == 0) return Fail(name, "no samples");
    // A streamed WAV plays through the same chunked path, from memory.
    return Decoded(std::move(name), std::move(*decoded.pcm), streamed);
}

std::shared_ptr<const AudioClip> AudioClip::FromPcm(std::string name, PcmData pcm) {
    return Decoded(std::move(name), std::move(pcm), false);
}

std::shared_ptr<const AudioClip> AudioClip::Decoded(std::string name, PcmData pcm, bool streamed) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = pcm.channels;
    clip->sampleRate_ = pcm.sampleRate;
    // Must be read before pcm is moved from on the next line.
    clip->frameCount_ = pcm.FrameCount();
    clip->pcm_ = std::make_shared<const PcmData>(std::move(pcm));
    clip->streamed_ = streamed;
    return clip;
}

std::unique_ptr<PcmStream> AudioClip::OpenStream() const {
    if (oggFile_) return OpenOggVorbisStream(oggFile_, name_).stream;
    return std::make_unique<MemoryPcmStream>(pcm_);
}

}  // namespace engine
