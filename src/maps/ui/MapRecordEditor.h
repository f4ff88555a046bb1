#pragma once

#include "maps/RecordLists.h"
#include "ui/FileSession.h"

#include <QString>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace torvane {

struct AppContext;
class CellEditor;
class RecordPage;

// Form "BudUni": its objectName and window-registry key.
// The building and unit editor: lists the buildings, turrets and units placed on one map
// file, shows the bytes of the selected record in cells, edits one byte (or one unit tile
// coordinate) at a time through a small box laid over the clicked cell, adds records of a
// chosen type, marks records deleted or restores them, and saves by rebuilding the file.
// Edits not yet saved are never lost without a question, and a file changed on disk since
// it was opened is never written over without one. The window may be made larger: its lists
// grow with it.
class MapRecordEditor final : public QWidget, private FileSession::Tool {
    Q_OBJECT
public:
    explicit MapRecordEditor(AppContext& context, QWidget* parent = nullptr);
    ~MapRecordEditor() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Page { Buildings = 0, Units = 1 };

    void buildTopBar();
    RecordPage* buildPage(Page page);
    void buildLegend();
    void layOut();
    void load();

    FileSession fileSession();
    void showFile(const QString& path, std::vector<std::uint8_t> bytes) override;
    bool holdsEdits() const override;
    // Returns whether the file was written.
    bool saveFile() override;
    // The records of a newly opened file take the place of those shown.
    void showRecords(RecordLists records);
    void editCell(Page page, int cell);
    void showPage(Page page);
    Page shownPage() const;
    void toggleLegend();
    void hideEditBox();
    void setWindowHeight(int twips);
    void layOutNow();

    AppContext& context_;

    FileSession session_ = fileSession();  // the open map: its path, as opened or last saved
    bool edited_ = false;                  // edits made since then
    RecordLists records_;                  // the open map's header (as read at open) and records

    Page editPage_ = Page::Buildings;  // the page and the cell the edit box is bound to
    int editCell_ = 0;
    bool legendShown_ = true;

    QPushButton* openButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QLabel* pathLabel_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    std::array<QPushButton*, 3> pageButtons_{};
    std::array<RecordPage*, 2> pages_{};
    QFrame* legend_ = nullptr;
    CellEditor* editBox_ = nullptr;
    QTimer* statusTimer_ = nullptr;
};

}  // namespace torvane
