<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAccessibleSkinValue</name>
    <message>
        <source>Scroll bar</source>
        <translation>Bildlaufleiste</translation>
    </message>
</context>
<context>
    <name>CApplicationMatch</name>
    <message>
        <source>Application &apos;%1&apos; matches more than one: give more of the name:</source>
        <translation>Anwendung „%1“ passt auf mehrere: Geben Sie mehr vom Namen an:</translation>
    </message>
    <message>
        <source>No application named &apos;%1&apos; is playing; waiting for it</source>
        <translation>Keine Anwendung namens „%1“ spielt gerade; es wird auf sie gewartet</translation>
    </message>
</context>
<context>
    <name>CChapterWriter</name>
    <message>
        <source>Cannot write the marks into &apos;%1&apos;: %2</source>
        <translation>Die Markierungen können nicht in „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The labels were not written: &apos;%1&apos; exists already.</source>
        <translation>Die Textmarken wurden nicht geschrieben: „%1“ existiert bereits.</translation>
    </message>
    <message>
        <source>Cannot write the labels &apos;%1&apos;: %2</source>
        <translation>Die Textmarken „%1“ können nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it has no ID3v2 tag of ours</source>
        <translation>sie hat kein ID3v2-Tag dieses Rekorders</translation>
    </message>
    <message>
        <source>its tag is cut short</source>
        <translation>ihr Tag ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is not a FLAC file</source>
        <translation>sie ist keine FLAC-Datei</translation>
    </message>
    <message>
        <source>its headers are cut short</source>
        <translation>ihr Dateikopf ist abgeschnitten</translation>
    </message>
    <message>
        <source>its comments cannot be read</source>
        <translation>ihre Kommentare lassen sich nicht lesen</translation>
    </message>
    <message>
        <source>it is not an Ogg file</source>
        <translation>sie ist keine Ogg-Datei</translation>
    </message>
    <message>
        <source>it is neither Opus nor Vorbis</source>
        <translation>sie ist weder Opus noch Vorbis</translation>
    </message>
    <message>
        <source>its headers share a page with sound</source>
        <translation>ihr Dateikopf teilt sich eine Seite mit Audiodaten</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
</context>
<context>
    <name>CContainerMender</name>
    <message>
        <source>Cannot read the file</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write the header</source>
        <translation>Der Dateikopf kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot cut off the torn end</source>
        <translation>Das unvollständige Ende kann nicht abgeschnitten werden</translation>
    </message>
    <message>
        <source>Cannot write the file</source>
        <translation>Die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>It is not a WAV file.</source>
        <translation>Das ist keine WAV-Datei.</translation>
    </message>
    <message>
        <source>It has no WAV sound data.</source>
        <translation>Die Datei enthält keine WAV-Audiodaten.</translation>
    </message>
    <message>
        <source>It is not a FLAC file.</source>
        <translation>Das ist keine FLAC-Datei.</translation>
    </message>
    <message>
        <source>Its FLAC header is cut short.</source>
        <translation>Der FLAC-Dateikopf ist unvollständig.</translation>
    </message>
    <message>
        <source>It is not an Ogg file.</source>
        <translation>Das ist keine Ogg-Datei.</translation>
    </message>
    <message>
        <source>This version cannot mend a &apos;%1&apos; take.</source>
        <translation>Diese Version kann eine „%1“-Aufnahme nicht reparieren.</translation>
    </message>
</context>
<context>
    <name>CDeviceChoices</name>
    <message>
        <source>Microphone &apos;%1&apos; is not connected; using &apos;%2&apos;</source>
        <translation>Mikrofon „%1“ ist nicht angeschlossen; „%2“ wird verwendet</translation>
    </message>
    <message>
        <source>Speakers &apos;%1&apos; are not connected; using &apos;%2&apos;</source>
        <translation>Lautsprecher „%1“ sind nicht angeschlossen; „%2“ werden verwendet</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Nur %1</translation>
    </message>
</context>
<context>
    <name>CDeviceSettingsDlg</name>
    <message>
        <source>Sound devices</source>
        <translation>Audiogeräte</translation>
    </message>
    <message>
        <source>Audio Device</source>
        <translation>Audiogerät</translation>
    </message>
    <message>
        <source>&amp;Audio Device</source>
        <translation>&amp;Audiogerät</translation>
    </message>
    <message>
        <source>&amp;Input Pin</source>
        <translation>Ans&amp;chluss</translation>
    </message>
    <message>
        <source>Audio &amp;Mixing With Speaker</source>
        <translation>Lautsprecher &amp;dazumischen</translation>
    </message>
    <message>
        <source>Show &amp;WAVE FORM</source>
        <translation>&amp;Wellenform anzeigen</translation>
    </message>
    <message>
        <source>&amp;Speaker</source>
        <translation>&amp;Lautsprecher</translation>
    </message>
    <message>
        <source>S&amp;kip silence</source>
        <translation>&amp;Stille überspringen</translation>
    </message>
    <message>
        <source>Keep at most 2 seconds of a silence, then wait for sound</source>
        <translation>Von einer Stille höchstens 2 Sekunden behalten, dann auf Ton warten</translation>
    </message>
    <message>
        <source>Ca&amp;ption</source>
        <translation>T&amp;itel</translation>
    </message>
    <message>
        <source>Di&amp;visor</source>
        <translation>&amp;Teiler</translation>
    </message>
    <message>
        <source>Left Channel o&amp;ffset</source>
        <translation>&amp;Versatz linker Kanal</translation>
    </message>
    <message>
        <source>Left channel down</source>
        <translation>Linker Kanal nach unten</translation>
    </message>
    <message>
        <source>&amp;Down Direction</source>
        <translation>&amp;Nach unten</translation>
    </message>
    <message>
        <source>Dow&amp;n Direction</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Right Channel offset</source>
        <translation>Versatz &amp;rechter Kanal</translation>
    </message>
    <message>
        <source>Right channel down</source>
        <translation>Rechter Kanal nach unten</translation>
    </message>
    <message>
        <source>Wave Form Color</source>
        <translation>Farbe der Wellenform</translation>
    </message>
    <message>
        <source>&amp;Background Color</source>
        <translation>&amp;Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Left C&amp;hannel Color</source>
        <translation>Farbe linker &amp;Kanal</translation>
    </message>
    <message>
        <source>Righ&amp;t Channel Color</source>
        <translation>&amp;Farbe rechter Kanal</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>My WaveForm</source>
        <translation>Meine Wellenform</translation>
    </message>
    <message>
        <source>Input &amp;left, speakers right</source>
        <translation>&amp;Eingang links, Lautsprecher rechts</translation>
    </message>
    <message>
        <source>Each source on a channel of its own, in mono, instead of mixed: for transcription and editing</source>
        <translation>Jede Quelle auf einem eigenen Kanal, in Mono, statt gemischt: zum Transkribieren und Schneiden</translation>
    </message>
    <message>
        <source>The speakers whose sound is mixed in, lined up with the input; or &quot;Only&quot; one application playing now, followed as it starts and stops</source>
        <translation>Die Lautsprecher, deren Ton dazugemischt wird, zeitgleich mit dem Eingang; oder „Nur“ eine Anwendung, die gerade wiedergibt, verfolgt, während sie startet und stoppt</translation>
    </message>
    <message>
        <source>R&amp;emove the speakers&apos; echo from the microphone</source>
        <translation>Das Echo der Lautsprecher aus dem &amp;Mikrofon entfernen</translation>
    </message>
    <message>
        <source>For calls on laptop speakers: what the microphone hears of the speakers is taken out, also when they are not mixed in</source>
        <translation>Für Gespräche über Laptop-Lautsprecher: Was das Mikrofon von den Lautsprechern hört, wird entfernt, auch wenn sie nicht dazugemischt werden</translation>
    </message>
    <message>
        <source>Reduce back&amp;ground noise</source>
        <translation>Hinter&amp;grundrauschen verringern</translation>
    </message>
    <message>
        <source>Lowers the input&apos;s steady noise: fans, hum, hiss</source>
        <translation>Verringert das gleichmäßige Rauschen des Eingangs: Lüfter, Brummen, Zischen</translation>
    </message>
</context>
<context>
    <name>CFlacWriter</name>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>CHtmlCtrl</name>
    <message>
        <source>Skin:</source>
        <translation>Skin:</translation>
    </message>
    <message>
        <source>Right-click the window for other colours.</source>
        <translation>Ein Rechtsklick auf das Fenster bietet andere Farben.</translation>
    </message>
    <message>
        <source>The gear picks devices and the waveform.</source>
        <translation>Das Zahnrad wählt Geräte und die Wellenform.</translation>
    </message>
    <message>
        <source>sets the MP3 bitrate.</source>
        <translation>stellt die MP3-Bitrate ein.</translation>
    </message>
</context>
<context>
    <name>CMp3FormatDlg</name>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>MP3 Format</source>
        <translation>MP3-Format</translation>
    </message>
    <message>
        <source>Audio &amp;Bitrate</source>
        <translation>&amp;Audiobitrate</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 takes no bitrate: it is lossless.</source>
        <translation>%1 hat keine Bitrate: Das Format ist verlustfrei.</translation>
    </message>
    <message>
        <source>%1 takes no bitrate: it is uncompressed.</source>
        <translation>%1 hat keine Bitrate: Das Format ist unkomprimiert.</translation>
    </message>
    <message>
        <source>%1 records at %2 kbit/s.</source>
        <translation>%1 nimmt mit %2 kbit/s auf.</translation>
    </message>
    <message>
        <source>%1 records at %2 kbit/s, the nearest it makes.</source>
        <translation>%1 nimmt mit %2 kbit/s auf, der nächstmöglichen Bitrate.</translation>
    </message>
</context>
<context>
    <name>CMp3Mender</name>
    <message>
        <source>Cannot read the file</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>It is not an MP3 take.</source>
        <translation>Das ist keine MP3-Aufnahme.</translation>
    </message>
    <message>
        <source>It does not start with an MP3 take&apos;s length header.</source>
        <translation>Die Datei beginnt nicht mit der Längenangabe einer MP3-Aufnahme.</translation>
    </message>
    <message>
        <source>It holds no MP3 frames.</source>
        <translation>Die Datei enthält keine MP3-Frames.</translation>
    </message>
    <message>
        <source>Cannot cut off the torn end</source>
        <translation>Das unvollständige Ende kann nicht abgeschnitten werden</translation>
    </message>
    <message>
        <source>Cannot write the length header</source>
        <translation>Die Längenangabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write the file</source>
        <translation>Die Datei kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CMp3Writer</name>
    <message>
        <source>The MP3 encoder cannot make %1 kbit/s.</source>
        <translation>Der MP3-Kodierer kann keine %1 kbit/s erzeugen.</translation>
    </message>
    <message>
        <source>The MP3 encoder failed (%1).</source>
        <translation>Fehler im MP3-Kodierer (%1).</translation>
    </message>
</context>
<context>
    <name>COpusWriter</name>
    <message>
        <source>The Opus encoder cannot start: out of memory.</source>
        <translation>Der Opus-Kodierer kann nicht starten: nicht genügend Speicher.</translation>
    </message>
    <message>
        <source>The Opus encoder cannot start: %1</source>
        <translation>Der Opus-Kodierer kann nicht starten: %1</translation>
    </message>
    <message>
        <source>The Opus encoder failed: %1</source>
        <translation>Fehler im Opus-Kodierer: %1</translation>
    </message>
</context>
<context>
    <name>CPulseCaptureControl</name>
    <message>
        <source>Space for about %1 of recording left on the disk of %2</source>
        <translation>Noch Platz für etwa %1 Aufnahme auf dem Datenträger von %2</translation>
    </message>
    <message>
        <source>The capture control has no operation %1.</source>
        <translation>Die Aufnahmesteuerung kennt keine Operation %1.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Output format %1 cannot be recorded: MP3 is format 2.</source>
        <translation>Ausgabeformat %1 kann nicht aufgenommen werden: MP3 ist Format 2.</translation>
    </message>
    <message>
        <source>%1 kbit/s is not an MP3 bitrate. Choose one from 8 to 320 kbit/s.</source>
        <translation>%1 kbit/s ist keine MP3-Bitrate. Wählen Sie eine von 8 bis 320 kbit/s.</translation>
    </message>
    <message>
        <source>Choose a file to record into</source>
        <translation>Wählen Sie eine Datei für die Aufnahme</translation>
    </message>
    <message>
        <source>No sound input is available. Connect a microphone or line input and try again.</source>
        <translation>Kein Audioeingang ist verfügbar. Schließen Sie ein Mikrofon oder einen Line-Eingang an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No sound from %1</source>
        <translation>Kein Ton von %1</translation>
    </message>
    <message>
        <source>Disk full: recording stopped; %1 saved in %2</source>
        <translation>Datenträger voll: Aufnahme gestoppt; %1 gespeichert in %2</translation>
    </message>
    <message>
        <source> The recording was stopped; what was recorded is saved.</source>
        <translation> Die Aufnahme wurde gestoppt; das bisher Aufgenommene ist gespeichert.</translation>
    </message>
    <message>
        <source>My WaveForm</source>
        <translation>Meine Wellenform</translation>
    </message>
    <message>
        <source>This take holds as many marks as it can.</source>
        <translation>Diese Aufnahme hat schon so viele Markierungen, wie sie fassen kann.</translation>
    </message>
    <message>
        <source>Silence skipped (%1)</source>
        <translation>Stille übersprungen (%1)</translation>
    </message>
    <message>
        <source>Input lost</source>
        <translation>Eingang verloren</translation>
    </message>
    <message>
        <source>Input back</source>
        <translation>Eingang wieder da</translation>
    </message>
    <message>
        <source>Speakers went away</source>
        <translation>Lautsprecher verschwunden</translation>
    </message>
</context>
<context>
    <name>CPulseConnection</name>
    <message>
        <source>The sound server is not running. Start PulseAudio or PipeWire (pipewire-pulse) and try again.</source>
        <translation>Der Audioserver läuft nicht. Starten Sie PulseAudio oder PipeWire (pipewire-pulse) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The sound server does not answer. Restart PulseAudio or PipeWire (pipewire-pulse) and try again.</source>
        <translation>Der Audioserver antwortet nicht. Starten Sie PulseAudio oder PipeWire (pipewire-pulse) neu und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>CRecorderCommands</name>
    <message>
        <source>The recorder is closing.</source>
        <translation>Der Rekorder wird beendet.</translation>
    </message>
</context>
<context>
    <name>CRecorderDlg</name>
    <message>
        <source>Take status</source>
        <translation>Aufnahmestatus</translation>
    </message>
    <message>
        <source>Scroll %1</source>
        <translation>%1 blättern</translation>
    </message>
    <message>
        <source>A take is being recorded. Stop it, or keep recording in the tray?</source>
        <translation>Eine Aufnahme läuft. Stoppen oder im Benachrichtigungsfeld weiter aufnehmen?</translation>
    </message>
    <message>
        <source>&amp;Stop the take</source>
        <translation>Aufnahme &amp;stoppen</translation>
    </message>
    <message>
        <source>&amp;Keep recording</source>
        <translation>&amp;Weiter aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;Do not ask again</source>
        <translation>&amp;Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Up Button Pressed</source>
        <translation>Knopf „Hoch“ gedrückt</translation>
    </message>
    <message>
        <source>Down Button Pressed</source>
        <translation>Knopf „Runter“ gedrückt</translation>
    </message>
    <message>
        <source>Edit Button Pressed</source>
        <translation>Knopf „Bearbeiten“ gedrückt</translation>
    </message>
    <message>
        <source>My WaveForm</source>
        <translation>Meine Wellenform</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Cannot open skin &apos;%1&apos;: %2</source>
        <translation>Skin „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Mark this moment of the take (%1)</source>
        <translation>Diesen Moment der Aufnahme markieren (%1)</translation>
    </message>
    <message>
        <source>%1 (marks: %2)</source>
        <translation>%1 (Markierungen: %2)</translation>
    </message>
    <message>
        <source>The take&apos;s state (%1 says it)</source>
        <translation>Zustand der Aufnahme (%1 liest ihn vor)</translation>
    </message>
    <message>
        <source>Skin menu</source>
        <translation>Skin-Menü</translation>
    </message>
    <message>
        <source>Skin menu closed</source>
        <translation>Skin-Menü geschlossen</translation>
    </message>
</context>
<context>
    <name>CRecorderService</name>
    <message>
        <source>The recorder has a dialog open: close it, then try again.</source>
        <translation>Der Rekorder hat einen Dialog offen: Schließen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>A take&apos;s length is above 0 and up to a week.</source>
        <translation>Eine Aufnahme ist länger als 0 und höchstens eine Woche lang.</translation>
    </message>
    <message>
        <source>RecordWith takes &quot;for&quot; (seconds, up to a week) and &quot;skip-silence&quot; (seconds, up to an hour), not &quot;%1&quot; = %2.</source>
        <translation>RecordWith erwartet „for“ (Sekunden, bis zu einer Woche) und „skip-silence“ (Sekunden, bis zu einer Stunde), nicht „%1“ = %2.</translation>
    </message>
    <message>
        <source>the running recorder did not take %1: %2</source>
        <translation>der laufende Rekorder hat „--%1“ nicht angenommen: %2</translation>
    </message>
    <message>
        <source>RecordWith takes &quot;cancel-echo&quot; and &quot;denoise&quot; as true or false, not &quot;%1&quot; = %2.</source>
        <translation>RecordWith erwartet für „cancel-echo“ und „denoise“ true oder false, nicht „%1“ = %2.</translation>
    </message>
</context>
<context>
    <name>CRecordingSession</name>
    <message>
        <source>Cannot record from &apos;%1&apos;. Check the sound input and try again.</source>
        <translation>Von „%1“ kann nicht aufgenommen werden. Prüfen Sie den Audioeingang und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The sound device stopped delivering audio.</source>
        <translation>Das Audiogerät liefert keine Audiodaten mehr.</translation>
    </message>
    <message>
        <source>The sound server went away. Start PulseAudio or PipeWire (pipewire-pulse) again to record.</source>
        <translation>Die Verbindung zum Audioserver ist abgebrochen. Starten Sie PulseAudio oder PipeWire (pipewire-pulse) erneut, um aufzunehmen.</translation>
    </message>
</context>
<context>
    <name>CRecoveredTakes</name>
    <message>
        <source>Mending unfinished takes…</source>
        <translation>Nicht abgeschlossene Aufnahmen werden repariert…</translation>
    </message>
    <message>
        <source>%1 unfinished takes cannot be recovered. %2</source>
        <translation>%1 nicht abgeschlossene Aufnahmen können nicht wiederhergestellt werden. %2</translation>
    </message>
    <message>
        <source>Recovered %1, left unfinished</source>
        <translation>Nicht abgeschlossene Aufnahme %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Recovered %1 takes left unfinished: %2</source>
        <translation>%1 nicht abgeschlossene Aufnahmen wiederhergestellt: %2</translation>
    </message>
</context>
<context>
    <name>CSkinComboBox</name>
    <message>
        <source>Open the list</source>
        <translation>Liste öffnen</translation>
    </message>
</context>
<context>
    <name>CSkinDialog</name>
    <message>
        <source>Skin.ini is not a file</source>
        <translation>Skin.ini ist keine Datei</translation>
    </message>
    <message>
        <source>the package holds no Skin.ini</source>
        <translation>das Paket enthält keine Skin.ini</translation>
    </message>
    <message>
        <source>Skin.ini is UTF-16 text; save it as UTF-8 or Latin-1</source>
        <translation>Skin.ini ist UTF-16-Text; speichern Sie sie als UTF-8 oder Latin-1</translation>
    </message>
    <message>
        <source>Skin.ini names no background bitmap ([Screen] Main=FILE)</source>
        <translation>Skin.ini nennt kein Hintergrundbild ([Screen] Main=DATEI)</translation>
    </message>
    <message>
        <source>the background bitmap &quot;%1&quot; %2</source>
        <translation>das Hintergrundbild „%1“ %2</translation>
    </message>
    <message>
        <source>the see-through colour cuts the background &quot;%1&quot; into more than %2 rectangles</source>
        <translation>die Transparenzfarbe zerteilt den Hintergrund „%1“ in mehr als %2 Rechtecke</translation>
    </message>
    <message>
        <source>the background bitmap &quot;%1&quot; is too large to hold in memory</source>
        <translation>das Hintergrundbild „%1“ ist zu groß für den Speicher</translation>
    </message>
    <message>
        <source>the skin&apos;s pictures and elements hold more than %1 pixels in all; %2 and what follows it are left out</source>
        <translation>die Bilder und Elemente des Skins haben zusammen mehr als %1 Pixel; %2 und alles Folgende werden ausgelassen</translation>
    </message>
    <message>
        <source>[%1] record %2</source>
        <translation>[%1] Eintrag %2</translation>
    </message>
    <message>
        <source>%1: rectangle %2,%3,%4,%5 is out of range (%6 to %7); the element is left out</source>
        <translation>%1: Rechteck %2,%3,%4,%5 liegt außerhalb des Bereichs (%6 bis %7); das Element wird ausgelassen</translation>
    </message>
    <message>
        <source>This skin cannot be shown: %1.
Right-click to choose another skin.</source>
        <translation>Dieser Skin kann nicht angezeigt werden: %1.
Mit einem Rechtsklick wählen Sie einen anderen Skin.</translation>
    </message>
    <message>
        <source>&amp;Change Skin</source>
        <translation>Skin &amp;wechseln</translation>
    </message>
    <message>
        <source>[%1]: font size %2 is larger than %3 points; the default size is used</source>
        <translation>[%1]: Schriftgröße %2 ist größer als %3 Punkt; die Standardgröße wird verwendet</translation>
    </message>
</context>
<context>
    <name>CSkinListBox</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>CSpeakerFollower</name>
    <message>
        <source>Speakers &apos;%1&apos; went away; recording &apos;%2&apos;</source>
        <translation>Lautsprecher „%1“ sind weg; „%2“ wird aufgenommen</translation>
    </message>
    <message>
        <source>Speakers &apos;%1&apos; went away; waiting for them</source>
        <translation>Lautsprecher „%1“ sind weg; es wird auf sie gewartet</translation>
    </message>
    <message>
        <source>Speakers &apos;%1&apos; are back; recording them again</source>
        <translation>Lautsprecher „%1“ sind wieder da; sie werden wieder aufgenommen</translation>
    </message>
</context>
<context>
    <name>CStatusView</name>
    <message>
        <source>Elapsed %1</source>
        <translation>Verstrichen: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Waiting for sound</source>
        <translation>Wartet auf Ton</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, noch %2</translation>
    </message>
    <message>
        <source>%1 of space left</source>
        <translation>Platz für %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours, then minutes</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>IN</source>
        <comment>the input&apos;s meter, at most three letters</comment>
        <translation>EIN</translation>
    </message>
    <message>
        <source>SPK</source>
        <comment>the speakers&apos; meter, at most three letters</comment>
        <translation>LSP</translation>
    </message>
    <message>
        <source>%1, speakers&apos; echo removed</source>
        <translation>%1, Lautsprecherecho entfernt</translation>
    </message>
    <message>
        <source>echo removal on</source>
        <translation>Echounterdrückung aktiv</translation>
    </message>
</context>
<context>
    <name>CTakeFile</name>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is being recorded now. Choose another file.</source>
        <translation>In „%1“ wird gerade aufgenommen. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Nothing was recorded into %1</source>
        <translation>In %1 wurde nichts aufgenommen</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: nothing reads it any more.</source>
        <translation>„%1“ kann nicht geschrieben werden: Niemand liest mehr daraus.</translation>
    </message>
    <message>
        <source>This take is not protected against a crash: cannot write its note in %1 (%2)</source>
        <translation>Diese Aufnahme ist nicht gegen einen Absturz geschützt: Die Notiz dazu kann nicht in %1 geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>The output closed: nothing reads it any more</source>
        <translation>Die Ausgabe wurde geschlossen: Niemand liest sie mehr</translation>
    </message>
</context>
<context>
    <name>CTakeJournal</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it could not be written whole</source>
        <translation>sie konnte nicht vollständig geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CTakeMarks</name>
    <message>
        <source>Marked %1</source>
        <translation>Markierung gesetzt bei %1</translation>
    </message>
    <message>
        <source>Mark %1</source>
        <translation>Markierung %1</translation>
    </message>
    <message>
        <source>Nothing is being recorded: a mark needs a take.</source>
        <translation>Es wird nichts aufgenommen: Eine Markierung braucht eine laufende Aufnahme.</translation>
    </message>
</context>
<context>
    <name>CTakeRecovery</name>
    <message>
        <source>Removed an unreadable note: %1</source>
        <translation>Eine unlesbare Notiz wurde entfernt: %1</translation>
    </message>
    <message>
        <source>this version cannot mend a &apos;%1&apos; take.</source>
        <translation>diese Version kann eine „%1“-Aufnahme nicht reparieren.</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>sie ist nicht mehr da.</translation>
    </message>
    <message>
        <source>Left &apos;%1&apos; for later: it cannot be reached now (%2).</source>
        <translation>„%1“ bleibt für später: Die Datei ist gerade nicht erreichbar (%2).</translation>
    </message>
    <message>
        <source>it is another file now.</source>
        <translation>sie ist jetzt eine andere Datei.</translation>
    </message>
    <message>
        <source>it is not the recording any more.</source>
        <translation>sie ist nicht mehr die Aufnahme.</translation>
    </message>
    <message>
        <source>Cannot recover &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht wiederhergestellt werden: %2</translation>
    </message>
</context>
<context>
    <name>CTaskNotifierDlg</name>
    <message>
        <source>What the skin says</source>
        <translation>Was der Skin sagt</translation>
    </message>
    <message>
        <source>skinrec notification</source>
        <translation>skinrec-Benachrichtigung</translation>
    </message>
</context>
<context>
    <name>CTrayIcon</name>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausieren</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>A&amp;nzeigen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Markieren</translation>
    </message>
</context>
<context>
    <name>CVelorin</name>
    <message>
        <source>The capture control (class %1) is not available in this build.</source>
        <translation>Die Aufnahmesteuerung (Klasse %1) ist in diesem Build nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>CVorbisWriter</name>
    <message>
        <source>The Vorbis encoder cannot start.</source>
        <translation>Der Vorbis-Kodierer kann nicht starten.</translation>
    </message>
    <message>
        <source>The Vorbis encoder cannot start: out of memory.</source>
        <translation>Der Vorbis-Kodierer kann nicht starten: nicht genügend Speicher.</translation>
    </message>
</context>
<context>
    <name>CWaveformView</name>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
</context>
<context>
    <name>CWindowAccessibility</name>
    <message>
        <source>%1, none</source>
        <translation>%1, keine</translation>
    </message>
    <message>
        <source>%1, 1 take</source>
        <translation>%1, 1 Aufnahme</translation>
    </message>
    <message>
        <source>%1, %2 takes</source>
        <translation>%1, %2 Aufnahmen</translation>
    </message>
</context>
<context>
    <name>CZipArchive</name>
    <message>
        <source>cannot write: %1</source>
        <translation>Schreiben fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>cannot open the work folder: %1</source>
        <translation>der Arbeitsordner kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>more than 1000 members and folders</source>
        <translation>mehr als 1000 Dateien und Ordner</translation>
    </message>
    <message>
        <source>cannot create folder for %1: %2</source>
        <translation>Ordner für %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot enter folder for %1: %2</source>
        <translation>Ordner für %1 kann nicht betreten werden: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>kein Archiv ist geöffnet</translation>
    </message>
    <message>
        <source>more than 1000 members</source>
        <translation>mehr als 1000 Dateien</translation>
    </message>
    <message>
        <source>unreadable member name</source>
        <translation>unlesbarer Dateiname im Archiv</translation>
    </message>
    <message>
        <source>member name leaves the folder: %1</source>
        <translation>Dateiname im Archiv verlässt den Ordner: %1</translation>
    </message>
    <message>
        <source>member lies more than 16 folders deep: %1</source>
        <translation>Datei im Archiv liegt mehr als 16 Ordner tief: %1</translation>
    </message>
    <message>
        <source>member is a link or device: %1</source>
        <translation>Datei im Archiv ist eine Verknüpfung oder ein Gerät: %1</translation>
    </message>
    <message>
        <source>cannot read member %1: %2</source>
        <translation>Datei %1 im Archiv kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>damaged member %1: %2</source>
        <translation>beschädigte Datei %1 im Archiv: %2</translation>
    </message>
    <message>
        <source>the package unpacks to more than 64 MiB</source>
        <translation>das Paket ist entpackt größer als 64 MiB</translation>
    </message>
</context>
<context>
    <name>CaptureTool</name>
    <message>
        <source>%1 &apos;%2&apos; matches more than one: give more of the name:
</source>
        <translation>%1 „%2“ passt auf mehrere: Geben Sie mehr vom Namen an:
</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not in the list: give -1 to %3, a name or a part of one:
</source>
        <translation>%1 „%2“ ist nicht in der Liste: Geben Sie -1 bis %3, einen Namen oder einen Teil davon an:
</translation>
    </message>
    <message>
        <source>Records a sound input, mixed with what a speaker plays, to an MP3, Opus, FLAC, Ogg Vorbis or WAV file.
Devices and ports are named by the index, the name or a part of the description that --list prints; -1 (the default) means what the desktop uses now.
Recording ends after --time of audio, or on Ctrl+C (SIGINT), SIGTERM or SIGHUP; the file is then finished. The output may be a pipe (-o /dev/stdout): it then gets no length header.
Exit codes: 0 recorded (or listed); 1 the sound server, a device or the file failed (the file keeps what was recorded); 2 the command line is wrong (an unknown option, an index out of range).</source>
        <translation>Nimmt einen Audioeingang, gemischt mit dem, was ein Lautsprecher wiedergibt, in eine MP3-, Opus-, FLAC-, Ogg-Vorbis- oder WAV-Datei auf.
Geräte und Anschlüsse werden mit dem Index, dem Namen oder einem Teil der Beschreibung angegeben, die --list ausgibt; -1 (der Standard) heißt: was der Desktop gerade verwendet.
Die Aufnahme endet nach der mit --time angegebenen Dauer oder bei Strg+C (SIGINT), SIGTERM oder SIGHUP; die Datei wird dann abgeschlossen. Die Ausgabe darf eine Pipe sein (-o /dev/stdout): Dann erhält sie keine Längenangabe.
Rückgabewerte: 0 aufgenommen (oder aufgelistet); 1 Fehler beim Audioserver, bei einem Gerät oder bei der Datei (die Datei behält, was aufgenommen wurde); 2 die Befehlszeile ist falsch (eine unbekannte Option, ein Index außerhalb des Bereichs).</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Diese Hilfe ausgeben.</translation>
    </message>
    <message>
        <source>Print the speakers, audio devices and input ports, with their indices and names.</source>
        <translation>Die Lautsprecher, Audiogeräte und Anschlüsse mit ihren Indizes und Namen ausgeben.</translation>
    </message>
    <message>
        <source>The file to write (default: &quot;Recording DATE TIME.EXT&quot; here).</source>
        <translation>Die zu schreibende Datei (Standard: „Aufnahme DATUM ZEIT.EXT“ im aktuellen Ordner).</translation>
    </message>
    <message>
        <source>The audio device: its index, its name or a part of its description, as --list prints them.</source>
        <translation>Das Audiogerät: sein Index, sein Name oder ein Teil seiner Beschreibung, wie --list sie ausgibt.</translation>
    </message>
    <message>
        <source>The audio device&apos;s input port, the same way.</source>
        <translation>Der Anschluss des Audiogeräts, ebenso angegeben.</translation>
    </message>
    <message>
        <source>Record the input alone, without the speaker.</source>
        <translation>Nur den Eingang aufnehmen, ohne den Lautsprecher.</translation>
    </message>
    <message>
        <source>mp3, opus, flac, ogg (Vorbis) or wav (default: the output file&apos;s extension, else mp3).</source>
        <translation>mp3, opus, flac, ogg (Vorbis) oder wav (Standard: die Endung der Ausgabedatei, sonst mp3).</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s (default 128): for MP3 one of 8 to 320; Opus makes 12 to 512, Vorbis 64 to 500 (nearer ones are moved in); FLAC and WAV ignore it.</source>
        <translation>Bitrate in kbit/s (Standard: 128): für MP3 eine von 8 bis 320; Opus kann 12 bis 512, Vorbis 64 bis 500 (Werte außerhalb werden auf die Grenze gesetzt); FLAC und WAV ignorieren sie.</translation>
    </message>
    <message>
        <source>Print the version and the licence.</source>
        <translation>Version und Lizenz ausgeben.</translation>
    </message>
    <message>
        <source>Finish every take of this user that a crash or a kill left unfinished, print &quot;Recovered FILE (m:ss)&quot; for each, and exit.</source>
        <translation>Jede Aufnahme dieses Benutzers abschließen, die nach einem Absturz oder erzwungenen Beenden nicht abgeschlossen ist, für jede „Recovered DATEI (m:ss)“ ausgeben und dann beenden.</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <translation>%1 (siehe --help)</translation>
    </message>
    <message>
        <source>Usage: skinrec-capture [options]</source>
        <translation>Aufruf: skinrec-capture [Optionen]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (see --help)</source>
        <translation>unerwartetes Argument „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>--format takes mp3, opus, flac, ogg or wav, not &apos;%1&apos;</source>
        <translation>--format erwartet mp3, opus, flac, ogg oder wav, nicht „%1“</translation>
    </message>
    <message>
        <source>--bitrate takes an MP3 bitrate from 8 to 320 kbit/s, not &apos;%1&apos;</source>
        <translation>--bitrate erwartet eine MP3-Bitrate von 8 bis 320 kbit/s, nicht „%1“</translation>
    </message>
    <message>
        <source>--bitrate takes kbit/s above 0, not &apos;%1&apos;</source>
        <translation>--bitrate erwartet einen Wert in kbit/s über 0, nicht „%1“</translation>
    </message>
    <message>
        <source>--time takes a length above 0 and up to a week (90, 90s, 1m30s, 1h, 1:30 or 1:30:00), not &apos;%1&apos;</source>
        <translation>--time erwartet eine Länge über 0 und bis zu einer Woche (90, 90s, 1m30s, 1h, 1:30 oder 1:30:00), nicht „%1“</translation>
    </message>
    <message>
        <source>--skip-silence takes seconds above 0 and up to an hour, not &apos;%1&apos;</source>
        <translation>--skip-silence erwartet Sekunden über 0 und bis zu einer Stunde, nicht „%1“</translation>
    </message>
    <message>
        <source>no sound from %1 for 5 s</source>
        <translation>seit 5 s kein Ton von %1</translation>
    </message>
    <message>
        <source>recording to %1</source>
        <translation>Aufnahme in %1</translation>
    </message>
    <message>
        <source>speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>audio device</source>
        <translation>Audiogerät</translation>
    </message>
    <message>
        <source>input port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>%1 records at %2 kbit/s (asked: %3)</source>
        <translation>%1 nimmt mit %2 kbit/s auf (angefordert: %3)</translation>
    </message>
    <message>
        <source>the sound input stopped delivering audio</source>
        <translation>der Audioeingang liefert keine Audiodaten mehr</translation>
    </message>
    <message>
        <source>Put the input on the left channel and the speaker on the right, each mixed down to mono, instead of mixing them (for transcription and editing).</source>
        <translation>Den Eingang auf den linken Kanal und den Lautsprecher auf den rechten legen, jeweils zu Mono gemischt, statt sie zu mischen (zum Transkribieren und Schneiden).</translation>
    </message>
    <message>
        <source>--app and --no-mix exclude each other</source>
        <translation>--app und --no-mix schließen einander aus</translation>
    </message>
    <message>
        <source>--app takes a part of an application&apos;s name</source>
        <translation>--app erwartet einen Teil des Namens einer Anwendung</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>GERÄT</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>ANSCHLUSS</translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation>LAUTSPRECHER</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>KBPS</source>
        <translation>KBIT/S</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DAUER</translation>
    </message>
    <message>
        <source>Replace the output file if it exists (never one that another take is recording).</source>
        <translation>Die Ausgabedatei ersetzen, wenn es sie schon gibt (nie eine, in die gerade eine andere Aufnahme schreibt).</translation>
    </message>
    <message>
        <source>%1 exists; use --overwrite to replace it</source>
        <translation>%1 existiert bereits; --overwrite ersetzt die Datei</translation>
    </message>
    <message>
        <source>How long to record, up to a week: 90, 90s, 1m30s, 1h, 1:30 or 1:30:00; every part after the first is below 60, so 1m90s and 1:90 are refused (default: until stopped).</source>
        <translation>Wie lange aufgenommen wird, bis zu einer Woche: 90, 90s, 1m30s, 1h, 1:30 oder 1:30:00; jeder Teil nach dem ersten liegt unter 60, daher werden 1m90s und 1:90 abgelehnt (Standard: bis zum Stoppen).</translation>
    </message>
    <message>
        <source>Keep at most %1 (default 2 s; the forms of --time, up to an hour) of a silence (input and speaker below -50 dBFS), then write nothing until sound comes back, and begin again with the half second before it. --time counts what is written.</source>
        <translation>Von einer Stille (Eingang und Lautsprecher unter -50 dBFS) höchstens %1 (Standard: 2 s; die Formen von --time, bis zu einer Stunde) behalten, dann nichts schreiben, bis wieder Ton kommt, und mit der halben Sekunde davor wieder beginnen. --time zählt, was geschrieben wird.</translation>
    </message>
    <message>
        <source>The speaker whose sound is mixed in, the same way. When it goes away during a take, the desktop&apos;s default speaker stands in until it is back.</source>
        <translation>Der Lautsprecher, dessen Ton dazugemischt wird, ebenso. Verschwindet er während einer Aufnahme, springt der Standardlautsprecher des Desktops ein, bis er wieder da ist.</translation>
    </message>
    <message>
        <source>Instead of everything the speaker plays, mix in only what one application plays: a part of its name or program, as --list prints them, in any case; a name that fits several applications is refused, unless it is one&apos;s whole name. Its streams are followed as they come and go; while it plays nothing (or has not started yet), its part is silent.</source>
        <translation>Statt allem, was der Lautsprecher wiedergibt, nur mischen, was eine Anwendung wiedergibt: ein Teil ihres Namens oder Programms, wie --list sie ausgibt, in beliebiger Schreibung; ein Name, der auf mehrere Anwendungen passt, wird abgelehnt, außer er ist der ganze Name einer davon. Ihre Streams werden verfolgt, wie sie kommen und gehen; solange sie nichts wiedergibt (oder noch nicht begonnen hat), ist ihr Teil still.</translation>
    </message>
    <message>
        <source>Each line that comes on standard input while recording marks that moment of the take, with the line as the mark&apos;s name (an empty line: &quot;Mark N&quot;); a script that started the recorder with its input on a descriptor of its own writes, for example, echo Question 3 &gt;&amp;3. The marks go into the file as chapters when it is finished (and after a crash, with --recover).</source>
        <translation>Jede Zeile, die beim Aufnehmen auf der Standardeingabe ankommt, markiert diesen Moment der Aufnahme, mit der Zeile als Name der Markierung (eine leere Zeile: „Markierung N“); ein Skript, das den Rekorder mit seiner Eingabe auf einem eigenen Deskriptor gestartet hat, schreibt zum Beispiel echo Frage 3 &gt;&amp;3. Die Markierungen kommen als Kapitel in die Datei, wenn sie abgeschlossen wird (und nach einem Absturz mit --recover).</translation>
    </message>
    <message>
        <source>Also write the take&apos;s marks beside it as an Audacity label file, FILE.txt.</source>
        <translation>Die Markierungen der Aufnahme zusätzlich als Audacity-Textmarkendatei DATEI.txt daneben schreiben.</translation>
    </message>
    <message>
        <source>Mark the take where something happened: the input lost and back, the speaker gone, a silence skipped.</source>
        <translation>Die Aufnahme dort markieren, wo etwas passiert ist: Eingang verloren und wieder da, Lautsprecher verschwunden, Stille übersprungen.</translation>
    </message>
    <message>
        <source>Remove the speaker&apos;s echo from the input (a microphone that hears the speaker), with the speaker&apos;s own sound as the reference; the speaker is read for it also with --no-mix. The input is then recorded in mono. While the speaker plays nothing, the input is kept as it is.</source>
        <translation>Das Echo des Lautsprechers aus dem Eingang entfernen (ein Mikrofon, das den Lautsprecher hört), mit dem eigenen Ton des Lautsprechers als Bezug; der Lautsprecher wird dafür auch mit --no-mix gelesen. Der Eingang wird dann in Mono aufgenommen. Solange der Lautsprecher nichts wiedergibt, bleibt der Eingang, wie er ist.</translation>
    </message>
    <message>
        <source>Reduce the input&apos;s steady background noise (fans, hum, hiss).</source>
        <translation>Das gleichmäßige Hintergrundrauschen des Eingangs verringern (Lüfter, Brummen, Zischen).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--for takes a length above 0 and up to a week (90, 90s, 1m30s, 1h, 1:30 or 1:30:00), not &apos;%1&apos;</source>
        <translation>--for erwartet eine Länge über 0 und bis zu einer Woche (90, 90s, 1m30s, 1h, 1:30 oder 1:30:00), nicht „%1“</translation>
    </message>
    <message>
        <source>--skip-silence takes seconds above 0 and up to an hour, not &apos;%1&apos;</source>
        <translation>--skip-silence erwartet Sekunden über 0 und bis zu einer Stunde, nicht „%1“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 goes with --record</source>
        <translation>%1 gehört zu --record</translation>
    </message>
    <message>
        <source>no session bus is reachable, so no recorder can be told to %1</source>
        <translation>kein Sitzungsbus ist erreichbar, daher kann kein Rekorder den Befehl „--%1“ erhalten</translation>
    </message>
    <message>
        <source>no recorder is running</source>
        <translation>kein Rekorder läuft</translation>
    </message>
    <message>
        <source>DURATION</source>
        <extracomment>The value of --for and --skip-silence, as --help names it</extracomment>
        <translation>DAUER</translation>
    </message>
    <message>
        <source>records a new take into the default folder, without a dialog (or resumes a paused one)</source>
        <translation>nimmt ohne Dialog eine neue Aufnahme im Standardordner auf (oder setzt eine pausierte fort)</translation>
    </message>
    <message>
        <source>pauses the running take</source>
        <translation>pausiert die laufende Aufnahme</translation>
    </message>
    <message>
        <source>stops it, finishing its file</source>
        <translation>stoppt sie und schließt ihre Datei ab</translation>
    </message>
    <message>
        <source>records when stopped, stops otherwise</source>
        <translation>nimmt auf, wenn gestoppt, und stoppt sonst</translation>
    </message>
    <message>
        <source>prints this help</source>
        <translation>gibt diese Hilfe aus</translation>
    </message>
    <message>
        <source>prints the version and the licence</source>
        <translation>gibt die Version und die Lizenz aus</translation>
    </message>
    <message>
        <source>Without an option, starts the recorder (or brings the running one to the front).</source>
        <translation>Ohne Option startet der Rekorder (oder der laufende kommt nach vorn).</translation>
    </message>
    <message>
        <source>The commands act on the recorder of this session (starting it for --record and --toggle) and exit once it has answered: 0 done; 1 when it could not (the reason is printed; a dialog of its window is open, say), when no recorder runs (--pause, --stop) or no session bus is reachable; 2 when the command line is wrong.</source>
        <translation>Die Befehle wirken auf den Rekorder dieser Sitzung (für --record und --toggle wird er gestartet) und enden, sobald er geantwortet hat: 0 erledigt; 1 wenn er es nicht konnte (der Grund wird ausgegeben; etwa wenn ein Dialog seines Fensters offen ist), wenn kein Rekorder läuft (--pause, --stop) oder kein Sitzungsbus erreichbar ist; 2 wenn die Befehlszeile falsch ist.</translation>
    </message>
    <message>
        <source>with --record: a take of that length, up to a week, which stops by itself (90, 90s, 1m30s, 1h, 1:30 or 1:30:00: every part after the first is below 60, so 1m90s and 1:90 are refused); with --skip-silence it counts what is written</source>
        <translation>mit --record: eine Aufnahme dieser Länge, bis zu einer Woche, die von selbst stoppt (90, 90s, 1m30s, 1h, 1:30 oder 1:30:00: jeder Teil nach dem ersten liegt unter 60, daher werden 1m90s und 1:90 abgelehnt); mit --skip-silence zählt nur, was geschrieben wird</translation>
    </message>
    <message>
        <source>with --record: a silence keeps at most %1 (default 2 s, the forms of --for, up to an hour) of itself, then the take waits for sound and begins again with the half second before it</source>
        <translation>mit --record: Von einer Stille bleiben höchstens %1 (Standard: 2 s, die Formen von --for, bis zu einer Stunde), dann wartet die Aufnahme auf Ton und beginnt wieder mit der halben Sekunde davor</translation>
    </message>
    <message>
        <source>Usage: skinrec [--record [--for %1] [--skip-silence[=%1]] | --pause | --stop | --toggle]</source>
        <translation>Aufruf: skinrec [--record [--for %1] [--skip-silence[=%1]] | --pause | --stop | --toggle]</translation>
    </message>
    <message>
        <source>marks this moment of the running take, as a chapter named %1 (default &quot;Mark N&quot;)</source>
        <translation>markiert diesen Moment der laufenden Aufnahme als Kapitel namens %1 (Standard: „Markierung N“)</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>no recorder is running, so there is no take to mark</source>
        <translation>es läuft kein Rekorder, also gibt es keine Aufnahme zum Markieren</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
</context>
<context>
    <name>SkinAccessibility</name>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the notification</source>
        <translation>Benachrichtigung schließen</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Takes</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Floating waveform, left edge</source>
        <translation>Schwebende Wellenform, linker Rand</translation>
    </message>
    <message>
        <source>Floating waveform, top edge</source>
        <translation>Schwebende Wellenform, oberer Rand</translation>
    </message>
    <message>
        <source>Floating waveform, width</source>
        <translation>Schwebende Wellenform, Breite</translation>
    </message>
    <message>
        <source>Floating waveform, height</source>
        <translation>Schwebende Wellenform, Höhe</translation>
    </message>
</context>
<context>
    <name>SkinAccessibleName</name>
    <message>
        <source>Unnamed element</source>
        <translation>Unbenanntes Element</translation>
    </message>
</context>
<context>
    <name>SkinImage</name>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>is %1x%2 pixels; at most %3 per side</source>
        <translation>ist %1x%2 Pixel groß; höchstens %3 je Seite</translation>
    </message>
    <message>
        <source>is cut short: its pixels run past the end of the file</source>
        <translation>ist unvollständig: Seine Pixel reichen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>kann nicht dekodiert werden: %1</translation>
    </message>
    <message>
        <source>is too large to hold in memory</source>
        <translation>ist zu groß für den Speicher</translation>
    </message>
</context>
<context>
    <name>SkinLocations</name>
    <message>
        <source>%1 is in none of these folders:
%2</source>
        <translation>%1 liegt in keinem dieser Ordner:
%2</translation>
    </message>
</context>
<context>
    <name>SkinPackage</name>
    <message>
        <source>The central directory was not found. If you&apos;re opening a multi-disk archive, make sure you have inserted the last disk. Retry?</source>
        <translation>Das zentrale Verzeichnis wurde nicht gefunden. Wenn Sie ein mehrteiliges Archiv öffnen, legen Sie den letzten Datenträger ein. Erneut versuchen?</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Extract failed</source>
        <translation>Entpacken fehlgeschlagen</translation>
    </message>
    <message>
        <source>it is not a valid ZIP archive (%1)</source>
        <translation>das Paket ist kein gültiges ZIP-Archiv (%1)</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>das Paket kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>it cannot be unpacked (%1)</source>
        <translation>das Paket kann nicht entpackt werden (%1)</translation>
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
        <translation>Aufruf:
  skinrec-skin check PAKET
      Entpackt das Skin-Paket und lädt es, wie das Fenster von skinrec es tut, und gibt dann jeden
      gelesenen Eintrag aus, ein JSON-Objekt je Zeile: section, index (Stelle in der Liste seiner
      Art, oder null), name, rect [links, oben, rechts, unten] und die übrigen Felder des Eintrags;
      Dateien als {&quot;file&quot;: NAME, &quot;found&quot;: true|false} (found: das Bild lädt so, wie das Fenster
      es lädt), Farben als &quot;#RRGGBB&quot; oder null.
      Warnungen und Fehler gehen auf die Standardfehlerausgabe. Rückgabewert: 0 sauber, 1 mit
      Warnungen, 2 wenn das Paket nicht geöffnet oder entpackt werden konnte oder dem Fenster
      keinen brauchbaren Hintergrund gibt.
  skinrec-skin ini DATEI ABSCHNITT SCHLÜSSEL
      Gibt den Wert aus, den skinrec für diesen Schlüssel liest (leer, wenn er fehlt).
  skinrec-skin ini DATEI ABSCHNITT
      Gibt die Schlüsselnamen des Abschnitts in Dateireihenfolge aus, einen je Zeile.
  skinrec-skin preview PAKET AUSGABE.png [--scale N] [--hover NAME] [--down NAME]
      Zeichnet das Skin-Fenster in ein PNG, wie skinrec es zeichnet, die Pixel der Transparenzfarbe
      durchsichtig, mit dem ganzzahligen Faktor N (Standard: 1); --hover hebt den genannten Knopf
      hervor, --down zeigt ihn gedrückt. Rückgabewert: 0 geschrieben, 1 wenn das Paket kein
      Fenster ergibt oder das Bild nicht geschrieben werden kann, 2 wenn die Befehlszeile falsch ist.
  skinrec-skin --help
</translation>
    </message>
    <message>
        <source>[%1] has %2 keys; only records 1 to %3 are read</source>
        <translation>[%1] hat %2 Schlüssel; nur die Einträge 1 bis %3 werden gelesen</translation>
    </message>
    <message>
        <source>[%1] key &quot;%2&quot; is never read: records are read from keys 1 to %3</source>
        <translation>[%1] Schlüssel „%2“ wird nie gelesen: Einträge werden aus den Schlüsseln 1 bis %3 gelesen</translation>
    </message>
    <message>
        <source>[%1] %2: bitmap &quot;%3&quot; %4</source>
        <translation>[%1] %2: Bild „%3“ %4</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>[%1] %2: rectangle %3,%4,%5,%6 lies outside the %7x%8 background</source>
        <translation>[%1] %2: Rechteck %3,%4,%5,%6 liegt außerhalb des Hintergrunds von %7x%8</translation>
    </message>
    <message>
        <source>[%1] %2: name &quot;%3&quot; has leading or trailing spaces and will not match</source>
        <translation>[%1] %2: Name „%3“ hat Leerzeichen am Anfang oder Ende und passt deshalb nie</translation>
    </message>
    <message>
        <source>[%1] %2: record is %3 characters long; keep records to %4</source>
        <translation>[%1] %2: Eintrag ist %3 Zeichen lang; Einträge sollten höchstens %4 Zeichen lang sein</translation>
    </message>
    <message>
        <source>[%1] %2: strip &quot;%3&quot; is %4 pixels wide, not a multiple of 4</source>
        <translation>[%1] %2: Streifen „%3“ ist %4 Pixel breit, kein Vielfaches von 4</translation>
    </message>
    <message>
        <source>cannot create a work folder in %1</source>
        <translation>in %1 kann kein Arbeitsordner angelegt werden</translation>
    </message>
    <message>
        <source>%1 gives no window background</source>
        <translation>%1 ergibt keinen Fensterhintergrund</translation>
    </message>
    <message>
        <source>no button %1</source>
        <translation>kein Knopf %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1: not a ZIP archive</source>
        <translation>%1: kein ZIP-Archiv</translation>
    </message>
</context>
<context>
    <name>TakeFiles</name>
    <message>
        <source>Recording %1</source>
        <comment>a new take&apos;s file name</comment>
        <translation>Aufnahme %1</translation>
    </message>
</context>
<context>
    <name>TakeFormats</name>
    <message>
        <source>MP3 File</source>
        <translation>MP3-Datei</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Opus-Audio</translation>
    </message>
    <message>
        <source>FLAC audio (lossless)</source>
        <translation>FLAC-Audio (verlustfrei)</translation>
    </message>
    <message>
        <source>Ogg Vorbis audio</source>
        <translation>Ogg-Vorbis-Audio</translation>
    </message>
    <message>
        <source>WAV audio (uncompressed)</source>
        <translation>WAV-Audio (unkomprimiert)</translation>
    </message>
</context>
</TS>
