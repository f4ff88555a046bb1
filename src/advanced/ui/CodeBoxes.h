#pragma once

#include "advanced/CodeSite.h"

#include <QRect>
#include <QString>
#include <QCoreApplication>

#include <vector>

class QLineEdit;
class QWidget;

namespace torvane {

class GameLink;
class UiServices;

// The boxes of an advanced editor and the sites behind them, in the order every operation
// visits them. Each operation attaches to the game first (FindGame) and ends silently when
// the game is not there. A write or restore goes in whole or not at all: when the game refuses
// a site, the sites already written are put back and the user is told so.
class CodeBoxes {
    Q_DECLARE_TR_FUNCTIONS(torvane::CodeBoxes)

public:
    // What a read does when the read of the first site fails.
    enum class FirstReadFailure { FillAll, KeepTexts };

    CodeBoxes(GameLink& link, UiServices& ui, QWidget& window);

    // Makes a box of the window (typedLength 0: no limit) and adds it with its site.
    QLineEdit* addBox(QWidget* parent, const CodeSite& site, const QRect& place, int typedLength);

    // Puts the decimal text of each site's byte into its box, 0 where a read failed.
    void read(FirstReadFailure rule);
    // Writes the low byte of each box's number to its site. A number that does not fit
    // 16 bits is left out, and the user is told which.
    void write();
    // Writes the stock code of every site.
    void restore();

private:
    struct Entry {
        CodeSite site;
        QLineEdit* box;
    };
    std::vector<CodeSite> sites() const;

    GameLink& link_;
    UiServices& ui_;
    QWidget& window_;
    std::vector<Entry> entries_;
};

}  // namespace torvane
