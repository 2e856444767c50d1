/*
 * Decodes Ogg Vorbis held in memory to interleaved 16-bit samples, either whole or chunk by chunk.
 * Both ways first walk the Ogg pages, then open a VorbisDecoder, which feeds vorbisfile through
 * callbacks that move a cursor over a MemoryFile. DecodeOggVorbis borrows the caller's bytes for
 * the length of the call and demands every announced frame. OpenOggVorbisStream shares ownership
 * of the bytes and hands the decoder to an OggPcmStream, which turns a decoding error into the end
 * of the sound.
 */
#include "engine/audio/ogg_vorbis.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/log/log.h"

namespace engine {
namespace {

// Grows in VorbisDecoder::Read, so whole decodes and streams both count, and frames decoded again
// after a rewind count again.
std::int64_t framesDecoded = 0;

// vorbisfile reads through these callbacks from a file held in memory.
struct MemoryFile {
    std::shared_ptr<const std::vector<std::uint8_t>> owner;  // keeps the bytes alive while streaming
    // Points into owner's vector when there is one, else into memory the caller must keep alive,
    // as in DecodeOggVorbis.
    std::span<const std::uint8_t> bytes;
    // Stays between 0 and bytes.size(), which keeps the subtraction in ReadMemory from wrapping.
    std::size_t at = 0;
};

// Follows fread: returns the items copied, 0 at the end. With 10 bytes left, a request for 4096
// items of size 1 copies and returns 10.
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    const std::size_t wanted = size * count;
    const std::size_t n = std::min(wanted, file->bytes.size() - file->at);
    std::memcpy(out, file->bytes.data() + file->at, n);
    file->at += n;
    return size ? n / size : 0;
}

// Follows fseek, but fails with the cursor unmoved when the target lies outside the bytes. Landing
// exactly on size is allowed: vorbisfile seeks to the end to learn the length.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(file->at);
    if (whence == SEEK_END) base = size;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) return -1;
    file->at = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

// No close callback, as MemoryFile's own members let go of the bytes. The seek callback is what
// lets ov_pcm_total and ov_pcm_seek work.
constexpr ov_callbacks kMemoryCallbacks{ReadMemory, SeekMemory, nullptr, TellMemory};

std::string OpenErrorText(int code) {
    switch (code) {
        case OV_ENOTVORBIS: return "not an Ogg Vorbis file";
        case OV_EBADHEADER: return "broken Vorbis header";
        case OV_EVERSION: return "unsupported Vorbis version";
        case OV_EREAD: return "cannot read the Ogg data";
        default: return "cannot open the Ogg Vorbis data (error " + std::to_string(code) + ")";
    }
}

// An open vorbisfile decoder over memory; the one place that talks to libvorbis.
class VorbisDecoder {
public:
    explicit VorbisDecoder(MemoryFile file) : file_(std::move(file)) {}
    ~VorbisDecoder() {
        // A failed ov_open_callbacks leaves nothing to clear, so only an opened file is cleared.
        if (open_) ov_clear(&vf_);
    }
    // vf_ keeps the address of file_ and owns memory that ov_clear frees, so a copy would read
    // through the other object and free twice.
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    // An empty text when the headers read well.
    std::string Open() {
        const int rc = ov_open_callbacks(&file_, &vf_, nullptr, 0, kMemoryCallbacks);
        if (rc != 0) return OpenErrorText(rc);
        open_ = true;
        const vorbis_info* info = ov_info(&vf_, -1);
        if (!info) return "no Vorbis stream info";
        channels_ = info->channels;
        rate_ = static_cast<int>(info->rate);
        // open_ is already set, so the destructor still clears the decoder after this refusal.
        if (channels_ != 1 && channels_ != 2) return "unsupported channel count " + std::to_string(channels_);
        const ogg_int64_t total = ov_pcm_total(&vf_, -1);
        // A negative total is an error code; it becomes 0, which both DecodeOggVorbis and
        // OpenOggVorbisStream refuse.
        frames_ = total > 0 ? total : 0;
        return {};
    }

    int Channels() const { return channels_; }
    int SampleRate() const { return rate_; }
    std::int64_t Frames() const { return frames_; }

    // Frames decoded into out, 0 at the end; negative on a decoding error.
    int Read(std::span<std::int16_t> out) {
        const std::size_t frameBytes = static_cast<std::size_t>(channels_) * 2;
        std::size_t filled = 0;  // bytes
        // Rounded down to whole frames: 4097 stereo slots hold 2048 frames, or 8192 bytes.
        const std::size_t capacity = out.size() / static_cast<std::size_t>(channels_) * frameBytes;
        while (filled < capacity) {
            int section = 0;
            // One ov_read call may return far less than asked, hence the loop. The arguments ask
            // for little-endian, 2-byte, signed samples.
            const long n = ov_read(&vf_, reinterpret_cast<char*>(out.data()) + filled,
                                   static_cast<int>(capacity - filled), 0, 2, 1, &section);
            if (n == OV_HOLE) continue;  // a gap in the data; decoding goes on after it
            // Frames decoded before the error are handed over first; -1 is returned only when this
            // call has filled nothing.
            if (n < 0) return filled ? static_cast<int>(filled / frameBytes) : -1;
            if (n == 0) break;
            filled += static_cast<std::size_t>(n);
        }
        framesDecoded += static_cast<std::int64_t>(filled / frameBytes);
        return static_cast<int>(filled / frameBytes);
    }

    bool Rewind() { return ov_pcm_seek(&vf_, 0) == 0; }

private:
    MemoryFile file_;
    OggVorbis_File vf_{};
    bool open_ = false;
    int channels_ = 0;
    int rate_ = 0;
    std::int64_t frames_ = 0;
};

// Needs a decoder whose Open succeeded. failed_ stays set after the first error, so the log gets a
// single line however often Read is called.
class OggPcmStream : public PcmStream {
public:
    OggPcmStream(std::unique_ptr<VorbisDecoder> decoder, std::string name)
        : decoder_(std::move(decoder)), name_(std::move(name)) {}
    int Channels() const override { return decoder_->Channels(); }
    int SampleRate() const override { return decoder_->SampleRate(); }
    int Read(std::span<std::int16_t> out) override {
        const int n = decoder_->Read(out);
        if (n >= 0) return n;
        if (!failed_) Log::Error("audio clip \"" + name_ + "\": Vorbis decoding error, the rest is silent");
        failed_ = true;
        return 0;
    }
    // A stream that failed refuses to start over, so the damaged data is not played again from the
    // front.
    bool Rewind() override { return !failed_ && decoder_->Rewind(); }

private:
    std::unique_ptr<VorbisDecoder> decoder_;
    std::string name_;
    bool failed_ = false;
};

// Walks the Ogg pages: a file cut short ends inside a page or without the
// end-of-stream page, which vorbisfile alone would play as a shorter sound.
bool EndsWithCompleteLastPage(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kHeader = 27;
    constexpr std::uint8_t kEndOfStream = 0x04;
    std::size_t at = 0;
    bool lastWasEnd = false;
    // Each page must begin exactly where the one before ended, so stray bytes between or after
    // pages fail too. Empty input skips the loop and returns false.
    while (at < bytes.size()) {
        if (bytes.size() - at < kHeader || std::memcmp(bytes.data() + at, "OggS", 4) != 0) return false;
        // This byte counts the length entries after the fixed header, and their sum is the body
        // size. Entries 255, 255 and 10 give a body of 520 and a page of 27 + 3 + 520 = 550 bytes.
        const std::size_t segments = bytes[at + 26];
        if (bytes.size() - at < kHeader + segments) return false;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += bytes[at + kHeader + i];
        const std::size_t page = kHeader + segments + body;
        if (bytes.size() - at < page) return false;
        lastWasEnd = (bytes[at + 5] & kEndOfStream) != 0;
        at += page;
    }
    return lastWasEnd;
}

}  // namespace

bool LooksLikeOgg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

DecodeResult DecodeOggVorbis(std::span<const std::uint8_t> bytes) {
    if (!EndsWithCompleteLastPage(bytes)) return DecodeResult::Fail("truncated or damaged Ogg pages");
    VorbisDecoder decoder(MemoryFile{nullptr, bytes, 0});
    if (std::string error = decoder.Open(); !error.empty()) return DecodeResult::Fail(error);
    PcmData pcm;
    pcm.channels = decoder.Channels();
    pcm.sampleRate = decoder.SampleRate();
    pcm.samples.resize(static_cast<std::size_t>(decoder.Frames() * decoder.Channels()));
    std::size_t frames = 0;
    while (frames < static_cast<std::size_t>(decoder.Frames())) {
        // Passes the part not yet filled: after 1000 stereo frames it starts at sample 2000.
        const int n = decoder.Read(std::span(pcm.samples).subspan(frames * static_cast<std::size_t>(pcm.channels)));
        if (n < 0) return DecodeResult::Fail("Vorbis decoding error after " + std::to_string(frames) + " frames");
        if (n == 0) break;
        frames += static_cast<std::size_t>(n);
    }
    // Read can also end early without an error; a short count is refused here, else the tail of
    // the presized buffer would pass as silence.
    if (frames == 0 || frames < static_cast<std::size_t>(decoder.Frames()))
        return DecodeResult::Fail("truncated: " + std::to_string(frames) + " of " + std::to_string(decoder.Frames()) +
                                  " frames decoded");
    return {std::move(pcm), {}};
}

OggStreamOpen OpenOggVorbisStream(std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::string name) {
    // Taken before bytes is moved from; the view stays valid because the move hands on the same
    // vector. bytes must not be null.
    const std::span<const std::uint8_t> view(*bytes);
    if (!EndsWithCompleteLastPage(view)) return {nullptr, 0, "truncated or damaged Ogg pages"};
    auto decoder = std::make_unique<VorbisDecoder>(MemoryFile{std::move(bytes), view, 0});
    if (std::string error = decoder->Open(); !error.empty()) return {nullptr, 0, error};
    if (decoder->Frames() <= 0) return {nullptr, 0, "no samples"};
    // Read out first, because the return below moves decoder away before it uses the count.
    const std::int64_t frames = decoder->Frames();
    return {std::make_unique<OggPcmStream>(std::move(decoder), std::move(name)), frames, {}};
}

std::int64_t OggFramesDecoded() { return framesDecoded; }

}  // namespace engine
