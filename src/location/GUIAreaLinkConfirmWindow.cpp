#include "location/GUIAreaLinkConfirmWindow.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/buttons/GUIFrameButton.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIAreaLinkConfirmWindow> GUIAreaLinkConfirmWindow::create()
{
    auto widget = std::make_shared<GUIAreaLinkConfirmWindow>();
    widget->init_construct();
    return widget;
}

GUIAreaLinkConfirmWindow::GUIAreaLinkConfirmWindow() : GUIWindow2("linkConfirmWindow", 1, 0)
{
    setFlag(WidgetFlag::SeparateLayer, true);
    setCloseButtonVisible(false);
    setHelpButtonVisible(false);
    setFlag(WidgetFlag::HidesKeyboard, true);
    WindowShell::clearBackgroundPieces(*this, {5});
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(3);
    setAutoWidth(true);
    setAutoHeight(true);
    setPosition(WindowShell::screenWidth() / 2, WindowShell::plusScaled(WindowShell::screenHeight() / 2, 100), 3);
}

void GUIAreaLinkConfirmWindow::reset()
{
    if (content_)
        removeWidget(content_, false);
    content_.reset();
    continue_.reset();
}

void GUIAreaLinkConfirmWindow::openWithData(GUIAreaLinkConfirmWindow* window, int32_t linkId,
                                            const std::string& actionText, int32_t confirmationId)
{
    if (!window)
        return;
    using WindowShell::scaled;
    window->reset();
    auto content = GUIFrame::create();
    window->content_ = content;
    content->setLayout(FrameLayout::Vertical, 0);
    content->setChildAlignment(0x14);
    content->setPadding(scaled(30), scaled(20), 0, scaled(30));
    content->setWidth(scaled(1240));
    content->setAutoHeight(true);

    window->question_.clear();
    window->linkId_ = linkId;
    int32_t confirmation = 0;
    if (!actionText.empty()) {
        window->question_ = actionText;
        confirmation = confirmationId;
    }
    World& world = World::instance();
    const auto& links = world.getAreaLinks();
    const auto link = links.find(linkId);
    if (link != links.end())
        confirmation = link->second.getAreaLinkConfirmationId();
    const auto& confirmations = world.getAreaLinkConfirmations();
    const auto found = confirmations.find(confirmation);
    if (found == confirmations.end())
        return;
    const auto& npcs = world.getNpcs();
    const auto npc = npcs.find(found->second.npcId());
    if (npc == npcs.end())
        return;

    auto textPanel = GUIFrame::create();
    textPanel->setAutoHeight(true);
    textPanel->setAutoWidth(true);
    textPanel->setLayout(FrameLayout::Vertical, 0);
    textPanel->setChildAlignment(3);
    textPanel->setPadding(scaled(30), scaled(30), scaled(30), scaled(30));
    if (auto back = createNineSliceTileset(0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8))
        textPanel->attachNode(back);
    auto label = GUILabel::create(found->second.description(), "static/data/font/normal.fnt", scaled(800), 0, false);
    label->setColor(getNamedColor("standart"));
    textPanel->addWidget(label, 0, 0.0f);

    auto column = GUIFrame::create();
    column->setAutoHeight(true);
    column->setAutoWidth(true);
    column->setLayout(FrameLayout::Vertical, scaled(20));
    column->setChildAlignment(3);
    auto button = createTextButton(localizeText("Продолжить"), "Green");
    button->setActionTarget(window, 0);
    window->continue_ = button;
    column->addWidget(button, 0, 0.0f);
    column->addWidget(textPanel, 0, 0.0f);
    content->addWidget(column, 0, 0.0f);

    auto picture = GUILazySprite::create(npc->second.picture(), 0.0f);
    picture->setFlipX(true);
    picture->setIgnoredByLayout(true);
    picture->setPosition(scaled(820), scaled(-150), WidgetAlign::Left | WidgetAlign::Bottom);
    content->addWidget(picture, 0, 0.0f);

    window->addWidget(content, 0, 0.0f);
    window->open();
}
