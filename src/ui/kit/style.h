#pragma once

#include "core/guide.h"
#include "engine/text/paragraph.h"

// The app's look. Lengths are in canvas units.
namespace guide {

// A canvas is so many units wide: a tablet's units come out half as large again as a phone's.
inline constexpr float kPhoneCanvasWidth = 375;
inline constexpr float kTabletCanvasWidth = 512;
float CanvasWidth();
inline constexpr float kTabBarHeight = 52;
inline constexpr float kBarHeight = 52;
// The strip along the top of the map, for its hints and the download.
inline constexpr float kMapStripHeight = 28;
inline constexpr float kMargin = 16;
// Between the paragraphs of running text: a card's, an event's.
inline constexpr float kParagraphGap = kMargin;
inline constexpr float kTouchSize = 44;
// The floor's name sits level with the map's back button, and the map's hint just under it, so
// that both leave the spread floors as much of the view as they can.
inline constexpr float kMapPillTop = kMapStripHeight + 14;
inline constexpr float kMapPillHeight = 32;
inline constexpr float kMapHintTop = kMapPillTop + kMapPillHeight + 8;
inline constexpr float kButtonHeight = 48;
inline constexpr float kIconSize = 24;
inline constexpr float kCorner = 10;
inline constexpr float kLargeCorner = 16;
inline constexpr float kHairline = 0.5f;

inline constexpr Color kSurface = kWhite;
// Behind pictures that have not arrived, in fields and under section headers.
inline constexpr Color kWash = Color::Rgb(0xf4f3f0);
inline constexpr Color kLine = Color::Rgb(0xdcdad5);
inline constexpr Color kFaint = Color::Rgb(0xb3b1ac);
inline constexpr Color kMuted = Color::Rgb(0x6c6b68);
inline constexpr Color kInk = Color::Rgb(0x1b1b1c);
// Every link in running text, as the information cards colour theirs.
inline constexpr Color kLink = Color::Rgb(0x5c9fc6);
inline constexpr Color kBackdrop = Color::Rgb(0x000000, 0.45f);

inline constexpr TextStyle kTitle{FontFace::kSemiBold, 22, 28, -0.3f, kInk};
inline constexpr TextStyle kHeading{FontFace::kSemiBold, 17, 22, -0.15f, kInk};
inline constexpr TextStyle kRowTitle{FontFace::kMedium, 16, 21, -0.1f, kInk};
inline constexpr TextStyle kButtonText{FontFace::kSemiBold, 16, 21, -0.1f, kInk};
inline constexpr TextStyle kBody{FontFace::kRegular, 15, 22, 0, kInk};
inline constexpr TextStyle kSmall{FontFace::kRegular, 13, 18, 0, kMuted};
// Over a list's sections: in capitals, whichever case their names come in, so that a venue's
// own grouping names read as the same kind of header as the app's.
inline constexpr TextStyle kSectionHeader{FontFace::kSemiBold, 13, 18, 0.6f, kMuted, true};
// For texts in capitals.
inline constexpr TextStyle kCaption{FontFace::kSemiBold, 11, 16, 0.8f, kMuted};

}  // namespace guide
