#include "network/CommandLineValues.h"

std::string commandLineGameDomain;
std::string commandLineAccount;
std::string commandLineUser;
int32_t splashNumber = 0;
