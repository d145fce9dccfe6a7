#include "app/InputTranslation.h"

#include "app/LogMask.h"
#include "app/Logger.h"
#include "app/PlatformServices.h"
#include "app/ShellState.h"
#include "core/Model.h"
#include "engine/CCDirector.h"
#include "engine/CCIMEDelegate.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/GLView.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GuiHost.h"
#include "gui/windows/GUIModalLayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace inputtranslation_detail {

// Scancodes (USB usage) and modifier masks of SDL2.
constexpr int kScanC = 6, kScanL = 15, kScanV = 25, kScanReturn = 40, kScanEscape = 41, kScanTab = 43,
              kScanKpEnter = 88;
constexpr int kKeyBackspace = 8, kKeyDelete = 127;
constexpr uint16_t kModShift = 0x0003, kModCtrl = 0x00C0, kModAlt = 0x0300, kModGui = 0x0C00;
constexpr uint16_t kModAny = kModShift | kModCtrl | kModAlt | kModGui;
// The shortcut key: Command on macOS is Control on Linux.
constexpr uint16_t kModShortcut = kModCtrl;

int32_t scaled(int32_t v, float scale)
{
    return int32_t(float(v) * scale);
}

void storeMouse(int32_t x, int32_t y)
{
    ShellState::lastMousePosition = {scaled(x, ShellState::inputScale[0]), scaled(y, ShellState::inputScale[1])};
}

cocos2d::CCTouchSet touchSet(float wheel, bool doubleClick)
{
    const auto& p = ShellState::lastMousePosition;
    return {cocos2d::CCTouch::create(cocos2d::CCPoint(float(p.x), float(p.y)), wheel, doubleClick)};
}

void queue(Evt code, EventParams params = EventParams())
{
    Model::instance()->queueEvent(code, params);
}

void queuePosition(Evt code, bool withButton)
{
    EventParams p;
    if (withButton)
        p["button"] = int32_t(1);
    p["x"] = ShellState::lastMousePosition.x;
    p["y"] = ShellState::lastMousePosition.y;
    queue(code, p);
}

// While a modal layer is open on the main window (an alert, a question, a
// dialog over a dimmed screen) keys go to it alone, as clicks do: the text
// field that holds the keyboard types only when it belongs to the layer,
// Return and Escape act on the layer, and no key reaches the pages, hot keys
// or fields beneath it.
struct KeyFocus {
    GUIWidget* modal = nullptr;
    // The attached text receiver types: there is no modal layer, or the
    // receiver is not a widget outside it (the number pad's keyboard adapter
    // is no widget and serves its own pad).
    bool typing = false;
};

KeyFocus keyFocus()
{
    KeyFocus focus;
    auto ime = cocos2d::CCIMEDispatcher::sharedDispatcher();
    if (const auto gui = guiMainWindow())
        focus.modal = GUIModalLayer::find(*gui);
    if (!ime->hasCurrentDelegate())
        return focus;
    focus.typing = true;
    if (!focus.modal)
        return focus;
    if (const auto* field = dynamic_cast<const GUIWidget*>(ime->currentDelegate()))
        focus.typing = GUIModalLayer::contains(*focus.modal, *field);
    return focus;
}

// Where a held Return or Escape went when it was pressed: its release acts
// only where its press did, so a press on a page never lands on an alert
// that opened meanwhile, nor a press on an alert on the page beneath.
enum class KeyRoute { None, Screen, Field, Modal };
KeyRoute returnRoute = KeyRoute::None;
KeyRoute escapeRoute = KeyRoute::None;

void keyDown(const SDL_Event& e)
{
    const SDL_Keysym& k = e.key.keysym;
    if (k.sym == 0)
        return;
    const int sc = int(k.scancode);
    const uint16_t mod = k.mod;
    const bool shortcut = (mod & kModShortcut) != 0;
    auto ime = cocos2d::CCIMEDispatcher::sharedDispatcher();
    const KeyFocus focus = keyFocus();
    const bool toScreen = !focus.modal || focus.typing;

    if (sc == kScanC && shortcut) {
        queue(Evt::CopyText);
        return;
    }
    if (sc == kScanV && shortcut) {
        if (toScreen) {
            EventParams p;
            p["text"] = getClipboardText();
            queue(Evt::InsertText, p);
        }
        return;
    }
    if (sc == kScanL && shortcut && (mod & kModAlt) && (mod & kModShift)) {
        queue(Evt::ToggleLogWindow);
        return;
    }
    if (sc == kScanReturn || sc == kScanKpEnter) {
        if (focus.typing) {
            ime->dispatchReturn();
            returnRoute = focus.modal ? KeyRoute::Field : KeyRoute::Screen;
        } else if (focus.modal) {
            returnRoute = KeyRoute::Modal;
        } else {
            returnRoute = KeyRoute::Screen;
            if ((mod & kModAny) == 0)
                Model::instance()->dispatchEvent(Evt::ReturnPressed, EventParams());
        }
    } else if (sc == kScanEscape) {
        escapeRoute = focus.modal ? KeyRoute::Modal : KeyRoute::Screen;
    } else if (focus.typing) {
        if (sc == kScanTab)
            ime->dispatchTab();
        else if (k.sym == kKeyBackspace)
            ime->dispatchDeleteBackward();
        else if (k.sym == kKeyDelete)
            ime->dispatchDeleteForward();
    }
    if (!toScreen)
        return;
    EventParams p;
    p["keyCode"] = int32_t(sc);
    p["event"] = e;
    queue(Evt::KeyDown, p);
}

void keyUp(const SDL_Event& e)
{
    const SDL_Keysym& k = e.key.keysym;
    const int sc = int(k.scancode);
    if (sc == kScanReturn || sc == kScanKpEnter) {
        const KeyRoute route = std::exchange(returnRoute, KeyRoute::None);
        GUIWidget* modal = keyFocus().modal;
        if ((k.mod & kModAny) == 0) {
            if (modal && route == KeyRoute::Modal)
                GUIModalLayer::pressReturn(*modal);
            else if (!modal && route != KeyRoute::Modal && route != KeyRoute::Field)
                Model::instance()->dispatchEvent(Evt::ReturnReleased, EventParams());
        }
    } else if (sc == kScanEscape) {
        const KeyRoute route = std::exchange(escapeRoute, KeyRoute::None);
        GUIWidget* modal = keyFocus().modal;
        if (modal && route == KeyRoute::Modal)
            GUIModalLayer::pressEscape(*modal);
        else if (!modal && route != KeyRoute::Modal)
            queue(Evt::BackKey);
    }
    // Releases always go out: listeners that track held keys stay right.
    EventParams p;
    p["keyCode"] = int32_t(sc);
    p["event"] = e;
    queue(Evt::KeyUp, p);
}

void windowEvent(const SDL_Event& e)
{
    switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        onWindowSizeChanged(true);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        cocos2d::CCDirector::sharedDirector()->pause();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        cocos2d::CCDirector::sharedDirector()->resume();
        break;
    case SDL_WINDOWEVENT_ENTER:
        clearDockBadge();
        break;
    case SDL_WINDOWEVENT_LEAVE:
    case SDL_WINDOWEVENT_FOCUS_LOST: {
        EventParams p;
        p["evt"] = std::string("lost_mouse_focus");
        queue(Evt::WindowEvent, p);
        break;
    }
    default:
        break;
    }
}

} // namespace inputtranslation_detail

void handleSdlEvent(const SDL_Event& e)
{
    namespace d = inputtranslation_detail;
    auto touches = cocos2d::CCTouchDispatcher::sharedDispatcher();
    switch (e.type) {
    case SDL_QUIT:
        ShellState::running = false;
        break;
    case SDL_WINDOWEVENT:
        d::windowEvent(e);
        break;
    case SDL_KEYDOWN:
        d::keyDown(e);
        break;
    case SDL_KEYUP:
        d::keyUp(e);
        break;
    case SDL_TEXTINPUT: {
        const std::string text = e.text.text;
        // Typed text may be a password: the log gets its masked form.
        Vesku::Log::write(0, "SDL_TEXTINPUT:", Vesku::Log::describeTypedText(text));
        const d::KeyFocus focus = d::keyFocus();
        if (focus.modal && !focus.typing)
            break;
        auto ime = cocos2d::CCIMEDispatcher::sharedDispatcher();
        if (!text.empty() && focus.typing)
            ime->dispatchInsertText(text.c_str(), int32_t(text.size()));
        EventParams p;
        p["event"] = e;
        d::queue(Evt::TextInput, p);
        break;
    }
    case SDL_MOUSEMOTION:
        d::storeMouse(e.motion.x, e.motion.y);
        if (e.motion.state == SDL_BUTTON_LMASK)
            touches->touchesMoved(d::touchSet(0.0f, false));
        d::queuePosition(Evt::MouseMove, false);
        break;
    case SDL_MOUSEBUTTONDOWN:
        d::storeMouse(e.button.x, e.button.y);
        if (e.button.button == SDL_BUTTON_LEFT) {
            touches->touchesBegan(d::touchSet(0.0f, e.button.clicks >= 2));
            d::queuePosition(Evt::MouseDown, true);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        d::storeMouse(e.button.x, e.button.y);
        if (e.button.button == SDL_BUTTON_LEFT) {
            touches->touchesEnded(d::touchSet(0.0f, false));
            d::queuePosition(Evt::MouseUp, true);
        }
        break;
    case SDL_MOUSEWHEEL: {
        touches->wheelScrolled(d::touchSet(float(e.wheel.x + e.wheel.y), false));
        EventParams p;
        p["x"] = int32_t(e.wheel.x);
        p["y"] = int32_t(e.wheel.y);
        d::queue(Evt::MouseWheel, p);
        break;
    }
    default:
        break;
    }
}

void onWindowSizeChanged(bool log)
{
    int w = ShellState::windowSize.x, h = ShellState::windowSize.y;
    if (ShellState::window) {
        SDL_GetWindowSize(ShellState::window, &w, &h);
        ShellState::windowSize = {w, h};
    }
    int rw = ShellState::renderSize.x, rh = ShellState::renderSize.y;
    if (ShellState::renderer && SDL_GetRendererOutputSize(ShellState::renderer, &rw, &rh) == 0)
        ShellState::renderSize = {rw, rh};
    rw = ShellState::renderSize.x;
    rh = ShellState::renderSize.y;

    auto& view = cocos2d::GLView::sharedView();
    view.setFrameSize(float(rw), float(rh));
    if (view.backgroundNode) {
        const auto& size = view.backgroundNode->getContentSize();
        view.backgroundNode->setPosition(cocos2d::CCPoint(float(rw) * 0.5f, float(rh) * 0.5f));
        // An empty picture has nothing to scale.
        if (size.width > 0 && size.height > 0)
            view.backgroundNode->setScale(std::max(float(rw) / size.width, float(rh) / size.height));
    }
    auto director = cocos2d::CCDirector::sharedDirector();
    if (director->getView()) {
        director->setWindowSize(director->getView()->getFrameSize());
        director->applyProjection(director->getProjection());
    }
    // A window of zero size (minimised on some systems) keeps the last scale.
    if (ShellState::windowSize.x > 0 && ShellState::windowSize.y > 0) {
        ShellState::inputScale[0] = float(ShellState::renderSize.x) / float(ShellState::windowSize.x);
        ShellState::inputScale[1] = float(ShellState::renderSize.y) / float(ShellState::windowSize.y);
    }
    if (log) {
        char body[128];
        std::snprintf(body, sizeof body, "Window: %i x %i, Render: %i x %i", ShellState::windowSize.x,
                      ShellState::windowSize.y, ShellState::renderSize.x, ShellState::renderSize.y);
        Vesku::Log::write(3, "Window Size Changed:", body);
    }
}

std::string getClipboardText()
{
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void setClipboardText(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

namespace {

std::function<void()>& shellRelease()
{
    static std::function<void()> release;
    return release;
}

} // namespace

void setShellRelease(std::function<void()> release)
{
    shellRelease() = std::move(release);
}

void exitProgram()
{
    if (const auto& release = shellRelease())
        release();
    std::exit(0);
}
