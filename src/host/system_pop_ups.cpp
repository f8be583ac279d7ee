/*
 * Shows the simulated device's pop-ups and passes the visitor's answers back to it.
 * AddSystemPopUps builds three hidden cards on one canvas, and SystemPopUps then reads the
 * device's state in each LateUpdate to show, fill or hide them. The buttons only call the device;
 * a card disappears once the device's state has changed and the next LateUpdate sees it.
 */
#include "host/system_pop_ups.h"

#include "engine/widgets/text.h"
#include "ui/kit/kit.h"

namespace host {
namespace {

using namespace guide;

constexpr int kTopmost = 1000;

// The system's look, which is not the app's.
constexpr Color kSystemSurface = Color::Rgb(0xeef1f8);
constexpr Color kSystemAccent = Color::Rgb(0x1a56c4);
constexpr Color kSystemTonal = Color::Rgb(0xd5e1fa);
constexpr TextStyle kSystemTitle{FontFace::kRegular, 19, 26, 0, kInk};
constexpr TextStyle kSystemButton{FontFace::kMedium, 15, 20, 0, kInk};

// One pop-up's parts.
struct Dialog {
  // The box that fills the canvas behind the card, so switching it off hides the card as well.
  Handle<Node> root;
  // `button` stays empty for the waiting indicator, which has nothing to press; Show checks for
  // that.
  Handle<Text> title, text, button;

  // Without a pop-up the old texts stay in place, unseen, until the next one overwrites them.
  void Show(const std::optional<SimulatedDevice::PopUp>& pop_up) const {
    root->SetActive(pop_up.has_value());
    if (!pop_up) return;
    title->SetText(pop_up->title);
    text->SetText(pop_up->text);
    if (button) button->SetText(pop_up->button);
  }
};

// Keeps the pop-ups in step with the device.
class SystemPopUps : public Component {
 public:
  explicit SystemPopUps(SimulatedDevice& device) : device_(device) {}

  Handle<Node> prompt;
  Dialog message, waiting;

 protected:
  void LateUpdate() override {
    prompt->SetActive(device_->permission_prompt_showing());
    message.Show(device_->message_box);
    waiting.Show(device_->waiting_indicator);
  }

 private:
  Handle<SimulatedDevice> device_;
};

// `root` is bound to the filling box, but the card inside it is returned, so that callers add
// their content there.
View SystemCard(View canvas, Handle<Node>& root) {
  const View card = DialogCard(canvas.Box("PopUp").Fill().Hidden().Bind(root));
  return card.Tint(kSystemSurface).Corners(28).Width(311).Pad(24).Gap(12);
}

View SystemButton(View parent, std::string name, std::string caption) {
  const View button = parent.Box(std::move(name)).Height(kButtonHeight).Background(kSystemTonal);
  button.Corners(12).Label(std::move(caption), kSystemButton).Fill().Centered();
  return button;
}

View TitledCard(View canvas, Dialog& dialog) {
  const View card = SystemCard(canvas, dialog.root);
  card.Label("", kSystemTitle).Bind(dialog.title);
  card.Label("", kBody.Colored(kMuted)).Bind(dialog.text);
  return card;
}

}  // namespace

void AddSystemPopUps(SimulatedDevice& device, const std::string& app_name) {
  // The click handlers keep a reference to the device, so it has to outlive this node.
  Scene::Current().root().AddChild("SystemPopUps", [&device, app_name](Node& root) {
    const View canvas = AsCanvas(root, kTopmost);
    auto& pop_ups = canvas.Add<SystemPopUps>(device);

    Spinner(TitledCard(canvas, pop_ups.waiting), 36).Tint(kSystemAccent);

    // The caption starts empty because Show writes it for each message. Binding the button's
    // "Text" child, not the button, gives Show the label to write to.
    SystemButton(TitledCard(canvas, pop_ups.message), "MessageBoxButton", "")
        .OnClick(&device, &SimulatedDevice::AnswerMessageBox)
        .Child("Text")
        .Bind(pop_ups.message.button);

    const View card = SystemCard(canvas, pop_ups.prompt);
    card.Icon("location_on", 28, kSystemAccent);
    card.Label("Allow <b>" + app_name + "</b> to access this device’s location?", kSystemTitle)
        .Centered();
    const View answers = card.Column(4, {0, 8, 0, 0});
    SystemButton(answers, "GrantPermission", "While using the app").OnClick(&device, [&device] {
      device.AnswerPermissionPrompt(true);
    });
    SystemButton(answers, "RefusePermission", "Don’t allow").OnClick(&device, [&device] {
      device.AnswerPermissionPrompt(false);
    });
  });
}

}  // namespace host
