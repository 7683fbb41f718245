/*
 * Encodes interleaved samples into an Ogg Vorbis file held in memory. Samples become blocks,
 * blocks become packets, and packets collect in the Ogg stream until they are flushed as pages
 * into the result. The constructor writes the headers, `add` may then run repeatedly, and `finish`
 * runs once at the end.
 */
#include "baker/sound/Vorbis.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace rampiro::baker {
namespace {

// Ogg serials are often random; a fixed one keeps the output repeatable.
constexpr int STREAM_SERIAL = 1;
constexpr std::size_t FRAMES_AT_A_TIME = 4096;

class Encoder {
public:
    Encoder(std::size_t channels, float quality) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, static_cast<long>(channels), Audio::RATE, quality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_analysis_init(&_analysis, &_info);
        vorbis_block_init(&_analysis, &_block);
        ogg_stream_init(&_stream, STREAM_SERIAL);
        writeHeaders();
    }

    // The library's structures point at one another, so a copy would refer to the original's state
    // and free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        // Takes down in reverse order of setup, as the later structures lean on the earlier ones.
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_analysis);
        vorbis_info_clear(&_info);
    }

    void add(const Audio& audio, std::size_t firstFrame, std::size_t frames) {
        float** planes = vorbis_analysis_buffer(&_analysis, static_cast<int>(frames));
        for (std::size_t channel = 0; channel < audio.channels; ++channel) {
            for (std::size_t frame = 0; frame < frames; ++frame) {
                // The encoder wants one plane per channel: in stereo, frame 10 of channel 1 is
                // sample 21.
                planes[channel][frame] = audio.samples[(firstFrame + frame) * audio.channels + channel];
            }
        }
        vorbis_analysis_wrote(&_analysis, static_cast<int>(frames));
        encodeBlocks();
    }

    std::string finish() {
        // Zero frames mark the end of the sound, which releases the blocks still held back.
        vorbis_analysis_wrote(&_analysis, 0);
        encodeBlocks();
        flushPages();
        return std::move(_file);
    }

private:
    void writeHeaders() {
        vorbis_comment noComment{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_analysis, &noComment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&_stream, &header);
        }
        // The sound must begin on a page of its own.
        flushPages();
    }

    void encodeBlocks() {
        while (vorbis_analysis_blockout(&_analysis, &_block) == 1) {
            // No packet is taken here, because the bitrate manager hands them out below.
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&_analysis, &packet) == 1) {
                ogg_stream_packetin(&_stream, &packet);
            }
        }
    }

    void flushPages() {
        ogg_page page;
        while (ogg_stream_flush(&_stream, &page) != 0) {
            // A page points into the stream's own storage, so it is copied before the next flush.
            _file.append(page.header, page.header + page.header_len);
            _file.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info{};
    vorbis_dsp_state _analysis{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    std::string _file;
};

} // namespace

std::string encodeVorbis(const Audio& audio, float quality) {
    Encoder encoder(audio.channels, quality);
    // 10000 frames go in as 4096, 4096 and 1808.
    for (std::size_t frame = 0; frame < audio.frames(); frame += FRAMES_AT_A_TIME) {
        encoder.add(audio, frame, std::min(FRAMES_AT_A_TIME, audio.frames() - frame));
    }
    return encoder.finish();
}

} // namespace rampiro::baker
