#pragma once

#include "gui/windows/GUIWindow2.h"

#include <functional>
#include <string>

class GUIRichTextEdit;

namespace Gui {
namespace Message {

// What the text-entry window asks and whom it tells.
struct GUIEditTextWndDef {
    std::string prompt = "Имя игрока";
    std::string title = "Заголовок";
    std::string okText = "Да";
    std::string cancelText = "Нет";
    std::function<void(const std::string&)> onOk;
    std::function<void()> onCancel;
    // Runs when the window closes without either button having acted.
    std::function<void()> onDismiss;
};

// Asks for one line of text ("editTextWindow"): a prompt, a text field and
// two buttons; also closed by its close button, which counts as a dismissal.
class GUIEditTextWnd : public GUIWindow2 {
public:
    static std::shared_ptr<GUIEditTextWnd> create();

    GUIEditTextWnd();
    ~GUIEditTextWnd() override;

    void onClose() override;

    void openWithDef(const GUIEditTextWndDef& def);

    const std::shared_ptr<GUIRichTextEdit>& getField() const { return field_; }
    const GUIFramePtr& getContentFrame() const { return contentFrame_; }

private:
    GUIFramePtr contentFrame_;
    std::shared_ptr<GUIRichTextEdit> field_;
    bool okDone_ = false;
    bool cancelDone_ = false;
    GUIEditTextWndDef def_;
};

} // namespace Message
} // namespace Gui
