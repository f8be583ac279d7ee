#pragma once

// The styled pieces that every layout is written with:
//
//   void BuildRow(View row) {
//     auto& entry = row.Add<GalleryRow>();
//     const ListRow parts = AsListRow(row.OnClick(&entry, &GalleryRow::OnClick));
//     parts.title.Bind(entry.NameLabel_t);
//     parts.thumbnail.Bind(entry.PreviewImage);
//   }
//
//   void BuildGalleriesPanel(UIScreenManager& panel) {
//     auto& screen = panel.AddScreen<Galleries>(0, "Galleries");
//     const View page = AsPage(screen);
//     const View bar = NavBar(page, "Galleries");
//     BackCaret(bar, "exitAction").OnClick(&screen, &Galleries::exitAction);
//     const View list = ScrollColumn(page);
//     list.Parent().Bind(screen.Scroller);
//     AsSectionHeader(list.Box(), "GROUND FLOOR");
//     list.Template("Row", BuildRow).Bind(screen.RowTemplate);
//   }
//
//   auto& row = Clone(RowTemplate->node(), RowTemplate->node().parent()).Require<GalleryRow>();
//
// "As…" dresses the view that it is given; the others add a child to it. A control's `name` is that
// of the field that holds it, or else of its action. A button's caption is its child "Text" and its
// icon its child "Icon".

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/theme.h"
#include "ui/kit/view.h"
#include "ui/ui_screen_manager.h"

namespace guide {

// Frames

// Makes a top object a canvas of the app's width.
View AsCanvas(View root, int sort_order);
// Fills the panel down to the tab bar; its anchored position is (0, 0), its pivot at its top.
View AsAboveTabBar(View screen);
// The same, white, and a column.
View AsPage(View screen);
// White with rounded upper corners, on its parent's lower edge: anchored y 0 shows all of it.
View AsSheet(View sheet, float height);
// A bar with a centred "Title".
View NavBar(View page, std::string title);
enum class BackPlace {
  kNavBar,
  // On a white disc with a shadow, over the map or a picture; the caller places it.
  kFloating,
};
// The one back control of every screen: a chevron.
View BackCaret(View parent, std::string name, BackPlace place = BackPlace::kNavBar);
// The head of a tab's first page: a row with a large "Title", to which buttons can be added.
View TitleBar(View page, std::string title);
// The same with a small line under the title, which is returned.
View SubtitledTitleBar(View page, std::string title);
// These two return the content; its parent has the ScrollView, and fills what room there is.
View ScrollColumn(View parent, float gap = 0, Insets padding = {});
View ScrollRow(View parent, float gap = 0, Insets padding = {});
// A white rounded column with a shadow.
View Card(View parent, float gap = 8, Insets padding = kMargin);

// Dims what is behind it; the one dimming of every dialog and modal.
View AsDimmer(View box);
// Dims what is behind the screen and returns the column in its middle.
View DialogCard(View screen);
struct Message {
  View title, text;
};
Message DialogTexts(View card, std::string title = {}, std::string text = {});
// A full-width text button under a hairline.
View DialogButton(View card, std::string name, std::string caption);

// Lists

struct ListRowOptions {
  // 0 for none.
  float thumbnail = 64;
  bool chevron = true;
};
// Without a thumbnail, that one is hidden. An empty subtitle takes no room.
struct ListRow {
  View thumbnail, title, subtitle;
};
// A pressable row over a hairline. Set the thumbnail's `texture` and `focus`; it keeps its shape.
ListRow AsListRow(View row, ListRowOptions options = {});
// The one header of a list's sections. Its first child is the text.
View AsSectionHeader(View header, std::string text = {});
View AsDivider(View line);
View Divider(View parent);
struct EmptyState {
  View root, icon, title, text;
};
// A centred column that fills what room there is; a button can be added to its root.
EmptyState EmptyNotice(View parent, std::string_view icon, std::string title, std::string text);
// A small, quiet mark in the middle of a picture's place, for a work that has no picture.
View NoPictureNotice(View parent);
// Fades from clear to the surface colour towards the parent's top or bottom.
View EdgeFade(View parent, bool top, float height = 32);

// Controls

// Filled with the theme colour, outlined in it, and only lettered in it.
View PrimaryButton(View parent, std::string name, std::string caption, std::string_view icon = {});
View SecondaryButton(View parent, std::string name, std::string caption,
                     std::string_view icon = {});
View TextButton(View parent, std::string name, std::string caption, std::string_view icon = {});
View IconButton(View parent, std::string name, std::string_view icon, Color color = kInk);
// A white disc with a shadow that floats over the map or a picture; "" leaves the icon to the
// caller.
View RoundButton(View parent, std::string name, std::string_view icon, float size = kButtonHeight);
// Its images are "Track/Background", "Track/Fill" and "Track/Handle".
View SliderBar(View parent, std::string name);
View InputField(View parent, std::string name, std::string placeholder, int lines = 1);

// A MobilePager that starts on the first page; the pages go under its child "Content". Turn its
// rectangle's clips_children off to let the neighbouring pages show.
View Pager(View parent, std::string name, int page_step = CanvasWidth());
// A centred row, for a pager's Pagination; each dot is a toggle.
View PageDots(View parent);
View AsPageDot(View dot);

// A ring with a fading tail, still and turning.
View Ring(View parent, float size);
View Spinner(View parent, float size);

}  // namespace guide
