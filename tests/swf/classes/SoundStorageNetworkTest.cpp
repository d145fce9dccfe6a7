// Sound, SharedObject, NetConnection, NetStream and TextFormat called as
// scripts call them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassCallSupport.h"
#include "ClassMovieSupport.h"
#include "swf/classes/as_sharedobject.h"
#include "swf/classes/as_sound.h"

namespace sound_storage_network_test {

using namespace gameswf;
using namespace class_call;

class SoundStorageNetworkTest : public ::testing::Test {
protected:
    as_object* sharedObject() { return memberOf(player_->get_global(), "SharedObject").to_object(); }

    smart_ptr<player> player_ = new player();
    as_environment env_{player_.get()};
};

TEST_F(SoundStorageNetworkTest, SoundKeepsNoHandleAndPlaysNothing)
{
    class_movie::BoxMovie movie(player_.get());
    env_.set_target(movie.movie());
    struct Case {
        const char* label;
        std::vector<as_value> args;
        character* target;
    };
    smart_ptr<as_object> plain = new as_object(player_.get());
    const Case cases[] = {
        {"the current target", {}, movie.movie()},
        {"a path to a clip", {as_value("box")}, movie.box()},
        {"an object that is no clip", {as_value(plain.get())}, nullptr},
    };
    for (const Case& c : cases) {
        smart_ptr<as_object> made = construct(player_.get(), "Sound", env_, c.args).to_object();
        ASSERT_NE(made, nullptr) << c.label;
        ASSERT_TRUE(made->is(AS_SOUND)) << c.label;
        as_sound* sound = static_cast<as_sound*>(made.get());
        EXPECT_EQ(sound->m_target.get(), c.target) << c.label;
        EXPECT_TRUE(callMethod(sound, "attachSound", env_, {as_value("notExported")}).is_undefined());
        EXPECT_EQ(sound->m_sound_handle, -1) << c.label;
        for (const char* method : {"start", "stop", "loadSound"})
            EXPECT_TRUE(callMethod(sound, method, env_, {as_value(1)}).is_undefined()) << method;
        EXPECT_TRUE(callMethod(sound, "setVolume", env_, {as_value(50)}).is_undefined());
        // A property whose getter answers nothing.
        as_value position;
        ASSERT_TRUE(sound->get_own_member("position", &position)) << c.label;
        EXPECT_TRUE(position.is_property()) << c.label;
        EXPECT_TRUE(memberOf(sound, "position").is_undefined()) << c.label;
    }
}

TEST_F(SoundStorageNetworkTest, SharedObjectsAreRegisteredByExactName)
{
    as_object* so = sharedObject();
    ASSERT_NE(so, nullptr);
    smart_ptr<as_object> a = callMethod(so, "getLocal", env_, {as_value("sharedTestScores")}).to_object();
    smart_ptr<as_object> again = callMethod(so, "getLocal", env_, {as_value("sharedTestScores")}).to_object();
    smart_ptr<as_object> other = callMethod(so, "getLocal", env_, {as_value("SHAREDTESTSCORES")}).to_object();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, again);
    EXPECT_NE(a, other);

    // "data" exists as soon as it is read; what is written stays for the
    // next getLocal of the name, from any player of the process.
    as_object* data = memberOf(a.get(), "data").to_object();
    ASSERT_NE(data, nullptr);
    data->set_member("best", as_value(42));
    smart_ptr<player> second = new player();
    as_environment secondEnv(second.get());
    as_object* secondSo = memberOf(second->get_global(), "SharedObject").to_object();
    smart_ptr<as_object> found = callMethod(secondSo, "getLocal", secondEnv, {as_value("sharedTestScores")}).to_object();
    EXPECT_EQ(found, a);
    EXPECT_EQ(numberOf(found.get(), "data.best"), 42);
    EXPECT_TRUE(callMethod(a.get(), "flush", env_).is_undefined());
    EXPECT_NE(memberOf(a.get(), "getLocal").to_function(), nullptr);
}

TEST_F(SoundStorageNetworkTest, TheRegistryHoldsABoundedNumberOfNames)
{
    as_object* so = sharedObject();
    for (int i = 0; i < as_sharedobject::MAX_REGISTERED + 10; ++i)
        callMethod(so, "getLocal", env_, {as_value(("sharedTestBound" + std::to_string(i)).c_str())});
    EXPECT_EQ(as_sharedobject::registered_count(), as_sharedobject::MAX_REGISTERED);
    // Beyond the bound a name gives a fresh object each time.
    smart_ptr<as_object> first = callMethod(so, "getLocal", env_, {as_value("sharedTestBeyond")}).to_object();
    smart_ptr<as_object> second = callMethod(so, "getLocal", env_, {as_value("sharedTestBeyond")}).to_object();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
}

TEST_F(SoundStorageNetworkTest, NetConnectionConnectsOnlyToNull)
{
    smart_ptr<as_object> connection = construct(player_.get(), "NetConnection", env_).to_object();
    ASSERT_NE(connection, nullptr);
    EXPECT_TRUE(connection->is(AS_NETCONNECTION));
    as_value null;
    null.set_null();
    struct Case {
        const char* label;
        std::vector<as_value> args;
        bool connected;
    };
    const Case cases[] = {
        {"the null object", {null}, true},
        {"a URL", {as_value("rtmp://example.com/app")}, false},
        {"no argument", {}, false},
        {"two arguments", {null, null}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(callMethod(connection, "connect", env_, c.args).to_bool(), c.connected) << c.label;
    EXPECT_TRUE(construct(player_.get(), "NetStream", env_, {as_value(connection)}).is_undefined());
}

TEST_F(SoundStorageNetworkTest, TextFormatKeepsItsArgumentsUnchanged)
{
    std::vector<as_value> args = {as_value("Arial"), as_value(12)};
    smart_ptr<as_object> format = construct(player_.get(), "TextFormat", env_, args).to_object();
    ASSERT_NE(format, nullptr);
    EXPECT_TRUE(format->is(AS_TEXTFORMAT));
    EXPECT_EQ(textOf(memberOf(format, "font")), "Arial");
    EXPECT_TRUE(memberOf(format, "size").is_number());
    EXPECT_EQ(memberOf(format, "size").to_number(), 12);
    EXPECT_TRUE(memberOf(format, "bold").is_undefined());

    std::vector<as_value> many;
    for (int i = 0; i < 15; ++i)
        many.emplace_back(i);
    format = construct(player_.get(), "TextFormat", env_, many).to_object();
    EXPECT_EQ(memberOf(format, "leading").to_number(), 12);
    EXPECT_EQ(memberOf(format, "leftMargin").to_number(), 9);
}

} // namespace sound_storage_network_test
