#pragma once

#include "screens/login/PageBase.h"

#include <array>
#include <memory>
#include <string>

class GUIRichTextEdit;
namespace Gui {
namespace Button {
namespace Checkbox {
class Widget;
}
} // namespace Button
} // namespace Gui

namespace Modules {
namespace Login {
namespace Page {
namespace GuestRegistration {

// Turns the guest character into a registered account: the character,
// e-mail, password, name and the terms agreement. A page too low for the form
// tightens itself and at last splits it into two steps (e-mail and password,
// then name and agreement). Rebuilt on every showing and every resize.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void fitToPageArea() override;
    // Rebuilds the form before it is shown; every caller passes empty texts.
    void updateWidgets(const std::string& text1, const std::string& text2, const std::string& text3,
                       const std::string& text4);
    // In the two-step form, moves to the step; false when nothing changed.
    bool switchStep(bool toSecond);
    void back();
    void next();

    bool isTwoStepMode() const { return twoStepMode_; }
    bool isOnSecondStep() const { return onSecondStep_; }
    const std::shared_ptr<GUIRichTextEdit>& getEmailEdit() const { return emailEdit_; }
    const std::shared_ptr<GUIRichTextEdit>& getPasswordEdit() const { return passwordEdit_; }
    const std::shared_ptr<GUIRichTextEdit>& getNickEdit() const { return nickEdit_; }
    const std::shared_ptr<Gui::Button::Checkbox::Widget>& getAgreement() const { return agreementCheckbox_; }

private:
    std::array<std::string, 4> initialTexts_;
    std::shared_ptr<GUIRichTextEdit> emailEdit_;
    std::shared_ptr<GUIRichTextEdit> passwordEdit_;
    std::shared_ptr<GUIRichTextEdit> nickEdit_;
    std::shared_ptr<Gui::Button::Checkbox::Widget> agreementCheckbox_;
    bool twoStepMode_ = false;
    bool onSecondStep_ = false;
    GUIFramePtr emailRow_;
    GUIFramePtr passwordRow_;
    GUIFramePtr nickRow_;
    GUIFramePtr agreementFrame_;
    GUIFramePtr filler_;
};

} // namespace GuestRegistration
} // namespace Page
} // namespace Login
} // namespace Modules
