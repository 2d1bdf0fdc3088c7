<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CBuildLevelBar</name>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>STOP
HEATING</source>
        <translation>FERMA
RISCALDAMENTO</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>CHECKING...</source>
        <translation>VERIFICA...</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>CHECK</source>
        <translation>VERIFICA</translation>
    </message>
</context>
<context>
    <name>CConnectionForm</name>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="22"/>
        <source>Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;.</source>
        <translation>Controllare il firewall: aggiungere Korvalinder Zozevod alle «applicazioni consentite».</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="51"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="81"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="236"/>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="59"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="149"/>
        <source>Internet connection</source>
        <translation>Connessione Internet</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="63"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="149"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="194"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="220"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="291"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="293"/>
        <source>Disconnecting...</source>
        <translation>Disconnessione...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="194"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="291"/>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="220"/>
        <source>Connecting to the machine...</source>
        <translation>Connessione alla macchina...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="232"/>
        <source> (ssh)</source>
        <translation> (ssh)</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="232"/>
        <source> (upnp)</source>
        <translation> (upnp)</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="243"/>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="265"/>
        <source>- Check if your machine is connected to the network (setting - connection-...)
- Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;</source>
        <translation>- Verificare che la macchina sia collegata alla rete (impostazione - connessione-...)
- Controllare il firewall: aggiungere Korvalinder Zozevod alle «applicazioni consentite»</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="267"/>
        <source>- Check if SSH or(and) UPnP are enbaled on your machine (setting - connection-...)
- Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;</source>
        <translation>- Verificare che SSH e/o UPnP siano attivi sulla macchina (impostazione - connessione-...)
- Controllare il firewall: aggiungere Korvalinder Zozevod alle «applicazioni consentite»</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="270"/>
        <source>Password isn&apos;t correct:
- Check the password by default it is UID of the machine, you can find UID, on the label on the back of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>La password non è corretta:
- Controllare la password: per impostazione predefinita è l&apos;UID della macchina. L&apos;UID si trova sull&apos;etichetta sul retro della macchina; si può verificare anche sulla macchina in: Impostazione-Parametro</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="273"/>
        <source>UID or pwd aren&apos;t correct:
- Check the UID: You can find it, on the label on the back of the machine
- Password by default is UID of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>UID o password non corretti:
- Controllare l&apos;UID: si trova sull&apos;etichetta sul retro della macchina
- La password predefinita è l&apos;UID della macchina; si può verificare anche sulla macchina in: Impostazione-Parametro</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="278"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="525"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="279"/>
        <source>Unable to connect to the machine.
%1</source>
        <translation>Impossibile connettersi alla macchina.
%1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="350"/>
        <source>Connecting to the web server...</source>
        <translation>Connessione al server web...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="366"/>
        <source>Unable to retrieve parameters from the web server</source>
        <translation>Impossibile ottenere i parametri dal server web</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="441"/>
        <source>Connecting to the database...</source>
        <translation>Connessione al database...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="469"/>
        <source>No database server</source>
        <translation>Nessun server di database</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="470"/>
        <source>Unable to connect to the database</source>
        <translation>Impossibile connettersi al database</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="474"/>
        <source>Retrieve parameters from the database...</source>
        <translation>Lettura dei parametri dal database...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="481"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="494"/>
        <source>Unable to retrieve parameters from the database</source>
        <translation>Impossibile ottenere i parametri dal database</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="517"/>
        <source>Unable to retrieve parameters from the database
UID or pwd aren&apos;t correct:
- Check the UID: You can find it, on the label on the back of the machine
- Password by default is UID of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>Impossibile ottenere i parametri dal database
UID o password non corretti:
- Controllare l&apos;UID: si trova sull&apos;etichetta sul retro della macchina
- La password predefinita è l&apos;UID della macchina; si può verificare anche sulla macchina in: Impostazione-Parametro</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="521"/>
        <source>Unable to retrieve parameters from the database (%1).</source>
        <translation>Impossibile ottenere i parametri dal database (%1).</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="522"/>
        <source>Unable to connect to the database. (%1).
%2</source>
        <translation>Impossibile connettersi al database. (%1).
%2</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="523"/>
        <source>Unable to retrieve parameters from db (unknown error)</source>
        <translation>Impossibile ottenere i parametri dal database (errore sconosciuto)</translation>
    </message>
</context>
<context>
    <name>CControlForm</name>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="60"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="85"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="251"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="252"/>
        <source>Extruder</source>
        <translation>Estrusore</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="61"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="87"/>
        <source>Extruder right</source>
        <translation>Estrusore destro</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="62"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="92"/>
        <source>Heatbed</source>
        <translation>Piano riscaldato</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="247"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="248"/>
        <source>Extruder left</source>
        <translation>Estrusore sinistro</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="278"/>
        <source>CONTROL</source>
        <translation>CONTROLLO</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="283"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="341"/>
        <source>SETTINGS</source>
        <translation>IMPOSTAZIONI</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="301"/>
        <source>BLINCK LED</source>
        <translation>LAMPEGGIA LED</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="307"/>
        <source>PRE-HEAT</source>
        <translation>PRERISCALDA</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="312"/>
        <source>PARAMETERS</source>
        <translation>PARAMETRI</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="320"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="328"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="342"/>
        <source>SELECT FILE</source>
        <translation>SCEGLI FILE</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="338"/>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="277"/>
        <source>DASHBOARD</source>
        <translation>CRUSCOTTO</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="343"/>
        <source>JOG MODE</source>
        <translation>MOVIMENTO</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="137"/>
        <source>TIME REMAINS TO START PRINTING</source>
        <translation>TEMPO ALLA STAMPA</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="214"/>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="137"/>
        <source>TIME REMAINS</source>
        <translation>TEMPO RIMANENTE</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="86"/>
        <source>The printer&apos;s state could not be read.</source>
        <translation>Non è stato possibile leggere lo stato della stampante.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="87"/>
        <source>The printer&apos;s state could not be read: %1</source>
        <translation>Non è stato possibile leggere lo stato della stampante: %1</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="322"/>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="328"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="334"/>
        <source>The machine is turned off.</source>
        <translation>La macchina è spenta.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="335"/>
        <source>Failed to turn off the machine!</source>
        <translation>Impossibile spegnere la macchina!</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="341"/>
        <source>The machine is rebooted.
You will be able to reconnect after about 2-3 minutes.</source>
        <translation>La macchina si sta riavviando.
Sarà possibile riconnettersi tra circa 2-3 minuti.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="342"/>
        <source>Failed to reboot the machine!</source>
        <translation>Impossibile riavviare la macchina!</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="348"/>
        <source>The main board of the machine is reset.
You will be able to reconnect after about 2-3 minutes.</source>
        <translation>La scheda madre della macchina viene reimpostata.
Sarà possibile riconnettersi tra circa 2-3 minuti.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="350"/>
        <source>Failed to reset the main board of the machine!</source>
        <translation>Impossibile reimpostare la scheda madre della macchina!</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="356"/>
        <source>The video camera has been successfully reset.</source>
        <translation>La telecamera è stata reimpostata.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="356"/>
        <source>Failed to reset the video camera.</source>
        <translation>Impossibile reimpostare la telecamera.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="79"/>
        <source>Not carried out: %1</source>
        <translation>Non eseguito: %1</translation>
    </message>
</context>
<context>
    <name>CEncryptGcodeForm</name>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="58"/>
        <source>Encrypt &amp;&amp; &amp;Save</source>
        <translation>Cifra &amp;&amp; &amp;Salva</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="107"/>
        <source>Save encrypted g-code file</source>
        <translation>Salva il file G-code cifrato</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="107"/>
        <source>*.ecode</source>
        <translation>*.ecode</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="117"/>
        <source>Open key file</source>
        <translation>Apri il file della chiave</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="118"/>
        <source>*.pkey</source>
        <translation>*.pkey</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="143"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>CExpertSettingsForm</name>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Filament</source>
        <translation>Filamento</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Retraction</source>
        <translation>Retrazione</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Skirt</source>
        <translation>Skirt</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Brim</source>
        <translation>Brim</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Infill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Fix Horrible</source>
        <translation>Riparazione mesh</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Black Magick</source>
        <translation>Modalità speciali</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Coasting</source>
        <translation>Coasting</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="302"/>
        <source>Adaptive Layers</source>
        <translation>Strati adattivi</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="304"/>
        <source>Dual Extrusion</source>
        <translation>Doppia estrusione</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="330"/>
        <source>L</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="330"/>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="331"/>
        <source>Diameter %1 (mm)</source>
        <translation>Diametro %1 (mm)</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="332"/>
        <source>Standbye Temperature %1 (°C)</source>
        <translation>Temperatura di standby %1 (°C)</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="333"/>
        <source>Flow %1 (%)</source>
        <translation>Flusso %1 (%)</translation>
    </message>
</context>
<context>
    <name>CFtpControl</name>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="150"/>
        <source>&lt;listing directory...&gt;</source>
        <translation>&lt;lettura della cartella...&gt;</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="178"/>
        <source>Unable to connect to the FTP server.</source>
        <translation>Impossibile connettersi al server FTP.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="197"/>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vuoto&gt;</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="358"/>
        <source>The printer refused the password.</source>
        <translation>La stampante ha rifiutato la password.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="374"/>
        <source>Korvalinder</source>
        <translation>Korvalinder</translation>
    </message>
</context>
<context>
    <name>CGCode</name>
    <message>
        <location filename="../../src/view/CGCode.cpp" line="460"/>
        <source>Preparing layers for rendering...</source>
        <translation>Preparazione degli strati per la visualizzazione...</translation>
    </message>
    <message>
        <location filename="../../src/view/CGCode.cpp" line="536"/>
        <source>Rendering layers...</source>
        <translation>Visualizzazione degli strati...</translation>
    </message>
</context>
<context>
    <name>CHttpsWebservice</name>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="68"/>
        <source>Refused address</source>
        <translation>Indirizzo rifiutato</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="122"/>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="140"/>
        <source>The reply is too large</source>
        <translation>La risposta è troppo grande</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="129"/>
        <source>Too many redirects</source>
        <translation>Troppi reindirizzamenti</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="132"/>
        <source>Redirect to a non-HTTPS address refused</source>
        <translation>Reindirizzamento a un indirizzo non HTTPS rifiutato</translation>
    </message>
</context>
<context>
    <name>CJogBar</name>
    <message>
        <location filename="../../src/dashboard/CJogBar.cpp" line="23"/>
        <location filename="../../src/dashboard/CJogBar.cpp" line="52"/>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
</context>
<context>
    <name>CLanScaning</name>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="144"/>
        <source>Scaning... (%1)</source>
        <translation>Ricerca... (%1)</translation>
    </message>
</context>
<context>
    <name>CLayerBase</name>
    <message>
        <location filename="../../src/view/CLayerBase.cpp" line="68"/>
        <source>Could not allocate memory to draw the parts in this mode.</source>
        <translation>Memoria insufficiente per disegnare le parti in questa modalità.</translation>
    </message>
</context>
<context>
    <name>CMjpegWebForm</name>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="280"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="173"/>
        <source>The camera stream at %1 stopped.</source>
        <translation>Il flusso della telecamera all&apos;indirizzo %1 si è interrotto.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="272"/>
        <source>The camera at %1 could not be loaded.</source>
        <translation>Impossibile caricare la telecamera all&apos;indirizzo %1.</translation>
    </message>
</context>
<context>
    <name>CMultiplyForm</name>
    <message>
        <location filename="../../src/popups/CMultiplyForm.cpp" line="8"/>
        <source>Multiply</source>
        <translation>Moltiplica</translation>
    </message>
</context>
<context>
    <name>CNetCommandSender</name>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="52"/>
        <source>Reconnecting</source>
        <translation>Riconnessione</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="56"/>
        <source>Waiting respose</source>
        <translation>In attesa di risposta</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="60"/>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="65"/>
        <source>Message too long</source>
        <translation>Messaggio troppo lungo</translation>
    </message>
</context>
<context>
    <name>CNetSendFileForm</name>
    <message>
        <location filename="../../src/printer/CNetSendFileForm.cpp" line="18"/>
        <location filename="../../src/printer/CNetSendFileForm.cpp" line="30"/>
        <source>Invalid printer address: %1</source>
        <translation>Indirizzo della stampante non valido: %1</translation>
    </message>
</context>
<context>
    <name>CPrintableObject</name>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="931"/>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="956"/>
        <location filename="../../src/model/CPrintableObject.cpp" line="969"/>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="972"/>
        <source>the value %1 of %2 of rod %3 is outside its limits</source>
        <translation>il valore %1 di %2 dell&apos;asta %3 è fuori dai suoi limiti</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="803"/>
        <source>the value %1 of %2 of rod %3 lies more than %4 mm outside the object (%5 to %6 mm)</source>
        <translation>il valore %1 di %2 dell&apos;asta %3 è oltre %4 mm fuori dall&apos;oggetto (da %5 a %6 mm)</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="978"/>
        <source>the value %1 of top z of rod %2 is lower than the first layer (%3 mm)</source>
        <translation>il valore %1 di top z dell&apos;asta %2 è più basso del primo strato (%3 mm)</translation>
    </message>
</context>
<context>
    <name>CPrinterController</name>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="59"/>
        <location filename="../../src/printer/CPrinterController.cpp" line="76"/>
        <location filename="../../src/printer/CPrinterController.cpp" line="155"/>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="83"/>
        <source>Disconnected: Failed to autodetect serial port</source>
        <translation>Disconnesso: porta seriale non rilevata</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="90"/>
        <source>Connected to: %1</source>
        <translation>Connesso a: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="103"/>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="109"/>
        <source>Disconnected: %1</source>
        <translation>Disconnesso: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="155"/>
        <source>Connection lost: %1</source>
        <translation>Connessione persa: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="228"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="228"/>
        <source>The printer is not connected.</source>
        <translation>La stampante non è connessa.</translation>
    </message>
</context>
<context>
    <name>CProjectContainer</name>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="45"/>
        <source>The file is empty: a project cannot hold it.</source>
        <translation>Il file è vuoto: un progetto non può contenerlo.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="47"/>
        <source>Its name is longer than %1 bytes.</source>
        <translation>Il suo nome supera i %1 byte.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="49"/>
        <source>A project cannot hold a name with &quot;\&quot;.</source>
        <translation>Un progetto non può contenere un nome con «\».</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="141"/>
        <source>The file changed while it was read.</source>
        <translation>Il file è cambiato durante la lettura.</translation>
    </message>
</context>
<context>
    <name>CRoundButtons</name>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>build level</source>
        <translation>livellamento</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>filament</source>
        <translation>filamento</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>dashboard</source>
        <translation>cruscotto</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>setting</source>
        <translation>impostazione</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>select file</source>
        <translation>scegli file</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>jog mode</source>
        <translation>movimento</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>camera</source>
        <translation>telecamera</translation>
    </message>
</context>
<context>
    <name>CRpcController</name>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="20"/>
        <source>no answer from the printer</source>
        <translation>nessuna risposta dalla stampante</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="21"/>
        <source>the printer closed the connection</source>
        <translation>la stampante ha chiuso la connessione</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="22"/>
        <source>the serial port is gone</source>
        <translation>la porta seriale non c&apos;è più</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="25"/>
        <source>reason unknown</source>
        <translation>motivo sconosciuto</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="97"/>
        <source>The printer is heating</source>
        <translation>La stampante si sta riscaldando</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="149"/>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="201"/>
        <source>No answer from the printer</source>
        <translation>Nessuna risposta dalla stampante</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="553"/>
        <source>Refused by the printer</source>
        <translation>Rifiutato dalla stampante</translation>
    </message>
</context>
<context>
    <name>CScaningLanForm</name>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="58"/>
        <source>Scan</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="64"/>
        <source>Rescan</source>
        <translation>Cerca di nuovo</translation>
    </message>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="85"/>
        <source>Scaning...</source>
        <translation>Ricerca...</translation>
    </message>
</context>
<context>
    <name>CSendFileForm</name>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="62"/>
        <source> b/s</source>
        <translation> b/s</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="62"/>
        <source> Kb/s</source>
        <translation> Kb/s</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="62"/>
        <source> Mb/s</source>
        <translation> Mb/s</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="94"/>
        <location filename="../../src/printer/CSendFileForm.cpp" line="182"/>
        <source>Send &lt;b&gt;%1&lt;/b&gt; file</source>
        <translation>Invia il file &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="188"/>
        <source>Canceled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="193"/>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="245"/>
        <source>...closing...</source>
        <translation>...chiusura...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="163"/>
        <source>The printer is disconnected.</source>
        <translation>La stampante è disconnessa.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="191"/>
        <source>Sent &lt;b&gt;%1&lt;/b&gt; file</source>
        <translation>File &lt;b&gt;%1&lt;/b&gt; inviato</translation>
    </message>
</context>
<context>
    <name>CSendFileMainForm</name>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="41"/>
        <source>Firmware File:</source>
        <translation>File firmware:</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="45"/>
        <source>G-Code File:</source>
        <translation>File G-code:</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="99"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="100"/>
        <source>The file %1 was not found: nothing was sent.</source>
        <translation>Il file %1 non è stato trovato: non è stato inviato nulla.</translation>
    </message>
</context>
<context>
    <name>CSendThread</name>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="351"/>
        <source>The upload of %1 was cancelled.</source>
        <translation>Il trasferimento di %1 è stato annullato.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="511"/>
        <source>Sending &lt;b&gt;%1&lt;/b&gt; file...</source>
        <translation>Invio del file &lt;b&gt;%1&lt;/b&gt;...</translation>
    </message>
</context>
<context>
    <name>CSettingsDualForm</name>
    <message>
        <location filename="../../src/settingsforms/CSettingsDualForm.cpp" line="37"/>
        <source>Fan speed L: </source>
        <translation>Ventola S: </translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsDualForm.cpp" line="37"/>
        <source>Fan speed R: </source>
        <translation>Ventola D: </translation>
    </message>
</context>
<context>
    <name>CSettingsPopup</name>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="58"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="70"/>
        <source>Custom settings</source>
        <translation>Impostazioni personalizzate</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="71"/>
        <source>Direct</source>
        <translation>Diretto</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="72"/>
        <source>Printing sheet</source>
        <translation>Foglio di stampa</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="73"/>
        <source>Normal settings</source>
        <translation>Impostazioni normali</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="74"/>
        <source>Advanced settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
</context>
<context>
    <name>CSlicer</name>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="426"/>
        <source>Slicing failed: no model is on an extruder in use</source>
        <translation>Slicing non riuscito: nessun modello è su un estrusore in uso</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="288"/>
        <location filename="../../src/slicing/CSlicer.cpp" line="329"/>
        <source>Slicing failed: the slicing engine could not be started</source>
        <translation>Slicing non riuscito: impossibile avviare il motore di slicing</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="312"/>
        <source>Printing time: %1	%2 
Filament Info: %3</source>
        <translation>Tempo di stampa: %1	%2 
Filamento: %3</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="348"/>
        <source>Slicing failed: the slicing engine ended with code %1</source>
        <translation>Slicing non riuscito: il motore di slicing è terminato con il codice %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="244"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="264"/>
        <source>%1 (%2 x %3 x %4 mm)</source>
        <translation>%1 (%2 x %3 x %4 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="266"/>
        <source>%1 is too thin to print: it is lower than the first layer (%2 mm)</source>
        <translation>il modello %1 è troppo sottile per la stampa: è più basso del primo strato (%2 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="272"/>
        <source>the slicing engine found nothing to print in %1</source>
        <translation>il motore di slicing non ha trovato nulla da stampare nel modello %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="352"/>
        <source>Slicing failed: the slicing engine wrote no G-code</source>
        <translation>Slicing non riuscito: il motore di slicing non ha scritto G-code</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="269"/>
        <source>Slicing failed: the slicing engine made no progress</source>
        <translation>Slicing non riuscito: il motore di slicing non ha fatto progressi</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="91"/>
        <source>The slicing engine did not answer at start-up: slicing may fail.</source>
        <translation>Il motore di slicing non ha risposto all&apos;avvio: lo slicing potrebbe non riuscire.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="208"/>
        <source>Slicing failed: the slicing engine&apos;s machine definitions cannot be unpacked into any folder (%1)</source>
        <translation>Slicing non riuscito: le definizioni della macchina del motore di slicing non possono essere estratte in nessuna cartella (%1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="325"/>
        <source>Slicing failed: the slicing engine stopped unexpectedly: %1</source>
        <translation>Slicing non riuscito: il motore di slicing si è fermato inaspettatamente: %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="339"/>
        <location filename="../../src/slicing/CSlicer.cpp" line="343"/>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="273"/>
        <source>Slicing failed: %1</source>
        <translation>Slicing non riuscito: %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="361"/>
        <source>Done (100)</source>
        <translation>Fatto (100)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="364"/>
        <source>Done (Total time elapsed %1)</source>
        <translation>Fatto (tempo totale %1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="374"/>
        <source>signal %1</source>
        <translation>segnale %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="375"/>
        <source>signal SIG%1 (%2)</source>
        <translation>segnale SIG%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="334"/>
        <source>the G-code is incomplete</source>
        <translation>il G-code è incompleto</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="420"/>
        <source>Slicing failed: %1 (%2 x %3 x %4 mm) does not fit the build volume (%5 x %6 x %7 mm)</source>
        <translation>Slicing non riuscito: %1 (%2 x %3 x %4 mm) non entra nel volume di stampa (%5 x %6 x %7 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="426"/>
        <source>Slicing failed: %1 (%2 x %3 mm) with its platform adhesion, %4 mm around it, does not fit the plate (%5 x %6 mm)</source>
        <translation>Slicing non riuscito: %1 (%2 x %3 mm) con la sua adesione al piatto, %4 mm intorno, non entra nel piatto (%5 x %6 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="468"/>
        <source>Slicing failed: the prime tower (Prime Tower Size %1 mm) with its platform adhesion, %2 mm around it, does not fit the plate (%3 x %4 mm)</source>
        <translation>Slicing non riuscito: la torre di spurgo (Dimensione torre di spurgo %1 mm) con la sua adesione al piatto, %2 mm intorno, non entra nel piatto (%3 x %4 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="475"/>
        <source>Slicing failed: %1 stands on the prime tower (%2 mm square at X %3, Y %4 mm); move the model or the tower</source>
        <translation>Slicing non riuscito: %1 si trova sulla torre di spurgo (quadrato di %2 mm a X %3, Y %4 mm); sposta il modello o la torre</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="480"/>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="482"/>
        <source>%1 hr %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="502"/>
        <source>Cost: %1 €</source>
        <translation>Costo: %1 €</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="506"/>
        <source>Cost %1 €</source>
        <translation>Costo %1 €</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="513"/>
        <source>%1 m %2 g</source>
        <translation>%1 m %2 g</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="515"/>
        <source> %1 m %2 g</source>
        <translation> %1 m %2 g</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="207"/>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="209"/>
        <source>Starting slice...</source>
        <translation>Avvio dello slicing...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="211"/>
        <source>Slicing model...</source>
        <translation>Slicing del modello...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="213"/>
        <source>Starting layerparts...</source>
        <translation>Creazione delle parti di strato...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="215"/>
        <source>Starting inset+skin...</source>
        <translation>Creazione di pareti e superfici...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="217"/>
        <source>Starting support...</source>
        <translation>Creazione dei supporti...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="219"/>
        <source>Starting export...</source>
        <translation>Avvio dell&apos;esportazione...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="213"/>
        <source>Slicing failed: the slicing engine cannot print objects one by one with more than one extruder; print them all at once, or all with one extruder</source>
        <translation>Slicing non riuscito: il motore di slicing non può stampare oggetti uno alla volta con più di un estrusore; stampali tutti insieme o tutti con un solo estrusore</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="344"/>
        <source>the slicing engine could not be started</source>
        <translation>impossibile avviare il motore di slicing</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="425"/>
        <source>Slicing failed: no model is on the plate (off the plate: %1)</source>
        <translation>Slicing non riuscito: nessun modello è sul piatto (fuori dal piatto: %1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="443"/>
        <source>Slicing failed: rod %1 of %2 (at %3, %4 mm, %5 mm high) stands outside the build volume (%6 x %7 x %8 mm)</source>
        <translation>Slicing non riuscito: l&apos;asta %1 di %2 (a %3, %4 mm, alta %5 mm) è fuori dal volume di stampa (%6 x %7 x %8 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="451"/>
        <source>Slicing failed: rod %1 of %2 (at %3, %4 mm, %5 mm high) stands too near the edge of the plate (%6 x %7 mm) for the platform adhesion, %8 mm around it</source>
        <translation>Slicing non riuscito: l&apos;asta %1 di %2 (a %3, %4 mm, alta %5 mm) è troppo vicina al bordo del piatto (%6 x %7 mm) per l&apos;adesione al piatto, %8 mm intorno</translation>
    </message>
</context>
<context>
    <name>CSpeedControl</name>
    <message>
        <location filename="../../src/dashboard/CSpeedControl.cpp" line="13"/>
        <source>SPEED
%1%</source>
        <translation>VELOCITÀ
%1%</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CSpeedControl.cpp" line="14"/>
        <source>FAN
%1%</source>
        <translation>VENTOLA
%1%</translation>
    </message>
</context>
<context>
    <name>CSplitThread</name>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="62"/>
        <source>Splitting model into parts (step 1)</source>
        <translation>Divisione del modello in parti (passo 1)</translation>
    </message>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="80"/>
        <source>Splitting model into parts (step 2)</source>
        <translation>Divisione del modello in parti (passo 2)</translation>
    </message>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="132"/>
        <source>The split of the model into parts have been done
%1 parts have been found.</source>
        <translation>Il modello è stato diviso in parti.
Parti trovate: %1.</translation>
    </message>
</context>
<context>
    <name>CStartEndGCodeForm</name>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="16"/>
        <source>Start/End G-Code</source>
        <translation>G-code iniziale/finale</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="70"/>
        <source>Start G-code</source>
        <translation>G-code iniziale</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="73"/>
        <source>End G-code</source>
        <translation>G-code finale</translation>
    </message>
</context>
<context>
    <name>CSupportForm</name>
    <message>
        <location filename="../../src/popups/CSupportForm.cpp" line="13"/>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
</context>
<context>
    <name>CTemperatureControl</name>
    <message>
        <location filename="../../src/dashboard/CTemperatureControl.cpp" line="14"/>
        <source>TEMPERATURE
%1 %2</source>
        <translation>TEMPERATURA
%1 %2</translation>
    </message>
</context>
<context>
    <name>CUsbCommandSender</name>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="134"/>
        <source>Waiting respose</source>
        <translation>In attesa di risposta</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="161"/>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="170"/>
        <source>Wrong response</source>
        <translation>Risposta errata</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="163"/>
        <source>Wrong command</source>
        <translation>Comando errato</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="165"/>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="174"/>
        <source>Unable parse respond</source>
        <translation>Risposta illeggibile</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="138"/>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="159"/>
        <source>Reply longer than %1 bytes</source>
        <translation>Risposta più lunga di %1 byte</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="144"/>
        <source>The printer is receiving a file</source>
        <translation>La stampante sta ricevendo un file</translation>
    </message>
</context>
<context>
    <name>CUsbSendThread</name>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="184"/>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="409"/>
        <source>Failed to connect.</source>
        <translation>Connessione non riuscita.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="557"/>
        <source>Invalid file name: %1</source>
        <translation>Nome file non valido: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="539"/>
        <source>The port %1 is gone.</source>
        <translation>La porta %1 non è più disponibile.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="17"/>
        <source>Save Profile</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="25"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="40"/>
        <source>A name cannot contain &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation>Un nome non può contenere «/», «\» né caratteri di controllo.</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="71"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="78"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ExpertConfig</name>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="23"/>
        <source>Expert config</source>
        <translation>Impostazioni esperto</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="90"/>
        <source>Filament</source>
        <translation>Filamento</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="110"/>
        <location filename="../../forms/ExpertConfig.ui" line="357"/>
        <location filename="../../forms/ExpertConfig.ui" line="536"/>
        <location filename="../../forms/ExpertConfig.ui" line="757"/>
        <location filename="../../forms/ExpertConfig.ui" line="930"/>
        <location filename="../../forms/ExpertConfig.ui" line="1061"/>
        <location filename="../../forms/ExpertConfig.ui" line="1408"/>
        <location filename="../../forms/ExpertConfig.ui" line="1581"/>
        <location filename="../../forms/ExpertConfig.ui" line="2344"/>
        <source>Filament L</source>
        <translation>Filamento S</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="117"/>
        <location filename="../../forms/ExpertConfig.ui" line="364"/>
        <location filename="../../forms/ExpertConfig.ui" line="543"/>
        <location filename="../../forms/ExpertConfig.ui" line="764"/>
        <location filename="../../forms/ExpertConfig.ui" line="937"/>
        <location filename="../../forms/ExpertConfig.ui" line="1068"/>
        <location filename="../../forms/ExpertConfig.ui" line="1415"/>
        <location filename="../../forms/ExpertConfig.ui" line="1588"/>
        <location filename="../../forms/ExpertConfig.ui" line="2351"/>
        <source>Filament R</source>
        <translation>Filamento D</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="138"/>
        <source>Diameter (mm)</source>
        <translation>Diametro (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="159"/>
        <source>Standbye Temperature (°C)</source>
        <translation>Temperatura di standby (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="180"/>
        <source>Flow (%)</source>
        <translation>Flusso (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="202"/>
        <source>Nozzle Switch</source>
        <translation>Cambio ugello</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="209"/>
        <source>Nozzle Switch Retraction Distance (mm)</source>
        <translation>Distanza di retrazione al cambio ugello (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="224"/>
        <source>Nozzle Switch Retraction Speed (mm/s)</source>
        <translation>Velocità di retrazione al cambio ugello (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="239"/>
        <source>Nozzle Switch Retract Speed (mm/s)</source>
        <translation>Velocità di ripristino al cambio ugello (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="254"/>
        <source>Nozzle Switch Prime Tower Speed (mm/s)</source>
        <translation>Velocità della torre di spurgo al cambio ugello (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="337"/>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="385"/>
        <source>Line Width (mm)</source>
        <translation>Larghezza linea (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="406"/>
        <source>Initial Layer Horisontal Expansion</source>
        <translation>Espansione orizzontale del primo strato</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="427"/>
        <source>Initial Layer Line Width (%) </source>
        <translation>Larghezza linea del primo strato (%) </translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="516"/>
        <source>Retraction</source>
        <translation>Retrazione</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="564"/>
        <source>Minimum travel (mm)</source>
        <translation>Spostamento minimo (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="591"/>
        <source>Enable combing</source>
        <translation>Attiva combing</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="606"/>
        <source>Minimum extrusion before retracting (mm)</source>
        <translation>Estrusione minima prima della retrazione (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="627"/>
        <source>Z hop when retracting (mm)</source>
        <translation>Sollevamento Z in retrazione (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="648"/>
        <source>Retract at Layer Change</source>
        <translation>Retrazione al cambio strato</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="737"/>
        <source>Skirt</source>
        <translation>Skirt</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="785"/>
        <source>Line count</source>
        <translation>Numero di linee</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="800"/>
        <source>Start distance (mm)</source>
        <translation>Distanza iniziale (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="821"/>
        <source>Minimal length (mm)</source>
        <translation>Lunghezza minima (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="910"/>
        <source>Brim</source>
        <translation>Brim</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="958"/>
        <source>Brim line amount</source>
        <translation>Numero di linee del brim</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1041"/>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1089"/>
        <source>Extra margin (mm)</source>
        <translation>Margine aggiuntivo (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1110"/>
        <source>Line spacing (mm)</source>
        <translation>Spaziatura linee (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1131"/>
        <source>Base thickness (mm)</source>
        <translation>Spessore base (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1152"/>
        <source>Base line width (mm)</source>
        <translation>Larghezza linea base (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1173"/>
        <source>Interface thickness (mm)</source>
        <translation>Spessore interfaccia (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1194"/>
        <source>Intrface line width (mm)</source>
        <translation>Larghezza linea interfaccia (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1215"/>
        <source>Airgap</source>
        <translation>Spazio d&apos;aria</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1236"/>
        <source>First layer airgap</source>
        <translation>Spazio d&apos;aria del primo strato</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1257"/>
        <source>Surface layers</source>
        <translation>Strati superficiali</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1278"/>
        <source>Surface layer thickness (mm)</source>
        <translation>Spessore strato superficiale (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1299"/>
        <source>Surface layer width  (mm)</source>
        <translation>Larghezza strato superficiale  (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1388"/>
        <source>Infill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1436"/>
        <source>Solid infill top</source>
        <translation>Riempimento pieno superiore</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1457"/>
        <source>Solid infill bottom</source>
        <translation>Riempimento pieno inferiore</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1478"/>
        <source>Infill overlap (%)</source>
        <translation>Sovrapposizione riempimento (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1561"/>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1609"/>
        <source>Structure type</source>
        <translation>Tipo di struttura</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1624"/>
        <source>Overhang angle for support (deg)</source>
        <translation>Angolo di sbalzo per il supporto (gradi)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1651"/>
        <source>Fill amount (%)</source>
        <translation>Densità (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1666"/>
        <source>Distance x/y (mm)</source>
        <translation>Distanza x/y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1693"/>
        <source>Distance z (mm)</source>
        <translation>Distanza z (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1780"/>
        <source>Fix horrible</source>
        <translation>Riparazione mesh</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1799"/>
        <source>Combine everything (Type-A)</source>
        <translation>Unisci tutto (tipo A)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1813"/>
        <source>Combine everything (Type-B)</source>
        <translation>Unisci tutto (tipo B)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1827"/>
        <source>Keep open faces</source>
        <translation>Mantieni facce aperte</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1841"/>
        <source>Extensive stitching</source>
        <translation>Cucitura estesa</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1921"/>
        <source>Black Magick</source>
        <translation>Modalità speciali</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1940"/>
        <source>Spiralize the outer contour</source>
        <translation>Spiralizza il contorno esterno</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1954"/>
        <source>Only follow mesh surface</source>
        <translation>Segui solo la superficie della mesh</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2034"/>
        <source>Coasting</source>
        <translation>Coasting</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2056"/>
        <source>Coasting Enable</source>
        <translation>Attiva coasting</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2070"/>
        <source>Coasting Volume (mm3) </source>
        <translation>Volume di coasting (mm3) </translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2087"/>
        <source>Minimum Volume Before Coasting (mm3)</source>
        <translation>Volume minimo prima del coasting (mm3)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2098"/>
        <source>Coasting Speed (%)</source>
        <translation>Velocità di coasting (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2178"/>
        <source>Adaptive Layers</source>
        <translation>Strati adattivi</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2200"/>
        <source>Use Adaptive Layers</source>
        <translation>Usa strati adattivi</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2214"/>
        <source>Adaptive Layers Higher Resolution (mm)</source>
        <translation>Strati adattivi: risoluzione alta (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2228"/>
        <source>Adaptive Layers Lower Resolution (mm)</source>
        <translation>Strati adattivi: risoluzione bassa (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2242"/>
        <source>Adaptive Layers Threshold</source>
        <translation>Strati adattivi: soglia</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2324"/>
        <source>Dual extrusion</source>
        <translation>Doppia estrusione</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2372"/>
        <source>Enable Prime Tower</source>
        <translation>Attiva torre di spurgo</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2393"/>
        <source>Prime Tower Size (mm)</source>
        <translation>Dimensione torre di spurgo (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2408"/>
        <source>Prime Tower Minimum Volume (mm3)</source>
        <translation>Volume minimo torre di spurgo (mm3)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2423"/>
        <source>Prime Tower X Position (mm)</source>
        <translation>Posizione X torre di spurgo (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2438"/>
        <source>Prime Tower Y Position (mm)</source>
        <translation>Posizione Y torre di spurgo (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2453"/>
        <source>Prime Tower Flow (%)</source>
        <translation>Flusso torre di spurgo (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2468"/>
        <source>Prime Tower Line Width (mm)</source>
        <translation>Larghezza linea torre di spurgo (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2496"/>
        <source>Enable Ooze Shield</source>
        <translation>Attiva scudo antigocciolamento</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <location filename="../../src/view/GLWidget.cpp" line="52"/>
        <source>OpenGL features missing</source>
        <translation>Funzioni OpenGL mancanti</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidget.cpp" line="53"/>
        <source>Failed to resolve OpenGL functions required to run this app.</source>
        <translation>Impossibile caricare le funzioni OpenGL necessarie a questo programma.</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetEdits.cpp" line="480"/>
        <source>Splitting the model into parts...</source>
        <translation>Divisione del modello in parti...</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetEdits.cpp" line="482"/>
        <source>Please Wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetFrame.cpp" line="574"/>
        <source>Loading toolpath for visualization...</source>
        <translation>Caricamento del percorso per la visualizzazione...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="151"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="153"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="176"/>
        <source>&lt;&lt; Dashboard machine</source>
        <translation>&lt;&lt; Cruscotto macchina</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="275"/>
        <source>Not on the plate, left out of the slice: %1</source>
        <translation>Fuori dal piatto, escluso dallo slicing: %1</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="289"/>
        <source>Filament not enabled, left out of the slice: %1</source>
        <translation>Filamento non attivato, escluso dallo slicing: %1</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="291"/>
        <source>CONTROL</source>
        <translation>CONTROLLO</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="306"/>
        <source>CAMERA</source>
        <translation>TELECAMERA</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="51"/>
        <source>Failed to open %1
%2</source>
        <translation>Impossibile aprire %1
%2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="32"/>
        <source>Error writing to %1
%2</source>
        <translation>Errore di scrittura in %1
%2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="57"/>
        <source>Error reading %1</source>
        <translation>Errore di lettura di %1</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="20"/>
        <source>Korvalinder desktop</source>
        <translation>Korvalinder desktop</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="65"/>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="69"/>
        <source>Recent projects</source>
        <translation>Progetti recenti</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="74"/>
        <source>Recent models</source>
        <translation>Modelli recenti</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="107"/>
        <source>Machine</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="116"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="121"/>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="129"/>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="140"/>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="161"/>
        <source>Save G-Code...</source>
        <translation>Salva G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="166"/>
        <source>Show slice engine log...</source>
        <translation>Mostra il registro del motore di slicing...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="171"/>
        <source>Import profile...</source>
        <translation>Importa profilo...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="176"/>
        <source>Load profile from G-Code...</source>
        <translation>Carica profilo da G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="181"/>
        <source>Export profile...</source>
        <translation>Esporta profilo...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="186"/>
        <source>Reset profile to default</source>
        <translation>Ripristina il profilo predefinito</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="191"/>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="196"/>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="201"/>
        <source>Save profile...</source>
        <translation>Salva profilo...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="206"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="215"/>
        <source>Wifi...</source>
        <translation>Wi-Fi...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="220"/>
        <source>Cable...</source>
        <translation>Cavo...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="225"/>
        <source>Open expert settings...</source>
        <translation>Apri impostazioni esperto...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="230"/>
        <source>Install default firmware</source>
        <translation>Installa il firmware predefinito</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="235"/>
        <source>Install custom firmware</source>
        <translation>Installa un firmware personalizzato</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="240"/>
        <source>Run first run wizard</source>
        <translation>Avvia la procedura del primo avvio</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="245"/>
        <source>Online Documentation...</source>
        <translation>Documentazione online...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="250"/>
        <source>Report a porblem...</source>
        <translation>Segnala un problema...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="255"/>
        <source>Check for update...</source>
        <translation>Verifica aggiornamenti...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="260"/>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="263"/>
        <source>About Korvalinder Zozevod</source>
        <translation>Informazioni su Korvalinder Zozevod</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="268"/>
        <location filename="../../forms/MainWindow.ui" line="271"/>
        <source>Run Bed Leveling Wizard</source>
        <translation>Avvia la procedura di livellamento del piano</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="280"/>
        <source>Send G-Code...</source>
        <translation>Invia G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="289"/>
        <source>Load model file...</source>
        <translation>Carica file modello...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="292"/>
        <source>Load model file</source>
        <translation>Carica file modello</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="297"/>
        <source>Save model</source>
        <translation>Salva modello</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="300"/>
        <source>Save model file</source>
        <translation>Salva file modello</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="305"/>
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="308"/>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="317"/>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="320"/>
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="325"/>
        <source>Delete profile...</source>
        <translation>Elimina profilo...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="328"/>
        <source>Delete predefined settings</source>
        <translation>Elimina impostazioni predefinite</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="337"/>
        <source>Video...</source>
        <translation>Video...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="120"/>
        <source>Show video stream</source>
        <translation>Mostra il flusso video</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="346"/>
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="351"/>
        <source>Open project...</source>
        <translation>Apri progetto...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="360"/>
        <source>Save project as...</source>
        <translation>Salva progetto con nome...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="365"/>
        <source>www</source>
        <translation>www</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="373"/>
        <source>Korvalinder</source>
        <translation>Korvalinder</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="381"/>
        <source>Korvalinder +</source>
        <translation>Korvalinder +</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="389"/>
        <source>Korvalinder dual +</source>
        <translation>Korvalinder dual +</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="394"/>
        <source>Encrypt G-Code...</source>
        <translation>Cifra G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="399"/>
        <source>Encrypt model...</source>
        <translation>Cifra modello...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="117"/>
        <source>Connect a printer first: Connection &gt; Wifi or Cable.</source>
        <translation>Collegare prima una stampante: Connessione &gt; Wi-Fi o Cavo.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="217"/>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="327"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="320"/>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="328"/>
        <source>This operation will clear the platform.
Do you want to continue?</source>
        <translation>Questa operazione svuoterà il piatto.
Continuare?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="345"/>
        <source>Profile reset</source>
        <translation>Ripristino profilo</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="346"/>
        <source>This will reset all profile settings to defaults.
Unless you have saved your current profile, all settings will be lost!
Do you really want to reset?</source>
        <translation>Tutte le impostazioni del profilo torneranno ai valori predefiniti.
Se il profilo attuale non è stato salvato, tutte le impostazioni andranno perse!
Ripristinare davvero?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="387"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="388"/>
        <source>Korvalinder Zozevod Version %1 %2</source>
        <translation>Korvalinder Zozevod versione %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="388"/>
        <source>(portable)</source>
        <translation>(portabile)</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="31"/>
        <source>Save G-code file</source>
        <translation>Salva file G-code</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="40"/>
        <source>Saving G-Code...</source>
        <translation>Salvataggio G-code...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="59"/>
        <source>Prepareing G-Code for sending...</source>
        <translation>Preparazione del G-code per l&apos;invio...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="77"/>
        <source>G-Code was prepared.</source>
        <translation>Il G-code è pronto.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="77"/>
        <source>Failed to prepare G-Code for sending.</source>
        <translation>Impossibile preparare il G-code per l&apos;invio.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="82"/>
        <source>G-Code was saved.</source>
        <translation>Il G-code è stato salvato.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="82"/>
        <source>Failed to save G-Code.</source>
        <translation>Impossibile salvare il G-code.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="110"/>
        <source>Saving encoded G-Code...</source>
        <translation>Salvataggio del G-code cifrato...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="120"/>
        <source>G-Code was encrypted and saved.</source>
        <translation>Il G-code è stato cifrato e salvato.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="120"/>
        <source>Failed to encrypt G-Code.</source>
        <translation>Impossibile cifrare il G-code.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="29"/>
        <source>Open a file</source>
        <translation>Apri un file</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="88"/>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="296"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="89"/>
        <source>The stl file is encrypted,
please enter the password:</source>
        <translation>Il file STL è cifrato,
inserire la password:</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="348"/>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="363"/>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="108"/>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="301"/>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="64"/>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="89"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="159"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="240"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="378"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="616"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="108"/>
        <source>Unable open STL file.</source>
        <translation>Impossibile aprire il file STL.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="61"/>
        <source>Loading model...</source>
        <translation>Caricamento del modello...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="155"/>
        <source>Failed to load model %1: %2.</source>
        <translation>Impossibile caricare il modello %1: %2.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="189"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="511"/>
        <source>Model was loaded.</source>
        <translation>Il modello è stato caricato.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="252"/>
        <source>Save a file</source>
        <translation>Salva un file</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="292"/>
        <source>Save encrypted model file</source>
        <translation>Salva il file del modello cifrato</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="237"/>
        <source>Model: %1 saved</source>
        <translation>Modello: %1 salvato</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="238"/>
        <source>Model was saved.</source>
        <translation>Il modello è stato salvato.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="243"/>
        <source>Failed to save model.</source>
        <translation>Impossibile salvare il modello.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="296"/>
        <source>Enter the password:</source>
        <translation>Inserire la password:</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="301"/>
        <source>The password must have at least 6 characters.</source>
        <translation>La password deve avere almeno 6 caratteri.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="56"/>
        <source>Import profile</source>
        <translation>Importa profilo</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="65"/>
        <source>Unable to import the profile file.</source>
        <translation>Impossibile importare il file del profilo.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="40"/>
        <source>The value %1 of %2 is outside its limits.</source>
        <translation>Il valore %1 di %2 è fuori dai suoi limiti.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="43"/>
        <source>%1 (extruder %2)</source>
        <translation>%1 (estrusore %2)</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="45"/>
        <source>The value %1 of %2 cannot be read.</source>
        <translation>Il valore %1 di %2 non può essere letto.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="66"/>
        <source>The settings in use at the last quit cannot be read: the settings &quot;%1&quot; are used.</source>
        <translation>Le impostazioni in uso all&apos;ultima chiusura non possono essere lette: vengono usate le impostazioni &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="71"/>
        <source>Some settings in use at the last quit could not be taken and have the values of &quot;%1&quot; instead:</source>
        <translation>Alcune impostazioni in uso all&apos;ultima chiusura non sono state riprese e hanno invece i valori di &quot;%1&quot;:</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="77"/>
        <source>The file as it was is kept as %1.</source>
        <translation>Il file così com&apos;era è conservato come %1.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="48"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="71"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="522"/>
        <source>Profile: %1 loaded</source>
        <translation>Profilo: %1 caricato</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="72"/>
        <source>Profile was loaded.</source>
        <translation>Il profilo è stato caricato.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="82"/>
        <source>Export current profile</source>
        <translation>Esporta il profilo attuale</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="89"/>
        <source>Unable to export the profile file.</source>
        <translation>Impossibile esportare il file del profilo.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="94"/>
        <source>Profile: %1 saved</source>
        <translation>Profilo: %1 salvato</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="95"/>
        <source>Profile was saved.</source>
        <translation>Il profilo è stato salvato.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="130"/>
        <source>The language change will take effect after a restart of Korvalinder desktop.</source>
        <translation>Il cambio di lingua avrà effetto al riavvio di Korvalinder desktop.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="134"/>
        <source>The decimal mark change will take effect after a restart of Korvalinder desktop.</source>
        <translation>Il cambio di separatore decimale avrà effetto al riavvio di Korvalinder desktop.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="127"/>
        <source>Save korvalinder project file</source>
        <translation>Salva file di progetto korvalinder</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="227"/>
        <source>Unable save korvalinder project file.</source>
        <translation>Impossibile salvare il file di progetto korvalinder.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="248"/>
        <source>Project: %1 saved.</source>
        <translation>Progetto: %1 salvato.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="249"/>
        <source>Project was saved.</source>
        <translation>Il progetto è stato salvato.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="312"/>
        <source>The window closes when the running job has ended.</source>
        <translation>La finestra si chiuderà al termine del lavoro in corso.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="321"/>
        <source>The platform holds changes that are not saved in a project.
Do you want to save them before quitting?</source>
        <translation>Il piatto contiene modifiche non salvate in un progetto.
Salvarle prima di uscire?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="359"/>
        <source>Open korvalinder project file</source>
        <translation>Apri file di progetto korvalinder</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="359"/>
        <source>*.kvpro</source>
        <translation>*.kvpro</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="398"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="399"/>
        <source>Unpacking project file...</source>
        <translation>Estrazione del file di progetto...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="425"/>
        <source>Loading korvalinder project file...</source>
        <translation>Caricamento del file di progetto korvalinder...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="510"/>
        <source>Model: %1 loaded</source>
        <translation>Modello: %1 caricato</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="572"/>
        <source>Project: %1 loaded.</source>
        <translation>Progetto: %1 caricato.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="574"/>
        <source>Project was loaded.</source>
        <translation>Il progetto è stato caricato.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="614"/>
        <source>Failed to load project.</source>
        <translation>Impossibile caricare il progetto.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="379"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="616"/>
        <source>Unable open korvalinder project file.</source>
        <translation>Impossibile aprire il file di progetto korvalinder.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowStartup.cpp" line="62"/>
        <source>Wait until the current job has ended.</source>
        <translation>Attendere il termine dell&apos;operazione in corso.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="127"/>
        <source>Some settings could not be saved.</source>
        <translation>Non è stato possibile salvare alcune impostazioni.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="357"/>
        <source>Unable to save the current settings as &quot;%1&quot;.</source>
        <translation>Impossibile salvare le impostazioni correnti come &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="364"/>
        <source>The data folder %1 cannot be made or written (%2): settings will not be kept.</source>
        <translation>Impossibile creare o scrivere la cartella dei dati %1 (%2): le impostazioni non verranno conservate.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="229"/>
        <source>Use &quot;Save project as...&quot; to save the project in another folder.</source>
        <translation>Usare &quot;Salva progetto con nome...&quot; per salvare il progetto in un&apos;altra cartella.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="126"/>
        <source>Unable to save the preferences.</source>
        <translation>Impossibile salvare le preferenze.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowPrinterCommands.cpp" line="56"/>
        <location filename="../../src/mainwindow/MainWindowPrinterCommands.cpp" line="134"/>
        <source>Unable to save the connection settings.</source>
        <translation>Impossibile salvare le impostazioni di connessione.</translation>
    </message>
</context>
<context>
    <name>MeshLoader</name>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="49"/>
        <source>Mesh files (</source>
        <translation>File mesh (</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="57"/>
        <source>%1 Files (*.%2 *.%3)</source>
        <translation>File %1 (*.%2 *.%3)</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="65"/>
        <source>%1 Files (*.%2)</source>
        <translation>File %1 (*.%2)</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="123"/>
        <source>The supports in %1 were not loaded: %2.</source>
        <translation>I supporti in %1 non sono stati caricati: %2.</translation>
    </message>
</context>
<context>
    <name>PrinterKeyFile</name>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="29"/>
        <source>The key file %1 does not exist.</source>
        <translation>Il file di chiavi %1 non esiste.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="31"/>
        <source>The key file %1 is too large (%2 bytes) to be a printer key file.</source>
        <translation>Il file di chiavi %1 è troppo grande (%2 byte) per essere un file di chiavi della stampante.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="36"/>
        <source>The key file %1 cannot be read.</source>
        <translation>Il file di chiavi %1 non può essere letto.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="39"/>
        <source>The key file %1 holds a private key; a printer key file holds public keys only.</source>
        <translation>Il file di chiavi %1 contiene una chiave privata; un file di chiavi della stampante contiene solo chiavi pubbliche.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="42"/>
        <source>The key file %1 holds a plain PEM key, not a printer key file.</source>
        <translation>Il file di chiavi %1 contiene una semplice chiave PEM, non un file di chiavi della stampante.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="47"/>
        <source>The key file %1 does not begin with the printer key header.</source>
        <translation>Il file di chiavi %1 non inizia con l&apos;intestazione delle chiavi della stampante.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="52"/>
        <source>The key file %1 has no key count line.</source>
        <translation>Il file di chiavi %1 non ha la riga con il numero di chiavi.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="55"/>
        <source>Key %1 of the key file %2 is not an RSA public key.</source>
        <translation>La chiave %1 del file di chiavi %2 non è una chiave pubblica RSA.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="61"/>
        <source>A printer key file is text: a first line with &quot;%1&quot; in hexadecimal digits, a line &quot;id:count&quot;, then count lines that each hold an RSA public key in PEM form written in hexadecimal digits.</source>
        <translation>Un file di chiavi della stampante è testo: una prima riga con «%1» in cifre esadecimali, una riga «id:count», poi count righe che contengono ciascuna una chiave pubblica RSA in formato PEM scritta in cifre esadecimali.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="122"/>
        <source>Failed: there are no LAN or WLAN connections.</source>
        <translation>Errore: nessuna connessione LAN o WLAN.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="132"/>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="155"/>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="148"/>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="281"/>
        <source>Wait for acceptance...</source>
        <translation>In attesa dell&apos;accettazione...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="345"/>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="569"/>
        <source>Sending data... </source>
        <translation>Invio dei dati... </translation>
    </message>
    <message>
        <location filename="../../src/profiles/defaultProfileLoader.cpp" line="191"/>
        <source>Qualité Fine
Qualité Normale
Qualité Grossière</source>
        <translation>Qualità fine
Qualità normale
Qualità grossolana</translation>
    </message>
    <message>
        <location filename="../../src/profiles/defaultProfileLoader.cpp" line="194"/>
        <source>Default Settings (%1)</source>
        <translation>Impostazioni predefinite (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="65"/>
        <source>PLA,215,60,25,0,1240; PLA - HR,240,60,25,0,1240; PETG,0,0,25,0,1270; PP,215,60,40,0,900; ABS,240,110,25,0,1040; PC,260,110,40,0,1300; PA-CF,260,60,40,0,1190; PVA,215,60,40,0,1190; Hips,0,0,35,0,1030</source>
        <translation>PLA,215,60,25,0,1240; PLA - HR,240,60,25,0,1240; PETG,0,0,25,0,1270; PP,215,60,40,0,900; ABS,240,110,25,0,1040; PC,260,110,40,0,1300; PA-CF,260,60,40,0,1190; PVA,215,60,40,0,1190; Hips,0,0,35,0,1030</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="72"/>
        <source>None; Everywhere; Touching buildplate</source>
        <translation>Nessuno; Ovunque; Solo a contatto col piatto</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="74"/>
        <source>None; Brim; Raft</source>
        <translation>Nessuna; Brim; Raft</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="75"/>
        <source>skirt; brim; raft</source>
        <translation>skirt; brim; raft</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="76"/>
        <source>triangle; square; hexagon; circle</source>
        <translation>triangolo; quadrato; esagono; cerchio</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="77"/>
        <source>Off; All; No Skin</source>
        <translation>Disattivato; Tutto; Non nelle superfici</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="78"/>
        <source>off; all; noskin</source>
        <translation>off; all; noskin</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="79"/>
        <source>Grid; Lines; Triangles; Concentric; Concentric 3D; Zig Zag; Cross</source>
        <translation>Griglia; Linee; Triangoli; Concentrico; Concentrico 3D; Zig-zag; Croce</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="81"/>
        <source>Grid; Lines; Triangles; Tri-Hexagon; Cubic; Cubic Subdivision; Octet; Quarter Cubic; Concentric; Concentric 3D; Zig Zag; Cross; Cross 3D</source>
        <translation>Griglia; Linee; Triangoli; Tri-esagonale; Cubico; Suddivisione cubica; Ottetto; Quarto cubico; Concentrico; Concentrico 3D; Zig-zag; Croce; Croce 3D</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="29"/>
        <source>Change settings</source>
        <translation>Modifica impostazioni</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="86"/>
        <source>Change expert settings</source>
        <translation>Modifica impostazioni esperto</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="122"/>
        <source>Set sectional shape (%1)</source>
        <translation>Imposta forma della sezione (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="123"/>
        <source>Set base diameter (%1)</source>
        <translation>Imposta diametro della base (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="124"/>
        <source>Set base height (%1)</source>
        <translation>Imposta altezza della base (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="125"/>
        <source>Set head diameter (%1)</source>
        <translation>Imposta diametro della testa (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="126"/>
        <source>Set head height (%1)</source>
        <translation>Imposta altezza della testa (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="127"/>
        <source>Set rod diameter (%1)</source>
        <translation>Imposta diametro delle aste (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="128"/>
        <source>Set distance between rod (%1)</source>
        <translation>Imposta distanza tra le aste (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="177"/>
        <source>Change preference settings</source>
        <translation>Modifica preferenze</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="206"/>
        <source>Delete predefined settings (%1)</source>
        <translation>Elimina impostazioni predefinite (%1)</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="27"/>
        <source>merge parts</source>
        <translation>unisci parti</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="108"/>
        <source>unmerge part</source>
        <translation>separa parte</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="163"/>
        <source>split %1</source>
        <translation>dividi %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="152"/>
        <source>rotation of %1</source>
        <translation>ruota %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="156"/>
        <source>scaling factor</source>
        <translation>fattore di scala</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="149"/>
        <source>move of %1 to %2, %3</source>
        <translation>sposta %1 in %2, %3</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="153"/>
        <source>rotation of %1 by %2 degrees around %3</source>
        <translation>ruota %1 di %2 gradi attorno a %3</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="157"/>
        <source>scaling of %1 by %2 along %3</source>
        <translation>scala %1 di %2 lungo %3</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="159"/>
        <source>reset position</source>
        <translation>ripristina posizione</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="160"/>
        <source>reset rotation</source>
        <translation>ripristina rotazione</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="161"/>
        <source>reset scaling factor</source>
        <translation>ripristina scala</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="162"/>
        <source>lay flat</source>
        <translation>appoggia in piano</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="163"/>
        <source>scale to max</source>
        <translation>scala al massimo</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="260"/>
        <source>load file %1</source>
        <translation>carica file %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="262"/>
        <source>multiply %1</source>
        <translation>moltiplica %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="320"/>
        <source>delete %1</source>
        <translation>elimina %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="322"/>
        <source>clear platform</source>
        <translation>svuota il piatto</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="124"/>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="131"/>
        <source>add support</source>
        <translation>aggiungi supporto</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="156"/>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="163"/>
        <source>remove support</source>
        <translation>rimuovi supporto</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="11"/>
        <source>There is no room for %1 beside the models on the plate: it stands beside the plate and is left out of the slice.</source>
        <translation>Non c&apos;è spazio per %1 accanto ai modelli sul piatto: resta accanto al piatto ed è escluso dallo slicing.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="20"/>
        <source>There is no room for one of the %1 parts of %2 beside the models on the plate: it stands beside the plate and is left out of the slice.</source>
        <translation>Non c&apos;è spazio per una delle %1 parti di %2 accanto ai modelli sul piatto: resta accanto al piatto ed è esclusa dallo slicing.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="22"/>
        <source>There is no room for %n of the %1 parts of %2 beside the models on the plate: they stand beside the plate and are left out of the slice.</source>
        <translation>
            <numerusform>Non c&apos;è spazio per %n delle %1 parti di %2 accanto ai modelli sul piatto: resta accanto al piatto ed è esclusa dallo slicing.</numerusform>
            <numerusform>Non c&apos;è spazio per %n delle %1 parti di %2 accanto ai modelli sul piatto: restano accanto al piatto e sono escluse dallo slicing.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="32"/>
        <source>There is no room for the copy of %1 beside the models on the plate: it is not made.</source>
        <translation>Non c&apos;è spazio per la copia di %1 accanto ai modelli sul piatto: non viene creata.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="34"/>
        <source>There is no room for the %n copies of %1 beside the models on the plate: none of them is made.</source>
        <translation>
            <numerusform>Non c&apos;è spazio per la %n copia di %1 accanto ai modelli sul piatto: non viene creata.</numerusform>
            <numerusform>Non c&apos;è spazio per le %n copie di %1 accanto ai modelli sul piatto: nessuna viene creata.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="38"/>
        <source>There is room for %1 of the %2 copies of %3 beside the models on the plate: the other one is not made.</source>
        <translation>C&apos;è spazio per %1 delle %2 copie di %3 accanto ai modelli sul piatto: l&apos;altra non viene creata.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="43"/>
        <source>There is room for %1 of the %2 copies of %3 beside the models on the plate: the other %n are not made.</source>
        <translation>
            <numerusform>C&apos;è spazio per %1 delle %2 copie di %3 accanto ai modelli sul piatto: %n copia non viene creata.</numerusform>
            <numerusform>C&apos;è spazio per %1 delle %2 copie di %3 accanto ai modelli sul piatto: le altre %n non vengono create.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="57"/>
        <source>Printed one by one, the models keep the print head&apos;s clearance from each other: %1 mm along X and %2 mm along Y.</source>
        <translation>Stampando le parti una alla volta, i modelli mantengono tra loro la distanza della testina di stampa: %1 mm in X e %2 mm in Y.</translation>
    </message>
</context>
<context>
    <name>ScaleModelForm</name>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="20"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="48"/>
        <source>To MAX</source>
        <translation>Al MAX</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="58"/>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="75"/>
        <source>Scale X</source>
        <translation>Scala X</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="92"/>
        <source>Scale Y</source>
        <translation>Scala Y</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="109"/>
        <source>Scale Z</source>
        <translation>Scala Z</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="133"/>
        <source>Scale X (mm)</source>
        <translation>Dimensione X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="150"/>
        <source>Scale Y (mm)</source>
        <translation>Dimensione Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="167"/>
        <source>Scale Z (mm)</source>
        <translation>Dimensione Z (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="191"/>
        <source>Uniform scale</source>
        <translation>Scala uniforme</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="214"/>
        <source>Greyed axes are too thin or too large to scale here.</source>
        <translation>Gli assi in grigio sono troppo sottili o troppo grandi per essere scalati qui.</translation>
    </message>
</context>
<context>
    <name>ScanForm</name>
    <message>
        <location filename="../../forms/ScanForm.ui" line="17"/>
        <source>Scaning LAN</source>
        <translation>Ricerca nella rete locale</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="23"/>
        <source>Scaning...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="39"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="48"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="68"/>
        <source>Fast scanning</source>
        <translation>Ricerca rapida</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="93"/>
        <source>Scan</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="100"/>
        <source>Select</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="107"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SettingsForm2</name>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="14"/>
        <source>SettingsForm</source>
        <translation>SettingsForm</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="43"/>
        <source>Print setting</source>
        <translation>Impostazione di stampa</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="63"/>
        <source>Print parts one by one</source>
        <translation>Stampa le parti una alla volta</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="83"/>
        <source>Auto-level before printing</source>
        <translation>Livella prima della stampa</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="119"/>
        <source>Filament type</source>
        <translation>Tipo di filamento</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="133"/>
        <source>Printing temp. (°C)</source>
        <translation>Temp. di stampa (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="153"/>
        <source>Table surface</source>
        <translation>Superficie del piatto</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="167"/>
        <location filename="../../forms/SettingsForm2.ui" line="867"/>
        <source>Layer thickness</source>
        <translation>Altezza strato</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="181"/>
        <source>Heatbed temp. (°C)</source>
        <translation>Temp. piano (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="221"/>
        <location filename="../../forms/SettingsForm2.ui" line="1160"/>
        <source>Infill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="260"/>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="297"/>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="337"/>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="374"/>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="414"/>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="490"/>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="513"/>
        <location filename="../../forms/SettingsForm2.ui" line="610"/>
        <location filename="../../forms/SettingsForm2.ui" line="761"/>
        <location filename="../../forms/SettingsForm2.ui" line="1083"/>
        <location filename="../../forms/SettingsForm2.ui" line="1288"/>
        <location filename="../../forms/SettingsForm2.ui" line="1402"/>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="547"/>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="560"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="593"/>
        <source>Angle : </source>
        <translation>Angolo : </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="644"/>
        <source>Shutdown</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="667"/>
        <source>Shutdown after printing</source>
        <translation>Spegni dopo la stampa</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="717"/>
        <location filename="../../forms/SettingsForm2.ui" line="1389"/>
        <source>Print cooling</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="740"/>
        <location filename="../../forms/SettingsForm2.ui" line="1452"/>
        <source>Fan speed : </source>
        <translation>Ventola: </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="754"/>
        <location filename="../../forms/SettingsForm2.ui" line="1468"/>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="811"/>
        <source>Advanced Print setting</source>
        <translation>Impostazione di stampa avanzata</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="844"/>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="887"/>
        <source>Initial layer thickness</source>
        <translation>Altezza primo strato</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="907"/>
        <source>Shell thicness</source>
        <translation>Spessore parete</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="927"/>
        <source>Nozzle size</source>
        <translation>Diametro ugello</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="967"/>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="990"/>
        <source>Bottom layer speed (mm/s)</source>
        <translation>Primo strato (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1000"/>
        <source>Travel speed (mm/s)</source>
        <translation>Spostamento (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1010"/>
        <source>Inner shell speed (mm/s)</source>
        <translation>Parete interna (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1020"/>
        <source>Top/Bottom layer speed (mm/s)</source>
        <translation>Superiore/inferiore (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1030"/>
        <source>Outer shell speed (mm/s)</source>
        <translation>Parete esterna (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1040"/>
        <source>Infill speed (mm/s)</source>
        <translation>Riempimento (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1070"/>
        <source>Retractation</source>
        <translation>Retrazione</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1113"/>
        <source>Speed(mm/s)</source>
        <translation>Velocità(mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1123"/>
        <source>Distance (mm)</source>
        <translation>Distanza (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1183"/>
        <source>Hollow</source>
        <translation>Cavo</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1219"/>
        <source>Bottom/Top thickness (Nbr layer)</source>
        <translation>Inferiore/superiore (n. strati)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1248"/>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1275"/>
        <source>Adaptive Layers</source>
        <translation>Strati adattivi</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1318"/>
        <source>Higher Resolution (mm)</source>
        <translation>Risoluzione alta (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1338"/>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1352"/>
        <source>Lower Resolution (mm)</source>
        <translation>Risoluzione bassa (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1432"/>
        <source>Start cooling layer :</source>
        <translation>Raffredda dallo strato :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1442"/>
        <source>Minimal layer time (sec) :</source>
        <translation>Tempo min. per strato (s) :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1477"/>
        <source>Lift Head</source>
        <translation>Solleva testina</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1531"/>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1538"/>
        <source>Advanced settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1558"/>
        <source>Save settings...</source>
        <translation>Salva impostazioni...</translation>
    </message>
</context>
<context>
    <name>SettingsFormDual</name>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="14"/>
        <source>SettingsForm</source>
        <translation>SettingsForm</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="52"/>
        <source>Print setting</source>
        <translation>Impostazione di stampa</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="73"/>
        <source>Print parts one by one</source>
        <translation>Stampa le parti una alla volta</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="93"/>
        <source>Auto-level before printing</source>
        <translation>Livella prima della stampa</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="129"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1029"/>
        <source>Layer thickness</source>
        <translation>Altezza strato</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="143"/>
        <source>Table surface</source>
        <translation>Superficie del piatto</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="157"/>
        <source>Heatbed temp. (°C)</source>
        <translation>Temp. piano (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="191"/>
        <location filename="../../forms/SettingsFormDual.ui" line="357"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1146"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1290"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1394"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1689"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1825"/>
        <source>Filament L</source>
        <translation>Filamento S</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="205"/>
        <location filename="../../forms/SettingsFormDual.ui" line="236"/>
        <location filename="../../forms/SettingsFormDual.ui" line="682"/>
        <location filename="../../forms/SettingsFormDual.ui" line="798"/>
        <location filename="../../forms/SettingsFormDual.ui" line="893"/>
        <location filename="../../forms/SettingsFormDual.ui" line="921"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1280"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1540"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1658"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1679"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1815"/>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="222"/>
        <location filename="../../forms/SettingsFormDual.ui" line="367"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1156"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1300"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1404"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1699"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1835"/>
        <source>Filament R</source>
        <translation>Filamento D</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="243"/>
        <location filename="../../forms/SettingsFormDual.ui" line="257"/>
        <source>Filament type</source>
        <translation>Tipo di filamento</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="250"/>
        <location filename="../../forms/SettingsFormDual.ui" line="264"/>
        <source>Printing temp. (°C)</source>
        <translation>Temp. di stampa (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="337"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1377"/>
        <source>Infill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="397"/>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="437"/>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="477"/>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="514"/>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="551"/>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="618"/>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="632"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="665"/>
        <source>Angle : </source>
        <translation>Angolo : </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="716"/>
        <source>Shutdown</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="740"/>
        <source>Shutdown after printing</source>
        <translation>Spegni dopo la stampa</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="774"/>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="848"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1801"/>
        <source>Print cooling</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="872"/>
        <source>Fan speed L: </source>
        <translation>Ventola S: </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="886"/>
        <location filename="../../forms/SettingsFormDual.ui" line="914"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1881"/>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="900"/>
        <source>Fan speed R: </source>
        <translation>Ventola D: </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="971"/>
        <source>Advanced Print setting</source>
        <translation>Impostazione di stampa avanzata</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1005"/>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1049"/>
        <source>Initial layer thickness</source>
        <translation>Altezza primo strato</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1069"/>
        <source>Shell thicness</source>
        <translation>Spessore parete</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1089"/>
        <source>Nozzle size</source>
        <translation>Diametro ugello</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1129"/>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1186"/>
        <source>Travel speed (mm/s)</source>
        <translation>Spostamento (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1196"/>
        <source>Infill speed (mm/s)</source>
        <translation>Riempimento (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1206"/>
        <source>Bottom layer speed (mm/s)</source>
        <translation>Primo strato (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1216"/>
        <source>Top/Bottom layer speed (mm/s)</source>
        <translation>Superiore/inferiore (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1226"/>
        <source>Inner shell speed (mm/s)</source>
        <translation>Parete interna (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1236"/>
        <source>Outer shell speed (mm/s)</source>
        <translation>Parete esterna (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1266"/>
        <source>Retractation</source>
        <translation>Retrazione</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1330"/>
        <source>Distance (mm)</source>
        <translation>Distanza (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1347"/>
        <source>Speed(mm/s)</source>
        <translation>Velocità(mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1434"/>
        <source>Hollow</source>
        <translation>Cavo</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1470"/>
        <source>Bottom/Top thickness (Nbr layer)</source>
        <translation>Inferiore/superiore (n. strati)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1499"/>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1526"/>
        <source>Adaptive Layers</source>
        <translation>Strati adattivi</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1570"/>
        <source>Higher Resolution (mm)</source>
        <translation>Risoluzione alta (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1590"/>
        <source>Lower Resolution (mm)</source>
        <translation>Risoluzione bassa (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1610"/>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1644"/>
        <source>Prime Tower</source>
        <translation>Torre di spurgo</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1665"/>
        <source>Enable Ooze Shield</source>
        <translation>Attiva scudo antigocciolamento</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1729"/>
        <source>Prime Tower Size</source>
        <translation>Dimensione torre di spurgo</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1743"/>
        <source>Prime Tower Min Volume</source>
        <translation>Volume min. torre</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1753"/>
        <source>X Position</source>
        <translation>Posizione X</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1767"/>
        <source>Y Position</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1865"/>
        <source>Fan speed  L: </source>
        <translation>Ventola  S: </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1890"/>
        <source>Lift Head</source>
        <translation>Solleva testina</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1897"/>
        <source>Start cooling layer :</source>
        <translation>Raffredda dallo strato :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1907"/>
        <source>Minimal layer time (sec) :</source>
        <translation>Tempo min. per strato (s) :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1964"/>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1971"/>
        <source>Advanced settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1991"/>
        <source>Save settings...</source>
        <translation>Salva impostazioni...</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="85"/>
        <location filename="../../src/model/StlLoader.h" line="42"/>
        <source>it is not an STL file</source>
        <translation>non è un file STL</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="254"/>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="257"/>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="260"/>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="264"/>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="267"/>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="43"/>
        <source>it holds no facets</source>
        <translation>non contiene alcuna faccetta</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="44"/>
        <source>it is damaged at facet %1</source>
        <translation>è danneggiato alla faccetta %1</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="45"/>
        <source>it has too many facets to load</source>
        <translation>ha troppe faccette per essere caricato</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="293"/>
        <source>its size of %1 x %2 x %3 mm is beyond any printable size</source>
        <translation>la sua dimensione di %1 x %2 x %3 mm supera qualsiasi dimensione stampabile</translation>
    </message>
</context>
<context>
    <name>SupportDialog</name>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="43"/>
        <source>Support All Overhangs</source>
        <translation>Supporta tutti gli sbalzi</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="53"/>
        <source>Add Rod</source>
        <translation>Aggiungi asta</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="66"/>
        <source>Remove All Support</source>
        <translation>Rimuovi tutti i supporti</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="76"/>
        <source>Remove Rod</source>
        <translation>Rimuovi asta</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="95"/>
        <source>- Sectional Shape </source>
        <translation>- Forma della sezione </translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="105"/>
        <source>- Rod Diameter (mm)</source>
        <translation>- Diametro asta (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="122"/>
        <source>- Distance between the rods (mm)</source>
        <translation>- Distanza tra le aste (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="139"/>
        <source>- Base Diameter (mm)</source>
        <translation>- Diametro base (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="156"/>
        <source>- Base Height (mm)</source>
        <translation>- Altezza base (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="173"/>
        <source>- Head Diameter (mm)</source>
        <translation>- Diametro testa (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="190"/>
        <source>- Head Height (mm)</source>
        <translation>- Altezza testa (mm)</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="14"/>
        <source>No such file or directory</source>
        <translation>File o cartella inesistente</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="15"/>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="16"/>
        <source>Operation not permitted</source>
        <translation>Operazione non permessa</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="17"/>
        <source>No space left on device</source>
        <translation>Spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="18"/>
        <source>Disk quota exceeded</source>
        <translation>Quota del disco superata</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="19"/>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="20"/>
        <source>Read-only file system</source>
        <translation>File system in sola lettura</translation>
    </message>
</context>
<context>
    <name>TranslateModelForm</name>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="42"/>
        <source>Lay flat</source>
        <translation>Appoggia in piano</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="52"/>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="76"/>
        <source>Translation X (mm)</source>
        <translation>Spostamento X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="87"/>
        <source>Translation Y (mm)</source>
        <translation>Spostamento Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="98"/>
        <source>Translation Z (mm)</source>
        <translation>Spostamento Z (mm)</translation>
    </message>
</context>
<context>
    <name>UploadFailure</name>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="6"/>
        <source>The printer refused the connection: %1 was not sent.</source>
        <translation>La stampante ha rifiutato la connessione: %1 non è stato inviato.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="7"/>
        <source>The printer closed the connection: %1 was not sent.</source>
        <translation>La stampante ha chiuso la connessione: %1 non è stato inviato.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="8"/>
        <source>The printer&apos;s address was not found: %1 was not sent.</source>
        <translation>L&apos;indirizzo della stampante non è stato trovato: %1 non è stato inviato.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="9"/>
        <source>The connection to the printer failed (%1): %2 was not sent.</source>
        <translation>La connessione alla stampante non è riuscita (%1): %2 non è stato inviato.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="10"/>
        <source>The printer stopped taking data: %1 was not sent.</source>
        <translation>La stampante non accetta più dati: %1 non è stato inviato.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="11"/>
        <source>The printer did not answer in time: %1 was not sent.</source>
        <translation>La stampante non ha risposto in tempo: %1 non è stato inviato.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="12"/>
        <source>The printer answered out of protocol: %1 was not sent.</source>
        <translation>La stampante ha risposto fuori protocollo: %1 non è stato inviato.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="13"/>
        <source>The printer ended the upload early: %1 was not sent.</source>
        <translation>La stampante ha terminato il trasferimento in anticipo: %1 non è stato inviato.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="14"/>
        <source>The printer refused the file %1.</source>
        <translation>La stampante ha rifiutato il file %1.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="15"/>
        <source>The printer refused the file %1: a line was rejected %2 times.</source>
        <translation>La stampante ha rifiutato il file %1: una riga è stata respinta %2 volte.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="16"/>
        <source>The file could not be read: %1 was not sent.</source>
        <translation>Impossibile leggere il file: %1 non è stato inviato.</translation>
    </message>
</context>
<context>
    <name>WebViewWidget</name>
    <message>
        <location filename="../../forms/WebViewWidget.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../forms/WebViewWidget.ui" line="85"/>
        <source>about:blank</source>
        <translation>about:blank</translation>
    </message>
</context>
<context>
    <name>connectionForm</name>
    <message>
        <location filename="../../forms/connectionForm.ui" line="17"/>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="25"/>
        <source>Use static or private IP address</source>
        <translation>Usa un indirizzo IP statico o privato</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="35"/>
        <source>Scan...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="42"/>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="53"/>
        <location filename="../../forms/connectionForm.ui" line="71"/>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="60"/>
        <source>Serial port:</source>
        <translation>Porta seriale:</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="78"/>
        <source>UID:</source>
        <translation>UID:</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="89"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="103"/>
        <source>Use predefined port numbers</source>
        <translation>Usa i numeri di porta predefiniti</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="110"/>
        <source>RPC</source>
        <translation>RPC</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="127"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="144"/>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="161"/>
        <source>File transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="247"/>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>controlForm</name>
    <message>
        <location filename="../../forms/controlForm.ui" line="20"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="56"/>
        <source>Dashboard machine &gt;&gt;</source>
        <translation>Cruscotto macchina &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="153"/>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="184"/>
        <source>PRE-HEAT</source>
        <translation>PRERISCALDA</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="202"/>
        <source>PARAMETER</source>
        <translation>PARAMETRO</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="331"/>
        <source>WI-FI</source>
        <translation>WI-FI</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="390"/>
        <source>SD CARD</source>
        <translation>SCHEDA SD</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="641"/>
        <source>TIME REMAINS</source>
        <translation>TEMPO RIMANENTE</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="681"/>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="949"/>
        <source>DEFAULT</source>
        <translation>PREDEFINITO</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1001"/>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1139"/>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1160"/>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1203"/>
        <source>ABS</source>
        <translation>ABS</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1230"/>
        <source>PLA</source>
        <translation>PLA</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1419"/>
        <source>OPEN</source>
        <translation>APRI</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1437"/>
        <source>REMOVE</source>
        <translation>RIMUOVI</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1537"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; color:#3cbcbc;&quot;&gt;G-code&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600; color:#3cbcbc;&quot;&gt;G-code&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>deleteDialog</name>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="17"/>
        <source>Delete Profile</source>
        <translation>Elimina profilo</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="30"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="40"/>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="66"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="73"/>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>encryptDialog</name>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="17"/>
        <source>Encrypt</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="25"/>
        <source>G-Code file name</source>
        <translation>Nome file G-code</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="39"/>
        <source>Output file name</source>
        <translation>Nome file di uscita</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="49"/>
        <location filename="../../forms/encryptDialog.ui" line="66"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="56"/>
        <source>Public key file name</source>
        <translation>Nome file della chiave pubblica</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="73"/>
        <source>Number of copies</source>
        <translation>Numero di copie</translation>
    </message>
</context>
<context>
    <name>engineLogDialog</name>
    <message>
        <location filename="../../forms/engineLogDialog.ui" line="17"/>
        <source>Engine log...</source>
        <translation>Registro del motore...</translation>
    </message>
    <message>
        <location filename="../../forms/engineLogDialog.ui" line="23"/>
        <source>The slicing engine reported the following</source>
        <translation>Il motore di slicing ha segnalato quanto segue</translation>
    </message>
    <message>
        <location filename="../../forms/engineLogDialog.ui" line="65"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>glWidgetContainer</name>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="148"/>
        <source>Isometric view</source>
        <translation>Vista isometrica</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="149"/>
        <source>Front view</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="150"/>
        <source>Right view</source>
        <translation>Vista da destra</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="151"/>
        <source>Left view</source>
        <translation>Vista da sinistra</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="152"/>
        <source>Top view</source>
        <translation>Vista dall&apos;alto</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="153"/>
        <source>Bottom view</source>
        <translation>Vista dal basso</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="154"/>
        <source>Behind view</source>
        <translation>Vista posteriore</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="155"/>
        <source>Zoom +</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="156"/>
        <source>Zoom -</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="157"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="173"/>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="174"/>
        <source>Overhang</source>
        <translation>Sbalzi</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="175"/>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="176"/>
        <source>X-Ray</source>
        <translation>Raggi X</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="177"/>
        <source>Layers</source>
        <translation>Strati</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="186"/>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="187"/>
        <source>View mode</source>
        <translation>Modalità di vista</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="199"/>
        <source>Translation</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="200"/>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="201"/>
        <source>rotation</source>
        <translation>rotazione</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="202"/>
        <source>90&lt;sup&gt;0&lt;/sup&gt; x</source>
        <translation>90&lt;sup&gt;0&lt;/sup&gt; x</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="204"/>
        <source>90&lt;sup&gt;0&lt;/sup&gt; z</source>
        <translation>90&lt;sup&gt;0&lt;/sup&gt; z</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="205"/>
        <source>Multiply</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="206"/>
        <source>Split</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="207"/>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="208"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="208"/>
        <source>Delete selected model</source>
        <translation>Elimina il modello selezionato</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="209"/>
        <source>Clear platform</source>
        <translation>Svuota il piatto</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="210"/>
        <source>Arrange models</source>
        <translation>Disponi modelli</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="210"/>
        <source>Arrange models on the table</source>
        <translation>Disponi i modelli sul piatto</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="211"/>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="212"/>
        <source>Unmerge</source>
        <translation>Separa</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="214"/>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="229"/>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="232"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="230"/>
        <source>Start/End G-Code</source>
        <translation>G-code iniziale/finale</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="236"/>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="237"/>
        <source>Gcode</source>
        <translation>G-code</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="238"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="257"/>
        <source>Filament L</source>
        <translation>Filamento S</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="259"/>
        <source>Filament R</source>
        <translation>Filamento D</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerEdits.cpp" line="157"/>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerEdits.cpp" line="158"/>
        <source>This operation will remove the supports.
Do you want to continue?</source>
        <translation>Questa operazione rimuoverà i supporti.
Continuare?</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="210"/>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="252"/>
        <source>Rendering layers done.</source>
        <translation>Visualizzazione degli strati completata.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="253"/>
        <source>Preparing layers for rendering done</source>
        <translation>Preparazione degli strati per la visualizzazione completata</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="236"/>
        <source>The layer view stopped: the layers could not be shown in time.</source>
        <translation>La vista a strati si è interrotta: gli strati non sono stati mostrati in tempo.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="119"/>
        <source>Warning!</source>
        <translation>Avviso!</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="145"/>
        <source>Impossible to print all parts one by one.
Would you like to software tried to arrange the parts automatically?
</source>
        <translation>Impossibile stampare tutte le parti una alla volta.
Il programma deve provare a disporre le parti automaticamente?
</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="149"/>
        <source>Failed to arrange the parts for printing one by one. Some parts will be printed simultaneously.


</source>
        <translation>Impossibile disporre le parti per la stampa una alla volta. Alcune parti saranno stampate insieme.


</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="260"/>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="275"/>
        <source>Slicing...</source>
        <translation>Slicing...</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="274"/>
        <source>Slicing done.</source>
        <translation>Slicing completato.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="86"/>
        <source>Preparing overhanging areas...</source>
        <translation>Preparazione delle zone a sbalzo...</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="110"/>
        <source>add support</source>
        <translation>aggiungi supporto</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="117"/>
        <source>Adding support...</source>
        <translation>Aggiunta dei supporti...</translation>
    </message>
</context>
<context>
    <name>jogControl</name>
    <message>
        <location filename="../../forms/jogControl.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../forms/jogControl.ui" line="122"/>
        <source>QPushButton{
background-color:  rgba(255,255,255,0);
border-image: url(:/jog/images/plus.png);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/jog/images/plus_on.png);
}</source>
        <translation>QPushButton{
background-color:  rgba(255,255,255,0);
border-image: url(:/jog/images/plus.png);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/jog/images/plus_on.png);
}</translation>
    </message>
    <message>
        <location filename="../../forms/jogControl.ui" line="160"/>
        <source>QPushButton{
background-color:  rgba(255,255,255,0);
border-image: url(:/jog/images/home_position.png);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/jog/images/home_position_on.png);
}</source>
        <translation>QPushButton{
background-color:  rgba(255,255,255,0);
border-image: url(:/jog/images/home_position.png);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/jog/images/home_position_on.png);
}</translation>
    </message>
    <message>
        <location filename="../../forms/jogControl.ui" line="195"/>
        <source>QPushButton{
background-color:  rgba(255,255,255,0);
border-image: url(:/jog/images/minus.png);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/jog/images/minus_on.png);
}</source>
        <translation>QPushButton{
background-color:  rgba(255,255,255,0);
border-image: url(:/jog/images/minus.png);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/jog/images/minus_on.png);
}</translation>
    </message>
</context>
<context>
    <name>korvftp::QFtp</name>
    <message>
        <location filename="../../src/ftp/QFtp.cpp" line="66"/>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <location filename="../../src/ftp/QFtp.cpp" line="283"/>
        <source>Line break or NUL in a command argument</source>
        <translation>A capo o NUL nell&apos;argomento di un comando</translation>
    </message>
</context>
<context>
    <name>korvftp::QFtpDTP</name>
    <message>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="217"/>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="226"/>
        <source>Listing line too long</source>
        <translation>Riga dell&apos;elenco troppo lunga</translation>
    </message>
    <message>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="239"/>
        <source>Too many directory entries</source>
        <translation>Troppe voci nella cartella</translation>
    </message>
</context>
<context>
    <name>mesh</name>
    <message>
        <location filename="../../src/model/mesh.cpp" line="101"/>
        <source>Could not allocate memory for part.</source>
        <translation>Memoria insufficiente per la parte.</translation>
    </message>
</context>
<context>
    <name>multiplyForm</name>
    <message>
        <location filename="../../forms/multiplyForm.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../forms/multiplyForm.ui" line="23"/>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
</context>
<context>
    <name>preferenceSettingsForm</name>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="7"/>
        <source>Preference</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="21"/>
        <source>GUI Settings</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="38"/>
        <source>Base settings</source>
        <translation>Impostazioni di base</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="53"/>
        <source>Use custom style</source>
        <translation>Usa stile personalizzato</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="62"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="72"/>
        <source>Use dot as the decimal mark</source>
        <translation>Usa il punto come separatore decimale</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="81"/>
        <source>Use animation in the layer view mode</source>
        <translation>Usa animazione nella vista a strati</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="90"/>
        <source>Debug mode</source>
        <translation>Modalità debug</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="119"/>
        <source>Mouse control settings</source>
        <translation>Controllo del mouse</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="136"/>
        <source>Mouse button</source>
        <translation>Pulsante del mouse</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="141"/>
        <source>Modifier key</source>
        <translation>Tasto modificatore</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="146"/>
        <source>Pan 3D view</source>
        <translation>Sposta la vista 3D</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="159"/>
        <source>Rotate viewpoint</source>
        <translation>Ruota il punto di vista</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="172"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="185"/>
        <source>Select part &amp; drag</source>
        <translation>Scegli parte &amp; trascina</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="198"/>
        <source>Select part &amp; merge</source>
        <translation>Scegli parte &amp; unisci</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="211"/>
        <source>Select multiple parts</source>
        <translation>Scegli più parti</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="224"/>
        <source>Rotate part</source>
        <translation>Ruota parte</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="237"/>
        <source>Scale part</source>
        <translation>Scala parte</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="262"/>
        <source>Draw the model box-shadow</source>
        <translation>Disegna l&apos;ombra del riquadro del modello</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="275"/>
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="291"/>
        <source>Model colour</source>
        <translation>Colore del modello</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="303"/>
        <source>Model colour 2</source>
        <translation>Colore del modello 2</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="315"/>
        <source>Model colour 3</source>
        <translation>Colore del modello 3</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="327"/>
        <source>Model colour 4</source>
        <translation>Colore del modello 4</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="339"/>
        <source>Support colour</source>
        <translation>Colore del supporto</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="350"/>
        <source>Colour of the outline of the selected part.</source>
        <translation>Colore del contorno della parte selezionata.</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="381"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="847"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="986"/>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="395"/>
        <source>Machine Settings</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="412"/>
        <source>Machine settings</source>
        <translation>Impostazioni macchina</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="428"/>
        <source>Extruder count</source>
        <translation>Numero di estrusori</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="440"/>
        <source>Heated bed</source>
        <translation>Piano riscaldato</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="449"/>
        <source>E-Steps per 1mm filament</source>
        <translation>Passi E per 1mm di filamento</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="461"/>
        <source>The size of the print area</source>
        <translation>Dimensioni dell&apos;area di stampa</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="466"/>
        <source>Width (mm)</source>
        <translation>Larghezza (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="478"/>
        <source>Depth (mm)</source>
        <translation>Profondità (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="490"/>
        <source>Height (mm)</source>
        <translation>Altezza (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="503"/>
        <source>The minimum distance between the parts</source>
        <translation>Distanza minima tra le parti</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="508"/>
        <source>Along X axis (mm)</source>
        <translation>Lungo X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="517"/>
        <source>Along Y axis (mm)</source>
        <translation>Lungo Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="551"/>
        <source>Printer head size</source>
        <translation>Dimensione della testina</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="566"/>
        <source>Head size towards X min (mm)</source>
        <translation>Testina verso X min (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="575"/>
        <source>Head size towards Y min (mm)</source>
        <translation>Testina verso Y min (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="586"/>
        <source>Head size towards X max (mm)</source>
        <translation>Testina verso X max (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="595"/>
        <source>Head size towards Y max (mm)</source>
        <translation>Testina verso Y max (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="604"/>
        <source>Printer gantry height (mm)</source>
        <translation>Altezza del portale (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="636"/>
        <source>Extruder 2</source>
        <translation>Estrusore 2</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="649"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="688"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="727"/>
        <source>Offset X</source>
        <translation>Offset X</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="658"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="697"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="736"/>
        <source>Offset Y</source>
        <translation>Offset Y</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="675"/>
        <source>Extruder 3</source>
        <translation>Estrusore 3</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="714"/>
        <source>Extruder 4</source>
        <translation>Estrusore 4</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="765"/>
        <source>Filament settings</source>
        <translation>Impostazioni filamento</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="781"/>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="790"/>
        <source>Density (kg/m3)</source>
        <translation>Densità (kg/m3)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="803"/>
        <source>Cost (price/kg)</source>
        <translation>Costo (prezzo/kg)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="815"/>
        <source>Cost (price/m)</source>
        <translation>Costo (prezzo/m)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="861"/>
        <source>Communication Settings</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="878"/>
        <source>Serial settings</source>
        <translation>Impostazioni seriali</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="893"/>
        <source>Serial port</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="902"/>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="931"/>
        <source>Wifi settings</source>
        <translation>Impostazioni Wi-Fi</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="946"/>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="955"/>
        <source>Connection Timeout (sec)</source>
        <translation>Timeout connessione (s)</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="130"/>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="131"/>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="133"/>
        <source>Base; Mouse control; View</source>
        <translation>Base; Controllo del mouse; Vista</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="134"/>
        <source>Machine; Printer head size; Extruder offset; Filament</source>
        <translation>Macchina; Dimensione della testina; Offset estrusori; Filamento</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="135"/>
        <source>WIFI</source>
        <translation>WI-FI</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="184"/>
        <source>Mouse wheel</source>
        <translation>Rotellina</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Left button</source>
        <translation>Pulsante sinistro</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Right button</source>
        <translation>Pulsante destro</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Middle button</source>
        <translation>Pulsante centrale</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="187"/>
        <source>System Language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="341"/>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="342"/>
        <source>The debugging mode will be activated after the restart. All debugging information will be saved to a file.</source>
        <translation>La modalità debug sarà attivata al riavvio. Tutte le informazioni di debug saranno salvate in un file.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="344"/>
        <source>The debugging mode will be disabled after the restart.</source>
        <translation>La modalità debug sarà disattivata al riavvio.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="421"/>
        <source>%1, %2: %3 instead of %4</source>
        <translation>%1, %2: %3 invece di %4</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="427"/>
        <source>To fit the print area of %1 x %2 x %3 mm:</source>
        <translation>Per rientrare nell&apos;area di stampa di %1 x %2 x %3 mm:</translation>
    </message>
</context>
<context>
    <name>preheatControl</name>
    <message>
        <location filename="../../forms/preheatControl.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../forms/preheatControl.ui" line="122"/>
        <source>QPushButton{
background-color:  rgba(255,255,255,0);
border-image:  url(:/preheat/Images/bouton_pl.png);
color:rgb(255,255,255);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/preheat/Images/bouton_pl_on.png);
color:rgba(0,122,190,128);
}</source>
        <translation>QPushButton{
background-color:  rgba(255,255,255,0);
border-image:  url(:/preheat/Images/bouton_pl.png);
color:rgb(255,255,255);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/preheat/Images/bouton_pl_on.png);
color:rgba(0,122,190,128);
}</translation>
    </message>
    <message>
        <location filename="../../forms/preheatControl.ui" line="162"/>
        <source>QPushButton{
background-color:  rgba(255,255,255,0);
border-image:  url(:/preheat/Images/bouton_mn.png);
color:rgb(255,255,255);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/preheat/Images/bouton_mn_on.png);
color:rgba(0,122,190,128);
}</source>
        <translation>QPushButton{
background-color:  rgba(255,255,255,0);
border-image:  url(:/preheat/Images/bouton_mn.png);
color:rgb(255,255,255);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/preheat/Images/bouton_mn_on.png);
color:rgba(0,122,190,128);
}</translation>
    </message>
</context>
<context>
    <name>profileLoader</name>
    <message>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="156"/>
        <source>Not a printer key file.</source>
        <translation>Non è un file di chiavi della stampante.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="163"/>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="178"/>
        <source>No random key could be made.</source>
        <translation>Non è stato possibile generare una chiave casuale.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="170"/>
        <source>A printer key cannot be used.</source>
        <translation>Una chiave della stampante non è utilizzabile.</translation>
    </message>
</context>
<context>
    <name>progressDialog</name>
    <message>
        <location filename="../../forms/progressDialog.ui" line="17"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../forms/progressDialog.ui" line="23"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../../forms/progressDialog.ui" line="75"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>rotateModelForm</name>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="20"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="51"/>
        <source>Lay flat</source>
        <translation>Appoggia in piano</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="61"/>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="75"/>
        <source>Rotate around X</source>
        <translation>Ruota attorno a X</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="98"/>
        <source>Rotate around Y</source>
        <translation>Ruota attorno a Y</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="121"/>
        <source>Rotate around Z</source>
        <translation>Ruota attorno a Z</translation>
    </message>
    <message>
        <location filename="../../src/popups/rotateModelForm.cpp" line="11"/>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
</context>
<context>
    <name>scaleModelForm</name>
    <message>
        <location filename="../../src/popups/scaleModelForm.cpp" line="21"/>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
</context>
<context>
    <name>scene</name>
    <message>
        <location filename="../../src/model/scene.cpp" line="512"/>
        <source>(%1 parts)</source>
        <translation>(%1 parti)</translation>
    </message>
    <message>
        <location filename="../../src/model/scene.cpp" line="515"/>
        <source>undefined</source>
        <translation>non definito</translation>
    </message>
</context>
<context>
    <name>sendFileForm</name>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="7"/>
        <source>Send </source>
        <translation>Invia </translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="9"/>
        <source>Sending the data...</source>
        <translation>Invio dei dati...</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>Delay the printing start</source>
        <translation>Ritarda l&apos;inizio della stampa</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>for</source>
        <translation>di</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>sendFileMainForm</name>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="17"/>
        <location filename="../../forms/sendFileMainForm.ui" line="95"/>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="23"/>
        <source>Browse file</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="32"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="45"/>
        <source>Current Parts</source>
        <translation>Parti attuali</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="55"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="102"/>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>speedControl</name>
    <message>
        <location filename="../../forms/speedControl.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../../forms/speedControl.ui" line="122"/>
        <source>QPushButton{
background-color:  rgba(255,255,255,0);
border-image: url(:/jog/images/plus.png);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/jog/images/plus_on.png);
}</source>
        <translation>QPushButton{
background-color:  rgba(255,255,255,0);
border-image: url(:/jog/images/plus.png);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/jog/images/plus_on.png);
}</translation>
    </message>
    <message>
        <location filename="../../forms/speedControl.ui" line="160"/>
        <source>QPushButton{
background-color:  rgba(255,255,255,0);
border-image: url(:/jog/images/minus.png);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/jog/images/minus_on.png);
}</source>
        <translation>QPushButton{
background-color:  rgba(255,255,255,0);
border-image: url(:/jog/images/minus.png);
}

QPushButton:pressed, QPushButton:disabled{
border-image: url(:/jog/images/minus_on.png);
}</translation>
    </message>
</context>
<context>
    <name>startEndGCodeForm</name>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="60"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>translateModelForm</name>
    <message>
        <location filename="../../src/popups/translateModelForm.cpp" line="13"/>
        <source>Translation</source>
        <translation>Sposta</translation>
    </message>
</context>
</TS>
