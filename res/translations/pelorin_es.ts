<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Pelorin</source>
        <translation>Acerca de Pelorin</translation>
    </message>
    <message>
        <source>Program version %1</source>
        <translation>Versión del programa %1</translation>
    </message>
</context>
<context>
    <name>CFrameCheckDlg</name>
    <message>
        <source>Open capture</source>
        <translation>Abrir captura</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Frame Check</source>
        <translation>Comprobar trama</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Leído</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Type or paste a frame, e.g. &lt;LF&gt; 1G</source>
        <translation>Escriba o pegue una trama, p. ej. &lt;LF&gt; 1G</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Li&amp;sten</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>Stopped: the port was lost.</source>
        <translation>Detenido: el puerto ya no está disponible.</translation>
    </message>
    <message>
        <source>The capture is empty.</source>
        <translation>La captura está vacía.</translation>
    </message>
    <message>
        <source>Character %1 of the entry, &quot;%2&quot;, has no 8-bit form.</source>
        <translation>El carácter %1 de la entrada, &quot;%2&quot;, no tiene forma de 8 bits.</translation>
    </message>
    <message>
        <source>No frame: only the format&apos;s own problems are shown.</source>
        <translation>Sin trama: solo se muestran los problemas del propio formato.</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>sin usar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No problems.</source>
        <translation>Sin problemas.</translation>
    </message>
    <message>
        <source>Not set: type, paste or open a frame first.</source>
        <translation>No se ha fijado: primero escriba, pegue o abra una trama.</translation>
    </message>
    <message>
        <source>Not set: select one character to use its code.</source>
        <translation>No se ha fijado: seleccione un solo carácter para usar su código.</translation>
    </message>
    <message>
        <source>Not set: %1 cannot hold %2: a unit text with a line break would not read back whole from the format file.</source>
        <translation>No se ha fijado: %1 no puede contener %2: un texto de unidad con salto de línea no se leería entero del archivo de formato.</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>Instrument port</source>
        <translation>Puerto del instrumento</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>&amp;Hold</source>
        <translation>&amp;Retener</translation>
    </message>
    <message>
        <source>&amp;Frame (escapes \r \n \t \\ \xHH, or names such as &lt;LF&gt; &lt;CR&gt; &lt;STX&gt;):</source>
        <translation>&amp;Trama (escapes \r \n \t \\ \xHH, o nombres como &lt;LF&gt; &lt;CR&gt; &lt;STX&gt;):</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Open &amp;capture...</source>
        <translation>Abrir &amp;captura...</translation>
    </message>
    <message>
        <source>Use &amp;as</source>
        <translation>Usar &amp;como</translation>
    </message>
    <message>
        <source>Use c&amp;ode for</source>
        <translation>Usar c&amp;ódigo para</translation>
    </message>
    <message>
        <source>Use &amp;text for</source>
        <translation>Usar te&amp;xto para</translation>
    </message>
    <message>
        <source>Total &amp;length from frame</source>
        <translation>&amp;Longitud total de la trama</translation>
    </message>
    <message>
        <source>P&amp;roblems:</source>
        <translation>P&amp;roblemas:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Waiting for the first frame from %1: nothing below comes from the instrument yet; only the format&apos;s own problems are shown.</source>
        <translation>Esperando la primera trama de %1: nada de lo de abajo viene aún del instrumento; solo se muestran los problemas del propio formato.</translation>
    </message>
    <message>
        <source>Not from the instrument: no frame from %1 yet.</source>
        <translation>No viene del instrumento: aún ninguna trama de %1.</translation>
    </message>
    <message>
        <source>No problems in the format itself.</source>
        <translation>Sin problemas en el propio formato.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; left out: %2 before it, %3 after it</source>
        <translation>%1; omitidos: %2 antes, %3 después</translation>
    </message>
    <message>
        <source>%1, read with the learned values (Apply keeps them)</source>
        <translation>%1, leída con los valores aprendidos (Aplicar los conserva)</translation>
    </message>
    <message>
        <source>Stop lear&amp;ning</source>
        <translation>Dejar de apre&amp;nder</translation>
    </message>
    <message>
        <source>Lear&amp;n</source>
        <translation>Apre&amp;nder</translation>
    </message>
    <message>
        <source>Cannot open the capture</source>
        <translation>No se puede abrir la captura</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n bytes of the capture were read.</source>
        <translation>
            <numerusform>Solo se leyó el primer %n byte de la captura.</numerusform>
            <numerusform>Solo se leyeron los primeros %n bytes de la captura.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n bytes of the frame were kept.</source>
        <translation>
            <numerusform>Solo se conservó el primer %n byte de la trama.</numerusform>
            <numerusform>Solo se conservaron los primeros %n bytes de la trama.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A frame of %n characters</source>
        <translation>
            <numerusform>Una trama de %n carácter</numerusform>
            <numerusform>Una trama de %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1 (%n characters)</source>
        <translation>
            <numerusform>Seleccionado: %1 (%n carácter)</numerusform>
            <numerusform>Seleccionado: %1 (%n caracteres)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n learned values applied: OK puts them into the main window&apos;s boxes.</source>
        <translation>
            <numerusform>%n valor aprendido aplicado: Aceptar lo pone en la casilla de la ventana principal.</numerusform>
            <numerusform>%n valores aprendidos aplicados: Aceptar los pone en las casillas de la ventana principal.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPelorinApp</name>
    <message>
        <source>Windows sockets initialization failed.</source>
        <translation>Falló la inicialización de Windows Sockets.</translation>
    </message>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>Falló la inicialización de OLE.  Compruebe que las bibliotecas OLE son de la versión correcta.</translation>
    </message>
    <message>
        <source>the settings in %1 could not be read and are left out</source>
        <translation>no se pudo leer la configuración de %1 y se deja de lado</translation>
    </message>
</context>
<context>
    <name>CPelorinDlg</name>
    <message>
        <source>&amp;About Pelorin...</source>
        <translation>&amp;Acerca de Pelorin...</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Frame Check...</source>
        <translation>Comprobar &amp;trama...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save the changes to the format before opening another?</source>
        <translation>¿Guardar los cambios del formato antes de abrir otro?</translation>
    </message>
    <message>
        <source>Save the changes to the format before closing?</source>
        <translation>¿Guardar los cambios del formato antes de cerrar?</translation>
    </message>
    <message>
        <source>%1 is %2, not a file.</source>
        <translation>%1 es %2, no un archivo.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;.
%3.</source>
        <translation>%1: &quot;%2&quot;.
%3.</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Cannot save the file</source>
        <translation>No se puede guardar el archivo</translation>
    </message>
    <message numerus="yes">
        <source>Enter no more than %n characters.</source>
        <translation>
            <numerusform>Escriba como máximo %n carácter.</numerusform>
            <numerusform>Escriba como máximo %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 does not look like a format file: it holds %n values where a format has %2. Open it anyway?</source>
        <translation>
            <numerusform>%1 no parece un archivo de formato: contiene %n valor y un formato tiene %2. ¿Abrirlo de todos modos?</numerusform>
            <numerusform>%1 no parece un archivo de formato: contiene %n valores y un formato tiene %2. ¿Abrirlo de todos modos?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Upload Record...</source>
        <translation>&amp;Registro de envíos...</translation>
    </message>
    <message>
        <source>Cannot add the upload to the record</source>
        <translation>No se puede añadir el envío al registro</translation>
    </message>
</context>
<context>
    <name>CSendFormatDlg</name>
    <message>
        <source>Send Format</source>
        <translation>Enviar formato</translation>
    </message>
    <message>
        <source>The serial port could not be closed.</source>
        <translation>No se pudo cerrar el puerto serie.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Progreso del envío</translation>
    </message>
    <message>
        <source>Upload status</source>
        <translation>Estado del envío</translation>
    </message>
    <message>
        <source>Format problems</source>
        <translation>Problemas del formato</translation>
    </message>
</context>
<context>
    <name>CUploadRecordDlg</name>
    <message>
        <source>Upload Record</source>
        <translation>Registro de envíos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Device or server</source>
        <translation>Dispositivo o servidor</translation>
    </message>
    <message>
        <source>Format file</source>
        <translation>Archivo de formato</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>No upload record is kept: Choose File picks the file each Send adds a line to.</source>
        <translation>No se lleva registro de envíos: Elegir archivo escoge el archivo al que cada Enviar añade una línea.</translation>
    </message>
    <message>
        <source>Each Send adds a line to %1, which holds none yet.</source>
        <translation>Cada Enviar añade una línea a %1, que aún no tiene ninguna.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2.</source>
        <translation>No se puede leer %1: %2.</translation>
    </message>
    <message>
        <source>Each Send adds a line to %1.</source>
        <translation>Cada Enviar añade una línea a %1.</translation>
    </message>
    <message numerus="yes">
        <source>Each Send adds a line to %1; %n of its lines are no upload records.</source>
        <translation>
            <numerusform>Cada Enviar añade una línea a %1; %n de sus líneas no es un registro de envío.</numerusform>
            <numerusform>Cada Enviar añade una línea a %1; %n de sus líneas no son registros de envío.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record file</source>
        <translation>Archivo de registro</translation>
    </message>
    <message>
        <source>Uploads, newest first</source>
        <translation>Envíos, los más recientes primero</translation>
    </message>
    <message>
        <source>&amp;Choose File...</source>
        <translation>&amp;Elegir archivo...</translation>
    </message>
    <message>
        <source>&amp;Stop Recording</source>
        <translation>&amp;Dejar de registrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CenterZeroReadings</name>
    <message>
        <source>off</source>
        <translation>fuera del centro de cero</translation>
    </message>
    <message>
        <source>on</source>
        <translation>centro de cero</translation>
    </message>
</context>
<context>
    <name>CliTexts</name>
    <message>
        <source>Show this text.</source>
        <translation>Mostrar este texto.</translation>
    </message>
    <message>
        <source>Use the built-in default format instead of a file.</source>
        <translation>Usar el formato predeterminado en lugar de un archivo.</translation>
    </message>
    <message>
        <source>Write JSON instead of a table.</source>
        <translation>Escribir JSON en lugar de una tabla.</translation>
    </message>
    <message>
        <source>Usage: pelorin-cli %1</source>
        <translation>Uso: pelorin-cli %1</translation>
    </message>
    <message>
        <source>more than one format file was given: %1</source>
        <translation>se dio más de un archivo de formato: %1</translation>
    </message>
    <message>
        <source>give either a format file or --default, not both</source>
        <translation>indique un archivo de formato o --default, no ambos</translation>
    </message>
    <message>
        <source>a format file or --default is needed</source>
        <translation>hace falta un archivo de formato o --default</translation>
    </message>
    <message>
        <source>How long to wake a display that does not answer &quot;Ready&quot;, and how long to wait for any answer after that (default 30).</source>
        <translation>Cuánto tiempo despertar a un visor que no responde &quot;Ready&quot;, y cuánto esperar después cada respuesta (por defecto 30).</translation>
    </message>
    <message>
        <source>Print only failures, and the warning about a format&apos;s problems.</source>
        <translation>Mostrar solo los fallos y el aviso sobre los problemas de un formato.</translation>
    </message>
    <message>
        <source>Send a file even when it does not hold the 38 values of a format.</source>
        <translation>Enviar un archivo aunque no contenga los 38 valores de un formato.</translation>
    </message>
    <message>
        <source>The format file to upload.</source>
        <translation>El archivo de formato que enviar.</translation>
    </message>
    <message>
        <source>Uploads the format to every port given, all at the same time, with the conversation of the
Send Format dialog: 19200,n,8,1, the wake code until &quot;Ready&quot;, one character per &quot;~&quot;,
then &quot;Done&quot;.</source>
        <translation>Envía el formato a cada puerto indicado, todos a la vez, con la conversación del
diálogo Enviar formato: 19200,n,8,1, el código de activación hasta &quot;Ready&quot;, un carácter
por cada &quot;~&quot;, después &quot;Done&quot;.</translation>
    </message>
    <message>
        <source>--timeout needs a whole number of seconds from 1 to %1, not &quot;%2&quot;</source>
        <translation>--timeout necesita un número entero de segundos de 1 a %1, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Lists the ports that the Send Format dialog offers, one a line: name, device path,
description, manufacturer and serial number, separated by tabs (empty when not known).</source>
        <translation>Lista los puertos que ofrece el diálogo Enviar formato, uno por línea: nombre, ruta del
dispositivo, descripción, fabricante y número de serie, separados por tabuladores (vacíos
si no se conocen).</translation>
    </message>
    <message>
        <source>ports takes no argument: %1</source>
        <translation>ports no admite argumentos: %1</translation>
    </message>
    <message>
        <source>The format file to show.</source>
        <translation>El archivo de formato que mostrar.</translation>
    </message>
    <message>
        <source>Shows the format value by value: group, label and value, texts in quotes.
--json gives an object keyed by group and label, for instance &quot;Motion Flag On&quot;.</source>
        <translation>Muestra el formato valor a valor: grupo, etiqueta y valor, los textos entre comillas.
--json da un objeto con grupo y etiqueta como claves, por ejemplo &quot;Motion Flag On&quot;.</translation>
    </message>
    <message>
        <source>--frame has a character that is not 8-bit (Latin-1) at character %1: write bytes as \xHH</source>
        <translation>--frame tiene un carácter que no es de 8 bits (Latin-1) en el carácter %1: escriba los bytes como \xHH</translation>
    </message>
    <message>
        <source>--frame: %1</source>
        <translation>--frame: %1</translation>
    </message>
    <message>
        <source>The frame as text: \r, \n, \t, \\, \xHH and control names such as &lt;LF&gt;.</source>
        <translation>La trama como texto: \r, \n, \t, \\, \xHH y nombres de control como &lt;LF&gt;.</translation>
    </message>
    <message>
        <source>A file that holds the frame&apos;s bytes as they are, such as a capture.</source>
        <translation>Un archivo con los bytes de la trama tal cual, como una captura.</translation>
    </message>
    <message>
        <source>The format file to read the frame with.</source>
        <translation>El archivo de formato con el que leer la trama.</translation>
    </message>
    <message>
        <source>Reads the format as the display would: the frame runs from the first start marker to the first
stop marker after it, positions counted from 0 at the start marker. Shows the frame, each
group&apos;s positions, picked characters and reading, then the problems with their codes;
without a frame, the problems of the format alone. --json gives one object: frame, groups,
problems.
Exit status: 0 no problem, 1 problems found, 2 bad usage, an unreadable file or output that
could not be written.</source>
        <translation>Lee el formato como lo haría el visor: la trama va de la primera marca inicial a la primera
marca final tras ella, posiciones contadas desde 0 en la marca inicial. Muestra la trama, las
posiciones de cada grupo, los caracteres leídos y su lectura, y luego los problemas con sus
códigos; sin trama, los problemas del formato solo. --json da un objeto: frame, groups,
problems.
Estado de salida: 0 sin problemas, 1 problemas encontrados, 2 uso incorrecto, un archivo
ilegible o una salida que no se pudo escribir.</translation>
    </message>
    <message>
        <source>give one frame: --frame or --frame-file, once</source>
        <translation>indique una trama: --frame o --frame-file, una vez</translation>
    </message>
    <message>
        <source>End after N frames.</source>
        <translation>Terminar tras N tramas.</translation>
    </message>
    <message>
        <source>End after S seconds.</source>
        <translation>Terminar tras S segundos.</translation>
    </message>
    <message>
        <source>Write one JSON object a line: the frame, its length and its time; with a format also the reading and problems.</source>
        <translation>Escribir un objeto JSON por línea: la trama, su longitud y su hora; con un formato también la lectura y los problemas.</translation>
    </message>
    <message>
        <source>The format whose markers and positions to use.</source>
        <translation>El formato cuyas marcas y posiciones usar.</translation>
    </message>
    <message>
        <source>Prints each complete frame the instrument sends, one a line, with the escapes of the frame check
(&lt;LF&gt;, &lt;CR&gt;, \xHH). The format gives the Start and Stop markers; without one, the default&apos;s.
Ends after N frames or S seconds, whichever comes first, or on Ctrl+C. Exit status 0 when a
frame came, 1 when none did.</source>
        <translation>Muestra cada trama completa que envía el instrumento, una por línea, con los escapes de la
comprobación de tramas (&lt;LF&gt;, &lt;CR&gt;, \xHH). El formato da las marcas inicial y final; sin él, las
del predeterminado. Termina tras N tramas o S segundos, lo que llegue antes, o con Ctrl+C.
Estado de salida 0 si llegó una trama, 1 si no llegó ninguna.</translation>
    </message>
    <message>
        <source>listen needs exactly one --port, the instrument&apos;s</source>
        <translation>listen necesita exactamente un --port, el del instrumento</translation>
    </message>
    <message>
        <source>--frames needs a whole number from 1, not &quot;%1&quot;</source>
        <translation>--frames necesita un número entero desde 1, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--seconds needs a number of seconds above 0 and up to %1, not &quot;%2&quot;</source>
        <translation>--seconds necesita un número de segundos mayor que 0 y hasta %1, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Mostrar la versión del programa.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>off</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>cannot read the format file %1: %2</source>
        <translation>no se puede leer el archivo de formato %1: %2</translation>
    </message>
    <message>
        <source>cannot read the frame file %1: %2</source>
        <translation>no se puede leer el archivo de trama %1: %2</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
    <message>
        <source>no frame came: %1</source>
        <translation>no llegó ninguna trama: %1</translation>
    </message>
    <message>
        <source>no frame came</source>
        <translation>no llegó ninguna trama</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>el sistema no dio ningún motivo</translation>
    </message>
    <message>
        <source>%1; nothing was sent</source>
        <translation>%1; no se envió nada</translation>
    </message>
    <message>
        <source>%1; nothing was sent (--force sends it all the same)</source>
        <translation>%1; no se envió nada (--force lo envía de todos modos)</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Pruebe &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>waking</source>
        <translation>despertando</translation>
    </message>
    <message>
        <source>sending %1 of %2</source>
        <translation>enviando %1 de %2</translation>
    </message>
    <message>
        <source>waiting for Done</source>
        <translation>esperando Done</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fallido: %1</translation>
    </message>
    <message>
        <source>no answer from the display on %1 after %2 s</source>
        <translation>sin respuesta del visor en %1 tras %2 s</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>no se puede abrir %1</translation>
    </message>
    <message>
        <source>the display on %1 refused the upload (*)</source>
        <translation>el visor en %1 rechazó el envío (*)</translation>
    </message>
    <message>
        <source>; the port could not be closed: %1</source>
        <translation>; no se pudo cerrar el puerto: %1</translation>
    </message>
    <message>
        <source>%1 is a space</source>
        <translation>%1 es un espacio</translation>
    </message>
    <message>
        <source>unused: Index is not a number</source>
        <translation>sin usar: Índice no es un número</translation>
    </message>
    <message>
        <source>unused: Length is not a number</source>
        <translation>sin usar: Longitud no es un número</translation>
    </message>
    <message>
        <source>unused: Length %1</source>
        <translation>sin usar: Longitud %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Posiciones</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Leído</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>No problems.</source>
        <translation>Sin problemas.</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Problemas:</translation>
    </message>
    <message>
        <source>No frame: the format alone.</source>
        <translation>Sin trama: el formato solo.</translation>
    </message>
    <message>
        <source>%1 and %2 name the same device</source>
        <translation>%1 y %2 nombran el mismo dispositivo</translation>
    </message>
    <message>
        <source>The instrument&apos;s line settings: %1; default %2.</source>
        <translation>Los ajustes de línea del instrumento: %1; por defecto %2.</translation>
    </message>
    <message>
        <source>Listen for S seconds (default 60); Ctrl+C ends it early.</source>
        <translation>Escuchar S segundos (por defecto 60); Ctrl+C termina antes.</translation>
    </message>
    <message>
        <source>Learn from a file of the bytes an instrument sent (up to 1 MiB).</source>
        <translation>Aprender de un archivo con los bytes que envió un instrumento (hasta 1 MiB).</translation>
    </message>
    <message>
        <source>Start from the built-in default format (the start when --from is not given).</source>
        <translation>Partir del formato predeterminado (el punto de partida si no se indica --from).</translation>
    </message>
    <message>
        <source>Start from this format file.</source>
        <translation>Partir de este archivo de formato.</translation>
    </message>
    <message>
        <source>Write the learned format to this file.</source>
        <translation>Escribir el formato aprendido en este archivo.</translation>
    </message>
    <message>
        <source>Write the proposal as one JSON object: each value with its evidence and confidence, then the values not learned and those no format can read.</source>
        <translation>Escribir la propuesta como un objeto JSON: cada valor con su evidencia y su confianza, y luego los valores no aprendidos y los que ningún formato puede leer.</translation>
    </message>
    <message>
        <source>Overwrite the output file when it exists.</source>
        <translation>Sobrescribir el archivo de salida si existe.</translation>
    </message>
    <message>
        <source>learn takes no file of its own: --capture-file FILE to learn from a capture, --from FILE.mv4 to start from a format</source>
        <translation>learn no admite un archivo propio: --capture-file ARCHIVO para aprender de una captura, --from ARCHIVO.mv4 para partir de un formato</translation>
    </message>
    <message>
        <source>learn needs one source: --port PORT or --capture-file FILE</source>
        <translation>learn necesita una fuente: --port PUERTO o --capture-file ARCHIVO</translation>
    </message>
    <message>
        <source>learn listens to one instrument: give --port or --capture-file once</source>
        <translation>learn escucha a un instrumento: indique --port o --capture-file una vez</translation>
    </message>
    <message>
        <source>--line and --seconds are for a port, not for a capture file</source>
        <translation>--line y --seconds son para un puerto, no para un archivo de captura</translation>
    </message>
    <message>
        <source>give either --default or --from FILE.mv4, not both</source>
        <translation>indique --default o --from ARCHIVO.mv4, no ambos</translation>
    </message>
    <message>
        <source>from offset %1 of the given text</source>
        <translation>desde el desplazamiento %1 del texto dado</translation>
    </message>
    <message>
        <source>%1; positions counted from 0 at that %2</source>
        <translation>%1; posiciones contadas desde 0 en ese %2</translation>
    </message>
    <message>
        <source>positions counted from 0 at the start marker</source>
        <translation>posiciones contadas desde 0 en la marca inicial</translation>
    </message>
    <message>
        <source>positions counted from 0 at its first character</source>
        <translation>posiciones contadas desde 0 en su primer carácter</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>terminated (SIGTERM)</source>
        <translation>terminado (SIGTERM)</translation>
    </message>
    <message>
        <source>hung up (SIGHUP)</source>
        <translation>colgado (SIGHUP)</translation>
    </message>
    <message>
        <source>ended by signal %1</source>
        <translation>terminado por la señal %1</translation>
    </message>
    <message>
        <source>%1; the port is closed</source>
        <translation>%1; el puerto está cerrado</translation>
    </message>
    <message>
        <source>%1; every port is closed</source>
        <translation>%1; todos los puertos están cerrados</translation>
    </message>
    <message>
        <source>cannot write the progress: %1</source>
        <translation>no se puede escribir el progreso: %1</translation>
    </message>
    <message>
        <source>the capture file is empty</source>
        <translation>el archivo de captura está vacío</translation>
    </message>
    <message>
        <source>listening to %1 for %2 s: empty the scale, put a load on, press Tare, take the load off, switch units; Ctrl+C ends early</source>
        <translation>escuchando %1 durante %2 s: descargue la báscula, ponga una carga, pulse Tara, quite la carga, cambie de unidad; Ctrl+C termina antes</translation>
    </message>
    <message>
        <source>%1 exists; --force overwrites it</source>
        <translation>%1 ya existe; --force lo sobrescribe</translation>
    </message>
    <message>
        <source>no control character ends frames of one length (check the line settings)</source>
        <translation>ningún carácter de control termina tramas de una misma longitud (compruebe los ajustes de línea)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Written to %1.</source>
        <translation>Escrito en %1.</translation>
    </message>
    <message>
        <source>the format was sent, but the port could not be closed: %1</source>
        <translation>el formato se envió, pero no se pudo cerrar el puerto: %1</translation>
    </message>
    <message>
        <source>Learned (* changed from the base):</source>
        <translation>Aprendido (* cambiado respecto a la base):</translation>
    </message>
    <message>
        <source>%1 (was %2)</source>
        <translation>%1 (era %2)</translation>
    </message>
    <message>
        <source>Not learned:</source>
        <translation>No aprendido:</translation>
    </message>
    <message>
        <source>Steps:</source>
        <translation>Pasos:</translation>
    </message>
    <message>
        <source>1 MiB heard: learning from it</source>
        <translation>1 MiB escuchado: se aprende de ello</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>conectando</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not look like a format file: it holds %n values where a format has %2</source>
        <translation>
            <numerusform>%1 no parece un archivo de formato: contiene %n valor y un formato tiene %2</numerusform>
            <numerusform>%1 no parece un archivo de formato: contiene %n valores y un formato tiene %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the frame file %1 holds more than %n bytes, far more than a capture of a few frames</source>
        <translation>
            <numerusform>el archivo de trama %1 contiene más de %n byte, mucho más que una captura de unas pocas tramas</numerusform>
            <numerusform>el archivo de trama %1 contiene más de %n bytes, mucho más que una captura de unas pocas tramas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n carácter</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learned from %n frames of %1; %2 of other lengths set aside.</source>
        <translation>
            <numerusform>Aprendido de %n trama de %1; %2 de otras longitudes apartadas.</numerusform>
            <numerusform>Aprendido de %n tramas de %1; %2 de otras longitudes apartadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <translation>
            <numerusform>%n trama</numerusform>
            <numerusform>%n tramas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learned from %n frames of %1.</source>
        <translation>
            <numerusform>Aprendido de %n trama de %1.</numerusform>
            <numerusform>Aprendido de %n tramas de %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (optional): %n frames</source>
        <translation>
            <numerusform>%1 (opcional): %n trama</numerusform>
            <numerusform>%1 (opcional): %n tramas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frames</source>
        <translation>
            <numerusform>%1: %n trama</numerusform>
            <numerusform>%1: %n tramas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no frames found in %n bytes: %1</source>
        <translation>
            <numerusform>no se encontraron tramas en %n byte: %1</numerusform>
            <numerusform>no se encontraron tramas en %n bytes: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: sending %n characters</source>
        <translation>
            <numerusform>%1: enviando %n carácter</numerusform>
            <numerusform>%1: enviando %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Frame: %n characters</source>
        <translation>
            <numerusform>Trama: %n carácter</numerusform>
            <numerusform>Trama: %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>Learns a format from the frames an instrument sends while you work the scale: empty it, put a
load on and let it settle, press Tare, take the load off, switch units. Prints each value
learned with its evidence, and what to do for each value it could not learn (those keep
the base&apos;s). Exit status 0 when a format was learned, 1 when no frames were found, 3 when no
format can read them (then nothing is written).</source>
        <translation>Aprende un formato de las tramas que envía un instrumento mientras usted maneja la báscula:
descárguela, ponga una carga y espere a que se estabilice, pulse Tara, quite la carga, cambie de unidad.
Muestra cada valor aprendido con su evidencia, y qué hacer con cada valor que no pudo aprender
(esos conservan el de la base). Estado de salida 0 si se aprendió un formato, 1 si no se
encontraron tramas, 3 si ningún formato puede leerlas (entonces no se escribe nada).</translation>
    </message>
    <message>
        <source>No format can read:</source>
        <translation>Ningún formato puede leer:</translation>
    </message>
    <message>
        <source>cannot read the capture file %1: %2</source>
        <translation>no se puede leer el archivo de captura %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>the capture file %1 holds more than %n bytes, more than learn takes (it keeps as much from a port): cut it to one session of the instrument&apos;s output</source>
        <translation>
            <numerusform>el archivo de captura %1 contiene más de %n byte, más de lo que learn toma (es lo que guarda de un puerto): recórtelo a una sesión de la salida del instrumento</numerusform>
            <numerusform>el archivo de captura %1 contiene más de %n bytes, más de lo que learn toma (es lo que guarda de un puerto): recórtelo a una sesión de la salida del instrumento</numerusform>
        </translation>
    </message>
    <message>
        <source>Append one line per port to this upload record: when, the port, the format file, the SHA-256 of the characters sent, their values and how the upload ended.</source>
        <translation>Añadir una línea por puerto a este registro de envíos: cuándo, el puerto, el archivo de formato, el SHA-256 de los caracteres enviados, sus valores y cómo terminó el envío.</translation>
    </message>
    <message>
        <source>Only this port: as given to send, or another name of the same device or server.</source>
        <translation>Solo este puerto: como se dio a send, u otro nombre del mismo dispositivo o servidor.</translation>
    </message>
    <message>
        <source>The upload record to read.</source>
        <translation>El registro de envíos que leer.</translation>
    </message>
    <message>
        <source>Shows, for each port of the upload record, the last upload that ended done: time, port,
device or server, format file, outcome and SHA-256 of the characters sent, separated by
tabs. --json gives those records&apos; lines as they stand, with the values sent.
Exit status: 0 an upload shown, 1 none ended done, 2 bad usage or an unreadable record.</source>
        <translation>Muestra, para cada puerto del registro de envíos, el último envío terminado en done: hora,
puerto, dispositivo o servidor, archivo de formato, resultado y SHA-256 de los caracteres
enviados, separados por tabuladores. --json da las líneas de esos registros tal cual, con los
valores enviados.
Estado de salida: 0 se mostró un envío, 1 ninguno terminó en done, 2 uso incorrecto o un
registro ilegible.</translation>
    </message>
    <message>
        <source>record needs one upload record file</source>
        <translation>record necesita un archivo de registro de envíos</translation>
    </message>
    <message>
        <source>give --port once</source>
        <translation>dé --port una sola vez</translation>
    </message>
    <message>
        <source>a command is needed: send, ports, show, check, listen, learn or record</source>
        <translation>hace falta una orden: send, ports, show, check, listen, learn o record</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are send, ports, show, check, listen, learn and record</source>
        <translation>orden desconocida &quot;%1&quot;; las órdenes son send, ports, show, check, listen, learn y record</translation>
    </message>
    <message>
        <source>cannot write the upload record %1: %2</source>
        <translation>no se puede escribir el registro de envíos %1: %2</translation>
    </message>
    <message>
        <source>cannot read the upload record %1: %2</source>
        <translation>no se puede leer el registro de envíos %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n ports need %1 open files, more than the limit of %2 (ulimit -n); nothing was sent</source>
        <translation>
            <numerusform>%n puerto necesita %1 archivos abiertos, más del límite de %2 (ulimit -n); no se envió nada</numerusform>
            <numerusform>%n puertos necesitan %1 archivos abiertos, más del límite de %2 (ulimit -n); no se envió nada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>warning: %n lines of %1 are no upload records</source>
        <translation>
            <numerusform>aviso: %n línea de %1 no es un registro de envío</numerusform>
            <numerusform>aviso: %n líneas de %1 no son registros de envío</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is the terminal this program runs in, not a serial port</source>
        <translation>%1 es el terminal en el que se ejecuta este programa, no un puerto serie</translation>
    </message>
    <message numerus="yes">
        <source>the device server did not confirm the line for %1 within %n s; nothing reached the display</source>
        <translation>
            <numerusform>el servidor de dispositivos no confirmó la línea de %1 en %n s; nada llegó al visor</numerusform>
            <numerusform>el servidor de dispositivos no confirmó la línea de %1 en %n s; nada llegó al visor</numerusform>
        </translation>
    </message>
    <message>
        <source>interrupted before any character of the format went out: the display&apos;s format is unchanged; the port is closed</source>
        <translation>interrumpido antes de que saliera ningún carácter del formato: el formato del visor no ha cambiado; el puerto está cerrado</translation>
    </message>
    <message numerus="yes">
        <source>interrupted, the format cut after %1 of %n characters; the port is closed</source>
        <translation>
            <numerusform>interrumpido, el formato cortado tras %1 de %n carácter; el puerto está cerrado</numerusform>
            <numerusform>interrumpido, el formato cortado tras %1 de %n caracteres; el puerto está cerrado</numerusform>
        </translation>
    </message>
    <message>
        <source>Print the ports this machine adds to COM1 to COM10, then each port that comes or goes (&quot;+&quot; or &quot;-&quot; first), as it happens, until Ctrl+C.</source>
        <translation>Mostrar los puertos que este equipo añade a COM1 a COM10 y luego cada puerto que llega o se va («+» o «-» delante), en cuanto ocurre, hasta Ctrl+C.</translation>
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
        <translation>Uso: pelorin-cli ORDEN [opciones]

Envía formatos MV481 a un visor o a muchos a la vez, lista los puertos serie,
muestra formatos y escucha instrumentos de pesaje, sin la ventana.

Órdenes:
  send [--port PUERTO]... [--record ARCHIVO] (ARCHIVO.mv4 | --default)
                  enviar un archivo de formato o el formato predeterminado
  ports [--json] [--watch]
                  listar los puertos serie de este equipo, o seguirlos
  show (ARCHIVO.mv4 | --default) [--json]
                  mostrar un formato valor a valor
  check (ARCHIVO.mv4 | --default) [--frame TEXTO | --frame-file ARCHIVO] [--json]
                  leer un formato sobre una trama de la salida del instrumento
  listen --port PUERTO [--line 9600,n,8,1] [ARCHIVO.mv4 | --default] [--frames N]
         [--seconds S] [--json]
                  mostrar las tramas que envía un instrumento de pesaje, según llegan
  learn (--port PUERTO [--line 9600,n,8,1] [--seconds S] | --capture-file ARCHIVO)
        [--default | --from ARCHIVO.mv4] [-o SALIDA.mv4] [--json] [--force]
                  aprender un formato de las tramas que envía un instrumento
  record ARCHIVO [--port PUERTO] [--json]
                  mostrar el último envío terminado en done de cada puerto, de un registro

Opciones:
  -h, --help      mostrar este texto; ORDEN --help muestra las opciones de la orden
  -v, --version   mostrar la versión del programa

Estado de salida: 0 éxito, 1 falló un envío o no se pudo escribir su registro, check
encontró problemas, listen o learn no oyeron ninguna trama, record no halló ningún envío
terminado en done, o no se pudo escribir la salida (para check: 2), 2 uso
incorrecto o un archivo ilegible (learn: o un archivo de salida que no puede
escribir), 3 learn: ningún formato puede leer las tramas,
%1 interrumpido por %2, todos los puertos
cerrados (no listen y learn con %3: los termina, con 0 si llegó una trama y 1 si no
llegó ninguna).
</translation>
    </message>
    <message>
        <source>COM1 to COM10, a device name such as ttyUSB0, a path</source>
        <translation>COM1 a COM10, un nombre de dispositivo como ttyUSB0, una ruta</translation>
    </message>
    <message>
        <source>Ctrl+C, SIGTERM, SIGHUP</source>
        <translation>Ctrl+C, SIGTERM, SIGHUP</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>COM1 to COM256, also written \\.\COM12</source>
        <translation>COM1 a COM256, también escrito \\.\COM12</translation>
    </message>
    <message>
        <source>Ctrl+C or Ctrl+Break</source>
        <translation>Ctrl+C o Ctrl+Inter</translation>
    </message>
    <message>
        <source>A port to upload to: %1, or a port of a serial device server, rfc2217://HOST:PORT or socket://HOST:PORT. Give it once for each display; %2 when none is given.</source>
        <translation>Un puerto al que enviar: %1 o un puerto de un servidor de dispositivos serie, rfc2217://HOST:PUERTO o socket://HOST:PUERTO. Indíquelo una vez por visor; %2 si no se indica ninguno.</translation>
    </message>
    <message>
        <source>The instrument&apos;s port: %1, or rfc2217://HOST:PORT or socket://HOST:PORT on a serial device server.</source>
        <translation>El puerto del instrumento: %1 o rfc2217://HOST:PUERTO o socket://HOST:PUERTO en un servidor de dispositivos serie.</translation>
    </message>
</context>
<context>
    <name>ComPortTelnet</name>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>impar</translation>
    </message>
    <message>
        <source>even</source>
        <translation>par</translation>
    </message>
    <message>
        <source>mark</source>
        <translation>marca</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>the device server set %1 baud, not %2</source>
        <translation>el servidor de dispositivos ajustó %1 baudios, no %2</translation>
    </message>
    <message>
        <source>the device server set %1 data bits, not %2</source>
        <translation>el servidor de dispositivos ajustó %1 bits de datos, no %2</translation>
    </message>
    <message>
        <source>the device server set the parity to %1, not %2</source>
        <translation>el servidor de dispositivos ajustó la paridad a %1, no %2</translation>
    </message>
    <message>
        <source>the device server set %1 stop bits, not %2</source>
        <translation>el servidor de dispositivos ajustó %1 bits de parada, no %2</translation>
    </message>
    <message>
        <source>%1: it keeps its port at other settings than those asked. Set them on the device server and write socket:// in place of rfc2217://.</source>
        <translation>%1: mantiene su puerto con otros ajustes que los pedidos. Ajústelos en el servidor de dispositivos y escriba socket:// en lugar de rfc2217://.</translation>
    </message>
    <message numerus="yes">
        <source>the device server sent more than %n bytes before it confirmed the line settings.</source>
        <comment>the device server sent more than %n byte before it confirmed the line settings.</comment>
        <translation>
            <numerusform>el servidor de dispositivos envió más de %n byte antes de confirmar los ajustes de la línea.</numerusform>
            <numerusform>el servidor de dispositivos envió más de %n bytes antes de confirmar los ajustes de la línea.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device server sent a subnegotiation of more than %n bytes, which no answer of the serial option is.</source>
        <comment>the device server sent a subnegotiation of more than %n byte, which no answer of the serial option is.</comment>
        <translation>
            <numerusform>el servidor de dispositivos envió una subnegociación de más de %n byte, que no es ninguna respuesta de la opción serie.</numerusform>
            <numerusform>el servidor de dispositivos envió una subnegociación de más de %n bytes, que no es ninguna respuesta de la opción serie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the device server asked for options more than %n times after they were refused.</source>
        <comment>the device server asked for options more than %n time after they were refused.</comment>
        <translation>
            <numerusform>el servidor de dispositivos pidió opciones más de %n vez después de que se rechazaran.</numerusform>
            <numerusform>el servidor de dispositivos pidió opciones más de %n veces después de que se rechazaran.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a pipe</source>
        <translation>una tubería</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>no es un archivo</translation>
    </message>
</context>
<context>
    <name>FormatPathChooser</name>
    <message>
        <source>Serial Configuration Files (*.mv4)</source>
        <translation>Archivos de formato MV481 (*.mv4)</translation>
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
            <numerusform>%n trama</numerusform>
            <numerusform>%n tramas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes dropped</source>
        <translation>
            <numerusform>%n byte descartado</numerusform>
            <numerusform>%n bytes descartados</numerusform>
        </translation>
    </message>
    <message>
        <source>Held, listening: %1, %2 a second, %3</source>
        <translation>Retenido, escuchando: %1, %2 por segundo, %3</translation>
    </message>
    <message>
        <source>Listening: %1, %2 a second, %3</source>
        <translation>Escuchando: %1, %2 por segundo, %3</translation>
    </message>
</context>
<context>
    <name>FramePointing</name>
    <message>
        <source>%1 does not take %2.</source>
        <translation>%1 no admite %2.</translation>
    </message>
    <message>
        <source>Not set: %1</source>
        <translation>No se ha fijado: %1</translation>
    </message>
    <message>
        <source>%1 to &quot;%2&quot;</source>
        <translation>%1 a &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Set %1.</source>
        <translation>Fijado: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes at most %n characters, and &quot;%2&quot; has %3.</source>
        <translation>
            <numerusform>%1 admite como máximo %n carácter, y &quot;%2&quot; tiene %3.</numerusform>
            <numerusform>%1 admite como máximo %n caracteres, y &quot;%2&quot; tiene %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrameRuler</name>
    <message>
        <source>Position %1: %2, code %3 (hex %4)</source>
        <translation>Posición %1: %2, código %3 (hex %4)</translation>
    </message>
    <message>
        <source>Frame ruler</source>
        <translation>Regla de la trama</translation>
    </message>
    <message>
        <source>No frame: type or paste one above, or open a capture.</source>
        <translation>Sin trama: escriba o pegue una arriba, o abra una captura.</translation>
    </message>
</context>
<context>
    <name>Frames</name>
    <message>
        <source>A \ at character %1 ends the text: write \\ for a backslash.</source>
        <translation>Una \ en el carácter %1 termina el texto: escriba \\ para una barra invertida.</translation>
    </message>
    <message>
        <source>\x at character %1 needs two hexadecimal digits, as in \x0D.</source>
        <translation>\x en el carácter %1 necesita dos dígitos hexadecimales, como en \x0D.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not an escape: use \r, \n, \t, \\ or \xHH.</source>
        <translation>%1 en el carácter %2 no es un escape: use \r, \n, \t, \\ o \xHH.</translation>
    </message>
    <message>
        <source>%1 at character %2 is not a control name such as &lt;LF&gt;, &lt;CR&gt; or &lt;STX&gt;: write \x3C for a plain &quot;&lt;&quot;.</source>
        <translation>%1 en el carácter %2 no es un nombre de control como &lt;LF&gt;, &lt;CR&gt; o &lt;STX&gt;: escriba \x3C para un &quot;&lt;&quot; simple.</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>nothing received: check the cable and that the instrument&apos;s output is on</source>
        <translation>no se recibe nada: compruebe el cable y que la salida del instrumento esté activada</translation>
    </message>
    <message>
        <source>framing and parity errors reported by the port: check the baud rate, data bits, parity and stop bits</source>
        <translation>errores de trama y de paridad del puerto: compruebe la velocidad, los bits de datos, la paridad y los bits de parada</translation>
    </message>
    <message>
        <source>framing errors reported by the port: check the baud rate and the stop bits</source>
        <translation>errores de trama del puerto: compruebe la velocidad y los bits de parada</translation>
    </message>
    <message>
        <source>parity errors reported by the port: check the parity and the data bits</source>
        <translation>errores de paridad del puerto: compruebe la paridad y los bits de datos</translation>
    </message>
    <message>
        <source>no frame start seen: the Start marker is not a character code; enter the code of the character that opens the frame</source>
        <translation>no se ve inicio de trama: la marca inicial no es un código de carácter; escriba el código del carácter que abre la trama</translation>
    </message>
    <message>
        <source>no frame start (%1) seen: check the Start marker, or the line settings — wrong baud rate or parity gives bytes like these</source>
        <translation>no se ve inicio de trama (%1): compruebe la marca inicial o los ajustes de línea; una velocidad o paridad erróneas dan bytes como estos</translation>
    </message>
    <message numerus="yes">
        <source>frames of %n characters, but Total length is %1: check Total length, and the Start and Stop markers</source>
        <comment>frames of %n character, but Total length is %1: check Total length, and the Start and Stop markers</comment>
        <translation>
            <numerusform>tramas de %n carácter, pero la longitud total es %1: compruebe la longitud total y las marcas inicial y final</numerusform>
            <numerusform>tramas de %n caracteres, pero la longitud total es %1: compruebe la longitud total y las marcas inicial y final</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>frames run past %n characters: the Stop marker is not a character code, so a frame ends only at the next start marker</source>
        <comment>frames run past %n character: the Stop marker is not a character code, so a frame ends only at the next start marker</comment>
        <translation>
            <numerusform>las tramas pasan de %n carácter: la marca final no es un código de carácter, así que una trama solo termina en la siguiente marca inicial</numerusform>
            <numerusform>las tramas pasan de %n caracteres: la marca final no es un código de carácter, así que una trama solo termina en la siguiente marca inicial</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>frames run past %n characters without a stop marker (%1): check the Stop marker and Total length</source>
        <comment>frames run past %n character without a stop marker (%1): check the Stop marker and Total length</comment>
        <translation>
            <numerusform>las tramas pasan de %n carácter sin marca final (%1): compruebe la marca final y la longitud total</numerusform>
            <numerusform>las tramas pasan de %n caracteres sin marca final (%1): compruebe la marca final y la longitud total</numerusform>
        </translation>
    </message>
    <message>
        <source>frames of %1 came: a format reads one length (Total length is %2); the shorter ones are most likely state messages such as an overload, or a shorter unit: hold one of each to see what it holds, and fit the format to the weight frames</source>
        <translation>llegaron tramas de %1: un formato lee una longitud (la longitud total es %2); las más cortas son probablemente mensajes de estado como una sobrecarga, o una unidad más corta: retenga una de cada para ver qué contiene, y ajuste el formato a las tramas de peso</translation>
    </message>
    <message>
        <source>frames of %1 came: a format reads one length; the shorter ones are most likely state messages such as an overload, or a shorter unit: hold one of each to see what it holds, and fit the format to the weight frames</source>
        <translation>llegaron tramas de %1: un formato lee una longitud; las más cortas son probablemente mensajes de estado como una sobrecarga, o una unidad más corta: retenga una de cada para ver qué contiene, y ajuste el formato a las tramas de peso</translation>
    </message>
</context>
<context>
    <name>InstrumentOutput</name>
    <message>
        <source>%1 is sending what looks like a weighing instrument&apos;s output, not a display&apos;s answers: is this the instrument&apos;s port?</source>
        <translation>%1 está enviando lo que parece la salida de un instrumento de pesaje, no las respuestas de un visor: ¿es este el puerto del instrumento?</translation>
    </message>
</context>
<context>
    <name>LearnPanel</name>
    <message>
        <source>problem: %1</source>
        <translation>problema: %1</translation>
    </message>
    <message>
        <source>weight %1</source>
        <translation>peso %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>off</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>Appl&amp;y</source>
        <translation>Apli&amp;car</translation>
    </message>
    <message>
        <source>&amp;What the frames still need:</source>
        <translation>&amp;Lo que aún necesitan las tramas:</translation>
    </message>
    <message>
        <source>What the frames still need</source>
        <translation>Lo que aún necesitan las tramas</translation>
    </message>
    <message>
        <source>Frames hear&amp;d:</source>
        <translation>Tramas &amp;oídas:</translation>
    </message>
    <message>
        <source>Frames heard</source>
        <translation>Tramas oídas</translation>
    </message>
    <message>
        <source>Learned &amp;values:</source>
        <translation>&amp;Valores aprendidos:</translation>
    </message>
    <message>
        <source>Learned values</source>
        <translation>Valores aprendidos</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Old → new</source>
        <translation>Antes → ahora</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Confianza</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>Evidencia</translation>
    </message>
    <message>
        <source>Learning from %1: work the scale as the list below says.</source>
        <translation>Aprendiendo de %1: maneje la báscula como dice la lista de abajo.</translation>
    </message>
    <message>
        <source>%1 1 MiB heard: learning stopped.</source>
        <translation>%1 1 MiB oído: aprendizaje detenido.</translation>
    </message>
    <message>
        <source>%1 (optional)</source>
        <translation>%1 (opcional)</translation>
    </message>
    <message>
        <source>%1  ×%2, last at %3 s</source>
        <translation>%1  ×%2, la última a los %3 s</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not learned</source>
        <translation>no aprendido</translation>
    </message>
    <message numerus="yes">
        <source>Learned from %n frames from %1. Choose the values to keep and press Apply.</source>
        <translation>
            <numerusform>Aprendido de %n trama de %1. Elija los valores que conservar y pulse Aplicar.</numerusform>
            <numerusform>Aprendido de %n tramas de %1. Elija los valores que conservar y pulse Aplicar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No frames found in %n bytes from %1: check the line settings.</source>
        <translation>
            <numerusform>No se encontraron tramas en %n byte de %1: compruebe los ajustes de línea.</numerusform>
            <numerusform>No se encontraron tramas en %n bytes de %1: compruebe los ajustes de línea.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Learning from %1: %n frames so far.</source>
        <translation>
            <numerusform>Aprendiendo de %1: %n trama hasta ahora.</numerusform>
            <numerusform>Aprendiendo de %1: %n tramas hasta ahora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n frames</source>
        <translation>
            <numerusform>%1: %n trama</numerusform>
            <numerusform>%1: %n tramas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Applied %n values: every frame heard is shown below as the new format reads it.</source>
        <translation>
            <numerusform>%n valor aplicado: cada trama oída se muestra abajo como la lee el nuevo formato.</numerusform>
            <numerusform>%n valores aplicados: cada trama oída se muestra abajo como la lee el nuevo formato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No frames found in %n bytes from %1: %2.</source>
        <translation>
            <numerusform>No se encontraron tramas en %n byte de %1: %2.</numerusform>
            <numerusform>No se encontraron tramas en %n bytes de %1: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The format reads every frame heard right; nothing to change.</source>
        <translation>El formato lee bien cada trama oída; no hay nada que cambiar.</translation>
    </message>
    <message>
        <source>no format can read it</source>
        <translation>ningún formato puede leerlo</translation>
    </message>
</context>
<context>
    <name>Learning</name>
    <message>
        <source>0 (any other character)</source>
        <translation>0 (cualquier otro carácter)</translation>
    </message>
    <message>
        <source>frames begin with &lt;LF&gt;, right after the &lt;CR&gt; of the frame before (frames that end with CR LF and have no start character are read from that LF, as the display sees them)</source>
        <translation>las tramas empiezan con &lt;LF&gt;, justo después del &lt;CR&gt; de la trama anterior (las tramas que terminan en CR LF y no tienen carácter inicial se leen desde ese LF, como las ve el visor)</translation>
    </message>
    <message>
        <source>frames begin with %1</source>
        <translation>las tramas empiezan con %1</translation>
    </message>
    <message>
        <source>frames end with %1</source>
        <translation>las tramas terminan con %1</translation>
    </message>
    <message>
        <source>%1 of %2 set aside</source>
        <translation>%1 de %2 apartadas</translation>
    </message>
    <message>
        <source>put a load on and let it settle while learning to learn Motion</source>
        <translation>ponga una carga y espere a que se estabilice mientras aprende, para aprender el movimiento</translation>
    </message>
    <message>
        <source>empty the scale while learning to learn CenterZero</source>
        <translation>descargue la báscula mientras aprende, para aprender el centro de cero</translation>
    </message>
    <message>
        <source>load the scale past its capacity for a moment while learning to learn Overcap</source>
        <translation>cargue la báscula por encima de su capacidad un momento mientras aprende, para aprender la sobrecarga</translation>
    </message>
    <message>
        <source>while the weight moved</source>
        <translation>mientras el peso se movía</translation>
    </message>
    <message>
        <source>settled at zero</source>
        <translation>estable en cero</translation>
    </message>
    <message>
        <source>a settled frame</source>
        <translation>una trama estable</translation>
    </message>
    <message>
        <source>another weight</source>
        <translation>otro peso</translation>
    </message>
    <message>
        <source>a frame with a weight</source>
        <translation>una trama con peso</translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4, never on %5</source>
        <translation>%1: %2 de %3 %4, nunca en %5</translation>
    </message>
    <message>
        <source>the character at %1 changes with the state: %2</source>
        <translation>el carácter en la %1 cambia con el estado: %2</translation>
    </message>
    <message>
        <source>several other characters seen at %1</source>
        <translation>varios otros caracteres vistos en la %1</translation>
    </message>
    <message>
        <source>%1: the one other character seen at %2</source>
        <translation>%1: el único otro carácter visto en la %2</translation>
    </message>
    <message>
        <source>No frame %1 seen: %2.</source>
        <translation>No se vio ninguna trama %1: %2.</translation>
    </message>
    <message>
        <source>No position tells the %1 %2 from the others: the instrument may not mark this state.</source>
        <translation>Ninguna posición distingue las %1 %2 de las demás: puede que el instrumento no marque este estado.</translation>
    </message>
    <message>
        <source>%1 is marked inside the weight field (&apos;-&apos; at %2 on %3 of %4 %5): it has no position of its own, which the display needs.</source>
        <translation>%1 se marca dentro del campo de peso (&apos;-&apos; en la %2 en %3 de %4 %5): no tiene posición propia, que el visor necesita.</translation>
    </message>
    <message>
        <source>the letter at %1 changed at %2 (%3 before, %4 after)</source>
        <translation>la letra en la %1 cambió en %2 (%3 antes, %4 después)</translation>
    </message>
    <message>
        <source>%1 of the tares&apos; rests showed another character there</source>
        <translation>otro carácter allí en %1 de los reposos de las taras</translation>
    </message>
    <message>
        <source>most settled frames with a negative weight show %1 there</source>
        <translation>la mayoría de las tramas estables con peso negativo muestran allí %1</translation>
    </message>
    <message>
        <source>%1 before the tare</source>
        <translation>%1 antes de la tara</translation>
    </message>
    <message>
        <source>%1 after the tare</source>
        <translation>%1 después de la tara</translation>
    </message>
    <message>
        <source>%1 seen at %2 as well</source>
        <translation>%1 visto también en la %2</translation>
    </message>
    <message>
        <source>No third letter seen at %1, so Tare keeps %2: show the tare weight on the instrument while learning to learn it.</source>
        <translation>No se vio una tercera letra en la %1, así que Tare conserva %2: muestre el peso de tara en el instrumento mientras aprende, para aprenderlo.</translation>
    </message>
    <message>
        <source>both cases of one letter seen at %1</source>
        <translation>las dos formas de una letra vistas en la %1</translation>
    </message>
    <message>
        <source>No net frame seen (no letter changed when the weight went to zero at rest): press Tare on the instrument while learning to learn Net.</source>
        <translation>No se vio ninguna trama neta (ninguna letra cambió cuando el peso bajó a cero en reposo): pulse Tara en el instrumento mientras aprende, para aprender Net.</translation>
    </message>
    <message>
        <source>Net is marked inside the weight field (&apos;-&apos; at %1 after the tare): the mode has no position of its own, which the display needs.</source>
        <translation>Net se marca dentro del campo de peso (&apos;-&apos; en la %1 después de la tara): el modo no tiene posición propia, que el visor necesita.</translation>
    </message>
    <message>
        <source>the sign sits inside the weight field (%1 seen)</source>
        <translation>el signo está dentro del campo de peso (visto %1)</translation>
    </message>
    <message>
        <source>position %1 holds &apos;-&apos; on %2 and %3 on %4</source>
        <translation>la posición %1 tiene &apos;-&apos; en %2 y %3 en %4</translation>
    </message>
    <message>
        <source>No negative weight seen: take the load off after a tare while learning to learn the sign.</source>
        <translation>No se vio ningún peso negativo: quite la carga tras una tara mientras aprende, para aprender el signo.</translation>
    </message>
    <message>
        <source>No unit letters next to the weight: the instrument may send no unit, or code it otherwise.</source>
        <translation>No hay letras de unidad junto al peso: puede que el instrumento no envíe unidad, o que la codifique de otro modo.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>letters at %1 stay fixed while the weight changes: %2</source>
        <translation>las letras en las %1 no cambian mientras cambia el peso: %2</translation>
    </message>
    <message>
        <source>%1 does not fit Units Length %2, so the box is emptied (an empty text matches nothing)</source>
        <translation>%1 no cabe en Unidades Longitud %2, así que la casilla se vacía (un texto vacío no coincide con nada)</translation>
    </message>
    <message>
        <source>kept %1 fitted to Units Length %2 as %3</source>
        <translation>se conserva %1 ajustado a Unidades Longitud %2 como %3</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>se conserva %1</translation>
    </message>
    <message>
        <source>No frame in %1 seen: %2; switch the instrument to %1 while learning to learn it.</source>
        <translation>No se vio ninguna trama en %1: %2; cambie el instrumento a %1 mientras aprende, para aprenderlo.</translation>
    </message>
    <message>
        <source>%1 reads on for %2.</source>
        <translation>%1 se lee como activo con %2.</translation>
    </message>
    <message>
        <source>The base&apos;s %1 would read these frames wrongly (%2), so it is left unused (Length 0).</source>
        <translation>%1 de la base leería mal estas tramas (%2), así que queda sin usar (Longitud 0).</translation>
    </message>
    <message>
        <source>Empty the scale</source>
        <translation>Descargar la báscula</translation>
    </message>
    <message>
        <source>Put a load on</source>
        <translation>Poner una carga</translation>
    </message>
    <message>
        <source>Press Tare or Net</source>
        <translation>Pulsar Tara o Neto</translation>
    </message>
    <message>
        <source>Switch units</source>
        <translation>Cambiar de unidad</translation>
    </message>
    <message>
        <source>Take the load off</source>
        <translation>Quitar la carga</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>No weight change seen: put a load on the scale while learning to learn where the weight is.</source>
        <translation>No se vio ningún cambio de peso: ponga una carga en la báscula mientras aprende, para aprender dónde está el peso.</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>digits, blanks, a point and a sign at %1 change with the load (%2); the base&apos;s field holds all of it</source>
        <translation>dígitos, espacios, un punto y un signo en las %1 cambian con la carga (%2); el campo de la base lo abarca todo</translation>
    </message>
    <message>
        <source>digits, blanks, a point and a sign at %1 change with the load (%2)</source>
        <translation>dígitos, espacios, un punto y un signo en las %1 cambian con la carga (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n frames</source>
        <comment>%n frame</comment>
        <translation>
            <numerusform>%n trama</numerusform>
            <numerusform>%n tramas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tares</source>
        <comment>%n tare</comment>
        <translation>
            <numerusform>%n tara</numerusform>
            <numerusform>%n taras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <comment>%n character</comment>
        <translation>
            <numerusform>%n carácter</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frames of %1 have %2</source>
        <comment>%n frame of %1 has %2</comment>
        <translation>
            <numerusform>%n trama de %1 tiene %2</numerusform>
            <numerusform>%n tramas de %1 tienen %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %3 %4, and on %5 of %n others</source>
        <comment>%1: %2 of %3 %4, and on %5 of %n other</comment>
        <translation>
            <numerusform>%1: %2 de %3 %4, y en %5 de %n otra</numerusform>
            <numerusform>%1: %2 de %3 %4, y en %5 de %n otras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The character at %1 changes with the state, but takes %n codes %2 (%3): its bits code several states at once (a bit-coded status), which one Flag On code cannot match.</source>
        <comment>The character at %1 changes with the state, but takes %n code %2 (%3): its bits code several states at once (a bit-coded status), which one Flag On code cannot match.</comment>
        <translation>
            <numerusform>El carácter en la %1 cambia con el estado, pero toma %n código %2 (%3): sus bits codifican varios estados a la vez (un estado codificado en bits), que un solo código Flag On no puede reconocer.</numerusform>
            <numerusform>El carácter en la %1 cambia con el estado, pero toma %n códigos %2 (%3): sus bits codifican varios estados a la vez (un estado codificado en bits), que un solo código Flag On no puede reconocer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The character at %1 changed at the tare, but takes %n codes (%2) as other states change with it: its bits code several states at once (a bit-coded status), which one code per mode cannot match.</source>
        <comment>The character at %1 changed at the tare, but takes %n code (%2) as other states change with it: its bits code several states at once (a bit-coded status), which one code per mode cannot match.</comment>
        <translation>
            <numerusform>El carácter en la %1 cambió con la tara, pero toma %n código (%2) porque otros estados cambian con él: sus bits codifican varios estados a la vez (un estado codificado en bits), que un código por modo no puede reconocer.</numerusform>
            <numerusform>El carácter en la %1 cambió con la tara, pero toma %n códigos (%2) porque otros estados cambian con él: sus bits codifican varios estados a la vez (un estado codificado en bits), que un código por modo no puede reconocer.</numerusform>
        </translation>
    </message>
    <message>
        <source>over capacity</source>
        <translation>con sobrecarga</translation>
    </message>
    <message>
        <source>No frame %1 seen among the frames of %2: frames of other lengths, an overload message among them perhaps, were set aside, and the display reads frames of one length.</source>
        <translation>No se vio ninguna trama %1 entre las tramas de %2: las tramas de otras longitudes, quizá entre ellas un mensaje de sobrecarga, se apartaron, y el visor lee tramas de una sola longitud.</translation>
    </message>
    <message>
        <source>No negative weight seen although the load came off: the instrument sends no sign the display can read (it may code it in a status character&apos;s bits).</source>
        <translation>No se vio ningún peso negativo aunque se quitó la carga: el instrumento no envía un signo que el visor pueda leer (quizá lo codifica en los bits de un carácter de estado).</translation>
    </message>
    <message>
        <source>%1 fitted to Units Length %2 is another box&apos;s text, so the box is emptied (an empty text matches nothing)</source>
        <translation>%1 ajustado a Unidades Longitud %2 es el texto de otra casilla, así que la casilla se vacía (un texto vacío no coincide con nada)</translation>
    </message>
    <message>
        <source>No format can read these frames right: the weight holds a decimal comma at %1, which the display does not read as part of a number.</source>
        <translation>Ningún formato puede leer bien estas tramas: el peso tiene una coma decimal en %1, que el visor no lee como parte de un número.</translation>
    </message>
    <message>
        <source>No format can read these frames right: the weight&apos;s digits are split by %1 at %2, which the display does not read as part of a number.</source>
        <translation>Ningún formato puede leer bien estas tramas: los dígitos del peso están separados por %1 en %2, que el visor no lee como parte de un número.</translation>
    </message>
    <message>
        <source>Frames of two kinds alternate (%1 and %2 at %3, the other one with each frame): the display reads both kinds, so its reading flips with each frame. Set the instrument to send one kind, or accept it.</source>
        <translation>Se alternan tramas de dos tipos (%1 y %2 en %3, el otro con cada trama): el visor lee ambos tipos, así que su lectura cambia con cada trama. Configure el instrumento para que envíe un solo tipo, o acéptelo.</translation>
    </message>
    <message>
        <source>Frames of two kinds alternate (%1 and %2 at %3), but neither showed a lower weight than the other: press Tare on the instrument while learning to tell Net.</source>
        <translation>Se alternan tramas de dos tipos (%1 y %2 en %3), pero ninguno mostró un peso menor que el otro: pulse Tara en el instrumento mientras aprende para distinguir Net.</translation>
    </message>
    <message>
        <source>%1 and %2 alternate at %3 with each frame; %4 of them after the other showed the lower weight</source>
        <translation>%1 y %2 se alternan en %3 con cada trama; %4 de ellas mostraron tras la otra el peso menor</translation>
    </message>
    <message>
        <source>%1 on the frames with the higher weight</source>
        <translation>%1 en las tramas con el peso mayor</translation>
    </message>
    <message>
        <source>%1 on the frames with the lower weight</source>
        <translation>%1 en las tramas con el peso menor</translation>
    </message>
    <message>
        <source>No third letter seen at %1, so Tare keeps %2.</source>
        <translation>No se vio una tercera letra en %1, así que Tare conserva %2.</translation>
    </message>
    <message>
        <source>The character at %1 shows %2 on the %3 %4, but its bits code several states at once (a bit-coded status): in another state the same %4 would show another code, which one Flag On code cannot match.</source>
        <translation>El carácter en %1 muestra %2 en las %3 %4, pero sus bits codifican varios estados a la vez (un estado codificado en bits): en otro estado, %4 mostraría otro código, que un solo código Flag On no puede cumplir.</translation>
    </message>
    <message>
        <source>only %1 of them would lie in frames of one length, too few for an instrument&apos;s output (noise, or the wrong line settings)</source>
        <translation>solo %1 de ellos estarían en tramas de una misma longitud, demasiado pocos para la salida de un instrumento (ruido, o ajustes de línea equivocados)</translation>
    </message>
    <message>
        <source>No frame without a unit seen: %1; switch the instrument to show no unit while learning to learn it.</source>
        <translation>No se vio ninguna trama sin unidad: %1; cambie el instrumento para que no muestre unidad mientras aprende, para aprenderlo.</translation>
    </message>
    <message>
        <source>No position marks the %1 at the session&apos;s top weight as over capacity: if they were, the instrument does not mark it where the display can read it.</source>
        <translation>Ninguna posición marca las %1 con el peso más alto de la sesión como sobrecarga: si lo eran, el instrumento no la marca donde el visor pueda leerla.</translation>
    </message>
</context>
<context>
    <name>LineSettings</name>
    <message>
        <source>Invalid line settings &quot;%1&quot;: %2 Expected baud,parity,data,stop such as &quot;19200,n,8,1&quot;.</source>
        <translation>Ajustes de línea no válidos &quot;%1&quot;: %2 Se espera velocidad,paridad,datos,parada, como &quot;19200,n,8,1&quot;.</translation>
    </message>
    <message>
        <source>four values separated by commas are needed.</source>
        <translation>hacen falta cuatro valores separados por comas.</translation>
    </message>
    <message>
        <source>the baud rate &quot;%1&quot; is not a positive whole number.</source>
        <translation>la velocidad &quot;%1&quot; no es un número entero positivo.</translation>
    </message>
    <message>
        <source>the parity &quot;%1&quot; is not one of n, e, o, m, s.</source>
        <translation>la paridad &quot;%1&quot; no es ninguna de n, e, o, m, s.</translation>
    </message>
    <message>
        <source>the data bits &quot;%1&quot; are not 5, 6, 7 or 8.</source>
        <translation>los bits de datos &quot;%1&quot; no son 5, 6, 7 u 8.</translation>
    </message>
    <message>
        <source>the stop bits &quot;%1&quot; are not 1, 1.5 or 2.</source>
        <translation>los bits de parada &quot;%1&quot; no son 1, 1.5 o 2.</translation>
    </message>
</context>
<context>
    <name>ListenLineSettings</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Cannot listen with the line settings &quot;%1&quot;: %2</source>
        <translation>No se puede escuchar con los ajustes de línea &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>the baud rate must be from %1.</source>
        <translation>la velocidad debe ser de %1.</translation>
    </message>
    <message>
        <source>the data bits must be %1.</source>
        <translation>los bits de datos deben ser %1.</translation>
    </message>
    <message>
        <source>the parity must be %1.</source>
        <translation>la paridad debe ser %1.</translation>
    </message>
    <message>
        <source>the stop bits must be %1.</source>
        <translation>los bits de parada deben ser %1.</translation>
    </message>
    <message>
        <source>baud (%1), parity (%2), data bits (%3), stop bits (%4)</source>
        <translation>velocidad (%1), paridad (%2), bits de datos (%3), bits de parada (%4)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>even</source>
        <translation>par</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>impar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Start marker</source>
        <translation>Marca inicial</translation>
    </message>
    <message>
        <source>the code of the character that opens the frame, at position 0</source>
        <translation>el código del carácter que abre la trama, en la posición 0</translation>
    </message>
    <message>
        <source>Stop marker</source>
        <translation>Marca final</translation>
    </message>
    <message>
        <source>the code of the character that closes the frame</source>
        <translation>el código del carácter que cierra la trama</translation>
    </message>
    <message>
        <source>Total length</source>
        <translation>Longitud total</translation>
    </message>
    <message>
        <source>the frame&apos;s length in characters, start and stop marker included</source>
        <translation>la longitud de la trama en caracteres, marcas inicial y final incluidas</translation>
    </message>
    <message>
        <source>Suppress<byte value="xd"/>Leading Zeros</source>
        <translation>Suprimir ceros<byte value="xd"/>a la izquierda</translation>
    </message>
    <message>
        <source>a switch of the display that suppresses the weight&apos;s leading zeros</source>
        <translation>un interruptor del visor que suprime los ceros a la izquierda del peso</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>the position of the polarity character, counted from 0 at the start marker</source>
        <translation>la posición del carácter de polaridad, contada desde 0 en la marca inicial</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>how many characters the polarity takes; 0 leaves Polarity unused</source>
        <translation>cuántos caracteres ocupa la polaridad; 0 deja Polaridad sin usar</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>the code of the character that means a negative weight</source>
        <translation>el código del carácter que indica un peso negativo</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>the code of the character that means a positive weight</source>
        <translation>el código del carácter que indica un peso positivo</translation>
    </message>
    <message>
        <source>the position of the gross/net/tare character, counted from 0 at the start marker</source>
        <translation>la posición del carácter Gross/Net/Tare, contada desde 0 en la marca inicial</translation>
    </message>
    <message>
        <source>how many characters the mode takes; 0 leaves Mode unused</source>
        <translation>cuántos caracteres ocupa el modo; 0 deja Modo sin usar</translation>
    </message>
    <message>
        <source>NoCase</source>
        <translation>NoCase</translation>
    </message>
    <message>
        <source>when on, Gross, Net and Tare match a letter in either case</source>
        <translation>si está activo, Gross, Net y Tare coinciden con una letra en mayúscula o minúscula</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>the code of the character that means gross weight</source>
        <translation>el código del carácter que indica peso bruto (Gross)</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>the code of the character that means net weight</source>
        <translation>el código del carácter que indica peso neto (Net)</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>the code of the character that means tare weight</source>
        <translation>el código del carácter que indica tara (Tare)</translation>
    </message>
    <message>
        <source>the position of the motion character, counted from 0 at the start marker</source>
        <translation>la posición del carácter de movimiento, contada desde 0 en la marca inicial</translation>
    </message>
    <message>
        <source>how many characters the motion indication takes; 0 leaves Motion unused</source>
        <translation>cuántos caracteres ocupa la indicación de movimiento; 0 deja Movimiento sin usar</translation>
    </message>
    <message>
        <source>Flag On</source>
        <translation>Flag On</translation>
    </message>
    <message>
        <source>the code of the character that means in motion</source>
        <translation>el código del carácter que indica en movimiento</translation>
    </message>
    <message>
        <source>Flag Off</source>
        <translation>Flag Off</translation>
    </message>
    <message>
        <source>the code of the character that means stable</source>
        <translation>el código del carácter que indica estable</translation>
    </message>
    <message>
        <source>the position of the over-capacity character, counted from 0 at the start marker</source>
        <translation>la posición del carácter de sobrecarga, contada desde 0 en la marca inicial</translation>
    </message>
    <message>
        <source>how many characters the over-capacity indication takes; 0 leaves Overcap unused</source>
        <translation>cuántos caracteres ocupa la indicación de sobrecarga; 0 deja Overcap sin usar</translation>
    </message>
    <message>
        <source>the code of the character that means over capacity</source>
        <translation>el código del carácter que indica sobrecarga</translation>
    </message>
    <message>
        <source>the code of the character that means within capacity</source>
        <translation>el código del carácter que indica dentro de la capacidad</translation>
    </message>
    <message>
        <source>the position of the centre-of-zero character, counted from 0 at the start marker</source>
        <translation>la posición del carácter de centro de cero, contada desde 0 en la marca inicial</translation>
    </message>
    <message>
        <source>how many characters the centre-of-zero indication takes; 0 leaves CenterZero unused</source>
        <translation>cuántos caracteres ocupa la indicación de centro de cero; 0 deja CenterZero sin usar</translation>
    </message>
    <message>
        <source>the code of the character that means at the centre of zero</source>
        <translation>el código del carácter que indica en el centro de cero</translation>
    </message>
    <message>
        <source>the code of the character that means away from the centre of zero</source>
        <translation>el código del carácter que indica fuera del centro de cero</translation>
    </message>
    <message>
        <source>the position of the first weight character, counted from 0 at the start marker</source>
        <translation>la posición del primer carácter del peso, contada desde 0 en la marca inicial</translation>
    </message>
    <message>
        <source>how many characters the weight takes, sign and decimal point included; 0 leaves Weight unused</source>
        <translation>cuántos caracteres ocupa el peso, signo y punto decimal incluidos; 0 deja Peso sin usar</translation>
    </message>
    <message>
        <source>Dp</source>
        <translation>Dp</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>the position of the first unit character, counted from 0 at the start marker</source>
        <translation>la posición del primer carácter de la unidad, contada desde 0 en la marca inicial</translation>
    </message>
    <message>
        <source>how many characters the unit text takes; 0 leaves Units unused</source>
        <translation>cuántos caracteres ocupa el texto de la unidad; 0 deja Unidades sin usar</translation>
    </message>
    <message>
        <source>the text that stands for lb in the frame</source>
        <translation>el texto que representa lb en la trama</translation>
    </message>
    <message>
        <source>the text that stands for kg in the frame</source>
        <translation>el texto que representa kg en la trama</translation>
    </message>
    <message>
        <source>the text that stands for oz in the frame</source>
        <translation>el texto que representa oz en la trama</translation>
    </message>
    <message>
        <source>the text that stands for gm in the frame</source>
        <translation>el texto que representa gm en la trama</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>the text that stands for no unit in the frame</source>
        <translation>el texto que representa ninguna unidad en la trama</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polaridad</translation>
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
        <translation>Peso</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>a number given to the display for the decimal point, written like a code; this program gives it no meaning and sends it as it stands</source>
        <translation>un número que recibe el visor para el punto decimal, escrito como un código; este programa no le da ningún significado y lo envía tal cual</translation>
    </message>
    <message>
        <source>a number given to the display for the sign, written like a code; this program gives it no meaning and sends it as it stands</source>
        <translation>un número que recibe el visor para el signo, escrito como un código; este programa no le da ningún significado y lo envía tal cual</translation>
    </message>
    <message>
        <source>the text that stands for t in the frame (SMA frames write the metric tonne as &quot;t&quot; and two blanks, which the defaults give to Units ton)</source>
        <translation>el texto que representa t en la trama (las tramas SMA escriben la tonelada como &quot;t&quot; y dos espacios, que los valores predeterminados dan a Unidades ton)</translation>
    </message>
    <message>
        <source>the text that stands for ton in the frame (SMA frames write the metric tonne as &quot;t&quot; and two blanks)</source>
        <translation>el texto que representa ton en la trama (las tramas SMA escriben la tonelada como &quot;t&quot; y dos espacios)</translation>
    </message>
</context>
<context>
    <name>MotionReadings</name>
    <message>
        <source>off</source>
        <translation>estable</translation>
    </message>
    <message>
        <source>on</source>
        <translation>en movimiento</translation>
    </message>
</context>
<context>
    <name>NetworkPort</name>
    <message>
        <source>Connection refused. Is the device server on, and the port number right?</source>
        <translation>Conexión rechazada. ¿Está encendido el servidor de dispositivos y es correcto el número de puerto?</translation>
    </message>
    <message>
        <source>there is no host of that name. Is the name of the device server right?</source>
        <translation>no hay ningún equipo con ese nombre. ¿Es correcto el nombre del servidor de dispositivos?</translation>
    </message>
    <message>
        <source>no answer within %1 s. Is the device server on, and reachable from this PC?</source>
        <translation>sin respuesta en %1 s. ¿Está encendido el servidor de dispositivos y se alcanza desde este PC?</translation>
    </message>
    <message>
        <source>Cannot connect to %1: %2</source>
        <translation>No se puede conectar con %1: %2</translation>
    </message>
    <message>
        <source>Cannot send to %1: the connection is not open.</source>
        <translation>No se puede enviar a %1: la conexión no está abierta.</translation>
    </message>
    <message>
        <source>the device server closed the connection</source>
        <translation>el servidor de dispositivos cerró la conexión</translation>
    </message>
    <message>
        <source>The connection to %1 was lost (%2). Check the device server and its network, then try again.</source>
        <translation>Se perdió la conexión con %1 (%2). Compruebe el servidor de dispositivos y su red, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Port %1 is a serial port; a network port is reached by its name.</source>
        <translation>El puerto %1 es un puerto serie; a un puerto de red se llega por su nombre.</translation>
    </message>
    <message>
        <source>This build of Pelorin has no network ports (rfc2217://, socket://); use a serial port, or a build with them.</source>
        <translation>Esta compilación de Pelorin no tiene puertos de red (rfc2217://, socket://); use un puerto serie o una compilación que los tenga.</translation>
    </message>
    <message>
        <source>the device server closed the connection before it took the line settings.</source>
        <translation>el servidor de dispositivos cerró la conexión antes de aceptar los ajustes de línea.</translation>
    </message>
    <message>
        <source>the device server did not confirm the line settings within %1 s. Is it a port with RFC 2217 (Telnet) on? For a raw TCP port write socket://%2.</source>
        <translation>el servidor de dispositivos no confirmó los ajustes de línea en %1 s. ¿Tiene ese puerto RFC 2217 (Telnet) activado? Para un puerto TCP sin más, escriba socket://%2.</translation>
    </message>
    <message>
        <source>the device server does not take RFC 2217 serial settings on this port. If it keeps the line settings itself, write socket://%1.</source>
        <translation>el servidor de dispositivos no acepta ajustes serie RFC 2217 en este puerto. Si mantiene él mismo los ajustes de línea, escriba socket://%1.</translation>
    </message>
</context>
<context>
    <name>NetworkPortName</name>
    <message>
        <source>Cannot use the network port &quot;%1&quot;: %2. Write rfc2217://HOST:PORT or socket://HOST:PORT, for instance rfc2217://192.168.1.50:4001.</source>
        <translation>No se puede usar el puerto de red &quot;%1&quot;: %2. Escriba rfc2217://HOST:PUERTO o socket://HOST:PUERTO, por ejemplo rfc2217://192.168.1.50:4001.</translation>
    </message>
    <message>
        <source>it names no network protocol</source>
        <translation>no indica ningún protocolo de red</translation>
    </message>
    <message>
        <source>the IPv6 address has no closing bracket</source>
        <translation>a la dirección IPv6 le falta el corchete de cierre</translation>
    </message>
    <message>
        <source>the brackets hold no IPv6 address</source>
        <translation>los corchetes no contienen ninguna dirección IPv6</translation>
    </message>
    <message>
        <source>a port number must follow the address, after a colon</source>
        <translation>tras la dirección debe ir un número de puerto, después de dos puntos</translation>
    </message>
    <message>
        <source>a port number must follow the host, after a colon</source>
        <translation>tras el host debe ir un número de puerto, después de dos puntos</translation>
    </message>
    <message>
        <source>no host is given</source>
        <translation>no se indica ningún host</translation>
    </message>
    <message>
        <source>an IPv6 address goes in brackets, as in [fe80::1]:4001</source>
        <translation>una dirección IPv6 va entre corchetes, como en [fe80::1]:4001</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; holds a character that no host name or address has</source>
        <translation>el host &quot;%1&quot; contiene un carácter que no tiene ningún nombre de host ni dirección</translation>
    </message>
    <message>
        <source>the port number must be a number from 1 to 65535</source>
        <translation>el número de puerto debe ser un número de 1 a 65535</translation>
    </message>
    <message>
        <source>the host &quot;%1&quot; has an empty part between dots</source>
        <translation>el host &quot;%1&quot; tiene una parte vacía entre puntos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no IPv4 address: write four numbers from 0 to 255 with dots between them</source>
        <translation>&quot;%1&quot; no es una dirección IPv4: escriba cuatro números de 0 a 255 separados por puntos</translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <source>Your user must be in the group &quot;%1&quot; that owns the port (sudo adduser $USER %1, then log in again).</source>
        <translation>Su usuario debe estar en el grupo &quot;%1&quot; al que pertenece el puerto (sudo adduser $USER %1, y vuelva a iniciar sesión).</translation>
    </message>
    <message>
        <source>Only its owner (%1) may open it: an administrator must give your user access, with a udev rule for the device or through a group that may read and write it.</source>
        <translation>Solo su propietario (%1) puede abrirlo: un administrador debe dar acceso a su usuario, con una regla udev para el dispositivo o mediante un grupo que pueda leer y escribir.</translation>
    </message>
    <message>
        <source>Your user may not open it: an administrator must give your user access, with a udev rule for the device or through a group that may read and write it.</source>
        <translation>Su usuario no puede abrirlo: un administrador debe dar acceso a su usuario, con una regla udev para el dispositivo o mediante un grupo que pueda leer y escribir.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>There is no such port; choose another or plug the adapter in.</source>
        <translation>Ese puerto no existe; elija otro o conecte el adaptador.</translation>
    </message>
    <message>
        <source>Another program is using the port; close it and try again.</source>
        <translation>Otro programa está usando el puerto; ciérrelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 is not a serial port. Choose a port from the list or type the device of one.</source>
        <translation>%1 no es un puerto serie. Elija un puerto de la lista o escriba el dispositivo de uno.</translation>
    </message>
</context>
<context>
    <name>OvercapReadings</name>
    <message>
        <source>off</source>
        <translation>sin sobrecarga</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sobrecarga</translation>
    </message>
</context>
<context>
    <name>PortLock</name>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a device or a socket</source>
        <translation>un dispositivo o un socket</translation>
    </message>
    <message>
        <source>Cannot open %1: the port is locked by %2 (pid %3): %4. Close that program and try again.</source>
        <translation>No se puede abrir %1: el puerto está bloqueado por %2 (pid %3): %4. Cierre ese programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Cannot open %1: the port is locked by the process %2: %3. Close that program and try again.</source>
        <translation>No se puede abrir %1: el puerto está bloqueado por el proceso %2: %3. Cierre ese programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Cannot open %1: another program is taking or holding the port&apos;s lock: %2. Close it and try again.</source>
        <translation>No se puede abrir %1: otro programa está tomando o tiene el bloqueo del puerto: %2. Ciérrelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Cannot open %1: the port&apos;s lock file is empty: %2. Remove it if no program is using the port.</source>
        <translation>No se puede abrir %1: el archivo de bloqueo del puerto está vacío: %2. Bórrelo si ningún programa está usando el puerto.</translation>
    </message>
    <message>
        <source>Cannot open %1: the port&apos;s lock file names no process: %2. Remove it if no program is using the port.</source>
        <translation>No se puede abrir %1: el archivo de bloqueo del puerto no nombra ningún proceso: %2. Bórrelo si ningún programa está usando el puerto.</translation>
    </message>
    <message>
        <source>Cannot open %1: the port&apos;s lock file cannot be read (%2): %3.</source>
        <translation>No se puede abrir %1: no se puede leer el archivo de bloqueo del puerto (%2): %3.</translation>
    </message>
    <message>
        <source>Cannot open %1: in place of the port&apos;s lock file there is %2: %3. Remove it if no program is using the port.</source>
        <translation>No se puede abrir %1: en lugar del archivo de bloqueo del puerto hay %2: %3. Bórrelo si ningún programa está usando el puerto.</translation>
    </message>
    <message>
        <source>Cannot open %1: your user may not make the port&apos;s lock file in %2 or any other lock folder. An administrator must let it write in %2.</source>
        <translation>No se puede abrir %1: su usuario no puede crear el archivo de bloqueo del puerto ni en %2 ni en otra carpeta de bloqueos. Un administrador debe permitirle escribir en %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: the program that locked the port has ended (pid %2), but your user may not remove its lock file: %3. An administrator must remove it.</source>
        <translation>No se puede abrir %1: el programa que bloqueó el puerto ha terminado (pid %2), pero su usuario no puede borrar su archivo de bloqueo: %3. Un administrador debe borrarlo.</translation>
    </message>
    <message>
        <source>Cannot open %1: cannot make the port&apos;s lock file %2: %3.</source>
        <translation>No se puede abrir %1: no se puede crear el archivo de bloqueo %2 del puerto: %3.</translation>
    </message>
</context>
<context>
    <name>PortMapping</name>
    <message>
        <source>There is no serial port number %1: port numbers start at 1.</source>
        <translation>No existe el puerto serie número %1: los números de puerto empiezan en 1.</translation>
    </message>
    <message>
        <source>No port name was given.</source>
        <translation>No se indicó ningún nombre de puerto.</translation>
    </message>
    <message>
        <source>%1 is no serial port: only COM ports (COM1 to COM%2) are serial ports here.</source>
        <translation>%1 no es un puerto serie: aquí solo los puertos COM (COM1 a COM%2) son puertos serie.</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>%1 is empty: write a number, digits 0 to 9.</source>
        <translation>%1 está vacío: escriba un número, dígitos 0 a 9.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number: write digits 0 to 9 only, with no sign or blank.</source>
        <translation>%1 &quot;%2&quot; no es un número: escriba solo dígitos 0 a 9, sin signo ni espacios.</translation>
    </message>
    <message>
        <source>%1 is %2, above 255: a code stands for one character, 0 to 255.</source>
        <translation>%1 es %2, más de 255: un código representa un carácter, 0 a 255.</translation>
    </message>
    <message>
        <source>%1 takes %2, but Total length is 0.</source>
        <translation>%1 ocupa %2, pero la longitud total es 0.</translation>
    </message>
    <message>
        <source>%1 takes %2, but Total length %3 ends the frame at %4.</source>
        <translation>%1 ocupa %2, pero la longitud total %3 termina la trama en %4.</translation>
    </message>
    <message>
        <source>%1 (%2) and %3 (%4) share %5.</source>
        <translation>%1 (%2) y %3 (%4) comparten %5.</translation>
    </message>
    <message>
        <source>%1 (code %2) at position %3</source>
        <translation>%1 (código %2) en la posición %3</translation>
    </message>
    <message>
        <source>%1 reads &quot;%2&quot; at %3, which is none of the seven unit texts.</source>
        <translation>%1 lee &quot;%2&quot; en %3, que no es ninguno de los siete textos de unidad.</translation>
    </message>
    <message>
        <source>%1 reads %2, which is none of %3, %4 and %5 (NoCase on: letters in either case).</source>
        <translation>%1 lee %2, que no es ninguno de %3, %4 y %5 (NoCase activo: letras en mayúscula o minúscula).</translation>
    </message>
    <message>
        <source>%1 reads %2, which is none of %3, %4 and %5.</source>
        <translation>%1 lee %2, que no es ninguno de %3, %4 y %5.</translation>
    </message>
    <message>
        <source>%1 reads %2, which is neither %3 nor %4.</source>
        <translation>%1 lee %2, que no es ni %3 ni %4.</translation>
    </message>
    <message>
        <source>%1, code %2</source>
        <translation>%1, código %2</translation>
    </message>
    <message>
        <source>The text has no start marker (%1): the frame is the whole text, from its first character.</source>
        <translation>El texto no tiene marca inicial (%1): la trama es todo el texto, desde su primer carácter.</translation>
    </message>
    <message>
        <source>Start marker is not a character code, so the frame is the whole text, from its first character.</source>
        <translation>La marca inicial no es un código de carácter, así que la trama es todo el texto, desde su primer carácter.</translation>
    </message>
    <message>
        <source>Stop marker is not a character code, so the frame runs to the end of the text.</source>
        <translation>La marca final no es un código de carácter, así que la trama llega hasta el final del texto.</translation>
    </message>
    <message>
        <source>No stop marker (%1) follows the start marker: the frame runs to the end of the text.</source>
        <translation>Ninguna marca final (%1) sigue a la marca inicial: la trama llega hasta el final del texto.</translation>
    </message>
    <message>
        <source>The text has no stop marker (%1): the frame runs to the end of the text.</source>
        <translation>El texto no tiene marca final (%1): la trama llega hasta el final del texto.</translation>
    </message>
    <message>
        <source>%1 takes %2, but the frame is empty.</source>
        <translation>%1 ocupa %2, pero la trama está vacía.</translation>
    </message>
    <message>
        <source>%1 takes %2, but the frame ends at position %3.</source>
        <translation>%1 ocupa %2, pero la trama termina en la posición %3.</translation>
    </message>
    <message>
        <source>%1 and %2 are both %3: the display cannot tell %4 from %5; give each the code of the character that means it.</source>
        <translation>%1 y %2 son ambos %3: el visor no puede distinguir %4 de %5; dé a cada uno el código del carácter que lo indica.</translation>
    </message>
    <message>
        <source>%1 and %2 (%3 and %4) are one letter with NoCase on: the display cannot tell %5 from %6; give each the code of the character that means it.</source>
        <translation>%1 y %2 (%3 y %4) son una misma letra con NoCase activo: el visor no puede distinguir %5 de %6; dé a cada uno el código del carácter que lo indica.</translation>
    </message>
    <message>
        <source>%1 and %2 are both %3 at %4: that one character would read as %5 for both groups; give each group its own code.</source>
        <translation>%1 y %2 son ambos %3 en %4: ese único carácter se leería como %5 para los dos grupos; dé a cada grupo su propio código.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is the text of %3 too, which the display looks for first: it can only ever show %4; give each unit its own text.</source>
        <translation>%1 &quot;%2&quot; es también el texto de %3, que el visor busca primero: solo podrá mostrar %4; dé a cada unidad su propio texto.</translation>
    </message>
    <message>
        <source>a second decimal point</source>
        <translation>un segundo punto decimal</translation>
    </message>
    <message>
        <source>a second sign, %1,</source>
        <translation>un segundo signo, %1,</translation>
    </message>
    <message>
        <source>%1 (code %2)</source>
        <translation>%1 (código %2)</translation>
    </message>
    <message>
        <source>%1 reads &quot;%2&quot; at %3: %4 at position %5 is not part of a number, which holds digits, one decimal point, blanks and one sign; check Weight Index and Length.</source>
        <translation>%1 lee &quot;%2&quot; en %3: %4 en la posición %5 no forma parte de un número, que tiene dígitos, un punto decimal, espacios y un signo; compruebe Peso Índice y Longitud.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Frames of %1 came: a format reads one length (Total length is %2); the shorter ones are most likely state messages such as an overload, or a shorter unit: hold one of each to see what it holds, and fit the format to the weight frames.</source>
        <translation>Llegaron tramas de %1: un formato lee una longitud (la longitud total es %2); las más cortas son probablemente mensajes de estado como una sobrecarga, o una unidad más corta: retenga una de cada para ver qué contiene, y ajuste el formato a las tramas de peso.</translation>
    </message>
    <message>
        <source>Frames of %1 came: a format reads one length; the shorter ones are most likely state messages such as an overload, or a shorter unit: hold one of each to see what it holds, and fit the format to the weight frames.</source>
        <translation>Llegaron tramas de %1: un formato lee una longitud; las más cortas son probablemente mensajes de estado como una sobrecarga, o una unidad más corta: retenga una de cada para ver qué contiene, y ajuste el formato a las tramas de peso.</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <comment>%1 character</comment>
        <translation>
            <numerusform>%1 carácter</numerusform>
            <numerusform>%1 caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lengths (%1, ...)</source>
        <comment>%n length (%1, ...)</comment>
        <translation>
            <numerusform>%n longitud (%1, ...)</numerusform>
            <numerusform>%n longitudes (%1, ...)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 &quot;%2&quot; has %n characters, but Units Length is %3.</source>
        <comment>%1 &quot;%2&quot; has %n character, but Units Length is %3.</comment>
        <translation>
            <numerusform>%1 &quot;%2&quot; tiene %n carácter, pero Unidades Longitud es %3.</numerusform>
            <numerusform>%1 &quot;%2&quot; tiene %n caracteres, pero Unidades Longitud es %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The frame has %n characters, but Total length is %1.</source>
        <comment>The frame has %n character, but Total length is %1.</comment>
        <translation>
            <numerusform>La trama tiene %n carácter, pero la longitud total es %1.</numerusform>
            <numerusform>La trama tiene %n caracteres, pero la longitud total es %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The format has %n problems: %1 more.</source>
        <comment>The format has %n problem: %1 more.</comment>
        <translation>
            <numerusform>El formato tiene %n problema: %1 más.</numerusform>
            <numerusform>El formato tiene %n problemas: %1 más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The format has %n problems: %1; and %2 more.</source>
        <comment>The format has %n problem: %1; and %2 more.</comment>
        <translation>
            <numerusform>El formato tiene %n problema: %1; y %2 más.</numerusform>
            <numerusform>El formato tiene %n problemas: %1; y %2 más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The format has %n problems: %1.</source>
        <comment>The format has %n problem: %1.</comment>
        <translation>
            <numerusform>El formato tiene %n problema: %1.</numerusform>
            <numerusform>El formato tiene %n problemas: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>read from the %1 that ends it, as the display sees frames that end in %2</source>
        <translation>leída desde el %1 que la termina, como el visor ve las tramas que terminan en %2</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>negative</source>
        <translation>negativo</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positivo</translation>
    </message>
    <message>
        <source>gross</source>
        <translation>bruto</translation>
    </message>
    <message>
        <source>net</source>
        <translation>neto</translation>
    </message>
    <message>
        <source>tare</source>
        <translation>tara</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>The connection to %1 was lost: the device hung up or was unplugged. Check the cable and listen again.</source>
        <translation>Se perdió la conexión con %1: el dispositivo colgó o se desconectó. Compruebe el cable y vuelva a escuchar.</translation>
    </message>
    <message>
        <source>Close %1 before choosing another port.</source>
        <translation>Cierre %1 antes de elegir otro puerto.</translation>
    </message>
    <message>
        <source>No port name was given.</source>
        <translation>No se indicó ningún nombre de puerto.</translation>
    </message>
    <message>
        <source>Cannot use the line settings &quot;%1&quot;: serial ports on this system offer 1 or 2 stop bits, not 1.5.</source>
        <translation>No se pueden usar los ajustes de línea &quot;%1&quot;: los puertos serie de este sistema ofrecen 1 o 2 bits de parada, no 1,5.</translation>
    </message>
    <message>
        <source>Cannot use the line settings &quot;%1&quot; on %2: %3.</source>
        <translation>No se pueden usar los ajustes de línea &quot;%1&quot; en %2: %3.</translation>
    </message>
    <message>
        <source>the port is not open.</source>
        <translation>el puerto no está abierto.</translation>
    </message>
    <message>
        <source>Cannot send to %1: %2</source>
        <translation>No se puede enviar a %1: %2</translation>
    </message>
    <message>
        <source>Cannot send to %1: %2.</source>
        <translation>No se puede enviar a %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read from %1: %2</source>
        <translation>No se puede leer de %1: %2</translation>
    </message>
    <message>
        <source>the connection was lost (the device hung up or was unplugged); check the cable and open the port again.</source>
        <translation>se perdió la conexión (el dispositivo colgó o se desconectó); compruebe el cable y vuelva a abrir el puerto.</translation>
    </message>
    <message>
        <source>Close the open port before choosing another.</source>
        <translation>Cierre el puerto abierto antes de elegir otro.</translation>
    </message>
    <message>
        <source>%1 is already open.</source>
        <translation>%1 ya está abierto.</translation>
    </message>
    <message>
        <source>The send threshold cannot be negative (%1).</source>
        <translation>El umbral de envío no puede ser negativo (%1).</translation>
    </message>
    <message>
        <source>The receive threshold cannot be negative (%1).</source>
        <translation>El umbral de recepción no puede ser negativo (%1).</translation>
    </message>
    <message>
        <source>The connection to %1 was lost: the device hung up or was unplugged. Check the cable and try again.</source>
        <translation>Se perdió la conexión con %1: el dispositivo colgó o se desconectó. Compruebe el cable y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>StartupArguments</name>
    <message>
        <source>the system gave no reason</source>
        <translation>el sistema no dio ningún motivo</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>no se puede escribir la salida: %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>un nombre de archivo vacío</translation>
    </message>
    <message>
        <source>one file at a time: %1 and %2</source>
        <translation>un archivo cada vez: %1 y %2</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot;.</source>
        <translation>Pruebe &quot;%1 --help&quot;.</translation>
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
        <translation>Uso: pelorin [ARCHIVO]

Abre la ventana MV481 Smart Configuration con el formato predeterminado o, con
ARCHIVO, con el formato de ese archivo (un archivo .mv4), leído como lo lee Archivo,
Abrir. pelorin-cli hace el mismo trabajo desde un terminal.

Recuerda los últimos puertos de los diálogos, la línea y la trama de Comprobar
trama, las últimas carpetas usadas y el registro de envíos, nunca el formato en sí.

Opciones:
  --reset-settings  olvidar lo que el programa recuerda, y terminar
  --version         mostrar la versión del programa
  --help            mostrar este texto
</translation>
    </message>
    <message>
        <source>cannot forget the settings in %1</source>
        <translation>no se puede olvidar la configuración de %1</translation>
    </message>
</context>
<context>
    <name>StatusTexts</name>
    <message>
        <source>Sending character %1 of %2</source>
        <translation>Enviando el carácter %1 de %2</translation>
    </message>
    <message>
        <source>Waiting for the display to confirm</source>
        <translation>Esperando la confirmación del visor</translation>
    </message>
    <message>
        <source>The display on %1 refused the upload (*): it will not take a format now.</source>
        <translation>El visor en %1 rechazó el envío (*): ahora no acepta un formato.</translation>
    </message>
    <message>
        <source>No answer yet: check the cable, the port, and that the display is waiting for a format.</source>
        <translation>Aún sin respuesta: compruebe el cable, el puerto y que el visor esté esperando un formato.</translation>
    </message>
    <message>
        <source>Sent to %1 at %2: the display confirmed the format.</source>
        <translation>Enviado a %1 a las %2: el visor confirmó el formato.</translation>
    </message>
    <message>
        <source>Upload to %1 cancelled at %2: the display may hold an incomplete format.</source>
        <translation>Envío a %1 cancelado a las %2: el visor puede tener un formato incompleto.</translation>
    </message>
    <message>
        <source>Upload to %1 cancelled at %2 before the format was sent: the display&apos;s format is unchanged.</source>
        <translation>Envío a %1 cancelado a las %2 antes de enviar el formato: el formato del visor no ha cambiado.</translation>
    </message>
    <message>
        <source>Upload to %1 refused by the display at %2 (*): it took no format.</source>
        <translation>Envío a %1 rechazado por el visor a las %2 (*): no aceptó ningún formato.</translation>
    </message>
    <message>
        <source>Opened %1 at %2.</source>
        <translation>%1 abierto a las %2.</translation>
    </message>
    <message>
        <source>Saved %1 at %2.</source>
        <translation>%1 guardado a las %2.</translation>
    </message>
    <message>
        <source>Values from %1.</source>
        <translation>Valores de %1.</translation>
    </message>
    <message>
        <source>Values changed since %1 was opened.</source>
        <translation>Valores cambiados desde que se abrió %1.</translation>
    </message>
    <message>
        <source>Values changed since %1 was saved.</source>
        <translation>Valores cambiados desde que se guardó %1.</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando con %1...</translation>
    </message>
    <message numerus="yes">
        <source>Waking the display on %1 (%n wake codes sent).</source>
        <translation>
            <numerusform>Despertando el visor en %1 (%n código de activación enviado).</numerusform>
            <numerusform>Despertando el visor en %1 (%n códigos de activación enviados).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UploadSession</name>
    <message>
        <source>Communication error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>%1 (Port %2)</source>
        <translation>%1 (puerto %2)</translation>
    </message>
    <message>
        <source>The display answered &quot;Ready&quot; again after the transfer had begun: its format may be incomplete. Send again.</source>
        <translation>El visor respondió &quot;Ready&quot; de nuevo después de empezar el envío: su formato puede estar incompleto. Envíelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Values</name>
    <message>
        <source>position %1</source>
        <translation>posición %1</translation>
    </message>
    <message>
        <source>positions %1 to %2</source>
        <translation>posiciones %1 a %2</translation>
    </message>
    <message>
        <source>any other character</source>
        <translation>cualquier otro carácter</translation>
    </message>
    <message>
        <source>%1: %2. %3 = %4</source>
        <translation>%1: %2. %3 = %4</translation>
    </message>
    <message>
        <source>%1: %2. Empty: never matched</source>
        <translation>%1: %2. Vacío: nunca coincide</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1; 0 means any other character</source>
        <translation>%1; 0 significa cualquier otro carácter</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>más de %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2. &quot;%3&quot;, %n characters</source>
        <comment>%1: %2. &quot;%3&quot;, %n character</comment>
        <translation>
            <numerusform>%1: %2. &quot;%3&quot;, %n carácter</numerusform>
            <numerusform>%1: %2. &quot;%3&quot;, %n caracteres</numerusform>
        </translation>
    </message>
</context>
</TS>
