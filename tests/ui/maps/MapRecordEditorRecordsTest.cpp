// The records of an open map: the lists, Add, Delete and restore, code and owner edits.

#include "MapRecordEditorFixture.h"

#include <QComboBox>
#include <QDir>

using namespace torvane::maptest;

// Qt Test runs each private slot, and a slot with a partner named with _data once per row of that
// table. The test slots build their own Harness, so no row sees the window, the files or the
// queued answers of the one before it.
class MapRecordEditorRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void openSelectsFirstEntries_data();
    void openSelectsFirstEntries();
    void headerAndMarkerOnlyMapRoundTripsAndAddUsesDefaults();
    void markDeletedThenSave_data();
    void markDeletedThenSave();
    void ownerEditKeepsDeletedMark_data();
    void ownerEditKeepsDeletedMark();
    void buildingCodeEditsNameTypeWordAndSave();
    void deleteKeyActsOnVisiblePage();
    void pageWithoutRecordsShowsNoValues();
};

void MapRecordEditorRecordsTest::openSelectsFirstEntries_data() {
    QTest::addColumn<QByteArray>("records");
    // A line is the owner in brackets, the type name and a number that counts within its own list:
    // the second record of List2 ends in 2 however many buildings stand between the units.
    QTest::addColumn<QStringList>("buildingLines");
    QTest::addColumn<QStringList>("unitLines");
    QTest::addColumn<QString>("buildingCode");  // SBud(4) after the open
    QTest::addColumn<QString>("unitCode");      // SUni(4)

    QTest::newRow("units only, building cells empty")
        << unit(40, 1) + unit(5, 0) << QStringList{} << QStringList{"(电脑)飞碟1", "(玩家)中型炮兵2"} << ""
        << "40";
    // Both buildings carry 224 at byte 52, the value that starts a unit, and at least 20 bytes
    // follow it. The empty unit list shows that the scan jumps 76 bytes past a building instead of
    // looking inside it.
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

void MapRecordEditorRecordsTest::openSelectsFirstEntries() {
    QFETCH(QByteArray, records);
    QFETCH(QStringList, buildingLines);
    QFETCH(QStringList, unitLines);
    QFETCH(QString, buildingCode);
    QFETCH(QString, unitCode);

    Harness h;
    const QString file = h.writeMap(QStringLiteral("m.edt"), mapOf(records));
    h.open(file);
    QVERIFY(h.ui.messages.isEmpty());
    QCOMPARE(h.rows(QStringLiteral("List1")), buildingLines.size());
    QCOMPARE(h.rows(QStringLiteral("List2")), unitLines.size());
    for (int row = 0; row < buildingLines.size(); ++row) QCOMPARE(h.line(QStringLiteral("List1"), row), buildingLines[row]);
    for (int row = 0; row < unitLines.size(); ++row) QCOMPARE(h.line(QStringLiteral("List2"), row), unitLines[row]);
    // An empty list has no current row, which Harness::current() reports as -1; a filled one
    // starts at its first record without any click.
    QCOMPARE(h.current(QStringLiteral("List1")), buildingLines.isEmpty() ? -1 : 0);
    QCOMPARE(h.current(QStringLiteral("List2")), unitLines.isEmpty() ? -1 : 0);
    QCOMPARE(h.label(QStringLiteral("SBud(4)"))->text(), buildingCode);
    QCOMPARE(h.label(QStringLiteral("SUni(4)"))->text(), unitCode);
    QCOMPARE(h.label(QStringLiteral("SS"))->text(), QDir::toNativeSeparators(file));
    QCOMPARE(h.label(QStringLiteral("Label3"))->text(), kNotice);
    // The four buttons are enabled in every row of the table, also those of a page whose list came
    // out empty.
    for (const char* name : {"Command3", "Command4", "Command5", "Command6"}) {
        QVERIFY2(h.button(QLatin1String(name))->isEnabled(), name);
    }
}

void MapRecordEditorRecordsTest::headerAndMarkerOnlyMapRoundTripsAndAddUsesDefaults() {
    Harness h;
    const QByteArray empty = mapOf({});
    QCOMPARE(empty.size(), 380);
    const QString file = h.writeMap(QStringLiteral("empty.net"), empty);
    h.open(file);
    QCOMPARE(h.rows(QStringLiteral("List1")), 0);
    QCOMPARE(h.rows(QStringLiteral("List2")), 0);
    // With no building there is no current record to edit, so the click on the cell must not bring
    // up the box even though a file is open.
    QTest::mouseClick(h.label(QStringLiteral("SBud(4)")), Qt::LeftButton);
    QVERIFY(h.box()->isHidden());
    h.save();
    QCOMPARE(readFile(file), empty);

    // Add a 离子炮塔 and a 飞碟: the fixed defaults, appended and selected.
    h.get<QComboBox>(QStringLiteral("Cbo1"))->setCurrentIndex(11);
    h.button(QStringLiteral("Command3"))->click();
    h.get<QComboBox>(QStringLiteral("Cbo2"))->setCurrentIndex(15);
    h.button(QStringLiteral("Command5"))->click();
    QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(玩家)离子炮塔1"));
    QCOMPARE(h.line(QStringLiteral("List2"), 0), QStringLiteral("(玩家)飞碟1"));
    QCOMPARE(h.current(QStringLiteral("List1")), 0);
    // SBud shows the building although a unit was added after it: each page keeps its own current
    // record.
    QCOMPARE(h.label(QStringLiteral("SBud(52)"))->text(), QStringLiteral("224"));
    // Tile 10 comes from the pixel value 336, stored as 80, 1: 10 * 32 + 16 = 336.
    QCOMPARE(h.label(QStringLiteral("SUni(21)"))->text(), QStringLiteral("10"));
    h.save();

    // Written out by hand instead of with building(), whose bytes 60, 64 and 68 are 0, 7 and 9
    // where an added building has 1, 10 and 10. The owner byte 56 stays 0, which the list shows as
    // (玩家).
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
    QCOMPARE(readFile(file), mapOf(newBuilding + newUnit));
}

void MapRecordEditorRecordsTest::markDeletedThenSave_data() {
    QTest::addColumn<bool>("unitPage");
    QTest::addColumn<bool>("restore");
    QTest::newRow("building marked, saved without it") << false << false;
    QTest::newRow("building marked and restored, kept") << false << true;
    QTest::newRow("unit marked, saved without it") << true << false;
    QTest::newRow("unit marked and restored, kept") << true << true;
}

void MapRecordEditorRecordsTest::markDeletedThenSave() {
    QFETCH(bool, unitPage);
    QFETCH(bool, restore);
    Harness h;
    // Bytes 2 of the four records are 4, 5, 1 and 18, so the comparison of the saved file tells
    // which record was kept and where it went.
    const QByteArray a = building(100, 0), b = building(101, 0), u = unit(1, 0), v = unit(2, 1);
    const QString file = h.writeMap(QStringLiteral("m.edt"), mapOf(a + u + b + v));
    h.open(file);

    const QString listName = unitPage ? QStringLiteral("List2") : QStringLiteral("List1");
    QPushButton* toggle = h.button(unitPage ? QStringLiteral("Command6") : QStringLiteral("Command4"));
    const QString before = h.line(listName, 1);
    // Row 1 instead of the preselected row 0, so that a toggle acting on the first entry by
    // mistake would be noticed.
    h.select(listName, 1);
    QCOMPARE(toggle->text(), QStringLiteral("删除(Del)"));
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

    // The file held building, unit, building, unit; the save writes the buildings first and the
    // units after them, each in list order. With the second building marked the result is a + u +
    // v, with the second unit marked a + b + u.
    QByteArray expected = a + (restore || unitPage ? b : QByteArray()) + u + (restore || !unitPage ? v : QByteArray());
    QCOMPARE(readFile(file), mapOf(expected));
    // After the save the entry is still listed with its mark, and can be restored.
    QCOMPARE(h.line(listName, 1), restore ? before : kDeleted + before);
}

void MapRecordEditorRecordsTest::ownerEditKeepsDeletedMark_data() {
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::newRow("building owner") << "List1" << "Command4" << "SBud(56)" << "1" << kDeleted + "(电脑)基地1";
    QTest::newRow("building code") << "List1" << "Command4" << "SBud(4)" << "103" << kDeleted + "(玩家)重型坦克厂1";
    QTest::newRow("unit owner") << "List2" << "Command6" << "SUni(8)" << "2" << kDeleted + "(中立)轻型防空1";
    QTest::newRow("unit code") << "List2" << "Command6" << "SUni(4)" << "99" << kDeleted + "(玩家)(未知)1";
}

void MapRecordEditorRecordsTest::ownerEditKeepsDeletedMark() {
    QFETCH(QString, listName);
    QFETCH(QString, toggle);
    QFETCH(QString, cell);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    Harness h;
    h.open(h.writeMap(QStringLiteral("m.edt"), mapOf(building(100, 0) + unit(1, 0))));
    // The unit cells lie on the page that CCCg(1) brings up, so the page has to change before a
    // unit cell is clicked.
    if (listName == QStringLiteral("List2")) h.button(QStringLiteral("CCCg(1)"))->click();
    h.button(toggle)->click();
    // The click selects the cell's whole text, so the keys replace it. The mark set just before
    // must survive every keystroke: typing 103 passes through the codes 1 and 10.
    h.type(cell, typed);
    QCOMPARE(h.line(listName, 0), line);
    QCOMPARE(h.label(cell)->text(), typed);
}

void MapRecordEditorRecordsTest::buildingCodeEditsNameTypeWordAndSave() {
    Harness h;
    // Type bytes other than the default 224, 52 show whether a code edit replaced them or left
    // them alone.
    const QByteArray a = building(100, 0, 11, 22), b = building(101, 0, 33, 44);
    const QString file = h.writeMap(QStringLiteral("m.edt"), mapOf(a + b));
    h.open(file);

    // 27 sets the turret's TypeWord 4, 6; the box is shown over the cell.
    h.type(QStringLiteral("SBud(4)"), QStringLiteral("27"));
    // The box is not placed in the frame's own coordinates, so the frame's position has to be
    // added to the cell's.
    QCOMPARE(h.box()->geometry(), QRect(h.get<QWidget>(QStringLiteral("Frame1"))->pos() + h.label(QStringLiteral("SBud(4)"))->pos(),
                                        h.label(QStringLiteral("SBud(4)"))->size()));
    QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(玩家)离子炮塔1"));
    QCOMPARE(h.label(QStringLiteral("SBud(52)"))->text(), QStringLiteral("4"));
    QCOMPARE(h.label(QStringLiteral("SBud(53)"))->text(), QStringLiteral("6"));

    // 30 is no building code: the line says (未知), bytes 52-53 stay, and the save drops it.
    h.select(QStringLiteral("List1"), 1);
    h.type(QStringLiteral("SBud(4)"), QStringLiteral("30"));
    QCOMPARE(h.line(QStringLiteral("List1"), 1), QStringLiteral("(玩家)(未知)2"));
    QCOMPARE(h.label(QStringLiteral("SBud(4)"))->text(), QStringLiteral("30"));
    QCOMPARE(h.label(QStringLiteral("SBud(52)"))->text(), QStringLiteral("33"));

    // A 离子炮塔 added through Cbo1 gets 224, 52 instead of its own TypeWord.
    h.get<QComboBox>(QStringLiteral("Cbo1"))->setCurrentIndex(11);
    h.button(QStringLiteral("Command3"))->click();
    QCOMPARE(h.line(QStringLiteral("List1"), 2), QStringLiteral("(玩家)离子炮塔3"));
    QCOMPARE(h.label(QStringLiteral("SBud(52)"))->text(), QStringLiteral("224"));
    QCOMPARE(h.label(QStringLiteral("SBud(53)"))->text(), QStringLiteral("52"));

    // The save says how many records it will leave out before it writes; cancelled, it writes nothing.
    const QByteArray before = readFile(file);
    // Answers are button positions: 1 is 取消 and 0, used further down, is 保存. They must be queued
    // before the save, which asks while the click is still running.
    h.ui.answers << 1;
    h.save();
    QCOMPARE(h.ui.questions.size(), 1);
    QVERIFY2(h.ui.questions[0].text.contains(QStringLiteral("有 1 条记录")), qPrintable(h.ui.questions[0].text));
    QCOMPARE(h.ui.questions[0].buttons, (QStringList{QStringLiteral("保存"), QStringLiteral("取消")}));
    QCOMPARE(readFile(file), before);
    h.ui.answers << 0;
    h.save();
    QCOMPARE(h.ui.questions.size(), 2);

    // Only the code and the two type bytes change. Byte 2 keeps the 4 it got from code 100, as the
    // editor carries bytes it does not edit.
    QByteArray edited = a;
    edited[4] = 27;
    edited[52] = 4;
    edited[53] = 6;
    const QByteArray saved = readFile(file);
    // Header, two buildings and marker make 532 bytes: the record with code 30 is gone, the edited
    // and the added one remain.
    QCOMPARE(saved.size(), 376 + 2 * 76 + 4);
    QCOMPARE(saved.mid(376, 76), edited);
    // The added building follows the edited one directly, so its type bytes are at 376 + 76 + 52 =
    // 504.
    QCOMPARE(saved.mid(376 + 76 + 52, 2), bytes({224, 52}));
}

void MapRecordEditorRecordsTest::deleteKeyActsOnVisiblePage() {
    Harness h;
    h.open(h.writeMap(QStringLiteral("m.edt"), mapOf(building(100, 0) + unit(1, 0))));
    // Delete acts on the window as a whole, so the window has to be shown and active before the
    // key is sent.
    QVERIFY(h.activate());

    h.button(QStringLiteral("CCCg(1)"))->click();
    h.list(QStringLiteral("List2"))->setFocus();
    QTest::keyClick(h.list(QStringLiteral("List2")), Qt::Key_Delete);
    QCOMPARE(h.line(QStringLiteral("List2"), 0), kDeleted + QStringLiteral("(玩家)轻型防空1"));
    QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(玩家)基地1"));
    QCOMPARE(h.button(QStringLiteral("Command6"))->text(), QStringLiteral("恢复(Del)"));

    h.button(QStringLiteral("CCCg(0)"))->click();
    // The key goes to a button here and to a list above: what decides is the visible page, not the
    // control that has the focus.
    QTest::keyClick(h.button(QStringLiteral("CCCg(1)")), Qt::Key_Delete);
    QCOMPARE(h.line(QStringLiteral("List1"), 0), kDeleted + QStringLiteral("(玩家)基地1"));
    QCOMPARE(h.line(QStringLiteral("List2"), 0), kDeleted + QStringLiteral("(玩家)轻型防空1"));

    // In the edit box Delete removes a character there and toggles the mark as well.
    QTest::mouseClick(h.label(QStringLiteral("SBud(72)")), Qt::LeftButton);
    // Moving the cursor drops the selection the click made; otherwise Delete would take the whole
    // "100" and not just its first digit.
    h.box()->setCursorPosition(0);
    QTest::keyClick(h.box(), Qt::Key_Delete);
    QCOMPARE(h.line(QStringLiteral("List1"), 0), QStringLiteral("(玩家)基地1"));
    QCOMPARE(h.label(QStringLiteral("SBud(72)"))->text(), QStringLiteral("0"));  // "100" became "00"
    QCOMPARE(h.ui.beeps, 0);
}

// After a map with buildings, a map without any shows no building values: none of the
// previous map's stay in the cells.
void MapRecordEditorRecordsTest::pageWithoutRecordsShowsNoValues() {
    Harness h;
    h.open(h.writeMap(QStringLiteral("a.edt"), mapOf(building(104, 1) + unit(9, 0))));
    QCOMPARE(h.label(QStringLiteral("SBud(4)"))->text(), QStringLiteral("104"));
    QCOMPARE(h.label(QStringLiteral("SUni(4)"))->text(), QStringLiteral("9"));
    // Nothing was edited in the first map, so this open goes through without a question about
    // saving.
    h.open(h.writeMap(QStringLiteral("M00.edt"), mapOf({})));
    QVERIFY(h.ui.messages.isEmpty());
    for (int cell = 0; cell < 76; ++cell) QCOMPARE(h.label(QStringLiteral("SBud(%1)").arg(cell))->text(), QString());
    // A unit has 20 byte cells and two tile cells, SUni(20) for Y and SUni(21) for X; they have to
    // be emptied as well.
    for (int cell = 0; cell < 22; ++cell) QCOMPARE(h.label(QStringLiteral("SUni(%1)").arg(cell))->text(), QString());
    QTest::mouseClick(h.label(QStringLiteral("SBud(4)")), Qt::LeftButton);
    QVERIFY(h.box()->isHidden());
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included below it; Qt
// Test finds the slots through that meta-object.
QTEST_MAIN(MapRecordEditorRecordsTest)
#include "MapRecordEditorRecordsTest.moc"
