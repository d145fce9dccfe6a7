#pragma once

#include <cstdint>
#include <string>

// Opens the audio device for the mixer once per process; later calls do
// nothing. A machine without sound plays nothing.
void openAudio();
// Whether the device could not be opened (every sound operation then does
// nothing).
bool audioUnavailable();

// The sound-effect volume chosen by the player, 0 to 1 (0: effects off).
float soundVolume();
void setSoundVolume(float level);

// Plays "sounds/" + name (+ ".ogg") from the application's resources; the id
// of the playing effect, 0 when nothing plays (also while the music player's
// effect limiter holds effects back).
uint32_t playSound(const std::string& name);
// Loads a sound file and plays it once on the first free channel.
uint32_t playSoundFile(const std::string& path);
// Effects still playing.
size_t playingSoundCount();
