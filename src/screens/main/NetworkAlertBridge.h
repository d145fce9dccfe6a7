#pragma once

namespace Vesku {
namespace Network {
struct AlertRequest;
struct NetworkAlert;
} // namespace Network
} // namespace Vesku

// The network layer describes its alerts and its busy overlay as plain
// values; the main window shows them through its alert and loader requests.
namespace NetworkAlertBridge {

Vesku::Network::AlertRequest toAlertRequest(const Vesku::Network::NetworkAlert& alert);

// Hands the network layer's alerts to the alert request and its busy overlay
// to the loader request; remove drops both hooks.
void install();
void remove();

} // namespace NetworkAlertBridge
