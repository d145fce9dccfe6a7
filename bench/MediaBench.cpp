// Music and sound effects on the dummy audio driver: the per-frame step in
// an idle frame (target: at most 5 us) and the start of an effect, which
// decodes the whole file on the main thread, for a 0.5 s tone (target: at
// most 3 ms) and a 5 s one.
#include "media/Audio.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace media_bench {

// Opens the device on the dummy driver unless another one is chosen.
bool audioReady()
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    openAudio();
    return !audioUnavailable();
}

std::string bundleSound(const char* name)
{
    return std::string(TARVENOR_BENCH_BUNDLE) + "/sounds/" + name + ".ogg";
}

void BM_UpdateAudioIdleFrame(benchmark::State& state)
{
    if (!audioReady()) {
        state.SkipWithError("no audio device");
        return;
    }
    stopMusic();
    stopSounds();
    for (auto _ : state)
        updateAudio(0.016f);
}
BENCHMARK(BM_UpdateAudioIdleFrame);

// The same with a track playing: the mixer is asked whether it plays.
void BM_UpdateAudioFrameWithMusic(benchmark::State& state)
{
    if (!audioReady()) {
        state.SkipWithError("no audio device");
        return;
    }
    stopSounds();
    stopMusic();
    playMusicFile(bundleSound("music_long"), true);
    for (auto _ : state)
        updateAudio(0.0f);
    stopMusic();
}
BENCHMARK(BM_UpdateAudioFrameWithMusic);

void playEffect(benchmark::State& state, const char* name)
{
    if (!audioReady()) {
        state.SkipWithError("no audio device");
        return;
    }
    const std::string path = bundleSound(name);
    stopSounds();
    for (auto _ : state) {
        if (playSoundFile(path) == 0) {
            state.SkipWithError("the effect did not start");
            break;
        }
        state.PauseTiming();
        stopSounds();
        state.ResumeTiming();
    }
}

void BM_PlaySoundFileHalfSecond(benchmark::State& state) { playEffect(state, "effect_half"); }
BENCHMARK(BM_PlaySoundFileHalfSecond)->Unit(benchmark::kMillisecond);

void BM_PlaySoundFileFiveSeconds(benchmark::State& state) { playEffect(state, "effect_long"); }
BENCHMARK(BM_PlaySoundFileFiveSeconds)->Unit(benchmark::kMillisecond);

} // namespace media_bench
