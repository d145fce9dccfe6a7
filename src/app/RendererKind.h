#pragma once

#include <string>

// What the GL renderer string says about the machine. Multisampling costs a
// software rasteriser several times a plain frame, every frame, for edges
// that the GUI's sprites barely have: it is asked for only where the
// renderer is known to be hardware.
namespace RendererKind {

// True for the rasterisers that run on the CPU (Mesa's llvmpipe, softpipe
// and swrast, and their like on other systems).
bool isSoftware(const std::string& renderer);

// True when the window should be made with a multisampled framebuffer: a
// renderer that names itself and is not a software one. An empty string (no
// context could be made to ask) gives false.
bool wantsMultisampling(const std::string& renderer);

} // namespace RendererKind
