<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DrawRecordDlg</name>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Controller:</translation>
    </message>
    <message>
        <source>Draw Device Record</source>
        <translation>Extract Controller Records</translation>
    </message>
    <message>
        <source>Please Select Online Device!</source>
        <translation>Select at least one controller that is online.</translation>
    </message>
</context>
<context>
    <name>EventCenterWidget</name>
    <message>
        <source>Event:</source>
        <translation>Event:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>ID/Card:</source>
        <translation>ID/Card:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Department:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Draw Record</source>
        <translation>Extract Records</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Card No.</source>
        <translation>Card No.</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Door</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Vertify Style</source>
        <translation>Verified By</translation>
    </message>
    <message>
        <source>Out State</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Query Over time is larger than startting time.</source>
        <translation>The start time must not be later than the end time.</translation>
    </message>
    <message>
        <source>Query time is max ten years</source>
        <translation>A search can cover ten years at most.</translation>
    </message>
    <message>
        <source>The events could not be read.</source>
        <translation>The events could not be read.</translation>
    </message>
    <message>
        <source>ACS_Event</source>
        <translation>ACS_Event</translation>
    </message>
    <message>
        <source>EXCEL files (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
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
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Unnormal</source>
        <translation>Abnormal</translation>
    </message>
    <message>
        <source>%1 Draw card rec failed %2.</source>
        <translation>%1: extracting card records failed (%2 stored).</translation>
    </message>
    <message>
        <source>%1 Draw log failed %2.</source>
        <translation>%1: extracting logs failed (%2 stored).</translation>
    </message>
    <message>
        <source>%1 Draw alarm log failed %2.</source>
        <translation>%1: extracting alarms failed (%2 stored).</translation>
    </message>
    <message>
        <source>%1 Draw card rec are no more cards rec %2</source>
        <translation>%1: all card records extracted (%2).</translation>
    </message>
    <message>
        <source>%1 Draw log are no more log %2</source>
        <translation>%1: all logs extracted (%2).</translation>
    </message>
    <message>
        <source>%1 Draw alarm log are no more log %2</source>
        <translation>%1: all logs and alarms extracted (%2).</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Start to extract %1 records.</source>
        <translation>Extracting the records of %1...</translation>
    </message>
    <message>
        <source>%1-%2 sync offline log failed.</source>
        <translation>%1: the offline records of %2 could not be fetched.</translation>
    </message>
    <message>
        <source>Not all records were extracted from: %1</source>
        <translation>Not all records were extracted from: %1</translation>
    </message>
    <message>
        <source>Choose the filters, then press Search.</source>
        <translation>Choose the filters, then press Search.</translation>
    </message>
    <message>
        <source>No event matches these filters.</source>
        <translation>No event matches these filters.</translation>
    </message>
    <message>
        <source>Searching the stored events, please wait.</source>
        <translation>Searching the stored events, please wait.</translation>
    </message>
    <message>
        <source>These are the first events found. The others are still being counted.</source>
        <translation>These are the first events found. The others are still being counted.</translation>
    </message>
    <message>
        <source>The events fill %1 files in %2: %3.</source>
        <translation>The events fill %1 files in %2: %3.</translation>
    </message>
    <message>
        <source>Records were pulled from the controllers. Press Search to show them.</source>
        <translation>Records were pulled from the controllers. Press Search to show them.</translation>
    </message>
    <message>
        <source>Offline, so nothing was extracted from: %1</source>
        <translation>Offline, so nothing was extracted from: %1</translation>
    </message>
    <message>
        <source>Choose a category first</source>
        <translation>Choose a category first</translation>
    </message>
    <message>
        <source>While Event is All, every event is searched. Choose a category to search for one of its events.</source>
        <translation>While Event is All, every event is searched. Choose a category to search for one of its events.</translation>
    </message>
    <message>
        <source>The departments may have changed meanwhile. Choose the department again, then press Search.</source>
        <translation>The departments may have changed meanwhile. Choose the department again, then press Search.</translation>
    </message>
    <message>
        <source>Counting the events, please wait.</source>
        <translation>Counting the events, please wait.</translation>
    </message>
    <message>
        <source>Extracting the records stored in %1 from %2 to %3...</source>
        <translation>Extracting the records stored in %1 from %2 to %3…</translation>
    </message>
    <message numerus="yes">
        <source>Exporting %n event(s) to %1...</source>
        <translation>
            <numerusform>Exporting %n event to %1…</numerusform>
            <numerusform>Exporting %n events to %1…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventDetailsDlg</name>
    <message>
        <source>Event info</source>
        <translation>Event Info</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Event Capture</translation>
    </message>
    <message>
        <source>Event Details</source>
        <translation>Event Details</translation>
    </message>
</context>
<context>
    <name>EventInfoWidget</name>
    <message>
        <source> Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priority:</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>Remark:</translation>
    </message>
    <message>
        <source> ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source> Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source> Department:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source> Tel:</source>
        <translation>Telephone:</translation>
    </message>
    <message>
        <source>Card Number:</source>
        <translation>Card Number:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start Draw</source>
        <translation>Extract</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Export successfully!</source>
        <translation>The events have been exported.</translation>
    </message>
    <message>
        <source>Failure to open,be sure to close file.</source>
        <translation>The file could not be created. Check that its folder can be written to and that no other program has it open.</translation>
    </message>
    <message>
        <source>Open excel file failed.</source>
        <translation>The export failed: the file could not be saved.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Chassis Intruded</source>
        <translation>Controller Tampered</translation>
    </message>
    <message>
        <source>Reader Chassis Intruded</source>
        <translation>Reader Tampered</translation>
    </message>
    <message>
        <source>Break-in Alarm</source>
        <translation>Break-in Alarm</translation>
    </message>
    <message>
        <source>Illegal Break-in Alarm</source>
        <translation>Illegal Break-in Alarm</translation>
    </message>
    <message>
        <source>Reverse Break-in Alarm</source>
        <translation>Reverse Break-in Alarm</translation>
    </message>
    <message>
        <source>Duress</source>
        <translation>Duress</translation>
    </message>
    <message>
        <source>Door Not Close Alarm</source>
        <translation>Door Left Open Alarm</translation>
    </message>
    <message>
        <source>Blacklist Alarm</source>
        <translation>Blacklist Alarm</translation>
    </message>
    <message>
        <source>External Alarm</source>
        <translation>External Alarm</translation>
    </message>
    <message>
        <source>Click Always Close</source>
        <translation>All Doors Kept Closed</translation>
    </message>
    <message>
        <source>Click Always Open</source>
        <translation>All Doors Kept Open</translation>
    </message>
    <message>
        <source>Resure Normal</source>
        <translation>All Doors Back to Normal</translation>
    </message>
    <message>
        <source>Malicious opening card</source>
        <translation>Malicious Card Attempts</translation>
    </message>
    <message>
        <source>Malicious opening password</source>
        <translation>Malicious Password Attempts</translation>
    </message>
    <message>
        <source>Malicious opening fingerprint</source>
        <translation>Malicious Fingerprint Attempts</translation>
    </message>
    <message>
        <source>Stay Alarm</source>
        <translation>Loitering Alarm</translation>
    </message>
    <message>
        <source>Cross Alarm</source>
        <translation>Climb-over Alarm</translation>
    </message>
    <message>
        <source>Following Alarm</source>
        <translation>Tailgating Alarm</translation>
    </message>
    <message>
        <source>Breakdown Alarm</source>
        <translation>Fault Alarm</translation>
    </message>
    <message>
        <source>Infrared Breakdown Alarm</source>
        <translation>Infrared Fault Alarm</translation>
    </message>
    <message>
        <source>Communication Breakdown Alarm</source>
        <translation>Communication Fault Alarm</translation>
    </message>
    <message>
        <source>Door Wing Breakdown Alarm</source>
        <translation>Barrier Fault Alarm</translation>
    </message>
    <message>
        <source>QRV Intruded Alarm</source>
        <translation>QRV Intrusion Alarm</translation>
    </message>
    <message>
        <source>Temperature High Alarm</source>
        <translation>High Temperature Alarm</translation>
    </message>
    <message>
        <source>No Mask Alarm</source>
        <translation>No Mask Alarm</translation>
    </message>
    <message>
        <source>No SafeHat Alarm</source>
        <translation>No Hard Hat Alarm</translation>
    </message>
    <message>
        <source>Card Open</source>
        <translation>Card Unlock</translation>
    </message>
    <message>
        <source>Fingerprint Open</source>
        <translation>Fingerprint Unlock</translation>
    </message>
    <message>
        <source>Card and Fingerprint Open</source>
        <translation>Card + Fingerprint Unlock</translation>
    </message>
    <message>
        <source>Card First</source>
        <translation>Card-first Unlock</translation>
    </message>
    <message>
        <source>Password Open</source>
        <translation>Password Unlock</translation>
    </message>
    <message>
        <source>Button Open</source>
        <translation>Exit Button Unlock</translation>
    </message>
    <message>
        <source>Patrol Card</source>
        <translation>Patrol Card</translation>
    </message>
    <message>
        <source>Combi Need Verify</source>
        <translation>Multi-card: Next Person Needed</translation>
    </message>
    <message>
        <source>People Open</source>
        <translation>Multi-card Unlock</translation>
    </message>
    <message>
        <source>Ignore Remote Verification</source>
        <translation>Remote Verification Ignored</translation>
    </message>
    <message>
        <source>Remote Open</source>
        <translation>Remote Unlock</translation>
    </message>
    <message>
        <source>Door is closed</source>
        <translation>Door Closed</translation>
    </message>
    <message>
        <source>Finger Print</source>
        <translation>Fingerprint</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR Code</translation>
    </message>
    <message>
        <source>Face Recognition</source>
        <translation>Face Recognition</translation>
    </message>
    <message>
        <source>Remote Close</source>
        <translation>Remote Close</translation>
    </message>
    <message>
        <source>Face contrast identity card photo</source>
        <translation>Face Matched to ID Photo</translation>
    </message>
    <message>
        <source>Identity card + Face contrast identity card photo</source>
        <translation>ID Card + Face Match</translation>
    </message>
    <message>
        <source>UserID + Password</source>
        <translation>User ID + Password</translation>
    </message>
    <message>
        <source>Face + Password</source>
        <translation>Face + Password</translation>
    </message>
    <message>
        <source>FingerPrint + Password</source>
        <translation>Fingerprint + Password</translation>
    </message>
    <message>
        <source>FingerPrint + Face</source>
        <translation>Fingerprint + Face</translation>
    </message>
    <message>
        <source>Card + Face</source>
        <translation>Card + Face</translation>
    </message>
    <message>
        <source>FingerPrint + Face + Password</source>
        <translation>Fingerprint + Face + Password</translation>
    </message>
    <message>
        <source>Card + Face + Password</source>
        <translation>Card + Face + Password</translation>
    </message>
    <message>
        <source>Card + FingerPrint + Password</source>
        <translation>Card + Fingerprint + Password</translation>
    </message>
    <message>
        <source>Card + FingerPrint + Face</source>
        <translation>Card + Fingerprint + Face</translation>
    </message>
    <message>
        <source>Card + FingerPrint + Face + Password</source>
        <translation>Card + Fingerprint + Face + Password</translation>
    </message>
    <message>
        <source>Single user combined open need verify</source>
        <translation>Combination: Next Step Needed</translation>
    </message>
    <message>
        <source>No Grant</source>
        <translation>No Permission</translation>
    </message>
    <message>
        <source>Unregister</source>
        <translation>Not Registered</translation>
    </message>
    <message>
        <source>Mode Error</source>
        <translation>Wrong Unlock Method</translation>
    </message>
    <message>
        <source>Valid Period Error</source>
        <translation>Outside Validity Dates</translation>
    </message>
    <message>
        <source>Period Error</source>
        <translation>Outside Permitted Hours</translation>
    </message>
    <message>
        <source>Holidays Error</source>
        <translation>Outside Holiday Hours</translation>
    </message>
    <message>
        <source>Need Header Card</source>
        <translation>First Card Needed</translation>
    </message>
    <message>
        <source>Card Correct Password Wrong</source>
        <translation>Card OK, Wrong Password</translation>
    </message>
    <message>
        <source>Card Correct Password Timeout</source>
        <translation>Card OK, Password Timed Out</translation>
    </message>
    <message>
        <source>Card Correct Fingerprint Wrong</source>
        <translation>Card OK, Wrong Fingerprint</translation>
    </message>
    <message>
        <source>Card Correct Fingerprint Timeout</source>
        <translation>Card OK, Fingerprint Timed Out</translation>
    </message>
    <message>
        <source>Combi Sequence Error</source>
        <translation>Multi-card: Wrong Order</translation>
    </message>
    <message>
        <source>Interlock Status</source>
        <translation>Refused by Inter-door Lock</translation>
    </message>
    <message>
        <source>Antisubmarine Status</source>
        <translation>Refused by Anti-passback</translation>
    </message>
    <message>
        <source>No Duress Alarm</source>
        <translation>Duress Alarm Not Enabled</translation>
    </message>
    <message>
        <source>Repeat Enter</source>
        <translation>Repeated Entry</translation>
    </message>
    <message>
        <source>Remote verification failed, console not authorized</source>
        <translation>Remote Verification Refused</translation>
    </message>
    <message>
        <source>Device Offline</source>
        <translation>Controller Offline</translation>
    </message>
    <message>
        <source>Led Device Offline</source>
        <translation>LED Device Offline</translation>
    </message>
    <message>
        <source>Door Always Close</source>
        <translation>Refused: Door Kept Closed</translation>
    </message>
    <message>
        <source>Card correct, face error</source>
        <translation>Card OK, Wrong Face</translation>
    </message>
    <message>
        <source>Card correct,face overtime</source>
        <translation>Card OK, Face Timed Out</translation>
    </message>
    <message>
        <source>Single user combined open sequence Error</source>
        <translation>Combination: Wrong Order</translation>
    </message>
    <message>
        <source>User State is Wrong</source>
        <translation>Invalid User Status</translation>
    </message>
    <message>
        <source>Guest Card is fully used</source>
        <translation>Visitor Card Used Up</translation>
    </message>
    <message>
        <source>Multiple User repeat</source>
        <translation>Multi-card: Same Person Twice</translation>
    </message>
    <message>
        <source>Not in multi-user groups</source>
        <translation>Multi-card: Not in a Group</translation>
    </message>
    <message>
        <source>Combined open, input wrong password exceeds limit</source>
        <translation>Too Many Wrong Passwords</translation>
    </message>
    <message>
        <source>UserID is Correct,Password is wrong</source>
        <translation>User ID OK, Wrong Password</translation>
    </message>
    <message>
        <source>UserID is Correct,Input Password timeout</source>
        <translation>User ID OK, Password Timed Out</translation>
    </message>
    <message>
        <source>Fingerprint Correct Password Wrong</source>
        <translation>Fingerprint OK, Wrong Password</translation>
    </message>
    <message>
        <source>Fingerprint Correct Password Timeout</source>
        <translation>Fingerprint OK, Password Timed Out</translation>
    </message>
    <message>
        <source>By Pwd Only</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>By Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>By Card First</source>
        <translation>Card First</translation>
    </message>
    <message>
        <source>By Fingerprint</source>
        <translation>Fingerprint</translation>
    </message>
    <message>
        <source>By Card and Fingerprint</source>
        <translation>Card + Fingerprint</translation>
    </message>
    <message>
        <source>QR Code Unlock</source>
        <translation>QR Code</translation>
    </message>
    <message>
        <source>Door Open</source>
        <translation>Door Opened</translation>
    </message>
    <message>
        <source>Close Door Failed</source>
        <translation>Door Failed to Close</translation>
    </message>
    <message>
        <source>Open Door Failed</source>
        <translation>Door Failed to Open</translation>
    </message>
    <message>
        <source>Manage Close All Doors </source>
        <translation>All Doors Closed</translation>
    </message>
    <message>
        <source>Manage NC of All Doors</source>
        <translation>All Doors Kept Closed</translation>
    </message>
    <message>
        <source>Manage NO of All Doors</source>
        <translation>All Doors Kept Open</translation>
    </message>
    <message>
        <source>Manage Get Right of All Doors</source>
        <translation>All Doors Back to Normal</translation>
    </message>
    <message>
        <source>By Pwd,Card and Fingerprint</source>
        <translation>Password + Card + Fingerprint</translation>
    </message>
</context>
</TS>
