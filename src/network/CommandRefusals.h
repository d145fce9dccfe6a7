#pragma once

#include <functional>
#include <string>
#include <unordered_set>

// The commands the send path refuses locally while the player's state forbids
// them. Exact, case-sensitive names; built once on first use, read-only
// after.
using CommandSet = std::unordered_set<std::string>;

// While a timed user action runs.
const CommandSet& blockedCommandsDuringAction();
// While the player is in prison.
const CommandSet& blockedCommandsInPrison();
// While the player has any punishment.
const CommandSet& blockedCommandsPunished();
// While the player is in an unfinished fight.
const CommandSet& blockedCommandsInFight();

bool isCommandBlocked(const CommandSet& set, const std::string& name);

// What the refusal check reads of the session: the player model and the
// fight install the source at start; without one nothing is refused.
struct CommandBlockState {
    bool timedActionRunning = false;
    bool inPrison = false;
    bool punished = false;
    bool inUnfinishedFight = false;
};
void setCommandBlockStateSource(std::function<CommandBlockState()> source);
CommandBlockState commandBlockState();
