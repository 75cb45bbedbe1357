<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ACSConfigWidget</name>
    <message>
        <source>Tree</source>
        <translation>Doors</translation>
    </message>
    <message>
        <source>Group Tree</source>
        <translation>Doors</translation>
    </message>
</context>
<context>
    <name>ACSDoorSetParameter</name>
    <message>
        <source>ACSDoorSetParameter</source>
        <translation>Door Settings</translation>
    </message>
    <message>
        <source>ACS Door Set</source>
        <translation>Door Settings</translation>
    </message>
    <message>
        <source>DoorName:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Set reader direction:</source>
        <translation>Reader direction:</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>DoorStatus:</source>
        <translation>Door state:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>KeepOpen</source>
        <translation>Always open</translation>
    </message>
    <message>
        <source>KeepClose</source>
        <translation>Always closed</translation>
    </message>
    <message>
        <source>OpenTimeGroup:</source>
        <translation>Keep open during:</translation>
    </message>
    <message>
        <source>CloseTimeGroup:</source>
        <translation>Keep closed during:</translation>
    </message>
    <message>
        <source>AlarmEnable:</source>
        <translation>Alarms:</translation>
    </message>
    <message>
        <source>BreakIn</source>
        <translation>Forced open</translation>
    </message>
    <message>
        <source>TimeOut</source>
        <translation>Left open</translation>
    </message>
    <message>
        <source>Duress</source>
        <translation>Duress</translation>
    </message>
    <message>
        <source>SensorEnable:</source>
        <translation>Door sensor:</translation>
    </message>
    <message>
        <source>Super Password:</source>
        <translation>Super password:</translation>
    </message>
    <message>
        <source>Remote Check:</source>
        <translation>Remote check:</translation>
    </message>
    <message>
        <source>Binding Channel:</source>
        <translation>Bound channel:</translation>
    </message>
    <message>
        <source>HolderTime:</source>
        <translation>Unlock duration:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>TimeOutTime:</source>
        <translation>Close time-out:</translation>
    </message>
    <message>
        <source>Unlock Method:</source>
        <translation>Unlock method:</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Fingerprint</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Multiple interlocking:</source>
        <translation>Inter-door lock:</translation>
    </message>
    <message>
        <source>Lock tongue enable:</source>
        <translation>Lock tongue:</translation>
    </message>
    <message>
        <source>Memory Mode:</source>
        <translation>Memory mode:</translation>
    </message>
    <message>
        <source>Memory Mode Time Group:</source>
        <translation>Memory mode during:</translation>
    </message>
    <message>
        <source>Secondary Open:</source>
        <translation>Secondary open:</translation>
    </message>
    <message>
        <source>Secondary Open Time Group:</source>
        <translation>Secondary open during:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Enter Voice:</source>
        <translation>Entry voice:</translation>
    </message>
    <message>
        <source>Exit Voice:</source>
        <translation>Exit voice:</translation>
    </message>
    <message>
        <source>clear pass num:</source>
        <translation>Clear pass counter:</translation>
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
        <source>Swap the readers</source>
        <translation>Swap the readers</translation>
    </message>
    <message>
        <source>Set the periods</source>
        <translation>Set the periods</translation>
    </message>
    <message>
        <source>Click a door of an online controller to see its settings.</source>
        <translation>Click a door of an online controller to see its settings.</translation>
    </message>
</context>
<context>
    <name>AcsDoorSectionDaySet</name>
    <message>
        <source>Section1</source>
        <translation>Period 1</translation>
    </message>
    <message>
        <source>Unlock Mode</source>
        <translation>Unlock by</translation>
    </message>
    <message>
        <source>Section2</source>
        <translation>Period 2</translation>
    </message>
    <message>
        <source>Section3</source>
        <translation>Period 3</translation>
    </message>
    <message>
        <source>Section4</source>
        <translation>Period 4</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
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
        <source>Password or Card or FingerPrint</source>
        <translation>Card, fingerprint or password</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Multi Card</source>
        <translation>Multi-card</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>The start can&apos;t later than the end time</source>
        <translation>A period cannot start later than it ends.</translation>
    </message>
    <message>
        <source>The period range overlap</source>
        <translation>The periods of a day must not overlap.</translation>
    </message>
</context>
<context>
    <name>AcsDoorSectionMethodSet</name>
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
        <source>Door Section Open Set</source>
        <translation>Unlock Methods by Period</translation>
    </message>
</context>
<context>
    <name>OstrelUI::ACSDoorSetParameter</name>
    <message>
        <source>Get door Cfg data failed!</source>
        <translation>The door&apos;s settings could not be read from its controller.</translation>
    </message>
    <message>
        <source>The max timezone count of one device is 128!</source>
        <translation>There is no room for the chosen time templates: a controller holds at most 128.</translation>
    </message>
    <message>
        <source>Please input door name!</source>
        <translation>Enter a name for the door.</translation>
    </message>
    <message>
        <source>Invalid Unlock Method.</source>
        <translation>Invalid unlock method. Choose at least one factor, or two for &quot;Any of these&quot;.</translation>
    </message>
    <message>
        <source>Set door success!</source>
        <translation>The controller has accepted the change.</translation>
    </message>
    <message>
        <source>Set door failed!</source>
        <translation>The change to the door could not be saved.</translation>
    </message>
    <message>
        <source>Unopened</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Reader </translation>
    </message>
    <message>
        <source>welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>welcome home</source>
        <translation>Welcome home</translation>
    </message>
    <message>
        <source>bon voyage</source>
        <translation>Have a good trip</translation>
    </message>
    <message>
        <source>welcome next time</source>
        <translation>See you next time</translation>
    </message>
    <message>
        <source>thanks for your patronage</source>
        <translation>Thank you for coming</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Select [Unopened],it will not be judged whether it is within the valid time period, remote verification is required all the time.</source>
        <translation>With &quot;None&quot;, every unlock needs remote verification.</translation>
    </message>
    <message>
        <source>gear</source>
        <translation>Level </translation>
    </message>
    <message>
        <source>Not Support</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <source>and</source>
        <translation>All of these</translation>
    </message>
    <message>
        <source>or</source>
        <translation>Any of these</translation>
    </message>
    <message>
        <source>Unlock by period</source>
        <translation>By period</translation>
    </message>
    <message>
        <source>FaceIDCardMode</source>
        <translation>Face ID card</translation>
    </message>
    <message>
        <source>Multi-Card Unlock</source>
        <translation>Multi-card unlock</translation>
    </message>
    <message>
        <source>Please input the super password, or switch it off.</source>
        <translation>Enter the super password, or switch it off.</translation>
    </message>
    <message>
        <source>on %1</source>
        <translation>on %1</translation>
    </message>
    <message>
        <source>This controller cannot unlock its doors this way.</source>
        <translation>This controller cannot unlock its doors this way.</translation>
    </message>
    <message>
        <source>The unlock method chosen above fixes how the door unlocks.</source>
        <translation>The unlock method chosen above fixes how the door unlocks.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Swipe Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Card / FingerPrint / Face / Password</source>
        <translation>Card, fingerprint, face or password</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Bind Empty</source>
        <translation>Not bound</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Card or Password</source>
        <translation>Card or password</translation>
    </message>
    <message>
        <source>Card and Password</source>
        <translation>Card and password</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>By period</translation>
    </message>
    <message>
        <source>FingerPrint</source>
        <translation>Fingerprint</translation>
    </message>
    <message>
        <source>Card or FingerPrint or Password</source>
        <translation>Card, fingerprint or password</translation>
    </message>
    <message>
        <source>Card, Password and FingerPrint</source>
        <translation>Card, password and fingerprint</translation>
    </message>
    <message>
        <source>Password and FingerPrint</source>
        <translation>Password and fingerprint</translation>
    </message>
    <message>
        <source>Card and FingerPrint</source>
        <translation>Card and fingerprint</translation>
    </message>
    <message>
        <source>Multi Person</source>
        <translation>Multi-card</translation>
    </message>
    <message>
        <source>FaceIdCard</source>
        <translation>Face ID card</translation>
    </message>
    <message>
        <source>FaceIdCard and IDCard</source>
        <translation>Face ID card and ID card</translation>
    </message>
    <message>
        <source>FaceIdCard or card or fingerprint</source>
        <translation>Face ID card, card or fingerprint</translation>
    </message>
    <message>
        <source>FaceIdCardAndIdCard or Card or fingerprint</source>
        <translation>(Face ID card and ID card), card or fingerprint</translation>
    </message>
    <message>
        <source>UserId and Password</source>
        <translation>User ID and password</translation>
    </message>
    <message>
        <source>Face Only</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Face and Password</source>
        <translation>Face and password</translation>
    </message>
    <message>
        <source>FingerPrint and Password</source>
        <translation>Fingerprint and password</translation>
    </message>
    <message>
        <source>FingerPrint and Face</source>
        <translation>Fingerprint and face</translation>
    </message>
    <message>
        <source>Card and Face</source>
        <translation>Card and face</translation>
    </message>
    <message>
        <source>Face or Password</source>
        <translation>Face or password</translation>
    </message>
    <message>
        <source>FingerPrint or Password</source>
        <translation>Fingerprint or password</translation>
    </message>
    <message>
        <source>FingerPrint or Face</source>
        <translation>Fingerprint or face</translation>
    </message>
    <message>
        <source>Card or Face</source>
        <translation>Card or face</translation>
    </message>
    <message>
        <source>Card or FingerPrint</source>
        <translation>Card or fingerprint</translation>
    </message>
    <message>
        <source>FingerPrint, Face and Password</source>
        <translation>Fingerprint, face and password</translation>
    </message>
    <message>
        <source>Card, Face and Password</source>
        <translation>Card, face and password</translation>
    </message>
    <message>
        <source>Card, FingerPrint and Face</source>
        <translation>Card, fingerprint and face</translation>
    </message>
    <message>
        <source>FingerPrint or Face or Password</source>
        <translation>Fingerprint, face or password</translation>
    </message>
    <message>
        <source>Card or Face or Password</source>
        <translation>Card, face or password</translation>
    </message>
    <message>
        <source>Card or FingerPrint or Face</source>
        <translation>Card, fingerprint or face</translation>
    </message>
    <message>
        <source>Card, FingerPrint, Face and Password</source>
        <translation>Card, fingerprint, face and password</translation>
    </message>
    <message>
        <source>Card or FingerPrint or Face or Password</source>
        <translation>Card, fingerprint, face or password</translation>
    </message>
    <message>
        <source>(FaceIdCard and IDCard) or Card or Face</source>
        <translation>(Face ID card and ID card), card or face</translation>
    </message>
    <message>
        <source>FaceIdCard or Card or Face</source>
        <translation>Face ID card, card or face</translation>
    </message>
    <message>
        <source>(Card And Pwd) or (fingerprint And PWD)</source>
        <translation>(Card and password) or (fingerprint and password)</translation>
    </message>
    <message>
        <source>Photo or face</source>
        <translation>Photo or face</translation>
    </message>
    <message>
        <source>Photo and FingerPrint</source>
        <translation>Photo and fingerprint</translation>
    </message>
    <message>
        <source>FaceIDCard or Card or FingerPrint or Face or Password</source>
        <translation>Face ID card, card, fingerprint, face or password</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>By user type</translation>
    </message>
    <message>
        <source>FaceIDCard Finger</source>
        <translation>Face ID card with fingerprint</translation>
    </message>
</context>
</TS>
