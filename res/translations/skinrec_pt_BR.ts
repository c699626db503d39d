<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CAccessibleSkinValue</name>
    <message>
        <source>Scroll bar</source>
        <translation>Barra de rolagem</translation>
    </message>
</context>
<context>
    <name>CApplicationMatch</name>
    <message>
        <source>Application &apos;%1&apos; matches more than one: give more of the name:</source>
        <translation>O aplicativo “%1” corresponde a mais de um: informe mais do nome:</translation>
    </message>
    <message>
        <source>No application named &apos;%1&apos; is playing; waiting for it</source>
        <translation>Nenhum aplicativo chamado “%1” está tocando; aguardando-o</translation>
    </message>
</context>
<context>
    <name>CChapterWriter</name>
    <message>
        <source>Cannot write the marks into &apos;%1&apos;: %2</source>
        <translation>Não é possível escrever as marcas em “%1”: %2</translation>
    </message>
    <message>
        <source>The labels were not written: &apos;%1&apos; exists already.</source>
        <translation>Os rótulos não foram escritos: “%1” já existe.</translation>
    </message>
    <message>
        <source>Cannot write the labels &apos;%1&apos;: %2</source>
        <translation>Não é possível escrever os rótulos “%1”: %2</translation>
    </message>
    <message>
        <source>it has no ID3v2 tag of ours</source>
        <translation>ele não tem uma etiqueta ID3v2 escrita pelo gravador</translation>
    </message>
    <message>
        <source>its tag is cut short</source>
        <translation>sua etiqueta está truncada</translation>
    </message>
    <message>
        <source>it is not a FLAC file</source>
        <translation>não é um arquivo FLAC</translation>
    </message>
    <message>
        <source>its headers are cut short</source>
        <translation>seus cabeçalhos estão truncados</translation>
    </message>
    <message>
        <source>its comments cannot be read</source>
        <translation>seus comentários não podem ser lidos</translation>
    </message>
    <message>
        <source>it is not an Ogg file</source>
        <translation>não é um arquivo Ogg</translation>
    </message>
    <message>
        <source>it is neither Opus nor Vorbis</source>
        <translation>não é nem Opus nem Vorbis</translation>
    </message>
    <message>
        <source>its headers share a page with sound</source>
        <translation>seus cabeçalhos dividem uma página com dados de áudio</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
</context>
<context>
    <name>CContainerMender</name>
    <message>
        <source>Cannot read the file</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>Cannot write the header</source>
        <translation>não é possível escrever o cabeçalho</translation>
    </message>
    <message>
        <source>Cannot cut off the torn end</source>
        <translation>não é possível cortar o final incompleto</translation>
    </message>
    <message>
        <source>Cannot write the file</source>
        <translation>não é possível escrever o arquivo</translation>
    </message>
    <message>
        <source>It is not a WAV file.</source>
        <translation>não é um arquivo WAV.</translation>
    </message>
    <message>
        <source>It has no WAV sound data.</source>
        <translation>não contém dados de áudio WAV.</translation>
    </message>
    <message>
        <source>It is not a FLAC file.</source>
        <translation>não é um arquivo FLAC.</translation>
    </message>
    <message>
        <source>Its FLAC header is cut short.</source>
        <translation>seu cabeçalho FLAC está incompleto.</translation>
    </message>
    <message>
        <source>It is not an Ogg file.</source>
        <translation>não é um arquivo Ogg.</translation>
    </message>
    <message>
        <source>This version cannot mend a &apos;%1&apos; take.</source>
        <translation>esta versão não consegue reparar uma gravação “%1”.</translation>
    </message>
</context>
<context>
    <name>CDeviceChoices</name>
    <message>
        <source>Microphone &apos;%1&apos; is not connected; using &apos;%2&apos;</source>
        <translation>O microfone “%1” não está conectado; usando “%2”</translation>
    </message>
    <message>
        <source>Speakers &apos;%1&apos; are not connected; using &apos;%2&apos;</source>
        <translation>Os alto-falantes “%1” não estão conectados; usando “%2”</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Somente %1</translation>
    </message>
</context>
<context>
    <name>CDeviceSettingsDlg</name>
    <message>
        <source>Sound devices</source>
        <translation>Dispositivos de áudio</translation>
    </message>
    <message>
        <source>Audio Device</source>
        <translation>Dispositivo de áudio</translation>
    </message>
    <message>
        <source>&amp;Audio Device</source>
        <translation>&amp;Dispositivo de áudio</translation>
    </message>
    <message>
        <source>&amp;Input Pin</source>
        <translation>&amp;Porta de entrada</translation>
    </message>
    <message>
        <source>Audio &amp;Mixing With Speaker</source>
        <translation>&amp;Mixar com os alto-falantes</translation>
    </message>
    <message>
        <source>Show &amp;WAVE FORM</source>
        <translation>Mo&amp;strar a forma de onda</translation>
    </message>
    <message>
        <source>&amp;Speaker</source>
        <translation>&amp;Alto-falantes</translation>
    </message>
    <message>
        <source>S&amp;kip silence</source>
        <translation>P&amp;ular silêncios</translation>
    </message>
    <message>
        <source>Keep at most 2 seconds of a silence, then wait for sound</source>
        <translation>Manter no máximo 2 segundos de um silêncio e depois esperar pelo som</translation>
    </message>
    <message>
        <source>Ca&amp;ption</source>
        <translation>&amp;Título</translation>
    </message>
    <message>
        <source>Di&amp;visor</source>
        <translation>Di&amp;visor</translation>
    </message>
    <message>
        <source>Left Channel o&amp;ffset</source>
        <translation>Deslocamento do canal es&amp;querdo</translation>
    </message>
    <message>
        <source>Left channel down</source>
        <translation>Canal esquerdo para baixo</translation>
    </message>
    <message>
        <source>&amp;Down Direction</source>
        <translation>Para &amp;baixo</translation>
    </message>
    <message>
        <source>Dow&amp;n Direction</source>
        <translation>Para bai&amp;xo</translation>
    </message>
    <message>
        <source>&amp;Right Channel offset</source>
        <translation>Deslocamento do canal d&amp;ireito</translation>
    </message>
    <message>
        <source>Right channel down</source>
        <translation>Canal direito para baixo</translation>
    </message>
    <message>
        <source>Wave Form Color</source>
        <translation>Cor da forma de onda</translation>
    </message>
    <message>
        <source>&amp;Background Color</source>
        <translation>Cor de &amp;fundo</translation>
    </message>
    <message>
        <source>Left C&amp;hannel Color</source>
        <translation>Cor do ca&amp;nal esquerdo</translation>
    </message>
    <message>
        <source>Righ&amp;t Channel Color</source>
        <translation>Cor do cana&amp;l direito</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>My WaveForm</source>
        <translation>Minha forma de onda</translation>
    </message>
    <message>
        <source>Input &amp;left, speakers right</source>
        <translation>&amp;Entrada à esquerda, alto-falantes à direita</translation>
    </message>
    <message>
        <source>Each source on a channel of its own, in mono, instead of mixed: for transcription and editing</source>
        <translation>Cada fonte em seu próprio canal, em mono, em vez de mixadas: para transcrição e edição</translation>
    </message>
    <message>
        <source>The speakers whose sound is mixed in, lined up with the input; or &quot;Only&quot; one application playing now, followed as it starts and stops</source>
        <translation>Os alto-falantes cujo som é mixado, alinhado com a entrada; ou “Somente” um aplicativo que reproduz agora, seguido conforme começa e para</translation>
    </message>
    <message>
        <source>R&amp;emove the speakers&apos; echo from the microphone</source>
        <translation>&amp;Remover do microfone o eco dos alto-falantes</translation>
    </message>
    <message>
        <source>For calls on laptop speakers: what the microphone hears of the speakers is taken out, also when they are not mixed in</source>
        <translation>Para chamadas nos alto-falantes do notebook: o que o microfone ouve dos alto-falantes é removido, mesmo quando eles não são mixados</translation>
    </message>
    <message>
        <source>Reduce back&amp;ground noise</source>
        <translation>Redu&amp;zir o ruído de fundo</translation>
    </message>
    <message>
        <source>Lowers the input&apos;s steady noise: fans, hum, hiss</source>
        <translation>Reduz o ruído constante da entrada: ventoinhas, zumbido, chiado</translation>
    </message>
</context>
<context>
    <name>CFlacWriter</name>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Não é possível escrever “%1”: %2</translation>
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
        <translation>Clique com o botão direito na janela para outras cores.</translation>
    </message>
    <message>
        <source>The gear picks devices and the waveform.</source>
        <translation>A engrenagem escolhe os dispositivos e a forma de onda.</translation>
    </message>
    <message>
        <source>sets the MP3 bitrate.</source>
        <translation>ajusta a taxa de bits MP3.</translation>
    </message>
</context>
<context>
    <name>CMp3FormatDlg</name>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>MP3 Format</source>
        <translation>Formato MP3</translation>
    </message>
    <message>
        <source>Audio &amp;Bitrate</source>
        <translation>&amp;Taxa de bits de áudio</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 takes no bitrate: it is lossless.</source>
        <translation>%1 não usa taxa de bits: é um formato sem perdas.</translation>
    </message>
    <message>
        <source>%1 takes no bitrate: it is uncompressed.</source>
        <translation>%1 não usa taxa de bits: é um formato sem compressão.</translation>
    </message>
    <message>
        <source>%1 records at %2 kbit/s.</source>
        <translation>%1 grava a %2 kbit/s.</translation>
    </message>
    <message>
        <source>%1 records at %2 kbit/s, the nearest it makes.</source>
        <translation>%1 grava a %2 kbit/s, a mais próxima que consegue.</translation>
    </message>
</context>
<context>
    <name>CMp3Mender</name>
    <message>
        <source>Cannot read the file</source>
        <translation>não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>It is not an MP3 take.</source>
        <translation>não é uma gravação MP3.</translation>
    </message>
    <message>
        <source>It does not start with an MP3 take&apos;s length header.</source>
        <translation>não começa com o cabeçalho de duração de uma gravação MP3.</translation>
    </message>
    <message>
        <source>It holds no MP3 frames.</source>
        <translation>não contém quadros MP3.</translation>
    </message>
    <message>
        <source>Cannot cut off the torn end</source>
        <translation>não é possível cortar o final incompleto</translation>
    </message>
    <message>
        <source>Cannot write the length header</source>
        <translation>não é possível escrever o cabeçalho de duração</translation>
    </message>
    <message>
        <source>Cannot write the file</source>
        <translation>não é possível escrever o arquivo</translation>
    </message>
</context>
<context>
    <name>CMp3Writer</name>
    <message>
        <source>The MP3 encoder cannot make %1 kbit/s.</source>
        <translation>O codificador MP3 não consegue produzir %1 kbit/s.</translation>
    </message>
    <message>
        <source>The MP3 encoder failed (%1).</source>
        <translation>O codificador MP3 falhou (%1).</translation>
    </message>
</context>
<context>
    <name>COpusWriter</name>
    <message>
        <source>The Opus encoder cannot start: out of memory.</source>
        <translation>O codificador Opus não consegue iniciar: memória insuficiente.</translation>
    </message>
    <message>
        <source>The Opus encoder cannot start: %1</source>
        <translation>O codificador Opus não consegue iniciar: %1</translation>
    </message>
    <message>
        <source>The Opus encoder failed: %1</source>
        <translation>O codificador Opus falhou: %1</translation>
    </message>
</context>
<context>
    <name>CPulseCaptureControl</name>
    <message>
        <source>Space for about %1 of recording left on the disk of %2</source>
        <translation>Resta espaço para cerca de %1 de gravação no disco de %2</translation>
    </message>
    <message>
        <source>The capture control has no operation %1.</source>
        <translation>O controle de gravação não tem a operação %1.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Output format %1 cannot be recorded: MP3 is format 2.</source>
        <translation>O formato de saída %1 não pode ser gravado: MP3 é o formato 2.</translation>
    </message>
    <message>
        <source>%1 kbit/s is not an MP3 bitrate. Choose one from 8 to 320 kbit/s.</source>
        <translation>%1 kbit/s não é uma taxa de bits MP3. Escolha uma de 8 a 320 kbit/s.</translation>
    </message>
    <message>
        <source>Choose a file to record into</source>
        <translation>Escolha um arquivo para gravar</translation>
    </message>
    <message>
        <source>No sound input is available. Connect a microphone or line input and try again.</source>
        <translation>Nenhuma entrada de áudio está disponível. Conecte um microfone ou uma entrada de linha e tente novamente.</translation>
    </message>
    <message>
        <source>No sound from %1</source>
        <translation>Nenhum som de %1</translation>
    </message>
    <message>
        <source>Disk full: recording stopped; %1 saved in %2</source>
        <translation>Disco cheio: gravação parada; %1 salvo em %2</translation>
    </message>
    <message>
        <source> The recording was stopped; what was recorded is saved.</source>
        <translation> A gravação foi parada; o que foi gravado está salvo.</translation>
    </message>
    <message>
        <source>My WaveForm</source>
        <translation>Minha forma de onda</translation>
    </message>
    <message>
        <source>This take holds as many marks as it can.</source>
        <translation>Esta gravação já tem tantas marcas quanto comporta.</translation>
    </message>
    <message>
        <source>Silence skipped (%1)</source>
        <translation>Silêncio pulado (%1)</translation>
    </message>
    <message>
        <source>Input lost</source>
        <translation>Entrada perdida</translation>
    </message>
    <message>
        <source>Input back</source>
        <translation>Entrada restabelecida</translation>
    </message>
    <message>
        <source>Speakers went away</source>
        <translation>Os alto-falantes sumiram</translation>
    </message>
</context>
<context>
    <name>CPulseConnection</name>
    <message>
        <source>The sound server is not running. Start PulseAudio or PipeWire (pipewire-pulse) and try again.</source>
        <translation>O servidor de som não está em execução. Inicie o PulseAudio ou o PipeWire (pipewire-pulse) e tente novamente.</translation>
    </message>
    <message>
        <source>The sound server does not answer. Restart PulseAudio or PipeWire (pipewire-pulse) and try again.</source>
        <translation>O servidor de som não responde. Reinicie o PulseAudio ou o PipeWire (pipewire-pulse) e tente novamente.</translation>
    </message>
</context>
<context>
    <name>CRecorderCommands</name>
    <message>
        <source>The recorder is closing.</source>
        <translation>O gravador está sendo fechado.</translation>
    </message>
</context>
<context>
    <name>CRecorderDlg</name>
    <message>
        <source>Take status</source>
        <translation>Estado da gravação</translation>
    </message>
    <message>
        <source>Scroll %1</source>
        <translation>Rolar %1</translation>
    </message>
    <message>
        <source>A take is being recorded. Stop it, or keep recording in the tray?</source>
        <translation>Uma gravação está em andamento. Pará-la ou continuar gravando na bandeja do sistema?</translation>
    </message>
    <message>
        <source>&amp;Stop the take</source>
        <translation>&amp;Parar a gravação</translation>
    </message>
    <message>
        <source>&amp;Keep recording</source>
        <translation>Continuar &amp;gravando</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Do not ask again</source>
        <translation>&amp;Não perguntar novamente</translation>
    </message>
    <message>
        <source>Up Button Pressed</source>
        <translation>Botão “Para cima” pressionado</translation>
    </message>
    <message>
        <source>Down Button Pressed</source>
        <translation>Botão “Para baixo” pressionado</translation>
    </message>
    <message>
        <source>Edit Button Pressed</source>
        <translation>Botão “Editar” pressionado</translation>
    </message>
    <message>
        <source>My WaveForm</source>
        <translation>Minha forma de onda</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Cannot open skin &apos;%1&apos;: %2</source>
        <translation>Não é possível abrir o tema “%1”: %2</translation>
    </message>
    <message>
        <source>Mark this moment of the take (%1)</source>
        <translation>Marcar este momento da gravação (%1)</translation>
    </message>
    <message>
        <source>%1 (marks: %2)</source>
        <translation>%1 (marcas: %2)</translation>
    </message>
    <message>
        <source>The take&apos;s state (%1 says it)</source>
        <translation>Estado da gravação (%1 o anuncia)</translation>
    </message>
    <message>
        <source>Skin menu</source>
        <translation>Menu de temas</translation>
    </message>
    <message>
        <source>Skin menu closed</source>
        <translation>Menu de temas fechado</translation>
    </message>
</context>
<context>
    <name>CRecorderService</name>
    <message>
        <source>The recorder has a dialog open: close it, then try again.</source>
        <translation>O gravador tem uma caixa de diálogo aberta: feche-a e tente novamente.</translation>
    </message>
    <message>
        <source>A take&apos;s length is above 0 and up to a week.</source>
        <translation>A duração de uma gravação deve ser maior que 0 e de no máximo uma semana.</translation>
    </message>
    <message>
        <source>RecordWith takes &quot;for&quot; (seconds, up to a week) and &quot;skip-silence&quot; (seconds, up to an hour), not &quot;%1&quot; = %2.</source>
        <translation>RecordWith aceita “for” (segundos, até uma semana) e “skip-silence” (segundos, até uma hora), não “%1” = %2.</translation>
    </message>
    <message>
        <source>the running recorder did not take %1: %2</source>
        <translation>o gravador em execução não aceitou “--%1”: %2</translation>
    </message>
    <message>
        <source>RecordWith takes &quot;cancel-echo&quot; and &quot;denoise&quot; as true or false, not &quot;%1&quot; = %2.</source>
        <translation>RecordWith aceita “cancel-echo” e “denoise” como true ou false, não “%1” = %2.</translation>
    </message>
</context>
<context>
    <name>CRecordingSession</name>
    <message>
        <source>Cannot record from &apos;%1&apos;. Check the sound input and try again.</source>
        <translation>Não é possível gravar de “%1”. Verifique a entrada de áudio e tente novamente.</translation>
    </message>
    <message>
        <source>The sound device stopped delivering audio.</source>
        <translation>O dispositivo de áudio parou de fornecer som.</translation>
    </message>
    <message>
        <source>The sound server went away. Start PulseAudio or PipeWire (pipewire-pulse) again to record.</source>
        <translation>O servidor de som desapareceu. Inicie novamente o PulseAudio ou o PipeWire (pipewire-pulse) para gravar.</translation>
    </message>
</context>
<context>
    <name>CRecoveredTakes</name>
    <message>
        <source>Mending unfinished takes…</source>
        <translation>Reparando gravações inacabadas…</translation>
    </message>
    <message>
        <source>%1 unfinished takes cannot be recovered. %2</source>
        <translation>%1 gravações inacabadas não podem ser recuperadas. %2</translation>
    </message>
    <message>
        <source>Recovered %1, left unfinished</source>
        <translation>Gravação inacabada recuperada: %1</translation>
    </message>
    <message>
        <source>Recovered %1 takes left unfinished: %2</source>
        <translation>%1 gravações que ficaram inacabadas foram recuperadas: %2</translation>
    </message>
</context>
<context>
    <name>CSkinComboBox</name>
    <message>
        <source>Open the list</source>
        <translation>Abrir a lista</translation>
    </message>
</context>
<context>
    <name>CSkinDialog</name>
    <message>
        <source>Skin.ini is not a file</source>
        <translation>Skin.ini não é um arquivo</translation>
    </message>
    <message>
        <source>the package holds no Skin.ini</source>
        <translation>o pacote não contém Skin.ini</translation>
    </message>
    <message>
        <source>Skin.ini is UTF-16 text; save it as UTF-8 or Latin-1</source>
        <translation>Skin.ini é texto UTF-16; salve-o como UTF-8 ou Latin-1</translation>
    </message>
    <message>
        <source>Skin.ini names no background bitmap ([Screen] Main=FILE)</source>
        <translation>Skin.ini não indica nenhuma imagem de fundo ([Screen] Main=ARQUIVO)</translation>
    </message>
    <message>
        <source>the background bitmap &quot;%1&quot; %2</source>
        <translation>a imagem de fundo “%1” %2</translation>
    </message>
    <message>
        <source>the see-through colour cuts the background &quot;%1&quot; into more than %2 rectangles</source>
        <translation>a cor de transparência divide o fundo “%1” em mais de %2 retângulos</translation>
    </message>
    <message>
        <source>the background bitmap &quot;%1&quot; is too large to hold in memory</source>
        <translation>a imagem de fundo “%1” é grande demais para a memória</translation>
    </message>
    <message>
        <source>the skin&apos;s pictures and elements hold more than %1 pixels in all; %2 and what follows it are left out</source>
        <translation>as imagens e elementos do tema somam mais de %1 pixels; %2 e o que vem depois são omitidos</translation>
    </message>
    <message>
        <source>[%1] record %2</source>
        <translation>[%1] registro %2</translation>
    </message>
    <message>
        <source>%1: rectangle %2,%3,%4,%5 is out of range (%6 to %7); the element is left out</source>
        <translation>%1: o retângulo %2,%3,%4,%5 está fora do intervalo (%6 a %7); o elemento é omitido</translation>
    </message>
    <message>
        <source>This skin cannot be shown: %1.
Right-click to choose another skin.</source>
        <translation>Este tema não pode ser exibido: %1.
Clique com o botão direito para escolher outro tema.</translation>
    </message>
    <message>
        <source>&amp;Change Skin</source>
        <translation>&amp;Mudar tema</translation>
    </message>
    <message>
        <source>[%1]: font size %2 is larger than %3 points; the default size is used</source>
        <translation>[%1]: o tamanho de fonte %2 é maior que %3 pontos; o tamanho padrão é usado</translation>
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
        <translation>Arquivo</translation>
    </message>
</context>
<context>
    <name>CSpeakerFollower</name>
    <message>
        <source>Speakers &apos;%1&apos; went away; recording &apos;%2&apos;</source>
        <translation>Os alto-falantes “%1” sumiram; gravando “%2”</translation>
    </message>
    <message>
        <source>Speakers &apos;%1&apos; went away; waiting for them</source>
        <translation>Os alto-falantes “%1” sumiram; aguardando que voltem</translation>
    </message>
    <message>
        <source>Speakers &apos;%1&apos; are back; recording them again</source>
        <translation>Os alto-falantes “%1” voltaram; gravando-os novamente</translation>
    </message>
</context>
<context>
    <name>CStatusView</name>
    <message>
        <source>Elapsed %1</source>
        <translation>Decorrido: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Waiting for sound</source>
        <translation>Aguardando som</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>%1, %2 left</source>
        <translation>%1, faltam %2</translation>
    </message>
    <message>
        <source>%1 of space left</source>
        <translation>espaço para %1</translation>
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
        <translation>%1 e %2</translation>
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
        <translation>%1, eco dos alto-falantes removido</translation>
    </message>
    <message>
        <source>echo removal on</source>
        <translation>remoção de eco ativada</translation>
    </message>
</context>
<context>
    <name>CTakeFile</name>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Não é possível escrever em “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot lock &apos;%1&apos;: %2</source>
        <translation>Não é possível bloquear “%1”: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is being recorded now. Choose another file.</source>
        <translation>“%1” está sendo gravado agora. Escolha outro arquivo.</translation>
    </message>
    <message>
        <source>Nothing was recorded into %1</source>
        <translation>Nada foi gravado em %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: nothing reads it any more.</source>
        <translation>Não é possível escrever em “%1”: ninguém o lê mais.</translation>
    </message>
    <message>
        <source>This take is not protected against a crash: cannot write its note in %1 (%2)</source>
        <translation>Esta gravação não está protegida contra uma falha: não é possível escrever sua nota em %1 (%2)</translation>
    </message>
    <message>
        <source>The output closed: nothing reads it any more</source>
        <translation>A saída foi fechada: nada mais a lê</translation>
    </message>
</context>
<context>
    <name>CTakeJournal</name>
    <message>
        <source>the folder cannot be made</source>
        <translation>a pasta não pode ser criada</translation>
    </message>
    <message>
        <source>it could not be written whole</source>
        <translation>não pôde ser escrita por inteiro</translation>
    </message>
</context>
<context>
    <name>CTakeMarks</name>
    <message>
        <source>Marked %1</source>
        <translation>Marca colocada em %1</translation>
    </message>
    <message>
        <source>Mark %1</source>
        <translation>Marca %1</translation>
    </message>
    <message>
        <source>Nothing is being recorded: a mark needs a take.</source>
        <translation>Nada está sendo gravado: uma marca precisa de uma gravação em andamento.</translation>
    </message>
</context>
<context>
    <name>CTakeRecovery</name>
    <message>
        <source>Removed an unreadable note: %1</source>
        <translation>Uma nota ilegível foi removida: %1</translation>
    </message>
    <message>
        <source>this version cannot mend a &apos;%1&apos; take.</source>
        <translation>esta versão não consegue reparar uma gravação “%1”.</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>não existe mais.</translation>
    </message>
    <message>
        <source>Left &apos;%1&apos; for later: it cannot be reached now (%2).</source>
        <translation>“%1” fica para depois: não está acessível agora (%2).</translation>
    </message>
    <message>
        <source>it is another file now.</source>
        <translation>agora é outro arquivo.</translation>
    </message>
    <message>
        <source>it is not the recording any more.</source>
        <translation>não é mais a gravação.</translation>
    </message>
    <message>
        <source>Cannot recover &apos;%1&apos;: %2</source>
        <translation>Não é possível recuperar “%1”: %2</translation>
    </message>
</context>
<context>
    <name>CTaskNotifierDlg</name>
    <message>
        <source>What the skin says</source>
        <translation>O que o tema diz</translation>
    </message>
    <message>
        <source>skinrec notification</source>
        <translation>Notificação do skinrec</translation>
    </message>
</context>
<context>
    <name>CTrayIcon</name>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>P&amp;arar</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>M&amp;ostrar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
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
        <translation>O controle de gravação (classe %1) não está disponível nesta compilação.</translation>
    </message>
</context>
<context>
    <name>CVorbisWriter</name>
    <message>
        <source>The Vorbis encoder cannot start.</source>
        <translation>O codificador Vorbis não consegue iniciar.</translation>
    </message>
    <message>
        <source>The Vorbis encoder cannot start: out of memory.</source>
        <translation>O codificador Vorbis não consegue iniciar: memória insuficiente.</translation>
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
        <translation>%1, nenhuma</translation>
    </message>
    <message>
        <source>%1, 1 take</source>
        <translation>%1, 1 gravação</translation>
    </message>
    <message>
        <source>%1, %2 takes</source>
        <translation>%1, %2 gravações</translation>
    </message>
</context>
<context>
    <name>CZipArchive</name>
    <message>
        <source>cannot write: %1</source>
        <translation>não é possível escrever: %1</translation>
    </message>
    <message>
        <source>cannot open the work folder: %1</source>
        <translation>não é possível abrir a pasta de trabalho: %1</translation>
    </message>
    <message>
        <source>more than 1000 members and folders</source>
        <translation>mais de 1000 arquivos e pastas</translation>
    </message>
    <message>
        <source>cannot create folder for %1: %2</source>
        <translation>não é possível criar a pasta de %1: %2</translation>
    </message>
    <message>
        <source>cannot enter folder for %1: %2</source>
        <translation>não é possível entrar na pasta de %1: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>no archive is open</source>
        <translation>nenhum arquivo compactado está aberto</translation>
    </message>
    <message>
        <source>more than 1000 members</source>
        <translation>mais de 1000 arquivos</translation>
    </message>
    <message>
        <source>unreadable member name</source>
        <translation>nome de arquivo ilegível no pacote</translation>
    </message>
    <message>
        <source>member name leaves the folder: %1</source>
        <translation>um nome de arquivo do pacote sai da pasta: %1</translation>
    </message>
    <message>
        <source>member lies more than 16 folders deep: %1</source>
        <translation>um arquivo do pacote está a mais de 16 pastas de profundidade: %1</translation>
    </message>
    <message>
        <source>member is a link or device: %1</source>
        <translation>um arquivo do pacote é um link ou um dispositivo: %1</translation>
    </message>
    <message>
        <source>cannot read member %1: %2</source>
        <translation>não é possível ler o arquivo %1 do pacote: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>damaged member %1: %2</source>
        <translation>o arquivo %1 do pacote está danificado: %2</translation>
    </message>
    <message>
        <source>the package unpacks to more than 64 MiB</source>
        <translation>o pacote descompactado ocupa mais de 64 MiB</translation>
    </message>
</context>
<context>
    <name>CaptureTool</name>
    <message>
        <source>%1 &apos;%2&apos; matches more than one: give more of the name:
</source>
        <translation>%1 “%2” corresponde a mais de um: informe mais do nome:
</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not in the list: give -1 to %3, a name or a part of one:
</source>
        <translation>%1 “%2” não está na lista: informe de -1 a %3, um nome ou parte de um:
</translation>
    </message>
    <message>
        <source>Records a sound input, mixed with what a speaker plays, to an MP3, Opus, FLAC, Ogg Vorbis or WAV file.
Devices and ports are named by the index, the name or a part of the description that --list prints; -1 (the default) means what the desktop uses now.
Recording ends after --time of audio, or on Ctrl+C (SIGINT), SIGTERM or SIGHUP; the file is then finished. The output may be a pipe (-o /dev/stdout): it then gets no length header.
Exit codes: 0 recorded (or listed); 1 the sound server, a device or the file failed (the file keeps what was recorded); 2 the command line is wrong (an unknown option, an index out of range).</source>
        <translation>Grava uma entrada de áudio, mixada com o que um alto-falante reproduz, em um arquivo MP3, Opus, FLAC, Ogg Vorbis ou WAV.
Dispositivos e portas são indicados pelo índice, pelo nome ou por parte da descrição que --list mostra; -1 (o padrão) significa o que a área de trabalho usa agora.
A gravação termina após a duração dada por --time, ou com Ctrl+C (SIGINT), SIGTERM ou SIGHUP; o arquivo é então finalizado. A saída pode ser um pipe (-o /dev/stdout): então não recebe cabeçalho de duração.
Códigos de saída: 0 gravado (ou listado); 1 o servidor de som, um dispositivo ou o arquivo falhou (o arquivo mantém o que foi gravado); 2 a linha de comando está errada (uma opção desconhecida, um índice fora do intervalo).</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Mostrar esta ajuda.</translation>
    </message>
    <message>
        <source>Print the speakers, audio devices and input ports, with their indices and names.</source>
        <translation>Mostrar os alto-falantes, dispositivos de áudio e portas de entrada, com seus índices e nomes.</translation>
    </message>
    <message>
        <source>The file to write (default: &quot;Recording DATE TIME.EXT&quot; here).</source>
        <translation>O arquivo a escrever (padrão: “Gravação DATA HORA.EXT” na pasta atual).</translation>
    </message>
    <message>
        <source>The audio device: its index, its name or a part of its description, as --list prints them.</source>
        <translation>O dispositivo de áudio: seu índice, seu nome ou parte de sua descrição, como --list os mostra.</translation>
    </message>
    <message>
        <source>The audio device&apos;s input port, the same way.</source>
        <translation>A porta de entrada do dispositivo de áudio, da mesma forma.</translation>
    </message>
    <message>
        <source>Record the input alone, without the speaker.</source>
        <translation>Gravar só a entrada, sem o alto-falante.</translation>
    </message>
    <message>
        <source>mp3, opus, flac, ogg (Vorbis) or wav (default: the output file&apos;s extension, else mp3).</source>
        <translation>mp3, opus, flac, ogg (Vorbis) ou wav (padrão: a extensão do arquivo de saída, senão mp3).</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s (default 128): for MP3 one of 8 to 320; Opus makes 12 to 512, Vorbis 64 to 500 (nearer ones are moved in); FLAC and WAV ignore it.</source>
        <translation>Taxa de bits em kbit/s (padrão: 128): para MP3 uma de 8 a 320; Opus aceita de 12 a 512, Vorbis de 64 a 500 (as demais são ajustadas a esses limites); FLAC e WAV a ignoram.</translation>
    </message>
    <message>
        <source>Print the version and the licence.</source>
        <translation>Mostrar a versão e a licença.</translation>
    </message>
    <message>
        <source>Finish every take of this user that a crash or a kill left unfinished, print &quot;Recovered FILE (m:ss)&quot; for each, and exit.</source>
        <translation>Finalizar cada gravação deste usuário que uma falha ou um encerramento forçado deixou inacabada, mostrar “Recovered ARQUIVO (m:ss)” para cada uma e sair.</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <translation>%1 (veja --help)</translation>
    </message>
    <message>
        <source>Usage: skinrec-capture [options]</source>
        <translation>Uso: skinrec-capture [opções]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (see --help)</source>
        <translation>argumento inesperado “%1” (veja --help)</translation>
    </message>
    <message>
        <source>--format takes mp3, opus, flac, ogg or wav, not &apos;%1&apos;</source>
        <translation>--format aceita mp3, opus, flac, ogg ou wav, não “%1”</translation>
    </message>
    <message>
        <source>--bitrate takes an MP3 bitrate from 8 to 320 kbit/s, not &apos;%1&apos;</source>
        <translation>--bitrate aceita uma taxa de bits MP3 de 8 a 320 kbit/s, não “%1”</translation>
    </message>
    <message>
        <source>--bitrate takes kbit/s above 0, not &apos;%1&apos;</source>
        <translation>--bitrate aceita kbit/s maiores que 0, não “%1”</translation>
    </message>
    <message>
        <source>--time takes a length above 0 and up to a week (90, 90s, 1m30s, 1h, 1:30 or 1:30:00), not &apos;%1&apos;</source>
        <translation>--time aceita uma duração maior que 0 e de até uma semana (90, 90s, 1m30s, 1h, 1:30 ou 1:30:00), não “%1”</translation>
    </message>
    <message>
        <source>--skip-silence takes seconds above 0 and up to an hour, not &apos;%1&apos;</source>
        <translation>--skip-silence aceita segundos maiores que 0 e de até uma hora, não “%1”</translation>
    </message>
    <message>
        <source>no sound from %1 for 5 s</source>
        <translation>nenhum som de %1 há 5 s</translation>
    </message>
    <message>
        <source>recording to %1</source>
        <translation>gravando em %1</translation>
    </message>
    <message>
        <source>speaker</source>
        <translation>alto-falante</translation>
    </message>
    <message>
        <source>audio device</source>
        <translation>dispositivo de áudio</translation>
    </message>
    <message>
        <source>input port</source>
        <translation>porta de entrada</translation>
    </message>
    <message>
        <source>%1 records at %2 kbit/s (asked: %3)</source>
        <translation>%1 grava a %2 kbit/s (solicitado: %3)</translation>
    </message>
    <message>
        <source>the sound input stopped delivering audio</source>
        <translation>a entrada de áudio parou de fornecer som</translation>
    </message>
    <message>
        <source>Put the input on the left channel and the speaker on the right, each mixed down to mono, instead of mixing them (for transcription and editing).</source>
        <translation>Colocar a entrada no canal esquerdo e o alto-falante no direito, cada um reduzido a mono, em vez de mixá-los (para transcrição e edição).</translation>
    </message>
    <message>
        <source>--app and --no-mix exclude each other</source>
        <translation>--app e --no-mix se excluem mutuamente</translation>
    </message>
    <message>
        <source>--app takes a part of an application&apos;s name</source>
        <translation>--app espera uma parte do nome de um aplicativo</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <translation>DISPOSITIVO</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORTA</translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation>ALTO-FALANTE</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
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
        <translation>DURAÇÃO</translation>
    </message>
    <message>
        <source>Replace the output file if it exists (never one that another take is recording).</source>
        <translation>Substituir o arquivo de saída se ele já existir (nunca um que outra gravação esteja gravando).</translation>
    </message>
    <message>
        <source>%1 exists; use --overwrite to replace it</source>
        <translation>%1 já existe; use --overwrite para substituí-lo</translation>
    </message>
    <message>
        <source>How long to record, up to a week: 90, 90s, 1m30s, 1h, 1:30 or 1:30:00; every part after the first is below 60, so 1m90s and 1:90 are refused (default: until stopped).</source>
        <translation>Quanto gravar, até uma semana: 90, 90s, 1m30s, 1h, 1:30 ou 1:30:00; cada parte depois da primeira fica abaixo de 60, então 1m90s e 1:90 são recusados (padrão: até parar).</translation>
    </message>
    <message>
        <source>Keep at most %1 (default 2 s; the forms of --time, up to an hour) of a silence (input and speaker below -50 dBFS), then write nothing until sound comes back, and begin again with the half second before it. --time counts what is written.</source>
        <translation>Manter no máximo %1 (padrão: 2 s; as formas de --time, até uma hora) de um silêncio (entrada e alto-falante abaixo de -50 dBFS), depois não escrever nada até o som voltar e recomeçar com o meio segundo anterior. --time conta o que é escrito.</translation>
    </message>
    <message>
        <source>The speaker whose sound is mixed in, the same way. When it goes away during a take, the desktop&apos;s default speaker stands in until it is back.</source>
        <translation>O alto-falante cujo som é mixado, da mesma forma. Se ele sumir durante uma gravação, o alto-falante padrão da área de trabalho o substitui até ele voltar.</translation>
    </message>
    <message>
        <source>Instead of everything the speaker plays, mix in only what one application plays: a part of its name or program, as --list prints them, in any case; a name that fits several applications is refused, unless it is one&apos;s whole name. Its streams are followed as they come and go; while it plays nothing (or has not started yet), its part is silent.</source>
        <translation>Em vez de tudo o que o alto-falante reproduz, mixar só o que um aplicativo reproduz: uma parte do nome ou do programa dele, como --list os mostra, em maiúsculas ou minúsculas; um nome que corresponde a vários aplicativos é recusado, a menos que seja o nome inteiro de um deles. Os fluxos dele são seguidos conforme vêm e vão; enquanto ele não reproduz nada (ou ainda não começou), a parte dele fica em silêncio.</translation>
    </message>
    <message>
        <source>Each line that comes on standard input while recording marks that moment of the take, with the line as the mark&apos;s name (an empty line: &quot;Mark N&quot;); a script that started the recorder with its input on a descriptor of its own writes, for example, echo Question 3 &gt;&amp;3. The marks go into the file as chapters when it is finished (and after a crash, with --recover).</source>
        <translation>Cada linha que chega pela entrada padrão marca esse momento da gravação em andamento, com a linha como nome da marca (uma linha vazia: “Marca N”); um script que iniciou o gravador com sua entrada em um descritor próprio escreve, por exemplo, echo Pergunta 3 &gt;&amp;3. As marcas entram no arquivo como capítulos quando ele é finalizado (e depois de uma falha, com --recover).</translation>
    </message>
    <message>
        <source>Also write the take&apos;s marks beside it as an Audacity label file, FILE.txt.</source>
        <translation>Escrever também as marcas da gravação ao lado dela como arquivo de rótulos do Audacity, ARQUIVO.txt.</translation>
    </message>
    <message>
        <source>Mark the take where something happened: the input lost and back, the speaker gone, a silence skipped.</source>
        <translation>Marcar a gravação onde algo aconteceu: entrada perdida e restabelecida, alto-falante sumido, silêncio pulado.</translation>
    </message>
    <message>
        <source>Remove the speaker&apos;s echo from the input (a microphone that hears the speaker), with the speaker&apos;s own sound as the reference; the speaker is read for it also with --no-mix. The input is then recorded in mono. While the speaker plays nothing, the input is kept as it is.</source>
        <translation>Remover da entrada o eco do alto-falante (um microfone que ouve o alto-falante), com o próprio som do alto-falante como referência; o alto-falante é lido para isso também com --no-mix. A entrada é então gravada em mono. Enquanto o alto-falante não reproduz nada, a entrada fica como está.</translation>
    </message>
    <message>
        <source>Reduce the input&apos;s steady background noise (fans, hum, hiss).</source>
        <translation>Reduzir o ruído de fundo constante da entrada (ventoinhas, zumbido, chiado).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--for takes a length above 0 and up to a week (90, 90s, 1m30s, 1h, 1:30 or 1:30:00), not &apos;%1&apos;</source>
        <translation>--for aceita uma duração maior que 0 e de até uma semana (90, 90s, 1m30s, 1h, 1:30 ou 1:30:00), não “%1”</translation>
    </message>
    <message>
        <source>--skip-silence takes seconds above 0 and up to an hour, not &apos;%1&apos;</source>
        <translation>--skip-silence aceita segundos maiores que 0 e de até uma hora, não “%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>%1 goes with --record</source>
        <translation>%1 só pode ser usado com --record</translation>
    </message>
    <message>
        <source>no session bus is reachable, so no recorder can be told to %1</source>
        <translation>nenhum barramento de sessão é alcançável, então nenhum gravador pode receber “--%1”</translation>
    </message>
    <message>
        <source>no recorder is running</source>
        <translation>nenhum gravador está em execução</translation>
    </message>
    <message>
        <source>DURATION</source>
        <extracomment>The value of --for and --skip-silence, as --help names it</extracomment>
        <translation>DURAÇÃO</translation>
    </message>
    <message>
        <source>records a new take into the default folder, without a dialog (or resumes a paused one)</source>
        <translation>inicia uma nova gravação na pasta padrão, sem caixa de diálogo (ou retoma uma em pausa)</translation>
    </message>
    <message>
        <source>pauses the running take</source>
        <translation>pausa a gravação em andamento</translation>
    </message>
    <message>
        <source>stops it, finishing its file</source>
        <translation>para a gravação, finalizando seu arquivo</translation>
    </message>
    <message>
        <source>records when stopped, stops otherwise</source>
        <translation>grava se a gravação estiver parada; senão, para</translation>
    </message>
    <message>
        <source>prints this help</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <source>prints the version and the licence</source>
        <translation>mostra a versão e a licença</translation>
    </message>
    <message>
        <source>Without an option, starts the recorder (or brings the running one to the front).</source>
        <translation>Sem opção, inicia o gravador (ou traz para a frente o que já está em execução).</translation>
    </message>
    <message>
        <source>The commands act on the recorder of this session (starting it for --record and --toggle) and exit once it has answered: 0 done; 1 when it could not (the reason is printed; a dialog of its window is open, say), when no recorder runs (--pause, --stop) or no session bus is reachable; 2 when the command line is wrong.</source>
        <translation>Os comandos agem sobre o gravador desta sessão (iniciando-o para --record e --toggle) e terminam assim que ele responde: 0 feito; 1 quando não conseguiu (o motivo é mostrado; por exemplo, uma caixa de diálogo da janela está aberta), quando nenhum gravador está em execução (--pause, --stop) ou nenhum barramento de sessão é alcançável; 2 quando a linha de comando está errada.</translation>
    </message>
    <message>
        <source>with --record: a take of that length, up to a week, which stops by itself (90, 90s, 1m30s, 1h, 1:30 or 1:30:00: every part after the first is below 60, so 1m90s and 1:90 are refused); with --skip-silence it counts what is written</source>
        <translation>com --record: uma gravação dessa duração, até uma semana, que para sozinha (90, 90s, 1m30s, 1h, 1:30 ou 1:30:00: cada parte depois da primeira fica abaixo de 60, então 1m90s e 1:90 são recusados); com --skip-silence conta o que é escrito</translation>
    </message>
    <message>
        <source>with --record: a silence keeps at most %1 (default 2 s, the forms of --for, up to an hour) of itself, then the take waits for sound and begins again with the half second before it</source>
        <translation>com --record: de um silêncio são mantidos no máximo %1 (padrão: 2 s, as formas de --for, até uma hora), depois a gravação espera pelo som e recomeça com o meio segundo anterior</translation>
    </message>
    <message>
        <source>Usage: skinrec [--record [--for %1] [--skip-silence[=%1]] | --pause | --stop | --toggle]</source>
        <translation>Uso: skinrec [--record [--for %1] [--skip-silence[=%1]] | --pause | --stop | --toggle]</translation>
    </message>
    <message>
        <source>marks this moment of the running take, as a chapter named %1 (default &quot;Mark N&quot;)</source>
        <translation>marca este momento da gravação em andamento, como capítulo chamado %1 (padrão: “Marca N”)</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>no recorder is running, so there is no take to mark</source>
        <translation>nenhum gravador está rodando, então não há gravação para marcar</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
</context>
<context>
    <name>SkinAccessibility</name>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Configurações de dispositivos</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close the notification</source>
        <translation>Fechar a notificação</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Takes</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Floating waveform, left edge</source>
        <translation>Forma de onda flutuante, borda esquerda</translation>
    </message>
    <message>
        <source>Floating waveform, top edge</source>
        <translation>Forma de onda flutuante, borda superior</translation>
    </message>
    <message>
        <source>Floating waveform, width</source>
        <translation>Forma de onda flutuante, largura</translation>
    </message>
    <message>
        <source>Floating waveform, height</source>
        <translation>Forma de onda flutuante, altura</translation>
    </message>
</context>
<context>
    <name>SkinAccessibleName</name>
    <message>
        <source>Unnamed element</source>
        <translation>Elemento sem nome</translation>
    </message>
</context>
<context>
    <name>SkinImage</name>
    <message>
        <source>is missing</source>
        <translation>está ausente</translation>
    </message>
    <message>
        <source>is %1x%2 pixels; at most %3 per side</source>
        <translation>tem %1x%2 pixels; no máximo %3 por lado</translation>
    </message>
    <message>
        <source>is cut short: its pixels run past the end of the file</source>
        <translation>está incompleta: seus pixels vão além do fim do arquivo</translation>
    </message>
    <message>
        <source>cannot be decoded: %1</source>
        <translation>não pode ser decodificada: %1</translation>
    </message>
    <message>
        <source>is too large to hold in memory</source>
        <translation>é grande demais para a memória</translation>
    </message>
</context>
<context>
    <name>SkinLocations</name>
    <message>
        <source>%1 is in none of these folders:
%2</source>
        <translation>%1 não está em nenhuma destas pastas:
%2</translation>
    </message>
</context>
<context>
    <name>SkinPackage</name>
    <message>
        <source>The central directory was not found. If you&apos;re opening a multi-disk archive, make sure you have inserted the last disk. Retry?</source>
        <translation>O diretório central não foi encontrado. Se estiver abrindo um arquivo de vários discos, insira o último disco. Tentar novamente?</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Falha ao abrir</translation>
    </message>
    <message>
        <source>Extract failed</source>
        <translation>Falha ao extrair</translation>
    </message>
    <message>
        <source>it is not a valid ZIP archive (%1)</source>
        <translation>o pacote não é um arquivo ZIP válido (%1)</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>o pacote não pode ser aberto (%1)</translation>
    </message>
    <message>
        <source>it cannot be unpacked (%1)</source>
        <translation>o pacote não pode ser descompactado (%1)</translation>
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
  skinrec-skin check PACOTE
      Descompacta o pacote de tema e o carrega como a janela do skinrec faz; depois mostra cada
      registro lido, um objeto JSON por linha: section, index (posição na lista do seu tipo, ou
      null), name, rect [esquerda, topo, direita, base] e os demais campos do registro;
      arquivos como {&quot;file&quot;: NOME, &quot;found&quot;: true|false} (found: a imagem carrega como a janela a
      carrega), cores como &quot;#RRGGBB&quot; ou null.
      Avisos e erros vão para a saída de erro. Código de saída: 0 limpo, 1 com avisos, 2 quando o
      pacote não pôde ser aberto ou descompactado, ou não dá à janela um fundo utilizável.
  skinrec-skin ini ARQUIVO SEÇÃO CHAVE
      Mostra o valor que o skinrec lê para essa chave (vazio quando ausente).
  skinrec-skin ini ARQUIVO SEÇÃO
      Mostra os nomes de chave da seção na ordem do arquivo, um por linha.
  skinrec-skin preview PACOTE SAÍDA.png [--scale N] [--hover NOME] [--down NOME]
      Desenha a janela com tema em um PNG como o skinrec a desenha, com os pixels da cor de
      transparência transparentes, em um fator inteiro N (padrão: 1); --hover destaca o botão
      indicado, --down o mostra pressionado. Código de saída: 0 salvo, 1 quando o pacote não dá
      janela ou a imagem não pode ser salva, 2 quando a linha de comando está errada.
  skinrec-skin --help
</translation>
    </message>
    <message>
        <source>[%1] has %2 keys; only records 1 to %3 are read</source>
        <translation>[%1] tem %2 chaves; só os registros 1 a %3 são lidos</translation>
    </message>
    <message>
        <source>[%1] key &quot;%2&quot; is never read: records are read from keys 1 to %3</source>
        <translation>[%1] a chave “%2” nunca é lida: os registros são lidos das chaves 1 a %3</translation>
    </message>
    <message>
        <source>[%1] %2: bitmap &quot;%3&quot; %4</source>
        <translation>[%1] %2: a imagem “%3” %4</translation>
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
        <translation>[%1] %2: o retângulo %3,%4,%5,%6 fica fora do fundo de %7x%8</translation>
    </message>
    <message>
        <source>[%1] %2: name &quot;%3&quot; has leading or trailing spaces and will not match</source>
        <translation>[%1] %2: o nome “%3” tem espaços no início ou no fim e não vai corresponder</translation>
    </message>
    <message>
        <source>[%1] %2: record is %3 characters long; keep records to %4</source>
        <translation>[%1] %2: o registro tem %3 caracteres; limite os registros a %4</translation>
    </message>
    <message>
        <source>[%1] %2: strip &quot;%3&quot; is %4 pixels wide, not a multiple of 4</source>
        <translation>[%1] %2: a tira “%3” tem %4 pixels de largura, não um múltiplo de 4</translation>
    </message>
    <message>
        <source>cannot create a work folder in %1</source>
        <translation>não é possível criar uma pasta de trabalho em %1</translation>
    </message>
    <message>
        <source>%1 gives no window background</source>
        <translation>%1 não dá nenhum fundo de janela</translation>
    </message>
    <message>
        <source>no button %1</source>
        <translation>nenhum botão %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>não é possível salvar %1</translation>
    </message>
    <message>
        <source>%1: not a ZIP archive</source>
        <translation>%1: não é um arquivo ZIP</translation>
    </message>
</context>
<context>
    <name>TakeFiles</name>
    <message>
        <source>Recording %1</source>
        <comment>a new take&apos;s file name</comment>
        <translation>Gravação %1</translation>
    </message>
</context>
<context>
    <name>TakeFormats</name>
    <message>
        <source>MP3 File</source>
        <translation>Arquivo MP3</translation>
    </message>
    <message>
        <source>Opus audio</source>
        <translation>Áudio Opus</translation>
    </message>
    <message>
        <source>FLAC audio (lossless)</source>
        <translation>Áudio FLAC (sem perdas)</translation>
    </message>
    <message>
        <source>Ogg Vorbis audio</source>
        <translation>Áudio Ogg Vorbis</translation>
    </message>
    <message>
        <source>WAV audio (uncompressed)</source>
        <translation>Áudio WAV (sem compressão)</translation>
    </message>
</context>
</TS>
