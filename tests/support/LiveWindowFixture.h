#pragma once

#include "FakePlatform.h"
#include "FakeUiServices.h"

#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

#include <memory>

namespace torvane::test {

// What a test of a live window (one with its own game link) needs: the in-memory game,
// running, the recording desktop services, a window registry and a context to hand the
// window. reset() before every test function.
struct LiveWindowFixture {
    FakePlatform platform;
    std::unique_ptr<FakeUiServices> ui;
    std::unique_ptr<WindowRegistry> windows;
    std::unique_ptr<AppContext> context;

    void reset() {
        context.reset();
        platform = FakePlatform();
        platform.windowPresent = true;
        ui = std::make_unique<FakeUiServices>();
        windows = std::make_unique<WindowRegistry>();
        context = std::make_unique<AppContext>(AppContext{platform, *ui, *windows, QString()});
    }
};

}  // namespace torvane::test
