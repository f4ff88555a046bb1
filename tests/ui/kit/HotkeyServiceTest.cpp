// The hotkeys between the key source and the controls: bindings refused, remembered and read
// back, a press that clicks its control with its cue, the editor, the ready-made set.
#include "FakeUiServices.h"
#include "TempFolder.h"
#include "ui/HotkeyService.h"
#include "ui/Tick.h"
#include "ui/TickScheduler.h"
#include "ui/Preferences.h"

#include <QCheckBox>
#include <QDialog>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>

namespace torvane::test {
namespace {

// A keyboard the test types on: polled like the Windows source.
class FakeKeySource final : public KeySource {
public:
    // Not owned: start() points it at typed_, as it points watched at watched_, so the test can
    // still reach both once the service has taken the source over. Both must be set before the
    // service is built and must outlive it.
    std::deque<KeyEvent>* typed = nullptr;
    std::vector<KeyId>* watched = nullptr;
    bool works() const override { return true; }
    // There is no descriptor to wait on, so typed keys reach the service only through poll().
    int readableFd() const override { return -1; }
    void watch(const std::vector<KeyId>& keys) override { *watched = keys; }
    // Hands over what was typed and empties the queue, so each event is delivered once and
    // typeCtrl() can tell from the empty queue that a poll has taken place.
    void poll(std::vector<KeyEvent>& events) override {
        events.insert(events.end(), typed->begin(), typed->end());
        typed->clear();
    }
};

// Press and release of Control carry the same code, so the two events belong to one key.
constexpr std::uint32_t kCtrlCode = 37;
const QKeySequence kCtrlF1(Qt::CTRL | Qt::Key_F1);
const QKeySequence kCtrlF2(Qt::CTRL | Qt::Key_F2);

// A file that cannot be opened reads as empty text, which fails a comparison with expected
// content. Without text mode the line endings are compared as they stand on disk.
QString fileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

// Runs a real HotkeyService on a real settings file, with a fake keyboard, a beep counter and two
// check boxes around it. init() starts each test in a new folder with nothing bound. Typed events
// wait in typed_ until the service's poll timer takes them; a matching combination then runs the
// click attached to its id, and the answer of that click decides the cue. Tests that need a
// prepared file shut everything down, write the file and call start() again.
class HotkeyServiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> folder_;
    QString path_;
    FakeUiServices ui_;
    std::deque<KeyEvent> typed_;
    std::vector<KeyId> watched_;
    TickScheduler ticks_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<HotkeyService> hotkeys_;
    std::unique_ptr<QWidget> window_;
    // Both boxes belong to window_ and go with it; these pointers only reach them.
    QCheckBox* lock_ = nullptr;
    QCheckBox* other_ = nullptr;

    // Builds the service on whatever file path_ names at that moment, so content that should be
    // read back must be written before the call. The order of declare() is also the order of rows
    // in the editor: Check1 is row 0, 进阶2.Check1 row 1.
    void start() {
        preferences_ = std::make_unique<Preferences>(path_);
        auto source = std::make_unique<FakeKeySource>();
        source->typed = &typed_;
        source->watched = &watched_;
        hotkeys_ = std::make_unique<HotkeyService>(preferences_.get(), ui_, ticks_, std::move(source));
        // The combination given here is only the ready-made offer. Nothing is bound until the
        // file, bind() or the editor's ready-made button does it.
        hotkeys_->declare({QStringLiteral("Check1"), QStringLiteral("蓝方金钱（Check1）"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1)});
        hotkeys_->declare({QStringLiteral("进阶2.Check1"), QStringLiteral("进阶2 空中支援按键锁"), kCtrlF1});
        window_ = std::make_unique<QWidget>();
        lock_ = new QCheckBox(QStringLiteral("蓝方金钱"), window_.get());
        lock_->setObjectName(QStringLiteral("Check1"));
        other_ = new QCheckBox(QStringLiteral("空中支援按键锁"), window_.get());
        // The same object name as the first box: only the id passed to attach() tells the two
        // apart.
        other_->setObjectName(QStringLiteral("Check1"));
        // The answer has three outcomes: no value when the box is disabled, which means no press
        // and no cue, otherwise the state after the click, true for one beep and false for two.
        const auto click = [](QCheckBox* box) {
            return [box]() -> std::optional<bool> {
                if (!box->isEnabled()) return std::nullopt;
                box->click();
                return box->isChecked();
            };
        };
        hotkeys_->attach(QStringLiteral("Check1"), lock_, click(lock_));
        hotkeys_->attach(QStringLiteral("进阶2.Check1"), other_, click(other_));
    }
    // Types Ctrl+key and lets the poll timer take it.
    void typeCtrl(KeyId key) {
        // Control goes down first and comes up last, so it is held for the whole stroke of the
        // other key.
        typed_.push_back({kCtrlCode, keys::kControl, true});
        typed_.push_back({1000 + key, key, true});
        typed_.push_back({1000 + key, key, false});
        typed_.push_back({kCtrlCode, keys::kControl, false});
        // Waiting runs the event loop, which the poll timer needs. An empty queue only proves that
        // the events were fetched, so callers still wait for the click itself. With nothing bound
        // the timer stands still and this would time out.
        QTRY_VERIFY(typed_.empty());
    }

private slots:
    void init() {
        folder_ = std::make_unique<TempFolder>();
        path_ = QString::fromStdString((*folder_ / "torvane.ini").string());
        ui_.beeps = 0;
        typed_.clear();
        start();
    }
    // The window goes first, while the service its controls are attached to still exists. The
    // service goes before the preferences it points to, and the folder last, because Preferences
    // writes its file as it is destroyed.
    void cleanup() {
        window_.reset();
        hotkeys_.reset();
        preferences_.reset();
        folder_.reset();
    }

    void bindingIsRefusedNamingItsOwnerAndStoredReadably() {
        // bind() answers with no value when the combination was taken, with the owner's caption
        // when another id has it, and with an empty text when the sequence itself cannot serve as
        // a hotkey.
        QVERIFY(!hotkeys_->bind(QStringLiteral("Check1"), kCtrlF1));
        QCOMPARE(hotkeys_->bind(QStringLiteral("进阶2.Check1"), kCtrlF1), QStringLiteral("蓝方金钱（Check1）"));
        QCOMPARE(hotkeys_->bind(QStringLiteral("进阶2.Check1"), QKeySequence(Qt::Key_Control)), QString());  // a modifier alone
        // Two strokes in a row are refused here, whereas the editor cuts such a sequence down to
        // its first stroke before binding.
        QCOMPARE(hotkeys_->bind(QStringLiteral("进阶2.Check1"), QKeySequence(QStringLiteral("Ctrl+A, Ctrl+B"))), QString());
        QVERIFY(!hotkeys_->bind(QStringLiteral("进阶2.Check1"), kCtrlF2));
        QVERIFY(preferences_->save());
        // The whole file is compared, so anything left by the three refused attempts would show,
        // and so would an escaped form of the Chinese key.
        QCOMPARE(fileText(path_), QStringLiteral("[hotkeys]\nCheck1=Ctrl+F1\n进阶2.Check1=Ctrl+F2\n"));
        QCOMPARE(lock_->toolTip(), QStringLiteral("热键：Ctrl+F1"));

        // Unbinding removes the line altogether instead of leaving an empty value, and takes the
        // tooltip with it.
        hotkeys_->unbind(QStringLiteral("Check1"));
        QVERIFY(preferences_->save());
        QCOMPARE(fileText(path_), QStringLiteral("[hotkeys]\n进阶2.Check1=Ctrl+F2\n"));
        QCOMPARE(lock_->toolTip(), QString());
    }

    void bindingsComeBackFromTheFileAndBadLinesAreLeftOut() {
        // init() has already started a service on an empty folder. It is shut down here so that
        // the file exists before start() reads it.
        cleanup();
        folder_ = std::make_unique<TempFolder>();
        path_ = QString::fromStdString((*folder_ / "torvane.ini").string());
        QFile file(path_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Of the four hotkey lines only the first can hold: the second repeats Ctrl+F1, the third
        // names no known key and the fourth is a modifier alone.
        file.write("[general]\ncue=false\n[hotkeys]\nCheck1=Ctrl+F1\n进阶2.Check1=Ctrl+F1\nCheck2=Ctrl+Nonsense\nCheck3=Ctrl\n");
        file.close();
        start();
        QCOMPARE(hotkeys_->binding(QStringLiteral("Check1")), kCtrlF1);
        QVERIFY(hotkeys_->binding(QStringLiteral("进阶2.Check1")).isEmpty());  // the earlier line has it
        QVERIFY(hotkeys_->binding(QStringLiteral("Check2")).isEmpty());
        QVERIFY(hotkeys_->binding(QStringLiteral("Check3")).isEmpty());
        QVERIFY(!hotkeys_->cueEnabled());
        // The source is told the main key only, without Control, and the rejected lines add
        // nothing to the list.
        QCOMPARE(watched_, std::vector<KeyId>{keys::kF1});
    }

    void pressClicksTheControlWithItsCue() {
        QVERIFY(!hotkeys_->bind(QStringLiteral("Check1"), kCtrlF1));
        typeCtrl(keys::kF1);
        QTRY_VERIFY(lock_->isChecked());
        QCOMPARE(ui_.beeps, 1);  // on: one beep
        typeCtrl(keys::kF1);
        QTRY_VERIFY(!lock_->isChecked());
        // The total counts from the start of the test: one beep for on plus two for off makes 3.
        // The second beep of the pair may come late, hence the wait.
        QTRY_COMPARE(ui_.beeps, 3);  // off: two
        QVERIFY(!other_->isChecked());

        hotkeys_->setCueEnabled(false);
        typeCtrl(keys::kF1);
        QTRY_VERIFY(lock_->isChecked());
        // Leaves time for a late beep; checked at once, the count would still be 3 even if a cue
        // were on its way.
        QTest::qWait(200);
        QCOMPARE(ui_.beeps, 3);

        lock_->setEnabled(false);  // no game: the box cannot be ticked, no cue either
        hotkeys_->setCueEnabled(true);
        // press() skips the keyboard and reports whether the control took the click. The box is
        // still ticked from the third stroke, so a click that got through would untick it.
        QVERIFY(!hotkeys_->press(QStringLiteral("Check1")));
        QVERIFY(lock_->isChecked());
        QCOMPARE(ui_.beeps, 3);
    }

    void closedWindowsControlDoesNothing() {
        QVERIFY(!hotkeys_->bind(QStringLiteral("进阶2.Check1"), kCtrlF2));
        // The attached click holds a plain pointer to this box, so the service has to notice the
        // deletion and not call it. Deleting a child also removes it from window_, which therefore
        // does not delete it again.
        delete other_;
        QVERIFY(!hotkeys_->press(QStringLiteral("进阶2.Check1")));
        QCOMPARE(ui_.beeps, 0);
    }

    void pollingStopsWithoutBindings() {
        // The timer is looked up by object name among the service's children. It runs only while
        // something is bound: the first binding starts it and removing the last one stops it.
        auto* poll = hotkeys_->findChild<Tick*>(QStringLiteral("HotkeyPoll"));
        QVERIFY(poll);
        QVERIFY(!poll->isActive());
        QVERIFY(!hotkeys_->bind(QStringLiteral("Check1"), kCtrlF1));
        QVERIFY(poll->isActive());
        hotkeys_->unbind(QStringLiteral("Check1"));
        QVERIFY(!poll->isActive());
    }

    void editorBindsRefusesClearsAndHoldsHotkeysBack() {
        QVERIFY(!hotkeys_->bind(QStringLiteral("Check1"), kCtrlF1));
        lock_->setContextMenuPolicy(Qt::CustomContextMenu);
        // The signal is sent by hand, and the editor opens without blocking, so the test carries
        // on beside the open dialog.
        emit lock_->customContextMenuRequested({});  // a right-click on the lock
        auto* editor = window_->findChild<QDialog*>(QStringLiteral("HotkeyEditor"));
        QVERIFY(editor);
        auto* list = editor->findChild<QListWidget*>(QStringLiteral("HotkeyList"));
        // Every declared hotkey has a row, bound or not, and the row of the control that was
        // clicked is already selected.
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("蓝方金钱（Check1）    Ctrl+F1"));
        auto* edit = editor->findChild<QKeySequenceEdit*>(QStringLiteral("HotkeyEdit"));
        auto* note = editor->findChild<QLabel*>(QStringLiteral("HotkeyNote"));

        // While it is open, the bound combination only types into it.
        typeCtrl(keys::kF1);
        // The keys have been fetched by now; the pause gives a click that slipped through time to
        // show.
        QTest::qWait(100);
        QVERIFY(!lock_->isChecked());

        list->setCurrentRow(1);  // the key lock
        edit->setKeySequence(kCtrlF1);
        // Setting the sequence from code does not count as finished typing, so the signal the
        // editor waits for is sent by hand.
        emit edit->editingFinished();
        QCOMPARE(note->text(), QStringLiteral("Ctrl+F1 已被“蓝方金钱（Check1）”使用。"));
        QVERIFY(hotkeys_->binding(QStringLiteral("进阶2.Check1")).isEmpty());
        edit->setKeySequence(QKeySequence(QStringLiteral("Ctrl+F2, Ctrl+F3")));
        emit edit->editingFinished();
        QCOMPARE(hotkeys_->binding(QStringLiteral("进阶2.Check1")), kCtrlF2);  // the first combination only
        QCOMPARE(list->item(1)->text(), QStringLiteral("进阶2 空中支援按键锁    Ctrl+F2"));

        list->setCurrentRow(0);
        // The button clears the selected row, so row 0 has to be chosen first.
        editor->findChild<QPushButton*>(QStringLiteral("HotkeyClear"))->click();
        QVERIFY(hotkeys_->binding(QStringLiteral("Check1")).isEmpty());

        editor->findChild<QCheckBox*>(QStringLiteral("HotkeyCue"))->click();
        QVERIFY(!hotkeys_->cueEnabled());
        QVERIFY(preferences_->save());
        QVERIFY(fileText(path_).contains(QStringLiteral("cue=false")));

        editor->close();
        // The dialog is deleted only once the event loop runs again. Hotkeys work again after
        // that, but Check1 was cleared above and needs a new binding first.
        QTRY_VERIFY(!window_->findChild<QDialog*>(QStringLiteral("HotkeyEditor")));
        QVERIFY(!hotkeys_->bind(QStringLiteral("Check1"), kCtrlF1));
        typeCtrl(keys::kF1);
        QTRY_VERIFY(lock_->isChecked());
    }

    void readyMadeSetTakesItsCombinationsFromWhoeverHadThem() {
        // Check1 starts with a combination outside the set, so the button has to replace a binding
        // as well as fill the empty one.
        QVERIFY(!hotkeys_->bind(QStringLiteral("Check1"), kCtrlF2));
        hotkeys_->openEditor(window_.get());
        auto* editor = window_->findChild<QDialog*>(QStringLiteral("HotkeyEditor"));
        editor->findChild<QPushButton*>(QStringLiteral("HotkeyReadyMade"))->click();
        QCOMPARE(hotkeys_->binding(QStringLiteral("Check1")), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1));
        QCOMPARE(hotkeys_->binding(QStringLiteral("进阶2.Check1")), kCtrlF1);
        editor->close();
    }

    void shiftedSignsAreTakenByTheirKey_data() {
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<KeyId>("key");
        QTest::addColumn<unsigned>("modifiers");
        // The sign is what Shift and 1 produce together, so the key to watch is 1, while Shift
        // stays among the modifiers.
        QTest::newRow("Shift+! is Shift+1") << QKeySequence(QStringLiteral("Ctrl+Shift+!")) << KeyId('1') << unsigned(kCtrl | kShift);
        QTest::newRow("letters") << QKeySequence(QStringLiteral("Alt+W")) << KeyId('W') << unsigned(kAlt);
        // Function keys are numbered in a row, so F5 is F1 plus 4. It also shows that such a key
        // needs no modifier.
        QTest::newRow("function key alone") << QKeySequence(Qt::Key_F5) << keys::kF1 + 4 << unsigned(kNoModifier);
        QTest::newRow("Meta") << QKeySequence(QStringLiteral("Meta+Home")) << keys::kHome << unsigned(kMeta);
    }
    void shiftedSignsAreTakenByTheirKey() {
        QFETCH(QKeySequence, sequence);
        QFETCH(KeyId, key);
        QFETCH(unsigned, modifiers);
        const std::optional<KeyCombo> combo = HotkeyService::comboOf(sequence);
        QVERIFY(combo);
        QCOMPARE(combo->key, key);
        QCOMPARE(combo->modifiers, modifiers);
    }
};

}  // namespace torvane::test

QTEST_MAIN(torvane::test::HotkeyServiceTest)
#include "HotkeyServiceTest.moc"
