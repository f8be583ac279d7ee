/*
 * Builds the parts of a list out of View's chained calls: pressable rows, section headers,
 * hairlines, notices for empty places and fading edges. The functions keep no state of their own;
 * they return the views that the caller still has to fill, bind or add to. A row's hairline comes
 * from Divider, and so from AsDivider, which settles its height and colour in one place.
 */
#include "ui/kit/kit.h"
#include "ui/simple_gradient.h"

namespace guide {

ListRow AsListRow(View row, ListRowOptions options) {
  row.AsRow(12, {kMargin, 12, 12, 12}).MinHeight(56).Background(kSurface).AsButton();
  // AsButton leaves an existing control as it is, so the press target is set here for that case
  // too.
  row.Get<Control>().SetTarget(&row.Get<Image>());
  row.Get<Control>().SetColors({.pressed = kWash});

  const View thumbnail = row.Picture().Named("Thumbnail").Corners(8);
  // At 0 the thumbnail is switched off, not left out, so a caller can still bind
  // `parts.thumbnail`.
  thumbnail.Size(options.thumbnail, options.thumbnail).node().SetActive(options.thumbnail > 0);
  thumbnail.Get<Image>().placeholder = kWash;
  const View texts = row.Column(2).Named("Texts").Grow();
  const ListRow parts{thumbnail, texts.Label("", kRowTitle).Named("Title").Lines(2),
                      texts.Label("", kSmall).Named("Subtitle").Lines(2)};
  if (options.chevron) row.Icon("chevron_right", kIconSize, kFaint).Named("Chevron");
  // Floating keeps the line out of the row's flow. The left inset comes last because Bottom sets
  // the whole rectangle anew.
  Divider(row).Floating().Bottom(kHairline).rect().SetOffsetMin({kMargin, 0});
  return parts;
}

View AsSectionHeader(View header, std::string text) {
  header.AsColumn(0, {kMargin, 12, kMargin, 8}).Background(kWash);
  header.Label(std::move(text), kSectionHeader).Lines(2);
  return header;
}

View AsDivider(View line) { return line.Height(kHairline).Background(kLine).PassTouches(); }

View Divider(View parent) { return AsDivider(parent.Box("Divider")); }

EmptyState EmptyNotice(View parent, std::string_view icon, std::string title, std::string text) {
  // Fill serves a parent without a layout, Grow one that is a row or column.
  const View root = parent.Column(8, {40, kMargin}).Named("EmptyState").Fill().Grow();
  root.Along(Align::kCenter).Across(Align::kCenter);
  return {root, root.Icon(icon, 56, kFaint), root.Label(std::move(title), kHeading).Centered(),
          root.Label(std::move(text), kBody.Colored(kMuted)).Centered()};
}

View NoPictureNotice(View parent) {
  const View notice = parent.Column(4).Named("NoPicture").Fill();
  notice.Along(Align::kCenter).Across(Align::kCenter);
  notice.Icon("image_not_supported", 24, kFaint);
  notice.Label("No picture available", kSmall.Colored(kFaint)).Centered();
  return notice;
}

View EdgeFade(View parent, bool top, float height) {
  const View fade = parent.Box("EdgeFade").Floating().Background(kSurface).PassTouches();
  // Both ends have the surface colour and differ in alpha alone, so no other tint shows halfway.
  fade.Add<SimpleGradient>(kSurface.WithAlpha(top ? 1 : 0), kSurface.WithAlpha(top ? 0 : 1));
  return top ? fade.Top(height) : fade.Bottom(height);
}

}  // namespace guide
