#include "features/hud/GUIBottomPanel.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Amf.h"
#include "core/Model.h"
#include "data/Settings.h"
#include "data/World.h"
#include "engine/CCIMEDispatcher.h"
#include "features/hud/GUIBeltSwitcher.h"
#include "features/hud/GUIButtonPanelItem.h"
#include "features/hud/GUIShopButton.h"
#include "features/hud/HudCustomData.h"
#include "features/hud/GUIItemCells.h"
#include "features/chat/GUIChatPanel.h"
#include "fight/model/FightModel.h"
#include "gui/buttons/GUISpriteButton.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/lists/GUIScroll.h"
#include "gui/widgets/GUIBeltProgress.h"
#include "gui/widgets/GUISprite.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace gui_bottom_panel {

constexpr const char* kCellImage = "static/data/gui/bottom/bottom_cell.png";

int32_t skillValue(const UserVO& user, const char* name)
{
    const auto it = user.skills.find(name);
    if (it == user.skills.end() || !std::isfinite(it->second))
        return 0;
    return int32_t(std::clamp(it->second, -2147483648.0, 2147483647.0));
}

const std::vector<int32_t>& placeList(const UserVO& user, const std::string& place)
{
    if (place == "belt")
        return user.belt;
    if (place == "belt2")
        return user.belt2;
    if (place == "linked")
        return user.linked;
    if (place == "linked2")
        return user.linked2;
    return user.moroksBelt;
}

std::vector<int32_t>& placeList(UserVO& user, const std::string& place)
{
    return const_cast<std::vector<int32_t>&>(placeList(static_cast<const UserVO&>(user), place));
}

bool visible(const GUIWidgetPtr& w) { return w && w->isVisible(); }

int32_t clampSize(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

} // namespace gui_bottom_panel

std::shared_ptr<GUIBottomPanel> GUIBottomPanel::create()
{
    auto widget = std::make_shared<GUIBottomPanel>();
    widget->init_construct();
    return widget;
}

GUIBottomPanel::GUIBottomPanel() = default;
GUIBottomPanel::~GUIBottomPanel() = default;

void GUIBottomPanel::init_construct()
{
    namespace d = gui_bottom_panel;
    const float s = getGuiScale();
    const auto& gui = World::instance().getMainGui();
    GUIWidget* mainWindow = gui.get();
    const int32_t W = gui ? gui->getWidth() : 0;
    const UserVO& user = World::instance().getUser();

    auto cell = GUISprite::create(d::kCellImage);
    cellWidth_ = float(cell->getWidth());
    cellHeight_ = float(cell->getHeight());
    setSize(W, int32_t(cellHeight_));
    setLayout(0, 0);
    setTouchTransparent(false);

    chatFrame_ = GUIFrame::create();
    chatFrame_->setAutoWidth(true);
    chatFrame_->setAutoHeight(true);
    chatFrame_->setLayout(2, 0);
    chatFrame_->setChildAlignment(3);
    chatFrame_->setPosition(0, 0, 0x24);
    chatButton_ = GUISpriteButton::create("static/data/gui/bottom/bottom_btn_chat.png");
    chatButton_->setName("button_chat");
    chatButton_->setActionTarget(this, 0);
    chatButton_->setTooltipText(localizeText("Чат"), true);
    chatFrame_->addWidget(chatButton_, 0, 0.0f);
    chatFrame_->updateLayout();
    addWidget(chatFrame_, 0, 110.0f);

    shopButton_ = GUIShopButton::create();
    shopButton_->setIgnoredByLayout(true);
    shopButton_->setPosition(W, 0, 0x28);
    addWidget(shopButton_, 0, 110.0f);

    beltSwitcher_ = GUIBeltSwitcher::create();
    beltSwitcher_->setActionTarget(mainWindow, -47);
    beltSwitcher_->setPosition(int32_t(float(chatButton_->getWidth()) - 8.0f * s), 0, 0x24);
    addWidget(beltSwitcher_, 0, 5.0f);

    panelSwitcher_ = GUIBeltSwitcher::create();
    panelSwitcher_->setActionTarget(mainWindow, -32);
    panelSwitcher_->setPosition(getWidth() - shopButton_->getWidth(), 0, 0x28);
    panelSwitcher_->setVisible(false);
    addWidget(panelSwitcher_, 0, 5.0f);

    beltProgress_ = GUIBeltProgress::create();
    addWidget(beltProgress_, 0, 1.0f);
    moroksBeltProgress_ = GUIBeltProgress::create();
    moroksBeltProgress_->setVisible(false);
    addWidget(moroksBeltProgress_, 0, 1.0f);

    leftSlider_ = GUISpriteButton::create("static/data/gui/bottom/bottom_slider.png");
    leftSlider_->setName("bottom_slider_left");
    leftSlider_->setPosition(getWidth() / 3 + int32_t(2.0f * cellWidth_), 0, 0x21);
    leftSlider_->setActionTarget(this, -29);
    leftSlider_->setDraggableX(true);
    leftSlider_->setCursorId(2);
    addWidget(leftSlider_, 0, 5.0f);
    rightSlider_ = GUISpriteButton::create("static/data/gui/bottom/bottom_slider.png");
    rightSlider_->setName("bottom_slider_right");
    const float leftCentre = float(leftSlider_->getLeft()) + float(leftSlider_->getWidth()) / 2.0f;
    rightSlider_->setPosition(int32_t(leftCentre + 2.0f * cellWidth_), 0, 0x21);
    rightSlider_->setActionTarget(this, -30);
    rightSlider_->setDraggableX(true);
    rightSlider_->setCursorId(2);
    rightSlider_->setVisible(false);
    addWidget(rightSlider_, 0, 5.0f);

    struct Strip {
        std::shared_ptr<GUIItemCells>& cells;
        std::shared_ptr<GUIListPanel>& list;
        int32_t count;
        std::string place;
        float z;
    };
    Strip strips[] = {
        {beltCells_, beltList_, 32, user.activeBelt, 1.0f},
        {moroksBeltCells_, moroksBeltList_, 24, "moroksBelt", 2.0f},
        {linkedCells_, linkedList_, 64, user.activeLinkedList, 3.0f},
    };
    for (Strip& strip : strips) {
        strip.cells = GUIItemCells::create(d::kCellImage, strip.count, 1, strip.place);
        std::weak_ptr<GUIItemCells> weakCells = strip.cells;
        strip.cells->setActivationHandler([weakCells](int32_t, int32_t itemTplId) {
            const auto cells = weakCells.lock();
            const auto& mainGui = World::instance().getMainGui();
            if (!cells || !mainGui)
                return;
            EventParams p;
            p["itemTplId"] = itemTplId;
            p["place"] = cells->getPlace();
            mainGui->openItemInfo(p);
        });
        strip.list = GUIListPanel::create(true);
        strip.list->addItem(strip.cells);
        strip.list->setSize(strip.cells->getWidth() + strip.list->getPaddingLeft() + strip.list->getPaddingRight(),
                            strip.cells->getHeight() + strip.list->getPaddingBottom() + strip.list->getPaddingTop());
        if (strip.list->getScrollBar())
            strip.list->getScrollBar()->setVisible(false);
        strip.list->snapMode = 1;
        strip.list->snapStep = int32_t(cellWidth_);
        addWidget(strip.list, 0, strip.z);
    }
    moroksBeltList_->setVisible(false);

    placeSlider(leftSlider_, false, false);
    placeSlider(rightSlider_, false, false);
    linkedCells_->setHotKeys(true);

    for (Evt e : {Evt::KeyDown, Evt::KeyUp, Evt::ItemInfoOpened, Evt::UserChanged, Evt::LevelChanged,
                  Evt::MoroksBeltChanged, Evt::ItemInfo, Evt::ItemDrop, Evt::ItemsChanged})
        Model::instance()->addListener(e, this);
    // The fight's notices: the own fighter's belt source (41), changed item
    // counts (52) and the end of the fight (76).
    for (Evt e : {Evt::ActiveBeltChanged, Evt::FightActionStateChanged, Evt::FightOver})
        FightModel::instance().addListener(e, this);
}

void GUIBottomPanel::moveSlider(const std::shared_ptr<GUISpriteButton>& slider, float x)
{
    slider->setPosition(int32_t(x), slider->getBottom(), 0x24);
}

void GUIBottomPanel::placeSlider(const std::shared_ptr<GUISpriteButton>& slider, bool dragging, bool byUser)
{
    namespace d = gui_bottom_panel;
    const float s = getGuiScale();
    const int32_t W = getWidth();
    const int32_t H = getHeight();
    int32_t L = 0;
    if (d::visible(chatButton_))
        L += int32_t(float(chatButton_->getWidth()) - 8.0f * s);
    if (d::visible(beltSwitcher_))
        L += beltSwitcher_->getWidth();
    int32_t R = 0;
    if (d::visible(shopButton_))
        R += shopButton_->getWidth();
    if (d::visible(panelSwitcher_))
        R += panelSwitcher_->getWidth();
    const int32_t c = std::max(int32_t(cellWidth_), 1);
    beltProgress_->setPosition(L, H, 0x24);

    auto snap = [&](const std::shared_ptr<GUISpriteButton>& sl, int32_t base) {
        const int32_t pos = sl->getLeft();
        const int32_t r = (pos - base) % c;
        if (r != 0)
            moveSlider(sl, float(pos - r + (float(r) >= cellWidth_ / 2.0f ? c : 0)));
    };
    if (slider && slider == leftSlider_) {
        const int32_t pos = leftSlider_->getLeft();
        if (float(L) + cellWidth_ > float(pos)) {
            moveSlider(leftSlider_, float(L) + cellWidth_);
        } else {
            const float limit = float(d::visible(rightSlider_) ? rightSlider_->getLeft() : W - R) - cellWidth_ -
                                float(leftSlider_->getWidth());
            if (limit < float(pos))
                moveSlider(leftSlider_, limit);
        }
        if (!dragging)
            snap(leftSlider_, L);
        beltProgress_->layout(float(leftSlider_->getLeft() - L));
    } else if (slider && slider == rightSlider_) {
        const float maxX = float(W - R) - cellWidth_ - float(rightSlider_->getWidth());
        const float minX = float(leftSlider_->getLeft() + leftSlider_->getWidth()) + cellWidth_;
        const int32_t pos = rightSlider_->getLeft();
        if (maxX < float(pos))
            moveSlider(rightSlider_, maxX);
        else if (float(pos) < minX)
            moveSlider(rightSlider_, minX);
        if (!dragging) {
            snap(rightSlider_, leftSlider_->getLeft() + leftSlider_->getWidth());
            const int32_t now = rightSlider_->getLeft();
            if (float(now) > maxX)
                moveSlider(rightSlider_, maxX);
            else if (float(now) < minX)
                moveSlider(rightSlider_, minX);
        }
    }

    const int32_t cellH = int32_t(cellHeight_);
    beltList_->setSize(std::max(leftSlider_->getLeft() - L, 0), cellH);
    beltList_->setPosition(L, H / 2, 0x4 | 0x2);
    if (d::visible(moroksBeltList_)) {
        const int32_t x0 = leftSlider_->getLeft() + leftSlider_->getWidth();
        const int32_t w = std::max(rightSlider_->getLeft() - x0, 0);
        moroksBeltList_->setSize(w, cellH);
        moroksBeltList_->setPosition(x0, H / 2, 0x4 | 0x2);
        moroksBeltProgress_->setPosition(x0, H, 0x24);
        moroksBeltProgress_->layout(float(w));
    }
    const auto& S = d::visible(moroksBeltList_) ? rightSlider_ : leftSlider_;
    const int32_t x1 = S->getLeft() + S->getWidth();
    linkedList_->setSize(std::max(int32_t(float(W - (R + x1)) + 4.0f * s), 0), cellH);
    linkedList_->setPosition(x1, H / 2, 0x4 | 0x2);

    if (byUser && !dragging) {
        UserVO& user = World::instance().getUser();
        core::Amf& settings = user.bottomPanelSettingsMobile;
        const float scale = s > 0.0f ? s : 1.0f;
        settings["sliderLeftX"] = core::Amf(int32_t(float(leftSlider_->getLeft()) / scale));
        settings["sliderRightX"] = core::Amf(int32_t(float(rightSlider_->getLeft()) / scale));
        storeCustomData("bottomPanelSettingsMobile", settings);
    }
}

void GUIBottomPanel::fillStrip(GUIItemCells& cells, const std::string& place, bool inFight, bool placeholders)
{
    namespace d = gui_bottom_panel;
    UserVO& user = World::instance().getUser();
    const std::string countPlace = place == "linked" || place == "linked2" ? std::string("bag") : place;
    for (int32_t tplId : d::placeList(user, place)) {
        const ItemData* item = user.getBag().findItemByTpl(tplId, "");
        const int32_t count = item ? CpyItemsCL::countAt(*item, countPlace) : 0;
        if (item && count > 0)
            cells.addItem(tplId, count);
        else if (placeholders || !inFight)
            cells.addItem(tplId, 0);
    }
}

void GUIBottomPanel::rebuildBelts(bool autoFill)
{
    namespace d = gui_bottom_panel;
    ++rebuildCount_;
    const auto& gui = World::instance().getMainGui();
    const bool inFight = gui && gui->getState() == MainGUI::StateFight;
    UserVO& user = World::instance().getUser();
    const std::string beltPlace = beltCells_->getPlace();
    beltCells_->refresh();
    moroksBeltCells_->refresh();
    fillStrip(*beltCells_, beltPlace, inFight, false);
    fillStrip(*moroksBeltCells_, "moroksBelt", inFight, false);

    if (autoFill) {
        bool appended = false;
        auto& beltList = d::placeList(user, beltPlace);
        auto& moroksList = user.moroksBelt;
        for (const auto& [id, item] : user.getBag().getItems()) {
            const int32_t tplId = item.getItemTplId();
            const int32_t inBelt = CpyItemsCL::countAt(item, beltPlace);
            if (inBelt > 0 && std::find(beltList.begin(), beltList.end(), tplId) == beltList.end()) {
                beltList.push_back(tplId);
                beltCells_->addItem(tplId, inBelt);
                appended = true;
                continue;
            }
            const int32_t inMoroks = CpyItemsCL::countAt(item, "moroksBelt");
            if (inMoroks > 0 && std::find(moroksList.begin(), moroksList.end(), tplId) == moroksList.end()) {
                moroksList.push_back(tplId);
                moroksBeltCells_->addItem(tplId, inMoroks);
                appended = true;
            }
        }
        if (appended) {
            storeBelt(beltPlace, beltList);
            storeBelt("moroksBelt", moroksList);
        }
    }

    const int32_t filledMoroks = moroksBeltCells_->filledCount();
    const int32_t moroksSize = d::skillValue(user, "moroksBeltSize");
    const bool showMoroks = (inFight && filledMoroks > 0) || (!inFight && moroksSize > 0);
    moroksBeltList_->setVisible(showMoroks);
    rightSlider_->setVisible(showMoroks);
    moroksBeltProgress_->setVisible(showMoroks && showBeltProgress_);

    updateStates();
    beltProgress_->setValue(d::clampSize(beltCells_->spaceUsed()), d::skillValue(user, "beltSize"));
    beltSwitcher_->setPlace(beltPlace);
    const double addBelt = user.getAttr("addBelt");
    beltSwitcher_->setVisible(std::isfinite(addBelt) && int64_t(addBelt) != 0);
    if (moroksSize > 0)
        moroksBeltProgress_->setValue(d::clampSize(moroksBeltCells_->spaceUsed()), moroksSize);
    placeSlider(leftSlider_, false, false);
    placeSlider(rightSlider_, false, false);
    rebuildPending_ = false;
}

void GUIBottomPanel::rebuildLinked()
{
    panelSwitcher_->setPlace(linkedCells_->getPlace());
    linkedCells_->refresh();
    fillStrip(*linkedCells_, linkedCells_->getPlace(), false, true);
    linkedCells_->updateCellStates();
}

void GUIBottomPanel::updateStates()
{
    beltCells_->updateCellStates();
    moroksBeltCells_->updateCellStates();
    linkedCells_->updateCellStates();
    if (shopButton_)
        shopButton_->updateAvailability();
}

void GUIBottomPanel::setBeltPlace(const std::string& place)
{
    beltCells_->setPlace(place);
    beltList_->moveContentForward(-beltList_->getScrollOffset());
    beltList_->updateScrollBar();
    rebuildBelts(true);
    updateHotStrip();
}

void GUIBottomPanel::setLinkedPlace(const std::string& place)
{
    linkedCells_->setPlace(place);
    linkedList_->moveContentForward(-linkedList_->getScrollOffset());
    linkedList_->updateScrollBar();
    rebuildLinked();
    updateHotStrip();
}

void GUIBottomPanel::updateHotStrip()
{
    linkedCells_->setHotKeys(!ctrlDown_ && !shiftDown_ && !altDown_);
    beltCells_->setHotKeys(ctrlDown_);
    moroksBeltCells_->setHotKeys(shiftDown_);
}

void GUIBottomPanel::handleKey(int32_t scancode, int32_t symbol, bool pressed, bool repeat)
{
    switch (scancode & ~4) {
    case 224:
        ctrlDown_ = pressed;
        shiftDown_ = altDown_ = false;
        updateHotStrip();
        return;
    case 225:
        shiftDown_ = pressed;
        ctrlDown_ = altDown_ = false;
        updateHotStrip();
        return;
    case 226:
        altDown_ = pressed;
        ctrlDown_ = shiftDown_ = false;
        linkedCells_->setHotKeys(!pressed);
        beltCells_->setHotKeys(false);
        moroksBeltCells_->setHotKeys(false);
        return;
    default:
        break;
    }
    // A keystroke uses a cell once: on its first press, never on the release
    // or the key repeats.
    if (!pressed || repeat || symbol <= 0 || symbol > 127)
        return;
    for (const auto& cells : {linkedCells_, beltCells_, moroksBeltCells_}) {
        if (!cells->hasHotKeys())
            continue;
        cells->activateHotKey(char(symbol));
        return;
    }
}

void GUIBottomPanel::applyActiveBeltSource(const std::shared_ptr<GUIBeltSwitcher>& switcher, int32_t sourceType)
{
    if (switcher)
        switcher->setTouchEnabled(false);
    setActiveBelt(World::instance().getFightConstName("spellSrcType", sourceType), true);
}

void GUIBottomPanel::updatePanelSwitcher()
{
    const int32_t level = World::instance().getUser().level;
    const int32_t minLevel = World::instance().getSettings().minLevelForMultipleLinkPresets();
    const bool show = minLevel != 0 && level >= minLevel;
    if (show == panelSwitcher_->isVisible())
        return;
    panelSwitcher_->setVisible(show);
    placeSlider(leftSlider_, false, false);
    placeSlider(rightSlider_, false, false);
}

void GUIBottomPanel::setShowBeltProgress(bool show)
{
    showBeltProgress_ = show;
    if (show)
        beltProgress_->open();
    else
        beltProgress_->close();
    if (moroksBeltList_->isVisible()) {
        if (show)
            moroksBeltProgress_->open();
        else
            moroksBeltProgress_->close();
    }
    rebuildBelts(false);
}

void GUIBottomPanel::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (sender == &FightModel::instance()) {
        switch (code) {
        case Evt::ActiveBeltChanged:
            applyActiveBeltSource(beltSwitcher_, getAnyValue<int32_t>(params, "activeBeltSrcType", 0));
            break;
        case Evt::FightActionStateChanged:
            updateStates();
            break;
        case Evt::FightOver:
            beltSwitcher_->setTouchEnabled(true);
            updateStates();
            break;
        default:
            break;
        }
        GUIFrame::onEvent(code, sender, params);
        return;
    }
    switch (code) {
    case Evt::KeyDown:
    case Evt::KeyUp: {
        if (cocos2d::CCIMEDispatcher::sharedDispatcher()->hasCurrentDelegate())
            break;
        const SDL_Event* e = findAnyValue<SDL_Event>(params, "event");
        if (!e)
            break;
        handleKey(int32_t(e->key.keysym.scancode), int32_t(e->key.keysym.sym), code == Evt::KeyDown,
                  e->key.repeat != 0);
        break;
    }
    case Evt::UserChanged:
        updateStates();
        break;
    case Evt::LevelChanged:
        updatePanelSwitcher();
        break;
    case Evt::MoroksBeltChanged:
        rebuildBelts(false);
        break;
    case Evt::ItemInfo:
    case Evt::ItemDrop:
        rebuildPending_ = true;
        break;
    case Evt::ItemsChanged:
        rebuildBelts(true);
        break;
    default:
        break;
    }
    GUIFrame::onEvent(code, sender, params);
}

void GUIBottomPanel::clientUpdate(float dt)
{
    if (rebuildPending_)
        rebuildBelts(true);
    GUIFrame::clientUpdate(dt);
}

void GUIBottomPanel::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (!sender)
        return;
    if (id == -29 || id == -30) {
        const auto& slider = id == -29 ? leftSlider_ : rightSlider_;
        if (evt == Evt::WidgetDragged)
            placeSlider(slider, true, true);
        else if (evt == Evt::WidgetMoveOutside)
            placeSlider(slider, false, true);
        return;
    }
    if (evt == Evt::WidgetClick && sender == chatButton_.get()) {
        const auto& gui = World::instance().getMainGui();
        const auto chat = gui ? gui->getChatPanel() : nullptr;
        if (!chat)
            return;
        if (chat->isOpen()) {
            if (gui->getState() == MainGUI::StateFight)
                return;
            closeModule("chat");
            setChatState(false);
        } else {
            openModuleWithData("chat", EventParams());
            setChatState(true);
        }
        return;
    }
    GUIFrame::onWidgetAction(sender, id, evt, param);
}
