#include "OggTone.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

std::vector<uint8_t> encodeOggTone(int serial, float freq, int ms)
{
    const int rate = 22050;
    const int samples = rate * std::max(ms, 1) / 1000;

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, 0.2f) != 0)
        return {};
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);
    std::vector<uint8_t> out;
    auto append = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0)
        append(page);

    float** buffer = vorbis_analysis_buffer(&vd, samples);
    for (int i = 0; i < samples; ++i) {
        const float t = float(i) / float(rate);
        const float attack = std::min(1.0f, float(i) / (rate * 0.005f));
        const float release = std::min(1.0f, float(samples - i) / (rate * 0.03f));
        buffer[0][i] = 0.5f * attack * release * std::sin(2.0f * 3.14159265f * freq * t);
    }
    vorbis_analysis_wrote(&vd, samples);
    vorbis_analysis_wrote(&vd, 0);
    bool eos = false;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&vd, &packet)) {
            ogg_stream_packetin(&os, &packet);
            while (!eos && ogg_stream_pageout(&os, &page) != 0) {
                append(page);
                eos = ogg_page_eos(&page) != 0;
            }
        }
    }
    while (ogg_stream_flush(&os, &page) != 0)
        append(page);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}
