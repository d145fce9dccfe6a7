#include "player/ChatLine.h"

#include "app/Locale.h"
#include "core/HtmlColor.h"
#include "core/MarkupEscape.h"
#include "core/NamedColors.h"
#include "data/BaseUser.h"
#include "data/ChatChannel.h"
#include "data/ChatMessage.h"
#include "data/Settings.h"
#include "data/World.h"
#include "player/UserVO.h"
#include "resources/StringUtils.h"

namespace chatline_detail {

constexpr int32_t PrivateChannel = 1;
constexpr int32_t OwnNickColour = 0x003800;
constexpr int32_t HeavenColour = 0x7E3B30;

std::string userColour(int32_t colour) { return colorToString(colour, 1); }

std::string namedColour(const char* name)
{
    const cocos2d::ccColor3B& c = getNamedColor(name);
    return userColour((int32_t(c.r) << 16) | (int32_t(c.g) << 8) | int32_t(c.b));
}

// The nick of a recipient text "nick" or "nick:...".
std::string namePart(const std::string& value) { return value.substr(0, value.find(':')); }

std::string userItem(const char* tag, const std::string& nick, const std::string& colour)
{
    return std::string("{") + tag + " " + escapeMarkupArgument(nick) + ",0," + colour + "}";
}

const std::string& ownNick() { return World::instance().getUser().nick; }

} // namespace chatline_detail

std::string buildRecipientList(const AmfLongMap<std::string>& to, bool isPrivate)
{
    using namespace chatline_detail;
    const std::string& nick = ownNick();
    std::string out;
    for (const auto& entry : to) {
        if (!out.empty())
            out += ", ";
        const std::string name = namePart(entry.second);
        if (isPrivate)
            out += userItem("privateuser", name, namedColour("red"));
        else if (name == nick)
            out += userItem("user", name, userColour(OwnNickColour));
        else
            out += userItem("user", name, namedColour(!entry.second.empty() && entry.second.back() == '1' ? "sadar"
                                                                                                       : "valor"));
    }
    return out;
}

std::string buildChatLine(const std::shared_ptr<ChatMessage>& message, std::set<std::string>& partners,
                          bool& isPrivate)
{
    using namespace chatline_detail;
    isPrivate = false;
    if (!message)
        return std::string();
    ChatMessage& m = *message;
    const std::string& nick = ownNick();
    const bool system = !m.getSystem().empty();
    isPrivate = m.getChannel() == PrivateChannel && !system;
    const bool fromMe = m.getFrom() == nick;
    bool addressedToMe = isPrivate;
    if (!isPrivate && !system) {
        for (const auto& entry : m.getTo()) {
            if (namePart(entry.second) == nick)
                addressedToMe = true;
        }
    }
    if (addressedToMe && !fromMe)
        partners.insert(m.getFrom());
    if (addressedToMe || fromMe) {
        for (const auto& entry : m.getTo()) {
            std::string name = namePart(entry.second);
            if (name != nick)
                partners.insert(std::move(name));
        }
    }

    const std::string kindColour = userColour(m.getKind() == 1 ? 0x7E3B30 : 0x42567D);
    std::string line;
    if (isPrivate) {
        line = userItem("privateuser", m.getFrom(), namedColour("red"));
    } else if (fromMe) {
        line = userItem("user", m.getFrom(), userColour(OwnNickColour));
    } else if (!system) {
        line = userItem("user", m.getFrom(), kindColour);
    } else {
        line = "<b>" + userItem("user", m.getFrom(), kindColour) + "</b>";
        if (m.getFrom().empty())
            line += "<b>{sys " + escapeMarkupArgument(localizeText("Глас Небесный")) + "," +
                    userColour(HeavenColour) + "}</b>";
    }
    if (!m.getTo().empty())
        line += " \u00BB <b>" + buildRecipientList(m.getTo(), isPrivate) + "</b>";
    line += ": ";

    const auto& channels = World::instance().getChatChannels();
    const auto row = channels.find(m.getChannel());
    std::string colour = row == channels.end() ? std::string("#000000") : row->second.textColor();
    bool bold = false;
    const std::string& msg = m.getMsg();
    if (msg.compare(0, 2, "*#") == 0) {
        colour = msg.substr(1, 7);
        std::string rest = msg.size() > 8 ? msg.substr(8) : std::string();
        m.setMsg(trim(rest));
        bold = true;
    } else if (!msg.empty() && msg[0] == '*') {
        m.setRed(true);
        std::string rest = msg.substr(1);
        m.setMsg(trim(rest));
        bold = true;
    }
    if (m.getRed())
        colour = "#EE0000";
    std::string body = system ? m.getMsg() : escapeMarkup(m.getMsg());
    if (m.getNotice()) {
        body = "<b>" + body + "</b>";
        colour = "#B10000";
    } else if (bold) {
        body = "<b>" + body + "</b>";
    }
    uint32_t value = 0;
    parseColor(value, colour);
    line += "<font color=" + colorToHashString(int32_t(value)) + ">" + body + "</font>";
    return line;
}

bool hasBigFlagIcon(const BaseUser& player)
{
    for (const auto& entry : World::instance().getSettings().flagmanChatColors()) {
        if (entry.second == player.chatColor())
            return true;
    }
    return false;
}
