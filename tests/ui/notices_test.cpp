/*
 * Drives the dialogs, loading indicators, slow-speed banner and toast on a bare canvas, and judges
 * them mostly by the texts left on screen. Time moves only when a test steps frames, so a wait
 * such as Pass(0.3f) is exactly 18 frames. The dialogs, the indicator screen and the banner are
 * reached through their static Instance, so the fixture has to build their panels before a test
 * body runs.
 */
#include "support/widget_test.h"
#include "ui/dialogs.h"
#include "ui/loading_indicator.h"
#include "ui/slow_speed_warning.h"
#include "ui/toast.h"

namespace guide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Notices : public support::WidgetTest {
 protected:
  View canvas = Build([](View root) {
    BuildLoadingIndicatorPanel(UIScreenManager::AddPanel(root.node(), "Indicators", true));
    BuildSlowSpeedPanel(UIScreenManager::AddPanel(root.node(), "Banner", true));
    BuildSharedDialogs(UIScreenManager::AddPanel(root.node(), "Dialogs", true));
  });
};

TEST_F(Notices, MessageRunsItsActionOnceAndALaterOneForgetsIt) {
  int retries = 0;
  SystemDialog::Instance->showDialog("Title", "Text", "Try Again", [&] { ++retries; });
  Pass(0.3f);
  EXPECT_THAT(Texts(), ElementsAre("Title", "Text", "Try Again"));
  Tap("Try Again");
  // Tap fails if it can't find the text, so the dialog must still be on screen two frames after
  // the first tap, yet ignore this one.
  Tap("Try Again");
  SystemDialog::Instance->showDialog("Other", "", "Close");
  Pass(0.3f);
  // Had the first message's action been kept, this tap would run it and make the count 2.
  Tap("Close");
  Pass(0.3f);
  EXPECT_THAT(Texts(), IsEmpty());
  EXPECT_EQ(retries, 1);
}

// As a retry does that fails at once: what its action shows stays.
TEST_F(Notices, AMessageShownByTheCloseActionStaysOpen) {
  int retries = 0;
  const auto retry = [&] {
    ++retries;
    // Shown while the first message is still being answered, so closing that one must not take
    // this one with it.
    SystemDialog::Instance->showDialog("Failed again", "", "Try Again", [] {});
  };
  SystemDialog::Instance->showDialog("Failed", "", "Try Again", retry);
  Pass(0.3f);
  Tap("Try Again");
  Pass(0.3f);
  EXPECT_EQ(retries, 1);
  EXPECT_THAT(Texts(), ElementsAre("Failed again", "Try Again"));
}

// A retry covered by another message is not lost; one that is no longer wanted goes unseen.
TEST_F(Notices, AMessageCoveredByANewerOneComesBackWhenThatIsAnswered) {
  int retries = 0;
  SystemDialog::Instance->showDialog("Failed", "", "Try Again", [&] { ++retries; });
  // Covers the first message without answering it, so its retry has to wait underneath.
  SystemDialog::Instance->showDialog("Not Onsite", "", "Close");
  Pass(0.3f);
  EXPECT_THAT(Texts(), ElementsAre("Not Onsite", "Close"));
  Tap("Close");
  Pass(0.3f);
  EXPECT_THAT(Texts(), ElementsAre("Failed", "Try Again"));
  Tap("Try Again");
  Pass(0.3f);
  EXPECT_THAT(Texts(), IsEmpty());
  EXPECT_EQ(retries, 1);

  SystemDialog::Instance->showDialog("Failed", "", "Try Again", [&] { ++retries; });
  SystemDialog::Instance->showDialog("Not Onsite", "", "Close");
  // Takes away the covered message by its title while the other is on top. Closing that one then
  // uncovers nothing, and the count stays at 1 from the first half.
  SystemDialog::Instance->Dismiss("Failed");
  Pass(0.3f);
  Tap("Close");
  Pass(0.3f);
  EXPECT_THAT(Texts(), IsEmpty());
  EXPECT_EQ(retries, 1);
}

TEST_F(Notices, ClosedSpinnerDoesNotFlashWhenClosedAgain) {
  SpinnerDialog::Instance->showDialog("Locating you");
  Pass(0.3f);
  EXPECT_THAT(Texts(), ElementsAre("Locating you"));
  SpinnerDialog::Instance->closeDialog();
  Pass(0.3f);
  // No frame passes before the check, so even a brief reappearance would be seen.
  SpinnerDialog::Instance->closeDialog();
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Notices, IndicatorsKeepTheirOwnLookTurnAndGo) {
  auto dark = LoadingIndicatorScreen::Instance->CreateIndicator(canvas.rect(), {0, 80}, "Audio");
  // A parent of its own for the light indicator, so that it can be destroyed separately.
  const View picture = canvas.Box();
  auto light = LoadingIndicatorScreen::Instance->CreateLightIndicator(picture.rect());
  Frames(9);
  EXPECT_FALSE(View(*dark).Child("Spinner/SpinnerLight").node().active_self());
  EXPECT_FALSE(View(*light).Child("Spinner/SpinnerDark").node().active_self());
  // Nine frames have turned the spinner to a slant of 45 degrees, as 5 degrees a frame gives.
  EXPECT_NEAR(dark->Spinner->node().right().y, std::sqrt(0.5f), 1e-4);
  EXPECT_THAT(Texts(), ElementsAre("Audio"));
  DestroyImmediate(&picture.node());
  // Its parent has just been destroyed, and finishing it must still work.
  FinishIndicator(light);
  FinishIndicator(dark);
  Frames(1);
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Notices, BannerBlinksAndStaysAwayWhenHiddenDuringABlink) {
  UISlowSpeedWarning& banner = *UISlowSpeedWarning::Instance;
  banner.showBanner();
  // Counted from showBanner, the banner is full at 7.5 seconds and gone at 9.5. It is hidden at
  // 12.2, during a blink, and must still be gone at 14.2.
  Pass(7.5f);
  EXPECT_EQ(banner.CG->alpha, 1);
  Pass(2);
  EXPECT_EQ(banner.CG->alpha, 0);
  Pass(2.7f);
  banner.hideBanner();
  Pass(2);
  EXPECT_EQ(banner.CG->alpha, 0);
}

TEST_F(Notices, ToastShowsCapitalsAtThePointForTwoSeconds) {
  Node& master = CreateNode("Master");
  master.tag = "MasterClass";
  auto& menu = master.Add<MenuController>();
  menu.SetEnabled(false);
  // The toast appears under this view, which is why the checks look for it on the test's canvas.
  menu.MainView = canvas.node();
  CreateNode("Toaster").Add<ScreenSpaceToolTip>().ShowToastAtPosition("Café", {200, 300});
  Pass(1.5f);
  EXPECT_THAT(Texts(), ElementsAre("CAFÉ"));
  EXPECT_NEAR(glm::distance(canvas.Child("Toast").rect().ScreenBox().center(), {200, 300}), 0,
              0.01);
  EXPECT_NEAR(canvas.Child("Toast").Get<Image>().opacity(), 0.5f, 0.05f);
  // Brings the total to 2.1 seconds, just past the toast's life.
  Pass(0.6f);
  EXPECT_FALSE(canvas.node().Find("Toast"));
}

}  // namespace
}  // namespace guide
