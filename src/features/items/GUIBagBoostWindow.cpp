#include "features/items/GUIBagBoostWindow.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "features/hud/GUIItemCell.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/text/GUILabel.h"
#include "data/Settings.h"
#include "data/World.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIBagBoostWindow> GUIBagBoostWindow::create()
{
    auto widget = std::make_shared<GUIBagBoostWindow>();
    widget->init_construct();
    return widget;
}

GUIBagBoostWindow::GUIBagBoostWindow() : GUIWindow2("bagBoostWindow", 1, 0)
{
    setTitle(localizeText("Рюкзак переполнен"), 0);
    setLayout(FrameLayout::Vertical, 0);
    setSize(WindowShell::scaled(900), 0);
    setAutoHeight(true);
    WindowShell::centre(*this);
    boostItemTplId_ = World::instance().getSettings().bagBoostItemTplId();
}

void GUIBagBoostWindow::reset()
{
    if (contentFrame_)
        removeWidget(contentFrame_, false);
    if (buttonRow_)
        removeWidget(buttonRow_, false);
    itemCell_.reset();
    text_.reset();
    buyButton_.reset();
    useButton_.reset();
    cancelButton_.reset();
    contentFrame_.reset();
    buttonRow_.reset();
}

void GUIBagBoostWindow::openWithData(GUIBagBoostWindow* window, int32_t areaLinkId)
{
    if (!window)
        return;
    using WindowShell::scaled;
    window->close();
    window->reset();
    const float s = guiScale;
    const int32_t rowWidth = static_cast<int32_t>(static_cast<float>(window->getInnerWidth()) - 32.0f * s);
    auto content = GUIFrame::createWithSize(rowWidth, 0);
    content->setPadding(scaled(16), scaled(16), scaled(16), scaled(16));
    content->setAutoHeight(true);
    content->setLayout(FrameLayout::Horizontal, scaled(16));
    window->addWidget(content, 0, 0.0f);
    window->contentFrame_ = content;
    int32_t cellWidth = 0;
    if (window->boostItemTplId_ != 0) {
        auto cell = GUIItemCell::create("static/data/gui/userInfo/cellBig.png", "bag",
                                        "static/data/gui/userInfo/item_info_overlay.png");
        cell->setActionTarget(window, 0);
        content->addWidget(cell, 0, 0.0f);
        window->itemCell_ = cell;
        cellWidth = cell->getWidth();
    }
    const int32_t wrap =
        static_cast<int32_t>(static_cast<float>(content->getInnerWidth() - cellWidth) - 16.0f * s);
    auto label = GUILabel::create(std::string(), "static/data/font/normal.fnt", wrap, 1, false);
    label->setColor(getNamedColor("standart"));
    content->addWidget(label, 0, 0.0f);
    window->text_ = label;
    if (window->boostItemTplId_ != 0) {
        auto row = GUIFrame::createWithSize(rowWidth, 0);
        row->setAutoHeight(true);
        row->setLayout(FrameLayout::Horizontal, scaled(16));
        row->setChildAlignment(3);
        row->setPadding(scaled(16), scaled(16), scaled(16), scaled(16));
        auto buy = createTextButton(localizeText("Купить"), "Green");
        auto use = createTextButton(localizeText("Использовать"), "Green");
        auto decline = createTextButton(localizeText("Отказаться"), "Red");
        for (const auto& button : {buy, use, decline}) {
            button->setActionTarget(window, 0);
            row->addWidget(button, -1, 0.0f);
        }
        row->updateLayout();
        window->buyButton_ = buy;
        window->useButton_ = use;
        window->cancelButton_ = decline;
        content->setAutoHeight(false);
        content->setHeight(window->getInnerHeight() - row->getHeight());
        window->addWidget(row, window->getChildCount(), 0.0f);
        window->buttonRow_ = row;
    }
    window->pendingLinkId_ = areaLinkId;
    Model* model = Model::instance();
    model->addListener(Evt::ItemInfo, window);
    model->addListener(Evt::ItemDrop, window);
    model->addListener(Evt::ItemsChanged, window);
    model->addListener(Evt::AreaChanged, window);
    window->open();
}
