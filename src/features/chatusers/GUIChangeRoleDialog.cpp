#include "features/chatusers/GUIChangeRoleDialog.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "data/PartyRole.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/buttons/TilesetButtons.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUISprite.h"
#include "network/CommandBuilders.h"
#include "player/UserVO.h"
#include "screens/main/WindowShell.h"

#include <algorithm>
#include <vector>

std::shared_ptr<GUIChangeRoleDialog> GUIChangeRoleDialog::create()
{
    auto widget = std::make_shared<GUIChangeRoleDialog>();
    widget->init_construct();
    return widget;
}

GUIChangeRoleDialog::GUIChangeRoleDialog() : GUIWindow2("changeRoleDialog", 1, 0)
{
    using WindowShell::scaled;
    setLayout(FrameLayout::Vertical, scaled(20));
    setChildAlignment(3);
    setAutoWidth(true);
    setAutoHeight(true);
    setCloseButtonVisible(true);
    setHelpButtonVisible(false);
    setSeparateLayer(true);
    content_ = GUIFrame::create();
    content_->setAutoHeight(true);
    content_->setAutoWidth(true);
    content_->setLayout(FrameLayout::Vertical, scaled(20));
    content_->setChildAlignment(3);
    content_->setPadding(scaled(40), scaled(20), scaled(40), scaled(20));
    addWidget(content_, 0, 0.0f);
}

GUIWidget* GUIChangeRoleDialog::findCheckedBox() const
{
    auto check = [](GUIWidget* row) {
        auto* box = dynamic_cast<Gui::Button::Checkbox::Widget*>(row);
        return box && box->isChecked();
    };
    for (const auto& row : roleIds_)
        if (check(row.first))
            return row.first;
    for (const auto& row : roleHolders_)
        if (check(row.first))
            return row.first;
    return nullptr;
}

void GUIChangeRoleDialog::fillFor(const BaseUser& member, bool assign)
{
    using WindowShell::scaled;
    content_->removeAllWidgets(false);
    changeButton_.reset();
    exchangeButton_.reset();
    roleIds_.clear();
    roleHolders_.clear();
    nick_ = member.nick();
    auto list = GUIListPanel::create(false);
    roleList_ = list;

    const CheckboxImages look{"static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
                              "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_",
                              "static/data/gui/buttons/check_box_check_green.png",
                              "static/data/gui/buttons/check_box_yellow_normal.png",
                              "static/data/gui/buttons/check_box_yellow_pressed.png"};
    int32_t widest = 0;
    int32_t lastHeight = 0;
    int32_t rows = 0;
    auto addRow = [&](const std::string& icon, const std::string& caption) {
        auto row = createCheckboxFrameWithIcon(look, icon, caption, std::nullopt, std::nullopt);
        row->setAutoWidth(true);
        row->setActionTarget(this, kRoleRowAction);
        list->addItem(row);
        widest = std::max(widest, row->getWidth());
        lastHeight = row->getHeight();
        ++rows;
        return row;
    };
    const UserVO& user = World::instance().getUser();
    if (assign) {
        auto button = makeGreenButton(localizeText("Назначить"));
        button->setActionTarget(this, 0);
        content_->addWidget(button, 0, 0.0f);
        changeButton_ = button;
        for (const PartyRole* role : user.party.getAssignableRoles(&member, user))
            if (role)
                roleIds_[addRow(role->iconMobile(), role->title()).get()] = role->id();
    } else {
        auto button = makeGreenButton(localizeText("Поменять роли"));
        button->setActionTarget(this, 0);
        content_->addWidget(button, 0, 0.0f);
        exchangeButton_ = button;
        const auto& roles = World::instance().getPartyRoles();
        for (const BaseUser* other : user.party.getSwapRoleCandidates(member, user)) {
            if (!other)
                continue;
            const auto role = roles.find(other->roleId());
            if (role == roles.end())
                continue; // a member without a known role gets no row
            const auto row =
                addRow(role->second.iconMobile(), other->nick() + " (" + role->second.title() + ")");
            roleHolders_[row.get()] = other->nick();
        }
    }
    const int32_t rowWidth = static_cast<int32_t>(static_cast<float>(widest) + 50.0f * guiScale);
    auto widen = [rowWidth](GUIWidget* row) {
        if (auto* frame = dynamic_cast<GUIFrame*>(row))
            frame->setAutoWidth(false);
        row->setWidth(rowWidth);
    };
    for (const auto& row : roleIds_)
        widen(row.first);
    for (const auto& row : roleHolders_)
        widen(row.first);
    list->setSize(widest, std::min(rows, 5) * lastHeight);
    content_->addWidget(list, 0, 0.0f);

    // The member's line: his nick with the role he holds in the party.
    auto line = GUIFrame::create();
    line->setAutoWidth(true);
    line->setAutoHeight(true);
    line->setLayout(FrameLayout::Horizontal, scaled(4));
    line->addWidget(GUILabel::create(member.nick(), "static/data/font/normal.fnt", 0, 0, false), 0, 0.0f);
    if (const PartyRole* held = user.party.findMemberRole(member.nick()))
        line->addWidget(GUISprite::create(held->iconMobile()), 0, 0.0f);
    content_->addWidget(line, 0, 0.0f);

    auto label = GUILabel::create(localizeText("Изменить роль персонажа"), "static/data/font/normal_bold.fnt", 0, 0,
                                  false);
    label->setColor(getNamedColor("standart"));
    content_->addWidget(label, 0, 0.0f);
    setTitle(localizeText("Выбор роли"), 1);

    updateConfirmButton();
    open();
}

void GUIChangeRoleDialog::updateConfirmButton()
{
    const GUIWidgetPtr& active = changeButton_ ? changeButton_ : exchangeButton_;
    if (!active)
        return;
    const bool checked = findCheckedBox() != nullptr;
    active->setOpacity(checked ? 255 : 127);
    active->setTouchEnabled(checked);
}

void GUIChangeRoleDialog::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (evt != Evt::WidgetClick || !sender) {
        GUIWindow2::onWidgetAction(sender, id, evt, param);
        return;
    }
    if (id == kRoleRowAction) {
        std::vector<GUIWidget*> rows;
        for (const auto& row : roleIds_)
            rows.push_back(row.first);
        for (const auto& row : roleHolders_)
            rows.push_back(row.first);
        for (GUIWidget* row : rows) {
            if (row == sender)
                row->onWidgetAction(sender, id, evt, param);
            else if (auto* box = dynamic_cast<Gui::Button::Checkbox::Widget*>(row); box && box->isChecked())
                box->setChecked(false);
        }
        updateConfirmButton();
        return;
    }
    if (changeButton_ && sender == changeButton_.get()) {
        const auto role = roleIds_.find(findCheckedBox());
        if (role == roleIds_.end())
            return;
        sendPartyChangeRole(nick_, role->second);
        close();
        return;
    }
    if (exchangeButton_ && sender == exchangeButton_.get()) {
        const auto holder = roleHolders_.find(findCheckedBox());
        if (holder == roleHolders_.end())
            return;
        sendPartyExchangeRoles(nick_, holder->second);
        close();
        return;
    }
    GUIWindow2::onWidgetAction(sender, id, evt, param);
}
