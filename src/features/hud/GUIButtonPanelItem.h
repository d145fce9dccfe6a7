#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUILabel;
class GUILazySprite;
class GUISprite;
class GUIButtonPanelItem;
using GUIButtonPanelItemPtr = std::shared_ptr<GUIButtonPanelItem>;

// One main-menu button: a picture with an icon over it and a caption; a click
// opens its window by name when the feature is available. It greys out while
// the feature is not available, can carry a follow arrow and, for the map and
// the spell book, a marker in its corner.
class GUIButtonPanelItem : public GUIFrame {
public:
    static GUIButtonPanelItemPtr create(const std::string& background, const std::string& icon,
                                        const std::string& caption, const std::string& windowName, float scale);
    GUIButtonPanelItem(const std::string& background, const std::string& icon, const std::string& caption,
                       const std::string& windowName, float scale);
    ~GUIButtonPanelItem() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    void updateAvailability();
    // Shows the follow arrow with the follow folder's picture of the icon;
    // an empty name hides it.
    void setFollowAction(const std::string& icon);
    void showMarker();
    void hideMarker();
    // The map's farm-point counters: the player's active points on the main
    // map (top-right red marker) and on the seaport map (top-left green one);
    // a count below 1 removes its marker.
    void updateMapMarkers(int32_t mainMapCount, int32_t seaMapCount);
    // The spell book's upgrade mark when a spell can be learned now.
    void updateBookMark();

    bool isAvailable() const;
    const std::string& getWindowName() const { return windowName_; }
    const std::string& getCaption() const { return caption_; }
    const std::string& getFollowIcon() const { return followIcon_; }
    const GUIFramePtr& getButtonFrame() const { return buttonFrame_; }
    const std::shared_ptr<GUISprite>& getBackground() const { return background_; }
    const std::shared_ptr<GUILazySprite>& getIcon() const { return icon_; }
    const std::shared_ptr<GUISprite>& getPointer() const { return pointer_; }
    const GUIFramePtr& getMarker() const { return marker_; }
    const std::shared_ptr<GUILabel>& getMarkerCount() const { return markerCount_; }
    const std::shared_ptr<GUISprite>& getUpgradeIcon() const { return upgradeIcon_; }
    const GUIFramePtr& getSeaMarker() const { return seaMarker_; }
    const std::shared_ptr<GUILabel>& getSeaMarkerCount() const { return seaMarkerCount_; }

protected:
    std::shared_ptr<GUISprite> background_;
    std::shared_ptr<GUILazySprite> icon_;
    GUIFramePtr buttonFrame_;
    std::shared_ptr<GUILabel> captionLabel_;
    std::shared_ptr<GUISprite> pointer_;
    GUIFramePtr marker_;
    std::shared_ptr<GUILabel> markerCount_;
    std::shared_ptr<GUISprite> upgradeIcon_;
    std::shared_ptr<GUISprite> markerImage_;
    GUIFramePtr seaMarker_;
    std::shared_ptr<GUILabel> seaMarkerCount_;
    std::shared_ptr<GUISprite> seaMarkerImage_;
    std::string followIcon_;
    std::string caption_;
    std::string windowName_;
};
