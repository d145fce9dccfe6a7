#include "support/ToolkitTestHost.h"

#include "gui/core/GUIFrame.h"

#include <algorithm>

namespace testsupport {

ToolkitTestHost::ToolkitTestHost(int32_t width, int32_t height)
    : window(GUIFrame::createWithSize(width, height))
{
    setGuiHost(this);
}

ToolkitTestHost::ToolkitTestHost(std::shared_ptr<GUIFrame> mainWindow)
    : window(std::move(mainWindow))
{
    setGuiHost(this);
}

ToolkitTestHost::~ToolkitTestHost()
{
    setGuiHost(nullptr);
}

int32_t ToolkitTestHost::showTooltip(GUIWidget* widget, const EventParams&)
{
    tooltips.push_back("show " + (widget ? widget->getName() : std::string()));
    return ++nextTooltipId_;
}

void ToolkitTestHost::hideTooltip(int32_t id)
{
    tooltips.push_back("hide " + std::to_string(id));
}

bool ToolkitTestHost::tutorialStepReady(const std::string& step)
{
    return std::find(readySteps.begin(), readySteps.end(), step) != readySteps.end();
}

void ToolkitTestHost::showTutorial(const std::string& key, bool fromHelp)
{
    tutorials.push_back(key + (fromHelp ? "!" : ""));
}

bool ToolkitTestHost::hasClientTutorial(const std::string& key)
{
    return std::find(clientTutorials.begin(), clientTutorials.end(), key) != clientTutorials.end();
}

void ToolkitTestHost::playSound(const std::string& name)
{
    sounds.push_back(name);
}

} // namespace testsupport
