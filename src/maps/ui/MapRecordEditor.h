#pragma once

#include "maps/BuildingRecord.h"
#include "maps/MapHeader.h"
#include "maps/UnitRecord.h"
#include "ui/FileSession.h"

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTimer;

namespace torvane {

struct AppContext;
class RecordListModel;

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Page { Buildings = 0, Units = 1 };

    // How a control follows the window when it is made larger than its design size.
    enum Stretch { MoveRight = 1, MoveDown = 2, Wider = 4, Taller = 8 };
    struct Anchored {
        QWidget* widget;
        QRect design;
        int stretch;
    };

    void buildTopBar();
    QGroupBox* buildPage(Page page);
    void buildLegend();
    void load();

    FileSession fileSession();
    void showFile(const QString& path, std::vector<std::uint8_t> bytes) override;
    bool holdsEdits() const override;
    // Returns whether the file was written.
    bool saveFile() override;
    void selectBuilding(int row);
    void selectUnit(int row);
    void cellClicked(Page page, int cell);
    void editTextChanged(const QString& text);
    bool editKeyPressed(QKeyEvent* event);
    void writeBuildingCell(int cell, int value);
    void writeUnitCell(int cell, int value);
    void addBuilding();
    void addUnit();
    void toggleDeleted(Page page);
    void showPage(Page page);
    void toggleLegend();
    void hideEditBox();
    void setWindowHeight(int twips);
    void anchor(QWidget* widget, int stretch);
    void applyLayout();
    void clearCells(Page page);

    int selectedRow(Page page) const;
    void selectRow(Page page, int row);
    void showBuildingCells(int row);
    void showUnitCells(int row);
    QString buildingLine(int row) const;
    QString unitLine(int row) const;

    AppContext& context_;

    FileSession session_ = fileSession();  // the open map: its path, as opened or last saved
    bool edited_ = false;                  // edits made since then
    MapHeader header_;  // bytes 0-375 of the image read at open, written back at save
    std::vector<BuildingRecord> buildings_;
    std::vector<UnitRecord> units_;

    Page editPage_ = Page::Buildings;  // EditTarget: the page (0 building, 1 unit) ...
    int editCell_ = 0;                 // ... and the cell the edit box is bound to
    bool editArmed_ = true;            // false while the window fills the edit box itself
    bool legendShown_ = true;

    QPushButton* openButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QLabel* pathLabel_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    std::array<QPushButton*, 3> pageButtons_{};
    std::array<QGroupBox*, 2> pages_{};
    std::array<QListView*, 2> lists_{};
    std::array<RecordListModel*, 2> models_{};
    std::array<QComboBox*, 2> typeChoosers_{};
    std::array<QPushButton*, 2> addButtons_{};
    std::array<QPushButton*, 2> deleteButtons_{};
    std::vector<QLabel*> headings_;
    std::array<QLabel*, BuildingRecord::Size> buildingCells_{};
    std::array<QLabel*, UnitRecord::Size + 2> unitCells_{};
    QFrame* legend_ = nullptr;
    QLineEdit* editBox_ = nullptr;
    QTimer* statusTimer_ = nullptr;
    std::vector<Anchored> anchored_;
    QSize laidOutFor_;
};

}  // namespace torvane
