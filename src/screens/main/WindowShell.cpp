#include "screens/main/WindowShell.h"

#include "app/GuiScale.h"
#include "core/Model.h"
#include "data/World.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/widgets/GUILazySprite.h"
#include "features/chat/GUIChatPanel.h"
#include "features/hud/GUIBottomPanel.h"
#include "features/hud/GUITopPanel.h"
#include "location/GUIAreaLinks.h"
#include "screens/main/MainGUI.h"

namespace WindowShell {

int32_t scaled(float design)
{
    return static_cast<int32_t>(design * getGuiScale());
}

int32_t plusScaled(int32_t base, float design)
{
    return static_cast<int32_t>(static_cast<float>(base) + design * getGuiScale());
}

int32_t screenWidth()
{
    const auto& gui = World::instance().getMainGui();
    return gui ? gui->getWidth() : 0;
}

int32_t screenHeight()
{
    const auto& gui = World::instance().getMainGui();
    return gui ? gui->getHeight() : 0;
}

int32_t topPanelHeight()
{
    const auto& gui = World::instance().getMainGui();
    return gui && gui->getTopPanel() ? gui->getTopPanel()->getHeight() : 0;
}

int32_t bottomPanelHeight()
{
    const auto& gui = World::instance().getMainGui();
    return gui && gui->getBottomPanel() ? gui->getBottomPanel()->getHeight() : 0;
}

int32_t areaLinksHeight()
{
    const auto& gui = World::instance().getMainGui();
    return gui && gui->getAreaLinks() ? gui->getAreaLinks()->getHeight() : 0;
}

int32_t openChatPanelHeight()
{
    const auto& gui = World::instance().getMainGui();
    return gui && gui->getChatPanel() && gui->getChatPanel()->isOpen() ? gui->getChatPanel()->getHeight() : 0;
}

void centre(GUIWidget& widget)
{
    widget.setPosition(screenWidth() / 2, screenHeight() / 2, 3);
}

void setListSpacing(GUIListPanel& list, int32_t spacing)
{
    if (const auto& content = list.getContent())
        content->setLayout(list.isHorizontal() ? FrameLayout::Horizontal : FrameLayout::Vertical, spacing);
}

void listenOnModel(EventListener* listener, std::initializer_list<Evt> codes)
{
    Model* model = Model::instance();
    for (Evt code : codes)
        model->addListener(code, listener);
}

void setOpenSound(GUIWidget& widget, const std::string& sound)
{
    widget.soundByEvt()[Evt::WindowOpened] = sound;
}

void clearBackgroundPieces(GUIWidget& widget, std::initializer_list<int32_t> pieces)
{
    const auto background = widget.getAttachedNode(0);
    if (!background)
        return;
    for (int32_t piece : pieces)
        background->setPiece(piece, std::string(), true);
}

GUIFramePtr autoFrame(int32_t layoutKind, int32_t spacing, int32_t childAlignment)
{
    auto frame = GUIFrame::create();
    frame->init_construct();
    frame->setAutoWidth(true);
    frame->setAutoHeight(true);
    frame->setLayout(layoutKind, spacing);
    frame->setChildAlignment(childAlignment);
    return frame;
}

std::shared_ptr<GUILazySprite> setUpPictureInfoWindow(GUIFrame& window)
{
    window.setWidth(scaled(880));
    window.setLayout(FrameLayout::Vertical, scaled(16));
    window.setChildAlignment(0x24);
    window.setAutoHeight(true);
    window.setFlag(kCloseOnSiblingOpen, true);
    window.setPadding(scaled(16), scaled(16), scaled(16), plusScaled(window.getPaddingTop(), 8));
    auto picture = GUILazySprite::create("", 0.0f);
    picture->init_construct();
    picture->setIgnoredByLayout(true);
    window.addWidget(picture, 0, 0.0f);
    return picture;
}

GUIFramePtr addBottomPanel(GUIFrame& window)
{
    auto panel = GUIFrame::createWithSize(plusScaled(window.getWidth(), -32), 0);
    panel->setAutoHeight(true);
    panel->setLayout(FrameLayout::Vertical, 0);
    panel->setChildAlignment(3);
    const int32_t pad = scaled(16);
    panel->setPadding(pad, pad, pad, pad);
    auto background = panel->attachNode(createSingleTilesetWithKey(0, "static/data/gui/fight/redC.png"));
    if (background)
        background->setColor(cocos2d::ccColor3B{16, 16, 16});
    panel->setIgnoredByLayout(true);
    panel->setPosition(scaled(16), 0, 0x14);
    window.addWidget(panel, 0, static_cast<float>(window.getChildCount()));
    return panel;
}

} // namespace WindowShell
