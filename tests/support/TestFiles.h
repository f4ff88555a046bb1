#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <initializer_list>

namespace torvane::test {

// Bytes 0..size-1 filled with a pattern that differs from its neighbours, so a byte that a
// tool moves or overwrites by mistake shows up when whole files are compared.
inline QByteArray patternBytes(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    return bytes;
}

inline void putBytes(QByteArray& bytes, int offset, std::initializer_list<int> values) {
    for (int v : values) bytes[offset++] = static_cast<char>(v);
}

inline int byteAt(const QByteArray& bytes, int offset) { return static_cast<unsigned char>(bytes.at(offset)); }

inline QString writeTestFile(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) return {};
    return path;
}

inline QByteArray readTestFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace torvane::test
