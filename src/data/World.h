#pragma once

#include <map>
#include <set>
#include <vector>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "data/AmfLongMap.h"
#include "data/AmfMap.h"
#include "core/EventListener.h"
#include "data/StaticTableList.h"
#include "engine/CCTouch.h"

namespace cocos2d {
class CCNode;
}
namespace core {
class Amf;
}

class LoadController;
class LoadViewInterface;
class LogRecordsProvider;
class ParticlesEffects;
struct WorldData;
class UserVO;
class MainGUI;
class ConnectionKeeper;
class MainWindowView;
class MP_Device_WRAP;
namespace Modules {
namespace Log {
class Window;
}
} // namespace Modules
struct ItemSourceInfo;
struct RecommendedStoreItem;

// The root object of the game: owns the static data store and the session's
// models, and runs the per-frame step. Reached only through instance().
class World : public EventListener {
public:
    static World& instance();

    // The enter reply (server code 190) becomes Evt::EnterReply (276) with
    // "event", the push "newLogin" Evt::NewLogin (275), both queued for the
    // next frame; Evt::PlayEffect plays ("state" "play" with "name", "loop",
    // "x", "y", "scale") or removes (any other "state") an effect on the
    // particles layer.
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    // One frame of the client, with the frame's time in seconds: hands over
    // what other threads and deferred work left for the main thread, ticks
    // the process-wide players and queues, then moves the phase machine
    // (launch, logo, login screen, data load, entering, in game) on.
    void update(float dt);

    // The phase machine: 0 start, 1 logo, 2 waiting for the login screen,
    // 3 login screen, 4 entering, 5 in game.
    int32_t loginPhase() const;
    // Builds the missing children of the root layer and switches the main
    // window: load-login after the launch, login after a log-out.
    void createMainGui();
    // Returns the client to the logged-out state and shows the login screen.
    void resetSession();

    // --- The engine's root layer (stored by the application's launch) ---
    void setRootLayer(std::shared_ptr<cocos2d::CCNode> layer);
    const std::shared_ptr<cocos2d::CCNode>& rootLayer() const;

    // --- The keeper of the game connection (one per world session) --------
    void setConnectionKeeper(std::unique_ptr<ConnectionKeeper> keeper);
    ConnectionKeeper* connectionKeeper() const;
    // Deletes the keeper and leaves the slot empty.
    void deleteConnectionKeeper();

    // --- Pointer input from the root layer ---------------------------------
    // Each remembers the pointer (the first touch of a non-empty set; the
    // wheel never moves it), offers the input to the main window, and the
    // three touch operations announce the set on Model (349, 350, 351)
    // whether or not a widget took it, an empty set included.
    void onTouchesBegan(const cocos2d::CCTouchSet& touches);
    void onTouchesMoved(const cocos2d::CCTouchSet& touches);
    void onTouchesEnded(const cocos2d::CCTouchSet& touches);
    void onMouseMoved(const cocos2d::CCTouchPtr& touch);
    void onMouseWheel(const cocos2d::CCTouchPtr& touch);
    // The last pointer position in window pixels after the director's
    // orientation transform, double-density surfaces counted; (0, 0) at start.
    const cocos2d::CCPoint& lastTouchLocation() const;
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
    // The translation file read at start for the language: the cached copy
    // the translation list names for it, else the shipped file of the
    // language ("en"'s for a language without one); empty when neither is
    // there.
    static std::string translationFileAtStart(const std::string& language);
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

    // ---- The load pipeline
    // The configuration document of the data load: undefined until the
    // configuration step stores it. Reading a member through the mutable
    // reference creates it, as address builders expect.
    core::Amf& getConfig();
    void setConfig(core::Amf config);
    // The server's time-zone offset in seconds and its language map, both
    // from the configuration's "settings".
    int32_t getTimezoneOffset() const;
    void setTimezoneOffset(int32_t seconds);
    const AmfMap<std::string>& getConfigLangs() const;
    void setConfigLangs(AmfMap<std::string> langs);
    // The game-entry hold: while set, the end of the data load does not enter
    // the game (the version check keeps it for its update dialog).
    bool enterOnHold() const;
    void setEnterOnHold(bool hold);
    // Whether the data load should bring the promotional video first.
    bool promoVideoWanted() const;
    // The launch's pipeline (atlases) and the log-in's data load; each
    // replaces and releases the one held before.
    const std::shared_ptr<LoadController>& startupLoader() const;
    void setStartupLoader(std::shared_ptr<LoadController> loader);
    const std::shared_ptr<LoadController>& dataLoader() const;
    void setDataLoader(std::shared_ptr<LoadController> loader);
    // The log-in's data load, started by the login screen after a granted
    // enter.
    void onLoginButton();
    // The page that shows the log-in's data load (held weakly); the next
    // onLoginButton hands it to the load controller.
    void setLoginLoadView(const std::shared_ptr<LoadViewInterface>& view);
    // Whether the particle files were queued (once per run).
    bool particlesQueued() const;
    // The language of the locale atlas that the log-in's load replaced;
    // cleared again by the enter sequence.
    const std::optional<std::string>& previousLocaleAtlasLang() const;
    // ---- end of the load pipeline

    // ---- Queries over the static data (data/WorldConstants.cpp,
    // data/WorldStoreOffers.cpp, data/WorldRoutes.cpp, data/WorldIntroVideos.cpp)
    // Named constants: the first name in byte order with the value, "" when
    // none; values 0 when the group or name is missing. getEnumValue reads
    // the group "dragonformSlotMask" from the dragon form settings.
    std::string getEnumName(const std::string& group, int32_t value) const;
    int32_t getFightConstValue(const std::string& group, const std::string& name) const;
    std::string getFightConstName(const std::string& group, int32_t value) const;
    std::string getClanConstName(const std::string& group, int32_t value) const;
    std::string getLogActCodeName(int32_t value) const;
    // Small finders; null when nothing matches.
    const ChatChannel* getChatChannelByName(const std::string& name) const;
    const Socnet* getSocnetByCode(const std::string& code) const;
    const Smile* getSmileById(int32_t id) const;
    const Slot* getSlotByMask(int32_t mask) const;
    const Slot* getSlotByDragonMask(int32_t mask) const;
    const Slot* getSlotByMountMask(int32_t mask) const;
    const Slot* getSlotByShipMask(int32_t mask) const;
    const Slot* getSlotByDragonFormMask(int32_t mask) const;
    // The slots whose mask holds every bit of the item's, ascending by mask
    // (every masked slot for 0).
    std::vector<const Slot*> getSlotsByMask(int32_t itemSlotMask) const;
    std::unordered_set<int32_t> getCollectionsWithItem(int32_t itemTplId) const;
    std::unordered_set<int32_t> getCollectionsWithTargetItem(int32_t itemTplId) const;
    // Appends the group's points, then orders the whole list by resource
    // quality, resource template title, point id.
    void getFarmPointsOfGroup(int32_t groupId, std::vector<const FarmPoint*>& points) const;
    void getFarmSeedsOfFarmPoint(const FarmPoint* point, std::vector<const FarmSeed*>& seeds) const;
    void getFarmImprovesOfFarmPoint(const FarmPoint* point, std::vector<const FarmImprove*>& improves) const;
    // Ascending "order", counters of equal order by id.
    std::vector<const EventCounter*> getEventCountersOfEvent(int32_t eventId) const;
    bool hasItemUpgrade(int32_t itemTplId) const;
    // Sets the menu button's level to 0 in place until the table is stored
    // again.
    void unlockMenuButton(const std::string& key);

    // Store offers and item advice. Conditions are tested on the player
    // model; an absent one holds, a present one fails only at exactly 0.
    std::vector<const NpcItem*> getNpcItemsForItem(int32_t itemTplId, int32_t npcId) const;
    bool isNpcItemVisible(const NpcItem* offer) const;
    // False with the condition's message in `reason` when the offer may not
    // be bought; `reason` untouched otherwise.
    bool canBuyNpcItem(const NpcItem* offer, std::string& reason) const;
    const NpcItem* findNpcItem(int32_t npcId, int32_t itemTplId) const;
    bool isItemInGlobalStore(int32_t itemTplId) const;
    const NpcItem* getGlobalStoreNpcItem(int32_t itemTplId, bool onlyVisible) const;
    bool isGlobalStoreItemBuyable(int32_t itemTplId) const;
    std::vector<const Recipe*> getRecipesForItem(int32_t itemTplId) const;
    bool isItemCraftable(const ItemTpl& itemTpl) const;
    ItemSourceInfo getItemSourceInfo(int32_t itemTplId) const;
    std::vector<RecommendedStoreItem> getRecommendedStoreItems(const std::vector<const Slot*>& slots) const;
    // The NPCs selling the template, one entry per offer (its pack's offers
    // after its own); none for quest items.
    std::vector<const Npc*> findNpcOffersForItemTpl(const ItemTpl& itemTpl, bool shopsOnly,
                                                    bool excludeGlobalStore) const;
    // Builds the per-NPC offer index over "npcItems" (emptied first).
    void buildOffersIndex();
    // The game screen's mount and ship views; null until it exists.
    void setMainWindowView(const MainWindowView* view);
    const MainWindowView* getMainWindowView() const { return mainWindowView_; }

    // Area routes: the total weight of the cheapest route by link cost or
    // agility (0 without a route or from an area to itself; saturates at
    // 2147483647) and its links in travel order.
    int32_t findAreaPathByCost(int32_t fromAreaId, int32_t toAreaId, int32_t playerKind,
                               std::vector<int32_t>& path) const;
    int32_t findAreaPathByAgility(int32_t fromAreaId, int32_t toAreaId, int32_t playerKind,
                                  std::vector<int32_t>& path) const;
    std::vector<const AreaLink*> getAreaLinksFrom(int32_t areaId) const;
    void getAreaLinksTo(int32_t areaId, std::vector<AreaLink>& links) const;

    // Empties the session's derived indexes (offers, slot templates, slots
    // by mask, area bots, area link graph): World's session reset calls it.
    void resetStaticDataIndexes();
    // ---- end of queries over the static data

    // ---- Language
    // When set, localized resource paths use it instead of the locale
    // language.
    const std::optional<std::string>& languageOverride() const;
    void setLanguageOverride(std::optional<std::string> language);
    // The language of the loaded locale atlas (the launch loads the locale
    // language's; a log-in under another language loads that one's).
    const std::string& localeLanguage() const;
    void setLocaleLanguage(const std::string& language);
    // ---- end of language

    // ---- The game screen: the one main window, absent before it is made
    const std::shared_ptr<MainGUI>& getMainGui() const;
    void setMainGui(std::shared_ptr<MainGUI> gui);
    // The node that hosts the effects of Evt::PlayEffect; made by the first
    // createMainGui. The setter replaces it; its caller adds the new layer to
    // a parent and subscribes it to Evt::EffectState.
    const std::shared_ptr<ParticlesEffects>& particlesLayer() const;
    void setParticlesLayer(std::shared_ptr<ParticlesEffects> layer);
    // The log records collected for the in-game log window.
    const std::shared_ptr<LogRecordsProvider>& logRecords() const;
    // The in-game log window, made by the first createMainGui; it is offered
    // every pointer input before the main window.
    const std::shared_ptr<Modules::Log::Window>& logWindow() const;
    void setLogWindow(std::shared_ptr<Modules::Log::Window> window);
    // The particle kit's render device, stored by the launch; World's
    // destructor lets it release its graphics resources.
    void setParticleDevice(std::unique_ptr<MP_Device_WRAP> device);
    MP_Device_WRAP* particleDevice() const;

    World(const World&) = delete;
    World& operator=(const World&) = delete;

private:
    World();
    ~World() override;

    struct Data;
    std::unique_ptr<Data> data_;

    void runPhaseMachine(float dt);
    void runFinishedLoaders();
    void runEnterSequence();
    // The start video node over the root layer (first createMainGui only).
    void showStartVideoNode();
    void resetPaymentProducts();
    void loadTranslationAtStart();
    void updateTranslationList(const std::string& source);
    // Empties the main window's slot, then lets the window go.
    void releaseMainGui();

    // Work a table's setter does after storing it (data/WorldConstants.cpp,
    // data/WorldRoutes.cpp, data/WorldIntroVideos.cpp, data/WorldStoreOffers.cpp);
    // nothing for the other tables.
    template <class Table>
    void tableStored(const Table&)
    {
    }
    void tableStored(const AmfLongMap<AreaBot>& table);
    void tableStored(const AmfLongMap<AreaLink>& table);
    void tableStored(const AmfLongMap<IntroVideo>& table);
    void tableStored(const AmfLongMap<NpcItem>& table);
    void tableStored(const AmfLongMap<Recipe>& table);
    void tableStored(const AmfLongMap<RecomendedItem>& table);
    void tableStored(const AmfLongMap<DoubleHandUpgrade>& table);
    void tableStored(const AmfLongMap<ItemTpl>& table);
    void tableStored(const AmfLongMap<Npc>& table);
    void tableStored(const Settings& table);
    void tableStored(const AmfLongMap<Slot>& table);
    const MainWindowView* mainWindowView_ = nullptr;

    // The static tables (data/WorldData.h).
    std::unique_ptr<WorldData> tables_;

    struct LanguageData;
    std::unique_ptr<LanguageData> languageData_;

    std::unique_ptr<UserVO> user_;
};

// Closes the text input of the focused field when the field lets go of it.
void hideKeyboard();
