/*
 * Drives the map record editor through its own controls and checks what it shows, asks and writes.
 * Maps are put together from a patterned header, building and unit records and an end marker, and
 * a Harness gives the window fake services with queued answers and a temporary folder. A typical
 * test writes a map, opens it, clicks or types, saves, and compares the labels, the recorded
 * messages and questions and the bytes on disk. Answers have to be queued before the click that
 * uses them, because the window asks while that click is still running.
 */
#include "maps/ui/MapRecordEditor.h"

#include "FakePlatform.h"
#include "FakeUiServices.h"
#include "ui/AppContext.h"
#include "ui/WindowRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using torvane::MapRecordEditor;
using torvane::MessageIcon;
using torvane::Question;

namespace {

// A marked line is this text put in front of the unchanged line, so taking it away gives the line
// as it was before.
const QString kDeleted = QStringLiteral("    (删除)");
const QString kNotice = QStringLiteral("本程序会直接保存，请注意备份！");

// ---- crafted maps -------------------------------------------------------------------------

QByteArray header() {
    QByteArray bytes(376, '\0');
    // The pattern gives 3, 10, 17 and so on below 251, and reaches 123 at byte 53 and 224 at byte
    // 175. Those are the first bytes of records, so opening a map without records also proves that
    // the header is not scanned.
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 251);  // opaque, carried
    return bytes;
}

QByteArray endMarker() { return QByteArray::fromHex("e81d0000"); }

// The position and hit point bytes differ from those of a building added in the window (7, 9 here
// against 10, 10 there), so a test can tell a carried record from a new one. Code and owner go in
// unchecked, which lets rows use values outside the editor's tables.
QByteArray building(int code, int owner, int typeLow = 224, int typeHigh = 52) {
    QByteArray bytes(76, '\0');
    bytes[0] = static_cast<char>(123);
    bytes[2] = static_cast<char>(owner * 16 + code % 16);  // an opaque byte that tells records apart
    bytes[4] = static_cast<char>(code);
    bytes[8] = 1;
    // The default low byte 224 is the same value that starts a unit; it must be passed over as
    // part of the building.
    bytes[52] = static_cast<char>(typeLow);
    bytes[53] = static_cast<char>(typeHigh);
    bytes[56] = static_cast<char>(owner);
    bytes[64] = 7;
    bytes[68] = 9;
    bytes[72] = 100;
    return bytes;
}

// The positions are two-byte pixel values, low byte first, Y at 12 and X at 16. The editor shows
// them as tiles: 336 = 10 * 32 + 16 is tile 10 and 400 = 12 * 32 + 16 is tile 12.
QByteArray unit(int code, int owner, int pixelY = 336, int pixelX = 400) {
    QByteArray bytes(20, '\0');
    bytes[0] = static_cast<char>(224);
    bytes[2] = static_cast<char>(owner * 16 + code % 16);
    bytes[4] = static_cast<char>(code);
    bytes[8] = static_cast<char>(owner);
    bytes[12] = static_cast<char>(pixelY & 0xFF);
    bytes[13] = static_cast<char>(pixelY >> 8);
    bytes[16] = static_cast<char>(pixelX & 0xFF);
    bytes[17] = static_cast<char>(pixelX >> 8);
    return bytes;
}

QByteArray mapOf(const QByteArray& records) { return header() + records + endMarker(); }

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

// A file that cannot be opened reads as empty. Tests that expect a file to be absent therefore ask
// for its existence instead.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    // WriteOnly empties an existing file first, so writing shorter content leaves no old tail. The
    // file is closed when the function returns, before the editor can look at it.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// ---- the window under test ----------------------------------------------------------------

struct Harness {
    torvane::test::FakePlatform platform;
    torvane::test::FakeUiServices ui;
    torvane::WindowRegistry windows;
    torvane::AppContext context{platform, ui, windows, QStringLiteral("/opt/torvane")};
    QTemporaryDir dir;
    // Last member, so it goes first on destruction, before the context, the services and the
    // folder it was given to work with.
    std::unique_ptr<MapRecordEditor> window;

    explicit Harness(bool otherCopy = false) {
        // The constructor of the window already looks for another copy, so the fake needs its
        // answer before the next line.
        ui.otherCopy = otherCopy;
        window = std::make_unique<MapRecordEditor>(context);
    }

    template <class T>
    T* get(const QString& name) const {
        // The search goes by object name and type together: a control that exists under the name
        // but is not a T counts as missing. Frame1 can be fetched as a QWidget or as a QGroupBox
        // because it is both.
        T* child = window->findChild<T*>(name);
        if (!child) qWarning("no control %s", qPrintable(name));
        return child;
    }
    QPushButton* button(const QString& name) const { return get<QPushButton>(name); }
    QLabel* label(const QString& name) const { return get<QLabel>(name); }
    QListView* list(const QString& name) const { return get<QListView>(name); }
    QLineEdit* box() const { return get<QLineEdit>(QStringLiteral("Text1")); }

    QString path(const QString& name) const { return dir.filePath(name); }
    QString writeMap(const QString& name, const QByteArray& content) const {
        const QString file = path(name);
        if (!writeFile(file, content)) qWarning("cannot write %s", qPrintable(file));
        return file;
    }
    void open(const QString& file) {
        // The dialog is answered from this queue during the click, so the name has to be there
        // first. An empty name plays a cancelled dialog.
        ui.fileAnswers << file;
        button(QStringLiteral("Command1"))->click();
    }
    void save() { button(QStringLiteral("Command2"))->click(); }

    QString line(const QString& listName, int row) const {
        return list(listName)->model()->index(row, 0).data().toString();
    }
    int rows(const QString& listName) const { return list(listName)->model()->rowCount(); }
    int current(const QString& listName) const {
        const QModelIndex index = list(listName)->currentIndex();
        // -1 for a list without a current row, which is what an empty list gives after an open.
        return index.isValid() ? index.row() : -1;
    }
    void select(const QString& listName, int row) const {
        list(listName)->setCurrentIndex(list(listName)->model()->index(row, 0));
    }
    // Clicks a cell and types into the edit box that appears over it.
    void type(const QString& cell, const QString& keys) const {
        // The click puts the cell's text into the box and selects all of it, so the keys replace
        // the old value instead of adding to it. Each key is a separate edit: "103" stores 1, then
        // 10, then 103.
        QTest::mouseClick(label(cell), Qt::LeftButton);
        QTest::keyClicks(box(), keys);
    }
    // Shows the window and makes it the active one, for keys that act on the whole window.
    bool activate() const {
        window->show();
        QApplication::setActiveWindow(window.get());
        // Waits for the window system to report the window active and returns false if that does
        // not happen in time, so callers check the result before sending keys.
        return QTest::qWaitForWindowActive(window.get());
    }
};

}  // namespace

// Qt Test calls the private slots one after another, and repeats a slot for each row of the
// function with the same name and _data. The test slots build a Harness of their own, so their
// order does not matter.
class MapRecordEditorTest : public QObject {
    Q_OBJECT

private slots:
    void loadSetsUpTheWindow();
    void anotherCopyEndsTheProgram();
    void openSelectsFirstEntries_data();
    void openSelectsFirstEntries();
    void headerAndMarkerOnlyMapRoundTripsAndAddUsesDefaults();
    void markDeletedThenSave_data();
    void markDeletedThenSave();
    void saveKeepsHeaderSavedElsewhere();
    void ownerEditKeepsDeletedMark_data();
    void ownerEditKeepsDeletedMark();
    void buildingCodeEditsNameTypeWordAndSave();
    void cellWrites_data();
    void cellWrites();
    void editBoxKeys();
    void pastedTextOutOfRangeIsRefused_data();
    void pastedTextOutOfRangeIsRefused();
    void deleteKeyActsOnVisiblePage();
    void refusedOpenKeepsTheOpenMap_data();
    void refusedOpenKeepsTheOpenMap();
    void saveWithoutFileWritesNothing_data();
    void saveWithoutFileWritesNothing();
    void failedSaveKeepsFileAndWindow_data();
    void failedSaveKeepsFileAndWindow();
    void pagesLegendAndLocator();
    void pageWithoutRecordsShowsNoValues();
    void unsavedEditsAsk_data();
    void unsavedEditsAsk();
    void fileChangedOnDiskAsks_data();
    void fileChangedOnDiskAsks();
    void largerWindowGivesTheListsTheRoom();
};

void MapRecordEditorTest::loadSetsUpTheWindow() {
    Harness h;
    QVERIFY(h.window->windowTitle().startsWith(QStringLiteral("单位建筑编辑")));
    // The sizes are given in twips, 15 to a pixel here: 6450 / 15 = 430 pixels with the legend
    // shown.
    QCOMPARE(h.window->height(), 6450 / 15);
    QCOMPARE(h.button(QStringLiteral("CCCg(2)"))->text(), QStringLiteral("隐藏代码说明"));
    QCOMPARE(h.label(QStringLiteral("Label3"))->text(), QStringLiteral("点击 打开Edt文件 打开要修改的文件！"));
    QVERIFY(h.ui.messages.isEmpty());

    // The type choosers: buildings then turrets, tanks then special units, first item chosen.
    auto* cbo1 = h.get<QComboBox>(QStringLiteral("Cbo1"));
    auto* cbo2 = h.get<QComboBox>(QStringLiteral("Cbo2"));
    // Nine buildings at 0 to 8 and five turrets at 9 to 13. The tests pick types by these
    // positions, so a change of order also changes what they add: 11 is the 离子炮塔.
    QCOMPARE(cbo1->count(), 14);
    // Fifteen tanks at 0 to 14, then seven special units at 15 to 21.
    QCOMPARE(cbo2->count(), 22);
    QCOMPARE(cbo1->currentIndex(), 0);
    QCOMPARE(cbo2->currentIndex(), 0);
    QCOMPARE(cbo1->itemText(0), QStringLiteral("基地"));
    QCOMPARE(cbo1->itemText(8), QStringLiteral("机械人工厂"));
    QCOMPARE(cbo1->itemText(9), QStringLiteral("防护大炮"));
    QCOMPARE(cbo2->itemText(14), QStringLiteral("重型特派坦克"));
    QCOMPARE(cbo2->itemText(15), QStringLiteral("飞碟"));
    QCOMPARE(cbo2->itemText(21), QStringLiteral("罗根炸弹"));

    for (const char* name : {"Command3", "Command4", "Command5", "Command6"}) {
        QVERIFY2(!h.button(QLatin1String(name))->isEnabled(), name);
    }
    QStringList names{"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                      "Command8", "SS",       "Label3",   "CCCg(0)",  "CCCg(1)",  "CCCg(2)",  "Frame1",
                      "Frame2",   "List1",    "List2",    "Cbo1",     "Cbo2",     "Text1",    "Timer1"};
    for (int i = 0; i <= 20; ++i) names << QStringLiteral("Label1(%1)").arg(i);
    for (int i = 0; i <= 75; ++i) names << QStringLiteral("SBud(%1)").arg(i);
    for (int i = 0; i <= 21; ++i) names << QStringLiteral("SUni(%1)").arg(i);
    // Looked up as QObject and not as QWidget, because Timer1 is in the list and a timer is no
    // widget.
    for (const QString& name : names) QVERIFY2(h.window->findChild<QObject*>(name), qPrintable(name));
    // The tile cells: X from bytes 16-17 under "X坐标", Y from bytes 12-13 under "Y坐标".
    for (const auto& [cell, heading] : {std::pair{"SUni(21)", "X坐标"}, std::pair{"SUni(20)", "Y坐标"}}) {
        const QRect place = h.label(QLatin1String(cell))->geometry();
        bool found = false;
        for (int i = 17; i <= 20; ++i) {
            QLabel* over = h.label(QStringLiteral("Label1(%1)").arg(i));
            // A heading belongs to the cell if it starts at the same left edge and ends above it.
            // Comparing the text then catches swapped tile cells, which would otherwise show
            // plausible numbers under the wrong axis.
            if (over->geometry().left() == place.left() && over->geometry().bottom() < place.top()) {
                QCOMPARE(over->text(), QString::fromUtf8(heading));
                found = true;
            }
        }
        QVERIFY2(found, cell);
    }
    QCOMPARE(h.label(QStringLiteral("SBud(4)"))->toolTip(), QStringLiteral("04"));
    QCOMPARE(h.label(QStringLiteral("SBud(56)"))->toolTip(), QStringLiteral("56"));

    // The unit page lies exactly over the building page; everything of a page fits inside it,
    // and the pages stay whole when the legend is hidden (4500 twips); the legend fits 6450.
    auto* frame1 = h.get<QGroupBox>(QStringLiteral("Frame1"));
    auto* frame2 = h.get<QGroupBox>(QStringLiteral("Frame2"));
    // The two pages are switched by showing one and hiding the other, so equal geometry keeps the
    // window from jumping.
    QCOMPARE(frame2->geometry(), frame1->geometry());
    // The window is never shown in this test. isVisibleTo() tells whether the frame would appear
    // if the window did, where isVisible() would be false for both.
    QVERIFY(frame1->isVisibleTo(h.window.get()));
    QVERIFY(!frame2->isVisibleTo(h.window.get()));
    QVERIFY(frame1->geometry().bottom() < 4500 / 15);
    for (QGroupBox* frame : {frame1, frame2}) {
        // Direct children only, because a child's geometry is in its parent's coordinates and can
        // be compared with the frame's rect just at this level.
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(frame)) {
                QVERIFY2(frame->rect().contains(child->geometry()), qPrintable(child->objectName()));
            }
        }
    }
    auto* legend = h.get<QWidget>(QStringLiteral("Legend"));
    QVERIFY(legend->geometry().top() >= frame1->geometry().bottom());
    QVERIFY(legend->geometry().bottom() < 6450 / 15);

    // No file yet: a cell click does not bring up the edit box.
    QTest::mouseClick(h.label(QStringLiteral("SBud(4)")), Qt::LeftButton);
    QVERIFY(h.box()->isHidden());

    // The open dialog: its title, .edt and .net files, the program's folder.
    h.button(QStringLiteral("Command1"))->click();
    QCOMPARE(h.ui.fileRequests.size(), 1);
    QCOMPARE(h.ui.fileRequests[0].title, QStringLiteral("选择要打开的edt或者net文件！"));
    QVERIFY(h.ui.fileRequests[0].filter.contains(QStringLiteral("*.edt")));
    QVERIFY(h.ui.fileRequests[0].filter.contains(QStringLiteral("*.net")));
    QCOMPARE(h.ui.fileRequests[0].startFolder, QStringLiteral("/opt/torvane"));
}

void MapRecordEditorTest::anotherCopyEndsTheProgram() {
    // No click follows: the message and the end of the program both come from building the window.
    Harness h(true);
    QCOMPARE(h.ui.messages.size(), 1);
    QCOMPARE(h.ui.messages[0].text, QStringLiteral("程序已经运行！"));
    // The title is optional in the fake's record, so the expected text is wrapped to give QCOMPARE
    // the same type on both sides.
    QCOMPARE(h.ui.messages[0].title, std::optional<QString>(QStringLiteral("凸 -_- 凸")));
    QCOMPARE(h.ui.messages[0].icon, MessageIcon::Information);
    // The fake counts the request to end the program instead of ending it, so the test goes on and
    // can check it.
    QCOMPARE(h.ui.programEnds, 1);
}

void MapRecordEditorTest::openSelectsFirstEntries_data() {
    // The records go between header and marker. The number at the end of a line counts within its
    // own list, so the first unit is 1 even when a building precedes it.
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QStringList>("buildingLines");
    QTest::addColumn<QStringList>("unitLines");
    QTest::addColumn<QString>("buildingCode");  // SBud(4) after the open
    QTest::addColumn<QString>("unitCode");      // SUni(4)

    // Unit code 40 with owner 1 reads (电脑)飞碟; with no building in the map SBud(4) has to stay
    // empty.
    QTest::newRow("units only, building cells empty")
        << unit(40, 1) + unit(5, 0) << QStringList{} << QStringList{"(电脑)飞碟1", "(玩家)中型炮兵2"} << ""
        << "40";
    // Byte 52 of both buildings is 224. If the scan looked inside a building it would list a unit
    // from there, so the empty unit list is part of the check.
    QTest::newRow("buildings only") << building(100, 0) + building(27, 2) << QStringList{"(玩家)基地1", "(中立)离子炮塔2"}
                                    << QStringList{} << "100" << "";
    // Junk between records, a turret after a unit, an owner and codes outside the tables.
    QTest::newRow("interleaved with junk")
        << bytes({1, 2, 3}) + unit(13, 2) + bytes({0, 99}) + building(104, 1) + unit(47, 3) + building(1, 0)
        << QStringList{"(电脑)空军打击力量1", "(玩家)(未知)2"} << QStringList{"(中立)轻型特派坦克1", "(未知)(未知)2"}
        << "104" << "13";
    // Tags whose records would run past the end of the file are not records.
    QTest::newRow("tags too close to the end") << building(100, 0) + bytes({224, 5, 123}) << QStringList{"(玩家)基地1"}
                                               << QStringList{} << "100" << "";
}

void MapRecordEditorTest::openSelectsFirstEntries() {
    QFETCH(QByteArray, records);
    QFETCH(QStringList, buildingLines);
    QFETCH(QStringList, unitLines);
    QFETCH(QString, buildingCode);
    QFETCH(QString, unitCode);

    Harness h;
    const QString file = h.writeMap(QStringLiteral("m.edt"), mapOf(records));
    h.open(file);
    // Unknown owners and codes or junk bytes are no reason for a message: such records are listed
    // as (未知) and the rest of the map stays usable.
    QVERIFY(h.ui.messages.isEmpty());
    QCOMPARE(h.rows(QStringLiteral("List1")), buildingLines.size());
    QCOMPARE(h.rows(QStringLiteral("List2")), unitLines.size());
    for (int row = 0; row < buildingLines.size(); ++row) QCOMPARE(h.line(QStringLiteral("List1"), row), buildingLines[row]);
    for (int row = 0; row < unitLines.size(); ++row) QCOMPARE(h.line(QStringLiteral("List2"), row), unitLines[row]);
    // The first record becomes current on both pages, also on the one that is hidden, which is why
    // both code cells are filled below.
    QCOMPARE(h.current(QStringLiteral("List1")), buildingLines.isEmpty() ? -1 : 0);
    QCOMPARE(h.current(QStringLiteral("List2")), unitLines.isEmpty() ? -1 : 0);
    QCOMPARE(h.label(QStringLiteral("SBud(4)"))->text(), buildingCode);
    QCOMPARE(h.label(QStringLiteral("SUni(4)"))->text(), unitCode);
    QCOMPARE(h.label(QStringLiteral("SS"))->text(), QDir::toNativeSeparators(file));
    QCOMPARE(h.label(QStringLiteral("Label3"))->text(), kNotice);
    // Adding must work on an empty list, so the buttons depend on an open file and not on the
    // number of records.
    for (const char* name : {"Command3", "Command4", "Command5", "Command6"}) {
        QVERIFY2(h.button(QLatin1String(name))->isEnabled(), name);
    }
}

void MapRecordEditorTest::headerAndMarkerOnlyMapRoundTripsAndAddUsesDefaults() {
    Harness h;
    const QByteArray empty = mapOf({});
    // 376 bytes of header and 4 of marker, the smallest map the window opens;
    // refusedOpenKeepsTheOpenMap() tries one byte less.
    QCOMPARE(empty.size(), 380);
    const QString file = h.writeMap(QStringLiteral("empty.net"), empty);
    h.open(file);
    QCOMPARE(h.rows(QStringLiteral("List1")), 0);
    QCOMPARE(h.rows(QStringLiteral("List2")), 0);
    // A file is open but there is no building to edit, so the box must stay away here as it does
    // before any open.
    QTest::mouseClick(h.label(QStringLiteral("SBud(4)")), Qt::LeftButton);
    QVERIFY(h.box()->isHidden());
    h.save();
    // A save without edits gives back the same bytes, pattern header included.
    QCOMPARE(readFile(file), empty);

    // Add a 离子炮塔 and a 飞碟: the fixed defaults, appended and selected.
    h.get<QComboBox>(QStringLiteral("Cbo1"))->setCurrentIndex(11);
    h.button(QStringLiteral("Command3"))->click();
    h.get<QComboBox>(QStringLiteral("Cbo2"))->setCurrentIndex(15);
    h.button(QStringLiteral("Command5"))->click();
    QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(玩家)离子炮塔1"));
    QCOMPARE(h.line(QStringLiteral("List2"), 0), QStringLiteral("(玩家)飞碟1"));
    QCOMPARE(h.current(QStringLiteral("List1")), 0);
    QCOMPARE(h.label(QStringLiteral("SBud(52)"))->text(), QStringLiteral("224"));
    // Tile 10 is the pixel value 336 of a new unit: 1 * 256 + 80 = 10 * 32 + 16.
    QCOMPARE(h.label(QStringLiteral("SUni(21)"))->text(), QStringLiteral("10"));
    h.save();

    // Spelled out byte by byte because building() fills in other values at 60, 64 and 68. Owner
    // byte 56 is left at 0, shown as (玩家).
    QByteArray newBuilding(76, '\0');
    newBuilding[0] = static_cast<char>(123);
    newBuilding[4] = 27;
    newBuilding[8] = 1;
    newBuilding[52] = static_cast<char>(224);
    newBuilding[53] = 52;
    newBuilding[60] = 1;
    newBuilding[64] = 10;
    newBuilding[68] = 10;
    newBuilding[72] = 100;
    QByteArray newUnit(20, '\0');
    newUnit[0] = static_cast<char>(224);
    newUnit[4] = 40;
    newUnit[12] = 80;
    newUnit[13] = 1;
    newUnit[16] = 80;
    newUnit[17] = 1;
    // One of each type was added, so the file now has 376 + 76 + 20 + 4 = 476 bytes, the building
    // before the unit.
    QCOMPARE(readFile(file), mapOf(newBuilding + newUnit));
}

void MapRecordEditorTest::markDeletedThenSave_data() {
    QTest::addColumn<bool>("unitPage");
    QTest::addColumn<bool>("restore");
    QTest::newRow("building marked, saved without it") << false << false;
    QTest::newRow("building marked and restored, kept") << false << true;
    QTest::newRow("unit marked, saved without it") << true << false;
    QTest::newRow("unit marked and restored, kept") << true << true;
}

void MapRecordEditorTest::markDeletedThenSave() {
    QFETCH(bool, unitPage);
    QFETCH(bool, restore);
    Harness h;
    // The pairs differ in code and in the opaque byte 2 (4 and 5 for the buildings, 1 and 18 for
    // the units), so the wrong record in the file cannot pass for the right one.
    const QByteArray a = building(100, 0), b = building(101, 0), u = unit(1, 0), v = unit(2, 1);
    const QString file = h.writeMap(QStringLiteral("m.edt"), mapOf(a + u + b + v));
    h.open(file);

    const QString listName = unitPage ? QStringLiteral("List2") : QStringLiteral("List1");
    QPushButton* toggle = h.button(unitPage ? QStringLiteral("Command6") : QStringLiteral("Command4"));
    const QString before = h.line(listName, 1);
    // The second entry, since row 0 is already current after the open and would hide a toggle that
    // ignores the selection.
    h.select(listName, 1);
    QCOMPARE(toggle->text(), QStringLiteral("删除(Del)"));
    // click() works on a button of the hidden page as long as it is enabled, so the unit rows need
    // no page change.
    toggle->click();
    QCOMPARE(h.line(listName, 1), kDeleted + before);
    QCOMPARE(toggle->text(), QStringLiteral("恢复(Del)"));
    if (restore) {
        toggle->click();
        QCOMPARE(h.line(listName, 1), before);
        QCOMPARE(toggle->text(), QStringLiteral("删除(Del)"));
    }
    h.save();
    QCOMPARE(h.label(QStringLiteral("Label3"))->text(), QStringLiteral("保存完毕！"));

    // The records come back sorted by kind, not in the order of the original file: a + u + b + v
    // is saved as a + b + u + v when nothing is marked.
    QByteArray expected = a + (restore || unitPage ? b : QByteArray()) + u + (restore || !unitPage ? v : QByteArray());
    QCOMPARE(readFile(file), mapOf(expected));
    // After the save the entry is still listed with its mark, and can be restored.
    QCOMPARE(h.line(listName, 1), restore ? before : kDeleted + before);
}

// The map settings editor may save the same file while this window has it open: a save here
// rewrites the records but must not put the header back as it was at open.
void MapRecordEditorTest::saveKeepsHeaderSavedElsewhere() {
    Harness h;
    const QByteArray a = building(100, 0), u = unit(1, 0);
    const QString file = h.writeMap(QStringLiteral("m.edt"), mapOf(a + u));
    h.open(file);
    // Same records and same length as the opened file, just three header bytes differ. A check of
    // the file size alone would miss this change.
    QByteArray elsewhere = mapOf(a + u);
    // Low byte first: 0x0DBBA0 is 13 * 65536 + 187 * 256 + 160 = 900000.
    elsewhere[8] = char(0xA0);  // player money 900000, as the settings editor stores it
    elsewhere[9] = char(0xBB);
    elsewhere[10] = char(0x0D);
    QVERIFY(writeFile(file, elsewhere));

    h.select(QStringLiteral("List1"), 0);
    h.button(QStringLiteral("Command4"))->click();  // mark the building deleted
    h.ui.answers << 1;  // the file changed on disk: overwrite it
    h.save();
    // One question, the one about the changed file: leaving out a record the user marked needs no
    // confirmation.
    QCOMPARE(h.ui.questions.size(), 1);
    // The header comes from the file as it is now, even though the answer was to overwrite; that
    // answer covers the records.
    QCOMPARE(readFile(file), elsewhere.left(376) + u + endMarker());
}

void MapRecordEditorTest::ownerEditKeepsDeletedMark_data() {
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    // The rows change a value that is part of the list line, so the line is built anew and has to
    // get its mark again. Codes 103 and 99 also cover a known and an unknown type name.
    QTest::newRow("building owner") << "List1" << "Command4" << "SBud(56)" << "1" << kDeleted + "(电脑)基地1";
    QTest::newRow("building code") << "List1" << "Command4" << "SBud(4)" << "103" << kDeleted + "(玩家)重型坦克厂1";
    QTest::newRow("unit owner") << "List2" << "Command6" << "SUni(8)" << "2" << kDeleted + "(中立)轻型防空1";
    QTest::newRow("unit code") << "List2" << "Command6" << "SUni(4)" << "99" << kDeleted + "(玩家)(未知)1";
}

void MapRecordEditorTest::ownerEditKeepsDeletedMark() {
    QFETCH(QString, listName);
    QFETCH(QString, toggle);
    QFETCH(QString, cell);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    Harness h;
    h.open(h.writeMap(QStringLiteral("m.edt"), mapOf(building(100, 0) + unit(1, 0))));
    // CCCg(1) shows the unit page; its cells take a click only there.
    if (listName == QStringLiteral("List2")) h.button(QStringLiteral("CCCg(1)"))->click();
    h.button(toggle)->click();
    // No Return is sent: the line and the cell follow the typing itself.
    h.type(cell, typed);
    QCOMPARE(h.line(listName, 0), line);
    QCOMPARE(h.label(cell)->text(), typed);
}

void MapRecordEditorTest::buildingCodeEditsNameTypeWordAndSave() {
    Harness h;
    // Both records get type bytes of their own, 11, 22 and 33, 44, so that replaced, kept and
    // default bytes can be told apart in the three parts of this test.
    const QByteArray a = building(100, 0, 11, 22), b = building(101, 0, 33, 44);
    const QString file = h.writeMap(QStringLiteral("m.edt"), mapOf(a + b));
    h.open(file);

    // 27 sets the turret's TypeWord 4, 6; the box is shown over the cell.
    h.type(QStringLiteral("SBud(4)"), QStringLiteral("27"));
    // The box has to cover the cell exactly. A label's position counts from its frame, so the
    // frame's position is added to get to the coordinates of the box.
    QCOMPARE(h.box()->geometry(), QRect(h.get<QWidget>(QStringLiteral("Frame1"))->pos() + h.label(QStringLiteral("SBud(4)"))->pos(),
                                        h.label(QStringLiteral("SBud(4)"))->size()));
    QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(玩家)离子炮塔1"));
    QCOMPARE(h.label(QStringLiteral("SBud(52)"))->text(), QStringLiteral("4"));
    QCOMPARE(h.label(QStringLiteral("SBud(53)"))->text(), QStringLiteral("6"));

    // 30 is no building code: the line says (未知), bytes 52-53 stay, and the save drops it.
    h.select(QStringLiteral("List1"), 1);
    // Typing 30 goes through 3. The 33 still in byte 52 afterwards shows that neither value
    // replaced the type bytes.
    h.type(QStringLiteral("SBud(4)"), QStringLiteral("30"));
    QCOMPARE(h.line(QStringLiteral("List1"), 1), QStringLiteral("(玩家)(未知)2"));
    QCOMPARE(h.label(QStringLiteral("SBud(4)"))->text(), QStringLiteral("30"));
    QCOMPARE(h.label(QStringLiteral("SBud(52)"))->text(), QStringLiteral("33"));

    // A 离子炮塔 added through Cbo1 gets 224, 52 instead of its own TypeWord.
    h.get<QComboBox>(QStringLiteral("Cbo1"))->setCurrentIndex(11);
    // An added record becomes the current one, so the SBud cells read below belong to the third
    // building.
    h.button(QStringLiteral("Command3"))->click();
    QCOMPARE(h.line(QStringLiteral("List1"), 2), QStringLiteral("(玩家)离子炮塔3"));
    QCOMPARE(h.label(QStringLiteral("SBud(52)"))->text(), QStringLiteral("224"));
    QCOMPARE(h.label(QStringLiteral("SBud(53)"))->text(), QStringLiteral("52"));

    // The save says how many records it will leave out before it writes; cancelled, it writes nothing.
    const QByteArray before = readFile(file);
    // Position 1 is 取消, position 0 is 保存. The cancelled save must leave the edits in the window,
    // since the second save still has them to write.
    h.ui.answers << 1;
    h.save();
    QCOMPARE(h.ui.questions.size(), 1);
    QVERIFY2(h.ui.questions[0].text.contains(QStringLiteral("有 1 条记录")), qPrintable(h.ui.questions[0].text));
    QCOMPARE(h.ui.questions[0].buttons, (QStringList{QStringLiteral("保存"), QStringLiteral("取消")}));
    QCOMPARE(readFile(file), before);
    h.ui.answers << 0;
    h.save();
    QCOMPARE(h.ui.questions.size(), 2);

    // Starts from the original bytes: apart from code and type bytes everything is carried over,
    // also byte 2, which stays 4 although the code is now 27.
    QByteArray edited = a;
    edited[4] = 27;
    edited[52] = 4;
    edited[53] = 6;
    const QByteArray saved = readFile(file);
    // 376 + 152 + 4 = 532 bytes, room for two buildings: the first one and the added one. The
    // second, with code 30, is left out.
    QCOMPARE(saved.size(), 376 + 2 * 76 + 4);
    QCOMPARE(saved.mid(376, 76), edited);
    // Offset 504 lies in the second saved record; finding 224, 52 there shows that the added
    // building moved up behind the edited one.
    QCOMPARE(saved.mid(376 + 76 + 52, 2), bytes({224, 52}));
}

void MapRecordEditorTest::cellWrites_data() {
    QTest::addColumn<bool>("unitPage");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");   // the cell (and the box) afterwards
    QTest::addColumn<int>("offset");      // where the value lands in the saved record
    QTest::addColumn<QByteArray>("stored");

    // A tile is stored as tile * 32 + 16 in two bytes, low byte first: 12 * 32 + 16 = 400 = 1 *
    // 256 + 144.
    QTest::newRow("unit X tile 12") << true << "SUni(21)" << "12" << "12" << 16 << bytes({144, 1});
    // The largest tile: 255 * 32 + 16 = 8176 = 31 * 256 + 240.
    QTest::newRow("unit Y tile 255") << true << "SUni(20)" << "255" << "255" << 12 << bytes({240, 31});
    // The third 9 takes the value over 255. It is then set to 255 in the box too, so what the user
    // reads is what the file gets.
    QTest::newRow("unit tile 999 capped") << true << "SUni(21)" << "999" << "255" << 16 << bytes({240, 31});
    QTest::newRow("unit owner") << true << "SUni(8)" << "2" << "2" << 8 << bytes({2});
    QTest::newRow("building hit points 999 capped") << false << "SBud(72)" << "999" << "255" << 72 << bytes({255});
    QTest::newRow("building x") << false << "SBud(64)" << "40" << "40" << 64 << bytes({40});
    // An empty box counts as 0. The cell shows the 0 but the box stays empty, so the user can go
    // on typing; this row is therefore handled apart from the others.
    QTest::newRow("building emptied stores 0") << false << "SBud(8)" << "\b" << "0" << 8 << bytes({0});
}

void MapRecordEditorTest::cellWrites() {
    QFETCH(bool, unitPage);
    QFETCH(QString, cell);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);

    Harness h;
    const QString file = h.writeMap(QStringLiteral("m.edt"), mapOf(building(100, 0) + unit(1, 0)));
    h.open(file);
    if (unitPage) h.button(QStringLiteral("CCCg(1)"))->click();
    if (typed == QStringLiteral("\b")) {
        QTest::mouseClick(h.label(cell), Qt::LeftButton);
        // One key is enough because the click selected the text, and the byte 1 that building()
        // put at offset 8 goes with it.
        QTest::keyClick(h.box(), Qt::Key_Backspace);  // the whole text is selected
        QCOMPARE(h.box()->text(), QString());
    } else {
        h.type(cell, typed);
        QCOMPARE(h.box()->text(), shown);
    }
    QCOMPARE(h.label(cell)->text(), shown);
    if (unitPage) {  // the byte cells under a tile cell follow it
        // For tile 12 the cell SUni(16) has to show 144. The cast to quint8 matters where char is
        // signed, as 144 would read as -112. In the owner row the byte cell is the edited cell
        // itself.
        QCOMPARE(h.label(QStringLiteral("SUni(%1)").arg(offset))->text(), QString::number(static_cast<quint8>(stored[0])));
    }
    // A value that is cut to 255 is accepted input; the beep is kept for keys and pastes that are
    // refused.
    QCOMPARE(h.ui.beeps, 0);
    h.save();
    const QByteArray saved = readFile(file);
    // The building comes first in the saved file, so the unit starts at 376 + 76 = 452.
    const int record = unitPage ? 376 + 76 : 376;
    QCOMPARE(saved.mid(record + offset, stored.size()), stored);
}

void MapRecordEditorTest::editBoxKeys() {
    Harness h;
    h.open(h.writeMap(QStringLiteral("m.edt"), mapOf(building(100, 0))));
    QTest::mouseClick(h.label(QStringLiteral("SBud(72)")), Qt::LeftButton);
    QVERIFY(h.box()->isVisibleTo(h.window.get()));
    QCOMPARE(h.box()->text(), QStringLiteral("100"));
    QCOMPARE(h.box()->selectedText(), QStringLiteral("100"));

    // Digits are the sole characters the box takes. Minus, period and space are tried as well as a
    // letter, since a number could contain them; each refused key beeps once and leaves the text
    // alone.
    for (const auto key : {Qt::Key_A, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Space}) QTest::keyClick(h.box(), key);
    QCOMPARE(h.ui.beeps, 4);
    QCOMPARE(h.box()->text(), QStringLiteral("100"));

    // Moves the cursor behind the last digit and drops the selection; without it Backspace would
    // clear the whole text.
    QTest::keyClick(h.box(), Qt::Key_End);
    QTest::keyClick(h.box(), Qt::Key_Backspace);
    QCOMPARE(h.box()->text(), QStringLiteral("10"));
    // The cell changes with the key, before Return. Return then just hides the box, and no step is
    // needed to confirm a value.
    QCOMPARE(h.label(QStringLiteral("SBud(72)"))->text(), QStringLiteral("10"));
    QTest::keyClick(h.box(), Qt::Key_5);
    // "105" already has three digits, and the box takes no more.
    QTest::keyClick(h.box(), Qt::Key_7);  // a fourth digit does not fit
    QCOMPARE(h.box()->text(), QStringLiteral("105"));

    QTest::keyClick(h.box(), Qt::Key_Return);
    QVERIFY(h.box()->isHidden());
    QCOMPARE(h.label(QStringLiteral("SBud(72)"))->text(), QStringLiteral("105"));

    // A column heading click hides the box too.
    QTest::mouseClick(h.label(QStringLiteral("SBud(8)")), Qt::LeftButton);
    QVERIFY(h.box()->isVisibleTo(h.window.get()));
    QTest::mouseClick(h.label(QStringLiteral("Label1(0)")), Qt::LeftButton);
    QVERIFY(h.box()->isHidden());

    // Losing the focus to another control hides it; its own context menu does not.
    QTest::mouseClick(h.label(QStringLiteral("SBud(8)")), Qt::LeftButton);
    // The window is not shown here, so the focus events are made by hand. sendEvent() delivers
    // them at once, which is why they can live on the stack.
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(h.box(), &toMenu);
    // Opening a context menu takes the focus for a moment. If the box went away then, Paste in
    // that menu would have nothing to act on.
    QVERIFY(h.box()->isVisibleTo(h.window.get()));
    QFocusEvent toList(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(h.box(), &toList);
    QVERIFY(h.box()->isHidden());
}

void MapRecordEditorTest::pastedTextOutOfRangeIsRefused_data() {
    QTest::addColumn<QString>("pasted");
    // The cell holds 100 before every row, so "100" here means that the paste was refused.
    QTest::addColumn<QString>("stored");  // the cell's byte afterwards (100 before)
    QTest::newRow("negative") << "-5" << "100";
    QTest::newRow("fraction") << "1.5" << "100";
    QTest::newRow("letters") << "abc" << "100";
    QTest::newRow("four digits") << "1000" << "100";
    // A blank in front and, in the next row, a plus sign would both pass QString::toInt(), so the
    // conversion alone does not decide; the text must consist of digits.
    QTest::newRow("blank around") << " 7" << "100";
    QTest::newRow("plus sign") << "+3" << "100";
    QTest::newRow("whole number") << "42" << "42";
    // Three digits but more than a byte holds: accepted and cut to 255, like typed input.
    QTest::newRow("whole number above 255") << "300" << "255";
}

void MapRecordEditorTest::pastedTextOutOfRangeIsRefused() {
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    Harness h;
    const QString file = h.writeMap(QStringLiteral("m.edt"), mapOf(building(100, 0)));
    h.open(file);
    // The click selects the old text, so an accepted paste replaces it. Pasted into "100" without
    // the selection, "42" would give too many digits.
    QTest::mouseClick(h.label(QStringLiteral("SBud(72)")), Qt::LeftButton);
    QApplication::clipboard()->setText(pasted);
    // Reads the text back to see whether the platform has a working clipboard; some test platforms
    // do not keep what is set.
    if (QApplication::clipboard()->text() == pasted) {
        QTest::keyClick(h.box(), Qt::Key_V, Qt::ControlModifier);
    } else {
        h.box()->insert(pasted);  // no clipboard on this platform: the same path as a paste
    }
    QCOMPARE(h.label(QStringLiteral("SBud(72)"))->text(), stored);
    // Works because no row expects 100 as the result of an accepted paste.
    QCOMPARE(h.ui.beeps, stored == QStringLiteral("100") ? 1 : 0);  // a refused paste beeps
    h.save();
    // Byte 72 of the first record, at 448 in the file. The cast keeps 255 from turning into -1
    // where char is signed.
    QCOMPARE(QString::number(static_cast<quint8>(readFile(file)[376 + 72])), stored);
}

void MapRecordEditorTest::deleteKeyActsOnVisiblePage() {
    Harness h;
    h.open(h.writeMap(QStringLiteral("m.edt"), mapOf(building(100, 0) + unit(1, 0))));
    // The key acts on the window, whatever control has the focus, and that needs a window that is
    // shown and active.
    QVERIFY(h.activate());

    h.button(QStringLiteral("CCCg(1)"))->click();
    h.list(QStringLiteral("List2"))->setFocus();
    QTest::keyClick(h.list(QStringLiteral("List2")), Qt::Key_Delete);
    QCOMPARE(h.line(QStringLiteral("List2"), 0), kDeleted + QStringLiteral("(玩家)轻型防空1"));
    // The building keeps its plain line: Delete marks the current record of the visible page and
    // leaves the other page alone, although that has a current record too.
    QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(玩家)基地1"));
    QCOMPARE(h.button(QStringLiteral("Command6"))->text(), QStringLiteral("恢复(Del)"));

    h.button(QStringLiteral("CCCg(0)"))->click();
    // Sent to the button of the page that is not shown. The building gets the mark, so the target
    // control plays no part in the choice.
    QTest::keyClick(h.button(QStringLiteral("CCCg(1)")), Qt::Key_Delete);
    QCOMPARE(h.line(QStringLiteral("List1"), 0), kDeleted + QStringLiteral("(玩家)基地1"));
    QCOMPARE(h.line(QStringLiteral("List2"), 0), kDeleted + QStringLiteral("(玩家)轻型防空1"));

    // In the edit box Delete removes a character there and toggles the mark as well.
    QTest::mouseClick(h.label(QStringLiteral("SBud(72)")), Qt::LeftButton);
    // Takes away the selection made by the click and puts the cursor before the 1, so that Delete
    // removes one digit.
    h.box()->setCursorPosition(0);
    QTest::keyClick(h.box(), Qt::Key_Delete);
    // The second Delete on the building page lifts the mark of the first. Both effects come from
    // one key press: text edit and toggle.
    QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(玩家)基地1"));
    QCOMPARE(h.label(QStringLiteral("SBud(72)"))->text(), QStringLiteral("0"));  // "100" became "00"
    QCOMPARE(h.ui.beeps, 0);
}

void MapRecordEditorTest::refusedOpenKeepsTheOpenMap_data() {
    QTest::addColumn<QString>("refused");  // what the second open is given
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::newRow("too small") << "small.edt" << "文件长度太小！" << "错误";
    QTest::newRow("a folder") << "folder.edt" << "这是一个文件夹，不是文件！" << "错误";
    QTest::newRow("missing") << "gone.edt" << "文件不存在！" << "错误";
    // An empty name makes the test queue an empty dialog answer, and an empty message means that
    // none may appear.
    QTest::newRow("dialog cancelled") << "" << "" << "";
}

void MapRecordEditorTest::refusedOpenKeepsTheOpenMap() {
    QFETCH(QString, refused);
    QFETCH(QString, message);
    QFETCH(QString, title);
    Harness h;
    const QString first = h.writeMap(QStringLiteral("first.edt"), mapOf(building(100, 0) + unit(1, 0)));
    // 379 bytes, one below the header and marker of an empty map.
    const QByteArray small = mapOf({}).left(379);
    const QString smallFile = h.writeMap(QStringLiteral("small.edt"), small);
    QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("folder.edt")));
    h.open(first);

    h.open(refused.isEmpty() ? QString() : h.path(refused));
    if (message.isEmpty()) {
        QVERIFY(h.ui.messages.isEmpty());
    } else {
        QCOMPARE(h.ui.messages.size(), 1);
        QCOMPARE(h.ui.messages[0].text, message);
        QCOMPARE(h.ui.messages[0].title, std::optional<QString>(title));
        QCOMPARE(h.ui.messages[0].icon, MessageIcon::Warning);
    }
    // The first map is still the window's: its lines, its path; a Save writes it to its own
    // file and leaves the refused one alone.
    QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(玩家)基地1"));
    // The path label has to stay with the first map, as it tells the user which file a save will
    // write.
    QCOMPARE(h.label(QStringLiteral("SS"))->text(), QDir::toNativeSeparators(first));
    h.button(QStringLiteral("Command4"))->click();
    h.save();
    QCOMPARE(h.ui.messages.size(), message.isEmpty() ? 0 : 1);
    // The building was marked after the refused open, so the missing building proves that the edit
    // and the save both went to the first map.
    QCOMPARE(readFile(first), mapOf(unit(1, 0)));
    QCOMPARE(readFile(smallFile), small);
    QVERIFY(QFileInfo(h.path(QStringLiteral("folder.edt"))).isDir());
    QVERIFY(!QFile::exists(h.path(QStringLiteral("gone.edt"))));
}

void MapRecordEditorTest::saveWithoutFileWritesNothing_data() {
    QTest::addColumn<bool>("refusedOpenFirst");
    QTest::newRow("nothing opened") << false;
    QTest::newRow("only a refused open") << true;
}

void MapRecordEditorTest::saveWithoutFileWritesNothing() {
    QFETCH(bool, refusedOpenFirst);
    Harness h;
    const QByteArray small(100, 'x');
    if (refusedOpenFirst) {
        h.open(h.writeMap(QStringLiteral("small.edt"), small));
        // Drops the message about the short file, so the one checked below at index 0 is the one
        // from the save.
        h.ui.messages.clear();
    }
    h.save();
    QCOMPARE(h.ui.messages.size(), 1);
    QCOMPARE(h.ui.messages[0].text, QStringLiteral("错误！文件没找到！"));
    QCOMPARE(h.ui.messages[0].title, std::optional<QString>(QStringLiteral("错误")));
    QCOMPARE(h.ui.messages[0].icon, MessageIcon::Warning);
    // Hidden files are listed too: a temporary file with a leading dot would otherwise go
    // unnoticed.
    const QStringList files = QDir(h.dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files, refusedOpenFirst ? QStringList{QStringLiteral("small.edt")} : QStringList{});
    if (refusedOpenFirst) QCOMPARE(readFile(h.path(QStringLiteral("small.edt"))), small);
}

void MapRecordEditorTest::failedSaveKeepsFileAndWindow_data() {
    QTest::addColumn<bool>("readOnlyFile");
    QTest::newRow("file marked read-only") << true;
    QTest::newRow("file replaced by a folder") << false;
}

void MapRecordEditorTest::failedSaveKeepsFileAndWindow() {
    QFETCH(bool, readOnlyFile);
    Harness h;
    const QByteArray original = mapOf(building(100, 0) + building(101, 1));
    const QString file = h.writeMap(QStringLiteral("m.edt"), original);
    h.open(file);
    h.save();  // a good save first: its "保存完毕！" must not stay beside the failed one
    QCOMPARE(h.label(QStringLiteral("Label3"))->text(), QStringLiteral("保存完毕！"));
    QCOMPARE(readFile(file), original);
    // Marks the first building, an unsaved edit that has to outlive the failed save and reach the
    // file in the last one.
    h.button(QStringLiteral("Command4"))->click();
    if (readOnlyFile) {
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else {
        QVERIFY(QFile::remove(file));
        // A folder with something in it takes the file's place, so the save can neither write to
        // that path nor simply replace it.
        QVERIFY(QDir(h.dir.path()).mkpath(QStringLiteral("m.edt/inside")));
        h.ui.answers << 0 << 0;  // the file is gone: write it anew, now and once the folder is gone
    }

    h.save();
    QCOMPARE(h.ui.messages.size(), 1);
    QVERIFY2(h.ui.messages[0].text.startsWith(QStringLiteral("保存失败！文件未被修改。")), qPrintable(h.ui.messages[0].text));
    QVERIFY(h.ui.messages[0].text.size() > QStringLiteral("保存失败！文件未被修改。").size());  // and why
    // The reason is added behind the fixed sentence; counting the phrase makes sure that the
    // reason does not bring the same words a second time.
    QVERIFY2(h.ui.messages[0].text.count(QStringLiteral("保存失败")) == 1, qPrintable(h.ui.messages[0].text));
    QCOMPARE(h.ui.messages[0].title, std::optional<QString>(QStringLiteral("错误")));
    QCOMPARE(h.ui.messages[0].icon, MessageIcon::Warning);
    QCOMPARE(h.label(QStringLiteral("Label3"))->text(), kNotice);
    // The timer was started by the good save a moment ago. The failed one has to stop it along
    // with taking back its text, or it would still fire for a save that is no longer the last.
    QVERIFY(!h.get<QTimer>(QStringLiteral("Timer1"))->isActive());
    if (readOnlyFile) {
        QCOMPARE(readFile(file), original);
    } else {
        QVERIFY(QFileInfo::exists(h.path(QStringLiteral("m.edt/inside"))));
    }
    QCOMPARE(QDir(h.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("m.edt")});  // no temporary file left behind
    // The window keeps its data: the marked entry is still marked and saves once the file can
    // be written again.
    QCOMPARE(h.line(QStringLiteral("List1"), 0), kDeleted + QStringLiteral("(玩家)基地1"));
    // Removes the obstacle and nothing else: the window is not reopened and the record is not
    // marked again.
    if (readOnlyFile) {
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    } else {
        QVERIFY(QDir(h.path(QStringLiteral("m.edt"))).removeRecursively());
    }
    h.save();
    // Still the one message from the failed save, so this save raised none of its own.
    QCOMPARE(h.ui.messages.size(), 1);
    QCOMPARE(readFile(file), mapOf(building(101, 1)));
    QCOMPARE(h.label(QStringLiteral("Label3"))->text(), QStringLiteral("保存完毕！"));
    auto* timer = h.get<QTimer>(QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);
    // Restarted with 1 ms to spare the three seconds. QTRY_COMPARE runs the event loop while it
    // waits, which the timer needs in order to fire.
    timer->start(1);  // the status line goes back to the notice when the timer fires
    QTRY_COMPARE(h.label(QStringLiteral("Label3"))->text(), kNotice);
    QVERIFY(!timer->isActive());
}

void MapRecordEditorTest::pagesLegendAndLocator() {
    Harness h;
    QWidget* locator = nullptr;
    // The factory notes the window it makes, so the test can see that a button asked for it. The
    // widget has no parent, and the test deletes it.
    h.windows.registerFactory(QStringLiteral("dingwei"), [&locator] { return locator = new QWidget; });
    h.open(h.writeMap(QStringLiteral("m.edt"), mapOf(building(100, 0) + unit(1, 0))));

    QTest::mouseClick(h.label(QStringLiteral("SBud(4)")), Qt::LeftButton);
    h.button(QStringLiteral("CCCg(1)"))->click();
    // The box lies over a building cell; if it stayed when the page changes, it would cover a unit
    // cell while editing a building.
    QVERIFY(h.box()->isHidden());
    QVERIFY(h.get<QWidget>(QStringLiteral("Frame2"))->isVisibleTo(h.window.get()));
    QVERIFY(!h.get<QWidget>(QStringLiteral("Frame1"))->isVisibleTo(h.window.get()));
    // The button of the shown page is disabled and the other one enabled, so the buttons also tell
    // which page is up.
    QVERIFY(!h.button(QStringLiteral("CCCg(1)"))->isEnabled());
    QVERIFY(h.button(QStringLiteral("CCCg(0)"))->isEnabled());

    const QRect pages = h.get<QWidget>(QStringLiteral("Frame2"))->geometry();
    h.button(QStringLiteral("CCCg(2)"))->click();
    // Without the legend 4500 / 15 = 300 pixels remain, less than the 430 that are the minimum
    // with it, so the minimum has to change together with the height.
    QCOMPARE(h.window->height(), 4500 / 15);
    QCOMPARE(h.get<QWidget>(QStringLiteral("Frame2"))->geometry(), pages);  // the pages keep their size
    QCOMPARE(h.button(QStringLiteral("CCCg(2)"))->text(), QStringLiteral("显示代码说明"));
    QVERIFY(!h.get<QWidget>(QStringLiteral("Legend"))->isVisibleTo(h.window.get()));
    h.button(QStringLiteral("CCCg(2)"))->click();
    QCOMPARE(h.window->height(), 6450 / 15);
    QCOMPARE(h.button(QStringLiteral("CCCg(2)"))->text(), QStringLiteral("隐藏代码说明"));

    h.button(QStringLiteral("Command8"))->click();
    QVERIFY(locator);
    QCOMPARE(h.windows.find(QStringLiteral("dingwei")), locator);
    delete locator;
    // Set back to null so that the check after the second click can succeed just if the factory
    // ran again. That requires the registry to have let go of the deleted window.
    locator = nullptr;
    h.button(QStringLiteral("CCCg(0)"))->click();
    // The first locator was opened from the unit page with Command8; the building page has
    // Command7 for the same window.
    h.button(QStringLiteral("Command7"))->click();
    QVERIFY(locator);
    delete locator;
}

// After a map with buildings, a map without any shows no building values: none of the
// previous map's stay in the cells.
void MapRecordEditorTest::pageWithoutRecordsShowsNoValues() {
    Harness h;
    h.open(h.writeMap(QStringLiteral("a.edt"), mapOf(building(104, 1) + unit(9, 0))));
    QCOMPARE(h.label(QStringLiteral("SBud(4)"))->text(), QStringLiteral("104"));
    QCOMPARE(h.label(QStringLiteral("SUni(4)"))->text(), QStringLiteral("9"));
    // The second map has neither buildings nor units, and no edit was made before it, so nothing
    // is asked on the way.
    h.open(h.writeMap(QStringLiteral("M00.edt"), mapOf({})));
    QVERIFY(h.ui.messages.isEmpty());
    for (int cell = 0; cell < 76; ++cell) QCOMPARE(h.label(QStringLiteral("SBud(%1)").arg(cell))->text(), QString());
    // 20 byte cells and the two tile cells, which are worked out from bytes and would be easy to
    // leave behind.
    for (int cell = 0; cell < 22; ++cell) QCOMPARE(h.label(QStringLiteral("SUni(%1)").arg(cell))->text(), QString());
    QTest::mouseClick(h.label(QStringLiteral("SBud(4)")), Qt::LeftButton);
    QVERIFY(h.box()->isHidden());
}

// Edits not yet saved: closing the window or opening another map asks first.
void MapRecordEditorTest::unsavedEditsAsk_data() {
    QTest::addColumn<QString>("action");  // "close" or "open"
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");      // 0 save, 1 discard, 2 cancel
    // Two actions with four rows each: both have to take the same question and the same three
    // answers.
    for (const char* action : {"close", "open"}) {
        // -1 queues no answer, as no question is expected without edits.
        QTest::addRow("%s without edits", action) << action << false << -1;
        QTest::addRow("%s, save", action) << action << true << 0;
        QTest::addRow("%s, discard", action) << action << true << 1;
        QTest::addRow("%s, cancel", action) << action << true << 2;
    }
}

void MapRecordEditorTest::unsavedEditsAsk() {
    QFETCH(QString, action);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    Harness h;
    const QByteArray original = mapOf(building(100, 0) + unit(1, 0));
    const QString file = h.writeMap(QStringLiteral("a.edt"), original);
    const QString other = h.writeMap(QStringLiteral("b.edt"), mapOf(unit(40, 1)));
    h.open(file);
    // The window has to be on the screen, so that isVisible() can later tell a closed window from
    // one that stayed open.
    QVERIFY(h.activate());
    if (edited) h.type(QStringLiteral("SBud(56)"), QStringLiteral("1"));
    if (answer >= 0) h.ui.answers << answer;

    bool closed = false;
    if (action == QLatin1String("close")) {
        closed = h.window->close();
    } else {
        h.open(other);
    }
    QCOMPARE(h.ui.questions.size(), edited ? 1 : 0);
    if (edited) {
        QCOMPARE(h.ui.questions[0].text, QStringLiteral("“a.edt”的修改尚未保存，要保存吗？"));
        QCOMPARE(h.ui.questions[0].buttons,
                 (QStringList{QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")}));
        // Escape has the effect of 取消, the choice that neither loses the edits nor writes the
        // file.
        QCOMPARE(h.ui.questions[0].escapeButton, 2);
    }
    const bool goesOn = answer != 2;
    // Built with owner 0 and then changed at byte 56. building(100, 1) would also turn the opaque
    // byte 2 from 4 into 20, which the editor leaves alone.
    QByteArray computers = building(100, 0);
    computers[56] = 1;
    QCOMPARE(readFile(file), answer == 0 ? mapOf(computers + unit(1, 0)) : original);
    if (action == QLatin1String("close")) {
        // close() returns false when the window refuses the close event, as it must after 取消.
        QCOMPARE(closed, goesOn);
        QCOMPARE(h.window->isVisible(), !goesOn);
    } else {
        // The first open accounts for one request. The question comes before the dialog, so after
        // 取消 the user is not made to choose a file for nothing.
        QCOMPARE(h.ui.fileRequests.size(), goesOn ? 2 : 1);  // cancelled: no dialog at all
        QCOMPARE(h.label(QStringLiteral("SS"))->text(), QDir::toNativeSeparators(goesOn ? other : file));
        if (!goesOn) QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(电脑)基地1"));
    }
}

// The file changed on disk after it was opened: a save asks first, and "重新载入" takes in
// the file as it is now, "覆盖" writes this window's records, "取消" writes nothing.
void MapRecordEditorTest::fileChangedOnDiskAsks_data() {
    QTest::addColumn<QString>("change");  // "rewritten" or "removed"
    // The number is a button position, and the two questions have different buttons: 1 overwrites
    // a rewritten file but cancels when the file was removed.
    QTest::addColumn<int>("answer");
    QTest::newRow("rewritten, reload") << "rewritten" << 0;
    QTest::newRow("rewritten, overwrite") << "rewritten" << 1;
    QTest::newRow("rewritten, cancel") << "rewritten" << 2;
    QTest::newRow("removed, write anew") << "removed" << 0;
    QTest::newRow("removed, cancel") << "removed" << 1;
}

void MapRecordEditorTest::fileChangedOnDiskAsks() {
    QFETCH(QString, change);
    QFETCH(int, answer);
    Harness h;
    const QString file = h.writeMap(QStringLiteral("m.edt"), mapOf(building(100, 0) + unit(1, 0)));
    h.open(file);
    h.type(QStringLiteral("SBud(72)"), QStringLiteral("50"));
    // Differs from the opened map in owners and in the number of buildings, so it is clear which
    // version the window shows and which one the file has.
    const QByteArray elsewhere = mapOf(building(100, 1) + building(27, 1) + unit(1, 1));
    if (change == QLatin1String("removed")) {
        QVERIFY(QFile::remove(file));
    } else {
        QVERIFY(writeFile(file, elsewhere));
    }
    h.ui.answers << answer;
    h.save();
    QCOMPARE(h.ui.questions.size(), 1);
    // Refers into the fake's list of questions, which a later save may extend, so it is used
    // before the next save and not after it.
    const Question& q = h.ui.questions[0];
    QCOMPARE(q.title, QStringLiteral("文件已被改动"));
    QVERIFY2(q.text.contains(QDir::toNativeSeparators(file)), qPrintable(q.text));
    // The opened building with the typed 50 at byte 72: what this window would write, whatever is
    // on disk.
    QByteArray mine = building(100, 0);
    mine[72] = 50;
    if (change == QLatin1String("removed")) {
        QCOMPARE(q.buttons, (QStringList{QStringLiteral("仍要保存"), QStringLiteral("取消")}));
        // With 取消 the removed file must not come back.
        QCOMPARE(QFile::exists(file), answer == 0);
        // Compared from the first record on, so the header is not part of this check.
        if (answer == 0) QCOMPARE(readFile(file).mid(376), mine + unit(1, 0) + endMarker());
        return;
    }
    QCOMPARE(q.buttons, (QStringList{QStringLiteral("重新载入"), QStringLiteral("覆盖"), QStringLiteral("取消")}));
    QCOMPARE(q.escapeButton, 2);
    // Reloading and cancelling both leave the other version on disk; just the overwrite puts this
    // window's records there.
    QCOMPARE(readFile(file), answer == 1 ? mapOf(mine + unit(1, 0)) : elsewhere);
    QCOMPARE(h.label(QStringLiteral("Label3"))->text(), answer == 1 ? QStringLiteral("保存完毕！") : kNotice);
    if (answer == 0) {
        // The window shows the file as it is now, and a save after that asks nothing.
        QCOMPARE(h.rows(QStringLiteral("List1")), 2);
        QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(电脑)基地1"));
        // 100 from the file and not the typed 50: reloading gives up the edits of this window.
        QCOMPARE(h.label(QStringLiteral("SBud(72)"))->text(), QStringLiteral("100"));
        h.save();
        // Still the first question. The reload also renewed what the window remembers of the file,
        // so the next save finds no change.
        QCOMPARE(h.ui.questions.size(), 1);
        QCOMPARE(readFile(file), elsewhere);
    }
}

// At its design size the window is as before; made larger, the lists take the extra room
// and the cells, the buttons below the lists and the legend keep their places at the edges.
void MapRecordEditorTest::largerWindowGivesTheListsTheRoom() {
    Harness h;
    h.window->show();
    QCOMPARE(h.window->size(), QSize(12000 / 15, 6450 / 15));
    // The design size is the minimum as well, so resizing can add room but not take any from the
    // cells.
    QCOMPARE(h.window->minimumSize(), h.window->size());
    const QRect list = h.list(QStringLiteral("List1"))->geometry();
    // In pixels 10, 22, 200 by 146, as placed inside the frame.
    QCOMPARE(list, QRect(150 / 15, 330 / 15, 3000 / 15, 2190 / 15));
    const QRect cell = h.label(QStringLiteral("SBud(72)"))->geometry();
    const QRect remove = h.button(QStringLiteral("Command4"))->geometry();
    const QRect legend = h.get<QWidget>(QStringLiteral("Legend"))->geometry();

    // Different amounts for width and height, so a control that follows the wrong direction shows
    // up in the comparisons.
    h.window->resize(h.window->width() + 200, h.window->height() + 300);
    QCOMPARE(h.list(QStringLiteral("List1"))->geometry(), list.adjusted(0, 0, 200, 300));
    // The unit page is hidden during the resize and still has to follow, or it would come up in
    // its old size on the next page change.
    QCOMPARE(h.list(QStringLiteral("List2"))->geometry(), list.adjusted(0, 0, 200, 300));
    // Cells move right by the added width and keep their size; they stand beside the list that
    // grew towards them.
    QCOMPARE(h.label(QStringLiteral("SBud(72)"))->geometry(), cell.translated(200, 0));
    QCOMPARE(h.button(QStringLiteral("Command4"))->geometry(), remove.translated(0, 300));
    QCOMPARE(h.get<QWidget>(QStringLiteral("Legend"))->geometry(), legend.translated(0, 300));
    // Runs through both pages at the new size: a control that moved further than its frame grew
    // would stick out here.
    for (QGroupBox* frame : h.window->findChildren<QGroupBox*>()) {
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(frame)) {
                QVERIFY2(frame->rect().contains(child->geometry()), qPrintable(child->objectName()));
            }
        }
    }

    // Hiding the legend keeps the extra height; back at the design size all is as at first.
    h.button(QStringLiteral("CCCg(2)"))->click();
    // 300 pixels without the legend plus the 300 that were added: the legend button changes the
    // height by a difference and does not set a fixed one.
    QCOMPARE(h.window->height(), 4500 / 15 + 300);
    h.button(QStringLiteral("CCCg(2)"))->click();
    // Done with the legend shown again, so that the minimum is the full design size and the first
    // geometries can be expected.
    h.window->resize(h.window->minimumSize());
    QCOMPARE(h.list(QStringLiteral("List1"))->geometry(), list);
    QCOMPARE(h.label(QStringLiteral("SBud(72)"))->geometry(), cell);
    QCOMPARE(h.get<QWidget>(QStringLiteral("Legend"))->geometry(), legend);
}

// Supplies main() with the QApplication that widgets need. The moc output included below belongs
// to the class with Q_OBJECT defined in this .cpp.
QTEST_MAIN(MapRecordEditorTest)
#include "MapRecordEditorTest.moc"
