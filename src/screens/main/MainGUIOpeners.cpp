// MainGUI: the question window, the number pad's placement and the screen
// queries that feature code calls.

#include "screens/main/MainGUI.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "data/ItemData.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/auction/GUIAuction.h"
#include "features/collections/CollectionsWindow.h"
#include "data/ChatMessage.h"
#include "features/chat/GUIChatMessageWindow.h"
#include "features/items/GUIMedalInfo.h"
#include "location/GUISubAreaWindow.h"
#include "location/GUISubArea.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/text/GUIRichTextEdit.h"
#include "core/MarkupEscape.h"
#include "features/items/GUIRepairWindow.h"
#include "features/professions/ProfessionsWindow.h"
#include "player/UserVO.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "fight/GUIAttackUserDialog.h"
#include "fight/GUIAttackPanel.h"
#include "features/chat/GUIChatPanel.h"
#include "features/hud/GUIBottomPanel.h"
#include "location/GUIAreaLinks.h"
#include "data/BaseUser.h"
#include "features/chatusers/GUIChangeRoleDialog.h"
#include "gui/buttons/GUINumpad.h"
#include "gui/windows/MessageWindow.h"
#include "gui/windows/NotificationItems.h"
#include "network/VeskuServer.h"
#include "features/notifications/OutForItemFrame.h"
#include "features/hud/GUITopPanel.h"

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

void MainGUI::openAuction(int32_t itemTplId)
{
    if (!auction_ || !checkFeatureAvailable("auction", localizeText("Аукцион"), 0))
        return;
    const auto& templates = World::instance().getItemTpls();
    if (templates.find(itemTplId) == templates.end())
        return;
    auction_->openBuyPage(itemTplId);
    bringChildToFront(auction_);
}

void MainGUI::openAuctionLot(const std::string& itemKey)
{
    if (!auction_ || !checkFeatureAvailable("auction", localizeText("Аукцион"), 0))
        return;
    if (!World::instance().getUser().bag.findItem(itemKey))
        return;
    auction_->openCreateLot(itemKey, 0, false);
    bringChildToFront(auction_);
}

void MainGUI::openCollections(int32_t collectionId)
{
    if (collectionsWindow_ && checkFeatureAvailable("collections", localizeText("Коллекции"), 0))
        collectionsWindow_->showCollection(collectionId, 0);
}

void MainGUI::openProfessions(int32_t itemTplId)
{
    if (!checkFeatureAvailable("professions", localizeText("Профессия"), 0) || !professionsWindow_)
        return;
    // The recipes come in ascending id: the first one's profession wins, and
    // that recipe is preselected on its craft page.
    for (const auto& recipe : World::instance().getRecipes())
        if (recipe.second.itemTplId() == itemTplId) {
            professionsWindow_->showRecipe(recipe.second.profId(), recipe.second.recipeGroupId(), recipe.second.id());
            return;
        }
}

void MainGUI::openRepairWindow(const ItemData& item, int32_t mode)
{
    if (!repairWindow_)
        return;
    repairWindow_->close();
    repairWindow_->setItem(item, mode);
    repairWindow_->buildContent();
    repairWindow_->open();
    Model::instance()->addListener(Evt::ItemDrop, repairWindow_.get());
    Model::instance()->addListener(Evt::ItemInfo, repairWindow_.get());
}

void MainGUI::openMedalInfo(const EventParams& params)
{
    if (!medalInfo_)
        return;
    medalInfo_->reset();
    medalInfo_->setParams(params);
    medalInfo_->setTitle(getAnyValue<std::string>(params, "title", std::string()), 0);
    const auto& qualities = World::instance().getQualities();
    const auto quality = qualities.find(getAnyValue<int32_t>(params, "quality", 0));
    if (quality != qualities.end()) {
        const HtmlColor c = quality->second.getColor();
        medalInfo_->setTitleColor(cocos2d::ccColor3B{c.red(), c.green(), c.blue()});
    }
    medalInfo_->setPicture(getAnyValue<std::string>(params, "icon", std::string()));
    const int32_t dropGift = getAnyValue<int32_t>(params, "dropGift", 0);
    const bool reply = !getAnyValue<std::string>(params, "replyGift", std::string()).empty();
    const bool chat = !getAnyValue<std::string>(params, "chatButton", std::string()).empty();
    if (dropGift != 0 || reply || chat) {
        if (dropGift != 0)
            medalInfo_->addButton(localizeText("Выкинуть"), -193, "static/data/gui/iteminfo/buttons/icon_delete.png", 2);
        if (reply)
            medalInfo_->addButton(localizeText("Ответить"), -194, "static/data/gui/iteminfo/buttons/icon_like.png", 0);
        if (chat)
            medalInfo_->addButton(localizeText("В чат"), -176, "static/data/gui/iteminfo/buttons/icon_arrow_in.png", 1);
    }
    medalInfo_->setPosition(getWidth() / 2, getHeight() / 2, 3);
    medalInfo_->open();
    bringChildToFront(medalInfo_);
}

void MainGUI::openChatMessage(const std::shared_ptr<ChatMessage>& message)
{
    if (!chatMessageWindow_)
        return;
    chatMessageWindow_->close();
    if (!message)
        return;
    chatMessageWindow_->setMessage(message);
    const std::string from = message->getFrom();
    chatMessageWindow_->setTitle((from.empty() ? localizeText("Глас Небесный") : from) + ":", 0);
    if (const auto& view = chatMessageWindow_->getMessageView())
        view->setText(escapeMarkup(message->getMsg()));
    chatMessageWindow_->setPosition(getWidth() / 2, getHeight(), 0x11);
    if (const auto& mentors = chatMessageWindow_->getMentorsButton()) {
        const UserVO& user = World::instance().getUser();
        const AccessType& access = user.access;
        mentors->setVisible(access.gameModerator() || access.gameSuperModerator() || access.guard() ||
                            access.superGuard() || !user.mentors.empty());
    }
    chatMessageWindow_->open();
}

void MainGUI::openSubArea(int32_t subAreaId, int32_t value)
{
    if (!subAreaWindow_)
        return;
    // An unknown sub-area opens nothing and leaves the window as it was.
    const auto& subAreas = World::instance().getSubareas();
    const auto found = subAreas.find(subAreaId);
    if (found == subAreas.end())
        return;
    subAreaWindow_->setSubArea(subAreaId, value);
    if (const auto& view = subAreaWindow_->getView())
        view->initWithSubAreaId(subAreaId);
    const SubArea& record = found->second;
    subAreaWindow_->showDescription(record.description());
    subAreaWindow_->setSuperTitle(record.title());
    subAreaWindow_->open();
    subAreaWindow_->setPosition(getWidth() / 2, getHeight() / 2, 3);
}

void MainGUI::removeOutForItemNotification(int32_t id)
{
    if (!notifications_)
        return;
    for (int32_t i = 0; i < notifications_->getChildCount(); ++i) {
        auto tile = std::dynamic_pointer_cast<Modules::Notifications::OutForItem::ItemFrame>(notifications_->getChildAt(i));
        if (tile && tile->getTag() == id) {
            notifications_->removeItem(tile);
            return;
        }
    }
}

void MainGUI::openAttackPanel(const BaseUser& player, const cocos2d::CCPoint& point)
{
    if (!attackPanel_ || state_ == StateFight)
        return;
    float dockedY = 0.0f;
    if (chatPanel_ && chatPanel_->isOpen())
        dockedY += static_cast<float>(chatPanel_->getHeight());
    if (bottomPanel_)
        dockedY += static_cast<float>(bottomPanel_->getHeight());
    if (areaLinks_)
        dockedY += static_cast<float>(areaLinks_->getHeight());
    attackPanel_->setPlayer(player, point, cocos2d::CCPoint(static_cast<float>(getWidth() / 2), dockedY));
    attackPanel_->setPosition(static_cast<int32_t>(point.x), static_cast<int32_t>(point.y),
                              WidgetAlign::CenterX | WidgetAlign::Bottom);
    attackPanel_->open();
}

void MainGUI::openChangeRoleDialog(const BaseUser& member, bool assign)
{
    if (changeRoleDialog_)
        changeRoleDialog_->fillFor(member, assign);
}
