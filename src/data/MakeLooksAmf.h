#pragma once

#include "core/Amf.h"

class BotTpl;

// Builds the appearance object of a bot template in the form the character
// views read: "looks" (slot id -> look id, undefined when the template has
// none), "hairColor" (text) and "skinTint" (int).
void makeLooksAmf(core::Amf& out, const BotTpl& tpl);
