#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tavimar::resources {

// A place and size in dialog units: a quarter of the dialog font's average character width
// across, an eighth of its height down.
struct DialogBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A static text that wraps within its box.
struct DialogText {
  DialogBox box;
  std::string_view text;
  bool centred = false;
};

// The caption of the button that ends a dialog.
inline constexpr std::string_view kOkCaption = "OK";

// A modal dialog: caption, frame, static texts and an OK button (id 1) that ends it.
struct DialogResource {
  std::string_view name;
  std::string_view caption;
  DialogBox frame;
  std::vector<DialogText> texts;
  DialogBox ok;
  std::optional<DialogBox> blackFrame;  // drawn around the texts
  std::optional<DialogBox> icon;        // the program's icon
  std::string_view fontFamily;          // empty: the default dialog font
  int fontPoints = 0;
};

// The dialog resource of that name, matched without regard to case ("DIALOG_7b" finds
// DIALOG_7B, "About" finds ABOUT), or null.
const DialogResource* FindDialog(std::string_view name);

std::span<const DialogResource> AllDialogs();

}  // namespace tavimar::resources
