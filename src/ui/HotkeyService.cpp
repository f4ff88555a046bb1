/*
 * Turns key events into actions on the controls attached to the service. Targets are what can be
 * bound, bindings pair a target's id with a combination, and attached entries tie the same id to a
 * live control and its action. Every change of the bindings ends in rebind(), which brings
 * matcher, key source, tooltips and settings into line and then signals the editor. In the other
 * direction readKeys() feeds events to the matcher, and press() runs the action and sounds the
 * cue.
 */
#include "ui/HotkeyService.h"

#include "ui/Tick.h"
#include "ui/TickScheduler.h"

#include "ui/HotkeyEditor.h"
#include "ui/Preferences.h"
#include "ui/UiServices.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <string_view>

namespace torvane {
namespace {

const QString kHotkeys = QStringLiteral("hotkeys");
const QString kGeneral = QStringLiteral("general");
const QString kCue = QStringLiteral("cue");
constexpr int kSecondBeepMs = 150;

}  // namespace

HotkeyService::HotkeyService(Preferences* preferences, UiServices& ui, TickScheduler& ticks, std::unique_ptr<KeySource> source,
                             QObject* parent)
    : QObject(parent), preferences_(preferences), ui_(ui), source_(std::move(source)) {
    if (preferences_) {
        cueEnabled_ = preferences_->flag(kGeneral, kCue, true);
        for (const auto& [id, text] : preferences_->entries(kHotkeys)) {
            const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
            // A combination that is no hotkey, or that an earlier line has, is left out.
            const bool taken = std::any_of(bindings_.begin(), bindings_.end(),
                                           [&](const Binding& b) { return b.sequence == sequence; });
            // Ids are not checked against the targets, since those are declared after
            // construction. A line left out here also leaves the settings when rebind() runs
            // below.
            if (comboOf(sequence) && !taken) bindings_.push_back({id, sequence});
        }
    }
    if (source_ && source_->works()) {
        // A source with a descriptor wakes the service when there is something to read; one
        // without is polled by a tick.
        if (source_->readableFd() >= 0) {
            notifier_ = new QSocketNotifier(source_->readableFd(), QSocketNotifier::Read, this);
            connect(notifier_, &QSocketNotifier::activated, this, &HotkeyService::readKeys);
            // Events read along with the replies of the set-up wait in the queue, not the socket.
            QTimer::singleShot(0, this, &HotkeyService::readKeys);
        } else {
            poll_ = ticks.every(std::chrono::milliseconds(KeySource::kPollMs), this, [this] { readKeys(); },
                                QStringLiteral("HotkeyPoll"));
            poll_->stop();  // runs while something is bound
        }
    }
    // Comes last because it needs the finished source and tick: it hands over the keys to watch
    // and starts the stopped tick if bindings were loaded.
    rebind();
}

// The editor belongs to a window, not to this object, and its destructor calls setSuspended()
// here, so it has to go while the service still exists.
HotkeyService::~HotkeyService() { delete editor_; }

// The key and modifiers the matcher works with, or nothing when the sequence can't be a hotkey:
// several combinations, an unknown key, or a modifier alone.
std::optional<KeyCombo> HotkeyService::comboOf(const QKeySequence& sequence) {
    if (sequence.count() != 1) return std::nullopt;
    const QKeyCombination combination = sequence[0];
    auto key = static_cast<KeyId>(combination.key());
    // A key-sequence box names Shift with a digit or a sign by the shifted sign ("Shift+!"); the
    // key sources name the key itself, so the combination is taken by the key (US layout).
    static constexpr std::string_view kShifted = "!@#$%^&*()_+{}|:\"<>?~";
    static constexpr std::string_view kUnshifted = "1234567890-=[]\\;',./`";
    // "!" is at position 0 and becomes "1", so Ctrl+Shift+! is taken as Ctrl+Shift+1. The test
    // against 0x80 keeps out Qt's named keys, whose low byte can look like a sign: Caps Lock,
    // 0x01000024, would pass for "$".
    if (const std::size_t at = kShifted.find(static_cast<char>(key)); key < 0x80 && at != std::string_view::npos)
        key = static_cast<unsigned char>(kUnshifted[at]);
    if (combination.key() == Qt::Key_unknown || key == 0 || modifierOf(key) != kNoModifier) return std::nullopt;
    const Qt::KeyboardModifiers held = combination.keyboardModifiers();
    unsigned modifiers = kNoModifier;
    if (held & Qt::ControlModifier) modifiers |= kCtrl;
    if (held & Qt::ShiftModifier) modifiers |= kShift;
    if (held & Qt::AltModifier) modifiers |= kAlt;
    if (held & Qt::MetaModifier) modifiers |= kMeta;
    return KeyCombo{key, modifiers};
}

// Declaring an id again replaces its target in place, so the list order stays and ids stay unique.
void HotkeyService::declare(Target target) {
    const auto same = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.id == target.id; });
    if (same != targets_.end()) *same = std::move(target);
    else targets_.push_back(std::move(target));
}

QString HotkeyService::caption(const QString& id) const {
    const auto it = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.id == id; });
    return it == targets_.end() ? id : it->caption;
}

// Ties an id to one control; a later attach for the same id replaces the earlier. The control must
// not be null.
void HotkeyService::attach(const QString& id, QWidget* control, Action action) {
    std::erase_if(attached_, [&](const Attached& a) { return !a.control || a.id == id; });
    // The tooltip is stored before the hotkey line is added, so later changes start from the
    // original text and lines don't pile up.
    attached_.push_back({id, control, control->toolTip(), std::move(action)});
    showToolTip(attached_.back());
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this, [this, control, id] { openEditor(control->window(), id); });
}

QKeySequence HotkeyService::binding(const QString& id) const {
    const auto it = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return b.id == id; });
    return it == bindings_.end() ? QKeySequence() : it->sequence;
}

// Returns nothing when bound, an empty string when the sequence can't be a hotkey, and otherwise
// the caption of the target that has it. Binding a target to its own present combination succeeds.
std::optional<QString> HotkeyService::bind(const QString& id, const QKeySequence& sequence) {
    if (!comboOf(sequence)) return QString();
    const auto owner = std::find_if(bindings_.begin(), bindings_.end(),
                                    [&](const Binding& b) { return b.sequence == sequence && b.id != id; });
    if (owner != bindings_.end()) return caption(owner->id);
    std::erase_if(bindings_, [&](const Binding& b) { return b.id == id; });
    bindings_.push_back({id, sequence});
    rebind();
    return std::nullopt;
}

void HotkeyService::unbind(const QString& id) {
    std::erase_if(bindings_, [&](const Binding& b) { return b.id == id; });
    rebind();
}

void HotkeyService::bindReadyMade() {
    for (const Target& target : targets_) {
        if (target.readyMade.isEmpty()) continue;
        // The ready-made combination wins over whatever else had it.
        std::erase_if(bindings_, [&](const Binding& b) { return b.id == target.id || b.sequence == target.readyMade; });
        // A declared readyMade has to be one comboOf() accepts, because rebind() dereferences that
        // result directly.
        bindings_.push_back({target.id, target.readyMade});
    }
    rebind();
}

void HotkeyService::setCueEnabled(bool enabled) {
    cueEnabled_ = enabled;
    if (preferences_) preferences_->setFlag(kGeneral, kCue, enabled);
}

bool HotkeyService::watchesKeyboard() const { return source_ && source_->works(); }

void HotkeyService::rebind() {
    matcher_.clearBindings();
    std::vector<KeyId> keys;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const KeyCombo combo = *comboOf(bindings_[i].sequence);
        // The matcher reports this index back, and readKeys() looks it up in bindings_; any change
        // to the order or length of bindings_ therefore needs a rebind().
        matcher_.bind(static_cast<int>(i), combo);
        keys.push_back(combo.key);
    }
    if (watchesKeyboard()) source_->watch(keys);
    // A polling source wakes the program only while there is something to look for.
    if (poll_ && bindings_.empty()) poll_->stop();
    if (poll_ && !bindings_.empty() && !poll_->isActive()) poll_->start();
    std::erase_if(attached_, [](const Attached& a) { return !a.control; });
    for (const Attached& attached : attached_) showToolTip(attached);
    if (preferences_) {
        // Settings lines whose id no longer has a binding are removed first; the loop after this
        // writes the ones in force.
        for (const auto& [id, text] : preferences_->entries(kHotkeys))
            if (binding(id).isEmpty()) preferences_->remove(kHotkeys, id);
        for (const Binding& b : bindings_) preferences_->setText(kHotkeys, b.id, b.sequence.toString(QKeySequence::PortableText));
    }
    emit bindingsChanged();
}

void HotkeyService::showToolTip(const Attached& attached) const {
    const QKeySequence sequence = binding(attached.id);
    QString tip = attached.baseToolTip;
    if (!sequence.isEmpty()) {
        if (!tip.isEmpty()) tip += QLatin1Char('\n');
        tip += QCoreApplication::translate("HotkeyService", "热键：") + sequence.toString(QKeySequence::NativeText);
    }
    attached.control->setToolTip(tip);
}

void HotkeyService::readKeys() {
    events_.clear();
    // Reached from the notifier, timer and tick that the constructor sets up only for a working
    // source, hence no null test.
    source_->poll(events_);
    QStringList fired;
    // Ids are collected before any action runs, because an action that changes the bindings would
    // make the remaining indexes point elsewhere.
    for (const KeyEvent& event : events_)
        if (const std::optional<int> index = matcher_.feed(event))
            fired.append(bindings_[static_cast<std::size_t>(*index)].id);
    // Checked after reading, so keys pressed while suspended are used up and the matcher keeps
    // track, instead of firing once the editor closes.
    if (suspended_) return;
    for (const QString& id : fired) press(id);
}

bool HotkeyService::press(const QString& id) {
    const auto it = std::find_if(attached_.begin(), attached_.end(),
                                 [&](const Attached& a) { return a.id == id && a.control; });
    if (it == attached_.end()) return false;
    // No value means the action did not switch anything: no cue sounds and press() returns false.
    const std::optional<bool> on = it->action();
    if (!on) return false;
    cue(*on);
    return true;
}

void HotkeyService::cue(bool on) {
    if (!cueEnabled_) return;
    ui_.beep();
    // One beep means on; off adds a second one 150 ms later.
    if (!on) QTimer::singleShot(kSecondBeepMs, this, [this] { ui_.beep(); });
}

void HotkeyService::openEditor(QWidget* parent, const QString& id) {
    if (!editor_) {
        // The parent counts only when the editor is created; an editor already open is reused and
        // just gets a new choice.
        editor_ = new HotkeyEditor(*this, parent);
        editor_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Without an id the first declared target is chosen.
    static_cast<HotkeyEditor*>(editor_.data())->select(id.isEmpty() && !targets_.empty() ? targets_.front().id : id);
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

}  // namespace torvane
