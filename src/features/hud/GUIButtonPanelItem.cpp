#include "features/hud/GUIButtonPanelItem.h"

#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/Model.h"
#include "data/World.h"
#include "features/hud/SpellBookMark.h"
#include "gui/text/GUILabel.h"
#include "gui/widgets/GUILazySprite.h"
#include "gui/widgets/GUISprite.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"

namespace gui_button_panel_item {

bool featureAvailable(const std::string& name, const std::string& title)
{
    const auto& gui = World::instance().getMainGui();
    return !gui || gui->checkFeatureAvailable(name, title, 0);
}

GUIFramePtr makeMarker(const std::string& image, float x, float y, std::shared_ptr<GUISprite>& imageOut)
{
    GUIFramePtr marker = GUIFrame::create();
    marker->setAutoWidth(true);
    marker->setAutoHeight(true);
    marker->setLayout(2, 0);
    marker->setChildAlignment(3);
    imageOut = GUISprite::create(image);
    marker->addWidget(imageOut, 0, 0.0f);
    marker->setIgnoredByLayout(true);
    marker->updateLayout();
    marker->setPosition(int32_t(x), int32_t(y), 3);
    return marker;
}

std::shared_ptr<GUILabel> makeCount(const GUIFramePtr& marker)
{
    auto label = GUILabel::create("", "static/data/font/normal_bold.fnt");
    label->setIgnoredByLayout(true);
    label->setColor(cocos2d::ccColor3B{255, 255, 255});
    marker->addWidget(label, 0, 1.0f);
    label->setPosition(marker->getWidth() / 2, marker->getHeight() / 2, 3);
    return label;
}

} // namespace gui_button_panel_item

GUIButtonPanelItemPtr GUIButtonPanelItem::create(const std::string& background, const std::string& icon,
                                                 const std::string& caption, const std::string& windowName,
                                                 float scale)
{
    auto item = std::make_shared<GUIButtonPanelItem>(background, icon, caption, windowName, scale);
    item->init_construct();
    return item;
}

GUIButtonPanelItem::GUIButtonPanelItem(const std::string& background, const std::string& icon,
                                       const std::string& caption, const std::string& windowName, float scale)
    : caption_(caption), windowName_(windowName)
{
    const float s = getGuiScale();
    if (!caption.empty())
        setTooltipText(caption, true);
    setAutoHeight(true);
    setAutoWidth(true);
    setLayout(1, isCjkLanguage() ? 0 : int32_t(-6.0f * s));

    buttonFrame_ = GUIFrame::create();
    buttonFrame_->setAutoHeight(true);
    buttonFrame_->setAutoWidth(true);
    buttonFrame_->setLayout(2, 0);
    buttonFrame_->setActionTarget(this, 0);
    buttonFrame_->soundByEvt()[Evt::WidgetClick] = "";
    buttonFrame_->effectByEvt()[Evt::WidgetPress] = "tap_uni";
    buttonFrame_->setName("button_" + windowName);

    background_ = GUISprite::create(background);
    background_->setButtonLook(true);
    buttonFrame_->addWidget(background_, 0, 0.0f);
    buttonFrame_->updateLayout();
    if (!icon.empty()) {
        icon_ = GUILazySprite::create(icon, 0.0f);
        icon_->setIgnoredByLayout(true);
        icon_->setScale(scale * 2.0f * s);
        icon_->setButtonLook(true);
        buttonFrame_->addWidget(icon_, 0, 1.0f);
        icon_->setPosition(buttonFrame_->getWidth() / 2, buttonFrame_->getHeight() / 2, 3);
    }
    if (!caption.empty()) {
        captionLabel_ = GUILabel::create(caption, "static/data/font/small_gradient.fnt");
        addWidget(captionLabel_, 0, 0.0f);
    }
    addWidget(buttonFrame_, 0, 0.0f);
    updateLayout();

    pointer_ = GUISprite::create("");
    pointer_->setIgnoredByLayout(true);
    pointer_->setPosition(int32_t(-20.0f * s), getHeight() / 2, 0x8 | 0x2);
    pointer_->setActionTarget(this, 0);
    pointer_->setVisible(false);
    addWidget(pointer_, 0, 5.0f);

    if (windowName == "book") {
        for (Evt e : {Evt::LevelChanged, Evt::BookChanged, Evt::AttrsChanged})
            Model::instance()->addListener(e, this);
    }
}

GUIButtonPanelItem::~GUIButtonPanelItem() = default;

void GUIButtonPanelItem::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (windowName_ == "book" &&
             (code == Evt::LevelChanged || code == Evt::BookChanged || code == Evt::AttrsChanged))
        updateBookMark();
    GUIFrame::onEvent(code, sender, params);
}

void GUIButtonPanelItem::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (!sender)
        return;
    if (sender == buttonFrame_.get() && (evt == Evt::WidgetPress || evt == Evt::WidgetMoveOutside ||
                                         evt == Evt::WidgetHover)) {
        const bool highlighted = buttonFrame_->isPressed() || buttonFrame_->isHovered();
        if (background_ && background_->isDarkened() != highlighted) {
            background_->setDarkened(highlighted);
            background_->updateLook();
        }
        if (icon_ && icon_->isDarkened() != highlighted) {
            icon_->setDarkened(highlighted);
            icon_->updateLook();
        }
        return;
    }
    if (evt == Evt::WidgetClick && (sender == buttonFrame_.get() || sender == pointer_.get())) {
        if (gui_button_panel_item::featureAvailable(windowName_, caption_))
            openModuleWithData(windowName_, EventParams());
        return;
    }
    GUIFrame::onWidgetAction(sender, id, evt, param);
}

bool GUIButtonPanelItem::isAvailable() const { return background_ && background_->isTouchEnabled(); }

void GUIButtonPanelItem::updateAvailability()
{
    const bool available = gui_button_panel_item::featureAvailable(windowName_, std::string());
    if (background_)
        background_->setTouchEnabled(available);
    if (icon_)
        icon_->setTouchEnabled(available);
}

void GUIButtonPanelItem::setFollowAction(const std::string& icon)
{
    updateAvailability();
    followIcon_ = icon;
    if (!icon.empty()) {
        pointer_->setImage("static/data/gui/follow/" + icon + "ActionIcon.png", false);
        pointer_->setVisible(true);
    } else {
        pointer_->setImage("", true);
        pointer_->setVisible(false);
    }
}

void GUIButtonPanelItem::showMarker()
{
    if (marker_)
        return;
    const float s = getGuiScale();
    marker_ = gui_button_panel_item::makeMarker("static/data/gui/map/exclmCircle.png", float(getWidth()) - 36.0f * s,
                                                float(getHeight()) - 36.0f * s, markerImage_);
    addWidget(marker_, 0, 10.0f);
}

void GUIButtonPanelItem::hideMarker()
{
    if (marker_)
        removeWidget(marker_);
    marker_.reset();
    markerCount_.reset();
    upgradeIcon_.reset();
    markerImage_.reset();
}

void GUIButtonPanelItem::updateMapMarkers(int32_t main, int32_t sea)
{
    if (main < 1) {
        hideMarker();
    } else {
        showMarker();
        if (!markerCount_)
            markerCount_ = gui_button_panel_item::makeCount(marker_);
        markerCount_->setText(std::to_string(main));
    }
    if (sea < 1) {
        if (seaMarker_)
            removeWidget(seaMarker_);
        seaMarker_.reset();
        seaMarkerCount_.reset();
        seaMarkerImage_.reset();
        return;
    }
    if (!seaMarker_) {
        const float s = getGuiScale();
        seaMarker_ = gui_button_panel_item::makeMarker("static/data/gui/map/exclmGreenCircle.png", 36.0f * s,
                                                       float(getHeight()) - 36.0f * s, seaMarkerImage_);
        addWidget(seaMarker_, 0, 10.0f);
        seaMarkerCount_ = gui_button_panel_item::makeCount(seaMarker_);
    }
    seaMarkerCount_->setText(std::to_string(sea));
}

void GUIButtonPanelItem::updateBookMark()
{
    const UserVO& user = World::instance().getUser();
    if (user.book.empty() || !findLearnableSpell(user))
        return;
    if (!gui_button_panel_item::featureAvailable("book", std::string()))
        return;
    showMarker();
    if (upgradeIcon_)
        marker_->removeWidget(upgradeIcon_);
    upgradeIcon_ = GUISprite::create("static/data/gui/icons/tabUpgrade.png");
    upgradeIcon_->setIgnoredByLayout(true);
    marker_->addWidget(upgradeIcon_, 0, 1.0f);
    upgradeIcon_->setPosition(marker_->getWidth() / 2, marker_->getHeight() / 2, 3);
}
