#pragma once

// Marks a Chinese text of the core that the interface shows, for the translation tools: the
// text stays as it is here, and the window side (or the command line) looks up its
// translation by `context` and the text itself. The translation tools read this as Qt's
// QT_TRANSLATE_NOOP, so the core needs no Qt for it.
#define TORVANE_TEXT(context, text) text
