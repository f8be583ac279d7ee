#include "core/app_specific_properties.h"
#include "permissions/closing_steps.h"
#include "permissions/intro_step.h"
#include "permissions/location_step.h"
#include "permissions/permission_dialogs.h"
#include "permissions/permission_flow.h"
#include "permissions/wifi_step.h"
#include "ui/kit/kit.h"
#include "ui/ui_screen_manager.h"

namespace guide {
namespace {

// The venue's picture over the whole screen; without one, the theme colour.
View Backdrop(View screen, Handle<Image>& picture) {
  const View backdrop = screen.Picture().Named("Background").Fill().Bind(picture);
  picture->placeholder = AppSpecificProperties::Instance->THEME_COLOR;
  picture->focus = {0.5f, 0.15f};
  return backdrop;
}

// A column on the screen's lower edge. One that slides must stay lower than kSheetAway.
View StepSheet(View screen) {
  return AsSheet(screen.Column(8, {24, 24, 24, 12}).Named("Sheet"), kFitContent);
}

struct Offer {
  View title, accept, decline;
};

// What is asked for and why, over the two answers.
Offer OfferSheet(View screen, std::string_view icon, std::string title, std::string reason,
                 std::string accept_name, std::string accept_caption) {
  const View sheet = StepSheet(screen);
  const View head = sheet.Row(14);
  const View disc = head.Box("Disc").Size(52, 52).MinWidth(52).Background(kWhite).Themed(0.12f);
  disc.Corners(Image::kRound).Icon(icon, 26).Themed();
  const View texts = head.Column(2).Grow();
  const View heading = texts.Label(std::move(title), kHeading).Lines(2);
  texts.Label(std::move(reason), kSmall);
  sheet.Space(4);
  // Its caption takes the theme colour, so it cannot be filled with it.
  const View accept = SecondaryButton(sheet, std::move(accept_name), std::move(accept_caption));
  const View decline = sheet.Box("NoThanksButton").Height(kTouchSize).AsButton();
  decline.Label("No thanks", kRowTitle.Colored(kMuted)).Fill().Centered();
  return {heading, accept, decline};
}

void BuildIntro(UIScreenManager& panel) {
  using Step = PermissionsIntroScreen;
  auto& step = panel.AddScreen<Step>(Step::kIndex, "IntroStep");
  step.StartOpen = true;
  Backdrop(step, step.BackgroundImage).Alpha(1).Bind(step.BGCG);
  const View sheet = StepSheet(step).Alpha(0).Bind(step.TextCG);
  sheet.Label("", kTitle).Centered().Bind(step.PleaseAllowLocationLabel_t);
  sheet.Space(4);
  // Dressed as the next step's answer is.
  SecondaryButton(sheet, "AtLocationButton", "Yes, I’m here", "place")
      .OnClick(&step, &Step::AllowLocationButtonClicked)
      .Bind(step.AtLocationButton);
  TextButton(sheet, "NotAtLocationButton", "No, just browsing")
      .OnClick(&step, &Step::NotAtLocationButtonClicked)
      .Bind(step.NotAtLocationButton);
}

void BuildWifi(UIScreenManager& panel) {
  using Step = PermissionsWifiScreen;
  auto& step = panel.AddScreen<Step>(Step::kIndex, "WifiStep");
  Backdrop(step, step.BackgroundImage);
  const View sheet = StepSheet(step).Pad({24, 24, 24, 20});
  sheet.Icon("check_circle", 48).Themed().Bind(step.SuccessImage);
  sheet.Label("", kTitle).Centered().Bind(step.PleaseAllowWifiLabel_t);
  const auto instruction = [sheet](std::string text) {
    return sheet.Label(std::move(text), kBody.Colored(kMuted)).Centered();
  };
  instruction("1. Open your device’s Settings").Bind(step.Instruction1_t);
  instruction("2. Join the visitors’ Wi-Fi network").Bind(step.Instruction2_t);
  instruction("3. Come back to this app").Bind(step.Instruction3_t);
  TextButton(sheet, "RefuseWifiButton", "Continue without Wi-Fi")
      .OnClick(&step, &Step::NoWifiButtonClicked)
      .Bind(step.RefuseWifiButton)
      .Child("Text")
      .Bind(step.NoWifiLabel_t);
}

void BuildLocation(UIScreenManager& panel) {
  using Step = PermissionsDisplayLocationScreen;
  auto& step = panel.AddScreen<Step>(Step::kIndex, "LocationStep");
  const Offer offer = OfferSheet(step, "my_location", "See where you are",
                                 "The map can follow you, show what is nearby and guide you there.",
                                 "AllowLocationButtonClicked", "Allow location");
  offer.accept.OnClick(&step, &Step::AllowLocationButtonClicked);
  offer.accept.Child("Text").Bind(step.AllowButtonText);
  offer.decline.Named("NoThanksButtonClicked").OnClick(&step, &Step::NoThanksButtonClicked);
}

void BuildBluetooth(UIScreenManager& panel) {
  using Step = PermissionsBleScreen;
  auto& step = panel.AddScreen<Step>(kClosingStepIndex, "BluetoothStep");
  const Offer offer = OfferSheet(step, "bluetooth", "Turn on Bluetooth",
                                 "It helps the guide to tell which room you are in.",
                                 "AllowLocationButtonClicked", "Continue");
  offer.accept.OnClick(&step, &Step::AllowLocationButtonClicked);
  offer.decline.Named("NoThanksButtonClicked").OnClick(&step, &Step::NoThanksButtonClicked);
}

void BuildNotifyMe(UIScreenManager& panel) {
  using Step = PermissionsNotifyMeScreen;
  auto& step = panel.AddScreen<Step>(kClosingStepIndex, "NotifyMeStep");
  const Offer offer = OfferSheet(step, "notifications", "", "Hear about what is around you.",
                                 "NotifyMeButton", "Notify me");
  offer.title.Bind(step.WelcomeLabel);
  offer.accept.OnClick(&step, &Step::NotifyMeButtonClicked).Bind(step.NotifyMeButton);
  offer.decline.OnClick(&step, &Step::NoThanksButtonClicked).Bind(step.NoThanksButton);
}

void BuildCheckDialog(UIScreenManager& panel) {
  using Dialog = PermissionCheckDialog;
  auto& dialog = panel.AddScreen<Dialog>(Dialog::kIndex, "PermissionCheckDialog");
  const View card = DialogCard(dialog);
  DialogTexts(card, "Find yourself on the map", "To show where you are, the guide needs this:");
  const View needs = card.Column(8, {20, 0, 20, 20});
  // Dressed as the same answers are in the steps.
  SecondaryButton(needs, "LocationButton", "Allow location", "my_location")
      .OnClick(&dialog, &Dialog::locationButtonTapped)
      .Bind(dialog.LocationButton);
  SecondaryButton(needs, "WifiButton", "Connect to Wi-Fi", "wifi")
      .OnClick(&dialog, &Dialog::wifiButtonTapped)
      .Bind(dialog.WifiButton);
  SecondaryButton(needs, "BluetoothButton", "Turn on Bluetooth", "bluetooth")
      .OnClick(&dialog, &Dialog::bleButtonTapped)
      .Bind(dialog.BluetoothButton);
  DialogButton(card, "closeDialog", "Not now").OnClick(&dialog, &Dialog::closeDialog);
}

void BuildSettingsDialog(UIScreenManager& panel) {
  using Dialog = SystemSettingsDialog;
  auto& dialog = panel.AddScreen<Dialog>(Dialog::kIndex, "SystemSettingsDialog");
  const View card = DialogCard(dialog);
  const auto [title, description] = DialogTexts(card);
  title.Bind(dialog.TitleText_t);
  description.Bind(dialog.DescriptionText_t);
  const View answers = card.Row();
  const View close = DialogButton(answers, "closeDialog", "Close").Width(0).Grow();
  close.OnClick(&dialog, &Dialog::closeDialog).Child("Text").Bind(dialog.CloseText_t);
  answers.Box().Size(kHairline, kBarHeight).Background(kLine);
  // It does not open the settings, so its caption promises nothing.
  const View settings = DialogButton(answers, "SettingsAction", "OK").Width(0).Grow();
  settings.OnClick(&dialog, &Dialog::SettingsAction).Child("Text").Bind(dialog.SettingsText_t);
}

}  // namespace

void BuildPermissionsPanel(UIScreenManager& panel) {
  BuildIntro(panel);
  BuildWifi(panel);
  BuildLocation(panel);
  AppSpecificProperties::Instance->REQUIRES_BLE ? BuildBluetooth(panel) : BuildNotifyMe(panel);
}

void BuildPermissionDialogs(UIScreenManager& panel) {
  BuildCheckDialog(panel);
  BuildSettingsDialog(panel);
}

}  // namespace guide
