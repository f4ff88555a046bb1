// The interface language a run starts in: "--lang" first, then the choice kept in the
// settings file, then the system's language; and the choice kept where the settings file is.
#include "ui/LanguageChoice.h"
#include "ui/Preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace torvane;

// Checks which language a start picks and whether a stored choice lasts. The table test gives
// LanguageChoice a command line, a settings file and a LANG value, and expects the first usable
// one in that order to win, with unusable values passed over. The other tests store a choice and
// read it back through a second Preferences object, or try to store where nothing can be written.
// All files lie in one temporary folder shared by the tests, so each uses its own path.
class LanguageChoiceTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString file(const QString& name) const { return dir_.filePath(name); }
    // What the next start reads from the file.
    static std::optional<InterfaceLanguage> storedIn(const QString& path) {
        // A new object reads the file from disk, while the one that stored the choice is still
        // alive. The value is found only if store() wrote it at once.
        Preferences preferences(path);
        return LanguageChoice(&preferences).stored();
    }

private slots:
    void startLanguageTakesTheFirstThatSpeaks_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stored");  // what the settings file holds, or nothing
        QTest::addColumn<QString>("lang");    // LANG of the system
        QTest::addColumn<int>("expected");
        const int zh = static_cast<int>(InterfaceLanguage::Chinese);
        const int en = static_cast<int>(InterfaceLanguage::English);
        QTest::newRow("system Chinese") << QStringList{"torvane"} << QString() << "zh_CN.UTF-8" << zh;
        // The C locale names no language and gives Chinese, whereas a named foreign one such as
        // de_DE gives English.
        QTest::newRow("system C") << QStringList{"torvane"} << QString() << "C.UTF-8" << zh;
        QTest::newRow("system English") << QStringList{"torvane"} << QString() << "en_US.UTF-8" << en;
        QTest::newRow("stored over system") << QStringList{"torvane"} << "en" << "zh_CN.UTF-8" << en;
        QTest::newRow("stored zh") << QStringList{"torvane"} << "zh" << "de_DE.UTF-8" << zh;
        QTest::newRow("stored junk") << QStringList{"torvane"} << "fr" << "de_DE.UTF-8" << en;
        QTest::newRow("--lang over all") << QStringList{"torvane", "--lang", "zh"} << "en" << "en_US.UTF-8" << zh;
        QTest::newRow("--lang=en") << QStringList{"torvane", "--lang=en"} << "zh" << "C" << en;
        // The unknown code is skipped and the stored "en" decides. The system alone would have
        // given Chinese here, so the row proves that the file was asked.
        QTest::newRow("--lang junk") << QStringList{"torvane", "--lang", "xx"} << "en" << "C" << en;
    }
    void startLanguageTakesTheFirstThatSpeaks() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, stored);
        QFETCH(QString, lang);
        QFETCH(int, expected);
        const QByteArray oldLang = qgetenv("LANG");
        const QByteArray oldAll = qgetenv("LC_ALL");
        const QByteArray oldMessages = qgetenv("LC_MESSAGES");
        const QByteArray oldLanguage = qgetenv("LANGUAGE");
        qputenv("LANG", lang.toUtf8());
        // These three take precedence over LANG where locale variables are used, so they are
        // removed to let the row's value decide.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qunsetenv("LANGUAGE");
        // One file per row, named after the row's tag, so no row reads what another stored. A row
        // that stores nothing has no file at all.
        const QString path = file(QStringLiteral("start-%1.ini").arg(QTest::currentDataTag()));
        if (!stored.isEmpty()) {
            QFile ini(path);
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[interface]\nlanguage=" + stored.toUtf8() + "\n");
        }
        Preferences preferences(path);
        const LanguageChoice choice(&preferences);
        const InterfaceLanguage language = choice.startLanguage(arguments);
        // The environment belongs to the whole process and is put back before the comparison,
        // because a failing QCOMPARE leaves the function at once.
        qputenv("LANG", oldLang);
        qputenv("LC_ALL", oldAll);
        qputenv("LC_MESSAGES", oldMessages);
        qputenv("LANGUAGE", oldLanguage);
        QCOMPARE(static_cast<int>(language), expected);
    }

    void choiceIsKeptUnderItsKey() {
        // Neither folder exists yet, so store() must lead to their creation as well as the file's.
        const QString path = file(QStringLiteral("new/folder/torvane.ini"));
        Preferences preferences(path);
        const LanguageChoice choice(&preferences);
        QVERIFY(!choice.stored());
        QVERIFY(choice.store(InterfaceLanguage::English));
        QCOMPARE(storedIn(path), std::optional(InterfaceLanguage::English));
        {
            // Closed again before the next save: Windows replaces no file that is held open.
            QFile ini(path);
            QVERIFY(ini.open(QIODevice::ReadOnly));
            QVERIFY2(ini.readAll().contains("[interface]\nlanguage=en"), qPrintable(path));
        }
        QVERIFY(choice.store(InterfaceLanguage::Chinese));
        QCOMPARE(storedIn(path), std::optional(InterfaceLanguage::Chinese));
    }

    void unwritableFileSaysSo() {
        // A plain file stands where the settings folder would be: nothing can be kept there.
        QFile plain(file(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString path = file(QStringLiteral("plain/torvane.ini"));
        Preferences preferences(path);
        // A file cannot act as a folder, so the save fails and store() has to pass that on as
        // false.
        QVERIFY(!LanguageChoice(&preferences).store(InterfaceLanguage::English));
        QVERIFY(!LanguageChoice(nullptr).store(InterfaceLanguage::English));  // nothing remembered
    }
};

QTEST_MAIN(LanguageChoiceTest)
#include "LanguageChoiceTest.moc"
