#include "app/LockFeature.h"

#include "ui/Tick.h"
#include "ui/Twips.h"
#include "common/NumberText.h"
#include "gamelink/ByteConversion.h"
#include "gamelink/ChangedRunWrites.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace torvane {
namespace {

constexpr int kBoxWidth = 615;
constexpr int kBoxHeight = 270;
constexpr int kCheckHeight = 255;
constexpr int kUnitSize = 180;

std::size_t editionIndex(GameEdition edition) { return edition == GameEdition::Base ? 0 : 1; }

const QString kUnusableFrame = QStringLiteral("QLineEdit { border: 2px solid #d00000; }");
QString acceptedRange() {
    return LockFeature::tr("只能填写 -2147483648 到 2147483647 之间的数字；现在的内容不会写入游戏。");
}

}  // namespace

LockFeature::LockFeature(const LockFeatureRow& row, const Window& window)
    : QObject(&window.widget),
      link_(window.link),
      gamePid_(window.gamePid),
      baseEdition_(window.baseEdition),
      idleKeepsBoxes_(row.idleKeepsBoxes),
      runsWithoutGame_(row.runsWithoutGame),
      writesCode_(row.fireIntervalSites) {
    check_ = new QCheckBox(QCoreApplication::translate("LockFeature", row.caption), &window.widget);
    check_->setObjectName(QString::fromLatin1(row.check));
    check_->setGeometry(twipsRect(row.left, row.top, row.width, kCheckHeight));
    check_->setEnabled(false);

    for (std::size_t i = 0; i < row.boxes.size(); ++i) {
        const ValueBoxRow& b = row.boxes[i];
        if (!b.name) continue;
        auto* edit = new QLineEdit(&window.widget);
        edit->setObjectName(QString::fromLatin1(b.name));
        edit->setGeometry(twipsRect(b.left, row.top, kBoxWidth, kBoxHeight));
        edit->setMaxLength(b.maxLength);
        edit->setText(QString::fromUtf8(b.text));
        edit->setVisible(!b.hidden);
        edit->setEnabled(false);
        Box& box = boxes_[i];
        box.edit = edit;
        box.value = parseLockValue(b.text);
        // The ticks only read the converted value; it is converted when the text changes.
        connect(edit, &QLineEdit::textChanged, this, [this, &box](const QString& text) {
            {
                const std::lock_guard lock(valuesMutex_);
                box.value = parseLockValue(text.toStdString());
            }
            markUnusable(box);
        });
        if (b.syncTicked) {
            syncTicked_ = QString::fromUtf8(b.syncTicked);
            syncUnticked_ = QString::fromUtf8(b.syncUnticked);
            connect(edit, &QLineEdit::textChanged, this, &LockFeature::noteBoxStep);
        }
        if (b.unit) {
            auto* unit = new QLabel(QCoreApplication::translate("LockFeature", b.unit), &window.widget);
            unit->setObjectName(QString::fromLatin1(b.name) + QStringLiteral("Unit"));
            unit->setGeometry(twipsRect(b.unitLeft, row.top, kUnitSize, kUnitSize));
        }
    }

    targets_[editionIndex(GameEdition::Base)] = targetsFor(row, GameEdition::Base);
    targets_[editionIndex(GameEdition::WarManiac)] = targetsFor(row, GameEdition::WarManiac);
    for (const auto& targets : targets_)
        for (const Target& t : targets)
            if (t.from != LockValue::Constant) boxes_[t.from == LockValue::FirstBox ? 0 : 1].read = true;
    connect(check_, &QCheckBox::toggled, this, [this](bool ticked) {
        locked_ = ticked;
        // A locked feature's boxes are disabled; unlocked, they are usable while the feature
        // is, that is while the game runs (some features leave that to the watch).
        if (ticked) setBoxesEnabled(false);
        else if (!idleKeepsBoxes_) setBoxesEnabled(check_->isEnabled());
        else awaitsWatch_ = true;
        for (const Box& box : boxes_) markUnusable(box);
        noteBoxStep();
    });
    noteBoxStep();
    timer_ = window.ticks.offThread(std::chrono::milliseconds(kTickMs), &window.widget, [this] { tick(); },
                                    QString::fromLatin1(row.timer));
}

LockFeature::~LockFeature() { endTicks(); }

void LockFeature::endTicks() {
    delete timer_;
    timer_ = nullptr;
}

std::vector<LockFeature::Target> LockFeature::targetsFor(const LockFeatureRow& row, GameEdition edition) {
    std::vector<Target> targets;
    if (row.fireIntervalSites) {
        for (const FireIntervalSite& site : MemoryMap::FireIntervalSites(edition))
            targets.push_back({site.address, site.bytes, LockValue::FirstBox, 0});
        return targets;
    }
    for (int w = 0; w < row.writeCount; ++w) {
        const LockWrite& write = row.writes[static_cast<std::size_t>(w)];
        const MemoryMapEntry& entry = MemoryMap::entry(write.variable);
        const auto address = entry.address(edition);
        if (!address) continue;
        // A group is written address by address, ascending; each write spills into the
        // next addresses and the following write overwrites the spill.
        for (int i = 0; i < entry.groupSize; ++i)
            targets.push_back({*address + static_cast<GameAddress>(i), AccessWidth::LockWrite, write.from,
                               write.constant});
    }
    return targets;
}

void LockFeature::tick() {
    if (!locked_) return;
    const GameEdition edition = baseEdition_ ? GameEdition::Base : GameEdition::WarManiac;
    std::array<std::optional<std::int32_t>, 2> values;
    {
        const std::lock_guard lock(valuesMutex_);
        values = {boxes_[0].value, boxes_[1].value};
    }
    writes_.clear();
    for (const Target& t : targets_[editionIndex(edition)]) {
        const std::optional<std::int32_t> value =
            t.from == LockValue::Constant ? std::optional(t.constant) : values[t.from == LockValue::FirstBox ? 0 : 1];
        // A box that holds no usable number leaves the game's value alone.
        if (!value) continue;
        const auto bytes = toLittleEndian(*value);
        writes_.add(t.address, std::span(bytes).first(static_cast<std::size_t>(std::clamp(t.width, 0, 4))));
    }
    // A byte group's writes reach the game as one write of what they leave behind. A refused
    // write is not reported here: the link keeps it, and the main window's watch tells the user.
    const ProcessId pid = gamePid_;
    const std::vector<CoalescedWrites::Run> runs = writes_.runs();
    // Code stays as the lock left it: once its bytes are in place, a tick only reads them.
    if (writesCode_) {
        (void)ChangedRunWrites::write(link_, pid, runs);
        return;
    }
    for (const CoalescedWrites::Run& run : runs) (void)link_.SetData(pid, run.address, run.bytes, run.bytes.size());
}

void LockFeature::markUnusable(const Box& box) {
    if (!box.edit || !box.read) return;
    // An empty box is how the time lock starts: it is marked only once its lock is ticked.
    const bool unusable = !box.value && (!box.edit->text().isEmpty() || check_->isChecked());
    box.edit->setStyleSheet(unusable ? kUnusableFrame : QString());
    box.edit->setToolTip(unusable ? acceptedRange() : QString());
}

void LockFeature::setBoxesEnabled(bool enabled) {
    for (const Box& box : boxes_)
        if (box.edit) box.edit->setEnabled(enabled);
}

void LockFeature::setUsable(bool usable) {
    check_->setEnabled(usable);
    // A locked feature's boxes stay disabled: enabling them until the next lock tick would
    // make them blink and take half-typed values into the lock.
    setBoxesEnabled(usable && !check_->isChecked());
}

void LockFeature::noteBoxStep() {
    if (hasBoxSync()) boxInStep_ = boxes_[0].edit->text() == (check_->isChecked() ? syncTicked_ : syncUnticked_);
}

void LockFeature::syncBox() {
    if (!hasBoxSync()) return;
    const QString& text = check_->isChecked() ? syncTicked_ : syncUnticked_;
    if (boxes_[0].edit->text() != text) boxes_[0].edit->setText(text);
}

}  // namespace torvane
