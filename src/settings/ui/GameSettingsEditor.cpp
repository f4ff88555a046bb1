/*
 * Shows the settings file as number boxes and check boxes and writes them back. Each box is stored
 * with its CfgField in numbers_ or switches_, and filling, comparing and saving all walk these two
 * lists. The FileSession asks for and opens the file and calls back through showFile, holdsEdits
 * and saveFile. image_ holds the bytes last read or saved and shown_ what the controls showed at
 * that moment; a difference from shown_ is what counts as an edit.
 */
#include "settings/ui/GameSettingsEditor.h"

#include "ui/AppContext.h"
#include "ui/SecondCopyCheck.h"
#include "ui/StatusLine.h"
#include "ui/ToolBanner.h"
#include "ui/UiServices.h"
#include "settings/ui/ByteCheckBox.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace torvane {

namespace {

QLabel* label(QWidget* parent, const QString& text, QRect geometry) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    return l;
}

// The value of a box as it will be stored: blanks around it are ignored and an empty box is 0.
// Anything but digits (a sign, a decimal point, letters) or a number larger than the field's
// bytes hold (255 for one byte, 65535 for two) gives nothing.
std::optional<std::uint32_t> boxValue(const QString& text, const CfgField& field) {
    const QString digits = text.trimmed();
    // An empty text passes this test and skips the loop below, which makes it 0. Comparing with
    // '0' to '9' instead of asking QChar::isDigit keeps out digits of other scripts, for which the
    // subtraction below would give a wrong number.
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const std::uint32_t largest = field.width == 1 ? 0xFFu : 0xFFFFu;
    std::uint32_t v = 0;
    for (QChar c : digits) {
        v = v * 10 + static_cast<std::uint32_t>(c.unicode() - u'0');
        // Checked after each digit, so v never exceeds 65535 * 10 + 9 and cannot overflow, however
        // long the text is. In a one-byte field "300" runs through 3 and 30 and is refused at 300;
        // "080" gives 80.
        if (v > largest) return std::nullopt;
    }
    return v;
}

}  // namespace

// The session receives this object as its Tool before the members declared after session_ and the
// controls exist, so none of the Tool methods may be called until buildControls has run.
GameSettingsEditor::GameSettingsEditor(AppContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      session_(context.ui, this, *this,
               {tr("选择要打开的cfg文件！"), tr("cfg文件(*.cfg)"), context.programFolder,
                CfgImage::Limits, context.preferences, QStringLiteral("Money")}) {
    setObjectName(QStringLiteral("Money"));
    setWindowTitle(tr("分辨率及游戏设置编辑器"));
    buildControls();

    context_.ui.message(this, tr("注意~此功能将改变游戏设置数据~请注意备份~"));
    endIfAnotherCopyRuns(context_, this);
}

GameSettingsEditor::~GameSettingsEditor() = default;

void GameSettingsEditor::buildControls() {
    constexpr int kWidth = 470;
    setFixedSize(kWidth, 430);
    makeToolBanner(this, tr("游戏设置编辑器"), kWidth, 56);

    auto* frame = new QGroupBox(tr("游戏设置"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(8, 64, 454, 236);

    // The order of these calls is the order in which saveFile checks the boxes, so it decides
    // which of several wrong values is reported first. The heading is the name used in that
    // report.
    auto numberBox = [&](const CfgField& field, const char* name, int length, const QString& heading, QRect geometry) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(geometry);
        box->setMaxLength(length);
        numbers_.push_back({field, box, length, heading});
    };
    // Returns the box so that the two switches with a warning can be connected below.
    auto switchBox = [&](const CfgField& field, const char* name, const QString& caption, QRect geometry) {
        auto* box = new ByteCheckBox(caption, frame);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(geometry);
        switches_.push_back({field, box});
        return box;
    };

    label(frame, tr("分辨率"), QRect(14, 28, 70, 24));
    numberBox(CfgFields::Width, "JJJ(0)", 4, tr("分辨率（宽）"), QRect(88, 28, 60, 24));
    label(frame, QStringLiteral(" X"), QRect(150, 28, 20, 24));
    numberBox(CfgFields::Height, "JJJ(1)", 4, tr("分辨率（高）"), QRect(172, 28, 60, 24));

    label(frame, tr("阴影0-5"), QRect(14, 62, 70, 24));
    numberBox(CfgFields::Shadow, "Text1", 1, tr("阴影0-5"), QRect(88, 62, 44, 24));
    label(frame, tr("鼠标1-10"), QRect(160, 62, 70, 24));
    numberBox(CfgFields::Mouse, "Text2", 2, tr("鼠标1-10"), QRect(234, 62, 44, 24));
    label(frame, tr("热键1-10"), QRect(306, 62, 70, 24));
    numberBox(CfgFields::Hotkey, "Text3", 2, tr("热键1-10"), QRect(380, 62, 44, 24));

    label(frame, tr("音乐大小"), QRect(14, 96, 70, 24));
    numberBox(CfgFields::MusicVolume, "Text9", 3, tr("音乐大小"), QRect(88, 96, 44, 24));
    label(frame, tr("音效大小"), QRect(160, 96, 70, 24));
    numberBox(CfgFields::SoundVolume, "Text10", 3, tr("音效大小"), QRect(234, 96, 44, 24));
    label(frame, tr("FX大小"), QRect(306, 96, 70, 24));
    numberBox(CfgFields::FxVolume, "Text11", 3, tr("FX大小"), QRect(380, 96, 44, 24));

    switchBox(CfgFields::Minimap, "Check2", tr("缩略地图"), QRect(14, 134, 140, 24));
    switchBox(CfgFields::ScreenShake, "Check3", tr("画面抖动"), QRect(160, 134, 140, 24));
    ByteCheckBox* cursor = switchBox(CfgFields::HardwareCursor, "Check4", tr("HW CURSOR(不建议开启)"),
                                     QRect(14, 166, 210, 24));
    ByteCheckBox* vblank = switchBox(CfgFields::VBlank, "Check5", tr("VBlank   (不建议开启)"),
                                     QRect(230, 166, 210, 24));
    switchBox(CfgFields::Fx, "Check6", tr("FX开关"), QRect(14, 198, 140, 24));
    switchBox(CfgFields::Sound, "Check7", tr("音效开关"), QRect(160, 198, 140, 24));
    switchBox(CfgFields::Music, "Check8", tr("音乐开关"), QRect(306, 198, 140, 24));
    // stateChanged also fires when fill sets a box, not just on a click: opening a file that has
    // this byte at 1 brings the warning too, if the box was not ticked before.
    for (ByteCheckBox* box : {cursor, vblank})
        connect(box, &QCheckBox::stateChanged, this, [this, box](int state) { warnWhenTicked(state, box); });

    openButton_ = new QPushButton(tr("打开cfg文件"), this);
    openButton_->setObjectName(QStringLiteral("Command1"));
    openButton_->setGeometry(8, 310, 130, 32);
    saveButton_ = new QPushButton(tr("保存"), this);
    saveButton_->setObjectName(QStringLiteral("Command2"));
    saveButton_->setGeometry(146, 310, 100, 32);
    saveButton_->setEnabled(false);  // nothing to save before a file is open
    saveButton_->setToolTip(tr("先打开一个cfg文件"));

    pathBox_ = new QLineEdit(this);
    pathBox_->setObjectName(QStringLiteral("SS"));
    pathBox_->setGeometry(8, 350, 454, 24);
    pathBox_->setReadOnly(true);
    status_ = new StatusLine(this, QRect(8, 378, 454, 22));
    QLabel* credit = label(this, tr("Torvane 项目 · 游戏设置编辑器 · 免费软件，仅供学习交流"),
                           QRect(8, 404, 454, 20));
    credit->setObjectName(QStringLiteral("Credit"));
    credit->setAlignment(Qt::AlignCenter);
    credit->setStyleSheet(QStringLiteral("color: #606060;"));

    connect(openButton_, &QPushButton::clicked, this, [this] { session_.askAndOpen(); });
    connect(saveButton_, &QPushButton::clicked, this, &GameSettingsEditor::saveFile);
}

void GameSettingsEditor::warnWhenTicked(int state, ByteCheckBox* box) {
    // A partly ticked box, which stands for a file byte above 1, brings no warning.
    if (state != Qt::Checked) return;
    context_.ui.message(box, tr("开启此设置容易造成游戏卡顿或者白屏，建议关闭"), tr("注意"));
}

// The order matters: fill reads image_, and shown_ has to be taken from the filled controls, or a
// file just opened would already count as edited.
void GameSettingsEditor::showFile(const QString& path, std::vector<std::uint8_t> bytes) {
    image_ = CfgImage(std::move(bytes));
    pathBox_->setText(path);
    fill();
    shown_ = shownValues();
    saveButton_->setEnabled(true);
    saveButton_->setToolTip(QString());
}

// Numbers are compared as text, so "080" typed over "80" counts as an edit although it stores the
// same byte. A switch gives the byte it would store, so a partly ticked box that keeps 5 gives
// "5". The order of the values is fixed by the two lists, which lets holdsEdits compare them
// directly.
QStringList GameSettingsEditor::shownValues() const {
    QStringList values;
    for (const NumberBox& n : numbers_) values << n.box->text();
    for (const SwitchBox& s : switches_) values << QString::number(s.box->byte());
    return values;
}

// Before a file is open, nothing typed into the boxes counts as an edit.
bool GameSettingsEditor::holdsEdits() const { return image_ && shownValues() != shown_; }

void GameSettingsEditor::closeEvent(QCloseEvent* event) { session_.answerClose(event); }

// Needs image_ to be set. A field past the end of the file gets an empty or unticked, disabled box
// with a tooltip that says why: in a file of 52 bytes that is the music switch, which needs byte
// 52.
void GameSettingsEditor::fill() {
    const QString absent = tr("这个文件太短，没有这一项");
    for (const NumberBox& n : numbers_) {
        const std::optional<std::uint16_t> v = image_->value(n.field);
        const QString text = v ? QString::number(*v) : QString();
        // The typing limit never cuts a longer value that came from the file.
        n.box->setMaxLength(std::max(n.typedLength, static_cast<int>(text.size())));
        // Comes after the limit is set, because QLineEdit cuts a text to its maximum length. A
        // shadow byte of 12 raises the limit of Text1 from 1 to 2 characters; the next file with a
        // one-digit value brings it back to 1.
        n.box->setText(text);
        n.box->setEnabled(v.has_value());
        n.box->setToolTip(v ? QString() : absent);
    }
    for (const SwitchBox& s : switches_) {
        const std::optional<std::uint16_t> v = image_->value(s.field);
        s.box->showByte(static_cast<std::uint8_t>(v.value_or(0)));
        s.box->setEnabled(v.has_value());
        s.box->setToolTip(v ? QString() : absent);
    }
}

// Returns true only once the file has been written. One bad number stops the save before the
// session is asked to write anything.
bool GameSettingsEditor::saveFile() {
    if (!image_) return false;
    // The boxes are written into a copy, so a refused value or a failed save leaves image_ as it
    // was. Starting from the open file also carries along the bytes that have no control.
    CfgImage updated = *image_;
    for (const NumberBox& n : numbers_) {
        // The box of an absent field is empty and would otherwise be read as 0.
        if (!updated.has(n.field)) continue;
        const std::optional<std::uint32_t> v = boxValue(n.box->text(), n.field);
        if (!v) {
            context_.ui.message(this,
                                tr("“%1”只能填写 0 到 %2 之间的整数，请改正后再保存。文件未被修改。")
                                    .arg(n.heading)
                                    .arg(n.field.width == 1 ? 255 : 65535),
                                tr("注意"), MessageIcon::Warning);
            n.box->setFocus();
            n.box->selectAll();
            return false;
        }
        updated.setValue(n.field, *v);
    }
    // No test for absent fields is needed here, since setValue writes nothing for them.
    for (const SwitchBox& s : switches_) updated.setValue(s.field, s.box->byte());
    // The session gets its own copy of the bytes, so updated can still be moved into image_
    // afterwards. If the save does not happen, shown_ stays old and the edits still count as
    // unsaved.
    if (!session_.save([&updated] { return std::optional(updated.bytes()); })) return false;
    image_ = std::move(updated);
    // The boxes are not filled again: a text such as "080" stays as typed and is now the state
    // that later edits are compared with.
    shown_ = shownValues();
    status_->showForAWhile(tr("保存完毕！"));
    return true;
}

}  // namespace torvane
