#pragma once

namespace platform {

// Ends the process at once (exit code 1, a line on stderr) when the
// connection to the X display breaks (server killed, session closed).
// Xlib's own handler calls exit(), and whatever then runs at exit may call
// into Xlib on the dead connection and spin there for ever. Call after the
// video system has opened the display; false when no X library is loaded
// (another video system).
bool endProcessOnDisplayLoss();

} // namespace platform
