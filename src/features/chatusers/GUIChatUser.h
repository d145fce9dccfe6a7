#pragma once

#include "data/BaseUser.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <vector>

class GUILabel;
class GUILazySprite;
class GUISpriteButton;
class Tileset;

class GUIChatUser;
using GUIChatUserPtr = std::shared_ptr<GUIChatUser>;

// How a player line is laid out: the list rows take their given width and
// dim offline players; the lines size themselves to their content.
enum class UserLineMode : int32_t {
    ListItem = 0,
    Line = 1,
    SmallLine = 2,
    CompactListItem = 3,
};

// The one-line picture of a player: decorations (role icon, fight markers,
// flag), the clan emblem, mentor icon and nick, then the state and rank
// icons, the info icon, level and class. The line keeps a copy of the record
// it shows; buildUserLine rebuilds every part from a record.
class GUIChatUser : public GUIFrame {
public:
    static GUIChatUserPtr create(const BaseUser& user, int32_t mode, const std::string& font, int32_t width);

    GUIChatUser();
    ~GUIChatUser() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    // Rebuilds the whole line from the record; keepState keeps chatColor,
    // injured, punishmentMask, leader and trend of the record held already.
    void build(const BaseUser& user, bool keepState);

    void setOnline(bool online);
    void setItemState(int32_t index, bool force);
    void setInfoIconVisible(bool show);
    void setClanWarMarker(const std::string& key);
    void setAttackMarker();
    void setRoleIcon(const std::string& path);
    void removeClanWarMarker();
    void removeAttackMarker();
    void fitNickWidth();

    const BaseUser& getUser() const { return user_; }
    UserLineMode getMode() const { return mode_; }
    void setMode(UserLineMode mode) { mode_ = mode; }
    int32_t getLineWidth() const { return lineWidth_; }
    void setLineWidth(int32_t width) { lineWidth_ = width; }
    const std::string& getFont() const { return font_; }
    void setFont(const std::string& font) { font_ = font; }
    bool isStretched() const { return stretch_; }
    void setStretched(bool stretch) { stretch_ = stretch; }
    int32_t getMaxWidth() const { return maxWidth_; }
    void setMaxWidth(int32_t width) { maxWidth_ = width; }
    int32_t getItemState() const { return itemState_; }

    const GUIFramePtr& getContentFrame() const { return contentFrame_; }
    const GUIFramePtr& getDecorationFrame() const { return decorationFrame_; }
    const GUIFramePtr& getNickFrame() const { return nickFrame_; }
    const GUIFramePtr& getInfoFrame() const { return infoFrame_; }
    const std::shared_ptr<GUILabel>& getNickLabel() const { return nickLabel_; }
    const std::shared_ptr<GUILabel>& getLevelLabel() const { return levelLabel_; }
    const std::shared_ptr<GUILabel>& getClassLabel() const { return classLabel_; }
    const std::shared_ptr<GUISpriteButton>& getInfoIcon() const { return infoIcon_; }
    // The state, rank, emblem, mentor and role icons by their part name
    // ("emblem", "mentor", "prison", "poverty", "mute", "leader", "blood",
    // "rank", "rank2", "role"); empty when the line does not show it.
    std::shared_ptr<GUILazySprite> getIcon(const std::string& part) const;

private:
    bool isListMode() const;
    float iconScale() const;
    void clearActionTargets();
    void updateDecorationVisibility();
    void fitContentToDecorations();
    GUIFramePtr makeMarkerFrame(const std::string& image);
    std::shared_ptr<GUILazySprite> makeIcon(const std::string& path, bool scaled, bool takesTouch);

    GUIFrame* owner_ = nullptr;
    std::vector<std::shared_ptr<Tileset>> stateTilesets_;
    int32_t itemState_ = -1;
    GUIFramePtr contentFrame_;
    std::shared_ptr<GUILazySprite> emblemIcon_;
    std::shared_ptr<GUILazySprite> mentorIcon_;
    std::shared_ptr<GUILazySprite> prisonIcon_;
    std::shared_ptr<GUILazySprite> povertyIcon_;
    std::shared_ptr<GUILazySprite> muteIcon_;
    std::shared_ptr<GUILazySprite> leaderIcon_;
    std::shared_ptr<GUILazySprite> bloodIcon_;
    std::shared_ptr<GUILazySprite> rankIcon_;
    std::shared_ptr<GUILazySprite> rank2Icon_;
    std::shared_ptr<GUILazySprite> roleIcon_;
    std::shared_ptr<GUISpriteButton> infoIcon_;
    std::shared_ptr<GUILabel> levelLabel_;
    GUIFramePtr nickFrame_;
    GUIFramePtr infoFrame_;
    std::shared_ptr<GUILabel> classLabel_;
    GUIFramePtr decorationFrame_;
    GUIFramePtr clanWarFrame_;
    GUIFramePtr attackFrame_;
    GUIFramePtr flagFrame_;
    UserLineMode mode_ = UserLineMode::ListItem;
    std::shared_ptr<GUILabel> nickLabel_;
    int32_t lineWidth_ = 0;
    int32_t pendingSeq_ = 0;
    int32_t maxWidth_ = 0;
    std::string font_;
    std::string roleIconPath_;
    std::string clanWarKey_;
    bool attackMarked_ = false;
    bool stretch_ = false;
    BaseUser user_;
};

// Rebuilds the line from the record (see GUIChatUser::build).
void buildUserLine(GUIChatUser& line, const BaseUser& user, bool keepState);
