#include "features/clan/GUIClanListPage.h"

#include "app/GuiScale.h"
#include "features/clan/ClanListProvider.h"
#include "gui/lists/GUIPropertySheet.h"
#include "gui/lists/GUIVirtualizedListPanel.h"
#include "screens/main/WindowShell.h"

#include <algorithm>

GUIClanListPage::GUIClanListPage(GUIClanInfoWindow* owner, const std::shared_ptr<GUIPropertySheet>& sheet)
    : GUIPropertyPage("static/data/gui/clans/tabs/clans.png", "", nullptr), owner_(owner), sheet_(sheet)
{
}

GUIClanListPage::~GUIClanListPage() = default;

int32_t GUIClanListPage::listCountFor(int32_t innerHeight, float scale)
{
    return static_cast<int32_t>(static_cast<float>(innerHeight) / (100.0f * scale) + 10.0f * scale);
}

void GUIClanListPage::build(int32_t width, int32_t height)
{
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x11);
    setSize(width, height);
    const int32_t w = getInnerWidth();
    const int32_t h = getInnerHeight();
    listCount_ = listCountFor(h, getGuiScale());
    provider_ = std::make_shared<ClanListProvider>(w);
    list_ = GUIVirtualizedListPanel::create(provider_, std::max(1, WindowShell::scaled(60)), 1, listCount_);
    list_->setSize(w, h);
    addWidget(list_, 0, 0.0f);
    WindowShell::listenOnModel(this, {Evt::ClanList, Evt::ClanExactionSent, Evt::ClanExactionDeclined, Evt::ClanInfo,
                                      Evt::ClanWarDeclared, Evt::ClanWarStarted, Evt::ClanWarFinished});
}
