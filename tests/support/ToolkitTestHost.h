#pragma once

#include "gui/core/GuiHost.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The toolkit's host for tests without the game: a plain frame (of the given
// size, or the one given) as the main window, and a record of every call.
// Installed while it lives.
class ToolkitTestHost : public GuiHost {
public:
    ToolkitTestHost(int32_t width, int32_t height);
    explicit ToolkitTestHost(std::shared_ptr<GUIFrame> mainWindow);
    ~ToolkitTestHost() override;

    std::shared_ptr<GUIFrame> mainWindow() override { return window; }
    int32_t showTooltip(GUIWidget* widget, const EventParams& data) override;
    void hideTooltip(int32_t id) override;
    bool tutorialStepReady(const std::string& step) override;
    bool tutorialStepShown(const std::string&) override { return false; }
    void showTutorial(const std::string& key, bool fromHelp) override;
    bool hasClientTutorial(const std::string& key) override;
    void playSound(const std::string& name) override;

    std::shared_ptr<GUIFrame> window;
    // What the answers are.
    std::vector<std::string> readySteps;
    std::vector<std::string> clientTutorials;
    // What was asked: "show <widget name>" / "hide <id>", "<key>" or
    // "<key>!" (from a help button), sound names.
    std::vector<std::string> tooltips;
    std::vector<std::string> tutorials;
    std::vector<std::string> sounds;

private:
    int32_t nextTooltipId_ = 0;
};

} // namespace testsupport
