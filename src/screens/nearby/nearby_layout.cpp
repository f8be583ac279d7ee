/*
 * Builds the two card screens at the foot of the map: the carousel, with a page for the zone and a
 * template for the pages of its works, and the nearby strip with its row of numbered slots. Both
 * cards share one height, margin and look. The builders bind the parts to the screens and slots,
 * which fill in texts and pictures later.
 */
#include "screens/nearby/nearby_layout.h"

#include "screens/nearby/nearby_strip.h"
#include "screens/nearby/zone_carousel.h"
#include "ui/kit/kit.h"
#include "ui/ui_screen_manager.h"

namespace guide {
namespace {

// The cards end below the raised buttons.
constexpr float kCardBottom = 10;
constexpr float kCardHeight = UIArtworkNearbyScreen::kCardHeight;
// The same height as the overlay's raised navigate button, so the carousel's close button on the
// left stands level with it.
constexpr float kButtonsBottom = 110;

constexpr float kPreviewSize = 72;
constexpr int kSlotCount = 5;

constexpr TextStyle kSlotNumber{FontFace::kSemiBold, 11, 14, 0, kWhite};
constexpr TextStyle kSlotTitle{FontFace::kMedium, 13, ArtworkNearbyImage::kTitleLineHeight, 0,
                               kInk};
constexpr TextStyle kIntroCaption{FontFace::kSemiBold, 9, 12, 0.6f, kWhite};

View AsMapCard(View card) { return card.Background(kSurface).Corners(kLargeCorner).Shadow(); }

void BuildZonePage(View page, UINearbyArtworkScreen& screen) {
  AsMapCard(page).AsRow(4, {20, 0, 10, 0});
  const View texts = page.Column(2).Grow();
  texts.Label("", kHeading).Lines(2).Bind(screen.Page1TitleLabel_t);
  texts.Label("", kSmall).Lines(2).Bind(screen.Page1SubtitleLabel_t);
  page.Icon("chevron_right", 28).MinWidth(28).Themed();
}

void BuildPoiPage(View card) {
  auto& page = AsMapCard(card).AsButton().Add<NearbyArtworkCarouselPage>();
  const View preview = card.Picture(Image::Fit::kInside).Size(kPreviewSize, kPreviewSize);
  preview.Pin({0, 0.5f}, {12, 0}).Corners(4).Bind(page.PreviewImage);

  const View texts = card.Column(2).Named("TextGroup").Along(Align::kCenter);
  // The left inset of 96 is the preview's 72, the 12 units before it and 12 more as a gap before
  // the texts.
  texts.Fill({kPreviewSize + 24, 0, 14, 0});
  texts.Label("", kRowTitle).Lines(2).Bind(page.TitleLabel);
  texts.Label("", kSmall).Lines(1).Bind(page.ArtistLabel);

  const View frame = card.Box("Highlight").Fill().Background(kWhite).Corners(kLargeCorner);
  // The frame covers the whole card, so it has to let touches through for the card's own button to
  // get them.
  frame.Outline(2).PassTouches().Bind(page.HighlightImage);
}

Handle<ArtworkNearbyImage> BuildSlot(View row, int number) {
  const View container = row.Row(8).Named(fmt::format("NearbyArtwork{}", number));
  auto& slot = container.Add<ArtworkNearbyImage>();
  // The container takes the press, so a tap on the title counts as much as one on the picture.
  container.Grow().OnClick(&slot, &ArtworkNearbyImage::imageTapped).Bind(slot.Container);

  const float side = ArtworkNearbyImage::kPictureSide;
  // The least width equals the size, so that a long title beside it cannot squeeze the mat out of
  // its square.
  const View mat = container.Box("Mat").Size(side, side).MinWidth(side);
  // Icon moves the chain on to the new icon: the first Bind takes the mat, the second the
  // placeholder.
  mat.Background(kWash).Corners(6).Bind(slot.mat).Icon("image", 18, kFaint).Bind(slot.placeholder);
  const View picture =
      mat.Picture(Image::Fit::kInside)
          .Corners(3)
          .With<AspectFitter>(AspectSettings{.mode = AspectSettings::Mode::kInsideParent})
          .Bind(slot.MyImage)
          .Bind(slot.MyAspectRatioFitter);

  // The badge stands out 4 units beyond the mat's upper left corner. The disc is inset by 1.5 on
  // each side, so 21 - 3 = 18 units of it remain inside a rim in the surface colour.
  const View badge = mat.Box("Badge").Size(21, 21).Pin({0, 1}, {-4, 4}).Background(kSurface);
  const View disc = badge.Corners(Image::kRound).Box("Disc").Fill(1.5f).Background(kInk);
  disc.Corners(Image::kRound).Bind(slot.Badge);
  badge.Label(std::to_string(number), kSlotNumber).Fill().Centered().Bind(slot.NumberID);

  // Only the first slot gets the band. In the others IntroBG and IntroLabel_t stay unset, so code
  // that uses them must check first.
  if (number == 1) {
    // On the picture, so that it is as wide as the picture in every shape of the strip.
    const View band = picture.Box("Intro").Bottom(16).Background(kInk).Themed().Corners(4);
    band.Bind(slot.IntroBG).Label("INTRO", kIntroCaption).Fill().Centered().Bind(slot.IntroLabel_t);
  }
  container.Label("", kSlotTitle)
      .Lines(ArtworkNearbyImage::kBesideLines)
      .Grow()
      .Bind(slot.title_label)
      .Get<Text>()
      .SetCutsWords(false);
  return slot;
}

}  // namespace

void BuildZoneCarousel(UIScreenManager& panel) {
  auto& screen = panel.AddScreen<UINearbyArtworkScreen>(UINearbyArtworkScreen::kIndex, "Carousel");
  // A page a screen's width on, the neighbouring cards wait wholly out of sight.
  const View pager = Pager(screen, "Pages").Bind(screen.Carousel);
  pager.Bottom(kCardHeight, {kMapCardMargin, kCardBottom});
  // The pager is narrower than the screen by its margins. With clipping, a card being swiped would
  // be cut off at those margins and not at the screen's edge.
  pager.rect().clips_children = false;
  screen.Carousel->FastSwipeThreshold = 30;

  const View pages = pager.Child("Content");
  // The zone's page is built once and, when tapped, leads on to the next page; the pages of the
  // works are made from the template below.
  BuildZonePage(pages.Box("ZonePage").OnClick(screen.Carousel.get(), &MobilePager::NextScreen),
                screen);
  pages.Template("Page", BuildPoiPage).Bind(screen.PageTemplate);

  RoundButton(screen, "CloseButtonClicked", "close", kTouchSize)
      .Pin({0, 0}, {kMapCardMargin, kButtonsBottom})
      .OnClick(&screen, &UINearbyArtworkScreen::CloseButtonClicked)
      .Bind(screen.close_button);
}

void BuildNearbyStrip(UIScreenManager& panel) {
  auto& screen = panel.AddScreen<UIArtworkNearbyScreen>(UIArtworkNearbyScreen::kIndex, "Nearby");
  // The alpha is set on the screen, before Box moves the chain on to the card. The card thus stays
  // unseen until the screen's own alpha is raised.
  const View card = AsMapCard(View(screen).Alpha(0).Box("Card"));
  card.Bottom(kCardHeight, {kMapCardMargin, kCardBottom}).Bind(screen.card);
  // This line ends 8 + 16 = 24 units below the card's top, which leaves 5 before the slots begin
  // at 29.
  card.Label("", kCaption).Top(16, {14, 8}).Lines(1).Bind(screen.Page1TitleLabel_t);

  // Slots of one height, whatever their titles.
  const View row =
      card.Row(UIArtworkNearbyScreen::kSlotGap).Across(Align::kStretch).Fill({14, 29, 40, 9});
  // Numbers count from 1 but Images from 0, so slot 3 is Images[2]. The order of building is the
  // order in the row.
  for (int number = 1; number <= kSlotCount; ++number) {
    screen.Images.push_back(BuildSlot(row, number));
  }
  const View close = IconButton(card, "CloseButtonClicked", "close", kMuted).Pin({1, 1}, {0, 2});
  // Only the icon is made smaller; the button around it keeps its size for the finger. The row's
  // right inset of 40 keeps the slots clear of it.
  close.OnClick(&screen, &UIArtworkNearbyScreen::CloseButtonClicked).Child("Icon").Size(20, 20);
}

}  // namespace guide
