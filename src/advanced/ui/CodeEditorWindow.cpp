/*
 * Sets up the common part of an editor window: it picks the design of its edition and applies that
 * design's name, title and fixed size.
 */
#include "advanced/ui/CodeEditorWindow.h"

#include "ui/AppContext.h"
#include "ui/Twips.h"

namespace torvane {

// The design is copied, so callers may pass temporaries. Members are initialised in declaration
// order, and link_ has to stay ahead of boxes_, which keeps a reference to it.
CodeEditorWindow::CodeEditorWindow(AppContext& context, GameEdition edition, const Design& base,
                                   const Design& warManiac, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      context_(context),
      edition_(edition),
      design_(edition == GameEdition::Base ? base : warManiac),
      link_(context.platform),
      boxes_(link_, context.ui, *this) {
    setObjectName(design_.name);
    setWindowTitle(design_.title);
    setFixedSize(twipsToPixels(design_.clientWidth), twipsToPixels(design_.clientHeight));
}

CodeEditorWindow::~CodeEditorWindow() = default;

}  // namespace torvane
