#pragma once

#include "screens/login/PageBase.h"

#include <memory>
#include <string>

class GUIRichTextEdit;

namespace Modules {
namespace Login {
namespace Page {
namespace CreateUser {

// The name of a new character, under the chosen server (with a button to
// change it), faction and gender; "Далее" asks the controller to create it.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void fitToPageArea() override;
    // Rebuilds the page before it is shown.
    void updateWidgets();
    void submit();

    const std::shared_ptr<GUIRichTextEdit>& getNickField() const { return nickField_; }
    const GUIFramePtr& getStretch() const { return stretch_; }

private:
    std::shared_ptr<GUIRichTextEdit> nickField_;
    GUIFramePtr stretch_;
};

// The gender captions of the new-character page: "мужской", "женский"
// (empty otherwise).
const std::string& characterGenderName(int32_t gender);

} // namespace CreateUser
} // namespace Page
} // namespace Login
} // namespace Modules
