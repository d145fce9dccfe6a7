#pragma once

// The user's screen-scale setting as a fraction (0.50 to 1.00), set once by
// the launch from the stored percentage; 0.75 before that.
extern float userScale;
