// The web bundle's sounds: every WAV of the assets as Ogg Vorbis, so the
// first download stays small (the game finds a clip by its name, whatever
// the file's extension). Run by the web build under Node:
//   pack_sounds <assets/audio> <output folder>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "engine/audio/ogg_encoder.h"
#include "engine/audio/wav_reader.h"
#include "engine/store/file_io.h"

namespace {

// Transparent for the game's synthesised effects, at a tenth of their size.
constexpr float kQuality = 0.4f;

bool Pack(const std::filesystem::path& wav, const std::filesystem::path& ogg) {
    const std::optional<std::string> bytes = engine::ReadFile(wav);
    if (!bytes) return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    const engine::DecodeResult decoded = engine::ReadWav({data, bytes->size()});
    if (!decoded.pcm) {
        std::cerr << wav.string() << ": " << decoded.error << "\n";
        return false;
    }
    const std::vector<std::uint8_t> encoded = engine::EncodeOggVorbis(*decoded.pcm, kQuality);
    return !encoded.empty() &&
           engine::WriteFileAtomic(ogg, {reinterpret_cast<const char*>(encoded.data()), encoded.size()});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pack_sounds <assets/audio> <output folder>\n";
        return 2;
    }
    const std::filesystem::path from = argv[1], to = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(to, ec);
    int failures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(from, ec)) {
        const std::filesystem::path& file = entry.path();
        const bool packed = file.extension() == ".wav"
                                ? Pack(file, to / file.filename().replace_extension(".ogg"))
                                : (std::filesystem::copy_file(file, to / file.filename(),
                                                              std::filesystem::copy_options::overwrite_existing, ec),
                                   !ec);
        if (!packed) {
            std::cerr << "cannot pack " << file.string() << "\n";
            ++failures;
        }
    }
    return failures || ec ? 1 : 0;
}
