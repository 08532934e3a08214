<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CFrameCheckDlg</name>
    <message numerus="yes">
        <source>Only the first %n bytes of the capture were read.</source>
        <translation>
            <numerusform>Only the first %n byte of the capture was read.</numerusform>
            <numerusform>Only the first %n bytes of the capture were read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n bytes of the frame were kept.</source>
        <translation>
            <numerusform>Only the first %n byte of the frame was kept.</numerusform>
            <numerusform>Only the first %n bytes of the frame were kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A frame of %n characters</source>
        <translation>
            <numerusform>A frame of %n character</numerusform>
            <numerusform>A frame of %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 (%n characters)</source>
        <translation>
            <numerusform>Selected: %1 (%n character)</numerusform>
            <numerusform>Selected: %1 (%n characters)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n learned values applied: OK puts them into the main window&apos;s boxes.</source>
        <translation>
            <numerusform>%n learned value applied: OK puts it into the main window&apos;s box.</numerusform>
            <numerusform>%n learned values applied: OK puts them into the main window&apos;s boxes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPelorinDlg</name>
    <message numerus="yes">
        <source>Enter no more than %n characters.</source>
        <translation>
            <numerusform>Enter no more than %n character.</numerusform>
            <numerusform>Enter no more than %n characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 does not look like a format file: it holds %n values where a format has %2. Open it anyway?</source>
        <translation>
            <numerusform>%1 does not look like a format file: it holds %n value where a format has %2. Open it anyway?</numerusform>
            <numerusform>%1 does not look like a format file: it holds %n values where a format has %2. Open it anyway?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CUploadRecordDlg</name>
    <message numerus="yes">
        <source>Each Send adds a line to %1; %n of its lines are no upload records.</source>
        <translation>
            <numerusform>Each Send adds a line to %1; %n of its lines is no upload record.</numerusform>
            <numerusform>Each Send adds a line to %1; %n of its lines are no upload records.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliTexts</name>
    <message numerus="yes">
        <source>%1 does not look like a format file: it holds %n values where a format has %2</source>
        <translation>
            <numerusform>%1 does not look like a format file: it holds %n value where a format has %2</numerusform>
            <numerusform>%1 does not look like a format file: it holds %n values where a format has %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the frame file %1 holds more than %n bytes, far more than a capture of a few frames</source>
        <translation>
            <numerusform>the frame file %1 holds more than %n byte, far more than a capture of a few frames</numerusform>
            <numerusform>the frame file %1 holds more than %n bytes, far more than a capture of a few frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learned from %n frames of %1; %2 of other lengths set aside.</source>
        <translation>
            <numerusform>Learned from %n frame of %1; %2 of other lengths set aside.</numerusform>
            <numerusform>Learned from %n frames of %1; %2 of other lengths set aside.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n frame</numerusform>
            <numerusform>%n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learned from %n frames of %1.</source>
        <translation>
            <numerusform>Learned from %n frame of %1.</numerusform>
            <numerusform>Learned from %n frames of %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (optional): %n frames</source>
        <translation>
            <numerusform>%1 (optional): %n frame</numerusform>
            <numerusform>%1 (optional): %n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frames</source>
        <translation>
            <numerusform>%1: %n frame</numerusform>
            <numerusform>%1: %n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no frames found in %n bytes: %1</source>
        <translation>
            <numerusform>no frames found in %n byte: %1</numerusform>
            <numerusform>no frames found in %n bytes: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: sending %n characters</source>
        <translation>
            <numerusform>%1: sending %n character</numerusform>
            <numerusform>%1: sending %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Frame: %n characters</source>
        <translation>
            <numerusform>Frame: %n character</numerusform>
            <numerusform>Frame: %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the capture file %1 holds more than %n bytes, more than learn takes (it keeps as much from a port): cut it to one session of the instrument&apos;s output</source>
        <translation>
            <numerusform>the capture file %1 holds more than %n byte, more than learn takes (it keeps as much from a port): cut it to one session of the instrument&apos;s output</numerusform>
            <numerusform>the capture file %1 holds more than %n bytes, more than learn takes (it keeps as much from a port): cut it to one session of the instrument&apos;s output</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ports need %1 open files, more than the limit of %2 (ulimit -n); nothing was sent</source>
        <translation>
            <numerusform>%n port needs %1 open files, more than the limit of %2 (ulimit -n); nothing was sent</numerusform>
            <numerusform>%n ports need %1 open files, more than the limit of %2 (ulimit -n); nothing was sent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %n lines of %1 are no upload records</source>
        <translation>
            <numerusform>warning: %n line of %1 is no upload record</numerusform>
            <numerusform>warning: %n lines of %1 are no upload records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device server did not confirm the line for %1 within %n s; nothing reached the display</source>
        <translation>
            <numerusform>the device server did not confirm the line for %1 within %n s; nothing reached the display</numerusform>
            <numerusform>the device server did not confirm the line for %1 within %n s; nothing reached the display</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>interrupted, the format cut after %1 of %n characters; the port is closed</source>
        <translation>
            <numerusform>interrupted, the format cut after %1 of %n character; the port is closed</numerusform>
            <numerusform>interrupted, the format cut after %1 of %n characters; the port is closed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ComPortTelnet</name>
    <message numerus="yes">
        <source>the device server sent more than %n bytes before it confirmed the line settings.</source>
        <comment>the device server sent more than %n byte before it confirmed the line settings.</comment>
        <translation>
            <numerusform>the device server sent more than %n byte before it confirmed the line settings.</numerusform>
            <numerusform>the device server sent more than %n bytes before it confirmed the line settings.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device server sent a subnegotiation of more than %n bytes, which no answer of the serial option is.</source>
        <comment>the device server sent a subnegotiation of more than %n byte, which no answer of the serial option is.</comment>
        <translation>
            <numerusform>the device server sent a subnegotiation of more than %n byte, which no answer of the serial option is.</numerusform>
            <numerusform>the device server sent a subnegotiation of more than %n bytes, which no answer of the serial option is.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device server asked for options more than %n times after they were refused.</source>
        <comment>the device server asked for options more than %n time after they were refused.</comment>
        <translation>
            <numerusform>the device server asked for options more than %n time after they were refused.</numerusform>
            <numerusform>the device server asked for options more than %n times after they were refused.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrameListener</name>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n frame</numerusform>
            <numerusform>%n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes dropped</source>
        <translation>
            <numerusform>%n byte dropped</numerusform>
            <numerusform>%n bytes dropped</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FramePointing</name>
    <message numerus="yes">
        <source>%1 takes at most %n characters, and &quot;%2&quot; has %3.</source>
        <translation>
            <numerusform>%1 takes at most %n character, and &quot;%2&quot; has %3.</numerusform>
            <numerusform>%1 takes at most %n characters, and &quot;%2&quot; has %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message numerus="yes">
        <source>frames of %n characters, but Total length is %1: check Total length, and the Start and Stop markers</source>
        <comment>frames of %n character, but Total length is %1: check Total length, and the Start and Stop markers</comment>
        <translation>
            <numerusform>frames of %n character, but Total length is %1: check Total length, and the Start and Stop markers</numerusform>
            <numerusform>frames of %n characters, but Total length is %1: check Total length, and the Start and Stop markers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>frames run past %n characters: the Stop marker is not a character code, so a frame ends only at the next start marker</source>
        <comment>frames run past %n character: the Stop marker is not a character code, so a frame ends only at the next start marker</comment>
        <translation>
            <numerusform>frames run past %n character: the Stop marker is not a character code, so a frame ends only at the next start marker</numerusform>
            <numerusform>frames run past %n characters: the Stop marker is not a character code, so a frame ends only at the next start marker</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>frames run past %n characters without a stop marker (%1): check the Stop marker and Total length</source>
        <comment>frames run past %n character without a stop marker (%1): check the Stop marker and Total length</comment>
        <translation>
            <numerusform>frames run past %n character without a stop marker (%1): check the Stop marker and Total length</numerusform>
            <numerusform>frames run past %n characters without a stop marker (%1): check the Stop marker and Total length</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LearnPanel</name>
    <message numerus="yes">
        <source>Learned from %n frames from %1. Choose the values to keep and press Apply.</source>
        <translation>
            <numerusform>Learned from %n frame from %1. Choose the values to keep and press Apply.</numerusform>
            <numerusform>Learned from %n frames from %1. Choose the values to keep and press Apply.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No frames found in %n bytes from %1: check the line settings.</source>
        <translation>
            <numerusform>No frames found in %n byte from %1: check the line settings.</numerusform>
            <numerusform>No frames found in %n bytes from %1: check the line settings.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learning from %1: %n frames so far.</source>
        <translation>
            <numerusform>Learning from %1: %n frame so far.</numerusform>
            <numerusform>Learning from %1: %n frames so far.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frames</source>
        <translation>
            <numerusform>%1: %n frame</numerusform>
            <numerusform>%1: %n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Applied %n values: every frame heard is shown below as the new format reads it.</source>
        <translation>
            <numerusform>Applied %n value: every frame heard is shown below as the new format reads it.</numerusform>
            <numerusform>Applied %n values: every frame heard is shown below as the new format reads it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No frames found in %n bytes from %1: %2.</source>
        <translation>
            <numerusform>No frames found in %n byte from %1: %2.</numerusform>
            <numerusform>No frames found in %n bytes from %1: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Learning</name>
    <message numerus="yes">
        <source>%n frames</source>
        <comment>%n frame</comment>
        <translation>
            <numerusform>%n frame</numerusform>
            <numerusform>%n frames</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tares</source>
        <comment>%n tare</comment>
        <translation>
            <numerusform>%n tare</numerusform>
            <numerusform>%n tares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <comment>%n character</comment>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames of %1 have %2</source>
        <comment>%n frame of %1 has %2</comment>
        <translation>
            <numerusform>%n frame of %1 has %2</numerusform>
            <numerusform>%n frames of %1 have %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %3 %4, and on %5 of %n others</source>
        <comment>%1: %2 of %3 %4, and on %5 of %n other</comment>
        <translation>
            <numerusform>%1: %2 of %3 %4, and on %5 of %n other</numerusform>
            <numerusform>%1: %2 of %3 %4, and on %5 of %n others</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The character at %1 changes with the state, but takes %n codes %2 (%3): its bits code several states at once (a bit-coded status), which one Flag On code cannot match.</source>
        <comment>The character at %1 changes with the state, but takes %n code %2 (%3): its bits code several states at once (a bit-coded status), which one Flag On code cannot match.</comment>
        <translation>
            <numerusform>The character at %1 changes with the state, but takes %n code %2 (%3): its bits code several states at once (a bit-coded status), which one Flag On code cannot match.</numerusform>
            <numerusform>The character at %1 changes with the state, but takes %n codes %2 (%3): its bits code several states at once (a bit-coded status), which one Flag On code cannot match.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The character at %1 changed at the tare, but takes %n codes (%2) as other states change with it: its bits code several states at once (a bit-coded status), which one code per mode cannot match.</source>
        <comment>The character at %1 changed at the tare, but takes %n code (%2) as other states change with it: its bits code several states at once (a bit-coded status), which one code per mode cannot match.</comment>
        <translation>
            <numerusform>The character at %1 changed at the tare, but takes %n code (%2) as other states change with it: its bits code several states at once (a bit-coded status), which one code per mode cannot match.</numerusform>
            <numerusform>The character at %1 changed at the tare, but takes %n codes (%2) as other states change with it: its bits code several states at once (a bit-coded status), which one code per mode cannot match.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message numerus="yes">
        <source>%1 characters</source>
        <comment>%1 character</comment>
        <translation>
            <numerusform>%1 character</numerusform>
            <numerusform>%1 characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lengths (%1, ...)</source>
        <comment>%n length (%1, ...)</comment>
        <translation>
            <numerusform>%n length (%1, ...)</numerusform>
            <numerusform>%n lengths (%1, ...)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 &quot;%2&quot; has %n characters, but Units Length is %3.</source>
        <comment>%1 &quot;%2&quot; has %n character, but Units Length is %3.</comment>
        <translation>
            <numerusform>%1 &quot;%2&quot; has %n character, but Units Length is %3.</numerusform>
            <numerusform>%1 &quot;%2&quot; has %n characters, but Units Length is %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The frame has %n characters, but Total length is %1.</source>
        <comment>The frame has %n character, but Total length is %1.</comment>
        <translation>
            <numerusform>The frame has %n character, but Total length is %1.</numerusform>
            <numerusform>The frame has %n characters, but Total length is %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The format has %n problems: %1 more.</source>
        <comment>The format has %n problem: %1 more.</comment>
        <translation>
            <numerusform>The format has %n problem: %1 more.</numerusform>
            <numerusform>The format has %n problems: %1 more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The format has %n problems: %1; and %2 more.</source>
        <comment>The format has %n problem: %1; and %2 more.</comment>
        <translation>
            <numerusform>The format has %n problem: %1; and %2 more.</numerusform>
            <numerusform>The format has %n problems: %1; and %2 more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The format has %n problems: %1.</source>
        <comment>The format has %n problem: %1.</comment>
        <translation>
            <numerusform>The format has %n problem: %1.</numerusform>
            <numerusform>The format has %n problems: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message numerus="yes">
        <source>Waking the display on %1 (%n wake codes sent).</source>
        <translation>
            <numerusform>Waking the display on %1 (%n wake code sent).</numerusform>
            <numerusform>Waking the display on %1 (%n wake codes sent).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message numerus="yes">
        <source>%1: %2. &quot;%3&quot;, %n characters</source>
        <comment>%1: %2. &quot;%3&quot;, %n character</comment>
        <translation>
            <numerusform>%1: %2. &quot;%3&quot;, %n character</numerusform>
            <numerusform>%1: %2. &quot;%3&quot;, %n characters</numerusform>
        </translation>
    </message>
</context>
</TS>
