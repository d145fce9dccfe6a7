// Seeded mutations of whole movies (bit flips, cuts, tag lengths, counts)
// read through the container, the tag loop and the definition loaders: every
// one ends its loading pass with its tables consistent, and nothing reads or
// writes outside its data (this program also runs under the sanitizers).

#include <gtest/gtest.h>

#include <random>

#include "swf/display/sprite_definition.h"
#include "swf/movie_def_impl.h"
#include "swf/swf_file.h"
#include "swf/swf_string.h"
#include "swf/tag_loader.h"
#include "SwfMovieBytes.h"

namespace swf_movie_mutation_test {

using namespace swf_movie_bytes;
using gameswf::movie_def_impl;
using gameswf::smart_ptr;

Bytes richBody()
{
    Bytes scenes;
    putEncodedU32(scenes, 1);
    putEncodedU32(scenes, 0);
    putString(scenes, "Scene 1");
    putEncodedU32(scenes, 1);
    putEncodedU32(scenes, 1);
    putString(scenes, "second");
    Bytes startSound;
    putU16(startSound, 1);
    putU8(startSound, 0x2F);
    Bytes nested = joined({frameLabel("inner"), showFrame(), showFrame()});
    Bytes spriteBody = joined({frameLabel("idle"), tag(15, startSound), showFrame(), defineSprite(11, 2, nested),
                               frameLabel("walk"), showFrame(), tag(0)});
    return joined({
        tag(69, {0x08, 0, 0, 0}),
        tag(86, scenes),
        defineSprite(3, 2, spriteBody),
        defineSprite(4, 0, joined({showFrame()})),
        namedIds(56, {{3, "Hero"}, {4, "Empty"}, {9, "Missing"}}),
        namedIds(76, {{0, "Main"}, {3, "game.Hero"}}),
        frameLabel("start"),
        showFrame(),
        tag(87, Bytes(40, 0x11)),
        frameLabel("end"),
        showFrame(),
        endTag(),
    });
}

// Offsets of every tag header in a run of tags, DefineSprite bodies
// included.
void findTagHeaders(const Bytes& b, size_t from, size_t to, std::vector<size_t>& out)
{
    size_t p = from;
    while (p + 2 <= to) {
        const uint32_t header = uint32_t(b[p]) | uint32_t(b[p + 1]) << 8;
        size_t length = header & 63;
        size_t payload = p + 2;
        if (length == 63) {
            if (p + 6 > to) {
                return;
            }
            length = uint32_t(b[p + 2]) | uint32_t(b[p + 3]) << 8 | uint32_t(b[p + 4]) << 16 | uint32_t(b[p + 5]) << 24;
            payload = p + 6;
        }
        out.push_back(p);
        if (payload + length > to) {
            return;
        }
        if ((header >> 6) == 39 && length >= 4) {
            findTagHeaders(b, payload + 4, payload + length, out);
        }
        p = payload + length;
    }
}

// The body after the RECT, rate and count, which start at byte 8.
constexpr size_t kBodyStart = 8 + 9 + 4;

Bytes mutate(const Bytes& original, int kind, std::mt19937& rng)
{
    Bytes b = original;
    switch (kind) {
    case 0: { // bit flips anywhere after the signature
        const int flips = 1 + int(rng() % 4);
        for (int i = 0; i < flips; ++i) {
            const size_t at = 3 + rng() % (b.size() - 3);
            b[at] ^= uint8_t(1u << (rng() % 8));
        }
        break;
    }
    case 1: // cut
        b.resize(rng() % b.size());
        break;
    default:
        break;
    }
    return b;
}

// Structural mutations are made on the uncompressed movie, before it is
// compressed: a tag's length or a count gets another value.
Bytes mutateStructure(const Bytes& fws, int kind, std::mt19937& rng)
{
    Bytes b = fws;
    std::vector<size_t> headers;
    findTagHeaders(b, kBodyStart, b.size(), headers);
    const uint32_t values[] = {0, 1, 2, 5, 62, 63, 64, 1000, 0xFFFF, 0x7FFFFFFF, 0xFFFFFFFF, uint32_t(rng())};
    const uint32_t value = values[rng() % (sizeof(values) / sizeof(values[0]))];
    const size_t at = headers[rng() % headers.size()];
    if (kind == 2) { // tag length
        const uint32_t header = uint32_t(b[at]) | uint32_t(b[at + 1]) << 8;
        if ((header & 63) == 63) {
            for (int i = 0; i < 4; ++i) {
                b[at + 2 + size_t(i)] = uint8_t(value >> (8 * i));
            }
        } else {
            const uint32_t next = (header & ~63u) | (value & 63);
            b[at] = uint8_t(next);
            b[at + 1] = uint8_t(next >> 8);
        }
    } else { // counts: the header's frame count or the first fields of a payload
        const bool headerCount = rng() % 3 == 0;
        const size_t field = headerCount ? kBodyStart - 2 : at + 2 + 2 * (rng() % 3);
        if (field + 2 <= b.size()) {
            b[field] = uint8_t(value);
            b[field + 1] = uint8_t(value >> 8);
        }
    }
    return b;
}

// The same movie compressed: the bytes after the 8-byte header deflated.
Bytes compressMovie(const Bytes& fws)
{
    Bytes rest(fws.begin() + 8, fws.end());
    uLongf size = compressBound(uLong(rest.size()));
    Bytes packed(size);
    compress2(packed.data(), &size, rest.data(), uLong(rest.size()), 6);
    packed.resize(size);
    Bytes out(fws.begin(), fws.begin() + 8);
    out[0] = 'C';
    append(out, packed);
    return out;
}

void readAndCheck(const Bytes& file)
{
    smart_ptr<movie_def_impl> m(new movie_def_impl(nullptr));
    m->read(gameswf::swf_file::open_memory_copy(file.data(), int(file.size())));
    m->wait_for_frame(1 << 30);
    ASSERT_TRUE(m->is_load_complete());
    const int frames = m->total_frames();
    ASSERT_LE(m->loaded_frame_count(), frames);
    for (int f = 0; f < frames && f < 70000; ++f) {
        ASSERT_NE(m->tags_of_frame(f), nullptr);
    }
    ASSERT_EQ(m->tags_of_frame(frames), nullptr);
    m->lookup_export("hero");
    m->lookup_frame_label("end", nullptr);
    for (int id : {3, 4, 11}) {
        gameswf::character_def* def = m->lookup_character(id);
        if (def && def->is_instance_of(gameswf::character_def::SPRITE_DEFINITION)) {
            auto* sprite = static_cast<gameswf::sprite_definition*>(def);
            ASSERT_LE(sprite->loaded_frame_count(), sprite->total_frames());
            for (int f = 0; f < sprite->total_frames(); ++f) {
                ASSERT_NE(sprite->tags_of_frame(f), nullptr);
            }
            sprite->lookup_frame_label("walk", nullptr);
        }
    }
}

TEST(SwfMovieMutation, DamagedMoviesEndTheirLoadingPassCleanly)
{
    gameswf::register_movie_tag_loaders();
    gameswf::register_frame_tag_loaders();
    MovieOptions o;
    o.frameCount = 2;
    const Bytes fws = movie(richBody(), o);
    const Bytes cws = compressMovie(fws);
    // The undamaged movies load whole.
    for (const Bytes* file : {&fws, &cws}) {
        smart_ptr<movie_def_impl> m(new movie_def_impl(nullptr));
        m->read(gameswf::swf_file::open_memory_copy(file->data(), int(file->size())));
        m->wait_for_frame(1 << 30);
        EXPECT_EQ(m->loaded_frame_count(), 2);
        EXPECT_NE(m->lookup_export("Hero"), nullptr);
    }
    constexpr int kCasesPerKind = 250;
    for (int kind = 0; kind < 4; ++kind) {
        for (bool compressed : {false, true}) {
            std::mt19937 rng(uint32_t(1000 + kind * 2 + (compressed ? 1 : 0)));
            for (int i = 0; i < kCasesPerKind; ++i) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " compressed " << compressed << " case " << i);
                Bytes file;
                if (kind < 2) {
                    file = mutate(compressed ? cws : fws, kind, rng);
                } else {
                    file = mutateStructure(fws, kind, rng);
                    if (compressed) {
                        file = compressMovie(file);
                    }
                }
                readAndCheck(file);
                if (testing::Test::HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

} // namespace swf_movie_mutation_test
