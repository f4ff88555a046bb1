/*
 * Moves numbers between line edits and code sites in the game. Each box is stored with its site in
 * one list, and sites() hands that list to the access functions in the same order, so results are
 * matched to boxes by index. Reads fill the boxes, writes turn the texts into values first, and
 * restores need only the sites.
 */
#include "advanced/ui/CodeBoxes.h"

#include "advanced/CodeSiteAccess.h"
#include "advanced/ui/EditorControls.h"
#include "advanced/ui/TypedLengthValidator.h"
#include "gamelink/GameLink.h"
#include "ui/GameAccessMessage.h"
#include "ui/UiServices.h"

#include <QLineEdit>
#include <QStringList>

namespace torvane {

CodeBoxes::CodeBoxes(GameLink& link, UiServices& ui, QWidget& window) : link_(link), ui_(ui), window_(window) {}

QLineEdit* CodeBoxes::addBox(QWidget* parent, const CodeSite& site, const QRect& place, int typedLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(tableText(site.box));
    box->setGeometry(place);
    // The box is the validator's parent and deletes it.
    if (typedLength > 0) box->setValidator(new TypedLengthValidator(typedLength, box));
    entries_.push_back({site, box});
    return box;
}

std::vector<CodeSite> CodeBoxes::sites() const {
    std::vector<CodeSite> sites;
    sites.reserve(entries_.size());
    for (const Entry& e : entries_) sites.push_back(e.site);
    return sites;
}

void CodeBoxes::read(FirstReadFailure rule) {
    if (!link_.FindGame()) return;
    const std::vector<std::optional<int>> codes = readCodes(link_, sites());
    // Under KeepTexts a failed first read leaves all the boxes as they were; otherwise failures
    // show as 0. Boxes whose site has no address keep their text in either case.
    if (rule == FirstReadFailure::KeepTexts && !codes.empty() && !codes.front()) return;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].site.address) entries_[i].box->setText(QString::number(codes[i].value_or(0)));
}

void CodeBoxes::write() {
    std::vector<std::string> texts;
    texts.reserve(entries_.size());
    // A site without an address still gets an entry, so that index i means the same box in texts,
    // values and entries_.
    for (const Entry& e : entries_) texts.push_back(e.site.address ? e.box->text().toStdString() : std::string());
    const CodeValues values = codeValues(texts);
    const WriteOutcome outcome = writeCodes(link_, sites(), values.values);
    if (outcome == WriteOutcome::NoGame) return;
    // A refusal does not end the method: numbers out of range are still listed afterwards, so the
    // user may get two messages.
    if (outcome == WriteOutcome::Refused) showWriteRefused(ui_, &window_, link_);
    // A number that does not fit would land in the game cut to its low byte: it is left out.
    if (values.outOfRange.empty()) return;
    QStringList refused;
    for (std::size_t i : values.outOfRange)
        refused << tr("%1：%2").arg(tableText(entries_[i].site.label).trimmed(), entries_[i].box->text());
    ui_.message(&window_, tr("以下数值超出范围，没有写入游戏：\n") + refused.join(QLatin1Char('\n')));
}

void CodeBoxes::restore() {
    if (restoreCodes(link_, sites()) == WriteOutcome::Refused) showWriteRefused(ui_, &window_, link_);
}

}  // namespace torvane
