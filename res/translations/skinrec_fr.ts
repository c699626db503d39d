<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CAccessibleSkinValue</name>
    <message>
        <source>Scroll bar</source>
        <translation>Barre de défilement</translation>
    </message>
</context>
<context>
    <name>CApplicationMatch</name>
    <message>
        <source>Application &apos;%1&apos; matches more than one: give more of the name:</source>
        <translation>L&apos;application «&#xa0;%1&#xa0;» correspond à plusieurs&#xa0;: donnez davantage du nom&#xa0;:</translation>
    </message>
    <message>
        <source>No application named &apos;%1&apos; is playing; waiting for it</source>
        <translation>Aucune application nommée «&#xa0;%1&#xa0;» ne joue&#x202f;; en attente de celle-ci</translation>
    </message>
</context>
<context>
    <name>CChapterWriter</name>
    <message>
        <source>Cannot write the marks into &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire les repères dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The labels were not written: &apos;%1&apos; exists already.</source>
        <translation>Les étiquettes n&apos;ont pas été écrites&#xa0;: «&#xa0;%1&#xa0;» existe déjà.</translation>
    </message>
    <message>
        <source>Cannot write the labels &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire les étiquettes «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>it has no ID3v2 tag of ours</source>
        <translation>il n&apos;a pas de balise ID3v2 écrite par l&apos;enregistreur</translation>
    </message>
    <message>
        <source>its tag is cut short</source>
        <translation>sa balise est tronquée</translation>
    </message>
    <message>
        <source>it is not a FLAC file</source>
        <translation>ce n&apos;est pas un fichier FLAC</translation>
    </message>
    <message>
        <source>its headers are cut short</source>
        <translation>ses en-têtes sont tronqués</translation>
    </message>
    <message>
        <source>its comments cannot be read</source>
        <translation>ses commentaires sont illisibles</translation>
    </message>
    <message>
        <source>it is not an Ogg file</source>
        <translation>ce n&apos;est pas un fichier Ogg</translation>
    </message>
    <message>
        <source>it is neither Opus nor Vorbis</source>
        <translation>ce n&apos;est ni de l&apos;Opus ni du Vorbis</translation>
    </message>
    <message>
        <source>its headers share a page with sound</source>
        <translation>ses en-têtes partagent une page avec les données audio</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
</context>
<context>
    <name>CContainerMender</name>
    <message>
        <source>Cannot read the file</source>
        <translation>impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Cannot write the header</source>
        <translation>impossible d&apos;écrire l&apos;en-tête</translation>
    </message>
    <message>
        <source>Cannot cut off the torn end</source>
        <translation>impossible de couper la fin incomplète</translation>
    </message>
    <message>
        <source>Cannot write the file</source>
        <translation>impossible d&apos;écrire le fichier</translation>
    </message>
    <message>
        <source>It is not a WAV file.</source>
        <translation>ce n&apos;est pas un fichier WAV.</translation>
    </message>
    <message>
        <source>It has no WAV sound data.</source>
        <translation>le fichier ne contient aucune donnée audio WAV.</translation>
    </message>
    <message>
        <source>It is not a FLAC file.</source>
        <translation>ce n&apos;est pas un fichier FLAC.</translation>
    </message>
    <message>
        <source>Its FLAC header is cut short.</source>
        <translation>son en-tête FLAC est incomplet.</translation>
    </message>
    <message>
        <source>It is not an Ogg file.</source>
        <translation>ce n&apos;est pas un fichier Ogg.</translation>
    </message>
    <message>
        <source>This version cannot mend a &apos;%1&apos; take.</source>
        <translation>cette version ne sait pas réparer un enregistrement «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>CDeviceChoices</name>
    <message>
        <source>Microphone &apos;%1&apos; is not connected; using &apos;%2&apos;</source>
        <translation>Le microphone «&#xa0;%1&#xa0;» n&apos;est pas branché&#x202f;; «&#xa0;%2&#xa0;» est utilisé</translation>
    </message>
    <message>
        <source>Speakers &apos;%1&apos; are not connected; using &apos;%2&apos;</source>
        <translation>Les haut-parleurs «&#xa0;%1&#xa0;» ne sont pas branchés&#x202f;; «&#xa0;%2&#xa0;» sont utilisés</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Seulement %1</translation>
    </message>
</context>
<context>
    <name>CDeviceSettingsDlg</name>
    <message>
        <source>Sound devices</source>
        <translation>Périphériques audio</translation>
    </message>
    <message>
        <source>Audio Device</source>
        <translation>Périphérique audio</translation>
    </message>
    <message>
        <source>&amp;Audio Device</source>
        <translation>Périphéri&amp;que audio</translation>
    </message>
    <message>
        <source>&amp;Input Pin</source>
        <translation>&amp;Port d&apos;entrée</translation>
    </message>
    <message>
        <source>Audio &amp;Mixing With Speaker</source>
        <translation>&amp;Mixer avec les haut-parleurs</translation>
    </message>
    <message>
        <source>Show &amp;WAVE FORM</source>
        <translation>&amp;Afficher la forme d&apos;onde</translation>
    </message>
    <message>
        <source>&amp;Speaker</source>
        <translation>&amp;Haut-parleurs</translation>
    </message>
    <message>
        <source>S&amp;kip silence</source>
        <translation>Sauter &amp;les silences</translation>
    </message>
    <message>
        <source>Keep at most 2 seconds of a silence, then wait for sound</source>
        <translation>Ne garder d&apos;un silence que 2 secondes au plus, puis attendre le retour du son</translation>
    </message>
    <message>
        <source>Ca&amp;ption</source>
        <translation>&amp;Titre</translation>
    </message>
    <message>
        <source>Di&amp;visor</source>
        <translation>D&amp;iviseur</translation>
    </message>
    <message>
        <source>Left Channel o&amp;ffset</source>
        <translation>Décalage du canal &amp;gauche</translation>
    </message>
    <message>
        <source>Left channel down</source>
        <translation>Canal gauche vers le bas</translation>
    </message>
    <message>
        <source>&amp;Down Direction</source>
        <translation>&amp;Vers le bas</translation>
    </message>
    <message>
        <source>Dow&amp;n Direction</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Right Channel offset</source>
        <translation>&amp;Décalage du canal droit</translation>
    </message>
    <message>
        <source>Right channel down</source>
        <translation>Canal droit vers le bas</translation>
    </message>
    <message>
        <source>Wave Form Color</source>
        <translation>Couleur de la forme d&apos;onde</translation>
    </message>
    <message>
        <source>&amp;Background Color</source>
        <translation>Couleur de &amp;fond</translation>
    </message>
    <message>
        <source>Left C&amp;hannel Color</source>
        <translation>&amp;Couleur du canal gauche</translation>
    </message>
    <message>
        <source>Righ&amp;t Channel Color</source>
        <translation>Co&amp;uleur du canal droit</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>My WaveForm</source>
        <translation>Ma forme d&apos;onde</translation>
    </message>
    <message>
        <source>Input &amp;left, speakers right</source>
        <translation>&amp;Entrée à gauche, haut-parleurs à droite</translation>
    </message>
    <message>
        <source>Each source on a channel of its own, in mono, instead of mixed: for transcription and editing</source>
        <translation>Chaque source sur son propre canal, en mono, au lieu d&apos;un mixage&#xa0;: pour la transcription et le montage</translation>
    </message>
    <message>
        <source>The speakers whose sound is mixed in, lined up with the input; or &quot;Only&quot; one application playing now, followed as it starts and stops</source>
        <translation>Les haut-parleurs dont le son est mixé, synchronisé avec l&apos;entrée&#x202f;; ou «&#xa0;Seulement&#xa0;» une application en cours de lecture, suivie quand elle démarre et s&apos;arrête</translation>
    </message>
    <message>
        <source>R&amp;emove the speakers&apos; echo from the microphone</source>
        <translation>&amp;Supprimer du micro l&apos;écho des haut-parleurs</translation>
    </message>
    <message>
        <source>For calls on laptop speakers: what the microphone hears of the speakers is taken out, also when they are not mixed in</source>
        <translation>Pour les appels sur les haut-parleurs d&apos;un ordinateur portable&#xa0;: ce que le micro entend des haut-parleurs est supprimé, même s&apos;ils ne sont pas mixés</translation>
    </message>
    <message>
        <source>Reduce back&amp;ground noise</source>
        <translation>&amp;Réduire le bruit de fond</translation>
    </message>
    <message>
        <source>Lowers the input&apos;s steady noise: fans, hum, hiss</source>
        <translation>Réduit le bruit constant de l&apos;entrée&#xa0;: ventilateurs, ronflement, souffle</translation>
    </message>
</context>
<context>
    <name>CFlacWriter</name>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CHtmlCtrl</name>
    <message>
        <source>Skin:</source>
        <translation>Habillage&#xa0;:</translation>
    </message>
    <message>
        <source>Right-click the window for other colours.</source>
        <translation>Faites un clic droit sur la fenêtre pour d&apos;autres couleurs.</translation>
    </message>
    <message>
        <source>The gear picks devices and the waveform.</source>
        <translation>L&apos;engrenage choisit les périphériques et la forme d&apos;onde.</translation>
    </message>
    <message>
        <source>sets the MP3 bitrate.</source>
        <translation>règle le débit MP3.</translation>
    </message>
</context>
<context>
    <name>CMp3FormatDlg</name>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>MP3 Format</source>
        <translation>Format MP3</translation>
    </message>
    <message>
        <source>Audio &amp;Bitrate</source>
        <translation>&amp;Débit audio</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 takes no bitrate: it is lossless.</source>
        <translation>%1 n&apos;a pas de débit&#xa0;: c&apos;est un format sans perte.</translation>
    </message>
    <message>
        <source>%1 takes no bitrate: it is uncompressed.</source>
        <translation>%1 n&apos;a pas de débit&#xa0;: c&apos;est un format non compressé.</translation>
    </message>
    <message>
        <source>%1 records at %2 kbit/s.</source>
        <translation>%1 enregistre à %2 kbit/s.</translation>
    </message>
    <message>
        <source>%1 records at %2 kbit/s, the nearest it makes.</source>
        <translation>%1 enregistre à %2 kbit/s, le débit le plus proche possible.</translation>
    </message>
</context>
<context>
    <name>CMp3Mender</name>
    <message>
        <source>Cannot read the file</source>
        <translation>impossible de lire le fichier</translation>
    </message>
    <message>
        <source>It is not an MP3 take.</source>
        <translation>ce n&apos;est pas un enregistrement MP3.</translation>
    </message>
    <message>
        <source>It does not start with an MP3 take&apos;s length header.</source>
        <translation>le fichier ne commence pas par l&apos;en-tête de durée d&apos;un enregistrement MP3.</translation>
    </message>
    <message>
        <source>It holds no MP3 frames.</source>
        <translation>le fichier ne contient aucune trame MP3.</translation>
    </message>
    <message>
        <source>Cannot cut off the torn end</source>
        <translation>impossible de couper la fin incomplète</translation>
    </message>
    <message>
        <source>Cannot write the length header</source>
        <translation>impossible d&apos;écrire l&apos;en-tête de durée</translation>
    </message>
    <message>
        <source>Cannot write the file</source>
        <translation>impossible d&apos;écrire le fichier</translation>
    </message>
</context>
<context>
    <name>CMp3Writer</name>
    <message>
        <source>The MP3 encoder cannot make %1 kbit/s.</source>
        <translation>L&apos;encodeur MP3 ne peut pas produire %1 kbit/s.</translation>
    </message>
    <message>
        <source>The MP3 encoder failed (%1).</source>
        <translation>L&apos;encodeur MP3 a échoué (%1).</translation>
    </message>
</context>
<context>
    <name>COpusWriter</name>
    <message>
        <source>The Opus encoder cannot start: out of memory.</source>
        <translation>L&apos;encodeur Opus ne peut pas démarrer&#xa0;: mémoire insuffisante.</translation>
    </message>
    <message>
        <source>The Opus encoder cannot start: %1</source>
        <translation>L&apos;encodeur Opus ne peut pas démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Opus encoder failed: %1</source>
        <translation>L&apos;encodeur Opus a échoué&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CPulseCaptureControl</name>
    <message>
        <source>Space for about %1 of recording left on the disk of %2</source>
        <translation>Il reste de la place pour environ %1 d&apos;enregistrement sur le disque de %2</translation>
    </message>
    <message>
        <source>The capture control has no operation %1.</source>
        <translation>Le contrôle d&apos;enregistrement n&apos;a pas d&apos;opération %1.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Output format %1 cannot be recorded: MP3 is format 2.</source>
        <translation>Le format de sortie %1 ne peut pas être enregistré&#xa0;: MP3 est le format 2.</translation>
    </message>
    <message>
        <source>%1 kbit/s is not an MP3 bitrate. Choose one from 8 to 320 kbit/s.</source>
        <translation>%1 kbit/s n&apos;est pas un débit MP3. Choisissez-en un de 8 à 320 kbit/s.</translation>
    </message>
    <message>
        <source>Choose a file to record into</source>
        <translation>Choisissez un fichier où enregistrer</translation>
    </message>
    <message>
        <source>No sound input is available. Connect a microphone or line input and try again.</source>
        <translation>Aucune entrée audio n&apos;est disponible. Branchez un microphone ou une entrée ligne et réessayez.</translation>
    </message>
    <message>
        <source>No sound from %1</source>
        <translation>Aucun son provenant de %1</translation>
    </message>
    <message>
        <source>Disk full: recording stopped; %1 saved in %2</source>
        <translation>Disque plein&#xa0;: enregistrement arrêté&#x202f;; %1 sauvegardé dans %2</translation>
    </message>
    <message>
        <source> The recording was stopped; what was recorded is saved.</source>
        <translation> L&apos;enregistrement a été arrêté&#x202f;; ce qui a été enregistré est sauvegardé.</translation>
    </message>
    <message>
        <source>My WaveForm</source>
        <translation>Ma forme d&apos;onde</translation>
    </message>
    <message>
        <source>This take holds as many marks as it can.</source>
        <translation>Cet enregistrement contient déjà autant de repères que possible.</translation>
    </message>
    <message>
        <source>Silence skipped (%1)</source>
        <translation>Silence sauté (%1)</translation>
    </message>
    <message>
        <source>Input lost</source>
        <translation>Entrée perdue</translation>
    </message>
    <message>
        <source>Input back</source>
        <translation>Entrée revenue</translation>
    </message>
    <message>
        <source>Speakers went away</source>
        <translation>Haut-parleurs disparus</translation>
    </message>
</context>
<context>
    <name>CPulseConnection</name>
    <message>
        <source>The sound server is not running. Start PulseAudio or PipeWire (pipewire-pulse) and try again.</source>
        <translation>Le serveur de son n&apos;est pas lancé. Démarrez PulseAudio ou PipeWire (pipewire-pulse) et réessayez.</translation>
    </message>
    <message>
        <source>The sound server does not answer. Restart PulseAudio or PipeWire (pipewire-pulse) and try again.</source>
        <translation>Le serveur de son ne répond pas. Redémarrez PulseAudio ou PipeWire (pipewire-pulse) et réessayez.</translation>
    </message>
</context>
<context>
    <name>CRecorderCommands</name>
    <message>
        <source>The recorder is closing.</source>
        <translation>L&apos;enregistreur se ferme.</translation>
    </message>
</context>
<context>
    <name>CRecorderDlg</name>
    <message>
        <source>Take status</source>
        <translation>État de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Scroll %1</source>
        <translation>Faire défiler %1</translation>
    </message>
    <message>
        <source>A take is being recorded. Stop it, or keep recording in the tray?</source>
        <translation>Un enregistrement est en cours. L&apos;arrêter ou continuer à enregistrer dans la zone de notification&#x202f;?</translation>
    </message>
    <message>
        <source>&amp;Stop the take</source>
        <translation>&amp;Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>&amp;Keep recording</source>
        <translation>&amp;Continuer à enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Do not ask again</source>
        <translation>Ne &amp;plus demander</translation>
    </message>
    <message>
        <source>Up Button Pressed</source>
        <translation>Bouton «&#xa0;Haut&#xa0;» pressé</translation>
    </message>
    <message>
        <source>Down Button Pressed</source>
        <translation>Bouton «&#xa0;Bas&#xa0;» pressé</translation>
    </message>
    <message>
        <source>Edit Button Pressed</source>
        <translation>Bouton «&#xa0;Modifier&#xa0;» pressé</translation>
    </message>
    <message>
        <source>My WaveForm</source>
        <translation>Ma forme d&apos;onde</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>Cannot open skin &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;habillage «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Mark this moment of the take (%1)</source>
        <translation>Marquer ce moment de l&apos;enregistrement (%1)</translation>
    </message>
    <message>
        <source>%1 (marks: %2)</source>
        <translation>%1 (repères&#xa0;: %2)</translation>
    </message>
    <message>
        <source>The take&apos;s state (%1 says it)</source>
        <translation>État de l&apos;enregistrement (%1 l&apos;annonce)</translation>
    </message>
    <message>
        <source>Skin menu</source>
        <translation>Menu des habillages</translation>
    </message>
    <message>
        <source>Skin menu closed</source>
        <translation>Menu des habillages fermé</translation>
    </message>
</context>
<context>
    <name>CRecorderService</name>
    <message>
        <source>The recorder has a dialog open: close it, then try again.</source>
        <translation>L&apos;enregistreur a une boîte de dialogue ouverte&#xa0;: fermez-la, puis réessayez.</translation>
    </message>
    <message>
        <source>A take&apos;s length is above 0 and up to a week.</source>
        <translation>La durée d&apos;un enregistrement doit être supérieure à 0 et d&apos;une semaine au plus.</translation>
    </message>
    <message>
        <source>RecordWith takes &quot;for&quot; (seconds, up to a week) and &quot;skip-silence&quot; (seconds, up to an hour), not &quot;%1&quot; = %2.</source>
        <translation>RecordWith accepte «&#xa0;for&#xa0;» (secondes, jusqu&apos;à une semaine) et «&#xa0;skip-silence&#xa0;» (secondes, jusqu&apos;à une heure), pas «&#xa0;%1&#xa0;» = %2.</translation>
    </message>
    <message>
        <source>the running recorder did not take %1: %2</source>
        <translation>l&apos;enregistreur en cours n&apos;a pas accepté «&#xa0;--%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>RecordWith takes &quot;cancel-echo&quot; and &quot;denoise&quot; as true or false, not &quot;%1&quot; = %2.</source>
        <translation>RecordWith attend true ou false pour «&#xa0;cancel-echo&#xa0;» et «&#xa0;denoise&#xa0;», pas «&#xa0;%1&#xa0;» = %2.</translation>
    </message>
</context>
<context>
    <name>CRecordingSession</name>
    <message>
        <source>Cannot record from &apos;%1&apos;. Check the sound input and try again.</source>
        <translation>Impossible d&apos;enregistrer depuis «&#xa0;%1&#xa0;». Vérifiez l&apos;entrée audio et réessayez.</translation>
    </message>
    <message>
        <source>The sound device stopped delivering audio.</source>
        <translation>Le périphérique audio ne fournit plus de son.</translation>
    </message>
    <message>
        <source>The sound server went away. Start PulseAudio or PipeWire (pipewire-pulse) again to record.</source>
        <translation>Le serveur de son a disparu. Redémarrez PulseAudio ou PipeWire (pipewire-pulse) pour enregistrer.</translation>
    </message>
</context>
<context>
    <name>CRecoveredTakes</name>
    <message>
        <source>Mending unfinished takes…</source>
        <translation>Réparation des enregistrements inachevés…</translation>
    </message>
    <message>
        <source>%1 unfinished takes cannot be recovered. %2</source>
        <translation>%1 enregistrements inachevés ne peuvent pas être récupérés. %2</translation>
    </message>
    <message>
        <source>Recovered %1, left unfinished</source>
        <translation>Enregistrement inachevé récupéré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Recovered %1 takes left unfinished: %2</source>
        <translation>%1 enregistrements inachevés récupérés&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CSkinComboBox</name>
    <message>
        <source>Open the list</source>
        <translation>Ouvrir la liste</translation>
    </message>
</context>
<context>
    <name>CSkinDialog</name>
    <message>
        <source>Skin.ini is not a file</source>
        <translation>Skin.ini n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>the package holds no Skin.ini</source>
        <translation>le paquet ne contient pas de Skin.ini</translation>
    </message>
    <message>
        <source>Skin.ini is UTF-16 text; save it as UTF-8 or Latin-1</source>
        <translation>Skin.ini est un texte UTF-16&#x202f;; sauvegardez-le en UTF-8 ou Latin-1</translation>
    </message>
    <message>
        <source>Skin.ini names no background bitmap ([Screen] Main=FILE)</source>
        <translation>Skin.ini ne nomme aucune image de fond ([Screen] Main=FICHIER)</translation>
    </message>
    <message>
        <source>the background bitmap &quot;%1&quot; %2</source>
        <translation>l&apos;image de fond «&#xa0;%1&#xa0;» %2</translation>
    </message>
    <message>
        <source>the see-through colour cuts the background &quot;%1&quot; into more than %2 rectangles</source>
        <translation>la couleur de transparence découpe le fond «&#xa0;%1&#xa0;» en plus de %2 rectangles</translation>
    </message>
    <message>
        <source>the background bitmap &quot;%1&quot; is too large to hold in memory</source>
        <translation>l&apos;image de fond «&#xa0;%1&#xa0;» est trop grande pour la mémoire</translation>
    </message>
    <message>
        <source>the skin&apos;s pictures and elements hold more than %1 pixels in all; %2 and what follows it are left out</source>
        <translation>les images et éléments de l&apos;habillage dépassent %1 pixels au total&#x202f;; %2 et ce qui suit sont ignorés</translation>
    </message>
    <message>
        <source>[%1] record %2</source>
        <translation>[%1] entrée %2</translation>
    </message>
    <message>
        <source>%1: rectangle %2,%3,%4,%5 is out of range (%6 to %7); the element is left out</source>
        <translation>%1&#xa0;: le rectangle %2,%3,%4,%5 est hors limites (%6 à %7)&#x202f;; l&apos;élément est ignoré</translation>
    </message>
    <message>
        <source>This skin cannot be shown: %1.
Right-click to choose another skin.</source>
        <translation>Cet habillage ne peut pas être affiché&#xa0;: %1.
Faites un clic droit pour en choisir un autre.</translation>
    </message>
    <message>
        <source>&amp;Change Skin</source>
        <translation>&amp;Changer d&apos;habillage</translation>
    </message>
    <message>
        <source>[%1]: font size %2 is larger than %3 points; the default size is used</source>
        <translation>[%1]&#xa0;: la taille de police %2 dépasse %3 points&#x202f;; la taille par défaut est utilisée</translation>
    </message>
</context>
<context>
    <name>CSkinListBox</name>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>CSpeakerFollower</name>
    <message>
        <source>Speakers &apos;%1&apos; went away; recording &apos;%2&apos;</source>
        <translation>Les haut-parleurs «&#xa0;%1&#xa0;» ont disparu&#x202f;; enregistrement de «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Speakers &apos;%1&apos; went away; waiting for them</source>
        <translation>Les haut-parleurs «&#xa0;%1&#xa0;» ont disparu&#x202f;; en attente de leur retour</translation>
    </message>
    <message>
        <source>Speakers &apos;%1&apos; are back; recording them again</source>
        <translation>Les haut-parleurs «&#xa0;%1&#xa0;» sont de retour&#x202f;; ils sont de nouveau enregistrés</translation>
    </message>
</context>
<context>
    <name>CStatusView</name>
    <message>
        <source>Elapsed %1</source>
        <translation>Écoulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Waiting for sound</source>
        <translation>En attente de son</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, reste %2</translation>
    </message>
    <message>
        <source>%1 of space left</source>
        <translation>de la place pour %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours, then minutes</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>IN</source>
        <comment>the input&apos;s meter, at most three letters</comment>
        <translation>ENT</translation>
    </message>
    <message>
        <source>SPK</source>
        <comment>the speakers&apos; meter, at most three letters</comment>
        <translation>HP</translation>
    </message>
    <message>
        <source>%1, speakers&apos; echo removed</source>
        <translation>%1, écho des haut-parleurs supprimé</translation>
    </message>
    <message>
        <source>echo removal on</source>
        <translation>suppression de l&apos;écho activée</translation>
    </message>
</context>
<context>
    <name>CTakeFile</name>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot lock &apos;%1&apos;: %2</source>
        <translation>Impossible de verrouiller «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is being recorded now. Choose another file.</source>
        <translation>«&#xa0;%1&#xa0;» est en cours d&apos;enregistrement. Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Nothing was recorded into %1</source>
        <translation>Rien n&apos;a été enregistré dans %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: nothing reads it any more.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: plus personne ne le lit.</translation>
    </message>
    <message>
        <source>This take is not protected against a crash: cannot write its note in %1 (%2)</source>
        <translation>Cet enregistrement n&apos;est pas protégé contre un plantage&#xa0;: impossible d&apos;écrire sa note dans %1 (%2)</translation>
    </message>
    <message>
        <source>The output closed: nothing reads it any more</source>
        <translation>La sortie est fermée&#xa0;: plus rien ne la lit</translation>
    </message>
</context>
<context>
    <name>CTakeJournal</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>it could not be written whole</source>
        <translation>elle n&apos;a pas pu être écrite en entier</translation>
    </message>
</context>
<context>
    <name>CTakeMarks</name>
    <message>
        <source>Marked %1</source>
        <translation>Repère posé à %1</translation>
    </message>
    <message>
        <source>Mark %1</source>
        <translation>Repère %1</translation>
    </message>
    <message>
        <source>Nothing is being recorded: a mark needs a take.</source>
        <translation>Rien n&apos;est en cours d&apos;enregistrement&#xa0;: un repère ne se pose que pendant un enregistrement.</translation>
    </message>
</context>
<context>
    <name>CTakeRecovery</name>
    <message>
        <source>Removed an unreadable note: %1</source>
        <translation>Une note illisible a été supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <source>this version cannot mend a &apos;%1&apos; take.</source>
        <translation>cette version ne sait pas réparer un enregistrement «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>le fichier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Left &apos;%1&apos; for later: it cannot be reached now (%2).</source>
        <translation>«&#xa0;%1&#xa0;» est laissé pour plus tard&#xa0;: il est inaccessible pour l&apos;instant (%2).</translation>
    </message>
    <message>
        <source>it is another file now.</source>
        <translation>c&apos;est maintenant un autre fichier.</translation>
    </message>
    <message>
        <source>it is not the recording any more.</source>
        <translation>ce n&apos;est plus l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Cannot recover &apos;%1&apos;: %2</source>
        <translation>Impossible de récupérer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CTaskNotifierDlg</name>
    <message>
        <source>What the skin says</source>
        <translation>Ce que dit l&apos;habillage</translation>
    </message>
    <message>
        <source>skinrec notification</source>
        <translation>Notification de skinrec</translation>
    </message>
</context>
<context>
    <name>CTrayIcon</name>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Mettre en &amp;pause</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>A&amp;fficher</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;Marquer</translation>
    </message>
</context>
<context>
    <name>CVelorin</name>
    <message>
        <source>The capture control (class %1) is not available in this build.</source>
        <translation>Le contrôle d&apos;enregistrement (classe %1) n&apos;est pas disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>CVorbisWriter</name>
    <message>
        <source>The Vorbis encoder cannot start.</source>
        <translation>L&apos;encodeur Vorbis ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>The Vorbis encoder cannot start: out of memory.</source>
        <translation>L&apos;encodeur Vorbis ne peut pas démarrer&#xa0;: mémoire insuffisante.</translation>
    </message>
</context>
<context>
    <name>CWaveformView</name>
    <message>
        <source>Waveform</source>
        <translation>Forme d&apos;onde</translation>
    </message>
</context>
<context>
    <name>CWindowAccessibility</name>
    <message>
        <source>%1, none</source>
        <translation>%1, aucun</translation>
    </message>
    <message>
        <source>%1, 1 take</source>
        <translation>%1, 1 enregistrement</translation>
    </message>
    <message>
        <source>%1, %2 takes</source>
        <translation>%1, %2 enregistrements</translation>
    </message>
</context>
<context>
    <name>CZipArchive</name>
    <message>
        <source>cannot write: %1</source>
        <translation>écriture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot open the work folder: %1</source>
        <translation>impossible d&apos;ouvrir le dossier de travail&#xa0;: %1</translation>
    </message>
    <message>
        <source>more than 1000 members and folders</source>
        <translation>plus de 1&#x202f;000 fichiers et dossiers</translation>
    </message>
    <message>
        <source>cannot create folder for %1: %2</source>
        <translation>impossible de créer le dossier de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot enter folder for %1: %2</source>
        <translation>impossible d&apos;entrer dans le dossier de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>aucune archive n&apos;est ouverte</translation>
    </message>
    <message>
        <source>more than 1000 members</source>
        <translation>plus de 1&#x202f;000 fichiers</translation>
    </message>
    <message>
        <source>unreadable member name</source>
        <translation>nom de fichier illisible dans l&apos;archive</translation>
    </message>
    <message>
        <source>member name leaves the folder: %1</source>
        <translation>un nom de fichier de l&apos;archive sort du dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>member lies more than 16 folders deep: %1</source>
        <translation>un fichier de l&apos;archive est à plus de 16 niveaux de dossiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>member is a link or device: %1</source>
        <translation>un fichier de l&apos;archive est un lien ou un périphérique&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot read member %1: %2</source>
        <translation>impossible de lire le fichier %1 de l&apos;archive&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>damaged member %1: %2</source>
        <translation>fichier %1 de l&apos;archive endommagé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the package unpacks to more than 64 MiB</source>
        <translation>le paquet décompressé dépasse 64 Mio</translation>
    </message>
</context>
<context>
    <name>CaptureTool</name>
    <message>
        <source>%1 &apos;%2&apos; matches more than one: give more of the name:
</source>
        <translation>%1 «&#xa0;%2&#xa0;» correspond à plusieurs éléments&#xa0;: précisez le nom&#xa0;:
</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not in the list: give -1 to %3, a name or a part of one:
</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas dans la liste&#xa0;: donnez de -1 à %3, un nom ou une partie d&apos;un nom&#xa0;:
</translation>
    </message>
    <message>
        <source>Records a sound input, mixed with what a speaker plays, to an MP3, Opus, FLAC, Ogg Vorbis or WAV file.
Devices and ports are named by the index, the name or a part of the description that --list prints; -1 (the default) means what the desktop uses now.
Recording ends after --time of audio, or on Ctrl+C (SIGINT), SIGTERM or SIGHUP; the file is then finished. The output may be a pipe (-o /dev/stdout): it then gets no length header.
Exit codes: 0 recorded (or listed); 1 the sound server, a device or the file failed (the file keeps what was recorded); 2 the command line is wrong (an unknown option, an index out of range).</source>
        <translation>Enregistre une entrée audio, mixée avec ce que joue un haut-parleur, dans un fichier MP3, Opus, FLAC, Ogg Vorbis ou WAV.
Les périphériques et les ports se désignent par l&apos;indice, le nom ou une partie de la description qu&apos;affiche --list&#x202f;; -1 (la valeur par défaut) désigne ce qu&apos;utilise le bureau en ce moment.
L&apos;enregistrement se termine après la durée donnée par --time, ou sur Ctrl+C (SIGINT), SIGTERM ou SIGHUP&#x202f;; le fichier est alors finalisé. La sortie peut être un tube (-o /dev/stdout)&#xa0;: elle n&apos;a alors pas d&apos;en-tête de durée.
Codes de sortie&#xa0;: 0 enregistré (ou listé)&#x202f;; 1 le serveur de son, un périphérique ou le fichier a échoué (le fichier garde ce qui a été enregistré)&#x202f;; 2 la ligne de commande est erronée (une option inconnue, un indice hors limites).</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Print the speakers, audio devices and input ports, with their indices and names.</source>
        <translation>Afficher les haut-parleurs, les périphériques audio et les ports d&apos;entrée, avec leurs indices et leurs noms.</translation>
    </message>
    <message>
        <source>The file to write (default: &quot;Recording DATE TIME.EXT&quot; here).</source>
        <translation>Le fichier à écrire (par défaut&#xa0;: «&#xa0;Enregistrement DATE HEURE.EXT&#xa0;» dans le dossier courant).</translation>
    </message>
    <message>
        <source>The audio device: its index, its name or a part of its description, as --list prints them.</source>
        <translation>Le périphérique audio&#xa0;: son indice, son nom ou une partie de sa description, comme les affiche --list.</translation>
    </message>
    <message>
        <source>The audio device&apos;s input port, the same way.</source>
        <translation>Le port d&apos;entrée du périphérique audio, de la même façon.</translation>
    </message>
    <message>
        <source>Record the input alone, without the speaker.</source>
        <translation>Enregistrer l&apos;entrée seule, sans le haut-parleur.</translation>
    </message>
    <message>
        <source>mp3, opus, flac, ogg (Vorbis) or wav (default: the output file&apos;s extension, else mp3).</source>
        <translation>mp3, opus, flac, ogg (Vorbis) ou wav (par défaut&#xa0;: l&apos;extension du fichier de sortie, sinon mp3).</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s (default 128): for MP3 one of 8 to 320; Opus makes 12 to 512, Vorbis 64 to 500 (nearer ones are moved in); FLAC and WAV ignore it.</source>
        <translation>Débit en kbit/s (128 par défaut)&#xa0;: pour le MP3, une valeur de 8 à 320&#x202f;; Opus accepte de 12 à 512, Vorbis de 64 à 500 (les autres valeurs sont ramenées dans ces limites)&#x202f;; FLAC et WAV l&apos;ignorent.</translation>
    </message>
    <message>
        <source>Print the version and the licence.</source>
        <translation>Afficher la version et la licence.</translation>
    </message>
    <message>
        <source>Finish every take of this user that a crash or a kill left unfinished, print &quot;Recovered FILE (m:ss)&quot; for each, and exit.</source>
        <translation>Finaliser chaque enregistrement de cet utilisateur qu&apos;un plantage ou un arrêt forcé a laissé inachevé, afficher «&#xa0;Recovered FICHIER (m:ss)&#xa0;» pour chacun, puis quitter.</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <translation>%1 (voir --help)</translation>
    </message>
    <message>
        <source>Usage: skinrec-capture [options]</source>
        <translation>Utilisation&#xa0;: skinrec-capture [options]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (see --help)</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;» (voir --help)</translation>
    </message>
    <message>
        <source>--format takes mp3, opus, flac, ogg or wav, not &apos;%1&apos;</source>
        <translation>--format accepte mp3, opus, flac, ogg ou wav, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--bitrate takes an MP3 bitrate from 8 to 320 kbit/s, not &apos;%1&apos;</source>
        <translation>--bitrate accepte un débit MP3 de 8 à 320 kbit/s, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--bitrate takes kbit/s above 0, not &apos;%1&apos;</source>
        <translation>--bitrate accepte des kbit/s supérieurs à 0, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--time takes a length above 0 and up to a week (90, 90s, 1m30s, 1h, 1:30 or 1:30:00), not &apos;%1&apos;</source>
        <translation>--time accepte une durée supérieure à 0 et d&apos;une semaine au plus (90, 90s, 1m30s, 1h, 1:30 ou 1:30:00), pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--skip-silence takes seconds above 0 and up to an hour, not &apos;%1&apos;</source>
        <translation>--skip-silence accepte des secondes supérieures à 0 et jusqu&apos;à une heure, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no sound from %1 for 5 s</source>
        <translation>aucun son provenant de %1 depuis 5 s</translation>
    </message>
    <message>
        <source>recording to %1</source>
        <translation>enregistrement dans %1</translation>
    </message>
    <message>
        <source>speaker</source>
        <translation>haut-parleur</translation>
    </message>
    <message>
        <source>audio device</source>
        <translation>périphérique audio</translation>
    </message>
    <message>
        <source>input port</source>
        <translation>port d&apos;entrée</translation>
    </message>
    <message>
        <source>%1 records at %2 kbit/s (asked: %3)</source>
        <translation>%1 enregistre à %2 kbit/s (demandé&#xa0;: %3)</translation>
    </message>
    <message>
        <source>the sound input stopped delivering audio</source>
        <translation>l&apos;entrée audio ne fournit plus de son</translation>
    </message>
    <message>
        <source>Put the input on the left channel and the speaker on the right, each mixed down to mono, instead of mixing them (for transcription and editing).</source>
        <translation>Mettre l&apos;entrée sur le canal gauche et le haut-parleur sur le droit, chacun réduit en mono, au lieu de les mixer (pour la transcription et le montage).</translation>
    </message>
    <message>
        <source>--app and --no-mix exclude each other</source>
        <translation>--app et --no-mix s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>--app takes a part of an application&apos;s name</source>
        <translation>--app attend une partie du nom d&apos;une application</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>PÉRIPHÉRIQUE</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation>HAUT-PARLEUR</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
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
        <translation>DURÉE</translation>
    </message>
    <message>
        <source>Replace the output file if it exists (never one that another take is recording).</source>
        <translation>Remplacer le fichier de sortie s&apos;il existe (jamais un fichier dans lequel un autre enregistrement est en cours).</translation>
    </message>
    <message>
        <source>%1 exists; use --overwrite to replace it</source>
        <translation>%1 existe déjà&#x202f;; utilisez --overwrite pour le remplacer</translation>
    </message>
    <message>
        <source>How long to record, up to a week: 90, 90s, 1m30s, 1h, 1:30 or 1:30:00; every part after the first is below 60, so 1m90s and 1:90 are refused (default: until stopped).</source>
        <translation>Durée d&apos;enregistrement, jusqu&apos;à une semaine&#xa0;: 90, 90s, 1m30s, 1h, 1:30 ou 1:30:00&#x202f;; chaque partie après la première est inférieure à 60, donc 1m90s et 1:90 sont refusés (par défaut&#xa0;: jusqu&apos;à l&apos;arrêt).</translation>
    </message>
    <message>
        <source>Keep at most %1 (default 2 s; the forms of --time, up to an hour) of a silence (input and speaker below -50 dBFS), then write nothing until sound comes back, and begin again with the half second before it. --time counts what is written.</source>
        <translation>Garder au plus %1 (2&#xa0;s par défaut&#x202f;; les formes de --time, jusqu&apos;à une heure) d&apos;un silence (entrée et haut-parleur sous -50 dBFS), puis ne rien écrire jusqu&apos;au retour du son, et reprendre avec la demi-seconde qui le précède. --time compte ce qui est écrit.</translation>
    </message>
    <message>
        <source>The speaker whose sound is mixed in, the same way. When it goes away during a take, the desktop&apos;s default speaker stands in until it is back.</source>
        <translation>Le haut-parleur dont le son est mixé, de la même façon. S&apos;il disparaît pendant un enregistrement, le haut-parleur par défaut du bureau le remplace jusqu&apos;à son retour.</translation>
    </message>
    <message>
        <source>Instead of everything the speaker plays, mix in only what one application plays: a part of its name or program, as --list prints them, in any case; a name that fits several applications is refused, unless it is one&apos;s whole name. Its streams are followed as they come and go; while it plays nothing (or has not started yet), its part is silent.</source>
        <translation>Au lieu de tout ce que joue le haut-parleur, mixer seulement ce que joue une application&#xa0;: une partie de son nom ou de son programme, tels que --list les affiche, en majuscules ou minuscules&#x202f;; un nom qui convient à plusieurs applications est refusé, sauf s&apos;il est le nom entier de l&apos;une d&apos;elles. Ses flux sont suivis à mesure qu&apos;ils vont et viennent&#x202f;; tant qu&apos;elle ne joue rien (ou n&apos;a pas encore commencé), sa part est silencieuse.</translation>
    </message>
    <message>
        <source>Each line that comes on standard input while recording marks that moment of the take, with the line as the mark&apos;s name (an empty line: &quot;Mark N&quot;); a script that started the recorder with its input on a descriptor of its own writes, for example, echo Question 3 &gt;&amp;3. The marks go into the file as chapters when it is finished (and after a crash, with --recover).</source>
        <translation>Chaque ligne qui arrive sur l&apos;entrée standard marque ce moment de l&apos;enregistrement en cours, avec la ligne pour nom du repère (une ligne vide&#xa0;: «&#xa0;Repère N&#xa0;»)&#x202f;; un script qui a lancé l&apos;enregistreur avec son entrée sur un descripteur qui lui est propre écrit par exemple echo Question 3 &gt;&amp;3. Les repères deviennent des chapitres du fichier quand il est terminé (et après un plantage, avec --recover).</translation>
    </message>
    <message>
        <source>Also write the take&apos;s marks beside it as an Audacity label file, FILE.txt.</source>
        <translation>Écrire aussi les repères de l&apos;enregistrement à côté de lui dans un fichier d&apos;étiquettes Audacity, FICHIER.txt.</translation>
    </message>
    <message>
        <source>Mark the take where something happened: the input lost and back, the speaker gone, a silence skipped.</source>
        <translation>Marquer l&apos;enregistrement là où quelque chose s&apos;est passé&#xa0;: entrée perdue et revenue, haut-parleur disparu, silence sauté.</translation>
    </message>
    <message>
        <source>Remove the speaker&apos;s echo from the input (a microphone that hears the speaker), with the speaker&apos;s own sound as the reference; the speaker is read for it also with --no-mix. The input is then recorded in mono. While the speaker plays nothing, the input is kept as it is.</source>
        <translation>Supprimer de l&apos;entrée l&apos;écho du haut-parleur (un micro qui entend le haut-parleur), avec le son du haut-parleur lui-même comme référence&#x202f;; le haut-parleur est lu pour cela même avec --no-mix. L&apos;entrée est alors enregistrée en mono. Tant que le haut-parleur ne joue rien, l&apos;entrée est gardée telle quelle.</translation>
    </message>
    <message>
        <source>Reduce the input&apos;s steady background noise (fans, hum, hiss).</source>
        <translation>Réduire le bruit de fond constant de l&apos;entrée (ventilateurs, ronflement, souffle).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--for takes a length above 0 and up to a week (90, 90s, 1m30s, 1h, 1:30 or 1:30:00), not &apos;%1&apos;</source>
        <translation>--for accepte une durée supérieure à 0 et d&apos;une semaine au plus (90, 90s, 1m30s, 1h, 1:30 ou 1:30:00), pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--skip-silence takes seconds above 0 and up to an hour, not &apos;%1&apos;</source>
        <translation>--skip-silence accepte des secondes supérieures à 0 et jusqu&apos;à une heure, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 goes with --record</source>
        <translation>%1 s&apos;utilise avec --record</translation>
    </message>
    <message>
        <source>no session bus is reachable, so no recorder can be told to %1</source>
        <translation>aucun bus de session n&apos;est joignable&#xa0;: aucun enregistreur ne peut recevoir «&#xa0;--%1&#xa0;»</translation>
    </message>
    <message>
        <source>no recorder is running</source>
        <translation>aucun enregistreur n&apos;est lancé</translation>
    </message>
    <message>
        <source>DURATION</source>
        <extracomment>The value of --for and --skip-silence, as --help names it</extracomment>
        <translation>DURÉE</translation>
    </message>
    <message>
        <source>records a new take into the default folder, without a dialog (or resumes a paused one)</source>
        <translation>lance un nouvel enregistrement dans le dossier par défaut, sans boîte de dialogue (ou reprend celui en pause)</translation>
    </message>
    <message>
        <source>pauses the running take</source>
        <translation>met en pause l&apos;enregistrement en cours</translation>
    </message>
    <message>
        <source>stops it, finishing its file</source>
        <translation>l&apos;arrête et finalise son fichier</translation>
    </message>
    <message>
        <source>records when stopped, stops otherwise</source>
        <translation>enregistre si l&apos;enregistreur est arrêté, l&apos;arrête sinon</translation>
    </message>
    <message>
        <source>prints this help</source>
        <translation>affiche cette aide</translation>
    </message>
    <message>
        <source>prints the version and the licence</source>
        <translation>affiche la version et la licence</translation>
    </message>
    <message>
        <source>Without an option, starts the recorder (or brings the running one to the front).</source>
        <translation>Sans option, démarre l&apos;enregistreur (ou met au premier plan celui qui est déjà lancé).</translation>
    </message>
    <message>
        <source>The commands act on the recorder of this session (starting it for --record and --toggle) and exit once it has answered: 0 done; 1 when it could not (the reason is printed; a dialog of its window is open, say), when no recorder runs (--pause, --stop) or no session bus is reachable; 2 when the command line is wrong.</source>
        <translation>Les commandes agissent sur l&apos;enregistreur de cette session (le démarrant pour --record et --toggle) et se terminent dès qu&apos;il a répondu&#xa0;: 0 fait&#x202f;; 1 s&apos;il n&apos;a pas pu (la raison est affichée&#x202f;; une boîte de dialogue de sa fenêtre est ouverte, par exemple), si aucun enregistreur n&apos;est lancé (--pause, --stop) ou si aucun bus de session n&apos;est joignable&#x202f;; 2 si la ligne de commande est erronée.</translation>
    </message>
    <message>
        <source>with --record: a take of that length, up to a week, which stops by itself (90, 90s, 1m30s, 1h, 1:30 or 1:30:00: every part after the first is below 60, so 1m90s and 1:90 are refused); with --skip-silence it counts what is written</source>
        <translation>avec --record&#xa0;: un enregistrement de cette durée, jusqu&apos;à une semaine, qui s&apos;arrête de lui-même (90, 90s, 1m30s, 1h, 1:30 ou 1:30:00&#xa0;: chaque partie après la première est inférieure à 60, donc 1m90s et 1:90 sont refusés)&#x202f;; avec --skip-silence, la durée compte ce qui est écrit</translation>
    </message>
    <message>
        <source>with --record: a silence keeps at most %1 (default 2 s, the forms of --for, up to an hour) of itself, then the take waits for sound and begins again with the half second before it</source>
        <translation>avec --record&#xa0;: un silence n&apos;est gardé que sur %1 au plus (2&#xa0;s par défaut, les formes de --for, jusqu&apos;à une heure), puis l&apos;enregistrement attend le retour du son et reprend avec la demi-seconde qui le précède</translation>
    </message>
    <message>
        <source>Usage: skinrec [--record [--for %1] [--skip-silence[=%1]] | --pause | --stop | --toggle]</source>
        <translation>Utilisation&#xa0;: skinrec [--record [--for %1] [--skip-silence[=%1]] | --pause | --stop | --toggle]</translation>
    </message>
    <message>
        <source>marks this moment of the running take, as a chapter named %1 (default &quot;Mark N&quot;)</source>
        <translation>marque ce moment de l&apos;enregistrement en cours, comme chapitre nommé %1 («&#xa0;Repère N&#xa0;» par défaut)</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>no recorder is running, so there is no take to mark</source>
        <translation>aucun enregistreur ne tourne, il n&apos;y a donc pas d&apos;enregistrement à marquer</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SkinAccessibility</name>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Réglages des périphériques</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the notification</source>
        <translation>Fermer la notification</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Takes</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Floating waveform, left edge</source>
        <translation>Forme d&apos;onde flottante, bord gauche</translation>
    </message>
    <message>
        <source>Floating waveform, top edge</source>
        <translation>Forme d&apos;onde flottante, bord supérieur</translation>
    </message>
    <message>
        <source>Floating waveform, width</source>
        <translation>Forme d&apos;onde flottante, largeur</translation>
    </message>
    <message>
        <source>Floating waveform, height</source>
        <translation>Forme d&apos;onde flottante, hauteur</translation>
    </message>
</context>
<context>
    <name>SkinAccessibleName</name>
    <message>
        <source>Unnamed element</source>
        <translation>Élément sans nom</translation>
    </message>
</context>
<context>
    <name>SkinImage</name>
    <message>
        <source>is missing</source>
        <translation>est absente</translation>
    </message>
    <message>
        <source>is %1x%2 pixels; at most %3 per side</source>
        <translation>mesure %1x%2 pixels&#x202f;; au plus %3 par côté</translation>
    </message>
    <message>
        <source>is cut short: its pixels run past the end of the file</source>
        <translation>est tronquée&#xa0;: ses pixels dépassent la fin du fichier</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>ne peut pas être décodée&#xa0;: %1</translation>
    </message>
    <message>
        <source>is too large to hold in memory</source>
        <translation>est trop grande pour la mémoire</translation>
    </message>
</context>
<context>
    <name>SkinLocations</name>
    <message>
        <source>%1 is in none of these folders:
%2</source>
        <translation>%1 n&apos;est dans aucun de ces dossiers&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>SkinPackage</name>
    <message>
        <source>The central directory was not found. If you&apos;re opening a multi-disk archive, make sure you have inserted the last disk. Retry?</source>
        <translation>Le répertoire central est introuvable. Si vous ouvrez une archive sur plusieurs disques, insérez le dernier disque. Réessayer&#x202f;?</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Échec de l&apos;ouverture</translation>
    </message>
    <message>
        <source>Extract failed</source>
        <translation>Échec de l&apos;extraction</translation>
    </message>
    <message>
        <source>it is not a valid ZIP archive (%1)</source>
        <translation>le paquet n&apos;est pas une archive ZIP valide (%1)</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>le paquet ne peut pas être ouvert (%1)</translation>
    </message>
    <message>
        <source>it cannot be unpacked (%1)</source>
        <translation>le paquet ne peut pas être décompressé (%1)</translation>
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
        <translation>Utilisation&#xa0;:
  skinrec-skin check PAQUET
      Décompresse le paquet d&apos;habillage et le charge comme la fenêtre de skinrec, puis affiche
      chaque entrée lue, un objet JSON par ligne&#xa0;: section, index (position dans la liste de son
      genre, ou null), name, rect [gauche, haut, droite, bas] et les autres champs de l&apos;entrée&#x202f;;
      les fichiers comme {&quot;file&quot;: NOM, &quot;found&quot;: true|false} (found&#xa0;: l&apos;image se charge comme la
      fenêtre la charge), les couleurs comme &quot;#RRGGBB&quot; ou null.
      Avertissements et erreurs vont sur la sortie d&apos;erreur. Code de sortie&#xa0;: 0 propre, 1 avec
      avertissements, 2 si le paquet n&apos;a pas pu être ouvert ou décompressé, ou ne donne à la
      fenêtre aucun fond utilisable.
  skinrec-skin ini FICHIER SECTION CLÉ
      Affiche la valeur que skinrec lit pour cette clé (vide si elle manque).
  skinrec-skin ini FICHIER SECTION
      Affiche les noms de clés de la section dans l&apos;ordre du fichier, un par ligne.
  skinrec-skin preview PAQUET SORTIE.png [--scale N] [--hover NOM] [--down NOM]
      Dessine la fenêtre habillée dans un PNG comme skinrec la dessine, les pixels de la couleur
      de transparence rendus transparents, à un facteur entier N (1 par défaut)&#x202f;; --hover éclaire
      le bouton nommé, --down le montre enfoncé. Code de sortie&#xa0;: 0 écrit, 1 si le paquet ne donne
      aucune fenêtre ou si l&apos;image ne peut pas être écrite, 2 si la ligne de commande est erronée.
  skinrec-skin --help
</translation>
    </message>
    <message>
        <source>[%1] has %2 keys; only records 1 to %3 are read</source>
        <translation>[%1] a %2 clés&#x202f;; seules les entrées 1 à %3 sont lues</translation>
    </message>
    <message>
        <source>[%1] key &quot;%2&quot; is never read: records are read from keys 1 to %3</source>
        <translation>[%1] la clé «&#xa0;%2&#xa0;» n&apos;est jamais lue&#xa0;: les entrées sont lues des clés 1 à %3</translation>
    </message>
    <message>
        <source>[%1] %2: bitmap &quot;%3&quot; %4</source>
        <translation>[%1] %2&#xa0;: l&apos;image «&#xa0;%3&#xa0;» %4</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>entrée %1</translation>
    </message>
    <message>
        <source>record</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>[%1] %2: rectangle %3,%4,%5,%6 lies outside the %7x%8 background</source>
        <translation>[%1] %2&#xa0;: le rectangle %3,%4,%5,%6 sort du fond de %7x%8</translation>
    </message>
    <message>
        <source>[%1] %2: name &quot;%3&quot; has leading or trailing spaces and will not match</source>
        <translation>[%1] %2&#xa0;: le nom «&#xa0;%3&#xa0;» a des espaces au début ou à la fin et ne correspondra pas</translation>
    </message>
    <message>
        <source>[%1] %2: record is %3 characters long; keep records to %4</source>
        <translation>[%1] %2&#xa0;: l&apos;entrée fait %3 caractères&#x202f;; limitez les entrées à %4</translation>
    </message>
    <message>
        <source>[%1] %2: strip &quot;%3&quot; is %4 pixels wide, not a multiple of 4</source>
        <translation>[%1] %2&#xa0;: la bande «&#xa0;%3&#xa0;» fait %4 pixels de large, pas un multiple de 4</translation>
    </message>
    <message>
        <source>cannot create a work folder in %1</source>
        <translation>impossible de créer un dossier de travail dans %1</translation>
    </message>
    <message>
        <source>%1 gives no window background</source>
        <translation>%1 ne donne aucun fond de fenêtre</translation>
    </message>
    <message>
        <source>no button %1</source>
        <translation>aucun bouton %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>%1: not a ZIP archive</source>
        <translation>%1&#xa0;: pas une archive ZIP</translation>
    </message>
</context>
<context>
    <name>TakeFiles</name>
    <message>
        <source>Recording %1</source>
        <comment>a new take&apos;s file name</comment>
        <translation>Enregistrement %1</translation>
    </message>
</context>
<context>
    <name>TakeFormats</name>
    <message>
        <source>MP3 File</source>
        <translation>Fichier MP3</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Audio Opus</translation>
    </message>
    <message>
        <source>FLAC audio (lossless)</source>
        <translation>Audio FLAC (sans perte)</translation>
    </message>
    <message>
        <source>Ogg Vorbis audio</source>
        <translation>Audio Ogg Vorbis</translation>
    </message>
    <message>
        <source>WAV audio (uncompressed)</source>
        <translation>Audio WAV (non compressé)</translation>
    </message>
</context>
</TS>
