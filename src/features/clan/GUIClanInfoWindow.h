#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class GUIClanListPage;
class GUIClanRegistrationPage;
class GUIPropertySheet;

// The clan window "clans": a tabbed sheet that starts with the clan list and
// the registration page; the pages of a member's clan are added by its own
// code as the player's clan state changes.
class GUIClanInfoWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIClanInfoWindow> create();

    GUIClanInfoWindow();

    float getPageWidth() const { return pageWidth_; }
    float getPageHeight() const { return pageHeight_; }
    const std::shared_ptr<GUIPropertySheet>& getSheet() const { return sheet_; }
    const std::shared_ptr<GUIClanListPage>& getClanListPage() const { return clanListPage_; }
    const std::shared_ptr<GUIClanRegistrationPage>& getRegistrationPage() const { return registrationPage_; }

private:
    float pageWidth_ = 0.0f;
    float pageHeight_ = 0.0f;
    GUIFramePtr body_;
    std::shared_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<GUIClanRegistrationPage> registrationPage_;
    std::shared_ptr<GUIClanListPage> clanListPage_;
    GUIWidgetPtr infoPage_;
    GUIWidgetPtr membersPage_;
    GUIWidgetPtr diplomacyPage_;
    GUIWidgetPtr rolesPage_;
    GUIWidgetPtr ledgerPage_;
    GUIWidgetPtr requestsPage_;
};
