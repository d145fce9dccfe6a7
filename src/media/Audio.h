#pragma once

// Opens the audio device for the mixer once per process; later calls do
// nothing. A machine without sound plays nothing.
void openAudio();
