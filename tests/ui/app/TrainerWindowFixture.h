#pragma once

// The main trainer window against the in-memory game, fresh for each test function, with the
// helpers that find its controls and wait for its timers.
#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "WindowControls.h"
#include "app/TrainerWindow.h"
#include "gamelink/MemoryMap.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <source_location>
#include <utility>
#include <vector>

namespace torvane::test {

using Writes = std::vector<std::pair<GameAddress, std::uint8_t>>;

// Long enough for any number of timer ticks the tests wait for on a busy machine; the
// timing itself is checked by counting ticks, never by the clock.
inline constexpr int kDeadlineMs = 5000;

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
    QTimer* timer(int n) { return child<QTimer>(QStringLiteral("Timer%1").arg(n)); }
    QCheckBox* check(int n) { return child<QCheckBox>(QStringLiteral("Check%1").arg(n)); }
    QLineEdit* text(int n) { return child<QLineEdit>(QStringLiteral("Text%1").arg(n)); }
    QString status() { return child<QLabel>(QStringLiteral("Label2"))->text(); }

    // Waits for n more ticks of a timer; the window's own handler has run for each of them.
    bool ticks(QTimer* t, int n = 1) {
        QSignalSpy spy(t, &QTimer::timeout);
        return QTest::qWaitFor([&] { return spy.count() >= n; }, kDeadlineMs);
    }
    // The game appears and the watch has seen it.
    bool startGame() {
        platform_.windowPresent = true;
        return ticks(timer(1)) && status() == kRunning;
    }
    // The bytes written from now until the next tick of a timer has been handled; the tests
    // tick only the features whose writes they look at.
    Writes writesOfNextTick(QTimer* t) {
        const std::size_t before = platform_.writes.size();
        Writes during;
        bool ticked = false;
        const auto connection = connect(t, &QTimer::timeout, this, [&] {
            if (ticked) return;
            ticked = true;
            during.assign(platform_.writes.begin() + static_cast<std::ptrdiff_t>(before), platform_.writes.end());
        });
        const bool inTime = QTest::qWaitFor([&] { return ticked; }, kDeadlineMs);
        disconnect(connection);
        if (!inTime) failNoTick(t);
        return during;
    }
    // Whether a box was ever enabled on the next n ticks of a timer (after its handler ran).
    bool boxEnabledOnTicks(QLineEdit* box, QTimer* t, int n) {
        bool enabled = false;
        const auto connection = connect(t, &QTimer::timeout, this, [&] { enabled |= box->isEnabled(); });
        const bool inTime = ticks(t, n);
        disconnect(connection);
        if (!inTime) failNoTick(t);
        return enabled;
    }
    // A timer that never ticked fails the test: an empty answer would pass every check that
    // nothing was written.
    static void failNoTick(const QTimer* t, const std::source_location where = std::source_location::current()) {
        const QString message = QStringLiteral("timer %1 did not tick within %2 ms").arg(t->objectName()).arg(kDeadlineMs);
        QTest::qFail(qPrintable(message), where.file_name(), static_cast<int>(where.line()));
    }

    FakePlatform platform_;
    FakeUiServices ui_;
    std::unique_ptr<WindowRegistry> registry_;
    std::unique_ptr<AppContext> context_;
    std::unique_ptr<TrainerWindow> window_;
};

}  // namespace torvane::test
