// Qt's own texts (standard buttons, the file dialog) speak the interface's language once the
// program has installed the translation built into it.
#include "ui/QtChineseTranslation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Installs the built-in translation on the running application, then reads the captions of a
// message box and a file dialog, neither of which is ever shown. The installation has to come
// first, since the widgets take their texts when they are created.
class QtChineseTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void standardButtonsAndFileDialogAreChinese() {
        QVERIFY(torvane::installQtChineseTranslation(*qApp));

        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
        // Only the first character counts, after the mnemonic mark is removed, because a shortcut
        // letter may follow the word.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')).left(1), QStringLiteral("是"));

        QFileDialog dialog(nullptr, QStringLiteral("选择要打开的cfg文件！"));
        // A native dialog has no Qt child widgets, so the button box could not be found in it.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QStringList captions;
        for (QAbstractButton* b : buttons->buttons()) captions << b->text().remove(QLatin1Char('&'));
        QVERIFY2(captions.join(QLatin1Char(' ')).contains(QStringLiteral("打开")), qPrintable(captions.join(' ')));
        QVERIFY2(captions.contains(QStringLiteral("取消")), qPrintable(captions.join(' ')));
    }
};

QTEST_MAIN(QtChineseTranslationTest)
#include "QtChineseTranslationTest.moc"
