#include "media/AudioEffectsPlayer.h"

#include "core/Model.h"
#include "data/FightSoundMobile.h"
#include "data/World.h"
#include "media/Audio.h"
#include "media/MusicPlayer.h"
#include "network/VeskuServer.h"
#include "resources/ResourceManager.h"

namespace {

// Whether a new effect request may start: effects on and fewer than three
// recent starts.
bool effectRequestsAllowed()
{
    const MusicPlayer& p = MusicPlayer::instance();
    return p.soundVolume > 0.0f && p.startCount <= 2;
}

} // namespace

void AudioEffectsPlayer::playNamedSound(const std::string& name)
{
    if (!effectRequestsAllowed())
        return;
    for (const auto& entry : World::instance().getFightSoundsMobile()) {
        if (entry.second.title() == name) {
            playFile(entry.second.fileDesktop());
            return;
        }
    }
}

void AudioEffectsPlayer::playFile(const std::string& name)
{
    if (!effectRequestsAllowed() || name.empty())
        return;
    if (requests.size() >= MaxRequests && !requests.count(name))
        return;
    requests[name] = getServerTime();
    listen();
    ResourceManager::instance().readFile(name, ResourcesNeedData::No());
}

void AudioEffectsPlayer::playMusic(const std::string& name)
{
    if (!(MusicPlayer::instance().musicVolume > 0.0f))
        return;
    pendingMusicUrl = name;
    pendingMusicLoop = false;
    if (name.empty())
        return;
    listen();
    ResourceManager::instance().readFile(name, ResourcesNeedData::No());
}

void AudioEffectsPlayer::clear()
{
    requests.clear();
    stopListening();
}

void AudioEffectsPlayer::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::ResourceSaved)
        return;
    if (requests.empty() && pendingMusicUrl.empty())
        return;
    const std::string url = getAnyValue<std::string>(params, "url", std::string());
    const bool success = getAnyValue<bool>(params, "success", false);
    const std::string fullPath = getAnyValue<std::string>(params, "fullPath", std::string());
    if (!pendingMusicUrl.empty() && url == pendingMusicUrl) {
        if (success)
            playMusicFile(fullPath, pendingMusicLoop);
        pendingMusicUrl.clear();
        if (requests.empty())
            stopListening();
    }
    auto request = requests.find(url);
    if (request == requests.end())
        return;
    MusicPlayer& p = MusicPlayer::instance();
    const bool late = maxRequestAge > 0.0f && getServerTime() - request->second > double(maxRequestAge);
    if (success && p.soundVolume > 0.0f && !late && !fullPath.empty()) {
        ++p.startCount;
        openAudio();
        playSoundFile(fullPath);
    }
    requests.erase(request);
    if (requests.empty() && pendingMusicUrl.empty())
        stopListening();
}

void AudioEffectsPlayer::listen()
{
    Model::instance()->addListener(Evt::ResourceSaved, this);
}

void AudioEffectsPlayer::stopListening()
{
    Model::instance()->removeListener(Evt::ResourceSaved, this);
}
