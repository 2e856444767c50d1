/*
 * Turns a RIFF/WAVE file in memory into 16-bit samples. ReadWav walks the chunks and skips those
 * it does not know; ParseFormat fills a Format and refuses what Convert cannot handle, and the
 * first data chunk ends the walk. The format must therefore come before the data. U16 and U32
 * check no bounds, so their callers check sizes first.
 */
#include "engine/audio/wav_reader.h"

#include <string>
#include <string_view>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Little-endian whatever the host: bytes 0x44 0xAC give 0xAC44, which is 44100.
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool TagIs(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return b.size() >= at + 4 && std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

// Success is an empty error; pcm stays empty either way, as only the Format is wanted.
DecodeResult ParseFormat(std::span<const std::uint8_t> chunk, Format& out) {
    if (chunk.size() < 16) return DecodeResult::Fail("fmt chunk too short");
    out.tag = U16(chunk, 0);
    out.channels = U16(chunk, 2);
    // A rate too large for int turns negative here and is refused below along with 0.
    out.sampleRate = static_cast<int>(U32(chunk, 4));
    out.bits = U16(chunk, 14);
    // WAVE_FORMAT_EXTENSIBLE carries the real format in its sub-format GUID.
    if (out.tag == kFormatExtensible && chunk.size() >= 26) out.tag = U16(chunk, 24);
    if (out.tag != kFormatPcm) return DecodeResult::Fail("unsupported format tag " + std::to_string(out.tag) + " (PCM only)");
    if (out.channels != 1 && out.channels != 2)
        return DecodeResult::Fail("unsupported channel count " + std::to_string(out.channels));
    if (out.bits != 8 && out.bits != 16) return DecodeResult::Fail("unsupported " + std::to_string(out.bits) + "-bit samples");
    if (out.sampleRate <= 0) return DecodeResult::Fail("sample rate 0");
    return {};
}

PcmData Convert(std::span<const std::uint8_t> data, const Format& format) {
    PcmData pcm;
    pcm.channels = format.channels;
    pcm.sampleRate = format.sampleRate;
    // ParseFormat leaves 1, 2 or 4 here, never 0: 16-bit stereo gives 2 * 16 / 8 = 4. Bytes after
    // the last whole frame are dropped.
    const std::size_t bytesPerFrame = static_cast<std::size_t>(format.channels * format.bits / 8);
    const std::size_t frames = data.size() / bytesPerFrame;
    pcm.samples.resize(frames * static_cast<std::size_t>(format.channels));
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        if (format.bits == 8)
            pcm.samples[i] = static_cast<std::int16_t>((data[i] - 128) * 256);
        else
            pcm.samples[i] = static_cast<std::int16_t>(U16(data, i * 2));
    }
    return pcm;
}

}  // namespace

bool LooksLikeWav(std::span<const std::uint8_t> bytes) { return TagIs(bytes, 0, "RIFF") && TagIs(bytes, 8, "WAVE"); }

DecodeResult ReadWav(std::span<const std::uint8_t> bytes) {
    if (!LooksLikeWav(bytes)) return DecodeResult::Fail("not a RIFF/WAVE file");
    Format format;
    bool haveFormat = false;
    // The first chunk follows the RIFF tag, the file size and the WAVE tag, four bytes each. The
    // file size itself is not consulted.
    std::size_t at = 12;
    // A whole chunk header must fit, which also keeps available from wrapping below zero.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;
        if (TagIs(bytes, at, "fmt ")) {
            if (size > available) return DecodeResult::Fail("fmt chunk cut short");
            DecodeResult bad = ParseFormat(bytes.subspan(body, size), format);
            if (!bad.error.empty()) return bad;
            haveFormat = true;
        } else if (TagIs(bytes, at, "data")) {
            if (!haveFormat) return DecodeResult::Fail("data chunk before the fmt chunk");
            if (size > available)
                return DecodeResult::Fail("truncated: data chunk declares " + std::to_string(size) + " bytes, " +
                                          std::to_string(available) + " present");
            return {Convert(bytes.subspan(body, size), format), {}};
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1u);
    }
    // Also reached when an unknown chunk declares more bytes than there are, since at then lies
    // past the end.
    return DecodeResult::Fail(haveFormat ? "no data chunk" : "no fmt chunk");
}

}  // namespace engine
