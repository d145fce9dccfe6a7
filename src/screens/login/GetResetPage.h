#pragma once

#include "screens/login/PageBase.h"

#include <memory>
#include <string>

class GUILabel;
class GUIRichTextEdit;

namespace Modules {
namespace Login {
namespace Page {
namespace GetReset {

// Asks for the registration e-mail and sends for a reset code. The
// explanation turns into a scrolling list while the page is too low for it.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void fitToPageArea() override;
    void setupWidgets();
    // The e-mail address typed on the page.
    std::string typedEmail() const;

    const GUIFramePtr& getContent() const { return content_; }
    const GUIFramePtr& getStretch() const { return stretch_; }
    const std::shared_ptr<GUILabel>& getExplanation() const { return explanation_; }
    const std::shared_ptr<GUIRichTextEdit>& getEmailField() const { return emailField_; }

private:
    void explanationInList();

    std::shared_ptr<GUIRichTextEdit> emailField_;
    GUIFramePtr stretch_;
    GUIFramePtr content_;
    std::shared_ptr<GUILabel> explanation_;
};

} // namespace GetReset
} // namespace Page
} // namespace Login
} // namespace Modules
