#include "features/notifications/OutForItemFrame.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "data/StaticTableRecords.h"
#include "features/hud/GUIItemCell.h"
#include "features/notifications/TileParts.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/core/LayoutFill.h"
#include "gui/text/GUILabel.h"
#include "player/MainWindowRequests.h"

namespace Modules {
namespace Notifications {
namespace OutForItem {

namespace outforitem_detail {

const char* const kBoldFont = "static/data/font/normal_bold.fnt";

} // namespace outforitem_detail

std::shared_ptr<ItemFrame> ItemFrame::create(const ItemData& item, bool beltItem, bool stock)
{
    auto frame = std::make_shared<ItemFrame>(item, beltItem, stock);
    frame->init_construct();
    frame->buildContent();
    return frame;
}

ItemFrame::ItemFrame(const ItemData& item, bool beltItem, bool stock)
    : Gui::Notification::Item::Frame(std::string(), {}, 15.0f, true), item_(item), beltItem_(beltItem),
      stock_(stock)
{
    const ItemTpl* tpl = item_.getTpl();
    itemTplId_ = tpl ? tpl->id() : item_.getItemTplId();
    setTag(itemTplId_);
}

ItemFrame::~ItemFrame() = default;

void ItemFrame::buildContent()
{
    namespace d = outforitem_detail;
    const float s = getGuiScale();
    const GUIFramePtr& row = prepareTileRow(*this, int32_t(20.0f * s));
    column_ = makeTileColumn(0, 0x14);

    const ItemTpl* tpl = item_.getTpl();
    // Name and stock lines keep to one line; only the heading wraps.
    name_ = GUILabel::create("\"" + (tpl ? tpl->title() : std::string()) + "\"", d::kBoldFont, 0, 0);
    name_->setColor(itemQualityColor(tpl));
    if (stock_) {
        stockLabel_ = GUILabel::create(localizeText("У вас есть запас в комнате в таверне."), d::kBoldFont, 0, 0);
        stockLabel_->setColor(cocos2d::ccColor3B{0, 170, 119});
    }
    cell_ = makeTileItemCell(itemTplId_);
    const int32_t tplId = itemTplId_;
    buy_ = makeTilesetTextButton(localizeText("Купить"), "static/data/font/normal.fnt", getNamedColor("title"),
                                 "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h44_",
                                 "static/data/gui/tilesets/general/buttons/btn_green_green_pressed_h44_",
                                 [tplId] { MainWindowRequests::openGlobalStoreOffer(tplId); }, std::nullopt);

    row->addWidget(cell_, 0, 0.0f);
    row->addWidget(column_, 0, 0.0f);
    row->addWidget(buy_, 0, 0.0f);
    column_->setWidth(remainingWidthInParent(column_));

    heading_ = GUILabel::create(localizeText(beltItem_ ? "Закончился предмет:"
                                                       : "Закончился предмет, настроенный на автоиспользование:"),
                                d::kBoldFont, column_->getInnerWidth(), 0);
    heading_->setColor(getNamedColor("brown"));
    // The column stacks from the bottom up: the stock line lowest, the
    // heading on top.
    if (stockLabel_)
        column_->addWidget(stockLabel_, 0, 0.0f);
    column_->addWidget(name_, 0, 0.0f);
    column_->addWidget(heading_, 0, 0.0f);
}

} // namespace OutForItem
} // namespace Notifications
} // namespace Modules
