/*
 * Carries one tool's file from the dialog to the disk and back. Opening stores path and
 * fingerprint and hands the bytes to the tool; saving compares that fingerprint with the disk
 * before it asks the tool for bytes. Both settle their questions and reports through the shared
 * file tool helpers.
 */
#include "ui/FileSession.h"

#include "ui/FileFolderMemory.h"
#include "ui/FileToolQuestions.h"
#include "ui/FileToolText.h"
#include "ui/UiServices.h"
#include "common/WholeFile.h"

#include <QCloseEvent>

namespace torvane {

FileSession::FileSession(UiServices& ui, QWidget* window, Tool& tool, Kind kind)
    : ui_(ui), window_(window), tool_(tool), kind_(std::move(kind)) {}

bool FileSession::askAndOpen() {
    if (!settleUnsavedEdits()) return false;
    const QString chosen = ui_.openFileName(
        window_, {kind_.dialogTitle, kind_.filter, rememberedFolder(kind_.preferences, kind_.tool, kind_.startFolder)});
    if (chosen.isEmpty() || !open(chosen)) return false;
    rememberFolderOf(kind_.preferences, kind_.tool, chosen);
    return true;
}

bool FileSession::open(const QString& path) {
    LoadResult<std::vector<std::uint8_t>> read = WholeFile::read(toFilePath(path), kind_.limits);
    if (!read.ok()) {
        reportOpenRefusal(ui_, window_, read.status);
        return false;
    }
    path_ = path;
    // Must come before the bytes are moved into the tool on the next line.
    fingerprint_ = FileFingerprint::of(read.value);
    tool_.showFile(path_, std::move(read.value));
    return true;
}

bool FileSession::settleUnsavedEdits() {
    // Qualified, since the member of the same name hides the free function.
    return torvane::settleUnsavedEdits(ui_, window_, path_, tool_.holdsEdits(), [this] { return tool_.saveFile(); });
}

void FileSession::answerClose(QCloseEvent* event) { event->setAccepted(settleUnsavedEdits()); }

bool FileSession::save(const std::function<std::optional<std::vector<std::uint8_t>>()>& bytesToWrite,
                       const std::function<void()>& beforeFailureReport) {
    const QString path = path_;  // a reload opens it anew
    if (!mayWriteOver(ui_, window_, path, fingerprint_, [this, path] { open(path); })) return false;
    // Requested after the question above, so a cancelled or reloaded save never asks the tool for
    // bytes.
    const std::optional<std::vector<std::uint8_t>> bytes = bytesToWrite();
    if (!bytes) return false;
    const FileStatus written = WholeFile::writeSafely(toFilePath(path), *bytes);
    if (!written.ok()) {
        if (beforeFailureReport) beforeFailureReport();
        return reportSave(ui_, window_, written);
    }
    // Without this the next save would take our own write for another program's change.
    fingerprint_ = FileFingerprint::of(*bytes);
    return true;
}

}  // namespace torvane
