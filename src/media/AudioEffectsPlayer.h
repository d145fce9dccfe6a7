#pragma once

#include "core/EventListener.h"

#include <cstddef>
#include <map>
#include <string>

// Plays effects and music whose files are fetched through the resource
// manager first. Owners hold one by value (the fight screen, every fighter);
// an effect whose file arrives later than maxRequestAge after its request
// no longer fits the action and is dropped. Effect starts count towards the
// process-wide start counter (MusicPlayer), which refuses new requests while
// three or more effects started recently. Main thread only.
class AudioEffectsPlayer : public EventListener {
public:
    // Requests that may wait for their answers at once; further ones are
    // refused.
    static constexpr size_t MaxRequests = 64;

    // Plays the "fileDesktop" file of the first "fightSoundsMobile" record
    // (in id order) whose "title" is the name.
    void playNamedSound(const std::string& name);
    // Asks for the file's local copy and plays it when it arrives.
    void playFile(const std::string& name);
    // Asks for a music track and starts it once (not looped) when it arrives.
    void playMusic(const std::string& name);
    // Forgets every effect request and stops listening for answers; a music
    // request stays remembered.
    void clear();

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    // Resource name -> server time of the request, for effects not answered.
    std::map<std::string, double> requests;
    // Seconds; 0 or less: answers are never too late.
    float maxRequestAge = 0.0f;
    std::string pendingMusicUrl;
    bool pendingMusicLoop = false;

private:
    void listen();
    void stopListening();
};
