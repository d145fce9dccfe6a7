#pragma once

#include <cstdint>
#include <functional>

// What the player model asks of the mounts page of the character window. The
// page installs the source while it is shown; without it no mount is
// selected.
namespace MountsPageRequests {

// The id of the mount selected on the shown page; 0 when none.
void setSelectedMountSource(std::function<int32_t()> source);
int32_t selectedMountId();

} // namespace MountsPageRequests
