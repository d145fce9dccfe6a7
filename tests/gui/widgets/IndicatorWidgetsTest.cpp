#include "app/GuiScale.h"
#include "app/Locale.h"
#include "data/Badge.h"
#include "data/World.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUIBadge.h"
#include "gui/widgets/GUIBeltProgress.h"
#include "gui/widgets/GUIDurabilityWidget.h"
#include "gui/widgets/GUIEnchantSlot.h"
#include "gui/widgets/GUIFilledRect.h"
#include "gui/widgets/GUIInputNumber.h"
#include "gui/widgets/GUICircleProgressBar.h"
#include "gui/widgets/GUIMoney.h"
#include "gui/widgets/GUIMoneyLabel.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/widgets/GUIProgressBar.h"
#include "gui/widgets/GUISeparator.h"
#include "gui/widgets/GUISprite.h"
#include "gui/widgets/GUITimer.h"
#include "core/Model.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiBundleTestScreen.h"

#include "data/ItemData.h"
#include "data/ItemPlaceType.h"
#include "data/ItemTpl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class IndicatorWidgetsTest : public testsupport::GuiBundleTestScreen {
protected:
    void TearDown() override
    {
        World::instance().deleteUser();
        GuiBundleTestScreen::TearDown();
    }
};

// Which groups of a money widget show, as "g s c r" letters, with the
// numbers' texts.
std::string moneyShows(const GUIMoney& m)
{
    std::string out;
    auto group = [&](const char* name, const std::shared_ptr<GUIInputNumber>& field,
                     const std::shared_ptr<GUISprite>& icon) {
        EXPECT_EQ(field->isVisible(), icon->isVisible()) << name;
        if (field->isVisible())
            out += std::string(out.empty() ? "" : " ") + name + field->getText();
    };
    group("g", m.goldField(), m.goldIcon());
    group("s", m.silverField(), m.silverIcon());
    group("c", m.copperField(), m.copperIcon());
    group("r", m.realField(), m.realIcon());
    return out;
}

TEST_F(IndicatorWidgetsTest, MoneyCoinsPremiumAndDottedForm)
{
    auto money = GUIMoney::create(false, false, nullptr);
    struct Case {
        int32_t amount;
        bool hideZero, hideCopper;
        std::string shows;
    };
    const Case cases[] = {
        {0, true, false, "c0"},
        {10000, true, false, "g1"},
        {10001, true, false, "g1 c1"},
        {100, true, false, "s1"},
        {5, false, false, "g0 s0 c5"},
        {1234567, true, false, "g123 s45 c67"},
        {-10203, true, false, "g-1 s-2 c-3"},
        {0, true, true, ""},
        {10001, false, true, "g1 s0"},
    };
    for (const auto& c : cases) {
        money->hideCopper = c.hideCopper;
        money->setMoney(c.amount, c.hideZero);
        EXPECT_EQ(moneyShows(*money), c.shows) << c.amount;
        EXPECT_FALSE(money->isPremiumMode());
        EXPECT_EQ(money->silverSeparator()->isVisible(), money->silverField()->isVisible());
        EXPECT_EQ(money->copperSeparator()->isVisible(), money->copperField()->isVisible());
        if (!c.hideCopper) {
            EXPECT_EQ(money->getMoney(), c.amount);
        }
    }
    money->hideCopper = false;

    struct RealCase {
        int32_t amount;
        std::string text;
        int32_t back;
    };
    const RealCase reals[] = {{1200, "12", 1200}, {1205, "12.05", 1205}, {1230, "12.3", 1230}, {1234, "12.34", 1234},
                              {5, "0.05", 5},     {-3, "0", 0},          {53, "0.53", 53},     {210, "2.1", 210}};
    for (const auto& c : reals) {
        money->setReal(c.amount);
        EXPECT_EQ(moneyShows(*money), "r" + c.text) << c.amount;
        EXPECT_EQ(money->getReal(), c.back) << c.amount;
        EXPECT_FALSE(money->silverSeparator()->isVisible());
    }
    // Premium money: the dotted form changes nothing.
    money->compact();
    EXPECT_EQ(moneyShows(*money), "r2.1");

    // The dotted form keeps only the largest coin's picture.
    money->setMoney(10203, false);
    money->compact();
    EXPECT_TRUE(money->goldIcon()->isVisible());
    EXPECT_FALSE(money->silverIcon()->isVisible());
    EXPECT_FALSE(money->copperIcon()->isVisible());
    EXPECT_EQ(money->silverSeparator()->getText(), ".");
    EXPECT_EQ(money->copperSeparator()->getText(), ".");
    money->setMoney(203, true);
    money->compact();
    EXPECT_TRUE(money->silverIcon()->isVisible());
    EXPECT_FALSE(money->copperIcon()->isVisible());
    EXPECT_EQ(money->copperSeparator()->getText(), ".");
    money->setMoney(203, true); // a new amount restores the blanks
    EXPECT_EQ(money->copperSeparator()->getText(), " ");

    // Hidden groups take no room.
    money->setMoney(10000, true);
    const int32_t narrow = money->getWidth();
    money->setMoney(10101, true);
    EXPECT_GT(money->getWidth(), narrow);

    // Premium bounds: whole units of maxReal; the player's money with the
    // limit.
    money->maxReal = 3;
    money->setReal(1000);
    EXPECT_EQ(money->getReal(), 300);
    money->limitToPlayerMoney = true;
    World::instance().getUser().realMoney = 250;
    money->setReal(1000);
    EXPECT_EQ(money->getReal(), 250);
}

TEST_F(IndicatorWidgetsTest, EditableMoneyAsksForThePadAndTakesItsAnswer)
{
    int changes = 0;
    auto money = GUIMoney::create(false, true, [&changes] { ++changes; });
    auto other = GUIMoney::create(true, true, nullptr);
    gui->addWidget(money);
    gui->addWidget(other);
    money->setMoney(10203, false);
    WidgetParam click;
    money->onWidgetAction(money->silverField().get(), 0, Evt::WidgetClick, click);
    const MainGUI::NumpadRequest* request = gui->getNumpadRequest();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->name, "money");
    EXPECT_EQ(request->maximum, 99);
    EXPECT_EQ(request->initial, 2);
    EXPECT_EQ(request->picture, "static/data/gui/icons/money/moneySilverBig.png");
    EXPECT_EQ(request->title, localizeText("Укажите сумму"));

    EventParams value{{"name", std::string("money")}, {"value", int32_t(42)}};
    Model::instance()->dispatchEvent(Evt::NumpadValue, value);
    EXPECT_EQ(money->silverField()->getText(), "42");
    EXPECT_EQ(money->getMoney(), 14203);
    EXPECT_EQ(changes, 1);

    // The pad tells the first display that it lost the pad (this screen has
    // no pad, so the notice is sent here); another display takes it.
    Model::instance()->dispatchEvent(Evt::NumpadClosed, EventParams{{"name", std::string("money")}});
    other->onWidgetAction(other->realField().get(), 0, Evt::WidgetClick, click);
    EXPECT_EQ(gui->getNumpadRequest()->name, "real");
    EXPECT_EQ(gui->getNumpadRequest()->maximum, 200000);
    value["value"] = int32_t(7);
    Model::instance()->dispatchEvent(Evt::NumpadValue, value);
    EXPECT_EQ(money->silverField()->getText(), "42");
    EXPECT_EQ(other->realField()->getText(), "7");
    Model::instance()->dispatchEvent(Evt::NumpadClosed, EventParams{{"name", std::string("real")}});
    Model::instance()->dispatchEvent(Evt::NumpadValue, EventParams{{"value", int32_t(9)}});
    EXPECT_EQ(other->realField()->getText(), "7");

    // The wheel steps within 0..maximum and tells the owner every time.
    WidgetParam up{0, 1.0f}, down{0, -1.0f};
    money->setMoney(9800, false);
    changes = 0;
    for (int i = 0; i < 3; ++i)
        money->onWidgetAction(money->copperField().get(), 0, Evt::WidgetWheel, up);
    EXPECT_EQ(money->silverField()->getText(), "98");
    money->onWidgetAction(money->silverField().get(), 0, Evt::WidgetWheel, up);
    money->onWidgetAction(money->silverField().get(), 0, Evt::WidgetWheel, up);
    EXPECT_EQ(money->silverField()->getText(), "99");
    money->onWidgetAction(money->copperField().get(), 0, Evt::WidgetWheel, down);
    EXPECT_EQ(money->copperField()->getText(), "2");
    EXPECT_EQ(changes, 6);
    money->setMoney(0, false);
    money->onWidgetAction(money->copperField().get(), 0, Evt::WidgetWheel, down);
    EXPECT_EQ(money->copperField()->getText(), "0");

    // Bound by the player's money: less than one gold asks for no pad and the
    // wheel stays at 0; with a gold the maximum is the player's gold.
    money->limitToPlayerMoney = true;
    World::instance().getUser().money = 9999;
    const MainGUI::NumpadRequest before = *gui->getNumpadRequest();
    money->onWidgetAction(money->goldField().get(), 0, Evt::WidgetClick, click);
    EXPECT_EQ(gui->getNumpadRequest()->name, before.name);
    money->onWidgetAction(money->goldField().get(), 0, Evt::WidgetWheel, up);
    EXPECT_EQ(money->goldField()->getText(), "0");
    World::instance().getUser().money = 30000;
    money->onWidgetAction(money->goldField().get(), 0, Evt::WidgetClick, click);
    EXPECT_EQ(gui->getNumpadRequest()->maximum, 3);

    // A display that is not editable ignores clicks and the wheel.
    auto fixed = GUIMoney::createWithStyle(TextStyle());
    fixed->setMoney(100, false);
    fixed->onWidgetAction(fixed->silverField().get(), 0, Evt::WidgetWheel, up);
    EXPECT_EQ(fixed->silverField()->getText(), "1");
}

TEST_F(IndicatorWidgetsTest, MoneyNumbersFitTheirTextInsideEditFrames)
{
    auto editable = GUIMoney::create(false, true, nullptr);
    auto fixed = GUIMoney::create(false, false, nullptr);
    editable->setMoney(1234567, false);
    fixed->setMoney(1234567, false);
    for (const auto& field : {editable->goldField(), editable->silverField(), editable->copperField(),
                              editable->realField()}) {
        EXPECT_TRUE(field->isFramed());
        EXPECT_TRUE(field->fitToText);
        EXPECT_GT(field->getPadding(), 0);
        // At least as wide as the initial text, which sits inside the frame.
        EXPECT_EQ(field->getWidth(), std::max(field->getLabel()->getWidth(), field->getMinimumWidth()) +
                                         field->getPadding());
        EXPECT_GT(field->getHeight(), field->getLabel()->getHeight());
    }
    for (const auto& field : {fixed->goldField(), fixed->silverField(), fixed->copperField()}) {
        EXPECT_FALSE(field->isFramed());
        EXPECT_EQ(field->getWidth(), field->getLabel()->getWidth());
        EXPECT_EQ(field->getHeight(), field->getLabel()->getHeight());
    }
    // A longer number widens its field, and the row with it.
    const int32_t rowBefore = fixed->getWidth();
    const int32_t goldBefore = fixed->goldField()->getWidth();
    fixed->setMoney(2000000000, false);
    EXPECT_GT(fixed->goldField()->getWidth(), goldBefore);
    EXPECT_GT(fixed->getWidth(), rowBefore);

    // showAllCoins fits every number again and changes no visibility.
    fixed->setMoney(100, true);
    for (const auto& field : {fixed->goldField(), fixed->silverField(), fixed->copperField(), fixed->realField()})
        field->fitToText = false;
    fixed->goldField()->setText("123456");
    const int32_t stale = fixed->goldField()->getWidth();
    fixed->showAllCoins();
    EXPECT_GT(fixed->goldField()->getWidth(), stale);
    for (const auto& field : {fixed->goldField(), fixed->silverField(), fixed->copperField(), fixed->realField()}) {
        EXPECT_TRUE(field->fitToText);
        EXPECT_EQ(field->getWidth(), field->getLabel()->getWidth());
    }
    EXPECT_EQ(moneyShows(*fixed), "s1");
}

TEST_F(IndicatorWidgetsTest, ClickOnAnEditableNumberAsksForThePad)
{
    auto money = GUIMoney::create(false, true, nullptr);
    money->setPosition(100, 100, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(money);
    money->setMoney(10203, false);
    frames(2);
    const auto& field = money->silverField();
    const auto at = field->convertToWorldSpace(
        cocos2d::CCPoint(float(field->getWidth()) / 2.0f, float(field->getHeight()) / 2.0f));
    press(at.x, at.y);
    release(at.x, at.y);
    frames(3);
    const MainGUI::NumpadRequest* request = gui->getNumpadRequest();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->maximum, 99);
    EXPECT_EQ(request->initial, 2);
    EXPECT_EQ(money->getEditedField(), field);
    // The pad opens at the field's centre.
    const cocos2d::CCPoint centre = gui->convertToNodeSpace(at);
    EXPECT_NEAR(request->point.x, centre.x, 1.0f);
    EXPECT_NEAR(request->point.y, centre.y, 1.0f);
}

TEST_F(IndicatorWidgetsTest, MoneyLabelFollowsThePlayer)
{
    UserVO& user = World::instance().getUser();
    user.money = 12345;
    user.realMoney = 150;
    auto label = GUIMoneyLabel::create();
    EXPECT_EQ(label->view()->getText(), "{money 12345}   {real 150}");
    label->showMoney = false;
    EXPECT_EQ(label->makeText(), "{real 150}");
    AmfLongMap<Badge> badges;
    core::Amf row = core::Amf::makeArray();
    row["itemTplId"] = core::Amf(55);
    badges[7] = Badge::fromAmf(row);
    World::instance().setBadges(std::move(badges));
    AmfLongMap<ItemTpl> tpls;
    core::Amf tplRow = core::Amf::makeArray();
    tplRow["id"] = core::Amf(55);
    tpls[55] = ItemTpl::fromAmf(tplRow);
    World::instance().setItemTpls(std::move(tpls));
    int itemNumber = 0;
    for (const auto& places : {std::vector<std::pair<const char*, int32_t>>{{"bag", 3}, {"chest", 10}},
                               std::vector<std::pair<const char*, int32_t>>{{"bag", 2}}}) {
        ItemData item;
        item.setId("badge" + std::to_string(++itemNumber));
        item.setItemTplId(55);
        ItemPlaceType counts;
        counts.hasCounts = true;
        for (const auto& p : places)
            counts[p.first] = p.second;
        item.setPlace(counts);
        user.bag.addItem(item);
    }
    label->showBadges = true;
    label->badgeIds = {9, 7};
    EXPECT_EQ(label->makeText(), "{real 150}   {badge 7, 5}   {badge 9, 0}");

    // Refreshed on player changes only while open and visible.
    gui->addWidget(label);
    label->close();
    label->open();
    user.realMoney = 99;
    Model::instance()->dispatchEvent(Evt::UserChanged, EventParams());
    EXPECT_EQ(label->view()->getText(), "{real 99}   {badge 7, 5}   {badge 9, 0}");
    label->close();
    user.realMoney = 1;
    Model::instance()->dispatchEvent(Evt::UserChanged, EventParams());
    EXPECT_EQ(label->view()->getText(), "{real 99}   {badge 7, 5}   {badge 9, 0}");
    World::instance().setBadges({});
}

TEST_F(IndicatorWidgetsTest, BadgeNeedsAKnownBadgeAndACount)
{
    AmfLongMap<Badge> badges;
    core::Amf row = core::Amf::makeArray();
    row["id"] = core::Amf(7);
    row["pictureMobile"] = core::Amf(std::string("static/data/gui/icons/info.png"));
    badges[7] = Badge::fromAmf(row);
    World::instance().setBadges(std::move(badges));
    auto badge = GUIBadge::create(7, 3, false);
    ASSERT_TRUE(badge->countLabel());
    EXPECT_EQ(badge->countLabel()->getText(), "3");
    EXPECT_EQ(badge->countLabel()->getFont(), "static/data/font/normal_outlined.fnt");
    EXPECT_EQ(badge->getChildCount(), 2);
    EXPECT_EQ(GUIBadge::create(7, -1, false)->getChildCount(), 0);
    EXPECT_EQ(GUIBadge::create(8, 3, false)->getChildCount(), 0);
    EXPECT_EQ(GUIBadge::create(7, 0, true)->countLabel()->getFont(), "static/data/font/large_outlined.fnt");
    World::instance().setBadges({});
}

TEST_F(IndicatorWidgetsTest, ProgressBarClipsItsFillToTheValue)
{
    auto bar = createTilesetProgressBar("static/data/gui/tilesets/progressbars/fillbarEmpty",
                                        "static/data/gui/tilesets/progressbars/fillbarFilled", "", 200);
    ASSERT_TRUE(bar->getFill());
    ASSERT_TRUE(bar->getAttachedNode(0));
    EXPECT_EQ(bar->getHeight(), bar->getAttachedNode(0)->getMinHeight());
    struct Case {
        int32_t set, stored;
        float clip;
    };
    const Case cases[] = {{33, 33, 66.0f}, {0, 0, 0.0f}, {150, 100, 200.0f}, {-5, 0, 0.0f}, {100, 100, 200.0f}};
    for (const auto& c : cases) {
        bar->setValue(c.set);
        EXPECT_EQ(bar->getValue(), c.stored) << c.set;
        EXPECT_EQ(bar->getFill()->getClipRect()[2], c.clip) << c.set;
        EXPECT_TRUE(bar->getFill()->isClipEnabled());
    }
    bar->setValue(50);
    bar->setSize(100, bar->getHeight());
    EXPECT_EQ(bar->getFill()->getClipRect()[2], 50.0f);

    // As pixels: the fill colour ends where the value ends.
    bar->setPosition(10, 10, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(bar);
    bar->setValue(0);
    const int y = 10 + bar->getHeight() / 2;
    draw();
    const auto empty = readPixel(60, y);
    bar->setValue(50);
    draw();
    EXPECT_FALSE(readPixel(40, y) == empty); // inside the filled half
    EXPECT_EQ(readPixel(80, y), empty); // past it

    // A caption made by its colour keeps the colour when its text comes.
    bar->setTextColor({1, 2, 3});
    ASSERT_TRUE(bar->getCaption());
    EXPECT_EQ(bar->getCaption()->getText(), "");
    bar->setText("50%");
    EXPECT_EQ(bar->getCaption()->getColor().b, 3);
    EXPECT_EQ(bar->getCaption()->getText(), "50%");

    auto fillOnly = createTilesetProgressBar("", "static/data/gui/tilesets/progressbars/fillbarFilled", "", 50);
    EXPECT_EQ(fillOnly->getHeight(), fillOnly->getFill()->getMinHeight());
    EXPECT_EQ(createTilesetProgressBar("", "", "", 50)->getHeight(), 0);
    auto huge = createHugeProgressBar({255, 0, 0}, 120);
    EXPECT_EQ(huge->getFill()->getColor().g, 0);
    EXPECT_EQ(huge->getAttachedNode(0)->getColor().b, 154);
}

TEST_F(IndicatorWidgetsTest, CircleBarSectorAndKnob)
{
    auto circle = GUICircleProgressBar::create("static/data/gui/loader/loader_small_center.png", "",
                                               "static/data/gui/iteminfo/meta.png", {255, 0, 0});
    ASSERT_TRUE(circle->getKnob());
    const int32_t w = circle->getWidth(), h = circle->getHeight();
    ASSERT_GT(w, 0);
    circle->setProgress(false, 0.25f);
    EXPECT_LT(circle->getKnob()->getX(), w / 2); // counter-clockwise: left of the centre
    EXPECT_NEAR(circle->getKnob()->getY(), h / 2, 1);
    circle->setProgress(true, 0.25f);
    EXPECT_GT(circle->getKnob()->getX(), w / 2); // clockwise: right
    circle->setProgress(false, 0.0f);
    EXPECT_GT(circle->getKnob()->getY(), h / 2); // the top

    // The sector alone, without pictures over it.
    auto bare = std::make_shared<GUICircleProgressBar>();
    bare->setSize(60, 60);
    bare->setPosition(20, 10, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(bare);
    bare->setProgress(false, 0.25f); // top to the left: the upper-left quarter
    draw();
    const auto upperLeft = readPixel(38, 52);
    const auto upperRight = readPixel(62, 52);
    EXPECT_GT(upperLeft.r, 200);
    EXPECT_LT(upperRight.r, 30); // black disc
    bare->setProgress(true, 0.25f);
    draw();
    EXPECT_GT(readPixel(62, 52).r, 200);
    EXPECT_LT(readPixel(38, 52).r, 30);
}

TEST_F(IndicatorWidgetsTest, SeparatorStretchesUnlessItHasALength)
{
    auto free = GUISeparator::create("static/data/gui/tilesets/progressbars/whiteH8B.png", 0, false);
    const int32_t h = free->getHeight();
    free->fitToLayout(300, 50);
    EXPECT_EQ(free->getWidth(), 300);
    EXPECT_EQ(free->getHeight(), h);
    auto fixed = GUISeparator::create("static/data/gui/tilesets/progressbars/whiteH8B.png", 100, false);
    fixed->fitToLayout(300, 50);
    EXPECT_EQ(fixed->getWidth(), 100);
    auto vertical = GUISeparator::create("static/data/gui/tilesets/progressbars/whiteH8L.png", 0, true);
    const int32_t vw = vertical->getWidth();
    vertical->fitToLayout(300, 50);
    EXPECT_EQ(vertical->getHeight(), 50);
    EXPECT_EQ(vertical->getWidth(), vw);
    vertical->setColor({1, 2, 3});
    vertical->setLineOpacity(40);
    EXPECT_EQ(vertical->getLine()->getColor().g, 2);
    EXPECT_EQ(vertical->getLine()->getOpacity(), 40);
}

TEST_F(IndicatorWidgetsTest, BeltDurabilityEnchantSlotAndFilledRect)
{
    auto belt = GUIBeltProgress::create();
    belt->layout(400.0f);
    struct Case {
        int32_t used, capacity, bar;
        std::string text;
    };
    const Case cases[] = {{12, 40, 30, " 12:40 "}, {50, 40, 100, " 50:40 "}, {-3, 40, 0, " -3:40 "}};
    for (const auto& c : cases) {
        belt->setValue(c.used, c.capacity);
        EXPECT_EQ(belt->bar()->getValue(), c.bar) << c.used;
        EXPECT_EQ(belt->valueLabel()->getText(), c.text) << c.used;
    }
    belt->setValue(1, 0); // no capacity: unchanged
    EXPECT_EQ(belt->valueLabel()->getText(), " -3:40 ");
    EXPECT_TRUE(belt->valueLabel()->isVisible());
    EXPECT_TRUE(belt->caption()->isVisible());
    const int32_t c = belt->caption()->getWidth(), v = belt->valueLabel()->getWidth();
    const int32_t minBar = int32_t(80 * guiScale), edge = int32_t(4 * guiScale);
    belt->layout(float(c + v + minBar + edge - 1));
    EXPECT_FALSE(belt->valueLabel()->isVisible());
    EXPECT_TRUE(belt->caption()->isVisible());
    belt->layout(float(c + minBar));
    EXPECT_FALSE(belt->caption()->isVisible());
    EXPECT_EQ(belt->bar()->getX(), edge);
    belt->layout(400.0f);
    EXPECT_TRUE(belt->valueLabel()->isVisible());
    EXPECT_TRUE(belt->caption()->isVisible());
    EXPECT_EQ(belt->bar()->getX(), c);

    auto durability = GUIDurabilityWidget::create("Caption", "static/data/font/small.fnt", 200.0f);
    EXPECT_EQ(durability->makeText(), localizeText("Прочность") + ": <b>0/0</b>");
    durability->setDurability(30, 120);
    EXPECT_EQ(durability->bar()->getValue(), 25);
    EXPECT_EQ(durability->maximumLabel()->getText(), "120");
    EXPECT_EQ(durability->view()->getText(), localizeText("Прочность") + ": <b>30/120</b>");
    durability->setDurability(5, 0);
    EXPECT_EQ(durability->bar()->getValue(), 25);
    EXPECT_EQ(durability->maximumLabel()->getText(), "0");

    auto slot = GUIEnchantSlot::create("meta1", 2 * guiScale);
    EXPECT_FALSE(slot->getMark()->isVisible());
    slot->setEnchantId(12);
    EXPECT_TRUE(slot->getMark()->isVisible());
    slot->setEnchantId(0);
    EXPECT_FALSE(slot->getMark()->isVisible());

    // The filled rectangle blends its colour at its opacity.
    auto rect = GUIFilledRect::create({255, 0, 0}, 128);
    rect->setSize(20, 20);
    rect->setPosition(4, 4, WidgetAlign::Left | WidgetAlign::Bottom);
    gui->addWidget(rect);
    draw();
    const auto pixel = readPixel(10, 10);
    EXPECT_NEAR(pixel.r, 128, 2);
    EXPECT_EQ(pixel.g, 0);
    EXPECT_EQ(readPixel(30, 30).r, 0);
}

TEST(TimerText, Forms)
{
    struct Case {
        int32_t format;
        double seconds;
        std::string text;
    };
    const Case cases[] = {
        {2, 125.7, "T02:05"}, {2, 9.2, "T00:09"},     {2, 3725, "T02:05"},  {3, 3725, "T01:02:05"},
        {3, 90061, "T01:01:01"}, {0, 90061, "T1d, 1h"}, {0, 3725, "T1h, 2m"}, {0, 125, "T2m, 5s"},
        {1, 65, "T05"},       {4, 3725, "T01:02"},    {4, 36000, "T10:00"}, {7, 10, ""},
        {2, 59.9, "T00:59"},  {2, 1e12, "T14:07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTimerText("T", c.seconds, c.format, false), c.text) << c.format << " " << c.seconds;
    EXPECT_EQ(formatTimerText("T", 100, 2, true), "T");
}

TEST_F(IndicatorWidgetsTest, TimerCountsDownToZeroAndStopsOrCountsUp)
{
    auto timer = GUITimer::create("", "static/data/font/normal.fnt");
    timer->format = 2;
    timer->seconds = 0.4;
    timer->running = true;
    timer->clientUpdate(0.5f);
    EXPECT_EQ(timer->label()->getText(), "00:00");
    EXPECT_FALSE(timer->running);
    EXPECT_EQ(timer->seconds, 0.0);
    timer->clientUpdate(0.5f);
    EXPECT_EQ(timer->seconds, 0.0);
    EXPECT_EQ(timer->getWidth(), timer->label()->getWidth());

    timer->seconds = -3;
    timer->running = true;
    timer->clientUpdate(0.01f);
    EXPECT_EQ(timer->seconds, 0.0);
    EXPECT_FALSE(timer->running);

    timer->countdown = false;
    timer->seconds = 86400 + 3599.5;
    timer->running = true;
    timer->clientUpdate(1.0f);
    EXPECT_TRUE(timer->running);
    EXPECT_EQ(timer->label()->getText(), "00:00");
    timer->showPrefixOnly = true;
    timer->showTime(50);
    EXPECT_EQ(timer->label()->getText(), "");
}

} // namespace
