/*
 * Fills the My List tab from the saved entries and handles its edit mode. Each opening rebuilds
 * the rows from MyListManager, and each row loads its own picture. A row's remove button reports
 * back to Screen7, which takes the entry out of the scene, the saved list and Entries. ListIndex
 * ties a row to its place in Entries and must stay in step with it.
 */
#include "screens/mylist/my_list_screen.h"

#include "content/content_controller.h"
#include "model/mobile_map_interface.h"
#include "ui/tab_bar.h"

namespace guide {
namespace {

constexpr int kImageBytesPerFrame = 96000;

// Null for an entry of another type, which lets callers try PoiOf and ZoneOf in turn.
PoiPtr PoiOf(MyListEntry entry) {
  if (entry.EntryType != MyListEntry::ListEntryType::POI) return nullptr;
  return MobileMapInterface::Instance->GetPointOfInterestById(entry.ID);
}

ZonePtr ZoneOf(MyListEntry entry) {
  if (entry.EntryType != MyListEntry::ListEntryType::Zone) return nullptr;
  return MobileMapInterface::Instance->GetZoneById(entry.ID);
}

}  // namespace

void UIMyListEntry::Populate(MyListEntry E, int Index, Screen7& S) {
  S7 = S;
  ListEntry = E;
  ListIndex = Index;
  if (const PoiPtr poi = PoiOf(E)) {
    NameLabel->SetText(poi->FirstTitle());
    SetSubtitle(poi->artist);
    LoadPicture(poi->FirstImagePath());
  } else if (const ZonePtr zone = ZoneOf(E)) {
    NameLabel->SetText(zone->FirstTitle());
    LoadPicture(zone->FirstImagePath());
  }
}

void UIMyListEntry::LoadPicture(const std::string& path) {
  if (path.empty()) return ShowPicture(nullptr);
  ShowLoading();
  const auto arrived = [this, path](TexturePtr picture) {
    if (!picture) LogWarning("Unable to load texture::{}", path);
    // The row keeps the picture in MyTexture for as long as it shows it. A failed load passes null
    // on, which also ends the loading state.
    ShowPicture(MyTexture = std::move(picture));
  };
  ContentController& content = *ContentController::Instance;
  // A list may hold dozens of works, too many to decode at full size.
  if (ListEntry.EntryType == MyListEntry::ListEntryType::POI) {
    content.retrieveContentImageThumbnail(this, path, arrived, kThumbnailBytesPerFrame);
  } else {
    content.retrieveContentImage(this, path, arrived, kImageBytesPerFrame);
  }
}

// Both are needed: the index finds the row on screen, the entry finds the item in the saved list.
void UIMyListEntry::RemoveButtonClicked() { S7->RemoveButtonClicked(ListIndex, ListEntry); }

void Screen7::PopulateList() {
  DestroyAll(Entries);
  Node& model = Template->node();
  for (const MyListEntry entry : MyListManager::Instance->EntryList.EntryList) {
    if (!PoiOf(entry) && !ZoneOf(entry)) continue;
    auto& row = Clone(model, model.parent()).Require<UIMyListEntry>();
    // The count so far is the new row's index, which relies on DestroyAll having emptied Entries.
    // Skipped entries leave no gap: with the second of three gone, the rows are 0 and 1, so an
    // index is no position in the saved list.
    row.Populate(entry, std::ssize(Entries), *this);
    Entries.emplace_back(row);
  }
  const bool empty = Entries.empty();
  SetShown({EmptyListImage, EmptyListLabel1, EmptyListLabel2}, empty);
  SetShown({ItemScroller, PopulateListLabel, PopulateListImage, EditListButton}, !empty);
  // The list opens out of edit mode, even if it was left while editing.
  SetShown({DoneButton}, false);
}

void Screen7::SetEditing(bool editing) {
  SetShown({EditListButton}, !editing);
  SetShown({DoneButton}, editing);
  for (const auto& row : Entries) editing ? row->ShowRemoveButton() : row->HideRemoveButton();
}

void Screen7::RemoveButtonClicked(int ListIndex, MyListEntry ListEntry) {
  Destroy(&Entries.at(ListIndex)->node());
  MyListManager::Instance->Remove(ListEntry);
  Entries.erase(Entries.begin() + ListIndex);
  // The rows behind the removed one move up. Taking out row 1 of four turns rows 2 and 3 into 1
  // and 2; with their old numbers, the next removal would hit the wrong row or run past the end.
  for (int i = ListIndex; i < std::ssize(Entries); ++i) Entries[i]->ListIndex = i;
}

void Screen7::FindSomeButtonClicked() {
  Log("FindSomeButtonClicked()");
  TabBar::Instance->MapTabClicked(true);
}

}  // namespace guide
