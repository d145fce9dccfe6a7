#include "screens/main/GameHooks.h"

#include "app/Locale.h"
#include "core/EventParams.h"
#include "data/Smile.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "features/notifications/ActionPointer.h"
#include "features/quests/TutorialManager.h"
#include "features/tooltips/GUIAltManager.h"
#include "gui/core/GuiHost.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/MarkupElements.h"
#include "gui/widgets/GUIMoney.h"
#include "gui/widgets/GUISprite.h"
#include "media/Audio.h"
#include "network/VeskuServer.h"
#include "resources/ResourceManager.h"
#include "resources/URI.h"
#include "screens/main/MainGUI.h"

namespace {

// The game screen as the toolkit's host. Every call looks the main window
// and the world up when it is made, so the host is valid before the main
// window exists and after it has gone.
class GameGuiHost : public GuiHost {
public:
    std::shared_ptr<GUIFrame> mainWindow() override { return World::instance().getMainGui(); }

    bool fightScreen() override
    {
        const auto& gui = World::instance().getMainGui();
        return gui && gui->getState() == MainGUI::StateFight;
    }

    bool locationScreenState(const EventParams& params) override
    {
        return getAnyValue<MainGUI::State>(params, "state", MainGUI::StateTearDown) == MainGUI::StateLocation;
    }

    int32_t showTooltip(GUIWidget* widget, const EventParams& data) override
    {
        const auto& gui = World::instance().getMainGui();
        if (!gui)
            return 0;
        const auto& alt = gui->getTooltipManager();
        if (!alt)
            return 0;
        gui->bringChildToFront(alt);
        return alt->showAlt(widget, data);
    }

    void hideTooltip(int32_t id) override
    {
        const auto& gui = World::instance().getMainGui();
        if (!gui)
            return;
        if (const auto& alt = gui->getTooltipManager())
            alt->hideAlt(id);
    }

    bool tutorialStepReady(const std::string& step) override
    {
        return TutorialManager::instance().checkStepConditions(step);
    }

    bool tutorialStepShown(const std::string& step) override { return isTutorialShown(step); }

    void showTutorial(const std::string& key, bool fromHelp) override
    {
        TutorialManager::instance().showTutorial(key, fromHelp);
    }

    bool hasClientTutorial(const std::string& key) override
    {
        return World::instance().getClientTutorial(key) != nullptr;
    }

    void readPicture(const std::string& path) override
    {
        ResourceManager::instance().readFile(path, ResourceManager::needBytes());
    }

    void playSound(const std::string& name) override
    {
        if (soundVolume() > 0.0f)
            ::playSound(name);
    }

    bool showNumpad(const std::string& kind, const std::string& title, const std::string& picture, int32_t value,
                    int32_t maximum, float x, float y) override
    {
        const auto& gui = World::instance().getMainGui();
        if (!gui)
            return false;
        gui->showNumpad(kind, title, picture, value, maximum, cocos2d::CCPoint(x, y));
        return true;
    }

    bool openItemInfo(const EventParams& params) override
    {
        const auto& gui = World::instance().getMainGui();
        if (!gui)
            return false;
        gui->openItemInfo(params);
        return true;
    }

    std::shared_ptr<GUIWidget> createMoney(int32_t amount, bool real) override
    {
        auto money = GUIMoney::create(false, false, nullptr);
        if (real)
            money->setReal(amount);
        else
            money->setMoney(amount, true);
        return money;
    }

    std::shared_ptr<GUIFrame> createActionPointer(int32_t direction, float scale, const std::string& icon,
                                                  bool animated) override
    {
        auto pointer = ActionPointer::create(direction, scale);
        pointer->getIcon()->setImage(icon, false);
        pointer->animated = animated;
        return pointer;
    }

    int32_t itemKindGroupId(int32_t itemTplId) override
    {
        const World& world = World::instance();
        const auto& tpls = world.getItemTpls();
        const auto tpl = tpls.find(itemTplId);
        if (tpl == tpls.end())
            return 0;
        const auto& kinds = world.getItemKinds();
        const auto kind = kinds.find(tpl->second.kindId());
        return kind == kinds.end() ? 0 : kind->second.groupId();
    }

    bool findSmiley(const std::string& token, Smiley& out) override
    {
        const auto& smiles = World::instance().getSmiles();
        const auto it = smiles.find(token);
        if (it == smiles.end())
            return false;
        out.picture = it->second.pictureMobile();
        out.title = it->second.title();
        out.code = it->second.code();
        return true;
    }

    bool layoutMarkupElement(GUICustomRichTextView& view, const std::shared_ptr<GUIFrame>& frame,
                             const std::string& name, const std::vector<std::string>& args) override
    {
        const MarkupHandler handler = findMarkupHandler(name);
        return handler && handler(view, frame, args);
    }
};

GameGuiHost& gameGuiHost()
{
    static GameGuiHost host;
    return host;
}

} // namespace

void installGameHooks()
{
    setGuiHost(&gameGuiHost());
    LocaleSource locale;
    locale.languageOverride = [] { return World::instance().languageOverride(); };
    locale.translation = [](const std::string& digest) -> const std::string* {
        const auto& table = World::instance().getTranslation();
        const auto it = table.find(digest);
        return it == table.end() ? nullptr : &it->second;
    };
    setLocaleSource(std::move(locale));
    setEntryRecordSource([]() -> const core::Amf* {
        return VeskuServer::exists() ? &VeskuServer::instance().entryRecord : nullptr;
    });
}

void clearGameHooks()
{
    setGuiHost(nullptr);
    setLocaleSource(LocaleSource());
    setEntryRecordSource(nullptr);
}
