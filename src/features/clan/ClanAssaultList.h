#pragma once

#include "core/EventListener.h"
#include "data/AmfLongMap.h"
#include "data/Assault.h"
#include "data/BaseUser.h"

#include <functional>

// The clan assaults on offer against a shown player, as the clan-attack
// section of the attack dialog asks for them: the list request names no
// target and is answered as Evt::AssaultReply; only the reply carrying this
// request's seq is taken, and it ends the wait.
class ClanAssaultList : public EventListener {
public:
    // Subscribes to the reply, then sends the list request. onListed runs
    // when the own reply has filled the assaults.
    ClanAssaultList(const BaseUser& user, std::function<void()> onListed);
    ~ClanAssaultList() override;
    ClanAssaultList(const ClanAssaultList&) = delete;
    ClanAssaultList& operator=(const ClanAssaultList&) = delete;

    // Starts the assault against the shown player.
    void start(int32_t assaultId) const;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    // The list request's seq; -1 when it was not sent, and then no reply is
    // ever taken.
    int32_t seq = 0;
    BaseUser user;
    AmfLongMap<Assault> assaults;

private:
    std::function<void()> onListed_;
};
