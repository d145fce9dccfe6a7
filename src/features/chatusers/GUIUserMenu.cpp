#include "features/chatusers/GUIUserMenu.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "data/World.h"
#include "features/chatusers/ChatUserActions.h"
#include "features/chatusers/GUIChatUser.h"
#include "features/chatusers/UserMenuItems.h"
#include "gui/core/Tileset.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"
#include "gui/windows/GUIPopup.h"
#include "network/CommandBuilders.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"

#include <algorithm>
#include <cmath>

GUIUserMenuPtr GUIUserMenu::create(const std::string& nick, const GUIWidgetPtr& owner)
{
    auto menu = std::make_shared<GUIUserMenu>(nick, owner);
    menu->init_construct();
    menu->build();
    return menu;
}

GUIUserMenu::GUIUserMenu(const std::string& nick, const GUIWidgetPtr& owner) : nick_(nick), owner_(owner)
{
}

GUIUserMenu::~GUIUserMenu() = default;

void GUIUserMenu::build()
{
    const float s = getGuiScale();
    setRaiseOnSelect(true);
    setTouchTransparent(false);

    contentFrame_ = GUIFrame::create();
    contentFrame_->init_construct();
    contentFrame_->setAutoHeight(true);
    contentFrame_->setAutoWidth(true);
    contentFrame_->setLayout(FrameLayout::Vertical, static_cast<int32_t>(20.0f * s));
    contentFrame_->setChildAlignment(3);
    const int32_t pad = static_cast<int32_t>(20.0f * s);
    contentFrame_->setPadding(pad, pad, pad, pad);
    if (auto bg = createNineSliceTileset(0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
        contentFrame_->attachNode(bg);
    contentFrame_->setHidden(true);
    addWidget(contentFrame_, 0, 1.0f);

    const std::string title =
        World::instance().getUser().isInterfaceHiddenForBattleground() ? localizeText("Морок") : nick_;
    titleLabel_ = GUILabel::create(title, "static/data/font/normal_bold.fnt", 0, 0);
    titleLabel_->setColor(getNamedColor("standart"));

    // A vertical layout stacks upwards from its first child: the title,
    // added last, stands above the list.
    listPanel_ = GUIListPanel::create(false);
    contentFrame_->addWidget(listPanel_);
    contentFrame_->addWidget(titleLabel_);

    computeRowLimit();
    listPanel_->setSize(static_cast<int32_t>(600.0f * s), std::max(0, static_cast<int32_t>(rowLimit_ * 140.0f * s)));

    setAutoWidth(true);
    setAutoHeight(true);
    setLayout(FrameLayout::Horizontal, static_cast<int32_t>(-8.0f * s));
    setChildAlignment(33);

    Model::instance()->addListener(Evt::UserPubData, this);
    pendingSeq_ = sendGetUserPubData(nick_);
    // A refused send answers nothing: the menu stays empty and waits no more.
    if (pendingSeq_ < 0) {
        pendingSeq_ = 0;
        Model::instance()->removeListener(Evt::UserPubData, this);
    }
}

void GUIUserMenu::computeRowLimit()
{
    const GUIWidgetPtr owner = owner_.lock();
    const std::shared_ptr<MainGUI>& screen = World::instance().getMainGui();
    if (rowLimit_ != 0 || !owner || !screen)
        return;
    const float s = getGuiScale();
    const cocos2d::CCPoint bottom = screen->convertToNodeSpace(owner->convertToWorldSpace(cocos2d::CCPoint(0, 0)));
    const cocos2d::CCPoint top =
        screen->convertToNodeSpace(owner->convertToWorldSpace(cocos2d::CCPoint(0, float(owner->getHeight()))));
    const float yB = std::min(bottom.y, top.y);
    const float yT = std::max(bottom.y, top.y);
    const int32_t H = screen->getHeight();
    const float m = (yT + yB) / 2.0f;
    const int32_t nearer = static_cast<int32_t>(m > float(H / 2) ? float(H) - m : m);
    const int32_t room = std::max({static_cast<int32_t>(float(H) - yT), static_cast<int32_t>(yB), 2 * nearer});
    const float rowHeight = 140.0f * s;
    if (rowHeight <= 0.0f)
        return;
    rowLimit_ = static_cast<int32_t>((float(room) - 60.0f * s - float(titleLabel_->getHeight())) / rowHeight);
}

void GUIUserMenu::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::UserPubData && pendingSeq_ != 0 && getAnyValue<int32_t>(params, "seq", 0) == pendingSeq_) {
        Model::instance()->removeListener(Evt::UserPubData, this);
        pendingSeq_ = 0;
        // A refused request fills the menu from the empty record it carries.
        const BaseUser* user = findAnyValue<BaseUser>(params, "user");
        fill(user ? *user : BaseUser());
    } else if (code == Evt::UserMenuChosen) {
        ChatUserActions::onExecuteAction(getAnyValue<int32_t>(params, "event", 0), target_);
        EventParams closeAll;
        closeAll["type"] = Gui::PopupType(0);
        Model::instance()->queueEvent(Evt::OpenWindow, closeAll);
    }
    GUIWidget::onEvent(code, sender, params);
}

void GUIUserMenu::fill(const BaseUser& target)
{
    target_ = target;
    const std::shared_ptr<GUIChatUser> ownerRow = std::dynamic_pointer_cast<GUIChatUser>(owner_.lock());
    const UserMenuItems items = buildUserMenuItems(target_);
    const float s = getGuiScale();

    if (const GUIFramePtr& content = listPanel_->getContent())
        for (const GUIWidgetPtr& row : std::vector<GUIWidgetPtr>(content->getChildren()))
            listPanel_->removeItem(row, false);
    listPanel_->updateScrollBar();
    listPanel_->setHidden(false);

    int32_t rows = 0;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const auto rowTiles = createNineSliceTileset(1, "static/data/gui/tilesets/general/chat_users/chatUserItem_", 8);
        const int32_t h = rowTiles ? rowTiles->getMinHeight() : 0;
        GUIFramePtr row = GUIFrame::createWithSize(static_cast<int32_t>(600.0f * s), h);
        row->init_construct();
        if (rowTiles)
            row->attachNode(rowTiles);
        row->setLayout(FrameLayout::Horizontal, static_cast<int32_t>(10.0f * s));
        row->setChildAlignment(6);
        row->setPadding(static_cast<int32_t>(10.0f * s), 0, 0, 0);
        row->setActionTarget(this, it->first);
        row->addWidget(GUISprite::create(it->second.icon));
        auto caption = GUILabel::create(it->second.caption, "static/data/font/normal.fnt", 0, 0);
        caption->setColor(it->second.color);
        caption->setWidth(static_cast<int32_t>(400.0f * s));
        row->addWidget(caption);
        listPanel_->addItem(row);
        if (++rows <= rowLimit_) {
            const GUIFramePtr& content = listPanel_->getContent();
            if (content)
                listPanel_->setSize(
                    listPanel_->getPaddingLeft() + listPanel_->getPaddingRight() + content->getWidth(),
                    listPanel_->getPaddingBottom() + listPanel_->getPaddingTop() + content->getHeight());
        }
    }

    if (auto* popup = dynamic_cast<Gui::Popup*>(getParentFrame()))
        popup->removeLoadingFrame();
    contentFrame_->setHidden(false);
    Model::instance()->addListener(Evt::UserMenuChosen, this);
    if (ownerRow)
        ownerRow->build(target_, true);
}

void GUIUserMenu::onOpen() { GUIFrame::onOpen(); }

void GUIUserMenu::onClose()
{
    GUIFrame::onClose();
    Model::instance()->dispatchEvent(Evt::UserMenuClosed, EventParams());
}

void GUIUserMenu::onWidgetAction(GUIWidget*, int32_t id, Evt evt, WidgetParam&)
{
    if (evt != Evt::WidgetClick || id == 0)
        return;
    EventParams chosen;
    chosen["event"] = id;
    Model::instance()->queueEvent(Evt::UserMenuChosen, chosen);
}
