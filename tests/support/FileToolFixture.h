#pragma once

#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "TestFiles.h"
#include "WindowControls.h"

#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

namespace torvane::test {

// What a test of a file tool's window needs: the recording desktop services, a context to
// hand the window (program folder "/program") and a fresh folder for crafted files.
// reset() before every test function.
struct FileToolFixture {
    FakePlatform platform;
    WindowRegistry windows;
    std::unique_ptr<FakeUiServices> ui;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<AppContext> context;

    void reset() {
        ui = std::make_unique<FakeUiServices>();
        dir = std::make_unique<QTemporaryDir>();
        context = std::make_unique<AppContext>(AppContext{platform, *ui, windows, QStringLiteral("/program")});
    }
    QString file(const QString& name, const QByteArray& bytes) const { return writeTestFile(dir->path(), name, bytes); }
};

// The rows of a test of the question about unsaved edits: "edited" (false: nothing to ask)
// and "answer" (0 save, 1 discard, 2 cancel; -1 none).
inline void unsavedEditsRows() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::newRow("no edits") << false << -1;
    QTest::newRow("save") << true << 0;
    QTest::newRow("discard") << true << 1;
    QTest::newRow("cancel") << true << 2;
}

}  // namespace torvane::test
