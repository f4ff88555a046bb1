/*
 * Builds, at compile time, the constant table that describes the lock features: where each check
 * box and its value boxes stand, which timer belongs to it and which game variables it writes. Two
 * helper functions fill in the rows that follow a common pattern, turning column and row numbers
 * into twips, and the rows with a second box, a second write or special flags are spelled out in
 * full. Nothing here creates a control or touches the game; callers read the rows through the span
 * returned at the end.
 */
#include "app/LockFeatureTable.h"

#include <QCoreApplication>

namespace torvane {
namespace {

using V = GameVariable;

// The band of lock features: three columns of check box + value box, rows 360 twips apart.
constexpr int kCheckLeft[] = {120, 2160, 4200};
// Runs parallel to kCheckLeft: the same column index is used for both, and each box starts 1320
// twips right of its check box (120 and 1440, 2160 and 3480, 4200 and 5520). Moving a column means
// changing both arrays.
constexpr int kBoxLeft[] = {1440, 3480, 5520};
constexpr int kRowTop = 2400;
constexpr int kRowStep = 360;
constexpr int kCheckWidth = 1215;
constexpr int kWideCheckWidth = 1335;

// Row 0 starts at 2400 twips and row 6 at 2400 + 6 * 360 = 4560. The rows of all columns come from
// this one function, so features with the same row number line up.
constexpr int top(int row) { return kRowTop + row * kRowStep; }

// The common kind: the value of one box written, 4 bytes, to one variable.
constexpr LockFeatureRow boxLock(const char* check, const char* caption, int column, int row, int width,
                                 const char* box, const char* text, int maxLength, const char* timer,
                                 GameVariable variable) {
    // The second box and second write keep their defaults. A null name marks the absent box, but a
    // default write still names BlueMoney, so the final count of 1 is what tells a reader of the
    // row to ignore it. The column must be 0 to 2; in this constexpr table any other index fails
    // to compile.
    return {check,
            caption,
            kCheckLeft[column],
            top(row),
            width,
            {{{box, text, maxLength, kBoxLeft[column]}, {}}},
            timer,
            {{{variable, LockValue::FirstBox}, {}}},
            1};
}

// A hidden box kept in step with its check box; the feature writes a constant or the box.
constexpr LockFeatureRow syncedLock(const char* check, const char* caption, int row, int width, const char* box,
                                    const char* text, int maxLength, const char* ticked, const char* unticked,
                                    const char* timer, LockWrite write) {
    // The column is fixed to the third and the box is marked hidden. For Check17 the box text is
    // "0" while ticked and "1" while unticked, and the write is the constant 0 whatever the box
    // holds. Check20 writes from the box instead, so its ticked text "0" is the value that counts
    // and "200" is the text for the unticked state.
    return {check,
            caption,
            kCheckLeft[2],
            top(row),
            width,
            {{{box, text, maxLength, kBoxLeft[2], true, ticked, unticked}, {}}},
            timer,
            {{write, {}}},
            1};
}

// The size is fixed at 25: an extra row fails to compile, while a missing one would leave a last
// row of null names. Control names can't be worked out from the position, since Text22 and Timer23
// are skipped and Check22 has Text23, Text24 and Timer24. The trailing booleans are positional, in
// the order fireIntervalSites, idleKeepsBoxes, runsWithoutGame, so reordering those fields would
// silently change the rows. QT_TRANSLATE_NOOP only marks a caption; the text must still be
// translated in the context "LockFeature" when it is used.
constexpr std::array<LockFeatureRow, 25> kFeatures{{
    boxLock("Check1", QT_TRANSLATE_NOOP("LockFeature", "蓝方金钱"), 0, 0, kCheckWidth, "Text1", "88888", 5, "Timer2", V::BlueMoney),
    boxLock("Check2", QT_TRANSLATE_NOOP("LockFeature", "蓝方研究"), 0, 1, kCheckWidth, "Text2", "88888", 5, "Timer3", V::BlueResearch),
    boxLock("Check3", QT_TRANSLATE_NOOP("LockFeature", "陨石轰炸"), 0, 2, kCheckWidth, "Text3", "99", 2, "Timer4", V::BlueMeteorStrike),
    boxLock("Check4", QT_TRANSLATE_NOOP("LockFeature", "地毯轰炸机"), 0, 3, kCheckWidth, "Text4", "99", 2, "Timer5", V::BlueCarpetBomber),
    boxLock("Check5", QT_TRANSLATE_NOOP("LockFeature", "运输机"), 0, 4, kCheckWidth, "Text5", "99", 2, "Timer6", V::BlueTransport),
    boxLock("Check6", QT_TRANSLATE_NOOP("LockFeature", "菊花轰炸机"), 0, 5, kCheckWidth, "Text6", "99", 2, "Timer7", V::BlueChrysanthemumBomber),
    boxLock("Check7", QT_TRANSLATE_NOOP("LockFeature", "飞弹轰炸机"), 0, 6, kCheckWidth, "Text7", "99", 2, "Timer8", V::BlueMissileBomber),
    boxLock("Check8", QT_TRANSLATE_NOOP("LockFeature", "绿方金钱"), 1, 0, kCheckWidth, "Text8", "200", 5, "Timer9", V::GreenMoney),
    boxLock("Check9", QT_TRANSLATE_NOOP("LockFeature", "绿方研究"), 1, 1, kCheckWidth, "Text9", "200", 5, "Timer10", V::GreenResearch),
    boxLock("Check10", QT_TRANSLATE_NOOP("LockFeature", "陨石轰炸"), 1, 2, kCheckWidth, "Text10", "0", 2, "Timer11", V::GreenMeteorStrike),
    boxLock("Check11", QT_TRANSLATE_NOOP("LockFeature", "地毯轰炸机"), 1, 3, kCheckWidth, "Text11", "0", 2, "Timer12", V::GreenCarpetBomber),
    boxLock("Check12", QT_TRANSLATE_NOOP("LockFeature", "运输机"), 1, 4, kCheckWidth, "Text12", "0", 2, "Timer13", V::GreenTransport),
    boxLock("Check13", QT_TRANSLATE_NOOP("LockFeature", "菊花轰炸机"), 1, 5, kCheckWidth, "Text13", "0", 2, "Timer14", V::GreenChrysanthemumBomber),
    boxLock("Check14", QT_TRANSLATE_NOOP("LockFeature", "飞弹轰炸机"), 1, 6, kCheckWidth, "Text14", "0", 2, "Timer15", V::GreenMissileBomber),
    boxLock("Check15", QT_TRANSLATE_NOOP("LockFeature", "飞碟攻击-蓝"), 2, 0, kWideCheckWidth, "Text15", "9999", 4, "Timer16", V::BlueUfoAttack),
    boxLock("Check16", QT_TRANSLATE_NOOP("LockFeature", "飞碟攻击-绿"), 2, 1, kWideCheckWidth, "Text16", "0", 4, "Timer17", V::GreenUfoAttack),
    syncedLock("Check17", QT_TRANSLATE_NOOP("LockFeature", "飞碟再造-蓝"), 2, kWideCheckWidth, "Text17", "1", 1, "0", "1", "Timer18",
               {V::BlueUfoRebuild, LockValue::Constant, 0}),
    syncedLock("Check18", QT_TRANSLATE_NOOP("LockFeature", "飞碟再造-绿"), 3, kWideCheckWidth, "Text18", "1", 1, "0", "1", "Timer19",
               {V::GreenUfoRebuild, LockValue::Constant, 0}),
    boxLock("Check19", QT_TRANSLATE_NOOP("LockFeature", "生产速度"), 2, 4, kCheckWidth, "Text19", "2000", 4, "Timer20", V::ProductionSpeed),
    syncedLock("Check20", QT_TRANSLATE_NOOP("LockFeature", "炮塔自爆"), 5, kCheckWidth, "Text20", "200", 3, "0", "200", "Timer21",
               {V::TurretSelfDestruct, LockValue::FirstBox}),
    {"Check21", QT_TRANSLATE_NOOP("LockFeature", "炮塔全开"), kCheckLeft[2], top(6), kCheckWidth,
     {{{"Text21", "", 2, kBoxLeft[2], true}, {}}},
     "Timer22",
     {{{V::BlueTurretFlags, LockValue::Constant, 1}, {V::BlueTurretCount, LockValue::Constant, 5}}},
     2, false, true},
    // The time lock runs on into the second column: minutes, "分", seconds, "秒".
    {"Check22", QT_TRANSLATE_NOOP("LockFeature", "时间锁定"), kCheckLeft[0], top(7), kCheckWidth,
     {{{"Text23", "", 2, kBoxLeft[0], false, nullptr, nullptr, QT_TRANSLATE_NOOP("LockFeature", "分"), 2160},
       {"Text24", "", 2, 2400, false, nullptr, nullptr, QT_TRANSLATE_NOOP("LockFeature", "秒"), 3120}}},
     "Timer24",
     {{{V::TimeLeftMinutes, LockValue::FirstBox}, {V::TimeLeftSeconds, LockValue::SecondBox}}},
     2},
    {"Check23", QT_TRANSLATE_NOOP("LockFeature", "陨石数量"), kCheckLeft[0], top(8), kCheckWidth,
     {{{"Text25", "20", 3, kBoxLeft[0]}, {}}},
     "Timer25",
     {{{V::MeteorCount, LockValue::FirstBox}, {}}},
     1, false, false, true},
    {"Check24", QT_TRANSLATE_NOOP("LockFeature", "飞船速度"), kCheckLeft[1], top(8), kWideCheckWidth,
     {{{"Text26", "120", 4, kBoxLeft[1]}, {}}},
     "Timer26",
     {{{V::ShipSpeed, LockValue::FirstBox}, {}}},
     1, false, false, true},
    {"Check25", QT_TRANSLATE_NOOP("LockFeature", "开火无间隔"), kCheckLeft[2], top(7), kCheckWidth,
     {{{"Text27", "0", 2, kBoxLeft[2], true}, {}}},
     "Timer27",
     {},
     0, true, false, true},
}};

}  // namespace

// The span points into an array with static storage, so it and the string pointers in its rows
// stay valid for the whole run and nothing is copied.
std::span<const LockFeatureRow> lockFeatureTable() { return kFeatures; }

}  // namespace torvane
