// The window of the building and unit editor: its controls, pages, legend and sizes.

#include "MapRecordEditorFixture.h"

#include <QComboBox>
#include <QGroupBox>

using namespace torvane::maptest;
using torvane::MessageIcon;

class MapRecordEditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void loadSetsUpTheWindow();
    void anotherCopyEndsTheProgram();
    void pagesAndLegend();
    void largerWindowGivesTheListsTheRoom();
};

void MapRecordEditorWindowTest::loadSetsUpTheWindow() {
    Harness h;
    QVERIFY(h.window->windowTitle().startsWith(QStringLiteral("单位建筑编辑")));
    QCOMPARE(h.window->height(), 6450 / 15);
    QCOMPARE(h.button(QStringLiteral("CCCg(2)"))->text(), QStringLiteral("隐藏代码说明"));
    QCOMPARE(h.label(QStringLiteral("Label3"))->text(), QStringLiteral("点击 打开Edt文件 打开要修改的文件！"));
    QVERIFY(h.ui.messages.isEmpty());

    // The type choosers: buildings then turrets, tanks then special units, first item chosen.
    auto* cbo1 = h.get<QComboBox>(QStringLiteral("Cbo1"));
    auto* cbo2 = h.get<QComboBox>(QStringLiteral("Cbo2"));
    QCOMPARE(cbo1->count(), 14);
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
    for (const QString& name : names) QVERIFY2(h.window->findChild<QObject*>(name), qPrintable(name));
    // The tile cells: X from bytes 16-17 under "X坐标", Y from bytes 12-13 under "Y坐标".
    for (const auto& [cell, heading] : {std::pair{"SUni(21)", "X坐标"}, std::pair{"SUni(20)", "Y坐标"}}) {
        const QRect place = h.label(QLatin1String(cell))->geometry();
        bool found = false;
        for (int i = 17; i <= 20; ++i) {
            QLabel* over = h.label(QStringLiteral("Label1(%1)").arg(i));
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
    QCOMPARE(frame2->geometry(), frame1->geometry());
    QVERIFY(frame1->isVisibleTo(h.window.get()));
    QVERIFY(!frame2->isVisibleTo(h.window.get()));
    QVERIFY(frame1->geometry().bottom() < 4500 / 15);
    for (QGroupBox* frame : {frame1, frame2}) {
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

void MapRecordEditorWindowTest::anotherCopyEndsTheProgram() {
    Harness h(true);
    QCOMPARE(h.ui.messages.size(), 1);
    QCOMPARE(h.ui.messages[0].text, QStringLiteral("程序已经运行！"));
    QCOMPARE(h.ui.messages[0].title, std::optional<QString>(QStringLiteral("凸 -_- 凸")));
    QCOMPARE(h.ui.messages[0].icon, MessageIcon::Information);
    QCOMPARE(h.ui.programEnds, 1);
}

void MapRecordEditorWindowTest::pagesAndLegend() {
    Harness h;
    h.open(h.writeMap(QStringLiteral("m.edt"), mapOf(building(100, 0) + unit(1, 0))));

    QTest::mouseClick(h.label(QStringLiteral("SBud(4)")), Qt::LeftButton);
    h.button(QStringLiteral("CCCg(1)"))->click();
    QVERIFY(h.box()->isHidden());
    QVERIFY(h.get<QWidget>(QStringLiteral("Frame2"))->isVisibleTo(h.window.get()));
    QVERIFY(!h.get<QWidget>(QStringLiteral("Frame1"))->isVisibleTo(h.window.get()));
    QVERIFY(!h.button(QStringLiteral("CCCg(1)"))->isEnabled());
    QVERIFY(h.button(QStringLiteral("CCCg(0)"))->isEnabled());

    const QRect pages = h.get<QWidget>(QStringLiteral("Frame2"))->geometry();
    h.button(QStringLiteral("CCCg(2)"))->click();
    QCOMPARE(h.window->height(), 4500 / 15);
    QCOMPARE(h.get<QWidget>(QStringLiteral("Frame2"))->geometry(), pages);  // the pages keep their size
    QCOMPARE(h.button(QStringLiteral("CCCg(2)"))->text(), QStringLiteral("显示代码说明"));
    QVERIFY(!h.get<QWidget>(QStringLiteral("Legend"))->isVisibleTo(h.window.get()));
    h.button(QStringLiteral("CCCg(2)"))->click();
    QCOMPARE(h.window->height(), 6450 / 15);
    QCOMPARE(h.button(QStringLiteral("CCCg(2)"))->text(), QStringLiteral("隐藏代码说明"));
    // The "坐标定位" buttons of both pages are in the program's table of which button opens
    // which window (NavigationTest).
}

// At its design size the window is as before; made larger, the lists take the extra room
// and the cells, the buttons below the lists and the legend keep their places at the edges.
void MapRecordEditorWindowTest::largerWindowGivesTheListsTheRoom() {
    Harness h;
    h.window->show();
    QCOMPARE(h.window->size(), QSize(12000 / 15, 6450 / 15));
    QCOMPARE(h.window->minimumSize(), h.window->size());
    const QRect list = h.list(QStringLiteral("List1"))->geometry();
    QCOMPARE(list, QRect(150 / 15, 330 / 15, 3000 / 15, 2190 / 15));
    const QRect cell = h.label(QStringLiteral("SBud(72)"))->geometry();
    const QRect remove = h.button(QStringLiteral("Command4"))->geometry();
    const QRect legend = h.get<QWidget>(QStringLiteral("Legend"))->geometry();

    h.window->resize(h.window->width() + 200, h.window->height() + 300);
    QCOMPARE(h.list(QStringLiteral("List1"))->geometry(), list.adjusted(0, 0, 200, 300));
    QCOMPARE(h.list(QStringLiteral("List2"))->geometry(), list.adjusted(0, 0, 200, 300));
    QCOMPARE(h.label(QStringLiteral("SBud(72)"))->geometry(), cell.translated(200, 0));
    QCOMPARE(h.button(QStringLiteral("Command4"))->geometry(), remove.translated(0, 300));
    QCOMPARE(h.get<QWidget>(QStringLiteral("Legend"))->geometry(), legend.translated(0, 300));
    for (QGroupBox* frame : h.window->findChildren<QGroupBox*>()) {
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(frame)) {
                QVERIFY2(frame->rect().contains(child->geometry()), qPrintable(child->objectName()));
            }
        }
    }

    // Hiding the legend keeps the extra height; back at the design size all is as at first.
    h.button(QStringLiteral("CCCg(2)"))->click();
    QCOMPARE(h.window->height(), 4500 / 15 + 300);
    h.button(QStringLiteral("CCCg(2)"))->click();
    h.window->resize(h.window->minimumSize());
    QCOMPARE(h.list(QStringLiteral("List1"))->geometry(), list);
    QCOMPARE(h.label(QStringLiteral("SBud(72)"))->geometry(), cell);
    QCOMPARE(h.get<QWidget>(QStringLiteral("Legend"))->geometry(), legend);
}

QTEST_MAIN(MapRecordEditorWindowTest)
#include "MapRecordEditorWindowTest.moc"
