<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AntiPassBackEditWidget</name>
    <message>
        <source>Controller:</source>
        <translation>Controller:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>Time template:</translation>
    </message>
    <message>
        <source>ResetTime:</source>
        <translation>Reset time (min):</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>Anti-pass back door group</source>
        <translation>Reader groups</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Add Open Door Route</source>
        <translation>Add Anti-passback Rule</translation>
    </message>
    <message>
        <source>In Group</source>
        <translation>In Group</translation>
    </message>
    <message>
        <source>Out Group</source>
        <translation>Out Group</translation>
    </message>
    <message>
        <source>Edit Open Door Route</source>
        <translation>Edit Anti-passback Rule</translation>
    </message>
    <message>
        <source>Please add timezone first!</source>
        <translation>Add a time template first.</translation>
    </message>
    <message>
        <source>Please select a timezone!</source>
        <translation>Choose a time template.</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>Choose a controller.</translation>
    </message>
    <message>
        <source>Antipass name can&apos;t be null</source>
        <translation>Enter a name for the rule.</translation>
    </message>
    <message>
        <source>Antipass name can&apos;t be repeat</source>
        <translation>Another anti-passback rule has this name.</translation>
    </message>
    <message>
        <source>You must select two group at least!</source>
        <translation>Put at least one reader into the in group and one into the out group.</translation>
    </message>
    <message>
        <source>The max timezone count of one device is 128!</source>
        <translation>This controller already holds 128 time templates and cannot take another.</translation>
    </message>
    <message>
        <source>The device has much more antipass!</source>
        <translation>This controller cannot take another anti-passback rule.</translation>
    </message>
    <message>
        <source>%1 has three anti-passback rules, as many as it takes.</source>
        <translation>%1 has three anti-passback rules, as many as it takes.</translation>
    </message>
    <message>
        <source>%1 has an anti-passback rule already, and takes one.</source>
        <translation>%1 has an anti-passback rule already, and takes one.</translation>
    </message>
    <message>
        <source>Choose a controller first.</source>
        <translation>Choose a controller first.</translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <translation>%1 is offline.</translation>
    </message>
    <message>
        <source>Saving the anti-passback rule %1 on %2...</source>
        <translation>Saving the anti-passback rule %1 on %2…</translation>
    </message>
</context>
<context>
    <name>AntiPassBackListWidget</name>
    <message>
        <source>Device Name</source>
        <translation>Controller Name</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>Rule Name</translation>
    </message>
    <message>
        <source>Time Template</source>
        <translation>Time Template</translation>
    </message>
    <message>
        <source>Reset Time(min)</source>
        <translation>Reset Time (min)</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>AntiPassBack</source>
        <translation>Anti-passback</translation>
    </message>
    <message>
        <source>AntiPassBack Explanation</source>
        <translation>Whoever enters through a reader of the in group must leave through a reader of the out group before entering again. The restriction ends after the reset time.</translation>
    </message>
    <message>
        <source>The controller is offline</source>
        <translation>The controller is offline. The rule was not saved.</translation>
    </message>
    <message>
        <source>Antipass save failure!</source>
        <translation>The anti-passback rule could not be saved.</translation>
    </message>
    <message>
        <source>Device offline,failed to change</source>
        <translation>The controller is offline. The rule was not changed.</translation>
    </message>
    <message>
        <source>Are you sure to delete this antipassback?</source>
        <translation>Delete this anti-passback rule?</translation>
    </message>
    <message>
        <source>Be true select one antipassback</source>
        <translation>Select at least one rule first.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected antipassback?</source>
        <translation>Delete the selected anti-passback rules?</translation>
    </message>
    <message>
        <source>Device offline,failed to delete</source>
        <translation>The controller is offline. The rule was not deleted.</translation>
    </message>
    <message>
        <source>Failed to Delete</source>
        <translation>The rule could not be deleted.</translation>
    </message>
    <message>
        <source>No AntiPass</source>
        <translation>No anti-passback</translation>
    </message>
    <message>
        <source>and</source>
        <translation>in, </translation>
    </message>
    <message>
        <source> AntiPass</source>
        <translation> out</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Reader </translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Not in force: a later change switched off the doors of %1.</source>
        <translation>Not in force: a later change switched off the doors of %1.</translation>
    </message>
    <message>
        <source>Not in force: %1 follows &quot;%2&quot;, saved after it.</source>
        <translation>Not in force: %1 follows &quot;%2&quot;, saved after it.</translation>
    </message>
    <message>
        <source>%1 (not in force)</source>
        <translation>%1 (not in force)</translation>
    </message>
    <message>
        <source>%1 (not in force: &quot;%2&quot; is)</source>
        <translation>%1 (not in force: &quot;%2&quot; is)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is switched on, but not in force: the change has switched off the doors of %2.</source>
        <translation>&quot;%1&quot; is switched on, but not in force: the change has switched off the doors of %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in force: %2 follows &quot;%3&quot; now.</source>
        <translation>&quot;%1&quot; is not in force: %2 follows &quot;%3&quot; now.</translation>
    </message>
    <message>
        <source>To make %2 follow &quot;%1&quot;, save it again or switch it off and on.</source>
        <translation>To make %2 follow &quot;%1&quot;, save it again or switch it off and on.</translation>
    </message>
    <message>
        <source>Deleting the anti-passback rule %1 on %2 (%3 of %4)...</source>
        <translation>Deleting the anti-passback rule %1 on %2 (%3 of %4)…</translation>
    </message>
    <message>
        <source>Deleting the anti-passback rule on %1...</source>
        <translation>Deleting the anti-passback rule on %1…</translation>
    </message>
</context>
<context>
    <name>AntiPassbackGraphicsWidget</name>
    <message>
        <source>%1 min reset</source>
        <translation>Resets after %1 min</translation>
    </message>
</context>
<context>
    <name>CAntiPassbackGroupCard</name>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>CAntiPassbackGroupSelectWidget</name>
    <message>
        <source>In Group</source>
        <translation>In Group</translation>
    </message>
    <message>
        <source>Out Group</source>
        <translation>Out Group</translation>
    </message>
</context>
<context>
    <name>CInterDoorLockGroupCard</name>
    <message>
        <source>InterDoorGroup</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>CInterDoorLockGroupSelectWidget</name>
    <message>
        <source>Please Select Group or new Group!</source>
        <translation>Add a group first.</translation>
    </message>
</context>
<context>
    <name>DeviceReaderTree</name>
    <message>
        <source>Reader</source>
        <translation>Reader </translation>
    </message>
</context>
<context>
    <name>DoorRulePage</name>
    <message>
        <source>Deleting the rule of the door %1 on %2 (%3 of %4)...</source>
        <translation>Deleting the rule of the door %1 on %2 (%3 of %4)…</translation>
    </message>
</context>
<context>
    <name>InterDoorLockEditWidget</name>
    <message>
        <source>Device:</source>
        <translation>Controller:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>TimeZone:</source>
        <translation>Time template:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source>Inter-door Lock List</source>
        <translation>Door groups</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>MultiDoor Add</source>
        <translation>Add Inter-door Lock Rule</translation>
    </message>
    <message>
        <source>MultiDoor Edit</source>
        <translation>Edit Inter-door Lock Rule</translation>
    </message>
    <message>
        <source>Please add timezone first!</source>
        <translation>Add a time template first.</translation>
    </message>
    <message>
        <source>The device has MultiDoorLock!</source>
        <translation>This controller already has an inter-door lock rule.</translation>
    </message>
    <message>
        <source>MultiDoorLock name can&apos;t be null</source>
        <translation>Enter a name for the rule.</translation>
    </message>
    <message>
        <source>MultiDoorLock name can&apos;t be repeat!</source>
        <translation>Another inter-door lock rule has this name.</translation>
    </message>
    <message>
        <source>You must select one group at least!</source>
        <translation>Add at least one group of doors.</translation>
    </message>
    <message>
        <source>You must two door for group!</source>
        <translation>Each group needs at least two doors.</translation>
    </message>
    <message>
        <source>MultiDoorLock save failure!</source>
        <translation>The inter-door lock rule could not be saved.</translation>
    </message>
    <message>
        <source>Saving the inter-door lock rule %1 on %2...</source>
        <translation>Saving the inter-door lock rule %1 on %2…</translation>
    </message>
</context>
<context>
    <name>InterDoorLockListView</name>
    <message>
        <source>Device Name</source>
        <translation>Controller Name</translation>
    </message>
    <message>
        <source>Rule Name</source>
        <translation>Rule Name</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
</context>
<context>
    <name>InterDoorLockListWidget</name>
    <message>
        <source>MultiDoorLock save failure!</source>
        <translation>The inter-door lock rule could not be saved.</translation>
    </message>
    <message>
        <source>Inter-door Lock</source>
        <translation>Inter-door Lock</translation>
    </message>
    <message>
        <source>Inter-door Lock Explanation</source>
        <translation>While one door of a group is open, the other doors of that group stay locked. A controller takes one rule, with one or two groups of its doors.</translation>
    </message>
    <message>
        <source>Are you sure to delete this MultiDoorLock?</source>
        <translation>Delete this inter-door lock rule?</translation>
    </message>
    <message>
        <source>Delete MultiDoor Failed.</source>
        <translation>The inter-door lock rule could not be deleted.</translation>
    </message>
    <message>
        <source>Be true select one MultiDoorLock</source>
        <translation>Select at least one rule first.</translation>
    </message>
    <message>
        <source>:Down Failure</source>
        <translation> did not take the change.</translation>
    </message>
    <message>
        <source>Down device data failure</source>
        <translation>A controller did not take the change.</translation>
    </message>
    <message>
        <source>Deleting the inter-door lock rule %1 on %2...</source>
        <translation>Deleting the inter-door lock rule %1 on %2…</translation>
    </message>
    <message numerus="yes">
        <source>Deleting %n inter-door lock rule(s) on %1...</source>
        <translation>
            <numerusform>Deleting %n inter-door lock rule on %1…</numerusform>
            <numerusform>Deleting %n inter-door lock rules on %1…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected MultiDoorLock?</source>
        <translation>Delete the selected inter-door lock rules?</translation>
    </message>
    <message>
        <source>and</source>
        <translation>and</translation>
    </message>
    <message>
        <source>Lock;</source>
        <translation> interlock;</translation>
    </message>
</context>
<context>
    <name>RuleListPageBase</name>
    <message>
        <source>What the rules of this tab do</source>
        <translation>What the rules of this tab do</translation>
    </message>
    <message>
        <source>Show the rules as cards</source>
        <translation>Show the rules as cards</translation>
    </message>
    <message>
        <source>Show the rules as a table</source>
        <translation>Show the rules as a table</translation>
    </message>
</context>
<context>
    <name>RulePages</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Reader count can not be more than %1!</source>
        <translation>A group holds at most %1 entries.</translation>
    </message>
    <message>
        <source>Group count can not be more than %1!</source>
        <translation>A rule has at most %1 groups.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Switch on</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Refer to Access Manual</source>
        <translation>See the controller&apos;s manual for details.</translation>
    </message>
    <message>
        <source>No rules yet. Add makes the first.</source>
        <translation>No rules yet. Add creates the first one.</translation>
    </message>
    <message>
        <source>No rule matches &quot;%1&quot;.</source>
        <translation>No rule matches &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Choose a controller first.</source>
        <translation>Choose a controller first.</translation>
    </message>
    <message>
        <source>Choose a controller, then add groups of its doors here.</source>
        <translation>Choose a controller, then add groups of its doors here.</translation>
    </message>
    <message>
        <source>Press Add to make a group, then tick in the tree what belongs in it.</source>
        <translation>Press Add to make a group, then tick in the tree what belongs in it.</translation>
    </message>
    <message numerus="yes">
        <source>A rule has %n group(s) at most.</source>
        <translation>
            <numerusform>A rule has %n group at most.</numerusform>
            <numerusform>A rule has %n groups at most.</numerusform>
        </translation>
    </message>
</context>
</TS>
