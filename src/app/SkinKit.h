#pragma once

#include <QString>

// The window-skinning kit: three calls that restyle every window of the program. Nothing the
// program does depends on their outcome; a call that cannot do its work does nothing.
//
// Skin files (*.she) are plain UTF-8 text holding a Qt style sheet, e.g.
//
//     /* 新春大吉 — red and gold */
//     QWidget { background: #fff4e0; color: #3a0a00; }
//     QPushButton { background: #b3121f; color: #ffe9a8; }
//
// A leading comment naming the skin is customary and ignored like any other comment. A file
// that cannot be read, is empty, is not valid UTF-8 or holds control characters other than
// tabs and line breaks (a binary file) is not a skin: attaching it changes nothing.
//
// The skin goes onto the application, so windows opened later are drawn with it as well; it
// stays attached until another skin replaces it.

namespace torvane {

// Attaches the kit's built-in default skin.
void SkinH_Attach();

// Attaches the skin of the file at path. The second argument is always empty and is ignored.
void SkinH_AttachEx(const QString& path, const QString& reserved);

// 1 turns the translucent window frame on for every window, present and future; 0 turns it off.
void SkinH_SetAero(int on);

// The window opacity the translucent frame gives a window.
inline constexpr double kAeroOpacity = 0.9;

}  // namespace torvane
