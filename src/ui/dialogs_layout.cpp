/*
 * Builds the busy spinner and the one-button message as dialog cards and binds their labels to the
 * screens. The labels start empty because showDialog sets their texts.
 */
#include "ui/dialogs.h"
#include "ui/kit/kit.h"

namespace guide {
namespace {

void BuildSpinnerDialog(UIScreenManager& panel) {
  auto& dialog = panel.AddScreen<SpinnerDialog>(SpinnerDialog::kIndex, "SpinnerDialog");
  const View card = DialogCard(dialog).Width(264).Pad({24, 28, 24, 24}).Gap(16);
  Spinner(card, 40).Themed();
  card.Label("", kRowTitle).Centered().Bind(dialog.loadingText_t);
}

void BuildSystemDialog(UIScreenManager& panel) {
  auto& dialog = panel.AddScreen<SystemDialog>(SystemDialog::kIndex, "SystemDialog");
  const View card = DialogCard(dialog);
  const auto [title, description] = DialogTexts(card);
  title.Bind(dialog.TitleText_t);
  description.Bind(dialog.DescriptionText_t);
  // The caption is bound too, as each message brings its own. SystemDialog::OnAwake colours this
  // label, so it must be bound by then.
  DialogButton(card, "closeDialog", "")
      .OnClick(&dialog, &SystemDialog::closeDialog)
      .Child("Text")
      .Bind(dialog.CloseText_t);
}

}  // namespace

void BuildSharedDialogs(UIScreenManager& panel) {
  // A message is drawn over the spinner, so that its button can always be reached.
  BuildSpinnerDialog(panel);
  // What is drawn on top follows the order of adding, not the index, which is 0 here and 2 for the
  // spinner.
  BuildSystemDialog(panel);
}

}  // namespace guide
