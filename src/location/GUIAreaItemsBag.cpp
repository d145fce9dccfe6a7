#include "location/GUIAreaItemsBag.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "features/hud/GUIItemCells.h"
#include "gui/lists/GUIArrowScroll.h"
#include "gui/lists/GUITabPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIAreaItemsBag> GUIAreaItemsBag::create()
{
    auto bag = std::make_shared<GUIAreaItemsBag>();
    bag->init_construct();
    return bag;
}

GUIAreaItemsBag::GUIAreaItemsBag()
{
    using WindowShell::scaled;
    setPadding(scaled(16), scaled(8), scaled(16), scaled(8));
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x11);
    setAutoHeight(true);
    setAutoWidth(true);

    grid_ = GUIItemCells::create("static/data/gui/userInfo/cellBig.png", 8, 4, "bag");
    grid_->setCellsActionTarget(this, 0);
    grid_->setCellsMode(0);
    grid_->setCellTexts(localizeText("Взять"), "Cyan");
    addWidget(grid_, getChildCount(), 0.0f);

    arrows_ = GUIArrowScroll::create();
    arrows_->setActionTarget(this, 0);
    arrows_->setSize(WindowShell::plusScaled(getInnerWidth(), -16), arrows_->getHeight());
    addWidget(arrows_, getChildCount(), 0.0f);

    captionStrip_ = createTabCaptionPanel(getWidth(), true);
    captionStrip_->setLayout(FrameLayout::Horizontal, 0);
    captionStrip_->setChildAlignment(3);
    captionLabel_ = GUILabel::create(localizeText("Все предметы"), "static/data/font/large_bold.fnt", 0, 0, false);
    captionLabel_->setColor(getNamedColor("title"));
    captionStrip_->addWidget(captionLabel_, 0, 0.0f);
    addWidget(captionStrip_, 0, 1.0f);

    tabRow_ = createTabScrollButtons(getInnerWidth());
    tabRow_->setPadding(0, tabRow_->getPaddingBottom(), scaled(64), tabRow_->getPaddingTop());
    tabRow_->updateTabs();
    tabRow_->setActionTarget(this, -123);
    tabRow_->addTab(GUISprite::create("static/data/gui/icons/tabAll.png"), -1, false);
    tabRow_->setTabTooltip(-1, localizeText("Все предметы"));
    addWidget(tabRow_, 0, 2.0f);
}

GUIAreaItemsBag::~GUIAreaItemsBag() = default;
