#include "gui/lists/ExpandGroupItemFrame.h"

#include "app/GuiScale.h"
#include "gui/core/LayoutFill.h"
#include "gui/widgets/GUISprite.h"

namespace Gui {
namespace Expand {
namespace GroupItem {

namespace {
const char* const kConnector = "static/data/gui/auction/auction_connecter.png";
const char* const kConnectorEnd = "static/data/gui/auction/auction_connecter_end.png";
} // namespace

Frame::Frame(WeakObserver<GroupItem::Observer> observer, const GUIWidgetPtr& titleContent)
    : observer_(std::move(observer))
    , titleContent_(titleContent)
{
}

Frame::~Frame() = default;

void Frame::setupWidgets(int32_t width)
{
    setWidth(width);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);
    setAutoHeight(true);
    const int32_t w = getInnerWidth();

    title_ = std::make_shared<Detail::Button::Frame>(w);
    title_->setCallback([this] { onTitleClick(); });
    title_->init_construct();
    if (titleContent_)
        titleContent_->setSize(title_->getInnerWidth(), title_->getInnerHeight());

    body_ = GUIFrame::create();
    body_->init_construct();
    body_->setWidth(w);
    body_->setLayout(FrameLayout::Horizontal, 0);
    body_->setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);
    body_->setAutoHeight(true);
    body_->setVisible(false);

    connectors_ = GUIFrame::create();
    connectors_->init_construct();
    connectors_->setPadding(int32_t(16 * guiScale), 0, 0, 0);
    auto measure = GUISprite::create(kConnector);
    connectors_->setWidth(measure ? measure->getWidth() : 0);
    connectors_->setLayout(FrameLayout::Vertical, 0);
    connectors_->setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);
    connectors_->setAutoHeight(true);

    items_ = GUIFrame::create();
    items_->init_construct();
    items_->setLayout(FrameLayout::Vertical, 0);
    items_->setChildAlignment(WidgetAlign::Left | WidgetAlign::Top);
    items_->setAutoHeight(true);

    body_->addWidget(connectors_, 0, 0.0f);
    body_->addWidget(items_, 0, 0.0f);
    if (titleContent_)
        title_->addWidget(titleContent_, 0, 0.0f);
    addWidget(body_, 0, 0.0f);
    addWidget(title_, 0, 0.0f);
    items_->setWidth(remainingWidthInParent(items_));
}

std::shared_ptr<Item::Frame> Frame::addItem(const GUIWidgetPtr& content)
{
    if (!items_)
        return nullptr;
    const bool first = items_->getChildCount() == 0;
    if (first) {
        const int32_t v = int32_t(4 * guiScale);
        body_->setPadding(0, v, 0, v);
    }
    auto connector = std::make_shared<GUISprite>();
    connector->init_construct();
    connector->setImage(first ? kConnectorEnd : kConnector, false);
    connectors_->addWidget(connector, 0, 0.0f);
    const int32_t connectorHeight = connector->getHeight();

    auto item = std::make_shared<Item::Frame>(WeakObserver<Item::Observer>(this, weak_from_this()), content,
                                              items_->getInnerWidth());
    item->init_construct();
    if (connectorHeight != 0) {
        item->setAutoHeight(false);
        item->setHeight(connectorHeight);
    }
    items_->addWidget(item, 0, 0.0f);
    return item;
}

void Frame::onItemSelected(const std::shared_ptr<Item::Frame>& item)
{
    if (selectedItem_)
        selectedItem_->setSelected(false);
    selectedItem_ = item;
    if (!item)
        return;
    item->setSelected(true);
    if (GroupItem::Observer* o = observer_.get())
        o->onItemSelected(item);
}

void Frame::collapse()
{
    body_->setVisible(false);
    title_->setSelected(false);
    if (selectedItem_) {
        selectedItem_->setSelected(false);
        selectedItem_.reset();
    }
    updateLayout();
}

void Frame::expand()
{
    body_->setVisible(true);
    title_->setSelected(true);
    updateLayout();
}

void Frame::onTitleClick()
{
    if (body_->isVisible())
        collapse();
    else
        expand();
    if (GroupItem::Observer* o = observer_.get())
        o->onGroupToggled(std::static_pointer_cast<Frame>(selfPtr()));
}

} // namespace GroupItem
} // namespace Expand
} // namespace Gui
