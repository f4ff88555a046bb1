// The fire-type editors of both editions against the in-memory game.
#include "EditorFixture.h"
#include "advanced/FireTypeMap.h"
#include "advanced/ui/FireTypeChart.h"
#include "advanced/ui/FireTypeEditor.h"

#include <QLabel>

using namespace torvane;
using namespace torvane::test;

// Drives the fire-type windows through their boxes and buttons and compares the recorded writes,
// the memory bytes and the messages with expected values. The expected writes come from the same
// site tables in box order, so comparing the lists checks address, value and order at once. Each
// test has a fresh fixture, and the memory is filled before the button that reads or overwrites it
// is pressed. The declaration lets GameEdition serve as a column type in the data tables.
Q_DECLARE_METATYPE(torvane::GameEdition)

namespace {

const QString kLocked = QStringLiteral("暂无法修改");

// Air-support sites come first and frame sites after them, and only the base edition has the
// latter. The result is compared as an ordered list, so the two parts must not be swapped.
Writes allSites(GameEdition edition, std::uint8_t value) {
    Writes w = bytesAt(FireTypeMap::airSupport(edition), value);
    if (edition == GameEdition::Base) {
        const Writes frame = bytesAt(FireTypeMap::frame(), value);
        w.insert(w.end(), frame.begin(), frame.end());
    }
    return w;
}

QStringList lockedBoxTexts(const QWidget& window) {
    return {box(window, "Text54")->text(), box(window, "Text58")->text(), box(window, "Text66")->text()};
}

}  // namespace

class FireTypeEditorTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithEmptyBoxesAndLockedOnes();
    void writeRightAfterOpeningWritesZeroEverywhere_data();
    void writeRightAfterOpeningWritesZeroEverywhere();
    void readFillsEveryBoxWithItsSite();
    void typedTextIsLimitedInTheBaseWindowOnly_data();
    void typedTextIsLimitedInTheBaseWindowOnly();
    void numberThatDoesNotFitIsLeftOut();
    void nothingHappensWithoutTheGame();
    void chartShowsAndHides_data();
    void chartShowsAndHides();
    void chartCellsHaveTheirColours();
    void buttonsOpenTheirPages();
};

void FireTypeEditorTest::opensWithEmptyBoxesAndLockedOnes() {
    EditorFixture f;
    FireTypeEditor window(*f.context, GameEdition::Base);
    for (const char* name : {"Text1", "Text6", "Text41", "Text53", "Text65"})
        QVERIFY2(box(window, name)->text().isEmpty(), name);
    QCOMPARE(lockedBoxTexts(window), QStringList(3, kLocked));
    QVERIFY(f.ui->messages.isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("进阶修改Beta2.0 攻击类型修改 To 蓝警1"));

    FireTypeEditor second(*f.context, GameEdition::WarManiac);
    QCOMPARE(second.windowTitle(), QStringLiteral("进阶修改Beta2.0 - 攻击类型修改 To 战争狂人"));
    QVERIFY(!second.findChild<QLineEdit*>(QStringLiteral("Text41")));
    // Counting every line edit catches a frame box that slipped into this edition under a name not
    // looked for above.
    QCOMPARE(second.findChildren<QLineEdit*>().size(), 7);  // six boxes and the legend
}

void FireTypeEditorTest::writeRightAfterOpeningWritesZeroEverywhere_data() {
    QTest::addColumn<GameEdition>("edition");
    QTest::newRow("进阶1") << GameEdition::Base;
    QTest::newRow("进阶1蓝警2") << GameEdition::WarManiac;
}

// Empty boxes convert to 0: every air-support site and every frame site but the locked ones
// gets a 0, in the order of the boxes.
void FireTypeEditorTest::writeRightAfterOpeningWritesZeroEverywhere() {
    QFETCH(GameEdition, edition);
    EditorFixture f;
    // The sites start at 9, so each 0 written is a real change of the game's bytes.
    for (const auto& [address, value] : allSites(edition, 0)) f.platform.memory[address] = 9;
    FireTypeEditor window(*f.context, edition);
    press(window, "Command2");
    const Writes expected = allSites(edition, 0);
    // The expected list is built from the site tables, so an entry lost from them would vanish
    // from it unnoticed. The fixed counts catch that.
    QCOMPARE(expected.size(), edition == GameEdition::Base ? 29u : 6u);
    QVERIFY(f.platform.writes == expected);
}

void FireTypeEditorTest::readFillsEveryBoxWithItsSite() {
    EditorFixture f;
    std::uint8_t code = 1;
    // Numbers the sites 1, 2, 3 and so on in box order, so a box's text tells which site it was
    // filled from: Text6 must show 6 and Text65 must show 29.
    for (const auto& [address, value] : allSites(GameEdition::Base, 0)) f.platform.memory[address] = code++;
    f.platform.memory[0x46A861] = 255;  // three digits, more than a box takes typed
    f.platform.unreadable = {0x45AB7E};  // a failed read, even the first, shows 0 and stops nothing
    FireTypeEditor window(*f.context, GameEdition::Base);
    // Filled beforehand, so the 0 seen after the read proves that a failed read replaces the old
    // text instead of leaving it.
    box(window, "Text1")->setText(QStringLiteral("12"));
    press(window, "Command1");
    QCOMPARE(box(window, "Text1")->text(), QStringLiteral("0"));
    QCOMPARE(box(window, "Text2")->text(), QStringLiteral("2"));
    QCOMPARE(box(window, "Text6")->text(), QStringLiteral("6"));
    QCOMPARE(box(window, "Text41")->text(), QStringLiteral("255"));
    QCOMPARE(box(window, "Text65")->text(), QStringLiteral("29"));
    QCOMPARE(lockedBoxTexts(window), QStringList(3, kLocked));

    // Written back as read, the locked boxes still untouched.
    f.platform.unreadable.clear();  // a site that cannot be read is not written either
    press(window, "Command2");
    Writes expected = allSites(GameEdition::Base, 0);
    // allSites supplies only the addresses here; the values are what memory holds after the click,
    // such as 255 at Text41's site.
    for (auto& [address, value] : expected) value = f.platform.byte(address);
    QVERIFY(f.platform.writes == expected);
    // The site held 1, but its box showed 0 after the failed read, and writing the boxes back puts
    // that 0 into the game.
    QCOMPARE(f.platform.byte(0x45AB7E), std::uint8_t{0});
    QCOMPARE(lockedBoxTexts(window), QStringList(3, kLocked));
}

void FireTypeEditorTest::typedTextIsLimitedInTheBaseWindowOnly_data() {
    QTest::addColumn<GameEdition>("edition");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<uint>("site");
    QTest::addColumn<int>("written");
    // The base window stops typing after two characters: 300 becomes 30, and -12 becomes -1, which
    // is stored as 256 - 1 = 255. The other window takes the whole text, so 300 goes out as its
    // low byte, 300 - 256 = 44. In the last row 2.5 lies halfway between 2 and 3 and rounds to the
    // even 2.
    QTest::newRow("进阶1 air support") << GameEdition::Base << "Text1" << "300" << "30" << 0x45AB7Eu << 30;
    QTest::newRow("进阶1 frame") << GameEdition::Base << "Text41" << "-12" << "-1" << 0x46A861u << 255;
    QTest::newRow("进阶1蓝警2 300") << GameEdition::WarManiac << "Text1" << "300" << "300" << 0x4582DEu << 44;
    QTest::newRow("进阶1蓝警2 -1") << GameEdition::WarManiac << "Text6" << "-1" << "-1" << 0x4581E2u << 255;
    QTest::newRow("进阶1蓝警2 half to even") << GameEdition::WarManiac << "Text4" << "2.5" << "2.5" << 0x458438u << 2;
}

void FireTypeEditorTest::typedTextIsLimitedInTheBaseWindowOnly() {
    QFETCH(GameEdition, edition);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(uint, site);
    QFETCH(int, written);
    EditorFixture f;
    FireTypeEditor window(*f.context, edition);
    QLineEdit* b = box(window, qPrintable(name));
    // Sent as key presses because the limit applies to typing only: the read test above puts the
    // three digits 255 into Text41, a box that takes two when typed.
    QTest::keyClicks(b, typed);
    QCOMPARE(b->text(), shown);
    press(window, "Command2");
    QCOMPARE(int{f.platform.byte(site)}, written);
}

// A number beyond 16 bits has no byte to write: that box is left out, and the user is told.
void FireTypeEditorTest::numberThatDoesNotFitIsLeftOut() {
    EditorFixture f;
    f.platform.memory[0x45855B] = 26;
    FireTypeEditor window(*f.context, GameEdition::WarManiac);
    QTest::keyClicks(box(window, "Text1"), QStringLiteral("5"));
    // 40000 is above 32767, the largest signed 16-bit number, whereas 300 still fits and is cut to
    // a byte.
    QTest::keyClicks(box(window, "Text3"), QStringLiteral("40000"));
    press(window, "Command2");
    // Five writes for six boxes: Text3's site 0x45855B is absent, and the boxes after it are still
    // written, with the 0 that an empty box stands for.
    const Writes expected{{0x4582DE, 5}, {0x4584DC, 0}, {0x458438, 0}, {0x4583D3, 0}, {0x4581E2, 0}};
    QVERIFY(f.platform.writes == expected);
    QCOMPARE(f.platform.byte(0x45855B), std::uint8_t{26});
    QCOMPARE(f.ui->messages.size(), 1);
    QCOMPARE(f.ui->messages[0].text, QStringLiteral("以下数值超出范围，没有写入游戏：\n轰炸机：40000"));
}

void FireTypeEditorTest::nothingHappensWithoutTheGame() {
    EditorFixture f;
    f.platform.windowPresent = false;
    FireTypeEditor window(*f.context, GameEdition::Base);
    box(window, "Text1")->setText(QStringLiteral("12"));
    press(window, "Command1");
    press(window, "Command2");
    // Without the game the read leaves the box alone, unlike a failed read of a single site, which
    // shows 0.
    QCOMPARE(box(window, "Text1")->text(), QStringLiteral("12"));
    // Neither button may get as far as opening the game's process.
    QCOMPARE(f.platform.opens, 0);
    QVERIFY(f.ui->messages.isEmpty());
}

void FireTypeEditorTest::chartShowsAndHides_data() {
    QTest::addColumn<GameEdition>("edition");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<QString>("bannerAfterHiding");
    // The editions differ in which line edit is the legend and in which banner appears after
    // hiding: the base window moves on to Image7, the other returns to Image6.
    QTest::newRow("进阶1") << GameEdition::Base << "Text7" << "Image7";
    QTest::newRow("进阶1蓝警2") << GameEdition::WarManiac << "Text50" << "Image6";
}

// "显示" makes the window 5375 twips high (title bar and border included), enough for the
// legend under the chart; "隐藏" makes it 5055 high, which cuts the legend off, whatever the
// design height was.
void FireTypeEditorTest::chartShowsAndHides() {
    QFETCH(GameEdition, edition);
    QFETCH(QString, legend);
    QFETCH(QString, bannerAfterHiding);
    EditorFixture f;
    FireTypeEditor window(*f.context, edition);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int designHeight = window.height();
    auto* chart = window.findChild<FireTypeChart*>(QStringLiteral("Image1"));
    auto* banner = window.findChild<QLabel*>(QStringLiteral("Image6"));
    auto* showButton = window.findChild<QPushButton*>(QStringLiteral("Command3"));
    auto* hideButton = window.findChild<QPushButton*>(QStringLiteral("Command4"));
    const QRect legendPlace = window.findChild<QLineEdit*>(legend)->geometry();
    QVERIFY(!chart->isVisible() && banner->isVisible() && showButton->isVisible() && !hideButton->isVisible());
    // Both buttons occupy the same place, so exactly one may be visible at a time.
    QCOMPARE(showButton->geometry(), hideButton->geometry());

    bool chartUpWhenTold = false;
    // Records the chart's state at the moment the message is raised, because a check after the
    // click could not tell whether the chart came up before or after the box.
    f.ui->onMessage = [&](const FakeUiServices::Message&) { chartUpWhenTold = chart->isVisible(); };
    showButton->click();
    QVERIFY(chartUpWhenTold);
    QCOMPARE(f.ui->messages.size(), 1);
    QCOMPARE(f.ui->messages[0].text, QStringLiteral("如果数字超过35一律出现程序错误、修改后会在游戏中展示。"));
    QCOMPARE(f.ui->messages[0].title, std::optional(QStringLiteral("注意&问题")));
    QVERIFY(chart->isVisible() && !banner->isVisible() && !showButton->isVisible() && hideButton->isVisible());
    // height() leaves out the title bar and border, hence the 390 taken off. 5375 - 390 = 4985
    // twips, which pixels turns into 332.
    QCOMPARE(window.height(), pixels(5375 - 390));
    QVERIFY(legendPlace.bottom() < window.height());

    hideButton->click();
    QVERIFY(!chart->isVisible() && showButton->isVisible() && !hideButton->isVisible());
    QVERIFY(window.findChild<QLabel*>(bannerAfterHiding)->isVisible());
    // 5055 - 390 = 4665 twips make 311 pixels, so the legend has to lie between 311 and 332 to be
    // cut off here and fully shown above.
    QCOMPARE(window.height(), pixels(5055 - 390));
    QVERIFY(window.height() != designHeight);
    QVERIFY(legendPlace.top() >= window.height());
    // Still the one message from showing the chart: hiding it says nothing.
    QCOMPARE(f.ui->messages.size(), 1);
}

void FireTypeEditorTest::chartCellsHaveTheirColours() {
    QWidget host;
    FireTypeChart chart(&host);
    chart.resize(519, 209);
    // grab paints the widget into an image without it ever being shown, so the fixed size set
    // above decides where the cells lie.
    const QImage image = chart.grab().toImage();
    using E = FireTypeChart::Effect;
    const struct {
        int column, row;
        E effect;
    } cells[] = {{0, 0, E::NoAttack}, {0, 1, E::Attack},   {0, 7, E::Attack},  {0, 10, E::NoAttack},
                 {1, 2, E::Error},    {1, 3, E::Attack},   {1, 9, E::NoAttack}, {2, 6, E::NoAttack},
                 {2, 10, E::Attack}};
    for (const auto& cell : cells) {
        // The right end of the cell, past its text.
        const QRectF place = chart.cellRect(cell.column, cell.row);
        // Three pixels in from the right edge and halfway down, to land on the cell's background.
        const QPoint probe(static_cast<int>(place.right()) - 3, static_cast<int>(place.center().y()));
        QCOMPARE(image.pixelColor(probe), FireTypeChart::colour(cell.effect));
    }
    // The loop compares the image with the chart's own colours and would pass even if they were
    // all alike. These checks tie attack to green over blue, no attack to blue over red, and error
    // to red over green.
    QVERIFY(FireTypeChart::colour(E::Attack).green() > FireTypeChart::colour(E::Attack).blue());
    QVERIFY(FireTypeChart::colour(E::NoAttack).blue() > FireTypeChart::colour(E::NoAttack).red());
    QVERIFY(FireTypeChart::colour(E::Error).red() > FireTypeChart::colour(E::Error).green());
}

void FireTypeEditorTest::buttonsOpenTheirPages() {
    EditorFixture f;
    FireTypeEditor window(*f.context, GameEdition::WarManiac);
    press(window, "Command5");
    press(window, "Command7");
    // The service records the addresses, so the test can check that the two buttons lead to
    // different https pages.
    QCOMPARE(f.ui->openedUrls.size(), 2);
    QVERIFY(f.ui->openedUrls[0] != f.ui->openedUrls[1]);
    for (const QString& url : f.ui->openedUrls) QVERIFY2(url.startsWith(QStringLiteral("https://")), qPrintable(url));
}

QTEST_MAIN(FireTypeEditorTest)
#include "FireTypeEditorTest.moc"
