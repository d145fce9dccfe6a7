#pragma once

#include "data/BaseUser.h"
#include "data/HeroFarmPoint.h"
#include "data/PunishmentTpl.h"
#include "protocol/EventClassMacros.h"
#include "protocol/GagSet.h"
#include "protocol/GagUnset.h"
#include "protocol/UserTracking.h"

// Followed players, farm points, punishments, chat gags and notifications.

PROTOCOL_VALUE_EVENT_CLASS(UserTrackingUpdatedEvent, UserTrackingUpdated, UserTracking, tracking,
                           setTracking, readUserTracking)

#define USER_TRACKING_FINISHED_FIELDS(F) F(0, "nick", std::string, nick)
PROTOCOL_RECORD_EVENT_CLASS(UserTrackingFinishedEvent, UserTrackingFinished, USER_TRACKING_FINISHED_FIELDS)

// A farm point and its id. The id is the plain integer value of "id": a
// missing one gives 0, the record is read from the other members all the same.
#define PROTOCOL_FARM_POINT_EVENT_CLASS(Class, Code)                           \
    class Class : public BaseEvent {                                          \
    public:                                                                   \
        explicit Class(const core::Amf& message)                              \
            : BaseEvent(message, toInt(ServerEventCode::Code))                \
        {                                                                     \
            setId(message["id"].toInt());                                     \
            setFarmPoint(readHeroFarmPoint(message));                         \
        }                                                                     \
        virtual int32_t id() const { return id_; }                            \
        virtual void setId(int32_t value) { id_ = value; }                    \
        virtual const HeroFarmPoint& farmPoint() const { return farmPoint_; } \
        virtual void setFarmPoint(const HeroFarmPoint& value)                 \
        {                                                                     \
            if (&value != &farmPoint_)                                        \
                farmPoint_ = value;                                           \
        }                                                                     \
                                                                              \
    private:                                                                  \
        int32_t id_ = 0;                                                      \
        HeroFarmPoint farmPoint_;                                             \
    };

PROTOCOL_FARM_POINT_EVENT_CLASS(FarmPointUpdatedEvent, FarmPointUpdated)
PROTOCOL_FARM_POINT_EVENT_CLASS(AreaFarmPointUpdatedEvent, AreaFarmPointUpdated)

#define AREA_FARM_POINTS_INFO_FIELDS(F) F(0, "farmPoints", AmfLongMap<HeroFarmPoint>, farmPoints)
PROTOCOL_RECORD_EVENT_CLASS(AreaFarmPointsInfoEvent, AreaFarmPointsInfo, AREA_FARM_POINTS_INFO_FIELDS)

#define FARM_POINT_ATTACKED_FIELDS(F)                     \
    F(0, "id", int32_t, id)                               \
    F(1, "pretender", BaseUser, pretender)
PROTOCOL_RECORD_EVENT_CLASS(FarmPointAttackedEvent, FarmPointAttacked, FARM_POINT_ATTACKED_FIELDS)

#define PUNISHMENT_INFO_FIELDS(F) F(0, "punishments", AmfLongMap<PunishmentTpl>, punishments)
PROTOCOL_RECORD_EVENT_CLASS(PunishmentInfoEvent, PunishmentInfo, PUNISHMENT_INFO_FIELDS)

// A chat gag set or lifted: the event is its own payload record.
class GagSetEvent : public BaseEvent, public GagSet {
public:
    explicit GagSetEvent(const core::Amf& message)
        : BaseEvent(message, toInt(ServerEventCode::GagSet)), GagSet(GagSet::fromAmf(message)) {}
};

class GagUnsetEvent : public BaseEvent, public GagUnset {
public:
    explicit GagUnsetEvent(const core::Amf& message)
        : BaseEvent(message, toInt(ServerEventCode::GagUnset)), GagUnset(GagUnset::fromAmf(message)) {}
};

#define NOTIFICATION_FIELDS(F)                            \
    F(0, "notificationId", int32_t, notificationId)       \
    F(1, "description", std::string, description)
PROTOCOL_RECORD_EVENT_CLASS(NotificationEvent, Notification, NOTIFICATION_FIELDS)
