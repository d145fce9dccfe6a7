#pragma once

#include <map>
#include <set>
#include <vector>
#include <memory>
#include <optional>
#include <string>

#include "data/AmfLongMap.h"
#include "data/AmfMap.h"
#include "data/ExpressionTableRecords.h"
#include "engine/CCTouch.h"

namespace cocos2d {
class CCNode;
}

class BotTpl;
class Farm;
class FarmBot;
class FarmPoint;
class FarmResource;
class FarmTool;
class PartyRole;
class SeaportSettings;
class ClientColor;
class Look;
class LookGroup;
class ItemTpl;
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

    // ---- Player model and the static tables read by conditions and formulas
    using FormulaTable = std::map<int32_t, exprdata::FormulaRecord>;
    using AreaTable = std::map<int32_t, exprdata::AreaRecord>;
    using ItemTplTable = AmfLongMap<ItemTpl>;
    using InjuryTable = std::map<int32_t, exprdata::InjuryRecord>;
    using FightConstTable = std::map<std::string, std::map<std::string, int32_t>>;

    // The logged-in player, created on first access.
    UserVO& getUser();
    // Deletes the player model; the next getUser makes a fresh one.
    void deleteUser();

    const FormulaTable& getUserValues() const;
    const FormulaTable& getDropValues() const;
    const FormulaTable& getUserConditions() const;
    const AreaTable& getAreas() const;
    const ItemTplTable& getItemTpls() const;
    const InjuryTable& getInjuries() const;
    const exprdata::SettingsRecord& getSettings() const;
    const FightConstTable& getFightConst() const;
    const exprdata::DragonformSettingsRecord& getDragonformSettings() const;

    void setUserValues(FormulaTable table);
    void setDropValues(FormulaTable table);
    void setUserConditions(FormulaTable table);
    void setAreas(AreaTable table);
    void setItemTpls(ItemTplTable table);
    void setInjuries(InjuryTable table);
    void setSettings(exprdata::SettingsRecord record);
    void setFightConst(FightConstTable table);
    void setDragonformSettings(exprdata::DragonformSettingsRecord record);
    // ---- end of player model and expression tables

    // ---- Static tables of the game data records and the named colours
    // Each is empty until the static tables have been loaded and is replaced
    // whole by its setter.
    // "clientColors": colour name -> its record.
    const AmfMap<ClientColor>& getClientColors() const;
    void setClientColors(AmfMap<ClientColor> table);
    const AmfLongMap<BotTpl>& getBotTpls() const;
    void setBotTpls(AmfLongMap<BotTpl> table);
    const AmfLongMap<Look>& getLooks() const;
    void setLooks(AmfLongMap<Look> table);
    const AmfLongMap<LookGroup>& getLookGroups() const;
    void setLookGroups(AmfLongMap<LookGroup> table);
    // ---- end of game data record tables

    // ---- Language and translations
    // The translation table: MD5 digest (32 lowercase hex digits) of a
    // Russian source text to its translation.
    const std::map<std::string, std::string>& getTranslation() const;
    void setTranslation(std::map<std::string, std::string> table);
    // When set, localized resource paths use it instead of the locale
    // language.
    const std::optional<std::string>& languageOverride() const;
    void setLanguageOverride(std::optional<std::string> language);
    // The locale language chosen at launch.
    const std::string& localeLanguage() const;
    void setLocaleLanguage(const std::string& language);
    // ---- end of language and translations

    // ---- Farms, party roles and named constants
    const AmfLongMap<Farm>& getFarms() const;
    const AmfLongMap<FarmResource>& getFarmResources() const;
    const AmfLongMap<FarmTool>& getFarmTools() const;
    const AmfLongMap<FarmBot>& getFarmBots() const;
    // Area id -> the bot templates of the static table "areaBots" there.
    using AreaBotsIndex = std::map<int32_t, std::set<int32_t>>;
    const AreaBotsIndex& getAreaBotsIndex() const;
    // The static table "enum": group -> constant name -> value.
    const AmfMap<AmfMap<int32_t>>& getEnum() const;
    const AmfLongMap<PartyRole>& getPartyRoles() const;
    // An empty record until the static tables have been loaded.
    const SeaportSettings& getSeaportSettings() const;

    void setFarms(AmfLongMap<Farm> table);
    void setFarmResources(AmfLongMap<FarmResource> table);
    void setFarmTools(AmfLongMap<FarmTool> table);
    void setFarmBots(AmfLongMap<FarmBot> table);
    void setAreaBotsIndex(AreaBotsIndex index);
    void setEnum(AmfMap<AmfMap<int32_t>> table);
    void setPartyRoles(AmfLongMap<PartyRole> table);
    void setSeaportSettings(SeaportSettings record);

    // A named constant of "enum"; 0 when the group or the name is missing.
    int32_t getEnumValue(const std::string& group, const std::string& name) const;
    // Appends copies of the bots that can appear at the point (not hunter-only,
    // living in the point's area, of the point's farm and point type), then
    // orders the whole list by quality, then id.
    void getFarmBotsOfFarmPoint(const FarmPoint& point, std::vector<FarmBot>& bots) const;
    // ---- end of farms, party roles and named constants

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

    struct ExpressionData;
    std::unique_ptr<ExpressionData> expressionData_;

    struct RecordTables;
    std::unique_ptr<RecordTables> recordTables_;

    struct LanguageData;
    std::unique_ptr<LanguageData> languageData_;

    // Made on first use so that the block stays apart from the constructor.
    struct FarmData;
    mutable std::unique_ptr<FarmData> farmData_;
    FarmData& farmData() const;
};

// Closes the text input of the focused field when the field lets go of it.
void hideKeyboard();
