// Account, chat and action events of the player: gags, chat messages from
// ignored senders, punishments, complaints, server notifications, calendar
// changes, the timed user action with its busy overlay, action dialogs, heal
// and instance invitations.

#include "player/UserVO.h"

#include "app/Locale.h"
#include "core/MarkupEscape.h"
#include "core/Model.h"
#include "core/SafeFormat.h"
#include "data/ChatMessage.h"
#include "data/IdEvents.h"
#include "data/Notification.h"
#include "data/QueueRequest.h"
#include "data/RecordEvents.h"
#include "data/World.h"
#include "core/AlertRequest.h"
#include "network/VeskuServer.h"
#include "player/ChatPanelRequests.h"
#include "player/PunishmentPanelRequests.h"
#include "player/ServerNotificationRequests.h"
#include "protocol/BaseEvent.h"
#include "protocol/DragonEvents.h"
#include "protocol/PunishmentData.h"
#include "protocol/TrackingEvents.h"
#include "protocol/WorldEvents.h"
#include "resources/StringUtils.h"

#include <ctime>

void UserVO::writeGagLine(bool set, const std::string& reason)
{
    const int32_t channel = ChatPanelRequests::currentTabChannel();
    if (channel <= 0)
        return;
    std::string text =
        set ? safeFormat(localizeText("На Вас наложили Заклинание тишины на %s"),
                         formatTimeInterval(gag.period(), false, 2))
            : localizeText("С Вас снято Заклинание тишины, Вы снова можете общаться в чате.");
    // The reason is a moderator's own text: it enters the chat markup as
    // written.
    if (!reason.empty())
        text += " " + localizeText("Причина") + ": " + escapeMarkup(reason);
    auto message = std::make_shared<ChatMessage>();
    message->setMsg(text);
    message->setMsgTime(double(std::time(nullptr)));
    message->setSystem("SYSTEM");
    message->setChannel(channel);
    ChatPanelRequests::addMessage(message);
}

// The codes of the account, chat and action events; false for the others.
bool UserVO::applyAccountEvent(const std::shared_ptr<BaseEvent>& event)
{
    Model* model = Model::instance();
    const BaseEvent* raw = event.get();
    switch (static_cast<ServerEventCode>(event->code)) {
    case ServerEventCode::DropDragonBuff:
        if (const auto* e = dynamic_cast<const DropDragonBuff*>(raw))
            dragon.removeBuff(e->getId());
        return true;
    case ServerEventCode::HealRequested:
        if (auto e = std::dynamic_pointer_cast<HealRequested>(event))
            ServerNotificationRequests::showHealRequest(e);
        return true;
    case ServerEventCode::QueueRequest:
        if (auto e = std::dynamic_pointer_cast<QueueRequest>(event))
            ServerNotificationRequests::showInstanceRequest(e);
        return true;
    case ServerEventCode::PunishmentInfo:
        if (dynamic_cast<const PunishmentInfoEvent*>(raw)) {
            // Stored as the punishment records the send path and the
            // queries read (their type is the field "type").
            punishments.clear();
            const core::Amf* list = event->data.isArray() ? event->data.find("punishments") : nullptr;
            if (list) {
                for (const auto& entry : readAmfLongMap<PunishmentData>(*list))
                    punishments[entry.first] = entry.second.amfRecord();
            }
            PunishmentPanelRequests::updatePunishmentPanel();
            model->queueEvent(Evt::PunishmentInfo);
        }
        return true;
    case ServerEventCode::GagSet:
        if (const auto* e = dynamic_cast<const GagSetEvent*>(raw)) {
            gag = static_cast<const GagSet&>(*e);
            writeGagLine(true, gag.reason());
        }
        return true;
    case ServerEventCode::GagUnset:
        if (const auto* e = dynamic_cast<const GagUnsetEvent*>(raw)) {
            gag = GagSet();
            writeGagLine(false, e->reason());
        }
        return true;
    case ServerEventCode::ChatMessage:
        if (auto e = std::dynamic_pointer_cast<ChatMessage>(event)) {
            if (ignoreList.count(e->getFrom()))
                return true;
            EventParams params;
            params["chatMessage"] = e;
            model->queueEvent(Evt::ChatMessage, params);
        }
        return true;
    case ServerEventCode::Complaint:
        if (const auto* e = dynamic_cast<const Complaint*>(raw)) {
            const ComplaintData& complaint = e->getRecord();
            if (complaints.count(complaint.key()))
                return true;
            ComplaintData stored = complaint;
            stored.set<ComplaintData::Field::complaintTime>(getServerTime());
            complaints.emplace(complaint.key(), std::move(stored));
            model->queueEvent(Evt::Complaint);
        }
        return true;
    case ServerEventCode::Notification:
        if (auto e = std::dynamic_pointer_cast<NotificationEvent>(event)) {
            const auto& table = World::instance().getNotifications();
            const auto tpl = table.find(e->notificationId());
            if (tpl == table.end())
                return true;
            if (tpl->second.type() == "quest" && globalSettings.isArray()) {
                const core::Amf* hide = globalSettings.find("hideQuestNote");
                if (hide && hide->isBool() && hide->toBool())
                    return true;
            }
            ServerNotificationRequests::showServerNotification(e);
        }
        return true;
    case ServerEventCode::CalendarDiff:
        if (const auto* e = dynamic_cast<const CalendarDiffEvent*>(raw)) {
            for (const auto& entry : e->calendarIn()) {
                const auto known = calendar.find(entry.first);
                if (known != calendar.end())
                    known->second = entry.second;
            }
            for (const auto& entry : e->calendarOut())
                calendar.erase(entry.first);
            model->queueEvent(Evt::CalendarDiff);
        }
        return true;
    case ServerEventCode::UserAction:
        if (const auto* e = dynamic_cast<const UserActionEvent*>(raw)) {
            const Action& action = e->action();
            timedActionRunning = action.getActive();
            if (timedActionRunning)
                Vesku::Network::showTimedLoader(action.getTitle(), action.getUserInterrupt(),
                                                action.getFinishTime());
            else
                Vesku::Network::hideLoader();
        }
        return true;
    case ServerEventCode::ActionDialog:
        if (const auto* e = dynamic_cast<const ActionDialogEvent*>(raw)) {
            EventParams params;
            params["data"] = e->dialog();
            model->queueEvent(Evt::ActionDialog, params);
        }
        return true;
    default:
        return false;
    }
}
