#pragma once

// The hooks by which the toolkit and the application shell reach the game:
// the toolkit's host (the main window, tooltips, tutorial, sounds, number
// pad, game widgets and data), the texts' translation and language choice,
// and the game connection's entry record. World installs them when it is
// made and clears them when it goes.
void installGameHooks();
void clearGameHooks();
