#pragma once

#include "gui/windows/GUIWindow2.h"

#include "data/BaseUser.h"

#include <map>
#include <memory>
#include <string>

// The party role dialog "changeRoleDialog": a content frame that its own code
// fills for one party member.
class GUIChangeRoleDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIChangeRoleDialog> create();

    GUIChangeRoleDialog();

    const GUIFramePtr& getContentFrame() const { return content_; }

    // Fills the dialog for the party member: the roles the leader may give
    // him (assign) or the members he may swap roles with, one check box row
    // each, under his line; the button waits for a checked row.
    void fillFor(const BaseUser& member, bool assign);

    const GUIWidgetPtr& getRoleList() const { return roleList_; }
    const GUIWidgetPtr& getChangeButton() const { return changeButton_; }
    const GUIWidgetPtr& getExchangeButton() const { return exchangeButton_; }
    const std::map<GUIWidget*, int32_t>& getRoleRows() const { return roleIds_; }
    const std::map<GUIWidget*, std::string>& getHolderRows() const { return roleHolders_; }
    const std::string& getMemberNick() const { return nick_; }
    // The first checked row of the role list; null when none is checked.
    GUIWidget* findCheckedBox() const;

    // A click on a row checks it alone (or unchecks it); the button sends the
    // change for the checked row and closes the dialog.
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

private:
    // The action id of the rows of the role list.
    static constexpr int32_t kRoleRowAction = -206;

    // The button is pressable only while a row is checked.
    void updateConfirmButton();

    GUIFramePtr content_;
    GUIWidgetPtr roleList_;
    GUIWidgetPtr changeButton_;
    GUIWidgetPtr exchangeButton_;
    std::map<GUIWidget*, int32_t> roleIds_;
    std::map<GUIWidget*, std::string> roleHolders_;
    std::string nick_;
};
