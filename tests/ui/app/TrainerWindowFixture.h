#pragma once

// The main trainer window against the in-memory game, fresh for each test function, with the
// helpers that find its controls and run its ticks. The window's ticks run on a manual clock
// that the helpers move on from one wakeup to the next: no test waits on the clock.
#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "WindowControls.h"
#include "app/TrainerWindow.h"
#include "gamelink/MemoryMap.h"
#include "ui/AppContext.h"
#include "ui/Tick.h"
#include "ui/WindowRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <utility>
#include <vector>

namespace torvane::test {

using Writes = std::vector<std::pair<GameAddress, std::uint8_t>>;

// More wakeups of the scheduler than any test runs through (a wakeup every 100 ms at least
// while the watch runs): a tick that has not come by then never will.
inline constexpr int kMaxWakeups = 1000;

inline const QString kRunning = QStringLiteral("已经启动游戏");
inline const QString kAbsent = QStringLiteral("没有启动游戏");
inline const QString kUnwritable = QStringLiteral("无法写入游戏");

inline GameAddress addressOf(GameVariable variable, GameEdition edition) { return *MemoryMap::address(variable, edition); }

// The bytes a write of value with width bytes puts at address, in order.
inline Writes bytesOf(GameAddress address, int width, std::int64_t value) {
    Writes w;
    for (int i = 0; i < width; ++i)
        w.emplace_back(address + static_cast<GameAddress>(i),
                       static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    return w;
}
inline Writes write4(GameAddress address, std::int32_t value) { return bytesOf(address, 4, value); }

// The test classes derive from this; their init() calls open() and their cleanup() close().
class TrainerWindowFixture : public QObject {
protected:
    void open() {
        platform_ = {};
        ui_.messages.clear();
        ui_.openedUrls.clear();
        ui_.programEnds = 0;
        ui_.onMessage = nullptr;
        ui_.questions.clear();
        ui_.answers.clear();
        registry_ = std::make_unique<WindowRegistry>();
        context_ = std::make_unique<AppContext>(AppContext{platform_, ui_, *registry_, QString()});
        context_->ticks.useManualClock();
        window_ = std::make_unique<TrainerWindow>(*context_);
        window_->show();
    }
    void close() {
        window_.reset();
        context_.reset();
        registry_.reset();
    }

    template <class T>
    T* child(const QString& name) {
        return control<T>(window_.get(), name);
    }
    Tick* timer(int n) { return child<Tick>(QStringLiteral("Timer%1").arg(n)); }
    QCheckBox* check(int n) { return child<QCheckBox>(QStringLiteral("Check%1").arg(n)); }
    QLineEdit* text(int n) { return child<QLineEdit>(QStringLiteral("Text%1").arg(n)); }
    QString status() { return child<QLabel>(QStringLiteral("Label2"))->text(); }

    // Runs the scheduler's wakeups, one after the other, until done says so; false when it
    // never did.
    bool runUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kMaxWakeups && !done(); ++i)
            if (!context_->ticks.runNext()) break;
        return done();
    }
    // Runs until n more ticks of a timer; the window's own handler has run for each of them.
    bool ticks(Tick* t, int n = 1) {
        QSignalSpy spy(t, &Tick::timeout);
        return runUntil([&] { return spy.count() >= n; });
    }
    // The game appears and the watch has seen it.
    bool startGame() {
        platform_.windowPresent = true;
        return ticks(timer(1)) && status() == kRunning;
    }
    // The bytes written from now until the next tick of a timer has been handled; the tests
    // tick only the features whose writes they look at.
    Writes writesOfNextTick(Tick* t) {
        const std::size_t before = platform_.writes.size();
        Writes during;
        bool ticked = false;
        const auto connection = connect(t, &Tick::timeout, this, [&] {
            if (ticked) return;
            ticked = true;
            during.assign(platform_.writes.begin() + static_cast<std::ptrdiff_t>(before), platform_.writes.end());
        });
        const bool inTime = runUntil([&] { return ticked; });
        disconnect(connection);
        if (!inTime) failNoTick(t);
        return during;
    }
    // Whether a box was ever enabled on the next n ticks of a timer (after its handler ran).
    bool boxEnabledOnTicks(QLineEdit* box, Tick* t, int n) {
        bool enabled = false;
        const auto connection = connect(t, &Tick::timeout, this, [&] { enabled |= box->isEnabled(); });
        const bool inTime = ticks(t, n);
        disconnect(connection);
        if (!inTime) failNoTick(t);
        return enabled;
    }
    // A timer that never ticked fails the test: an empty answer would pass every check that
    // nothing was written.
    static void failNoTick(const Tick* t, const std::source_location where = std::source_location::current()) {
        const QString message = QStringLiteral("timer %1 did not tick within %2 wakeups").arg(t->objectName()).arg(kMaxWakeups);
        QTest::qFail(qPrintable(message), where.file_name(), static_cast<int>(where.line()));
    }

    FakePlatform platform_;
    FakeUiServices ui_;
    std::unique_ptr<WindowRegistry> registry_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<TrainerWindow> window_;
};

}  // namespace torvane::test
