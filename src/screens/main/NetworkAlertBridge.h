#pragma once

// The network layer raises its alerts and its busy overlay through hooks of
// its own; the main window shows them through its alert and loader requests.
namespace NetworkAlertBridge {

// Hands the network layer's alerts to the alert request and its busy overlay
// to the loader request; remove drops both hooks.
void install();
void remove();

} // namespace NetworkAlertBridge
