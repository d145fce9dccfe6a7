#include "swf/movie_def_impl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "swf/display/execute_tag.h"
#include "swf/swf_file.h"
#include "swf/swf_stream.h"
#include "swf/swf_string.h"
#include "swf/tag_loader.h"
#include "SwfMovieLoad.h"

namespace movie_def_impl_test {

using namespace swf_movie_bytes;
using gameswf::movie_def_impl;
using gameswf::smart_ptr;
using gameswf::swf_file;

// A frame tag that counts its deletions.
std::atomic<int> g_deleted_tags{0};
struct CountingTag : gameswf::execute_tag {
    ~CountingTag() override { ++g_deleted_tags; }
};

// Code 1001 appends a counting tag to the frame being read.
constexpr int kCountingTagCode = 1001;
void loadCountingTag(gameswf::swf_stream*, int, gameswf::movie_definition_sub* m)
{
    m->append_frame_tag(new CountingTag);
}

Bytes countingTag()
{
    return tag(kCountingTagCode);
}

void registerLoaders()
{
    gameswf::register_standard_tag_loaders();
    gameswf::register_tag_loader(kCountingTagCode, &loadCountingTag);
}

swf_file* memorySource(const Bytes& bytes)
{
    return swf_file::open_memory_copy(bytes.data(), int(bytes.size()));
}

smart_ptr<movie_def_impl> readWithCountingTags(const Bytes& bytes)
{
    registerLoaders();
    return readMovie(bytes);
}

Bytes frames(int n)
{
    Bytes b;
    for (int i = 0; i < n; ++i) {
        append(b, showFrame());
    }
    return b;
}

TEST(MovieDefImpl, ContainerCases)
{
    struct Case {
        const char* name;
        Bytes file;
        int frameCount;
        int loadedFrames;
        float rate;
        bool failed;
    };
    Bytes threeFrames = frames(3);
    append(threeFrames, endTag());
    Bytes longShowFrames = tag(1, {}, true);
    append(longShowFrames, tag(1, {}, true));
    append(longShowFrames, endTag());
    Bytes earlyEnd = showFrame();
    append(earlyEnd, endTag());
    append(earlyEnd, frames(2));
    append(earlyEnd, endTag());
    Bytes skipped = showFrame();
    append(skipped, tag(87, Bytes(10, 0xAB)));
    append(skipped, tag(90, Bytes(70, 0xCD)));
    append(skipped, showFrame());
    append(skipped, endTag());
    Bytes extra = frames(5);
    append(extra, endTag());
    Bytes fourFrames = frames(4);
    append(fourFrames, endTag());

    MovieOptions plain;
    plain.frameCount = 3;
    MovieOptions compressed = plain;
    compressed.compressed = true;
    MovieOptions rate12 = plain;
    rate12.rate = 0x0C80;
    MovieOptions countZero;
    countZero.frameCount = 0;
    MovieOptions two;
    two.frameCount = 2;
    MovieOptions badSignature = plain;
    badSignature.signature = "XWS";
    MovieOptions lzma = plain;
    lzma.signature = "ZWS";
    MovieOptions cut;
    cut.frameCount = 4;
    // Header (8), RECT (9), rate and count (4), two ShowFrames (4) and one
    // byte of the third.
    cut.cutAt = 8 + 9 + 4 + 4 + 1;
    MovieOptions cutCompressed = cut;
    cutCompressed.compressed = true;
    cutCompressed.cutAt = 8 + 400;
    // Bytes that do not compress, so the cut falls inside the second tag.
    Bytes noise(3000);
    uint32_t seed = 12345;
    for (uint8_t& byte : noise) {
        seed = seed * 1103515245u + 12345u;
        byte = uint8_t(seed >> 24);
    }
    Bytes noisy = showFrame();
    append(noisy, tag(87, noise));
    append(noisy, fourFrames);
    MovieOptions shortLength;
    shortLength.frameCount = 4;
    // The header's length ends the movie after two ShowFrames.
    shortLength.fileLength = 8 + 9 + 4 + 4;
    MovieOptions shortCompressed = shortLength;
    shortCompressed.compressed = true;

    const Case cases[] = {
        {"fws", movie(threeFrames, plain), 3, 3, 24.0f, false},
        {"cws", movie(threeFrames, compressed), 3, 3, 24.0f, false},
        {"rate 12.5", movie(threeFrames, rate12), 3, 3, 12.5f, false},
        {"count 0 is one frame", movie(threeFrames, countZero), 1, 1, 24.0f, false},
        {"long tag headers", movie(longShowFrames, two), 2, 2, 24.0f, false},
        {"early End", movie(earlyEnd, plain), 3, 1, 24.0f, false},
        {"tags without loader skipped", movie(skipped, two), 2, 2, 24.0f, false},
        {"extra ShowFrames", movie(extra, two), 2, 2, 24.0f, false},
        {"cut source", movie(fourFrames, cut), 4, 2, 24.0f, false},
        {"cut compressed source", movie(noisy, cutCompressed), 4, 1, 24.0f, false},
        {"file length ends the tags", movie(fourFrames, shortLength), 4, 2, 24.0f, false},
        {"compressed file length", movie(fourFrames, shortCompressed), 4, 2, 24.0f, false},
        {"bad signature", movie(threeFrames, badSignature), 0, 0, 30.0f, true},
        {"lzma signature", movie(threeFrames, lzma), 0, 0, 30.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        smart_ptr<movie_def_impl> m = readWithCountingTags(c.file);
        EXPECT_TRUE(m->is_load_complete());
        EXPECT_EQ(m->load_failed(), c.failed);
        EXPECT_EQ(m->total_frames(), c.frameCount);
        EXPECT_EQ(m->loaded_frame_count(), c.loadedFrames);
        EXPECT_FLOAT_EQ(m->frames_per_second(), c.rate);
        EXPECT_EQ(m->swf_version(), 10);
        if (!c.failed) {
            EXPECT_FLOAT_EQ(m->pixel_width(), 800.0f);
            EXPECT_FLOAT_EQ(m->pixel_height(), 600.0f);
            EXPECT_TRUE(m->loads_on_thread());
        } else {
            EXPECT_FALSE(m->loads_on_thread());
            EXPECT_EQ(m->tags_of_frame(0), nullptr);
        }
    }
}

TEST(MovieDefImpl, HeaderValuesAndProgress)
{
    Bytes body = frames(1);
    append(body, endTag());
    MovieOptions o;
    o.width = 16001;
    o.compressed = true;
    Bytes file = movie(body, o);
    smart_ptr<movie_def_impl> m = readWithCountingTags(file);
    EXPECT_FLOAT_EQ(m->pixel_width(), 801.0f);
    // Compressed positions count the inflated bytes after the 8-byte header.
    const uint32_t inflated = 9 + 4 + 2 + 2;
    EXPECT_EQ(m->file_length(), inflated);
    EXPECT_EQ(m->loaded_bytes(), int32_t(inflated));
    EXPECT_STREQ(movie_def_impl::player_version_text(), "LINUX \"Mar 22 2024\" \"12:51:35\"");
    EXPECT_EQ(std::strlen(movie_def_impl::player_version_text()), 30u);
    EXPECT_TRUE(m->is_instance_of(7));
    EXPECT_TRUE(m->is_instance_of(8));
    EXPECT_TRUE(m->is_instance_of(9));
    EXPECT_FALSE(m->is_instance_of(10));
}

TEST(MovieDefImpl, FrameTagsGoToTheirFrameAndTagsBeyondTheCountAreDropped)
{
    g_deleted_tags = 0;
    Bytes body;
    append(body, countingTag());
    append(body, countingTag());
    append(body, showFrame());
    append(body, countingTag());
    append(body, showFrame());
    // Beyond the declared two frames.
    append(body, countingTag());
    append(body, showFrame());
    append(body, countingTag());
    append(body, endTag());
    MovieOptions o;
    o.frameCount = 2;
    {
        smart_ptr<movie_def_impl> m = readWithCountingTags(movie(body, o));
        ASSERT_NE(m->tags_of_frame(0), nullptr);
        ASSERT_NE(m->tags_of_frame(1), nullptr);
        EXPECT_EQ(m->tags_of_frame(0)->size(), 2u);
        EXPECT_EQ(m->tags_of_frame(1)->size(), 1u);
        EXPECT_EQ(m->tags_of_frame(2), nullptr);
        EXPECT_EQ(m->tags_of_frame(-1), nullptr);
        EXPECT_EQ(m->init_actions_of_frame(1)->size(), 0u);
        EXPECT_EQ(g_deleted_tags.load(), 2);
    }
    EXPECT_EQ(g_deleted_tags.load(), 5);
}

TEST(MovieDefImpl, CacheRecordListsTheCharactersAndReadsBackToItsEndMark)
{
    struct Case {
        Bytes body;
        Bytes record;
    };
    const Case cases[] = {
        {endTag(), {'g', 's', 'c', 6, 0xFF, 0xFF}},
        {joined({defineSprite(3, 1, showFrame()), defineSprite(0x102, 1, showFrame()), endTag()}),
         {'g', 's', 'c', 6, 0x03, 0x00, 0x02, 0x01, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        smart_ptr<movie_def_impl> m = readWithCountingTags(movie(c.body));
        swf_file* out = swf_file::open_memory_writable();
        m->write_cache(out, 0);
        ASSERT_EQ(out->tell(), int(c.record.size()));
        out->seek(0);
        Bytes written(c.record.size());
        ASSERT_EQ(out->read(written.data(), int(written.size())), int(written.size()));
        EXPECT_EQ(written, c.record);
        // Reading it back stops at the end mark.
        out->seek(0);
        m->read_cache(out);
        EXPECT_EQ(out->tell(), int(c.record.size()));
        out->close();
        delete out;
    }
    // A wrong header, or an id the movie does not have, stops reading.
    smart_ptr<movie_def_impl> m = readWithCountingTags(movie(endTag()));
    for (const Bytes& record : {Bytes{'g', 's', 'c', 5, 0xFF, 0xFF}, Bytes{'g', 's', 'c', 6, 0x07, 0x00, 0xFF, 0xFF}}) {
        swf_file* in = swf_file::open_memory_copy(record.data(), int(record.size()));
        m->read_cache(in);
        EXPECT_LT(in->tell(), int(record.size()));
        in->close();
        delete in;
    }
}

// A memory source whose reads stop at a gate until the test opens it, so
// the test decides where the loading thread stands.
struct GatedSource {
    Bytes bytes;
    int position = 0;
    std::mutex mutex;
    std::condition_variable changed;
    int gate = 0;
    bool closed = false;
    // A read is waiting at the gate.
    bool blocked = false;

    void openTo(int newGate)
    {
        std::lock_guard<std::mutex> lock(mutex);
        gate = newGate;
        changed.notify_all();
    }
    // Until the loading thread stands at the gate: it then cannot end
    // before the gate opens.
    void waitUntilBlocked()
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return blocked; });
    }
    bool isClosed()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return closed;
    }

    static int read(void* dst, int count, void* self)
    {
        auto* s = static_cast<GatedSource*>(self);
        std::unique_lock<std::mutex> lock(s->mutex);
        auto open = [&] { return s->position + count <= s->gate || s->gate >= int(s->bytes.size()); };
        if (!open()) {
            s->blocked = true;
            s->changed.notify_all();
            s->changed.wait(lock, open);
            s->blocked = false;
        }
        const int n = std::max(0, std::min(count, int(s->bytes.size()) - s->position));
        std::memcpy(dst, s->bytes.data() + s->position, size_t(n));
        s->position += n;
        return n;
    }
    static int write(const void*, int, void*) { return 0; }
    static int seek(int p, void* self)
    {
        auto* s = static_cast<GatedSource*>(self);
        std::lock_guard<std::mutex> lock(s->mutex);
        if (p < 0 || p > int(s->bytes.size())) {
            s->position = p < 0 ? 0 : int(s->bytes.size());
            return 4;
        }
        s->position = p;
        return 0;
    }
    static int seekToEnd(void* self)
    {
        auto* s = static_cast<GatedSource*>(self);
        std::lock_guard<std::mutex> lock(s->mutex);
        s->position = int(s->bytes.size());
        return 0;
    }
    static int tell(void* self)
    {
        auto* s = static_cast<GatedSource*>(self);
        std::lock_guard<std::mutex> lock(s->mutex);
        return s->position;
    }
    static bool atEnd(void* self)
    {
        auto* s = static_cast<GatedSource*>(self);
        std::lock_guard<std::mutex> lock(s->mutex);
        return s->position >= int(s->bytes.size());
    }
    static int close(void* self)
    {
        auto* s = static_cast<GatedSource*>(self);
        std::lock_guard<std::mutex> lock(s->mutex);
        s->closed = true;
        s->changed.notify_all();
        return 0;
    }

    swf_file* file() { return new swf_file(this, &read, &write, &seek, &seekToEnd, &tell, &atEnd, &close); }
};

// The movie header is 21 bytes; ShowFrame tags are 2 bytes each.
constexpr int kHeaderBytes = 8 + 9 + 4;

TEST(MovieDefImplHandOver, WaiterWakesWhenItsFrameIsReadAndWhenLoadingEndsShortOfIt)
{
    registerLoaders();
    GatedSource source;
    MovieOptions o;
    o.frameCount = 5;
    source.bytes = movie(frames(3), o);
    source.gate = kHeaderBytes + 2;
    smart_ptr<movie_def_impl> m(new movie_def_impl(nullptr));
    m->read(source.file());
    // Frame 0 can be read (its ShowFrame is inside the gate).
    EXPECT_TRUE(m->wait_for_frame(0));

    std::atomic<bool> woke{false};
    std::atomic<bool> readFrame{false};
    std::thread waiter([&] {
        readFrame = m->wait_for_frame(1);
        woke = true;
    });
    // Let the second ShowFrame through: the waiter wakes with its frame.
    source.openTo(kHeaderBytes + 4);
    waiter.join();
    EXPECT_TRUE(woke);
    EXPECT_TRUE(readFrame);
    EXPECT_GE(m->loaded_frame_count(), 2);

    // Frame 4 is never read: the source ends after three frames, and the
    // end of the pass wakes the waiter without it.
    std::thread shortWaiter([&] { readFrame = m->wait_for_frame(4); });
    source.openTo(int(source.bytes.size()));
    shortWaiter.join();
    EXPECT_FALSE(readFrame);
    EXPECT_TRUE(m->is_load_complete());
    EXPECT_EQ(m->loaded_frame_count(), 3);
    EXPECT_TRUE(source.isClosed());
}

TEST(MovieDefImplHandOver, DestroyedMidLoadStopsAfterTheCurrentTagAndJoinsItsThread)
{
    registerLoaders();
    GatedSource source;
    MovieOptions o;
    o.frameCount = 50;
    source.bytes = movie(frames(50), o);
    source.gate = kHeaderBytes + 2 * 3;
    auto* m = new movie_def_impl(nullptr);
    m->add_ref();
    m->read(source.file());
    EXPECT_TRUE(m->wait_for_frame(2));
    source.waitUntilBlocked();
    // Opens the gate once the stop has been asked, while the destructor
    // waits for the thread.
    std::thread opener([&] {
        while (!m->load_stop.load()) {
            std::this_thread::yield();
        }
        source.openTo(int(source.bytes.size()));
    });
    m->drop_ref();
    // The thread has ended and released the source before the destructor
    // returned; it stopped long before the end of the movie.
    EXPECT_TRUE(source.isClosed());
    EXPECT_LT(source.position, kHeaderBytes + 2 * 10);
    opener.join();
}

TEST(MovieDefImplHandOver, ReloadDuringAPassStopsItAndKeepsTheFrames)
{
    registerLoaders();
    g_deleted_tags = 0;
    GatedSource first;
    MovieOptions o;
    o.frameCount = 4;
    Bytes body;
    for (int i = 0; i < 4; ++i) {
        append(body, countingTag());
        append(body, showFrame());
    }
    append(body, endTag());
    first.bytes = movie(body, o);
    // Let the first frame (tag and ShowFrame) through.
    first.gate = kHeaderBytes + 4;
    int tagsKept = 0;
    {
        smart_ptr<movie_def_impl> m(new movie_def_impl(nullptr));
        m->read(first.file());
        EXPECT_TRUE(m->wait_for_frame(0));
        first.waitUntilBlocked();
        std::thread opener([&] {
            while (!m->load_stop.load()) {
                std::this_thread::yield();
            }
            first.openTo(int(first.bytes.size()));
        });
        MovieOptions other = o;
        other.frameCount = 9;
        m->start_bitmap_reload(memorySource(movie(body, other)));
        opener.join();
        EXPECT_TRUE(first.isClosed());
        m->wait_for_frame(1 << 30);
        EXPECT_TRUE(m->is_load_complete());
        // The frame lists and the count stay those of the first pass.
        EXPECT_EQ(m->total_frames(), 4);
        const int loaded = m->loaded_frame_count();
        EXPECT_GE(loaded, 1);
        EXPECT_LT(loaded, 4);
        ASSERT_NE(m->tags_of_frame(0), nullptr);
        EXPECT_EQ(m->tags_of_frame(0)->size(), 1u);
        for (int i = 0; i < 4; ++i) {
            tagsKept += int(m->tags_of_frame(i)->size());
        }
        // The reload reads no frame tags.
        EXPECT_EQ(g_deleted_tags.load(), 0);
    }
    EXPECT_EQ(g_deleted_tags.load(), tagsKept);
}

} // namespace movie_def_impl_test

namespace movie_def_impl_reload_test {

using namespace swf_movie_bytes;
using gameswf::movie_def_impl;
using gameswf::smart_ptr;
using gameswf::swf_file;

std::vector<std::pair<int, int>> g_reloaded;
void recordReload(gameswf::swf_stream* in, int code, gameswf::movie_definition_sub* m)
{
    const int id = in->read_u16();
    g_reloaded.push_back({code, id});
    EXPECT_TRUE(m->is_instance_of(7));
}

Bytes bitmapTag(int code, int id)
{
    Bytes p;
    putU16(p, uint32_t(id));
    append(p, Bytes(8, 0x55));
    return tag(code, p);
}

TEST(MovieDefImplReload, VisitsTheBitmapTagsUpToTheEndOfTheMovie)
{
    gameswf::register_standard_tag_loaders();
    gameswf::tag_loader previous = movie_def_impl::bitmap_reloader();
    movie_def_impl::set_bitmap_reloader(&recordReload);
    g_reloaded.clear();
    Bytes body;
    for (const auto& codeAndId : std::vector<std::pair<int, int>>{{36, 1}, {6, 2}, {20, 3}}) {
        append(body, bitmapTag(codeAndId.first, codeAndId.second));
    }
    append(body, showFrame());
    append(body, endTag());
    // Beyond an End tag: the reload still reaches these.
    append(body, bitmapTag(21, 4));
    append(body, bitmapTag(35, 5));
    append(body, bitmapTag(2, 6));
    MovieOptions o;
    o.frameCount = 2;
    smart_ptr<movie_def_impl> m = readMovie(movie(body, o));
    EXPECT_TRUE(g_reloaded.empty());
    m->textures_created = true;

    for (bool compressed : {false, true}) {
        g_reloaded.clear();
        MovieOptions other = o;
        other.compressed = compressed;
        other.frameCount = 7;
        Bytes again = movie(body, other);
        m->start_bitmap_reload(swf_file::open_memory_copy(again.data(), int(again.size())));
        EXPECT_FALSE(m->textures_created.load());
        m->wait_for_frame(1 << 30);
        EXPECT_TRUE(m->is_load_complete());
        EXPECT_FALSE(m->load_failed());
        const std::vector<std::pair<int, int>> expected = {{36, 1}, {6, 2}, {21, 4}, {35, 5}};
        EXPECT_EQ(g_reloaded, expected);
        EXPECT_EQ(m->total_frames(), 2);
        EXPECT_EQ(m->loaded_frame_count(), 1);
    }
    movie_def_impl::set_bitmap_reloader(previous);
}

} // namespace movie_def_impl_reload_test
