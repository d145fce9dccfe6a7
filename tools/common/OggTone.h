#pragma once

#include <cstdint>
#include <vector>

// An Ogg Vorbis file (22050 Hz, mono) holding a sine tone of the given pitch
// and length with a short attack and release; the Ogg stream's serial number
// is given so that the same input gives the same bytes. Empty when the
// encoder refuses.
std::vector<uint8_t> encodeOggTone(int serial, float freq, int ms);
