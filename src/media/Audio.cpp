#include "media/Audio.h"

#include <SDL_mixer.h>

void openAudio()
{
    static bool opened = false;
    if (opened)
        return;
    opened = true;
    Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048);
}
