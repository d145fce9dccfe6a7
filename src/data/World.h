#pragma once

#include <map>
#include <set>
#include <vector>
#include <memory>
#include <optional>
#include <string>

#include "data/AmfLongMap.h"
#include "data/AmfMap.h"
#include "data/StaticTableList.h"
#include "engine/CCTouch.h"

namespace cocos2d {
class CCNode;
}

struct WorldData;
class UserVO;
class MainGUI;
class ConnectionKeeper;

// The root object of the game: owns the static data store and the session's
// models, and runs the per-frame step. Reached only through instance().
class World {
public:
    static World& instance();

    // The per-frame step, with the frame's time in seconds.
    void update(float dt);

    // --- The engine's root layer (stored by the application's launch) ---
    void setRootLayer(std::shared_ptr<cocos2d::CCNode> layer);
    const std::shared_ptr<cocos2d::CCNode>& rootLayer() const;

    // --- The keeper of the game connection (one per world session) --------
    void setConnectionKeeper(std::unique_ptr<ConnectionKeeper> keeper);
    ConnectionKeeper* connectionKeeper() const;
    // Deletes the keeper and leaves the slot empty.
    void deleteConnectionKeeper();

    // --- Pointer input from the root layer ---------------------------------
    // Each stores the first touch's position in scene coordinates and
    // announces the set on Model (349, 350, 351) at once.
    void touchesBegan(const cocos2d::CCTouchSet& touches);
    void touchesMoved(const cocos2d::CCTouchSet& touches);
    void touchesEnded(const cocos2d::CCTouchSet& touches);
    void mouseMoved(const cocos2d::CCTouchPtr& touch);
    void mouseWheel(const cocos2d::CCTouchPtr& touch);
    // The last pointer and hover positions, in scene coordinates.
    const cocos2d::CCPoint& lastTouchPosition() const;
    const cocos2d::CCPoint& lastHoverPosition() const;
    // -----------------------------------------------------------------------

    // ---- The player model
    // The logged-in player, created on first access.
    UserVO& getUser();
    // Deletes the player model; the next getUser makes a fresh one.
    void deleteUser();
    // ---- end of the player model

    // ---- The static data tables (data/StaticTableList.h)
    // One getter and one setter per table: getAreaBots() reads "areaBots",
    // setAreaBots(table) replaces it whole by move. Every table is empty (a
    // single record has no fields) until its file has been loaded. The types
    // are complete for code that includes data/StaticTableRecords.h.
#define TARVENOR_WORLD_SETTER_SOURCE_LongMap
#define TARVENOR_WORLD_SETTER_SOURCE_Map
#define TARVENOR_WORLD_SETTER_SOURCE_One
#define TARVENOR_WORLD_SETTER_SOURCE_MapWithSource , const std::string& fileName = std::string()
#define TARVENOR_WORLD_TABLE_ACCESS(key, Name, Kind, Type)          \
    const StaticTableKind::Kind<Type>& get##Name() const;            \
    void set##Name(StaticTableKind::Kind<Type> table TARVENOR_WORLD_SETTER_SOURCE_##Kind);
    TARVENOR_STATIC_TABLES(TARVENOR_WORLD_TABLE_ACCESS)
#undef TARVENOR_WORLD_TABLE_ACCESS
    // setTranslation: the table of "translation" (MD5 digest of a Russian
    // source text, 32 lowercase hex digits, to its translation). With a file
    // name it is held back as the pending translation; without one it
    // replaces the translation in use at once.
    const AmfMap<std::string>& getPendingTranslation() const;

    // Records of text-keyed tables by key; null when the table has none.
    const Skill* getSkill(const std::string& key) const;
    const Url* getUrl(const char* key) const;
    const ShareBonus* getShareBonus(const std::string& key) const;
    const EnchantSlot* getEnchantSlot(const std::string& key) const;
    const Payment* getMobilePayment(const std::string& key) const;
    const ChatPicture* getChatPicture(const char* key) const;
    const Attr* getAttr(const std::string& key) const;
    const Tutorial* getClientTutorial(const std::string& key) const;
    const CatacombImage* getCatacombImage(const std::string& key) const;

    // Area id -> the bot templates of the static table "areaBots" there.
    using AreaBotsIndex = std::map<int32_t, std::set<int32_t>>;
    const AreaBotsIndex& getAreaBotsIndex() const;
    void setAreaBotsIndex(AreaBotsIndex index);

    // A named constant of "enum"; 0 when the group or the name is missing.
    int32_t getEnumValue(const std::string& group, const std::string& name) const;
    // Appends copies of the bots that can appear at the point (not hunter-only,
    // living in the point's area, of the point's farm and point type), then
    // orders the whole list by quality, then id.
    void getFarmBotsOfFarmPoint(const FarmPoint& point, std::vector<FarmBot>& bots) const;
    // ---- end of the static data tables

    // ---- Language
    // When set, localized resource paths use it instead of the locale
    // language.
    const std::optional<std::string>& languageOverride() const;
    void setLanguageOverride(std::optional<std::string> language);
    // The locale language chosen at launch.
    const std::string& localeLanguage() const;
    void setLocaleLanguage(const std::string& language);
    // ---- end of language

    // ---- The game screen: the one main window, absent before it is made
    const std::shared_ptr<MainGUI>& getMainGui() const;
    void setMainGui(std::shared_ptr<MainGUI> gui);

    World(const World&) = delete;
    World& operator=(const World&) = delete;

private:
    World();
    ~World();

    struct Data;
    std::unique_ptr<Data> data_;

    // The static tables (data/WorldData.h).
    std::unique_ptr<WorldData> tables_;

    struct LanguageData;
    std::unique_ptr<LanguageData> languageData_;

    std::unique_ptr<UserVO> user_;
};

// Closes the text input of the focused field when the field lets go of it.
void hideKeyboard();
