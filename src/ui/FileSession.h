#pragma once

#include "common/FileFingerprint.h"
#include "common/SizeLimits.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QCloseEvent;
class QWidget;

namespace torvane {

class Preferences;
class UiServices;

// The one file a file tool works on, and the way it goes: asked for in the tool's dialog,
// refused with the reason, remembered (path and fingerprint) only when it was read whole,
// never given up with edits not yet saved without a question, never written over without a
// question when another program changed it on disk, written safely (temporary file and
// rename) or not at all, and remembered again as written. A cancelled dialog or a refused
// file leaves everything as it was: the file open so far stays the one a save writes.
class FileSession {
public:
    // What the tool does with its file; the session asks it at each step.
    class Tool {
    public:
        // Shows a file read whole: its path and its bytes.
        virtual void showFile(const QString& path, std::vector<std::uint8_t> bytes) = 0;
        // Whether the window holds edits not yet saved.
        virtual bool holdsEdits() const = 0;
        // The tool's whole save, as its "保存" runs it; whether the file was written.
        virtual bool saveFile() = 0;

    protected:
        ~Tool() = default;
    };

    // The tool's file dialog and the lengths it accepts.
    struct Kind {
        QString dialogTitle;
        QString filter;
        QString startFolder;
        SizeLimits limits;
        // Where the dialog's last folder is remembered, by the tool's form name; none: not at all.
        Preferences* preferences = nullptr;
        QString tool;
    };

    FileSession(UiServices& ui, QWidget* window, Tool& tool, Kind kind);

    // The path of the open file; empty while none is open.
    const QString& path() const { return path_; }
    bool isOpen() const { return !path_.isEmpty(); }

    // "打开": with edits held, asks first; then asks for a file and opens it. Whether a file
    // was opened.
    bool askAndOpen();
    // Reads the file whole and hands it to the tool; a refused file is reported and changes
    // nothing. Whether it was opened.
    bool open(const QString& path);
    // Before the edits held could be lost: saved, discarded or kept. Whether the window may
    // go on (false: stay as it is).
    bool settleUnsavedEdits();
    // The window's close event: accepted once the edits held are settled.
    void answerClose(QCloseEvent* event);

    // Writes the open file. When the file on disk is no longer the one opened or last
    // written, asks first ("重新载入" opens it again and writes nothing). Then takes the bytes
    // from `bytesToWrite` (nothing: the tool called the save off) and writes them safely. A
    // failed save runs `beforeFailureReport`, then says why. Whether the file was written.
    bool save(const std::function<std::optional<std::vector<std::uint8_t>>()>& bytesToWrite,
              const std::function<void()>& beforeFailureReport = {});

private:
    UiServices& ui_;
    QWidget* window_;
    Tool& tool_;
    Kind kind_;
    QString path_;
    FileFingerprint fingerprint_;  // the file as it was opened or last written
};

}  // namespace torvane
