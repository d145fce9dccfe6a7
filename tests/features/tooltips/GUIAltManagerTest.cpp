#include "core/Amf.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/tooltips/GUIAltManager.h"
#include "features/tooltips/GUICellAlt.h"
#include "features/tooltips/GUIExpAlt.h"
#include "features/tooltips/GUIInstAlt.h"
#include "features/tooltips/GUIProfessionAlt.h"
#include "features/tooltips/GUIShipAlt.h"
#include "features/tooltips/GUISimpleCellAlt.h"
#include "features/tooltips/GUITaskAlt.h"
#include "features/tooltips/GUIHealAlt.h"
#include "features/tooltips/GUITextAlt.h"
#include "features/tooltips/GUITimerAlt.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUIProgressBar.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "screens/main/WindowShell.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

core::Amf amfObject(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

EventParams altData(const std::string& type)
{
    EventParams data;
    data["type"] = type;
    return data;
}

class GUIAltManagerTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        manager = GUIAltManager::create();
        gui->addWidget(manager, 0, 0.0f);
    }
    void TearDown() override
    {
        manager.reset();
        World::instance().setLevels({});
        World::instance().setRanks({});
        World::instance().setRanks2({});
        World::instance().deleteUser();
        FightModel::instance().reset();
        GuiTestScreen::TearDown();
    }

    std::shared_ptr<GUIAltManager> manager;
};

TEST_F(GUIAltManagerTest, OneTooltipAtATimeWithIdsThatAreNeverReused)
{
    auto widget = GUIWidget::create();
    const int32_t first = manager->showAlt(widget.get(), altData("text"));
    ASSERT_GT(first, 0);
    ASSERT_TRUE(manager->currentAlt());
    EXPECT_EQ(manager->getChildCount(), 1);
    const auto firstAlt = manager->currentAlt();

    const int32_t second = manager->showAlt(widget.get(), altData("timer"));
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(manager->getChildCount(), 1);
    EXPECT_NE(manager->currentAlt(), firstAlt);
    EXPECT_EQ(firstAlt->getParent(), nullptr);

    // The replaced tooltip's id, 0 and any other id leave the new one.
    for (int32_t stale : {first, 0, second + 5}) {
        manager->hideAlt(stale);
        EXPECT_EQ(manager->currentId(), second) << stale;
        EXPECT_EQ(manager->getChildCount(), 1) << stale;
    }
    manager->hideAlt(second);
    EXPECT_EQ(manager->currentId(), 0);
    EXPECT_EQ(manager->getChildCount(), 0);
    EXPECT_FALSE(manager->currentAlt());

    // -1 hides whatever is shown; a new manager continues the count.
    const int32_t third = manager->showAlt(widget.get(), altData("exp"));
    EXPECT_EQ(third, second + 1);
    manager->hideAlt(-1);
    EXPECT_EQ(manager->getChildCount(), 0);
    auto other = GUIAltManager::create();
    EXPECT_EQ(other->showAlt(widget.get(), altData("text")), third + 1);
}

TEST_F(GUIAltManagerTest, UnknownOrMistypedTypeShowsNothingAndHidesThePrevious)
{
    auto widget = GUIWidget::create();
    EventParams numeric;
    numeric["type"] = int32_t(1);
    EventParams missing;
    missing["text"] = std::string("no type");
    const EventParams cases[] = {altData("Text"), altData("TIMER"), altData(""), altData("unknown"), numeric, missing};
    for (const EventParams& data : cases) {
        ASSERT_GT(manager->showAlt(widget.get(), altData("text")), 0);
        EXPECT_EQ(manager->showAlt(widget.get(), data), 0);
        EXPECT_EQ(manager->currentId(), 0);
        EXPECT_FALSE(manager->currentAlt());
        EXPECT_EQ(manager->getChildCount(), 0);
    }
}

TEST_F(GUIAltManagerTest, EveryKindOfTheTableIsBuiltByItsType)
{
    struct Case {
        const char* type;
        bool (*is)(GUIBaseAlt*);
    };
    const Case cases[] = {
        {"text", [](GUIBaseAlt* a) { return dynamic_cast<GUITextAlt*>(a) != nullptr; }},
        {"timer", [](GUIBaseAlt* a) { return dynamic_cast<GUITimerAlt*>(a) != nullptr; }},
        {"exp", [](GUIBaseAlt* a) { return dynamic_cast<GUIExpAlt*>(a) != nullptr; }},
        {"rank", [](GUIBaseAlt* a) { return dynamic_cast<GUIExpAlt*>(a) != nullptr; }},
        {"rank2", [](GUIBaseAlt* a) { return dynamic_cast<GUIExpAlt*>(a) != nullptr; }},
        {"userIcon", [](GUIBaseAlt* a) { return dynamic_cast<GUIHealAlt*>(a) != nullptr; }},
        {"dragonIcon", [](GUIBaseAlt* a) { return dynamic_cast<GUIHealAlt*>(a) != nullptr; }},
        {"mountIcon", [](GUIBaseAlt* a) { return dynamic_cast<GUIHealAlt*>(a) != nullptr; }},
        {"fightUser", [](GUIBaseAlt* a) { return dynamic_cast<GUIHealAlt*>(a) != nullptr; }},
        {"task", [](GUIBaseAlt* a) { return dynamic_cast<GUITaskAlt*>(a) != nullptr; }},
        {"cell", [](GUIBaseAlt* a) { return dynamic_cast<GUICellAlt*>(a) != nullptr; }},
        {"simpleCell", [](GUIBaseAlt* a) { return dynamic_cast<GUISimpleCellAlt*>(a) != nullptr; }},
        {"ship", [](GUIBaseAlt* a) { return dynamic_cast<GUIShipAlt*>(a) != nullptr; }},
        {"inst", [](GUIBaseAlt* a) { return dynamic_cast<GUIInstAlt*>(a) != nullptr; }},
        {"profArea", [](GUIBaseAlt* a) { return dynamic_cast<GUIProfessionAlt*>(a) != nullptr; }},
    };
    for (const Case& c : cases) {
        auto alt = createAlt(altData(c.type));
        ASSERT_TRUE(alt) << c.type;
        EXPECT_TRUE(c.is(alt.get())) << c.type;
        EXPECT_TRUE(alt->isTouchTransparent()) << c.type;
        EXPECT_EQ(getAnyValue<std::string>(alt->data(), "type", ""), c.type);
    }
}

TEST_F(GUIAltManagerTest, HoverShowsTheTooltipBesideThePointerAndLeavingHidesIt)
{
    gui->setTooltipManager(manager);
    auto w = GUIWidget::create();
    w->setSize(20, 20);
    w->setPosition(10, 10, 0x24);
    w->setActionTarget(gui.get(), 0);
    gui->addWidget(w, 0, 0.0f);
    w->setTooltipText("Hi", true);
    hover(15, 15);
    frames(3, 0.5f);
    ASSERT_TRUE(manager->currentAlt());
    EXPECT_EQ(w->getTooltipId(), manager->currentId());
    frame(0.0f);
    // Left half: the tooltip's left edge 60 right of the pointer.
    const auto& alt = manager->currentAlt();
    EXPECT_EQ(alt->getAlign() & 0x4, 0x4);
    hover(100, 80);
    frame();
    EXPECT_EQ(manager->currentId(), 0);
    EXPECT_FALSE(manager->currentAlt());
}

TEST_F(GUIAltManagerTest, TextTooltipDefaultsAndWrapping)
{
    auto plain = std::dynamic_pointer_cast<GUITextAlt>(createAlt(altData("text")));
    ASSERT_TRUE(plain);
    EXPECT_TRUE(testsupport::labelTreeHas(*plain, "Подсказка"));
    EXPECT_EQ(plain->view()->currentStyle().color.r, getNamedColor("title").r);
    EXPECT_TRUE(plain->view()->currentStyle().allowSmileys);
    const int32_t wrap = WindowShell::scaled(600.0f);
    EXPECT_LT(plain->view()->getWidth(), wrap);

    EventParams data = altData("text");
    std::string longText;
    for (int i = 0; i < 80; ++i)
        longText += "word ";
    data["text"] = longText;
    data["color"] = std::string("#102030");
    data["allowSmiles"] = false;
    auto wide = std::dynamic_pointer_cast<GUITextAlt>(createAlt(data));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->view()->getWidth(), wrap);
    EXPECT_FALSE(wide->view()->isAutoWidth());
    EXPECT_EQ(wide->view()->currentStyle().color.r, 0x10);
    EXPECT_FALSE(wide->view()->currentStyle().allowSmileys);
    EXPECT_GT(wide->getHeight(), plain->getHeight());
}

TEST_F(GUIAltManagerTest, TimerTooltipCountsDownThenShowsItsFinishText)
{
    EventParams data = altData("timer");
    data["text"] = std::string("Осталось %s");
    data["finishText"] = std::string("Готово");
    data["finishTime"] = 1000.0;
    auto timer = std::dynamic_pointer_cast<GUITimerAlt>(createAlt(data));
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->textAt(1001.0), "Готово");
    EXPECT_NE(timer->textAt(900.0).find("Осталось "), std::string::npos);
    EXPECT_NE(timer->textAt(900.0), "Осталось %s");

    // Defaults: "Таймер" for both texts; an integer finish time counts as 0.
    EventParams bare = altData("timer");
    bare["finishTime"] = int32_t(5000);
    auto plain = std::dynamic_pointer_cast<GUITimerAlt>(createAlt(bare));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->finishTime(), 0.0);
    EXPECT_EQ(plain->textAt(1.0), "Таймер");
    EXPECT_EQ(plain->textAt(0.0), "Таймер");
    EXPECT_EQ(plain->label()->getText(), "Таймер");
}

TEST_F(GUIAltManagerTest, ExperienceAndRankTooltipsFromThePlayerAndTheTables)
{
    AmfLongMap<Level> levels;
    levels[5] = Level::fromAmf(amfObject({{"level", core::Amf(5)}, {"exp", core::Amf(1000)}}));
    levels[6] = Level::fromAmf(amfObject({{"level", core::Amf(6)}, {"exp", core::Amf(6670)}}));
    World::instance().setLevels(std::move(levels));
    UserVO& user = World::instance().getUser();
    user.level = 5;
    user.exp = 2234;
    auto exp = std::dynamic_pointer_cast<GUIExpAlt>(createAlt(altData("exp")));
    ASSERT_TRUE(exp);
    EXPECT_EQ(exp->title()->getText(), "5 уровень");
    EXPECT_EQ(exp->bar()->getCaption()->getText(), "1234/5.67k");
    EXPECT_EQ(exp->bar()->getValue(), 21);
    EXPECT_NE(exp->hint()->getText().find("4436"), std::string::npos);

    // The model's event refreshes it; the last level keeps bar and hint.
    user.level = 6;
    Model::instance()->dispatchEvent(Evt::LevelChanged, EventParams());
    EXPECT_EQ(exp->title()->getText(), "6 уровень");
    EXPECT_EQ(exp->bar()->getValue(), 21);
    // A level without its entry changes nothing.
    user.level = 9;
    exp->refresh();
    EXPECT_EQ(exp->title()->getText(), "6 уровень");

    // setProgress ignores negative have and needed below 1.
    exp->setProgress(0, 10);
    exp->setProgress(100, -1);
    EXPECT_EQ(exp->bar()->getValue(), 21);
    exp->setProgress(100, 250);
    EXPECT_EQ(exp->bar()->getValue(), 100);

    AmfLongMap<Rank> ranks;
    ranks[2] = Rank::fromAmf(amfObject({{"honor", core::Amf(10)}, {"title", core::Amf(std::string("Squire"))}}));
    World::instance().setRanks(std::move(ranks));
    AmfLongMap<Rank2> ranks2;
    ranks2[1] = Rank2::fromAmf(amfObject({{"honor", core::Amf(0)}, {"title", core::Amf(std::string("Hero"))}}));
    ranks2[2] = Rank2::fromAmf(amfObject({{"honor", core::Amf(50)}, {"title", core::Amf(std::string("Legend"))}}));
    World::instance().setRanks2(std::move(ranks2));
    user.rank = 2;
    user.rank2 = 1;
    user.honor2 = 20;
    auto rank = std::dynamic_pointer_cast<GUIExpAlt>(createAlt(altData("rank")));
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->title()->getText(), "Squire");
    EXPECT_EQ(rank->leftIcon()->getImagePath(), "static/data/gui/toppanel/questionPurple.png");
    EXPECT_EQ(rank->rightIcon()->getImagePath(), "static/data/gui/toppanel/questionPurple.png");
    auto rank2 = std::dynamic_pointer_cast<GUIExpAlt>(createAlt(altData("rank2")));
    ASSERT_TRUE(rank2);
    EXPECT_EQ(rank2->title()->getText(), "Hero");
    EXPECT_EQ(rank2->leftIcon()->getImagePath(), "static/data/gui/toppanel/questionOrange.png");
    EXPECT_EQ(rank2->rightIcon()->getImagePath(), "static/data/gui/toppanel/questionPurple.png");
    EXPECT_EQ(rank2->bar()->getCaption()->getText(), "20/50");
    EXPECT_NE(rank2->hint()->getText().find("\"Legend\""), std::string::npos);
}

TEST_F(GUIAltManagerTest, HealthTooltipShowsManaOnlyForFightersWithMana)
{
    auto fighter = std::make_shared<FightUserVO>();
    fighter->id = 77;
    fighter->hp = 30;
    fighter->maxHp = 40;
    fighter->mp = 5;
    fighter->maxMp = 0;
    FightModel::instance().users.add(fighter);
    EventParams data = altData("fightUser");
    data["persId"] = int32_t(77);
    data["nick"] = std::string("Рыцарь");
    auto heal = std::dynamic_pointer_cast<GUIHealAlt>(createAlt(data));
    ASSERT_TRUE(heal);
    EXPECT_EQ(heal->healthLabel()->getText(), "Здоровье: 30/40");
    EXPECT_FALSE(heal->manaLabel()->isVisible());
    EXPECT_EQ(heal->footerLabel()->getText(), "Рыцарь");
    fighter->maxMp = 9;
    heal->clientUpdate(0.0f);
    EXPECT_TRUE(heal->manaLabel()->isVisible());
    EXPECT_EQ(heal->manaLabel()->getText(), "Мана: 5/9");
    // A fighter that left the fight shows 0/0 and no mana.
    FightModel::instance().users.clearFighters();
    heal->clientUpdate(0.0f);
    EXPECT_EQ(heal->healthLabel()->getText(), "Здоровье: 0/0");
    EXPECT_FALSE(heal->manaLabel()->isVisible());

    struct Case {
        const char* type;
        const char* health;
        const char* footer;
    };
    // Without the HUD's player panel the icons' tooltips show 0/0.
    ASSERT_FALSE(gui->getPersPanel());
    for (const Case& c : {Case{"userIcon", "Здоровье: 0/0", "Открыть окно Персонажа"},
                          Case{"dragonIcon", "Здоровье: 0/0", "Открыть окно Дракона"},
                          Case{"mountIcon", "Здоровье: 0/0", "Открыть окно Маунта"}}) {
        auto alt = std::dynamic_pointer_cast<GUIHealAlt>(createAlt(altData(c.type)));
        ASSERT_TRUE(alt) << c.type;
        EXPECT_EQ(alt->healthLabel()->getText(), c.health);
        EXPECT_FALSE(alt->manaLabel()->isVisible());
        EXPECT_EQ(alt->footerLabel()->getText(), c.footer);
    }
}

} // namespace
