<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CBuildLevelBar</name>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>STOP
HEATING</source>
        <translation>DETENER
CALENTAMIENTO</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>CHECKING...</source>
        <translation>COMPROBANDO...</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>CHECK</source>
        <translation>COMPROBAR</translation>
    </message>
</context>
<context>
    <name>CConnectionForm</name>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="22"/>
        <source>Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;.</source>
        <translation>Compruebe su cortafuegos: añada Korvalinder Zozevod a las «aplicaciones permitidas».</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="51"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="81"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="236"/>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="59"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="149"/>
        <source>Internet connection</source>
        <translation>Conexión a Internet</translation>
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
        <translation>Desconectando...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="194"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="291"/>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="220"/>
        <source>Connecting to the machine...</source>
        <translation>Conectando con la máquina...</translation>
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
        <translation>Conectar</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="265"/>
        <source>- Check if your machine is connected to the network (setting - connection-...)
- Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;</source>
        <translation>- Compruebe que la máquina está conectada a la red (ajuste - conexión-...)
- Compruebe su cortafuegos: añada Korvalinder Zozevod a las «aplicaciones permitidas»</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="267"/>
        <source>- Check if SSH or(and) UPnP are enbaled on your machine (setting - connection-...)
- Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;</source>
        <translation>- Compruebe que SSH y/o UPnP están activados en la máquina (ajuste - conexión-...)
- Compruebe su cortafuegos: añada Korvalinder Zozevod a las «aplicaciones permitidas»</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="270"/>
        <source>Password isn&apos;t correct:
- Check the password by default it is UID of the machine, you can find UID, on the label on the back of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>La contraseña no es correcta:
- Compruebe la contraseña: por defecto es el UID de la máquina. El UID figura en la etiqueta de la parte trasera de la máquina; también puede consultarlo en la máquina en: Ajuste-Parámetro</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="273"/>
        <source>UID or pwd aren&apos;t correct:
- Check the UID: You can find it, on the label on the back of the machine
- Password by default is UID of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>El UID o la contraseña no son correctos:
- Compruebe el UID: figura en la etiqueta de la parte trasera de la máquina
- Por defecto la contraseña es el UID de la máquina; también puede consultarlo en la máquina en: Ajuste-Parámetro</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="278"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="525"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="279"/>
        <source>Unable to connect to the machine.
%1</source>
        <translation>No se puede conectar con la máquina.
%1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="350"/>
        <source>Connecting to the web server...</source>
        <translation>Conectando con el servidor web...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="366"/>
        <source>Unable to retrieve parameters from the web server</source>
        <translation>No se pueden obtener los parámetros del servidor web</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="441"/>
        <source>Connecting to the database...</source>
        <translation>Conectando con la base de datos...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="469"/>
        <source>No database server</source>
        <translation>No hay servidor de base de datos</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="470"/>
        <source>Unable to connect to the database</source>
        <translation>No se puede conectar con la base de datos</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="474"/>
        <source>Retrieve parameters from the database...</source>
        <translation>Obteniendo los parámetros de la base de datos...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="481"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="494"/>
        <source>Unable to retrieve parameters from the database</source>
        <translation>No se pueden obtener los parámetros de la base de datos</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="517"/>
        <source>Unable to retrieve parameters from the database
UID or pwd aren&apos;t correct:
- Check the UID: You can find it, on the label on the back of the machine
- Password by default is UID of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>No se pueden obtener los parámetros de la base de datos
El UID o la contraseña no son correctos:
- Compruebe el UID: figura en la etiqueta de la parte trasera de la máquina
- Por defecto la contraseña es el UID de la máquina; también puede consultarlo en la máquina en: Ajuste-Parámetro</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="521"/>
        <source>Unable to retrieve parameters from the database (%1).</source>
        <translation>No se pueden obtener los parámetros de la base de datos (%1).</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="522"/>
        <source>Unable to connect to the database. (%1).
%2</source>
        <translation>No se puede conectar con la base de datos. (%1).
%2</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="523"/>
        <source>Unable to retrieve parameters from db (unknown error)</source>
        <translation>No se pueden obtener los parámetros de la base de datos (error desconocido)</translation>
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
        <translation>Extrusor</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="61"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="87"/>
        <source>Extruder right</source>
        <translation>Extrusor derecho</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="62"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="92"/>
        <source>Heatbed</source>
        <translation>Cama caliente</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="247"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="248"/>
        <source>Extruder left</source>
        <translation>Extrusor izquierdo</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="278"/>
        <source>CONTROL</source>
        <translation>CONTROL</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="283"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="341"/>
        <source>SETTINGS</source>
        <translation>AJUSTES</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="301"/>
        <source>BLINCK LED</source>
        <translation>PARPADEAR LED</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="307"/>
        <source>PRE-HEAT</source>
        <translation>PRECALENTAR</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="312"/>
        <source>PARAMETERS</source>
        <translation>PARÁMETROS</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="320"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="328"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="342"/>
        <source>SELECT FILE</source>
        <translation>ELEGIR ARCHIVO</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="338"/>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="277"/>
        <source>DASHBOARD</source>
        <translation>PANEL</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="343"/>
        <source>JOG MODE</source>
        <translation>MOVER</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="137"/>
        <source>TIME REMAINS TO START PRINTING</source>
        <translation>TIEMPO HASTA IMPRIMIR</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="214"/>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="137"/>
        <source>TIME REMAINS</source>
        <translation>TIEMPO RESTANTE</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="86"/>
        <source>The printer&apos;s state could not be read.</source>
        <translation>No se pudo leer el estado de la impresora.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="87"/>
        <source>The printer&apos;s state could not be read: %1</source>
        <translation>No se pudo leer el estado de la impresora: %1</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="322"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="328"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="334"/>
        <source>The machine is turned off.</source>
        <translation>La máquina está apagada.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="335"/>
        <source>Failed to turn off the machine!</source>
        <translation>¡No se pudo apagar la máquina!</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="341"/>
        <source>The machine is rebooted.
You will be able to reconnect after about 2-3 minutes.</source>
        <translation>La máquina se está reiniciando.
Podrá volver a conectarse en unos 2-3 minutos.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="342"/>
        <source>Failed to reboot the machine!</source>
        <translation>¡No se pudo reiniciar la máquina!</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="348"/>
        <source>The main board of the machine is reset.
You will be able to reconnect after about 2-3 minutes.</source>
        <translation>La placa base de la máquina se está restableciendo.
Podrá volver a conectarse en unos 2-3 minutos.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="350"/>
        <source>Failed to reset the main board of the machine!</source>
        <translation>¡No se pudo restablecer la placa base de la máquina!</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="356"/>
        <source>The video camera has been successfully reset.</source>
        <translation>La cámara de vídeo se ha restablecido correctamente.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="356"/>
        <source>Failed to reset the video camera.</source>
        <translation>No se pudo restablecer la cámara de vídeo.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="79"/>
        <source>Not carried out: %1</source>
        <translation>No ejecutado: %1</translation>
    </message>
</context>
<context>
    <name>CEncryptGcodeForm</name>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="58"/>
        <source>Encrypt &amp;&amp; &amp;Save</source>
        <translation>Cifrar &amp;&amp; &amp;Guardar</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="107"/>
        <source>Save encrypted g-code file</source>
        <translation>Guardar el archivo G-code cifrado</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="107"/>
        <source>*.ecode</source>
        <translation>*.ecode</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="117"/>
        <source>Open key file</source>
        <translation>Abrir el archivo de clave</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="118"/>
        <source>*.pkey</source>
        <translation>*.pkey</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="143"/>
        <source>Warning</source>
        <translation>Aviso</translation>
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
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Retraction</source>
        <translation>Retracción</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Skirt</source>
        <translation>Falda</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Brim</source>
        <translation>Borde</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Raft</source>
        <translation>Balsa</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Infill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Fix Horrible</source>
        <translation>Reparar malla</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Black Magick</source>
        <translation>Modos especiales</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Coasting</source>
        <translation>Deslizamiento</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="302"/>
        <source>Adaptive Layers</source>
        <translation>Capas adaptativas</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="304"/>
        <source>Dual Extrusion</source>
        <translation>Extrusión doble</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="330"/>
        <source>L</source>
        <translation>I</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="330"/>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="331"/>
        <source>Diameter %1 (mm)</source>
        <translation>Diámetro %1 (mm)</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="332"/>
        <source>Standbye Temperature %1 (°C)</source>
        <translation>Temperatura en espera %1 (°C)</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="333"/>
        <source>Flow %1 (%)</source>
        <translation>Flujo %1 (%)</translation>
    </message>
</context>
<context>
    <name>CFtpControl</name>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="150"/>
        <source>&lt;listing directory...&gt;</source>
        <translation>&lt;leyendo la carpeta...&gt;</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="178"/>
        <source>Unable to connect to the FTP server.</source>
        <translation>No se puede conectar con el servidor FTP.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="197"/>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vacío&gt;</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="358"/>
        <source>The printer refused the password.</source>
        <translation>La impresora rechazó la contraseña.</translation>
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
        <translation>Preparando las capas para la visualización...</translation>
    </message>
    <message>
        <location filename="../../src/view/CGCode.cpp" line="536"/>
        <source>Rendering layers...</source>
        <translation>Visualizando las capas...</translation>
    </message>
</context>
<context>
    <name>CHttpsWebservice</name>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="68"/>
        <source>Refused address</source>
        <translation>Dirección rechazada</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="122"/>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="140"/>
        <source>The reply is too large</source>
        <translation>La respuesta es demasiado grande</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="129"/>
        <source>Too many redirects</source>
        <translation>Demasiadas redirecciones</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="132"/>
        <source>Redirect to a non-HTTPS address refused</source>
        <translation>Redirección a una dirección sin HTTPS rechazada</translation>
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
        <translation>Buscando... (%1)</translation>
    </message>
</context>
<context>
    <name>CLayerBase</name>
    <message>
        <location filename="../../src/view/CLayerBase.cpp" line="68"/>
        <source>Could not allocate memory to draw the parts in this mode.</source>
        <translation>No hay memoria suficiente para dibujar las piezas en este modo.</translation>
    </message>
</context>
<context>
    <name>CMjpegWebForm</name>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="280"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="173"/>
        <source>The camera stream at %1 stopped.</source>
        <translation>La transmisión de la cámara en %1 se ha detenido.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="272"/>
        <source>The camera at %1 could not be loaded.</source>
        <translation>No se pudo cargar la cámara en %1.</translation>
    </message>
</context>
<context>
    <name>CMultiplyForm</name>
    <message>
        <location filename="../../src/popups/CMultiplyForm.cpp" line="8"/>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
</context>
<context>
    <name>CNetCommandSender</name>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="52"/>
        <source>Reconnecting</source>
        <translation>Reconectando</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="56"/>
        <source>Waiting respose</source>
        <translation>Esperando respuesta</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="60"/>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="65"/>
        <source>Message too long</source>
        <translation>Mensaje demasiado largo</translation>
    </message>
</context>
<context>
    <name>CNetSendFileForm</name>
    <message>
        <location filename="../../src/printer/CNetSendFileForm.cpp" line="18"/>
        <location filename="../../src/printer/CNetSendFileForm.cpp" line="30"/>
        <source>Invalid printer address: %1</source>
        <translation>Dirección de impresora no válida: %1</translation>
    </message>
</context>
<context>
    <name>CPrintableObject</name>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="931"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="956"/>
        <location filename="../../src/model/CPrintableObject.cpp" line="969"/>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="972"/>
        <source>the value %1 of %2 of rod %3 is outside its limits</source>
        <translation>el valor %1 de %2 de la varilla %3 está fuera de sus límites</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="803"/>
        <source>the value %1 of %2 of rod %3 lies more than %4 mm outside the object (%5 to %6 mm)</source>
        <translation>el valor %1 de %2 de la varilla %3 está a más de %4 mm fuera del objeto (%5 a %6 mm)</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="978"/>
        <source>the value %1 of top z of rod %2 is lower than the first layer (%3 mm)</source>
        <translation>el valor %1 de top z de la varilla %2 es más bajo que la primera capa (%3 mm)</translation>
    </message>
</context>
<context>
    <name>CPrinterController</name>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="59"/>
        <location filename="../../src/printer/CPrinterController.cpp" line="76"/>
        <location filename="../../src/printer/CPrinterController.cpp" line="155"/>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="83"/>
        <source>Disconnected: Failed to autodetect serial port</source>
        <translation>Desconectado: no se detectó el puerto serie</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="90"/>
        <source>Connected to: %1</source>
        <translation>Conectado a: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="103"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="109"/>
        <source>Disconnected: %1</source>
        <translation>Desconectado: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="155"/>
        <source>Connection lost: %1</source>
        <translation>Conexión perdida: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="228"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="228"/>
        <source>The printer is not connected.</source>
        <translation>La impresora no está conectada.</translation>
    </message>
</context>
<context>
    <name>CProjectContainer</name>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="45"/>
        <source>The file is empty: a project cannot hold it.</source>
        <translation>El archivo está vacío: un proyecto no puede contenerlo.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="47"/>
        <source>Its name is longer than %1 bytes.</source>
        <translation>Su nombre tiene más de %1 bytes.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="49"/>
        <source>A project cannot hold a name with &quot;\&quot;.</source>
        <translation>Un proyecto no puede contener un nombre con «\».</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="141"/>
        <source>The file changed while it was read.</source>
        <translation>El archivo cambió mientras se leía.</translation>
    </message>
</context>
<context>
    <name>CRoundButtons</name>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>build level</source>
        <translation>nivelar</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>filament</source>
        <translation>filamento</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>dashboard</source>
        <translation>panel</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>setting</source>
        <translation>ajuste</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>select file</source>
        <translation>elegir archivo</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>jog mode</source>
        <translation>mover</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>camera</source>
        <translation>cámara</translation>
    </message>
</context>
<context>
    <name>CRpcController</name>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="20"/>
        <source>no answer from the printer</source>
        <translation>la impresora no responde</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="21"/>
        <source>the printer closed the connection</source>
        <translation>la impresora cerró la conexión</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="22"/>
        <source>the serial port is gone</source>
        <translation>el puerto serie ya no está</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="25"/>
        <source>reason unknown</source>
        <translation>motivo desconocido</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="97"/>
        <source>The printer is heating</source>
        <translation>La impresora se está calentando</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="149"/>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="201"/>
        <source>No answer from the printer</source>
        <translation>La impresora no responde</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="553"/>
        <source>Refused by the printer</source>
        <translation>Rechazado por la impresora</translation>
    </message>
</context>
<context>
    <name>CScaningLanForm</name>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="58"/>
        <source>Scan</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="64"/>
        <source>Rescan</source>
        <translation>Buscar de nuevo</translation>
    </message>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="85"/>
        <source>Scaning...</source>
        <translation>Buscando...</translation>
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
        <translation>Enviar el archivo &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="188"/>
        <source>Canceled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="193"/>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="245"/>
        <source>...closing...</source>
        <translation>...cerrando...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="163"/>
        <source>The printer is disconnected.</source>
        <translation>La impresora está desconectada.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="191"/>
        <source>Sent &lt;b&gt;%1&lt;/b&gt; file</source>
        <translation>Archivo &lt;b&gt;%1&lt;/b&gt; enviado</translation>
    </message>
</context>
<context>
    <name>CSendFileMainForm</name>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="41"/>
        <source>Firmware File:</source>
        <translation>Archivo de firmware:</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="45"/>
        <source>G-Code File:</source>
        <translation>Archivo G-code:</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="99"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="100"/>
        <source>The file %1 was not found: nothing was sent.</source>
        <translation>No se encontró el archivo %1: no se envió nada.</translation>
    </message>
</context>
<context>
    <name>CSendThread</name>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="351"/>
        <source>The upload of %1 was cancelled.</source>
        <translation>Se canceló la transferencia de %1.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="511"/>
        <source>Sending &lt;b&gt;%1&lt;/b&gt; file...</source>
        <translation>Enviando el archivo &lt;b&gt;%1&lt;/b&gt;...</translation>
    </message>
</context>
<context>
    <name>CSettingsDualForm</name>
    <message>
        <location filename="../../src/settingsforms/CSettingsDualForm.cpp" line="37"/>
        <source>Fan speed L: </source>
        <translation>Ventilador I: </translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsDualForm.cpp" line="37"/>
        <source>Fan speed R: </source>
        <translation>Ventilador D: </translation>
    </message>
</context>
<context>
    <name>CSettingsPopup</name>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="58"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="70"/>
        <source>Custom settings</source>
        <translation>Ajustes personalizados</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="71"/>
        <source>Direct</source>
        <translation>Directo</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="72"/>
        <source>Printing sheet</source>
        <translation>Lámina de impresión</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="73"/>
        <source>Normal settings</source>
        <translation>Ajustes normales</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="74"/>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
</context>
<context>
    <name>CSlicer</name>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="426"/>
        <source>Slicing failed: no model is on an extruder in use</source>
        <translation>Error de laminado: ningún modelo está en un extrusor en uso</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="288"/>
        <location filename="../../src/slicing/CSlicer.cpp" line="329"/>
        <source>Slicing failed: the slicing engine could not be started</source>
        <translation>Error de laminado: no se pudo iniciar el motor de laminado</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="312"/>
        <source>Printing time: %1	%2 
Filament Info: %3</source>
        <translation>Duración: %1	%2 
Filamento: %3</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="348"/>
        <source>Slicing failed: the slicing engine ended with code %1</source>
        <translation>Error de laminado: el motor de laminado terminó con el código %1</translation>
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
        <translation>el modelo %1 es demasiado delgado para imprimirlo: es más bajo que la primera capa (%2 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="272"/>
        <source>the slicing engine found nothing to print in %1</source>
        <translation>el motor de laminado no encontró nada que imprimir en el modelo %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="352"/>
        <source>Slicing failed: the slicing engine wrote no G-code</source>
        <translation>Error de laminado: el motor de laminado no escribió G-code</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="269"/>
        <source>Slicing failed: the slicing engine made no progress</source>
        <translation>Error de laminado: el motor de laminado no avanzaba</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="91"/>
        <source>The slicing engine did not answer at start-up: slicing may fail.</source>
        <translation>El motor de laminado no respondió al iniciar: el laminado puede fallar.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="208"/>
        <source>Slicing failed: the slicing engine&apos;s machine definitions cannot be unpacked into any folder (%1)</source>
        <translation>Error de laminado: las definiciones de máquina del motor de laminado no se pueden descomprimir en ninguna carpeta (%1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="325"/>
        <source>Slicing failed: the slicing engine stopped unexpectedly: %1</source>
        <translation>Error de laminado: el motor de laminado se detuvo inesperadamente: %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="339"/>
        <location filename="../../src/slicing/CSlicer.cpp" line="343"/>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="273"/>
        <source>Slicing failed: %1</source>
        <translation>Error de laminado: %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="361"/>
        <source>Done (100)</source>
        <translation>Hecho (100)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="364"/>
        <source>Done (Total time elapsed %1)</source>
        <translation>Hecho (tiempo total %1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="374"/>
        <source>signal %1</source>
        <translation>señal %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="375"/>
        <source>signal SIG%1 (%2)</source>
        <translation>señal SIG%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="334"/>
        <source>the G-code is incomplete</source>
        <translation>el G-code está incompleto</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="420"/>
        <source>Slicing failed: %1 (%2 x %3 x %4 mm) does not fit the build volume (%5 x %6 x %7 mm)</source>
        <translation>Error de laminado: %1 (%2 x %3 x %4 mm) no cabe en el volumen de impresión (%5 x %6 x %7 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="426"/>
        <source>Slicing failed: %1 (%2 x %3 mm) with its platform adhesion, %4 mm around it, does not fit the plate (%5 x %6 mm)</source>
        <translation>Error de laminado: %1 (%2 x %3 mm) con su adherencia a la placa, %4 mm alrededor, no cabe en la placa (%5 x %6 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="468"/>
        <source>Slicing failed: the prime tower (Prime Tower Size %1 mm) with its platform adhesion, %2 mm around it, does not fit the plate (%3 x %4 mm)</source>
        <translation>Error de laminado: la torre de purga (Tamaño de la torre de purga %1 mm) con su adherencia a la placa, %2 mm alrededor, no cabe en la placa (%3 x %4 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="475"/>
        <source>Slicing failed: %1 stands on the prime tower (%2 mm square at X %3, Y %4 mm); move the model or the tower</source>
        <translation>Error de laminado: %1 está sobre la torre de purga (cuadrado de %2 mm en X %3, Y %4 mm); mueva el modelo o la torre</translation>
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
        <translation>Coste: %1 €</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="506"/>
        <source>Cost %1 €</source>
        <translation>Coste %1 €</translation>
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
        <translation>Cargando...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="209"/>
        <source>Starting slice...</source>
        <translation>Iniciando el laminado...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="211"/>
        <source>Slicing model...</source>
        <translation>Laminando el modelo...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="213"/>
        <source>Starting layerparts...</source>
        <translation>Creando las partes de capa...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="215"/>
        <source>Starting inset+skin...</source>
        <translation>Creando paredes y superficies...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="217"/>
        <source>Starting support...</source>
        <translation>Creando soportes...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="219"/>
        <source>Starting export...</source>
        <translation>Iniciando la exportación...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="213"/>
        <source>Slicing failed: the slicing engine cannot print objects one by one with more than one extruder; print them all at once, or all with one extruder</source>
        <translation>Error de laminado: el motor de laminado no puede imprimir objetos uno a uno con más de un extrusor; imprímalos todos a la vez o todos con un extrusor</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="344"/>
        <source>the slicing engine could not be started</source>
        <translation>no se pudo iniciar el motor de laminado</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="425"/>
        <source>Slicing failed: no model is on the plate (off the plate: %1)</source>
        <translation>Error de laminado: ningún modelo está en la placa (fuera de la placa: %1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="443"/>
        <source>Slicing failed: rod %1 of %2 (at %3, %4 mm, %5 mm high) stands outside the build volume (%6 x %7 x %8 mm)</source>
        <translation>Error de laminado: la varilla %1 de %2 (en %3, %4 mm, de %5 mm de alto) está fuera del volumen de impresión (%6 x %7 x %8 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="451"/>
        <source>Slicing failed: rod %1 of %2 (at %3, %4 mm, %5 mm high) stands too near the edge of the plate (%6 x %7 mm) for the platform adhesion, %8 mm around it</source>
        <translation>Error de laminado: la varilla %1 de %2 (en %3, %4 mm, de %5 mm de alto) está demasiado cerca del borde de la placa (%6 x %7 mm) para la adherencia a la placa, %8 mm alrededor</translation>
    </message>
</context>
<context>
    <name>CSpeedControl</name>
    <message>
        <location filename="../../src/dashboard/CSpeedControl.cpp" line="13"/>
        <source>SPEED
%1%</source>
        <translation>VELOCIDAD
%1%</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CSpeedControl.cpp" line="14"/>
        <source>FAN
%1%</source>
        <translation>VENTILADOR
%1%</translation>
    </message>
</context>
<context>
    <name>CSplitThread</name>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="62"/>
        <source>Splitting model into parts (step 1)</source>
        <translation>Dividiendo el modelo en piezas (paso 1)</translation>
    </message>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="80"/>
        <source>Splitting model into parts (step 2)</source>
        <translation>Dividiendo el modelo en piezas (paso 2)</translation>
    </message>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="132"/>
        <source>The split of the model into parts have been done
%1 parts have been found.</source>
        <translation>El modelo se ha dividido en piezas.
Piezas encontradas: %1.</translation>
    </message>
</context>
<context>
    <name>CStartEndGCodeForm</name>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="16"/>
        <source>Start/End G-Code</source>
        <translation>G-code inicial/final</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="70"/>
        <source>Start G-code</source>
        <translation>G-code inicial</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="73"/>
        <source>End G-code</source>
        <translation>G-code final</translation>
    </message>
</context>
<context>
    <name>CSupportForm</name>
    <message>
        <location filename="../../src/popups/CSupportForm.cpp" line="13"/>
        <source>Support</source>
        <translation>Soporte</translation>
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
        <translation>Esperando respuesta</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="161"/>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="170"/>
        <source>Wrong response</source>
        <translation>Respuesta incorrecta</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="163"/>
        <source>Wrong command</source>
        <translation>Orden incorrecta</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="165"/>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="174"/>
        <source>Unable parse respond</source>
        <translation>Respuesta ilegible</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="138"/>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="159"/>
        <source>Reply longer than %1 bytes</source>
        <translation>Respuesta de más de %1 bytes</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="144"/>
        <source>The printer is receiving a file</source>
        <translation>La impresora está recibiendo un archivo</translation>
    </message>
</context>
<context>
    <name>CUsbSendThread</name>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="184"/>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="409"/>
        <source>Failed to connect.</source>
        <translation>Error de conexión.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="557"/>
        <source>Invalid file name: %1</source>
        <translation>Nombre de archivo no válido: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="539"/>
        <source>The port %1 is gone.</source>
        <translation>El puerto %1 ya no está disponible.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="17"/>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="25"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="40"/>
        <source>A name cannot contain &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation>Un nombre no puede contener «/», «\» ni caracteres de control.</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="71"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="78"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>ExpertConfig</name>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="23"/>
        <source>Expert config</source>
        <translation>Ajustes de experto</translation>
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
        <translation>Filamento I</translation>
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
        <translation>Diámetro (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="159"/>
        <source>Standbye Temperature (°C)</source>
        <translation>Temperatura en espera (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="180"/>
        <source>Flow (%)</source>
        <translation>Flujo (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="202"/>
        <source>Nozzle Switch</source>
        <translation>Cambio de boquilla</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="209"/>
        <source>Nozzle Switch Retraction Distance (mm)</source>
        <translation>Distancia de retracción al cambiar de boquilla (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="224"/>
        <source>Nozzle Switch Retraction Speed (mm/s)</source>
        <translation>Velocidad de retracción al cambiar de boquilla (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="239"/>
        <source>Nozzle Switch Retract Speed (mm/s)</source>
        <translation>Velocidad de recuperación al cambiar de boquilla (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="254"/>
        <source>Nozzle Switch Prime Tower Speed (mm/s)</source>
        <translation>Velocidad de la torre de purga al cambiar de boquilla (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="337"/>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="385"/>
        <source>Line Width (mm)</source>
        <translation>Ancho de línea (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="406"/>
        <source>Initial Layer Horisontal Expansion</source>
        <translation>Expansión horizontal de la capa inicial</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="427"/>
        <source>Initial Layer Line Width (%) </source>
        <translation>Ancho de línea de la capa inicial (%) </translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="516"/>
        <source>Retraction</source>
        <translation>Retracción</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="564"/>
        <source>Minimum travel (mm)</source>
        <translation>Desplazamiento mínimo (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="591"/>
        <source>Enable combing</source>
        <translation>Activar peinado</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="606"/>
        <source>Minimum extrusion before retracting (mm)</source>
        <translation>Extrusión mínima antes de retraer (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="627"/>
        <source>Z hop when retracting (mm)</source>
        <translation>Salto en Z al retraer (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="648"/>
        <source>Retract at Layer Change</source>
        <translation>Retraer al cambiar de capa</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="737"/>
        <source>Skirt</source>
        <translation>Falda</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="785"/>
        <source>Line count</source>
        <translation>Número de líneas</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="800"/>
        <source>Start distance (mm)</source>
        <translation>Distancia inicial (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="821"/>
        <source>Minimal length (mm)</source>
        <translation>Longitud mínima (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="910"/>
        <source>Brim</source>
        <translation>Borde</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="958"/>
        <source>Brim line amount</source>
        <translation>Número de líneas del borde</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1041"/>
        <source>Raft</source>
        <translation>Balsa</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1089"/>
        <source>Extra margin (mm)</source>
        <translation>Margen adicional (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1110"/>
        <source>Line spacing (mm)</source>
        <translation>Separación de líneas (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1131"/>
        <source>Base thickness (mm)</source>
        <translation>Grosor de la base (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1152"/>
        <source>Base line width (mm)</source>
        <translation>Ancho de línea de la base (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1173"/>
        <source>Interface thickness (mm)</source>
        <translation>Grosor de la interfaz (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1194"/>
        <source>Intrface line width (mm)</source>
        <translation>Ancho de línea de la interfaz (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1215"/>
        <source>Airgap</source>
        <translation>Espacio de aire</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1236"/>
        <source>First layer airgap</source>
        <translation>Espacio de aire de la primera capa</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1257"/>
        <source>Surface layers</source>
        <translation>Capas superficiales</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1278"/>
        <source>Surface layer thickness (mm)</source>
        <translation>Grosor de la capa superficial (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1299"/>
        <source>Surface layer width  (mm)</source>
        <translation>Ancho de la capa superficial  (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1388"/>
        <source>Infill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1436"/>
        <source>Solid infill top</source>
        <translation>Relleno sólido superior</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1457"/>
        <source>Solid infill bottom</source>
        <translation>Relleno sólido inferior</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1478"/>
        <source>Infill overlap (%)</source>
        <translation>Superposición del relleno (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1561"/>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1609"/>
        <source>Structure type</source>
        <translation>Tipo de estructura</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1624"/>
        <source>Overhang angle for support (deg)</source>
        <translation>Ángulo de voladizo para soporte (grados)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1651"/>
        <source>Fill amount (%)</source>
        <translation>Densidad de relleno (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1666"/>
        <source>Distance x/y (mm)</source>
        <translation>Distancia x/y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1693"/>
        <source>Distance z (mm)</source>
        <translation>Distancia z (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1780"/>
        <source>Fix horrible</source>
        <translation>Reparar malla</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1799"/>
        <source>Combine everything (Type-A)</source>
        <translation>Combinar todo (tipo A)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1813"/>
        <source>Combine everything (Type-B)</source>
        <translation>Combinar todo (tipo B)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1827"/>
        <source>Keep open faces</source>
        <translation>Mantener caras abiertas</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1841"/>
        <source>Extensive stitching</source>
        <translation>Cosido extensivo</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1921"/>
        <source>Black Magick</source>
        <translation>Modos especiales</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1940"/>
        <source>Spiralize the outer contour</source>
        <translation>Espiralizar el contorno exterior</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1954"/>
        <source>Only follow mesh surface</source>
        <translation>Seguir solo la superficie de la malla</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2034"/>
        <source>Coasting</source>
        <translation>Deslizamiento</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2056"/>
        <source>Coasting Enable</source>
        <translation>Activar deslizamiento</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2070"/>
        <source>Coasting Volume (mm3) </source>
        <translation>Volumen de deslizamiento (mm3) </translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2087"/>
        <source>Minimum Volume Before Coasting (mm3)</source>
        <translation>Volumen mínimo antes del deslizamiento (mm3)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2098"/>
        <source>Coasting Speed (%)</source>
        <translation>Velocidad de deslizamiento (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2178"/>
        <source>Adaptive Layers</source>
        <translation>Capas adaptativas</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2200"/>
        <source>Use Adaptive Layers</source>
        <translation>Usar capas adaptativas</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2214"/>
        <source>Adaptive Layers Higher Resolution (mm)</source>
        <translation>Capas adaptativas: resolución alta (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2228"/>
        <source>Adaptive Layers Lower Resolution (mm)</source>
        <translation>Capas adaptativas: resolución baja (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2242"/>
        <source>Adaptive Layers Threshold</source>
        <translation>Capas adaptativas: umbral</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2324"/>
        <source>Dual extrusion</source>
        <translation>Extrusión doble</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2372"/>
        <source>Enable Prime Tower</source>
        <translation>Activar torre de purga</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2393"/>
        <source>Prime Tower Size (mm)</source>
        <translation>Tamaño de la torre de purga (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2408"/>
        <source>Prime Tower Minimum Volume (mm3)</source>
        <translation>Volumen mínimo de la torre de purga (mm3)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2423"/>
        <source>Prime Tower X Position (mm)</source>
        <translation>Posición X de la torre de purga (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2438"/>
        <source>Prime Tower Y Position (mm)</source>
        <translation>Posición Y de la torre de purga (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2453"/>
        <source>Prime Tower Flow (%)</source>
        <translation>Flujo de la torre de purga (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2468"/>
        <source>Prime Tower Line Width (mm)</source>
        <translation>Ancho de línea de la torre de purga (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2496"/>
        <source>Enable Ooze Shield</source>
        <translation>Activar escudo antigoteo</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <location filename="../../src/view/GLWidget.cpp" line="52"/>
        <source>OpenGL features missing</source>
        <translation>Faltan funciones de OpenGL</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidget.cpp" line="53"/>
        <source>Failed to resolve OpenGL functions required to run this app.</source>
        <translation>No se pudieron cargar las funciones de OpenGL que necesita este programa.</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetEdits.cpp" line="480"/>
        <source>Splitting the model into parts...</source>
        <translation>Dividiendo el modelo en piezas...</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetEdits.cpp" line="482"/>
        <source>Please Wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetFrame.cpp" line="574"/>
        <source>Loading toolpath for visualization...</source>
        <translation>Cargando la trayectoria para la visualización...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="151"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="153"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="176"/>
        <source>&lt;&lt; Dashboard machine</source>
        <translation>&lt;&lt; Panel de la máquina</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="275"/>
        <source>Not on the plate, left out of the slice: %1</source>
        <translation>Fuera de la placa, excluido del laminado: %1</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="289"/>
        <source>Filament not enabled, left out of the slice: %1</source>
        <translation>Filamento no activado, excluido del laminado: %1</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="291"/>
        <source>CONTROL</source>
        <translation>CONTROL</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="306"/>
        <source>CAMERA</source>
        <translation>CÁMARA</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="51"/>
        <source>Failed to open %1
%2</source>
        <translation>No se pudo abrir %1
%2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="32"/>
        <source>Error writing to %1
%2</source>
        <translation>Error al escribir en %1
%2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="57"/>
        <source>Error reading %1</source>
        <translation>Error al leer %1</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="20"/>
        <source>Korvalinder desktop</source>
        <translation>Korvalinder desktop</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="65"/>
        <source>Files</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="69"/>
        <source>Recent projects</source>
        <translation>Proyectos recientes</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="74"/>
        <source>Recent models</source>
        <translation>Modelos recientes</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="107"/>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="116"/>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="121"/>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="129"/>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="140"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="161"/>
        <source>Save G-Code...</source>
        <translation>Guardar G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="166"/>
        <source>Show slice engine log...</source>
        <translation>Mostrar el registro del motor de laminado...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="171"/>
        <source>Import profile...</source>
        <translation>Importar perfil...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="176"/>
        <source>Load profile from G-Code...</source>
        <translation>Cargar perfil desde G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="181"/>
        <source>Export profile...</source>
        <translation>Exportar perfil...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="186"/>
        <source>Reset profile to default</source>
        <translation>Restablecer el perfil predeterminado</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="191"/>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="196"/>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="201"/>
        <source>Save profile...</source>
        <translation>Guardar perfil...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="206"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="215"/>
        <source>Wifi...</source>
        <translation>Wi-Fi...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="220"/>
        <source>Cable...</source>
        <translation>Cable...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="225"/>
        <source>Open expert settings...</source>
        <translation>Abrir ajustes de experto...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="230"/>
        <source>Install default firmware</source>
        <translation>Instalar el firmware predeterminado</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="235"/>
        <source>Install custom firmware</source>
        <translation>Instalar un firmware personalizado</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="240"/>
        <source>Run first run wizard</source>
        <translation>Iniciar el asistente de primer uso</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="245"/>
        <source>Online Documentation...</source>
        <translation>Documentación en línea...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="250"/>
        <source>Report a porblem...</source>
        <translation>Informar de un problema...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="255"/>
        <source>Check for update...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="260"/>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="263"/>
        <source>About Korvalinder Zozevod</source>
        <translation>Acerca de Korvalinder Zozevod</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="268"/>
        <location filename="../../forms/MainWindow.ui" line="271"/>
        <source>Run Bed Leveling Wizard</source>
        <translation>Iniciar el asistente de nivelación de la cama</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="280"/>
        <source>Send G-Code...</source>
        <translation>Enviar G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="289"/>
        <source>Load model file...</source>
        <translation>Cargar archivo de modelo...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="292"/>
        <source>Load model file</source>
        <translation>Cargar archivo de modelo</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="297"/>
        <source>Save model</source>
        <translation>Guardar modelo</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="300"/>
        <source>Save model file</source>
        <translation>Guardar archivo de modelo</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="305"/>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="308"/>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="317"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="320"/>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="325"/>
        <source>Delete profile...</source>
        <translation>Eliminar perfil...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="328"/>
        <source>Delete predefined settings</source>
        <translation>Eliminar ajustes predefinidos</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="337"/>
        <source>Video...</source>
        <translation>Vídeo...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="120"/>
        <source>Show video stream</source>
        <translation>Mostrar la transmisión de vídeo</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="346"/>
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="351"/>
        <source>Open project...</source>
        <translation>Abrir proyecto...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="360"/>
        <source>Save project as...</source>
        <translation>Guardar proyecto como...</translation>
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
        <translation>Cifrar G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="399"/>
        <source>Encrypt model...</source>
        <translation>Cifrar modelo...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="117"/>
        <source>Connect a printer first: Connection &gt; Wifi or Cable.</source>
        <translation>Conecte primero una impresora: Conexión &gt; Wi-Fi o Cable.</translation>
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
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="328"/>
        <source>This operation will clear the platform.
Do you want to continue?</source>
        <translation>Esta operación vaciará la placa.
¿Desea continuar?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="345"/>
        <source>Profile reset</source>
        <translation>Restablecer perfil</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="346"/>
        <source>This will reset all profile settings to defaults.
Unless you have saved your current profile, all settings will be lost!
Do you really want to reset?</source>
        <translation>Se restablecerán todos los ajustes del perfil a sus valores predeterminados.
Si no ha guardado el perfil actual, ¡se perderán todos los ajustes!
¿Desea restablecerlo realmente?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="387"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="388"/>
        <source>Korvalinder Zozevod Version %1 %2</source>
        <translation>Korvalinder Zozevod versión %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="388"/>
        <source>(portable)</source>
        <translation>(portátil)</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="31"/>
        <source>Save G-code file</source>
        <translation>Guardar archivo G-code</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="40"/>
        <source>Saving G-Code...</source>
        <translation>Guardando G-code...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="59"/>
        <source>Prepareing G-Code for sending...</source>
        <translation>Preparando el G-code para el envío...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="77"/>
        <source>G-Code was prepared.</source>
        <translation>El G-code está preparado.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="77"/>
        <source>Failed to prepare G-Code for sending.</source>
        <translation>No se pudo preparar el G-code para el envío.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="82"/>
        <source>G-Code was saved.</source>
        <translation>El G-code se ha guardado.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="82"/>
        <source>Failed to save G-Code.</source>
        <translation>No se pudo guardar el G-code.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="110"/>
        <source>Saving encoded G-Code...</source>
        <translation>Guardando el G-code cifrado...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="120"/>
        <source>G-Code was encrypted and saved.</source>
        <translation>El G-code se ha cifrado y guardado.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="120"/>
        <source>Failed to encrypt G-Code.</source>
        <translation>No se pudo cifrar el G-code.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="29"/>
        <source>Open a file</source>
        <translation>Abrir un archivo</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="88"/>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="296"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="89"/>
        <source>The stl file is encrypted,
please enter the password:</source>
        <translation>El archivo STL está cifrado,
introduzca la contraseña:</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="108"/>
        <source>Unable open STL file.</source>
        <translation>No se puede abrir el archivo STL.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="61"/>
        <source>Loading model...</source>
        <translation>Cargando el modelo...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="155"/>
        <source>Failed to load model %1: %2.</source>
        <translation>No se pudo cargar el modelo %1: %2.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="189"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="511"/>
        <source>Model was loaded.</source>
        <translation>El modelo se ha cargado.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="252"/>
        <source>Save a file</source>
        <translation>Guardar un archivo</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="292"/>
        <source>Save encrypted model file</source>
        <translation>Guardar el archivo de modelo cifrado</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="237"/>
        <source>Model: %1 saved</source>
        <translation>Modelo: %1 guardado</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="238"/>
        <source>Model was saved.</source>
        <translation>El modelo se ha guardado.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="243"/>
        <source>Failed to save model.</source>
        <translation>No se pudo guardar el modelo.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="296"/>
        <source>Enter the password:</source>
        <translation>Introduzca la contraseña:</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="301"/>
        <source>The password must have at least 6 characters.</source>
        <translation>La contraseña debe tener al menos 6 caracteres.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="56"/>
        <source>Import profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="65"/>
        <source>Unable to import the profile file.</source>
        <translation>No se puede importar el archivo de perfil.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="40"/>
        <source>The value %1 of %2 is outside its limits.</source>
        <translation>El valor %1 de %2 está fuera de sus límites.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="43"/>
        <source>%1 (extruder %2)</source>
        <translation>%1 (extrusor %2)</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="45"/>
        <source>The value %1 of %2 cannot be read.</source>
        <translation>El valor %1 de %2 no se puede leer.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="66"/>
        <source>The settings in use at the last quit cannot be read: the settings &quot;%1&quot; are used.</source>
        <translation>Los ajustes en uso al cerrar por última vez no se pueden leer: se usan los ajustes «%1».</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="71"/>
        <source>Some settings in use at the last quit could not be taken and have the values of &quot;%1&quot; instead:</source>
        <translation>Algunos ajustes en uso al cerrar por última vez no se pudieron tomar y tienen en su lugar los valores de «%1»:</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="77"/>
        <source>The file as it was is kept as %1.</source>
        <translation>El archivo tal como estaba se conserva como %1.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="48"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="71"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="522"/>
        <source>Profile: %1 loaded</source>
        <translation>Perfil: %1 cargado</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="72"/>
        <source>Profile was loaded.</source>
        <translation>El perfil se ha cargado.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="82"/>
        <source>Export current profile</source>
        <translation>Exportar el perfil actual</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="89"/>
        <source>Unable to export the profile file.</source>
        <translation>No se puede exportar el archivo de perfil.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="94"/>
        <source>Profile: %1 saved</source>
        <translation>Perfil: %1 guardado</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="95"/>
        <source>Profile was saved.</source>
        <translation>El perfil se ha guardado.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="130"/>
        <source>The language change will take effect after a restart of Korvalinder desktop.</source>
        <translation>El cambio de idioma se aplicará tras reiniciar Korvalinder desktop.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="134"/>
        <source>The decimal mark change will take effect after a restart of Korvalinder desktop.</source>
        <translation>El cambio de separador decimal se aplicará tras reiniciar Korvalinder desktop.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="127"/>
        <source>Save korvalinder project file</source>
        <translation>Guardar archivo de proyecto korvalinder</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="227"/>
        <source>Unable save korvalinder project file.</source>
        <translation>No se puede guardar el archivo de proyecto korvalinder.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="248"/>
        <source>Project: %1 saved.</source>
        <translation>Proyecto: %1 guardado.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="249"/>
        <source>Project was saved.</source>
        <translation>El proyecto se ha guardado.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="312"/>
        <source>The window closes when the running job has ended.</source>
        <translation>La ventana se cerrará cuando termine el trabajo en curso.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="321"/>
        <source>The platform holds changes that are not saved in a project.
Do you want to save them before quitting?</source>
        <translation>La placa tiene cambios que no están guardados en un proyecto.
¿Desea guardarlos antes de salir?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="359"/>
        <source>Open korvalinder project file</source>
        <translation>Abrir archivo de proyecto korvalinder</translation>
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
        <translation>Descomprimiendo el archivo de proyecto...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="425"/>
        <source>Loading korvalinder project file...</source>
        <translation>Cargando el archivo de proyecto korvalinder...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="510"/>
        <source>Model: %1 loaded</source>
        <translation>Modelo: %1 cargado</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="572"/>
        <source>Project: %1 loaded.</source>
        <translation>Proyecto: %1 cargado.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="574"/>
        <source>Project was loaded.</source>
        <translation>El proyecto se ha cargado.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="614"/>
        <source>Failed to load project.</source>
        <translation>No se pudo cargar el proyecto.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="379"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="616"/>
        <source>Unable open korvalinder project file.</source>
        <translation>No se puede abrir el archivo de proyecto korvalinder.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowStartup.cpp" line="62"/>
        <source>Wait until the current job has ended.</source>
        <translation>Espere a que termine la tarea en curso.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="127"/>
        <source>Some settings could not be saved.</source>
        <translation>No se pudieron guardar algunos ajustes.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="357"/>
        <source>Unable to save the current settings as &quot;%1&quot;.</source>
        <translation>No se pudieron guardar los ajustes actuales como «%1».</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="364"/>
        <source>The data folder %1 cannot be made or written (%2): settings will not be kept.</source>
        <translation>No se puede crear ni escribir la carpeta de datos %1 (%2): los ajustes no se conservarán.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="229"/>
        <source>Use &quot;Save project as...&quot; to save the project in another folder.</source>
        <translation>Use «Guardar proyecto como...» para guardar el proyecto en otra carpeta.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="126"/>
        <source>Unable to save the preferences.</source>
        <translation>No se pudieron guardar las preferencias.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowPrinterCommands.cpp" line="56"/>
        <location filename="../../src/mainwindow/MainWindowPrinterCommands.cpp" line="134"/>
        <source>Unable to save the connection settings.</source>
        <translation>No se pudieron guardar los ajustes de conexión.</translation>
    </message>
</context>
<context>
    <name>MeshLoader</name>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="49"/>
        <source>Mesh files (</source>
        <translation>Archivos de malla (</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="57"/>
        <source>%1 Files (*.%2 *.%3)</source>
        <translation>Archivos %1 (*.%2 *.%3)</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="65"/>
        <source>%1 Files (*.%2)</source>
        <translation>Archivos %1 (*.%2)</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="123"/>
        <source>The supports in %1 were not loaded: %2.</source>
        <translation>Los soportes de %1 no se cargaron: %2.</translation>
    </message>
</context>
<context>
    <name>PrinterKeyFile</name>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="29"/>
        <source>The key file %1 does not exist.</source>
        <translation>El archivo de claves %1 no existe.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="31"/>
        <source>The key file %1 is too large (%2 bytes) to be a printer key file.</source>
        <translation>El archivo de claves %1 es demasiado grande (%2 bytes) para ser un archivo de claves de impresora.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="36"/>
        <source>The key file %1 cannot be read.</source>
        <translation>El archivo de claves %1 no se puede leer.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="39"/>
        <source>The key file %1 holds a private key; a printer key file holds public keys only.</source>
        <translation>El archivo de claves %1 contiene una clave privada; un archivo de claves de impresora solo contiene claves públicas.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="42"/>
        <source>The key file %1 holds a plain PEM key, not a printer key file.</source>
        <translation>El archivo de claves %1 contiene una clave PEM simple, no un archivo de claves de impresora.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="47"/>
        <source>The key file %1 does not begin with the printer key header.</source>
        <translation>El archivo de claves %1 no empieza con la cabecera de claves de impresora.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="52"/>
        <source>The key file %1 has no key count line.</source>
        <translation>El archivo de claves %1 no tiene la línea con el número de claves.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="55"/>
        <source>Key %1 of the key file %2 is not an RSA public key.</source>
        <translation>La clave %1 del archivo de claves %2 no es una clave pública RSA.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="61"/>
        <source>A printer key file is text: a first line with &quot;%1&quot; in hexadecimal digits, a line &quot;id:count&quot;, then count lines that each hold an RSA public key in PEM form written in hexadecimal digits.</source>
        <translation>Un archivo de claves de impresora es texto: una primera línea con «%1» en dígitos hexadecimales, una línea «id:count» y después count líneas que contienen cada una una clave pública RSA en formato PEM escrita en dígitos hexadecimales.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="122"/>
        <source>Failed: there are no LAN or WLAN connections.</source>
        <translation>Error: no hay conexiones LAN ni WLAN.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="132"/>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="155"/>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="148"/>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="281"/>
        <source>Wait for acceptance...</source>
        <translation>Esperando la aceptación...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="345"/>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="569"/>
        <source>Sending data... </source>
        <translation>Enviando datos... </translation>
    </message>
    <message>
        <location filename="../../src/profiles/defaultProfileLoader.cpp" line="191"/>
        <source>Qualité Fine
Qualité Normale
Qualité Grossière</source>
        <translation>Calidad fina
Calidad normal
Calidad gruesa</translation>
    </message>
    <message>
        <location filename="../../src/profiles/defaultProfileLoader.cpp" line="194"/>
        <source>Default Settings (%1)</source>
        <translation>Ajustes predeterminados (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="65"/>
        <source>PLA,215,60,25,0,1240; PLA - HR,240,60,25,0,1240; PETG,0,0,25,0,1270; PP,215,60,40,0,900; ABS,240,110,25,0,1040; PC,260,110,40,0,1300; PA-CF,260,60,40,0,1190; PVA,215,60,40,0,1190; Hips,0,0,35,0,1030</source>
        <translation>PLA,215,60,25,0,1240; PLA - HR,240,60,25,0,1240; PETG,0,0,25,0,1270; PP,215,60,40,0,900; ABS,240,110,25,0,1040; PC,260,110,40,0,1300; PA-CF,260,60,40,0,1190; PVA,215,60,40,0,1190; Hips,0,0,35,0,1030</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="72"/>
        <source>None; Everywhere; Touching buildplate</source>
        <translation>Ninguno; En todas partes; Solo sobre la placa</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="74"/>
        <source>None; Brim; Raft</source>
        <translation>Ninguna; Borde; Balsa</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="75"/>
        <source>skirt; brim; raft</source>
        <translation>skirt; brim; raft</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="76"/>
        <source>triangle; square; hexagon; circle</source>
        <translation>triángulo; cuadrado; hexágono; círculo</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="77"/>
        <source>Off; All; No Skin</source>
        <translation>Desactivado; Todo; Sin superficies</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="78"/>
        <source>off; all; noskin</source>
        <translation>off; all; noskin</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="79"/>
        <source>Grid; Lines; Triangles; Concentric; Concentric 3D; Zig Zag; Cross</source>
        <translation>Rejilla; Líneas; Triángulos; Concéntrico; Concéntrico 3D; Zigzag; Cruz</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="81"/>
        <source>Grid; Lines; Triangles; Tri-Hexagon; Cubic; Cubic Subdivision; Octet; Quarter Cubic; Concentric; Concentric 3D; Zig Zag; Cross; Cross 3D</source>
        <translation>Rejilla; Líneas; Triángulos; Trihexagonal; Cúbico; Subdivisión cúbica; Octeto; Cuarto cúbico; Concéntrico; Concéntrico 3D; Zigzag; Cruz; Cruz 3D</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="29"/>
        <source>Change settings</source>
        <translation>Cambiar ajustes</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="86"/>
        <source>Change expert settings</source>
        <translation>Cambiar ajustes de experto</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="122"/>
        <source>Set sectional shape (%1)</source>
        <translation>Fijar forma de sección (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="123"/>
        <source>Set base diameter (%1)</source>
        <translation>Fijar diámetro de la base (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="124"/>
        <source>Set base height (%1)</source>
        <translation>Fijar altura de la base (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="125"/>
        <source>Set head diameter (%1)</source>
        <translation>Fijar diámetro de la cabeza (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="126"/>
        <source>Set head height (%1)</source>
        <translation>Fijar altura de la cabeza (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="127"/>
        <source>Set rod diameter (%1)</source>
        <translation>Fijar diámetro de las varillas (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="128"/>
        <source>Set distance between rod (%1)</source>
        <translation>Fijar distancia entre varillas (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="177"/>
        <source>Change preference settings</source>
        <translation>Cambiar preferencias</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="206"/>
        <source>Delete predefined settings (%1)</source>
        <translation>Eliminar ajustes predefinidos (%1)</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="27"/>
        <source>merge parts</source>
        <translation>combinar piezas</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="108"/>
        <source>unmerge part</source>
        <translation>separar pieza</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="163"/>
        <source>split %1</source>
        <translation>dividir %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="152"/>
        <source>rotation of %1</source>
        <translation>girar %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="156"/>
        <source>scaling factor</source>
        <translation>factor de escala</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="149"/>
        <source>move of %1 to %2, %3</source>
        <translation>mover %1 a %2, %3</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="153"/>
        <source>rotation of %1 by %2 degrees around %3</source>
        <translation>girar %1 %2 grados alrededor de %3</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="157"/>
        <source>scaling of %1 by %2 along %3</source>
        <translation>escalar %1 por %2 en %3</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="159"/>
        <source>reset position</source>
        <translation>restablecer posición</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="160"/>
        <source>reset rotation</source>
        <translation>restablecer rotación</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="161"/>
        <source>reset scaling factor</source>
        <translation>restablecer escala</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="162"/>
        <source>lay flat</source>
        <translation>apoyar plano</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="163"/>
        <source>scale to max</source>
        <translation>escalar al máximo</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="260"/>
        <source>load file %1</source>
        <translation>cargar archivo %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="262"/>
        <source>multiply %1</source>
        <translation>multiplicar %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="320"/>
        <source>delete %1</source>
        <translation>eliminar %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="322"/>
        <source>clear platform</source>
        <translation>vaciar la placa</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="124"/>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="131"/>
        <source>add support</source>
        <translation>añadir soporte</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="156"/>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="163"/>
        <source>remove support</source>
        <translation>quitar soporte</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="11"/>
        <source>There is no room for %1 beside the models on the plate: it stands beside the plate and is left out of the slice.</source>
        <translation>No hay sitio para %1 junto a los modelos de la placa: queda al lado de la placa y se excluye del laminado.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="20"/>
        <source>There is no room for one of the %1 parts of %2 beside the models on the plate: it stands beside the plate and is left out of the slice.</source>
        <translation>No hay sitio para una de las %1 piezas de %2 junto a los modelos de la placa: queda al lado de la placa y se excluye del laminado.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="22"/>
        <source>There is no room for %n of the %1 parts of %2 beside the models on the plate: they stand beside the plate and are left out of the slice.</source>
        <translation>
            <numerusform>No hay sitio para %n de las %1 piezas de %2 junto a los modelos de la placa: queda al lado de la placa y se excluye del laminado.</numerusform>
            <numerusform>No hay sitio para %n de las %1 piezas de %2 junto a los modelos de la placa: quedan al lado de la placa y se excluyen del laminado.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="32"/>
        <source>There is no room for the copy of %1 beside the models on the plate: it is not made.</source>
        <translation>No hay sitio para la copia de %1 junto a los modelos de la placa: no se crea.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="34"/>
        <source>There is no room for the %n copies of %1 beside the models on the plate: none of them is made.</source>
        <translation>
            <numerusform>No hay sitio para la %n copia de %1 junto a los modelos de la placa: no se crea.</numerusform>
            <numerusform>No hay sitio para las %n copias de %1 junto a los modelos de la placa: no se crea ninguna.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="38"/>
        <source>There is room for %1 of the %2 copies of %3 beside the models on the plate: the other one is not made.</source>
        <translation>Hay sitio para %1 de las %2 copias de %3 junto a los modelos de la placa: la otra no se crea.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="43"/>
        <source>There is room for %1 of the %2 copies of %3 beside the models on the plate: the other %n are not made.</source>
        <translation>
            <numerusform>Hay sitio para %1 de las %2 copias de %3 junto a los modelos de la placa: %n copia no se crea.</numerusform>
            <numerusform>Hay sitio para %1 de las %2 copias de %3 junto a los modelos de la placa: las otras %n no se crean.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="57"/>
        <source>Printed one by one, the models keep the print head&apos;s clearance from each other: %1 mm along X and %2 mm along Y.</source>
        <translation>Al imprimir las piezas una a una, los modelos guardan entre sí la distancia del cabezal de impresión: %1 mm en X y %2 mm en Y.</translation>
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
        <translation>Al MÁX</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="58"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="75"/>
        <source>Scale X</source>
        <translation>Escala X</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="92"/>
        <source>Scale Y</source>
        <translation>Escala Y</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="109"/>
        <source>Scale Z</source>
        <translation>Escala Z</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="133"/>
        <source>Scale X (mm)</source>
        <translation>Tamaño X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="150"/>
        <source>Scale Y (mm)</source>
        <translation>Tamaño Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="167"/>
        <source>Scale Z (mm)</source>
        <translation>Tamaño Z (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="191"/>
        <source>Uniform scale</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="214"/>
        <source>Greyed axes are too thin or too large to scale here.</source>
        <translation>Los ejes atenuados son demasiado finos o demasiado grandes para escalarlos aquí.</translation>
    </message>
</context>
<context>
    <name>ScanForm</name>
    <message>
        <location filename="../../forms/ScanForm.ui" line="17"/>
        <source>Scaning LAN</source>
        <translation>Buscar en la red local</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="23"/>
        <source>Scaning...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="39"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="48"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="68"/>
        <source>Fast scanning</source>
        <translation>Búsqueda rápida</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="93"/>
        <source>Scan</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="100"/>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="107"/>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Ajuste de impresión</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="63"/>
        <source>Print parts one by one</source>
        <translation>Imprimir las piezas una a una</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="83"/>
        <source>Auto-level before printing</source>
        <translation>Nivelar antes de imprimir</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="119"/>
        <source>Filament type</source>
        <translation>Tipo de filamento</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="133"/>
        <source>Printing temp. (°C)</source>
        <translation>Temp. de impresión (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="153"/>
        <source>Table surface</source>
        <translation>Superficie de la cama</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="167"/>
        <location filename="../../forms/SettingsForm2.ui" line="867"/>
        <source>Layer thickness</source>
        <translation>Altura de capa</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="181"/>
        <source>Heatbed temp. (°C)</source>
        <translation>Temp. de la cama (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="221"/>
        <location filename="../../forms/SettingsForm2.ui" line="1160"/>
        <source>Infill</source>
        <translation>Relleno</translation>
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
        <translation>Balsa</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="513"/>
        <location filename="../../forms/SettingsForm2.ui" line="610"/>
        <location filename="../../forms/SettingsForm2.ui" line="761"/>
        <location filename="../../forms/SettingsForm2.ui" line="1083"/>
        <location filename="../../forms/SettingsForm2.ui" line="1288"/>
        <location filename="../../forms/SettingsForm2.ui" line="1402"/>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="547"/>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="560"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="593"/>
        <source>Angle : </source>
        <translation>Ángulo : </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="644"/>
        <source>Shutdown</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="667"/>
        <source>Shutdown after printing</source>
        <translation>Apagar tras imprimir</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="717"/>
        <location filename="../../forms/SettingsForm2.ui" line="1389"/>
        <source>Print cooling</source>
        <translation>Refrigeración</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="740"/>
        <location filename="../../forms/SettingsForm2.ui" line="1452"/>
        <source>Fan speed : </source>
        <translation>Ventilador: </translation>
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
        <translation>Ajuste de impresión avanzado</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="844"/>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="887"/>
        <source>Initial layer thickness</source>
        <translation>Altura de la capa inicial</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="907"/>
        <source>Shell thicness</source>
        <translation>Grosor de pared</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="927"/>
        <source>Nozzle size</source>
        <translation>Tamaño de boquilla</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="967"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="990"/>
        <source>Bottom layer speed (mm/s)</source>
        <translation>Capa inicial (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1000"/>
        <source>Travel speed (mm/s)</source>
        <translation>Desplazamiento (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1010"/>
        <source>Inner shell speed (mm/s)</source>
        <translation>Pared interior (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1020"/>
        <source>Top/Bottom layer speed (mm/s)</source>
        <translation>Superior/inferior (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1030"/>
        <source>Outer shell speed (mm/s)</source>
        <translation>Pared exterior (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1040"/>
        <source>Infill speed (mm/s)</source>
        <translation>Relleno (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1070"/>
        <source>Retractation</source>
        <translation>Retracción</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1113"/>
        <source>Speed(mm/s)</source>
        <translation>Velocidad(mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1123"/>
        <source>Distance (mm)</source>
        <translation>Distancia (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1183"/>
        <source>Hollow</source>
        <translation>Hueco</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1219"/>
        <source>Bottom/Top thickness (Nbr layer)</source>
        <translation>Inferior/superior (nº capas)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1248"/>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1275"/>
        <source>Adaptive Layers</source>
        <translation>Capas adaptativas</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1318"/>
        <source>Higher Resolution (mm)</source>
        <translation>Resolución alta (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1338"/>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1352"/>
        <source>Lower Resolution (mm)</source>
        <translation>Resolución baja (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1432"/>
        <source>Start cooling layer :</source>
        <translation>Refrigerar desde la capa :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1442"/>
        <source>Minimal layer time (sec) :</source>
        <translation>Tiempo mín. por capa (s) :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1477"/>
        <source>Lift Head</source>
        <translation>Levantar cabezal</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1531"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1538"/>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1558"/>
        <source>Save settings...</source>
        <translation>Guardar ajustes...</translation>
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
        <translation>Ajuste de impresión</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="73"/>
        <source>Print parts one by one</source>
        <translation>Imprimir las piezas una a una</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="93"/>
        <source>Auto-level before printing</source>
        <translation>Nivelar antes de imprimir</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="129"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1029"/>
        <source>Layer thickness</source>
        <translation>Altura de capa</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="143"/>
        <source>Table surface</source>
        <translation>Superficie de la cama</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="157"/>
        <source>Heatbed temp. (°C)</source>
        <translation>Temp. de la cama (°C)</translation>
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
        <translation>Filamento I</translation>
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
        <translation>Activar</translation>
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
        <translation>Tipo de filamento</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="250"/>
        <location filename="../../forms/SettingsFormDual.ui" line="264"/>
        <source>Printing temp. (°C)</source>
        <translation>Temp. de impresión (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="337"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1377"/>
        <source>Infill</source>
        <translation>Relleno</translation>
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
        <translation>Soporte</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="632"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="665"/>
        <source>Angle : </source>
        <translation>Ángulo : </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="716"/>
        <source>Shutdown</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="740"/>
        <source>Shutdown after printing</source>
        <translation>Apagar tras imprimir</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="774"/>
        <source>Raft</source>
        <translation>Balsa</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="848"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1801"/>
        <source>Print cooling</source>
        <translation>Refrigeración</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="872"/>
        <source>Fan speed L: </source>
        <translation>Ventilador I: </translation>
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
        <translation>Ventilador D: </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="971"/>
        <source>Advanced Print setting</source>
        <translation>Ajuste de impresión avanzado</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1005"/>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1049"/>
        <source>Initial layer thickness</source>
        <translation>Altura de la capa inicial</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1069"/>
        <source>Shell thicness</source>
        <translation>Grosor de pared</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1089"/>
        <source>Nozzle size</source>
        <translation>Tamaño de boquilla</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1129"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1186"/>
        <source>Travel speed (mm/s)</source>
        <translation>Desplazamiento (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1196"/>
        <source>Infill speed (mm/s)</source>
        <translation>Relleno (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1206"/>
        <source>Bottom layer speed (mm/s)</source>
        <translation>Capa inicial (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1216"/>
        <source>Top/Bottom layer speed (mm/s)</source>
        <translation>Superior/inferior (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1226"/>
        <source>Inner shell speed (mm/s)</source>
        <translation>Pared interior (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1236"/>
        <source>Outer shell speed (mm/s)</source>
        <translation>Pared exterior (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1266"/>
        <source>Retractation</source>
        <translation>Retracción</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1330"/>
        <source>Distance (mm)</source>
        <translation>Distancia (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1347"/>
        <source>Speed(mm/s)</source>
        <translation>Velocidad(mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1434"/>
        <source>Hollow</source>
        <translation>Hueco</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1470"/>
        <source>Bottom/Top thickness (Nbr layer)</source>
        <translation>Inferior/superior (nº capas)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1499"/>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1526"/>
        <source>Adaptive Layers</source>
        <translation>Capas adaptativas</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1570"/>
        <source>Higher Resolution (mm)</source>
        <translation>Resolución alta (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1590"/>
        <source>Lower Resolution (mm)</source>
        <translation>Resolución baja (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1610"/>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1644"/>
        <source>Prime Tower</source>
        <translation>Torre de purga</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1665"/>
        <source>Enable Ooze Shield</source>
        <translation>Activar escudo antigoteo</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1729"/>
        <source>Prime Tower Size</source>
        <translation>Tamaño de la torre de purga</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1743"/>
        <source>Prime Tower Min Volume</source>
        <translation>Volumen mín. de la torre</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1753"/>
        <source>X Position</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1767"/>
        <source>Y Position</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1865"/>
        <source>Fan speed  L: </source>
        <translation>Ventilador  I: </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1890"/>
        <source>Lift Head</source>
        <translation>Levantar cabezal</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1897"/>
        <source>Start cooling layer :</source>
        <translation>Refrigerar desde la capa :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1907"/>
        <source>Minimal layer time (sec) :</source>
        <translation>Tiempo mín. por capa (s) :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1964"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1971"/>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1991"/>
        <source>Save settings...</source>
        <translation>Guardar ajustes...</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="85"/>
        <location filename="../../src/model/StlLoader.h" line="42"/>
        <source>it is not an STL file</source>
        <translation>no es un archivo STL</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="254"/>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="257"/>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="260"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="264"/>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="267"/>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="43"/>
        <source>it holds no facets</source>
        <translation>no contiene ninguna faceta</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="44"/>
        <source>it is damaged at facet %1</source>
        <translation>está dañado en la faceta %1</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="45"/>
        <source>it has too many facets to load</source>
        <translation>tiene demasiadas facetas para cargarlo</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="293"/>
        <source>its size of %1 x %2 x %3 mm is beyond any printable size</source>
        <translation>su tamaño de %1 x %2 x %3 mm supera cualquier tamaño imprimible</translation>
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
        <translation>Soportar todos los voladizos</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="53"/>
        <source>Add Rod</source>
        <translation>Añadir varilla</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="66"/>
        <source>Remove All Support</source>
        <translation>Quitar todo el soporte</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="76"/>
        <source>Remove Rod</source>
        <translation>Quitar varilla</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="95"/>
        <source>- Sectional Shape </source>
        <translation>- Forma de sección </translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="105"/>
        <source>- Rod Diameter (mm)</source>
        <translation>- Diámetro de varilla (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="122"/>
        <source>- Distance between the rods (mm)</source>
        <translation>- Distancia entre varillas (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="139"/>
        <source>- Base Diameter (mm)</source>
        <translation>- Diámetro de la base (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="156"/>
        <source>- Base Height (mm)</source>
        <translation>- Altura de la base (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="173"/>
        <source>- Head Diameter (mm)</source>
        <translation>- Diámetro de la cabeza (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="190"/>
        <source>- Head Height (mm)</source>
        <translation>- Altura de la cabeza (mm)</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="14"/>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="15"/>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="16"/>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="17"/>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="18"/>
        <source>Disk quota exceeded</source>
        <translation>Se ha superado la cuota de disco</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="19"/>
        <source>File too large</source>
        <translation>El archivo es demasiado grande</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="20"/>
        <source>Read-only file system</source>
        <translation>El sistema de archivos es de solo lectura</translation>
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
        <translation>Apoyar plano</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="52"/>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="76"/>
        <source>Translation X (mm)</source>
        <translation>Desplazamiento X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="87"/>
        <source>Translation Y (mm)</source>
        <translation>Desplazamiento Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="98"/>
        <source>Translation Z (mm)</source>
        <translation>Desplazamiento Z (mm)</translation>
    </message>
</context>
<context>
    <name>UploadFailure</name>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="6"/>
        <source>The printer refused the connection: %1 was not sent.</source>
        <translation>La impresora rechazó la conexión: %1 no se envió.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="7"/>
        <source>The printer closed the connection: %1 was not sent.</source>
        <translation>La impresora cerró la conexión: %1 no se envió.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="8"/>
        <source>The printer&apos;s address was not found: %1 was not sent.</source>
        <translation>No se encontró la dirección de la impresora: %1 no se envió.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="9"/>
        <source>The connection to the printer failed (%1): %2 was not sent.</source>
        <translation>Falló la conexión con la impresora (%1): %2 no se envió.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="10"/>
        <source>The printer stopped taking data: %1 was not sent.</source>
        <translation>La impresora dejó de aceptar datos: %1 no se envió.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="11"/>
        <source>The printer did not answer in time: %1 was not sent.</source>
        <translation>La impresora no respondió a tiempo: %1 no se envió.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="12"/>
        <source>The printer answered out of protocol: %1 was not sent.</source>
        <translation>La impresora respondió fuera del protocolo: %1 no se envió.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="13"/>
        <source>The printer ended the upload early: %1 was not sent.</source>
        <translation>La impresora terminó la transferencia antes de tiempo: %1 no se envió.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="14"/>
        <source>The printer refused the file %1.</source>
        <translation>La impresora rechazó el archivo %1.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="15"/>
        <source>The printer refused the file %1: a line was rejected %2 times.</source>
        <translation>La impresora rechazó el archivo %1: una línea fue rechazada %2 veces.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="16"/>
        <source>The file could not be read: %1 was not sent.</source>
        <translation>No se pudo leer el archivo: %1 no se envió.</translation>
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
        <translation>Conexión</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="25"/>
        <source>Use static or private IP address</source>
        <translation>Usar una dirección IP estática o privada</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="35"/>
        <source>Scan...</source>
        <translation>Buscar...</translation>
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
        <translation>Conectar</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="60"/>
        <source>Serial port:</source>
        <translation>Puerto serie:</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="78"/>
        <source>UID:</source>
        <translation>UID:</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="89"/>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="103"/>
        <source>Use predefined port numbers</source>
        <translation>Usar los números de puerto predefinidos</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="110"/>
        <source>RPC</source>
        <translation>RPC</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="127"/>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="144"/>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="161"/>
        <source>File transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="247"/>
        <source>Exit</source>
        <translation>Cerrar</translation>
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
        <translation>Panel de la máquina &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="153"/>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="184"/>
        <source>PRE-HEAT</source>
        <translation>PRECALENTAR</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="202"/>
        <source>PARAMETER</source>
        <translation>PARÁMETRO</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="331"/>
        <source>WI-FI</source>
        <translation>WI-FI</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="390"/>
        <source>SD CARD</source>
        <translation>TARJETA SD</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="641"/>
        <source>TIME REMAINS</source>
        <translation>TIEMPO RESTANTE</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="681"/>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="949"/>
        <source>DEFAULT</source>
        <translation>PREDETERMINADO</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1001"/>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1139"/>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1160"/>
        <source>Right</source>
        <translation>Derecha</translation>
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
        <translation>ABRIR</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1437"/>
        <source>REMOVE</source>
        <translation>QUITAR</translation>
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
        <translation>Eliminar perfil</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="30"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="40"/>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="66"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="73"/>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>encryptDialog</name>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="17"/>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="25"/>
        <source>G-Code file name</source>
        <translation>Nombre del archivo G-code</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="39"/>
        <source>Output file name</source>
        <translation>Nombre del archivo de salida</translation>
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
        <translation>Nombre del archivo de clave pública</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="73"/>
        <source>Number of copies</source>
        <translation>Número de copias</translation>
    </message>
</context>
<context>
    <name>engineLogDialog</name>
    <message>
        <location filename="../../forms/engineLogDialog.ui" line="17"/>
        <source>Engine log...</source>
        <translation>Registro del motor...</translation>
    </message>
    <message>
        <location filename="../../forms/engineLogDialog.ui" line="23"/>
        <source>The slicing engine reported the following</source>
        <translation>El motor de laminado informó de lo siguiente</translation>
    </message>
    <message>
        <location filename="../../forms/engineLogDialog.ui" line="65"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>glWidgetContainer</name>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="148"/>
        <source>Isometric view</source>
        <translation>Vista isométrica</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="149"/>
        <source>Front view</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="150"/>
        <source>Right view</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="151"/>
        <source>Left view</source>
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="152"/>
        <source>Top view</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="153"/>
        <source>Bottom view</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="154"/>
        <source>Behind view</source>
        <translation>Vista trasera</translation>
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
        <translation>Voladizos</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="175"/>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="176"/>
        <source>X-Ray</source>
        <translation>Rayos X</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="177"/>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="186"/>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="187"/>
        <source>View mode</source>
        <translation>Modo de vista</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="199"/>
        <source>Translation</source>
        <translation>Mover</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="200"/>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="201"/>
        <source>rotation</source>
        <translation>rotación</translation>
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
        <translation>Multiplicar</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="206"/>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="207"/>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="208"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="208"/>
        <source>Delete selected model</source>
        <translation>Eliminar el modelo seleccionado</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="209"/>
        <source>Clear platform</source>
        <translation>Vaciar la placa</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="210"/>
        <source>Arrange models</source>
        <translation>Organizar modelos</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="210"/>
        <source>Arrange models on the table</source>
        <translation>Organizar los modelos en la placa</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="211"/>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="212"/>
        <source>Unmerge</source>
        <translation>Separar</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="214"/>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="229"/>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="232"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="230"/>
        <source>Start/End G-Code</source>
        <translation>G-code inicial/final</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="236"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="237"/>
        <source>Gcode</source>
        <translation>G-code</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="238"/>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="257"/>
        <source>Filament L</source>
        <translation>Filamento I</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="259"/>
        <source>Filament R</source>
        <translation>Filamento D</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerEdits.cpp" line="157"/>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerEdits.cpp" line="158"/>
        <source>This operation will remove the supports.
Do you want to continue?</source>
        <translation>Esta operación quitará los soportes.
¿Desea continuar?</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="210"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="252"/>
        <source>Rendering layers done.</source>
        <translation>Visualización de capas terminada.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="253"/>
        <source>Preparing layers for rendering done</source>
        <translation>Preparación de capas para la visualización terminada</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="236"/>
        <source>The layer view stopped: the layers could not be shown in time.</source>
        <translation>La vista de capas se detuvo: las capas no se pudieron mostrar a tiempo.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="119"/>
        <source>Warning!</source>
        <translation>¡Aviso!</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="145"/>
        <source>Impossible to print all parts one by one.
Would you like to software tried to arrange the parts automatically?
</source>
        <translation>No es posible imprimir todas las piezas una a una.
¿Desea que el programa intente organizar las piezas automáticamente?
</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="149"/>
        <source>Failed to arrange the parts for printing one by one. Some parts will be printed simultaneously.


</source>
        <translation>No se pudieron organizar las piezas para imprimirlas una a una. Algunas piezas se imprimirán a la vez.


</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="260"/>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="275"/>
        <source>Slicing...</source>
        <translation>Laminando...</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="274"/>
        <source>Slicing done.</source>
        <translation>Laminado terminado.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="86"/>
        <source>Preparing overhanging areas...</source>
        <translation>Preparando las zonas en voladizo...</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="110"/>
        <source>add support</source>
        <translation>añadir soporte</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="117"/>
        <source>Adding support...</source>
        <translation>Añadiendo soporte...</translation>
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
        <translation>Error desconocido</translation>
    </message>
    <message>
        <location filename="../../src/ftp/QFtp.cpp" line="283"/>
        <source>Line break or NUL in a command argument</source>
        <translation>Salto de línea o NUL en el argumento de una orden</translation>
    </message>
</context>
<context>
    <name>korvftp::QFtpDTP</name>
    <message>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="217"/>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="226"/>
        <source>Listing line too long</source>
        <translation>Línea del listado demasiado larga</translation>
    </message>
    <message>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="239"/>
        <source>Too many directory entries</source>
        <translation>Demasiadas entradas en la carpeta</translation>
    </message>
</context>
<context>
    <name>mesh</name>
    <message>
        <location filename="../../src/model/mesh.cpp" line="101"/>
        <source>Could not allocate memory for part.</source>
        <translation>No hay memoria suficiente para la pieza.</translation>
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
        <translation>Copias</translation>
    </message>
</context>
<context>
    <name>preferenceSettingsForm</name>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="7"/>
        <source>Preference</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="21"/>
        <source>GUI Settings</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="38"/>
        <source>Base settings</source>
        <translation>Ajustes básicos</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="53"/>
        <source>Use custom style</source>
        <translation>Usar estilo personalizado</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="62"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="72"/>
        <source>Use dot as the decimal mark</source>
        <translation>Usar el punto como separador decimal</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="81"/>
        <source>Use animation in the layer view mode</source>
        <translation>Usar animación en la vista de capas</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="90"/>
        <source>Debug mode</source>
        <translation>Modo de depuración</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="119"/>
        <source>Mouse control settings</source>
        <translation>Control con el ratón</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="136"/>
        <source>Mouse button</source>
        <translation>Botón del ratón</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="141"/>
        <source>Modifier key</source>
        <translation>Tecla modificadora</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="146"/>
        <source>Pan 3D view</source>
        <translation>Desplazar la vista 3D</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="159"/>
        <source>Rotate viewpoint</source>
        <translation>Girar el punto de vista</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="172"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="185"/>
        <source>Select part &amp; drag</source>
        <translation>Elegir pieza &amp; arrastrar</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="198"/>
        <source>Select part &amp; merge</source>
        <translation>Elegir pieza &amp; combinar</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="211"/>
        <source>Select multiple parts</source>
        <translation>Elegir varias piezas</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="224"/>
        <source>Rotate part</source>
        <translation>Girar pieza</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="237"/>
        <source>Scale part</source>
        <translation>Escalar pieza</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="262"/>
        <source>Draw the model box-shadow</source>
        <translation>Dibujar la sombra de la caja del modelo</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="275"/>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="291"/>
        <source>Model colour</source>
        <translation>Color del modelo</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="303"/>
        <source>Model colour 2</source>
        <translation>Color del modelo 2</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="315"/>
        <source>Model colour 3</source>
        <translation>Color del modelo 3</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="327"/>
        <source>Model colour 4</source>
        <translation>Color del modelo 4</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="339"/>
        <source>Support colour</source>
        <translation>Color del soporte</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="350"/>
        <source>Colour of the outline of the selected part.</source>
        <translation>Color del contorno de la pieza seleccionada.</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="381"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="847"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="986"/>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="395"/>
        <source>Machine Settings</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="412"/>
        <source>Machine settings</source>
        <translation>Ajustes de la máquina</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="428"/>
        <source>Extruder count</source>
        <translation>Número de extrusores</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="440"/>
        <source>Heated bed</source>
        <translation>Cama caliente</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="449"/>
        <source>E-Steps per 1mm filament</source>
        <translation>Pasos E por 1mm de filamento</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="461"/>
        <source>The size of the print area</source>
        <translation>Tamaño del área de impresión</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="466"/>
        <source>Width (mm)</source>
        <translation>Ancho (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="478"/>
        <source>Depth (mm)</source>
        <translation>Profundidad (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="490"/>
        <source>Height (mm)</source>
        <translation>Alto (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="503"/>
        <source>The minimum distance between the parts</source>
        <translation>Distancia mínima entre las piezas</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="508"/>
        <source>Along X axis (mm)</source>
        <translation>En el eje X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="517"/>
        <source>Along Y axis (mm)</source>
        <translation>En el eje Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="551"/>
        <source>Printer head size</source>
        <translation>Tamaño del cabezal</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="566"/>
        <source>Head size towards X min (mm)</source>
        <translation>Tamaño del cabezal hacia X mín (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="575"/>
        <source>Head size towards Y min (mm)</source>
        <translation>Tamaño del cabezal hacia Y mín (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="586"/>
        <source>Head size towards X max (mm)</source>
        <translation>Tamaño del cabezal hacia X máx (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="595"/>
        <source>Head size towards Y max (mm)</source>
        <translation>Tamaño del cabezal hacia Y máx (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="604"/>
        <source>Printer gantry height (mm)</source>
        <translation>Altura del pórtico (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="636"/>
        <source>Extruder 2</source>
        <translation>Extrusor 2</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="649"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="688"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="727"/>
        <source>Offset X</source>
        <translation>Desfase X</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="658"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="697"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="736"/>
        <source>Offset Y</source>
        <translation>Desfase Y</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="675"/>
        <source>Extruder 3</source>
        <translation>Extrusor 3</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="714"/>
        <source>Extruder 4</source>
        <translation>Extrusor 4</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="765"/>
        <source>Filament settings</source>
        <translation>Ajustes del filamento</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="781"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="790"/>
        <source>Density (kg/m3)</source>
        <translation>Densidad (kg/m3)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="803"/>
        <source>Cost (price/kg)</source>
        <translation>Coste (precio/kg)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="815"/>
        <source>Cost (price/m)</source>
        <translation>Coste (precio/m)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="861"/>
        <source>Communication Settings</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="878"/>
        <source>Serial settings</source>
        <translation>Ajustes serie</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="893"/>
        <source>Serial port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="902"/>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="931"/>
        <source>Wifi settings</source>
        <translation>Ajustes Wi-Fi</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="946"/>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="955"/>
        <source>Connection Timeout (sec)</source>
        <translation>Tiempo de espera de conexión (s)</translation>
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
        <translation>Básico; Control con el ratón; Vista</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="134"/>
        <source>Machine; Printer head size; Extruder offset; Filament</source>
        <translation>Máquina; Tamaño del cabezal; Desfase de extrusores; Filamento</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="135"/>
        <source>WIFI</source>
        <translation>WI-FI</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="184"/>
        <source>Mouse wheel</source>
        <translation>Rueda del ratón</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Left button</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Right button</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Middle button</source>
        <translation>Botón central</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="187"/>
        <source>System Language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="341"/>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="342"/>
        <source>The debugging mode will be activated after the restart. All debugging information will be saved to a file.</source>
        <translation>El modo de depuración se activará tras reiniciar. Toda la información de depuración se guardará en un archivo.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="344"/>
        <source>The debugging mode will be disabled after the restart.</source>
        <translation>El modo de depuración se desactivará tras reiniciar.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="421"/>
        <source>%1, %2: %3 instead of %4</source>
        <translation>%1, %2: %3 en lugar de %4</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="427"/>
        <source>To fit the print area of %1 x %2 x %3 mm:</source>
        <translation>Para caber en el área de impresión de %1 x %2 x %3 mm:</translation>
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
        <translation>No es un archivo de claves de impresora.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="163"/>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="178"/>
        <source>No random key could be made.</source>
        <translation>No se pudo generar una clave aleatoria.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="170"/>
        <source>A printer key cannot be used.</source>
        <translation>No se puede usar una clave de impresora.</translation>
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
        <translation>&amp;Cancelar</translation>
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
        <translation>Apoyar plano</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="61"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="75"/>
        <source>Rotate around X</source>
        <translation>Girar sobre X</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="98"/>
        <source>Rotate around Y</source>
        <translation>Girar sobre Y</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="121"/>
        <source>Rotate around Z</source>
        <translation>Girar sobre Z</translation>
    </message>
    <message>
        <location filename="../../src/popups/rotateModelForm.cpp" line="11"/>
        <source>Rotation</source>
        <translation>Girar</translation>
    </message>
</context>
<context>
    <name>scaleModelForm</name>
    <message>
        <location filename="../../src/popups/scaleModelForm.cpp" line="21"/>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
</context>
<context>
    <name>scene</name>
    <message>
        <location filename="../../src/model/scene.cpp" line="512"/>
        <source>(%1 parts)</source>
        <translation>(%1 piezas)</translation>
    </message>
    <message>
        <location filename="../../src/model/scene.cpp" line="515"/>
        <source>undefined</source>
        <translation>sin definir</translation>
    </message>
</context>
<context>
    <name>sendFileForm</name>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="7"/>
        <source>Send </source>
        <translation>Enviar </translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="9"/>
        <source>Sending the data...</source>
        <translation>Enviando los datos...</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>Delay the printing start</source>
        <translation>Retrasar el inicio de la impresión</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>for</source>
        <translation>durante</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>sendFileMainForm</name>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="17"/>
        <location filename="../../forms/sendFileMainForm.ui" line="95"/>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="23"/>
        <source>Browse file</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="32"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="45"/>
        <source>Current Parts</source>
        <translation>Piezas actuales</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="55"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="102"/>
        <source>Exit</source>
        <translation>Cerrar</translation>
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
        <translation>Mover</translation>
    </message>
</context>
</TS>
