#pragma once

#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "advanced/CodeSite.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>
#include <set>
#include <span>
#include <vector>

namespace torvane::test {

using Writes = std::vector<std::pair<GameAddress, std::uint8_t>>;

// The in-memory game as seen through a process that refuses reads at the addresses listed.
class UnreadableSites final : public Platform {
public:
    explicit UnreadableSites(FakePlatform& game) : game_(game) {}
    std::set<GameAddress> addresses;

    ProcessId windowProcess(std::optional<std::string_view> className, std::string_view title) override {
        return game_.windowProcess(className, title);
    }
    std::unique_ptr<ProcessMemory> openProcess(ProcessId pid) override {
        std::unique_ptr<ProcessMemory> memory = game_.openProcess(pid);
        return memory ? std::make_unique<Process>(std::move(memory), addresses) : nullptr;
    }
    bool enableDebugPrivilege() override { return game_.enableDebugPrivilege(); }

private:
    class Process final : public ProcessMemory {
    public:
        Process(std::unique_ptr<ProcessMemory> memory, const std::set<GameAddress>& unreadable)
            : memory_(std::move(memory)), unreadable_(unreadable) {}
        bool read(GameAddress address, std::span<std::uint8_t> out) override {
            return !unreadable_.count(address) && memory_->read(address, out);
        }
        bool write(GameAddress address, std::span<const std::uint8_t> bytes) override {
            return memory_->write(address, bytes);
        }

    private:
        std::unique_ptr<ProcessMemory> memory_;
        const std::set<GameAddress>& unreadable_;
    };
    FakePlatform& game_;
};

// The in-memory game, the recording desktop and a registry, as an advanced editor gets them.
struct EditorFixture {
    FakePlatform game;
    UnreadableSites platform{game};
    FakeUiServices ui;
    WindowRegistry registry;
    AppContext context{platform, ui, registry, QString()};

    EditorFixture() { game.windowPresent = true; }
};

inline QLineEdit* box(const QWidget& window, const char* name) {
    auto* b = window.findChild<QLineEdit*>(QLatin1String(name));
    if (!b) qFatal("no box %s in %s", name, qPrintable(window.objectName()));
    return b;
}

inline void press(const QWidget& window, const char* name) {
    auto* b = window.findChild<QPushButton*>(QLatin1String(name));
    if (!b) qFatal("no button %s in %s", name, qPrintable(window.objectName()));
    b->click();
}

// One byte written at each site of the list, in order; locked sites get none.
inline Writes bytesAt(std::span<const CodeSite> sites, std::uint8_t value) {
    Writes w;
    for (const CodeSite& s : sites)
        if (s.address) w.emplace_back(*s.address, value);
    return w;
}

// A place of the layout tables (twips) in pixels at 96 dpi: 15 twips to the pixel, rounded.
inline int pixels(int twips) { return (twips * 2 + 15) / 30; }

}  // namespace torvane::test
