#pragma once

#include "advanced/ui/CodeBoxes.h"
#include "gamelink/GameEdition.h"
#include "gamelink/GameLink.h"

#include <QString>
#include <QWidget>

namespace torvane {

struct AppContext;

// The window of an advanced editor bound to one edition: fixed in size, with its own link to
// the game and the boxes of the code sites it edits.
class CodeEditorWindow : public QWidget {
    Q_OBJECT
public:
    GameEdition edition() const { return edition_; }

protected:
    // The form name, title and client area (twips) of the window of one edition.
    struct Design {
        QString name;
        QString title;
        int clientWidth;
        int clientHeight;
    };

    CodeEditorWindow(AppContext& context, GameEdition edition, const Design& base, const Design& warManiac,
                     QWidget* parent);
    ~CodeEditorWindow() override;

    AppContext& context_;
    const GameEdition edition_;
    const Design design_;
    GameLink link_;
    CodeBoxes boxes_;
};

}  // namespace torvane
