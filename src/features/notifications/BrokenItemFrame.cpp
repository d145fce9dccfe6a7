#include "features/notifications/BrokenItemFrame.h"

#include "app/Locale.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"
#include "core/NamedColors.h"
#include "data/ItemData.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/hud/GUIItemCell.h"
#include "features/notifications/TileParts.h"
#include "gui/core/LayoutFill.h"
#include "gui/text/GUILabel.h"

namespace Modules {
namespace Notifications {
namespace BrokenItem {

ItemFrame::ItemFrame(const std::string& itemId)
    : Gui::Notification::Item::Frame(std::string(), {}, 15.0f, true), itemId_(itemId)
{
}

ItemFrame::~ItemFrame() = default;

void ItemFrame::setupWidgets(const ItemData* item)
{
    const GUIFramePtr& content = prepareTileRow(*this, 20);
    GUIFramePtr column = makeTileColumn(0, 0x14);
    if (!item)
        return;
    auto cell = makeTileItemCell(item->getItemTplId());
    const std::string itemId = itemId_;
    auto button = makeYellowButtonH44(localizeText("Починить и надеть"), [itemId] {
        World& world = World::instance();
        const ItemData* found = world.getUser().bag.findItem(itemId);
        if (found && world.getMainGui())
            world.getMainGui()->openRepairWindow(*found, 1);
    });
    content->addWidget(cell, 0, 0.0f);
    content->addWidget(column, 0, 0.0f);
    content->addWidget(button, 0, 0.0f);
    column->setWidth(remainingWidthInParent(column));
    const ItemTpl* tpl = item->getTpl();
    const std::string title = tpl ? tpl->title() : std::string();
    const cocos2d::ccColor3B color = itemQualityColor(tpl);
    // The column stacks from the bottom up: the lowest line goes in first.
    auto name = GUILabel::create("\"" + title + "\"", "static/data/font/normal_bold.fnt", 0, 0);
    name->setColor(color);
    column->addWidget(name, 0, 0.0f);
    auto head = GUILabel::create(localizeText("Предмет полностью сломался"), "static/data/font/normal_bold.fnt",
                                 column->getInnerWidth(), 0);
    head->setColor(getNamedColor("brown"));
    column->addWidget(head, 0, 0.0f);
}

} // namespace BrokenItem
} // namespace Notifications
} // namespace Modules
