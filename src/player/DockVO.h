#pragma once

#include "core/EventListener.h"
#include "data/AmfLongMap.h"
#include "data/ShipInviteData.h"
#include "player/ShipDetectedVO.h"
#include "player/ShipVO.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class BaseEvent;

using DockShips = std::map<std::string, ShipVO>;
using DockInvites = std::map<std::string, ShipInviteData>;
using DetectedShips = std::map<int32_t, ShipDetectedVO>;

// The dock of the player's clan: the dock record, its ships, the open
// invitations aboard a ship (by ship id) and the foreign ships the detector
// has found (by id). The server's dock and ship events change it; windows
// read it. It also keeps the seq of the player's pending "declineShipInvite";
// the reply carrying that seq ends the invitation.
#define DOCK_VO_PROPERTIES(P)                                          \
    P(0, "id", int32_t, id, Id)                                        \
    P(1, "dockTplId", int32_t, dockTplId, DockTplId)                   \
    P(2, "state", int32_t, state, State)                               \
    P(3, "stateStart", double, stateStart, StateStart)                 \
    P(4, "stateFinish", double, stateFinish, StateFinish)              \
    P(5, "parkedShipId", std::string, parkedShipId, ParkedShipId)      \
    P(6, "", DockShips, ships, Ships)                                  \
    P(7, "", DockInvites, invites, Invites)                            \
    P(8, "", DetectedShips, detectedShips, DetectedShips)

class DockVO : public EventListener {
public:
    DOCK_VO_PROPERTIES(AMF_PROPERTY_ACCESSORS_)

    // Applies one dock or ship server event (codes 205 to 218) and queues
    // the matching Model event; anything else, or an event whose class does
    // not match its code, is ignored.
    void applyServerEvent(const std::shared_ptr<BaseEvent>& event);

    // The state differs from "Idle" of the seaport settings' "dockStates";
    // without that name the dock is never busy.
    bool isBusy() const;
    // Seconds until a building dock is built, or until the parked ship of a
    // busy dock is done (from its pause time while paused); 0 otherwise and
    // never below 0.
    double getRemainingTime() const;
    // The sections the dock's ships take, by their templates' kinds.
    int32_t getUsedSections() const;
    int32_t getMaxSections() const;
    // The player leads a ship crew whose idle ship is in this dock and whose
    // party template has room for another member.
    bool canInviteToCrew() const;

    // Sends "declineShipInvite" {"shipId"} and follows its reply: the reply
    // with the command's seq and a true status removes the invitation and
    // queues Evt::ShipInvite without parameters. A refused send (-1) follows
    // nothing. Returns the seq. A second decline replaces the first.
    int32_t declineInvite(const std::string& shipId);
    // The pending decline's seq (-1 when none) and ship id.
    int32_t getPendingSeq() const { return pendingSeq; }
    const std::string& getPendingShipId() const { return pendingShipId; }

    // Back to an empty dock, leaving every subscription.
    void reset();

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

private:
    void setStateSpan(int32_t state, double start, double finish, const std::string& parkedShipId);
    void clearPending();

    int32_t pendingSeq = -1;
    std::string pendingShipId;
    DOCK_VO_PROPERTIES(AMF_PROPERTY_MEMBER_)
};

// The invitation record of a "shipInvite" event: ship id, area, clan, title.
ShipInviteData makeShipInviteData(const ShipInviteData& event);
