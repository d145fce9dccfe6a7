#pragma once

// The factor by which every widget, window and screen multiplies its design
// sizes: the user's screen scale applied to the window size against the
// design size 2499.2 x 1548.8, the smaller of the two ratios. Computed once
// per process on first read, so window resizes and screen-scale changes take
// effect at the next start.
extern float guiScale;
extern bool guiScaleComputed;

void computeGuiScale();
// Computes on first use, then returns guiScale.
float getGuiScale();
