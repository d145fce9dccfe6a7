#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class LoadController;
class LoadItemInterface;

namespace testsupport {

// The data load's steps as the log-in queues them: configuration, settings,
// the old and the new data-file list, their comparison, the tables.
std::vector<std::shared_ptr<LoadItemInterface>> dataLoadSteps();

// One frame step's hand-offs in the frame step's order: the dispatcher's
// functions, at most 100 finished file operations, Model's queue.
void pumpFrame();

// Pumps frames until the controller has finished, `stop` answers true or
// 120 s have passed (a peer that never answers). True when it finished.
bool pumpUntilFinished(const LoadController& controller, const std::function<bool()>& stop = {});

} // namespace testsupport
