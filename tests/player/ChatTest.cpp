// The player model's chat: the chat users, the routing of messages into the
// chat panel's tabs, the mention notice and the markup of a chat line.

#include "core/Amf.h"
#include "core/HtmlColor.h"
#include "core/MarkupEscape.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "data/ChatChannel.h"
#include "data/ChatMessage.h"
#include "data/ChatUsers.h"
#include "data/ChatUsersDiff.h"
#include "data/Settings.h"
#include "data/World.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUIRichTextView.h"
#include "player/ChatLine.h"
#include "player/UserVO.h"

#include "player/ModelRecorder.h"
#include "player/RecordingChatPanel.h"

#include <gtest/gtest.h>

namespace chattest {

using core::Amf;
using playertest::object;
using playertest::RecordingChatPanel;

class Chat : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& w = World::instance();
        w.setEnum({{"chatChannel", {{"user", 1}}}});
        // Channel 2 on bit 1, channel 3 on bit 2, channel 4 on both.
        w.setChatChannels({{2, readChatChannel(object({{"channel", Amf(2)}, {"bit", Amf(1)},
                                                       {"textColor", Amf("#112233")}}))},
                           {3, readChatChannel(object({{"channel", Amf(3)}, {"bit", Amf(2)}}))},
                           {4, readChatChannel(object({{"channel", Amf(4)}, {"bit", Amf(3)}}))}});
        w.getUser().nick = "me";
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.setEnum({});
        w.setChatChannels({});
        w.setSettings({});
        w.deleteUser();
        Model::instance()->dispatchQueuedEvents();
    }
    static std::shared_ptr<ChatMessage> message(int32_t channel, const std::string& msg,
                                                const std::string& system = std::string(),
                                                const std::string& from = std::string(), int32_t kind = 0)
    {
        return std::make_shared<ChatMessage>(object({{"channel", Amf(channel)}, {"msg", Amf(msg)},
                                                     {"system", Amf(system)}, {"from", Amf(from)},
                                                     {"kind", Amf(kind)}}));
    }
    static std::shared_ptr<ChatMessage> addressed(std::shared_ptr<ChatMessage> m,
                                                  std::initializer_list<const char*> to)
    {
        AmfLongMap<std::string> map;
        for (const char* value : to)
            map[int32_t(map.size())] = value;
        m->setTo(map);
        return m;
    }
    static void route(const std::shared_ptr<ChatMessage>& m) { World::instance().getUser().chat.addMessage(m); }
};

TEST_F(Chat, MessagesGoToTheTabsWhoseChannelsTheyCarry)
{
    RecordingChatPanel panel({{0, 1, {}, true},             // current: user channel and 2
                              {1, 3, {"SYSTEM"}, true},     // every channel, hides "SYSTEM"
                              {-1, 3, {}, true},            // takes nothing
                              {-100, 0, {}, true},          // user channel, and flagged messages
                              {5, 0, {}, false}});          // no channel row: the user channel only
    route(message(2, "a"));
    route(message(3, "b"));
    route(message(4, "c", "SYSTEM"));
    route(message(4, "d", "OTHER"));
    route(message(1, "e"));
    auto flagged = message(9, "f");
    flagged->setNoReport(true);
    route(flagged);

    EXPECT_EQ(panel.messages(0), (std::vector<std::string>{"a", "e"}));
    EXPECT_EQ(panel.messages(1), (std::vector<std::string>{"a", "b", "d", "e"}));
    EXPECT_TRUE(panel.messages(2).empty());
    EXPECT_EQ(panel.messages(3), (std::vector<std::string>{"e", "f"}));
    EXPECT_EQ(panel.messages(4), (std::vector<std::string>{"e"}));
    // Only the current tab shows lines and never counts unread; system and
    // private messages are never unread.
    EXPECT_EQ(panel.lines, (std::vector<std::string>{"a", "e"}));
    EXPECT_EQ(panel.tabs[0].unreadCount, 0);
    EXPECT_EQ(panel.tabs[1].unreadCount, 2);
    EXPECT_EQ(panel.tabs[3].unreadCount, 1); // the flagged player message
    EXPECT_EQ(panel.tabs[4].unreadCount, 0);

    // Through Model: a chat message event routes; a mistyped one does not.
    Model::instance()->dispatchEvent(Evt::ChatMessage, EventParams{{"chatMessage", message(2, "g")}});
    Model::instance()->dispatchEvent(Evt::ChatMessage, EventParams{{"chatMessage", std::string("h")}});
    Model::instance()->dispatchEvent(Evt::ChatMessage, EventParams{});
    EXPECT_EQ(panel.messages(0).back(), "g");
    EXPECT_EQ(panel.lines.size(), 3u);
}

TEST_F(Chat, ATabKeepsNinetyNineMessagesAndCountsNoUnreadForTheOverflow)
{
    RecordingChatPanel panel({{0, 1, {}, true}, {1, 1, {}, true}});
    for (int i = 0; i < 100; ++i)
        route(message(2, std::to_string(i)));
    for (size_t tab : {0u, 1u}) {
        ASSERT_EQ(panel.tabs[tab].messages.size(), 99u);
        EXPECT_EQ(panel.tabs[tab].messages.front()->getMsg(), "1");
        EXPECT_EQ(panel.tabs[tab].messages.back()->getMsg(), "99");
    }
    EXPECT_EQ(panel.tabs[1].unreadCount, 99);
    ASSERT_EQ(panel.lines.size(), 100u);
    EXPECT_EQ(panel.lines[98], "98");
    EXPECT_EQ(panel.lines[99], "99 (trimmed)");
}

TEST_F(Chat, MentionNoticeWhileThePanelIsClosed)
{
    RecordingChatPanel panel({{0, 1, {}, true}});
    panel.open = true;
    route(addressed(message(2, "a"), {"me:1"}));
    EXPECT_EQ(panel.notices, 0);
    panel.open = false;
    route(addressed(message(2, "b"), {"ann"}));
    EXPECT_EQ(panel.notices, 0);
    route(addressed(message(2, "c"), {"me:1"}));
    EXPECT_EQ(panel.notice, "Есть сообщения адресованные вам!");
    EXPECT_EQ(panel.badge, "!");
    route(addressed(message(2, "d"), {"me"}));
    EXPECT_EQ(panel.notices, 1); // the notice stands until the panel clears it

    struct Case {
        std::vector<const char*> to;
        const char* nick;
        bool mentioned;
    };
    const Case cases[] = {
        {{}, "me", false},         // nobody addressed
        {{}, "", false},           //
        {{"ann"}, "", true},       // without a nick every addressed message counts
        {{"ann", "meg:2"}, "me", true}, // a nick inside a longer one counts
        {{"ann", "bob"}, "me", false},
    };
    for (const Case& c : cases) {
        AmfLongMap<std::string> to;
        for (size_t i = 0; i < c.to.size(); ++i)
            to[int32_t(i)] = c.to[i];
        EXPECT_EQ(ChatVO::isMentioned(to, c.nick), c.mentioned) << c.nick << " " << c.to.size();
    }
}

TEST_F(Chat, ChatUsersAndMessagesFromTheServer)
{
    playertest::ModelRecorder r{Evt::ChatUsers, Evt::ChatUsersDiff};
    RecordingChatPanel panel({{0, 1, {}, false}});
    UserVO& u = World::instance().getUser();
    playertest::deliverAndDispatch(std::make_shared<ChatUsers>(object(
        {{"evt", Amf("chatUsers")},
         {"users", object({{"0", object({{"id", Amf(5)}, {"nick", Amf("a")}})},
                           {"1", object({{"id", Amf(6)}, {"nick", Amf("b")}})}})}})));
    playertest::deliverAndDispatch(std::make_shared<ChatUsersDiff>(object(
        {{"evt", Amf("chatUsersDiff")},
         {"usersIn", object({{"0", object({{"id", Amf(5)}, {"nick", Amf("a2")}})},
                             {"1", object({{"id", Amf(7)}, {"nick", Amf("c")}})}})},
         {"usersOut", object({{"0", Amf(5)}, {"1", Amf(99)}})}})));
    ASSERT_EQ(u.chat.chatUsers.size(), 3u);
    EXPECT_EQ(u.chat.chatUsers.at(5).nick(), "a2"); // left and came back in one diff
    EXPECT_EQ(u.chat.chatUsers.at(6).nick(), "b");
    EXPECT_EQ(u.chat.chatUsers.at(7).nick(), "c");
    ASSERT_EQ(r.codes(), (std::vector<Evt>{Evt::ChatUsers, Evt::ChatUsersDiff}));
    EXPECT_EQ(getAnyValue<AmfLongMap<BaseUser>>(r.seen[0].second, "users", {}).size(), 2u);
    EXPECT_EQ(getAnyValue<AmfLongMap<int32_t>>(r.seen[1].second, "usersOut", {}).size(), 2u);

    // A message reaches the tabs on the next frame; an ignored sender's not.
    u.ignoreList["pest"] = true;
    playertest::deliverAndDispatch(std::make_shared<ChatMessage>(
        object({{"evt", Amf("chatMessage")}, {"from", Amf("pest")}, {"channel", Amf(2)}, {"msg", Amf("x")}})));
    playertest::deliverAndDispatch(std::make_shared<ChatMessage>(
        object({{"evt", Amf("chatMessage")}, {"from", Amf("ann")}, {"channel", Amf(2)}, {"msg", Amf("y")}})));
    EXPECT_EQ(panel.messages(0), (std::vector<std::string>{"y"}));

    u.reset("reset");
    EXPECT_TRUE(u.chat.chatUsers.empty());
}

// "0x" and six digits of a named colour.
std::string named(const char* name)
{
    const auto& c = getNamedColor(name);
    return colorToString((int32_t(c.r) << 16) | (int32_t(c.g) << 8) | int32_t(c.b), 1);
}

TEST_F(Chat, LineMarkup)
{
    const std::string red = named("red");
    const std::string valor = named("valor");
    const std::string sadar = named("sadar");
    struct Case {
        const char* what;
        std::shared_ptr<ChatMessage> m;
        std::string line;
        bool isPrivate;
        std::set<std::string> partners;
        std::string msgAfter;
    };
    auto notice = message(2, "hi", "", "bob", 2);
    notice->setNotice(true);
    const Case cases[] = {
        {"private without recipients", message(1, "hi", "", "bob", 2),
         "{privateuser bob,0," + red + "}: <font color=#000000>hi</font>", true, {"bob"}, "hi"},
        {"private to me", addressed(message(1, "hi", "", "bob", 2), {"me"}),
         "{privateuser bob,0," + red + "} » <b>{privateuser me,0," + red + "}</b>: <font color=#000000>hi</font>",
         true, {"bob"}, "hi"},
        {"addressed to me", addressed(message(2, "hi", "", "bob", 1), {"me:1", "ann:2", "zed:1"}),
         "{user bob,0,0x7E3B30} » <b>{user me,0,0x003800}, {user ann,0," + valor + "}, {user zed,0," + sadar +
             "}</b>: <font color=#112233>hi</font>",
         false, {"bob", "ann", "zed"}, "hi"},
        {"own", addressed(message(2, "hi", "", "me", 2), {"ann"}), "{user me,0,0x003800} » <b>{user ann,0," + valor + "}</b>: <font color=#112233>hi</font>",
         false, {"ann"}, "hi"},
        {"other", message(2, "hi", "", "bob", 2), "{user bob,0,0x42567D}: <font color=#112233>hi</font>",
         false, {}, "hi"},
        {"system keeps its markup", message(2, "<b>x</b>", "S", "bob", 1),
         "<b>{user bob,0,0x7E3B30}</b>: <font color=#112233><b>x</b></font>", false, {}, "<b>x</b>"},
        {"system without sender", message(3, "x", "S", "", 2),
         "<b>{user ,0,0x42567D}</b><b>{sys Глас Небесный,0x7E3B30}</b>: <font color=#000000>x</font>", false, {},
         "x"},
        {"colour prefix", message(2, "*#00ff00  word ", "", "bob", 2),
         "{user bob,0,0x42567D}: <font color=#00FF00><b>word</b></font>", false, {}, "word"},
        {"red prefix", message(2, "* shout", "", "bob", 2),
         "{user bob,0,0x42567D}: <font color=#EE0000><b>shout</b></font>", false, {}, "shout"},
        {"short colour", message(2, "*#AB", "", "bob", 2),
         "{user bob,0,0x42567D}: <font color=#000000><b></b></font>", false, {}, ""},
        {"typed markup stays text", message(2, "<font color=#FF0000>{user x,0,1}(smile)*#", "", "a{b", 2),
         "{user a\x1F{b,0,0x42567D}: <font color=#112233>\x1F<font color=#FF0000>\x1F{user x,0,1}\x1F(smile)\x1F*#"
         "</font>",
         false, {}, "<font color=#FF0000>{user x,0,1}(smile)*#"},
        {"local notice", notice, "{user bob,0,0x42567D}: <font color=#B10000><b>hi</b></font>", false, {}, "hi"},
    };
    for (const Case& c : cases) {
        std::set<std::string> partners;
        bool isPrivate = !c.isPrivate;
        EXPECT_EQ(buildChatLine(c.m, partners, isPrivate), c.line) << c.what;
        EXPECT_EQ(isPrivate, c.isPrivate) << c.what;
        EXPECT_EQ(partners, c.partners) << c.what;
        EXPECT_EQ(c.m->getMsg(), c.msgAfter) << c.what;
    }
    auto shout = message(2, "*x");
    std::set<std::string> partners;
    bool isPrivate = false;
    buildChatLine(shout, partners, isPrivate);
    EXPECT_TRUE(shout->getRed()); // the rewrite is the shared message's
}

// A nick is one argument of its element whatever it holds: "," and "}" cut
// neither the argument nor the element, "{" opens nothing. Plain nicks keep
// their markup byte for byte.
TEST_F(Chat, NicksStayWholeInTheirElements)
{
    const char* nicks[] = {"A}B", "A,1", "A{B", "a,b}c{d", "}{,", "x\x1F}y", "{user Eve,0,1}", "Plain Nick"};
    for (const char* nick : nicks) {
        const std::string plain = stripMarkupLiterals(nick);
        auto m = addressed(message(2, "hi", "", nick, 2), {(std::string(nick) + ":1").c_str()});
        std::set<std::string> partners;
        bool isPrivate = false;
        const std::string line = buildChatLine(m, partners, isPrivate);
        std::vector<MarkupElement> users;
        for (const std::string& token : splitMarkupTokens(line)) {
            if (token.size() < 2 || token.front() != '{' || token.back() != '}')
                continue;
            const MarkupElement e = parseMarkupElement(token.substr(1, token.size() - 2));
            EXPECT_EQ(e.name, "user") << nick << " in " << line;
            users.push_back(e);
        }
        // The sender and the one recipient (whose text ends in ":1").
        ASSERT_EQ(users.size(), 2u) << nick << " in " << line;
        for (const MarkupElement& e : users) {
            ASSERT_EQ(e.args.size(), 3u) << nick << " in " << line;
            EXPECT_EQ(stripMarkupLiterals(e.args[0]), plain.substr(0, plain.find(':'))) << line;
            EXPECT_EQ(e.args[1], "0") << line;
        }
        EXPECT_EQ(users[0].args[2], "0x42567D") << line;
    }
    auto plain = message(2, "hi", "", "Plain Nick", 2);
    std::set<std::string> partners;
    bool isPrivate = false;
    EXPECT_EQ(buildChatLine(plain, partners, isPrivate), "{user Plain Nick,0,0x42567D}: <font color=#112233>hi</font>");
}

TEST_F(Chat, BigFlagIconForFlagmanColours)
{
    World::instance().setSettings(
        Settings::fromAmf(object({{"flagmanChatColors", object({{"0", Amf("gold")}, {"1", Amf("silver")}})}})));
    for (const auto& c : {std::make_pair("gold", true), std::make_pair("silver", true), std::make_pair("gol", false),
                          std::make_pair("", false)})
        EXPECT_EQ(hasBigFlagIcon(readBaseUser(object({{"chatColor", Amf(c.first)}}))), c.second) << c.first;
}

} // namespace chattest
