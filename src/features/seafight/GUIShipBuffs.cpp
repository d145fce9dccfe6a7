#include "features/seafight/GUIShipBuffs.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "features/seafight/GUIShipBuffsPanel.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIShipBuffs> GUIShipBuffs::create()
{
    auto widget = std::make_shared<GUIShipBuffs>();
    widget->init_construct();
    return widget;
}

GUIShipBuffs::GUIShipBuffs() : GUIWindow2("shipBuffsWindow", 3, 0)
{
    using WindowShell::plusScaled;
    using WindowShell::scaled;
    fitToScreen(2.0f);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(17);
    setSuperTitle(localizeText("Корабельные усиления"));

    list_ = GUIListPanel::create(false);
    list_->setSize(getInnerWidth(), getInnerHeight());
    WindowShell::setListSpacing(*list_, scaled(8));
    addWidget(list_, 0, 0.0f);

    activeBlock_ = GUIFrame::createWithSize(plusScaled(getInnerWidth(), -16), 0);
    activePanel_ = GUIShipBuffsPanel::create(activeBlock_->getInnerWidth(), scaled(128));
    activePanel_->init_construct();
    activeBlock_->addWidget(activePanel_, 0, 0.0f);
    activeCaption_ = GUILabel::create(localizeText("Действующие усиления"), "static/data/font/large_bold.fnt", 0, 0,
                                      false);
    activeCaption_->setColor(getNamedColor("title"));
    activeBlock_->addWidget(activeCaption_, 0, 0.0f);
    activeBlock_->setAutoHeight(true);
    activeBlock_->setLayout(FrameLayout::Vertical, scaled(8));

    availableBlock_ = GUIFrame::createWithSize(plusScaled(getInnerWidth(), -16), 0);
    availableBlock_->setPadding(scaled(8), scaled(16), scaled(8), scaled(8));
    availablePanel_ = std::make_shared<GUIAvailableBuffsPanel>(availableBlock_->getInnerWidth(), 0);
    availablePanel_->init_construct();
    availableBlock_->addWidget(availablePanel_, 0, 0.0f);
    availableCaption_ = GUILabel::create(localizeText("Усиления, доступные для покупки"),
                                         "static/data/font/large_bold.fnt", 0, 0, false);
    availableCaption_->setColor(getNamedColor("title"));
    availableBlock_->addWidget(availableCaption_, 0, 0.0f);
    availableBlock_->setAutoHeight(true);
    availableBlock_->setLayout(FrameLayout::Vertical, scaled(8));
    availableBlock_->attachNode(
        createNineSliceTileset(0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8));

    list_->addItem(activeBlock_);
    list_->addItem(availableBlock_);
}

GUIShipBuffs::~GUIShipBuffs() = default;
