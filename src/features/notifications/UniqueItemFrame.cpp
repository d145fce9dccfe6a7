#include "features/notifications/UniqueItemFrame.h"

#include "app/Locale.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "data/ItemData.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/hud/GUIItemCell.h"
#include "features/notifications/TileParts.h"
#include "gui/core/LayoutFill.h"
#include "gui/text/GUILabel.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "resources/StringUtils.h"

#include <cmath>

namespace Modules {
namespace Notifications {
namespace UniqueItem {

ItemFrame::ItemFrame(const std::string& itemId)
    : Gui::Notification::Item::Frame(std::string(), {}, 15.0f, true), itemId_(itemId)
{
}

ItemFrame::~ItemFrame() = default;

void ItemFrame::setupWidgets(const ItemData& item)
{
    const GUIFramePtr& content = prepareTileRow(*this, 20);
    GUIFramePtr column = makeTileColumn(0, 0x14);
    if (item.getExpireTime() > 0.0) {
        lifetimeLabel_ = GUILabel::create(std::string(), "static/data/font/normal_bold.fnt", 0, 0);
        lifetimeLabel_->setColor(getNamedColor("standart"));
    }
    auto cell = makeTileItemCell(item.getItemTplId());
    const int32_t tplId = item.getItemTplId();
    auto button = makeGreenButtonH44(localizeText("В рюкзак"), [tplId] {
        EventParams open;
        open["module"] = std::string("bag");
        open["itemTplId"] = tplId;
        Model::instance()->queueEvent(Evt::OpenModule, open);
    });
    content->addWidget(cell, 0, 0.0f);
    content->addWidget(column, 0, 0.0f);
    content->addWidget(button, 0, 0.0f);
    column->setWidth(remainingWidthInParent(column));

    const ItemTpl* tpl = item.getTpl();
    const std::string title = tpl ? tpl->title() : std::string();
    const cocos2d::ccColor3B color = itemQualityColor(tpl);
    // The column stacks from the bottom up: the lowest line goes in first.
    if (lifetimeLabel_)
        column->addWidget(lifetimeLabel_, 0, 0.0f);
    auto name = GUILabel::create("\"" + title + "\"", "static/data/font/normal_bold.fnt", column->getInnerWidth(), 0);
    name->setColor(color);
    column->addWidget(name, 0, 0.0f);
    auto head = GUILabel::create(localizeText("Вам выпал уникальный предмет"), "static/data/font/normal_bold.fnt",
                                 column->getInnerWidth(), 0);
    head->setColor(getNamedColor("brown"));
    column->addWidget(head, 0, 0.0f);
}

void ItemFrame::clientUpdate(float dt)
{
    if (isOpen() && lifetimeLabel_) {
        countdown_ -= dt;
        if (countdown_ < 0.0f) {
            std::string text;
            if (const ItemData* item = World::instance().getUser().bag.findItem(itemId_)) {
                const double left = item->getExpireTime() - VeskuServer::instance().serverTime;
                const int seconds = left > 0.0 ? static_cast<int>(std::min(left, 2.0e9)) : 0;
                text = localizeText("Оставшееся время жизни") + ": " + formatTimeInterval(seconds, false, 2);
            }
            lifetimeLabel_->setText(text);
            countdown_ = 1.0f;
        }
    }
    Gui::Notification::Item::Frame::clientUpdate(dt);
}

} // namespace UniqueItem
} // namespace Notifications
} // namespace Modules
