#include "features/tooltips/GUITaskAlt.h"

#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/Task.h"
#include "data/TaskGoal.h"
#include "data/World.h"
#include "engine/CCPoint.h"
#include "gui/text/GUILabel.h"
#include "gui/text/MarkupElements.h"
#include "gui/widgets/GUISeparator.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "screens/main/WindowShell.h"

#include <algorithm>
#include <vector>

namespace {

cocos2d::ccColor3B taskAltGoalColor(const GoalVO& goal, const TaskGoal& tpl)
{
    if (goal.reached)
        return getNamedColor("green");
    if (tpl.optional())
        return {51, 51, 51};
    return getNamedColor("brown");
}

} // namespace

std::shared_ptr<GUITaskAlt> GUITaskAlt::create(const EventParams& data)
{
    auto alt = std::make_shared<GUITaskAlt>(data);
    alt->init_construct();
    return alt;
}

GUITaskAlt::GUITaskAlt(const EventParams& data) : GUIBaseAlt(data)
{
    using WindowShell::scaled;
    setSize(scaled(520.0f), 0);
    setAutoHeight(true);
    setUpFrame(FrameLayout::Vertical, 0, 16, 8, 16, 8);

    const auto& tasks = World::instance().getUser().tasks;
    const auto task = tasks.find(dataInt("taskId"));
    if (task == tasks.end())
        return;
    const Task* taskTpl = task->second.getTemplate();
    if (!taskTpl)
        return;

    auto title = GUILabel::create(taskTpl->title(), "static/data/font/normal_bold.fnt", getInnerWidth(), 1, false);
    title->setColor(getNamedColor("title"));
    addWidget(title, 1, 0.0f);
    addWidget(GUISeparator::create("static/data/gui/separators/horizontal_yellow.png", 0, false), 2, 0.0f);

    goals_ = GUIFrame::createWithSize(getInnerWidth(), 0);
    goals_->setAutoHeight(true);
    goals_->setPadding(0, scaled(4.0f), 0, scaled(4.0f));
    goals_->setLayout(FrameLayout::Vertical, scaled(4.0f));
    goals_->setChildAlignment(WidgetAlign::Left | WidgetAlign::Bottom);
    addWidget(goals_, 3, 0.0f);

    std::vector<const GoalVO*> goals;
    goals.reserve(task->second.goals.size());
    for (const auto& entry : task->second.goals)
        goals.push_back(&entry.second);
    std::stable_sort(goals.begin(), goals.end(),
                     [](const GoalVO* a, const GoalVO* b) { return goalDisplayLess(*a, *b); });
    for (const GoalVO* goal : goals) {
        const TaskGoal* tpl = goal->getTemplate();
        // A goal the static data does not know has nothing to show.
        if (!tpl)
            continue;
        std::string text = tpl->description();
        if (tpl->goalCounterHint() != 0)
            text = safeFormat("%s (%s: %ld/%ld)", tpl->description(), tpl->goalHint(), long(goal->count),
                              long(tpl->goalCounterHint()));
        auto line = GUILabel::create(text, "static/data/font/normal.fnt", goals_->getInnerWidth(), 0, false);
        line->setColor(taskAltGoalColor(*goal, *tpl));
        goals_->addWidget(line, goals_->getChildCount(), 0.0f);
    }
}

GUITaskAlt::~GUITaskAlt() = default;

void GUITaskAlt::anchorToWidget(cocos2d::CCNode* requester)
{
    if (!requester)
        return;
    const cocos2d::CCSize& size = requester->getContentSize();
    cocos2d::CCPoint point = requester->convertToWorldSpace(cocos2d::CCPoint(size.width, size.height * 0.5f));
    if (const std::shared_ptr<MainGUI>& gui = World::instance().getMainGui())
        point = gui->convertToNodeSpace(point);
    setPosition(markup::clampToInt32(double(point.x) + 8.0), markup::clampToInt32(point.y),
                WidgetAlign::CenterY | WidgetAlign::Left);
}
