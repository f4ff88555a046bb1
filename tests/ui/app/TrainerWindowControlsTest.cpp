// The trainer window's controls: where they sit and what they say, the messages of its tool
// buttons, the links, the help and "退 出". Which window each button opens is the navigation
// test's business.
#include "TrainerWindowFixture.h"
#include "ui/LanguageChoice.h"
#include "ui/Preferences.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using namespace torvane;
using namespace torvane::test;

namespace {

// A window that will not close, as an editor does whose user cancels the question about
// unsaved edits.
class Stubborn final : public QWidget {
protected:
    // Ignoring the event makes close() return false and leaves the widget visible, which is the
    // refusal that exitAsksTheOtherWindowsFirst needs.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace

// Drives the trainer window through its own widgets, found by object name, and reads the results
// from the fixture's fake services: recorded messages, opened links and a count of program ends.
// The two layout tests compare geometry and captions with tables in twips, while the others click
// buttons, press F1 or trigger menu actions. Tests that need tool windows register factories for
// them first, because a button opens only what the registry knows. Checks on exact message counts
// assume that each test starts with nothing recorded.
class TrainerWindowControlsTest : public TrainerWindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function and every data row, so no row sees
    // the clicks or messages of the row before it.
    void init() { open(); }
    void cleanup() { close(); }

    // Qt Test pairs a test with its table by the _data suffix, so the two names have to be changed
    // together.
    void lockControlsSitInTheirPlaces_data();
    void lockControlsSitInTheirPlaces();
    void windowControlsSitInTheirPlaces_data();
    void windowControlsSitInTheirPlaces();
    void buttonsWithoutTheirWindowStayQuiet();
    void buttonsShowTheirMessagesInOrder_data();
    void buttonsShowTheirMessagesInOrder();
    void exitAndLinkButtons();
    void exitAsksTheOtherWindowsFirst();
    void helpKeyShowsTheHelp();
    void bannerMenuKeepsTheLanguageForTheNextStart();
};

// One row stands for one text box, not one check box: Check22 has two boxes, Text23 and Text24,
// and so appears twice. Rows are therefore tagged with the box name, which is unique.
void TrainerWindowControlsTest::lockControlsSitInTheirPlaces_data() {
    QTest::addColumn<QString>("checkName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("checkPlace");  // twips
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("boxLeft");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("hidden");

    // left, top and width belong to the check box. The text box shares its top and brings only its
    // own left, and hidden speaks of the text box alone.
    struct Row {
        const char* check;
        const char* caption;
        int left, top, width;
        const char* box;
        int boxLeft;
        const char* text;
        int maxLength;
        bool hidden;
    };
    const Row rows[] = {
        {"Check1", "蓝方金钱", 120, 2400, 1215, "Text1", 1440, "88888", 5, false},
        {"Check2", "蓝方研究", 120, 2760, 1215, "Text2", 1440, "88888", 5, false},
        {"Check3", "陨石轰炸", 120, 3120, 1215, "Text3", 1440, "99", 2, false},
        {"Check4", "地毯轰炸机", 120, 3480, 1215, "Text4", 1440, "99", 2, false},
        {"Check5", "运输机", 120, 3840, 1215, "Text5", 1440, "99", 2, false},
        {"Check6", "菊花轰炸机", 120, 4200, 1215, "Text6", 1440, "99", 2, false},
        {"Check7", "飞弹轰炸机", 120, 4560, 1215, "Text7", 1440, "99", 2, false},
        {"Check8", "绿方金钱", 2160, 2400, 1215, "Text8", 3480, "200", 5, false},
        {"Check9", "绿方研究", 2160, 2760, 1215, "Text9", 3480, "200", 5, false},
        {"Check10", "陨石轰炸", 2160, 3120, 1215, "Text10", 3480, "0", 2, false},
        {"Check11", "地毯轰炸机", 2160, 3480, 1215, "Text11", 3480, "0", 2, false},
        {"Check12", "运输机", 2160, 3840, 1215, "Text12", 3480, "0", 2, false},
        {"Check13", "菊花轰炸机", 2160, 4200, 1215, "Text13", 3480, "0", 2, false},
        {"Check14", "飞弹轰炸机", 2160, 4560, 1215, "Text14", 3480, "0", 2, false},
        {"Check15", "飞碟攻击-蓝", 4200, 2400, 1335, "Text15", 5520, "9999", 4, false},
        {"Check16", "飞碟攻击-绿", 4200, 2760, 1335, "Text16", 5520, "0", 4, false},
        {"Check17", "飞碟再造-蓝", 4200, 3120, 1335, "Text17", 5520, "1", 1, true},
        {"Check18", "飞碟再造-绿", 4200, 3480, 1335, "Text18", 5520, "1", 1, true},
        {"Check19", "生产速度", 4200, 3840, 1215, "Text19", 5520, "2000", 4, false},
        {"Check20", "炮塔自爆", 4200, 4200, 1215, "Text20", 5520, "200", 3, true},
        {"Check21", "炮塔全开", 4200, 4560, 1215, "Text21", 5520, "", 2, true},
        {"Check22", "时间锁定", 120, 4920, 1215, "Text23", 1440, "", 2, false},
        {"Check22", "时间锁定", 120, 4920, 1215, "Text24", 2400, "", 2, false},
        {"Check23", "陨石数量", 120, 5280, 1215, "Text25", 1440, "20", 3, false},
        {"Check24", "飞船速度", 2160, 5280, 1335, "Text26", 3480, "120", 4, false},
        {"Check25", "开火无间隔", 4200, 4920, 1215, "Text27", 5520, "0", 2, true},
    };
    // Names are plain ASCII, but captions need fromUtf8 or the Chinese text would be garbled
    // before the comparison.
    for (const Row& r : rows)
        QTest::newRow(r.box) << QString::fromLatin1(r.check) << QString::fromUtf8(r.caption)
                             << QRect(r.left, r.top, r.width, 255) << QString::fromLatin1(r.box) << r.boxLeft
                             << QString::fromUtf8(r.text) << r.maxLength << r.hidden;
}

void TrainerWindowControlsTest::lockControlsSitInTheirPlaces() {
    QFETCH(QString, checkName);
    QFETCH(QString, caption);
    QFETCH(QRect, checkPlace);
    QFETCH(QString, boxName);
    QFETCH(int, boxLeft);
    QFETCH(QString, defaultText);
    QFETCH(int, maxLength);
    QFETCH(bool, hidden);

    auto* c = child<QCheckBox>(checkName);
    QVERIFY(c);
    QCOMPARE(c->text(), caption);
    // The comparison is exact, so the window has to round twips to pixels just as the fixture's
    // pixels() does.
    QCOMPARE(c->geometry(), pixels(checkPlace.x(), checkPlace.y(), checkPlace.width(), 255));
    auto* box = child<QLineEdit>(boxName);
    QVERIFY(box);
    // Every box is 615 by 270 twips on its check box's row: Text1 is expected at left 1440, top
    // 2400, the top coming from Check1.
    QCOMPARE(box->geometry(), pixels(boxLeft, checkPlace.y(), 615, 270));
    QCOMPARE(box->text(), defaultText);
    // QLineEdit cuts its text to maxLength, so a default has to fit its limit: "88888" fills the 5
    // characters of Text1 exactly.
    QCOMPARE(box->maxLength(), maxLength);
    // isHidden() reports whether the box itself was hidden. isVisible() would also be false for a
    // box whose window is not showing.
    QCOMPARE(box->isHidden(), hidden);
}

void TrainerWindowControlsTest::windowControlsSitInTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");  // null: not checked
    QTest::addColumn<QRect>("place");      // twips
    struct Row {
        const char* name;
        const char* caption;
        int left, top, width, height;
    };
    // Captions are compared character by character, so the spaces in front of and inside
    // Command8's caption count.
    const Row rows[] = {
        {"Image1", nullptr, 0, 0, 6255, 1995},
        {"Image2", nullptr, 0, 0, 6300, 2055},
        {"Option1", "蓝色警戒1：原版", 120, 2080, 1815, 255},
        {"Option2", "蓝色警戒1：战争狂人", 1920, 2080, 2055, 255},
        {"Label1", "游戏状态：", 4080, 2080, 975, 255},
        {"Label2", "没有启动游戏", 4920, 2080, 1215, 255},
        {"Command19", "联系我", 5400, 5280, 855, 255},
        {"Scriptlet2", nullptr, 4200, 5040, 1215, 495},
        {"Command5", "二代地图编辑器", 120, 5640, 1455, 495},
        {"Command6", "敌我置换", 1680, 5640, 1455, 495},
        {"Command7", "地图关卡设置", 3240, 5640, 1455, 495},
        {"Command8", "  游戏设置    (分辨率设置)", 4800, 5640, 1455, 495},
        {"Command9", "蓝警1进阶修改", 120, 6240, 1455, 495},
        {"Command10", "蓝警2进阶修改（未完成）", 1680, 6240, 1455, 495},
        {"Command11", "地图定位器", 3240, 6240, 1455, 495},
        {"Command4", "退 出", 4800, 6240, 1455, 495},
        {"Text22", nullptr, 0, 6840, 6350, 270},
        {"Scriptlet1", nullptr, 4440, 6960, 1815, 495},
        {"Line1", nullptr, 0, 7200, 6240, 15},
        {"Label20", "修改器目前版本：V8.6.2", 0, 7245, 4455, 255},
        {"Command14", "获取最新版本", 2760, 7250, 1575, 255},
        {"Command2", "说 明", 6360, 8400, 975, 375},
    };
    // A nullptr caption turns into a null QString, which the test skips. An empty literal would
    // not be null and would be compared.
    for (const Row& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name)
                              << (r.caption ? QString::fromUtf8(r.caption) : QString())
                              << QRect(r.left, r.top, r.width, r.height);
}

void TrainerWindowControlsTest::windowControlsSitInTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);

    // The table mixes widget types, so the lookup asks for the common base QWidget and the caption
    // check below finds out which kind it has.
    auto* w = child<QWidget>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), pixels(place.x(), place.y(), place.width(), place.height()));
    if (caption.isNull()) return;
    // QAbstractButton and QLabel share no text() in QWidget, hence the two casts. A row with a
    // caption has to name a button or a label.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) QCOMPARE(b->text(), caption);
    else QCOMPARE(qobject_cast<QLabel*>(w)->text(), caption);
    // pointSizeF() keeps the fraction, where pointSize() would round 11.25 to a whole number.
    if (name == QLatin1String("Label20")) QCOMPARE(w->font().pointSizeF(), 11.25);
}

// A tool button whose window nobody registered opens nothing and says nothing.
void TrainerWindowControlsTest::buttonsWithoutTheirWindowStayQuiet() {
    // Command6 and Command10 are left out because they show their message even without a window,
    // as buttonsShowTheirMessagesInOrder checks.
    for (const char* button : {"Command5", "Command7", "Command8", "Command9", "Command11"}) {
        child<QPushButton>(QLatin1String(button))->click();
        QVERIFY2(ui_.messages.isEmpty(), button);
    }
}

void TrainerWindowControlsTest::buttonsShowTheirMessagesInOrder_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");      // empty: opens none
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");       // null: the plain box (application title)
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("windowFirst");    // the window is up while the message shows

    // Icons travel through the table as int, and the test casts the recorded icon the same way
    // before comparing.
    const int none = int(torvane::MessageIcon::None);
    // Left null on purpose: the test takes a null title to mean that the message must carry no
    // title at all, not an empty one.
    const QString plain;
    QTest::newRow("side swap: warning, then window")
        << "Command6" << "Change" << "注意~敌我置换会直接改写所选的地图文件~请先备份~" << plain << none << false;
    QTest::newRow("advanced 2: window, then warning")
        << "Command10" << "进阶窗口2" << "本功能区为测试版本，如出现数据丢失，与本人(作者)无关！" << "备注" << none
        << true;
    QTest::newRow("help") << "Command2" << "" << "先选择游戏对应的版本，然后开启游戏，之后就可以切出来修改了！"
                          << "使用帮助" << int(torvane::MessageIcon::Question) << false;
}

// Clicks twice: once with no factory registered, to see the message alone, then with all windows
// available, to see which one opens and whether it is up before or after the message.
void TrainerWindowControlsTest::buttonsShowTheirMessagesInOrder() {
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(bool, windowFirst);

    // Its message shows also where nobody registered its window.
    child<QPushButton>(button)->click();
    QCOMPARE(ui_.messages.size(), 1);
    // Dropping the first click's message makes the second click's the only one, at index 0.
    ui_.messages.clear();

    // Every tool window gets a factory, not just the expected one, so that a button opening the
    // wrong window is caught by the loop after the click.
    const QStringList names{"BudUni", "Change", "Money2", "Money", "进阶窗口", "进阶窗口2", "dingwei"};
    // Each factory keeps its own copy of the name, since it runs later, when a button asks for the
    // window.
    for (const QString& name : names)
        registry_->registerFactory(name, [name] {
            auto* w = new QWidget;
            w->setObjectName(name);
            return w;
        });
    bool windowUpDuringMessage = false;
    // The order can only be seen from inside the message call. Once click() returns, both the
    // window and the message have happened and look the same either way.
    ui_.onMessage = [&](const auto&) {
        QWidget* w = registry_->find(window);
        windowUpDuringMessage = w && w->isVisible();
    };
    child<QPushButton>(button)->click();

    // Exactly the expected window may be visible: for Command6 that is "Change", and the other six
    // must be absent or hidden.
    for (const QString& name : names) {
        QWidget* w = registry_->find(name);
        QCOMPARE(w != nullptr && w->isVisible(), name == window);
    }
    QCOMPARE(ui_.messages.size(), 1);
    QCOMPARE(ui_.messages[0].text, message);
    QCOMPARE(ui_.messages[0].title.has_value(), !title.isNull());
    // The optional is read only when a title is expected; the line before has already made sure
    // that it then holds a value.
    if (!title.isNull()) QCOMPARE(*ui_.messages[0].title, title);
    QCOMPARE(int(ui_.messages[0].icon), icon);
    QCOMPARE(windowUpDuringMessage, windowFirst);
}

// The fake services only record, so the links open no browser and ending the program just raises
// programEnds from 0 to 1.
void TrainerWindowControlsTest::exitAndLinkButtons() {
    child<QPushButton>(QStringLiteral("Command14"))->click();
    child<QPushButton>(QStringLiteral("Command19"))->click();
    QCOMPARE(ui_.openedUrls.size(), 2);
    // Only difference and scheme are checked, so a link's target can change without touching this
    // test, but the two buttons may not share one.
    QVERIFY(ui_.openedUrls[0] != ui_.openedUrls[1]);
    for (const QString& url : ui_.openedUrls) QVERIFY2(url.startsWith(QLatin1String("https://")), qPrintable(url));
    QCOMPARE(ui_.programEnds, 0);
    child<QPushButton>(QStringLiteral("Command4"))->click();
    QCOMPARE(ui_.programEnds, 1);
    QVERIFY(ui_.messages.isEmpty());
}

// "退 出" asks every other window to close first; one that refuses (an editor whose user
// cancels) keeps the program running, the main window and its locks included.
void TrainerWindowControlsTest::exitAsksTheOtherWindowsFirst() {
    // QPointer turns null when its widget is deleted, so the checks below work whether closing a
    // window deletes it or only hides it.
    QPointer<QWidget> stubborn;
    QPointer<QWidget> willing;
    registry_->registerFactory(QStringLiteral("BudUni"), [&stubborn] { return stubborn = new Stubborn; });
    registry_->registerFactory(QStringLiteral("Money"), [&willing] { return willing = new QWidget; });
    child<QPushButton>(QStringLiteral("Command8"))->click();
    child<QPushButton>(QStringLiteral("Command5"))->click();
    QVERIFY(stubborn && willing);

    child<QPushButton>(QStringLiteral("Command4"))->click();
    // One refusal is enough to call off the whole exit: the end count stays 0 and the main
    // window's timer goes on running.
    QCOMPARE(ui_.programEnds, 0);
    QVERIFY(stubborn->isVisible());
    QVERIFY(window_->isVisible());
    QVERIFY(timer(1)->isActive());

    // Deleting a widget sends no close event, so this removes the window that would refuse every
    // request to close.
    delete stubborn.data();
    // The cancelled exit may already have closed and deleted the willing window. It is then opened
    // again, so that the second exit has another window to close.
    if (!willing) child<QPushButton>(QStringLiteral("Command8"))->click();
    child<QPushButton>(QStringLiteral("Command4"))->click();
    QCOMPARE(ui_.programEnds, 1);
    QVERIFY(!willing || !willing->isVisible());
}

void TrainerWindowControlsTest::helpKeyShowsTheHelp() {
    QApplication::setActiveWindow(window_.get());
    // A window's shortcuts do not fire while it is inactive, so the key waits for activation.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QCOMPARE(ui_.messages.size(), 1);
    // F1 has to give the same text, title and icon as the Command2 button in the message table.
    QCOMPARE(ui_.messages[0].text, QStringLiteral("先选择游戏对应的版本，然后开启游戏，之后就可以切出来修改了！"));
    QCOMPARE(ui_.messages[0].title, std::optional<QString>(QStringLiteral("使用帮助")));
    QCOMPARE(ui_.messages[0].icon, torvane::MessageIcon::Question);
}

// The banner's context menu, outside the designed layout, keeps the language for the next
// start; choosing the language of this run keeps it quietly.
void TrainerWindowControlsTest::bannerMenuKeepsTheLanguageForTheNextStart() {
    // The folder is declared before the preferences that use it and so outlives them. The settings
    // file inside it keeps the test away from the user's own.
    QTemporaryDir dir;
    Preferences preferences(dir.filePath(QStringLiteral("torvane.ini")));
    // The context keeps a plain pointer to this local object, so it must be set back to null
    // before the function returns.
    context_->preferences = &preferences;
    QCOMPARE(child<QLabel>(QStringLiteral("Image1"))->contextMenuPolicy(), Qt::CustomContextMenu);
    // The actions are triggered directly. Popping the menu up would need a mouse and would wait
    // for a choice.
    auto* menu = child<QMenu>(QStringLiteral("LanguageMenu"));
    auto* chinese = menu->findChild<QAction*>(QStringLiteral("LanguageChinese"));
    auto* english = menu->findChild<QAction*>(QStringLiteral("LanguageEnglish"));
    QVERIFY(chinese && english);
    QVERIFY(chinese->isChecked() && !english->isChecked());

    english->trigger();
    // A second Preferences on the same path reads what is stored there, so a choice kept only in
    // the first object's memory would fail.
    QCOMPARE(LanguageChoice(std::make_unique<Preferences>(preferences.path()).get()).stored(),
             std::optional(InterfaceLanguage::English));  // as the next start reads it
    QCOMPARE(ui_.messages.size(), 1);
    QVERIFY2(ui_.messages[0].text.contains(QLatin1String("Takes effect when Torvane starts again")),
             qPrintable(ui_.messages[0].text));
    chinese->trigger();
    QCOMPARE(LanguageChoice(std::make_unique<Preferences>(preferences.path()).get()).stored(),
             std::optional(InterfaceLanguage::Chinese));
    // The count stays at 1: going back to Chinese, the language of this run, is stored but
    // announces nothing.
    QCOMPARE(ui_.messages.size(), 1);

    // A path that runs through a regular file cannot be created by any user. Folder permissions
    // would not stop a test running as root.
    QFile plain(dir.filePath(QStringLiteral("plain")));  // a file where the folder would be
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    Preferences unwritable(dir.filePath(QStringLiteral("plain/torvane.ini")));
    context_->preferences = &unwritable;
    english->trigger();
    // Cleared before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the context pointing at a destroyed local.
    context_->preferences = nullptr;
    QCOMPARE(ui_.messages.size(), 2);
    // A choice that could not be stored must be reported as a warning, not with the notice about
    // the next start.
    QCOMPARE(ui_.messages[1].icon, torvane::MessageIcon::Warning);
}

// QTEST_MAIN supplies main() and the application object, without which no widget can be created.
QTEST_MAIN(TrainerWindowControlsTest)
#include "TrainerWindowControlsTest.moc"
