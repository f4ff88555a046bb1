/*
 * Lays out a window in which fire-type codes are read from the game, edited and written back.
 * Every editable value is a box registered with boxes_ together with its CodeSite, and the read
 * and write buttons act on that whole set, so a new box needs no wiring of its own. Banner, chart
 * and legend share the lower part of the window: showChart and hideChart swap the pictures and
 * change the window height, which reveals or cuts off the legend. The base edition has a second
 * banner and an extra frame of boxes, so bannerUnder_ stays null in the other edition.
 */
#include "advanced/ui/FireTypeEditor.h"

#include "advanced/FireTypeMap.h"
#include "advanced/ui/EditorArt.h"
#include "advanced/ui/EditorControls.h"
#include "advanced/ui/FireTypeChart.h"
#include "ui/AppContext.h"
#include "ui/Twips.h"
#include "ui/UiServices.h"
#include "ui/WindowRegistry.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace torvane {
namespace {

// The project's own pages behind the forum and feedback buttons.
const char* const kForumPage = "https://torvane.example/forum";
const char* const kFeedbackPage = "https://torvane.example/feedback";

QString legendText() {
    return FireTypeEditor::tr("蓝色为无攻击效果、绿色为有攻击效果、红色为容易弹错误。以上修改只供娱乐、只用参考研究。");
}

}  // namespace

FireTypeEditor::FireTypeEditor(AppContext& context, GameEdition edition, QWidget* parent)
    : CodeEditorWindow(context, edition,
                       {QStringLiteral("进阶1"), tr("进阶修改Beta2.0 攻击类型修改 To 蓝警1"), 13290, 4995},
                       {QStringLiteral("进阶1蓝警2"), tr("进阶修改Beta2.0 - 攻击类型修改 To 战争狂人"), 7830,
                        4650},
                       parent) {
    // The typing limit and the frame depend on the edition: the base edition passes 2 to its boxes
    // and gets the frame, the other passes 0 and has none.
    const bool base = edition == GameEdition::Base;
    const int typedLength = base ? BaseTypedLength : 0;
    buildPictures();
    buildAirSupport(typedLength);
    buildButtons();
    if (base) buildFrame(typedLength);
}

FireTypeEditor::~FireTypeEditor() = default;

void FireTypeEditor::buildAirSupport(int typedLength) {
    using A = EditorArt::AirSupport;
    // Positions are in twips, like the other coordinates in these windows, and twipsRect turns
    // them into pixels. Each picture is drawn at the pixel size of its label, so nothing is
    // scaled.
    const struct {
        const char* name;
        A kind;
        int x, y;
    } icons[] = {{"Image2", A::CarpetBomber, 0, 60}, {"Image3", A::Bomber, 0, 780},
                 {"Image4", A::MeteorStrike, 2880, 60}, {"Image5", A::ChrysanthemumBomber, 2880, 780}};
    for (const auto& icon : icons) {
        const QRect place = twipsRect(icon.x, icon.y, 945, 600);
        editorPicture(this, icon.name, place, EditorArt::airSupportIcon(icon.kind, place.size()));
    }
    const std::span<const CodeSite> sites = FireTypeMap::airSupport(edition_);
    // Each label stands beside its box or between the two boxes it serves, set a little
    // narrow so that "地毯式轰炸机" fits in front of its box.
    QFont narrow = font();
    narrow.setPixelSize(11);
    narrow.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    // The first number is an index into the sites. Sites 1 and 2 share the label at 960, between
    // their boxes at 800 and 1100; sites 3 and 4 share the one at 240, between 80 and 400.
    const std::pair<std::size_t, QPoint> labels[] = {{0, {960, 240}}, {1, {960, 960}}, {3, {3840, 240}}, {5, {3840, 960}}};
    for (const auto& [site, at] : labels)
        editorLabel(this, sites[site].label, twipsRect(at.x(), at.y(), 960, 255))->setFont(narrow);
    // Runs parallel to the sites, so the order must match that of FireTypeMap::airSupport and
    // there may be no more than six of them.
    const QPoint places[] = {{1920, 240}, {1920, 800}, {1920, 1100}, {4800, 80}, {4800, 400}, {4800, 960}};
    for (std::size_t i = 0; i < sites.size(); ++i)
        boxes_.addBox(this, sites[i], twipsRect(places[i].x(), places[i].y(), 855, 270), typedLength);
}

void FireTypeEditor::buildButtons() {
    const auto button = [this](const char* name, const QString& caption, int x, int y) {
        return editorButton(this, name, caption, twipsRect(x, y, 975, 375));
    };
    // The click handlers capture these by reference. That refers to the context's own objects and
    // not to the local names, so it stays valid after this method returns as long as the context
    // outlives the window.
    UiServices& ui = context_.ui;
    WindowRegistry& windows = context_.windows;
    connect(button("Command1", tr("读取"), 5880, 120), &QPushButton::clicked, this,
            [this] { boxes_.read(CodeBoxes::FirstReadFailure::FillAll); });
    connect(button("Command2", tr("修改"), 5880, 600), &QPushButton::clicked, this,
            [this] { boxes_.write(); });
    show_ = button("Command3", tr("显示"), 5880, 1080);
    connect(show_, &QPushButton::clicked, this, &FireTypeEditor::showChart);
    // Stands exactly where the show button stands. One of the two is hidden at any time, starting
    // with this one, so they act as a single switch.
    hide_ = button("Command4", tr("隐藏"), 5880, 1080);
    hide_->hide();
    connect(hide_, &QPushButton::clicked, this, &FireTypeEditor::hideChart);
    connect(button("Command5", tr("论坛"), 6840, 120), &QPushButton::clicked, this,
            [&ui] { ui.openUrl(QUrl(QString::fromLatin1(kForumPage))); });
    connect(button("Command6", tr("进阶修改2"), 6840, 600), &QPushButton::clicked, this,
            [&windows] { windows.show(QStringLiteral("进阶2")); });
    connect(button("Command7", tr("反馈"), 6840, 1080), &QPushButton::clicked, this,
            [&ui] { ui.openUrl(QUrl(QString::fromLatin1(kFeedbackPage))); });
}

void FireTypeEditor::buildPictures() {
    const QRect area = twipsRect(0, 1560, 7905, 3135);
    const bool base = edition_ == GameEdition::Base;
    const QString title =
        base ? tr("开火类型修改 · 蓝警1") : tr("开火类型修改 · 战争狂人");
    // Made before the other banner because later siblings are stacked above earlier ones. Both
    // cover the same area, so this one stays covered until the upper banner is hidden.
    if (base)
        bannerUnder_ = editorPicture(this, "Image7", area,
                                     EditorArt::banner(area.size(), title,
                                                       tr("代码 1～35，按“显示”查看代码表"),
                                                       QColor(70, 96, 60)));
    bannerOnTop_ = editorPicture(this, "Image6", area,
                                 EditorArt::banner(area.size(), title,
                                                   tr("读取 → 填写代码 → 修改，效果在游戏中展示"),
                                                   QColor(50, 92, 160)));
    // Created after the banners, so it lies above them, and hidden until showChart asks for it.
    chart_ = new FireTypeChart(this);
    chart_->setGeometry(twipsRect(0, 1560, 7785, 3135));
    chart_->hide();

    auto* legend = new QLineEdit(legendText(), this);
    legend->setObjectName(base ? QStringLiteral("Text7") : QStringLiteral("Text50"));
    // The legend spans 4680 to 4950 twips. With the chart shown the client height is 5375 - 390 =
    // 4985, which includes it; with the chart hidden it is 5055 - 390 = 4665, which ends just
    // above it.
    legend->setGeometry(twipsRect(0, 4680, design_.clientWidth, 270));
    legend->setReadOnly(true);
    // The text can be longer than the box, and a cursor left at the end would scroll its beginning
    // out of view.
    legend->setCursorPosition(0);
}

// Places the sites four to a row, each label directly above its box. Site 5 goes to column 1, row
// 1: left 1440, box at 480 + 600 = 1080, label at 840.
void FireTypeEditor::buildFrame(int typedLength) {
    auto* frame = new QGroupBox(tr("开火类型修改"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsRect(7920, 0, 5295, 4695));
    constexpr int kFrameColumns[] = {240, 1440, 2640, 3840};
    const std::span<const CodeSite> sites = FireTypeMap::frame();
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const int left = kFrameColumns[i % 4];
        const int y = 480 + 600 * static_cast<int>(i / 4);
        editorLabel(frame, sites[i].label, twipsRect(left, y - 240, 1215, 240));
        QLineEdit* box = boxes_.addBox(frame, sites[i], twipsRect(left, y, 1215, 270), typedLength);
        if (sites[i].address) {
            box->setText(box->objectName());  // the design text, emptied as the window loads
        } else {
            // A site without an address has nothing to read or write, so its box shows the locked
            // text. It must be read-only before the loop at the end runs, because that loop clears
            // every box that isn't.
            box->setText(tableText(FireTypeMap::LockedText));
            box->setReadOnly(true);
        }
    }
    // Loading empties the editable boxes.
    for (QLineEdit* box : frame->findChildren<QLineEdit*>())
        if (!box->isReadOnly()) box->clear();
}

// setFixedHeight counts the client area only, so the title bar and border are taken off the
// whole-window height first.
void FireTypeEditor::setWindowHeightTwips(int twips) { setFixedHeight(twipsToPixels(twips - NonClientTwips)); }

void FireTypeEditor::showChart() {
    setWindowHeightTwips(ChartShownHeightTwips);
    show_->hide();
    hide_->show();
    // Hiding the banners matters although the chart lies above them: they are 7905 twips wide and
    // the chart 7785, so a strip would remain visible at the right.
    bannerOnTop_->hide();
    if (bannerUnder_) bannerUnder_->hide();
    chart_->show();
    context_.ui.message(this, tr("如果数字超过35一律出现程序错误、修改后会在游戏中展示。"),
                        tr("注意&问题"));
}

// Once the chart has been shown in the base edition, bannerOnTop_ does not come back: from then on
// bannerUnder_ is the picture seen whenever the chart is hidden.
void FireTypeEditor::hideChart() {
    setWindowHeightTwips(ChartHiddenHeightTwips);
    hide_->hide();
    show_->show();
    chart_->hide();
    // The base edition's window shows the banner that lay under the first one.
    (bannerUnder_ ? bannerUnder_ : bannerOnTop_)->show();
}

}  // namespace torvane
