#pragma once

#include "common/IniDocument.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QTimer;

namespace torvane {

// The program's remembered settings: one INI file (torvane.ini in the user's settings
// folder), read once at start-up and written back shortly after each change and when the
// program ends. Values are text under a section and a key; the typed getters fall back to
// the default for a value that is missing or out of range. A file that cannot be read as
// settings is set aside under a dated name and the program starts with the defaults.
class Preferences final : public QObject {
public:
    static constexpr int kSaveDelayMs = 300;

    // Reads the file at path (a missing file is an empty one).
    explicit Preferences(QString path, QObject* parent = nullptr);
    ~Preferences() override;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // preferencesFolder()/torvane.ini.
    static QString defaultPath();
    const QString& path() const { return path_; }
    // What became of a file that could not be read (the one plain word to show); empty
    // when the file was fine or missing.
    const QString& problem() const { return problem_; }

    std::optional<QString> value(const QString& section, const QString& key) const;
    QString text(const QString& section, const QString& key, const QString& fallback = QString()) const;
    int number(const QString& section, const QString& key, int min, int max, int fallback) const;
    bool flag(const QString& section, const QString& key, bool fallback) const;
    std::optional<QPoint> point(const QString& section, const QString& key) const;
    std::vector<std::pair<QString, QString>> entries(const QString& section) const;

    void setText(const QString& section, const QString& key, const QString& value);
    void setFlag(const QString& section, const QString& key, bool value);
    void setPoint(const QString& section, const QString& key, QPoint value);
    void remove(const QString& section, const QString& key);

    // Writes the file now if anything changed since it was last written; whether it is on disk.
    bool save();

private:
    void load();
    void changed();

    QString path_;
    QString problem_;
    IniDocument document_;
    QTimer* saveTimer_ = nullptr;
    bool dirty_ = false;
};

}  // namespace torvane
