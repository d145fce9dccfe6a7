#include "core/Amf.h"
#include "core/NamedColors.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/tooltips/GUIAltManager.h"
#include "features/tooltips/GUITaskAlt.h"
#include "gui/text/GUILabel.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

core::Amf taskAltObject(std::initializer_list<std::pair<const char*, core::Amf>> members)
{
    core::Amf o = core::Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

TaskGoal taskAltGoal(int32_t id, int32_t order, bool optional, const std::string& text, int32_t counter = 0)
{
    return TaskGoal::fromAmf(taskAltObject({{"id", core::Amf(id)},
                                            {"order", core::Amf(order)},
                                            {"optional", core::Amf(optional)},
                                            {"description", core::Amf(text)},
                                            {"goalHint", core::Amf(std::string("волков"))},
                                            {"goalCounterHint", core::Amf(counter)}}));
}

class GUITaskAltTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
        AmfLongMap<Task> tasks;
        tasks[3] = Task::fromAmf(taskAltObject({{"id", core::Amf(3)}, {"title", core::Amf(std::string("Охота"))}}));
        World::instance().setTasks(std::move(tasks));
        AmfLongMap<TaskGoal> goals;
        goals[10] = taskAltGoal(10, 2, false, "Второй");
        goals[11] = taskAltGoal(11, 1, false, "Первый", 5);
        goals[12] = taskAltGoal(12, 0, true, "Дополнительный");
        goals[13] = taskAltGoal(13, 2, false, "Третий");
        goals[14] = taskAltGoal(14, 5, true, "Сделанный");
        World::instance().setTaskGoals(std::move(goals));
        UserVO& user = World::instance().getUser();
        TaskVO task;
        task.taskId = 3;
        for (int32_t id : {99, 14, 13, 12, 11, 10}) {
            task.goals[id].id = id;
        }
        task.goals[11].count = 2;
        task.goals[14].reached = true;
        user.tasks[3] = task;
    }
    void TearDown() override
    {
        World::instance().setTasks({});
        World::instance().setTaskGoals({});
        World::instance().deleteUser();
        GuiTestScreen::TearDown();
    }
};

TEST_F(GUITaskAltTest, GoalOrderPutsRequiredFirstThenOrderThenIdAndUnknownGoalsLast)
{
    struct Case {
        int32_t a;
        int32_t b;
        bool less;
    };
    // 10, 13: required, order 2; 11: required, order 1; 12, 14: optional;
    // 98, 99: no template.
    const Case cases[] = {
        {11, 10, true}, {10, 11, false}, {10, 13, true}, {13, 10, false}, {10, 12, true}, {12, 10, false},
        {12, 14, true}, {14, 98, true}, {98, 14, false}, {98, 99, true}, {99, 98, false}, {10, 10, false},
    };
    for (const Case& c : cases) {
        GoalVO a;
        a.id = c.a;
        GoalVO b;
        b.id = c.b;
        EXPECT_EQ(goalDisplayLess(a, b), c.less) << c.a << " < " << c.b;
    }
}

TEST_F(GUITaskAltTest, ListsTheGoalsInOrderWithCountersAndStateColours)
{
    EventParams data;
    data["type"] = std::string("task");
    data["taskId"] = int32_t(3);
    auto alt = std::dynamic_pointer_cast<GUITaskAlt>(createAlt(data));
    ASSERT_TRUE(alt);
    ASSERT_TRUE(alt->goalsFrame());
    EXPECT_TRUE(testsupport::labelTreeHas(*alt, "Охота"));
    struct Line {
        std::string text;
        cocos2d::ccColor3B color;
    };
    const std::vector<Line> expected = {
        {"Первый (волков: 2/5)", getNamedColor("brown")},
        {"Второй", getNamedColor("brown")},
        {"Третий", getNamedColor("brown")},
        {"Дополнительный", {51, 51, 51}},
        {"Сделанный", getNamedColor("green")},
    };
    // Lines are added below each other: the children keep descending order,
    // so the first line shown is the last child.
    std::vector<std::shared_ptr<GUILabel>> lines;
    for (const auto& child : alt->goalsFrame()->getChildren())
        if (auto label = std::dynamic_pointer_cast<GUILabel>(child))
            lines.insert(lines.begin(), label);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i]->getText(), expected[i].text) << i;
        EXPECT_EQ(lines[i]->getColor(), expected[i].color) << i;
    }
    // From top to bottom: title, separator, goals (lowest).
    EXPECT_EQ(alt->getChildAt(0), alt->goalsFrame());
    EXPECT_LT(alt->goalsFrame()->getBottom(), alt->getChildAt(alt->getChildCount() - 1)->getBottom());
}

TEST_F(GUITaskAltTest, UnknownTaskGivesAnEmptyFrameAnchoredRightOfItsWidget)
{
    EventParams data;
    data["type"] = std::string("task");
    data["taskId"] = int32_t(4);
    auto manager = GUIAltManager::create();
    gui->addWidget(manager, 0, 0.0f);
    // A widget at the right edge still gets the tooltip on its right side.
    auto widget = GUIWidget::create();
    widget->setSize(20, 10);
    widget->setPosition(120, 40, 0x24);
    gui->addWidget(widget, 0, 0.0f);
    ASSERT_GT(manager->showAlt(widget.get(), data), 0);
    auto alt = std::dynamic_pointer_cast<GUITaskAlt>(manager->currentAlt());
    ASSERT_TRUE(alt);
    EXPECT_FALSE(alt->goalsFrame());
    EXPECT_EQ(alt->getChildCount(), 0);
    EXPECT_EQ(alt->getAlign(), 0x6);
    EXPECT_EQ(alt->getX(), 120 + 20 + 8);
    EXPECT_EQ(alt->getY(), 45);
    // It stays where it was anchored.
    hover(10, 10);
    frame();
    EXPECT_EQ(alt->getX(), 148);
}

} // namespace
