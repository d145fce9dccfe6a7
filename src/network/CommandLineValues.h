#pragma once

#include <cstdint>
#include <string>

// Values of the command line, written once at start-up.
extern std::string commandLineGameDomain;
extern std::string commandLineAccount;
extern std::string commandLineUser;
// The login splash picture's number (1-based); 0 until start-up or the root
// layer chooses one.
extern int32_t splashNumber;
