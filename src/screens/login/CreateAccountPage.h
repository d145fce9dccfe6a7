#pragma once

#include "screens/login/PageBase.h"

#include <cstdint>
#include <memory>
#include <optional>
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
namespace CreateAccount {

// A new account: e-mail, password and the terms agreement. A page too low
// for all rows tightens itself and at last splits into two steps
// (credentials, then the agreement).
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void fitToPageArea() override;
    void setupWidgets();
    void back();
    void next();

    // Empty: one step; 0 the credentials, 1 the agreement of the two-step form.
    const std::optional<int64_t>& getStep() const { return step_; }
    const std::shared_ptr<GUIRichTextEdit>& getEmailField() const { return emailField_; }
    const std::shared_ptr<GUIRichTextEdit>& getPasswordField() const { return passwordField_; }
    const std::shared_ptr<Gui::Button::Checkbox::Widget>& getAgreement() const { return agreement_; }
    const GUIFramePtr& getStretch() const { return stretch_; }

private:
    void showStep(int64_t step);

    std::shared_ptr<GUIRichTextEdit> emailField_;
    std::shared_ptr<GUIRichTextEdit> passwordField_;
    GUIFramePtr stretch_;
    std::shared_ptr<Gui::Button::Checkbox::Widget> agreement_;
    std::optional<int64_t> step_;
    GUIFramePtr emailRow_;
    GUIFramePtr passwordRow_;
    GUIFramePtr agreementFrame_;
};

} // namespace CreateAccount
} // namespace Page
} // namespace Login
} // namespace Modules
