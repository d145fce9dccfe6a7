#include "media/Audio.h"

#include "engine/CCFileUtils.h"
#include "media/MusicPlayer.h"

#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>
#include <mutex>

namespace {

constexpr int kAudioChannels = 8;

struct MixerSound {
    Mix_Chunk* chunk = nullptr;
    int32_t channel = -1;
};

// The mixer layer. Main thread only: the channel-finished callback never
// touches it.
struct MixerLayer {
    bool audioOpened = false;
    bool audioUnavailable = false;
    Mix_Music* currentMusic = nullptr;
    // Effects that started and whose chunks are not freed yet; each entry
    // owns its chunk.
    std::map<uint32_t, MixerSound> playingSounds;
    uint32_t nextSoundId = 1;
};

// Never destroyed: the mixer's thread may still run while the program exits.
MixerLayer& mixerLayer()
{
    static MixerLayer* layer = new MixerLayer;
    return *layer;
}

// Channels whose effects finished, appended by the mixer's callback (on its
// own thread, or inside Mix_PlayChannel and Mix_HaltChannel on the main
// thread) and taken by the main thread. Between two takings at most the 8
// channels finish by themselves and 8 more are halted, so the list never
// fills; were it full, the number would be dropped and the chunk freed by
// the next stopSounds.
struct FinishedChannels {
    std::mutex mutex;
    std::array<int32_t, 64> channels{};
    size_t count = 0;
};

FinishedChannels& finishedChannels()
{
    static FinishedChannels* list = new FinishedChannels;
    return *list;
}

float clampedLevel(float level)
{
    if (!(level > 0.0f))
        return 0.0f; // NaN too
    return level > 1.0f ? 1.0f : level;
}

// A mixer volume from a 0..1 loudness: x 128, truncated, within 0..128.
int mixerVolumeOf(float loudness)
{
    const float v = loudness * 128.0f;
    if (!(v >= 1.0f))
        return 0;
    return v >= 128.0f ? 128 : int(v);
}

bool audioReady()
{
    const MixerLayer& m = mixerLayer();
    return m.audioOpened && !m.audioUnavailable;
}

// Frees, for every finished channel, the chunk of the oldest entry on that
// channel (the one that played there). No lock is held while the mixer is
// called.
void freeFinishedSounds()
{
    std::array<int32_t, 64> channels;
    size_t n = 0;
    {
        FinishedChannels& list = finishedChannels();
        std::lock_guard<std::mutex> lock(list.mutex);
        n = list.count;
        channels = list.channels;
        list.count = 0;
    }
    auto& sounds = mixerLayer().playingSounds;
    for (size_t i = 0; i < n; ++i) {
        for (auto it = sounds.begin(); it != sounds.end(); ++it) {
            if (it->second.channel == channels[i]) {
                Mix_FreeChunk(it->second.chunk);
                sounds.erase(it);
                break;
            }
        }
    }
}

void freeCurrentMusic()
{
    MixerLayer& m = mixerLayer();
    if (m.currentMusic) {
        Mix_FreeMusic(m.currentMusic);
        m.currentMusic = nullptr;
    }
}

void applyMusicVolume(float loudness)
{
    if (audioReady())
        Mix_VolumeMusic(mixerVolumeOf(loudness));
}

} // namespace

void openAudio()
{
    MixerLayer& m = mixerLayer();
    if (m.audioOpened)
        return;
    m.audioUnavailable = false;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        m.audioUnavailable = true;
        m.audioOpened = true;
        return;
    }
    Mix_AllocateChannels(kAudioChannels);
    Mix_ChannelFinished(onChannelFinished);
    m.audioOpened = true;
}

bool audioUnavailable()
{
    return mixerLayer().audioUnavailable;
}

void playMusicFile(const std::string& path, bool loop)
{
    MusicPlayer& p = MusicPlayer::instance();
    if (!(p.musicVolume > 0.0f) || path.empty())
        return;
    if (p.musicState == MusicPlayer::Playing) {
        p.pendingTrack.clear();
        p.musicState = MusicPlayer::FadingOut;
        p.fadeLevel = 1.0f;
        p.pendingTrack = path;
        p.pendingLoop = loop;
        return;
    }
    if (p.musicState == MusicPlayer::FadingOut) {
        p.pendingTrack = path;
        p.pendingLoop = loop;
        return;
    }
    p.pendingTrack.clear();
    p.pendingLoop = false;
    p.fadeLevel = 1.0f;
    openAudio();
    if (audioReady()) {
        MixerLayer& m = mixerLayer();
        freeCurrentMusic();
        m.currentMusic = Mix_LoadMUS(path.c_str());
        if (m.currentMusic)
            Mix_PlayMusic(m.currentMusic, loop ? -1 : 0);
        applyMusicVolume(p.fadeLevel * p.musicVolume);
    }
    // Also when the track could not be loaded: the next frame finds nothing
    // playing and returns to idle.
    p.musicState = MusicPlayer::Playing;
}

void stopMusic()
{
    MusicPlayer& p = MusicPlayer::instance();
    p.pendingTrack.clear();
    p.pendingLoop = false;
    p.musicState = MusicPlayer::Idle;
    p.fadeLevel = 0.0f;
    openAudio();
    if (audioReady())
        freeCurrentMusic();
}

void fadeOutMusic()
{
    MusicPlayer& p = MusicPlayer::instance();
    p.pendingTrack.clear();
    p.pendingLoop = false;
    if (p.musicState == MusicPlayer::Playing) {
        p.musicState = MusicPlayer::FadingOut;
        p.fadeLevel = 1.0f;
    }
}

void updateAudio(float dt)
{
    // A broken frame time counts as none: the fade and the decay would
    // otherwise never end.
    if (!(dt > 0.0f) || !std::isfinite(dt))
        dt = 0.0f;
    openAudio();
    MusicPlayer& p = MusicPlayer::instance();
    MixerLayer& m = mixerLayer();
    if (audioReady())
        freeFinishedSounds();
    const bool playing = audioReady() && m.currentMusic && Mix_PlayingMusic() != 0;
    if ((p.musicState == MusicPlayer::FadingOut || p.musicState == MusicPlayer::Playing) && !playing) {
        p.musicState = MusicPlayer::Idle;
    } else if (p.musicState == MusicPlayer::Idle && playing) {
        p.musicState = MusicPlayer::Playing;
    } else if (p.musicState == MusicPlayer::FadingOut) {
        p.fadeLevel -= dt;
        if (p.fadeLevel <= 0.0f) {
            p.musicState = MusicPlayer::Idle;
            p.fadeLevel = 0.0f;
            if (audioReady())
                freeCurrentMusic();
        } else {
            applyMusicVolume(p.fadeLevel * p.musicVolume);
        }
    }
    if (p.musicState == MusicPlayer::Idle && !p.pendingTrack.empty()) {
        const std::string track = p.pendingTrack;
        playMusicFile(track, p.pendingLoop);
    }
    p.startDecayTime += dt;
    if (p.startDecayPeriod > 0.0f && p.startDecayTime >= p.startDecayPeriod) {
        p.startDecayTime -= p.startDecayPeriod;
        if (p.startCount > 0)
            --p.startCount;
    }
}

void setMusicVolume(float level)
{
    MusicPlayer& p = MusicPlayer::instance();
    p.musicVolume = clampedLevel(level);
    if (p.musicState != MusicPlayer::Playing)
        return;
    openAudio();
    applyMusicVolume(p.musicVolume);
}

void setSoundVolume(float level)
{
    MusicPlayer& p = MusicPlayer::instance();
    p.soundVolume = clampedLevel(level);
    openAudio();
    if (audioReady())
        Mix_Volume(-1, mixerVolumeOf(p.soundVolume));
}

float soundVolume()
{
    return MusicPlayer::instance().soundVolume;
}

float musicVolume()
{
    return MusicPlayer::instance().musicVolume;
}

void stopSounds()
{
    openAudio();
    if (audioReady()) {
        Mix_HaltChannel(-1);
        freeFinishedSounds();
        // Every channel is halted: whatever is left has finished too.
        auto& sounds = mixerLayer().playingSounds;
        for (auto& entry : sounds)
            Mix_FreeChunk(entry.second.chunk);
        sounds.clear();
    }
    MusicPlayer& p = MusicPlayer::instance();
    p.startCount = 0;
    p.startDecayTime = 0.0f;
}

uint32_t playSound(const std::string& name)
{
    if (!(MusicPlayer::instance().soundVolume > 0.0f) || name.empty())
        return 0;
    std::string file = "sounds/" + name;
    if (name.find(".ogg") == std::string::npos)
        file += ".ogg";
    const std::string path = cocos2d::fullPathForFilename(file);
    openAudio();
    return playSoundFile(path);
}

uint32_t playSoundFile(const std::string& path)
{
    if (!audioReady() || path.empty())
        return 0;
    MixerLayer& m = mixerLayer();
    freeFinishedSounds();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        return 0;
    // The callback may run inside this call (a channel taken over) and right
    // after it on the mixer's thread; it only records the channel, and the
    // entry below is stored before the next frame step reads the record.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        Mix_FreeChunk(chunk);
        return 0;
    }
    const uint32_t id = m.nextSoundId++;
    if (m.nextSoundId == 0)
        m.nextSoundId = 1;
    m.playingSounds[id] = MixerSound{chunk, channel};
    return id;
}

void onChannelFinished(int channel)
{
    FinishedChannels& list = finishedChannels();
    std::lock_guard<std::mutex> lock(list.mutex);
    if (list.count < list.channels.size())
        list.channels[list.count++] = channel;
}

size_t playingSoundCount()
{
    if (audioReady())
        freeFinishedSounds();
    return mixerLayer().playingSounds.size();
}
