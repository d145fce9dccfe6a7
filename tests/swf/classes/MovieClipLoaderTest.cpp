// MovieClipLoader over movies handed out by a test file opener: its events
// over a local load, refused and failed loads, progress and unloading.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ClassCallSupport.h"
#include "ClassMovieSupport.h"
#include "swf/classes/as_mcloader.h"
#include "swf/classes/listener.h"
#include "swf/script/call_record.h"

namespace movie_clip_loader_test {

using namespace gameswf;
using namespace class_call;

std::map<std::string, std::vector<uint8_t>>& loaderFiles()
{
    static std::map<std::string, std::vector<uint8_t>> files;
    return files;
}

std::vector<std::string>& loaderOpened()
{
    static std::vector<std::string> opened;
    return opened;
}

std::vector<std::string>& loaderEvents()
{
    static std::vector<std::string> events;
    return events;
}

swf_file* loaderOpen(const char* path)
{
    loaderOpened().push_back(path);
    auto found = loaderFiles().find(path);
    if (found == loaderFiles().end())
        return new swf_file("", "rb");
    return swf_file::open_memory_copy(found->second.data(), int(found->second.size()));
}

// Records "name(arg, arg...)" with objects shown as "object" and null as
// "null".
template <int Event>
void loaderRecord(const call_record& fn)
{
    static const char* const names[] = {"onLoadComplete", "onLoadError", "onLoadInit", "onLoadProgress",
                                        "onLoadStart"};
    std::string text = std::string(names[Event]) + "(";
    for (int i = 0; i < fn.nargs; ++i) {
        const as_value& v = fn.arg(i);
        text += i > 0 ? "," : "";
        text += v.is_null() ? "null" : v.is_object() ? "object" : v.to_string().c_str();
    }
    loaderEvents().push_back(text + ")");
}

class MovieClipLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        loaderOpened().clear();
        loaderEvents().clear();
        loaderFiles().clear();
        oldOpener_ = get_file_opener();
        register_file_opener_callback(&loaderOpen);
        clipBytes_ = class_movie::boxMovieBytes(3);
        loaderFiles()["movies/clip.swf"] = clipBytes_;
        loaderFiles()["movies/garbage.swf"] = std::vector<uint8_t>(64, 'x');
        // Two frames without the last ShowFrame and the End tag.
        swfwriter::Movie m;
        m.setFrameSize(swfwriter::Rect::pixels(0, 0, 10, 10));
        m.defineRectangle(swfwriter::Rect::pixels(0, 0, 10, 10), swfwriter::Rgba{1, 2, 3, 255});
        m.showFrame();
        m.showFrame();
        swfwriter::Damage cut;
        cut.cutAfter = m.bytes().size() - 4;
        loaderFiles()["movies/short.swf"] = m.bytes(cut);
        player_->set_url_prefix("movies/");

        movie_.reset(new class_movie::BoxMovie(player_.get()));
        loaderValue_ = construct(player_.get(), "MovieClipLoader", env_);
        ASSERT_NE(loader(), nullptr);
        listener_ = new as_object(player_.get());
        listener_->set_member("onLoadComplete", as_value(&loaderRecord<0>));
        listener_->set_member("onLoadError", as_value(&loaderRecord<1>));
        listener_->set_member("onLoadInit", as_value(&loaderRecord<2>));
        listener_->set_member("onLoadProgress", as_value(&loaderRecord<3>));
        listener_->set_member("onLoadStart", as_value(&loaderRecord<4>));
        EXPECT_TRUE(callMethod(loader(), "addListener", env_, {as_value(listener_.get())}).to_bool());
        env_.set_target(movie_->movie());
    }
    void TearDown() override
    {
        movie_.reset();
        register_file_opener_callback(oldOpener_);
    }

    as_mcloader* loader() { return static_cast<as_mcloader*>(loaderValue_.to_object()); }
    bool loadClip(const char* url, const char* target)
    {
        return callMethod(loader(), "loadClip", env_, {as_value(url), as_value(target)}).to_bool();
    }
    // Waits for the library's movie to be read, then advances the root.
    void advanceAfterLoad(const char* path)
    {
        character_def* def = player_->find_definition(path);
        if (def != nullptr && def->is_instance_of(character_def::MOVIE_DEFINITION))
            static_cast<movie_def_impl*>(def)->wait_until_loaded(60000);
        movie_->movie_root->advance(0.0f);
    }
    bool inAdvanceList() { return movie_->movie_root->get_advance_listeners()->live_count() > 0; }

    file_opener_function oldOpener_ = nullptr;
    std::vector<uint8_t> clipBytes_;
    smart_ptr<player> player_ = new player();
    std::unique_ptr<class_movie::BoxMovie> movie_;
    as_environment env_{player_.get()};
    as_value loaderValue_;
    smart_ptr<as_object> listener_;
};

TEST_F(MovieClipLoaderTest, ALocalLoadReplacesItsTargetAndCompletes)
{
    character* oldBox = movie_->box();
    ASSERT_NE(oldBox, nullptr);
    EXPECT_TRUE(inAdvanceList());
    EXPECT_TRUE(loadClip("clip.swf", "box"));
    EXPECT_EQ(loaderEvents(), (std::vector<std::string>{"onLoadStart(undefined)"}));
    EXPECT_EQ(loaderOpened(), (std::vector<std::string>{"movies/clip.swf"}));

    loaderEvents().clear();
    advanceAfterLoad("movies/clip.swf");
    const std::string size = std::to_string(clipBytes_.size());
    // The argument list is made before the instance: its first value is
    // null in the advance that makes it.
    EXPECT_EQ(loaderEvents(), (std::vector<std::string>{"onLoadInit(null)",
                                                        "onLoadProgress(null," + size + "," + size + ")",
                                                        "onLoadComplete(null," + size + "," + size + ")"}));
    character* newBox = movie_->box();
    ASSERT_NE(newBox, nullptr);
    EXPECT_NE(newBox, oldBox);
    EXPECT_EQ(newBox->definition(), player_->find_definition("movies/clip.swf"));
    EXPECT_EQ(loader()->pending_count(), 0);

    // The next advance finds nothing pending and leaves the advance list.
    loaderEvents().clear();
    movie_->movie_root->advance(0.0f);
    EXPECT_FALSE(inAdvanceList());
    EXPECT_TRUE(loaderEvents().empty());

    // A second load of the same URL reuses the library's definition.
    EXPECT_TRUE(loadClip("clip.swf", "box"));
    EXPECT_EQ(loaderOpened().size(), 1u);
}

TEST_F(MovieClipLoaderTest, RefusedAndMissingUrlsReportNotFound)
{
    const char* refused[] = {"missing.swf", "/etc/clip.swf", "../movies/clip.swf", "http://example.com/clip.swf",
                             "C:clip.swf", ""};
    for (const char* url : refused) {
        loaderEvents().clear();
        EXPECT_FALSE(loadClip(url, "box")) << url;
        EXPECT_EQ(loaderEvents(), (std::vector<std::string>{"onLoadError(undefined,URLNotFound)"})) << url;
    }
    // Only the relative name reached the opener.
    EXPECT_EQ(loaderOpened(), (std::vector<std::string>{"movies/missing.swf"}));
    EXPECT_EQ(loader()->pending_count(), 0);

    loaderEvents().clear();
    EXPECT_FALSE(callMethod(loader(), "loadClip", env_, {as_value("clip.swf")}).to_bool());
    EXPECT_TRUE(loaderEvents().empty());
}

TEST_F(MovieClipLoaderTest, LoadsThatNeverCompleteAreReportedOnceAndDropped)
{
    struct Case {
        const char* url;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"garbage.swf", {"onLoadError(undefined,URLNotFound)"}},
    };
    for (const Case& c : cases) {
        loaderEvents().clear();
        EXPECT_TRUE(loadClip(c.url, "box")) << c.url;
        loaderEvents().clear();
        advanceAfterLoad((std::string("movies/") + c.url).c_str());
        EXPECT_EQ(loaderEvents(), c.events) << c.url;
        EXPECT_EQ(loader()->pending_count(), 0) << c.url;
    }

    // A movie cut short: its frames came in, its bytes never reach the total.
    loaderEvents().clear();
    EXPECT_TRUE(loadClip("short.swf", "box"));
    advanceAfterLoad("movies/short.swf");
    ASSERT_GE(loaderEvents().size(), 2u);
    EXPECT_EQ(loaderEvents().back(), "onLoadError(undefined,URLNotFound)");
    EXPECT_EQ(loader()->pending_count(), 0);
    loaderEvents().clear();
    movie_->movie_root->advance(0.0f);
    EXPECT_TRUE(loaderEvents().empty());
    EXPECT_FALSE(inAdvanceList());
}

TEST_F(MovieClipLoaderTest, ProgressListenersAndUnloading)
{
    struct Case {
        const char* label;
        as_value target;
        bool isNull;
        double loaded;
        double total;
    };
    const double size = double(movie_->definition->file_length());
    const Case cases[] = {
        {"a whole movie", as_value(movie_->movie()), false, size, size},
        {"a clip defined inside a movie", as_value(movie_->box()), false, 0, 0},
        {"a number", as_value(3), true, 0, 0},
    };
    for (const Case& c : cases) {
        const as_value progress = callMethod(loader(), "getProgress", env_, {c.target});
        EXPECT_EQ(progress.is_null(), c.isNull) << c.label;
        if (!c.isNull) {
            EXPECT_EQ(numberOf(progress.to_object(), "bytesLoaded"), c.loaded) << c.label;
            EXPECT_EQ(numberOf(progress.to_object(), "bytesTotal"), c.total) << c.label;
        }
    }

    EXPECT_FALSE(callMethod(loader(), "removeListener", env_, {as_value(listener_.get()), as_value(1)}).to_bool());
    EXPECT_EQ(loader()->listeners().live_count(), 1);
    EXPECT_TRUE(callMethod(loader(), "removeListener", env_, {as_value(listener_.get())}).to_bool());
    EXPECT_EQ(loader()->listeners().live_count(), 0);

    EXPECT_TRUE(callMethod(loader(), "unloadClip", env_, {as_value("box")}).to_bool());
    EXPECT_EQ(movie_->box(), nullptr);
    EXPECT_FALSE(callMethod(loader(), "unloadClip", env_).to_bool());
}

} // namespace movie_clip_loader_test
