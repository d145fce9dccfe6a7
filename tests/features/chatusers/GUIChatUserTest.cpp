#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Amf.h"
#include "core/NamedColors.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/chatusers/GUIChatUser.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

core::Amf chatUserRecord(std::initializer_list<std::pair<const char*, core::Amf>> fields)
{
    core::Amf r;
    for (const auto& f : fields)
        r[f.first] = f.second;
    return r;
}

BaseUser chatUser(std::initializer_list<std::pair<const char*, core::Amf>> fields)
{
    return BaseUser::fromAmf(chatUserRecord(fields));
}

bool sameColour(const cocos2d::ccColor3B& a, const cocos2d::ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class GUIChatUserTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        setLanguageArgument("ru");
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        World& w = World::instance();
        AmfMap<AmfMap<int32_t>> enums;
        enums["kind"]["sadar"] = 1;
        enums["kind"]["valor"] = 2;
        enums["punishmentType"]["prison"] = 1;
        enums["punishmentType"]["poverty"] = 2;
        w.setEnum(std::move(enums));
        AmfLongMap<Rank> ranks;
        for (int32_t id : {3, 4})
            ranks[id] = Rank::fromAmf(chatUserRecord({{"id", id}, {"bigIcon", "static/data/gui/icons/info.png"}}));
        w.setRanks(std::move(ranks));
        AmfLongMap<Trend> trends;
        trends[2] = Trend::fromAmf(chatUserRecord({{"id", 2}, {"title", "Воин"}}));
        w.setTrends(std::move(trends));
        w.getUser().nick = "Я";
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.setEnum({});
        w.setRanks({});
        w.setTrends({});
        w.deleteUser();
        GuiTestScreen::TearDown();
        setLanguageArgument("");
    }
};

TEST_F(GUIChatUserTest, NickColourFollowsTheFirstRuleThatApplies)
{
    struct Case {
        const char* nick;
        const char* chatColor;
        int32_t kind;
        const char* font;
        std::optional<cocos2d::ccColor3B> rgb;
        const char* named;
    };
    const char* normal = "static/data/font/normal.fnt";
    const Case cases[] = {
        {"Я", "#0000FF", 1, normal, cocos2d::ccColor3B{0, 56, 0}, nullptr},
        {"Я", "", 0, "static/data/font/normal_gradient.fnt", std::nullopt, "white"},
        {"Ария", "#FF0000", 1, normal, cocos2d::ccColor3B{255, 0, 0}, nullptr},
        {"Ария", "", 1, normal, std::nullopt, "sadar"},
        {"Ария", "", 2, normal, std::nullopt, "valor"},
        {"Ария", "", 5, normal, std::nullopt, "dark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nick) + " " + c.chatColor + " " + std::to_string(c.kind));
        auto line = GUIChatUser::create(chatUser({{"nick", c.nick}, {"chatColor", c.chatColor}, {"kind", c.kind}}), 1,
                                        c.font, 820);
        ASSERT_TRUE(line->getNickLabel());
        EXPECT_EQ(line->getNickLabel()->getText(), c.nick);
        EXPECT_TRUE(sameColour(line->getNickLabel()->getColor(), c.rgb ? *c.rgb : getNamedColor(c.named)));
    }
}

TEST_F(GUIChatUserTest, PartsFollowTheRecord)
{
    struct Case {
        const char* what;
        core::Amf record;
        const char* classText;  // nullptr: no class label
        const char* levelText;  // nullptr: no level label
        std::vector<const char*> icons;
    };
    const Case cases[] = {
        {"no class", chatUserRecord({{"nick", "A"}, {"level", 0}, {"trend", 0}}), nullptr, nullptr, {}},
        {"no-class trend", chatUserRecord({{"nick", "A"}, {"level", 12}, {"trend", -1}}), " (Нет класса)", "12", {}},
        {"known trend", chatUserRecord({{"nick", "A"}, {"trend", 2}}), " (Воин)", nullptr, {}},
        {"unknown trend", chatUserRecord({{"nick", "A"}, {"trend", 9}}), " ()", nullptr, {}},
        {"rank 3", chatUserRecord({{"nick", "A"}, {"rank", 3}}), nullptr, nullptr, {}},
        {"rank 4", chatUserRecord({{"nick", "A"}, {"rank", 4}}), nullptr, nullptr, {"rank"}},
        {"poverty", chatUserRecord({{"nick", "A"}, {"punishmentMask", 2}}), nullptr, nullptr, {"poverty"}},
        {"both", chatUserRecord({{"nick", "A"}, {"punishmentMask", 3}}), nullptr, nullptr, {"prison", "poverty"}},
        {"muted leader", chatUserRecord({{"nick", "A"}, {"gag", chatUserRecord({{"period", 60}})}, {"leader", true}}),
         nullptr, nullptr, {"mute", "leader"}},
        {"injured", chatUserRecord({{"nick", "A"}, {"injured", true}}), nullptr, nullptr, {"blood"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto line = GUIChatUser::create(BaseUser::fromAmf(c.record), 1, "static/data/font/normal.fnt", 820);
        EXPECT_EQ(bool(line->getClassLabel()), c.classText != nullptr);
        if (c.classText && line->getClassLabel()) {
            EXPECT_EQ(line->getClassLabel()->getText(), c.classText);
        }
        EXPECT_EQ(bool(line->getLevelLabel()), c.levelText != nullptr);
        if (c.levelText && line->getLevelLabel()) {
            EXPECT_EQ(line->getLevelLabel()->getText(), c.levelText);
        }
        for (const char* part : {"emblem", "mentor", "prison", "poverty", "mute", "leader", "blood", "rank", "rank2"}) {
            const bool expected = std::find_if(c.icons.begin(), c.icons.end(), [&](const char* p) {
                                      return std::string(p) == part;
                                  }) != c.icons.end();
            EXPECT_EQ(bool(line->getIcon(part)), expected) << part;
        }
        // The info part lists mute, prison, poverty, leader left to right.
        if (line->getIcon("prison") && line->getIcon("poverty")) {
            EXPECT_LT(line->getIcon("prison")->getLeft(), line->getIcon("poverty")->getLeft());
        }
        if (line->getIcon("mute") && line->getIcon("leader")) {
            EXPECT_LT(line->getIcon("mute")->getLeft(), line->getIcon("leader")->getLeft());
        }
    }
}

TEST_F(GUIChatUserTest, AnEmptyRecordGivesAnEmptyLine)
{
    auto line = GUIChatUser::create(BaseUser(), 0, "static/data/font/normal.fnt", 820);
    EXPECT_FALSE(line->getNickLabel());
    EXPECT_EQ(line->getContentFrame()->getChildCount(), 0);
    EXPECT_FALSE(line->getDecorationFrame()->isVisible());
    EXPECT_EQ(line->getMode(), UserLineMode::ListItem);
    EXPECT_EQ(line->getLineWidth(), 820);
}

TEST_F(GUIChatUserTest, OfflinePlayersAreDimmedOnlyInListRows)
{
    const BaseUser offline =
        chatUser({{"nick", "A"}, {"online", false}, {"level", 5}, {"punishmentMask", 1}, {"leader", true}});
    struct Case {
        int32_t mode;
        uint8_t opacity;
    };
    for (const Case& c : {Case{3, 60}, Case{0, 60}, Case{1, 255}, Case{2, 255}}) {
        SCOPED_TRACE(c.mode);
        auto line = GUIChatUser::create(offline, c.mode, "static/data/font/normal.fnt", 820);
        EXPECT_EQ(line->getNickLabel()->getOpacity(), c.opacity);
        EXPECT_EQ(line->getLevelLabel()->getOpacity(), c.opacity);
        EXPECT_EQ(line->getIcon("leader")->getOpacity(), c.opacity);
        EXPECT_EQ(line->getIcon("prison")->getOpacity(), 255);
        // Compact list rows carry the info icon, at full opacity.
        EXPECT_EQ(bool(line->getInfoIcon()), c.mode == 3);
        if (line->getInfoIcon()) {
            EXPECT_EQ(line->getInfoIcon()->getOpacity(), 255);
        }
    }
}

TEST_F(GUIChatUserTest, TheBattlegroundMorokHidesEverything)
{
    World::instance().getUser().attrs["hideInterfaceAndMorokForBG"] = 1.0;
    auto line = GUIChatUser::create(
        chatUser({{"nick", "Ария"}, {"online", false}, {"level", 5}, {"trend", 2}, {"rank", 4}, {"leader", true}}), 3,
        "static/data/font/normal.fnt", 820);
    EXPECT_EQ(line->getNickLabel()->getText(), localizeText("Морок"));
    EXPECT_TRUE(sameColour(line->getNickLabel()->getColor(), cocos2d::ccColor3B{0, 56, 0}));
    EXPECT_EQ(line->getNickLabel()->getOpacity(), 255);
    EXPECT_FALSE(line->getLevelLabel());
    EXPECT_FALSE(line->getClassLabel());
    EXPECT_FALSE(line->getIcon("rank"));
    EXPECT_FALSE(line->getIcon("leader"));
}

TEST_F(GUIChatUserTest, RebuildsKeepSelectionDecorationsAndTheKeptFields)
{
    auto line = GUIChatUser::create(chatUser({{"nick", "A"}, {"chatColor", "#FF0000"}, {"trend", 2}}), 0,
                                    "static/data/font/normal.fnt", 820);
    EXPECT_EQ(line->getWidth(), 820);
    EXPECT_EQ(line->getItemState(), 0);
    line->setItemState(1, false);
    line->setRoleIcon("static/data/gui/icons/info.png");
    EXPECT_TRUE(line->getDecorationFrame()->isVisible());
    ASSERT_TRUE(line->getIcon("role"));

    buildUserLine(*line, chatUser({{"nick", "A"}, {"chatColor", "#00FF00"}, {"trend", -1}}), true);
    EXPECT_EQ(line->getItemState(), 1);
    EXPECT_EQ(line->getUser().chatColor(), "#FF0000");
    EXPECT_EQ(line->getClassLabel()->getText(), " (Воин)");
    EXPECT_TRUE(sameColour(line->getNickLabel()->getColor(), cocos2d::ccColor3B{255, 0, 0}));
    ASSERT_TRUE(line->getIcon("role"));
    EXPECT_TRUE(line->getDecorationFrame()->isVisible());

    buildUserLine(*line, chatUser({{"nick", "A"}, {"chatColor", "#00FF00"}}), false);
    EXPECT_EQ(line->getUser().chatColor(), "#00FF00");
    EXPECT_FALSE(line->getClassLabel());

    // Markers only in list rows; removing the last decoration hides the frame.
    line->setAttackMarker();
    line->removeAttackMarker();
    EXPECT_TRUE(line->getDecorationFrame()->isVisible());
    auto plain = GUIChatUser::create(chatUser({{"nick", "B"}}), 1, "static/data/font/normal.fnt", 820);
    plain->setAttackMarker();
    EXPECT_FALSE(plain->getDecorationFrame()->isVisible());
    auto compact = GUIChatUser::create(chatUser({{"nick", "B"}}), 3, "static/data/font/normal.fnt", 820);
    compact->setClanWarMarker("war");
    EXPECT_TRUE(compact->getDecorationFrame()->isVisible());
    compact->removeClanWarMarker();
    EXPECT_FALSE(compact->getDecorationFrame()->isVisible());
}

TEST_F(GUIChatUserTest, ALineDrawsItsNick)
{
    auto line = GUIChatUser::create(chatUser({{"nick", "Ария"}, {"level", 7}}), 0, "static/data/font/normal.fnt", 400);
    gui->addWidget(line);
    line->setPosition(0, 0, 0x24);
    frame();
    clear();
    line->visit();
    EXPECT_GT(line->getHeight(), 0);
    // The row's normal state background covers it.
    EXPECT_FALSE(readPixel(std::min(line->getWidth() / 2, kWidth / 2), std::min(line->getHeight() / 2, kHeight / 2)) ==
                 (testsupport::Rgba{0, 0, 0, 255}));
}

} // namespace
