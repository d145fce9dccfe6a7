#include "app/GuiScale.h"
#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/ClanEmblem.h"
#include "data/ItemTpl.h"
#include "data/TemplateCollection.h"
#include "data/World.h"
#include "features/clan/LevelIndicator.h"
#include "gui/text/GUICustomRichTextView.h"
#include "core/MarkupEscape.h"
#include "gui/text/MarkupElements.h"
#include "gui/widgets/GUISprite.h"
#include "gui/widgets/GUITimePeriod.h"

namespace markup_link_detail {

const cocos2d::ccColor3B kLinkBlue{0x16, 0x33, 0x84};

TextStyle centredCopy(const GUICustomRichTextView& view)
{
    TextStyle style = view.currentStyle();
    style.verticalAlignment = 0;
    return style;
}

} // namespace markup_link_detail

namespace markup {

bool infoElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    const int32_t part = argInt(args, 0);
    const int32_t chapter = argInt(args, 1);
    view.pushStyle(boldCopy(view, markup_link_detail::kLinkBlue));
    auto icon = GUISprite::create("static/data/gui/icons/info.png");
    icon->setScale(guiScale * 1.2f);
    WidgetList list = view.appendInlineWidget(frame, icon);
    list = mergeWidgetLists(tokenizeMarkup(view, frame, localizeText("Инфо")), list);
    view.popStyle();
    view.linkWidgets(list, EventParams{{"tag", std::string("helpInfo")}, {"partId", part}, {"chapterId", chapter}});
    return true;
}

bool linkElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    const cocos2d::ccColor3B color =
        args.size() >= 3 ? parseColorText(args[2]) : markup_link_detail::kLinkBlue;
    view.addLinkedText(frame, boldCopy(view, color), arg(args, 0),
                       EventParams{{"tag", std::string("link")}, {"url", stripMarkupLiterals(arg(args, 1))}});
    return true;
}

bool periodElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    view.appendWidget(frame, GUITimePeriod::create(boldCopy(view), argInt(args, 0)));
    return true;
}

bool partyElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    const std::string leader = args.empty() ? localizeText("Морок") : args[0];
    // The leader's nick is a player's text: it shows as written.
    WidgetList list = view.layoutInStyle(frame, boldCopy(view, {0, 0, 0}),
                                         safeFormat(localizeText("Группа во главе с %s"), escapeMarkup(leader)));
    if (!args.empty())
        view.linkWidgets(list, EventParams{{"tag", std::string("user")}, {"nick", leader}});
    return true;
}

bool clanElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    if (args.empty())
        return true;
    if (args.size() >= 4) {
        const auto& emblems = World::instance().getClanEmblems();
        const auto it = emblems.find(argInt(args, 3));
        if (it != emblems.end()) {
            view.pushStyle(markup_link_detail::centredCopy(view));
            view.appendIcon(frame, it->second.icon());
            view.popStyle();
        }
    }
    if (args.size() < 2)
        return true;
    const char* colorName = args.size() >= 3 ? (args[2] == "1" ? "sadar" : "valor") : "standart";
    view.layoutInStyle(frame, boldCopy(view, getNamedColor(colorName)), args[0]);
    const int32_t level = argInt(args, 1);
    if (level >= 1) {
        view.pushStyle(markup_link_detail::centredCopy(view));
        view.appendInlineWidget(frame, std::make_shared<LevelIndicator>(level));
        view.popStyle();
    }
    return true;
}

bool collectionElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    if (args.empty())
        return false;
    const World& world = World::instance();
    const int32_t id = argInt(args, 0);
    const auto collection = world.getCollections().find(id);
    if (collection == world.getCollections().end())
        return false;
    const auto tpl = world.getItemTpls().find(collection->second.targetItem());
    if (tpl == world.getItemTpls().end())
        return false;
    const std::string& text = args.size() >= 2 ? args[1] : tpl->second.title();
    cocos2d::ccColor3B color = getNamedColor("title");
    qualityColor(tpl->second.quality(), color);
    EventParams alt{{"type", std::string("cell")}, {"itemTplId", tpl->second.id()}};
    view.addLinkedText(frame, boldStyle(view, color), text,
                       EventParams{{"tag", std::string("collection")}, {"collectionId", id}, {"altdata", alt}});
    return true;
}

} // namespace markup
