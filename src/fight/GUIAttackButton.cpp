#include "fight/GUIAttackButton.h"

#include "app/Locale.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIAttackButton> GUIAttackButton::create(int32_t width, int32_t height, int32_t itemTplId)
{
    auto button = std::make_shared<GUIAttackButton>(itemTplId);
    button->init_construct();
    button->setSize(width, height);
    return button;
}

GUIAttackButton::GUIAttackButton(int32_t itemTplId) : itemTplId_(itemTplId) {}

GUIAttackButton::~GUIAttackButton() = default;

std::shared_ptr<GUIAttackButton> GUIAttackButton::createGreen(int32_t itemTplId, GUIWidget* target, int32_t actionId)
{
    using WindowShell::scaled;
    auto background = createNineSliceTileset(0, "static/data/gui/tilesets/general/buttons/btn_green_green_h42_", 8);
    auto button = create(0, background ? background->getMinHeight() : 0, itemTplId);
    button->setLayout(FrameLayout::Horizontal, scaled(20));
    button->setChildAlignment(3);
    button->setAutoWidth(true);
    button->setPadding(scaled(20), scaled(10), scaled(20), scaled(10));
    button->attachNode(background);
    button->addWidget(GUILabel::create(localizeText("Напасть"), "static/data/font/small_gradient.fnt", 0, 0, false), 0,
                      0.0f);
    button->setActionTarget(target, actionId);
    return button;
}
