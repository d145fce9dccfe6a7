#pragma once

#include <cstdint>

// The default input channel of a chat tab with that channel mask: the first
// "chatChannels" record in key order that the player may use now, that is
// not the private channel "user", not hidden in the settings and whose "bit"
// lies wholly inside the mask. 0 when none matches or the mask is 0.
int32_t pickInputChannel(int32_t mask);
