// The list model bound to an open map's records, checked by QAbstractItemModelTester through
// a load, an add, a delete and restore, code and owner edits and a reload: the lines follow
// every change, and a write that leaves a line as it was does not repaint it.

#include "maps/RecordLists.h"
#include "maps/ui/RecordListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using torvane::BuildingRecord;
using torvane::RecordKind;
using torvane::RecordListModel;
using torvane::RecordLists;
using torvane::UnitRecord;

namespace {

const QString kDeleted = QStringLiteral("    (删除)");

// Two buildings (基地, then 离子炮塔 of the neutral side) and two units (飞碟, 轻型防空).
RecordLists twoOfEach() {
    RecordLists records;
    records.addBuilding(100);
    records.buildings[records.addBuilding(27)].setOwner(2);
    records.addUnit(40);
    records.addUnit(1);
    return records;
}

QStringList lines(const RecordListModel& model) {
    QStringList all;
    for (int row = 0; row < model.rowCount(); ++row) all << model.index(row).data().toString();
    return all;
}

}  // namespace

class RecordListModelTest : public QObject {
    Q_OBJECT

private slots:
    void followsTheRecords_data();
    void followsTheRecords();
};

void RecordListModelTest::followsTheRecords_data() {
    QTest::addColumn<bool>("buildings");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<int>("addedCode");
    QTest::addColumn<QString>("added");
    QTest::addColumn<int>("ownerCell");
    QTest::addColumn<QString>("ownerEdited");  // row 1 after its owner is set to 1
    QTest::addColumn<int>("codeCell");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("codeEdited");   // row 0 after its code is set to `code`
    QTest::addColumn<int>("quietCell");        // a cell the line does not show

    QTest::newRow("buildings") << true << QStringList{"(玩家)基地1", "(中立)离子炮塔2"} << 100
                               << "(玩家)基地3" << static_cast<int>(BuildingRecord::OwnerOffset) << "(电脑)离子炮塔2"
                               << static_cast<int>(BuildingRecord::CodeOffset) << 103 << "(玩家)重型坦克厂1" << 72;
    QTest::newRow("units") << false << QStringList{"(玩家)飞碟1", "(玩家)轻型防空2"} << 5
                           << "(玩家)中型炮兵3" << static_cast<int>(UnitRecord::OwnerOffset) << "(电脑)轻型防空2"
                           << static_cast<int>(UnitRecord::CodeOffset) << 99 << "(玩家)(未知)1"
                           << static_cast<int>(RecordLists::TileXCell);
}

void RecordListModelTest::followsTheRecords() {
    QFETCH(bool, buildings);
    QFETCH(QStringList, loaded);
    QFETCH(int, addedCode);
    QFETCH(QString, added);
    QFETCH(int, ownerCell);
    QFETCH(QString, ownerEdited);
    QFETCH(int, codeCell);
    QFETCH(int, code);
    QFETCH(QString, codeEdited);
    QFETCH(int, quietCell);

    RecordLists records;
    RecordListModel model(records, buildings ? RecordKind::Building : RecordKind::Unit);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QCOMPARE(model.rowCount(), 0);

    model.beginReload();
    records = twoOfEach();
    model.endReload();
    QCOMPARE(lines(model), loaded);

    QCOMPARE(model.append(static_cast<std::uint8_t>(addedCode)), 2);
    QCOMPARE(model.index(2).data().toString(), added);

    model.toggleDeleted(0);
    QCOMPARE(model.index(0).data().toString(), kDeleted + loaded[0]);
    QVERIFY(!model.present(0));
    model.toggleDeleted(0);
    QCOMPARE(model.index(0).data().toString(), loaded[0]);
    QCOMPARE(changed.size(), 2);

    model.writeCell(1, static_cast<std::size_t>(ownerCell), 1);
    QCOMPARE(model.index(1).data().toString(), ownerEdited);
    model.writeCell(0, static_cast<std::size_t>(codeCell), static_cast<std::uint8_t>(code));
    QCOMPARE(model.index(0).data().toString(), codeEdited);
    QCOMPARE(model.cellValue(0, static_cast<std::size_t>(codeCell)), code);
    QCOMPARE(changed.size(), 4);
    for (int i = 0; i < changed.size(); ++i) {
        QCOMPARE(changed[i][0].toModelIndex(), changed[i][1].toModelIndex());  // one row each time
    }
    model.writeCell(0, static_cast<std::size_t>(quietCell), 50);
    QCOMPARE(model.cellValue(0, static_cast<std::size_t>(quietCell)), 50);
    QCOMPARE(changed.size(), 4);

    // Another map: the list takes its records, fewer than before.
    model.beginReload();
    records = RecordLists{};
    model.endReload();
    QCOMPARE(model.rowCount(), 0);
    model.beginReload();
    records = twoOfEach();
    model.endReload();
    QCOMPARE(lines(model), loaded);
}

QTEST_MAIN(RecordListModelTest)
#include "RecordListModelTest.moc"
