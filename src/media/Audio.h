#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Music and sound effects over the mixer: one device opened once per
// process, one music track at a time with a one-second fade-out when it
// changes, and up to 8 effects mixed at once. The state lives in
// MusicPlayer; everything here runs on the main thread except
// onChannelFinished, which the mixer calls from its own thread too.

// Opens the device on the first call of the process; later calls return at
// once. A failed opening is not retried: every audio operation then does
// nothing.
void openAudio();
bool audioUnavailable();

// Starts the track now when the music is idle; while a track plays it
// starts the fade-out and keeps this one pending (the latest pending track
// wins). Nothing happens with the music volume at 0 or an empty path.
void playMusicFile(const std::string& path, bool loop);
// Stops the music at once and forgets the pending track.
void stopMusic();
// Forgets the pending track; a playing track starts fading out.
void fadeOutMusic();
// The per-frame step: frees the chunks of finished effects, moves the music
// state, runs the fade, starts the pending track when the music is idle and
// lets the effect start counter decay.
void updateAudio(float dt);

// Volumes from 0 to 1 (NaN and values outside are clamped); 0 silences what
// plays and refuses new starts of that kind.
void setMusicVolume(float level);
void setSoundVolume(float level);
float soundVolume();
float musicVolume();

// Halts every effect, frees every chunk and resets the start counter.
void stopSounds();
// Plays "sounds/" + name (+ ".ogg" unless the name holds ".ogg") from the
// application's resources; the effect's id, 0 when nothing plays.
uint32_t playSound(const std::string& name);
// Loads a sound file whole and plays it once on the first free channel; 0
// when it cannot be decoded or every channel plays.
uint32_t playSoundFile(const std::string& path);
// The mixer's channel-finished callback: records the channel for the next
// frame step, which frees the effect's chunk.
void onChannelFinished(int channel);

// Effects that have started and whose chunks are not freed yet.
size_t playingSoundCount();
