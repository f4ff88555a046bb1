// Every window in English, drawn offscreen at its designed size: each caption fits its control
// (measured with the control's own font and the style's margins, indicators and frames), and
// no caption is left in Chinese.
#include "FakePlatform.h"
#include "FakeUiServices.h"

#include "app/SplashWindow.h"
#include "app/ToolWindows.h"
#include "ui/AppContext.h"
#include "ui/InterfaceTranslation.h"
#include "ui/WindowRegistry.h"
#include "ui/WrappingButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

#include <memory>

using namespace torvane;
using namespace torvane::test;

namespace {

// Texts that stay as they are in English: the language switch names both languages in their
// own words, and a face of punctuation.
const QStringList kBilingual{QStringLiteral("凸 -_- 凸")};

bool hasChinese(const QString& text) {
    static const QRegularExpression han(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return han.match(text).hasMatch();
}

QString plainText(const QString& text, const QFont& font) {
    if (!Qt::mightBeRichText(text)) return text;
    QTextDocument document;
    document.setDefaultFont(font);
    document.setHtml(text);
    return document.toPlainText();
}

// The widest line of a text and its height in lines, in the given font.
QSize textSize(const QString& text, const QFontMetrics& metrics) {
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return {width, static_cast<int>(lines.size()) * metrics.height()};
}

struct Misfit {
    int index;  // among the window's widgets, in the order they were made
    QString control;
    QString text;
    int needed;
    int available;
    const char* what;  // "wide" or "high"
};

// Where a caption goes inside its control, by the control's kind.
QRect buttonContents(QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(contents, &option, button);
}

QRect captionArea(QWidget* w) {
    if (auto* check = qobject_cast<QCheckBox*>(w)) return buttonContents(check, QStyle::SE_CheckBoxContents);
    if (auto* radio = qobject_cast<QRadioButton*>(w)) return buttonContents(radio, QStyle::SE_RadioButtonContents);
    if (auto* button = qobject_cast<QPushButton*>(w)) return buttonContents(button, QStyle::SE_PushButtonContents);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const int indent = std::max(label->indent(), 0);
        return label->contentsRect().adjusted(indent, 0, -indent, 0);
    }
    return w->rect();
}

QString captionOf(QWidget* w);

// The caption of every widget of a window, by its index in the order they were made.
QStringList captionsOf(QWidget* window) {
    QStringList captions;
    for (QWidget* w : window->findChildren<QWidget*>()) captions << captionOf(w);
    return captions;
}

QString captionOf(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->pixmap().isNull() ? label->text() : QString();
    if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
    return {};
}

QList<Misfit> misfits(QWidget* window) {
    QList<Misfit> found;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (int index = 0; index < controls.size(); ++index) {
        QWidget* w = controls[index];
        if (!w->isVisibleTo(window)) continue;
        const QString caption = captionOf(w);
        if (caption.trimmed().isEmpty()) continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (hasChinese(caption) && !kBilingual.contains(caption)) found.append({index, name, caption, 0, 0, "left in Chinese"});
        const QFontMetrics metrics(w->font());
        QString text = plainText(caption, w->font());
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w))
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")));  // mnemonic marks take no room
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            if (label.right() >= box->width()) found.append({index, name, text, label.right() + 1, box->width(), "wide"});
            continue;
        }
        const QRect area = captionArea(w);
        const bool wraps = qobject_cast<WrappingButton*>(w) || (qobject_cast<QLabel*>(w) && static_cast<QLabel*>(w)->wordWrap());
        if (wraps) {
            // Lines break at blanks: every word must fit, and the lines the control's face, as
            // many as it has room for at the height of a line (one at least).
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                if (metrics.horizontalAdvance(word) > area.width())
                    found.append({index, name, word, metrics.horizontalAdvance(word), area.width(), "wide"});
            const int lines =
                metrics.boundingRect(QRect(0, 0, area.width(), 10000), Qt::TextWordWrap, text).height() / metrics.height();
            const int room = std::max(1, qRound(double(w->height()) / metrics.height()));
            if (lines > room) found.append({index, name, text, lines * metrics.height(), w->height(), "high"});
            continue;
        }
        const QSize size = textSize(text, metrics);
        if (size.width() > area.width()) found.append({index, name, text, size.width(), area.width(), "wide"});
        if (size.height() > std::max(area.height(), metrics.height()) + 1)
            found.append({index, name, text, size.height(), area.height(), "high"});
    }
    return found;
}

}  // namespace

class EnglishFitTest : public QObject {
    Q_OBJECT

    FakePlatform platform_;
    FakeUiServices ui_;

    // A window as it opens, in the language installed now; the splash by its form's name.
    struct Opened {
        std::unique_ptr<WindowRegistry> windows = std::make_unique<WindowRegistry>();
        std::unique_ptr<AppContext> context;
        std::unique_ptr<SplashWindow> splash;
        QWidget* window = nullptr;
    };
    void open(Opened& o, const QString& name, InterfaceLanguage language) {
        o.context = std::make_unique<AppContext>(AppContext{platform_, ui_, *o.windows, QDir::tempPath()});
        o.context->language = language;
        registerToolWindows(*o.context);
        if (name == QLatin1String("Form123232")) {
            o.splash = std::make_unique<SplashWindow>(*o.context);
            o.splash->show();
            o.window = o.splash.get();
        } else {
            o.window = o.windows->show(name);
        }
        QApplication::processEvents();
    }

private slots:
    void initTestCase() {
        // Loads the resource that holds the English.
        QVERIFY(installInterfaceTranslation(*QCoreApplication::instance(), InterfaceLanguage::Chinese));
    }

    void captionsFitTheirControls_data() {
        QTest::addColumn<QString>("window");
        for (const char* name : {"Form123232", "tyxgq", "BudUni", "Money2", "Change", "Money", "进阶2", "进阶1", "进阶1蓝警2",
                                 "进阶3", "进阶3蓝警2", "进阶4", "进阶4蓝警2", "dingwei", "进阶窗口", "进阶窗口2"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }

    void captionsFitTheirControls() {
        QFETCH(QString, window);
        // The Chinese first: a caption that stays the same in English (a number, a form's
        // leftover name) is the design's own and is not measured.
        Opened chinese;
        open(chinese, window, InterfaceLanguage::Chinese);
        QVERIFY2(chinese.window, qPrintable(window));
        const QStringList source = captionsOf(chinese.window);
        chinese.window->hide();

        auto* english = new QTranslator(this);
        QVERIFY(english->load(QStringLiteral(":/translations/torvane_en.qm")));
        QCoreApplication::installTranslator(english);
        Opened translated;
        open(translated, window, InterfaceLanguage::English);
        QCoreApplication::removeTranslator(english);
        QWidget* shown = translated.window;
        QVERIFY2(shown, qPrintable(window));
        QCOMPARE(captionsOf(shown).size(), source.size());
        QStringList report;
        const QList<QWidget*> widgets = shown->findChildren<QWidget*>();
        for (const Misfit& m : misfits(shown)) {
            const bool untranslated = QLatin1String(m.what) == QLatin1String("left in Chinese");
            if (!untranslated && captionOf(widgets[m.index]) == source[m.index]) continue;
            report << QStringLiteral("%1 / %2: \"%3\" %4 (%5 px, control %6 px)")
                          .arg(window, m.control, m.text, QString::fromLatin1(m.what))
                          .arg(m.needed)
                          .arg(m.available);
        }
        shown->hide();
        for (const QString& line : report) qWarning().noquote() << line;  // all of them, however many
        QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("%1 captions do not fit, the first: %2")
                                                  .arg(report.size())
                                                  .arg(report.value(0))));
    }
};

QTEST_MAIN(EnglishFitTest)
#include "EnglishFitTest.moc"
