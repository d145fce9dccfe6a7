// MainGUI: the question window, the number pad's placement and the screen
// queries that feature code calls.

#include "screens/main/MainGUI.h"

#include "app/GuiScale.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "fight/GUIAttackUserDialog.h"
#include "gui/buttons/GUINumpad.h"
#include "gui/windows/MessageWindow.h"
#include "gui/windows/NotificationItems.h"
#include "network/VeskuServer.h"

#include <algorithm>

bool MainGUI::isWindowOpen(const std::string& name) const
{
    return std::find(openModules_.begin(), openModules_.end(), name) != openModules_.end();
}

void MainGUI::openNumpadAt(const NumpadRequest& request)
{
    if (!numpad_)
        return;
    numpad_->openRequest(request.name, request.title, request.picture, request.maximum, request.initial);
    // The pad stays 4·s inside the screen: beside the point horizontally,
    // 40·s below a point in the upper half, 40·s above one in the lower half.
    const float w = static_cast<float>(numpad_->getWidth());
    const float h = static_cast<float>(numpad_->getHeight());
    const float screenW = static_cast<float>(getWidth());
    const float screenH = static_cast<float>(getHeight());
    const float margin = 4.0f * guiScale;
    const float offset = 40.0f * guiScale;
    float x = request.point.x;
    if (x - w / 2 < margin)
        x = w / 2 + margin;
    if (x + w / 2 > screenW - margin)
        x = (screenW - w / 2) - margin;
    float y = 0.0f;
    int32_t align = 0;
    if (request.point.y > screenH / 2) {
        y = request.point.y - offset;
        if (y - h < margin)
            y = h + margin;
        align = WidgetAlign::CenterX | WidgetAlign::Top;
    } else {
        y = request.point.y + offset;
        if (y + h > screenH - margin)
            y = (screenH - h) - margin;
        align = WidgetAlign::CenterX | WidgetAlign::Bottom;
    }
    numpad_->setPosition(static_cast<int32_t>(x), static_cast<int32_t>(y), align);
}

void MainGUI::openAssaultWindow(const EventParams* params, std::function<void()> onResult)
{
    if (!attackUserDialog_)
        return;
    EventParams context;
    if (params)
        context = *params;
    else
        context.max_load_factor(1.0f);
    attackUserDialog_->setRequest(std::move(onResult), std::move(context));
    Model::instance()->addListener(Evt::AssaultReply, attackUserDialog_.get());
    Model::instance()->addListener(Evt::AreaChanged, attackUserDialog_.get());
    core::Amf command = core::Amf::makeArray();
    command["cmd"] = "assault";
    attackUserDialog_->setPendingRequest(VeskuServer::instance().sendServerCommand(command, false));
    bringChildToFront(attackUserDialog_);
}

void addNotificationTile(const std::shared_ptr<Gui::Notification::ItemsFrame>& column,
                         const std::shared_ptr<Gui::Notification::Item::Frame>& tile)
{
    if (column && tile)
        column->addItem(tile);
}
