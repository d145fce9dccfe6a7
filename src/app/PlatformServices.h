#pragma once

#include <string>

// What only the operating system knows, as the client uses it: the network
// card's address and the machine with its screens (both sent at log-in), and
// the attention signal of a window in the background.

// 12 uppercase hexadecimal digits; "000000000000" when no card has an
// address (asked again at the next call). Once found, kept for the process.
std::string getMacAddress();

// The machine model followed by "; WxHxS" for every screen.
std::string getDeviceInfo();

// While the window is in the background: "+" and "-" step the badge counter
// and show it, any other text is shown as it is; the window asks for
// attention. Nothing happens while the window is active.
void notifyDockBadge(const std::string& text);

// Removes the badge and resets the counter.
void clearDockBadge();
