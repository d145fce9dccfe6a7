#pragma once

namespace cocos2d {

// Releases what the engine's process-wide objects hold while the GL context
// still exists: the director's running scene, the dispatchers' receivers,
// the screen record's background picture and video, the sprite frames, the
// textures, the bitmap-font descriptions and the GL programs. The objects
// themselves stay usable (empty); the shell calls this before it destroys the
// window, so that no destructor at exit has GL work left.
void purgeEngine();

} // namespace cocos2d
