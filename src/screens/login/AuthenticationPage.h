#pragma once

#include "screens/login/PageBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GUIRichTextEdit;
class GUISeparator;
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
namespace Authentication {

// The account form (e-mail, password, "Войти в игру", "Забыли пароль?",
// "Быстрый старт", "Новый аккаунт"), its retry state after a failed
// automatic login, and the hidden administrator frame.
class Frame : public PageBase {
public:
    static std::shared_ptr<Frame> create(Detail::FrameBase* frameBase, const std::string& title);

    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;
    void fitToPageArea() override;

    void setupWidgets();
    void setupAdminFrame();
    void updateWidgets();
    // "Войти в игру" and Return: the administrator access code toggles the
    // administrator frame, anything else logs in.
    void submitLogin();

    // The access code that reveals the administrator frame; empty never
    // matches. Read from the local settings at construction.
    std::string adminAccessCode;

    bool autoLoginMode = false;
    bool showLoginForm = true;
    bool pageHidden = false;
    std::shared_ptr<GUIRichTextEdit> emailEdit;
    std::shared_ptr<GUIRichTextEdit> passwordEdit;
    std::shared_ptr<GUIFrame> retryFrame;
    std::shared_ptr<GUIFrame> forgotPasswordFrame;
    std::shared_ptr<GUIFrame> filler;
    std::shared_ptr<GUISeparator> separator;
    std::shared_ptr<GUIFrame> adminFrame;
    std::shared_ptr<Gui::Button::Checkbox::Widget> testShardCheckbox;
    std::function<void()> onShardsChanged;
    std::vector<std::function<void(bool)>> retryWidgets;
    std::vector<std::function<void(bool)>> loginWidgets;

    // The administrator frame's parts that tests and the frame's own
    // closures reach.
    std::shared_ptr<Gui::Button::Checkbox::Widget> adminLoginCheckbox;
    std::shared_ptr<GUIFrame> shardButtonsFrame;
    std::shared_ptr<GUIFrame> credentialsBlock;
    std::shared_ptr<GUIRichTextEdit> adminUidEdit;
    std::shared_ptr<GUIRichTextEdit> adminLoginEdit;
    std::shared_ptr<GUIRichTextEdit> adminPasswordEdit;
    std::shared_ptr<std::string> selectedShardCode;
    // The admin enter: the three fields and the selected shard's code.
    void adminEnter();

private:
    void fitPage(bool retry);
    void applyAdminLoginVisibility();
};

} // namespace Authentication
} // namespace Page
} // namespace Login
} // namespace Modules
