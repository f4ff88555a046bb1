#pragma once

#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "TestFiles.h"
#include "WindowControls.h"

#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

#include <QTemporaryDir>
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

}  // namespace torvane::test
