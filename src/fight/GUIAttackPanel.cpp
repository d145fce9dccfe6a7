#include "fight/GUIAttackPanel.h"

#include "app/Locale.h"
#include "features/chatusers/GUIChatUser.h"
#include "gui/core/Tileset.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISeparator.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIAttackPanel> GUIAttackPanel::create()
{
    auto widget = std::make_shared<GUIAttackPanel>();
    widget->init_construct();
    return widget;
}

GUIAttackPanel::GUIAttackPanel()
{
    using WindowShell::scaled;
    setDraggable(false);
    setRaiseOnSelect(true);
    setTouchTransparent(false);
    setAnimateOpenClose(true);
    setFlag(WidgetFlag::Open, false);
    setVisible(false);
    attachNode(createNineSliceTileset(0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8));
    setPadding(scaled(12), scaled(8), scaled(12), scaled(8));
    setLayout(FrameLayout::Vertical, scaled(8));
    setAutoHeight(true);
    setAutoWidth(true);

    auto buttonRow = GUIFrame::create();
    buttonRow->setAutoHeight(true);
    buttonRow->setAutoWidth(true);
    buttonRow->setLayout(FrameLayout::Horizontal, scaled(10));
    buttonRow->setChildAlignment(3);
    attackButton_ = GUIFrame::create();
    attackButton_->setLayout(FrameLayout::Vertical, 0);
    attackButton_->setChildAlignment(3);
    auto background = createNineSliceTileset(0, "static/data/gui/tilesets/general/buttons/btn_red_blood_", 8);
    attackButton_->setSize(scaled(200), background ? background->getMinHeight() : 0);
    attackButton_->addWidget(GUILabel::create(localizeText("Напасть"), "static/data/font/small_gradient.fnt", 0, 0, false),
                             0, 2.0f);
    attackButton_->attachNode(background);
    attackButton_->setActionTarget(this, -10);
    buttonRow->addWidget(attackButton_, 0, 0.0f);
    addWidget(buttonRow, 0, 0.0f);

    addWidget(GUISeparator::create("static/data/gui/separators/horizontal_yellow.png", 0, false), 0, 0.0f);

    playerRow_ = GUIFrame::create();
    playerRow_->setAutoHeight(true);
    playerRow_->setAutoWidth(true);
    playerRow_->setLayout(FrameLayout::Horizontal, scaled(4));
    playerLine_ = GUIChatUser::create(BaseUser(), 0, "static/data/font/normal.fnt", scaled(820));
    playerRow_->addWidget(playerLine_, 0, 0.0f);
    addWidget(playerRow_, 0, 0.0f);
}

void GUIAttackPanel::setPlayer(const BaseUser& player, const cocos2d::CCPoint& start, const cocos2d::CCPoint& docked)
{
    player_ = player;
    player_.set<16>(true);
    startPoint_ = start;
    dockedPoint_ = docked;
    // The player's chat line rebuilt for the player, the panel its target.
    if (playerLine_) {
        buildUserLine(*playerLine_, player_, false);
        playerLine_->setActionTarget(this, 0);
    }
    updateLayout();
}
