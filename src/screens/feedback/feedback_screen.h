#pragma once

#include "ui/kit/kit.h"

namespace guide {

// The feedback tab: many stars lead to the store's page, few to a form.
class Screen8 : public UIScreen {
 public:
  static constexpr int kStars = 5;
  // The share of the screen's height, from its bottom, that a system keyboard covers.
  static constexpr float kKeyboardHeight = 0.45f;

  // The labels have canvas groups. The prompt and the stars have the same parent.
  Handle<Text> PreRateLabel1;
  std::vector<Handle<Image>> RateStarButtons;
  // Its children are the stars, each with the filled star as its child "Active".
  Handle<Node> PreStarsContainer;
  Handle<Button> HighRatingOKButton, HighRatingNoThanksButton;
  Handle<Text> HighRatingLabel1_t;
  Handle<Text> LowRatingLabel1_t, LowRatingLabel2_t, LowRatingLabel3_t;
  Handle<TextField> LowRatingCommentsField_t, LowRatingEmailField;
  // Both pages show the prompt's own stars.
  std::vector<Handle<Image>>& HighRatingStarImages = RateStarButtons;
  std::vector<Handle<Image>>& LowRatingStarImages = RateStarButtons;
  Handle<Button> SubmitFeedbackButton;
  // Everything under the title bar: the part that rises for the keyboard.
  Handle<Node> form;
  // The form's heights, in screen pixels.
  float keyboardExpandY = 0;
  float defaultY = 0;
  bool expanded = false;
  Handle<Button> BackButton;
  // The tab's own title, and the bar with the back caret that takes its place after a rating.
  Handle<Node> title_bar, step_bar;
  int rating = 0;

  void RateStarButtonHit(int Stars);
  void OKButtonClicked();
  void NoThanksButtonClicked() { EnterPreRateMode(); }
  void BackAction() { EnterPreRateMode(); }
  void SubmitFeedbackButtonClicked();
  // Whether an app took the store page.
  bool OpenRatingPage();
  static std::string GetRateMyAppURL();
  static bool IsEmail(std::string_view email);
  // Hands a message to the venue to the visitor's mail app; whether an app took it.
  bool SubmitFeedback(const std::string& EmailAddress, const std::string& Comments);

  void OpenHighRatingPage() { ShowHighPage(true); }
  void CloseHighRatingPage() { ShowHighPage(false); }
  void OpenLowRatingPage() { ShowLowPage(true); }
  void CloseLowRatingPage() { ShowLowPage(false); }
  void OpenPreRatingPage() { ShowPromptPage(true); }
  void ClosePreRatingPage() { ShowPromptPage(false); }

  void SetThemeColor(Color C) override;
  void OnAwake() override;
  void OnUpdate() override;

 private:
  Routine AnswerRating();
  void EnterPreRateMode();
  void FillStars(int count);
  void SetStarsInteractive(bool interactive);
  Tween MoveStars(float height);
  float HeightUnderPrompt() const;
  static std::string WhereToWrite();
  // How far the form rises for the keyboard to leave the field in view.
  float KeyboardLift(const TextField& field) const;
  void ShowHighPage(bool shown);
  void ShowLowPage(bool shown);
  void ShowPromptPage(bool shown);
  void ShowBackButton(bool shown);

  RoutineHandle answer_;
};

void BuildFeedbackPanel(UIScreenManager& panel);

}  // namespace guide
