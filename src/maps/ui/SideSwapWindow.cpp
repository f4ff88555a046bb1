/*
 * Converts one map file per click: it warns, asks for the file, loads it whole, swaps the sides in
 * memory and writes the result over the same file. Nothing of the map is kept between clicks; only
 * the folder last used is remembered, in the preferences.
 */
#include "maps/ui/SideSwapWindow.h"

#include "ui/FileFolderMemory.h"

#include "ui/AppContext.h"
#include "ui/FileToolText.h"
#include "ui/UiServices.h"
#include "maps/EdtImage.h"
#include "maps/MapFileLimits.h"
#include "maps/SideSwap.h"

#include <QLineEdit>
#include <QPushButton>

namespace torvane {

// The context is kept by reference and has to outlive the window.
SideSwapWindow::SideSwapWindow(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("Change"));
    setWindowTitle(tr("敌我置换工具V2.0"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(330, 150);

    swapButton_ = new QPushButton(tr("敌我置换/蓝绿对调"), this);
    swapButton_->setObjectName(QStringLiteral("Command1"));
    swapButton_->setGeometry(24, 20, 282, 56);
    // The size is scaled from the button's own font, so it follows the application's: 9 points
    // become 11.25.
    QFont big = swapButton_->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    swapButton_->setFont(big);

    warningBox_ = new QLineEdit(tr("注意~此功能将改变地图数据~请注意备份"), this);
    warningBox_->setObjectName(QStringLiteral("Text1"));
    warningBox_->setGeometry(24, 92, 282, 36);
    warningBox_->setReadOnly(true);
    warningBox_->setAlignment(Qt::AlignCenter);
    warningBox_->setStyleSheet(QStringLiteral("QLineEdit#Text1 { color: #b00000; }"));

    connect(swapButton_, &QPushButton::clicked, this, &SideSwapWindow::convert);
}

void SideSwapWindow::convert() {
    context_.ui.message(this, tr("注意~此功能将改变地图数据~请注意备份~"));
    const QString tool = QStringLiteral("Change");
    const OpenFileRequest request{tr("请选择要转换的EDT文件！请注意备份！"), QStringLiteral("*.edt"),
                                  rememberedFolder(context_.preferences, tool, QString())};
    const QString chosen = context_.ui.openFileName(this, request);
    if (chosen.isEmpty()) return;
    // Remembered before the file is loaded, so the next dialog starts in this folder even if the
    // file is refused.
    rememberFolderOf(context_.preferences, tool, chosen);
    LoadResult<EdtImage> loaded = EdtImage::load(toFilePath(chosen), MapFileLimits::SideSwap);
    if (!loaded.ok()) {
        reportOpenRefusal(context_.ui, this, loaded.status);
        return;
    }
    EdtImage& image = loaded.value;
    // Changes only the bytes in memory; the file on disk stays as it was until the save below.
    SideSwap::apply(image.mutableBytes());
    if (!reportSave(context_.ui, this, image.save(toFilePath(chosen)))) return;
    context_.ui.message(this, tr("完成转换！可选择下一个转换文件！"), QString());
}

}  // namespace torvane
