/*
 * Shows the service's targets with their combinations and passes each change straight back to the
 * service, so there is no OK or cancel step. The editor holds no bindings of its own: after a
 * change the service emits bindingsChanged and the list is built again from it. The chosen row's
 * id ties the list, the label and the key-sequence box together. The service is suspended from
 * construction to destruction.
 */
#include "ui/HotkeyEditor.h"

#include "ui/HotkeyService.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace torvane {

HotkeyEditor::HotkeyEditor(HotkeyService& hotkeys, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), hotkeys_(hotkeys) {
    setObjectName(QStringLiteral("HotkeyEditor"));
    setWindowTitle(QCoreApplication::translate("HotkeyEditor", "热键"));
    // Otherwise pressing a combination that is already bound, in order to move it, would also fire
    // its action.
    hotkeys_.setSuspended(true);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("HotkeyList"));
    list_->setMinimumSize(360, 300);
    target_ = new QLabel(this);
    target_->setObjectName(QStringLiteral("HotkeyTarget"));
    sequence_ = new QKeySequenceEdit(this);
    sequence_->setObjectName(QStringLiteral("HotkeyEdit"));
    auto* clear = new QPushButton(QCoreApplication::translate("HotkeyEditor", "清除"), this);
    clear->setObjectName(QStringLiteral("HotkeyClear"));
    auto* readyMade = new QPushButton(QCoreApplication::translate("HotkeyEditor", "使用常用热键"), this);
    readyMade->setObjectName(QStringLiteral("HotkeyReadyMade"));
    readyMade->setToolTip(QCoreApplication::translate("HotkeyEditor", "锁定1-12：Ctrl+Shift+F1-F12，锁定13-24：Alt+Shift+F1-F12，"
                                                      "其余：Ctrl+Shift+Insert/Home/End/Delete/PgUp。游戏本身不用这些组合。"));
    cue_ = new QCheckBox(QCoreApplication::translate("HotkeyEditor", "切换时提示音"), this);
    cue_->setObjectName(QStringLiteral("HotkeyCue"));
    cue_->setChecked(hotkeys_.cueEnabled());
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("HotkeyNote"));
    note_->setWordWrap(true);
    if (!hotkeys_.watchesKeyboard()) note_->setText(QCoreApplication::translate("HotkeyEditor", "无法监听键盘，热键不起作用。"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(list_, 0, 0, 1, 3);
    layout->addWidget(target_, 1, 0);
    layout->addWidget(sequence_, 1, 1);
    layout->addWidget(clear, 1, 2);
    layout->addWidget(note_, 2, 0, 1, 3);
    layout->addWidget(cue_, 3, 0);
    layout->addWidget(readyMade, 3, 2);

    // No row is current yet after this first fill, so chosen() is empty until select() or a click
    // picks one.
    fillList();
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        target_->setText(hotkeys_.caption(chosen()));
        sequence_->setKeySequence(hotkeys_.binding(chosen()));
    });
    connect(sequence_, &QKeySequenceEdit::editingFinished, this, &HotkeyEditor::take);
    connect(clear, &QPushButton::clicked, this, [this] {
        hotkeys_.unbind(chosen());
        // The box has to be cleared by hand: the refill that unbind sets off blocks the list's
        // signals, so currentRowChanged does not update it.
        sequence_->clear();
        note_->clear();
    });
    connect(readyMade, &QPushButton::clicked, this, [this] {
        hotkeys_.bindReadyMade();
        sequence_->setKeySequence(hotkeys_.binding(chosen()));
        note_->clear();
    });
    // Connected after setChecked above, so showing the stored state does not write it back to the
    // settings.
    connect(cue_, &QCheckBox::toggled, this, [this](bool on) { hotkeys_.setCueEnabled(on); });
    connect(&hotkeys_, &HotkeyService::bindingsChanged, this, &HotkeyEditor::fillList);
}

HotkeyEditor::~HotkeyEditor() { hotkeys_.setSuspended(false); }

// The id kept in the current row, or an empty string when no row is current.
QString HotkeyEditor::chosen() const {
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void HotkeyEditor::fillList() {
    // Read before clear(), which drops the current row; the loop below uses it to choose the same
    // control again.
    const QString keep = chosen();
    // Clearing and reselecting would otherwise emit currentRowChanged and overwrite the label and
    // the box in the middle of a refill.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const HotkeyService::Target& target : hotkeys_.targets()) {
        const QKeySequence sequence = hotkeys_.binding(target.id);
        auto* item = new QListWidgetItem(
            target.caption + QStringLiteral("    ") +
                (sequence.isEmpty() ? QCoreApplication::translate("HotkeyEditor", "（无）") : sequence.toString(QKeySequence::NativeText)),
            list_);
        item->setData(Qt::UserRole, target.id);
        if (target.id == keep) list_->setCurrentItem(item);
    }
}

// Fills the label and the box itself, because setCurrentRow emits nothing when the row is already
// the current one.
void HotkeyEditor::select(const QString& id) {
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->data(Qt::UserRole).toString() == id) list_->setCurrentRow(row);
    target_->setText(hotkeys_.caption(id));
    sequence_->setKeySequence(hotkeys_.binding(id));
    note_->clear();
}

void HotkeyEditor::take() {
    // One combination: the first of what was typed.
    const QKeySequence typed = sequence_->keySequence();
    // An emptied box leaves the binding as it is; removing one is left to "清除".
    if (typed.isEmpty() || chosen().isEmpty()) return;
    // The box accepts several combinations in a row: after Ctrl+K, Ctrl+L only Ctrl+K is bound.
    const QKeySequence first(typed[0]);
    const std::optional<QString> refused = hotkeys_.bind(chosen(), first);
    if (!refused) {
        sequence_->setKeySequence(first);
        note_->clear();
        return;
    }
    // An empty refusal means the combination can't be a hotkey at all; otherwise it holds the
    // owner's caption. The two-argument arg() fills both places in one pass, so a percent sign in
    // a caption is not taken for a placeholder.
    note_->setText(refused->isEmpty() ? QCoreApplication::translate("HotkeyEditor", "%1 不能作为热键。").arg(first.toString(QKeySequence::NativeText))
                                      : QCoreApplication::translate("HotkeyEditor", "%1 已被“%2”使用。")
                                            .arg(first.toString(QKeySequence::NativeText), *refused));
    // Back to the combination still in force, so the box does not show the refused one.
    sequence_->setKeySequence(hotkeys_.binding(chosen()));
}

}  // namespace torvane
