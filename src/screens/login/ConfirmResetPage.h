#pragma once

#include "screens/login/PageBase.h"

#include <memory>
#include <string>

class GUIRichTextEdit;

namespace Modules {
namespace Login {
namespace Page {
namespace ConfirmReset {

// The reset code received by mail and the new password.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void fitToPageArea() override;
    void setupWidgets();
    void confirm();

    const std::shared_ptr<GUIRichTextEdit>& getCodeField() const { return codeField_; }
    const std::shared_ptr<GUIRichTextEdit>& getPasswordField() const { return passwordField_; }

private:
    std::shared_ptr<GUIRichTextEdit> codeField_;
    std::shared_ptr<GUIRichTextEdit> passwordField_;
    GUIFramePtr stretch_;
};

} // namespace ConfirmReset
} // namespace Page
} // namespace Login
} // namespace Modules
