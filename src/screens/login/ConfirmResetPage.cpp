#include "screens/login/ConfirmResetPage.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "engine/CCTextConversion.h"
#include "gui/core/LayoutFill.h"
#include "gui/text/GUIRichTextEdit.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/LoginPageParts.h"
#include "screens/login/PageHelpers.h"

namespace Modules {
namespace Login {
namespace Page {
namespace ConfirmReset {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) { setupWidgets(); }

Frame::~Frame() = default;

void Frame::setupWidgets()
{
    const float s = guiScale;
    setLayout(FrameLayout::Vertical, int32_t(20 * s));
    setChildAlignment(0x14);
    const int32_t w = getInnerWidth();
    GUIFramePtr codeRow, passwordRow;
    createEditRow(codeRow, codeField_, w, int32_t(520 * s), localizeText("Код сброса пароля"),
                  cocos2d::utf8ToWide(localizeText("код")), 0);
    createPasswordRow(passwordRow, passwordField_, w, int32_t(520 * s), localizeText("Ваш пароль"));
    codeField_->nextField = passwordField_;
    codeField_->submitMode = 1;
    stretch_ = createSpacerFrame();
    ButtonsRow buttons;
    createBackButtonsRow(buttons, w, frameBase, RowButton{localizeText("Далее"), [this] { confirm(); }, false});
    addWidget(buttons.row, 0, 0.0f);
    addWidget(createPageSeparator(w), 0, 0.0f);
    addWidget(stretch_, 0, 0.0f);
    addWidget(passwordRow, 0, 0.0f);
    addWidget(codeRow, 0, 0.0f);
    stretch_->setHeight(remainingHeightInParent(stretch_));
}

void Frame::confirm()
{
    if (frameBase)
        frameBase->actionConfirmResetPasswordCode(fieldText(codeField_), fieldText(passwordField_),
                                                  defaultShardCode());
}

void Frame::fitToPageArea()
{
    PageBase::fitToPageArea();
    if (stretch_)
        stretch_->setHeight(remainingHeightInParent(stretch_));
}

} // namespace ConfirmReset
} // namespace Page
} // namespace Login
} // namespace Modules
