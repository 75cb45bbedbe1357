<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CPersonChooseUI</name>
    <message>
        <source>Select Person</source>
        <translation>Select Persons</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>CPersonManagerModelPrivate</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>DeptComboBox</name>
    <message>
        <source>Pull down selection</source>
        <translation>Select a department</translation>
    </message>
</context>
<context>
    <name>OstrelUI::CPersonChooseUI</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selected </translation>
    </message>
    <message>
        <source>There is no person in this department.</source>
        <translation>There is no person in this department.</translation>
    </message>
    <message>
        <source>No person matches &quot;%1&quot;.</source>
        <translation>No person matches &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>OstrelUI::DepTreeWidget</name>
    <message>
        <source>New Department</source>
        <translation>New Department</translation>
    </message>
    <message>
        <source>Please input the department name!</source>
        <translation>Enter a name for the department.</translation>
    </message>
    <message>
        <source>There are most 5 levels.</source>
        <translation>Departments can be nested at most 5 levels deep.</translation>
    </message>
    <message>
        <source>The department already exists.</source>
        <translation>A department with this name already exists.</translation>
    </message>
    <message>
        <source>Please input department.</source>
        <translation>Enter a name for the department.</translation>
    </message>
    <message>
        <source>The one level department already exists.</source>
        <translation>A department with this name already exists. A top-level name must be unique.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Are you sure to delete the department?</source>
        <translation>Delete this department?</translation>
    </message>
    <message>
        <source>Can&apos;t delete the department because there are persons.</source>
        <translation>The department cannot be deleted while it has persons.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add Department</source>
        <translation>Add Department</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Del Department</source>
        <translation>Delete Department</translation>
    </message>
</context>
</TS>
