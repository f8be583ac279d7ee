/*
 * Ties a device to the current scene and reports its proximity changes to one receiver. Callers go
 * through Get, which falls back to a plain device when none is attached.
 */
#include "engine/bridge/device.h"

#include "engine/storage/files.h"

namespace engine {
namespace {

// The scene's link to its device.
struct DeviceLink : SceneSystem {
  void Step(Phase phase) override {
    if (phase != Phase::kInput || !proximity_receiver) return;
    const Proximity now = Device::Get().CurrentProximity();
    // Stores the new reading while comparing the old one, so only a change is sent.
    if (std::exchange(proximity, now) == now) return;
    proximity_receiver->SendMessage("OnProximityChange", now);
  }

  Handle<Device> attached;
  Device bare;
  std::optional<TemporaryFolder> temporary_data;
  Handle<Node> proximity_receiver;
  Proximity proximity = Proximity::kFar;
};

DeviceLink& Link() { return Scene::System<DeviceLink>(); }

}  // namespace

Device& Device::Get() {
  DeviceLink& link = Link();
  return link.attached ? *link.attached : link.bare;
}

void Device::Attach() { Link().attached = this; }

void Device::SetProximityReceiver(Node& receiver) {
  Link().proximity_receiver = receiver;
  // Starts from the present reading, so the receiver hears only of later changes.
  Link().proximity = CurrentProximity();
}

std::filesystem::path Device::DataFolder() const {
  auto& folder = Link().temporary_data;
  // Created on first use, then kept for later calls.
  return (folder ? *folder : folder.emplace()).path();
}

}  // namespace engine
