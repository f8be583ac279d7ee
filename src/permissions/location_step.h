#pragma once

#include "engine/widgets/text.h"
#include "ui/ui_screen.h"

namespace guide {

// Shows what being located looks like, asks for the permission, finds the visitor and follows them.
class PermissionsDisplayLocationScreen : public UIScreen {
 public:
  static constexpr int kIndex = 2;
  static inline Handle<PermissionsDisplayLocationScreen> Instance;

  GuidePtr MInterface;
  Handle<Text> AllowButtonText;

  void Initialize();
  // From the start of a walk through the step until it hands the map back. Meanwhile the step
  // follows the visitor itself once its search finds them.
  bool IsUnderWay() const { return pass_ > 0 && !flow_ended_; }
  // Takes the map to the introduction's place for the preview, ahead of the step when an earlier
  // step is still showing. Once only.
  void FlyToIntroduction();
  void AllowLocationButtonClicked();
  void NoThanksButtonClicked();
  void OnLocationServicesInitializationSucceeded();
  void OnLocationServicesInitializationFailed();
  void enableMapInteraction(bool val);
  void PopupComplete(bool result);
  void NextScreen() {}

  void OnAwake() override;
  void OnStart() override;
  void SetThemeColor(Color C) override { AllowButtonText->color = C; }
  void SetMobileInterface(GuidePtr MI) override { MInterface = std::move(MI); }

  // Where the map shows once the step is over, as the preview's view above the sheet: the whole
  // width, from below the back button to above the nearby strip. Screen pixels from the lower left.
  Box2 ViewOverMap() const;

 private:
  Routine Preview();
  Routine FollowVisitor(int pass);
  // The visitor was found: the next step, or the map handed back.
  void Finish();
  void Dismiss();
  void EndFlow();
  // Screen pixels from the lower left.
  Box2 ViewAboveSheet() const;
  float PixelsPerUnit() const;
  // A visitor who is not followed sees the floor whole in the room that the map's panels leave.
  void FrameShownFloor();

  bool map_arrived_ = false;
  bool flight_started_ = false;
  // The step can be walked again from the permission check dialog; each walk is a pass, and a
  // pass ends when it has handed the map back.
  int pass_ = 0;
  // The pass whose search found the visitor last.
  int found_pass_ = 0;
  bool flow_ended_ = false;
  bool spinner_shown_ = false;
};

}  // namespace guide
