#pragma once

#include <map>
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

class ClientColor;
class ItemTpl;
class UserVO;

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

    // ---- Named text colours
    // The static table "clientColors": colour name -> its record; empty until
    // the static tables have been loaded.
    const AmfMap<ClientColor>& getClientColors() const;
    void setClientColors(AmfMap<ClientColor> table);
    // ---- end of named text colours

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

    World(const World&) = delete;
    World& operator=(const World&) = delete;

private:
    World();
    ~World();

    struct Data;
    std::unique_ptr<Data> data_;

    struct ExpressionData;
    std::unique_ptr<ExpressionData> expressionData_;

    struct ColorData;
    std::unique_ptr<ColorData> colorData_;

    struct LanguageData;
    std::unique_ptr<LanguageData> languageData_;
};
