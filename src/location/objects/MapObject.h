#pragma once

#include "core/EventParams.h"
#include "engine/CCNode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class ActionPointer;
class GUIFrame;
class TSWFDefinition;
class TSWFPlayer;
class GUISprite;
class VideoSprite;

// The base of every object on the location map: the area link it stands
// for, its client-data settings, a tooltip after a short hover, a ring under
// NPCs and an action pointer (an arrow bubble with a small picture) for a
// quest target, an action or a quest status. The map owns its objects,
// draws them itself and asks them whether a point hits them; points are in
// the map's node space.
class MapObject : public cocos2d::CCNode {
public:
    // Kinds of map objects.
    static constexpr int32_t KindBot = 1;
    static constexpr int32_t KindSwf = 2;
    static constexpr int32_t KindRazmap = 3;
    static constexpr int32_t KindButton = 4;
    static constexpr int32_t KindFarm = 5;

    MapObject(int32_t kind, GUIFrame* owner);
    ~MapObject() override;

    void setVisible(bool visible) override;
    void update(float dt) override;

    virtual bool isOnCurrentArea();
    virtual void buildView();
    virtual void layoutActionIcon();
    virtual void showTooltip();
    virtual void hideTooltip();
    virtual void parseClientData(const std::string& text);
    virtual void updateHover(const cocos2d::CCPoint& point);
    virtual void setSelected(bool on);
    virtual void setHovered(bool on);
    virtual bool hitTest(const cocos2d::CCPoint& point);
    virtual void setActionIcon(const std::string& name);
    virtual void setQuestIcon(const std::string& name);
    virtual void setTargetIcon(const std::string& name, float dx, float dy);
    virtual void setTargeted(bool on);
    virtual void updateLevelColor();
    virtual void activate();
    virtual void deactivate();
    virtual void afterInteraction();
    virtual void requestRemoval();
    virtual bool initWithLink(int32_t linkId, const std::string& clientData);
    virtual void updateTint();

    void setRing(const std::string& imagePath);
    void setTooltipText(const std::string& text);
    void updateActionIcon();
    // The frame that holds the action pointer: the sub-location window's
    // map view for an object of a sub-location, else the owner.
    GUIFrame* actionLayer();
    void playEffect(int32_t itemTplId);

    // Raises or lowers the hide count (never below 0) and applies it to the
    // object and its action pointer.
    void raiseHideCount();
    void lowerHideCount();
    void applyVisibility();

    // The pointer shows an icon picture.
    bool pointerHasIcon() const { return pointerHasIcon_; }
    // The pointer is visible, shows an icon and its rectangle holds the
    // point (edges included); dy is added to the point's y first.
    bool pointerContains(const cocos2d::CCPoint& point, float dy) const;
    // The owner drops the object: the back pointer is cleared.
    void clearOwner() { owner = nullptr; }

    int32_t hideCount = 0;
    int32_t linkId = 0;
    int32_t order = 0;
    int32_t sub = 0;
    int32_t tooltipId = 0;
    int32_t kind = 0;
    bool selected = false;
    bool hovered = false;
    bool viewReleased = true;
    std::shared_ptr<cocos2d::CCNode> viewContainer;
    bool removalPending = false;
    std::string actionIcon;
    std::string targetIcon;
    float targetIconOffset[2] = {0.0f, 0.0f};
    std::shared_ptr<GUISprite> ring;
    bool removalRequested = false;
    double animSpeed = 1.0;
    bool targeted = false;
    std::string questIcon;
    std::string module;
    float tint[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<ActionPointer> actionPointer;
    float iconOffset[2] = {0.0f, 0.0f};
    GUIFrame* owner = nullptr;
    bool frozen = false;
    bool smallPicture = false;
    std::shared_ptr<VideoSprite> effectVideo;
    float hoverTime = 0.0f;
    EventParams tooltipData;
    bool tooltipShown = false;
    bool hasTooltip = false;

protected:
    // Places the action pointer at the point, centred in x, bottom edge at y.
    void placeActionPointer(float x, float y);
    // The movie of the address from the SWF environment's cache; without
    // one the object listens for the file and asks the resource manager.
    void fetchMovie(const std::string& url, std::shared_ptr<TSWFDefinition>& definition);
    // Takes the movie of a successful read of the address asked for (event
    // 293) when none is held, and stops listening.
    void takeFetchedMovie(const EventParams& params, const std::string& url,
                          std::shared_ptr<TSWFDefinition>& definition);
    static bool isMovieLoaded(const std::shared_ptr<TSWFDefinition>& definition);
    // The player's shown clip back to its first frame, playing.
    static void playerToFirstFrame(const std::shared_ptr<TSWFPlayer>& player);
    // The colour multiplier, with the transform on when it is not white.
    static void applyColourMultiplier(TSWFPlayer& player, const float multiplier[4]);

private:
    bool pointerHasIcon_ = false;
    GUIFrame* pointerLayer_ = nullptr;
};

// Reads one client-data key with the map's terminators (",", "{", "}" and
// newline); trimmed when asked.
std::string clientDataValue(const std::string& text, const std::string& key, bool trimmed);
// The "type:" blocks of a link's client data, split at "}".
void forEachClientDataBlock(const std::string& clientData, const std::function<void(const std::string&)>& visit);
