#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/BgTpl.h"
#include "data/BotTpl.h"
#include "data/Url.h"
#include "data/World.h"
#include "gui/text/GUICustomRichTextView.h"
#include "core/MarkupEscape.h"
#include "gui/text/MarkupElements.h"
#include "gui/widgets/PrivateMsgArrow.h"
#include "player/UserVO.h"
#include "resources/StringUtils.h"

#include <set>

namespace markup_player_detail {

// Ids and keys that may stand in a web address: letters, digits, "_", "-".
bool isPlainKey(const std::string& text)
{
    if (text.empty())
        return false;
    for (unsigned char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-'))
            return false;
    return true;
}

// The colour of a nick: a kind digit ("1" or "2") gives the colour of the
// sadar or the other kind, any other text is read as a colour.
cocos2d::ccColor3B nickColor(const MarkupArgs& args)
{
    if (args.size() < 3)
        return {0, 0, 0};
    std::string text = markup::trimmed(args[2]);
    if (text == "1" || text == "2")
        text = markup::argInt(args, 2) == World::instance().getEnumValue("kind", "sadar") ? "0xA40001" : "0x385D83";
    return markup::parseColorText(text);
}

bool nickElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args,
                 const char* tag, bool ownNickClickable)
{
    // A nick is a player's text: it comes escaped and shows as written.
    const std::string nick = stripMarkupLiterals(markup::arg(args, 0));
    WidgetList list = view.layoutInStyle(frame, markup::boldCopy(view, nickColor(args)), escapeMarkup(nick));
    if (!ownNickClickable && nick == World::instance().getUser().nick)
        return true;
    view.linkWidgets(list, EventParams{{"tag", std::string(tag)}, {"nick", nick}});
    return true;
}

bool arrowElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args,
                  bool isPrivate)
{
    std::set<std::string> nicks;
    for (const std::string& a : args)
        if (!a.empty())
            nicks.insert(a);
    auto arrow = PrivateMsgArrow::create(nicks, isPrivate);
    view.appendWidget(frame, arrow);
    view.addLink(RichTextLink(arrow, EventParams{{"tag", std::string("users")}, {"nicks", nicks}, {"private", isPrivate}}));
    return true;
}

} // namespace markup_player_detail

namespace markup {

bool sysElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    if (args.empty())
        return true;
    TextStyle style = boldCopy(view);
    if (args.size() >= 2)
        style.color = parseColorText(trimmed(args[1]));
    view.layoutInStyle(frame, style, args[0]);
    return true;
}

bool eventElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    if (args.size() < 2)
        return true;
    std::string text;
    if (args.size() == 3 && toUpper(trimmed(args[2])) == "CLANWAR") {
        text = args[1];
    } else if (args.size() <= 3) {
        const auto& bgs = World::instance().getBgTpls();
        const auto it = bgs.find(argInt(args, 1));
        text = it != bgs.end() ? it->second.title() : localizeText("Сражение не найдено");
    }
    WidgetList list = view.layoutInStyle(frame, boldCopy(view, {0, 0, 0}), text);
    if (markup_player_detail::isPlainKey(args[0]))
        view.linkWidgets(list, EventParams{{"tag", std::string("event")}, {"url", args[0]}});
    return true;
}

bool invisElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs&)
{
    view.layoutInStyle(frame, boldStyle(view, getNamedColor("standart")), localizeText("Морок"));
    return true;
}

bool botInfoElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    const World& world = World::instance();
    const auto& bots = world.getBotTpls();
    const auto it = bots.find(argInt(args, 0));
    if (it == bots.end())
        return true;
    const BotTpl& bot = it->second;
    WidgetList list = view.layoutInStyle(frame, boldStyle(view, getNamedColor("red")),
                                         safeFormat("%s [%ld]", arg(args, 1), long(bot.level())));
    std::string address;
    const Url* url = world.getUrl("botInfo");
    if (url && url->url().find("%s") != std::string::npos) {
        address = safeFormat(url->url(), bot.id());
    } else {
        const std::string host = addressHost(currentInfoDomain());
        if (!host.empty())
            address = "https://" + host + "/library/monsters/";
    }
    if (!address.empty())
        view.linkWidgets(list, EventParams{{"tag", std::string("link")}, {"url", address}});
    return true;
}

bool botElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    const auto& bots = World::instance().getBotTpls();
    const auto it = bots.find(argInt(args, 0));
    if (it != bots.end())
        view.layoutInStyle(frame, boldStyle(view, getNamedColor("standart")),
                           safeFormat("%s [%ld]", it->second.title(), long(it->second.level())));
    return true;
}

bool fightElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    const std::string& fightId = arg(args, 0);
    WidgetList list = view.layoutInStyle(frame, boldCopy(view, getNamedColor("standart")), arg(args, 1));
    if (markup_player_detail::isPlainKey(fightId))
        view.linkWidgets(list, EventParams{{"tag", std::string("fight")}, {"fightId", fightId}});
    return true;
}

bool userInfoElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    const std::string nick = stripMarkupLiterals(arg(args, 0));
    WidgetList list = view.layoutInStyle(frame, boldCopy(view, getNamedColor("link")), escapeMarkup(nick));
    view.linkWidgets(list, EventParams{{"tag", std::string("userinfo")}, {"nick", nick}});
    return true;
}

bool userMenuElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    return markup_player_detail::nickElement(view, frame, args, "usermenu", true);
}

bool userElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    return markup_player_detail::nickElement(view, frame, args, "user", false);
}

bool privateUserElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    return markup_player_detail::nickElement(view, frame, args, "privateuser", false);
}

bool usersElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    return markup_player_detail::arrowElement(view, frame, args, false);
}

bool privateUsersElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    return markup_player_detail::arrowElement(view, frame, args, true);
}

} // namespace markup
