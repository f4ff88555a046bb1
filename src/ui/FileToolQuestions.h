#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace torvane {

class FileFingerprint;
class UiServices;

// The questions the file tools ask before a user's work or another program's could be lost.

enum class ChangedFileAnswer { Reload, Overwrite, Cancel };

// Before a save, when the file on disk is no longer the one the window opened or last saved
// (`now` is the file as it is now): reload it, overwrite it, or cancel. A file that is gone
// or cannot be read offers only to write it anew (Overwrite) or to cancel.
ChangedFileAnswer askAboutChangedFile(UiServices& ui, QWidget* parent, const QString& path,
                                      const FileFingerprint& now);

enum class UnsavedAnswer { Save, Discard, Cancel };

// Before the window closes or opens another file while it holds edits not yet saved.
UnsavedAnswer askAboutUnsavedEdits(UiServices& ui, QWidget* parent, const QString& path);

// The two questions as the file tools use them.

// Before edits could be lost: with edits, asks, and saves on "保存". Whether the window may go
// on (close, open another file); false when the user cancels or the save did not happen.
bool settleUnsavedEdits(UiServices& ui, QWidget* parent, const QString& path, bool edited,
                        const std::function<bool()>& save);

// Before a save: whether the file may be written. When the file on disk is no longer `known`
// (what the window opened or last saved), asks; "重新载入" runs `reload` and writes nothing.
bool mayWriteOver(UiServices& ui, QWidget* parent, const QString& path, const FileFingerprint& known,
                  const std::function<void()>& reload);

}  // namespace torvane
