#pragma once

#include "data/AmfRecord.h"

// A link between two areas of a location (static table "areaLinks"). The
// member "areObjAlt" fills both areObjAlt and areObjAlt2.
#define AREA_LINK_PROPERTIES(P)                                              \
    P(0, "id", int32_t, id, Id)                                              \
    P(1, "order", int32_t, order, Order)                                     \
    P(2, "fromId", int32_t, fromId, FromId)                                  \
    P(3, "toId", int32_t, toId, ToId)                                        \
    P(4, "cost", int32_t, cost, Cost)                                        \
    P(5, "agilAmount", int32_t, agilAmount, AgilAmount)                      \
    P(6, "npcId", int32_t, npcId, NpcId)                                     \
    P(7, "actionId", int32_t, actionId, ActionId)                            \
    P(8, "kind", int32_t, kind, Kind)                                        \
    P(9, "houseId", int32_t, houseId, HouseId)                               \
    P(10, "subAreaId", int32_t, subAreaId, SubAreaId)                        \
    P(11, "miniGameId", int32_t, miniGameId, MiniGameId)                     \
    P(12, "actionDuration", int32_t, actionDuration, ActionDuration)         \
    P(13, "noConfirm", bool, noConfirm, NoConfirm)                           \
    P(14, "areaLinkConfirmationId", int32_t, areaLinkConfirmationId,         \
      AreaLinkConfirmationId)                                                \
    P(15, "clanChest", bool, clanChest, ClanChest)                           \
    P(16, "visibleFromDistance", bool, visibleFromDistance,                  \
      VisibleFromDistance)                                                   \
    P(17, "attrId", int32_t, attrId, AttrId)                                 \
    P(18, "gardenBed", bool, gardenBed, GardenBed)                           \
    P(19, "eventId", int32_t, eventId, EventId)                              \
    P(20, "title", std::string, title, Title)                                \
    P(21, "areaObjBtnTitle", std::string, areaObjBtnTitle, AreaObjBtnTitle)  \
    P(22, "areObjAlt", std::string, areObjAlt, AreObjAlt)                    \
    P(23, "confirmText", std::string, confirmText, ConfirmText)              \
    P(24, "group", std::string, group, Group)                                \
    P(25, "locIcon", std::string, locIcon, LocIcon)                          \
    P(26, "clientData", std::string, clientData, ClientData)                 \
    P(27, "areObjAlt", std::string, areObjAlt2, AreObjAlt2)                  \
    P(28, "component", std::string, component, Component)                    \
    P(29, "locationFilter", std::string, locationFilter, LocationFilter)     \
    P(30, "shipRoute", std::string, shipRoute, ShipRoute)                    \
    P(31, "reverseRoute", bool, reverseRoute, ReverseRoute)

class AreaLink {
    AMF_PROPERTY_CLASS(AreaLink, AREA_LINK_PROPERTIES)
};
AMF_RECORD_READER(AreaLink, readAreaLink)
