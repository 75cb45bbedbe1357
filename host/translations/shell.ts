<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ACSTableOperateItemWidget</name>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Download again</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Move down</translation>
    </message>
</context>
<context>
    <name>AcsComboBoxTreeCtrl</name>
    <message>
        <source>Select Door</source>
        <translation>Select a door</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Select a controller</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Modify</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Notice</translation>
    </message>
</context>
</TS>
