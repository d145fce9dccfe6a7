#include "features/hud/GUIBuffsList.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "features/chatusers/GUIChatUser.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISeparator.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIBuffsList> GUIBuffsList::create()
{
    auto widget = std::make_shared<GUIBuffsList>();
    widget->init_construct();
    widget->setRaiseOnSelect(true);
    return widget;
}

GUIBuffsList::GUIBuffsList()
{
    using WindowShell::scaled;
    attachNode(createNineSliceTileset(0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8));
    setActionTarget(this, 0);
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x14);
    setPadding(scaled(8), scaled(8), scaled(8), scaled(8));
    const int32_t W = WindowShell::screenWidth();
    const int32_t H = WindowShell::screenHeight();
    const int32_t T = WindowShell::topPanelHeight();
    const int32_t free = H - WindowShell::openChatPanelHeight() - WindowShell::bottomPanelHeight() -
                         WindowShell::areaLinksHeight() - T;
    setSize(W / 2, WindowShell::plusScaled(free, -20));
    setPosition(W / 2, WindowShell::plusScaled(H - T, -10), 0x11);

    header_ = GUIFrame::createWithSize(getInnerWidth(), scaled(120));
    header_->setLayout(FrameLayout::Vertical, 0);
    header_->setChildAlignment(3);
    auto effectsLabel =
        GUILabel::create(localizeText("действуют следующие эффекты:"), "static/data/font/normal.fnt", 0, 0, false);
    effectsLabel->setColor(getNamedColor("title"));
    header_->addWidget(effectsLabel, 0, 0.0f);
    playerRow_ = GUIFrame::createWithSize(header_->getInnerWidth(),
                                          header_->getInnerHeight() - header_->getSpacing() - effectsLabel->getHeight());
    playerRow_->setLayout(FrameLayout::Horizontal, scaled(12));
    playerRow_->setChildAlignment(3);
    auto characterLabel = GUILabel::create(localizeText("На персонажа"), "static/data/font/normal.fnt", 0, 0, false);
    characterLabel->setColor(getNamedColor("title"));
    playerLine_ = GUIChatUser::create(BaseUser(), 0, "static/data/font/normal.fnt", scaled(820));
    playerRow_->addWidget(characterLabel, 0, 0.0f);
    playerRow_->addWidget(playerLine_, 0, 0.0f);
    header_->addWidget(playerRow_, 0, 0.0f);

    auto separator = GUISeparator::create("static/data/gui/separators/horizontal_yellow.png", 0, false);
    separator->setWidth(getInnerWidth());

    list_ = GUIListPanel::create(false);
    list_->setSize(getInnerWidth(), getInnerHeight() - header_->getHeight());
    WindowShell::setListSpacing(*list_, scaled(16));

    addWidget(list_, 0, 0.0f);
    addWidget(separator, 0, 0.0f);
    addWidget(header_, 0, 0.0f);
}

GUIBuffsList::~GUIBuffsList() = default;
