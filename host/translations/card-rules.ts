<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FirstCardUnlockGraphicsCard</name>
    <message>
        <source>KeepOpen</source>
        <translation>Keep Open</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>FirstCardUnlockListView</name>
    <message>
        <source>Device Name</source>
        <translation>Controller Name</translation>
    </message>
    <message>
        <source>FirstEnterDoor</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>FirstEnterTimeGroup</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>KeepOpen</source>
        <translation>Keep Open</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>FirstEnterEditWidget</name>
    <message>
        <source>Door:</source>
        <translation>Door:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>KeepOpen</source>
        <translation>Keep Open</translation>
    </message>
    <message>
        <source>FirstEnter Add</source>
        <translation>Add First-Card Rule</translation>
    </message>
    <message>
        <source>FirstEnter Edit</source>
        <translation>Edit First-Card Rule</translation>
    </message>
    <message>
        <source>Please select the door!</source>
        <translation>Choose a door.</translation>
    </message>
    <message>
        <source>The door has firstEnter!</source>
        <translation>This door already has a first-card rule.</translation>
    </message>
    <message>
        <source>Please add user!</source>
        <translation>Choose at least one person.</translation>
    </message>
    <message>
        <source>The max timezone count of one device is 128!</source>
        <translation>The controller has no room for this time template: it holds at most 128.</translation>
    </message>
    <message>
        <source>FirstEnter save failure!</source>
        <translation>The first-card rule could not be saved.</translation>
    </message>
    <message>
        <source>The first-card rule was saved, but its controller has not received it.</source>
        <translation>The first-card rule was saved, but its controller has not received it.</translation>
    </message>
    <message numerus="yes">
        <source>Choosing another door clears the %n person(s) chosen. Choose it all the same?</source>
        <translation>
            <numerusform>Choosing another door clears the %n person chosen. Choose it all the same?</numerusform>
            <numerusform>Choosing another door clears the %n persons chosen. Choose it all the same?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving the first-card rule of the door %1 on %2 and sending its %n person(s)...</source>
        <translation>
            <numerusform>Saving the first-card rule of the door %1 on %2 and sending its %n person…</numerusform>
            <numerusform>Saving the first-card rule of the door %1 on %2 and sending its %n persons…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstEnterListWidget</name>
    <message>
        <source>First Card Unlock</source>
        <translation>First-Card Unlock</translation>
    </message>
    <message>
        <source>First Card Unlock Explanation</source>
        <translation>During the period, nobody gets in before one of the rule&apos;s persons has swiped a card. The door then works as normal or stays open, according to the status.</translation>
    </message>
    <message>
        <source>Are you sure to delete this FirstEnter?</source>
        <translation>Delete this first-card rule?</translation>
    </message>
    <message>
        <source>Be true select one FirstEnter</source>
        <translation>Select at least one rule first.</translation>
    </message>
    <message>
        <source>Failed to Delete</source>
        <translation>The first-card rule could not be deleted.</translation>
    </message>
    <message>
        <source>Deleting the first-card rule of the door %1 on %2...</source>
        <translation>Deleting the first-card rule of the door %1 on %2…</translation>
    </message>
</context>
<context>
    <name>MultiCardUnlockEditWidget</name>
    <message>
        <source>Door:</source>
        <translation>Door:</translation>
    </message>
    <message>
        <source>User Group List</source>
        <translation>User Groups</translation>
    </message>
    <message>
        <source>Select(4)</source>
        <translation>Selected (0)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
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
        <source>UserGroupName</source>
        <translation>Group Name</translation>
    </message>
    <message>
        <source>UserCount</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>ValidCount</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>OpenType</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>FingerPrint</source>
        <translation>Fingerprint</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>The count of usergroup cannot be more than 4!</source>
        <translation>A rule can have at most 4 user groups.</translation>
    </message>
    <message>
        <source>The count of all group user cannot be more than 64!</source>
        <translation>The user groups of a rule can have at most 200 members together.</translation>
    </message>
    <message>
        <source>MultiCard Add</source>
        <translation>Add Multi-Card Rule</translation>
    </message>
    <message>
        <source>MultiCard Edit</source>
        <translation>Edit Multi-Card Rule</translation>
    </message>
    <message>
        <source>Please add usergroup first!</source>
        <translation>Add a user group first.</translation>
    </message>
    <message>
        <source>Reselect door ,will clear the selected usergroups?</source>
        <translation>Changing the door clears the selected user groups. Continue?</translation>
    </message>
    <message>
        <source>has no right persons:</source>
        <translation>These members have no right on the door:
</translation>
    </message>
    <message>
        <source>Are you sure to delete the usergroup?</source>
        <translation>Remove this user group from the rule?</translation>
    </message>
    <message>
        <source>Are you sure to clear usergroup?</source>
        <translation>Remove all user groups from the rule?</translation>
    </message>
    <message>
        <source>Selete(%1)</source>
        <translation>Selected (%1)</translation>
    </message>
    <message>
        <source>Please select the door!</source>
        <translation>Choose a door.</translation>
    </message>
    <message>
        <source>The door has multicard!</source>
        <translation>This door already has a multi-card rule.</translation>
    </message>
    <message>
        <source>The count of usergroup cannot be less than 1!</source>
        <translation>Choose at least one user group.</translation>
    </message>
    <message>
        <source>The valid count of all group user cannot be more than 5!</source>
        <translation>A rule can require at most 5 persons in all.</translation>
    </message>
    <message>
        <source>Choose the door first, then tick the user groups that open it together.</source>
        <translation>Choose the door first, then tick the user groups that open it together.</translation>
    </message>
    <message>
        <source>Tick the user groups that open this door together.</source>
        <translation>Tick the user groups that open this door together.</translation>
    </message>
</context>
<context>
    <name>MultiCardUnlockListView</name>
    <message>
        <source>Device Name</source>
        <translation>Controller Name</translation>
    </message>
    <message>
        <source>MultiCardDoor</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
</context>
<context>
    <name>MultiCardUnlockListWidget</name>
    <message>
        <source>UserGroup</source>
        <translation>User Groups</translation>
    </message>
    <message>
        <source>Multi Card Unlock</source>
        <translation>Multi-Card Unlock</translation>
    </message>
    <message>
        <source>Multi Card Unlock Explanation</source>
        <translation>The door opens only when enough members of each user group have identified themselves, one group after another in the order of the rule.</translation>
    </message>
    <message>
        <source>MultiCard save failure!</source>
        <translation>The multi-card rule could not be saved.</translation>
    </message>
    <message>
        <source>Are you sure to delete this MultiCardUnlock?</source>
        <translation>Delete this multi-card rule?</translation>
    </message>
    <message>
        <source>Be true select one multicard</source>
        <translation>Select at least one rule first.</translation>
    </message>
    <message>
        <source>Delete MultiCard Failed.</source>
        <translation>The multi-card rule could not be deleted.</translation>
    </message>
    <message>
        <source>The persons whom the client deleted have been taken out of the user groups and the first-card rules, but not every controller of those rules has received it.</source>
        <translation>The persons whom the client deleted have been taken out of the user groups and the first-card rules, but not every controller of those rules has received it.</translation>
    </message>
    <message>
        <source>Saving the multi-card rule of the door %1 on %2...</source>
        <translation>Saving the multi-card rule of the door %1 on %2…</translation>
    </message>
    <message>
        <source>Deleting the multi-card rule of the door %1 on %2...</source>
        <translation>Deleting the multi-card rule of the door %1 on %2…</translation>
    </message>
</context>
<context>
    <name>MultiCardUnlockUserGroupConfigWidget</name>
    <message>
        <source>User Group List</source>
        <translation>User Groups</translation>
    </message>
    <message>
        <source>User Group Configration</source>
        <translation>User Group Settings</translation>
    </message>
    <message>
        <source>User Group Name:</source>
        <translation>Group Name:</translation>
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
        <source>UserGroup name can&apos;t be null</source>
        <translation>Enter a name for the group.</translation>
    </message>
    <message>
        <source>UserGroup name can&apos;t be repeat</source>
        <translation>Another user group already has this name.</translation>
    </message>
    <message>
        <source>The length of usergroup name cannot be more than 40!</source>
        <translation>The name can have at most 40 characters.</translation>
    </message>
    <message>
        <source>The count of user cannot be more than 64!</source>
        <translation>A user group can have at most 50 members.</translation>
    </message>
    <message>
        <source>Please add user!</source>
        <translation>Choose at least one person.</translation>
    </message>
    <message>
        <source>The number of  user who user this usergroup will be more than 64!</source>
        <translation>A rule that uses this group would have more than 200 members.</translation>
    </message>
    <message>
        <source>MultiCardUserGroup save failure!</source>
        <translation>The user group could not be saved.</translation>
    </message>
    <message>
        <source>The user group was saved, but not every controller of its rules has received it.</source>
        <translation>The user group was saved, but not every controller of its rules has received it.</translation>
    </message>
</context>
<context>
    <name>MultiCardUnlockUserGroupListWidget</name>
    <message>
        <source>UserGroup</source>
        <translation>User Groups</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>Group Name</translation>
    </message>
    <message>
        <source>SumCount</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>MultiCardUserGroup</source>
        <translation>User Group </translation>
    </message>
    <message>
        <source>UserGroup is used, can&apos;t be delete!</source>
        <translation>This user group is used by a rule and cannot be deleted.</translation>
    </message>
    <message>
        <source>Are you sure to delete this MultiCardUserGroup?</source>
        <translation>Delete this user group?</translation>
    </message>
    <message>
        <source>Be true select one MultiCardUserGroup</source>
        <translation>Select at least one user group first.</translation>
    </message>
    <message>
        <source>%1 is used, can&apos;t be delete!</source>
        <translation>%1 is used by a rule and cannot be deleted.</translation>
    </message>
    <message>
        <source>Failed to delete!</source>
        <translation>The user group could not be deleted.</translation>
    </message>
    <message>
        <source>No user group matches &quot;%1&quot;.</source>
        <translation>No user group matches &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no user group yet. Press Add to make one.</source>
        <translation>There is no user group yet. Press Add to make one.</translation>
    </message>
    <message>
        <source>the multi-card rule of the door %1 on %2</source>
        <translation>the multi-card rule of the door %1 on %2</translation>
    </message>
    <message>
        <source>It is used by %1.</source>
        <translation>It is used by %1.</translation>
    </message>
</context>
<context>
    <name>MultiCardUnlockUserGroupManager</name>
    <message>
        <source>User Group Manager</source>
        <translation>User Group Manager</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Are you sure to delete the selected FirstEnter?</source>
        <translation>Delete the selected first-card rules?</translation>
    </message>
    <message>
        <source>Swipe Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected multicard?</source>
        <translation>Delete the selected multi-card rules?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected MultiCardUserGroup?</source>
        <translation>Delete the selected user groups?</translation>
    </message>
</context>
</TS>
