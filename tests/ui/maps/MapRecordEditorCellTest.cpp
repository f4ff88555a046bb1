// The cells and the edit box laid over a clicked cell.

#include "MapRecordEditorFixture.h"

#include <QClipboard>

using namespace torvane::maptest;

// Drives one text box through clicks, keys and pastes, then checks that the box, the cell's label
// and the saved bytes agree. The two data-driven tests follow a value all the way to disk: a small
// map is written, opened, edited, saved and read back at the record's offset. The key test stays
// in the window and covers what the box accepts and what hides it. Each run builds its own
// Harness, so the beep counts start afresh and no edit carries over from one data row to the next.
class MapRecordEditorCellTest : public QObject {
    Q_OBJECT

private slots:
    void cellWrites_data();
    void cellWrites();
    void editBoxKeys();
    void pastedTextOutOfRangeIsRefused_data();
    void pastedTextOutOfRangeIsRefused();
};

// A unit's tile is stored as the pixel at its middle, 32 * tile + 16, low byte first: tile 12
// gives 400, which is the bytes 144, 1. The cap applies to the tile and not to the pixel, so 999
// becomes 255 and is stored as 8176, or 240, 31.
void MapRecordEditorCellTest::cellWrites_data() {
    QTest::addColumn<bool>("unitPage");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");   // the cell (and the box) afterwards
    QTest::addColumn<int>("offset");      // where the value lands in the saved record
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("unit X tile 12") << true << "SUni(21)" << "12" << "12" << 16 << bytes({144, 1});
    QTest::newRow("unit Y tile 255") << true << "SUni(20)" << "255" << "255" << 12 << bytes({240, 31});
    QTest::newRow("unit tile 999 capped") << true << "SUni(21)" << "999" << "255" << 16 << bytes({240, 31});
    QTest::newRow("unit owner") << true << "SUni(8)" << "2" << "2" << 8 << bytes({2});
    QTest::newRow("building hit points 999 capped") << false << "SBud(72)" << "999" << "255" << 72 << bytes({255});
    QTest::newRow("building x") << false << "SBud(64)" << "40" << "40" << 64 << bytes({40});
    // The "\b" is a marker that cellWrites turns into a click and a Backspace key; it is not typed
    // as text.
    QTest::newRow("building emptied stores 0") << false << "SBud(8)" << "\b" << "0" << 8 << bytes({0});
}

void MapRecordEditorCellTest::cellWrites() {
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
        QTest::keyClick(h.box(), Qt::Key_Backspace);  // the whole text is selected
        // The box stays empty while the cell below already shows 0, so the two are compared
        // separately here.
        QCOMPARE(h.box()->text(), QString());
    } else {
        h.type(cell, typed);
        QCOMPARE(h.box()->text(), shown);
    }
    QCOMPARE(h.label(cell)->text(), shown);
    if (unitPage) {  // the byte cells under a tile cell follow it
        // The cast matters where char is signed: byte 144 would otherwise be printed as -112.
        QCOMPARE(h.label(QStringLiteral("SUni(%1)").arg(offset))->text(), QString::number(static_cast<quint8>(stored[0])));
    }
    // Capping a number that is too large is silent; the box beeps only for input it refuses.
    QCOMPARE(h.ui.beeps, 0);
    h.save();
    const QByteArray saved = readFile(file);
    // The header takes 376 bytes and the building record 76, so the unit that follows it starts at
    // 452.
    const int record = unitPage ? 376 + 76 : 376;
    QCOMPARE(saved.mid(record + offset, stored.size()), stored);
}

void MapRecordEditorCellTest::editBoxKeys() {
    Harness h;
    h.open(h.writeMap(QStringLiteral("m.edt"), mapOf(building(100, 0))));
    QTest::mouseClick(h.label(QStringLiteral("SBud(72)")), Qt::LeftButton);
    // isVisibleTo asks whether the box would show if the window did, so the check does not depend
    // on the window being on screen.
    QVERIFY(h.box()->isVisibleTo(h.window.get()));
    QCOMPARE(h.box()->text(), QStringLiteral("100"));
    QCOMPARE(h.box()->selectedText(), QStringLiteral("100"));

    // The whole text is still selected, so a refused key must also leave the selection's text in
    // place.
    for (const auto key : {Qt::Key_A, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Space}) QTest::keyClick(h.box(), key);
    QCOMPARE(h.ui.beeps, 4);
    QCOMPARE(h.box()->text(), QStringLiteral("100"));

    // End drops the selection; without it Backspace would clear all of "100" instead of its last
    // digit.
    QTest::keyClick(h.box(), Qt::Key_End);
    QTest::keyClick(h.box(), Qt::Key_Backspace);
    QCOMPARE(h.box()->text(), QStringLiteral("10"));
    // The cell follows each edit at once, before Return is pressed.
    QCOMPARE(h.label(QStringLiteral("SBud(72)"))->text(), QStringLiteral("10"));
    QTest::keyClick(h.box(), Qt::Key_5);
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
    // The focus events are made by hand to choose their reason; sendEvent delivers them before it
    // returns, so the box can be checked right away.
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(h.box(), &toMenu);
    QVERIFY(h.box()->isVisibleTo(h.window.get()));
    QFocusEvent toList(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(h.box(), &toList);
    QVERIFY(h.box()->isHidden());
}

void MapRecordEditorCellTest::pastedTextOutOfRangeIsRefused_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored");  // the cell's byte afterwards (100 before)
    QTest::newRow("negative") << "-5" << "100";
    QTest::newRow("fraction") << "1.5" << "100";
    QTest::newRow("letters") << "abc" << "100";
    QTest::newRow("four digits") << "1000" << "100";
    QTest::newRow("blank around") << " 7" << "100";
    QTest::newRow("plus sign") << "+3" << "100";
    QTest::newRow("whole number") << "42" << "42";
    QTest::newRow("whole number above 255") << "300" << "255";
}

// The click selects the old 100, so an accepted paste replaces it: "42" gives 42, not 10042.
void MapRecordEditorCellTest::pastedTextOutOfRangeIsRefused() {
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    Harness h;
    const QString file = h.writeMap(QStringLiteral("m.edt"), mapOf(building(100, 0)));
    h.open(file);
    QTest::mouseClick(h.label(QStringLiteral("SBud(72)")), Qt::LeftButton);
    QApplication::clipboard()->setText(pasted);
    // Reading the text back shows whether the clipboard really took it.
    if (QApplication::clipboard()->text() == pasted) {
        QTest::keyClick(h.box(), Qt::Key_V, Qt::ControlModifier);
    } else {
        h.box()->insert(pasted);  // no clipboard on this platform: the same path as a paste
    }
    QCOMPARE(h.label(QStringLiteral("SBud(72)"))->text(), stored);
    // An expected 100 doubles as the sign of a refusal, so no accepted row may end at 100. The
    // beep also tells a refused "1000" from one cut to its first three digits, which would leave
    // 100 as well.
    QCOMPARE(h.ui.beeps, stored == QStringLiteral("100") ? 1 : 0);  // a refused paste beeps
    h.save();
    QCOMPARE(QString::number(static_cast<quint8>(readFile(file)[376 + 72])), stored);
}

QTEST_MAIN(MapRecordEditorCellTest)
#include "MapRecordEditorCellTest.moc"
