/*
 * Keeps settings as UTF-8 text in an INI document in memory and converts to and from Qt types at
 * its edge. The constructor loads the file; from then on getters read only the document. The typed
 * setters go through setText, which drops writes that change nothing; a real change marks the
 * document dirty and starts a one-shot timer that leads to save. An empty path means that nothing
 * may be written, while reading and changing values in memory still work.
 */
#include "ui/Preferences.h"

#include "ui/FileToolText.h"
#include "ui/PreferencesFolder.h"
#include "common/WholeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

#include <cstdlib>
#include <string>

namespace torvane {
namespace {

// A settings file is small; one far larger is not one.
constexpr SizeLimits kLimits{0, 1 << 20};

std::string utf8(const QString& s) { return s.toStdString(); }

}  // namespace

Preferences::Preferences(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {
    saveTimer_ = new QTimer(this);
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(kSaveDelayMs);
    connect(saveTimer_, &QTimer::timeout, this, [this] { save(); });
    load();
}

// Writes a change whose delay has not run out yet. The timer is a child object, deleted only later
// by the QObject destructor, so save can still stop it.
Preferences::~Preferences() { save(); }

QString Preferences::defaultPath() { return preferencesFolder() + QStringLiteral("/torvane.ini"); }

void Preferences::load() {
    // A missing file is the normal first start: the document stays empty and no problem is
    // reported.
    if (!QFileInfo::exists(path_)) return;
    const LoadResult<std::vector<std::uint8_t>> read = WholeFile::read(toFilePath(path_), kLimits);
    if (read.ok()) {
        const std::string bytes(read.value.begin(), read.value.end());
        if (std::optional<IniDocument> document = IniDocument::parse(bytes)) {
            document_ = std::move(*document);
            return;
        }
    }
    // Not a settings file, or not readable: set aside under a dated name, never written over.
    const QString aside =
        path_ + QStringLiteral(".broken-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // rename does not replace an existing file, so a name already taken fails here and leads to
    // the other branch.
    if (QFile::rename(path_, aside)) {
        problem_ = QCoreApplication::translate("Preferences", "设置文件无法读取，已改名为 %1 另存，本次使用默认设置。")
                       .arg(QDir::toNativeSeparators(QFileInfo(aside).fileName()));
    } else {
        problem_ = QCoreApplication::translate("Preferences", "设置文件 %1 无法读取，本次使用默认设置，不会保存。").arg(QDir::toNativeSeparators(path_));
        // With the path empty, save refuses to write, which protects the unreadable file from
        // being overwritten.
        path_.clear();  // what cannot be set aside is left as it is
    }
}

std::optional<QString> Preferences::value(const QString& section, const QString& key) const {
    const std::optional<std::string> v = document_.value(utf8(section), utf8(key));
    if (!v) return std::nullopt;
    return QString::fromStdString(*v);
}

// The fallback stands in for a missing key only; a key present with an empty value gives the empty
// text.
QString Preferences::text(const QString& section, const QString& key, const QString& fallback) const {
    return value(section, key).value_or(fallback);
}

int Preferences::number(const QString& section, const QString& key, int min, int max, int fallback) const {
    bool ok = false;
    const int n = text(section, key).toInt(&ok);
    // Both bounds are allowed. A value outside them is not clamped: with min 1, max 5 and fallback
    // 3, a stored "7" gives 3, as do "abc" and a missing key.
    return ok && n >= min && n <= max ? n : fallback;
}

// The match is exact and case-sensitive, so "True" or "1" gives the fallback.
bool Preferences::flag(const QString& section, const QString& key, bool fallback) const {
    const QString v = text(section, key);
    if (v == QLatin1String("true")) return true;
    if (v == QLatin1String("false")) return false;
    return fallback;
}

std::optional<QPoint> Preferences::point(const QString& section, const QString& key) const {
    const QStringList parts = text(section, key).split(QLatin1Char(','));
    // A missing key reads as empty text, which splits into one empty part and so ends here too.
    if (parts.size() != 2) return std::nullopt;
    bool okX = false;
    bool okY = false;
    // Trimming accepts hand-edited spaces: "12, 40" gives the point (12, 40).
    const int x = parts[0].trimmed().toInt(&okX);
    const int y = parts[1].trimmed().toInt(&okY);
    // Farther out than any desktop reaches is no position.
    constexpr int kFar = 100000;
    if (!okX || !okY || std::abs(x) > kFar || std::abs(y) > kFar) return std::nullopt;
    return QPoint(x, y);
}

std::vector<std::pair<QString, QString>> Preferences::entries(const QString& section) const {
    std::vector<std::pair<QString, QString>> out;
    for (const auto& [k, v] : document_.entries(utf8(section)))
        out.emplace_back(QString::fromStdString(k), QString::fromStdString(v));
    return out;
}

void Preferences::setText(const QString& section, const QString& key, const QString& value) {
    // A line break would end the value early and start a line of its own.
    QString clean = value;
    // Each break becomes one space, so "a\r\nb" is stored as "a  b" with two spaces.
    clean.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    // The comparison uses the trimmed form because that is what gets stored; otherwise " x " would
    // count as a change each time. A missing key differs even from empty text, so setting an empty
    // value still creates the key.
    if (this->value(section, key) == clean.trimmed()) return;
    document_.set(utf8(section), utf8(key), utf8(clean.trimmed()));
    changed();
}

void Preferences::setFlag(const QString& section, const QString& key, bool value) {
    setText(section, key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void Preferences::setPoint(const QString& section, const QString& key, QPoint value) {
    // Writes the form that point() splits at the comma, for example "12,40".
    setText(section, key, QStringLiteral("%1,%2").arg(value.x()).arg(value.y()));
}

void Preferences::remove(const QString& section, const QString& key) {
    // Removing a key that is not there must not mark the document dirty and cause a write.
    if (!value(section, key)) return;
    document_.remove(utf8(section), utf8(key));
    changed();
}

void Preferences::changed() {
    dirty_ = true;
    // Starting a running timer begins its delay anew, so a burst of changes is written once:
    // changes at 0 and 200 ms lead to one save at about 500 ms.
    saveTimer_->start();
}

bool Preferences::save() {
    // A direct call makes a pending timed save needless.
    saveTimer_->stop();
    if (!dirty_) return true;
    // This comes after the dirty check, so even without a path the answer is true as long as
    // nothing has changed.
    if (path_.isEmpty()) return false;
    // The settings folder may not exist before the first save.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const std::string text = document_.text();
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // dirty_ stays set on failure, so any later save, including the destructor's, tries again.
    if (!WholeFile::writeSafely(toFilePath(path_), bytes).ok()) return false;  // tried again at the next change
    dirty_ = false;
    return true;
}

}  // namespace torvane
