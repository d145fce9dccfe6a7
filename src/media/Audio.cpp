#include "media/Audio.h"

#include "engine/CCFileUtils.h"
#include "media/MusicPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace {

constexpr int kMixChannels = 8;

struct PlayingSound {
    Mix_Chunk* chunk = nullptr;
    int channel = -1;
};

struct AudioState {
    bool opened = false;
    bool unavailable = false;
    float soundVolume = 1.0f;
    uint32_t nextSoundId = 1;
    // Touched by the mixer's channel-finished callback too, under its lock.
    std::map<uint32_t, PlayingSound> playing;
    // Chunks of finished effects, freed on the main thread: the mixer still
    // reads a chunk after its callback returns.
    std::vector<Mix_Chunk*> finished;
};

// Never destroyed: the mixer's thread may still call back while the program
// exits.
AudioState& audio()
{
    static AudioState* state = new AudioState;
    return *state;
}

// The mixer calls this with its audio lock held when an effect ends or is
// halted; the chunk it played is freed later on the main thread.
void onChannelFinished(int channel)
{
    auto& a = audio();
    for (auto it = a.playing.begin(); it != a.playing.end(); ++it) {
        if (it->second.channel == channel) {
            a.finished.push_back(it->second.chunk);
            a.playing.erase(it);
            return;
        }
    }
}

// Frees the chunks of effects that have finished (main thread).
void freeFinishedChunks()
{
    std::vector<Mix_Chunk*> chunks;
    SDL_LockAudio();
    chunks.swap(audio().finished);
    SDL_UnlockAudio();
    for (Mix_Chunk* chunk : chunks)
        Mix_FreeChunk(chunk);
}

} // namespace

void openAudio()
{
    AudioState& a = audio();
    if (a.opened)
        return;
    a.opened = true;
    a.unavailable = false;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        a.unavailable = true;
        return;
    }
    Mix_AllocateChannels(kMixChannels);
    Mix_ChannelFinished(onChannelFinished);
}

bool audioUnavailable()
{
    return audio().unavailable;
}

float soundVolume()
{
    return audio().soundVolume;
}

void setSoundVolume(float level)
{
    audio().soundVolume = level;
    openAudio();
    if (audio().unavailable)
        return;
    int v = int(audio().soundVolume * 128.0f);
    v = std::clamp(v, 0, 128);
    Mix_Volume(-1, v);
}

uint32_t playSound(const std::string& name)
{
    if (audio().soundVolume <= 0.0f || name.empty())
        return 0;
    std::string file = "sounds/" + name;
    if (name.find(".ogg") == std::string::npos)
        file += ".ogg";
    const std::string path = cocos2d::fullPathForFilename(file);
    openAudio();
    // At most a few effects start together; the frame step lets the count
    // decay.
    MusicPlayer& limiter = MusicPlayer::instance();
    if (!limiter.mayStartEffect())
        return 0;
    const uint32_t id = playSoundFile(path);
    if (id)
        limiter.effectStarted();
    return id;
}

uint32_t playSoundFile(const std::string& path)
{
    AudioState& a = audio();
    if (!a.opened || a.unavailable || path.empty())
        return 0;
    freeFinishedChunks();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        return 0;
    SDL_LockAudio();
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        SDL_UnlockAudio();
        Mix_FreeChunk(chunk);
        return 0;
    }
    const uint32_t id = a.nextSoundId++;
    a.playing[id] = PlayingSound{chunk, channel};
    SDL_UnlockAudio();
    return id;
}

size_t playingSoundCount()
{
    if (audio().opened && !audio().unavailable)
        freeFinishedChunks();
    SDL_LockAudio();
    const size_t n = audio().playing.size();
    SDL_UnlockAudio();
    return n;
}
