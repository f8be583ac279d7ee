/*
 * Lays out the dark close-up screen and the information sheet that peeks over its bottom edge. The
 * picture stands on a stage centred in the space above the peeking strip, with a touch area for
 * moving and scaling it. The sheet has a head as high as that strip and, below it, a scrolling
 * list of facts. Stage and head take their measure from the same constant, so they must change
 * together.
 */
#include "screens/detail/close_up_layout.h"

#include "ui/kit/kit.h"

namespace guide {
namespace {

constexpr Color kDarkRoom = Color::Rgb(0x111112);
constexpr float kPeek = InfoSheet::ScreenBottomOffset;
constexpr float kSheetHeight = 420;
constexpr float kFactCaptionWidth = 104;

// On a short screen the stage is scaled down, so that the tallest picture still fits.
View AddStage(View screen) {
  // What the peeking strip and a margin above and below leave free. With 400 free and a tallest
  // picture of 500 the scale is 0.8; a roomier screen stays at 1 and is not enlarged.
  const float height = screen.rect().height() - kPeek - 2 * kMargin;
  const float scale = std::min(1.0f, height / CloseUpScreen::kTallPictureHeight);
  // Raised by half the strip's height, which centres the stage in the space above the strip.
  const View stage = screen.Box("Stage").Pin({0.5f, 0.5f}, {0, kPeek / 2});
  stage.node().SetLocalScale(Vec3(scale));
  // Dividing by the scale cancels it for the width: a canvas of 360 at 0.8 gives 450, which shows
  // as 360 again.
  return stage.Size(CanvasWidth() / scale, CloseUpScreen::kTallPictureHeight);
}

View AddFact(View list, std::string caption) {
  const View row = list.Row(12, {0, 10}).Across(Align::kStart);
  Divider(row).Floating().Top(kHairline);
  // The fixed width makes the values of the different facts start at the same x.
  row.Label(std::move(caption), kCaption).Size(kFactCaptionWidth, kBody.line_height);
  // Returns the empty value label, not the row, so that the caller can bind it to the sheet's
  // field.
  return row.Label("").Grow();
}

// The three buttons share one space: the first fills the head, and the other two are pinned over
// its left and right ends.
void AddSheetButtons(InfoSheet& sheet, View head) {
  const View more = head.Row(4, {kMargin, 0, 12, 0}).Named("ReadMoreButton").Fill();
  more.OnClick(&sheet, &InfoSheet::ReadMoreButtonClicked).Bind(sheet.ReadMoreButton);
  // Held to one line, because the head's height is fixed; the title in the list below has no such
  // limit.
  more.Label("", kRowTitle).Lines(1).Grow().Bind(sheet.peeking_title);
  more.Space(8);
  more.Label("Read More", kButtonText).Themed();
  more.Icon("expand_less").Themed();

  const View back = TextButton(head, "BackToImageButton", "Back To Image", "expand_more");
  back.FitBoth().Pin({0, 0.5f}, {6, 0}).Bind(sheet.BackToImageButton);
  back.OnClick(&sheet, &InfoSheet::BackToImageButtonClicked);
  const View exit = IconButton(head, "ExitButton", "close").Pin({1, 0.5f}, {-6, 0});
  exit.OnClick(&sheet, &InfoSheet::ExitButtonClicked).Bind(sheet.ExitButton);
}

}  // namespace

void LayOutCloseUp(CloseUpScreen& screen) {
  const View root = View(screen).Background(kDarkRoom);
  const View stage = AddStage(root);
  const View picture = stage.Picture(Image::Fit::kStretch).Bind(screen.CloseUp);
  // The size is copied from the stage, so the stage must have its own before this.
  picture.Size(stage.rect().width(), stage.rect().height()).Bind(screen.CloseUpRT);
  // It reaches beyond the picture, so that the fingers may come down anywhere.
  const View touches = picture.Box("Zoom").Fill(-2 * root.rect().height()).Background(kClear);
  touches.Add<TransformGesture>(TransformGesture::Type::kTranslation);
  touches.Add<TransformGesture>(TransformGesture::Type::kScaling);
  touches.Add<UIImageZoom>();

  const View exit = RoundButton(root, "ExitButton", "close", kTouchSize).Pin({1, 1}, {-12, -12});
  exit.OnClick(&screen, &CloseUpScreen::ExitButtonClicked).Bind(screen.ExitButton);
}

void LayOutCloseUp(ArtDetailScreen& screen) {
  // The cast picks the overload for the base class; without it this function would call itself
  // without end.
  LayOutCloseUp(static_cast<CloseUpScreen&>(screen));
  // Looks up the stage by the name AddStage gave it, so it must come after the base layout.
  NoPictureNotice(View(screen).Child("Stage")).Hidden().Bind(screen.no_picture);
}

void LayOutInfoSheet(InfoSheet& sheet) {
  const View root = AsSheet(sheet, kSheetHeight).AsColumn();
  AddSheetButtons(sheet, root.Box("Head").Height(kPeek));
  const View list = ScrollColumn(root, 0, {kMargin, 0, kMargin, kMargin});
  list.Parent().Bind(sheet.scroller);
  list.Column(0, {0, 0, 0, kMargin}).Label("", kTitle).Bind(sheet.TitleContentLabel_t);
  // The facts appear on the sheet in the order of these calls.
  AddFact(list, "DATE").Bind(sheet.DateContentLabel_t);
  AddFact(list, "MEDIUM").Bind(sheet.MediaContentLabel_t);
  AddFact(list, "SIZE").Bind(sheet.SizeContentLabel_t);
  AddFact(list, "NATIONALITY").Bind(sheet.NationalityContentLabel_t);
  AddFact(list, "CREDIT").Bind(sheet.CreditContentLabel_t);
  AddFact(list, "ACCESSION NO.").Bind(sheet.AccessionNumberContentLabel_t);
  AddFact(list, "COPYRIGHT").Bind(sheet.CopyrightContentLabel_t);
}

}  // namespace guide
