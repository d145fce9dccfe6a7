#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/AmfLongMap.h"
#include "data/AmfMap.h"
#include "data/ExpressionTableRecords.h"

class BotTpl;
class ClientColor;
class Look;
class LookGroup;
class ItemTpl;
class UserVO;

// The root object of the game: owns the static data store and the session's
// models, and runs the per-frame step. Reached only through instance().
class World {
public:
    static World& instance();

    // The per-frame step, with the frame's time in seconds.
    void update(float dt);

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
};
