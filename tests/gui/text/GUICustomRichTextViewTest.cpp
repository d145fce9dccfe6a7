#include "app/InputTranslation.h"
#include "app/Locale.h"
#include "app/MainLayer.h"
#include "app/ShellState.h"
#include "engine/CCTouchDispatcher.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/clan/LevelIndicator.h"
#include "features/hud/GUIItemCell.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "gui/text/MarkupElements.h"
#include "core/MarkupEscape.h"
#include "gui/widgets/GUIBadge.h"
#include "gui/widgets/GUIExp.h"
#include "gui/widgets/GUIInputNumber.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUIMoney.h"
#include "gui/widgets/GUITimePeriod.h"
#include "gui/widgets/PrivateMsgArrow.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/GuiTestScreen.h"

#include <boost/any.hpp>
#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace {

core::Amf obj(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf v = core::Amf::makeArray();
    for (const auto& m : members)
        v[m.first] = m.second;
    return v;
}
core::Amf s(const char* text) { return core::Amf(std::string(text)); }
core::Amf n(int32_t x) { return core::Amf(x); }

std::string hex(const cocos2d::ccColor3B& c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// The small world the elements read: one or two rows per table.
void installFixtureTables()
{
    World& w = World::instance();
    AmfLongMap<ItemTpl> tpls;
    tpls[42] = ItemTpl::fromAmf(obj({{"id", n(42)}, {"title", s("Sword")}, {"quality", n(3)}, {"picture", s("static/data/gui/icons/info.png")}}));
    tpls[43] = ItemTpl::fromAmf(obj({{"id", n(43)}, {"title", s("Rag")}, {"quality", n(99)}}));
    tpls[INT32_MAX] = ItemTpl::fromAmf(obj({{"id", n(INT32_MAX)}, {"title", s("Largest")}}));
    w.setItemTpls(std::move(tpls));
    AmfLongMap<Quality> qualities;
    qualities[3] = Quality::fromAmf(obj({{"id", n(3)}, {"color", s("#00ff00")}}));
    w.setQualities(std::move(qualities));
    AmfLongMap<Level> levels;
    levels[1] = Level::fromAmf(obj({{"level", n(10)}, {"expNorm", core::Amf(1000.0)}, {"honorNorm", core::Amf(50.0)},
                                    {"honor2Norm", core::Amf(20.0)}, {"link", s("https://info.example/l10")}}));
    w.setLevels(std::move(levels));
    AmfMap<Smile> smiles;
    for (const char* code : {"smile", "wink", "cry", "grin"})
        smiles[std::string("(") + code + ")"] = Smile::fromAmf(obj(
            {{"title", s(code)}, {"code", s(":)")}, {"pictureMobile", s("static/data/gui/icons/info.png")}}));
    w.setSmiles(std::move(smiles));
    AmfMap<ChatPicture> pictures;
    pictures["alert"] = ChatPicture::fromAmf(
        obj({{"urlMobile", s("static/data/gui/icons/info.png")}, {"width", n(20)}, {"height", n(10)}}));
    w.setChatPictures(std::move(pictures));
    AmfLongMap<Badge> badges;
    badges[7] = Badge::fromAmf(obj({{"id", n(7)}, {"pictureMobile", s("static/data/gui/icons/info.png")}}));
    w.setBadges(std::move(badges));
    AmfLongMap<BgTpl> bgs;
    bgs[3] = BgTpl::fromAmf(obj({{"id", n(3)}, {"title", s("Arena")}}));
    w.setBgTpls(std::move(bgs));
    AmfLongMap<BotTpl> bots;
    bots[12] = BotTpl::fromAmf(obj({{"id", n(12)}, {"title", s("Wolf")}, {"level", n(7)}}));
    w.setBotTpls(std::move(bots));
    AmfLongMap<Rank> ranks;
    ranks[4] = Rank::fromAmf(obj({{"id", n(4)}, {"title", s("Knight")}, {"bigIcon", s("static/data/gui/icons/info.png")}}));
    w.setRanks(std::move(ranks));
    AmfLongMap<Reputation> reps;
    reps[3] = Reputation::fromAmf(obj({{"id", n(3)}, {"title", s("Guild")}}));
    w.setReputations(std::move(reps));
    AmfLongMap<ReputationRank> repRanks;
    repRanks[17] = ReputationRank::fromAmf(obj({{"id", n(17)}, {"title", s("Friend")}, {"quality", n(3)}}));
    w.setReputationRanks(ReputationRanks::fromRanks(std::move(repRanks)));
    AmfLongMap<QueueTpl> queues;
    queues[5] = QueueTpl::fromAmf(obj({{"id", n(5)}, {"title", s("Duel")}}));
    w.setQueueTpls(std::move(queues));
    AmfLongMap<Template::Collection> collections;
    collections[5] = Template::Collection::fromAmf(obj({{"id", n(5)}, {"targetItem", n(42)}}));
    collections[6] = Template::Collection::fromAmf(obj({{"id", n(6)}, {"targetItem", n(999)}}));
    w.setCollections(std::move(collections));
    AmfLongMap<ClanEmblem> emblems;
    emblems[7] = ClanEmblem::fromAmf(obj({{"id", n(7)}, {"icon", s("static/data/gui/icons/info.png")}}));
    w.setClanEmblems(std::move(emblems));
    AmfMap<AmfMap<int32_t>> enums;
    enums["kind"]["sadar"] = 1;
    w.setEnum(std::move(enums));
    w.getUser().nick = "Me";
    w.getUser().level = 10;
}

void clearFixtureTables()
{
    World& w = World::instance();
    w.setItemTpls({});
    w.setQualities({});
    w.setLevels({});
    w.setSmiles({});
    w.setChatPictures({});
    w.setBadges({});
    w.setBgTpls({});
    w.setBotTpls({});
    w.setRanks({});
    w.setReputations({});
    w.setReputationRanks(ReputationRanks::fromRanks({}));
    w.setQueueTpls({});
    w.setCollections({});
    w.setClanEmblems({});
    w.setEnum({});
    w.deleteUser();
}

std::string describeValue(const boost::any& v)
{
    if (const auto* t = boost::any_cast<std::string>(&v))
        return *t;
    if (const auto* i = boost::any_cast<int32_t>(&v))
        return std::to_string(*i);
    if (const auto* b = boost::any_cast<bool>(&v))
        return *b ? "true" : "false";
    if (const auto* set = boost::any_cast<std::set<std::string>>(&v)) {
        std::string out;
        for (const auto& nick : *set)
            out += (out.empty() ? "" : "|") + nick;
        return out;
    }
    return "?";
}

// "tag k=v ..." with the keys sorted; "altdata" and "item" left out.
std::string describeLink(const EventParams& params)
{
    std::map<std::string, std::string> sorted;
    for (const auto& p : params)
        if (p.first != "tag" && p.first != "altdata" && p.first != "item")
            sorted[p.first] = describeValue(p.second);
    std::string out = getAnyValue<std::string>(params, "tag", "?");
    for (const auto& p : sorted)
        out += " " + p.first + "=" + p.second;
    return out;
}

class GUICustomRichTextViewTest : public testsupport::GuiTestScreen, public EventListener {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        installFixtureTables();
        view = GUICustomRichTextView::create(600, 0);
        gui->addWidget(view);
        Model::instance()->addListener(Evt::TextLinkClicked, this);
    }
    void TearDown() override
    {
        unsubscribeAll();
        view.reset();
        clearFixtureTables();
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
    void onEvent(Evt, EventDispatcher*, const EventParams& params) override { clicks.push_back(params); }

    // The widgets of every line in order: a word as its text with "/rrggbb"
    // when not white, any other widget as its class in brackets.
    std::string shows()
    {
        std::string out;
        const auto& content = view->getContent();
        if (!content)
            return out;
        const auto& lines = content->getChildren();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            for (const auto& w : std::static_pointer_cast<GUIFrame>(*it)->getChildren()) {
                if (!out.empty())
                    out += " ";
                out += widgetName(w);
            }
        }
        return out;
    }
    static std::string widgetName(const GUIWidgetPtr& w)
    {
        if (auto* label = dynamic_cast<GUILabel*>(w.get())) {
            const std::string c = hex(label->getColor());
            return label->getText() + (c == "ffffff" ? "" : "/" + c);
        }
        if (dynamic_cast<GUIMoney*>(w.get()))
            return "[money]";
        if (dynamic_cast<GUIBadge*>(w.get()))
            return "[badge]";
        if (dynamic_cast<GUIExp*>(w.get()))
            return "[exp]";
        if (dynamic_cast<GUIHonor*>(w.get()))
            return "[honor]";
        if (dynamic_cast<GUIItemCell*>(w.get()))
            return "[cell]";
        if (dynamic_cast<GUITimePeriod*>(w.get()))
            return "[period]";
        if (dynamic_cast<PrivateMsgArrow*>(w.get()))
            return "[arrow]";
        if (dynamic_cast<LevelIndicator*>(w.get()))
            return "[clanlevel]";
        if (dynamic_cast<GUILazySprite*>(w.get()))
            return "[lazy]";
        if (dynamic_cast<GUISprite*>(w.get()))
            return "[sprite]";
        return "[frame]";
    }
    // The number label of an experience or honour widget; null for others.
    static GUILabel* valueLabel(const GUIWidgetPtr& w)
    {
        if (auto* exp = dynamic_cast<GUIExp*>(w.get()))
            return exp->label().get();
        if (auto* honor = dynamic_cast<GUIHonor*>(w.get()))
            return honor->label().get();
        return nullptr;
    }
    std::string links()
    {
        std::string out;
        for (const auto& link : view->getLinks())
            out += (out.empty() ? "" : "; ") + describeLink(link.params);
        return out;
    }

    GUICustomRichTextViewPtr view;
    std::vector<EventParams> clicks;
};

TEST(MarkupGrammar, NamesAndArguments)
{
    using Args = std::vector<std::string>;
    struct Case {
        std::string text, name;
        Args args;
    };
    const Case cases[] = {
        {"MONEY 100", "money", {"100"}},
        {" money 100", "", {"money 100"}},
        {"sys <b>x</b>, #ff0000", "sys", {"<b>x</b>, #ff0000"}},
        {"sys x, #ff0000", "sys", {"x", " #ff0000"}},
        {"badge 7,", "badge", {"7"}},
        {"badge 7,,3", "badge", {"7", "", "3"}},
        {"bank", "bank", {}},
        {"bank   ", "bank", {}},
        {"b<i>x", "b", {"<i>x"}},
        {"", "", {}},
        {"user Alice,0, 1 ", "user", {"Alice", "0", " 1"}},
        // Marked by escapeMarkupArgument: "," and "}" belong to the argument.
        {"user A\x1F}B,0,1", "user", {"A}B", "0", "1"}},
        {"user A\x1F,1,0,2", "user", {"A,1", "0", "2"}},
        {"user \x1F,,0", "user", {",", "0"}},
        {"user A\x1F(x\x1F,", "user", {"A\x1F(x,"}},
        {"sys <b>x\x1F,y</b>, #f", "sys", {"<b>x,y</b>, #f"}},
    };
    for (const auto& c : cases) {
        const MarkupElement e = parseMarkupElement(c.text);
        EXPECT_EQ(e.name, c.name) << c.text;
        EXPECT_EQ(e.args, c.args) << c.text;
    }
}

TEST_F(GUICustomRichTextViewTest, ElementsShowTheirWidgetsAndRegisterTheirLinks)
{
    const std::string title = hex(getNamedColor("title"));
    const std::string standart = hex(getNamedColor("standart"));
    const std::string sadar = hex(getNamedColor("sadar"));
    const std::string red = hex(getNamedColor("red"));
    const std::string linkColour = hex(getNamedColor("link"));
    struct Case {
        std::string text, shows, links;
    };
    const Case cases[] = {
        // Grammar: case, a leading blank, "<" in arguments, unknown names.
        {"{MONEY 100}", "[money]", ""},
        {"{money 100}", "[money]", ""},
        {"{ money 100}", "{ money 100 }", ""},
        {"{sys <b>x</b>, #ff0000}", "x , #ff0000", ""},
        {"{sys x, #ff0000}", "x/ff0000", ""},
        {"{sys 15/20, red}", "15/20/000000", ""},
        {"{sys}", "", ""},
        {"{foo {b}", "{ foo { b }", ""},
        {"{}", "{ }", ""},
        // Items.
        {"{item 42}", "Sword/00ff00", "iteminfo itemTplId=42"},
        {"{item 42,My Sword}", "My/00ff00 Sword/00ff00", "iteminfo itemTplId=42; iteminfo itemTplId=42"},
        {"{item 43}", "Rag", "iteminfo itemTplId=43"},
        {"{item 99}", "item not found", ""},
        {"{item}", "{ item }", ""},
        {"{aucitem 42, auc}", "Sword/00ff00", "auction itemTplId=42"},
        {"{aucitem 42, Blade, auc}", "Blade/00ff00", "auction itemTplId=42"},
        {"{aucitem 42, auc, Blade}", "Blade/00ff00", "auction itemTplId=42"},
        {"{aucitem 42, Blade}", "Blade/00ff00", "iteminfo itemTplId=42"},
        {"{aucitem 99}", "", ""},
        {"{useritem 42, 1234567}", "Sword/00ff00", "iteminfo itemId=1234567 itemTplId=42"},
        {"{useritem 42}", "Sword/00ff00", "iteminfo itemId= itemTplId=42"},
        {"{itemicon 42.9}", "[cell]", ""},
        {"{itempic 99}", "", ""},
        // Currency, experience, honour, level.
        {"{real 150}", "[money]", ""},
        {"{badge 5}", "{ badge 5 }", ""},
        {"{badge 7,}", "{ badge 7, }", ""},
        {"{badge 7, 0}", "[badge]", ""},
        {"{exp -5}", "[exp]", ""},
        {"{expnorm 1.5}", "[exp]", ""},
        {"{honor abc}", "[honor]", ""},
        {"{honor2norm 2}", "[honor]", ""},
        {"{level 10}", "10/" + title + " уровень/" + title, "link url=https://info.example/l10; link url=https://info.example/l10"},
        {"{level 11}", "11/" + title + " уровень/" + title, ""},
        // Pictures, windows, references.
        {"{img alert}", "[frame]", ""},
        {"{img alert, Hint}", "[frame]", "link url="},
        {"{img nosuch}", "{ img nosuch }", ""},
        {"{helpimg nosuch}", "{ helpimg nosuch }", ""},
        {"{obj queueTpls, 5}", "Duel/000000", "obj elementId=5 tplId=queueTpls"},
        {"{obj QueueTpls, 5}", "InvalidTemplate:/000000 QueueTpls/000000",
         "obj elementId=5 tplId=QueueTpls; obj elementId=5 tplId=QueueTpls"},
        {"{obj}", "", ""},
        {"{module moduleId:bank, text:Bank}", "", ""},
        {"{module moduleId:bank<, text:Bank, color:#ff0000, kindId:2}", "Bank/ff0000", "bank kindId=2 subtypeId="},
        {"{module moduleId:bank text:Bank}", "Bank", ""}, // a blank is no terminator: the tag is no window
        {"{module moduleId:evil text:Evil}", "Evil", ""},
        {"{bank}", "BANK/ff0000", "bank"},
        {"{selfnick}", "Me/" + linkColour, "userinfo nick=Me"},
        {"{clear cd}", "clear custom data", ""},
        {"{clear CD}", "", ""},
        {"{achiev 5}", "{ achiev 5 }", ""},
        // Ranks, reputations, queues.
        {"{rankicon 4}", "[lazy]", ""},
        {"{rankicon 999}", "{ rankicon 999 }", ""},
        {"{queueicon}", "{ queueicon }", ""},
        {"{rep 3}", "Guild/" + standart, ""},
        // The text is markup again: "(Friend)" is an unknown smiley code.
        {"{rep 3,17}", "Guild/00ff00 (/00ff00 Friend/00ff00 )/00ff00", ""},
        {"{rep 3, 17}", "", ""},
        {"{rep +3}", "Guild/" + standart, ""},
        {"{rep 3x}", "", ""},
        {"{reprank 17}", "Friend/00ff00", ""},
        {"{rank 4}", "Knight/000000", ""},
        {"{ship A}", "", ""},
        {"{ship A,7}", "A/" + standart, ""},
        // System, events, fights, bots.
        {"{event 77, 3}", "Arena/000000", "event url=77"},
        {"{event 77, 3, clanwar}", "3/000000", "event url=77"},
        {"{event 77, 999}", "Сражение/000000 не/000000 найдено/000000", "event url=77; event url=77; event url=77"},
        {"{event 77}", "", ""},
        {"{event 77, 3, x, y}", "", ""},
        {"{event ../x?a=1, 3}", "Arena/000000", ""},
        {"{invis}", "Морок/" + standart, ""},
        {"{botinfo 12,Wolf}", "Wolf/" + red + " [7]/" + red, ""},
        {"{botinfo 999,Wolf}", "", ""},
        {"{bot 12}", "Wolf/" + standart + " [7]/" + standart, ""},
        {"{fight 123456,Battle}", "Battle/" + standart, "fight fightId=123456"},
        {"{fight ,Battle}", "Battle/" + standart, ""},
        {"{fight 1/../x,Battle}", "Battle/" + standart, ""},
        {"{fight 123456}", "", ""},
        // Players.
        {"{user Alice,0,1}", "Alice/a40001", "user nick=Alice"},
        {"{user Alice,0,2}", "Alice/385d83", "user nick=Alice"},
        {"{user Alice,0,#00ff00}", "Alice/00ff00", "user nick=Alice"},
        {"{user Alice,0,0}", "Alice/000000", "user nick=Alice"},
        {"{user Me}", "Me/000000", ""},
        {"{privateuser Me}", "Me/000000", ""},
        {"{usermenu Me}", "Me/000000", "usermenu nick=Me"},
        {"{userinfo Alice}", "Alice/" + linkColour, "userinfo nick=Alice"},
        {"{users Bob,Alice,Bob}", "[arrow]", "users nicks=Alice|Bob private=false"},
        {"{privateusers Bob}", "[arrow]", "users nicks=Bob private=true"},
        {"{users}", "[arrow]", "users nicks= private=false"},
        // Links, info, periods, parties, clans, collections.
        {"{info 3,2}", "[sprite] Инфо/163384", "helpInfo chapterId=2 partId=3; helpInfo chapterId=2 partId=3"},
        {"{link Forum,forum.html}", "Forum/163384", "link url=forum.html"},
        {"{link Forum, forum.html,#ff0000}", "Forum/ff0000", "link url= forum.html"},
        {"{period 90061}", "[period]", ""},
        {"{party}", "Группа/000000 во/000000 главе/000000 с/000000 Морок/000000", ""},
        {"{party Alice}", "Группа/000000 во/000000 главе/000000 с/000000 Alice/000000",
         "user nick=Alice; user nick=Alice; user nick=Alice; user nick=Alice; user nick=Alice"},
        // Nicks are players' texts: shown as written, never as markup.
        {"{user A(wink)<b>x}", "A(wink)<b>x/000000", "user nick=A(wink)<b>x"},
        // Escaped for the markup, as the chat line writes nicks.
        {"{user A\x1F(wink)\x1F<b>x,0,0}", "A(wink)<b>x/000000", "user nick=A(wink)<b>x"},
        {"{userinfo *#ff0000y}", "*#ff0000y/" + linkColour, "userinfo nick=*#ff0000y"},
        // Escaped as element arguments, as the chat line writes nicks: the
        // whole nick is one argument and the element ends where it should.
        {"{user " + escapeMarkupArgument("A}B") + ",0,0} x", "A}B/000000 x", "user nick=A}B"},
        {"{user " + escapeMarkupArgument("A,1") + ",0,0}", "A,1/000000", "user nick=A,1"},
        {"{user " + escapeMarkupArgument("a,b}c{d(wink)<b>") + ",0,#00ff00}", "a,b}c{d(wink)<b>/00ff00",
         "user nick=a,b}c{d(wink)<b>"},
        {"{link " + escapeMarkupArgument("Forum, new}") + ",forum.html}", "Forum,/163384 new}/163384",
         "link url=forum.html; link url=forum.html"},
        {"{party <b>B}", "Группа/000000 во/000000 главе/000000 с/000000 <b>B/000000",
         "user nick=<b>B; user nick=<b>B; user nick=<b>B; user nick=<b>B; user nick=<b>B"},
        {"{clan Wolves}", "", ""},
        {"{clan Wolves,3}", "Wolves/" + standart + " [clanlevel]", ""},
        {"{clan Wolves,3,1,7}", "[lazy] Wolves/" + sadar + " [clanlevel]", ""},
        {"{collection 5}", "Sword/00ff00", "collection collectionId=5"},
        {"{collection 5,Set}", "Set/00ff00", "collection collectionId=5"},
        {"{collection 6}", "{ collection 6 }", ""},
    };
    for (const auto& c : cases) {
        view->setText(c.text, 0, true);
        EXPECT_EQ(shows(), c.shows) << c.text;
        EXPECT_EQ(links(), c.links) << c.text;
        EXPECT_EQ(view->styles().size(), 1u) << c.text;
    }
}

TEST_F(GUICustomRichTextViewTest, ElementWidgetsCarryTheirValues)
{
    auto firstWidget = [&]() {
        auto line = std::static_pointer_cast<GUIFrame>(view->getContent()->getChildren().back());
        return line->getChildren().front();
    };
    view->setText("{money 1234567}");
    auto money = std::dynamic_pointer_cast<GUIMoney>(firstWidget());
    ASSERT_TRUE(money);
    EXPECT_EQ(money->getMoney(), 1234567);
    EXPECT_EQ(money->goldField()->getLabel()->getFont(), "static/data/font/normal_outlined.fnt");
    view->setText("{money 100}");
    money = std::dynamic_pointer_cast<GUIMoney>(firstWidget());
    EXPECT_FALSE(money->goldField()->isVisible());
    EXPECT_FALSE(money->copperField()->isVisible());
    EXPECT_TRUE(money->silverField()->isVisible());
    view->setText("{real 150}");
    money = std::dynamic_pointer_cast<GUIMoney>(firstWidget());
    EXPECT_EQ(money->realField()->getText(), "1.5");

    struct Case {
        std::string text, label;
    };
    const Case cases[] = {{"{exp -5}", "-5"},       {"{expnorm 1.5}", "1500"}, {"{honor abc}", "0"},
                          {"{honornorm 2}", "100"}, {"{honor2 7}", "7"},       {"{honor2norm 0.5}", "10"}};
    for (const auto& c : cases) {
        view->setText(c.text, 0, true);
        GUILabel* label = valueLabel(firstWidget());
        ASSERT_NE(label, nullptr) << c.text;
        EXPECT_EQ(label->getText(), c.label) << c.text;
    }
    view->setText("{honor2 1}");
    EXPECT_EQ(std::static_pointer_cast<GUIHonor>(firstWidget())->picturePath(), "static/data/gui/icons/honor2IconBig.png");

    // Without a row for the player's level the norms show as text.
    World::instance().getUser().level = 11;
    view->setText("{expnorm 1.5}");
    EXPECT_EQ(shows(), "{ expnorm 1.5 }");

    view->setText("{itemicon 42}");
    auto cell = std::dynamic_pointer_cast<GUIItemCell>(firstWidget());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->getItemTplId(), 42);
    EXPECT_EQ(cell->getTitle(), localizeText("инф."));
    EXPECT_EQ(cell->getTitleColorName(), "Cyan");

    view->setText("{privateusers Bob}");
    auto arrow = std::dynamic_pointer_cast<PrivateMsgArrow>(firstWidget());
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->isPrivate());

    view->setText("{period 3600}");
    auto period = std::dynamic_pointer_cast<GUITimePeriod>(firstWidget());
    ASSERT_TRUE(period && period->label());
    EXPECT_EQ(period->label()->getText(), "1" + localizeText("ч. "));
}

TEST_F(GUICustomRichTextViewTest, AchievementTooltipAndBotPageAddresses)
{
    World& w = World::instance();
    AmfLongMap<Achievement> achievements;
    core::Amf tasksIds = core::Amf::makeArray();
    tasksIds["5"] = n(1);
    tasksIds["6"] = n(1);
    tasksIds["7"] = n(1); // no such task
    core::Amf subIds = core::Amf::makeArray();
    subIds["2"] = n(1);
    subIds["3"] = n(1);
    achievements[1] = Achievement::fromAmf(obj({{"id", n(1)}, {"title", s("Hero")}, {"description", s("Do it")},
                                                {"picture", s("p.png")}, {"impactDescription", s("Reward")},
                                                {"score", n(3)}, {"tasksIds", tasksIds},
                                                {"subAchievementsIds", subIds}}));
    achievements[2] = Achievement::fromAmf(obj({{"id", n(2)}, {"title", s("Second")}, {"order", n(2)}}));
    achievements[3] = Achievement::fromAmf(obj({{"id", n(3)}, {"title", s("First")}, {"order", n(1)}}));
    achievements[4] = Achievement::fromAmf(obj({{"id", n(4)}, {"title", s("Chain")}, {"description", s("Only")},
                                                {"chained", core::Amf(true)}, {"tasksIds", tasksIds}}));
    w.setAchievements(std::move(achievements));
    AmfLongMap<Task> tasks;
    tasks[5] = Task::fromAmf(obj({{"id", n(5)}, {"title", s("Late")}, {"level", n(9)}}));
    tasks[6] = Task::fromAmf(obj({{"id", n(6)}, {"title", s("Early")}, {"level", n(2)}}));
    w.setTasks(std::move(tasks));

    auto descriptionOf = [&](const std::string& text) {
        view->setText(text, 0, true);
        if (view->getLinks().empty())
            return std::string("no link");
        const auto* alt = findAnyValue<EventParams>(view->getLinks()[0].params, "altdata");
        const auto* custom = alt ? findAnyValue<EventParams>(*alt, "customData") : nullptr;
        return custom ? getAnyValue<std::string>(*custom, "description", "?") : std::string("no data");
    };
    EXPECT_EQ(descriptionOf("{achiev 1}"), "Do it\n<b>Early</b>\n<b>Late</b>\n<b>First</b>\n<b>Second</b>");
    EXPECT_EQ(links(), "achievement achievId=1");
    EXPECT_EQ(shows(), "Hero/" + hex(getNamedColor("title")));
    EXPECT_EQ(descriptionOf("{achiev 4}"), "Only");

    // The bot page: the "botInfo" address pattern, else the monster library
    // on the information host, else no link.
    view->setText("{botinfo 12,Wolf}", 0, true);
    EXPECT_EQ(links(), "");
    VeskuServer::instance().entryRecord = core::Amf::makeArray();
    VeskuServer::instance().entryRecord["info_domain"] = s("https://Info.Example:443/wiki/");
    view->setText("{botinfo 12,Wolf}", 0, true);
    EXPECT_EQ(links(), "link url=https://info.example/library/monsters/; link url=https://info.example/library/monsters/");
    AmfMap<Url> urls;
    urls["botInfo"] = Url::fromAmf(obj({{"url", s("https://bots.example/bot/%s")}}));
    w.setUrls(std::move(urls));
    view->setText("{botinfo 12}", 0, true);
    EXPECT_EQ(shows(), "[7]/" + hex(getNamedColor("red")));
    EXPECT_EQ(links(), "link url=https://bots.example/bot/12");
    VeskuServer::instance().entryRecord = core::Amf();
    w.setUrls({});
    w.setAchievements({});
    w.setTasks({});
}

TEST(MarkupPeriod, UnitsLargestFirst)
{
    struct Case {
        int32_t seconds;
        std::string text;
    };
    const Case cases[] = {
        {90061, "1д. 1ч. 1м. 1с. "}, {0, "0с. "},          {3600, "1ч. "},
        {31104000, "1г. "},          {31536000, "1г. 5д. "}, {-61, "-1м. -1с. "},
        {2592000 + 604800, "1мес. 1н. "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPeriod(c.seconds), c.text) << c.seconds;
}

// The colours of the table reach the screen: an item word in its quality's
// green, a system word in its own red.
TEST_F(GUICustomRichTextViewTest, ElementColoursAsPixels)
{
    view->setText("{item 42} {sys Alert, #ff0000}");
    view->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
    frames(1);
    draw();
    ASSERT_EQ(view->getLinks().size(), 1u);
    const auto line = std::static_pointer_cast<GUIFrame>(view->getContent()->getChildren().back());
    ASSERT_EQ(line->getChildCount(), 2);
    auto count = [&](const GUIWidgetPtr& word, bool green) {
        const cocos2d::CCPoint origin = word->convertToWorldSpace(cocos2d::CCPoint(0, 0));
        int hits = 0;
        for (int y = 0; y < word->getHeight(); ++y)
            for (int x = 0; x < word->getWidth(); ++x) {
                const int px = int(origin.x) + x, py = int(origin.y) + y;
                if (px >= testsupport::GLContextFixture::kWidth || py >= testsupport::GLContextFixture::kHeight)
                    continue;
                const auto p = readPixel(px, py);
                if (green ? (p.g > 150 && p.r < 60 && p.b < 60) : (p.r > 150 && p.g < 60 && p.b < 60))
                    ++hits;
            }
        return hits;
    };
    const auto& words = line->getChildren();
    EXPECT_GT(count(words[0], true), 10);
    EXPECT_EQ(count(words[0], false), 0);
    EXPECT_GT(count(words[1], false), 10);
    EXPECT_EQ(count(words[1], true), 0);
}

TEST_F(GUICustomRichTextViewTest, SmileysCountUpToTheLimitAndLinkOnRequest)
{
    view->setText("(smile) (wink) (nosuch) (cry) (grin)");
    EXPECT_EQ(shows(), "[frame] [frame] ( nosuch ) [frame]");
    EXPECT_EQ(view->getSmileyCount(), 3);
    EXPECT_TRUE(view->getLinks().empty());

    view->setMaxSmileys(0);
    view->setSmileyLinks(true);
    view->setText("(smile) (wink) (cry) (grin)", 0, true);
    EXPECT_EQ(shows(), "[frame] [frame] [frame] [frame]");
    EXPECT_EQ(view->getSmileyCount(), 4);
    ASSERT_EQ(view->getLinks().size(), 4u);
    const EventParams& params = view->getLinks()[1].params;
    EXPECT_EQ(describeLink(params), "smile code=wink");
    const auto* alt = findAnyValue<EventParams>(params, "altdata");
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(getAnyValue<std::string>(*alt, "text", ""), "<b>wink</b>\n:)");
    EXPECT_FALSE(getAnyValue<bool>(*alt, "allowSmiles", true));
}

TEST(MarkupNumbers, ArgumentsClampBeforeTheyBecomeIntegers)
{
    struct Value {
        double value;
        int32_t expect;
    };
    const Value values[] = {{1e300, INT32_MAX},         {-1e300, INT32_MIN},          {std::nan(""), 0},
                            {HUGE_VAL, INT32_MAX},      {-HUGE_VAL, INT32_MIN},       {2147483647.9, INT32_MAX},
                            {-2147483648.9, INT32_MIN}, {2147483646.5, 2147483646}, {1.9, 1},
                            {-1.9, -1},                 {0.0, 0}};
    for (const auto& v : values)
        EXPECT_EQ(markup::clampToInt32(v.value), v.expect) << v.value;

    // argInt reads as atoi does, argNumberInt as atof does; both clamp.
    struct Arg {
        std::string text;
        int32_t asInt, asNumber;
    };
    const Arg args[] = {
        {"1e300", 1, INT32_MAX},
        {"-1e300", -1, INT32_MIN},
        {"nan", 0, 0},
        {"inf", 0, INT32_MAX},
        {"99999999999999999999999", INT32_MAX, INT32_MAX},
        {"-99999999999999999999999", INT32_MIN, INT32_MIN},
        {"2147483648", INT32_MAX, INT32_MAX},
        {" 42abc", 42, 42},
        {"abc", 0, 0},
        {"", 0, 0},
    };
    for (const auto& a : args) {
        EXPECT_EQ(markup::argInt({a.text}, 0), a.asInt) << a.text;
        EXPECT_EQ(markup::argNumberInt({a.text}, 0), a.asNumber) << a.text;
    }
    EXPECT_EQ(markup::argInt({}, 0), 0);
    EXPECT_EQ(markup::argNumberInt({}, 0), 0);
}

TEST_F(GUICustomRichTextViewTest, HugeNumbersInElementsShowClamped)
{
    auto first = [&]() -> GUIWidgetPtr {
        if (!view->getContent() || view->getContent()->getChildren().empty())
            return nullptr;
        auto line = std::static_pointer_cast<GUIFrame>(view->getContent()->getChildren().back());
        return line->getChildren().empty() ? nullptr : line->getChildren().front();
    };
    struct Cell {
        const char* text;
        int32_t tplId; // 0: no cell
    };
    const Cell cells[] = {
        {"{itemicon 1e300}", INT32_MAX}, {"{itemicon -1e300}", 0}, {"{itemicon nan}", 0}, {"{itempic 4.2e1}", 42}};
    for (const auto& c : cells) {
        view->setText(c.text, 0, true);
        auto cell = std::dynamic_pointer_cast<GUIItemCell>(first());
        EXPECT_EQ(cell ? cell->getItemTplId() : 0, c.tplId) << c.text;
    }
    view->setText("{item 99999999999999999999}", 0, true);
    ASSERT_EQ(view->getLinks().size(), 1u);
    EXPECT_EQ(getAnyValue<int32_t>(view->getLinks()[0].params, "itemTplId", 0), INT32_MAX);
    struct Money {
        const char* text;
        int32_t money;
    };
    const Money monies[] = {{"{money 99999999999999999999}", INT32_MAX},
                            {"{money -99999999999999999999}", INT32_MIN},
                            {"{money 1e300}", 1}};
    for (const auto& m : monies) {
        view->setText(m.text, 0, true);
        auto money = std::dynamic_pointer_cast<GUIMoney>(first());
        ASSERT_TRUE(money) << m.text;
        EXPECT_EQ(money->getMoney(), m.money) << m.text;
    }
    struct Norm {
        const char* text;
        const char* label;
    };
    const Norm norms[] = {{"{expnorm 1e300}", "2147483647"},
                          {"{expnorm -1e300}", "-2147483648"},
                          {"{expnorm nan}", "0"},
                          {"{honornorm 1e30}", "2147483647"}};
    for (const auto& c : norms) {
        view->setText(c.text, 0, true);
        GUILabel* label = valueLabel(first());
        ASSERT_NE(label, nullptr) << c.text;
        EXPECT_EQ(label->getText(), c.label) << c.text;
    }
}

// Texts a hostile server or player may send: each view lays out a bounded
// part of them (the log's cut form ends it), so its widgets and its height
// stay bounded whatever the input's size.
TEST_F(GUICustomRichTextViewTest, HostileTextsStayWithinTheViewsBounds)
{
    view->setText("a");
    const int32_t lineHeight = view->getHeight();
    ASSERT_GT(lineHeight, 0);
    auto repeat = [](const std::string& unit, size_t count) {
        std::string out;
        out.reserve(unit.size() * count);
        for (size_t i = 0; i < count; ++i)
            out += unit;
        return out;
    };
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"64 KB of words", repeat("word ", 64 * 1024 / 5)},
        {"10,000 line breaks", repeat("a\n", 10000)},
        {"10,000 empty lines", repeat("\r\n", 10000)},
        {"10,000 unknown smileys", repeat("(xyzzy)", 10000)},
        {"10,000 known smileys", repeat("(smile)", 10000)},
        {"openers without closers", repeat("{(<", 10000)},
        {"unknown elements", repeat("{zz 1,2}", 10000)},
        {"bold tags", repeat("<b>x", 10000)},
        {"one long word", std::string(64 * 1024, 'w')},
    };
    const int32_t maxWidgets = int32_t(GUIRichTextView::kMaxTextBytes + 2 * GUIRichTextView::kMaxTextLines + 16);
    const int32_t maxHeight = int32_t(GUIRichTextView::kMaxTextLines + 2) * lineHeight;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->setText(c.text, 0, true);
        EXPECT_LE(view->getWidgetCount(), maxWidgets);
        EXPECT_LE(view->getHeight(), maxHeight);
        EXPECT_LE(view->getContent()->getChildCount(), int32_t(GUIRichTextView::kMaxTextLines + 1));
        const std::string words = shows();
        const std::string tail = "... [cut]";
        ASSERT_GE(words.size(), tail.size());
        EXPECT_EQ(words.substr(words.size() - tail.size()), tail);
    }
}

TEST_F(GUICustomRichTextViewTest, ClicksHitLinkRectanglesEdgesIncluded)
{
    view->setText("{link One,a} plain {link Two,b}");
    frames(2);
    ASSERT_EQ(view->getLinks().size(), 2u);
    const RichTextLink first = view->getLinks()[0];
    const RichTextLink second = view->getLinks()[1];
    auto click = [&](float x, float y) {
        // Content coordinates to the GL point a click would carry.
        const cocos2d::CCPoint world = view->getContent()->convertToWorldSpace(cocos2d::CCPoint(x, y));
        WidgetParam param = pointerParam(world, 0.0f);
        view->onWidgetAction(view.get(), 0, Evt::WidgetClick, param);
        frame();
        std::string out;
        for (const auto& c : clicks)
            out += getAnyValue<std::string>(c, "url", "?");
        clicks.clear();
        return out;
    };
    const float l = float(first.left), b = float(first.bottom);
    const float r = l + float(first.width), t = b + float(first.height);
    EXPECT_EQ(click(l, b), "a");                     // corner pixels
    EXPECT_EQ(click(r, t), "a");
    EXPECT_EQ(click(l - 1, b), "");                  // just outside
    EXPECT_EQ(click(r + 1, (b + t) / 2), "");        // the gap after it
    EXPECT_EQ(click(float(second.left) + 1, float(second.bottom) + 1), "b");

    // Other actions and other senders are not clicks on links.
    WidgetParam param = pointerParam(view->getContent()->convertToWorldSpace(cocos2d::CCPoint(l + 1, b + 1)), 0.0f);
    view->onWidgetAction(view.get(), 0, Evt::WidgetPress, param);
    view->onWidgetAction(gui.get(), 0, Evt::WidgetClick, param);
    frame();
    EXPECT_TRUE(clicks.empty());

    // Overlapping rectangles: the link added first wins; the event carries
    // the map and the clicked widget.
    view->addLink(RichTextLink(second.widget, EventParams{{"tag", std::string("link")}, {"url", std::string("late")}}));
    EXPECT_EQ(click(float(second.left) + 1, float(second.bottom) + 1), "b");
    view->onWidgetAction(view.get(), 0, Evt::WidgetClick, param);
    frame();
    ASSERT_EQ(clicks.size(), 1u);
    const auto* item = findAnyValue<GUIWidgetPtr>(clicks[0], "item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(*item, first.widget);
    EXPECT_EQ(getAnyValue<std::string>(clicks[0], "tag", ""), "link");
}

// A click as the window system sends it: SDL mouse events through the
// program's input translation and its top layer reach the view, which queues
// the item link's map.
TEST_F(GUICustomRichTextViewTest, SdlMouseClickOnAnItemWordQueuesItsLink)
{
    view->setText("buy {item 42} now");
    view->setPosition(0, 0, WidgetAlign::Left | WidgetAlign::Bottom);
    frames(2);
    ASSERT_EQ(view->getLinks().size(), 1u);
    const RichTextLink& link = view->getLinks()[0];
    const cocos2d::CCPoint centre = view->getContent()->convertToWorldSpace(
        cocos2d::CCPoint(float(link.left) + float(link.width) / 2, float(link.bottom) + float(link.height) / 2));
    auto layer = MainLayer::create();
    cocos2d::CCTouchDispatcher::sharedDispatcher()->addStandardDelegate(layer, 0);
    ShellState::inputScale[0] = ShellState::inputScale[1] = 1.0f;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.clicks = 1;
    down.button.x = int32_t(centre.x);
    down.button.y = int32_t(float(testsupport::GLContextFixture::kHeight) - centre.y);
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    ASSERT_EQ(SDL_PushEvent(&up), 1);
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handleSdlEvent(e);
    cocos2d::CCTouchDispatcher::sharedDispatcher()->removeDelegate(layer);
    frames(4);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(describeLink(clicks[0]), "iteminfo itemTplId=42");
    const auto* item = findAnyValue<GUIWidgetPtr>(clicks[0], "item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(*item, link.widget);
    const auto* alt = findAnyValue<EventParams>(clicks[0], "altdata");
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(getAnyValue<std::string>(*alt, "type", ""), "cell");
}

} // namespace
