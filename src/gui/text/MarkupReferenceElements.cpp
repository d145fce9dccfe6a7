#include "core/NamedColors.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/MarkupElements.h"
#include "gui/widgets/GUILazySprite.h"
#include "player/UserVO.h"
#include "resources/StringUtils.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace markup_reference_detail {

// A record's "title", whichever getter its type has; empty when it has none.
template <class T>
auto titleOf(const T& record, int) -> decltype(std::string(record.title()))
{
    return record.title();
}
template <class T>
auto titleOf(const T& record, long) -> decltype(std::string(record.getTitle()))
{
    return record.getTitle();
}
template <class T>
std::string titleOf(const T&, ...)
{
    return std::string();
}

template <class Table>
bool rowTitle(const Table& table, int32_t id, std::string& out)
{
    const auto it = table.find(id);
    if (it == table.end())
        return false;
    out = titleOf(it->second, 0);
    return true;
}

// The title of element id of the named static table; false when the name is
// not one of the tables an "obj" element may name or the row is missing.
bool objectTitle(const std::string& name, int32_t id, std::string& out)
{
    const World& w = World::instance();
    if (name == "reputationRanks")
        return rowTitle(w.getReputationRanks().ranks, id, out);
#define TARVENOR_OBJ_TABLE(key, Getter)        \
    if (name == key)                          \
        return rowTitle(w.get##Getter(), id, out);
    TARVENOR_OBJ_TABLE("tasks", Tasks)
    TARVENOR_OBJ_TABLE("areas", Areas)
    TARVENOR_OBJ_TABLE("ranks", Ranks)
    TARVENOR_OBJ_TABLE("levels", Levels)
    TARVENOR_OBJ_TABLE("ranks2", Ranks2)
    TARVENOR_OBJ_TABLE("spells", Spells)
    TARVENOR_OBJ_TABLE("botTpls", BotTpls)
    TARVENOR_OBJ_TABLE("itemTpls", ItemTpls)
    TARVENOR_OBJ_TABLE("dmgTypes", DmgTypes)
    TARVENOR_OBJ_TABLE("taskGoals", TaskGoals)
    TARVENOR_OBJ_TABLE("areaLinks", AreaLinks)
    TARVENOR_OBJ_TABLE("stands", Stands)
    TARVENOR_OBJ_TABLE("itemKinds", ItemKinds)
    TARVENOR_OBJ_TABLE("itemSubtypes", ItemSubtypes)
    TARVENOR_OBJ_TABLE("itemTypes", ItemTypes)
    TARVENOR_OBJ_TABLE("itemCategories", ItemCategories)
    TARVENOR_OBJ_TABLE("skillGroups", SkillGroups)
    TARVENOR_OBJ_TABLE("queueTpls", QueueTpls)
    TARVENOR_OBJ_TABLE("personalSpells", PersonalSpells)
    TARVENOR_OBJ_TABLE("spellGroups", SpellGroups)
    TARVENOR_OBJ_TABLE("taskTypes", TaskTypes)
    TARVENOR_OBJ_TABLE("npcs", Npcs)
    TARVENOR_OBJ_TABLE("areaObjects", AreaObjects)
    TARVENOR_OBJ_TABLE("qualities", Qualities)
    TARVENOR_OBJ_TABLE("events", Events)
    TARVENOR_OBJ_TABLE("eventGroups", EventGroups)
    TARVENOR_OBJ_TABLE("eventCounters", EventCounters)
    TARVENOR_OBJ_TABLE("trends", Trends)
    TARVENOR_OBJ_TABLE("reputations", Reputations)
    TARVENOR_OBJ_TABLE("repairTypes", RepairTypes)
    TARVENOR_OBJ_TABLE("collections", Collections)
    TARVENOR_OBJ_TABLE("collectionTypes", CollectionTypes)
    TARVENOR_OBJ_TABLE("queueTeams", QueueTeams)
    TARVENOR_OBJ_TABLE("mountTpls", MountTpls)
    TARVENOR_OBJ_TABLE("npcItemGroups", NpcItemGroups)
    TARVENOR_OBJ_TABLE("profs", Profs)
    TARVENOR_OBJ_TABLE("recipes", Recipes)
    TARVENOR_OBJ_TABLE("recipeGroups", RecipeGroups)
    TARVENOR_OBJ_TABLE("subareas", Subareas)
    TARVENOR_OBJ_TABLE("itemGroups", ItemGroups)
    TARVENOR_OBJ_TABLE("moneyTypes", MoneyTypes)
    TARVENOR_OBJ_TABLE("farmPointGroups", FarmPointGroups)
    TARVENOR_OBJ_TABLE("farmPointTypes", FarmPointTypes)
    TARVENOR_OBJ_TABLE("kinds", Kinds)
    TARVENOR_OBJ_TABLE("houses", Houses)
    TARVENOR_OBJ_TABLE("helpParts", HelpParts)
    TARVENOR_OBJ_TABLE("helpChapters", HelpChapters)
    TARVENOR_OBJ_TABLE("helpSections", HelpSections)
    TARVENOR_OBJ_TABLE("punishmentTypes", PunishmentTypes)
    TARVENOR_OBJ_TABLE("partyDropModes", PartyDropModes)
    TARVENOR_OBJ_TABLE("giftTpls", GiftTpls)
    TARVENOR_OBJ_TABLE("instanceTpls", InstanceTpls)
#undef TARVENOR_OBJ_TABLE
    return false;
}

// Ids of a keyed map ordered by a key of their rows, then by id; ids without
// a row come last, by id.
template <class Table, class Key>
std::vector<int32_t> orderedIds(const AmfLongMap<int32_t>& ids, const Table& table, Key key)
{
    std::vector<int32_t> out;
    for (const auto& entry : ids)
        out.push_back(entry.first);
    std::stable_sort(out.begin(), out.end(), [&](int32_t a, int32_t b) {
        const auto ia = table.find(a), ib = table.find(b);
        const bool ha = ia != table.end(), hb = ib != table.end();
        if (ha != hb)
            return ha;
        if (!ha)
            return a < b;
        const auto ka = key(ia->second), kb = key(ib->second);
        if (ka != kb)
            return ka < kb;
        return a < b;
    });
    return out;
}

// The windows a "module" element may link to: those the link router opens
// by tag.
bool isModuleTag(const std::string& tag)
{
    static const char* const tags[] = {"bank", "helpInfo", "store", "collection", "auction"};
    return std::find_if(std::begin(tags), std::end(tags), [&](const char* t) { return tag == t; }) != std::end(tags);
}

bool iconElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args,
                 const std::function<std::string(int32_t)>& lookup)
{
    const std::string path = lookup(markup::argInt(args, 0));
    if (path.empty())
        return false;
    view.appendIcon(frame, path);
    return true;
}

template <class Table, class Get>
std::string iconOf(const Table& table, int32_t id, Get get)
{
    const auto it = table.find(id);
    return it == table.end() ? std::string() : std::string(get(it->second));
}

} // namespace markup_reference_detail

namespace markup {

bool imgElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    if (args.empty())
        return false;
    const ChatPicture* picture = World::instance().getChatPicture(args[0].c_str());
    if (!picture)
        return false;
    auto box = GUIFrame::createWithSize(picture->width(), picture->height());
    box->addWidget(GUILazySprite::create(picture->urlMobile(), 0.0f), 0, 0.0f);
    view.appendInlineWidget(frame, box);
    const std::string& tip = arg(args, 1);
    const std::string& address = arg(args, 2);
    if (!tip.empty() || !address.empty()) {
        EventParams alt{{"type", std::string("text")}, {"text", tip}};
        view.addLink(RichTextLink(box, EventParams{{"tag", std::string("link")}, {"url", address}, {"altdata", alt}}));
    }
    return true;
}

bool helpImgElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    if (args.empty())
        return false;
    const auto& pictures = World::instance().getHelpPictures();
    const auto it = pictures.find(args[0]);
    if (it == pictures.end())
        return false;
    auto box = GUIFrame::create();
    box->init_construct();
    box->setAutoHeight(true);
    box->setAutoWidth(true);
    box->setLayout(FrameLayout::Horizontal, 0);
    box->addWidget(GUILazySprite::create(it->second.url(), 0.0f), 0, 0.0f);
    view.appendInlineWidget(frame, box);
    return true;
}

bool moduleElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    const std::string& source = arg(args, 0);
    const std::string terminators = ",{}<>\n";
    auto value = [&](const char* key) { return trimmed(extractTagValue(source, key, terminators)); };
    const std::string tag = value("moduleId:");
    const std::string subtype = value("subtypeId:");
    const std::string kind = value("kindId:");
    const std::string text = value("text:");
    const std::string color = value("color:");
    const cocos2d::ccColor3B colour = color.empty() ? view.currentStyle().color : parseColorText(color);
    const TextStyle style = boldStyle(view, colour);
    if (!markup_reference_detail::isModuleTag(tag)) {
        view.layoutInStyle(frame, style, text);
        return true;
    }
    view.addLinkedText(frame, style, text,
                       EventParams{{"tag", tag}, {"subtypeId", subtype}, {"kindId", kind}});
    return true;
}

bool selfNickElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs&)
{
    const std::string nick = World::instance().getUser().nick;
    view.addLinkedText(frame, boldCopy(view, getNamedColor("link")), nick,
                       EventParams{{"tag", std::string("userinfo")}, {"nick", nick}});
    return true;
}

bool achievElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    using namespace markup_reference_detail;
    if (args.empty())
        return false;
    const World& world = World::instance();
    const auto& achievements = world.getAchievements();
    const auto it = achievements.find(argInt(args, 0));
    if (it == achievements.end())
        return false;
    const Achievement& row = it->second;
    std::string description = row.description();
    if (!row.chained()) {
        const auto& tasks = world.getTasks();
        for (int32_t id : orderedIds(row.tasksIds(), tasks, [](const Task& t) { return t.level(); })) {
            const auto task = tasks.find(id);
            if (task != tasks.end())
                description += "\n<b>" + task->second.title() + "</b>";
        }
        for (int32_t id :
             orderedIds(row.subAchievementsIds(), achievements, [](const Achievement& a) { return a.order(); })) {
            const auto sub = achievements.find(id);
            if (sub != achievements.end())
                description += "\n<b>" + sub->second.title() + "</b>";
        }
    }
    EventParams custom{{"icon", row.picture()},         {"title", row.title()},   {"description", description},
                       {"reward", row.impactDescription()}, {"stars", row.score()}, {"id", row.id()}};
    EventParams alt{{"type", std::string("simpleCell")}, {"customData", custom}};
    view.addLinkedText(frame, boldStyle(view, getNamedColor("title")), row.title(),
                       EventParams{{"tag", std::string("achievement")}, {"achievId", row.id()}, {"altdata", alt}});
    return true;
}

bool objElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    if (args.empty())
        return true;
    const std::string name = trimmed(args[0]);
    const int32_t id = argInt(args, 1);
    std::string text;
    if (!markup_reference_detail::objectTitle(name, id, text))
        text = "InvalidTemplate: " + name;
    view.addLinkedText(frame, boldStyle(view, {0, 0, 0}), text,
                       EventParams{{"tag", std::string("obj")}, {"tplId", name}, {"elementId", id}});
    return true;
}

bool bankElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs&)
{
    view.addLinkedText(frame, boldStyle(view, {255, 0, 0}), "BANK", EventParams{{"tag", std::string("bank")}});
    return true;
}

// Shows what the element is; the reader's stored settings are not touched
// by a text anyone can write.
bool clearElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    if (arg(args, 0) == "cd")
        tokenizeMarkup(view, frame, "clear custom data");
    return true;
}

bool repIconElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    return markup_reference_detail::iconElement(view, frame, args, [](int32_t id) {
        return markup_reference_detail::iconOf(World::instance().getReputations(), id,
                                               [](const Reputation& r) -> const std::string& { return r.infoPicture(); });
    });
}

bool rankIconElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    return markup_reference_detail::iconElement(view, frame, args, [](int32_t id) {
        return markup_reference_detail::iconOf(World::instance().getRanks(), id,
                                               [](const Rank& r) -> const std::string& { return r.bigIcon(); });
    });
}

bool rank2IconElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    return markup_reference_detail::iconElement(view, frame, args, [](int32_t id) {
        return markup_reference_detail::iconOf(World::instance().getRanks2(), id,
                                               [](const Rank2& r) -> const std::string& { return r.bigIcon(); });
    });
}

bool queueIconElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    return markup_reference_detail::iconElement(view, frame, args, [](int32_t id) {
        return markup_reference_detail::iconOf(World::instance().getQueueTpls(), id,
                                               [](const QueueTpl& q) -> const std::string& { return q.thumbnail(); });
    });
}

bool shipElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    if (args.size() >= 2)
        view.layoutInStyle(frame, boldStyle(view, getNamedColor("standart")), args[0]);
    return true;
}

bool repElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    if (args.empty())
        return true;
    const World& world = World::instance();
    const auto rep = world.getReputations().find(strictInt(args[0]));
    if (rep == world.getReputations().end())
        return true;
    if (args.size() == 1) {
        view.layoutInStyle(frame, boldStyle(view, getNamedColor("standart")), rep->second.title());
        return true;
    }
    const auto& ranks = world.getReputationRanks().ranks;
    const auto rank = ranks.find(strictInt(args[1]));
    cocos2d::ccColor3B color;
    if (rank == ranks.end() || !qualityColor(rank->second.quality(), color))
        return true;
    view.layoutInStyle(frame, boldStyle(view, color), rep->second.title() + "(" + rank->second.title() + ")");
    return true;
}

bool repRankElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    if (args.empty())
        return true;
    const auto& ranks = World::instance().getReputationRanks().ranks;
    const auto rank = ranks.find(strictInt(args[0]));
    cocos2d::ccColor3B color;
    if (rank == ranks.end() || !qualityColor(rank->second.quality(), color))
        return true;
    view.layoutInStyle(frame, boldStyle(view, color), rank->second.title());
    return true;
}

bool rankElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    std::string title;
    if (!args.empty() && markup_reference_detail::rowTitle(World::instance().getRanks(), strictInt(args[0]), title))
        view.layoutInStyle(frame, boldStyle(view, {0, 0, 0}), title);
    return true;
}

bool rank2Element(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    std::string title;
    if (!args.empty() && markup_reference_detail::rowTitle(World::instance().getRanks2(), strictInt(args[0]), title))
        view.layoutInStyle(frame, boldStyle(view, {0, 0, 0}), title);
    return true;
}

} // namespace markup
