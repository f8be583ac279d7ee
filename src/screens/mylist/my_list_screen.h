#pragma once

#include "mylist/my_list_manager.h"
#include "screens/common/picture_row.h"

namespace guide {

class Screen7;

// The row of an entry of My List.
class UIMyListEntry : public PictureRow {
 public:
  static constexpr float kRemoveButtonWidth = 225;

  Handle<LayoutElement> RemoveButtonLayoutElement;
  Handle<Text> NameLabel;
  int ListIndex = 0;
  Handle<Screen7> S7;
  MyListEntry ListEntry;
  TexturePtr MyTexture;
  Handle<Rect> ImagePosition;

  void Populate(MyListEntry E, int Index, Screen7& S);
  void ShowRemoveButton() { RemoveButtonLayoutElement->Edit().min.x = kRemoveButtonWidth; }
  void HideRemoveButton() { RemoveButtonLayoutElement->Edit().min.x = 0; }
  void RemoveButtonClicked();

 private:
  void LoadPicture(const std::string& path);
};

// The My List tab, with its edit mode and its empty state.
class Screen7 : public UIScreen {
 public:
  Handle<Image> EmptyListImage;
  Handle<Text> EmptyListLabel1, EmptyListLabel2;
  Handle<Text> PopulateListLabel;
  Handle<Image> PopulateListImage;
  Handle<Button> EditListButton, DoneButton;
  Handle<ScrollView> ItemScroller;
  Handle<UIMyListEntry> Template;
  std::vector<Handle<UIMyListEntry>> Entries;

  // An entry that the guide no longer has gets no row.
  void PopulateList();
  void EditListButtonClicked() { SetEditing(true); }
  void DoneButtonClicked() { SetEditing(false); }
  void RemoveButtonClicked(int ListIndex, MyListEntry ListEntry);
  void FindSomeButtonClicked();

  void SetThemeColor(Color C) override { EmptyListLabel2->color = C; }
  void OnAwake() override { CG->alpha = 0; }
  void OnBeginOpening() override { PopulateList(); }

 private:
  void SetEditing(bool editing);
};

void BuildMyListPanel(UIScreenManager& panel);

}  // namespace guide
