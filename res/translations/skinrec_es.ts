<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CAccessibleSkinValue</name>
    <message>
        <source>Scroll bar</source>
        <translation>Barra de desplazamiento</translation>
    </message>
</context>
<context>
    <name>CApplicationMatch</name>
    <message>
        <source>Application &apos;%1&apos; matches more than one: give more of the name:</source>
        <translation>La aplicación «%1» coincide con varias: indique más del nombre:</translation>
    </message>
    <message>
        <source>No application named &apos;%1&apos; is playing; waiting for it</source>
        <translation>Ninguna aplicación llamada «%1» está sonando; esperándola</translation>
    </message>
</context>
<context>
    <name>CChapterWriter</name>
    <message>
        <source>Cannot write the marks into &apos;%1&apos;: %2</source>
        <translation>No se pueden escribir las marcas en «%1»: %2</translation>
    </message>
    <message>
        <source>The labels were not written: &apos;%1&apos; exists already.</source>
        <translation>No se escribieron las etiquetas: «%1» ya existe.</translation>
    </message>
    <message>
        <source>Cannot write the labels &apos;%1&apos;: %2</source>
        <translation>No se pueden escribir las etiquetas «%1»: %2</translation>
    </message>
    <message>
        <source>it has no ID3v2 tag of ours</source>
        <translation>no tiene una etiqueta ID3v2 escrita por la grabadora</translation>
    </message>
    <message>
        <source>its tag is cut short</source>
        <translation>su etiqueta está truncada</translation>
    </message>
    <message>
        <source>it is not a FLAC file</source>
        <translation>no es un archivo FLAC</translation>
    </message>
    <message>
        <source>its headers are cut short</source>
        <translation>sus cabeceras están truncadas</translation>
    </message>
    <message>
        <source>its comments cannot be read</source>
        <translation>sus comentarios no se pueden leer</translation>
    </message>
    <message>
        <source>it is not an Ogg file</source>
        <translation>no es un archivo Ogg</translation>
    </message>
    <message>
        <source>it is neither Opus nor Vorbis</source>
        <translation>no es ni Opus ni Vorbis</translation>
    </message>
    <message>
        <source>its headers share a page with sound</source>
        <translation>sus cabeceras comparten una página con datos de audio</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>CContainerMender</name>
    <message>
        <source>Cannot read the file</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>Cannot write the header</source>
        <translation>no se puede escribir la cabecera</translation>
    </message>
    <message>
        <source>Cannot cut off the torn end</source>
        <translation>no se puede cortar el final incompleto</translation>
    </message>
    <message>
        <source>Cannot write the file</source>
        <translation>no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>It is not a WAV file.</source>
        <translation>no es un archivo WAV.</translation>
    </message>
    <message>
        <source>It has no WAV sound data.</source>
        <translation>no contiene datos de audio WAV.</translation>
    </message>
    <message>
        <source>It is not a FLAC file.</source>
        <translation>no es un archivo FLAC.</translation>
    </message>
    <message>
        <source>Its FLAC header is cut short.</source>
        <translation>su cabecera FLAC está incompleta.</translation>
    </message>
    <message>
        <source>It is not an Ogg file.</source>
        <translation>no es un archivo Ogg.</translation>
    </message>
    <message>
        <source>This version cannot mend a &apos;%1&apos; take.</source>
        <translation>esta versión no puede reparar una grabación «%1».</translation>
    </message>
</context>
<context>
    <name>CDeviceChoices</name>
    <message>
        <source>Microphone &apos;%1&apos; is not connected; using &apos;%2&apos;</source>
        <translation>El micrófono «%1» no está conectado; se usa «%2»</translation>
    </message>
    <message>
        <source>Speakers &apos;%1&apos; are not connected; using &apos;%2&apos;</source>
        <translation>Los altavoces «%1» no están conectados; se usan «%2»</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Solo %1</translation>
    </message>
</context>
<context>
    <name>CDeviceSettingsDlg</name>
    <message>
        <source>Sound devices</source>
        <translation>Dispositivos de audio</translation>
    </message>
    <message>
        <source>Audio Device</source>
        <translation>Dispositivo de audio</translation>
    </message>
    <message>
        <source>&amp;Audio Device</source>
        <translation>Dispositivo de a&amp;udio</translation>
    </message>
    <message>
        <source>&amp;Input Pin</source>
        <translation>&amp;Puerto de entrada</translation>
    </message>
    <message>
        <source>Audio &amp;Mixing With Speaker</source>
        <translation>&amp;Mezclar con los altavoces</translation>
    </message>
    <message>
        <source>Show &amp;WAVE FORM</source>
        <translation>Mostrar la forma de &amp;onda</translation>
    </message>
    <message>
        <source>&amp;Speaker</source>
        <translation>Alta&amp;voces</translation>
    </message>
    <message>
        <source>S&amp;kip silence</source>
        <translation>Omitir &amp;silencios</translation>
    </message>
    <message>
        <source>Keep at most 2 seconds of a silence, then wait for sound</source>
        <translation>Conservar como máximo 2 segundos de un silencio y luego esperar al sonido</translation>
    </message>
    <message>
        <source>Ca&amp;ption</source>
        <translation>&amp;Título</translation>
    </message>
    <message>
        <source>Di&amp;visor</source>
        <translation>&amp;Divisor</translation>
    </message>
    <message>
        <source>Left Channel o&amp;ffset</source>
        <translation>Desplazamiento del canal iz&amp;quierdo</translation>
    </message>
    <message>
        <source>Left channel down</source>
        <translation>Canal izquierdo hacia abajo</translation>
    </message>
    <message>
        <source>&amp;Down Direction</source>
        <translation>&amp;Hacia abajo</translation>
    </message>
    <message>
        <source>Dow&amp;n Direction</source>
        <translation>Hacia a&amp;bajo</translation>
    </message>
    <message>
        <source>&amp;Right Channel offset</source>
        <translation>Despla&amp;zamiento del canal derecho</translation>
    </message>
    <message>
        <source>Right channel down</source>
        <translation>Canal derecho hacia abajo</translation>
    </message>
    <message>
        <source>Wave Form Color</source>
        <translation>Color de la forma de onda</translation>
    </message>
    <message>
        <source>&amp;Background Color</source>
        <translation>Color de &amp;fondo</translation>
    </message>
    <message>
        <source>Left C&amp;hannel Color</source>
        <translation>Color del canal &amp;izquierdo</translation>
    </message>
    <message>
        <source>Righ&amp;t Channel Color</source>
        <translation>&amp;Color del canal derecho</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>My WaveForm</source>
        <translation>Mi forma de onda</translation>
    </message>
    <message>
        <source>Input &amp;left, speakers right</source>
        <translation>Entrada a &amp;la izquierda, altavoces a la derecha</translation>
    </message>
    <message>
        <source>Each source on a channel of its own, in mono, instead of mixed: for transcription and editing</source>
        <translation>Cada fuente en su propio canal, en mono, en lugar de mezcladas: para transcribir y editar</translation>
    </message>
    <message>
        <source>The speakers whose sound is mixed in, lined up with the input; or &quot;Only&quot; one application playing now, followed as it starts and stops</source>
        <translation>Los altavoces cuyo sonido se mezcla, sincronizado con la entrada; o «Solo» una aplicación que reproduce ahora, a la que se sigue cuando empieza y se detiene</translation>
    </message>
    <message>
        <source>R&amp;emove the speakers&apos; echo from the microphone</source>
        <translation>&amp;Eliminar del micrófono el eco de los altavoces</translation>
    </message>
    <message>
        <source>For calls on laptop speakers: what the microphone hears of the speakers is taken out, also when they are not mixed in</source>
        <translation>Para llamadas con los altavoces del portátil: se elimina lo que el micrófono oye de los altavoces, incluso cuando no se mezclan</translation>
    </message>
    <message>
        <source>Reduce back&amp;ground noise</source>
        <translation>&amp;Reducir el ruido de fondo</translation>
    </message>
    <message>
        <source>Lowers the input&apos;s steady noise: fans, hum, hiss</source>
        <translation>Reduce el ruido constante de la entrada: ventiladores, zumbido, siseo</translation>
    </message>
</context>
<context>
    <name>CFlacWriter</name>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CHtmlCtrl</name>
    <message>
        <source>Skin:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Right-click the window for other colours.</source>
        <translation>Haga clic derecho en la ventana para otros colores.</translation>
    </message>
    <message>
        <source>The gear picks devices and the waveform.</source>
        <translation>El engranaje elige los dispositivos y la forma de onda.</translation>
    </message>
    <message>
        <source>sets the MP3 bitrate.</source>
        <translation>ajusta la tasa de bits MP3.</translation>
    </message>
</context>
<context>
    <name>CMp3FormatDlg</name>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>MP3 Format</source>
        <translation>Formato MP3</translation>
    </message>
    <message>
        <source>Audio &amp;Bitrate</source>
        <translation>&amp;Tasa de bits de audio</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>%1 takes no bitrate: it is lossless.</source>
        <translation>%1 no usa tasa de bits: es un formato sin pérdida.</translation>
    </message>
    <message>
        <source>%1 takes no bitrate: it is uncompressed.</source>
        <translation>%1 no usa tasa de bits: es un formato sin comprimir.</translation>
    </message>
    <message>
        <source>%1 records at %2 kbit/s.</source>
        <translation>%1 graba a %2 kbit/s.</translation>
    </message>
    <message>
        <source>%1 records at %2 kbit/s, the nearest it makes.</source>
        <translation>%1 graba a %2 kbit/s, la más cercana que admite.</translation>
    </message>
</context>
<context>
    <name>CMp3Mender</name>
    <message>
        <source>Cannot read the file</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>It is not an MP3 take.</source>
        <translation>no es una grabación MP3.</translation>
    </message>
    <message>
        <source>It does not start with an MP3 take&apos;s length header.</source>
        <translation>no empieza con la cabecera de duración de una grabación MP3.</translation>
    </message>
    <message>
        <source>It holds no MP3 frames.</source>
        <translation>no contiene tramas MP3.</translation>
    </message>
    <message>
        <source>Cannot cut off the torn end</source>
        <translation>no se puede cortar el final incompleto</translation>
    </message>
    <message>
        <source>Cannot write the length header</source>
        <translation>no se puede escribir la cabecera de duración</translation>
    </message>
    <message>
        <source>Cannot write the file</source>
        <translation>no se puede escribir el archivo</translation>
    </message>
</context>
<context>
    <name>CMp3Writer</name>
    <message>
        <source>The MP3 encoder cannot make %1 kbit/s.</source>
        <translation>El codificador MP3 no puede producir %1 kbit/s.</translation>
    </message>
    <message>
        <source>The MP3 encoder failed (%1).</source>
        <translation>El codificador MP3 ha fallado (%1).</translation>
    </message>
</context>
<context>
    <name>COpusWriter</name>
    <message>
        <source>The Opus encoder cannot start: out of memory.</source>
        <translation>El codificador Opus no puede iniciarse: memoria insuficiente.</translation>
    </message>
    <message>
        <source>The Opus encoder cannot start: %1</source>
        <translation>El codificador Opus no puede iniciarse: %1</translation>
    </message>
    <message>
        <source>The Opus encoder failed: %1</source>
        <translation>El codificador Opus ha fallado: %1</translation>
    </message>
</context>
<context>
    <name>CPulseCaptureControl</name>
    <message>
        <source>Space for about %1 of recording left on the disk of %2</source>
        <translation>Queda espacio para unos %1 de grabación en el disco de %2</translation>
    </message>
    <message>
        <source>The capture control has no operation %1.</source>
        <translation>El control de grabación no tiene la operación %1.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Output format %1 cannot be recorded: MP3 is format 2.</source>
        <translation>El formato de salida %1 no se puede grabar: MP3 es el formato 2.</translation>
    </message>
    <message>
        <source>%1 kbit/s is not an MP3 bitrate. Choose one from 8 to 320 kbit/s.</source>
        <translation>%1 kbit/s no es una tasa de bits MP3. Elija una de 8 a 320 kbit/s.</translation>
    </message>
    <message>
        <source>Choose a file to record into</source>
        <translation>Elija un archivo en el que grabar</translation>
    </message>
    <message>
        <source>No sound input is available. Connect a microphone or line input and try again.</source>
        <translation>No hay ninguna entrada de audio disponible. Conecte un micrófono o una entrada de línea e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>No sound from %1</source>
        <translation>No llega sonido de %1</translation>
    </message>
    <message>
        <source>Disk full: recording stopped; %1 saved in %2</source>
        <translation>Disco lleno: grabación detenida; %1 guardado en %2</translation>
    </message>
    <message>
        <source> The recording was stopped; what was recorded is saved.</source>
        <translation> La grabación se ha detenido; lo grabado está guardado.</translation>
    </message>
    <message>
        <source>My WaveForm</source>
        <translation>Mi forma de onda</translation>
    </message>
    <message>
        <source>This take holds as many marks as it can.</source>
        <translation>Esta grabación ya tiene tantas marcas como admite.</translation>
    </message>
    <message>
        <source>Silence skipped (%1)</source>
        <translation>Silencio omitido (%1)</translation>
    </message>
    <message>
        <source>Input lost</source>
        <translation>Entrada perdida</translation>
    </message>
    <message>
        <source>Input back</source>
        <translation>Entrada restablecida</translation>
    </message>
    <message>
        <source>Speakers went away</source>
        <translation>Altavoces desaparecidos</translation>
    </message>
</context>
<context>
    <name>CPulseConnection</name>
    <message>
        <source>The sound server is not running. Start PulseAudio or PipeWire (pipewire-pulse) and try again.</source>
        <translation>El servidor de sonido no está en marcha. Inicie PulseAudio o PipeWire (pipewire-pulse) e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The sound server does not answer. Restart PulseAudio or PipeWire (pipewire-pulse) and try again.</source>
        <translation>El servidor de sonido no responde. Reinicie PulseAudio o PipeWire (pipewire-pulse) e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>CRecorderCommands</name>
    <message>
        <source>The recorder is closing.</source>
        <translation>La grabadora se está cerrando.</translation>
    </message>
</context>
<context>
    <name>CRecorderDlg</name>
    <message>
        <source>Take status</source>
        <translation>Estado de la grabación</translation>
    </message>
    <message>
        <source>Scroll %1</source>
        <translation>Desplazar %1</translation>
    </message>
    <message>
        <source>A take is being recorded. Stop it, or keep recording in the tray?</source>
        <translation>Hay una grabación en curso. ¿Detenerla o seguir grabando en la bandeja del sistema?</translation>
    </message>
    <message>
        <source>&amp;Stop the take</source>
        <translation>&amp;Detener la grabación</translation>
    </message>
    <message>
        <source>&amp;Keep recording</source>
        <translation>&amp;Seguir grabando</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>&amp;Do not ask again</source>
        <translation>No &amp;volver a preguntar</translation>
    </message>
    <message>
        <source>Up Button Pressed</source>
        <translation>Botón «Arriba» pulsado</translation>
    </message>
    <message>
        <source>Down Button Pressed</source>
        <translation>Botón «Abajo» pulsado</translation>
    </message>
    <message>
        <source>Edit Button Pressed</source>
        <translation>Botón «Editar» pulsado</translation>
    </message>
    <message>
        <source>My WaveForm</source>
        <translation>Mi forma de onda</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Cannot open skin &apos;%1&apos;: %2</source>
        <translation>No se puede abrir el tema «%1»: %2</translation>
    </message>
    <message>
        <source>Mark this moment of the take (%1)</source>
        <translation>Marcar este momento de la grabación (%1)</translation>
    </message>
    <message>
        <source>%1 (marks: %2)</source>
        <translation>%1 (marcas: %2)</translation>
    </message>
    <message>
        <source>The take&apos;s state (%1 says it)</source>
        <translation>Estado de la grabación (%1 lo anuncia)</translation>
    </message>
    <message>
        <source>Skin menu</source>
        <translation>Menú de temas</translation>
    </message>
    <message>
        <source>Skin menu closed</source>
        <translation>Menú de temas cerrado</translation>
    </message>
</context>
<context>
    <name>CRecorderService</name>
    <message>
        <source>The recorder has a dialog open: close it, then try again.</source>
        <translation>La grabadora tiene un cuadro de diálogo abierto: ciérrelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>A take&apos;s length is above 0 and up to a week.</source>
        <translation>La duración de una grabación debe ser mayor que 0 y de una semana como máximo.</translation>
    </message>
    <message>
        <source>RecordWith takes &quot;for&quot; (seconds, up to a week) and &quot;skip-silence&quot; (seconds, up to an hour), not &quot;%1&quot; = %2.</source>
        <translation>RecordWith acepta «for» (segundos, hasta una semana) y «skip-silence» (segundos, hasta una hora), no «%1» = %2.</translation>
    </message>
    <message>
        <source>the running recorder did not take %1: %2</source>
        <translation>la grabadora en marcha no aceptó «--%1»: %2</translation>
    </message>
    <message>
        <source>RecordWith takes &quot;cancel-echo&quot; and &quot;denoise&quot; as true or false, not &quot;%1&quot; = %2.</source>
        <translation>RecordWith acepta «cancel-echo» y «denoise» como true o false, no «%1» = %2.</translation>
    </message>
</context>
<context>
    <name>CRecordingSession</name>
    <message>
        <source>Cannot record from &apos;%1&apos;. Check the sound input and try again.</source>
        <translation>No se puede grabar desde «%1». Compruebe la entrada de audio e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The sound device stopped delivering audio.</source>
        <translation>El dispositivo de audio ha dejado de enviar sonido.</translation>
    </message>
    <message>
        <source>The sound server went away. Start PulseAudio or PipeWire (pipewire-pulse) again to record.</source>
        <translation>El servidor de sonido ha desaparecido. Vuelva a iniciar PulseAudio o PipeWire (pipewire-pulse) para grabar.</translation>
    </message>
</context>
<context>
    <name>CRecoveredTakes</name>
    <message>
        <source>Mending unfinished takes…</source>
        <translation>Reparando grabaciones sin terminar…</translation>
    </message>
    <message>
        <source>%1 unfinished takes cannot be recovered. %2</source>
        <translation>%1 grabaciones sin terminar no se pueden recuperar. %2</translation>
    </message>
    <message>
        <source>Recovered %1, left unfinished</source>
        <translation>Se recuperó %1, que había quedado sin terminar</translation>
    </message>
    <message>
        <source>Recovered %1 takes left unfinished: %2</source>
        <translation>Se recuperaron %1 grabaciones que habían quedado sin terminar: %2</translation>
    </message>
</context>
<context>
    <name>CSkinComboBox</name>
    <message>
        <source>Open the list</source>
        <translation>Abrir la lista</translation>
    </message>
</context>
<context>
    <name>CSkinDialog</name>
    <message>
        <source>Skin.ini is not a file</source>
        <translation>Skin.ini no es un archivo</translation>
    </message>
    <message>
        <source>the package holds no Skin.ini</source>
        <translation>el paquete no contiene Skin.ini</translation>
    </message>
    <message>
        <source>Skin.ini is UTF-16 text; save it as UTF-8 or Latin-1</source>
        <translation>Skin.ini es texto UTF-16; guárdelo como UTF-8 o Latin-1</translation>
    </message>
    <message>
        <source>Skin.ini names no background bitmap ([Screen] Main=FILE)</source>
        <translation>Skin.ini no nombra ninguna imagen de fondo ([Screen] Main=ARCHIVO)</translation>
    </message>
    <message>
        <source>the background bitmap &quot;%1&quot; %2</source>
        <translation>la imagen de fondo «%1» %2</translation>
    </message>
    <message>
        <source>the see-through colour cuts the background &quot;%1&quot; into more than %2 rectangles</source>
        <translation>el color de transparencia divide el fondo «%1» en más de %2 rectángulos</translation>
    </message>
    <message>
        <source>the background bitmap &quot;%1&quot; is too large to hold in memory</source>
        <translation>la imagen de fondo «%1» es demasiado grande para la memoria</translation>
    </message>
    <message>
        <source>the skin&apos;s pictures and elements hold more than %1 pixels in all; %2 and what follows it are left out</source>
        <translation>las imágenes y elementos del tema suman más de %1 píxeles; %2 y lo que sigue se omiten</translation>
    </message>
    <message>
        <source>[%1] record %2</source>
        <translation>[%1] registro %2</translation>
    </message>
    <message>
        <source>%1: rectangle %2,%3,%4,%5 is out of range (%6 to %7); the element is left out</source>
        <translation>%1: el rectángulo %2,%3,%4,%5 está fuera de rango (%6 a %7); el elemento se omite</translation>
    </message>
    <message>
        <source>This skin cannot be shown: %1.
Right-click to choose another skin.</source>
        <translation>Este tema no se puede mostrar: %1.
Haga clic derecho para elegir otro tema.</translation>
    </message>
    <message>
        <source>&amp;Change Skin</source>
        <translation>&amp;Cambiar tema</translation>
    </message>
    <message>
        <source>[%1]: font size %2 is larger than %3 points; the default size is used</source>
        <translation>[%1]: el tamaño de letra %2 supera los %3 puntos; se usa el tamaño predeterminado</translation>
    </message>
</context>
<context>
    <name>CSkinListBox</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>CSpeakerFollower</name>
    <message>
        <source>Speakers &apos;%1&apos; went away; recording &apos;%2&apos;</source>
        <translation>Los altavoces «%1» han desaparecido; se graba «%2»</translation>
    </message>
    <message>
        <source>Speakers &apos;%1&apos; went away; waiting for them</source>
        <translation>Los altavoces «%1» han desaparecido; esperando a que vuelvan</translation>
    </message>
    <message>
        <source>Speakers &apos;%1&apos; are back; recording them again</source>
        <translation>Los altavoces «%1» han vuelto; se vuelven a grabar</translation>
    </message>
</context>
<context>
    <name>CStatusView</name>
    <message>
        <source>Elapsed %1</source>
        <translation>Transcurrido: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Waiting for sound</source>
        <translation>Esperando sonido</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, quedan %2</translation>
    </message>
    <message>
        <source>%1 of space left</source>
        <translation>espacio para %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours, then minutes</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>IN</source>
        <comment>the input&apos;s meter, at most three letters</comment>
        <translation>ENT</translation>
    </message>
    <message>
        <source>SPK</source>
        <comment>the speakers&apos; meter, at most three letters</comment>
        <translation>ALT</translation>
    </message>
    <message>
        <source>%1, speakers&apos; echo removed</source>
        <translation>%1, eco de los altavoces eliminado</translation>
    </message>
    <message>
        <source>echo removal on</source>
        <translation>eliminación del eco activada</translation>
    </message>
</context>
<context>
    <name>CTakeFile</name>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot lock &apos;%1&apos;: %2</source>
        <translation>No se puede bloquear «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is being recorded now. Choose another file.</source>
        <translation>«%1» se está grabando ahora. Elija otro archivo.</translation>
    </message>
    <message>
        <source>Nothing was recorded into %1</source>
        <translation>No se grabó nada en %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: nothing reads it any more.</source>
        <translation>No se puede escribir «%1»: ya nadie lo lee.</translation>
    </message>
    <message>
        <source>This take is not protected against a crash: cannot write its note in %1 (%2)</source>
        <translation>Esta grabación no está protegida contra un fallo: no se puede escribir su nota en %1 (%2)</translation>
    </message>
    <message>
        <source>The output closed: nothing reads it any more</source>
        <translation>La salida se cerró: ya nada la lee</translation>
    </message>
</context>
<context>
    <name>CTakeJournal</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>it could not be written whole</source>
        <translation>no se pudo escribir completa</translation>
    </message>
</context>
<context>
    <name>CTakeMarks</name>
    <message>
        <source>Marked %1</source>
        <translation>Marca puesta en %1</translation>
    </message>
    <message>
        <source>Mark %1</source>
        <translation>Marca %1</translation>
    </message>
    <message>
        <source>Nothing is being recorded: a mark needs a take.</source>
        <translation>No se está grabando nada: una marca necesita una grabación en curso.</translation>
    </message>
</context>
<context>
    <name>CTakeRecovery</name>
    <message>
        <source>Removed an unreadable note: %1</source>
        <translation>Se eliminó una nota ilegible: %1</translation>
    </message>
    <message>
        <source>this version cannot mend a &apos;%1&apos; take.</source>
        <translation>esta versión no puede reparar una grabación «%1».</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>ya no existe.</translation>
    </message>
    <message>
        <source>Left &apos;%1&apos; for later: it cannot be reached now (%2).</source>
        <translation>«%1» queda para más tarde: ahora no se puede acceder (%2).</translation>
    </message>
    <message>
        <source>it is another file now.</source>
        <translation>ahora es otro archivo.</translation>
    </message>
    <message>
        <source>it is not the recording any more.</source>
        <translation>ya no es la grabación.</translation>
    </message>
    <message>
        <source>Cannot recover &apos;%1&apos;: %2</source>
        <translation>No se puede recuperar «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CTaskNotifierDlg</name>
    <message>
        <source>What the skin says</source>
        <translation>Lo que dice el tema</translation>
    </message>
    <message>
        <source>skinrec notification</source>
        <translation>Notificación de skinrec</translation>
    </message>
</context>
<context>
    <name>CTrayIcon</name>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>M&amp;ostrar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Marcar</translation>
    </message>
</context>
<context>
    <name>CVelorin</name>
    <message>
        <source>The capture control (class %1) is not available in this build.</source>
        <translation>El control de grabación (clase %1) no está disponible en esta compilación.</translation>
    </message>
</context>
<context>
    <name>CVorbisWriter</name>
    <message>
        <source>The Vorbis encoder cannot start.</source>
        <translation>El codificador Vorbis no puede iniciarse.</translation>
    </message>
    <message>
        <source>The Vorbis encoder cannot start: out of memory.</source>
        <translation>El codificador Vorbis no puede iniciarse: memoria insuficiente.</translation>
    </message>
</context>
<context>
    <name>CWaveformView</name>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
</context>
<context>
    <name>CWindowAccessibility</name>
    <message>
        <source>%1, none</source>
        <translation>%1, ninguna</translation>
    </message>
    <message>
        <source>%1, 1 take</source>
        <translation>%1, 1 grabación</translation>
    </message>
    <message>
        <source>%1, %2 takes</source>
        <translation>%1, %2 grabaciones</translation>
    </message>
</context>
<context>
    <name>CZipArchive</name>
    <message>
        <source>cannot write: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>cannot open the work folder: %1</source>
        <translation>no se puede abrir la carpeta de trabajo: %1</translation>
    </message>
    <message>
        <source>more than 1000 members and folders</source>
        <translation>más de 1000 archivos y carpetas</translation>
    </message>
    <message>
        <source>cannot create folder for %1: %2</source>
        <translation>no se puede crear la carpeta de %1: %2</translation>
    </message>
    <message>
        <source>cannot enter folder for %1: %2</source>
        <translation>no se puede entrar en la carpeta de %1: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>no hay ningún archivo comprimido abierto</translation>
    </message>
    <message>
        <source>more than 1000 members</source>
        <translation>más de 1000 archivos</translation>
    </message>
    <message>
        <source>unreadable member name</source>
        <translation>nombre de archivo ilegible en el paquete</translation>
    </message>
    <message>
        <source>member name leaves the folder: %1</source>
        <translation>un nombre de archivo del paquete sale de la carpeta: %1</translation>
    </message>
    <message>
        <source>member lies more than 16 folders deep: %1</source>
        <translation>un archivo del paquete está a más de 16 carpetas de profundidad: %1</translation>
    </message>
    <message>
        <source>member is a link or device: %1</source>
        <translation>un archivo del paquete es un enlace o un dispositivo: %1</translation>
    </message>
    <message>
        <source>cannot read member %1: %2</source>
        <translation>no se puede leer el archivo %1 del paquete: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>damaged member %1: %2</source>
        <translation>el archivo %1 del paquete está dañado: %2</translation>
    </message>
    <message>
        <source>the package unpacks to more than 64 MiB</source>
        <translation>el paquete ocupa más de 64 MiB descomprimido</translation>
    </message>
</context>
<context>
    <name>CaptureTool</name>
    <message>
        <source>%1 &apos;%2&apos; matches more than one: give more of the name:
</source>
        <translation>%1 «%2» coincide con varios: indique más del nombre:
</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not in the list: give -1 to %3, a name or a part of one:
</source>
        <translation>%1 «%2» no está en la lista: indique de -1 a %3, un nombre o parte de uno:
</translation>
    </message>
    <message>
        <source>Records a sound input, mixed with what a speaker plays, to an MP3, Opus, FLAC, Ogg Vorbis or WAV file.
Devices and ports are named by the index, the name or a part of the description that --list prints; -1 (the default) means what the desktop uses now.
Recording ends after --time of audio, or on Ctrl+C (SIGINT), SIGTERM or SIGHUP; the file is then finished. The output may be a pipe (-o /dev/stdout): it then gets no length header.
Exit codes: 0 recorded (or listed); 1 the sound server, a device or the file failed (the file keeps what was recorded); 2 the command line is wrong (an unknown option, an index out of range).</source>
        <translation>Graba una entrada de audio, mezclada con lo que reproduce un altavoz, en un archivo MP3, Opus, FLAC, Ogg Vorbis o WAV.
Los dispositivos y puertos se indican con el índice, el nombre o una parte de la descripción que muestra --list; -1 (el valor predeterminado) significa lo que usa el escritorio ahora.
La grabación termina tras la duración indicada con --time, o con Ctrl+C (SIGINT), SIGTERM o SIGHUP; entonces el archivo se finaliza. La salida puede ser una tubería (-o /dev/stdout): entonces no lleva cabecera de duración.
Códigos de salida: 0 grabado (o listado); 1 falló el servidor de sonido, un dispositivo o el archivo (el archivo conserva lo grabado); 2 la línea de órdenes es incorrecta (una opción desconocida, un índice fuera de rango).</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Print the speakers, audio devices and input ports, with their indices and names.</source>
        <translation>Mostrar los altavoces, dispositivos de audio y puertos de entrada, con sus índices y nombres.</translation>
    </message>
    <message>
        <source>The file to write (default: &quot;Recording DATE TIME.EXT&quot; here).</source>
        <translation>El archivo que se escribe (predeterminado: «Grabación FECHA HORA.EXT» en la carpeta actual).</translation>
    </message>
    <message>
        <source>The audio device: its index, its name or a part of its description, as --list prints them.</source>
        <translation>El dispositivo de audio: su índice, su nombre o una parte de su descripción, tal como los muestra --list.</translation>
    </message>
    <message>
        <source>The audio device&apos;s input port, the same way.</source>
        <translation>El puerto de entrada del dispositivo de audio, del mismo modo.</translation>
    </message>
    <message>
        <source>Record the input alone, without the speaker.</source>
        <translation>Grabar solo la entrada, sin el altavoz.</translation>
    </message>
    <message>
        <source>mp3, opus, flac, ogg (Vorbis) or wav (default: the output file&apos;s extension, else mp3).</source>
        <translation>mp3, opus, flac, ogg (Vorbis) o wav (predeterminado: la extensión del archivo de salida, si no mp3).</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s (default 128): for MP3 one of 8 to 320; Opus makes 12 to 512, Vorbis 64 to 500 (nearer ones are moved in); FLAC and WAV ignore it.</source>
        <translation>Tasa de bits en kbit/s (predeterminada: 128): para MP3 una de 8 a 320; Opus admite de 12 a 512 y Vorbis de 64 a 500 (las demás se ajustan a esos límites); FLAC y WAV la ignoran.</translation>
    </message>
    <message>
        <source>Print the version and the licence.</source>
        <translation>Mostrar la versión y la licencia.</translation>
    </message>
    <message>
        <source>Finish every take of this user that a crash or a kill left unfinished, print &quot;Recovered FILE (m:ss)&quot; for each, and exit.</source>
        <translation>Finalizar cada grabación de este usuario que un fallo o una interrupción forzada dejó sin terminar, mostrar «Recovered ARCHIVO (m:ss)» para cada una y salir.</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <translation>%1 (vea --help)</translation>
    </message>
    <message>
        <source>Usage: skinrec-capture [options]</source>
        <translation>Uso: skinrec-capture [opciones]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (see --help)</source>
        <translation>argumento inesperado «%1» (vea --help)</translation>
    </message>
    <message>
        <source>--format takes mp3, opus, flac, ogg or wav, not &apos;%1&apos;</source>
        <translation>--format acepta mp3, opus, flac, ogg o wav, no «%1»</translation>
    </message>
    <message>
        <source>--bitrate takes an MP3 bitrate from 8 to 320 kbit/s, not &apos;%1&apos;</source>
        <translation>--bitrate acepta una tasa de bits MP3 de 8 a 320 kbit/s, no «%1»</translation>
    </message>
    <message>
        <source>--bitrate takes kbit/s above 0, not &apos;%1&apos;</source>
        <translation>--bitrate acepta kbit/s mayores que 0, no «%1»</translation>
    </message>
    <message>
        <source>--time takes a length above 0 and up to a week (90, 90s, 1m30s, 1h, 1:30 or 1:30:00), not &apos;%1&apos;</source>
        <translation>--time acepta una duración mayor que 0 y de hasta una semana (90, 90s, 1m30s, 1h, 1:30 o 1:30:00), no «%1»</translation>
    </message>
    <message>
        <source>--skip-silence takes seconds above 0 and up to an hour, not &apos;%1&apos;</source>
        <translation>--skip-silence acepta segundos mayores que 0 y de hasta una hora, no «%1»</translation>
    </message>
    <message>
        <source>no sound from %1 for 5 s</source>
        <translation>no llega sonido de %1 desde hace 5 s</translation>
    </message>
    <message>
        <source>recording to %1</source>
        <translation>grabando en %1</translation>
    </message>
    <message>
        <source>speaker</source>
        <translation>altavoz</translation>
    </message>
    <message>
        <source>audio device</source>
        <translation>dispositivo de audio</translation>
    </message>
    <message>
        <source>input port</source>
        <translation>puerto de entrada</translation>
    </message>
    <message>
        <source>%1 records at %2 kbit/s (asked: %3)</source>
        <translation>%1 graba a %2 kbit/s (solicitado: %3)</translation>
    </message>
    <message>
        <source>the sound input stopped delivering audio</source>
        <translation>la entrada de audio ha dejado de enviar sonido</translation>
    </message>
    <message>
        <source>Put the input on the left channel and the speaker on the right, each mixed down to mono, instead of mixing them (for transcription and editing).</source>
        <translation>Poner la entrada en el canal izquierdo y el altavoz en el derecho, cada uno reducido a mono, en lugar de mezclarlos (para transcribir y editar).</translation>
    </message>
    <message>
        <source>--app and --no-mix exclude each other</source>
        <translation>--app y --no-mix se excluyen mutuamente</translation>
    </message>
    <message>
        <source>--app takes a part of an application&apos;s name</source>
        <translation>--app espera una parte del nombre de una aplicación</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>DISPOSITIVO</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PUERTO</translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation>ALTAVOZ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>KBPS</source>
        <translation>KBIT/S</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURACIÓN</translation>
    </message>
    <message>
        <source>Replace the output file if it exists (never one that another take is recording).</source>
        <translation>Reemplazar el archivo de salida si ya existe (nunca uno en el que otra grabación esté escribiendo).</translation>
    </message>
    <message>
        <source>%1 exists; use --overwrite to replace it</source>
        <translation>%1 ya existe; use --overwrite para reemplazarlo</translation>
    </message>
    <message>
        <source>How long to record, up to a week: 90, 90s, 1m30s, 1h, 1:30 or 1:30:00; every part after the first is below 60, so 1m90s and 1:90 are refused (default: until stopped).</source>
        <translation>Cuánto grabar, hasta una semana: 90, 90s, 1m30s, 1h, 1:30 o 1:30:00; cada parte después de la primera es menor que 60, así que 1m90s y 1:90 se rechazan (predeterminado: hasta que se detenga).</translation>
    </message>
    <message>
        <source>Keep at most %1 (default 2 s; the forms of --time, up to an hour) of a silence (input and speaker below -50 dBFS), then write nothing until sound comes back, and begin again with the half second before it. --time counts what is written.</source>
        <translation>Conservar como máximo %1 (predeterminado: 2 s; las formas de --time, hasta una hora) de un silencio (entrada y altavoz por debajo de -50 dBFS), luego no escribir nada hasta que vuelva el sonido y reanudar con el medio segundo anterior. --time cuenta lo escrito.</translation>
    </message>
    <message>
        <source>The speaker whose sound is mixed in, the same way. When it goes away during a take, the desktop&apos;s default speaker stands in until it is back.</source>
        <translation>El altavoz cuyo sonido se mezcla, del mismo modo. Si desaparece durante una grabación, el altavoz predeterminado del escritorio lo sustituye hasta que vuelva.</translation>
    </message>
    <message>
        <source>Instead of everything the speaker plays, mix in only what one application plays: a part of its name or program, as --list prints them, in any case; a name that fits several applications is refused, unless it is one&apos;s whole name. Its streams are followed as they come and go; while it plays nothing (or has not started yet), its part is silent.</source>
        <translation>En lugar de todo lo que reproduce el altavoz, mezclar solo lo que reproduce una aplicación: una parte de su nombre o programa, tal como los muestra --list, en mayúsculas o minúsculas; un nombre que coincide con varias aplicaciones se rechaza, salvo que sea el nombre completo de una. Sus flujos se siguen según van y vienen; mientras no reproduce nada (o aún no ha empezado), su parte queda en silencio.</translation>
    </message>
    <message>
        <source>Each line that comes on standard input while recording marks that moment of the take, with the line as the mark&apos;s name (an empty line: &quot;Mark N&quot;); a script that started the recorder with its input on a descriptor of its own writes, for example, echo Question 3 &gt;&amp;3. The marks go into the file as chapters when it is finished (and after a crash, with --recover).</source>
        <translation>Cada línea que llega por la entrada estándar marca ese momento de la grabación en curso, con la línea como nombre de la marca (una línea vacía: «Marca N»); un script que inició la grabadora con su entrada en un descriptor propio escribe, por ejemplo, echo Pregunta 3 &gt;&amp;3. Las marcas entran en el archivo como capítulos cuando este se termina (y tras un fallo, con --recover).</translation>
    </message>
    <message>
        <source>Also write the take&apos;s marks beside it as an Audacity label file, FILE.txt.</source>
        <translation>Escribir también las marcas de la grabación junto a ella como archivo de etiquetas de Audacity, ARCHIVO.txt.</translation>
    </message>
    <message>
        <source>Mark the take where something happened: the input lost and back, the speaker gone, a silence skipped.</source>
        <translation>Marcar la grabación donde ocurrió algo: entrada perdida y restablecida, altavoz desaparecido, silencio omitido.</translation>
    </message>
    <message>
        <source>Remove the speaker&apos;s echo from the input (a microphone that hears the speaker), with the speaker&apos;s own sound as the reference; the speaker is read for it also with --no-mix. The input is then recorded in mono. While the speaker plays nothing, the input is kept as it is.</source>
        <translation>Eliminar de la entrada el eco del altavoz (un micrófono que oye el altavoz), con el propio sonido del altavoz como referencia; el altavoz se lee para ello también con --no-mix. La entrada se graba entonces en mono. Mientras el altavoz no reproduce nada, la entrada se deja tal cual.</translation>
    </message>
    <message>
        <source>Reduce the input&apos;s steady background noise (fans, hum, hiss).</source>
        <translation>Reducir el ruido de fondo constante de la entrada (ventiladores, zumbido, siseo).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--for takes a length above 0 and up to a week (90, 90s, 1m30s, 1h, 1:30 or 1:30:00), not &apos;%1&apos;</source>
        <translation>--for acepta una duración mayor que 0 y de hasta una semana (90, 90s, 1m30s, 1h, 1:30 o 1:30:00), no «%1»</translation>
    </message>
    <message>
        <source>--skip-silence takes seconds above 0 and up to an hour, not &apos;%1&apos;</source>
        <translation>--skip-silence acepta segundos mayores que 0 y de hasta una hora, no «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 goes with --record</source>
        <translation>%1 solo se usa con --record</translation>
    </message>
    <message>
        <source>no session bus is reachable, so no recorder can be told to %1</source>
        <translation>no se alcanza ningún bus de sesión, así que no se puede enviar «--%1» a ninguna grabadora</translation>
    </message>
    <message>
        <source>no recorder is running</source>
        <translation>no hay ninguna grabadora en marcha</translation>
    </message>
    <message>
        <source>DURATION</source>
        <extracomment>The value of --for and --skip-silence, as --help names it</extracomment>
        <translation>DURACIÓN</translation>
    </message>
    <message>
        <source>records a new take into the default folder, without a dialog (or resumes a paused one)</source>
        <translation>inicia una grabación nueva en la carpeta predeterminada, sin cuadro de diálogo (o reanuda una en pausa)</translation>
    </message>
    <message>
        <source>pauses the running take</source>
        <translation>pausa la grabación en curso</translation>
    </message>
    <message>
        <source>stops it, finishing its file</source>
        <translation>la detiene y finaliza su archivo</translation>
    </message>
    <message>
        <source>records when stopped, stops otherwise</source>
        <translation>graba si la grabación está detenida; si no, la detiene</translation>
    </message>
    <message>
        <source>prints this help</source>
        <translation>muestra esta ayuda</translation>
    </message>
    <message>
        <source>prints the version and the licence</source>
        <translation>muestra la versión y la licencia</translation>
    </message>
    <message>
        <source>Without an option, starts the recorder (or brings the running one to the front).</source>
        <translation>Sin opciones, inicia la grabadora (o trae al frente la que ya está en marcha).</translation>
    </message>
    <message>
        <source>The commands act on the recorder of this session (starting it for --record and --toggle) and exit once it has answered: 0 done; 1 when it could not (the reason is printed; a dialog of its window is open, say), when no recorder runs (--pause, --stop) or no session bus is reachable; 2 when the command line is wrong.</source>
        <translation>Las órdenes actúan sobre la grabadora de esta sesión (iniciándola para --record y --toggle) y terminan cuando ha respondido: 0 hecho; 1 si no pudo (se muestra el motivo; por ejemplo, hay un cuadro de diálogo de su ventana abierto), si no hay ninguna grabadora en marcha (--pause, --stop) o no se alcanza ningún bus de sesión; 2 si la línea de órdenes es incorrecta.</translation>
    </message>
    <message>
        <source>with --record: a take of that length, up to a week, which stops by itself (90, 90s, 1m30s, 1h, 1:30 or 1:30:00: every part after the first is below 60, so 1m90s and 1:90 are refused); with --skip-silence it counts what is written</source>
        <translation>con --record: una grabación de esa duración, hasta una semana, que se detiene sola (90, 90s, 1m30s, 1h, 1:30 o 1:30:00: cada parte después de la primera es menor que 60, así que 1m90s y 1:90 se rechazan); con --skip-silence cuenta lo escrito</translation>
    </message>
    <message>
        <source>with --record: a silence keeps at most %1 (default 2 s, the forms of --for, up to an hour) of itself, then the take waits for sound and begins again with the half second before it</source>
        <translation>con --record: de un silencio se conservan como máximo %1 (predeterminado: 2 s, las formas de --for, hasta una hora); luego la grabación espera al sonido y reanuda con el medio segundo anterior</translation>
    </message>
    <message>
        <source>Usage: skinrec [--record [--for %1] [--skip-silence[=%1]] | --pause | --stop | --toggle]</source>
        <translation>Uso: skinrec [--record [--for %1] [--skip-silence[=%1]] | --pause | --stop | --toggle]</translation>
    </message>
    <message>
        <source>marks this moment of the running take, as a chapter named %1 (default &quot;Mark N&quot;)</source>
        <translation>marca este momento de la grabación en curso, como capítulo llamado %1 (predeterminado: «Marca N»)</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>no recorder is running, so there is no take to mark</source>
        <translation>no hay ninguna grabadora en marcha, así que no hay grabación que marcar</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
</context>
<context>
    <name>SkinAccessibility</name>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Ajustes de dispositivos</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the notification</source>
        <translation>Cerrar la notificación</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Takes</source>
        <translation>Grabaciones</translation>
    </message>
    <message>
        <source>Floating waveform, left edge</source>
        <translation>Forma de onda flotante, borde izquierdo</translation>
    </message>
    <message>
        <source>Floating waveform, top edge</source>
        <translation>Forma de onda flotante, borde superior</translation>
    </message>
    <message>
        <source>Floating waveform, width</source>
        <translation>Forma de onda flotante, anchura</translation>
    </message>
    <message>
        <source>Floating waveform, height</source>
        <translation>Forma de onda flotante, altura</translation>
    </message>
</context>
<context>
    <name>SkinAccessibleName</name>
    <message>
        <source>Unnamed element</source>
        <translation>Elemento sin nombre</translation>
    </message>
</context>
<context>
    <name>SkinImage</name>
    <message>
        <source>is missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>is %1x%2 pixels; at most %3 per side</source>
        <translation>mide %1x%2 píxeles; como máximo %3 por lado</translation>
    </message>
    <message>
        <source>is cut short: its pixels run past the end of the file</source>
        <translation>está incompleta: sus píxeles sobrepasan el final del archivo</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>no se puede decodificar: %1</translation>
    </message>
    <message>
        <source>is too large to hold in memory</source>
        <translation>es demasiado grande para la memoria</translation>
    </message>
</context>
<context>
    <name>SkinLocations</name>
    <message>
        <source>%1 is in none of these folders:
%2</source>
        <translation>%1 no está en ninguna de estas carpetas:
%2</translation>
    </message>
</context>
<context>
    <name>SkinPackage</name>
    <message>
        <source>The central directory was not found. If you&apos;re opening a multi-disk archive, make sure you have inserted the last disk. Retry?</source>
        <translation>No se encontró el directorio central. Si está abriendo un archivo de varios discos, inserte el último disco. ¿Reintentar?</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Error al abrir</translation>
    </message>
    <message>
        <source>Extract failed</source>
        <translation>Error al extraer</translation>
    </message>
    <message>
        <source>it is not a valid ZIP archive (%1)</source>
        <translation>el paquete no es un archivo ZIP válido (%1)</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>el paquete no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>it cannot be unpacked (%1)</source>
        <translation>el paquete no se puede descomprimir (%1)</translation>
    </message>
</context>
<context>
    <name>SkinTool</name>
    <message>
        <source>Usage:
  skinrec-skin check PACKAGE
      Unpacks the skin package and loads it as skinrec&apos;s window does, then prints every
      record it reads, one JSON object per line: section, index (position in its kind&apos;s
      list, or null), name, rect [left, top, right, bottom] and the record&apos;s other fields;
      files as {&quot;file&quot;: NAME, &quot;found&quot;: true|false} (found: the picture loads as the
      window loads it), colours as &quot;#RRGGBB&quot; or null.
      Warnings and errors go to standard error. Exit status: 0 clean, 1 with warnings,
      2 when the package could not be opened or unpacked, or gives the window no usable
      background.
  skinrec-skin ini FILE SECTION KEY
      Prints the value skinrec reads for that key (empty when absent).
  skinrec-skin ini FILE SECTION
      Prints the section&apos;s key names in file order, one per line.
  skinrec-skin preview PACKAGE OUT.png [--scale N] [--hover NAME] [--down NAME]
      Renders the skinned window to a PNG as skinrec draws it, the see-through colour
      transparent, at a whole scale factor N (default 1); --hover lights the named button,
      --down shows it pressed. Exit status: 0 written, 1 when the package gives no window
      or the picture cannot be written, 2 when the command line is wrong.
  skinrec-skin --help
</source>
        <translation>Uso:
  skinrec-skin check PAQUETE
      Descomprime el paquete de tema y lo carga como lo hace la ventana de skinrec; luego muestra
      cada registro leído, un objeto JSON por línea: section, index (posición en la lista de su
      tipo, o null), name, rect [izquierda, arriba, derecha, abajo] y los demás campos del registro;
      los archivos como {&quot;file&quot;: NOMBRE, &quot;found&quot;: true|false} (found: la imagen se carga como la
      carga la ventana), los colores como &quot;#RRGGBB&quot; o null.
      Los avisos y errores van a la salida de error. Código de salida: 0 limpio, 1 con avisos,
      2 si el paquete no se pudo abrir ni descomprimir, o no da a la ventana un fondo utilizable.
  skinrec-skin ini ARCHIVO SECCIÓN CLAVE
      Muestra el valor que skinrec lee para esa clave (vacío si falta).
  skinrec-skin ini ARCHIVO SECCIÓN
      Muestra los nombres de clave de la sección en el orden del archivo, uno por línea.
  skinrec-skin preview PAQUETE SALIDA.png [--scale N] [--hover NOMBRE] [--down NOMBRE]
      Dibuja la ventana con tema en un PNG como la dibuja skinrec, con los píxeles del color de
      transparencia transparentes, a un factor entero N (predeterminado: 1); --hover ilumina el
      botón nombrado, --down lo muestra pulsado. Código de salida: 0 escrito, 1 si el paquete no
      da ninguna ventana o la imagen no se puede escribir, 2 si la línea de órdenes es incorrecta.
  skinrec-skin --help
</translation>
    </message>
    <message>
        <source>[%1] has %2 keys; only records 1 to %3 are read</source>
        <translation>[%1] tiene %2 claves; solo se leen los registros 1 a %3</translation>
    </message>
    <message>
        <source>[%1] key &quot;%2&quot; is never read: records are read from keys 1 to %3</source>
        <translation>[%1] la clave «%2» nunca se lee: los registros se leen de las claves 1 a %3</translation>
    </message>
    <message>
        <source>[%1] %2: bitmap &quot;%3&quot; %4</source>
        <translation>[%1] %2: la imagen «%3» %4</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>registro %1</translation>
    </message>
    <message>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <source>[%1] %2: rectangle %3,%4,%5,%6 lies outside the %7x%8 background</source>
        <translation>[%1] %2: el rectángulo %3,%4,%5,%6 queda fuera del fondo de %7x%8</translation>
    </message>
    <message>
        <source>[%1] %2: name &quot;%3&quot; has leading or trailing spaces and will not match</source>
        <translation>[%1] %2: el nombre «%3» tiene espacios al principio o al final y no coincidirá</translation>
    </message>
    <message>
        <source>[%1] %2: record is %3 characters long; keep records to %4</source>
        <translation>[%1] %2: el registro tiene %3 caracteres; limite los registros a %4</translation>
    </message>
    <message>
        <source>[%1] %2: strip &quot;%3&quot; is %4 pixels wide, not a multiple of 4</source>
        <translation>[%1] %2: la tira «%3» mide %4 píxeles de ancho, no un múltiplo de 4</translation>
    </message>
    <message>
        <source>cannot create a work folder in %1</source>
        <translation>no se puede crear una carpeta de trabajo en %1</translation>
    </message>
    <message>
        <source>%1 gives no window background</source>
        <translation>%1 no da ningún fondo de ventana</translation>
    </message>
    <message>
        <source>no button %1</source>
        <translation>ningún botón %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>%1: not a ZIP archive</source>
        <translation>%1: no es un archivo ZIP</translation>
    </message>
</context>
<context>
    <name>TakeFiles</name>
    <message>
        <source>Recording %1</source>
        <comment>a new take&apos;s file name</comment>
        <translation>Grabación %1</translation>
    </message>
</context>
<context>
    <name>TakeFormats</name>
    <message>
        <source>MP3 File</source>
        <translation>Archivo MP3</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Audio Opus</translation>
    </message>
    <message>
        <source>FLAC audio (lossless)</source>
        <translation>Audio FLAC (sin pérdida)</translation>
    </message>
    <message>
        <source>Ogg Vorbis audio</source>
        <translation>Audio Ogg Vorbis</translation>
    </message>
    <message>
        <source>WAV audio (uncompressed)</source>
        <translation>Audio WAV (sin comprimir)</translation>
    </message>
</context>
</TS>
