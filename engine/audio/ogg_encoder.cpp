/*
 * Encodes 16-bit samples into a complete Ogg Vorbis stream in memory. EncodeOggVorbis sets up the
 * encoder and writes the three header packets, then hands over audio block by block. After each
 * block Drain passes finished packets through the bitrate stage into Ogg pages, which are appended
 * to the output. Vorbis settings the library refuses give an empty result.
 */
#include "engine/audio/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kSerial = 0x504D;
constexpr long kBlockFrames = 1024;

void AppendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// The libvorbis encoder state for one stream, released in reverse order.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set once dsp, block and stream are initialised; until then the destructor clears only info
    // and comment.
    bool ready = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (ready) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

// Moves every finished packet into pages.
void Drain(Encoder& e, std::vector<std::uint8_t>& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        // With no packet given, the result stays in the block for the bitrate stage, and the flush
        // below fetches it.
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            while (ogg_stream_pageout(&e.stream, &page)) AppendPage(out, page);
        }
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeOggVorbis(const PcmData& pcm, float quality) {
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, pcm.channels, pcm.sampleRate, quality) != 0) return {};
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, kSerial);
    e.ready = true;

    std::vector<std::uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    // Flushing forces the headers out now, because Vorbis audio must begin on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page)) AppendPage(out, page);

    const long frames = static_cast<long>(pcm.FrameCount());
    for (long done = 0; done < frames; done += kBlockFrames) {
        const long n = std::min(kBlockFrames, frames - done);
        // The library wants one float array per channel, so interleaved samples are split and
        // scaled: -32768 becomes -1 and 16384 becomes 0.5.
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < pcm.channels; ++c)
                buffer[c][i] = pcm.samples[static_cast<std::size_t>((done + i) * pcm.channels + c)] / 32768.0f;
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        Drain(e, out);
    }
    vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
    // The encoder holds back some audio until it is told of the end. This drain collects it, and
    // the flush below writes out any part-filled page.
    Drain(e, out);
    while (ogg_stream_flush(&e.stream, &page)) AppendPage(out, page);
    return out;
}

}  // namespace engine
