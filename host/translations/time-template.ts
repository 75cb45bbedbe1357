<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CHolidayInfoWidget</name>
    <message>
        <source>Add Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>HolidayName name can&apos;t be null</source>
        <translation>Enter a name for the holiday.</translation>
    </message>
    <message>
        <source>HolidayName can not be repeat</source>
        <translation>Another holiday already has this name.</translation>
    </message>
    <message>
        <source>Are you sure to cancel?</source>
        <translation>Close this holiday? Any changes will be lost.</translation>
    </message>
    <message>
        <source>A holiday lasts at least one day, so %1 lasts one.</source>
        <translation>A holiday lasts at least one day, so %1 lasts one.</translation>
    </message>
</context>
<context>
    <name>CHolidaySchemeEdit</name>
    <message>
        <source>Setting</source>
        <translation>Type the periods</translation>
    </message>
    <message>
        <source>Time section greater than %1.</source>
        <translation>A day can have at most %1 periods.</translation>
    </message>
</context>
<context>
    <name>CTimeEdit</name>
    <message>
        <source>Link all days</source>
        <translation>Link all days</translation>
    </message>
    <message>
        <source>Linked days are drawn together</source>
        <translation>Linked days are drawn together</translation>
    </message>
    <message>
        <source>Monday:</source>
        <translation>Monday:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Type the periods</translation>
    </message>
    <message>
        <source>Tuesday:</source>
        <translation>Tuesday:</translation>
    </message>
    <message>
        <source>Wednesday:</source>
        <translation>Wednesday:</translation>
    </message>
    <message>
        <source>Thursday:</source>
        <translation>Thursday:</translation>
    </message>
    <message>
        <source>Friday:</source>
        <translation>Friday:</translation>
    </message>
    <message>
        <source>Saturday:</source>
        <translation>Saturday:</translation>
    </message>
    <message>
        <source>Sunday:</source>
        <translation>Sunday:</translation>
    </message>
    <message>
        <source>Time section greater than %1.</source>
        <translation>A day can have at most %1 periods.</translation>
    </message>
</context>
<context>
    <name>CTimeTemplateConfigDlg</name>
    <message>
        <source>Period1:</source>
        <translation>Period 1:</translation>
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
        <source>Period2:</source>
        <translation>Period 2:</translation>
    </message>
    <message>
        <source>Period3:</source>
        <translation>Period 3:</translation>
    </message>
    <message>
        <source>Period4:</source>
        <translation>Period 4:</translation>
    </message>
    <message>
        <source>Period5:</source>
        <translation>Period 5:</translation>
    </message>
    <message>
        <source>Period6:</source>
        <translation>Period 6:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All days</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Period Setup</source>
        <translation>Period Setup</translation>
    </message>
    <message>
        <source>Time section greater than %1.</source>
        <translation>A day can have at most %1 periods.</translation>
    </message>
    <message>
        <source>At %1 row, the end time is earlier than the start time.</source>
        <translation>Period %1 ends before it starts.</translation>
    </message>
    <message>
        <source>At %1 row, the time section is repeated.</source>
        <translation>Period %1 contains an earlier period or lies within one.</translation>
    </message>
</context>
<context>
    <name>HolidayInfoWidget</name>
    <message>
        <source>HolidayName</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>HolidayDate</source>
        <translation>First day</translation>
    </message>
    <message>
        <source>HolidayDay</source>
        <translation>Number of days</translation>
    </message>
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
    <name>HolidayPlanWidget</name>
    <message>
        <source>Holiday List</source>
        <translation>All holidays</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Select Holiday List</source>
        <translation>Holidays of this template</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>HolidayName</source>
        <translation>Holiday name</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Holiday save failure!</source>
        <translation>The change to the holidays could not be stored.</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>Selete(%1)</source>
        <translation>Chosen: %1</translation>
    </message>
    <message>
        <source>The max count of holiday is 16!</source>
        <translation>A time template can have at most 16 holidays.</translation>
    </message>
    <message>
        <source>Are you sure to delete this holiday data?</source>
        <translation>Delete this holiday? It is removed when you save the time template.</translation>
    </message>
    <message>
        <source>%1 is used, can&apos;t be delete!</source>
        <translation>%1 is in use and cannot be deleted.</translation>
    </message>
    <message>
        <source>No holiday matches &quot;%1&quot;.</source>
        <translation>No holiday matches &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No holidays yet. Add makes the first.</source>
        <translation>No holidays yet. Add makes the first.</translation>
    </message>
    <message>
        <source>No holidays yet.</source>
        <translation>No holidays yet.</translation>
    </message>
    <message>
        <source>The holiday was saved, but not every controller of its templates has received it.</source>
        <translation>The holiday was saved, but not every controller of its templates has received it.</translation>
    </message>
    <message>
        <source>Saving the holiday %1 and sending the time templates that have it to their controllers...</source>
        <translation>Saving the holiday %1 and sending the time templates that have it to their controllers…</translation>
    </message>
</context>
<context>
    <name>PlanTempletListWidget</name>
    <message>
        <source>Time Template Detail</source>
        <translation>Time Template Details</translation>
    </message>
    <message>
        <source>TempletName:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation>Week Plan</translation>
    </message>
    <message>
        <source>Holiday Plan</source>
        <translation>Holiday Plan</translation>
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
        <source>TimeTempLatePlanName</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>The max count of time template is 256!</source>
        <translation>There can be at most 256 time templates.</translation>
    </message>
    <message>
        <source>TimeTemplate</source>
        <translation>Time Template</translation>
    </message>
    <message>
        <source>Time template name can&apos;t be null</source>
        <translation>Enter a name for the time template.</translation>
    </message>
    <message>
        <source>Time template name can&apos;t be repeat</source>
        <translation>Another time template already has this name.</translation>
    </message>
    <message>
        <source>Time template save failure!</source>
        <translation>The change to the time templates could not be stored.</translation>
    </message>
    <message>
        <source>The time template was saved, but not every controller has received it.</source>
        <translation>The time template was saved, but not every controller has received it.</translation>
    </message>
    <message>
        <source>time template is used, can&apos;t be delete!</source>
        <translation>This time template is in use and cannot be deleted.</translation>
    </message>
    <message>
        <source>Are you sure to delete this time template?</source>
        <translation>Delete this time template?</translation>
    </message>
    <message>
        <source>Be true select one time template</source>
        <translation>Tick at least one time template.</translation>
    </message>
    <message>
        <source>%1 is used, can&apos;t be delete!</source>
        <translation>%1 is in use and cannot be deleted.</translation>
    </message>
    <message>
        <source>Default TimeTemplate can&apos;t be delete!</source>
        <translation>The default time templates cannot be deleted.</translation>
    </message>
    <message>
        <source>No time template matches &quot;%1&quot;.</source>
        <translation>No time template matches &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No time templates yet. Add makes the first.</source>
        <translation>No time templates yet. Add makes the first.</translation>
    </message>
    <message>
        <source>Saving the time template %1 and sending it to the controllers that use it...</source>
        <translation>Saving the time template %1 and sending it to the controllers that use it…</translation>
    </message>
    <message>
        <source>Sending the holidays of the time template %1 to every controller...</source>
        <translation>Sending the holidays of the time template %1 to every controller…</translation>
    </message>
    <message>
        <source>Deleting the time template %1 from the controllers (%2 of %3)...</source>
        <translation>Deleting the time template %1 from the controllers (%2 of %3)…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>AllDayTimeTemplate</source>
        <translation>All Day</translation>
    </message>
    <message>
        <source>WorkDayTimeTemplate</source>
        <translation>Workdays</translation>
    </message>
    <message>
        <source>WenkendTimeTemplate</source>
        <translation>Weekends</translation>
    </message>
    <message>
        <source>NoValidTimeTemplate</source>
        <translation>Never</translation>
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
        <source>Are you sure to delete the selected time template?</source>
        <translation>Delete the ticked time templates?</translation>
    </message>
</context>
<context>
    <name>TemplateUsers</name>
    <message>
        <source>the door %1 on %2</source>
        <translation>the door %1 on %2</translation>
    </message>
    <message>
        <source>the anti-passback rule %1</source>
        <translation>the anti-passback rule %1</translation>
    </message>
    <message>
        <source>the inter-door lock %1</source>
        <translation>the inter-door lock %1</translation>
    </message>
    <message>
        <source>the first-card rule of the door %1 on %2</source>
        <translation>the first-card rule of the door %1 on %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n more</numerusform>
            <numerusform>%n more</numerusform>
        </translation>
    </message>
    <message>
        <source>It is the time template &quot;%1&quot;.</source>
        <translation>It is the time template &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The time template &quot;%1&quot; is used by %2.</source>
        <translation>The time template &quot;%1&quot; is used by %2.</translation>
    </message>
</context>
</TS>
