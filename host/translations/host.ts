<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>KvGUI::KvCustomDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KvGUI::KvMessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KvGUI::KvSearchEdit</name>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>KvGUI::KvWaitDialog</name>
    <message>
        <source>Please wait</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Working…</translation>
    </message>
</context>
<context>
    <name>KvGUI::RangePopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The clocks skip this time.</source>
        <translation>This time does not exist, because the clocks change.</translation>
    </message>
    <message>
        <source>The start is later than the end.</source>
        <translation>The start is later than the end.</translation>
    </message>
    <message>
        <source>The range is limited to %1 days.</source>
        <translation>The range is limited to %1 days.</translation>
    </message>
</context>
<context>
    <name>KvGUI::TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Plumwick::QoAddGroup</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save and Add Another</source>
        <translation>Save and Add Another</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>QPageComponent</name>
    <message>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Per page</source>
        <translation>Per page</translation>
    </message>
    <message>
        <source>Total: %L1</source>
        <translation>Total: %L1</translation>
    </message>
</context>
<context>
    <name>StandIn::SetUp</name>
    <message>
        <source>Setting up the site &quot;%1&quot;</source>
        <translation>Setting up the site &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>StandIn::Store</name>
    <message>
        <source>The disk of the data folder %1 is full: no change can be stored until it has room again.</source>
        <translation>The disk of the data folder %1 is full: no change can be stored until it has room again.</translation>
    </message>
    <message>
        <source>The store in %1 may be read but not written: no change can be stored until its user may write it.</source>
        <translation>The store in %1 may be read but not written: no change can be stored until its user may write it.</translation>
    </message>
</context>
<context>
    <name>VornModel::GroupTreeModel</name>
    <message>
        <source>%1 (offline)</source>
        <translation>%1 (offline)</translation>
    </message>
</context>
</TS>
