#include "screens/login/MergePage.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "core/NamedColors.h"
#include "gui/core/LayoutFill.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/TextStyle.h"
#include "network/LoginEvents.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/LoginPageParts.h"
#include "screens/login/PageHelpers.h"
#include "screens/login/UsersListPanel.h"

namespace Modules {
namespace Login {
namespace Page {
namespace Merge {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title)
{
    setupWidgets();
    Model::instance()->addListener(Evt::LoginActionLogin, this);
}

Frame::~Frame()
{
    Model::instance()->removeListener(Evt::LoginActionLogin, this);
    clearCredentials();
}

void Frame::setupWidgets()
{
    const float s = guiScale;
    setLayout(FrameLayout::Vertical, int32_t(20 * s));
    setChildAlignment(0x14);
    const int32_t w = getInnerWidth();
    descriptionView = GUICustomRichTextView::create(w, 0);
    TextStyle style;
    style.font = "static/data/font/large.fnt";
    style.resolveFont();
    style.color = getNamedColor("standart");
    style.horizontalAlignment = 2;
    style.verticalAlignment = 0;
    descriptionView->pushStyle(style);
    accountsList = std::make_shared<Users::ListPanel>(nullptr, w, 0);
    accountsList->init_construct();
    ButtonsRow buttons;
    createBackButtonsRow(buttons, w, frameBase, RowButton{localizeText("Далее"), [this] { merge(); }, false});
    addWidget(buttons.row, 0, 0.0f);
    addWidget(createPageSeparator(w), 0, 0.0f);
    addWidget(accountsList, 0, 0.0f);
    addWidget(createPageSeparator(w), 0, 0.0f);
    addWidget(descriptionView, 0, 0.0f);
}

void Frame::fitList()
{
    if (!accountsList)
        return;
    accountsList->setHeight(remainingHeightInParent(accountsList));
    if (accountsList->getListPanel())
        accountsList->getListPanel()->setHeight(accountsList->getInnerHeight());
}

void Frame::prepare(const std::string& mergeEmail, const std::string& mergePassword,
                    const std::string& explanation, const std::map<int64_t, Vesku::Login::User>& users)
{
    email = mergeEmail;
    password = mergePassword;
    description = explanation;
    mergeSent_ = false;
    descriptionView->setText(description);
    fitList();
    accountsList->setUsers(users, true);
}

void Frame::merge()
{
    if (!frameBase)
        return;
    mergeSent_ = true;
    frameBase->actionMergeAccount(email, password, defaultShardCode());
}

void Frame::clearCredentials()
{
    // Overwritten before release, so the secret does not linger in freed
    // memory either.
    std::fill(password.begin(), password.end(), '\0');
    password.clear();
    email.clear();
    mergeSent_ = false;
}

void Frame::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code == Evt::LoginActionLogin && mergeSent_)
        clearCredentials();
    PageBase::onEvent(code, sender, params);
}

void Frame::setVisible(bool visible)
{
    PageBase::setVisible(visible);
    if (!visible)
        clearCredentials();
}

void Frame::fitToPageArea()
{
    PageBase::fitToPageArea();
    fitList();
}

} // namespace Merge
} // namespace Page
} // namespace Login
} // namespace Modules
