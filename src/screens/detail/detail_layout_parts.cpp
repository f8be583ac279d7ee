/*
 * Builds the pieces that the detail screens share and binds each widget to the screen's or page's
 * handle as it goes. The screens' code later fills and switches the widgets through those handles,
 * so a layout has to run before that code uses them. Labels that depend on the POI start empty.
 */
#include "screens/detail/detail_layout_parts.h"

#include "screens/detail/detail_panel.h"

namespace guide {
namespace {

// The pager leaves this much free below it and the dots are laid out with the same value, so the
// two must change together.
constexpr float kDotsHeight = 28;
constexpr TextStyle kButtonCaption{FontFace::kMedium, 12, 16};

void BuildPicturePage(View page) {
  page.Picture(Image::Fit::kStretch).Named("ImageClicked").Shadow(12).AsButton();
}

View AddPageButton(View row, std::string name, std::string caption, std::string_view icon) {
  return TextButton(row, std::move(name), std::move(caption), icon).Gap(2);
}

}  // namespace

View AddPictures(PoiDetailBase& screen, View parent) {
  const View mat = parent.Box("Pictures").Background(kWash).Clip().Bind(screen.SpinnerPos);
  // On a tablet a wide picture would reach under the back button.
  const float side = IsWideScreen() ? kTouchSize + kMargin : kMargin;
  const View pager = Pager(mat, "ImagePager").Fill({side, 20, side, kDotsHeight});
  // Binding comes first, because the next lines reach the pager through the screen's handle. The
  // pager does not clip its pages; the mat around it does.
  pager.Bind(screen.ImagePager).rect().clips_children = false;
  screen.ImagePager->MaintainAspectRatio = true;
  const View marks = pager.Box("Marks").Fill();
  PageDots(marks).Bottom(kDotsHeight, {0, -kDotsHeight}).Bind(screen.ImagePager->Pagination);
  // It starts hidden, and the screen shows it through the handle when there is no picture.
  NoPictureNotice(marks).Hidden().Bind(screen.no_picture);
  mat.Template("Page", BuildPicturePage).Bind(screen.PageTemplate);
  mat.Template("Toggle", AsPageDot).Bind(screen.PageTabTemplate);
  return mat;
}

View AddHeading(PoiDetailBase& screen, View parent) {
  const View heading = parent.Column(4, {kMargin, kMargin, kMargin, 4}).Named("Heading");
  heading.Label("", kTitle).Bind(screen.TitleLabel);
  heading.Label("", kCaption).Bind(screen.DescriptionLabel);
  return heading;
}

View AsFavouriteButton(PoiDetailBase& screen, View button) {
  button.Named("FavouriteButton").OnClick(&screen, &PoiDetailBase::MyListButtonClicked);
  // The outlined heart and "Add to List" match shown_as_listed_, which starts false.
  // ShowWhetherListed changes them only when that flag changes, so a different start here would
  // stay wrong until then.
  button.Icon("favorite_border").Bind(screen.FavoriteButtonImage);
  button.Label("Add to List", kButtonCaption).Lines(1).Bind(screen.favourite_label);
  // There is no sharing yet, so its button stays out of sight.
  const View share = IconButton(button.Parent(), "ShareButton", "share").Hidden();
  // The hidden button's icon is bound all the same, because SetThemeColor colours it along with
  // the heart.
  share.Bind(screen.ShareButton).Child("Icon").Bind(screen.ShareButtonImage);
  return button.Bind(screen.FavouriteButton);
}

// Both carets run the same handler. Which one shows, and which one takes taps, is decided by the
// sheet's moves in PoiDetailBase.
void AddCarets(PoiDetailBase& screen, View raising_holder, View lowering_holder) {
  IconButton(raising_holder, "CaretButton", "format_list_bulleted", kWhite)
      .OnClick(&screen, &PoiDetailBase::DownCaretClicked)
      .Bind(screen.CaretButton);
  IconButton(lowering_holder, "DownCaretButton", "expand_more")
      .OnClick(&screen, &PoiDetailBase::DownCaretClicked)
      .Bind(screen.DownCaretButton);
}

void AddPageTexts(UIAudioTranscriptPage& page, View column, const TextStyle& heading) {
  column.Label("", heading).Bind(page.TitleLabel_t);
  column.Label("").Bind(page.BodyLabel_t);
}

View AddPageButtons(TextPages& pages, const UIScreen& owner, View parent) {
  const View row = parent.Row(0, {2, 0}).Named("PageButtons");
  const View back = AddPageButton(row, "PreviousTrackButtonClicked", "Previous", "chevron_left");
  // The handler holds `pages` by reference, so the pages must live as long as the buttons.
  back.OnClick(&owner, [&pages] { pages.PreviousTrackButtonClicked(); });
  back.Child("Icon").Bind(pages.PreviousTrackButtonImage);
  back.Child("Text").Bind(pages.PreviousTrackLabel);
  row.Spring();
  const View next = AddPageButton(row, "NextTrackButtonClicked", "Next", "chevron_right");
  next.OnClick(&owner, [&pages] { pages.NextTrackButtonClicked(); });
  // The icon goes behind the caption, so that the chevron stands at the row's outer end.
  next.Child("Icon").Bind(pages.NextTrackButtonImage).node().SetAsLastSibling();
  next.Child("Text").Bind(pages.NextTrackLabel);
  return row;
}

}  // namespace guide
