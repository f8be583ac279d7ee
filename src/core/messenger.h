#pragma once

#include <map>
#include <stdexcept>

#include "core/guide.h"

namespace guide {

// The argument is a bool unless noted.
enum class MessengerMessageType {
  TrackListIndexChanged = 0,  // int
  ImageCloseUp = 1,           // TexturePtr
  DetachFromFollowMeMode = 2,
  DisableFollowMeMode = 3,
  EnableFollowMeMode = 4,
  POICarouselChangeState = 5,
  POINearByChangeState = 6,
  HideAllMapIcons = 8,
  ShowAllMapIcons = 9,
  MapTabCoveredMap = 10,
  MapTabUncoveredMap = 11,
  ShowOnMapTriggered = 12,
  POICarouselChangePage = 13,  // int
  NavigationModeEnabled = 14,
  NavigationModeDisabled = 15,
  NavigationInstruction = 16,  // std::string
  UIExitNavigation = 17,
  UserLocationOnSite = 18,
};

enum class MessengerMode { DONT_REQUIRE_LISTENER = 0, REQUIRE_LISTENER = 1 };

// A listener, written {this, &Class::Method}.
template <class T>
using Callback = Delegate<T>;

// The one table of listeners that all argument types share, and its signature checks.
class MessengerInternal {
 public:
  struct ListenerException : std::runtime_error {
    using runtime_error::runtime_error;
  };
  struct BroadcastException : std::runtime_error {
    using runtime_error::runtime_error;
  };
  // A message's listeners: an Event<T>, or nothing.
  using Chain = std::any;

  static constexpr MessengerMode DEFAULT_MODE = MessengerMode::REQUIRE_LISTENER;
  static inline auto& eventTable = SceneStatic<std::map<MessengerMessageType, Chain>>();

  // Each finds the message's chain and throws unless it can be of the type `chain`.
  static Chain& ChainToAddTo(MessengerMessageType eventType, const std::type_info& chain);
  static Chain& ChainToRemoveFrom(MessengerMessageType eventType, const std::type_info& chain);
  static Chain* ChainToCall(MessengerMessageType eventType, const std::type_info& chain);
};

// The event bus: typed messages between classes that hold no reference to each other.
template <class T>
class Messenger {
 public:
  static void AddListener(MessengerMessageType eventType, Callback<T> handler) {
    auto& chain = MessengerInternal::ChainToAddTo(eventType, typeid(Event<T>));
    if (!chain.has_value()) chain = Event<T>();
    std::any_cast<Event<T>&>(chain).Add(std::move(handler));
  }

  static void RemoveListener(MessengerMessageType eventType, const Callback<T>& handler) {
    auto& listeners =
        std::any_cast<Event<T>&>(MessengerInternal::ChainToRemoveFrom(eventType, typeid(Event<T>)));
    listeners.Remove(handler);
    if (listeners.empty()) MessengerInternal::eventTable.erase(eventType);
  }

  // A message without listeners is dropped in either mode.
  static void Broadcast(MessengerMessageType eventType, T value,
                        MessengerMode = MessengerInternal::DEFAULT_MODE) {
    if (auto* chain = MessengerInternal::ChainToCall(eventType, typeid(Event<T>))) {
      std::any_cast<Event<T>&> (*chain)(value);
    }
  }
};

}  // namespace guide
