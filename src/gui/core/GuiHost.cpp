#include "gui/core/GuiHost.h"

#include "gui/core/GUIFrame.h"

namespace {

GuiHost*& installedGuiHost()
{
    static GuiHost* host = nullptr;
    return host;
}

} // namespace

bool GuiHost::locationScreenState(const EventParams&) { return false; }
int32_t GuiHost::showTooltip(GUIWidget*, const EventParams&) { return 0; }
void GuiHost::hideTooltip(int32_t) {}
bool GuiHost::tutorialStepReady(const std::string&) { return false; }
bool GuiHost::tutorialStepShown(const std::string&) { return false; }
void GuiHost::showTutorial(const std::string&, bool) {}
bool GuiHost::hasClientTutorial(const std::string&) { return false; }
void GuiHost::readPicture(const std::string&) {}
void GuiHost::playSound(const std::string&) {}

bool GuiHost::showNumpad(const std::string&, const std::string&, const std::string&, int32_t, int32_t, float, float)
{
    return false;
}

bool GuiHost::openItemInfo(const EventParams&) { return false; }

std::shared_ptr<GUIWidget> GuiHost::createMoney(int32_t, bool) { return nullptr; }

std::shared_ptr<GUIFrame> GuiHost::createActionPointer(int32_t, float, const std::string&, bool)
{
    return nullptr;
}

int32_t GuiHost::itemKindGroupId(int32_t) { return 0; }
bool GuiHost::findSmiley(const std::string&, Smiley&) { return false; }

bool GuiHost::layoutMarkupElement(GUICustomRichTextView&, const std::shared_ptr<GUIFrame>&, const std::string&,
                                  const std::vector<std::string>&)
{
    return false;
}

GuiHost& guiHost()
{
    static GuiHost neutral;
    GuiHost* host = installedGuiHost();
    return host ? *host : neutral;
}

void setGuiHost(GuiHost* host)
{
    installedGuiHost() = host;
}

std::shared_ptr<GUIFrame> guiMainWindow()
{
    return guiHost().mainWindow();
}
