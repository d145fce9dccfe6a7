#pragma once

// Hands the network layer what it asks of the models above it: the session
// state that a reset clears (fight commands, fight, tutorial step, sea fight,
// in that order) and the player's state that refuses commands locally.
// World installs them once, when it is made.
void installSessionHooks();
