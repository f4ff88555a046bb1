<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Core</name>
    <message>
        <source>基地</source>
        <translation>Base</translation>
    </message>
</context>
<context>
    <name>Sample</name>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
