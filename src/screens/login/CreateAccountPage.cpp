#include "screens/login/CreateAccountPage.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/core/LayoutFill.h"
#include "gui/text/GUIRichTextEdit.h"
#include "screens/login/AgreementFrame.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/LoginPageParts.h"
#include "screens/login/PageHelpers.h"

namespace Modules {
namespace Login {
namespace Page {
namespace CreateAccount {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) { setupWidgets(); }

Frame::~Frame() = default;

void Frame::setupWidgets()
{
    const float s = guiScale;
    setLayout(FrameLayout::Vertical, int32_t(20 * s));
    setChildAlignment(0x11);
    const int32_t w = getInnerWidth();
    createEmailRow(emailRow_, emailField_, w, int32_t(520 * s), localizeText("e-mail"));
    createPasswordRow(passwordRow_, passwordField_, w, int32_t(520 * s), localizeText("Ваш пароль"));
    emailField_->nextField = passwordField_;
    emailField_->submitMode = 1;
    agreementFrame_ = setupAgreementFrame(agreement_, w, registrationPageOpener(frameBase));
    stretch_ = createSpacerFrame();
    auto separator = createPageSeparator(w);
    ButtonsRow buttons;
    createButtonsRow(buttons, w, RowButton{localizeText("Назад"), [this] { back(); }, false},
                     RowButton{localizeText("Далее"), [this] { next(); }, false});
    addWidget(buttons.row, 0, 0.0f);
    addWidget(separator, 0, 0.0f);
    addWidget(stretch_, 0, 0.0f);
    addWidget(agreementFrame_, 0, 0.0f);
    addWidget(passwordRow_, 0, 0.0f);
    addWidget(emailRow_, 0, 0.0f);

    // Tighter and tighter until the rows fit; the last resort is two steps.
    const std::function<void()> steps[] = {
        [&] { separator->setVisible(false); },
        [&] { setLayout(FrameLayout::Vertical, int32_t(6 * s)); },
        [&] { setLayout(FrameLayout::Vertical, int32_t(2 * s)); },
        [&] {
            separator->setVisible(true);
            setLayout(FrameLayout::Vertical, int32_t(20 * s));
            step_ = 0;
            agreementFrame_->setVisible(false);
        },
    };
    stretch_->setHeight(remainingHeightInParent(stretch_));
    for (const auto& step : steps) {
        if (stretch_->getHeight() >= 1)
            break;
        step();
        stretch_->setHeight(remainingHeightInParent(stretch_));
    }
}

void Frame::showStep(int64_t step)
{
    step_ = step;
    emailRow_->setVisible(step == 0);
    passwordRow_->setVisible(step == 0);
    agreementFrame_->setVisible(step == 1);
    stretch_->setHeight(remainingHeightInParent(stretch_));
}

void Frame::back()
{
    if (step_ && *step_ == 1) {
        showStep(0);
        return;
    }
    if (frameBase)
        frameBase->goBack();
}

void Frame::next()
{
    if (step_ && *step_ == 0) {
        showStep(1);
        return;
    }
    if (agreement_ && agreement_->isChecked()) {
        if (!frameBase)
            return;
        frameBase->setEmail(fieldText(emailField_));
        frameBase->setPassword(fieldText(passwordField_));
        frameBase->setRegistrationSent(true);
        frameBase->actionCreateAccount(frameBase->getEmail(), frameBase->getPassword(), defaultShardCode());
        return;
    }
    showAgreementRefusal();
}

void Frame::fitToPageArea()
{
    PageBase::fitToPageArea();
    if (stretch_)
        stretch_->setHeight(remainingHeightInParent(stretch_));
}

} // namespace CreateAccount
} // namespace Page
} // namespace Login
} // namespace Modules
