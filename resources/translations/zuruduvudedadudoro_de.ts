<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CBuildLevelBar</name>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>STOP
HEATING</source>
        <translation>HEIZEN
STOPPEN</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>CHECKING...</source>
        <translation>PRÜFE...</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>CHECK</source>
        <translation>PRÜFEN</translation>
    </message>
</context>
<context>
    <name>CConnectionForm</name>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="22"/>
        <source>Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;.</source>
        <translation>Prüfen Sie Ihre Firewall und tragen Sie Korvalinder Zozevod als „zugelassene Anwendung“ ein.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="51"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="81"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="236"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="59"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="149"/>
        <source>Internet connection</source>
        <translation>Internetverbindung</translation>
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
        <translation>Trenne...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="194"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="291"/>
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="220"/>
        <source>Connecting to the machine...</source>
        <translation>Verbinde mit der Maschine...</translation>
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
        <translation>Verbinden</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="265"/>
        <source>- Check if your machine is connected to the network (setting - connection-...)
- Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;</source>
        <translation>- Prüfen Sie, ob Ihre Maschine mit dem Netzwerk verbunden ist (Einstellung - Verbindung-...)
- Prüfen Sie Ihre Firewall und tragen Sie Korvalinder Zozevod als „zugelassene Anwendung“ ein</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="267"/>
        <source>- Check if SSH or(and) UPnP are enbaled on your machine (setting - connection-...)
- Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;</source>
        <translation>- Prüfen Sie, ob SSH und/oder UPnP auf Ihrer Maschine aktiviert sind (Einstellung - Verbindung-...)
- Prüfen Sie Ihre Firewall und tragen Sie Korvalinder Zozevod als „zugelassene Anwendung“ ein</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="270"/>
        <source>Password isn&apos;t correct:
- Check the password by default it is UID of the machine, you can find UID, on the label on the back of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>Das Passwort ist falsch:
- Prüfen Sie das Passwort: Standardmäßig ist es die UID der Maschine. Die UID steht auf dem Etikett auf der Rückseite der Maschine; Sie finden sie auch an der Maschine unter: Einstellung-Parameter</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="273"/>
        <source>UID or pwd aren&apos;t correct:
- Check the UID: You can find it, on the label on the back of the machine
- Password by default is UID of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>UID oder Passwort sind falsch:
- Prüfen Sie die UID: Sie steht auf dem Etikett auf der Rückseite der Maschine
- Das Passwort ist standardmäßig die UID der Maschine; Sie finden sie auch an der Maschine unter: Einstellung-Parameter</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="278"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="525"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="279"/>
        <source>Unable to connect to the machine.
%1</source>
        <translation>Keine Verbindung zur Maschine möglich.
%1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="350"/>
        <source>Connecting to the web server...</source>
        <translation>Verbinde mit dem Webserver...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="366"/>
        <source>Unable to retrieve parameters from the web server</source>
        <translation>Die Parameter konnten nicht vom Webserver abgerufen werden</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="441"/>
        <source>Connecting to the database...</source>
        <translation>Verbinde mit der Datenbank...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="469"/>
        <source>No database server</source>
        <translation>Kein Datenbankserver</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="470"/>
        <source>Unable to connect to the database</source>
        <translation>Keine Verbindung zur Datenbank möglich</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="474"/>
        <source>Retrieve parameters from the database...</source>
        <translation>Rufe Parameter aus der Datenbank ab...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="481"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="494"/>
        <source>Unable to retrieve parameters from the database</source>
        <translation>Die Parameter konnten nicht aus der Datenbank abgerufen werden</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="517"/>
        <source>Unable to retrieve parameters from the database
UID or pwd aren&apos;t correct:
- Check the UID: You can find it, on the label on the back of the machine
- Password by default is UID of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>Die Parameter konnten nicht aus der Datenbank abgerufen werden
UID oder Passwort sind falsch:
- Prüfen Sie die UID: Sie steht auf dem Etikett auf der Rückseite der Maschine
- Das Passwort ist standardmäßig die UID der Maschine; Sie finden sie auch an der Maschine unter: Einstellung-Parameter</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="521"/>
        <source>Unable to retrieve parameters from the database (%1).</source>
        <translation>Die Parameter konnten nicht aus der Datenbank abgerufen werden (%1).</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="522"/>
        <source>Unable to connect to the database. (%1).
%2</source>
        <translation>Keine Verbindung zur Datenbank möglich. (%1).
%2</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="523"/>
        <source>Unable to retrieve parameters from db (unknown error)</source>
        <translation>Die Parameter konnten nicht aus der Datenbank abgerufen werden (unbekannter Fehler)</translation>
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
        <translation>Extruder</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="61"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="87"/>
        <source>Extruder right</source>
        <translation>Extruder rechts</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="62"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="92"/>
        <source>Heatbed</source>
        <translation>Heizbett</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="247"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="248"/>
        <source>Extruder left</source>
        <translation>Extruder links</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="278"/>
        <source>CONTROL</source>
        <translation>STEUERUNG</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="283"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="341"/>
        <source>SETTINGS</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="301"/>
        <source>BLINCK LED</source>
        <translation>LED BLINKEN</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="307"/>
        <source>PRE-HEAT</source>
        <translation>VORHEIZEN</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="312"/>
        <source>PARAMETERS</source>
        <translation>PARAMETER</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="320"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="328"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="342"/>
        <source>SELECT FILE</source>
        <translation>DATEI WÄHLEN</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="338"/>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="277"/>
        <source>DASHBOARD</source>
        <translation>DASHBOARD</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="343"/>
        <source>JOG MODE</source>
        <translation>VERFAHREN</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="137"/>
        <source>TIME REMAINS TO START PRINTING</source>
        <translation>ZEIT BIS ZUM DRUCKBEGINN</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="214"/>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="137"/>
        <source>TIME REMAINS</source>
        <translation>RESTZEIT</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="86"/>
        <source>The printer&apos;s state could not be read.</source>
        <translation>Der Zustand des Druckers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="87"/>
        <source>The printer&apos;s state could not be read: %1</source>
        <translation>Der Zustand des Druckers konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="322"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="328"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="334"/>
        <source>The machine is turned off.</source>
        <translation>Die Maschine ist ausgeschaltet.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="335"/>
        <source>Failed to turn off the machine!</source>
        <translation>Die Maschine konnte nicht ausgeschaltet werden!</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="341"/>
        <source>The machine is rebooted.
You will be able to reconnect after about 2-3 minutes.</source>
        <translation>Die Maschine wird neu gestartet.
Sie können sich in etwa 2-3 Minuten wieder verbinden.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="342"/>
        <source>Failed to reboot the machine!</source>
        <translation>Die Maschine konnte nicht neu gestartet werden!</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="348"/>
        <source>The main board of the machine is reset.
You will be able to reconnect after about 2-3 minutes.</source>
        <translation>Die Hauptplatine der Maschine wird zurückgesetzt.
Sie können sich in etwa 2-3 Minuten wieder verbinden.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="350"/>
        <source>Failed to reset the main board of the machine!</source>
        <translation>Die Hauptplatine der Maschine konnte nicht zurückgesetzt werden!</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="356"/>
        <source>The video camera has been successfully reset.</source>
        <translation>Die Videokamera wurde erfolgreich zurückgesetzt.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="356"/>
        <source>Failed to reset the video camera.</source>
        <translation>Die Videokamera konnte nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="79"/>
        <source>Not carried out: %1</source>
        <translation>Nicht ausgeführt: %1</translation>
    </message>
</context>
<context>
    <name>CEncryptGcodeForm</name>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="58"/>
        <source>Encrypt &amp;&amp; &amp;Save</source>
        <translation>Verschlüsseln &amp;&amp; &amp;Speichern</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="107"/>
        <source>Save encrypted g-code file</source>
        <translation>Verschlüsselte G-Code-Datei speichern</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="107"/>
        <source>*.ecode</source>
        <translation>*.ecode</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="117"/>
        <source>Open key file</source>
        <translation>Schlüsseldatei öffnen</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="118"/>
        <source>*.pkey</source>
        <translation>*.pkey</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="143"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>CExpertSettingsForm</name>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Retraction</source>
        <translation>Rückzug</translation>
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
        <translation>Füllung</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Support</source>
        <translation>Stützen</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Fix Horrible</source>
        <translation>Netzreparatur</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Black Magick</source>
        <translation>Spezialmodi</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Coasting</source>
        <translation>Coasting</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="302"/>
        <source>Adaptive Layers</source>
        <translation>Adaptive Schichten</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="304"/>
        <source>Dual Extrusion</source>
        <translation>Dual-Extrusion</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="330"/>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="330"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="331"/>
        <source>Diameter %1 (mm)</source>
        <translation>Durchmesser %1 (mm)</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="332"/>
        <source>Standbye Temperature %1 (°C)</source>
        <translation>Standby-Temperatur %1 (°C)</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="333"/>
        <source>Flow %1 (%)</source>
        <translation>Fluss %1 (%)</translation>
    </message>
</context>
<context>
    <name>CFtpControl</name>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="150"/>
        <source>&lt;listing directory...&gt;</source>
        <translation>&lt;Verzeichnis wird gelesen...&gt;</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="178"/>
        <source>Unable to connect to the FTP server.</source>
        <translation>Keine Verbindung zum FTP-Server möglich.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="197"/>
        <source>&lt;empty&gt;</source>
        <translation>&lt;leer&gt;</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="358"/>
        <source>The printer refused the password.</source>
        <translation>Der Drucker hat das Passwort abgelehnt.</translation>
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
        <translation>Schichten für die Darstellung vorbereiten...</translation>
    </message>
    <message>
        <location filename="../../src/view/CGCode.cpp" line="536"/>
        <source>Rendering layers...</source>
        <translation>Schichten werden dargestellt...</translation>
    </message>
</context>
<context>
    <name>CHttpsWebservice</name>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="68"/>
        <source>Refused address</source>
        <translation>Adresse abgelehnt</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="122"/>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="140"/>
        <source>The reply is too large</source>
        <translation>Die Antwort ist zu groß</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="129"/>
        <source>Too many redirects</source>
        <translation>Zu viele Weiterleitungen</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="132"/>
        <source>Redirect to a non-HTTPS address refused</source>
        <translation>Weiterleitung an eine Adresse ohne HTTPS abgelehnt</translation>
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
        <translation>Suche... (%1)</translation>
    </message>
</context>
<context>
    <name>CLayerBase</name>
    <message>
        <location filename="../../src/view/CLayerBase.cpp" line="68"/>
        <source>Could not allocate memory to draw the parts in this mode.</source>
        <translation>Nicht genug Speicher, um die Teile in diesem Modus zu zeichnen.</translation>
    </message>
</context>
<context>
    <name>CMjpegWebForm</name>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="280"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="173"/>
        <source>The camera stream at %1 stopped.</source>
        <translation>Der Kamerastream unter %1 wurde unterbrochen.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="272"/>
        <source>The camera at %1 could not be loaded.</source>
        <translation>Die Kamera unter %1 konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>CMultiplyForm</name>
    <message>
        <location filename="../../src/popups/CMultiplyForm.cpp" line="8"/>
        <source>Multiply</source>
        <translation>Vervielfältigen</translation>
    </message>
</context>
<context>
    <name>CNetCommandSender</name>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="52"/>
        <source>Reconnecting</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="56"/>
        <source>Waiting respose</source>
        <translation>Warte auf Antwort</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="60"/>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="65"/>
        <source>Message too long</source>
        <translation>Nachricht zu lang</translation>
    </message>
</context>
<context>
    <name>CNetSendFileForm</name>
    <message>
        <location filename="../../src/printer/CNetSendFileForm.cpp" line="18"/>
        <location filename="../../src/printer/CNetSendFileForm.cpp" line="30"/>
        <source>Invalid printer address: %1</source>
        <translation>Ungültige Druckeradresse: %1</translation>
    </message>
</context>
<context>
    <name>CPrintableObject</name>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="931"/>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="956"/>
        <location filename="../../src/model/CPrintableObject.cpp" line="969"/>
        <source>it is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="972"/>
        <source>the value %1 of %2 of rod %3 is outside its limits</source>
        <translation>der Wert %1 von %2 des Stabs %3 liegt außerhalb seiner Grenzen</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="803"/>
        <source>the value %1 of %2 of rod %3 lies more than %4 mm outside the object (%5 to %6 mm)</source>
        <translation>der Wert %1 von %2 des Stabs %3 liegt mehr als %4 mm außerhalb des Objekts (%5 bis %6 mm)</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="978"/>
        <source>the value %1 of top z of rod %2 is lower than the first layer (%3 mm)</source>
        <translation>der Wert %1 von top z des Stabs %2 ist niedriger als die erste Schicht (%3 mm)</translation>
    </message>
</context>
<context>
    <name>CPrinterController</name>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="59"/>
        <location filename="../../src/printer/CPrinterController.cpp" line="76"/>
        <location filename="../../src/printer/CPrinterController.cpp" line="155"/>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="83"/>
        <source>Disconnected: Failed to autodetect serial port</source>
        <translation>Getrennt: Serielle Schnittstelle nicht automatisch erkannt</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="90"/>
        <source>Connected to: %1</source>
        <translation>Verbunden mit: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="103"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="109"/>
        <source>Disconnected: %1</source>
        <translation>Getrennt: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="155"/>
        <source>Connection lost: %1</source>
        <translation>Verbindung verloren: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="228"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="228"/>
        <source>The printer is not connected.</source>
        <translation>Der Drucker ist nicht verbunden.</translation>
    </message>
</context>
<context>
    <name>CProjectContainer</name>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="45"/>
        <source>The file is empty: a project cannot hold it.</source>
        <translation>Die Datei ist leer: Ein Projekt kann sie nicht aufnehmen.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="47"/>
        <source>Its name is longer than %1 bytes.</source>
        <translation>Sein Name ist länger als %1 Byte.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="49"/>
        <source>A project cannot hold a name with &quot;\&quot;.</source>
        <translation>Ein Projekt kann keinen Namen mit „\“ aufnehmen.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="141"/>
        <source>The file changed while it was read.</source>
        <translation>Die Datei hat sich beim Lesen geändert.</translation>
    </message>
</context>
<context>
    <name>CRoundButtons</name>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>build level</source>
        <translation>nivellieren</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>filament</source>
        <translation>filament</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>dashboard</source>
        <translation>dashboard</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>setting</source>
        <translation>einstellung</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>select file</source>
        <translation>datei wählen</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>jog mode</source>
        <translation>verfahren</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>camera</source>
        <translation>kamera</translation>
    </message>
</context>
<context>
    <name>CRpcController</name>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="20"/>
        <source>no answer from the printer</source>
        <translation>keine Antwort vom Drucker</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="21"/>
        <source>the printer closed the connection</source>
        <translation>der Drucker hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="22"/>
        <source>the serial port is gone</source>
        <translation>der serielle Anschluss ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="25"/>
        <source>reason unknown</source>
        <translation>Grund unbekannt</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="97"/>
        <source>The printer is heating</source>
        <translation>Der Drucker heizt auf</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="149"/>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="201"/>
        <source>No answer from the printer</source>
        <translation>Keine Antwort vom Drucker</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="553"/>
        <source>Refused by the printer</source>
        <translation>Vom Drucker abgelehnt</translation>
    </message>
</context>
<context>
    <name>CScaningLanForm</name>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="58"/>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="64"/>
        <source>Rescan</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="85"/>
        <source>Scaning...</source>
        <translation>Suche...</translation>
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
        <translation>Datei &lt;b&gt;%1&lt;/b&gt; senden</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="188"/>
        <source>Canceled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="193"/>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="245"/>
        <source>...closing...</source>
        <translation>...wird geschlossen...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="163"/>
        <source>The printer is disconnected.</source>
        <translation>Die Verbindung zum Drucker ist getrennt.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="191"/>
        <source>Sent &lt;b&gt;%1&lt;/b&gt; file</source>
        <translation>Datei &lt;b&gt;%1&lt;/b&gt; gesendet</translation>
    </message>
</context>
<context>
    <name>CSendFileMainForm</name>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="41"/>
        <source>Firmware File:</source>
        <translation>Firmware-Datei:</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="45"/>
        <source>G-Code File:</source>
        <translation>G-Code-Datei:</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="99"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="100"/>
        <source>The file %1 was not found: nothing was sent.</source>
        <translation>Die Datei %1 wurde nicht gefunden: Es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>CSendThread</name>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="351"/>
        <source>The upload of %1 was cancelled.</source>
        <translation>Die Übertragung von %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="511"/>
        <source>Sending &lt;b&gt;%1&lt;/b&gt; file...</source>
        <translation>Datei &lt;b&gt;%1&lt;/b&gt; wird gesendet...</translation>
    </message>
</context>
<context>
    <name>CSettingsDualForm</name>
    <message>
        <location filename="../../src/settingsforms/CSettingsDualForm.cpp" line="37"/>
        <source>Fan speed L: </source>
        <translation>Lüfter L: </translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsDualForm.cpp" line="37"/>
        <source>Fan speed R: </source>
        <translation>Lüfter R: </translation>
    </message>
</context>
<context>
    <name>CSettingsPopup</name>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="58"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="70"/>
        <source>Custom settings</source>
        <translation>Eigene Einstellungen</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="71"/>
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="72"/>
        <source>Printing sheet</source>
        <translation>Druckfolie</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="73"/>
        <source>Normal settings</source>
        <translation>Normale Einstellungen</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="74"/>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
</context>
<context>
    <name>CSlicer</name>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="426"/>
        <source>Slicing failed: no model is on an extruder in use</source>
        <translation>Slicen fehlgeschlagen: Kein Modell liegt auf einem verwendeten Extruder</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="288"/>
        <location filename="../../src/slicing/CSlicer.cpp" line="329"/>
        <source>Slicing failed: the slicing engine could not be started</source>
        <translation>Slicen fehlgeschlagen: Die Slicing-Engine konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="312"/>
        <source>Printing time: %1	%2 
Filament Info: %3</source>
        <translation>Druckzeit: %1	%2 
Filament: %3</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="348"/>
        <source>Slicing failed: the slicing engine ended with code %1</source>
        <translation>Slicen fehlgeschlagen: Die Slicing-Engine endete mit Code %1</translation>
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
        <translation>Das Modell %1 ist zu dünn zum Drucken: Es ist niedriger als die erste Schicht (%2 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="272"/>
        <source>the slicing engine found nothing to print in %1</source>
        <translation>Die Slicing-Engine fand im Modell %1 nichts zu drucken</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="352"/>
        <source>Slicing failed: the slicing engine wrote no G-code</source>
        <translation>Slicen fehlgeschlagen: Die Slicing-Engine hat keinen G-Code geschrieben</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="269"/>
        <source>Slicing failed: the slicing engine made no progress</source>
        <translation>Slicen fehlgeschlagen: Die Slicing-Engine kam nicht voran</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="91"/>
        <source>The slicing engine did not answer at start-up: slicing may fail.</source>
        <translation>Die Slicing-Engine hat beim Start nicht geantwortet: Das Slicen kann fehlschlagen.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="208"/>
        <source>Slicing failed: the slicing engine&apos;s machine definitions cannot be unpacked into any folder (%1)</source>
        <translation>Slicen fehlgeschlagen: Die Maschinendefinitionen der Slicing-Engine lassen sich in keinen Ordner entpacken (%1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="325"/>
        <source>Slicing failed: the slicing engine stopped unexpectedly: %1</source>
        <translation>Slicen fehlgeschlagen: Die Slicing-Engine wurde unerwartet beendet: %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="339"/>
        <location filename="../../src/slicing/CSlicer.cpp" line="343"/>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="273"/>
        <source>Slicing failed: %1</source>
        <translation>Slicen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="361"/>
        <source>Done (100)</source>
        <translation>Fertig (100)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="364"/>
        <source>Done (Total time elapsed %1)</source>
        <translation>Fertig (Gesamtdauer %1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="374"/>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="375"/>
        <source>signal SIG%1 (%2)</source>
        <translation>Signal SIG%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="334"/>
        <source>the G-code is incomplete</source>
        <translation>der G-Code ist unvollständig</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="420"/>
        <source>Slicing failed: %1 (%2 x %3 x %4 mm) does not fit the build volume (%5 x %6 x %7 mm)</source>
        <translation>Slicen fehlgeschlagen: %1 (%2 x %3 x %4 mm) passt nicht in den Bauraum (%5 x %6 x %7 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="426"/>
        <source>Slicing failed: %1 (%2 x %3 mm) with its platform adhesion, %4 mm around it, does not fit the plate (%5 x %6 mm)</source>
        <translation>Slicen fehlgeschlagen: %1 (%2 x %3 mm) passt mit seiner Haftungshilfe, %4 mm rundum, nicht auf die Druckplatte (%5 x %6 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="468"/>
        <source>Slicing failed: the prime tower (Prime Tower Size %1 mm) with its platform adhesion, %2 mm around it, does not fit the plate (%3 x %4 mm)</source>
        <translation>Slicen fehlgeschlagen: Der Prime-Tower (Prime-Tower-Größe %1 mm) passt mit seiner Haftungshilfe, %2 mm rundum, nicht auf die Druckplatte (%3 x %4 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="475"/>
        <source>Slicing failed: %1 stands on the prime tower (%2 mm square at X %3, Y %4 mm); move the model or the tower</source>
        <translation>Slicen fehlgeschlagen: %1 steht auf dem Prime-Tower (Quadrat von %2 mm bei X %3, Y %4 mm); verschieben Sie das Modell oder den Prime-Tower</translation>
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
        <translation>Kosten: %1 €</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="506"/>
        <source>Cost %1 €</source>
        <translation>Kosten %1 €</translation>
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
        <translation>Laden...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="209"/>
        <source>Starting slice...</source>
        <translation>Slicen beginnt...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="211"/>
        <source>Slicing model...</source>
        <translation>Modell wird gesliced...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="213"/>
        <source>Starting layerparts...</source>
        <translation>Schichtteile werden erstellt...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="215"/>
        <source>Starting inset+skin...</source>
        <translation>Wände und Deckschichten werden erstellt...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="217"/>
        <source>Starting support...</source>
        <translation>Stützstruktur wird erstellt...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="219"/>
        <source>Starting export...</source>
        <translation>Export beginnt...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="213"/>
        <source>Slicing failed: the slicing engine cannot print objects one by one with more than one extruder; print them all at once, or all with one extruder</source>
        <translation>Slicen fehlgeschlagen: Die Slicing-Engine kann Objekte nicht mit mehr als einem Extruder einzeln drucken; drucken Sie alle gleichzeitig oder alle mit einem Extruder</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="344"/>
        <source>the slicing engine could not be started</source>
        <translation>die Slicing-Engine konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="425"/>
        <source>Slicing failed: no model is on the plate (off the plate: %1)</source>
        <translation>Slicen fehlgeschlagen: kein Modell steht auf der Druckplatte (außerhalb der Druckplatte: %1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="443"/>
        <source>Slicing failed: rod %1 of %2 (at %3, %4 mm, %5 mm high) stands outside the build volume (%6 x %7 x %8 mm)</source>
        <translation>Slicen fehlgeschlagen: Stab %1 von %2 (bei %3, %4 mm, %5 mm hoch) steht außerhalb des Bauraums (%6 x %7 x %8 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="451"/>
        <source>Slicing failed: rod %1 of %2 (at %3, %4 mm, %5 mm high) stands too near the edge of the plate (%6 x %7 mm) for the platform adhesion, %8 mm around it</source>
        <translation>Slicen fehlgeschlagen: Stab %1 von %2 (bei %3, %4 mm, %5 mm hoch) steht zu nah am Rand der Druckplatte (%6 x %7 mm) für die Haftungshilfe, %8 mm rundum</translation>
    </message>
</context>
<context>
    <name>CSpeedControl</name>
    <message>
        <location filename="../../src/dashboard/CSpeedControl.cpp" line="13"/>
        <source>SPEED
%1%</source>
        <translation>TEMPO
%1%</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CSpeedControl.cpp" line="14"/>
        <source>FAN
%1%</source>
        <translation>LÜFTER
%1%</translation>
    </message>
</context>
<context>
    <name>CSplitThread</name>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="62"/>
        <source>Splitting model into parts (step 1)</source>
        <translation>Modell wird in Teile aufgeteilt (Schritt 1)</translation>
    </message>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="80"/>
        <source>Splitting model into parts (step 2)</source>
        <translation>Modell wird in Teile aufgeteilt (Schritt 2)</translation>
    </message>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="132"/>
        <source>The split of the model into parts have been done
%1 parts have been found.</source>
        <translation>Das Modell wurde in Teile aufgeteilt.
Gefundene Teile: %1.</translation>
    </message>
</context>
<context>
    <name>CStartEndGCodeForm</name>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="16"/>
        <source>Start/End G-Code</source>
        <translation>Start-/End-G-Code</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="70"/>
        <source>Start G-code</source>
        <translation>Start-G-Code</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="73"/>
        <source>End G-code</source>
        <translation>End-G-Code</translation>
    </message>
</context>
<context>
    <name>CSupportForm</name>
    <message>
        <location filename="../../src/popups/CSupportForm.cpp" line="13"/>
        <source>Support</source>
        <translation>Stützen</translation>
    </message>
</context>
<context>
    <name>CTemperatureControl</name>
    <message>
        <location filename="../../src/dashboard/CTemperatureControl.cpp" line="14"/>
        <source>TEMPERATURE
%1 %2</source>
        <translation>TEMPERATUR
%1 %2</translation>
    </message>
</context>
<context>
    <name>CUsbCommandSender</name>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="134"/>
        <source>Waiting respose</source>
        <translation>Warte auf Antwort</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="161"/>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="170"/>
        <source>Wrong response</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="163"/>
        <source>Wrong command</source>
        <translation>Falscher Befehl</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="165"/>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="174"/>
        <source>Unable parse respond</source>
        <translation>Antwort nicht lesbar</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="138"/>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="159"/>
        <source>Reply longer than %1 bytes</source>
        <translation>Antwort länger als %1 Bytes</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="144"/>
        <source>The printer is receiving a file</source>
        <translation>Der Drucker empfängt eine Datei</translation>
    </message>
</context>
<context>
    <name>CUsbSendThread</name>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="184"/>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="409"/>
        <source>Failed to connect.</source>
        <translation>Verbindung fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="557"/>
        <source>Invalid file name: %1</source>
        <translation>Ungültiger Dateiname: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="539"/>
        <source>The port %1 is gone.</source>
        <translation>Die Schnittstelle %1 ist nicht mehr vorhanden.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="17"/>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="25"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="40"/>
        <source>A name cannot contain &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation>Ein Name darf weder „/“, „\“ noch Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="71"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="78"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ExpertConfig</name>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="23"/>
        <source>Expert config</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="90"/>
        <source>Filament</source>
        <translation>Filament</translation>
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
        <translation>Filament L</translation>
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
        <translation>Filament R</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="138"/>
        <source>Diameter (mm)</source>
        <translation>Durchmesser (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="159"/>
        <source>Standbye Temperature (°C)</source>
        <translation>Standby-Temperatur (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="180"/>
        <source>Flow (%)</source>
        <translation>Fluss (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="202"/>
        <source>Nozzle Switch</source>
        <translation>Düsenwechsel</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="209"/>
        <source>Nozzle Switch Retraction Distance (mm)</source>
        <translation>Rückzugsweg bei Düsenwechsel (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="224"/>
        <source>Nozzle Switch Retraction Speed (mm/s)</source>
        <translation>Rückzugsgeschwindigkeit bei Düsenwechsel (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="239"/>
        <source>Nozzle Switch Retract Speed (mm/s)</source>
        <translation>Einzugsgeschwindigkeit bei Düsenwechsel (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="254"/>
        <source>Nozzle Switch Prime Tower Speed (mm/s)</source>
        <translation>Prime-Tower-Geschwindigkeit bei Düsenwechsel (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="337"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="385"/>
        <source>Line Width (mm)</source>
        <translation>Linienbreite (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="406"/>
        <source>Initial Layer Horisontal Expansion</source>
        <translation>Horizontale Ausdehnung der ersten Schicht</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="427"/>
        <source>Initial Layer Line Width (%) </source>
        <translation>Linienbreite der ersten Schicht (%) </translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="516"/>
        <source>Retraction</source>
        <translation>Rückzug</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="564"/>
        <source>Minimum travel (mm)</source>
        <translation>Minimale Leerfahrt (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="591"/>
        <source>Enable combing</source>
        <translation>Combing aktivieren</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="606"/>
        <source>Minimum extrusion before retracting (mm)</source>
        <translation>Minimale Extrusion vor dem Rückzug (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="627"/>
        <source>Z hop when retracting (mm)</source>
        <translation>Z-Sprung beim Rückzug (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="648"/>
        <source>Retract at Layer Change</source>
        <translation>Rückzug beim Schichtwechsel</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="737"/>
        <source>Skirt</source>
        <translation>Skirt</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="785"/>
        <source>Line count</source>
        <translation>Linienanzahl</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="800"/>
        <source>Start distance (mm)</source>
        <translation>Startabstand (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="821"/>
        <source>Minimal length (mm)</source>
        <translation>Minimale Länge (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="910"/>
        <source>Brim</source>
        <translation>Brim</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="958"/>
        <source>Brim line amount</source>
        <translation>Anzahl der Brim-Linien</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1041"/>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1089"/>
        <source>Extra margin (mm)</source>
        <translation>Zusätzlicher Rand (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1110"/>
        <source>Line spacing (mm)</source>
        <translation>Linienabstand (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1131"/>
        <source>Base thickness (mm)</source>
        <translation>Basisdicke (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1152"/>
        <source>Base line width (mm)</source>
        <translation>Basislinienbreite (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1173"/>
        <source>Interface thickness (mm)</source>
        <translation>Zwischenschichtdicke (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1194"/>
        <source>Intrface line width (mm)</source>
        <translation>Zwischenschicht-Linienbreite (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1215"/>
        <source>Airgap</source>
        <translation>Luftspalt</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1236"/>
        <source>First layer airgap</source>
        <translation>Luftspalt der ersten Schicht</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1257"/>
        <source>Surface layers</source>
        <translation>Oberflächenschichten</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1278"/>
        <source>Surface layer thickness (mm)</source>
        <translation>Dicke der Oberflächenschicht (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1299"/>
        <source>Surface layer width  (mm)</source>
        <translation>Breite der Oberflächenschicht  (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1388"/>
        <source>Infill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1436"/>
        <source>Solid infill top</source>
        <translation>Volle Füllung oben</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1457"/>
        <source>Solid infill bottom</source>
        <translation>Volle Füllung unten</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1478"/>
        <source>Infill overlap (%)</source>
        <translation>Füllungsüberlappung (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1561"/>
        <source>Support</source>
        <translation>Stützen</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1609"/>
        <source>Structure type</source>
        <translation>Strukturtyp</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1624"/>
        <source>Overhang angle for support (deg)</source>
        <translation>Überhangwinkel für Stützen (Grad)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1651"/>
        <source>Fill amount (%)</source>
        <translation>Füllmenge (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1666"/>
        <source>Distance x/y (mm)</source>
        <translation>Abstand x/y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1693"/>
        <source>Distance z (mm)</source>
        <translation>Abstand z (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1780"/>
        <source>Fix horrible</source>
        <translation>Netzreparatur</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1799"/>
        <source>Combine everything (Type-A)</source>
        <translation>Alles vereinigen (Typ A)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1813"/>
        <source>Combine everything (Type-B)</source>
        <translation>Alles vereinigen (Typ B)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1827"/>
        <source>Keep open faces</source>
        <translation>Offene Flächen behalten</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1841"/>
        <source>Extensive stitching</source>
        <translation>Umfassendes Zusammennähen</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1921"/>
        <source>Black Magick</source>
        <translation>Spezialmodi</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1940"/>
        <source>Spiralize the outer contour</source>
        <translation>Außenkontur spiralisieren</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1954"/>
        <source>Only follow mesh surface</source>
        <translation>Nur der Netzoberfläche folgen</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2034"/>
        <source>Coasting</source>
        <translation>Coasting</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2056"/>
        <source>Coasting Enable</source>
        <translation>Coasting aktivieren</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2070"/>
        <source>Coasting Volume (mm3) </source>
        <translation>Coasting-Volumen (mm3) </translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2087"/>
        <source>Minimum Volume Before Coasting (mm3)</source>
        <translation>Mindestvolumen vor dem Coasting (mm3)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2098"/>
        <source>Coasting Speed (%)</source>
        <translation>Coasting-Geschwindigkeit (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2178"/>
        <source>Adaptive Layers</source>
        <translation>Adaptive Schichten</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2200"/>
        <source>Use Adaptive Layers</source>
        <translation>Adaptive Schichten verwenden</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2214"/>
        <source>Adaptive Layers Higher Resolution (mm)</source>
        <translation>Adaptive Schichten: höhere Auflösung (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2228"/>
        <source>Adaptive Layers Lower Resolution (mm)</source>
        <translation>Adaptive Schichten: niedrigere Auflösung (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2242"/>
        <source>Adaptive Layers Threshold</source>
        <translation>Adaptive Schichten: Schwellwert</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2324"/>
        <source>Dual extrusion</source>
        <translation>Dual-Extrusion</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2372"/>
        <source>Enable Prime Tower</source>
        <translation>Prime-Tower aktivieren</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2393"/>
        <source>Prime Tower Size (mm)</source>
        <translation>Prime-Tower-Größe (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2408"/>
        <source>Prime Tower Minimum Volume (mm3)</source>
        <translation>Prime-Tower-Mindestvolumen (mm3)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2423"/>
        <source>Prime Tower X Position (mm)</source>
        <translation>Prime-Tower-Position X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2438"/>
        <source>Prime Tower Y Position (mm)</source>
        <translation>Prime-Tower-Position Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2453"/>
        <source>Prime Tower Flow (%)</source>
        <translation>Prime-Tower-Fluss (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2468"/>
        <source>Prime Tower Line Width (mm)</source>
        <translation>Prime-Tower-Linienbreite (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2496"/>
        <source>Enable Ooze Shield</source>
        <translation>Ooze-Schild aktivieren</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <location filename="../../src/view/GLWidget.cpp" line="52"/>
        <source>OpenGL features missing</source>
        <translation>OpenGL-Funktionen fehlen</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidget.cpp" line="53"/>
        <source>Failed to resolve OpenGL functions required to run this app.</source>
        <translation>Die für dieses Programm nötigen OpenGL-Funktionen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetEdits.cpp" line="480"/>
        <source>Splitting the model into parts...</source>
        <translation>Modell wird in Teile aufgeteilt...</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetEdits.cpp" line="482"/>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetFrame.cpp" line="574"/>
        <source>Loading toolpath for visualization...</source>
        <translation>Werkzeugweg für die Anzeige wird geladen...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="151"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="153"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="176"/>
        <source>&lt;&lt; Dashboard machine</source>
        <translation>&lt;&lt; Dashboard Maschine</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="275"/>
        <source>Not on the plate, left out of the slice: %1</source>
        <translation>Nicht auf der Druckplatte, beim Slicen ausgelassen: %1</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="289"/>
        <source>Filament not enabled, left out of the slice: %1</source>
        <translation>Filament nicht aktiviert, beim Slicen ausgelassen: %1</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="291"/>
        <source>CONTROL</source>
        <translation>STEUERUNG</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="306"/>
        <source>CAMERA</source>
        <translation>KAMERA</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="51"/>
        <source>Failed to open %1
%2</source>
        <translation>%1 konnte nicht geöffnet werden
%2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="32"/>
        <source>Error writing to %1
%2</source>
        <translation>Fehler beim Schreiben von %1
%2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="57"/>
        <source>Error reading %1</source>
        <translation>Fehler beim Lesen von %1</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="20"/>
        <source>Korvalinder desktop</source>
        <translation>Korvalinder desktop</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="65"/>
        <source>Files</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="69"/>
        <source>Recent projects</source>
        <translation>Letzte Projekte</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="74"/>
        <source>Recent models</source>
        <translation>Letzte Modelle</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="107"/>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="116"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="121"/>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="129"/>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="140"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="161"/>
        <source>Save G-Code...</source>
        <translation>G-Code speichern...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="166"/>
        <source>Show slice engine log...</source>
        <translation>Protokoll der Slicing-Engine anzeigen...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="171"/>
        <source>Import profile...</source>
        <translation>Profil importieren...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="176"/>
        <source>Load profile from G-Code...</source>
        <translation>Profil aus G-Code laden...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="181"/>
        <source>Export profile...</source>
        <translation>Profil exportieren...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="186"/>
        <source>Reset profile to default</source>
        <translation>Profil auf Standard zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="191"/>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="196"/>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="201"/>
        <source>Save profile...</source>
        <translation>Profil speichern...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="206"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="215"/>
        <source>Wifi...</source>
        <translation>WLAN...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="220"/>
        <source>Cable...</source>
        <translation>Kabel...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="225"/>
        <source>Open expert settings...</source>
        <translation>Experteneinstellungen öffnen...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="230"/>
        <source>Install default firmware</source>
        <translation>Standard-Firmware installieren</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="235"/>
        <source>Install custom firmware</source>
        <translation>Eigene Firmware installieren</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="240"/>
        <source>Run first run wizard</source>
        <translation>Einrichtungsassistenten starten</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="245"/>
        <source>Online Documentation...</source>
        <translation>Online-Dokumentation...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="250"/>
        <source>Report a porblem...</source>
        <translation>Problem melden...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="255"/>
        <source>Check for update...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="260"/>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="263"/>
        <source>About Korvalinder Zozevod</source>
        <translation>Über Korvalinder Zozevod</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="268"/>
        <location filename="../../forms/MainWindow.ui" line="271"/>
        <source>Run Bed Leveling Wizard</source>
        <translation>Assistenten zum Nivellieren des Betts starten</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="280"/>
        <source>Send G-Code...</source>
        <translation>G-Code senden...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="289"/>
        <source>Load model file...</source>
        <translation>Modelldatei laden...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="292"/>
        <source>Load model file</source>
        <translation>Modelldatei laden</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="297"/>
        <source>Save model</source>
        <translation>Modell speichern</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="300"/>
        <source>Save model file</source>
        <translation>Modelldatei speichern</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="305"/>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="308"/>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="317"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="320"/>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="325"/>
        <source>Delete profile...</source>
        <translation>Profil löschen...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="328"/>
        <source>Delete predefined settings</source>
        <translation>Vordefinierte Einstellungen löschen</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="337"/>
        <source>Video...</source>
        <translation>Video...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="120"/>
        <source>Show video stream</source>
        <translation>Videostream anzeigen</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="346"/>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="351"/>
        <source>Open project...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="360"/>
        <source>Save project as...</source>
        <translation>Projekt speichern unter...</translation>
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
        <translation>G-Code verschlüsseln...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="399"/>
        <source>Encrypt model...</source>
        <translation>Modell verschlüsseln...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="117"/>
        <source>Connect a printer first: Connection &gt; Wifi or Cable.</source>
        <translation>Zuerst einen Drucker verbinden: Verbindung &gt; WLAN oder Kabel.</translation>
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
        <translation>Achtung</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="328"/>
        <source>This operation will clear the platform.
Do you want to continue?</source>
        <translation>Dieser Vorgang leert die Druckplatte.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="345"/>
        <source>Profile reset</source>
        <translation>Profil zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="346"/>
        <source>This will reset all profile settings to defaults.
Unless you have saved your current profile, all settings will be lost!
Do you really want to reset?</source>
        <translation>Alle Profileinstellungen werden auf die Standardwerte zurückgesetzt.
Wenn Sie Ihr aktuelles Profil nicht gespeichert haben, gehen alle Einstellungen verloren!
Wirklich zurücksetzen?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="387"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="388"/>
        <source>Korvalinder Zozevod Version %1 %2</source>
        <translation>Korvalinder Zozevod Version %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="388"/>
        <source>(portable)</source>
        <translation>(portabel)</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="31"/>
        <source>Save G-code file</source>
        <translation>G-Code-Datei speichern</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="40"/>
        <source>Saving G-Code...</source>
        <translation>G-Code wird gespeichert...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="59"/>
        <source>Prepareing G-Code for sending...</source>
        <translation>G-Code wird für das Senden vorbereitet...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="77"/>
        <source>G-Code was prepared.</source>
        <translation>G-Code wurde vorbereitet.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="77"/>
        <source>Failed to prepare G-Code for sending.</source>
        <translation>G-Code konnte nicht zum Senden vorbereitet werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="82"/>
        <source>G-Code was saved.</source>
        <translation>G-Code wurde gespeichert.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="82"/>
        <source>Failed to save G-Code.</source>
        <translation>G-Code konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="110"/>
        <source>Saving encoded G-Code...</source>
        <translation>Verschlüsselter G-Code wird gespeichert...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="120"/>
        <source>G-Code was encrypted and saved.</source>
        <translation>G-Code wurde verschlüsselt und gespeichert.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="120"/>
        <source>Failed to encrypt G-Code.</source>
        <translation>G-Code konnte nicht verschlüsselt werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="29"/>
        <source>Open a file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="88"/>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="296"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="89"/>
        <source>The stl file is encrypted,
please enter the password:</source>
        <translation>Die STL-Datei ist verschlüsselt,
bitte geben Sie das Passwort ein:</translation>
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
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="108"/>
        <source>Unable open STL file.</source>
        <translation>STL-Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="61"/>
        <source>Loading model...</source>
        <translation>Modell wird geladen...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="155"/>
        <source>Failed to load model %1: %2.</source>
        <translation>Modell %1 konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="189"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="511"/>
        <source>Model was loaded.</source>
        <translation>Modell wurde geladen.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="252"/>
        <source>Save a file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="292"/>
        <source>Save encrypted model file</source>
        <translation>Verschlüsselte Modelldatei speichern</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="237"/>
        <source>Model: %1 saved</source>
        <translation>Modell: %1 gespeichert</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="238"/>
        <source>Model was saved.</source>
        <translation>Modell wurde gespeichert.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="243"/>
        <source>Failed to save model.</source>
        <translation>Modell konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="296"/>
        <source>Enter the password:</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="301"/>
        <source>The password must have at least 6 characters.</source>
        <translation>Das Passwort muss mindestens 6 Zeichen haben.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="56"/>
        <source>Import profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="65"/>
        <source>Unable to import the profile file.</source>
        <translation>Die Profildatei konnte nicht importiert werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="40"/>
        <source>The value %1 of %2 is outside its limits.</source>
        <translation>Der Wert %1 von %2 liegt außerhalb seiner Grenzen.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="43"/>
        <source>%1 (extruder %2)</source>
        <translation>%1 (Extruder %2)</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="45"/>
        <source>The value %1 of %2 cannot be read.</source>
        <translation>Der Wert %1 von %2 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="66"/>
        <source>The settings in use at the last quit cannot be read: the settings &quot;%1&quot; are used.</source>
        <translation>Die beim letzten Beenden verwendeten Einstellungen können nicht gelesen werden: Die Einstellungen „%1“ werden verwendet.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="71"/>
        <source>Some settings in use at the last quit could not be taken and have the values of &quot;%1&quot; instead:</source>
        <translation>Einige beim letzten Beenden verwendete Einstellungen konnten nicht übernommen werden und haben stattdessen die Werte von „%1“:</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="77"/>
        <source>The file as it was is kept as %1.</source>
        <translation>Die Datei bleibt, wie sie war, als %1 erhalten.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="48"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="71"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="522"/>
        <source>Profile: %1 loaded</source>
        <translation>Profil: %1 geladen</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="72"/>
        <source>Profile was loaded.</source>
        <translation>Profil wurde geladen.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="82"/>
        <source>Export current profile</source>
        <translation>Aktuelles Profil exportieren</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="89"/>
        <source>Unable to export the profile file.</source>
        <translation>Die Profildatei konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="94"/>
        <source>Profile: %1 saved</source>
        <translation>Profil: %1 gespeichert</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="95"/>
        <source>Profile was saved.</source>
        <translation>Profil wurde gespeichert.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="130"/>
        <source>The language change will take effect after a restart of Korvalinder desktop.</source>
        <translation>Die geänderte Sprache gilt nach einem Neustart von Korvalinder desktop.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="134"/>
        <source>The decimal mark change will take effect after a restart of Korvalinder desktop.</source>
        <translation>Das geänderte Dezimaltrennzeichen gilt nach einem Neustart von Korvalinder desktop.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="127"/>
        <source>Save korvalinder project file</source>
        <translation>Korvalinder-Projektdatei speichern</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="227"/>
        <source>Unable save korvalinder project file.</source>
        <translation>Die Korvalinder-Projektdatei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="248"/>
        <source>Project: %1 saved.</source>
        <translation>Projekt: %1 gespeichert.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="249"/>
        <source>Project was saved.</source>
        <translation>Projekt wurde gespeichert.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="312"/>
        <source>The window closes when the running job has ended.</source>
        <translation>Das Fenster schließt sich, sobald der laufende Auftrag beendet ist.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="321"/>
        <source>The platform holds changes that are not saved in a project.
Do you want to save them before quitting?</source>
        <translation>Die Druckplatte enthält Änderungen, die in keinem Projekt gespeichert sind.
Möchten Sie sie vor dem Beenden speichern?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="359"/>
        <source>Open korvalinder project file</source>
        <translation>Korvalinder-Projektdatei öffnen</translation>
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
        <translation>Projektdatei wird entpackt...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="425"/>
        <source>Loading korvalinder project file...</source>
        <translation>Korvalinder-Projektdatei wird geladen...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="510"/>
        <source>Model: %1 loaded</source>
        <translation>Modell: %1 geladen</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="572"/>
        <source>Project: %1 loaded.</source>
        <translation>Projekt: %1 geladen.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="574"/>
        <source>Project was loaded.</source>
        <translation>Projekt wurde geladen.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="614"/>
        <source>Failed to load project.</source>
        <translation>Projekt konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="379"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="616"/>
        <source>Unable open korvalinder project file.</source>
        <translation>Die Korvalinder-Projektdatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowStartup.cpp" line="62"/>
        <source>Wait until the current job has ended.</source>
        <translation>Warten Sie, bis der laufende Vorgang beendet ist.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="127"/>
        <source>Some settings could not be saved.</source>
        <translation>Einige Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="357"/>
        <source>Unable to save the current settings as &quot;%1&quot;.</source>
        <translation>Die aktuellen Einstellungen konnten nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="364"/>
        <source>The data folder %1 cannot be made or written (%2): settings will not be kept.</source>
        <translation>Der Datenordner %1 kann nicht angelegt oder beschrieben werden (%2): Einstellungen werden nicht behalten.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="229"/>
        <source>Use &quot;Save project as...&quot; to save the project in another folder.</source>
        <translation>Speichern Sie das Projekt mit „Projekt speichern unter...“ in einem anderen Ordner.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="126"/>
        <source>Unable to save the preferences.</source>
        <translation>Die Voreinstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowPrinterCommands.cpp" line="56"/>
        <location filename="../../src/mainwindow/MainWindowPrinterCommands.cpp" line="134"/>
        <source>Unable to save the connection settings.</source>
        <translation>Die Verbindungseinstellungen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>MeshLoader</name>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="49"/>
        <source>Mesh files (</source>
        <translation>Netzdateien (</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="57"/>
        <source>%1 Files (*.%2 *.%3)</source>
        <translation>%1-Dateien (*.%2 *.%3)</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="65"/>
        <source>%1 Files (*.%2)</source>
        <translation>%1-Dateien (*.%2)</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="123"/>
        <source>The supports in %1 were not loaded: %2.</source>
        <translation>Die Stützen in %1 wurden nicht geladen: %2.</translation>
    </message>
</context>
<context>
    <name>PrinterKeyFile</name>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="29"/>
        <source>The key file %1 does not exist.</source>
        <translation>Die Schlüsseldatei %1 existiert nicht.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="31"/>
        <source>The key file %1 is too large (%2 bytes) to be a printer key file.</source>
        <translation>Die Schlüsseldatei %1 ist zu groß (%2 Byte) für eine Drucker-Schlüsseldatei.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="36"/>
        <source>The key file %1 cannot be read.</source>
        <translation>Die Schlüsseldatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="39"/>
        <source>The key file %1 holds a private key; a printer key file holds public keys only.</source>
        <translation>Die Schlüsseldatei %1 enthält einen privaten Schlüssel; eine Drucker-Schlüsseldatei enthält nur öffentliche Schlüssel.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="42"/>
        <source>The key file %1 holds a plain PEM key, not a printer key file.</source>
        <translation>Die Schlüsseldatei %1 enthält einen einfachen PEM-Schlüssel, keine Drucker-Schlüsseldatei.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="47"/>
        <source>The key file %1 does not begin with the printer key header.</source>
        <translation>Die Schlüsseldatei %1 beginnt nicht mit der Drucker-Schlüsselkopfzeile.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="52"/>
        <source>The key file %1 has no key count line.</source>
        <translation>Die Schlüsseldatei %1 hat keine Zeile mit der Schlüsselanzahl.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="55"/>
        <source>Key %1 of the key file %2 is not an RSA public key.</source>
        <translation>Schlüssel %1 der Schlüsseldatei %2 ist kein öffentlicher RSA-Schlüssel.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="61"/>
        <source>A printer key file is text: a first line with &quot;%1&quot; in hexadecimal digits, a line &quot;id:count&quot;, then count lines that each hold an RSA public key in PEM form written in hexadecimal digits.</source>
        <translation>Eine Drucker-Schlüsseldatei ist Text: eine erste Zeile mit „%1“ in Hexadezimalziffern, eine Zeile „id:count“, dann count Zeilen mit je einem öffentlichen RSA-Schlüssel in PEM-Form, in Hexadezimalziffern geschrieben.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="122"/>
        <source>Failed: there are no LAN or WLAN connections.</source>
        <translation>Fehlgeschlagen: Es gibt keine LAN- oder WLAN-Verbindung.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="132"/>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="155"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="148"/>
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="281"/>
        <source>Wait for acceptance...</source>
        <translation>Warte auf Annahme...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="345"/>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="569"/>
        <source>Sending data... </source>
        <translation>Daten werden gesendet... </translation>
    </message>
    <message>
        <location filename="../../src/profiles/defaultProfileLoader.cpp" line="191"/>
        <source>Qualité Fine
Qualité Normale
Qualité Grossière</source>
        <translation>Feine Qualität
Normale Qualität
Grobe Qualität</translation>
    </message>
    <message>
        <location filename="../../src/profiles/defaultProfileLoader.cpp" line="194"/>
        <source>Default Settings (%1)</source>
        <translation>Standardeinstellungen (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="65"/>
        <source>PLA,215,60,25,0,1240; PLA - HR,240,60,25,0,1240; PETG,0,0,25,0,1270; PP,215,60,40,0,900; ABS,240,110,25,0,1040; PC,260,110,40,0,1300; PA-CF,260,60,40,0,1190; PVA,215,60,40,0,1190; Hips,0,0,35,0,1030</source>
        <translation>PLA,215,60,25,0,1240; PLA - HR,240,60,25,0,1240; PETG,0,0,25,0,1270; PP,215,60,40,0,900; ABS,240,110,25,0,1040; PC,260,110,40,0,1300; PA-CF,260,60,40,0,1190; PVA,215,60,40,0,1190; Hips,0,0,35,0,1030</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="72"/>
        <source>None; Everywhere; Touching buildplate</source>
        <translation>Keine; Überall; Nur auf der Druckplatte</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="74"/>
        <source>None; Brim; Raft</source>
        <translation>Keine; Brim; Raft</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="75"/>
        <source>skirt; brim; raft</source>
        <translation>skirt; brim; raft</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="76"/>
        <source>triangle; square; hexagon; circle</source>
        <translation>Dreieck; Quadrat; Sechseck; Kreis</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="77"/>
        <source>Off; All; No Skin</source>
        <translation>Aus; Alles; Nicht in Deckschichten</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="78"/>
        <source>off; all; noskin</source>
        <translation>off; all; noskin</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="79"/>
        <source>Grid; Lines; Triangles; Concentric; Concentric 3D; Zig Zag; Cross</source>
        <translation>Gitter; Linien; Dreiecke; Konzentrisch; Konzentrisch 3D; Zickzack; Kreuz</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="81"/>
        <source>Grid; Lines; Triangles; Tri-Hexagon; Cubic; Cubic Subdivision; Octet; Quarter Cubic; Concentric; Concentric 3D; Zig Zag; Cross; Cross 3D</source>
        <translation>Gitter; Linien; Dreiecke; Tri-Hexagon; Kubisch; Kubische Unterteilung; Oktett; Viertelkubisch; Konzentrisch; Konzentrisch 3D; Zickzack; Kreuz; Kreuz 3D</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="29"/>
        <source>Change settings</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="86"/>
        <source>Change expert settings</source>
        <translation>Experteneinstellungen ändern</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="122"/>
        <source>Set sectional shape (%1)</source>
        <translation>Querschnittsform festlegen (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="123"/>
        <source>Set base diameter (%1)</source>
        <translation>Fußdurchmesser festlegen (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="124"/>
        <source>Set base height (%1)</source>
        <translation>Fußhöhe festlegen (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="125"/>
        <source>Set head diameter (%1)</source>
        <translation>Kopfdurchmesser festlegen (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="126"/>
        <source>Set head height (%1)</source>
        <translation>Kopfhöhe festlegen (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="127"/>
        <source>Set rod diameter (%1)</source>
        <translation>Stabdurchmesser festlegen (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="128"/>
        <source>Set distance between rod (%1)</source>
        <translation>Stababstand festlegen (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="177"/>
        <source>Change preference settings</source>
        <translation>Programmeinstellungen ändern</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="206"/>
        <source>Delete predefined settings (%1)</source>
        <translation>Vordefinierte Einstellungen löschen (%1)</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="27"/>
        <source>merge parts</source>
        <translation>Teile zusammenführen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="108"/>
        <source>unmerge part</source>
        <translation>Teil trennen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="163"/>
        <source>split %1</source>
        <translation>%1 aufteilen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="152"/>
        <source>rotation of %1</source>
        <translation>%1 drehen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="156"/>
        <source>scaling factor</source>
        <translation>Skalierungsfaktor</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="149"/>
        <source>move of %1 to %2, %3</source>
        <translation>%1 nach %2, %3 verschieben</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="153"/>
        <source>rotation of %1 by %2 degrees around %3</source>
        <translation>%1 um %2 Grad um %3 drehen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="157"/>
        <source>scaling of %1 by %2 along %3</source>
        <translation>%1 um den Faktor %2 entlang %3 skalieren</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="159"/>
        <source>reset position</source>
        <translation>Position zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="160"/>
        <source>reset rotation</source>
        <translation>Drehung zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="161"/>
        <source>reset scaling factor</source>
        <translation>Skalierung zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="162"/>
        <source>lay flat</source>
        <translation>flach legen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="163"/>
        <source>scale to max</source>
        <translation>auf Maximum skalieren</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="260"/>
        <source>load file %1</source>
        <translation>Datei %1 laden</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="262"/>
        <source>multiply %1</source>
        <translation>%1 vervielfältigen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="320"/>
        <source>delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="322"/>
        <source>clear platform</source>
        <translation>Druckplatte leeren</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="124"/>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="131"/>
        <source>add support</source>
        <translation>Stützen hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="156"/>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="163"/>
        <source>remove support</source>
        <translation>Stützen entfernen</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="11"/>
        <source>There is no room for %1 beside the models on the plate: it stands beside the plate and is left out of the slice.</source>
        <translation>Neben den Modellen auf der Druckplatte ist kein Platz für %1: Es steht neben der Druckplatte und wird beim Slicen ausgelassen.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="20"/>
        <source>There is no room for one of the %1 parts of %2 beside the models on the plate: it stands beside the plate and is left out of the slice.</source>
        <translation>Neben den Modellen auf der Druckplatte ist kein Platz für eines der %1 Teile von %2: Es steht neben der Druckplatte und wird beim Slicen ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="22"/>
        <source>There is no room for %n of the %1 parts of %2 beside the models on the plate: they stand beside the plate and are left out of the slice.</source>
        <translation>
            <numerusform>Neben den Modellen auf der Druckplatte ist kein Platz für %n der %1 Teile von %2: Es steht neben der Druckplatte und wird beim Slicen ausgelassen.</numerusform>
            <numerusform>Neben den Modellen auf der Druckplatte ist kein Platz für %n der %1 Teile von %2: Sie stehen neben der Druckplatte und werden beim Slicen ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="32"/>
        <source>There is no room for the copy of %1 beside the models on the plate: it is not made.</source>
        <translation>Neben den Modellen auf der Druckplatte ist kein Platz für die Kopie von %1: Sie wird nicht angelegt.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="34"/>
        <source>There is no room for the %n copies of %1 beside the models on the plate: none of them is made.</source>
        <translation>
            <numerusform>Neben den Modellen auf der Druckplatte ist kein Platz für die %n Kopie von %1: Sie wird nicht angelegt.</numerusform>
            <numerusform>Neben den Modellen auf der Druckplatte ist kein Platz für die %n Kopien von %1: Keine davon wird angelegt.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="38"/>
        <source>There is room for %1 of the %2 copies of %3 beside the models on the plate: the other one is not made.</source>
        <translation>Neben den Modellen auf der Druckplatte ist Platz für %1 der %2 Kopien von %3: Die andere wird nicht angelegt.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="43"/>
        <source>There is room for %1 of the %2 copies of %3 beside the models on the plate: the other %n are not made.</source>
        <translation>
            <numerusform>Neben den Modellen auf der Druckplatte ist Platz für %1 der %2 Kopien von %3: %n weitere wird nicht angelegt.</numerusform>
            <numerusform>Neben den Modellen auf der Druckplatte ist Platz für %1 der %2 Kopien von %3: Die übrigen %n werden nicht angelegt.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="57"/>
        <source>Printed one by one, the models keep the print head&apos;s clearance from each other: %1 mm along X and %2 mm along Y.</source>
        <translation>Werden die Teile einzeln gedruckt, halten die Modelle den Abstand des Druckkopfs zueinander ein: %1 mm in X und %2 mm in Y.</translation>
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
        <translation>Auf MAX</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="58"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="75"/>
        <source>Scale X</source>
        <translation>Skalierung X</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="92"/>
        <source>Scale Y</source>
        <translation>Skalierung Y</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="109"/>
        <source>Scale Z</source>
        <translation>Skalierung Z</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="133"/>
        <source>Scale X (mm)</source>
        <translation>Größe X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="150"/>
        <source>Scale Y (mm)</source>
        <translation>Größe Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="167"/>
        <source>Scale Z (mm)</source>
        <translation>Größe Z (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="191"/>
        <source>Uniform scale</source>
        <translation>Gleichmäßig skalieren</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="214"/>
        <source>Greyed axes are too thin or too large to scale here.</source>
        <translation>Ausgegraute Achsen sind zu dünn oder zu groß, um hier skaliert zu werden.</translation>
    </message>
</context>
<context>
    <name>ScanForm</name>
    <message>
        <location filename="../../forms/ScanForm.ui" line="17"/>
        <source>Scaning LAN</source>
        <translation>LAN durchsuchen</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="23"/>
        <source>Scaning...</source>
        <translation>Suche...</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="39"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="48"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="68"/>
        <source>Fast scanning</source>
        <translation>Schnelle Suche</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="93"/>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="100"/>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="107"/>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Druckeinstellung</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="63"/>
        <source>Print parts one by one</source>
        <translation>Teile einzeln drucken</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="83"/>
        <source>Auto-level before printing</source>
        <translation>Vor dem Druck nivellieren</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="119"/>
        <source>Filament type</source>
        <translation>Filamenttyp</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="133"/>
        <source>Printing temp. (°C)</source>
        <translation>Drucktemp. (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="153"/>
        <source>Table surface</source>
        <translation>Druckbett</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="167"/>
        <location filename="../../forms/SettingsForm2.ui" line="867"/>
        <source>Layer thickness</source>
        <translation>Schichtdicke</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="181"/>
        <source>Heatbed temp. (°C)</source>
        <translation>Heizbetttemp. (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="221"/>
        <location filename="../../forms/SettingsForm2.ui" line="1160"/>
        <source>Infill</source>
        <translation>Füllung</translation>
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
        <translation>Aktivieren</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="547"/>
        <source>Support</source>
        <translation>Stützen</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="560"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="593"/>
        <source>Angle : </source>
        <translation>Winkel : </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="644"/>
        <source>Shutdown</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="667"/>
        <source>Shutdown after printing</source>
        <translation>Nach dem Druck ausschalten</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="717"/>
        <location filename="../../forms/SettingsForm2.ui" line="1389"/>
        <source>Print cooling</source>
        <translation>Bauteilkühlung</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="740"/>
        <location filename="../../forms/SettingsForm2.ui" line="1452"/>
        <source>Fan speed : </source>
        <translation>Lüfter: </translation>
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
        <translation>Erweiterte Druckeinstellung</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="844"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="887"/>
        <source>Initial layer thickness</source>
        <translation>Dicke der ersten Schicht</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="907"/>
        <source>Shell thicness</source>
        <translation>Wandstärke</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="927"/>
        <source>Nozzle size</source>
        <translation>Düsengröße</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="967"/>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="990"/>
        <source>Bottom layer speed (mm/s)</source>
        <translation>Erste Schicht (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1000"/>
        <source>Travel speed (mm/s)</source>
        <translation>Leerfahrt (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1010"/>
        <source>Inner shell speed (mm/s)</source>
        <translation>Innenwand (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1020"/>
        <source>Top/Bottom layer speed (mm/s)</source>
        <translation>Deck-/Bodenschicht (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1030"/>
        <source>Outer shell speed (mm/s)</source>
        <translation>Außenwand (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1040"/>
        <source>Infill speed (mm/s)</source>
        <translation>Füllung (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1070"/>
        <source>Retractation</source>
        <translation>Rückzug</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1113"/>
        <source>Speed(mm/s)</source>
        <translation>Geschw.(mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1123"/>
        <source>Distance (mm)</source>
        <translation>Weg (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1183"/>
        <source>Hollow</source>
        <translation>Hohl</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1219"/>
        <source>Bottom/Top thickness (Nbr layer)</source>
        <translation>Boden/Deckel (Anz. Schichten)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1248"/>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1275"/>
        <source>Adaptive Layers</source>
        <translation>Adaptive Schichten</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1318"/>
        <source>Higher Resolution (mm)</source>
        <translation>Höhere Auflösung (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1338"/>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1352"/>
        <source>Lower Resolution (mm)</source>
        <translation>Niedrigere Auflösung (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1432"/>
        <source>Start cooling layer :</source>
        <translation>Kühlung ab Schicht :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1442"/>
        <source>Minimal layer time (sec) :</source>
        <translation>Min. Schichtzeit (s) :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1477"/>
        <source>Lift Head</source>
        <translation>Kopf anheben</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1531"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1538"/>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1558"/>
        <source>Save settings...</source>
        <translation>Einstellungen speichern...</translation>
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
        <translation>Druckeinstellung</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="73"/>
        <source>Print parts one by one</source>
        <translation>Teile einzeln drucken</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="93"/>
        <source>Auto-level before printing</source>
        <translation>Vor dem Druck nivellieren</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="129"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1029"/>
        <source>Layer thickness</source>
        <translation>Schichtdicke</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="143"/>
        <source>Table surface</source>
        <translation>Druckbett</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="157"/>
        <source>Heatbed temp. (°C)</source>
        <translation>Heizbetttemp. (°C)</translation>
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
        <translation>Filament L</translation>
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
        <translation>Aktivieren</translation>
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
        <translation>Filament R</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="243"/>
        <location filename="../../forms/SettingsFormDual.ui" line="257"/>
        <source>Filament type</source>
        <translation>Filamenttyp</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="250"/>
        <location filename="../../forms/SettingsFormDual.ui" line="264"/>
        <source>Printing temp. (°C)</source>
        <translation>Drucktemp. (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="337"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1377"/>
        <source>Infill</source>
        <translation>Füllung</translation>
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
        <translation>Stützen</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="632"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="665"/>
        <source>Angle : </source>
        <translation>Winkel : </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="716"/>
        <source>Shutdown</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="740"/>
        <source>Shutdown after printing</source>
        <translation>Nach dem Druck ausschalten</translation>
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
        <translation>Bauteilkühlung</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="872"/>
        <source>Fan speed L: </source>
        <translation>Lüfter L: </translation>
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
        <translation>Lüfter R: </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="971"/>
        <source>Advanced Print setting</source>
        <translation>Erweiterte Druckeinstellung</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1005"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1049"/>
        <source>Initial layer thickness</source>
        <translation>Dicke der ersten Schicht</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1069"/>
        <source>Shell thicness</source>
        <translation>Wandstärke</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1089"/>
        <source>Nozzle size</source>
        <translation>Düsengröße</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1129"/>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1186"/>
        <source>Travel speed (mm/s)</source>
        <translation>Leerfahrt (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1196"/>
        <source>Infill speed (mm/s)</source>
        <translation>Füllung (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1206"/>
        <source>Bottom layer speed (mm/s)</source>
        <translation>Erste Schicht (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1216"/>
        <source>Top/Bottom layer speed (mm/s)</source>
        <translation>Deck-/Bodenschicht (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1226"/>
        <source>Inner shell speed (mm/s)</source>
        <translation>Innenwand (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1236"/>
        <source>Outer shell speed (mm/s)</source>
        <translation>Außenwand (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1266"/>
        <source>Retractation</source>
        <translation>Rückzug</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1330"/>
        <source>Distance (mm)</source>
        <translation>Weg (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1347"/>
        <source>Speed(mm/s)</source>
        <translation>Geschw.(mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1434"/>
        <source>Hollow</source>
        <translation>Hohl</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1470"/>
        <source>Bottom/Top thickness (Nbr layer)</source>
        <translation>Boden/Deckel (Anz. Schichten)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1499"/>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1526"/>
        <source>Adaptive Layers</source>
        <translation>Adaptive Schichten</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1570"/>
        <source>Higher Resolution (mm)</source>
        <translation>Höhere Auflösung (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1590"/>
        <source>Lower Resolution (mm)</source>
        <translation>Niedrigere Auflösung (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1610"/>
        <source>Threshold</source>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1644"/>
        <source>Prime Tower</source>
        <translation>Prime-Tower</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1665"/>
        <source>Enable Ooze Shield</source>
        <translation>Ooze-Schild aktivieren</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1729"/>
        <source>Prime Tower Size</source>
        <translation>Prime-Tower-Größe</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1743"/>
        <source>Prime Tower Min Volume</source>
        <translation>Prime-Tower-Min.-Volumen</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1753"/>
        <source>X Position</source>
        <translation>Position X</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1767"/>
        <source>Y Position</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1865"/>
        <source>Fan speed  L: </source>
        <translation>Lüfter  L: </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1890"/>
        <source>Lift Head</source>
        <translation>Kopf anheben</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1897"/>
        <source>Start cooling layer :</source>
        <translation>Kühlung ab Schicht :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1907"/>
        <source>Minimal layer time (sec) :</source>
        <translation>Min. Schichtzeit (s) :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1964"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1971"/>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1991"/>
        <source>Save settings...</source>
        <translation>Einstellungen speichern...</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="85"/>
        <location filename="../../src/model/StlLoader.h" line="42"/>
        <source>it is not an STL file</source>
        <translation>die Datei ist keine STL-Datei</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="254"/>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="257"/>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="260"/>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="264"/>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="267"/>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="43"/>
        <source>it holds no facets</source>
        <translation>die Datei enthält keine Facetten</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="44"/>
        <source>it is damaged at facet %1</source>
        <translation>die Datei ist bei Facette %1 beschädigt</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="45"/>
        <source>it has too many facets to load</source>
        <translation>die Datei hat zu viele Facetten zum Laden</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="293"/>
        <source>its size of %1 x %2 x %3 mm is beyond any printable size</source>
        <translation>ihre Größe von %1 x %2 x %3 mm übersteigt jede druckbare Größe</translation>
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
        <translation>Alle Überhänge stützen</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="53"/>
        <source>Add Rod</source>
        <translation>Stab hinzufügen</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="66"/>
        <source>Remove All Support</source>
        <translation>Alle Stützen entfernen</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="76"/>
        <source>Remove Rod</source>
        <translation>Stab entfernen</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="95"/>
        <source>- Sectional Shape </source>
        <translation>- Querschnittsform </translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="105"/>
        <source>- Rod Diameter (mm)</source>
        <translation>- Stabdurchmesser (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="122"/>
        <source>- Distance between the rods (mm)</source>
        <translation>- Abstand der Stäbe (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="139"/>
        <source>- Base Diameter (mm)</source>
        <translation>- Fußdurchmesser (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="156"/>
        <source>- Base Height (mm)</source>
        <translation>- Fußhöhe (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="173"/>
        <source>- Head Diameter (mm)</source>
        <translation>- Kopfdurchmesser (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="190"/>
        <source>- Head Height (mm)</source>
        <translation>- Kopfhöhe (mm)</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="14"/>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="15"/>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="16"/>
        <source>Operation not permitted</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="17"/>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr frei</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="18"/>
        <source>Disk quota exceeded</source>
        <translation>Das Speicherkontingent ist überschritten</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="19"/>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="20"/>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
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
        <translation>Flach legen</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="52"/>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="76"/>
        <source>Translation X (mm)</source>
        <translation>Verschiebung X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="87"/>
        <source>Translation Y (mm)</source>
        <translation>Verschiebung Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="98"/>
        <source>Translation Z (mm)</source>
        <translation>Verschiebung Z (mm)</translation>
    </message>
</context>
<context>
    <name>UploadFailure</name>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="6"/>
        <source>The printer refused the connection: %1 was not sent.</source>
        <translation>Der Drucker hat die Verbindung abgelehnt: %1 wurde nicht gesendet.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="7"/>
        <source>The printer closed the connection: %1 was not sent.</source>
        <translation>Der Drucker hat die Verbindung geschlossen: %1 wurde nicht gesendet.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="8"/>
        <source>The printer&apos;s address was not found: %1 was not sent.</source>
        <translation>Die Adresse des Druckers wurde nicht gefunden: %1 wurde nicht gesendet.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="9"/>
        <source>The connection to the printer failed (%1): %2 was not sent.</source>
        <translation>Die Verbindung zum Drucker ist fehlgeschlagen (%1): %2 wurde nicht gesendet.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="10"/>
        <source>The printer stopped taking data: %1 was not sent.</source>
        <translation>Der Drucker nimmt keine Daten mehr an: %1 wurde nicht gesendet.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="11"/>
        <source>The printer did not answer in time: %1 was not sent.</source>
        <translation>Der Drucker hat nicht rechtzeitig geantwortet: %1 wurde nicht gesendet.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="12"/>
        <source>The printer answered out of protocol: %1 was not sent.</source>
        <translation>Der Drucker hat außerhalb des Protokolls geantwortet: %1 wurde nicht gesendet.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="13"/>
        <source>The printer ended the upload early: %1 was not sent.</source>
        <translation>Der Drucker hat die Übertragung vorzeitig beendet: %1 wurde nicht gesendet.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="14"/>
        <source>The printer refused the file %1.</source>
        <translation>Der Drucker hat die Datei %1 abgelehnt.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="15"/>
        <source>The printer refused the file %1: a line was rejected %2 times.</source>
        <translation>Der Drucker hat die Datei %1 abgelehnt: eine Zeile wurde %2-mal zurückgewiesen.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="16"/>
        <source>The file could not be read: %1 was not sent.</source>
        <translation>Die Datei konnte nicht gelesen werden: %1 wurde nicht gesendet.</translation>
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
        <translation>Verbindung</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="25"/>
        <source>Use static or private IP address</source>
        <translation>Statische oder private IP-Adresse verwenden</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="35"/>
        <source>Scan...</source>
        <translation>Suchen...</translation>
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
        <translation>Verbinden</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="60"/>
        <source>Serial port:</source>
        <translation>Serielle Schnittstelle:</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="78"/>
        <source>UID:</source>
        <translation>UID:</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="89"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="103"/>
        <source>Use predefined port numbers</source>
        <translation>Vordefinierte Portnummern verwenden</translation>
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
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="247"/>
        <source>Exit</source>
        <translation>Schließen</translation>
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
        <translation>Dashboard Maschine &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="153"/>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="184"/>
        <source>PRE-HEAT</source>
        <translation>VORHEIZEN</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="202"/>
        <source>PARAMETER</source>
        <translation>PARAMETER</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="331"/>
        <source>WI-FI</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="390"/>
        <source>SD CARD</source>
        <translation>SD-KARTE</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="641"/>
        <source>TIME REMAINS</source>
        <translation>RESTZEIT</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="681"/>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="949"/>
        <source>DEFAULT</source>
        <translation>STANDARD</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1001"/>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1139"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1160"/>
        <source>Right</source>
        <translation>Rechts</translation>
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
        <translation>ÖFFNEN</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1437"/>
        <source>REMOVE</source>
        <translation>ENTFERNEN</translation>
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
        <translation>Profil löschen</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="30"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="40"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="66"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="73"/>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>encryptDialog</name>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="17"/>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="25"/>
        <source>G-Code file name</source>
        <translation>G-Code-Dateiname</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="39"/>
        <source>Output file name</source>
        <translation>Ausgabedateiname</translation>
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
        <translation>Dateiname des öffentlichen Schlüssels</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="73"/>
        <source>Number of copies</source>
        <translation>Anzahl der Kopien</translation>
    </message>
</context>
<context>
    <name>engineLogDialog</name>
    <message>
        <location filename="../../forms/engineLogDialog.ui" line="17"/>
        <source>Engine log...</source>
        <translation>Engine-Protokoll...</translation>
    </message>
    <message>
        <location filename="../../forms/engineLogDialog.ui" line="23"/>
        <source>The slicing engine reported the following</source>
        <translation>Die Slicing-Engine meldete Folgendes</translation>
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
        <translation>Isometrische Ansicht</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="149"/>
        <source>Front view</source>
        <translation>Vorderansicht</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="150"/>
        <source>Right view</source>
        <translation>Ansicht von rechts</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="151"/>
        <source>Left view</source>
        <translation>Ansicht von links</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="152"/>
        <source>Top view</source>
        <translation>Draufsicht</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="153"/>
        <source>Bottom view</source>
        <translation>Untersicht</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="154"/>
        <source>Behind view</source>
        <translation>Rückansicht</translation>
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
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="174"/>
        <source>Overhang</source>
        <translation>Überhang</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="175"/>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="176"/>
        <source>X-Ray</source>
        <translation>Röntgen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="177"/>
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="186"/>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="187"/>
        <source>View mode</source>
        <translation>Ansichtsmodus</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="199"/>
        <source>Translation</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="200"/>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="201"/>
        <source>rotation</source>
        <translation>Drehen</translation>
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
        <translation>Vervielfältigen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="206"/>
        <source>Split</source>
        <translation>Aufteilen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="207"/>
        <source>Support</source>
        <translation>Stützen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="208"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="208"/>
        <source>Delete selected model</source>
        <translation>Ausgewähltes Modell löschen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="209"/>
        <source>Clear platform</source>
        <translation>Druckplatte leeren</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="210"/>
        <source>Arrange models</source>
        <translation>Modelle anordnen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="210"/>
        <source>Arrange models on the table</source>
        <translation>Modelle auf der Druckplatte anordnen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="211"/>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="212"/>
        <source>Unmerge</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="214"/>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="229"/>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="232"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="230"/>
        <source>Start/End G-Code</source>
        <translation>Start-/End-G-Code</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="236"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="237"/>
        <source>Gcode</source>
        <translation>G-Code</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="238"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="257"/>
        <source>Filament L</source>
        <translation>Filament L</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="259"/>
        <source>Filament R</source>
        <translation>Filament R</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerEdits.cpp" line="157"/>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerEdits.cpp" line="158"/>
        <source>This operation will remove the supports.
Do you want to continue?</source>
        <translation>Dieser Vorgang entfernt die Stützen.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="210"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="252"/>
        <source>Rendering layers done.</source>
        <translation>Schichten dargestellt.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="253"/>
        <source>Preparing layers for rendering done</source>
        <translation>Schichten für die Darstellung vorbereitet</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="236"/>
        <source>The layer view stopped: the layers could not be shown in time.</source>
        <translation>Die Schichtansicht wurde angehalten: Die Schichten konnten nicht rechtzeitig angezeigt werden.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="119"/>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="145"/>
        <source>Impossible to print all parts one by one.
Would you like to software tried to arrange the parts automatically?
</source>
        <translation>Nicht alle Teile können einzeln gedruckt werden.
Soll das Programm versuchen, die Teile automatisch anzuordnen?
</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="149"/>
        <source>Failed to arrange the parts for printing one by one. Some parts will be printed simultaneously.


</source>
        <translation>Die Teile konnten nicht für den Einzeldruck angeordnet werden. Einige Teile werden gleichzeitig gedruckt.


</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="260"/>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="275"/>
        <source>Slicing...</source>
        <translation>Slicen...</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="274"/>
        <source>Slicing done.</source>
        <translation>Slicen fertig.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="86"/>
        <source>Preparing overhanging areas...</source>
        <translation>Überhänge werden vorbereitet...</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="110"/>
        <source>add support</source>
        <translation>Stützen hinzufügen</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="117"/>
        <source>Adding support...</source>
        <translation>Stützen werden hinzugefügt...</translation>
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
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <location filename="../../src/ftp/QFtp.cpp" line="283"/>
        <source>Line break or NUL in a command argument</source>
        <translation>Zeilenumbruch oder NUL in einem Befehlsargument</translation>
    </message>
</context>
<context>
    <name>korvftp::QFtpDTP</name>
    <message>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="217"/>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="226"/>
        <source>Listing line too long</source>
        <translation>Zeile der Verzeichnisliste zu lang</translation>
    </message>
    <message>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="239"/>
        <source>Too many directory entries</source>
        <translation>Zu viele Verzeichniseinträge</translation>
    </message>
</context>
<context>
    <name>mesh</name>
    <message>
        <location filename="../../src/model/mesh.cpp" line="101"/>
        <source>Could not allocate memory for part.</source>
        <translation>Nicht genug Speicher für das Teil.</translation>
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
        <translation>Kopien</translation>
    </message>
</context>
<context>
    <name>preferenceSettingsForm</name>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="7"/>
        <source>Preference</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="21"/>
        <source>GUI Settings</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="38"/>
        <source>Base settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="53"/>
        <source>Use custom style</source>
        <translation>Eigenen Stil verwenden</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="62"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="72"/>
        <source>Use dot as the decimal mark</source>
        <translation>Punkt als Dezimaltrennzeichen verwenden</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="81"/>
        <source>Use animation in the layer view mode</source>
        <translation>Animation in der Schichtansicht verwenden</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="90"/>
        <source>Debug mode</source>
        <translation>Debug-Modus</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="119"/>
        <source>Mouse control settings</source>
        <translation>Maussteuerung</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="136"/>
        <source>Mouse button</source>
        <translation>Maustaste</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="141"/>
        <source>Modifier key</source>
        <translation>Zusatztaste</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="146"/>
        <source>Pan 3D view</source>
        <translation>3D-Ansicht verschieben</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="159"/>
        <source>Rotate viewpoint</source>
        <translation>Blickwinkel drehen</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="172"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="185"/>
        <source>Select part &amp; drag</source>
        <translation>Teil wählen &amp; ziehen</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="198"/>
        <source>Select part &amp; merge</source>
        <translation>Teil wählen &amp; zusammenführen</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="211"/>
        <source>Select multiple parts</source>
        <translation>Mehrere Teile wählen</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="224"/>
        <source>Rotate part</source>
        <translation>Teil drehen</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="237"/>
        <source>Scale part</source>
        <translation>Teil skalieren</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="262"/>
        <source>Draw the model box-shadow</source>
        <translation>Schatten des Modellquaders zeichnen</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="275"/>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="291"/>
        <source>Model colour</source>
        <translation>Modellfarbe</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="303"/>
        <source>Model colour 2</source>
        <translation>Modellfarbe 2</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="315"/>
        <source>Model colour 3</source>
        <translation>Modellfarbe 3</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="327"/>
        <source>Model colour 4</source>
        <translation>Modellfarbe 4</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="339"/>
        <source>Support colour</source>
        <translation>Stützenfarbe</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="350"/>
        <source>Colour of the outline of the selected part.</source>
        <translation>Farbe des Umrisses des ausgewählten Teils.</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="381"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="847"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="986"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="395"/>
        <source>Machine Settings</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="412"/>
        <source>Machine settings</source>
        <translation>Maschineneinstellungen</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="428"/>
        <source>Extruder count</source>
        <translation>Anzahl der Extruder</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="440"/>
        <source>Heated bed</source>
        <translation>Heizbett</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="449"/>
        <source>E-Steps per 1mm filament</source>
        <translation>E-Schritte pro 1mm Filament</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="461"/>
        <source>The size of the print area</source>
        <translation>Größe des Druckbereichs</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="466"/>
        <source>Width (mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="478"/>
        <source>Depth (mm)</source>
        <translation>Tiefe (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="490"/>
        <source>Height (mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="503"/>
        <source>The minimum distance between the parts</source>
        <translation>Mindestabstand zwischen den Teilen</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="508"/>
        <source>Along X axis (mm)</source>
        <translation>Entlang der X-Achse (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="517"/>
        <source>Along Y axis (mm)</source>
        <translation>Entlang der Y-Achse (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="551"/>
        <source>Printer head size</source>
        <translation>Druckkopfgröße</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="566"/>
        <source>Head size towards X min (mm)</source>
        <translation>Kopfgröße Richtung X min (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="575"/>
        <source>Head size towards Y min (mm)</source>
        <translation>Kopfgröße Richtung Y min (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="586"/>
        <source>Head size towards X max (mm)</source>
        <translation>Kopfgröße Richtung X max (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="595"/>
        <source>Head size towards Y max (mm)</source>
        <translation>Kopfgröße Richtung Y max (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="604"/>
        <source>Printer gantry height (mm)</source>
        <translation>Höhe der Druckerbrücke (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="636"/>
        <source>Extruder 2</source>
        <translation>Extruder 2</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="649"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="688"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="727"/>
        <source>Offset X</source>
        <translation>Versatz X</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="658"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="697"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="736"/>
        <source>Offset Y</source>
        <translation>Versatz Y</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="675"/>
        <source>Extruder 3</source>
        <translation>Extruder 3</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="714"/>
        <source>Extruder 4</source>
        <translation>Extruder 4</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="765"/>
        <source>Filament settings</source>
        <translation>Filamenteinstellungen</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="781"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="790"/>
        <source>Density (kg/m3)</source>
        <translation>Dichte (kg/m3)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="803"/>
        <source>Cost (price/kg)</source>
        <translation>Kosten (Preis/kg)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="815"/>
        <source>Cost (price/m)</source>
        <translation>Kosten (Preis/m)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="861"/>
        <source>Communication Settings</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="878"/>
        <source>Serial settings</source>
        <translation>Serielle Einstellungen</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="893"/>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="902"/>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="931"/>
        <source>Wifi settings</source>
        <translation>WLAN-Einstellungen</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="946"/>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="955"/>
        <source>Connection Timeout (sec)</source>
        <translation>Verbindungs-Timeout (s)</translation>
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
        <translation>Grundeinstellungen; Maussteuerung; Ansicht</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="134"/>
        <source>Machine; Printer head size; Extruder offset; Filament</source>
        <translation>Maschine; Druckkopfgröße; Extruderversatz; Filament</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="135"/>
        <source>WIFI</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="184"/>
        <source>Mouse wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Left button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Right button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Middle button</source>
        <translation>Mittlere Taste</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="187"/>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="341"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="342"/>
        <source>The debugging mode will be activated after the restart. All debugging information will be saved to a file.</source>
        <translation>Der Debug-Modus wird nach dem Neustart aktiviert. Alle Debug-Informationen werden in einer Datei gespeichert.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="344"/>
        <source>The debugging mode will be disabled after the restart.</source>
        <translation>Der Debug-Modus wird nach dem Neustart deaktiviert.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="421"/>
        <source>%1, %2: %3 instead of %4</source>
        <translation>%1, %2: %3 statt %4</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="427"/>
        <source>To fit the print area of %1 x %2 x %3 mm:</source>
        <translation>Angepasst an den Druckbereich von %1 x %2 x %3 mm:</translation>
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
        <translation>Keine Druckerschlüsseldatei.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="163"/>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="178"/>
        <source>No random key could be made.</source>
        <translation>Es konnte kein Zufallsschlüssel erzeugt werden.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="170"/>
        <source>A printer key cannot be used.</source>
        <translation>Ein Druckerschlüssel ist nicht verwendbar.</translation>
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
        <translation>&amp;Abbrechen</translation>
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
        <translation>Flach legen</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="61"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="75"/>
        <source>Rotate around X</source>
        <translation>Um X drehen</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="98"/>
        <source>Rotate around Y</source>
        <translation>Um Y drehen</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="121"/>
        <source>Rotate around Z</source>
        <translation>Um Z drehen</translation>
    </message>
    <message>
        <location filename="../../src/popups/rotateModelForm.cpp" line="11"/>
        <source>Rotation</source>
        <translation>Drehen</translation>
    </message>
</context>
<context>
    <name>scaleModelForm</name>
    <message>
        <location filename="../../src/popups/scaleModelForm.cpp" line="21"/>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
</context>
<context>
    <name>scene</name>
    <message>
        <location filename="../../src/model/scene.cpp" line="512"/>
        <source>(%1 parts)</source>
        <translation>(%1 Teile)</translation>
    </message>
    <message>
        <location filename="../../src/model/scene.cpp" line="515"/>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
</context>
<context>
    <name>sendFileForm</name>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="7"/>
        <source>Send </source>
        <translation>Senden </translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="9"/>
        <source>Sending the data...</source>
        <translation>Daten werden gesendet...</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>Delay the printing start</source>
        <translation>Druckbeginn verzögern</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>for</source>
        <translation>um</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>sendFileMainForm</name>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="17"/>
        <location filename="../../forms/sendFileMainForm.ui" line="95"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="23"/>
        <source>Browse file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="32"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="45"/>
        <source>Current Parts</source>
        <translation>Aktuelle Teile</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="55"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="102"/>
        <source>Exit</source>
        <translation>Schließen</translation>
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
        <translation>Verschieben</translation>
    </message>
</context>
</TS>
