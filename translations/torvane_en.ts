<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Core</name>
    <message>
        <source>轰炸机</source>
        <translation>Bomber</translation>
    </message>
    <message>
        <source>菊花轰炸</source>
        <translation>Daisy</translation>
    </message>
    <message>
        <source>陨石轰炸</source>
        <translation>Meteor</translation>
    </message>
    <message>
        <source>地毯轰炸</source>
        <translation>Carpet</translation>
    </message>
    <message>
        <source>运输机</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>地毯式轰炸机</source>
        <translation>Carpet</translation>
    </message>
    <message>
        <source>  轰炸机</source>
        <translation>  Bomber</translation>
    </message>
    <message>
        <source> 陨石轰炸</source>
        <translation> Meteor strike</translation>
    </message>
    <message>
        <source>菊花轰炸机</source>
        <translation>Daisy</translation>
    </message>
    <message>
        <source>小炮</source>
        <translation>Light gun</translation>
    </message>
    <message>
        <source>中跑-重炮</source>
        <translation>Mid/hvy gun</translation>
    </message>
    <message>
        <source>小喷</source>
        <translation>Light flamer</translation>
    </message>
    <message>
        <source>中喷</source>
        <translation>Med. flamer</translation>
    </message>
    <message>
        <source>重喷</source>
        <translation>Heavy flamer</translation>
    </message>
    <message>
        <source>小装甲+射程</source>
        <translation>Lt armr+rng</translation>
    </message>
    <message>
        <source>中装甲</source>
        <translation>Med. armour</translation>
    </message>
    <message>
        <source>重装甲</source>
        <translation>Hvy armour</translation>
    </message>
    <message>
        <source>小特派</source>
        <translation>Light special</translation>
    </message>
    <message>
        <source>中特派</source>
        <translation>Med. special</translation>
    </message>
    <message>
        <source>重特派</source>
        <translation>Hvy special</translation>
    </message>
    <message>
        <source>科迪亚克</source>
        <translation>Kodiak</translation>
    </message>
    <message>
        <source>美洲狮</source>
        <translation>Puma</translation>
    </message>
    <message>
        <source>格林机器人</source>
        <translation>Gatling robot</translation>
    </message>
    <message>
        <source>阿基里斯</source>
        <translation>Achilles</translation>
    </message>
    <message>
        <source>飞碟单位攻击</source>
        <translation>UFO vs units</translation>
    </message>
    <message>
        <source>小炮塔</source>
        <translation>Small turret</translation>
    </message>
    <message>
        <source>防空</source>
        <translation>Anti-air</translation>
    </message>
    <message>
        <source>离子炮</source>
        <translation>Ion cannon</translation>
    </message>
    <message>
        <source>莱德</source>
        <translation>Ryder</translation>
    </message>
    <message>
        <source>集束</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>飞碟修复</source>
        <translation>UFO repair</translation>
    </message>
    <message>
        <source>飞碟升级</source>
        <translation>UFO upgrade</translation>
    </message>
    <message>
        <source>飞碟建筑攻击</source>
        <translation>UFO vs bldg</translation>
    </message>
    <message>
        <source>卫星防护</source>
        <translation>Sat. guard</translation>
    </message>
    <message>
        <source>罗根</source>
        <translation>Logan</translation>
    </message>
    <message>
        <source>暂无法修改</source>
        <translation>Not editable yet</translation>
    </message>
    <message>
        <source>超速度生产</source>
        <translation>Fast build</translation>
    </message>
    <message>
        <source>超速度生产还原</source>
        <translation>Reset build</translation>
    </message>
    <message>
        <source>炮塔间隔为0</source>
        <translation>Fast turrets</translation>
    </message>
    <message>
        <source>炮塔间隔还原</source>
        <translation>Reset fire</translation>
    </message>
    <message>
        <source>炮塔自爆</source>
        <translation>Blow-up</translation>
    </message>
    <message>
        <source>炮塔还原</source>
        <translation>Reset blow-up</translation>
    </message>
    <message>
        <source>研究增值最大</source>
        <translation>Max R&amp;&amp;D</translation>
    </message>
    <message>
        <source>研究增值还原</source>
        <translation>Reset R&amp;&amp;D</translation>
    </message>
    <message>
        <source>金钱增值最大</source>
        <translation>Max cash</translation>
    </message>
    <message>
        <source>金钱增值还原</source>
        <translation>Reset cash</translation>
    </message>
    <message>
        <source>陨石无限</source>
        <translation>Meteors ∞</translation>
    </message>
    <message>
        <source>陨石还原</source>
        <translation>Reset meteor</translation>
    </message>
    <message>
        <source>小炮塔炮台</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>防空炮炮台</source>
        <translation>Anti-air</translation>
    </message>
    <message>
        <source>集束炮炮台</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>莱德炮炮台</source>
        <translation>Ryder</translation>
    </message>
    <message>
        <source>离子炮炮台</source>
        <translation>Ion</translation>
    </message>
    <message>
        <source>轻型防空</source>
        <translation>Light AA</translation>
    </message>
    <message>
        <source>中型防空</source>
        <translation>Medium AA</translation>
    </message>
    <message>
        <source>重型防空</source>
        <translation>Heavy AA</translation>
    </message>
    <message>
        <source>轻型炮兵</source>
        <translation>Light artillery</translation>
    </message>
    <message>
        <source>中型炮兵</source>
        <translation>Medium artillery</translation>
    </message>
    <message>
        <source>重型炮兵</source>
        <translation>Heavy artillery</translation>
    </message>
    <message>
        <source>罗根炸弹</source>
        <translation>Logan bomb</translation>
    </message>
    <message>
        <source>飞碟</source>
        <translation>UFO</translation>
    </message>
    <message>
        <source>无法读取文件！</source>
        <translation>Cannot read the file!</translation>
    </message>
    <message>
        <source>文件长度太小！</source>
        <translation>The file is too short!</translation>
    </message>
    <message>
        <source>文件太大！</source>
        <translation>The file is too large!</translation>
    </message>
    <message>
        <source>文件是只读的。</source>
        <translation>The file is read-only.</translation>
    </message>
    <message>
        <source>无法在文件所在的文件夹中写入（没有权限或文件夹不存在）。</source>
        <translation>Cannot write in the file&apos;s folder (no permission, or the folder does not exist).</translation>
    </message>
    <message>
        <source>写入出错（磁盘可能已满）。</source>
        <translation>Writing failed (the disk may be full).</translation>
    </message>
    <message>
        <source>无法替换原文件（文件可能正被其他程序使用）。</source>
        <translation>Cannot replace the original file (another program may be using it).</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>The file does not exist!</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件！</source>
        <translation>This is a folder, not a file!</translation>
    </message>
    <message>
        <source>没有权限读取这个文件！</source>
        <translation>No permission to read this file!</translation>
    </message>
    <message>
        <source>无法读取文件：</source>
        <translation>Cannot read the file: </translation>
    </message>
    <message>
        <source>(未知)</source>
        <translation>(unknown)</translation>
    </message>
    <message>
        <source>轻型装甲坦克</source>
        <translation>Light armoured tank</translation>
    </message>
    <message>
        <source>中型装甲坦克</source>
        <translation>Medium armoured tank</translation>
    </message>
    <message>
        <source>重型装甲坦克</source>
        <translation>Heavy armoured tank</translation>
    </message>
    <message>
        <source>轻型喷火坦克</source>
        <translation>Light flame tank</translation>
    </message>
    <message>
        <source>中型喷火坦克</source>
        <translation>Medium flame tank</translation>
    </message>
    <message>
        <source>重型喷火坦克</source>
        <translation>Heavy flame tank</translation>
    </message>
    <message>
        <source>轻型特派坦克</source>
        <translation>Light special tank</translation>
    </message>
    <message>
        <source>中型特派坦克</source>
        <translation>Medium special tank</translation>
    </message>
    <message>
        <source>重型特派坦克</source>
        <translation>Heavy special tank</translation>
    </message>
    <message>
        <source>金币流入一级</source>
        <translation>Money inflow 1</translation>
    </message>
    <message>
        <source>金币流入二级</source>
        <translation>Money inflow 2</translation>
    </message>
    <message>
        <source>金币流入三级</source>
        <translation>Money inflow 3</translation>
    </message>
    <message>
        <source>研究指数流入一级</source>
        <translation>Research inflow 1</translation>
    </message>
    <message>
        <source>研究指数流入二级</source>
        <translation>Research inflow 2</translation>
    </message>
    <message>
        <source>研究指数流入三级</source>
        <translation>Research inflow 3</translation>
    </message>
    <message>
        <source>生产加速流入一级</source>
        <translation>Production boost 1</translation>
    </message>
    <message>
        <source>生产加速流入二级</source>
        <translation>Production boost 2</translation>
    </message>
    <message>
        <source>生产加速流入三级</source>
        <translation>Production boost 3</translation>
    </message>
    <message>
        <source>防护大炮</source>
        <translation>Defence cannon</translation>
    </message>
    <message>
        <source>防空设施</source>
        <translation>Anti-air defence</translation>
    </message>
    <message>
        <source>离子炮塔</source>
        <translation>Ion cannon</translation>
    </message>
    <message>
        <source>莱德风暴</source>
        <translation>Ryder storm</translation>
    </message>
    <message>
        <source>集束炮塔</source>
        <translation>Cluster cannon</translation>
    </message>
    <message>
        <source>运兵船</source>
        <translation>Troop ship</translation>
    </message>
    <message>
        <source>战斗机</source>
        <translation>Fighter</translation>
    </message>
    <message>
        <source>连环轰炸机</source>
        <translation>Carpet bomber</translation>
    </message>
    <message>
        <source>星体炸弹</source>
        <translation>Meteor bomb</translation>
    </message>
    <message>
        <source>空对空复仇者</source>
        <translation>Air-to-air Avenger</translation>
    </message>
    <message>
        <source>格林机关炮</source>
        <translation>Gatling gun</translation>
    </message>
    <message>
        <source>基地</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>轻型坦克厂</source>
        <translation>Light tank factory</translation>
    </message>
    <message>
        <source>中型坦克厂</source>
        <translation>Medium tank factory</translation>
    </message>
    <message>
        <source>重型坦克厂</source>
        <translation>Heavy tank factory</translation>
    </message>
    <message>
        <source>空军打击力量</source>
        <translation>Air strike force</translation>
    </message>
    <message>
        <source>金钱生产器</source>
        <translation>Money generator</translation>
    </message>
    <message>
        <source>太阳能收集器</source>
        <translation>Solar collector</translation>
    </message>
    <message>
        <source>风车加速器</source>
        <translation>Windmill booster</translation>
    </message>
    <message>
        <source>机械人工厂</source>
        <translation>Robot factory</translation>
    </message>
    <message>
        <source>(玩家)</source>
        <translation>(player)</translation>
    </message>
    <message>
        <source>(电脑)</source>
        <translation>(computer)</translation>
    </message>
    <message>
        <source>(中立)</source>
        <translation>(neutral)</translation>
    </message>
    <message>
        <source>    (删除)</source>
        <translation>    (deleted)</translation>
    </message>
    <message>
        <source>本程序会直接保存，请注意备份！</source>
        <translation>Saves straight to the file: keep backups!</translation>
    </message>
    <message>
        <source>单位%1的代码 %2 不是坦克或特殊单位的代码（1–15、40–46）。</source>
        <translation>Slot %1 holds code %2, which is no tank or special unit code (1–15, 40–46).</translation>
    </message>
    <message>
        <source>单位%1的代码 %2 不是空军单位的代码（30–34）。</source>
        <translation>Slot %1 holds code %2, which is no air unit code (30–34).</translation>
    </message>
    <message>
        <source>单位%1的代码 %2 不是金币流入的代码（16–18）。</source>
        <translation>Slot %1 holds code %2, which is no money inflow code (16–18).</translation>
    </message>
    <message>
        <source>单位%1的代码 %2 不是研究指数流入的代码（19–21）。</source>
        <translation>Slot %1 holds code %2, which is no research inflow code (19–21).</translation>
    </message>
    <message>
        <source>单位%1的代码 %2 不是生产加速流入的代码（22–24）。</source>
        <translation>Slot %1 holds code %2, which is no production boost code (22–24).</translation>
    </message>
    <message>
        <source>单位%1的代码是 %2，但基地和炮塔不带单位（应为 0）。</source>
        <translation>Slot %1 holds code %2, but bases and turrets carry no units (it should be 0).</translation>
    </message>
    <message>
        <source>玩家金钱 %1 超过编辑器的上限 900000。</source>
        <translation>The player&apos;s money %1 is above the editor&apos;s cap of 900000.</translation>
    </message>
    <message>
        <source>电脑金钱 %1 超过编辑器的上限 900000。</source>
        <translation>The computer&apos;s money %1 is above the editor&apos;s cap of 900000.</translation>
    </message>
    <message>
        <source>玩家研究指数 %1 超过编辑器的上限 9900。</source>
        <translation>The player&apos;s research index %1 is above the editor&apos;s cap of 9900.</translation>
    </message>
    <message>
        <source>电脑研究指数 %1 超过编辑器的上限 9900。</source>
        <translation>The computer&apos;s research index %1 is above the editor&apos;s cap of 9900.</translation>
    </message>
    <message>
        <source>时间限制已开启，但时间是 0 分钟。</source>
        <translation>The time limit is on with 0 minutes.</translation>
    </message>
    <message>
        <source>时间限制已开启，但时间到后的结果 %1 不是 0–2。</source>
        <translation>The time limit is on, but the outcome %1 when it runs out is not 0–2.</translation>
    </message>
    <message>
        <source>玩家有建筑，但没有基地（代码 100）。</source>
        <translation>The player owns buildings but no base (code 100).</translation>
    </message>
    <message>
        <source>电脑有建筑，但没有基地（代码 100）。</source>
        <translation>The computer owns buildings but no base (code 100).</translation>
    </message>
    <message>
        <source>建筑代码 %1 不是建筑或炮塔的代码（100–108、25–29），保存时会丢掉这个建筑。</source>
        <translation>Building code %1 is no building or turret code (100–108, 25–29): saving leaves this building out.</translation>
    </message>
    <message>
        <source>所属 %1 不是 0（玩家）、1（电脑）或 2（中立），保存时会丢掉这个建筑。</source>
        <translation>Owner %1 is not 0 (player), 1 (computer) or 2 (neutral): saving leaves this building out.</translation>
    </message>
    <message>
        <source>和建筑%3在同一格 (%1, %2)。</source>
        <translation>Shares tile (%1, %2) with building:%3.</translation>
    </message>
    <message>
        <source>单位代码 %1 不是编辑器认识的单位代码（1–15、40–46）。</source>
        <translation>Unit code %1 is no unit code the editors know (1–15, 40–46).</translation>
    </message>
    <message>
        <source>所属 %1 不是 0（玩家）、1（电脑）或 2（中立），保存时会丢掉这个单位。</source>
        <translation>Owner %1 is not 0 (player), 1 (computer) or 2 (neutral): saving leaves this unit out.</translation>
    </message>
    <message>
        <source>单位的位置（像素 x %1, y %2）在地图的格 0–255 之外。</source>
        <translation>The unit&apos;s position (pixel x %1, y %2) lies off the map&apos;s tiles 0–255.</translation>
    </message>
    <message>
        <source>偏移 %1 处的建筑标记离文件末尾太近，放不下一个建筑记录（76 字节）。</source>
        <translation>The building tag at offset %1 is too close to the end of the file for a building record (76 bytes).</translation>
    </message>
    <message>
        <source>偏移 %1 处的单位标记离文件末尾太近，放不下一个单位记录（20 字节）。</source>
        <translation>The unit tag at offset %1 is too close to the end of the file for a unit record (20 bytes).</translation>
    </message>
    <message>
        <source>文件末尾没有结束标记 232 29 0 0。</source>
        <translation>The file does not end with the end marker 232 29 0 0.</translation>
    </message>
    <message>
        <source>文件头之后不属于任何记录的字节：%1 个，第一个在偏移 %2。</source>
        <translation>Bytes after the header that belong to no record: %1, the first at offset %2.</translation>
    </message>
    <message>
        <source>建筑</source>
        <translation>Buildings</translation>
    </message>
    <message>
        <source>炮塔</source>
        <translation>Turrets</translation>
    </message>
    <message>
        <source>防空坦克</source>
        <translation>AA tanks</translation>
    </message>
    <message>
        <source>炮兵坦克</source>
        <translation>Artillery tanks</translation>
    </message>
    <message>
        <source>装甲坦克</source>
        <translation>Armoured tanks</translation>
    </message>
    <message>
        <source>喷火坦克</source>
        <translation>Flame tanks</translation>
    </message>
    <message>
        <source>特派坦克</source>
        <translation>Special tanks</translation>
    </message>
    <message>
        <source>所属</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>玩家</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>中立</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>其他（保存时丢掉）</source>
        <translation>Other (left out on save)</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>已删除（保存时丢掉）</source>
        <translation>Deleted (left out on save)</translation>
    </message>
    <message>
        <source>一格多个建筑</source>
        <translation>Several buildings on one tile</translation>
    </message>
    <message>
        <source>未知代码</source>
        <translation>Unknown code</translation>
    </message>
</context>
<context>
    <name>FileTools</name>
    <message>
        <source>打开的文件已不在原处（被移走、删除或无法读取）：
%1

仍要保存：按本窗口的内容重新写入这个文件。
取消：这次不保存。</source>
        <translation>The open file is no longer where it was (moved, deleted or unreadable):
%1

Save anyway: write this window&apos;s contents to that file again.
Cancel: do not save this time.</translation>
    </message>
    <message>
        <source>文件已被改动</source>
        <translation>File changed</translation>
    </message>
    <message>
        <source>仍要保存</source>
        <translation>Save anyway</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>文件在打开之后已被其他程序或窗口修改：
%1

重新载入：读入磁盘上的文件，放弃本窗口尚未保存的修改。
覆盖：用本窗口的内容保存，磁盘上的改动将被覆盖。
取消：这次不保存。</source>
        <translation>Another program or window changed the file after it was opened:
%1

Reload: read the file from disk, dropping this window&apos;s unsaved changes.
Overwrite: save this window&apos;s contents over the changes on disk.
Cancel: do not save this time.</translation>
    </message>
    <message>
        <source>重新载入</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>“%1”的修改尚未保存，要保存吗？</source>
        <translation>Save the changes to &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>尚未保存</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存失败！文件未被修改。
%1</source>
        <translation>Saving failed! The file was not changed.
%1</translation>
    </message>
</context>
<context>
    <name>FireTypeChart</name>
    <message>
        <source>导弹</source>
        <translation>Missile</translation>
    </message>
    <message>
        <source>集束炮弹</source>
        <translation>Cluster shell</translation>
    </message>
    <message>
        <source>小炮弹</source>
        <translation>Small shell</translation>
    </message>
    <message>
        <source>中重炮兵炮弹</source>
        <translation>Med./heavy artillery shell</translation>
    </message>
    <message>
        <source>集束炮弹-带攻击</source>
        <translation>Cluster shell, damaging</translation>
    </message>
    <message>
        <source>坦克炮</source>
        <translation>Tank gun</translation>
    </message>
    <message>
        <source>格林机关炮</source>
        <translation>Gatling gun</translation>
    </message>
    <message>
        <source>喷火</source>
        <translation>Flame</translation>
    </message>
    <message>
        <source>卫星射线</source>
        <translation>Satellite beam</translation>
    </message>
    <message>
        <source>离子炮</source>
        <translation>Ion cannon</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>碎片</source>
        <translation>Debris</translation>
    </message>
    <message>
        <source>在自身周围产生碎片</source>
        <translation>Debris around itself</translation>
    </message>
    <message>
        <source>IE坦克炮塔</source>
        <translation>IE tank turret</translation>
    </message>
    <message>
        <source>菊花轰炸机-圈圈</source>
        <translation>Daisy bomber rings</translation>
    </message>
    <message>
        <source>地毯轰炸机-蛋蛋</source>
        <translation>Carpet bomber eggs</translation>
    </message>
    <message>
        <source>飞碟-修理光效</source>
        <translation>UFO repair glow</translation>
    </message>
    <message>
        <source>飞碟-升级光效</source>
        <translation>UFO upgrade glow</translation>
    </message>
    <message>
        <source>飞碟-破坏光效</source>
        <translation>UFO damage glow</translation>
    </message>
    <message>
        <source>烟效-无</source>
        <translation>Smoke, none</translation>
    </message>
    <message>
        <source>影子-无</source>
        <translation>Shadow, none</translation>
    </message>
    <message>
        <source>陨石</source>
        <translation>Meteor</translation>
    </message>
    <message>
        <source>小陨石</source>
        <translation>Small meteor</translation>
    </message>
    <message>
        <source>战斗机炸弹</source>
        <translation>Fighter bomb</translation>
    </message>
    <message>
        <source>激光离子炮</source>
        <translation>Laser ion cannon</translation>
    </message>
    <message>
        <source>中型离子炮</source>
        <translation>Medium ion cannon</translation>
    </message>
    <message>
        <source>重型离子炮</source>
        <translation>Heavy ion cannon</translation>
    </message>
    <message>
        <source>阿基里斯攻击效果</source>
        <translation>Achilles attack</translation>
    </message>
    <message>
        <source>飞碟光束</source>
        <translation>UFO beam</translation>
    </message>
    <message>
        <source>重型特派</source>
        <translation>Heavy special</translation>
    </message>
    <message>
        <source>美洲狮</source>
        <translation>Puma</translation>
    </message>
    <message>
        <source>罗根炸弹</source>
        <translation>Logan bomb</translation>
    </message>
</context>
<context>
    <name>GameAccess</name>
    <message>
        <source>无法写入游戏</source>
        <translation>Write refused</translation>
    </message>
    <message>
        <source>找到了游戏窗口，但无法打开游戏进程的内存，修改不会生效。

请以运行游戏的同一个用户运行 Torvane；游戏以管理员身份运行时，Torvane 也要以管理员身份运行。</source>
        <translation>The game&apos;s window was found, but the game&apos;s memory cannot be opened; changes do not take effect.

Run Torvane as the same user as the game; when the game runs as administrator, run Torvane as administrator too.</translation>
    </message>
    <message>
        <source>写入游戏失败，这部分修改不会生效。</source>
        <translation>Writing to the game failed; this change does not take effect.</translation>
    </message>
</context>
<context>
    <name>HotkeyEditor</name>
    <message>
        <source>热键</source>
        <translation>Hotkeys</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>使用常用热键</source>
        <translation>Use ready-made set</translation>
    </message>
    <message>
        <source>锁定1-12：Ctrl+Shift+F1-F12，锁定13-24：Alt+Shift+F1-F12，其余：Ctrl+Shift+Insert/Home/End/Delete/PgUp。游戏本身不用这些组合。</source>
        <translation>Locks 1-12: Ctrl+Shift+F1-F12, locks 13-24: Alt+Shift+F1-F12, the rest: Ctrl+Shift+Insert/Home/End/Delete/PgUp. The game itself uses none of these.</translation>
    </message>
    <message>
        <source>切换时提示音</source>
        <translation>Beep on toggle</translation>
    </message>
    <message>
        <source>无法监听键盘，热键不起作用。</source>
        <translation>The keyboard cannot be watched; hotkeys do not work.</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>%1 不能作为热键。</source>
        <translation>%1 cannot be a hotkey.</translation>
    </message>
    <message>
        <source>%1 已被“%2”使用。</source>
        <translation>%1 is already used by &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>HotkeyService</name>
    <message>
        <source>热键：</source>
        <translation>Hotkey: </translation>
    </message>
</context>
<context>
    <name>HotkeyTargets</name>
    <message>
        <source>蓝色警戒1：原版</source>
        <translation>SoW 1: base</translation>
    </message>
    <message>
        <source>蓝色警戒1：战争狂人</source>
        <translation>SoW 1: War Maniac</translation>
    </message>
    <message>
        <source>全部锁定关闭</source>
        <translation>All locks off</translation>
    </message>
    <message>
        <source>进阶2 全部还原</source>
        <translation>Unit editor: restore all</translation>
    </message>
    <message>
        <source>进阶2 </source>
        <translation>Unit editor: </translation>
    </message>
    <message>
        <source>进阶2 空中支援按键锁</source>
        <translation>Unit editor: air support key lock</translation>
    </message>
</context>
<context>
    <name>LockFeature</name>
    <message>
        <source>蓝方金钱</source>
        <translation>Blue cash</translation>
    </message>
    <message>
        <source>蓝方研究</source>
        <translation>Blue R&amp;&amp;D</translation>
    </message>
    <message>
        <source>陨石轰炸</source>
        <translation>Meteor</translation>
    </message>
    <message>
        <source>地毯轰炸机</source>
        <translation>Carpet</translation>
    </message>
    <message>
        <source>运输机</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>菊花轰炸机</source>
        <translation>Daisy</translation>
    </message>
    <message>
        <source>飞弹轰炸机</source>
        <translation>Missile</translation>
    </message>
    <message>
        <source>绿方金钱</source>
        <translation>Grn cash</translation>
    </message>
    <message>
        <source>绿方研究</source>
        <translation>Grn R&amp;&amp;D</translation>
    </message>
    <message>
        <source>飞碟攻击-蓝</source>
        <translation>UFO atk-B</translation>
    </message>
    <message>
        <source>飞碟攻击-绿</source>
        <translation>UFO atk-G</translation>
    </message>
    <message>
        <source>飞碟再造-蓝</source>
        <translation>UFO new-B</translation>
    </message>
    <message>
        <source>飞碟再造-绿</source>
        <translation>UFO new-G</translation>
    </message>
    <message>
        <source>生产速度</source>
        <translation>Build rate</translation>
    </message>
    <message>
        <source>炮塔自爆</source>
        <translation>Turret bl.</translation>
    </message>
    <message>
        <source>炮塔全开</source>
        <translation>All turrets</translation>
    </message>
    <message>
        <source>时间锁定</source>
        <translation>Lock time</translation>
    </message>
    <message>
        <source>分</source>
        <translation>m</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>陨石数量</source>
        <translation>Meteors</translation>
    </message>
    <message>
        <source>飞船速度</source>
        <translation>Ship speed</translation>
    </message>
    <message>
        <source>开火无间隔</source>
        <translation>Rapid fire</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>设置文件无法读取，已改名为 %1 另存，本次使用默认设置。</source>
        <translation>The settings file could not be read; it was set aside as %1 and the defaults are used this time.</translation>
    </message>
    <message>
        <source>设置文件 %1 无法读取，本次使用默认设置，不会保存。</source>
        <translation>The settings file %1 could not be read; the defaults are used this time and nothing will be saved.</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>建筑代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>级数</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>单位一</source>
        <translation>Unit 1</translation>
    </message>
    <message>
        <source>单位二</source>
        <translation>Unit 2</translation>
    </message>
    <message>
        <source>单位三</source>
        <translation>Unit 3</translation>
    </message>
    <message>
        <source>单位四</source>
        <translation>Unit 4</translation>
    </message>
    <message>
        <source>单位五</source>
        <translation>Unit 5</translation>
    </message>
    <message>
        <source>单位一升级数</source>
        <translation>Upgr. 1</translation>
    </message>
    <message>
        <source>单位二升级数</source>
        <translation>Upgr. 2</translation>
    </message>
    <message>
        <source>单位三升级数</source>
        <translation>Upgr. 3</translation>
    </message>
    <message>
        <source>单位四升级数</source>
        <translation>Upgr. 4</translation>
    </message>
    <message>
        <source>单位五升级数</source>
        <translation>Upgr. 5</translation>
    </message>
    <message>
        <source>建筑所属</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>卫星防御</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>x坐标</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y坐标</source>
        <translation>y</translation>
    </message>
    <message>
        <source>生命值</source>
        <translation>Life</translation>
    </message>
    <message>
        <source>单位代码</source>
        <translation>Unit code</translation>
    </message>
    <message>
        <source>单位所属</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>X坐标</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y坐标</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>建筑或单位所属:己方0;电脑1;中立2.</source>
        <translation>Owner: player 0; computer 1; neutral 2.</translation>
    </message>
    <message>
        <source>卫星防御:关闭0:开启1. </source>
        <translation>Satellite defence: off 0, on 1. </translation>
    </message>
    <message>
        <source>建筑物生命值:一般不超过100</source>
        <translation>Building life: usually at most 100</translation>
    </message>
    <message>
        <source>建筑(点击要修改的数值修改)</source>
        <translation>Buildings (click a value to change it)</translation>
    </message>
    <message>
        <source>单位(点击要修改的数值修改)</source>
        <translation>Units (click a value to change it)</translation>
    </message>
</context>
<context>
    <name>SecondCopyCheck</name>
    <message>
        <source>程序已经运行！</source>
        <translation>The program is already running!</translation>
    </message>
    <message>
        <source>凸 -_- 凸</source>
        <translation>凸 -_- 凸</translation>
    </message>
</context>
<context>
    <name>UnitAttributes</name>
    <message>
        <source>与轻型防空共用</source>
        <translation>Shared: light AA</translation>
    </message>
    <message>
        <source>轻型防空</source>
        <translation>Light AA</translation>
    </message>
    <message>
        <source>中型防空</source>
        <translation>Med. AA</translation>
    </message>
    <message>
        <source>重型防空</source>
        <translation>Hvy AA</translation>
    </message>
    <message>
        <source>轻型炮兵</source>
        <translation>L. artil.</translation>
    </message>
    <message>
        <source>中型炮兵</source>
        <translation>M. artil.</translation>
    </message>
    <message>
        <source>重型炮兵</source>
        <translation>H. artil.</translation>
    </message>
    <message>
        <source>轻型坦克</source>
        <translation>L. tank</translation>
    </message>
    <message>
        <source>中型坦克</source>
        <translation>M. tank</translation>
    </message>
    <message>
        <source>与中型炮兵共用</source>
        <translation>Shared: med. artillery</translation>
    </message>
    <message>
        <source>重型坦克</source>
        <translation>H. tank</translation>
    </message>
    <message>
        <source>轻型喷火</source>
        <translation>L.flame</translation>
    </message>
    <message>
        <source>中型喷火</source>
        <translation>M.flame</translation>
    </message>
    <message>
        <source>重型喷火</source>
        <translation>H.flame</translation>
    </message>
    <message>
        <source>轻型特派</source>
        <translation>L. spcl</translation>
    </message>
    <message>
        <source>中型特派</source>
        <translation>M. spcl</translation>
    </message>
    <message>
        <source>重型特派</source>
        <translation>H. spcl</translation>
    </message>
    <message>
        <source>与重型特派共用</source>
        <translation>Shared: heavy special</translation>
    </message>
    <message>
        <source>科迪亚克</source>
        <translation>Kodiak</translation>
    </message>
    <message>
        <source>格林激光</source>
        <translation>Gatling</translation>
    </message>
    <message>
        <source>与科迪亚克空共用</source>
        <translation>Shared: Kodiak</translation>
    </message>
    <message>
        <source>美洲狮</source>
        <translation>Puma</translation>
    </message>
    <message>
        <source>阿基里斯</source>
        <translation>Achilles</translation>
    </message>
    <message>
        <source>罗根炸弹</source>
        <translation>Logan</translation>
    </message>
    <message>
        <source>飞碟</source>
        <translation>UFO</translation>
    </message>
    <message>
        <source>复仇者</source>
        <translation>Avenger</translation>
    </message>
    <message>
        <source>缺省</source>
        <translation>n/a</translation>
    </message>
</context>
<context>
    <name>torvane::AdvancedMenu</name>
    <message>
        <source>蓝色警戒-进阶修改</source>
        <translation>State of War - Advanced</translation>
    </message>
    <message>
        <source>战争狂人-进阶修改</source>
        <translation>War Maniac - Advanced</translation>
    </message>
    <message>
        <source>进阶修改①-修改开火类型</source>
        <translation>Advanced ①: fire types</translation>
    </message>
    <message>
        <source>开火类型修改</source>
        <translation>Fire types</translation>
    </message>
    <message>
        <source>进阶修改②-可修改伤害速度等</source>
        <translation>Advanced ②: damage, speed…</translation>
    </message>
    <message>
        <source>坦克单位属性修改</source>
        <translation>Tank attributes</translation>
    </message>
    <message>
        <source>进阶修改③-可修改炮台</source>
        <translation>Advanced ③: turret heads</translation>
    </message>
    <message>
        <source>炮塔炮头修改</source>
        <translation>Turret heads</translation>
    </message>
    <message>
        <source>进阶修改④-运兵飞船单位修改</source>
        <translation>Advanced ④: troop ship</translation>
    </message>
    <message>
        <source>运兵单位修改</source>
        <translation>Troop units</translation>
    </message>
    <message>
        <source>炮塔炮头修改：数据由 Torvane 社区的做图玩家整理并实测，特此致谢！</source>
        <translation>Turret heads: data gathered and tested by the map makers of the Torvane community. Many thanks!</translation>
    </message>
    <message>
        <source>战争狂人（蓝警2）暂时没有单位属性修改，坦克单位属性只能在蓝警1（原版）中修改。</source>
        <translation>War Maniac (SoW 2) has no unit attribute editor yet; tank attributes can only be changed in SoW 1 (base edition).</translation>
    </message>
    <message>
        <source>作者</source>
        <translation>Author</translation>
    </message>
</context>
<context>
    <name>torvane::AdvancedMenuArt</name>
    <message>
        <source>蓝警1 原版</source>
        <translation>SoW 1 base</translation>
    </message>
    <message>
        <source>蓝警2 战争狂人</source>
        <translation>SoW 2 War Maniac</translation>
    </message>
    <message>
        <source>TORVANE · 进阶修改</source>
        <translation>TORVANE · ADVANCED</translation>
    </message>
</context>
<context>
    <name>torvane::CodeBoxes</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>以下数值超出范围，没有写入游戏：
</source>
        <translation>These values are out of range and were not written to the game:
</translation>
    </message>
</context>
<context>
    <name>torvane::CoordinateLocator</name>
    <message>
        <source>蓝警坐标定位器</source>
        <translation>SoW coordinate locator</translation>
    </message>
    <message>
        <source>作者</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>16进制X轴</source>
        <translation>Hex X</translation>
    </message>
    <message>
        <source>16进制Y轴</source>
        <translation>Hex Y</translation>
    </message>
    <message>
        <source>10进制X轴</source>
        <translation>Dec. X</translation>
    </message>
    <message>
        <source>10进制Y轴</source>
        <translation>Dec. Y</translation>
    </message>
    <message>
        <source>读取蓝警1坐标</source>
        <translation>Read SoW 1</translation>
    </message>
    <message>
        <source>读取蓝警2坐标</source>
        <translation>Read SoW 2</translation>
    </message>
    <message>
        <source>连续读取</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>连续读取蓝警1坐标</source>
        <translation>Keep reading 1</translation>
    </message>
    <message>
        <source>连续读取蓝警2坐标</source>
        <translation>Keep reading 2</translation>
    </message>
</context>
<context>
    <name>torvane::EditorArt</name>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>01  轻型防空设施</source>
        <translation>01  Light AA</translation>
    </message>
    <message>
        <source>02  中型防空设施</source>
        <translation>02  Medium AA</translation>
    </message>
    <message>
        <source>03  重型防空设施</source>
        <translation>03  Heavy AA</translation>
    </message>
    <message>
        <source>04  轻型炮兵</source>
        <translation>04  Light artillery</translation>
    </message>
    <message>
        <source>05  中型炮兵</source>
        <translation>05  Med. artillery</translation>
    </message>
    <message>
        <source>06  重型炮兵</source>
        <translation>06  Heavy artillery</translation>
    </message>
    <message>
        <source>07  轻型装甲坦克</source>
        <translation>07  Light armour</translation>
    </message>
    <message>
        <source>08  中型装甲坦克</source>
        <translation>08  Med. armour</translation>
    </message>
    <message>
        <source>09  重型装甲坦克</source>
        <translation>09  Heavy armour</translation>
    </message>
    <message>
        <source>10  轻型喷火器</source>
        <translation>10  Light flamer</translation>
    </message>
    <message>
        <source>11  中型喷火器</source>
        <translation>11  Med. flamer</translation>
    </message>
    <message>
        <source>12  重型喷火器</source>
        <translation>12  Heavy flamer</translation>
    </message>
    <message>
        <source>13  轻型特派坦克</source>
        <translation>13  Light special</translation>
    </message>
    <message>
        <source>14  中型特派坦克</source>
        <translation>14  Med. special</translation>
    </message>
    <message>
        <source>15  重型特派坦克</source>
        <translation>15  Heavy special</translation>
    </message>
    <message>
        <source>25  科迪亚克</source>
        <translation>25  Kodiak</translation>
    </message>
    <message>
        <source>26  空对空复仇者</source>
        <translation>26  AA Avenger</translation>
    </message>
    <message>
        <source>27  美洲狮</source>
        <translation>27  Puma</translation>
    </message>
    <message>
        <source>28  格林机关炮</source>
        <translation>28  Gatling gun</translation>
    </message>
    <message>
        <source>29  阿基里斯</source>
        <translation>29  Achilles</translation>
    </message>
    <message>
        <source>30  罗根炸弹</source>
        <translation>30  Logan bomb</translation>
    </message>
    <message>
        <source>防空</source>
        <translation>Anti-air</translation>
    </message>
    <message>
        <source>炮兵</source>
        <translation>Artillery</translation>
    </message>
    <message>
        <source>装甲</source>
        <translation>Armour</translation>
    </message>
    <message>
        <source>喷火</source>
        <translation>Flame</translation>
    </message>
    <message>
        <source>特派</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>轻型</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>中型</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>重型</source>
        <translation>Heavy</translation>
    </message>
    <message>
        <source>坦克代码</source>
        <translation>Tank codes</translation>
    </message>
    <message>
        <source>特殊单位</source>
        <translation>Special units</translation>
    </message>
    <message>
        <source>飞碟 40</source>
        <translation>UFO 40</translation>
    </message>
    <message>
        <source>科迪亚克 41</source>
        <translation>Kodiak 41</translation>
    </message>
    <message>
        <source>空对空 42</source>
        <translation>AA 42</translation>
    </message>
    <message>
        <source>美洲狮 43</source>
        <translation>Puma 43</translation>
    </message>
    <message>
        <source>格林 44</source>
        <translation>Gatling 44</translation>
    </message>
    <message>
        <source>阿基里斯 45</source>
        <translation>Achilles 45</translation>
    </message>
    <message>
        <source>罗根炸蛋 46</source>
        <translation>Logan 46</translation>
    </message>
</context>
<context>
    <name>torvane::FireTypeEditor</name>
    <message>
        <source>进阶修改Beta2.0 攻击类型修改 To 蓝警1</source>
        <translation>Advanced Beta2.0 fire types for SoW 1</translation>
    </message>
    <message>
        <source>进阶修改Beta2.0 - 攻击类型修改 To 战争狂人</source>
        <translation>Advanced Beta2.0 - fire types for War Maniac</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>论坛</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>进阶修改2</source>
        <translation>Adv. 2</translation>
    </message>
    <message>
        <source>反馈</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>开火类型修改 · 蓝警1</source>
        <translation>Fire types · SoW 1</translation>
    </message>
    <message>
        <source>开火类型修改 · 战争狂人</source>
        <translation>Fire types · War Maniac</translation>
    </message>
    <message>
        <source>代码 1～35，按“显示”查看代码表</source>
        <translation>Codes 1–35; &quot;Show&quot; lists them</translation>
    </message>
    <message>
        <source>读取 → 填写代码 → 修改，效果在游戏中展示</source>
        <translation>Read → enter codes → Apply; see it in the game</translation>
    </message>
    <message>
        <source>开火类型修改</source>
        <translation>Fire types</translation>
    </message>
    <message>
        <source>如果数字超过35一律出现程序错误、修改后会在游戏中展示。</source>
        <translation>Any number above 35 makes the game fail; changes show in the game.</translation>
    </message>
    <message>
        <source>注意&amp;问题</source>
        <translation>Note &amp; issues</translation>
    </message>
    <message>
        <source>蓝色为无攻击效果、绿色为有攻击效果、红色为容易弹错误。以上修改只供娱乐、只用参考研究。</source>
        <translation>Blue: no attack effect; green: attack effect; red: prone to errors. For fun and study only.</translation>
    </message>
</context>
<context>
    <name>torvane::GameSettingsEditor</name>
    <message>
        <source>选择要打开的cfg文件！</source>
        <translation>Choose the cfg file to open!</translation>
    </message>
    <message>
        <source>cfg文件(*.cfg)</source>
        <translation>cfg files (*.cfg)</translation>
    </message>
    <message>
        <source>分辨率及游戏设置编辑器</source>
        <translation>Resolution and game settings editor</translation>
    </message>
    <message>
        <source>注意~此功能将改变游戏设置数据~请注意备份~</source>
        <translation>Note: this changes the game settings. Keep a backup!</translation>
    </message>
    <message>
        <source>游戏设置编辑器</source>
        <translation>Game settings editor</translation>
    </message>
    <message>
        <source>游戏设置</source>
        <translation>Game settings</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>分辨率（宽）</source>
        <translation>Resolution (width)</translation>
    </message>
    <message>
        <source>分辨率（高）</source>
        <translation>Resolution (height)</translation>
    </message>
    <message>
        <source>阴影0-5</source>
        <translation>Shade 0-5</translation>
    </message>
    <message>
        <source>鼠标1-10</source>
        <translation>Mouse 1-10</translation>
    </message>
    <message>
        <source>热键1-10</source>
        <translation>Keys 1-10</translation>
    </message>
    <message>
        <source>音乐大小</source>
        <translation>Music vol.</translation>
    </message>
    <message>
        <source>音效大小</source>
        <translation>Sound vol.</translation>
    </message>
    <message>
        <source>FX大小</source>
        <translation>FX vol.</translation>
    </message>
    <message>
        <source>缩略地图</source>
        <translation>Minimap</translation>
    </message>
    <message>
        <source>画面抖动</source>
        <translation>Screen shake</translation>
    </message>
    <message>
        <source>HW CURSOR(不建议开启)</source>
        <translation>HW CURSOR(not advised)</translation>
    </message>
    <message>
        <source>VBlank   (不建议开启)</source>
        <translation>VBlank   (not advised)</translation>
    </message>
    <message>
        <source>FX开关</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>音效开关</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>音乐开关</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>打开cfg文件</source>
        <translation>Open cfg file</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>先打开一个cfg文件</source>
        <translation>Open a cfg file first</translation>
    </message>
    <message>
        <source>Torvane 项目 · 游戏设置编辑器 · 免费软件，仅供学习交流</source>
        <translation>Torvane · game settings editor · free software, for learning and sharing</translation>
    </message>
    <message>
        <source>开启此设置容易造成游戏卡顿或者白屏，建议关闭</source>
        <translation>This setting often makes the game stutter or go white; better leave it off</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>这个文件太短，没有这一项</source>
        <translation>This file is too short to hold this setting</translation>
    </message>
    <message>
        <source>“%1”只能填写 0 到 %2 之间的整数，请改正后再保存。文件未被修改。</source>
        <translation>&quot;%1&quot; takes a whole number from 0 to %2; correct it and save again. The file was not changed.</translation>
    </message>
    <message>
        <source>保存完毕！</source>
        <translation>Saved!</translation>
    </message>
</context>
<context>
    <name>torvane::LocatorAbout</name>
    <message>
        <source>关于 蓝警坐标定位器</source>
        <translation>About the SoW coordinate locator</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;蓝警坐标定位器&lt;/b&gt;&lt;br&gt;Torvane 开源修改器的一部分&lt;/p&gt;&lt;p&gt;显示游戏画面当前所在的地图坐标，方便做图时把位置填进地图编辑器。&lt;/p&gt;&lt;p&gt;用法：先启动游戏，按游戏的版本点“读取蓝警1坐标”或“读取蓝警2坐标”；勾选“连续读取”后坐标随画面移动实时刷新。&lt;/p&gt;&lt;p&gt;版本无法自动识别，读错版本时显示的数字没有意义。&lt;/p&gt;&lt;p&gt;感谢参与测试的做图玩家。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;SoW coordinate locator&lt;/b&gt;&lt;br&gt;Part of the Torvane open-source trainer&lt;/p&gt;&lt;p&gt;Shows the map coordinates of the game&apos;s view, so map makers can copy a place into the map editor.&lt;/p&gt;&lt;p&gt;Use: start the game, then click &quot;Read SoW 1&quot; or &quot;Read SoW 2&quot; for your edition; tick &quot;Continuous&quot; and the coordinates follow the view as it moves.&lt;/p&gt;&lt;p&gt;The edition cannot be told automatically: read with the wrong edition, the numbers mean nothing.&lt;/p&gt;&lt;p&gt;Thanks to the map makers who tested it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>torvane::LocatorBanner</name>
    <message>
        <source>坐标定位器</source>
        <translation>Coordinate locator</translation>
    </message>
    <message>
        <source>TORVANE · 蓝警1 / 蓝警2</source>
        <translation>TORVANE · SoW 1 / SoW 2</translation>
    </message>
</context>
<context>
    <name>torvane::LockFeature</name>
    <message>
        <source>只能填写 -2147483648 到 2147483647 之间的数字；现在的内容不会写入游戏。</source>
        <translation>Only numbers from -2147483648 to 2147483647; the present text is not written to the game.</translation>
    </message>
</context>
<context>
    <name>torvane::MapRecordEditor</name>
    <message>
        <source>单位建筑编辑 - Torvane</source>
        <translation>Units and buildings - Torvane</translation>
    </message>
    <message>
        <source>打开Edt文件</source>
        <translation>Open Edt file</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>建筑</source>
        <translation>Bldgs</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>隐藏代码说明</source>
        <translation>Hide codes</translation>
    </message>
    <message>
        <source>点击 打开Edt文件 打开要修改的文件！</source>
        <translation>Click Open Edt file to open the map to edit!</translation>
    </message>
    <message>
        <source>选择要打开的edt或者net文件！</source>
        <translation>Choose the edt or net file to open!</translation>
    </message>
    <message>
        <source>edt,net文件(*.edt *.net)</source>
        <translation>edt, net files (*.edt *.net)</translation>
    </message>
    <message>
        <source>错误！文件没找到！</source>
        <translation>Error! File not found!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>有 %1 条记录的代码或所属无法保存（列表中显示为“(未知)”），保存时会被丢掉。
仍要保存吗？</source>
        <translation>%1 records have a code or owner that cannot be saved (shown as &quot;(unknown)&quot; in the list); the save leaves them out.
Save anyway?</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存完毕！</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>显示代码说明</source>
        <translation>Show codes</translation>
    </message>
    <message>
        <source>建筑|基地|轻车厂|中车厂|重车厂|雷达|金钱生成|太阳能收集|风力加速|机械工厂     | 100|  101 |  102 |  103 | 104|   105  |   106    |   107  |  108  |</source>
        <translation>Buildings|Base|Light factory|Med. factory|Heavy factory|Radar|Money|Solar|Wind boost|Robot factory| 100| 101| 102| 103| 104| 105| 106| 107| 108|</translation>
    </message>
    <message>
        <source>炮塔代码:防护大炮25;防空炮塔26;离子炮塔27;莱德风暴28;集束炮塔29.</source>
        <translation>Turret codes: defence cannon 25; anti-air 26; ion cannon 27; Ryder storm 28; cluster cannon 29.</translation>
    </message>
    <message>
        <source>建筑单位因素:金币流入16 17 18;研究指数19 20 21;风力加速指数22 23 24</source>
        <translation>Building factors: money inflow 16 17 18; research 19 20 21; wind boost 22 23 24</translation>
    </message>
    <message>
        <source>雷达单位因素:轰炸机30;运兵船31;战斗机32;连环轰炸机33;星体炸弹34.</source>
        <translation>Radar factors: bomber 30; troop ship 31; fighter 32; carpet bomber 33; meteor bomb 34.</translation>
    </message>
    <message>
        <source>坦克代码|防空坦克|炮兵坦克|装甲坦克|喷火坦克|特派坦克|                            |01 02 03|04 05 06|07 08 09|10 11 12|13 14 15|</source>
        <translation>Tank codes|Anti-air|Artillery|Armour|Flame|Special|                            |01 02 03|04 05 06|07 08 09|10 11 12|13 14 15|</translation>
    </message>
    <message>
        <source>特殊单位|飞碟|科迪亚克|空对空复仇者|美洲狮|格林机关炮|阿基里斯|罗根炸弹|          |40  |   41   |     42     |  43  |    44    |   45   |   46   |</source>
        <translation>Special units|UFO|Kodiak|AA Avenger|Puma|Gatling gun|Achilles|Logan bomb|          |40  |   41   |     42     |  43  |    44    |   45   |   46   |</translation>
    </message>
</context>
<context>
    <name>torvane::MapSettingsEditor</name>
    <message>
        <source>选择要打开的edt或者net文件！</source>
        <translation>Choose the edt or net file to open!</translation>
    </message>
    <message>
        <source>edt,net文件(*.edt *.net)</source>
        <translation>edt, net files (*.edt *.net)</translation>
    </message>
    <message>
        <source>修改器测试版</source>
        <translation>Trainer test version</translation>
    </message>
    <message>
        <source>注意~此功能将改变地图数据~请注意备份~</source>
        <translation>Note: this changes the map. Keep a backup!</translation>
    </message>
    <message>
        <source>地图关卡设置</source>
        <translation>Mission settings</translation>
    </message>
    <message>
        <source>金钱、研究指数</source>
        <translation>Money, research</translation>
    </message>
    <message>
        <source>金钱：</source>
        <translation>Money:</translation>
    </message>
    <message>
        <source>研究指数：</source>
        <translation>Research:</translation>
    </message>
    <message>
        <source>飞碟</source>
        <translation>UFO</translation>
    </message>
    <message>
        <source>可否生产：</source>
        <translation>Buildable:</translation>
    </message>
    <message>
        <source>攻击力：</source>
        <translation>Attack:</translation>
    </message>
    <message>
        <source>可以生产</source>
        <translation>Buildable</translation>
    </message>
    <message>
        <source>时间限制</source>
        <translation>Time limit</translation>
    </message>
    <message>
        <source>分钟</source>
        <translation>min</translation>
    </message>
    <message>
        <source>任务完成</source>
        <translation>Accomplished</translation>
    </message>
    <message>
        <source>任务失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>援军到达(如果有的话)</source>
        <translation>Reinforcements (if any)</translation>
    </message>
    <message>
        <source>空军数量</source>
        <translation>Air supports</translation>
    </message>
    <message>
        <source>轰炸机：</source>
        <translation>Bombers:</translation>
    </message>
    <message>
        <source>星体炸弹：</source>
        <translation>Meteor bombs:</translation>
    </message>
    <message>
        <source>运兵船：</source>
        <translation>Troop ships:</translation>
    </message>
    <message>
        <source>连环轰炸机：</source>
        <translation>Carpet bmb.:</translation>
    </message>
    <message>
        <source>战斗机：</source>
        <translation>Fighters:</translation>
    </message>
    <message>
        <source>炮塔限制</source>
        <translation>Turret limits</translation>
    </message>
    <message>
        <source>防护大炮</source>
        <translation>Defence</translation>
    </message>
    <message>
        <source>防空设施</source>
        <translation>Anti-air</translation>
    </message>
    <message>
        <source>离子炮塔</source>
        <translation>Ion cannon</translation>
    </message>
    <message>
        <source>莱德风暴</source>
        <translation>Ryder storm</translation>
    </message>
    <message>
        <source>集束炮塔</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>打开Edt文件</source>
        <translation>Open Edt file</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>本修改器作者</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>地图关卡设置编辑器
Torvane 项目开发组编写，随 Torvane 一同发布。</source>
        <translation>Map mission settings editor
Written by the Torvane developers, shipped with Torvane.</translation>
    </message>
    <message>
        <source>作者</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>保存完毕！</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>玩家</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>torvane::RecordPage</name>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除(Del)</source>
        <translation>Delete(Del)</translation>
    </message>
    <message>
        <source>坐标定位</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source> 辅助功能</source>
        <translation> Tools</translation>
    </message>
    <message>
        <source>恢复(Del)</source>
        <translation>Restore(Del)</translation>
    </message>
</context>
<context>
    <name>torvane::SideSwapWindow</name>
    <message>
        <source>敌我置换工具V2.0</source>
        <translation>Side swap tool V2.0</translation>
    </message>
    <message>
        <source>敌我置换/蓝绿对调</source>
        <translation>Swap sides / blue and green</translation>
    </message>
    <message>
        <source>注意~此功能将改变地图数据~请注意备份</source>
        <translation>Note: this changes the map. Keep a backup</translation>
    </message>
    <message>
        <source>注意~此功能将改变地图数据~请注意备份~</source>
        <translation>Note: this changes the map. Keep a backup!</translation>
    </message>
    <message>
        <source>请选择要转换的EDT文件！请注意备份！</source>
        <translation>Choose the EDT file to swap! Keep a backup!</translation>
    </message>
    <message>
        <source>完成转换！可选择下一个转换文件！</source>
        <translation>Swapped! Choose the next file to swap!</translation>
    </message>
</context>
<context>
    <name>torvane::SplashWindow</name>
    <message>
        <source>SkinSharp 皮肤测试</source>
        <translation>SkinSharp skin test</translation>
    </message>
    <message>
        <source>                               载入中.............请稍等...........</source>
        <translation>                               Loading.............please wait...........</translation>
    </message>
    <message>
        <source>选择皮肤</source>
        <translation>Choose skin</translation>
    </message>
    <message>
        <source>透明边框</source>
        <translation>Glass frame</translation>
    </message>
    <message>
        <source>取消透明</source>
        <translation>No glass</translation>
    </message>
    <message>
        <source>主窗口 %1 没有登记或没有建成。</source>
        <translation>The main window %1 is not registered or was not built.</translation>
    </message>
    <message>
        <source>建立主窗口时出现未知错误。</source>
        <translation>An unknown error occurred while building the main window.</translation>
    </message>
    <message>
        <source>无法打开主窗口，程序将退出。

</source>
        <translation>Cannot open the main window; the program ends.

</translation>
    </message>
    <message>
        <source>选择皮肤...</source>
        <translation>Choose skin...</translation>
    </message>
    <message>
        <source>蓝色警戒双版本 · 原版 / 战争狂人</source>
        <translation>State of War · base edition / War Maniac</translation>
    </message>
</context>
<context>
    <name>torvane::StatusLine</name>
    <message>
        <source>本程序会直接保存，请注意备份！</source>
        <translation>Saves straight to the file: keep backups!</translation>
    </message>
</context>
<context>
    <name>torvane::TrainerArt</name>
    <message>
        <source>蓝色警戒 · 双版本修改器 V</source>
        <translation>State of War · two-edition trainer V</translation>
    </message>
</context>
<context>
    <name>torvane::TrainerWindow</name>
    <message>
        <source>蓝色警戒双版本TorvaneV</source>
        <translation>State of War Torvane V</translation>
    </message>
    <message>
        <source>联系我们</source>
        <translation>Contact us</translation>
    </message>
    <message>
        <source>蓝色警戒1：原版</source>
        <translation>SoW 1: base</translation>
    </message>
    <message>
        <source>蓝色警戒1：战争狂人</source>
        <translation>SoW 1: War Maniac</translation>
    </message>
    <message>
        <source>游戏状态：</source>
        <translation>Game:</translation>
    </message>
    <message>
        <source>没有启动游戏</source>
        <translation>Not running</translation>
    </message>
    <message>
        <source>联系我</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>二代地图编辑器</source>
        <translation>Map editor 2</translation>
    </message>
    <message>
        <source>敌我置换</source>
        <translation>Swap sides</translation>
    </message>
    <message>
        <source>注意~敌我置换会直接改写所选的地图文件~请先备份~</source>
        <translation>Note: swapping sides rewrites the chosen map file directly. Back it up first!</translation>
    </message>
    <message>
        <source>地图关卡设置</source>
        <translation>Mission settings</translation>
    </message>
    <message>
        <source>  游戏设置    (分辨率设置)</source>
        <translation>  Game settings</translation>
    </message>
    <message>
        <source>蓝警1进阶修改</source>
        <translation>SoW 1 advanced</translation>
    </message>
    <message>
        <source>蓝警2进阶修改（未完成）</source>
        <translation>SoW 2 adv. (beta)</translation>
    </message>
    <message>
        <source>本功能区为测试版本，如出现数据丢失，与本人(作者)无关！</source>
        <translation>This part is a test version: the author is not liable for lost data!</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>地图定位器</source>
        <translation>Map locator</translation>
    </message>
    <message>
        <source>退 出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Torvane 开源修改器 · 感谢参与测试的玩家</source>
        <translation>Torvane open-source trainer · thanks to every tester</translation>
    </message>
    <message>
        <source>&lt;b&gt;Torvane 项目&lt;/b&gt;&lt;br&gt;更新 · 说明 · 反馈</source>
        <translation>&lt;b&gt;Torvane project&lt;/b&gt;&lt;br&gt;updates · help · news</translation>
    </message>
    <message>
        <source>修改器目前版本：V</source>
        <translation>Trainer version: V</translation>
    </message>
    <message>
        <source>获取最新版本</source>
        <translation>Latest version</translation>
    </message>
    <message>
        <source>先选择游戏对应的版本，然后开启游戏，之后就可以切出来修改了！</source>
        <translation>Choose the edition of your game first, then start the game; then switch back here to change values!</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>说 明</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>已经启动游戏</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>热键</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>设置热键（也可右键单击一个锁定或按钮）
右键单击此处：全部锁定关闭</source>
        <translation>Set hotkeys (or right-click a lock or a button)
Right-click here: all locks off</translation>
    </message>
</context>
<context>
    <name>torvane::TroopShipEditor</name>
    <message>
        <source>进阶修改器Beta2.0 运兵飞船修改 To 蓝警1</source>
        <translation>Advanced Beta2.0 troop ship for SoW 1</translation>
    </message>
    <message>
        <source>进阶修改器Beta2.0 运兵飞船修改 To 战争狂人</source>
        <translation>Advanced Beta2.0 troop ship for War Maniac</translation>
    </message>
    <message>
        <source>运兵飞船修改</source>
        <translation>Troop ship</translation>
    </message>
    <message>
        <source>运兵飞船带来的十九个单位，两个版本相同</source>
        <translation>The nineteen units the troop ship brings, alike in both editions</translation>
    </message>
    <message>
        <source>运兵修改</source>
        <translation>Set troops</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>torvane::TurretHeadEditor</name>
    <message>
        <source>进阶修改器Beta2.0 炮塔炮台进阶修改 To 蓝警1</source>
        <translation>Advanced Beta2.0 turret heads for SoW 1</translation>
    </message>
    <message>
        <source>进阶修改Beta2.0 -炮台修改 To 战争狂人</source>
        <translation>Advanced Beta2.0 - turret heads for War Maniac</translation>
    </message>
    <message>
        <source>如果修改后游戏里面弹出错误~直接按住回车键即可！</source>
        <translation>If the game shows an error after a change, just hold down Enter!</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>炮塔炮台修改 · 战争狂人</source>
        <translation>Turret heads · War Maniac</translation>
    </message>
    <message>
        <source>五种炮塔的炮台代码，原版为 109～113</source>
        <translation>Head codes of the five turrets; originally 109–113</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>作者</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>炮塔炮头修改：Torvane 开源项目的贡献者编写，感谢每一位参与测试的玩家！</source>
        <translation>Turret heads: written by the Torvane project&apos;s contributors. Thanks to every player who tested it!</translation>
    </message>
    <message>
        <source>炮塔炮台修改 · 蓝警1</source>
        <translation>Turret heads · SoW 1</translation>
    </message>
</context>
<context>
    <name>torvane::UnitAttributeEditor</name>
    <message>
        <source>进阶修改Bete2.0 - 单位修改独立版 To 蓝警1</source>
        <translation>Advanced Bete2.0 - unit editor for SoW 1</translation>
    </message>
    <message>
        <source>单位  </source>
        <translation>Unit  </translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>其他修改</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>全部还原</source>
        <translation>Restore all</translation>
    </message>
    <message>
        <source>单位一键还原</source>
        <translation>Reset units</translation>
    </message>
    <message>
        <source>关于&amp;&amp;说明</source>
        <translation>About &amp;&amp; help</translation>
    </message>
    <message>
        <source>本窗口为测试版本，使用中发现错误请反馈给作者。</source>
        <translation>This window is a test version; please report errors to the author.</translation>
    </message>
    <message>
        <source>大部分数据修改都限制在-231-231之间.</source>
        <translation>Most values are limited to -231..231.</translation>
    </message>
    <message>
        <source>如(攻击、速度、射程，阿基里斯的攻击例外)</source>
        <translation>(attack, speed, range; except the Achilles&apos; attack)</translation>
    </message>
    <message>
        <source>血量最多也就65535。</source>
        <translation>HP goes up to 65535 at most.</translation>
    </message>
    <message>
        <source>其他显示缺省的都是没找到或者是没有的数据.所以用缺省代替位置。</source>
        <translation>Boxes showing n/a hold data not found or not there.</translation>
    </message>
    <message>
        <source>注意：过多的修改会使程序错误！娱乐为主~请慎用！</source>
        <translation>Note: too many changes crash the game! For fun only; use with care!</translation>
    </message>
    <message>
        <source>模块合作：Torvane 项目组
数据整理：参与测试的玩家</source>
        <translation>Module: the Torvane team
Data: the players who tested it</translation>
    </message>
    <message>
        <source>Torvane 项目欢迎玩家参与测试：找出单位数据、报告错误、整理说明。有意者请在项目主页留言。</source>
        <translation>The Torvane project welcomes testers: find unit data, report errors, write help. Leave a note on the project page.</translation>
    </message>
    <message>
        <source>招募</source>
        <translation>Recruiting</translation>
    </message>
    <message>
        <source>空中支援按键锁</source>
        <translation>Air support key lock</translation>
    </message>
    <message>
        <source>%1 %2：%3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>以下数值超出范围，没有写入游戏：
</source>
        <translation>These values are out of range and were not written to the game:
</translation>
    </message>
    <message>
        <source>血量</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>攻击</source>
        <translation>Atk</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Spd</translation>
    </message>
    <message>
        <source>射程</source>
        <translation>Rng</translation>
    </message>
    <message>
        <source>Torvane 主页</source>
        <translation>Torvane home</translation>
    </message>
    <message>
        <source>单位修改说明</source>
        <translation>Unit editing help</translation>
    </message>
    <message>
        <source>玩家交流区</source>
        <translation>Player forum</translation>
    </message>
    <message>
        <source>地图制作交流</source>
        <translation>Map making</translation>
    </message>
    <message>
        <source>问题反馈</source>
        <translation>Report a problem</translation>
    </message>
    <message>
        <source>招募测试员</source>
        <translation>Testers wanted</translation>
    </message>
    <message>
        <source>%1读取</source>
        <translation>%1 ↓</translation>
    </message>
    <message>
        <source>%1修改</source>
        <translation>%1 ↑</translation>
    </message>
</context>
</TS>
