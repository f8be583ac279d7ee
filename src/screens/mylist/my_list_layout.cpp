/*
 * Builds the My List page: a title bar with Edit and Done, and below it an empty state and a
 * scrolling list that share one body. Both are built together, and Screen7 later shows the one
 * that fits. The list holds a single template row, which Screen7 clones for its entries.
 */
#include "screens/mylist/my_list_screen.h"

namespace guide {
namespace {

constexpr Color kRemoveRed = Color::Rgb(0xb3261e);
// The remove button is laid out large and shown this wide.
constexpr float kRemoveShownWidth = kTouchSize;
// Sizes inside the scaled holder are divided by this factor to come out right on screen. If
// kTouchSize were 45, the scale would be 45 / 225 = 0.2, and a height laid out as 225 would be
// seen as 45.
constexpr float kRemoveScale = kRemoveShownWidth / UIMyListEntry::kRemoveButtonWidth;

void AddRemoveButton(View row, UIMyListEntry& entry) {
  const View holder = row.Box("RemoveHolder").Size(kRemoveShownWidth, kTouchSize).Row().FitBoth();
  holder.node().SetLocalScale(Vec3(kRemoveScale));
  // Starts with no width, and the clipping hides the icon with it. ShowRemoveButton opens it by
  // raising the least width to kRemoveButtonWidth, which the scale brings down to
  // kRemoveShownWidth.
  const View button = holder.Box("RemoveButtonClicked").Size(0, kTouchSize / kRemoveScale).Clip();
  button.OnClick(&entry, &UIMyListEntry::RemoveButtonClicked).Bind(entry.RemoveButtonLayoutElement);
  button.Icon("remove_circle", kIconSize / kRemoveScale, kRemoveRed);
}

void BuildRow(View row) {
  auto& entry = row.Add<UIMyListEntry>();
  const ListRow parts = entry.Dress({.chevron = false});
  parts.title.Bind(entry.NameLabel);
  parts.thumbnail.Bind(entry.ImagePosition);
  // The row itself leads nowhere.
  row.Get<Button>().SetEnabled(false);
  AddRemoveButton(row, entry);
}

void AddEmptyState(View body, Screen7& screen) {
  const View column = body.Column(kMargin, {48, 0}).Fill().Along(Align::kCenter);
  column.Icon("favorite_border", 56, kFaint).Bind(screen.EmptyListImage);
  const View title = column.Label("Your list is empty", kHeading).Centered().MinHeight(84);
  // The text starts at the top of its 84 units, which leaves the space below it for the
  // explanation. That is a child of this title and so needs no handle of its own to be hidden with
  // it.
  title.Bind(screen.EmptyListLabel1).Get<Text>().vertical = Align::kStart;
  title
      .Label("Add the works that you want to be sure of seeing, and they will wait for you here.",
             kBody.Colored(kMuted))
      .Centered()
      .Top(kFitContent, {-24, 30});
  const View find = column.Label("Find Some on the Map", kButtonText).Centered();
  // EmptyListLabel2 is this button's own text, so hiding the label takes the button and its rim
  // away too, and SetThemeColor colours the words.
  find.Named("FindSomeButtonClicked").Size(224, kButtonHeight).Bind(screen.EmptyListLabel2);
  find.OnClick(&screen, &Screen7::FindSomeButtonClicked);
  find.Box("Rim").Fill().Background(kWhite).Corners().Outline().Themed();
}

void AddList(View body, Screen7& screen) {
  const View list = ScrollColumn(body);
  // The handle goes to the scroll view around the column, so hiding it hides the hint and the rows
  // together.
  list.Parent().Bind(screen.ItemScroller);
  const View hint = list.Row(8, {kMargin, 12, kMargin, 8}).Background(kWash);
  hint.Icon("favorite", 14).Themed().Bind(screen.PopulateListImage);
  hint.Label("Works on your list are marked on the map", kSmall).Bind(screen.PopulateListLabel);
  list.Template("Entry", BuildRow).Bind(screen.Template);
}

}  // namespace

void BuildMyListPanel(UIScreenManager& panel) {
  auto& screen = panel.AddScreen<Screen7>(0, "Screen7");
  const View page = AsPage(screen);
  const View bar = TitleBar(page, "My List");
  // Edit and Done are both built here; PopulateList and SetEditing see to it that at most one of
  // them shows.
  TextButton(bar, "EditListButton", "Edit")
      .OnClick(&screen, &Screen7::EditListButtonClicked)
      .Bind(screen.EditListButton);
  TextButton(bar, "DoneButton", "Done")
      .OnClick(&screen, &Screen7::DoneButtonClicked)
      .Bind(screen.DoneButton);
  const View body = page.Box("Body").Grow();
  AddEmptyState(body, screen);
  AddList(body, screen);
}

}  // namespace guide
