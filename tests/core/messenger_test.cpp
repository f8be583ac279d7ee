/*
 * Checks the broadcast of messages to listeners: the order they run in, what happens when one is
 * removed during a broadcast, and which errors a wrong signature raises. Listeners add their
 * letter to a shared string, so the string records who ran and when.
 */
#include "core/messenger.h"

#include "support/scene_test.h"

namespace guide {
namespace {

using support::SceneTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr auto kMessage = MessengerMessageType::HideAllMapIcons;

struct Listener : Object {
  Listener(std::string& heard, char name) : heard(heard), name(name) {}
  void Hear(bool) { heard += name; }
  // Runs as a listener itself and so changes the list while it is being broadcast.
  void Leave(bool) { Messenger<bool>::RemoveListener(kMessage, {this, &Listener::Hear}); }
  void Count(int) {}

  std::string& heard;
  char name;
};

TEST_F(SceneTest, ListenersRunInOrderAndChangesWaitForTheNextBroadcast) {
  std::string heard;
  Listener a(heard, 'a'), b(heard, 'b');
  Messenger<bool>::Broadcast(kMessage, true);
  Messenger<bool>::AddListener(kMessage, {&b, &Listener::Leave});
  for (Listener* listener : {&b, &a, &b})
    Messenger<bool>::AddListener(kMessage, {listener, &Listener::Hear});
  // The list starts as Leave, b, a, b. The first broadcast still reaches all of them, "bab",
  // though Leave has removed the last b. The second gives "ba" and loses the other b, and the
  // third gives "a".
  for (int i = 0; i < 3; ++i) Messenger<bool>::Broadcast(kMessage, true);
  EXPECT_EQ(heard,
            "bab"
            "ba"
            "a");
}

TEST_F(SceneTest, AMessageHoldsListenersOfOneSignature) {
  std::string heard;
  Listener a(heard, 'a');
  const Callback<bool> hear{&a, &Listener::Hear};
  const Callback<int> count{&a, &Listener::Count};
  using Refused = MessengerInternal::ListenerException;
  Messenger<bool>::AddListener(kMessage, hear);
  EXPECT_THAT(
      [&] { Messenger<int>::AddListener(kMessage, count); },
      ThrowsMessage<Refused>(HasSubstr("inconsistent signature for event type HideAllMapIcons")));
  EXPECT_THROW(Messenger<int>::RemoveListener(kMessage, count), Refused);
  EXPECT_THROW(Messenger<int>::Broadcast(kMessage, 1), MessengerInternal::BroadcastException);
  // This was the only listener, so removing it again finds nothing under the message.
  Messenger<bool>::RemoveListener(kMessage, hear);
  EXPECT_THAT([&] { Messenger<bool>::RemoveListener(kMessage, hear); },
              ThrowsMessage<Refused>(HasSubstr("doesn't know")));
}

}  // namespace
}  // namespace guide
