<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Pelorin</source>
        <translation>Über Pelorin</translation>
    </message>
    <message>
        <source>Program version %1</source>
        <translation>Programmversion %1</translation>
    </message>
</context>
<context>
    <name>CFrameCheckDlg</name>
    <message>
        <source>Open capture</source>
        <translation>Mitschnitt öffnen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Frame Check</source>
        <translation>Telegrammprüfung</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Type or paste a frame, e.g. &lt;LF&gt; 1G</source>
        <translation>Telegramm eingeben oder einfügen, z. B. &lt;LF&gt; 1G</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Li&amp;sten</source>
        <translation>&amp;Mithören</translation>
    </message>
    <message>
        <source>Stopped: the port was lost.</source>
        <translation>Angehalten: die Schnittstelle ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>The capture is empty.</source>
        <translation>Der Mitschnitt ist leer.</translation>
    </message>
    <message>
        <source>Character %1 of the entry, &quot;%2&quot;, has no 8-bit form.</source>
        <translation>Zeichen %1 der Eingabe, „%2“, hat keine 8-Bit-Form.</translation>
    </message>
    <message>
        <source>No frame: only the format&apos;s own problems are shown.</source>
        <translation>Kein Telegramm: nur die Probleme des Formats selbst werden gezeigt.</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>nicht benutzt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No problems.</source>
        <translation>Keine Probleme.</translation>
    </message>
    <message>
        <source>Not set: type, paste or open a frame first.</source>
        <translation>Nicht gesetzt: erst ein Telegramm eingeben, einfügen oder öffnen.</translation>
    </message>
    <message>
        <source>Not set: select one character to use its code.</source>
        <translation>Nicht gesetzt: ein einzelnes Zeichen auswählen, um seinen Code zu nehmen.</translation>
    </message>
    <message>
        <source>Not set: %1 cannot hold %2: a unit text with a line break would not read back whole from the format file.</source>
        <translation>Nicht gesetzt: %1 kann %2 nicht aufnehmen: ein Einheitentext mit Zeilenumbruch käme aus der Formatdatei nicht ganz zurück.</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Schnittstelle:</translation>
    </message>
    <message>
        <source>Instrument port</source>
        <translation>Schnittstelle des Wägeinstruments</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>&amp;Hold</source>
        <translation>&amp;Halten</translation>
    </message>
    <message>
        <source>&amp;Frame (escapes \r \n \t \\ \xHH, or names such as &lt;LF&gt; &lt;CR&gt; &lt;STX&gt;):</source>
        <translation>&amp;Telegramm (Escapes \r \n \t \\ \xHH oder Namen wie &lt;LF&gt; &lt;CR&gt; &lt;STX&gt;):</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Telegramm</translation>
    </message>
    <message>
        <source>Open &amp;capture...</source>
        <translation>&amp;Mitschnitt...</translation>
    </message>
    <message>
        <source>Use &amp;as</source>
        <translation>Nutzen &amp;als</translation>
    </message>
    <message>
        <source>Use c&amp;ode for</source>
        <translation>C&amp;ode für</translation>
    </message>
    <message>
        <source>Use &amp;text for</source>
        <translation>Te&amp;xt für</translation>
    </message>
    <message>
        <source>Total &amp;length from frame</source>
        <translation>&amp;Länge aus Telegramm</translation>
    </message>
    <message>
        <source>P&amp;roblems:</source>
        <translation>P&amp;robleme:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Waiting for the first frame from %1: nothing below comes from the instrument yet; only the format&apos;s own problems are shown.</source>
        <translation>Warten auf das erste Telegramm von %1: Noch stammt nichts hier unten vom Wägeinstrument; nur die Probleme des Formats selbst werden gezeigt.</translation>
    </message>
    <message>
        <source>Not from the instrument: no frame from %1 yet.</source>
        <translation>Nicht vom Wägeinstrument: noch kein Telegramm von %1.</translation>
    </message>
    <message>
        <source>No problems in the format itself.</source>
        <translation>Keine Probleme im Format selbst.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; left out: %2 before it, %3 after it</source>
        <translation>%1; ausgelassen: %2 davor, %3 danach</translation>
    </message>
    <message>
        <source>%1, read with the learned values (Apply keeps them)</source>
        <translation>%1, gelesen mit den gelernten Werten (Übernehmen behält sie)</translation>
    </message>
    <message>
        <source>Stop lear&amp;ning</source>
        <translation>Lernen be&amp;enden</translation>
    </message>
    <message>
        <source>Lear&amp;n</source>
        <translation>Ler&amp;nen</translation>
    </message>
    <message>
        <source>Cannot open the capture</source>
        <translation>Der Mitschnitt lässt sich nicht öffnen</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n bytes of the capture were read.</source>
        <translation>
            <numerusform>Nur das erste %n Byte des Mitschnitts wurde gelesen.</numerusform>
            <numerusform>Nur die ersten %n Bytes des Mitschnitts wurden gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n bytes of the frame were kept.</source>
        <translation>
            <numerusform>Nur das erste %n Byte des Telegramms wurde behalten.</numerusform>
            <numerusform>Nur die ersten %n Bytes des Telegramms wurden behalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A frame of %n characters</source>
        <translation>
            <numerusform>Ein Telegramm mit %n Zeichen</numerusform>
            <numerusform>Ein Telegramm mit %n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 (%n characters)</source>
        <translation>
            <numerusform>Ausgewählt: %1 (%n Zeichen)</numerusform>
            <numerusform>Ausgewählt: %1 (%n Zeichen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n learned values applied: OK puts them into the main window&apos;s boxes.</source>
        <translation>
            <numerusform>%n gelernter Wert übernommen: OK setzt ihn in das Feld des Hauptfensters.</numerusform>
            <numerusform>%n gelernte Werte übernommen: OK setzt sie in die Felder des Hauptfensters.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPelorinApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Die Initialisierung von Windows Sockets ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>Die OLE-Initialisierung ist fehlgeschlagen.  Prüfen, ob die OLE-Bibliotheken die richtige Version haben.</translation>
    </message>
    <message>
        <source>the settings in %1 could not be read and are left out</source>
        <translation>die Einstellungen in %1 ließen sich nicht lesen und bleiben außen vor</translation>
    </message>
</context>
<context>
    <name>CPelorinDlg</name>
    <message>
        <source>&amp;About Pelorin...</source>
        <translation>Ü&amp;ber Pelorin...</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Frame Check...</source>
        <translation>&amp;Telegrammprüfung...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save the changes to the format before opening another?</source>
        <translation>Die Änderungen am Format speichern, bevor ein anderes geöffnet wird?</translation>
    </message>
    <message>
        <source>Save the changes to the format before closing?</source>
        <translation>Die Änderungen am Format vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>%1 is %2, not a file.</source>
        <translation>%1 ist %2, keine Datei.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;.
%3.</source>
        <translation>%1: „%2“.
%3.</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Cannot save the file</source>
        <translation>Die Datei lässt sich nicht speichern</translation>
    </message>
    <message numerus="yes">
        <source>Enter no more than %n characters.</source>
        <translation>
            <numerusform>Nicht mehr als %n Zeichen eingeben.</numerusform>
            <numerusform>Nicht mehr als %n Zeichen eingeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 does not look like a format file: it holds %n values where a format has %2. Open it anyway?</source>
        <translation>
            <numerusform>%1 sieht nicht wie eine Formatdatei aus: sie enthält %n Wert, ein Format hat %2. Trotzdem öffnen?</numerusform>
            <numerusform>%1 sieht nicht wie eine Formatdatei aus: sie enthält %n Werte, ein Format hat %2. Trotzdem öffnen?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Upload Record...</source>
        <translation>Ü&amp;bertragungsprotokoll...</translation>
    </message>
    <message>
        <source>Cannot add the upload to the record</source>
        <translation>Die Übertragung lässt sich nicht ins Protokoll eintragen</translation>
    </message>
</context>
<context>
    <name>CSendFormatDlg</name>
    <message>
        <source>Send Format</source>
        <translation>Format senden</translation>
    </message>
    <message>
        <source>The serial port could not be closed.</source>
        <translation>Die serielle Schnittstelle ließ sich nicht schließen.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Fortschritt der Übertragung</translation>
    </message>
    <message>
        <source>Upload status</source>
        <translation>Stand der Übertragung</translation>
    </message>
    <message>
        <source>Format problems</source>
        <translation>Probleme des Formats</translation>
    </message>
</context>
<context>
    <name>CUploadRecordDlg</name>
    <message>
        <source>Upload Record</source>
        <translation>Übertragungsprotokoll</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Device or server</source>
        <translation>Gerät oder Server</translation>
    </message>
    <message>
        <source>Format file</source>
        <translation>Formatdatei</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>No upload record is kept: Choose File picks the file each Send adds a line to.</source>
        <translation>Es wird kein Übertragungsprotokoll geführt: Datei wählen bestimmt die Datei, der jedes Senden eine Zeile anfügt.</translation>
    </message>
    <message>
        <source>Each Send adds a line to %1, which holds none yet.</source>
        <translation>Jedes Senden fügt %1 eine Zeile an; die Datei hat noch keine.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>%1 lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>Each Send adds a line to %1.</source>
        <translation>Jedes Senden fügt %1 eine Zeile an.</translation>
    </message>
    <message numerus="yes">
        <source>Each Send adds a line to %1; %n of its lines are no upload records.</source>
        <translation>
            <numerusform>Jedes Senden fügt %1 eine Zeile an; %n ihrer Zeilen ist kein Übertragungseintrag.</numerusform>
            <numerusform>Jedes Senden fügt %1 eine Zeile an; %n ihrer Zeilen sind keine Übertragungseinträge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record file</source>
        <translation>Protokolldatei</translation>
    </message>
    <message>
        <source>Uploads, newest first</source>
        <translation>Übertragungen, neueste zuerst</translation>
    </message>
    <message>
        <source>&amp;Choose File...</source>
        <translation>Datei &amp;wählen...</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>Protokoll &amp;beenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CenterZeroReadings</name>
    <message>
        <source>off</source>
        <translation>außerhalb des Nullpunkts</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Nullpunkt</translation>
    </message>
</context>
<context>
    <name>CliTexts</name>
    <message>
        <source>Show this text.</source>
        <translation>Diesen Text zeigen.</translation>
    </message>
    <message>
        <source>Use the built-in default format instead of a file.</source>
        <translation>Das eingebaute Standardformat statt einer Datei nehmen.</translation>
    </message>
    <message>
        <source>Write JSON instead of a table.</source>
        <translation>JSON statt einer Tabelle schreiben.</translation>
    </message>
    <message>
        <source>Usage: pelorin-cli %1</source>
        <translation>Aufruf: pelorin-cli %1</translation>
    </message>
    <message>
        <source>more than one format file was given: %1</source>
        <translation>mehr als eine Formatdatei angegeben: %1</translation>
    </message>
    <message>
        <source>give either a format file or --default, not both</source>
        <translation>entweder eine Formatdatei oder --default angeben, nicht beides</translation>
    </message>
    <message>
        <source>a format file or --default is needed</source>
        <translation>eine Formatdatei oder --default ist nötig</translation>
    </message>
    <message>
        <source>How long to wake a display that does not answer &quot;Ready&quot;, and how long to wait for any answer after that (default 30).</source>
        <translation>Wie lange eine Anzeige geweckt wird, die nicht „Ready“ antwortet, und wie lange danach auf jede Antwort gewartet wird (Vorgabe 30).</translation>
    </message>
    <message>
        <source>Print only failures, and the warning about a format&apos;s problems.</source>
        <translation>Nur Fehlschläge ausgeben und die Warnung über die Probleme eines Formats.</translation>
    </message>
    <message>
        <source>Send a file even when it does not hold the 38 values of a format.</source>
        <translation>Eine Datei auch senden, wenn sie nicht die 38 Werte eines Formats enthält.</translation>
    </message>
    <message>
        <source>The format file to upload.</source>
        <translation>Die zu übertragende Formatdatei.</translation>
    </message>
    <message>
        <source>Uploads the format to every port given, all at the same time, with the conversation of the
Send Format dialog: 19200,n,8,1, the wake code until &quot;Ready&quot;, one character per &quot;~&quot;,
then &quot;Done&quot;.</source>
        <translation>Überträgt das Format an jede angegebene Schnittstelle, alle zugleich, mit dem Ablauf des
Dialogs Format senden: 19200,n,8,1, der Weckcode bis „Ready“, ein Zeichen je „~“,
dann „Done“.</translation>
    </message>
    <message>
        <source>--timeout needs a whole number of seconds from 1 to %1, not &quot;%2&quot;</source>
        <translation>--timeout braucht eine ganze Zahl Sekunden von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>Lists the ports that the Send Format dialog offers, one a line: name, device path,
description, manufacturer and serial number, separated by tabs (empty when not known).</source>
        <translation>Listet die Schnittstellen, die der Dialog Format senden anbietet, eine je Zeile: Name,
Gerätepfad, Beschreibung, Hersteller und Seriennummer, durch Tabulatoren getrennt (leer,
wenn unbekannt).</translation>
    </message>
    <message>
        <source>ports takes no argument: %1</source>
        <translation>ports nimmt kein Argument: %1</translation>
    </message>
    <message>
        <source>The format file to show.</source>
        <translation>Die zu zeigende Formatdatei.</translation>
    </message>
    <message>
        <source>Shows the format value by value: group, label and value, texts in quotes.
--json gives an object keyed by group and label, for instance &quot;Motion Flag On&quot;.</source>
        <translation>Zeigt das Format Wert für Wert: Gruppe, Bezeichnung und Wert, Texte in Anführungszeichen.
--json gibt ein Objekt mit Gruppe und Bezeichnung als Schlüssel, zum Beispiel „Motion Flag On“.</translation>
    </message>
    <message>
        <source>--frame has a character that is not 8-bit (Latin-1) at character %1: write bytes as \xHH</source>
        <translation>--frame hat bei Zeichen %1 ein Zeichen, das nicht 8-Bit (Latin-1) ist: Bytes als \xHH schreiben</translation>
    </message>
    <message>
        <source>--frame: %1</source>
        <translation>--frame: %1</translation>
    </message>
    <message>
        <source>The frame as text: \r, \n, \t, \\, \xHH and control names such as &lt;LF&gt;.</source>
        <translation>Das Telegramm als Text: \r, \n, \t, \\, \xHH und Steuerzeichennamen wie &lt;LF&gt;.</translation>
    </message>
    <message>
        <source>A file that holds the frame&apos;s bytes as they are, such as a capture.</source>
        <translation>Eine Datei mit den Bytes des Telegramms, wie sie sind, etwa ein Mitschnitt.</translation>
    </message>
    <message>
        <source>The format file to read the frame with.</source>
        <translation>Die Formatdatei, mit der das Telegramm gelesen wird.</translation>
    </message>
    <message>
        <source>Reads the format as the display would: the frame runs from the first start marker to the first
stop marker after it, positions counted from 0 at the start marker. Shows the frame, each
group&apos;s positions, picked characters and reading, then the problems with their codes;
without a frame, the problems of the format alone. --json gives one object: frame, groups,
problems.
Exit status: 0 no problem, 1 problems found, 2 bad usage, an unreadable file or output that
could not be written.</source>
        <translation>Liest das Format, wie die Anzeige es täte: das Telegramm reicht vom ersten Startzeichen bis zum
ersten Endezeichen danach, Positionen gezählt ab 0 beim Startzeichen. Zeigt das Telegramm,
die Positionen jeder Gruppe, die gelesenen Zeichen und ihre Auswertung, dann die Probleme mit
ihren Codes; ohne Telegramm die Probleme des Formats allein. --json gibt ein Objekt: frame,
groups, problems.
Exit-Status: 0 kein Problem, 1 Probleme gefunden, 2 falscher Aufruf, eine unlesbare Datei
oder eine Ausgabe, die sich nicht schreiben ließ.</translation>
    </message>
    <message>
        <source>give one frame: --frame or --frame-file, once</source>
        <translation>ein Telegramm angeben: --frame oder --frame-file, einmal</translation>
    </message>
    <message>
        <source>End after N frames.</source>
        <translation>Nach N Telegrammen enden.</translation>
    </message>
    <message>
        <source>End after S seconds.</source>
        <translation>Nach S Sekunden enden.</translation>
    </message>
    <message>
        <source>Write one JSON object a line: the frame, its length and its time; with a format also the reading and problems.</source>
        <translation>Ein JSON-Objekt je Zeile schreiben: das Telegramm, seine Länge und seine Zeit; mit einem Format auch Auswertung und Probleme.</translation>
    </message>
    <message>
        <source>The format whose markers and positions to use.</source>
        <translation>Das Format, dessen Zeichen und Positionen gelten.</translation>
    </message>
    <message>
        <source>Prints each complete frame the instrument sends, one a line, with the escapes of the frame check
(&lt;LF&gt;, &lt;CR&gt;, \xHH). The format gives the Start and Stop markers; without one, the default&apos;s.
Ends after N frames or S seconds, whichever comes first, or on Ctrl+C. Exit status 0 when a
frame came, 1 when none did.</source>
        <translation>Gibt jedes vollständige Telegramm des Wägeinstruments aus, eines je Zeile, mit den Escapes der
Telegrammprüfung (&lt;LF&gt;, &lt;CR&gt;, \xHH). Das Format gibt Start- und Endezeichen vor; ohne eines die
des Standardformats. Endet nach N Telegrammen oder S Sekunden, was zuerst eintritt, oder mit
Strg+C. Exit-Status 0, wenn ein Telegramm kam, 1, wenn keines kam.</translation>
    </message>
    <message>
        <source>listen needs exactly one --port, the instrument&apos;s</source>
        <translation>listen braucht genau ein --port, das des Wägeinstruments</translation>
    </message>
    <message>
        <source>--frames needs a whole number from 1, not &quot;%1&quot;</source>
        <translation>--frames braucht eine ganze Zahl ab 1, nicht „%1“</translation>
    </message>
    <message>
        <source>--seconds needs a number of seconds above 0 and up to %1, not &quot;%2&quot;</source>
        <translation>--seconds braucht eine Zahl Sekunden über 0 und bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Die Version des Programms zeigen.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>cannot read the format file %1: %2</source>
        <translation>die Formatdatei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>cannot read the frame file %1: %2</source>
        <translation>die Telegrammdatei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>no frame came: %1</source>
        <translation>kein Telegramm kam: %1</translation>
    </message>
    <message>
        <source>no frame came</source>
        <translation>kein Telegramm kam</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>das System nannte keinen Grund</translation>
    </message>
    <message>
        <source>%1; nothing was sent</source>
        <translation>%1; nichts wurde gesendet</translation>
    </message>
    <message>
        <source>%1; nothing was sent (--force sends it all the same)</source>
        <translation>%1; nichts wurde gesendet (--force sendet es trotzdem)</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Siehe „%1 --help“.</translation>
    </message>
    <message>
        <source>waking</source>
        <translation>Wecken…</translation>
    </message>
    <message>
        <source>sending %1 of %2</source>
        <translation>Senden %1 von %2</translation>
    </message>
    <message>
        <source>waiting for Done</source>
        <translation>Warten auf Done</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>no answer from the display on %1 after %2 s</source>
        <translation>keine Antwort der Anzeige an %1 nach %2 s</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the display on %1 refused the upload (*)</source>
        <translation>die Anzeige an %1 hat die Übertragung abgelehnt (*)</translation>
    </message>
    <message>
        <source>; the port could not be closed: %1</source>
        <translation>; die Schnittstelle ließ sich nicht schließen: %1</translation>
    </message>
    <message>
        <source>%1 is a space</source>
        <translation>%1 ist ein Leerzeichen</translation>
    </message>
    <message>
        <source>unused: Index is not a number</source>
        <translation>ungenutzt: Index ist keine Zahl</translation>
    </message>
    <message>
        <source>unused: Length is not a number</source>
        <translation>ungenutzt: Länge ist keine Zahl</translation>
    </message>
    <message>
        <source>unused: Length %1</source>
        <translation>ungenutzt: Länge %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>No problems.</source>
        <translation>Keine Probleme.</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Probleme:</translation>
    </message>
    <message>
        <source>No frame: the format alone.</source>
        <translation>Kein Telegramm: das Format allein.</translation>
    </message>
    <message>
        <source>%1 and %2 name the same device</source>
        <translation>%1 und %2 bezeichnen dasselbe Gerät</translation>
    </message>
    <message>
        <source>The instrument&apos;s line settings: %1; default %2.</source>
        <translation>Die Leitungseinstellungen des Wägeinstruments: %1; Vorgabe %2.</translation>
    </message>
    <message>
        <source>Listen for S seconds (default 60); Ctrl+C ends it early.</source>
        <translation>S Sekunden lang mithören (Vorgabe 60); Strg+C beendet früher.</translation>
    </message>
    <message>
        <source>Learn from a file of the bytes an instrument sent (up to 1 MiB).</source>
        <translation>Aus einer Datei mit den Bytes lernen, die ein Wägeinstrument gesendet hat (bis 1 MiB).</translation>
    </message>
    <message>
        <source>Start from the built-in default format (the start when --from is not given).</source>
        <translation>Vom eingebauten Standardformat ausgehen (der Anfang, wenn --from fehlt).</translation>
    </message>
    <message>
        <source>Start from this format file.</source>
        <translation>Von dieser Formatdatei ausgehen.</translation>
    </message>
    <message>
        <source>Write the learned format to this file.</source>
        <translation>Das gelernte Format in diese Datei schreiben.</translation>
    </message>
    <message>
        <source>Write the proposal as one JSON object: each value with its evidence and confidence, then the values not learned and those no format can read.</source>
        <translation>Den Vorschlag als ein JSON-Objekt schreiben: jeder Wert mit seinen Belegen und seiner Sicherheit, dann die nicht gelernten Werte und die, die kein Format lesen kann.</translation>
    </message>
    <message>
        <source>Overwrite the output file when it exists.</source>
        <translation>Die Ausgabedatei überschreiben, wenn es sie gibt.</translation>
    </message>
    <message>
        <source>learn takes no file of its own: --capture-file FILE to learn from a capture, --from FILE.mv4 to start from a format</source>
        <translation>learn nimmt keine eigene Datei: --capture-file DATEI, um aus einem Mitschnitt zu lernen, --from DATEI.mv4, um von einem Format auszugehen</translation>
    </message>
    <message>
        <source>learn needs one source: --port PORT or --capture-file FILE</source>
        <translation>learn braucht eine Quelle: --port PORT oder --capture-file DATEI</translation>
    </message>
    <message>
        <source>learn listens to one instrument: give --port or --capture-file once</source>
        <translation>learn hört einem Wägeinstrument zu: --port oder --capture-file einmal angeben</translation>
    </message>
    <message>
        <source>--line and --seconds are for a port, not for a capture file</source>
        <translation>--line und --seconds gelten für eine Schnittstelle, nicht für einen Mitschnitt</translation>
    </message>
    <message>
        <source>give either --default or --from FILE.mv4, not both</source>
        <translation>entweder --default oder --from DATEI.mv4 angeben, nicht beides</translation>
    </message>
    <message>
        <source>from offset %1 of the given text</source>
        <translation>ab Stelle %1 des gegebenen Textes</translation>
    </message>
    <message>
        <source>%1; positions counted from 0 at that %2</source>
        <translation>%1; Positionen gezählt ab 0 bei diesem %2</translation>
    </message>
    <message>
        <source>positions counted from 0 at the start marker</source>
        <translation>Positionen gezählt ab 0 beim Startzeichen</translation>
    </message>
    <message>
        <source>positions counted from 0 at its first character</source>
        <translation>Positionen gezählt ab 0 bei seinem ersten Zeichen</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>terminated (SIGTERM)</source>
        <translation>beendet (SIGTERM)</translation>
    </message>
    <message>
        <source>hung up (SIGHUP)</source>
        <translation>aufgelegt (SIGHUP)</translation>
    </message>
    <message>
        <source>ended by signal %1</source>
        <translation>durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>%1; the port is closed</source>
        <translation>%1; die Schnittstelle ist geschlossen</translation>
    </message>
    <message>
        <source>%1; every port is closed</source>
        <translation>%1; alle Schnittstellen sind geschlossen</translation>
    </message>
    <message>
        <source>cannot write the progress: %1</source>
        <translation>der Fortschritt lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>the capture file is empty</source>
        <translation>die Mitschnittdatei ist leer</translation>
    </message>
    <message>
        <source>listening to %1 for %2 s: empty the scale, put a load on, press Tare, take the load off, switch units; Ctrl+C ends early</source>
        <translation>Mithören an %1 für %2 s: die Waage entlasten, eine Last auflegen, Tara drücken, die Last abnehmen, die Einheit wechseln; Strg+C beendet früher</translation>
    </message>
    <message>
        <source>%1 exists; --force overwrites it</source>
        <translation>%1 gibt es schon; --force überschreibt es</translation>
    </message>
    <message>
        <source>no control character ends frames of one length (check the line settings)</source>
        <translation>kein Steuerzeichen beendet Telegramme einer Länge (die Leitungseinstellungen prüfen)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Written to %1.</source>
        <translation>In %1 geschrieben.</translation>
    </message>
    <message>
        <source>the format was sent, but the port could not be closed: %1</source>
        <translation>das Format wurde gesendet, aber die Schnittstelle ließ sich nicht schließen: %1</translation>
    </message>
    <message>
        <source>Learned (* changed from the base):</source>
        <translation>Gelernt (* gegenüber der Grundlage geändert):</translation>
    </message>
    <message>
        <source>%1 (was %2)</source>
        <translation>%1 (war %2)</translation>
    </message>
    <message>
        <source>Not learned:</source>
        <translation>Nicht gelernt:</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Schritte:</translation>
    </message>
    <message>
        <source>1 MiB heard: learning from it</source>
        <translation>1 MiB gehört: daraus wird gelernt</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>Verbinden…</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not look like a format file: it holds %n values where a format has %2</source>
        <translation>
            <numerusform>%1 sieht nicht wie eine Formatdatei aus: sie enthält %n Wert, ein Format hat %2</numerusform>
            <numerusform>%1 sieht nicht wie eine Formatdatei aus: sie enthält %n Werte, ein Format hat %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the frame file %1 holds more than %n bytes, far more than a capture of a few frames</source>
        <translation>
            <numerusform>die Telegrammdatei %1 enthält mehr als %n Byte, weit mehr als ein Mitschnitt weniger Telegramme</numerusform>
            <numerusform>die Telegrammdatei %1 enthält mehr als %n Bytes, weit mehr als ein Mitschnitt weniger Telegramme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learned from %n frames of %1; %2 of other lengths set aside.</source>
        <translation>
            <numerusform>Gelernt aus %n Telegramm mit %1; %2 anderer Länge beiseitegelegt.</numerusform>
            <numerusform>Gelernt aus %n Telegrammen mit %1; %2 anderer Länge beiseitegelegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n Telegramm</numerusform>
            <numerusform>%n Telegramme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learned from %n frames of %1.</source>
        <translation>
            <numerusform>Gelernt aus %n Telegramm mit %1.</numerusform>
            <numerusform>Gelernt aus %n Telegrammen mit %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (optional): %n frames</source>
        <translation>
            <numerusform>%1 (wahlweise): %n Telegramm</numerusform>
            <numerusform>%1 (wahlweise): %n Telegramme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frames</source>
        <translation>
            <numerusform>%1: %n Telegramm</numerusform>
            <numerusform>%1: %n Telegramme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no frames found in %n bytes: %1</source>
        <translation>
            <numerusform>keine Telegramme in %n Byte gefunden: %1</numerusform>
            <numerusform>keine Telegramme in %n Bytes gefunden: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: sending %n characters</source>
        <translation>
            <numerusform>%1: Senden von %n Zeichen</numerusform>
            <numerusform>%1: Senden von %n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Frame: %n characters</source>
        <translation>
            <numerusform>Telegramm: %n Zeichen</numerusform>
            <numerusform>Telegramm: %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>Learns a format from the frames an instrument sends while you work the scale: empty it, put a
load on and let it settle, press Tare, take the load off, switch units. Prints each value
learned with its evidence, and what to do for each value it could not learn (those keep
the base&apos;s). Exit status 0 when a format was learned, 1 when no frames were found, 3 when no
format can read them (then nothing is written).</source>
        <translation>Lernt ein Format aus den Telegrammen eines Wägeinstruments, während die Waage bedient wird:
entlasten, eine Last auflegen und bis zum Stillstand warten, Tara drücken, die Last abnehmen, die
Einheit wechseln. Gibt jeden gelernten Wert mit seinen Belegen aus, und was für jeden nicht
gelernten Wert zu tun ist (diese behalten den der Grundlage). Exit-Status 0, wenn ein Format
gelernt wurde, 1, wenn keine Telegramme gefunden wurden, 3, wenn kein
Format sie lesen kann (dann wird nichts geschrieben).</translation>
    </message>
    <message>
        <source>No format can read:</source>
        <translation>Kein Format kann lesen:</translation>
    </message>
    <message>
        <source>cannot read the capture file %1: %2</source>
        <translation>die Mitschnittdatei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message numerus="yes">
        <source>the capture file %1 holds more than %n bytes, more than learn takes (it keeps as much from a port): cut it to one session of the instrument&apos;s output</source>
        <translation>
            <numerusform>die Mitschnittdatei %1 enthält mehr als %n Byte, mehr als learn nimmt (so viel behält es auch von einer Schnittstelle): sie auf eine Sitzung der Ausgabe des Wägeinstruments kürzen</numerusform>
            <numerusform>die Mitschnittdatei %1 enthält mehr als %n Bytes, mehr als learn nimmt (so viel behält es auch von einer Schnittstelle): sie auf eine Sitzung der Ausgabe des Wägeinstruments kürzen</numerusform>
        </translation>
    </message>
    <message>
        <source>Append one line per port to this upload record: when, the port, the format file, the SHA-256 of the characters sent, their values and how the upload ended.</source>
        <translation>Je Schnittstelle eine Zeile an dieses Übertragungsprotokoll anhängen: wann, die Schnittstelle, die Formatdatei, die SHA-256 der gesendeten Zeichen, ihre Werte und wie die Übertragung endete.</translation>
    </message>
    <message>
        <source>Only this port: as given to send, or another name of the same device or server.</source>
        <translation>Nur diese Schnittstelle: wie send sie bekam, oder ein anderer Name desselben Geräts oder Servers.</translation>
    </message>
    <message>
        <source>The upload record to read.</source>
        <translation>Das zu lesende Übertragungsprotokoll.</translation>
    </message>
    <message>
        <source>Shows, for each port of the upload record, the last upload that ended done: time, port,
device or server, format file, outcome and SHA-256 of the characters sent, separated by
tabs. --json gives those records&apos; lines as they stand, with the values sent.
Exit status: 0 an upload shown, 1 none ended done, 2 bad usage or an unreadable record.</source>
        <translation>Zeigt für jede Schnittstelle des Übertragungsprotokolls die letzte mit done beendete
Übertragung: Zeit, Schnittstelle, Gerät oder Server, Formatdatei, Ausgang und SHA-256 der
gesendeten Zeichen, durch Tabulatoren getrennt. --json gibt die Zeilen dieser Einträge, wie
sie stehen, mit den gesendeten Werten.
Exit-Status: 0 eine Übertragung gezeigt, 1 keine endete mit done, 2 falscher Aufruf oder ein
unlesbares Protokoll.</translation>
    </message>
    <message>
        <source>record needs one upload record file</source>
        <translation>record braucht eine Protokolldatei</translation>
    </message>
    <message>
        <source>give --port once</source>
        <translation>--port nur einmal angeben</translation>
    </message>
    <message>
        <source>a command is needed: send, ports, show, check, listen, learn or record</source>
        <translation>ein Befehl wird gebraucht: send, ports, show, check, listen, learn oder record</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are send, ports, show, check, listen, learn and record</source>
        <translation>unbekannter Befehl „%1“; die Befehle sind send, ports, show, check, listen, learn und record</translation>
    </message>
    <message>
        <source>cannot write the upload record %1: %2</source>
        <translation>das Übertragungsprotokoll %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot read the upload record %1: %2</source>
        <translation>das Übertragungsprotokoll %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n ports need %1 open files, more than the limit of %2 (ulimit -n); nothing was sent</source>
        <translation>
            <numerusform>%n Schnittstelle braucht %1 offene Dateien, mehr als die Grenze von %2 (ulimit -n); nichts wurde gesendet</numerusform>
            <numerusform>%n Schnittstellen brauchen %1 offene Dateien, mehr als die Grenze von %2 (ulimit -n); nichts wurde gesendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %n lines of %1 are no upload records</source>
        <translation>
            <numerusform>Warnung: %n Zeile von %1 ist kein Übertragungseintrag</numerusform>
            <numerusform>Warnung: %n Zeilen von %1 sind keine Übertragungseinträge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is the terminal this program runs in, not a serial port</source>
        <translation>%1 ist das Terminal, in dem dieses Programm läuft, keine serielle Schnittstelle</translation>
    </message>
    <message numerus="yes">
        <source>the device server did not confirm the line for %1 within %n s; nothing reached the display</source>
        <translation>
            <numerusform>der Geräteserver hat die Leitung für %1 nicht innerhalb von %n s bestätigt; nichts hat die Anzeige erreicht</numerusform>
            <numerusform>der Geräteserver hat die Leitung für %1 nicht innerhalb von %n s bestätigt; nichts hat die Anzeige erreicht</numerusform>
        </translation>
    </message>
    <message>
        <source>interrupted before any character of the format went out: the display&apos;s format is unchanged; the port is closed</source>
        <translation>unterbrochen, bevor ein Zeichen des Formats hinausging: das Format der Anzeige ist unverändert; die Schnittstelle ist geschlossen</translation>
    </message>
    <message numerus="yes">
        <source>interrupted, the format cut after %1 of %n characters; the port is closed</source>
        <translation>
            <numerusform>unterbrochen, das Format nach %1 von %n Zeichen abgeschnitten; die Schnittstelle ist geschlossen</numerusform>
            <numerusform>unterbrochen, das Format nach %1 von %n Zeichen abgeschnitten; die Schnittstelle ist geschlossen</numerusform>
        </translation>
    </message>
    <message>
        <source>Print the ports this machine adds to COM1 to COM10, then each port that comes or goes (&quot;+&quot; or &quot;-&quot; first), as it happens, until Ctrl+C.</source>
        <translation>Die Schnittstellen ausgeben, die dieser Rechner zu COM1 bis COM10 hinzufügt, dann jede, die kommt oder geht („+“ oder „-“ vorn), sobald es geschieht, bis Strg+C.</translation>
    </message>
    <message>
        <source>Usage: pelorin-cli COMMAND [options]

Uploads MV481 formats to one display or many at once, lists serial ports, shows
formats and listens to weighing instruments, without the window.

Commands:
  send [--port PORT]... [--record FILE] (FILE.mv4 | --default)
                  upload a format file or the built-in default format
  ports [--json] [--watch]
                  list the serial ports of this machine, or follow them
  show (FILE.mv4 | --default) [--json]
                  show a format value by value
  check (FILE.mv4 | --default) [--frame TEXT | --frame-file FILE] [--json]
                  read a format against a frame of the instrument&apos;s output
  listen --port PORT [--line 9600,n,8,1] [FILE.mv4 | --default] [--frames N]
         [--seconds S] [--json]
                  print the frames a weighing instrument sends, as they come
  learn (--port PORT [--line 9600,n,8,1] [--seconds S] | --capture-file FILE)
        [--default | --from FILE.mv4] [-o OUT.mv4] [--json] [--force]
                  learn a format from the frames an instrument sends
  record FILE [--port PORT] [--json]
                  show the last upload to each port that ended done, from a record

Options:
  -h, --help      show this text; COMMAND --help shows the command&apos;s options
  -v, --version   show the program&apos;s version

Exit status: 0 success, 1 an upload failed or its record could not be written, check
found problems, listen or learn heard no frame, record found no upload done, or the output
could not be written (for check: 2), 2 bad usage or an unreadable
file (learn: or an output file it may not write), 3 learn: no format can read the frames,
%1 interrupted by %2, every port closed (not listen
and learn for %3: it ends them, with 0 when a frame came, 1 when none did).
</source>
        <translation>Aufruf: pelorin-cli BEFEHL [Optionen]

Überträgt MV481-Formate an eine Anzeige oder viele zugleich, listet serielle
Schnittstellen auf, zeigt Formate und hört Wägeinstrumenten zu, ohne das Fenster.

Befehle:
  send [--port PORT]... [--record DATEI] (DATEI.mv4 | --default)
                  eine Formatdatei oder das eingebaute Standardformat übertragen
  ports [--json] [--watch]
                  die seriellen Schnittstellen dieses Rechners auflisten, oder ihnen folgen
  show (DATEI.mv4 | --default) [--json]
                  ein Format Wert für Wert zeigen
  check (DATEI.mv4 | --default) [--frame TEXT | --frame-file DATEI] [--json]
                  ein Format an einem Telegramm des Wägeinstruments lesen
  listen --port PORT [--line 9600,n,8,1] [DATEI.mv4 | --default] [--frames N]
         [--seconds S] [--json]
                  die Telegramme eines Wägeinstruments ausgeben, wie sie kommen
  learn (--port PORT [--line 9600,n,8,1] [--seconds S] | --capture-file DATEI)
        [--default | --from DATEI.mv4] [-o AUS.mv4] [--json] [--force]
                  ein Format aus den Telegrammen eines Wägeinstruments lernen
  record DATEI [--port PORT] [--json]
                  die letzte mit done beendete Übertragung je Schnittstelle aus einem
                  Übertragungsprotokoll zeigen

Optionen:
  -h, --help      diesen Text zeigen; BEFEHL --help zeigt die Optionen des Befehls
  -v, --version   die Version des Programms zeigen

Exit-Status: 0 Erfolg, 1 eine Übertragung schlug fehl oder ihr Protokoll ließ sich
nicht schreiben, check fand Probleme, listen oder learn hörte kein Telegramm, record
fand keine mit done beendete Übertragung, oder die Ausgabe ließ sich nicht schreiben
(bei check: 2), 2 falscher Aufruf oder eine unlesbare Datei (learn: oder eine
Ausgabedatei, die es nicht schreiben darf), 3 learn: kein Format kann die Telegramme
lesen, %1 unterbrochen durch %2,
alle Schnittstellen geschlossen (nicht listen und learn bei %3:
es beendet sie, mit 0 wenn ein Telegramm kam, 1 wenn keines kam).
</translation>
    </message>
    <message>
        <source>COM1 to COM10, a device name such as ttyUSB0, a path</source>
        <translation>COM1 bis COM10, ein Gerätename wie ttyUSB0, ein Pfad</translation>
    </message>
    <message>
        <source>Ctrl+C, SIGTERM, SIGHUP</source>
        <translation>Strg+C, SIGTERM, SIGHUP</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Strg+C</translation>
    </message>
    <message>
        <source>COM1 to COM256, also written \\.\COM12</source>
        <translation>COM1 bis COM256, auch als \\.\COM12 geschrieben</translation>
    </message>
    <message>
        <source>Ctrl+C or Ctrl+Break</source>
        <translation>Strg+C oder Strg+Pause</translation>
    </message>
    <message>
        <source>A port to upload to: %1, or a port of a serial device server, rfc2217://HOST:PORT or socket://HOST:PORT. Give it once for each display; %2 when none is given.</source>
        <translation>Eine Schnittstelle zum Übertragen: %1 oder eine Schnittstelle eines seriellen Geräteservers, rfc2217://HOST:PORT oder socket://HOST:PORT. Einmal für jede Anzeige angeben; %2, wenn keine angegeben ist.</translation>
    </message>
    <message>
        <source>The instrument&apos;s port: %1, or rfc2217://HOST:PORT or socket://HOST:PORT on a serial device server.</source>
        <translation>Die Schnittstelle des Wägeinstruments: %1 oder rfc2217://HOST:PORT bzw. socket://HOST:PORT auf einem seriellen Geräteserver.</translation>
    </message>
</context>
<context>
    <name>ComPortTelnet</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>ungerade</translation>
    </message>
    <message>
        <source>even</source>
        <translation>gerade</translation>
    </message>
    <message>
        <source>mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>the device server set %1 baud, not %2</source>
        <translation>der Geräteserver hat %1 Baud eingestellt, nicht %2</translation>
    </message>
    <message>
        <source>the device server set %1 data bits, not %2</source>
        <translation>der Geräteserver hat %1 Datenbits eingestellt, nicht %2</translation>
    </message>
    <message>
        <source>the device server set the parity to %1, not %2</source>
        <translation>der Geräteserver hat die Parität %1 eingestellt, nicht %2</translation>
    </message>
    <message>
        <source>the device server set %1 stop bits, not %2</source>
        <translation>der Geräteserver hat %1 Stoppbits eingestellt, nicht %2</translation>
    </message>
    <message>
        <source>%1: it keeps its port at other settings than those asked. Set them on the device server and write socket:// in place of rfc2217://.</source>
        <translation>%1: er hält seine Schnittstelle auf anderen Einstellungen als den verlangten. Diese am Geräteserver einstellen und socket:// statt rfc2217:// schreiben.</translation>
    </message>
    <message numerus="yes">
        <source>the device server sent more than %n bytes before it confirmed the line settings.</source>
        <comment>the device server sent more than %n byte before it confirmed the line settings.</comment>
        <translation>
            <numerusform>der Geräteserver hat mehr als %n Byte gesendet, bevor er die Leitungseinstellungen bestätigt hat.</numerusform>
            <numerusform>der Geräteserver hat mehr als %n Bytes gesendet, bevor er die Leitungseinstellungen bestätigt hat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device server sent a subnegotiation of more than %n bytes, which no answer of the serial option is.</source>
        <comment>the device server sent a subnegotiation of more than %n byte, which no answer of the serial option is.</comment>
        <translation>
            <numerusform>der Geräteserver hat eine Subnegotiation von mehr als %n Byte gesendet, was keine Antwort der seriellen Option ist.</numerusform>
            <numerusform>der Geräteserver hat eine Subnegotiation von mehr als %n Bytes gesendet, was keine Antwort der seriellen Option ist.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device server asked for options more than %n times after they were refused.</source>
        <comment>the device server asked for options more than %n time after they were refused.</comment>
        <translation>
            <numerusform>der Geräteserver hat mehr als %n-mal nach Optionen gefragt, nachdem sie abgelehnt wurden.</numerusform>
            <numerusform>der Geräteserver hat mehr als %n-mal nach Optionen gefragt, nachdem sie abgelehnt wurden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a pipe</source>
        <translation>eine Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
</context>
<context>
    <name>FormatPathChooser</name>
    <message>
        <source>Serial Configuration Files (*.mv4)</source>
        <translation>MV481-Formatdateien (*.mv4)</translation>
    </message>
</context>
<context>
    <name>FrameListener</name>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n Telegramm</numerusform>
            <numerusform>%n Telegramme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes dropped</source>
        <translation>
            <numerusform>%n Byte verworfen</numerusform>
            <numerusform>%n Bytes verworfen</numerusform>
        </translation>
    </message>
    <message>
        <source>Held, listening: %1, %2 a second, %3</source>
        <translation>Gehalten, hört mit: %1, %2 pro Sekunde, %3</translation>
    </message>
    <message>
        <source>Listening: %1, %2 a second, %3</source>
        <translation>Hört mit: %1, %2 pro Sekunde, %3</translation>
    </message>
</context>
<context>
    <name>FramePointing</name>
    <message>
        <source>%1 does not take %2.</source>
        <translation>%1 nimmt %2 nicht an.</translation>
    </message>
    <message>
        <source>Not set: %1</source>
        <translation>Nicht gesetzt: %1</translation>
    </message>
    <message>
        <source>%1 to &quot;%2&quot;</source>
        <translation>%1 auf „%2“</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Set %1.</source>
        <translation>Gesetzt: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes at most %n characters, and &quot;%2&quot; has %3.</source>
        <translation>
            <numerusform>%1 nimmt höchstens %n Zeichen auf, und „%2“ hat %3.</numerusform>
            <numerusform>%1 nimmt höchstens %n Zeichen auf, und „%2“ hat %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrameRuler</name>
    <message>
        <source>Position %1: %2, code %3 (hex %4)</source>
        <translation>Position %1: %2, Code %3 (hex %4)</translation>
    </message>
    <message>
        <source>Frame ruler</source>
        <translation>Telegrammlineal</translation>
    </message>
    <message>
        <source>No frame: type or paste one above, or open a capture.</source>
        <translation>Kein Telegramm: oben eines eingeben oder einfügen, oder einen Mitschnitt öffnen.</translation>
    </message>
</context>
<context>
    <name>Frames</name>
    <message>
        <source>A \ at character %1 ends the text: write \\ for a backslash.</source>
        <translation>Ein \ bei Zeichen %1 beendet den Text: für einen Backslash \\ schreiben.</translation>
    </message>
    <message>
        <source>\x at character %1 needs two hexadecimal digits, as in \x0D.</source>
        <translation>\x bei Zeichen %1 braucht zwei Hexadezimalziffern, wie in \x0D.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an escape: use \r, \n, \t, \\ or \xHH.</source>
        <translation>%1 bei Zeichen %2 ist kein Escape: \r, \n, \t, \\ oder \xHH verwenden.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a control name such as &lt;LF&gt;, &lt;CR&gt; or &lt;STX&gt;: write \x3C for a plain &quot;&lt;&quot;.</source>
        <translation>%1 bei Zeichen %2 ist kein Steuerzeichenname wie &lt;LF&gt;, &lt;CR&gt; oder &lt;STX&gt;: für ein einfaches „&lt;“ \x3C schreiben.</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>nothing received: check the cable and that the instrument&apos;s output is on</source>
        <translation>nichts empfangen: Kabel prüfen und ob die Ausgabe des Wägeinstruments eingeschaltet ist</translation>
    </message>
    <message>
        <source>framing and parity errors reported by the port: check the baud rate, data bits, parity and stop bits</source>
        <translation>Rahmen- und Paritätsfehler von der Schnittstelle: Baudrate, Datenbits, Parität und Stoppbits prüfen</translation>
    </message>
    <message>
        <source>framing errors reported by the port: check the baud rate and the stop bits</source>
        <translation>Rahmenfehler von der Schnittstelle: Baudrate und Stoppbits prüfen</translation>
    </message>
    <message>
        <source>parity errors reported by the port: check the parity and the data bits</source>
        <translation>Paritätsfehler von der Schnittstelle: Parität und Datenbits prüfen</translation>
    </message>
    <message>
        <source>no frame start seen: the Start marker is not a character code; enter the code of the character that opens the frame</source>
        <translation>kein Telegrammanfang gesehen: das Startzeichen ist kein Zeichencode; den Code des Zeichens eingeben, das das Telegramm eröffnet</translation>
    </message>
    <message>
        <source>no frame start (%1) seen: check the Start marker, or the line settings — wrong baud rate or parity gives bytes like these</source>
        <translation>kein Telegrammanfang (%1) gesehen: das Startzeichen prüfen oder die Leitungseinstellungen - falsche Baudrate oder Parität ergibt solche Bytes</translation>
    </message>
    <message numerus="yes">
        <source>frames of %n characters, but Total length is %1: check Total length, and the Start and Stop markers</source>
        <comment>frames of %n character, but Total length is %1: check Total length, and the Start and Stop markers</comment>
        <translation>
            <numerusform>Telegramme mit %n Zeichen, aber die Gesamtlänge ist %1: Gesamtlänge sowie Start- und Endezeichen prüfen</numerusform>
            <numerusform>Telegramme mit %n Zeichen, aber die Gesamtlänge ist %1: Gesamtlänge sowie Start- und Endezeichen prüfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>frames run past %n characters: the Stop marker is not a character code, so a frame ends only at the next start marker</source>
        <comment>frames run past %n character: the Stop marker is not a character code, so a frame ends only at the next start marker</comment>
        <translation>
            <numerusform>Telegramme werden länger als %n Zeichen: das Endezeichen ist kein Zeichencode, daher endet ein Telegramm erst am nächsten Startzeichen</numerusform>
            <numerusform>Telegramme werden länger als %n Zeichen: das Endezeichen ist kein Zeichencode, daher endet ein Telegramm erst am nächsten Startzeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>frames run past %n characters without a stop marker (%1): check the Stop marker and Total length</source>
        <comment>frames run past %n character without a stop marker (%1): check the Stop marker and Total length</comment>
        <translation>
            <numerusform>Telegramme werden ohne Endezeichen (%1) länger als %n Zeichen: Endezeichen und Gesamtlänge prüfen</numerusform>
            <numerusform>Telegramme werden ohne Endezeichen (%1) länger als %n Zeichen: Endezeichen und Gesamtlänge prüfen</numerusform>
        </translation>
    </message>
    <message>
        <source>frames of %1 came: a format reads one length (Total length is %2); the shorter ones are most likely state messages such as an overload, or a shorter unit: hold one of each to see what it holds, and fit the format to the weight frames</source>
        <translation>Telegramme mit %1 kamen: ein Format liest eine Länge (die Gesamtlänge ist %2); die kürzeren sind wohl Zustandsmeldungen wie eine Überlast oder eine kürzere Einheit: je eines halten, um zu sehen, was es enthält, und das Format an die Gewichtstelegramme anpassen</translation>
    </message>
    <message>
        <source>frames of %1 came: a format reads one length; the shorter ones are most likely state messages such as an overload, or a shorter unit: hold one of each to see what it holds, and fit the format to the weight frames</source>
        <translation>Telegramme mit %1 kamen: ein Format liest eine Länge; die kürzeren sind wohl Zustandsmeldungen wie eine Überlast oder eine kürzere Einheit: je eines halten, um zu sehen, was es enthält, und das Format an die Gewichtstelegramme anpassen</translation>
    </message>
</context>
<context>
    <name>InstrumentOutput</name>
    <message>
        <source>%1 is sending what looks like a weighing instrument&apos;s output, not a display&apos;s answers: is this the instrument&apos;s port?</source>
        <translation>%1 sendet, was wie die Ausgabe eines Wägeinstruments aussieht, nicht wie die Antworten einer Anzeige: ist das die Schnittstelle des Wägeinstruments?</translation>
    </message>
</context>
<context>
    <name>LearnPanel</name>
    <message>
        <source>problem: %1</source>
        <translation>Problem: %1</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>Gewicht %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Appl&amp;y</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;What the frames still need:</source>
        <translation>&amp;Was die Telegramme noch brauchen:</translation>
    </message>
    <message>
        <source>What the frames still need</source>
        <translation>Was die Telegramme noch brauchen</translation>
    </message>
    <message>
        <source>Frames hear&amp;d:</source>
        <translation>&amp;Gehörte Telegramme:</translation>
    </message>
    <message>
        <source>Frames heard</source>
        <translation>Gehörte Telegramme</translation>
    </message>
    <message>
        <source>Learned &amp;values:</source>
        <translation>Gelernte &amp;Werte:</translation>
    </message>
    <message>
        <source>Learned values</source>
        <translation>Gelernte Werte</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Old → new</source>
        <translation>Alt → neu</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Belege</translation>
    </message>
    <message>
        <source>Learning from %1: work the scale as the list below says.</source>
        <translation>Lernen von %1: die Waage so bedienen, wie die Liste unten sagt.</translation>
    </message>
    <message>
        <source>%1 1 MiB heard: learning stopped.</source>
        <translation>%1 1 MiB gehört: Lernen beendet.</translation>
    </message>
    <message>
        <source>%1 (optional)</source>
        <translation>%1 (wahlweise)</translation>
    </message>
    <message>
        <source>%1  ×%2, last at %3 s</source>
        <translation>%1  ×%2, zuletzt bei %3 s</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not learned</source>
        <translation>nicht gelernt</translation>
    </message>
    <message numerus="yes">
        <source>Learned from %n frames from %1. Choose the values to keep and press Apply.</source>
        <translation>
            <numerusform>Aus %n Telegramm von %1 gelernt. Die zu behaltenden Werte wählen und Übernehmen drücken.</numerusform>
            <numerusform>Aus %n Telegrammen von %1 gelernt. Die zu behaltenden Werte wählen und Übernehmen drücken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No frames found in %n bytes from %1: check the line settings.</source>
        <translation>
            <numerusform>Keine Telegramme in %n Byte von %1 gefunden: die Leitungseinstellungen prüfen.</numerusform>
            <numerusform>Keine Telegramme in %n Bytes von %1 gefunden: die Leitungseinstellungen prüfen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learning from %1: %n frames so far.</source>
        <translation>
            <numerusform>Lernen von %1: bisher %n Telegramm.</numerusform>
            <numerusform>Lernen von %1: bisher %n Telegramme.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frames</source>
        <translation>
            <numerusform>%1: %n Telegramm</numerusform>
            <numerusform>%1: %n Telegramme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Applied %n values: every frame heard is shown below as the new format reads it.</source>
        <translation>
            <numerusform>%n Wert übernommen: jedes gehörte Telegramm steht unten so, wie das neue Format es liest.</numerusform>
            <numerusform>%n Werte übernommen: jedes gehörte Telegramm steht unten so, wie das neue Format es liest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No frames found in %n bytes from %1: %2.</source>
        <translation>
            <numerusform>Keine Telegramme in %n Byte von %1 gefunden: %2.</numerusform>
            <numerusform>Keine Telegramme in %n Bytes von %1 gefunden: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The format reads every frame heard right; nothing to change.</source>
        <translation>Das Format liest jedes gehörte Telegramm richtig; nichts zu ändern.</translation>
    </message>
    <message>
        <source>no format can read it</source>
        <translation>kein Format kann es lesen</translation>
    </message>
</context>
<context>
    <name>Learning</name>
    <message>
        <source>0 (any other character)</source>
        <translation>0 (jedes andere Zeichen)</translation>
    </message>
    <message>
        <source>frames begin with &lt;LF&gt;, right after the &lt;CR&gt; of the frame before (frames that end with CR LF and have no start character are read from that LF, as the display sees them)</source>
        <translation>Telegramme beginnen mit &lt;LF&gt;, gleich nach dem &lt;CR&gt; des vorigen Telegramms (Telegramme, die auf CR LF enden und kein Startzeichen haben, werden ab diesem LF gelesen, wie die Anzeige sie sieht)</translation>
    </message>
    <message>
        <source>frames begin with %1</source>
        <translation>Telegramme beginnen mit %1</translation>
    </message>
    <message>
        <source>frames end with %1</source>
        <translation>Telegramme enden mit %1</translation>
    </message>
    <message>
        <source>%1 of %2 set aside</source>
        <translation>%1 mit %2 beiseitegelegt</translation>
    </message>
    <message>
        <source>put a load on and let it settle while learning to learn Motion</source>
        <translation>beim Lernen eine Last auflegen und bis zum Stillstand warten, um die Bewegung zu lernen</translation>
    </message>
    <message>
        <source>empty the scale while learning to learn CenterZero</source>
        <translation>beim Lernen die Waage entlasten, um den Nullpunkt zu lernen</translation>
    </message>
    <message>
        <source>load the scale past its capacity for a moment while learning to learn Overcap</source>
        <translation>beim Lernen die Waage kurz über ihre Höchstlast belasten, um die Überlast zu lernen</translation>
    </message>
    <message>
        <source>while the weight moved</source>
        <translation>während sich das Gewicht bewegte</translation>
    </message>
    <message>
        <source>settled at zero</source>
        <translation>im Stillstand bei Null</translation>
    </message>
    <message>
        <source>a settled frame</source>
        <translation>einem Telegramm im Stillstand</translation>
    </message>
    <message>
        <source>another weight</source>
        <translation>einem anderen Gewicht</translation>
    </message>
    <message>
        <source>a frame with a weight</source>
        <translation>einem Telegramm mit Gewicht</translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4, never on %5</source>
        <translation>%1: %2 von %3 %4, nie bei %5</translation>
    </message>
    <message>
        <source>the character at %1 changes with the state: %2</source>
        <translation>das Zeichen an %1 ändert sich mit dem Zustand: %2</translation>
    </message>
    <message>
        <source>several other characters seen at %1</source>
        <translation>mehrere andere Zeichen an %1 gesehen</translation>
    </message>
    <message>
        <source>%1: the one other character seen at %2</source>
        <translation>%1: das eine andere Zeichen an %2</translation>
    </message>
    <message>
        <source>No frame %1 seen: %2.</source>
        <translation>Kein Telegramm %1 gesehen: %2.</translation>
    </message>
    <message>
        <source>No position tells the %1 %2 from the others: the instrument may not mark this state.</source>
        <translation>Keine Position unterscheidet die %1 %2 von den anderen: das Wägeinstrument kennzeichnet diesen Zustand vielleicht nicht.</translation>
    </message>
    <message>
        <source>%1 is marked inside the weight field (&apos;-&apos; at %2 on %3 of %4 %5): it has no position of its own, which the display needs.</source>
        <translation>%1 wird im Gewichtsfeld gekennzeichnet (&apos;-&apos; an %2 bei %3 von %4 %5): es hat keine eigene Position, die die Anzeige braucht.</translation>
    </message>
    <message>
        <source>the letter at %1 changed at %2 (%3 before, %4 after)</source>
        <translation>der Buchstabe an %1 wechselte bei %2 (%3 davor, %4 danach)</translation>
    </message>
    <message>
        <source>%1 of the tares&apos; rests showed another character there</source>
        <translation>ein anderes Zeichen dort in %1 der Stillstände bei den Tarierungen</translation>
    </message>
    <message>
        <source>most settled frames with a negative weight show %1 there</source>
        <translation>die meisten Telegramme im Stillstand mit negativem Gewicht zeigen dort %1</translation>
    </message>
    <message>
        <source>%1 before the tare</source>
        <translation>%1 vor der Tarierung</translation>
    </message>
    <message>
        <source>%1 after the tare</source>
        <translation>%1 nach der Tarierung</translation>
    </message>
    <message>
        <source>%1 seen at %2 as well</source>
        <translation>%1 auch an %2 gesehen</translation>
    </message>
    <message>
        <source>No third letter seen at %1, so Tare keeps %2: show the tare weight on the instrument while learning to learn it.</source>
        <translation>Kein dritter Buchstabe an %1 gesehen, daher behält Tare %2: beim Lernen das Taragewicht am Wägeinstrument anzeigen, um es zu lernen.</translation>
    </message>
    <message>
        <source>both cases of one letter seen at %1</source>
        <translation>beide Schreibweisen eines Buchstabens an %1 gesehen</translation>
    </message>
    <message>
        <source>No net frame seen (no letter changed when the weight went to zero at rest): press Tare on the instrument while learning to learn Net.</source>
        <translation>Kein Nettotelegramm gesehen (kein Buchstabe wechselte, als das Gewicht im Stillstand auf Null ging): beim Lernen am Wägeinstrument Tara drücken, um Net zu lernen.</translation>
    </message>
    <message>
        <source>Net is marked inside the weight field (&apos;-&apos; at %1 after the tare): the mode has no position of its own, which the display needs.</source>
        <translation>Net wird im Gewichtsfeld gekennzeichnet (&apos;-&apos; an %1 nach der Tarierung): der Modus hat keine eigene Position, die die Anzeige braucht.</translation>
    </message>
    <message>
        <source>the sign sits inside the weight field (%1 seen)</source>
        <translation>das Vorzeichen steht im Gewichtsfeld (%1 gesehen)</translation>
    </message>
    <message>
        <source>position %1 holds &apos;-&apos; on %2 and %3 on %4</source>
        <translation>Position %1 enthält &apos;-&apos; bei %2 und %3 bei %4</translation>
    </message>
    <message>
        <source>No negative weight seen: take the load off after a tare while learning to learn the sign.</source>
        <translation>Kein negatives Gewicht gesehen: beim Lernen nach einer Tarierung die Last abnehmen, um das Vorzeichen zu lernen.</translation>
    </message>
    <message>
        <source>No unit letters next to the weight: the instrument may send no unit, or code it otherwise.</source>
        <translation>Keine Einheitenbuchstaben neben dem Gewicht: das Wägeinstrument sendet vielleicht keine Einheit oder codiert sie anders.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>letters at %1 stay fixed while the weight changes: %2</source>
        <translation>Buchstaben an %1 bleiben gleich, während sich das Gewicht ändert: %2</translation>
    </message>
    <message>
        <source>%1 does not fit Units Length %2, so the box is emptied (an empty text matches nothing)</source>
        <translation>%1 passt nicht zu Einheiten Länge %2, daher wird das Feld geleert (ein leerer Text passt auf nichts)</translation>
    </message>
    <message>
        <source>kept %1 fitted to Units Length %2 as %3</source>
        <translation>%1 behalten, an Einheiten Länge %2 angepasst als %3</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>%1 behalten</translation>
    </message>
    <message>
        <source>No frame in %1 seen: %2; switch the instrument to %1 while learning to learn it.</source>
        <translation>Kein Telegramm in %1 gesehen: %2; beim Lernen das Wägeinstrument auf %1 umschalten, um es zu lernen.</translation>
    </message>
    <message>
        <source>%1 reads on for %2.</source>
        <translation>%1 zeigt „an“ bei %2.</translation>
    </message>
    <message>
        <source>The base&apos;s %1 would read these frames wrongly (%2), so it is left unused (Length 0).</source>
        <translation>%1 der Grundlage läse diese Telegramme falsch (%2), daher bleibt es ungenutzt (Länge 0).</translation>
    </message>
    <message>
        <source>Empty the scale</source>
        <translation>Die Waage entlasten</translation>
    </message>
    <message>
        <source>Put a load on</source>
        <translation>Eine Last auflegen</translation>
    </message>
    <message>
        <source>Press Tare or Net</source>
        <translation>Tara oder Netto drücken</translation>
    </message>
    <message>
        <source>Switch units</source>
        <translation>Die Einheit wechseln</translation>
    </message>
    <message>
        <source>Take the load off</source>
        <translation>Die Last abnehmen</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>No weight change seen: put a load on the scale while learning to learn where the weight is.</source>
        <translation>Keine Gewichtsänderung gesehen: beim Lernen eine Last auf die Waage legen, um zu lernen, wo das Gewicht steht.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>digits, blanks, a point and a sign at %1 change with the load (%2); the base&apos;s field holds all of it</source>
        <translation>Ziffern, Leerzeichen, ein Punkt und ein Vorzeichen an %1 ändern sich mit der Last (%2); das Feld der Grundlage fasst alles</translation>
    </message>
    <message>
        <source>digits, blanks, a point and a sign at %1 change with the load (%2)</source>
        <translation>Ziffern, Leerzeichen, ein Punkt und ein Vorzeichen an %1 ändern sich mit der Last (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <comment>%n frame</comment>
        <translation>
            <numerusform>%n Telegramm</numerusform>
            <numerusform>%n Telegramme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tares</source>
        <comment>%n tare</comment>
        <translation>
            <numerusform>%n Tarierung</numerusform>
            <numerusform>%n Tarierungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <comment>%n character</comment>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames of %1 have %2</source>
        <comment>%n frame of %1 has %2</comment>
        <translation>
            <numerusform>%n Telegramm von %1 hat %2</numerusform>
            <numerusform>%n Telegramme von %1 haben %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %3 %4, and on %5 of %n others</source>
        <comment>%1: %2 of %3 %4, and on %5 of %n other</comment>
        <translation>
            <numerusform>%1: %2 von %3 %4, und bei %5 von %n anderen</numerusform>
            <numerusform>%1: %2 von %3 %4, und bei %5 von %n anderen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The character at %1 changes with the state, but takes %n codes %2 (%3): its bits code several states at once (a bit-coded status), which one Flag On code cannot match.</source>
        <comment>The character at %1 changes with the state, but takes %n code %2 (%3): its bits code several states at once (a bit-coded status), which one Flag On code cannot match.</comment>
        <translation>
            <numerusform>Das Zeichen an %1 ändert sich mit dem Zustand, nimmt aber %n Code %2 an (%3): seine Bits codieren mehrere Zustände zugleich (ein bitcodierter Status), was ein einzelner Flag-On-Code nicht treffen kann.</numerusform>
            <numerusform>Das Zeichen an %1 ändert sich mit dem Zustand, nimmt aber %n Codes %2 an (%3): seine Bits codieren mehrere Zustände zugleich (ein bitcodierter Status), was ein einzelner Flag-On-Code nicht treffen kann.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The character at %1 changed at the tare, but takes %n codes (%2) as other states change with it: its bits code several states at once (a bit-coded status), which one code per mode cannot match.</source>
        <comment>The character at %1 changed at the tare, but takes %n code (%2) as other states change with it: its bits code several states at once (a bit-coded status), which one code per mode cannot match.</comment>
        <translation>
            <numerusform>Das Zeichen an %1 wechselte bei der Tarierung, nimmt aber %n Code an (%2), weil sich andere Zustände mit ihm ändern: seine Bits codieren mehrere Zustände zugleich (ein bitcodierter Status), was ein Code je Modus nicht treffen kann.</numerusform>
            <numerusform>Das Zeichen an %1 wechselte bei der Tarierung, nimmt aber %n Codes an (%2), weil sich andere Zustände mit ihm ändern: seine Bits codieren mehrere Zustände zugleich (ein bitcodierter Status), was ein Code je Modus nicht treffen kann.</numerusform>
        </translation>
    </message>
    <message>
        <source>over capacity</source>
        <translation>bei Überlast</translation>
    </message>
    <message>
        <source>No frame %1 seen among the frames of %2: frames of other lengths, an overload message among them perhaps, were set aside, and the display reads frames of one length.</source>
        <translation>Kein Telegramm %1 unter den Telegrammen mit %2 gesehen: Telegramme anderer Länge, darunter vielleicht eine Überlastmeldung, wurden beiseitegelegt, und die Anzeige liest Telegramme einer Länge.</translation>
    </message>
    <message>
        <source>No negative weight seen although the load came off: the instrument sends no sign the display can read (it may code it in a status character&apos;s bits).</source>
        <translation>Kein negatives Gewicht gesehen, obwohl die Last abgenommen wurde: das Wägeinstrument sendet kein Vorzeichen, das die Anzeige lesen kann (es codiert es vielleicht in den Bits eines Statuszeichens).</translation>
    </message>
    <message>
        <source>%1 fitted to Units Length %2 is another box&apos;s text, so the box is emptied (an empty text matches nothing)</source>
        <translation>%1, an Einheiten Länge %2 angepasst, ist der Text eines anderen Feldes, daher wird das Feld geleert (ein leerer Text passt auf nichts)</translation>
    </message>
    <message>
        <source>No format can read these frames right: the weight holds a decimal comma at %1, which the display does not read as part of a number.</source>
        <translation>Kein Format kann diese Telegramme richtig lesen: das Gewicht enthält ein Dezimalkomma an %1, das die Anzeige nicht als Teil einer Zahl liest.</translation>
    </message>
    <message>
        <source>No format can read these frames right: the weight&apos;s digits are split by %1 at %2, which the display does not read as part of a number.</source>
        <translation>Kein Format kann diese Telegramme richtig lesen: die Ziffern des Gewichts werden durch %1 an %2 geteilt, das die Anzeige nicht als Teil einer Zahl liest.</translation>
    </message>
    <message>
        <source>Frames of two kinds alternate (%1 and %2 at %3, the other one with each frame): the display reads both kinds, so its reading flips with each frame. Set the instrument to send one kind, or accept it.</source>
        <translation>Telegramme zweier Arten wechseln sich ab (%1 und %2 an %3, mit jedem Telegramm das andere): die Anzeige liest beide Arten, ihre Anzeige springt also mit jedem Telegramm. Das Wägeinstrument so einstellen, dass es nur eine Art sendet, oder es hinnehmen.</translation>
    </message>
    <message>
        <source>Frames of two kinds alternate (%1 and %2 at %3), but neither showed a lower weight than the other: press Tare on the instrument while learning to tell Net.</source>
        <translation>Telegramme zweier Arten wechseln sich ab (%1 und %2 an %3), aber keine zeigte ein niedrigeres Gewicht als die andere: beim Lernen am Wägeinstrument Tara drücken, um Net zu erkennen.</translation>
    </message>
    <message>
        <source>%1 and %2 alternate at %3 with each frame; %4 of them after the other showed the lower weight</source>
        <translation>%1 und %2 wechseln sich an %3 mit jedem Telegramm ab; %4 davon zeigten nach dem anderen das niedrigere Gewicht</translation>
    </message>
    <message>
        <source>%1 on the frames with the higher weight</source>
        <translation>%1 bei den Telegrammen mit dem höheren Gewicht</translation>
    </message>
    <message>
        <source>%1 on the frames with the lower weight</source>
        <translation>%1 bei den Telegrammen mit dem niedrigeren Gewicht</translation>
    </message>
    <message>
        <source>No third letter seen at %1, so Tare keeps %2.</source>
        <translation>Kein dritter Buchstabe an %1 gesehen, daher behält Tare %2.</translation>
    </message>
    <message>
        <source>The character at %1 shows %2 on the %3 %4, but its bits code several states at once (a bit-coded status): in another state the same %4 would show another code, which one Flag On code cannot match.</source>
        <translation>Das Zeichen an %1 zeigt %2 bei den %3 %4, aber seine Bits codieren mehrere Zustände zugleich (ein bitcodierter Status): in einem anderen Zustand stünde %4 ein anderer Code dort, was ein einzelner Flag-On-Code nicht treffen kann.</translation>
    </message>
    <message>
        <source>only %1 of them would lie in frames of one length, too few for an instrument&apos;s output (noise, or the wrong line settings)</source>
        <translation>nur %1 davon lägen in Telegrammen einer Länge, zu wenige für die Ausgabe eines Wägeinstruments (Störungen oder falsche Leitungseinstellungen)</translation>
    </message>
    <message>
        <source>No frame without a unit seen: %1; switch the instrument to show no unit while learning to learn it.</source>
        <translation>Kein Telegramm ohne Einheit gesehen: %1; beim Lernen das Wägeinstrument auf „ohne Einheit“ umschalten, um es zu lernen.</translation>
    </message>
    <message>
        <source>No position marks the %1 at the session&apos;s top weight as over capacity: if they were, the instrument does not mark it where the display can read it.</source>
        <translation>Keine Position kennzeichnet die %1 beim höchsten Gewicht der Sitzung als Überlast: falls es eine war, kennzeichnet das Wägeinstrument sie nicht dort, wo die Anzeige es lesen kann.</translation>
    </message>
</context>
<context>
    <name>LineSettings</name>
    <message>
        <source>Invalid line settings &quot;%1&quot;: %2 Expected baud,parity,data,stop such as &quot;19200,n,8,1&quot;.</source>
        <translation>Ungültige Leitungseinstellungen „%1“: %2 Erwartet wird Baudrate,Parität,Datenbits,Stoppbits, etwa „19200,n,8,1“.</translation>
    </message>
    <message>
        <source>four values separated by commas are needed.</source>
        <translation>nötig sind vier durch Kommas getrennte Werte.</translation>
    </message>
    <message>
        <source>the baud rate &quot;%1&quot; is not a positive whole number.</source>
        <translation>die Baudrate „%1“ ist keine positive ganze Zahl.</translation>
    </message>
    <message>
        <source>the parity &quot;%1&quot; is not one of n, e, o, m, s.</source>
        <translation>die Parität „%1“ ist keine von n, e, o, m, s.</translation>
    </message>
    <message>
        <source>the data bits &quot;%1&quot; are not 5, 6, 7 or 8.</source>
        <translation>die Datenbits „%1“ sind nicht 5, 6, 7 oder 8.</translation>
    </message>
    <message>
        <source>the stop bits &quot;%1&quot; are not 1, 1.5 or 2.</source>
        <translation>die Stoppbits „%1“ sind nicht 1, 1.5 oder 2.</translation>
    </message>
</context>
<context>
    <name>ListenLineSettings</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Cannot listen with the line settings &quot;%1&quot;: %2</source>
        <translation>Mit den Leitungseinstellungen „%1“ lässt sich nicht mithören: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>the baud rate must be from %1.</source>
        <translation>die Baudrate muss im Bereich %1 liegen.</translation>
    </message>
    <message>
        <source>the data bits must be %1.</source>
        <translation>die Datenbits müssen %1 sein.</translation>
    </message>
    <message>
        <source>the parity must be %1.</source>
        <translation>die Parität muss %1 sein.</translation>
    </message>
    <message>
        <source>the stop bits must be %1.</source>
        <translation>die Stoppbits müssen %1 sein.</translation>
    </message>
    <message>
        <source>baud (%1), parity (%2), data bits (%3), stop bits (%4)</source>
        <translation>Baudrate (%1), Parität (%2), Datenbits (%3), Stoppbits (%4)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>even</source>
        <translation>gerade</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>ungerade</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Start marker</source>
        <translation>Startzeichen</translation>
    </message>
    <message>
        <source>the code of the character that opens the frame, at position 0</source>
        <translation>der Code des Zeichens, das das Telegramm eröffnet, an Position 0</translation>
    </message>
    <message>
        <source>Stop marker</source>
        <translation>Endezeichen</translation>
    </message>
    <message>
        <source>the code of the character that closes the frame</source>
        <translation>der Code des Zeichens, das das Telegramm abschließt</translation>
    </message>
    <message>
        <source>Total length</source>
        <translation>Gesamtlänge</translation>
    </message>
    <message>
        <source>the frame&apos;s length in characters, start and stop marker included</source>
        <translation>die Länge des Telegramms in Zeichen, Start- und Endezeichen eingeschlossen</translation>
    </message>
    <message>
        <source>Suppress<byte value="xd"/>Leading Zeros</source>
        <translation>Führende Nullen<byte value="xd"/>unterdrücken</translation>
    </message>
    <message>
        <source>a switch of the display that suppresses the weight&apos;s leading zeros</source>
        <translation>ein Schalter der Anzeige, der die führenden Nullen des Gewichts unterdrückt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>the position of the polarity character, counted from 0 at the start marker</source>
        <translation>die Position des Polaritätszeichens, gezählt ab 0 beim Startzeichen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>how many characters the polarity takes; 0 leaves Polarity unused</source>
        <translation>wie viele Zeichen die Polarität belegt; 0 lässt Polarität ungenutzt</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>the code of the character that means a negative weight</source>
        <translation>der Code des Zeichens für ein negatives Gewicht</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>the code of the character that means a positive weight</source>
        <translation>der Code des Zeichens für ein positives Gewicht</translation>
    </message>
    <message>
        <source>the position of the gross/net/tare character, counted from 0 at the start marker</source>
        <translation>die Position des Gross/Net/Tare-Zeichens, gezählt ab 0 beim Startzeichen</translation>
    </message>
    <message>
        <source>how many characters the mode takes; 0 leaves Mode unused</source>
        <translation>wie viele Zeichen der Modus belegt; 0 lässt Modus ungenutzt</translation>
    </message>
    <message>
        <source>NoCase</source>
        <translation>NoCase</translation>
    </message>
    <message>
        <source>when on, Gross, Net and Tare match a letter in either case</source>
        <translation>wenn an, passen Gross, Net und Tare auf einen Buchstaben in Groß- wie Kleinschreibung</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>the code of the character that means gross weight</source>
        <translation>der Code des Zeichens für Bruttogewicht (Gross)</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>the code of the character that means net weight</source>
        <translation>der Code des Zeichens für Nettogewicht (Net)</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>the code of the character that means tare weight</source>
        <translation>der Code des Zeichens für Tara (Tare)</translation>
    </message>
    <message>
        <source>the position of the motion character, counted from 0 at the start marker</source>
        <translation>die Position des Bewegungszeichens, gezählt ab 0 beim Startzeichen</translation>
    </message>
    <message>
        <source>how many characters the motion indication takes; 0 leaves Motion unused</source>
        <translation>wie viele Zeichen die Bewegungsanzeige belegt; 0 lässt Bewegung ungenutzt</translation>
    </message>
    <message>
        <source>Flag On</source>
        <translation>Flag On</translation>
    </message>
    <message>
        <source>the code of the character that means in motion</source>
        <translation>der Code des Zeichens für Bewegung</translation>
    </message>
    <message>
        <source>Flag Off</source>
        <translation>Flag Off</translation>
    </message>
    <message>
        <source>the code of the character that means stable</source>
        <translation>der Code des Zeichens für Stillstand</translation>
    </message>
    <message>
        <source>the position of the over-capacity character, counted from 0 at the start marker</source>
        <translation>die Position des Überlastzeichens, gezählt ab 0 beim Startzeichen</translation>
    </message>
    <message>
        <source>how many characters the over-capacity indication takes; 0 leaves Overcap unused</source>
        <translation>wie viele Zeichen die Überlastanzeige belegt; 0 lässt Overcap ungenutzt</translation>
    </message>
    <message>
        <source>the code of the character that means over capacity</source>
        <translation>der Code des Zeichens für Überlast</translation>
    </message>
    <message>
        <source>the code of the character that means within capacity</source>
        <translation>der Code des Zeichens für keine Überlast</translation>
    </message>
    <message>
        <source>the position of the centre-of-zero character, counted from 0 at the start marker</source>
        <translation>die Position des Nullpunktzeichens, gezählt ab 0 beim Startzeichen</translation>
    </message>
    <message>
        <source>how many characters the centre-of-zero indication takes; 0 leaves CenterZero unused</source>
        <translation>wie viele Zeichen die Nullpunktanzeige belegt; 0 lässt CenterZero ungenutzt</translation>
    </message>
    <message>
        <source>the code of the character that means at the centre of zero</source>
        <translation>der Code des Zeichens für Nullpunkt</translation>
    </message>
    <message>
        <source>the code of the character that means away from the centre of zero</source>
        <translation>der Code des Zeichens für außerhalb des Nullpunkts</translation>
    </message>
    <message>
        <source>the position of the first weight character, counted from 0 at the start marker</source>
        <translation>die Position des ersten Gewichtszeichens, gezählt ab 0 beim Startzeichen</translation>
    </message>
    <message>
        <source>how many characters the weight takes, sign and decimal point included; 0 leaves Weight unused</source>
        <translation>wie viele Zeichen das Gewicht belegt, Vorzeichen und Dezimalpunkt eingeschlossen; 0 lässt Gewicht ungenutzt</translation>
    </message>
    <message>
        <source>Dp</source>
        <translation>Dp</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>the position of the first unit character, counted from 0 at the start marker</source>
        <translation>die Position des ersten Einheitenzeichens, gezählt ab 0 beim Startzeichen</translation>
    </message>
    <message>
        <source>how many characters the unit text takes; 0 leaves Units unused</source>
        <translation>wie viele Zeichen der Einheitentext belegt; 0 lässt Einheiten ungenutzt</translation>
    </message>
    <message>
        <source>the text that stands for lb in the frame</source>
        <translation>der Text, der im Telegramm für lb steht</translation>
    </message>
    <message>
        <source>the text that stands for kg in the frame</source>
        <translation>der Text, der im Telegramm für kg steht</translation>
    </message>
    <message>
        <source>the text that stands for oz in the frame</source>
        <translation>der Text, der im Telegramm für oz steht</translation>
    </message>
    <message>
        <source>the text that stands for gm in the frame</source>
        <translation>der Text, der im Telegramm für gm steht</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>the text that stands for no unit in the frame</source>
        <translation>der Text, der im Telegramm für keine Einheit steht</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarität</translation>
    </message>
    <message>
        <source>Overcap</source>
        <translation>Overcap</translation>
    </message>
    <message>
        <source>CenterZero</source>
        <translation>CenterZero</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>a number given to the display for the decimal point, written like a code; this program gives it no meaning and sends it as it stands</source>
        <translation>eine Zahl für den Dezimalpunkt, die die Anzeige erhält, geschrieben wie ein Code; dieses Programm gibt ihr keine Bedeutung und sendet sie, wie sie ist</translation>
    </message>
    <message>
        <source>a number given to the display for the sign, written like a code; this program gives it no meaning and sends it as it stands</source>
        <translation>eine Zahl für das Vorzeichen, die die Anzeige erhält, geschrieben wie ein Code; dieses Programm gibt ihr keine Bedeutung und sendet sie, wie sie ist</translation>
    </message>
    <message>
        <source>the text that stands for t in the frame (SMA frames write the metric tonne as &quot;t&quot; and two blanks, which the defaults give to Units ton)</source>
        <translation>der Text, der im Telegramm für t steht (SMA-Telegramme schreiben die Tonne als „t“ und zwei Leerzeichen; diesen Text geben die Vorgaben Einheiten ton)</translation>
    </message>
    <message>
        <source>the text that stands for ton in the frame (SMA frames write the metric tonne as &quot;t&quot; and two blanks)</source>
        <translation>der Text, der im Telegramm für ton steht (SMA-Telegramme schreiben die Tonne als „t“ und zwei Leerzeichen)</translation>
    </message>
</context>
<context>
    <name>MotionReadings</name>
    <message>
        <source>off</source>
        <translation>Stillstand</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Bewegung</translation>
    </message>
</context>
<context>
    <name>NetworkPort</name>
    <message>
        <source>Connection refused. Is the device server on, and the port number right?</source>
        <translation>Verbindung abgelehnt. Ist der Geräteserver eingeschaltet und die Portnummer richtig?</translation>
    </message>
    <message>
        <source>there is no host of that name. Is the name of the device server right?</source>
        <translation>es gibt keinen Rechner dieses Namens. Ist der Name des Geräteservers richtig?</translation>
    </message>
    <message>
        <source>no answer within %1 s. Is the device server on, and reachable from this PC?</source>
        <translation>keine Antwort innerhalb von %1 s. Ist der Geräteserver eingeschaltet und von diesem PC erreichbar?</translation>
    </message>
    <message>
        <source>Cannot connect to %1: %2</source>
        <translation>Keine Verbindung zu %1: %2</translation>
    </message>
    <message>
        <source>Cannot send to %1: the connection is not open.</source>
        <translation>An %1 lässt sich nicht senden: die Verbindung ist nicht offen.</translation>
    </message>
    <message>
        <source>the device server closed the connection</source>
        <translation>der Geräteserver hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>The connection to %1 was lost (%2). Check the device server and its network, then try again.</source>
        <translation>Die Verbindung zu %1 ist verloren (%2). Den Geräteserver und sein Netzwerk prüfen, dann erneut versuchen.</translation>
    </message>
    <message>
        <source>Port %1 is a serial port; a network port is reached by its name.</source>
        <translation>Port %1 ist eine serielle Schnittstelle; eine Netzwerkschnittstelle wird über ihren Namen erreicht.</translation>
    </message>
    <message>
        <source>This build of Pelorin has no network ports (rfc2217://, socket://); use a serial port, or a build with them.</source>
        <translation>Diese Pelorin-Ausgabe hat keine Netzwerkschnittstellen (rfc2217://, socket://); eine serielle Schnittstelle oder eine Ausgabe mit ihnen verwenden.</translation>
    </message>
    <message>
        <source>the device server closed the connection before it took the line settings.</source>
        <translation>der Geräteserver hat die Verbindung geschlossen, bevor er die Leitungseinstellungen übernommen hat.</translation>
    </message>
    <message>
        <source>the device server did not confirm the line settings within %1 s. Is it a port with RFC 2217 (Telnet) on? For a raw TCP port write socket://%2.</source>
        <translation>der Geräteserver hat die Leitungseinstellungen nicht innerhalb von %1 s bestätigt. Ist an diesem Port RFC 2217 (Telnet) eingeschaltet? Für einen reinen TCP-Port socket://%2 schreiben.</translation>
    </message>
    <message>
        <source>the device server does not take RFC 2217 serial settings on this port. If it keeps the line settings itself, write socket://%1.</source>
        <translation>der Geräteserver nimmt an diesem Port keine seriellen Einstellungen nach RFC 2217 an. Wenn er die Leitungseinstellungen selbst hält, socket://%1 schreiben.</translation>
    </message>
</context>
<context>
    <name>NetworkPortName</name>
    <message>
        <source>Cannot use the network port &quot;%1&quot;: %2. Write rfc2217://HOST:PORT or socket://HOST:PORT, for instance rfc2217://192.168.1.50:4001.</source>
        <translation>Die Netzwerkschnittstelle „%1“ lässt sich nicht verwenden: %2. rfc2217://HOST:PORT oder socket://HOST:PORT schreiben, etwa rfc2217://192.168.1.50:4001.</translation>
    </message>
    <message>
        <source>it names no network protocol</source>
        <translation>sie nennt kein Netzwerkprotokoll</translation>
    </message>
    <message>
        <source>the IPv6 address has no closing bracket</source>
        <translation>der IPv6-Adresse fehlt die schließende Klammer</translation>
    </message>
    <message>
        <source>the brackets hold no IPv6 address</source>
        <translation>in den Klammern steht keine IPv6-Adresse</translation>
    </message>
    <message>
        <source>a port number must follow the address, after a colon</source>
        <translation>auf die Adresse muss nach einem Doppelpunkt eine Portnummer folgen</translation>
    </message>
    <message>
        <source>a port number must follow the host, after a colon</source>
        <translation>auf den Host muss nach einem Doppelpunkt eine Portnummer folgen</translation>
    </message>
    <message>
        <source>no host is given</source>
        <translation>es ist kein Host angegeben</translation>
    </message>
    <message>
        <source>an IPv6 address goes in brackets, as in [fe80::1]:4001</source>
        <translation>eine IPv6-Adresse steht in eckigen Klammern, wie in [fe80::1]:4001</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; holds a character that no host name or address has</source>
        <translation>der Host „%1“ enthält ein Zeichen, das in keinem Hostnamen und keiner Adresse vorkommt</translation>
    </message>
    <message>
        <source>the port number must be a number from 1 to 65535</source>
        <translation>die Portnummer muss eine Zahl von 1 bis 65535 sein</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; has an empty part between dots</source>
        <translation>der Host „%1“ hat einen leeren Teil zwischen Punkten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no IPv4 address: write four numbers from 0 to 255 with dots between them</source>
        <translation>„%1“ ist keine IPv4-Adresse: vier Zahlen von 0 bis 255 mit Punkten dazwischen schreiben</translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <source>Your user must be in the group &quot;%1&quot; that owns the port (sudo adduser $USER %1, then log in again).</source>
        <translation>Der Benutzer muss in der Gruppe „%1“ sein, der die Schnittstelle gehört (sudo adduser $USER %1, dann neu anmelden).</translation>
    </message>
    <message>
        <source>Only its owner (%1) may open it: an administrator must give your user access, with a udev rule for the device or through a group that may read and write it.</source>
        <translation>Nur ihr Eigentümer (%1) darf sie öffnen: ein Administrator muss dem Benutzer Zugriff geben, mit einer udev-Regel für das Gerät oder über eine Gruppe, die lesen und schreiben darf.</translation>
    </message>
    <message>
        <source>Your user may not open it: an administrator must give your user access, with a udev rule for the device or through a group that may read and write it.</source>
        <translation>Der Benutzer darf sie nicht öffnen: ein Administrator muss dem Benutzer Zugriff geben, mit einer udev-Regel für das Gerät oder über eine Gruppe, die lesen und schreiben darf.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>There is no such port; choose another or plug the adapter in.</source>
        <translation>Diese Schnittstelle gibt es nicht; eine andere wählen oder den Adapter einstecken.</translation>
    </message>
    <message>
        <source>Another program is using the port; close it and try again.</source>
        <translation>Ein anderes Programm benutzt die Schnittstelle; es schließen und erneut versuchen.</translation>
    </message>
    <message>
        <source>%1 is not a serial port. Choose a port from the list or type the device of one.</source>
        <translation>%1 ist keine serielle Schnittstelle. Eine aus der Liste wählen oder ihr Gerät eingeben.</translation>
    </message>
</context>
<context>
    <name>OvercapReadings</name>
    <message>
        <source>off</source>
        <translation>keine Überlast</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Überlast</translation>
    </message>
</context>
<context>
    <name>PortLock</name>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>ein symbolischer Verweis</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a device or a socket</source>
        <translation>ein Gerät oder ein Socket</translation>
    </message>
    <message>
        <source>Cannot open %1: the port is locked by %2 (pid %3): %4. Close that program and try again.</source>
        <translation>%1 lässt sich nicht öffnen: die Schnittstelle ist von %2 (PID %3) gesperrt: %4. Dieses Programm schließen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Cannot open %1: the port is locked by the process %2: %3. Close that program and try again.</source>
        <translation>%1 lässt sich nicht öffnen: die Schnittstelle ist vom Prozess %2 gesperrt: %3. Dieses Programm schließen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Cannot open %1: another program is taking or holding the port&apos;s lock: %2. Close it and try again.</source>
        <translation>%1 lässt sich nicht öffnen: ein anderes Programm nimmt oder hält die Sperre der Schnittstelle: %2. Es schließen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Cannot open %1: the port&apos;s lock file is empty: %2. Remove it if no program is using the port.</source>
        <translation>%1 lässt sich nicht öffnen: die Sperrdatei der Schnittstelle ist leer: %2. Die Datei löschen, wenn kein Programm die Schnittstelle benutzt.</translation>
    </message>
    <message>
        <source>Cannot open %1: the port&apos;s lock file names no process: %2. Remove it if no program is using the port.</source>
        <translation>%1 lässt sich nicht öffnen: die Sperrdatei der Schnittstelle nennt keinen Prozess: %2. Die Datei löschen, wenn kein Programm die Schnittstelle benutzt.</translation>
    </message>
    <message>
        <source>Cannot open %1: the port&apos;s lock file cannot be read (%2): %3.</source>
        <translation>%1 lässt sich nicht öffnen: die Sperrdatei der Schnittstelle lässt sich nicht lesen (%2): %3.</translation>
    </message>
    <message>
        <source>Cannot open %1: in place of the port&apos;s lock file there is %2: %3. Remove it if no program is using the port.</source>
        <translation>%1 lässt sich nicht öffnen: an Stelle der Sperrdatei der Schnittstelle liegt %2: %3. Dies löschen, wenn kein Programm die Schnittstelle benutzt.</translation>
    </message>
    <message>
        <source>Cannot open %1: your user may not make the port&apos;s lock file in %2 or any other lock folder. An administrator must let it write in %2.</source>
        <translation>%1 lässt sich nicht öffnen: der Benutzer darf die Sperrdatei der Schnittstelle weder in %2 noch in einem anderen Sperrordner anlegen. Ein Administrator muss ihm das Schreiben in %2 erlauben.</translation>
    </message>
    <message>
        <source>Cannot open %1: the program that locked the port has ended (pid %2), but your user may not remove its lock file: %3. An administrator must remove it.</source>
        <translation>%1 lässt sich nicht öffnen: das Programm, das die Schnittstelle gesperrt hat, ist beendet (PID %2), aber der Benutzer darf seine Sperrdatei nicht löschen: %3. Ein Administrator muss sie löschen.</translation>
    </message>
    <message>
        <source>Cannot open %1: cannot make the port&apos;s lock file %2: %3.</source>
        <translation>%1 lässt sich nicht öffnen: die Sperrdatei %2 der Schnittstelle lässt sich nicht anlegen: %3.</translation>
    </message>
</context>
<context>
    <name>PortMapping</name>
    <message>
        <source>There is no serial port number %1: port numbers start at 1.</source>
        <translation>Es gibt keine serielle Schnittstelle Nummer %1: die Nummern beginnen bei 1.</translation>
    </message>
    <message>
        <source>No port name was given.</source>
        <translation>Kein Schnittstellenname angegeben.</translation>
    </message>
    <message>
        <source>%1 is no serial port: only COM ports (COM1 to COM%2) are serial ports here.</source>
        <translation>%1 ist keine serielle Schnittstelle: hier sind nur COM-Schnittstellen (COM1 bis COM%2) serielle Schnittstellen.</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>%1 is empty: write a number, digits 0 to 9.</source>
        <translation>%1 ist leer: eine Zahl schreiben, Ziffern 0 bis 9.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number: write digits 0 to 9 only, with no sign or blank.</source>
        <translation>%1 „%2“ ist keine Zahl: nur Ziffern 0 bis 9 schreiben, ohne Vorzeichen oder Leerzeichen.</translation>
    </message>
    <message>
        <source>%1 is %2, above 255: a code stands for one character, 0 to 255.</source>
        <translation>%1 ist %2, über 255: ein Code steht für ein Zeichen, 0 bis 255.</translation>
    </message>
    <message>
        <source>%1 takes %2, but Total length is 0.</source>
        <translation>%1 belegt %2, aber die Gesamtlänge ist 0.</translation>
    </message>
    <message>
        <source>%1 takes %2, but Total length %3 ends the frame at %4.</source>
        <translation>%1 belegt %2, aber die Gesamtlänge %3 beendet das Telegramm bei %4.</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) share %5.</source>
        <translation>%1 (%2) und %3 (%4) teilen sich %5.</translation>
    </message>
    <message>
        <source>%1 (code %2) at position %3</source>
        <translation>%1 (Code %2) an Position %3</translation>
    </message>
    <message>
        <source>%1 reads &quot;%2&quot; at %3, which is none of the seven unit texts.</source>
        <translation>%1 liest „%2“ bei %3, keinen der sieben Einheitentexte.</translation>
    </message>
    <message>
        <source>%1 reads %2, which is none of %3, %4 and %5 (NoCase on: letters in either case).</source>
        <translation>%1 liest %2, nichts von %3, %4 und %5 (NoCase an: Buchstaben groß oder klein).</translation>
    </message>
    <message>
        <source>%1 reads %2, which is none of %3, %4 and %5.</source>
        <translation>%1 liest %2, nichts von %3, %4 und %5.</translation>
    </message>
    <message>
        <source>%1 reads %2, which is neither %3 nor %4.</source>
        <translation>%1 liest %2, weder %3 noch %4.</translation>
    </message>
    <message>
        <source>%1, code %2</source>
        <translation>%1, Code %2</translation>
    </message>
    <message>
        <source>The text has no start marker (%1): the frame is the whole text, from its first character.</source>
        <translation>Der Text hat kein Startzeichen (%1): das Telegramm ist der ganze Text, ab seinem ersten Zeichen.</translation>
    </message>
    <message>
        <source>Start marker is not a character code, so the frame is the whole text, from its first character.</source>
        <translation>Das Startzeichen ist kein Zeichencode, daher ist das Telegramm der ganze Text, ab seinem ersten Zeichen.</translation>
    </message>
    <message>
        <source>Stop marker is not a character code, so the frame runs to the end of the text.</source>
        <translation>Das Endezeichen ist kein Zeichencode, daher reicht das Telegramm bis zum Ende des Textes.</translation>
    </message>
    <message>
        <source>No stop marker (%1) follows the start marker: the frame runs to the end of the text.</source>
        <translation>Auf das Startzeichen folgt kein Endezeichen (%1): das Telegramm reicht bis zum Ende des Textes.</translation>
    </message>
    <message>
        <source>The text has no stop marker (%1): the frame runs to the end of the text.</source>
        <translation>Der Text hat kein Endezeichen (%1): das Telegramm reicht bis zum Ende des Textes.</translation>
    </message>
    <message>
        <source>%1 takes %2, but the frame is empty.</source>
        <translation>%1 belegt %2, aber das Telegramm ist leer.</translation>
    </message>
    <message>
        <source>%1 takes %2, but the frame ends at position %3.</source>
        <translation>%1 belegt %2, aber das Telegramm endet an Position %3.</translation>
    </message>
    <message>
        <source>%1 and %2 are both %3: the display cannot tell %4 from %5; give each the code of the character that means it.</source>
        <translation>%1 und %2 sind beide %3: die Anzeige kann %4 nicht von %5 unterscheiden; jedem den Code des Zeichens geben, das es bedeutet.</translation>
    </message>
    <message>
        <source>%1 and %2 (%3 and %4) are one letter with NoCase on: the display cannot tell %5 from %6; give each the code of the character that means it.</source>
        <translation>%1 und %2 (%3 und %4) sind mit NoCase an ein Buchstabe: die Anzeige kann %5 nicht von %6 unterscheiden; jedem den Code des Zeichens geben, das es bedeutet.</translation>
    </message>
    <message>
        <source>%1 and %2 are both %3 at %4: that one character would read as %5 for both groups; give each group its own code.</source>
        <translation>%1 und %2 sind beide %3 bei %4: dieses eine Zeichen läse sich für beide Gruppen als %5; jeder Gruppe ihren eigenen Code geben.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is the text of %3 too, which the display looks for first: it can only ever show %4; give each unit its own text.</source>
        <translation>%1 „%2“ ist auch der Text von %3, den die Anzeige zuerst sucht: sie kann nur %4 zeigen; jeder Einheit ihren eigenen Text geben.</translation>
    </message>
    <message>
        <source>a second decimal point</source>
        <translation>ein zweiter Dezimalpunkt</translation>
    </message>
    <message>
        <source>a second sign, %1,</source>
        <translation>ein zweites Vorzeichen, %1,</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1 (Code %2)</translation>
    </message>
    <message>
        <source>%1 reads &quot;%2&quot; at %3: %4 at position %5 is not part of a number, which holds digits, one decimal point, blanks and one sign; check Weight Index and Length.</source>
        <translation>%1 liest „%2“ bei %3: %4 an Position %5 gehört zu keiner Zahl, die Ziffern, einen Dezimalpunkt, Leerzeichen und ein Vorzeichen enthält; Gewicht Index und Länge prüfen.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Frames of %1 came: a format reads one length (Total length is %2); the shorter ones are most likely state messages such as an overload, or a shorter unit: hold one of each to see what it holds, and fit the format to the weight frames.</source>
        <translation>Telegramme mit %1 kamen: ein Format liest eine Länge (die Gesamtlänge ist %2); die kürzeren sind wohl Zustandsmeldungen wie eine Überlast oder eine kürzere Einheit: je eines halten, um zu sehen, was es enthält, und das Format an die Gewichtstelegramme anpassen.</translation>
    </message>
    <message>
        <source>Frames of %1 came: a format reads one length; the shorter ones are most likely state messages such as an overload, or a shorter unit: hold one of each to see what it holds, and fit the format to the weight frames.</source>
        <translation>Telegramme mit %1 kamen: ein Format liest eine Länge; die kürzeren sind wohl Zustandsmeldungen wie eine Überlast oder eine kürzere Einheit: je eines halten, um zu sehen, was es enthält, und das Format an die Gewichtstelegramme anpassen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <comment>%1 character</comment>
        <translation>
            <numerusform>%1 Zeichen</numerusform>
            <numerusform>%1 Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lengths (%1, ...)</source>
        <comment>%n length (%1, ...)</comment>
        <translation>
            <numerusform>%n Länge (%1, ...)</numerusform>
            <numerusform>%n Längen (%1, ...)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 &quot;%2&quot; has %n characters, but Units Length is %3.</source>
        <comment>%1 &quot;%2&quot; has %n character, but Units Length is %3.</comment>
        <translation>
            <numerusform>%1 „%2“ hat %n Zeichen, aber Einheiten Länge ist %3.</numerusform>
            <numerusform>%1 „%2“ hat %n Zeichen, aber Einheiten Länge ist %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The frame has %n characters, but Total length is %1.</source>
        <comment>The frame has %n character, but Total length is %1.</comment>
        <translation>
            <numerusform>Das Telegramm hat %n Zeichen, aber die Gesamtlänge ist %1.</numerusform>
            <numerusform>Das Telegramm hat %n Zeichen, aber die Gesamtlänge ist %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The format has %n problems: %1 more.</source>
        <comment>The format has %n problem: %1 more.</comment>
        <translation>
            <numerusform>Das Format hat %n Problem: %1 weitere.</numerusform>
            <numerusform>Das Format hat %n Probleme: %1 weitere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The format has %n problems: %1; and %2 more.</source>
        <comment>The format has %n problem: %1; and %2 more.</comment>
        <translation>
            <numerusform>Das Format hat %n Problem: %1; und %2 weitere.</numerusform>
            <numerusform>Das Format hat %n Probleme: %1; und %2 weitere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The format has %n problems: %1.</source>
        <comment>The format has %n problem: %1.</comment>
        <translation>
            <numerusform>Das Format hat %n Problem: %1.</numerusform>
            <numerusform>Das Format hat %n Probleme: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>read from the %1 that ends it, as the display sees frames that end in %2</source>
        <translation>gelesen ab dem %1 an seinem Ende, wie die Anzeige Telegramme sieht, die auf %2 enden</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>negative</source>
        <translation>negativ</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positiv</translation>
    </message>
    <message>
        <source>gross</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>The connection to %1 was lost: the device hung up or was unplugged. Check the cable and listen again.</source>
        <translation>Die Verbindung zu %1 ist verloren: das Gerät hat aufgelegt oder wurde abgezogen. Das Kabel prüfen und erneut mithören.</translation>
    </message>
    <message>
        <source>Close %1 before choosing another port.</source>
        <translation>%1 schließen, bevor eine andere Schnittstelle gewählt wird.</translation>
    </message>
    <message>
        <source>No port name was given.</source>
        <translation>Kein Schnittstellenname angegeben.</translation>
    </message>
    <message>
        <source>Cannot use the line settings &quot;%1&quot;: serial ports on this system offer 1 or 2 stop bits, not 1.5.</source>
        <translation>Die Leitungseinstellungen „%1“ lassen sich nicht verwenden: serielle Schnittstellen bieten auf diesem System 1 oder 2 Stoppbits, nicht 1,5.</translation>
    </message>
    <message>
        <source>Cannot use the line settings &quot;%1&quot; on %2: %3.</source>
        <translation>Die Leitungseinstellungen „%1“ lassen sich an %2 nicht verwenden: %3.</translation>
    </message>
    <message>
        <source>the port is not open.</source>
        <translation>die Schnittstelle ist nicht offen.</translation>
    </message>
    <message>
        <source>Cannot send to %1: %2</source>
        <translation>An %1 lässt sich nicht senden: %2</translation>
    </message>
    <message>
        <source>Cannot send to %1: %2.</source>
        <translation>An %1 lässt sich nicht senden: %2.</translation>
    </message>
    <message>
        <source>Cannot read from %1: %2</source>
        <translation>Von %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>the connection was lost (the device hung up or was unplugged); check the cable and open the port again.</source>
        <translation>die Verbindung ist verloren (das Gerät hat aufgelegt oder wurde abgezogen); das Kabel prüfen und die Schnittstelle erneut öffnen.</translation>
    </message>
    <message>
        <source>Close the open port before choosing another.</source>
        <translation>Die offene Schnittstelle schließen, bevor eine andere gewählt wird.</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>%1 ist bereits offen.</translation>
    </message>
    <message>
        <source>The send threshold cannot be negative (%1).</source>
        <translation>Die Sendeschwelle kann nicht negativ sein (%1).</translation>
    </message>
    <message>
        <source>The receive threshold cannot be negative (%1).</source>
        <translation>Die Empfangsschwelle kann nicht negativ sein (%1).</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: the device hung up or was unplugged. Check the cable and try again.</source>
        <translation>Die Verbindung zu %1 ist verloren: das Gerät hat aufgelegt oder wurde abgezogen. Das Kabel prüfen und es erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>StartupArguments</name>
    <message>
        <source>the system gave no reason</source>
        <translation>das System nannte keinen Grund</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>die Ausgabe lässt sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>ein leerer Dateiname</translation>
    </message>
    <message>
        <source>one file at a time: %1 and %2</source>
        <translation>eine Datei auf einmal: %1 und %2</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Siehe „%1 --help“.</translation>
    </message>
    <message>
        <source>Usage: pelorin [FILE]

Opens the MV481 Smart Configuration window with the built-in default format or,
given FILE, with the format in that file (an .mv4 file), read as File, Open reads it.
pelorin-cli does the same work from a terminal.

It remembers the dialogs&apos; last ports, Frame Check&apos;s line and frame, the
folders last used and the upload record, never the format itself.

Options:
  --reset-settings  forget what the program remembers, and end
  --version         show the program&apos;s version
  --help            show this text
</source>
        <translation>Aufruf: pelorin [DATEI]

Öffnet das Fenster MV481 Smart Configuration mit dem eingebauten Standardformat oder,
mit DATEI, mit dem Format in dieser Datei (einer .mv4-Datei), gelesen wie Datei, Öffnen
sie liest. pelorin-cli erledigt dasselbe aus einem Terminal.

Es merkt sich die letzten Schnittstellen der Dialoge, Leitung und Telegramm der
Telegrammprüfung, die zuletzt benutzten Ordner und das Übertragungsprotokoll, nie das
Format selbst.

Optionen:
  --reset-settings  vergessen, was sich das Programm merkt, und enden
  --version         die Version des Programms zeigen
  --help            diesen Text zeigen
</translation>
    </message>
    <message>
        <source>cannot forget the settings in %1</source>
        <translation>die Einstellungen in %1 lassen sich nicht vergessen</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Sending character %1 of %2</source>
        <translation>Senden: Zeichen %1 von %2</translation>
    </message>
    <message>
        <source>Waiting for the display to confirm</source>
        <translation>Warten auf die Bestätigung der Anzeige</translation>
    </message>
    <message>
        <source>The display on %1 refused the upload (*): it will not take a format now.</source>
        <translation>Die Anzeige an %1 hat die Übertragung abgelehnt (*): sie nimmt jetzt kein Format an.</translation>
    </message>
    <message>
        <source>No answer yet: check the cable, the port, and that the display is waiting for a format.</source>
        <translation>Noch keine Antwort: Kabel und Schnittstelle prüfen, und ob die Anzeige auf ein Format wartet.</translation>
    </message>
    <message>
        <source>Sent to %1 at %2: the display confirmed the format.</source>
        <translation>An %1 gesendet um %2: die Anzeige hat das Format bestätigt.</translation>
    </message>
    <message>
        <source>Upload to %1 cancelled at %2: the display may hold an incomplete format.</source>
        <translation>Übertragung an %1 abgebrochen um %2: die Anzeige hat womöglich ein unvollständiges Format.</translation>
    </message>
    <message>
        <source>Upload to %1 cancelled at %2 before the format was sent: the display&apos;s format is unchanged.</source>
        <translation>Übertragung an %1 abgebrochen um %2, bevor das Format gesendet wurde: das Format der Anzeige ist unverändert.</translation>
    </message>
    <message>
        <source>Upload to %1 refused by the display at %2 (*): it took no format.</source>
        <translation>Übertragung an %1 um %2 von der Anzeige abgelehnt (*): sie hat kein Format übernommen.</translation>
    </message>
    <message>
        <source>Opened %1 at %2.</source>
        <translation>%1 geöffnet um %2.</translation>
    </message>
    <message>
        <source>Saved %1 at %2.</source>
        <translation>%1 gespeichert um %2.</translation>
    </message>
    <message>
        <source>Values from %1.</source>
        <translation>Werte aus %1.</translation>
    </message>
    <message>
        <source>Values changed since %1 was opened.</source>
        <translation>Werte geändert, seit %1 geöffnet wurde.</translation>
    </message>
    <message>
        <source>Values changed since %1 was saved.</source>
        <translation>Werte geändert, seit %1 gespeichert wurde.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbindung zu %1 wird hergestellt...</translation>
    </message>
    <message numerus="yes">
        <source>Waking the display on %1 (%n wake codes sent).</source>
        <translation>
            <numerusform>Wecken der Anzeige an %1 (%n Weckcode gesendet).</numerusform>
            <numerusform>Wecken der Anzeige an %1 (%n Weckcodes gesendet).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UploadSession</name>
    <message>
        <source>Communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>%1 (Port %2)</source>
        <translation>%1 (Port %2)</translation>
    </message>
    <message>
        <source>The display answered &quot;Ready&quot; again after the transfer had begun: its format may be incomplete. Send again.</source>
        <translation>Die Anzeige hat nach Beginn der Übertragung erneut „Ready“ geantwortet: ihr Format ist womöglich unvollständig. Erneut senden.</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>positions %1 to %2</source>
        <translation>Positionen %1 bis %2</translation>
    </message>
    <message>
        <source>any other character</source>
        <translation>jedes andere Zeichen</translation>
    </message>
    <message>
        <source>%1: %2. %3 = %4</source>
        <translation>%1: %2. %3 = %4</translation>
    </message>
    <message>
        <source>%1: %2. Empty: never matched</source>
        <translation>%1: %2. Leer: passt nie</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1; 0 means any other character</source>
        <translation>%1; 0 steht für jedes andere Zeichen</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2. &quot;%3&quot;, %n characters</source>
        <comment>%1: %2. &quot;%3&quot;, %n character</comment>
        <translation>
            <numerusform>%1: %2. „%3“, %n Zeichen</numerusform>
            <numerusform>%1: %2. „%3“, %n Zeichen</numerusform>
        </translation>
    </message>
</context>
</TS>
