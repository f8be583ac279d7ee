/*
 * Guards the table that maps each message type to its chain of listeners, stored as a std::any
 * because the argument type differs between messages. The Messenger template passes in the typeid
 * of its Event<T>, and the three lookups here compare it with what the chain holds, so that the
 * any_cast that follows can't fail. Adding may create an entry, removing insists on one, and
 * calling accepts that there is none.
 */
#include "core/messenger.h"

namespace guide {
namespace {

std::string_view NameOf(MessengerMessageType type) {
  // Indexed by the enum's value, so the order must match it. The enum skips 7, and the entry "7"
  // holds that place: without it HideAllMapIcons, value 8, would get the name of ShowAllMapIcons.
  static constexpr std::string_view kNames[] = {"TrackListIndexChanged",  "ImageCloseUp",
                                                "DetachFromFollowMeMode", "DisableFollowMeMode",
                                                "EnableFollowMeMode",     "POICarouselChangeState",
                                                "POINearByChangeState",   "7",
                                                "HideAllMapIcons",        "ShowAllMapIcons",
                                                "MapTabCoveredMap",       "MapTabUncoveredMap",
                                                "ShowOnMapTriggered",     "POICarouselChangePage",
                                                "NavigationModeEnabled",  "NavigationModeDisabled",
                                                "NavigationInstruction",  "UIExitNavigation",
                                                "UserLocationOnSite"};
  return kNames[static_cast<int>(type)];
}

}  // namespace

MessengerInternal::Chain& MessengerInternal::ChainToAddTo(MessengerMessageType eventType,
                                                          const std::type_info& chain) {
  // Creates an empty chain for a message seen for the first time; AddListener then fills it with
  // an Event<T>. The first listener thus fixes the signature until RemoveListener erases the entry
  // with the last one.
  Chain& current = eventTable[eventType];
  if (current.has_value() && current.type() != chain) {
    throw ListenerException(fmt::format(
        "Attempting to add listener with inconsistent signature for event type {0}. Current "
        "listeners have type {1} and listener being added has type {2}",
        NameOf(eventType), TypeName(current.type()), TypeName(chain)));
  }
  return current;
}

MessengerInternal::Chain& MessengerInternal::ChainToRemoveFrom(MessengerMessageType eventType,
                                                               const std::type_info& chain) {
  // Uses find, since indexing would leave an empty entry behind for an unknown message.
  const auto entry = eventTable.find(eventType);
  if (entry == eventTable.end()) {
    throw ListenerException(fmt::format(
        "Attempting to remove listener for type {0} but Messenger doesn't know about this event "
        "type.",
        NameOf(eventType)));
  }
  Chain& current = entry->second;
  if (!current.has_value()) {
    throw ListenerException(fmt::format(
        "Attempting to remove listener with for event type {0} but current listener is null.",
        NameOf(eventType)));
  }
  if (current.type() != chain) {
    throw ListenerException(fmt::format(
        "Attempting to remove listener with inconsistent signature for event type {0}. Current "
        "listeners have type {1} and listener being removed has type {2}",
        NameOf(eventType), TypeName(current.type()), TypeName(chain)));
  }
  return current;
}

MessengerInternal::Chain* MessengerInternal::ChainToCall(MessengerMessageType eventType,
                                                         const std::type_info& chain) {
  const auto entry = eventTable.find(eventType);
  // Null tells Broadcast that nobody listens, and the message is dropped.
  if (entry == eventTable.end()) return nullptr;
  // The types must be identical, as no conversion takes place: a bool broadcast to listeners held
  // in an Event<int> throws, although a bool would convert to int.
  if (entry->second.type() != chain) {
    throw BroadcastException(fmt::format(
        "Broadcasting message {0} but listeners have a different signature than the broadcaster.",
        NameOf(eventType)));
  }
  return &entry->second;
}

}  // namespace guide
