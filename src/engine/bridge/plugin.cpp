/*
 * Reaches the platform's classes through the current device, and holds replies until the input
 * phase, when each is sent to the object of its name.
 */
#include "engine/bridge/plugin.h"

#include "engine/bridge/device.h"

namespace engine {
namespace {

// The replies that wait for the next frame.
struct Replies : SceneSystem {
  struct Reply {
    std::string object;
    std::string method;
    std::any argument;
  };

  void Step(Phase phase) override {
    if (phase != Phase::kInput) return;
    // Empties the queue before sending, so a reply posted by a receiver waits for the next input
    // phase and does not disturb this loop.
    for (const Reply& reply : std::exchange(queued, {})) {
      // Looked up only now, so the object need not exist when the reply is posted.
      if (Node* receiver = FindNode(reply.object)) {
        Guard([&] { receiver->SendMessage(reply.method, reply.argument); });
      } else {
        LogWarning("No object \"{}\" to receive {}", reply.object, reply.method);
      }
    }
  }

  std::vector<Reply> queued;
};

}  // namespace

Plugin Plugin::Class(std::string_view name) { return Plugin(Device::Get().FindClass(name)); }

Plugin Plugin::CurrentActivity() { return Plugin(Device::Get().CurrentActivity()); }

void PostReply(std::string object, std::string method, std::any argument) {
  Scene::System<Replies>().queued.push_back(
      {std::move(object), std::move(method), std::move(argument)});
}

}  // namespace engine
