#include "location/GUINetWindow.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "features/hud/GUIItemCells.h"
#include "gui/lists/GUIArrowScroll.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISeparator.h"
#include "screens/main/WindowShell.h"

GUINetsAssortmentLine::GUINetsAssortmentLine(int32_t width, int32_t height) : GUIFrame(width, height)
{
    using WindowShell::scaled;
    setAutoHeight(true);
    setPadding(scaled(16), scaled(8), scaled(16), scaled(8));
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x11);
    row_ = GUIFrame::createWithSize(width, 0);
    row_->setAutoHeight(true);
    row_->setPadding(scaled(16), scaled(8), scaled(16), scaled(8));
    row_->setLayout(FrameLayout::Horizontal, scaled(32));
    row_->setChildAlignment(0x11);
    addWidget(row_, 0, 0.0f);
    auto caption = GUILabel::create(localizeText("Вам доступно") + ":", "static/data/font/large.fnt", getWidth(), 1, false);
    caption->setColor(getNamedColor("standart"));
    addWidget(caption, 0, 0.0f);
}

GUINetsAssortmentLine::~GUINetsAssortmentLine() = default;

GUINetsBag::GUINetsBag(int32_t width, int32_t height, GUINetWindow* owner) : GUIFrame(width, height), owner_(owner)
{
    using WindowShell::scaled;
    setPadding(scaled(16), scaled(8), scaled(16), scaled(8));
    setLayout(FrameLayout::Vertical, scaled(8));
    setChildAlignment(0x11);
    auto caption =
        GUILabel::create(localizeText("У Вас есть") + ":", "static/data/font/large.fnt", getInnerWidth(), 1, false);
    caption->setColor(getNamedColor("standart"));
    arrows_ = GUIArrowScroll::create();
    arrows_->setActionTarget(this, 0);
    arrows_->setSize(WindowShell::plusScaled(getInnerWidth(), -16), arrows_->getHeight());
    grid_ = GUIItemCells::create("static/data/gui/userInfo/cellBig.png", 7, 2, "bag");
    grid_->setCellsActionTarget(this, 0);
    grid_->setCellsMode(0x40);
    addWidget(arrows_, 0, 0.0f);
    addWidget(grid_, 0, 0.0f);
    addWidget(caption, 0, 0.0f);
}

GUINetsBag::~GUINetsBag() = default;

std::shared_ptr<GUINetWindow> GUINetWindow::create()
{
    auto widget = std::make_shared<GUINetWindow>();
    widget->init_construct();
    return widget;
}

GUINetWindow::GUINetWindow() : GUIWindow2("netWindow", 1, 0)
{
    using WindowShell::scaled;
    const float s = getGuiScale();
    setSize(static_cast<int32_t>(static_cast<float>(7 * scaled(168)) + 8.0f * 32.0f * s), scaled(912));
    WindowShell::centre(*this);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x11);
    const int32_t W = getInnerWidth();
    line_ = std::make_shared<GUINetsAssortmentLine>(W, 0);
    line_->init_construct();
    separator_ = GUISeparator::create("static/data/gui/separators/horizontal_yellow.png",
                                      WindowShell::plusScaled(W, -56), false);
    bag_ = std::make_shared<GUINetsBag>(getInnerWidth(),
                                        getInnerHeight() - separator_->getHeight() - line_->getHeight(), this);
    bag_->init_construct();
    addWidget(bag_, 0, 0.0f);
    addWidget(separator_, 0, 0.0f);
    addWidget(line_, 0, 0.0f);
}

GUINetWindow::~GUINetWindow() = default;
