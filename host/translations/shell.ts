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
    <message>
        <source>No door can take this rule.</source>
        <translation>No door can take this rule.</translation>
    </message>
    <message>
        <source>No controller for this rule.</source>
        <translation>No controller for this rule.</translation>
    </message>
    <message>
        <source>Doors are offline or taken.</source>
        <translation>Doors are offline or taken.</translation>
    </message>
    <message>
        <source>Controllers are offline or full.</source>
        <translation>Controllers are offline or full.</translation>
    </message>
    <message>
        <source>%1 has a rule of this kind already.</source>
        <translation>%1 has a rule of this kind already.</translation>
    </message>
    <message>
        <source>%1 is offline: no rule can be set at its doors now.</source>
        <translation>%1 is offline: no rule can be set at its doors now.</translation>
    </message>
    <message>
        <source>%1 is no longer known.</source>
        <translation>%1 is no longer known.</translation>
    </message>
    <message>
        <source>%1 is offline: no rule can be set on it now.</source>
        <translation>%1 is offline: no rule can be set on it now.</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <translation>%1, on %2</translation>
    </message>
</context>
<context>
    <name>AdvanceFunctionWidget</name>
    <message>
        <source>First Card Unlock</source>
        <translation>First-Card Unlock</translation>
    </message>
    <message>
        <source>Multi Card Unlock</source>
        <translation>Multi-Card Unlock</translation>
    </message>
    <message>
        <source>AntiPassBack</source>
        <translation>Anti-Passback</translation>
    </message>
    <message>
        <source>Inter-door Lock</source>
        <translation>Inter-Door Lock</translation>
    </message>
</context>
<context>
    <name>CEnableButtonItem</name>
    <message>
        <source>On: the rule is in force. Click to switch it off.</source>
        <translation>On: the rule is in force. Click to switch it off.</translation>
    </message>
    <message>
        <source>Off: the rule is not in force. Click to switch it on.</source>
        <translation>Off: the rule is not in force. Click to switch it on.</translation>
    </message>
</context>
<context>
    <name>ControllerRollback</name>
    <message>
        <source>The change failed and could not be taken back at %1, so the doors there may not do what the list shows. Make the change again once the controller answers.</source>
        <translation>The change failed and could not be taken back at %1, so the doors there may not do what the list shows. Make the change again once the controller answers.</translation>
    </message>
    <message>
        <source>It could not be taken back at %1, so the doors there may not do what the list shows. Make the change again once the controller answers.</source>
        <translation>It could not be taken back at %1, so the doors there may not do what the list shows. Make the change again once the controller answers.</translation>
    </message>
    <message>
        <source>These controllers have not taken it, so the doors there may not do what the list shows: %1. They are given it when they answer again.</source>
        <translation>These controllers have not taken it, so the doors there may not do what the list shows: %1. They are given it when they answer again.</translation>
    </message>
    <message>
        <source>Changes were left under way, by an end of the program or by a controller that did not answer. These controllers have been given what the lists show again: %1.</source>
        <translation>Changes were left under way, by an end of the program or by a controller that did not answer. These controllers have been given what the lists show again: %1.</translation>
    </message>
    <message>
        <source>The store did not take all of it back, so the doors at %1 may not do what the list shows. Make the change again once the store takes changes again.</source>
        <translation>The store did not take all of it back, so the doors at %1 may not do what the list shows. Make the change again once the store takes changes again.</translation>
    </message>
    <message>
        <source>The change has been saved, and every controller that it concerns has accepted it.</source>
        <translation>The change has been saved, and every controller that it concerns has accepted it.</translation>
    </message>
    <message numerus="yes">
        <source>%n rule(s) will be deleted.</source>
        <translation>
            <numerusform>%n rule will be deleted.</numerusform>
            <numerusform>%n rules will be deleted.</numerusform>
        </translation>
    </message>
    <message>
        <source>These controllers have not taken it, so the doors there may not do what the list shows: %1. They are given it when they answer again, unless the program ends first.</source>
        <translation>These controllers have not taken it, so the doors there may not do what the list shows: %1. They are given it when they answer again, unless the program ends first.</translation>
    </message>
    <message>
        <source>%1 gave answers that no change made here explains, so the doors there may not do what the lists show. Each is given what the lists show again once it has been quiet for a moment.</source>
        <translation>%1 gave answers that no change made here explains, so the doors there may not do what the lists show. Each is given what the lists show again once it has been quiet for a moment.</translation>
    </message>
    <message>
        <source>%1 was added again and does not answer yet, so its doors may still hold rules that the lists no longer show. It is given what the lists show once it answers.</source>
        <translation>%1 was added again and does not answer yet, so its doors may still hold rules that the lists no longer show. It is given what the lists show once it answers.</translation>
    </message>
</context>
<context>
    <name>OstrelMainWidget</name>
    <message>
        <source>Time Template</source>
        <translation>Time Template</translation>
    </message>
    <message>
        <source>Advanced Config</source>
        <translation>Advanced Config</translation>
    </message>
    <message>
        <source>Access Config</source>
        <translation>Access Config</translation>
    </message>
    <message>
        <source>Event Center</source>
        <translation>Event Center</translation>
    </message>
</context>
<context>
    <name>OstrelUI::COstrelWidget</name>
    <message>
        <source>ostrel details</source>
        <translation>Set up doors, time templates and unlock rules, and look up what happened at the doors.</translation>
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
    <message>
        <source>OSTREL-MODULE</source>
        <translation>Ostrel Access Control</translation>
    </message>
</context>
<context>
    <name>TextLimits</name>
    <message>
        <source>The field holds no more than this: what went beyond was cut off.</source>
        <translation>The field holds no more than this: what went beyond was cut off.</translation>
    </message>
</context>
</TS>
