<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CBuildLevelBar</name>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>STOP
HEATING</source>
        <translation>ARRÊTER
CHAUFFE</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>CHECKING...</source>
        <translation>VÉRIFICATION...</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>CHECK</source>
        <translation>VÉRIFIER</translation>
    </message>
</context>
<context>
    <name>CConnectionForm</name>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="22"/>
        <source>Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;.</source>
        <translation>Vérifiez votre pare-feu : ajoutez Korvalinder Zozevod aux « applications autorisées ».</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="51"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="81"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="236"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="59"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="149"/>
        <source>Internet connection</source>
        <translation>Connexion Internet</translation>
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
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="194"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="291"/>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="220"/>
        <source>Connecting to the machine...</source>
        <translation>Connexion à la machine...</translation>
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
        <translation>Connecter</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="265"/>
        <source>- Check if your machine is connected to the network (setting - connection-...)
- Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;</source>
        <translation>- Vérifiez que votre machine est connectée au réseau (réglage - connexion-...)
- Vérifiez votre pare-feu : ajoutez Korvalinder Zozevod aux « applications autorisées »</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="267"/>
        <source>- Check if SSH or(and) UPnP are enbaled on your machine (setting - connection-...)
- Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;</source>
        <translation>- Vérifiez que SSH et/ou UPnP sont activés sur votre machine (réglage - connexion-...)
- Vérifiez votre pare-feu : ajoutez Korvalinder Zozevod aux « applications autorisées »</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="270"/>
        <source>Password isn&apos;t correct:
- Check the password by default it is UID of the machine, you can find UID, on the label on the back of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>Le mot de passe est incorrect :
- Vérifiez le mot de passe : par défaut, c&apos;est l&apos;UID de la machine. L&apos;UID figure sur l&apos;étiquette au dos de la machine ; vous pouvez aussi le consulter sur la machine dans : Réglage-Paramètre</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="273"/>
        <source>UID or pwd aren&apos;t correct:
- Check the UID: You can find it, on the label on the back of the machine
- Password by default is UID of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>L&apos;UID ou le mot de passe est incorrect :
- Vérifiez l&apos;UID : il figure sur l&apos;étiquette au dos de la machine
- Par défaut, le mot de passe est l&apos;UID de la machine ; vous pouvez aussi le consulter sur la machine dans : Réglage-Paramètre</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="278"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="525"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="279"/>
        <source>Unable to connect to the machine.
%1</source>
        <translation>Impossible de se connecter à la machine.
%1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="350"/>
        <source>Connecting to the web server...</source>
        <translation>Connexion au serveur web...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="366"/>
        <source>Unable to retrieve parameters from the web server</source>
        <translation>Impossible de récupérer les paramètres du serveur web</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="441"/>
        <source>Connecting to the database...</source>
        <translation>Connexion à la base de données...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="469"/>
        <source>No database server</source>
        <translation>Aucun serveur de base de données</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="470"/>
        <source>Unable to connect to the database</source>
        <translation>Impossible de se connecter à la base de données</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="474"/>
        <source>Retrieve parameters from the database...</source>
        <translation>Récupération des paramètres de la base de données...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="481"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="494"/>
        <source>Unable to retrieve parameters from the database</source>
        <translation>Impossible de récupérer les paramètres de la base de données</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="517"/>
        <source>Unable to retrieve parameters from the database
UID or pwd aren&apos;t correct:
- Check the UID: You can find it, on the label on the back of the machine
- Password by default is UID of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>Impossible de récupérer les paramètres de la base de données
L&apos;UID ou le mot de passe est incorrect :
- Vérifiez l&apos;UID : il figure sur l&apos;étiquette au dos de la machine
- Par défaut, le mot de passe est l&apos;UID de la machine ; vous pouvez aussi le consulter sur la machine dans : Réglage-Paramètre</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="521"/>
        <source>Unable to retrieve parameters from the database (%1).</source>
        <translation>Impossible de récupérer les paramètres de la base de données (%1).</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="522"/>
        <source>Unable to connect to the database. (%1).
%2</source>
        <translation>Impossible de se connecter à la base de données. (%1).
%2</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="523"/>
        <source>Unable to retrieve parameters from db (unknown error)</source>
        <translation>Impossible de récupérer les paramètres de la base (erreur inconnue)</translation>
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
        <translation>Extrudeur</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="61"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="87"/>
        <source>Extruder right</source>
        <translation>Extrudeur droit</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="62"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="92"/>
        <source>Heatbed</source>
        <translation>Plateau chauffant</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="247"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="248"/>
        <source>Extruder left</source>
        <translation>Extrudeur gauche</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="278"/>
        <source>CONTROL</source>
        <translation>COMMANDE</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="283"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="341"/>
        <source>SETTINGS</source>
        <translation>PARAMÈTRES</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="301"/>
        <source>BLINCK LED</source>
        <translation>CLIGNOTER LED</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="307"/>
        <source>PRE-HEAT</source>
        <translation>PRÉCHAUFFE</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="312"/>
        <source>PARAMETERS</source>
        <translation>PARAMÈTRES</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="320"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="328"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="342"/>
        <source>SELECT FILE</source>
        <translation>CHOISIR FICHIER</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="338"/>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="277"/>
        <source>DASHBOARD</source>
        <translation>TABLEAU DE BORD</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="343"/>
        <source>JOG MODE</source>
        <translation>DÉPLACEMENT</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="137"/>
        <source>TIME REMAINS TO START PRINTING</source>
        <translation>TEMPS AVANT IMPRESSION</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="214"/>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="137"/>
        <source>TIME REMAINS</source>
        <translation>TEMPS RESTANT</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="86"/>
        <source>The printer&apos;s state could not be read.</source>
        <translation>L&apos;état de l&apos;imprimante n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="87"/>
        <source>The printer&apos;s state could not be read: %1</source>
        <translation>L&apos;état de l&apos;imprimante n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="322"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="328"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="334"/>
        <source>The machine is turned off.</source>
        <translation>La machine est éteinte.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="335"/>
        <source>Failed to turn off the machine!</source>
        <translation>Impossible d&apos;éteindre la machine !</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="341"/>
        <source>The machine is rebooted.
You will be able to reconnect after about 2-3 minutes.</source>
        <translation>La machine redémarre.
Vous pourrez vous reconnecter dans 2-3 minutes environ.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="342"/>
        <source>Failed to reboot the machine!</source>
        <translation>Impossible de redémarrer la machine !</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="348"/>
        <source>The main board of the machine is reset.
You will be able to reconnect after about 2-3 minutes.</source>
        <translation>La carte mère de la machine est réinitialisée.
Vous pourrez vous reconnecter dans 2-3 minutes environ.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="350"/>
        <source>Failed to reset the main board of the machine!</source>
        <translation>Impossible de réinitialiser la carte mère de la machine !</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="356"/>
        <source>The video camera has been successfully reset.</source>
        <translation>La caméra a été réinitialisée.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="356"/>
        <source>Failed to reset the video camera.</source>
        <translation>Impossible de réinitialiser la caméra.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="79"/>
        <source>Not carried out: %1</source>
        <translation>Non exécuté : %1</translation>
    </message>
</context>
<context>
    <name>CEncryptGcodeForm</name>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="58"/>
        <source>Encrypt &amp;&amp; &amp;Save</source>
        <translation>Chiffrer &amp;&amp; &amp;Enregistrer</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="107"/>
        <source>Save encrypted g-code file</source>
        <translation>Enregistrer le fichier G-code chiffré</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="107"/>
        <source>*.ecode</source>
        <translation>*.ecode</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="117"/>
        <source>Open key file</source>
        <translation>Ouvrir le fichier de clé</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="118"/>
        <source>*.pkey</source>
        <translation>*.pkey</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="143"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
        <translation>Qualité</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Retraction</source>
        <translation>Rétraction</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Skirt</source>
        <translation>Jupe</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Brim</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Raft</source>
        <translation>Radeau</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Infill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Support</source>
        <translation>Supports</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Fix Horrible</source>
        <translation>Réparation du maillage</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Black Magick</source>
        <translation>Modes spéciaux</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Coasting</source>
        <translation>Roue libre</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="302"/>
        <source>Adaptive Layers</source>
        <translation>Couches adaptatives</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="304"/>
        <source>Dual Extrusion</source>
        <translation>Double extrusion</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="330"/>
        <source>L</source>
        <translation>G</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="330"/>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="331"/>
        <source>Diameter %1 (mm)</source>
        <translation>Diamètre %1 (mm)</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="332"/>
        <source>Standbye Temperature %1 (°C)</source>
        <translation>Température de veille %1 (°C)</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="333"/>
        <source>Flow %1 (%)</source>
        <translation>Débit %1 (%)</translation>
    </message>
</context>
<context>
    <name>CFtpControl</name>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="150"/>
        <source>&lt;listing directory...&gt;</source>
        <translation>&lt;lecture du dossier...&gt;</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="178"/>
        <source>Unable to connect to the FTP server.</source>
        <translation>Impossible de se connecter au serveur FTP.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="197"/>
        <source>&lt;empty&gt;</source>
        <translation>&lt;vide&gt;</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="358"/>
        <source>The printer refused the password.</source>
        <translation>L&apos;imprimante a refusé le mot de passe.</translation>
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
        <translation>Préparation des couches pour l&apos;affichage...</translation>
    </message>
    <message>
        <location filename="../../src/view/CGCode.cpp" line="536"/>
        <source>Rendering layers...</source>
        <translation>Affichage des couches...</translation>
    </message>
</context>
<context>
    <name>CHttpsWebservice</name>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="68"/>
        <source>Refused address</source>
        <translation>Adresse refusée</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="122"/>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="140"/>
        <source>The reply is too large</source>
        <translation>La réponse est trop volumineuse</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="129"/>
        <source>Too many redirects</source>
        <translation>Trop de redirections</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="132"/>
        <source>Redirect to a non-HTTPS address refused</source>
        <translation>Redirection vers une adresse non HTTPS refusée</translation>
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
        <translation>Recherche... (%1)</translation>
    </message>
</context>
<context>
    <name>CLayerBase</name>
    <message>
        <location filename="../../src/view/CLayerBase.cpp" line="68"/>
        <source>Could not allocate memory to draw the parts in this mode.</source>
        <translation>Mémoire insuffisante pour dessiner les pièces dans ce mode.</translation>
    </message>
</context>
<context>
    <name>CMjpegWebForm</name>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="280"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="173"/>
        <source>The camera stream at %1 stopped.</source>
        <translation>Le flux de la caméra à l&apos;adresse %1 s&apos;est arrêté.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="272"/>
        <source>The camera at %1 could not be loaded.</source>
        <translation>La caméra à l&apos;adresse %1 n&apos;a pas pu être chargée.</translation>
    </message>
</context>
<context>
    <name>CMultiplyForm</name>
    <message>
        <location filename="../../src/popups/CMultiplyForm.cpp" line="8"/>
        <source>Multiply</source>
        <translation>Dupliquer</translation>
    </message>
</context>
<context>
    <name>CNetCommandSender</name>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="52"/>
        <source>Reconnecting</source>
        <translation>Reconnexion</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="56"/>
        <source>Waiting respose</source>
        <translation>En attente de réponse</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="60"/>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="65"/>
        <source>Message too long</source>
        <translation>Message trop long</translation>
    </message>
</context>
<context>
    <name>CNetSendFileForm</name>
    <message>
        <location filename="../../src/printer/CNetSendFileForm.cpp" line="18"/>
        <location filename="../../src/printer/CNetSendFileForm.cpp" line="30"/>
        <source>Invalid printer address: %1</source>
        <translation>Adresse d&apos;imprimante non valide : %1</translation>
    </message>
</context>
<context>
    <name>CPrintableObject</name>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="931"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="956"/>
        <location filename="../../src/model/CPrintableObject.cpp" line="969"/>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="972"/>
        <source>the value %1 of %2 of rod %3 is outside its limits</source>
        <translation>la valeur %1 de %2 de la tige %3 est hors de ses limites</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="803"/>
        <source>the value %1 of %2 of rod %3 lies more than %4 mm outside the object (%5 to %6 mm)</source>
        <translation>la valeur %1 de %2 de la tige %3 se trouve à plus de %4 mm hors de l&apos;objet (%5 à %6 mm)</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="978"/>
        <source>the value %1 of top z of rod %2 is lower than the first layer (%3 mm)</source>
        <translation>la valeur %1 de top z de la tige %2 est plus basse que la première couche (%3 mm)</translation>
    </message>
</context>
<context>
    <name>CPrinterController</name>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="59"/>
        <location filename="../../src/printer/CPrinterController.cpp" line="76"/>
        <location filename="../../src/printer/CPrinterController.cpp" line="155"/>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="83"/>
        <source>Disconnected: Failed to autodetect serial port</source>
        <translation>Déconnecté : port série non détecté automatiquement</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="90"/>
        <source>Connected to: %1</source>
        <translation>Connecté à : %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="103"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="109"/>
        <source>Disconnected: %1</source>
        <translation>Déconnecté : %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="155"/>
        <source>Connection lost: %1</source>
        <translation>Connexion perdue : %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="228"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="228"/>
        <source>The printer is not connected.</source>
        <translation>L&apos;imprimante n&apos;est pas connectée.</translation>
    </message>
</context>
<context>
    <name>CProjectContainer</name>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="45"/>
        <source>The file is empty: a project cannot hold it.</source>
        <translation>Le fichier est vide : un projet ne peut pas le contenir.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="47"/>
        <source>Its name is longer than %1 bytes.</source>
        <translation>Son nom dépasse %1 octets.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="49"/>
        <source>A project cannot hold a name with &quot;\&quot;.</source>
        <translation>Un projet ne peut pas contenir un nom avec « \ ».</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="141"/>
        <source>The file changed while it was read.</source>
        <translation>Le fichier a changé pendant sa lecture.</translation>
    </message>
</context>
<context>
    <name>CRoundButtons</name>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>build level</source>
        <translation>nivellement</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>filament</source>
        <translation>filament</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>dashboard</source>
        <translation>tableau de bord</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>setting</source>
        <translation>réglage</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>select file</source>
        <translation>choisir fichier</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>jog mode</source>
        <translation>déplacement</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>camera</source>
        <translation>caméra</translation>
    </message>
</context>
<context>
    <name>CRpcController</name>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="20"/>
        <source>no answer from the printer</source>
        <translation>pas de réponse de l&apos;imprimante</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="21"/>
        <source>the printer closed the connection</source>
        <translation>l&apos;imprimante a fermé la connexion</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="22"/>
        <source>the serial port is gone</source>
        <translation>le port série a disparu</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="25"/>
        <source>reason unknown</source>
        <translation>raison inconnue</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="97"/>
        <source>The printer is heating</source>
        <translation>L&apos;imprimante est en chauffe</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="149"/>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="201"/>
        <source>No answer from the printer</source>
        <translation>Pas de réponse de l&apos;imprimante</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="553"/>
        <source>Refused by the printer</source>
        <translation>Refusé par l&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>CScaningLanForm</name>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="58"/>
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="64"/>
        <source>Rescan</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="85"/>
        <source>Scaning...</source>
        <translation>Recherche...</translation>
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
        <translation>Envoyer le fichier &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="188"/>
        <source>Canceled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="193"/>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="245"/>
        <source>...closing...</source>
        <translation>...fermeture...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="163"/>
        <source>The printer is disconnected.</source>
        <translation>L&apos;imprimante est déconnectée.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="191"/>
        <source>Sent &lt;b&gt;%1&lt;/b&gt; file</source>
        <translation>Fichier &lt;b&gt;%1&lt;/b&gt; envoyé</translation>
    </message>
</context>
<context>
    <name>CSendFileMainForm</name>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="41"/>
        <source>Firmware File:</source>
        <translation>Fichier du micrologiciel :</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="45"/>
        <source>G-Code File:</source>
        <translation>Fichier G-code :</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="99"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="100"/>
        <source>The file %1 was not found: nothing was sent.</source>
        <translation>Le fichier %1 est introuvable : rien n&apos;a été envoyé.</translation>
    </message>
</context>
<context>
    <name>CSendThread</name>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="351"/>
        <source>The upload of %1 was cancelled.</source>
        <translation>Le transfert de %1 a été annulé.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="511"/>
        <source>Sending &lt;b&gt;%1&lt;/b&gt; file...</source>
        <translation>Envoi du fichier &lt;b&gt;%1&lt;/b&gt;...</translation>
    </message>
</context>
<context>
    <name>CSettingsDualForm</name>
    <message>
        <location filename="../../src/settingsforms/CSettingsDualForm.cpp" line="37"/>
        <source>Fan speed L: </source>
        <translation>Ventilateur G : </translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsDualForm.cpp" line="37"/>
        <source>Fan speed R: </source>
        <translation>Ventilateur D : </translation>
    </message>
</context>
<context>
    <name>CSettingsPopup</name>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="58"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="70"/>
        <source>Custom settings</source>
        <translation>Paramètres personnalisés</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="71"/>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="72"/>
        <source>Printing sheet</source>
        <translation>Feuille d&apos;impression</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="73"/>
        <source>Normal settings</source>
        <translation>Paramètres normaux</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="74"/>
        <source>Advanced settings</source>
        <translation>Paramètres avancés</translation>
    </message>
</context>
<context>
    <name>CSlicer</name>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="426"/>
        <source>Slicing failed: no model is on an extruder in use</source>
        <translation>Échec du découpage : aucun modèle n&apos;est sur un extrudeur utilisé</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="288"/>
        <location filename="../../src/slicing/CSlicer.cpp" line="329"/>
        <source>Slicing failed: the slicing engine could not be started</source>
        <translation>Échec du découpage : le moteur de découpage n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="312"/>
        <source>Printing time: %1	%2 
Filament Info: %3</source>
        <translation>Durée d&apos;impression : %1 	%2 
Filament : %3</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="348"/>
        <source>Slicing failed: the slicing engine ended with code %1</source>
        <translation>Échec du découpage : le moteur de découpage s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="244"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="264"/>
        <source>%1 (%2 x %3 x %4 mm)</source>
        <translation>%1 (%2 x %3 x %4 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="266"/>
        <source>%1 is too thin to print: it is lower than the first layer (%2 mm)</source>
        <translation>le modèle %1 est trop mince pour être imprimé : il est plus bas que la première couche (%2 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="272"/>
        <source>the slicing engine found nothing to print in %1</source>
        <translation>le moteur de découpage n&apos;a rien trouvé à imprimer dans le modèle %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="352"/>
        <source>Slicing failed: the slicing engine wrote no G-code</source>
        <translation>Échec du découpage : le moteur de découpage n&apos;a écrit aucun G-code</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="269"/>
        <source>Slicing failed: the slicing engine made no progress</source>
        <translation>Échec du découpage : le moteur de découpage n&apos;a fait aucun progrès</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="91"/>
        <source>The slicing engine did not answer at start-up: slicing may fail.</source>
        <translation>Le moteur de découpage n&apos;a pas répondu au démarrage : le découpage peut échouer.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="208"/>
        <source>Slicing failed: the slicing engine&apos;s machine definitions cannot be unpacked into any folder (%1)</source>
        <translation>Échec du découpage : les définitions de machine du moteur de découpage ne peuvent être décompressées dans aucun dossier (%1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="325"/>
        <source>Slicing failed: the slicing engine stopped unexpectedly: %1</source>
        <translation>Échec du découpage : le moteur de découpage s&apos;est arrêté de manière inattendue : %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="339"/>
        <location filename="../../src/slicing/CSlicer.cpp" line="343"/>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="273"/>
        <source>Slicing failed: %1</source>
        <translation>Échec du découpage : %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="361"/>
        <source>Done (100)</source>
        <translation>Terminé (100)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="364"/>
        <source>Done (Total time elapsed %1)</source>
        <translation>Terminé (durée totale %1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="374"/>
        <source>signal %1</source>
        <translation>signal %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="375"/>
        <source>signal SIG%1 (%2)</source>
        <translation>signal SIG%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="334"/>
        <source>the G-code is incomplete</source>
        <translation>le G-code est incomplet</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="420"/>
        <source>Slicing failed: %1 (%2 x %3 x %4 mm) does not fit the build volume (%5 x %6 x %7 mm)</source>
        <translation>Échec du découpage : %1 (%2 x %3 x %4 mm) ne tient pas dans le volume d&apos;impression (%5 x %6 x %7 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="426"/>
        <source>Slicing failed: %1 (%2 x %3 mm) with its platform adhesion, %4 mm around it, does not fit the plate (%5 x %6 mm)</source>
        <translation>Échec du découpage : %1 (%2 x %3 mm) avec son adhérence au plateau, %4 mm autour, ne tient pas sur le plateau (%5 x %6 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="468"/>
        <source>Slicing failed: the prime tower (Prime Tower Size %1 mm) with its platform adhesion, %2 mm around it, does not fit the plate (%3 x %4 mm)</source>
        <translation>Échec du découpage : la tour de purge (Taille de la tour de purge %1 mm) avec son adhérence au plateau, %2 mm autour, ne tient pas sur le plateau (%3 x %4 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="475"/>
        <source>Slicing failed: %1 stands on the prime tower (%2 mm square at X %3, Y %4 mm); move the model or the tower</source>
        <translation>Échec du découpage : %1 se trouve sur la tour de purge (carré de %2 mm à X %3, Y %4 mm) ; déplacez le modèle ou la tour</translation>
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
        <translation>Coût : %1 €</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="506"/>
        <source>Cost %1 €</source>
        <translation>Coût %1 €</translation>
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
        <translation>Chargement...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="209"/>
        <source>Starting slice...</source>
        <translation>Début du découpage...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="211"/>
        <source>Slicing model...</source>
        <translation>Découpage du modèle...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="213"/>
        <source>Starting layerparts...</source>
        <translation>Création des parties de couche...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="215"/>
        <source>Starting inset+skin...</source>
        <translation>Création des parois et surfaces...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="217"/>
        <source>Starting support...</source>
        <translation>Création des supports...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="219"/>
        <source>Starting export...</source>
        <translation>Début de l&apos;export...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="213"/>
        <source>Slicing failed: the slicing engine cannot print objects one by one with more than one extruder; print them all at once, or all with one extruder</source>
        <translation>Échec du découpage : le moteur de découpage ne peut pas imprimer les objets un à un avec plus d&apos;un extrudeur ; imprimez-les tous en même temps ou tous avec un seul extrudeur</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="344"/>
        <source>the slicing engine could not be started</source>
        <translation>le moteur de découpage n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="425"/>
        <source>Slicing failed: no model is on the plate (off the plate: %1)</source>
        <translation>Échec du découpage : aucun modèle n&apos;est sur le plateau (hors du plateau : %1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="443"/>
        <source>Slicing failed: rod %1 of %2 (at %3, %4 mm, %5 mm high) stands outside the build volume (%6 x %7 x %8 mm)</source>
        <translation>Échec du découpage : la tige %1 de %2 (à %3, %4 mm, haute de %5 mm) se trouve hors du volume d&apos;impression (%6 x %7 x %8 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="451"/>
        <source>Slicing failed: rod %1 of %2 (at %3, %4 mm, %5 mm high) stands too near the edge of the plate (%6 x %7 mm) for the platform adhesion, %8 mm around it</source>
        <translation>Échec du découpage : la tige %1 de %2 (à %3, %4 mm, haute de %5 mm) est trop près du bord du plateau (%6 x %7 mm) pour l&apos;adhérence au plateau, %8 mm autour</translation>
    </message>
</context>
<context>
    <name>CSpeedControl</name>
    <message>
        <location filename="../../src/dashboard/CSpeedControl.cpp" line="13"/>
        <source>SPEED
%1%</source>
        <translation>VITESSE
%1%</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CSpeedControl.cpp" line="14"/>
        <source>FAN
%1%</source>
        <translation>VENTIL.
%1%</translation>
    </message>
</context>
<context>
    <name>CSplitThread</name>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="62"/>
        <source>Splitting model into parts (step 1)</source>
        <translation>Division du modèle en pièces (étape 1)</translation>
    </message>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="80"/>
        <source>Splitting model into parts (step 2)</source>
        <translation>Division du modèle en pièces (étape 2)</translation>
    </message>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="132"/>
        <source>The split of the model into parts have been done
%1 parts have been found.</source>
        <translation>Le modèle a été divisé en pièces.
Pièces trouvées : %1.</translation>
    </message>
</context>
<context>
    <name>CStartEndGCodeForm</name>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="16"/>
        <source>Start/End G-Code</source>
        <translation>G-code de début/fin</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="70"/>
        <source>Start G-code</source>
        <translation>G-code de début</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="73"/>
        <source>End G-code</source>
        <translation>G-code de fin</translation>
    </message>
</context>
<context>
    <name>CSupportForm</name>
    <message>
        <location filename="../../src/popups/CSupportForm.cpp" line="13"/>
        <source>Support</source>
        <translation>Supports</translation>
    </message>
</context>
<context>
    <name>CTemperatureControl</name>
    <message>
        <location filename="../../src/dashboard/CTemperatureControl.cpp" line="14"/>
        <source>TEMPERATURE
%1 %2</source>
        <translation>TEMPÉRATURE
%1 %2</translation>
    </message>
</context>
<context>
    <name>CUsbCommandSender</name>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="134"/>
        <source>Waiting respose</source>
        <translation>En attente de réponse</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="161"/>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="170"/>
        <source>Wrong response</source>
        <translation>Réponse erronée</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="163"/>
        <source>Wrong command</source>
        <translation>Commande erronée</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="165"/>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="174"/>
        <source>Unable parse respond</source>
        <translation>Réponse illisible</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="138"/>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="159"/>
        <source>Reply longer than %1 bytes</source>
        <translation>Réponse de plus de %1 octets</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="144"/>
        <source>The printer is receiving a file</source>
        <translation>L&apos;imprimante reçoit un fichier</translation>
    </message>
</context>
<context>
    <name>CUsbSendThread</name>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="184"/>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="409"/>
        <source>Failed to connect.</source>
        <translation>Échec de la connexion.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="557"/>
        <source>Invalid file name: %1</source>
        <translation>Nom de fichier non valide : %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="539"/>
        <source>The port %1 is gone.</source>
        <translation>Le port %1 n&apos;est plus disponible.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="17"/>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="25"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="40"/>
        <source>A name cannot contain &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation>Un nom ne peut contenir ni « / », ni « \ », ni caractères de contrôle.</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="71"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="78"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ExpertConfig</name>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="23"/>
        <source>Expert config</source>
        <translation>Paramètres experts</translation>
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
        <translation>Filament G</translation>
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
        <translation>Filament D</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="138"/>
        <source>Diameter (mm)</source>
        <translation>Diamètre (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="159"/>
        <source>Standbye Temperature (°C)</source>
        <translation>Température de veille (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="180"/>
        <source>Flow (%)</source>
        <translation>Débit (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="202"/>
        <source>Nozzle Switch</source>
        <translation>Changement de buse</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="209"/>
        <source>Nozzle Switch Retraction Distance (mm)</source>
        <translation>Distance de rétraction au changement de buse (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="224"/>
        <source>Nozzle Switch Retraction Speed (mm/s)</source>
        <translation>Vitesse de rétraction au changement de buse (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="239"/>
        <source>Nozzle Switch Retract Speed (mm/s)</source>
        <translation>Vitesse de réamorçage au changement de buse (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="254"/>
        <source>Nozzle Switch Prime Tower Speed (mm/s)</source>
        <translation>Vitesse de la tour de purge au changement de buse (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="337"/>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="385"/>
        <source>Line Width (mm)</source>
        <translation>Largeur de ligne (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="406"/>
        <source>Initial Layer Horisontal Expansion</source>
        <translation>Expansion horizontale de la première couche</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="427"/>
        <source>Initial Layer Line Width (%) </source>
        <translation>Largeur de ligne de la première couche (%) </translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="516"/>
        <source>Retraction</source>
        <translation>Rétraction</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="564"/>
        <source>Minimum travel (mm)</source>
        <translation>Déplacement minimal (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="591"/>
        <source>Enable combing</source>
        <translation>Activer le combing</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="606"/>
        <source>Minimum extrusion before retracting (mm)</source>
        <translation>Extrusion minimale avant rétraction (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="627"/>
        <source>Z hop when retracting (mm)</source>
        <translation>Saut en Z lors de la rétraction (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="648"/>
        <source>Retract at Layer Change</source>
        <translation>Rétracter au changement de couche</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="737"/>
        <source>Skirt</source>
        <translation>Jupe</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="785"/>
        <source>Line count</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="800"/>
        <source>Start distance (mm)</source>
        <translation>Distance de départ (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="821"/>
        <source>Minimal length (mm)</source>
        <translation>Longueur minimale (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="910"/>
        <source>Brim</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="958"/>
        <source>Brim line amount</source>
        <translation>Nombre de lignes de bordure</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1041"/>
        <source>Raft</source>
        <translation>Radeau</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1089"/>
        <source>Extra margin (mm)</source>
        <translation>Marge supplémentaire (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1110"/>
        <source>Line spacing (mm)</source>
        <translation>Espacement des lignes (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1131"/>
        <source>Base thickness (mm)</source>
        <translation>Épaisseur de la base (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1152"/>
        <source>Base line width (mm)</source>
        <translation>Largeur de ligne de la base (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1173"/>
        <source>Interface thickness (mm)</source>
        <translation>Épaisseur de l&apos;interface (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1194"/>
        <source>Intrface line width (mm)</source>
        <translation>Largeur de ligne de l&apos;interface (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1215"/>
        <source>Airgap</source>
        <translation>Espace d&apos;air</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1236"/>
        <source>First layer airgap</source>
        <translation>Espace d&apos;air de la première couche</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1257"/>
        <source>Surface layers</source>
        <translation>Couches de surface</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1278"/>
        <source>Surface layer thickness (mm)</source>
        <translation>Épaisseur de la couche de surface (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1299"/>
        <source>Surface layer width  (mm)</source>
        <translation>Largeur de la couche de surface  (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1388"/>
        <source>Infill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1436"/>
        <source>Solid infill top</source>
        <translation>Remplissage plein dessus</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1457"/>
        <source>Solid infill bottom</source>
        <translation>Remplissage plein dessous</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1478"/>
        <source>Infill overlap (%)</source>
        <translation>Chevauchement du remplissage (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1561"/>
        <source>Support</source>
        <translation>Supports</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1609"/>
        <source>Structure type</source>
        <translation>Type de structure</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1624"/>
        <source>Overhang angle for support (deg)</source>
        <translation>Angle de surplomb pour les supports (°)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1651"/>
        <source>Fill amount (%)</source>
        <translation>Taux de remplissage (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1666"/>
        <source>Distance x/y (mm)</source>
        <translation>Distance x/y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1693"/>
        <source>Distance z (mm)</source>
        <translation>Distance z (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1780"/>
        <source>Fix horrible</source>
        <translation>Réparation du maillage</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1799"/>
        <source>Combine everything (Type-A)</source>
        <translation>Tout combiner (type A)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1813"/>
        <source>Combine everything (Type-B)</source>
        <translation>Tout combiner (type B)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1827"/>
        <source>Keep open faces</source>
        <translation>Garder les faces ouvertes</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1841"/>
        <source>Extensive stitching</source>
        <translation>Couture étendue</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1921"/>
        <source>Black Magick</source>
        <translation>Modes spéciaux</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1940"/>
        <source>Spiralize the outer contour</source>
        <translation>Spiraliser le contour extérieur</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1954"/>
        <source>Only follow mesh surface</source>
        <translation>Suivre uniquement la surface du maillage</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2034"/>
        <source>Coasting</source>
        <translation>Roue libre</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2056"/>
        <source>Coasting Enable</source>
        <translation>Activer la roue libre</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2070"/>
        <source>Coasting Volume (mm3) </source>
        <translation>Volume de roue libre (mm3) </translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2087"/>
        <source>Minimum Volume Before Coasting (mm3)</source>
        <translation>Volume minimal avant roue libre (mm3)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2098"/>
        <source>Coasting Speed (%)</source>
        <translation>Vitesse de roue libre (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2178"/>
        <source>Adaptive Layers</source>
        <translation>Couches adaptatives</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2200"/>
        <source>Use Adaptive Layers</source>
        <translation>Utiliser les couches adaptatives</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2214"/>
        <source>Adaptive Layers Higher Resolution (mm)</source>
        <translation>Couches adaptatives : résolution haute (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2228"/>
        <source>Adaptive Layers Lower Resolution (mm)</source>
        <translation>Couches adaptatives : résolution basse (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2242"/>
        <source>Adaptive Layers Threshold</source>
        <translation>Couches adaptatives : seuil</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2324"/>
        <source>Dual extrusion</source>
        <translation>Double extrusion</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2372"/>
        <source>Enable Prime Tower</source>
        <translation>Activer la tour de purge</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2393"/>
        <source>Prime Tower Size (mm)</source>
        <translation>Taille de la tour de purge (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2408"/>
        <source>Prime Tower Minimum Volume (mm3)</source>
        <translation>Volume minimal de la tour de purge (mm3)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2423"/>
        <source>Prime Tower X Position (mm)</source>
        <translation>Position X de la tour de purge (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2438"/>
        <source>Prime Tower Y Position (mm)</source>
        <translation>Position Y de la tour de purge (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2453"/>
        <source>Prime Tower Flow (%)</source>
        <translation>Débit de la tour de purge (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2468"/>
        <source>Prime Tower Line Width (mm)</source>
        <translation>Largeur de ligne de la tour de purge (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2496"/>
        <source>Enable Ooze Shield</source>
        <translation>Activer le bouclier anti-suintement</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <location filename="../../src/view/GLWidget.cpp" line="52"/>
        <source>OpenGL features missing</source>
        <translation>Fonctions OpenGL manquantes</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidget.cpp" line="53"/>
        <source>Failed to resolve OpenGL functions required to run this app.</source>
        <translation>Impossible de charger les fonctions OpenGL nécessaires à ce programme.</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetEdits.cpp" line="480"/>
        <source>Splitting the model into parts...</source>
        <translation>Division du modèle en pièces...</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetEdits.cpp" line="482"/>
        <source>Please Wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetFrame.cpp" line="574"/>
        <source>Loading toolpath for visualization...</source>
        <translation>Chargement de la trajectoire pour l&apos;affichage...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="151"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="153"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="176"/>
        <source>&lt;&lt; Dashboard machine</source>
        <translation>&lt;&lt; Tableau de bord machine</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="275"/>
        <source>Not on the plate, left out of the slice: %1</source>
        <translation>Hors du plateau, exclu du découpage : %1</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="289"/>
        <source>Filament not enabled, left out of the slice: %1</source>
        <translation>Filament non activé, exclu du découpage : %1</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="291"/>
        <source>CONTROL</source>
        <translation>COMMANDE</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="306"/>
        <source>CAMERA</source>
        <translation>CAMÉRA</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="51"/>
        <source>Failed to open %1
%2</source>
        <translation>Impossible d&apos;ouvrir %1
%2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="32"/>
        <source>Error writing to %1
%2</source>
        <translation>Erreur d&apos;écriture dans %1
%2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="57"/>
        <source>Error reading %1</source>
        <translation>Erreur de lecture de %1</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="20"/>
        <source>Korvalinder desktop</source>
        <translation>Korvalinder desktop</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="65"/>
        <source>Files</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="69"/>
        <source>Recent projects</source>
        <translation>Projets récents</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="74"/>
        <source>Recent models</source>
        <translation>Modèles récents</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="107"/>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="116"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="121"/>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="129"/>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="140"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="161"/>
        <source>Save G-Code...</source>
        <translation>Enregistrer le G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="166"/>
        <source>Show slice engine log...</source>
        <translation>Afficher le journal du moteur de découpage...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="171"/>
        <source>Import profile...</source>
        <translation>Importer un profil...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="176"/>
        <source>Load profile from G-Code...</source>
        <translation>Charger le profil depuis un G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="181"/>
        <source>Export profile...</source>
        <translation>Exporter le profil...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="186"/>
        <source>Reset profile to default</source>
        <translation>Rétablir le profil par défaut</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="191"/>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="196"/>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="201"/>
        <source>Save profile...</source>
        <translation>Enregistrer le profil...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="206"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="215"/>
        <source>Wifi...</source>
        <translation>Wi-Fi...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="220"/>
        <source>Cable...</source>
        <translation>Câble...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="225"/>
        <source>Open expert settings...</source>
        <translation>Ouvrir les paramètres experts...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="230"/>
        <source>Install default firmware</source>
        <translation>Installer le micrologiciel par défaut</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="235"/>
        <source>Install custom firmware</source>
        <translation>Installer un micrologiciel personnalisé</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="240"/>
        <source>Run first run wizard</source>
        <translation>Lancer l&apos;assistant de premier démarrage</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="245"/>
        <source>Online Documentation...</source>
        <translation>Documentation en ligne...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="250"/>
        <source>Report a porblem...</source>
        <translation>Signaler un problème...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="255"/>
        <source>Check for update...</source>
        <translation>Rechercher une mise à jour...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="260"/>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="263"/>
        <source>About Korvalinder Zozevod</source>
        <translation>À propos de Korvalinder Zozevod</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="268"/>
        <location filename="../../forms/MainWindow.ui" line="271"/>
        <source>Run Bed Leveling Wizard</source>
        <translation>Lancer l&apos;assistant de nivellement du plateau</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="280"/>
        <source>Send G-Code...</source>
        <translation>Envoyer le G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="289"/>
        <source>Load model file...</source>
        <translation>Charger un fichier modèle...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="292"/>
        <source>Load model file</source>
        <translation>Charger un fichier modèle</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="297"/>
        <source>Save model</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="300"/>
        <source>Save model file</source>
        <translation>Enregistrer le fichier modèle</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="305"/>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="308"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="317"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="320"/>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="325"/>
        <source>Delete profile...</source>
        <translation>Supprimer un profil...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="328"/>
        <source>Delete predefined settings</source>
        <translation>Supprimer des paramètres prédéfinis</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="337"/>
        <source>Video...</source>
        <translation>Vidéo...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="120"/>
        <source>Show video stream</source>
        <translation>Afficher le flux vidéo</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="346"/>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="351"/>
        <source>Open project...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="360"/>
        <source>Save project as...</source>
        <translation>Enregistrer le projet sous...</translation>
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
        <translation>Chiffrer le G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="399"/>
        <source>Encrypt model...</source>
        <translation>Chiffrer le modèle...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="117"/>
        <source>Connect a printer first: Connection &gt; Wifi or Cable.</source>
        <translation>Connectez d&apos;abord une imprimante : Connexion &gt; Wi-Fi ou Câble.</translation>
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
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="328"/>
        <source>This operation will clear the platform.
Do you want to continue?</source>
        <translation>Cette opération va vider le plateau.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="345"/>
        <source>Profile reset</source>
        <translation>Réinitialisation du profil</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="346"/>
        <source>This will reset all profile settings to defaults.
Unless you have saved your current profile, all settings will be lost!
Do you really want to reset?</source>
        <translation>Tous les paramètres du profil vont être remis à leurs valeurs par défaut.
Si vous n&apos;avez pas enregistré votre profil actuel, tous les paramètres seront perdus !
Voulez-vous vraiment réinitialiser ?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="387"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="388"/>
        <source>Korvalinder Zozevod Version %1 %2</source>
        <translation>Korvalinder Zozevod version %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="388"/>
        <source>(portable)</source>
        <translation>(portable)</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="31"/>
        <source>Save G-code file</source>
        <translation>Enregistrer le fichier G-code</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="40"/>
        <source>Saving G-Code...</source>
        <translation>Enregistrement du G-code...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="59"/>
        <source>Prepareing G-Code for sending...</source>
        <translation>Préparation du G-code pour l&apos;envoi...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="77"/>
        <source>G-Code was prepared.</source>
        <translation>Le G-code est prêt.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="77"/>
        <source>Failed to prepare G-Code for sending.</source>
        <translation>Impossible de préparer le G-code pour l&apos;envoi.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="82"/>
        <source>G-Code was saved.</source>
        <translation>Le G-code a été enregistré.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="82"/>
        <source>Failed to save G-Code.</source>
        <translation>Impossible d&apos;enregistrer le G-code.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="110"/>
        <source>Saving encoded G-Code...</source>
        <translation>Enregistrement du G-code chiffré...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="120"/>
        <source>G-Code was encrypted and saved.</source>
        <translation>Le G-code a été chiffré et enregistré.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="120"/>
        <source>Failed to encrypt G-Code.</source>
        <translation>Impossible de chiffrer le G-code.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="29"/>
        <source>Open a file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="88"/>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="296"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="89"/>
        <source>The stl file is encrypted,
please enter the password:</source>
        <translation>Le fichier STL est chiffré,
veuillez saisir le mot de passe :</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="108"/>
        <source>Unable open STL file.</source>
        <translation>Impossible d&apos;ouvrir le fichier STL.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="61"/>
        <source>Loading model...</source>
        <translation>Chargement du modèle...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="155"/>
        <source>Failed to load model %1: %2.</source>
        <translation>Impossible de charger le modèle %1 : %2.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="189"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="511"/>
        <source>Model was loaded.</source>
        <translation>Le modèle a été chargé.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="252"/>
        <source>Save a file</source>
        <translation>Enregistrer un fichier</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="292"/>
        <source>Save encrypted model file</source>
        <translation>Enregistrer le fichier de modèle chiffré</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="237"/>
        <source>Model: %1 saved</source>
        <translation>Modèle : %1 enregistré</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="238"/>
        <source>Model was saved.</source>
        <translation>Le modèle a été enregistré.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="243"/>
        <source>Failed to save model.</source>
        <translation>Impossible d&apos;enregistrer le modèle.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="296"/>
        <source>Enter the password:</source>
        <translation>Saisissez le mot de passe :</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="301"/>
        <source>The password must have at least 6 characters.</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="56"/>
        <source>Import profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="65"/>
        <source>Unable to import the profile file.</source>
        <translation>Impossible d&apos;importer le fichier de profil.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="40"/>
        <source>The value %1 of %2 is outside its limits.</source>
        <translation>La valeur %1 de %2 est hors de ses limites.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="43"/>
        <source>%1 (extruder %2)</source>
        <translation>%1 (extrudeur %2)</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="45"/>
        <source>The value %1 of %2 cannot be read.</source>
        <translation>La valeur %1 de %2 est illisible.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="66"/>
        <source>The settings in use at the last quit cannot be read: the settings &quot;%1&quot; are used.</source>
        <translation>Les paramètres utilisés à la dernière fermeture sont illisibles : les paramètres « %1 » sont utilisés.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="71"/>
        <source>Some settings in use at the last quit could not be taken and have the values of &quot;%1&quot; instead:</source>
        <translation>Certains paramètres utilisés à la dernière fermeture n&apos;ont pas pu être repris et prennent à la place les valeurs de « %1 » :</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="77"/>
        <source>The file as it was is kept as %1.</source>
        <translation>Le fichier tel qu&apos;il était est conservé sous %1.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="48"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="71"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="522"/>
        <source>Profile: %1 loaded</source>
        <translation>Profil : %1 chargé</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="72"/>
        <source>Profile was loaded.</source>
        <translation>Le profil a été chargé.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="82"/>
        <source>Export current profile</source>
        <translation>Exporter le profil actuel</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="89"/>
        <source>Unable to export the profile file.</source>
        <translation>Impossible d&apos;exporter le fichier de profil.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="94"/>
        <source>Profile: %1 saved</source>
        <translation>Profil : %1 enregistré</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="95"/>
        <source>Profile was saved.</source>
        <translation>Le profil a été enregistré.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="130"/>
        <source>The language change will take effect after a restart of Korvalinder desktop.</source>
        <translation>Le changement de langue prendra effet au prochain démarrage de Korvalinder desktop.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="134"/>
        <source>The decimal mark change will take effect after a restart of Korvalinder desktop.</source>
        <translation>Le changement de séparateur décimal prendra effet au prochain démarrage de Korvalinder desktop.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="127"/>
        <source>Save korvalinder project file</source>
        <translation>Enregistrer le fichier de projet korvalinder</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="227"/>
        <source>Unable save korvalinder project file.</source>
        <translation>Impossible d&apos;enregistrer le fichier de projet korvalinder.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="248"/>
        <source>Project: %1 saved.</source>
        <translation>Projet : %1 enregistré.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="249"/>
        <source>Project was saved.</source>
        <translation>Le projet a été enregistré.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="312"/>
        <source>The window closes when the running job has ended.</source>
        <translation>La fenêtre se fermera à la fin de la tâche en cours.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="321"/>
        <source>The platform holds changes that are not saved in a project.
Do you want to save them before quitting?</source>
        <translation>Le plateau contient des modifications qui ne sont enregistrées dans aucun projet.
Voulez-vous les enregistrer avant de quitter ?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="359"/>
        <source>Open korvalinder project file</source>
        <translation>Ouvrir un fichier de projet korvalinder</translation>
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
        <translation>Décompression du fichier de projet...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="425"/>
        <source>Loading korvalinder project file...</source>
        <translation>Chargement du fichier de projet korvalinder...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="510"/>
        <source>Model: %1 loaded</source>
        <translation>Modèle : %1 chargé</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="572"/>
        <source>Project: %1 loaded.</source>
        <translation>Projet : %1 chargé.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="574"/>
        <source>Project was loaded.</source>
        <translation>Le projet a été chargé.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="614"/>
        <source>Failed to load project.</source>
        <translation>Impossible de charger le projet.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="379"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="616"/>
        <source>Unable open korvalinder project file.</source>
        <translation>Impossible d&apos;ouvrir le fichier de projet korvalinder.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowStartup.cpp" line="62"/>
        <source>Wait until the current job has ended.</source>
        <translation>Attendez la fin de l&apos;opération en cours.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="127"/>
        <source>Some settings could not be saved.</source>
        <translation>Certains réglages n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="357"/>
        <source>Unable to save the current settings as &quot;%1&quot;.</source>
        <translation>Impossible d&apos;enregistrer les réglages actuels sous « %1 ».</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="364"/>
        <source>The data folder %1 cannot be made or written (%2): settings will not be kept.</source>
        <translation>Le dossier de données %1 ne peut être ni créé ni écrit (%2) : les réglages ne seront pas conservés.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="229"/>
        <source>Use &quot;Save project as...&quot; to save the project in another folder.</source>
        <translation>Utilisez « Enregistrer le projet sous... » pour enregistrer le projet dans un autre dossier.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="126"/>
        <source>Unable to save the preferences.</source>
        <translation>Impossible d&apos;enregistrer les préférences.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowPrinterCommands.cpp" line="56"/>
        <location filename="../../src/mainwindow/MainWindowPrinterCommands.cpp" line="134"/>
        <source>Unable to save the connection settings.</source>
        <translation>Impossible d&apos;enregistrer les paramètres de connexion.</translation>
    </message>
</context>
<context>
    <name>MeshLoader</name>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="49"/>
        <source>Mesh files (</source>
        <translation>Fichiers de maillage (</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="57"/>
        <source>%1 Files (*.%2 *.%3)</source>
        <translation>Fichiers %1 (*.%2 *.%3)</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="65"/>
        <source>%1 Files (*.%2)</source>
        <translation>Fichiers %1 (*.%2)</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="123"/>
        <source>The supports in %1 were not loaded: %2.</source>
        <translation>Les supports de %1 n&apos;ont pas été chargés : %2.</translation>
    </message>
</context>
<context>
    <name>PrinterKeyFile</name>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="29"/>
        <source>The key file %1 does not exist.</source>
        <translation>Le fichier de clés %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="31"/>
        <source>The key file %1 is too large (%2 bytes) to be a printer key file.</source>
        <translation>Le fichier de clés %1 est trop volumineux (%2 octets) pour être un fichier de clés d&apos;imprimante.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="36"/>
        <source>The key file %1 cannot be read.</source>
        <translation>Le fichier de clés %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="39"/>
        <source>The key file %1 holds a private key; a printer key file holds public keys only.</source>
        <translation>Le fichier de clés %1 contient une clé privée ; un fichier de clés d&apos;imprimante ne contient que des clés publiques.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="42"/>
        <source>The key file %1 holds a plain PEM key, not a printer key file.</source>
        <translation>Le fichier de clés %1 contient une simple clé PEM, pas un fichier de clés d&apos;imprimante.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="47"/>
        <source>The key file %1 does not begin with the printer key header.</source>
        <translation>Le fichier de clés %1 ne commence pas par l&apos;en-tête des clés d&apos;imprimante.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="52"/>
        <source>The key file %1 has no key count line.</source>
        <translation>Le fichier de clés %1 n&apos;a pas de ligne indiquant le nombre de clés.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="55"/>
        <source>Key %1 of the key file %2 is not an RSA public key.</source>
        <translation>La clé %1 du fichier de clés %2 n&apos;est pas une clé publique RSA.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="61"/>
        <source>A printer key file is text: a first line with &quot;%1&quot; in hexadecimal digits, a line &quot;id:count&quot;, then count lines that each hold an RSA public key in PEM form written in hexadecimal digits.</source>
        <translation>Un fichier de clés d&apos;imprimante est du texte : une première ligne avec « %1 » en chiffres hexadécimaux, une ligne « id:count », puis count lignes contenant chacune une clé publique RSA au format PEM écrite en chiffres hexadécimaux.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="122"/>
        <source>Failed: there are no LAN or WLAN connections.</source>
        <translation>Échec : aucune connexion LAN ou WLAN.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="132"/>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="155"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="148"/>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="281"/>
        <source>Wait for acceptance...</source>
        <translation>En attente d&apos;acceptation...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="345"/>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="569"/>
        <source>Sending data... </source>
        <translation>Envoi des données... </translation>
    </message>
    <message>
        <location filename="../../src/profiles/defaultProfileLoader.cpp" line="191"/>
        <source>Qualité Fine
Qualité Normale
Qualité Grossière</source>
        <translation>Qualité fine
Qualité normale
Qualité grossière</translation>
    </message>
    <message>
        <location filename="../../src/profiles/defaultProfileLoader.cpp" line="194"/>
        <source>Default Settings (%1)</source>
        <translation>Paramètres par défaut (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="65"/>
        <source>PLA,215,60,25,0,1240; PLA - HR,240,60,25,0,1240; PETG,0,0,25,0,1270; PP,215,60,40,0,900; ABS,240,110,25,0,1040; PC,260,110,40,0,1300; PA-CF,260,60,40,0,1190; PVA,215,60,40,0,1190; Hips,0,0,35,0,1030</source>
        <translation>PLA,215,60,25,0,1240; PLA - HR,240,60,25,0,1240; PETG,0,0,25,0,1270; PP,215,60,40,0,900; ABS,240,110,25,0,1040; PC,260,110,40,0,1300; PA-CF,260,60,40,0,1190; PVA,215,60,40,0,1190; Hips,0,0,35,0,1030</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="72"/>
        <source>None; Everywhere; Touching buildplate</source>
        <translation>Aucun; Partout; En contact avec le plateau</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="74"/>
        <source>None; Brim; Raft</source>
        <translation>Aucune; Bordure; Radeau</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="75"/>
        <source>skirt; brim; raft</source>
        <translation>skirt; brim; raft</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="76"/>
        <source>triangle; square; hexagon; circle</source>
        <translation>triangle; carré; hexagone; cercle</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="77"/>
        <source>Off; All; No Skin</source>
        <translation>Désactivé; Partout; Pas dans les surfaces</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="78"/>
        <source>off; all; noskin</source>
        <translation>off; all; noskin</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="79"/>
        <source>Grid; Lines; Triangles; Concentric; Concentric 3D; Zig Zag; Cross</source>
        <translation>Grille; Lignes; Triangles; Concentrique; Concentrique 3D; Zigzag; Croix</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="81"/>
        <source>Grid; Lines; Triangles; Tri-Hexagon; Cubic; Cubic Subdivision; Octet; Quarter Cubic; Concentric; Concentric 3D; Zig Zag; Cross; Cross 3D</source>
        <translation>Grille; Lignes; Triangles; Trihexagonal; Cubique; Subdivision cubique; Octaédrique; Quart cubique; Concentrique; Concentrique 3D; Zigzag; Croix; Croix 3D</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="29"/>
        <source>Change settings</source>
        <translation>Modifier les paramètres</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="86"/>
        <source>Change expert settings</source>
        <translation>Modifier les paramètres experts</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="122"/>
        <source>Set sectional shape (%1)</source>
        <translation>Définir la forme de section (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="123"/>
        <source>Set base diameter (%1)</source>
        <translation>Définir le diamètre de la base (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="124"/>
        <source>Set base height (%1)</source>
        <translation>Définir la hauteur de la base (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="125"/>
        <source>Set head diameter (%1)</source>
        <translation>Définir le diamètre de la tête (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="126"/>
        <source>Set head height (%1)</source>
        <translation>Définir la hauteur de la tête (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="127"/>
        <source>Set rod diameter (%1)</source>
        <translation>Définir le diamètre des tiges (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="128"/>
        <source>Set distance between rod (%1)</source>
        <translation>Définir l&apos;écart entre les tiges (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="177"/>
        <source>Change preference settings</source>
        <translation>Modifier les préférences</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="206"/>
        <source>Delete predefined settings (%1)</source>
        <translation>Supprimer les paramètres prédéfinis (%1)</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="27"/>
        <source>merge parts</source>
        <translation>fusionner les pièces</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="108"/>
        <source>unmerge part</source>
        <translation>séparer la pièce</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="163"/>
        <source>split %1</source>
        <translation>scinder %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="152"/>
        <source>rotation of %1</source>
        <translation>rotation de %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="156"/>
        <source>scaling factor</source>
        <translation>facteur d&apos;échelle</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="149"/>
        <source>move of %1 to %2, %3</source>
        <translation>déplacement de %1 vers %2, %3</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="153"/>
        <source>rotation of %1 by %2 degrees around %3</source>
        <translation>rotation de %1 de %2 degrés autour de %3</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="157"/>
        <source>scaling of %1 by %2 along %3</source>
        <translation>mise à l&apos;échelle de %1 d&apos;un facteur %2 selon %3</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="159"/>
        <source>reset position</source>
        <translation>réinitialiser la position</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="160"/>
        <source>reset rotation</source>
        <translation>réinitialiser la rotation</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="161"/>
        <source>reset scaling factor</source>
        <translation>réinitialiser l&apos;échelle</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="162"/>
        <source>lay flat</source>
        <translation>poser à plat</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="163"/>
        <source>scale to max</source>
        <translation>agrandir au maximum</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="260"/>
        <source>load file %1</source>
        <translation>charger le fichier %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="262"/>
        <source>multiply %1</source>
        <translation>dupliquer %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="320"/>
        <source>delete %1</source>
        <translation>supprimer %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="322"/>
        <source>clear platform</source>
        <translation>vider le plateau</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="124"/>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="131"/>
        <source>add support</source>
        <translation>ajouter des supports</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="156"/>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="163"/>
        <source>remove support</source>
        <translation>retirer les supports</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="11"/>
        <source>There is no room for %1 beside the models on the plate: it stands beside the plate and is left out of the slice.</source>
        <translation>Il n&apos;y a pas de place pour %1 à côté des modèles sur le plateau : il est placé à côté du plateau et exclu du découpage.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="20"/>
        <source>There is no room for one of the %1 parts of %2 beside the models on the plate: it stands beside the plate and is left out of the slice.</source>
        <translation>Il n&apos;y a pas de place pour une des %1 pièces de %2 à côté des modèles sur le plateau : elle est placée à côté du plateau et exclue du découpage.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="22"/>
        <source>There is no room for %n of the %1 parts of %2 beside the models on the plate: they stand beside the plate and are left out of the slice.</source>
        <translation>
            <numerusform>Il n&apos;y a pas de place pour %n des %1 pièces de %2 à côté des modèles sur le plateau : elle est placée à côté du plateau et exclue du découpage.</numerusform>
            <numerusform>Il n&apos;y a pas de place pour %n des %1 pièces de %2 à côté des modèles sur le plateau : elles sont placées à côté du plateau et exclues du découpage.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="32"/>
        <source>There is no room for the copy of %1 beside the models on the plate: it is not made.</source>
        <translation>Il n&apos;y a pas de place pour la copie de %1 à côté des modèles sur le plateau : elle n&apos;est pas créée.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="34"/>
        <source>There is no room for the %n copies of %1 beside the models on the plate: none of them is made.</source>
        <translation>
            <numerusform>Il n&apos;y a pas de place pour la %n copie de %1 à côté des modèles sur le plateau : elle n&apos;est pas créée.</numerusform>
            <numerusform>Il n&apos;y a pas de place pour les %n copies de %1 à côté des modèles sur le plateau : aucune n&apos;est créée.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="38"/>
        <source>There is room for %1 of the %2 copies of %3 beside the models on the plate: the other one is not made.</source>
        <translation>Il y a de la place pour %1 des %2 copies de %3 à côté des modèles sur le plateau : l&apos;autre n&apos;est pas créée.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="43"/>
        <source>There is room for %1 of the %2 copies of %3 beside the models on the plate: the other %n are not made.</source>
        <translation>
            <numerusform>Il y a de la place pour %1 des %2 copies de %3 à côté des modèles sur le plateau : %n copie n&apos;est pas créée.</numerusform>
            <numerusform>Il y a de la place pour %1 des %2 copies de %3 à côté des modèles sur le plateau : les %n autres ne sont pas créées.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="57"/>
        <source>Printed one by one, the models keep the print head&apos;s clearance from each other: %1 mm along X and %2 mm along Y.</source>
        <translation>En impression des pièces une à une, les modèles gardent entre eux l&apos;écart de la tête d&apos;impression : %1 mm en X et %2 mm en Y.</translation>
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
        <translation>Au MAX</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="58"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="75"/>
        <source>Scale X</source>
        <translation>Échelle X</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="92"/>
        <source>Scale Y</source>
        <translation>Échelle Y</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="109"/>
        <source>Scale Z</source>
        <translation>Échelle Z</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="133"/>
        <source>Scale X (mm)</source>
        <translation>Taille X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="150"/>
        <source>Scale Y (mm)</source>
        <translation>Taille Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="167"/>
        <source>Scale Z (mm)</source>
        <translation>Taille Z (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="191"/>
        <source>Uniform scale</source>
        <translation>Échelle uniforme</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="214"/>
        <source>Greyed axes are too thin or too large to scale here.</source>
        <translation>Les axes grisés sont trop fins ou trop grands pour être mis à l&apos;échelle ici.</translation>
    </message>
</context>
<context>
    <name>ScanForm</name>
    <message>
        <location filename="../../forms/ScanForm.ui" line="17"/>
        <source>Scaning LAN</source>
        <translation>Recherche sur le réseau local</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="23"/>
        <source>Scaning...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="39"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="48"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="68"/>
        <source>Fast scanning</source>
        <translation>Recherche rapide</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="93"/>
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="100"/>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="107"/>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Réglage d&apos;impression</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="63"/>
        <source>Print parts one by one</source>
        <translation>Imprimer les pièces une à une</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="83"/>
        <source>Auto-level before printing</source>
        <translation>Nivellement avant l&apos;impression</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="119"/>
        <source>Filament type</source>
        <translation>Type de filament</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="133"/>
        <source>Printing temp. (°C)</source>
        <translation>Temp. d&apos;impression (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="153"/>
        <source>Table surface</source>
        <translation>Surface du plateau</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="167"/>
        <location filename="../../forms/SettingsForm2.ui" line="867"/>
        <source>Layer thickness</source>
        <translation>Épaisseur de couche</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="181"/>
        <source>Heatbed temp. (°C)</source>
        <translation>Temp. du plateau (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="221"/>
        <location filename="../../forms/SettingsForm2.ui" line="1160"/>
        <source>Infill</source>
        <translation>Remplissage</translation>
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
        <translation>Radeau</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="513"/>
        <location filename="../../forms/SettingsForm2.ui" line="610"/>
        <location filename="../../forms/SettingsForm2.ui" line="761"/>
        <location filename="../../forms/SettingsForm2.ui" line="1083"/>
        <location filename="../../forms/SettingsForm2.ui" line="1288"/>
        <location filename="../../forms/SettingsForm2.ui" line="1402"/>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="547"/>
        <source>Support</source>
        <translation>Supports</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="560"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="593"/>
        <source>Angle : </source>
        <translation>Angle : </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="644"/>
        <source>Shutdown</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="667"/>
        <source>Shutdown after printing</source>
        <translation>Arrêter après l&apos;impression</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="717"/>
        <location filename="../../forms/SettingsForm2.ui" line="1389"/>
        <source>Print cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="740"/>
        <location filename="../../forms/SettingsForm2.ui" line="1452"/>
        <source>Fan speed : </source>
        <translation>Ventilateur : </translation>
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
        <translation>Réglage d&apos;impression avancé</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="844"/>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="887"/>
        <source>Initial layer thickness</source>
        <translation>Épaisseur de la première couche</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="907"/>
        <source>Shell thicness</source>
        <translation>Épaisseur de paroi</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="927"/>
        <source>Nozzle size</source>
        <translation>Taille de la buse</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="967"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="990"/>
        <source>Bottom layer speed (mm/s)</source>
        <translation>Première couche (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1000"/>
        <source>Travel speed (mm/s)</source>
        <translation>Déplacement (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1010"/>
        <source>Inner shell speed (mm/s)</source>
        <translation>Paroi interne (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1020"/>
        <source>Top/Bottom layer speed (mm/s)</source>
        <translation>Dessus/dessous (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1030"/>
        <source>Outer shell speed (mm/s)</source>
        <translation>Paroi externe (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1040"/>
        <source>Infill speed (mm/s)</source>
        <translation>Remplissage (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1070"/>
        <source>Retractation</source>
        <translation>Rétraction</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1113"/>
        <source>Speed(mm/s)</source>
        <translation>Vitesse(mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1123"/>
        <source>Distance (mm)</source>
        <translation>Distance (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1183"/>
        <source>Hollow</source>
        <translation>Creux</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1219"/>
        <source>Bottom/Top thickness (Nbr layer)</source>
        <translation>Dessous/dessus (nbre couches)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1248"/>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1275"/>
        <source>Adaptive Layers</source>
        <translation>Couches adaptatives</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1318"/>
        <source>Higher Resolution (mm)</source>
        <translation>Résolution haute (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1338"/>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1352"/>
        <source>Lower Resolution (mm)</source>
        <translation>Résolution basse (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1432"/>
        <source>Start cooling layer :</source>
        <translation>Refroidir dès la couche :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1442"/>
        <source>Minimal layer time (sec) :</source>
        <translation>Temps min. par couche (s) :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1477"/>
        <source>Lift Head</source>
        <translation>Lever la tête</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1531"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1538"/>
        <source>Advanced settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1558"/>
        <source>Save settings...</source>
        <translation>Enregistrer les paramètres...</translation>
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
        <translation>Réglage d&apos;impression</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="73"/>
        <source>Print parts one by one</source>
        <translation>Imprimer les pièces une à une</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="93"/>
        <source>Auto-level before printing</source>
        <translation>Nivellement avant l&apos;impression</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="129"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1029"/>
        <source>Layer thickness</source>
        <translation>Épaisseur de couche</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="143"/>
        <source>Table surface</source>
        <translation>Surface du plateau</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="157"/>
        <source>Heatbed temp. (°C)</source>
        <translation>Temp. du plateau (°C)</translation>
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
        <translation>Filament G</translation>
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
        <translation>Activer</translation>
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
        <translation>Filament D</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="243"/>
        <location filename="../../forms/SettingsFormDual.ui" line="257"/>
        <source>Filament type</source>
        <translation>Type de filament</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="250"/>
        <location filename="../../forms/SettingsFormDual.ui" line="264"/>
        <source>Printing temp. (°C)</source>
        <translation>Temp. d&apos;impression (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="337"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1377"/>
        <source>Infill</source>
        <translation>Remplissage</translation>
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
        <translation>Supports</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="632"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="665"/>
        <source>Angle : </source>
        <translation>Angle : </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="716"/>
        <source>Shutdown</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="740"/>
        <source>Shutdown after printing</source>
        <translation>Arrêter après l&apos;impression</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="774"/>
        <source>Raft</source>
        <translation>Radeau</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="848"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1801"/>
        <source>Print cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="872"/>
        <source>Fan speed L: </source>
        <translation>Ventilateur G : </translation>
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
        <translation>Ventilateur D : </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="971"/>
        <source>Advanced Print setting</source>
        <translation>Réglage d&apos;impression avancé</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1005"/>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1049"/>
        <source>Initial layer thickness</source>
        <translation>Épaisseur de la première couche</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1069"/>
        <source>Shell thicness</source>
        <translation>Épaisseur de paroi</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1089"/>
        <source>Nozzle size</source>
        <translation>Taille de la buse</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1129"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1186"/>
        <source>Travel speed (mm/s)</source>
        <translation>Déplacement (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1196"/>
        <source>Infill speed (mm/s)</source>
        <translation>Remplissage (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1206"/>
        <source>Bottom layer speed (mm/s)</source>
        <translation>Première couche (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1216"/>
        <source>Top/Bottom layer speed (mm/s)</source>
        <translation>Dessus/dessous (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1226"/>
        <source>Inner shell speed (mm/s)</source>
        <translation>Paroi interne (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1236"/>
        <source>Outer shell speed (mm/s)</source>
        <translation>Paroi externe (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1266"/>
        <source>Retractation</source>
        <translation>Rétraction</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1330"/>
        <source>Distance (mm)</source>
        <translation>Distance (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1347"/>
        <source>Speed(mm/s)</source>
        <translation>Vitesse(mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1434"/>
        <source>Hollow</source>
        <translation>Creux</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1470"/>
        <source>Bottom/Top thickness (Nbr layer)</source>
        <translation>Dessous/dessus (nbre couches)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1499"/>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1526"/>
        <source>Adaptive Layers</source>
        <translation>Couches adaptatives</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1570"/>
        <source>Higher Resolution (mm)</source>
        <translation>Résolution haute (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1590"/>
        <source>Lower Resolution (mm)</source>
        <translation>Résolution basse (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1610"/>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1644"/>
        <source>Prime Tower</source>
        <translation>Tour de purge</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1665"/>
        <source>Enable Ooze Shield</source>
        <translation>Activer le bouclier anti-suintement</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1729"/>
        <source>Prime Tower Size</source>
        <translation>Taille de la tour de purge</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1743"/>
        <source>Prime Tower Min Volume</source>
        <translation>Volume min. de la tour</translation>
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
        <translation>Ventilateur  G : </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1890"/>
        <source>Lift Head</source>
        <translation>Lever la tête</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1897"/>
        <source>Start cooling layer :</source>
        <translation>Refroidir dès la couche :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1907"/>
        <source>Minimal layer time (sec) :</source>
        <translation>Temps min. par couche (s) :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1964"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1971"/>
        <source>Advanced settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1991"/>
        <source>Save settings...</source>
        <translation>Enregistrer les paramètres...</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="85"/>
        <location filename="../../src/model/StlLoader.h" line="42"/>
        <source>it is not an STL file</source>
        <translation>ce n&apos;est pas un fichier STL</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="254"/>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="257"/>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="260"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="264"/>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="267"/>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="43"/>
        <source>it holds no facets</source>
        <translation>il ne contient aucune facette</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="44"/>
        <source>it is damaged at facet %1</source>
        <translation>il est endommagé à la facette %1</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="45"/>
        <source>it has too many facets to load</source>
        <translation>il a trop de facettes pour être chargé</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="293"/>
        <source>its size of %1 x %2 x %3 mm is beyond any printable size</source>
        <translation>sa taille de %1 x %2 x %3 mm dépasse toute taille imprimable</translation>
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
        <translation>Supporter tous les surplombs</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="53"/>
        <source>Add Rod</source>
        <translation>Ajouter une tige</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="66"/>
        <source>Remove All Support</source>
        <translation>Retirer tous les supports</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="76"/>
        <source>Remove Rod</source>
        <translation>Retirer la tige</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="95"/>
        <source>- Sectional Shape </source>
        <translation>- Forme de section </translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="105"/>
        <source>- Rod Diameter (mm)</source>
        <translation>- Diamètre des tiges (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="122"/>
        <source>- Distance between the rods (mm)</source>
        <translation>- Écart entre les tiges (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="139"/>
        <source>- Base Diameter (mm)</source>
        <translation>- Diamètre de la base (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="156"/>
        <source>- Base Height (mm)</source>
        <translation>- Hauteur de la base (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="173"/>
        <source>- Head Diameter (mm)</source>
        <translation>- Diamètre de la tête (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="190"/>
        <source>- Head Height (mm)</source>
        <translation>- Hauteur de la tête (mm)</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="14"/>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="15"/>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="16"/>
        <source>Operation not permitted</source>
        <translation>Opération non autorisée</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="17"/>
        <source>No space left on device</source>
        <translation>Plus d&apos;espace disponible sur le périphérique</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="18"/>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="19"/>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="20"/>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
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
        <translation>Poser à plat</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="52"/>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="76"/>
        <source>Translation X (mm)</source>
        <translation>Déplacement X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="87"/>
        <source>Translation Y (mm)</source>
        <translation>Déplacement Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="98"/>
        <source>Translation Z (mm)</source>
        <translation>Déplacement Z (mm)</translation>
    </message>
</context>
<context>
    <name>UploadFailure</name>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="6"/>
        <source>The printer refused the connection: %1 was not sent.</source>
        <translation>L&apos;imprimante a refusé la connexion : %1 n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="7"/>
        <source>The printer closed the connection: %1 was not sent.</source>
        <translation>L&apos;imprimante a fermé la connexion : %1 n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="8"/>
        <source>The printer&apos;s address was not found: %1 was not sent.</source>
        <translation>L&apos;adresse de l&apos;imprimante est introuvable : %1 n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="9"/>
        <source>The connection to the printer failed (%1): %2 was not sent.</source>
        <translation>La connexion à l&apos;imprimante a échoué (%1) : %2 n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="10"/>
        <source>The printer stopped taking data: %1 was not sent.</source>
        <translation>L&apos;imprimante n&apos;accepte plus de données : %1 n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="11"/>
        <source>The printer did not answer in time: %1 was not sent.</source>
        <translation>L&apos;imprimante n&apos;a pas répondu à temps : %1 n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="12"/>
        <source>The printer answered out of protocol: %1 was not sent.</source>
        <translation>L&apos;imprimante a répondu hors protocole : %1 n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="13"/>
        <source>The printer ended the upload early: %1 was not sent.</source>
        <translation>L&apos;imprimante a mis fin au transfert trop tôt : %1 n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="14"/>
        <source>The printer refused the file %1.</source>
        <translation>L&apos;imprimante a refusé le fichier %1.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="15"/>
        <source>The printer refused the file %1: a line was rejected %2 times.</source>
        <translation>L&apos;imprimante a refusé le fichier %1 : une ligne a été rejetée %2 fois.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="16"/>
        <source>The file could not be read: %1 was not sent.</source>
        <translation>Le fichier n&apos;a pas pu être lu : %1 n&apos;a pas été envoyé.</translation>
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
        <translation>Connexion</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="25"/>
        <source>Use static or private IP address</source>
        <translation>Utiliser une adresse IP statique ou privée</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="35"/>
        <source>Scan...</source>
        <translation>Rechercher...</translation>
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
        <translation>Connecter</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="60"/>
        <source>Serial port:</source>
        <translation>Port série :</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="78"/>
        <source>UID:</source>
        <translation>UID :</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="89"/>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="103"/>
        <source>Use predefined port numbers</source>
        <translation>Utiliser les numéros de port prédéfinis</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="110"/>
        <source>RPC</source>
        <translation>RPC</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="127"/>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="144"/>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="161"/>
        <source>File transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="247"/>
        <source>Exit</source>
        <translation>Fermer</translation>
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
        <translation>Tableau de bord machine &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="153"/>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="184"/>
        <source>PRE-HEAT</source>
        <translation>PRÉCHAUFFE</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="202"/>
        <source>PARAMETER</source>
        <translation>PARAMÈTRE</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="331"/>
        <source>WI-FI</source>
        <translation>WI-FI</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="390"/>
        <source>SD CARD</source>
        <translation>CARTE SD</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="641"/>
        <source>TIME REMAINS</source>
        <translation>TEMPS RESTANT</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="681"/>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="949"/>
        <source>DEFAULT</source>
        <translation>DÉFAUT</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1001"/>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1139"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1160"/>
        <source>Right</source>
        <translation>Droite</translation>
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
        <translation>OUVRIR</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1437"/>
        <source>REMOVE</source>
        <translation>RETIRER</translation>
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
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="30"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="40"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="66"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="73"/>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>encryptDialog</name>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="17"/>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="25"/>
        <source>G-Code file name</source>
        <translation>Nom du fichier G-code</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="39"/>
        <source>Output file name</source>
        <translation>Nom du fichier de sortie</translation>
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
        <translation>Nom du fichier de clé publique</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="73"/>
        <source>Number of copies</source>
        <translation>Nombre de copies</translation>
    </message>
</context>
<context>
    <name>engineLogDialog</name>
    <message>
        <location filename="../../forms/engineLogDialog.ui" line="17"/>
        <source>Engine log...</source>
        <translation>Journal du moteur...</translation>
    </message>
    <message>
        <location filename="../../forms/engineLogDialog.ui" line="23"/>
        <source>The slicing engine reported the following</source>
        <translation>Le moteur de découpage a signalé ce qui suit</translation>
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
        <translation>Vue isométrique</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="149"/>
        <source>Front view</source>
        <translation>Vue de face</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="150"/>
        <source>Right view</source>
        <translation>Vue de droite</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="151"/>
        <source>Left view</source>
        <translation>Vue de gauche</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="152"/>
        <source>Top view</source>
        <translation>Vue de dessus</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="153"/>
        <source>Bottom view</source>
        <translation>Vue de dessous</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="154"/>
        <source>Behind view</source>
        <translation>Vue arrière</translation>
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
        <translation>Surplombs</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="175"/>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="176"/>
        <source>X-Ray</source>
        <translation>Rayons X</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="177"/>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="186"/>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="187"/>
        <source>View mode</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="199"/>
        <source>Translation</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="200"/>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="201"/>
        <source>rotation</source>
        <translation>rotation</translation>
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
        <translation>Dupliquer</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="206"/>
        <source>Split</source>
        <translation>Scinder</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="207"/>
        <source>Support</source>
        <translation>Supports</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="208"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="208"/>
        <source>Delete selected model</source>
        <translation>Supprimer le modèle sélectionné</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="209"/>
        <source>Clear platform</source>
        <translation>Vider le plateau</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="210"/>
        <source>Arrange models</source>
        <translation>Disposer les modèles</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="210"/>
        <source>Arrange models on the table</source>
        <translation>Disposer les modèles sur le plateau</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="211"/>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="212"/>
        <source>Unmerge</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="214"/>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="229"/>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="232"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="230"/>
        <source>Start/End G-Code</source>
        <translation>G-code de début/fin</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="236"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="237"/>
        <source>Gcode</source>
        <translation>G-code</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="238"/>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="257"/>
        <source>Filament L</source>
        <translation>Filament G</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="259"/>
        <source>Filament R</source>
        <translation>Filament D</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerEdits.cpp" line="157"/>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerEdits.cpp" line="158"/>
        <source>This operation will remove the supports.
Do you want to continue?</source>
        <translation>Cette opération va retirer les supports.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="210"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="252"/>
        <source>Rendering layers done.</source>
        <translation>Affichage des couches terminé.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="253"/>
        <source>Preparing layers for rendering done</source>
        <translation>Préparation des couches pour l&apos;affichage terminée</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="236"/>
        <source>The layer view stopped: the layers could not be shown in time.</source>
        <translation>La vue par couches s&apos;est arrêtée : les couches n&apos;ont pas pu être affichées à temps.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="119"/>
        <source>Warning!</source>
        <translation>Avertissement !</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="145"/>
        <source>Impossible to print all parts one by one.
Would you like to software tried to arrange the parts automatically?
</source>
        <translation>Impossible d&apos;imprimer toutes les pièces une à une.
Voulez-vous que le logiciel essaie de disposer les pièces automatiquement ?
</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="149"/>
        <source>Failed to arrange the parts for printing one by one. Some parts will be printed simultaneously.


</source>
        <translation>Impossible de disposer les pièces pour une impression une à une. Certaines pièces seront imprimées simultanément.


</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="260"/>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="275"/>
        <source>Slicing...</source>
        <translation>Découpage...</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="274"/>
        <source>Slicing done.</source>
        <translation>Découpage terminé.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="86"/>
        <source>Preparing overhanging areas...</source>
        <translation>Préparation des zones en surplomb...</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="110"/>
        <source>add support</source>
        <translation>ajouter des supports</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="117"/>
        <source>Adding support...</source>
        <translation>Ajout des supports...</translation>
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
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <location filename="../../src/ftp/QFtp.cpp" line="283"/>
        <source>Line break or NUL in a command argument</source>
        <translation>Saut de ligne ou NUL dans l&apos;argument d&apos;une commande</translation>
    </message>
</context>
<context>
    <name>korvftp::QFtpDTP</name>
    <message>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="217"/>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="226"/>
        <source>Listing line too long</source>
        <translation>Ligne de la liste trop longue</translation>
    </message>
    <message>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="239"/>
        <source>Too many directory entries</source>
        <translation>Trop d&apos;entrées dans le dossier</translation>
    </message>
</context>
<context>
    <name>mesh</name>
    <message>
        <location filename="../../src/model/mesh.cpp" line="101"/>
        <source>Could not allocate memory for part.</source>
        <translation>Mémoire insuffisante pour la pièce.</translation>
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
        <translation>Copies</translation>
    </message>
</context>
<context>
    <name>preferenceSettingsForm</name>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="7"/>
        <source>Preference</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="21"/>
        <source>GUI Settings</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="38"/>
        <source>Base settings</source>
        <translation>Réglages de base</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="53"/>
        <source>Use custom style</source>
        <translation>Utiliser le style personnalisé</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="62"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="72"/>
        <source>Use dot as the decimal mark</source>
        <translation>Utiliser le point comme séparateur décimal</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="81"/>
        <source>Use animation in the layer view mode</source>
        <translation>Animer l&apos;affichage par couches</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="90"/>
        <source>Debug mode</source>
        <translation>Mode débogage</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="119"/>
        <source>Mouse control settings</source>
        <translation>Commandes de la souris</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="136"/>
        <source>Mouse button</source>
        <translation>Bouton de la souris</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="141"/>
        <source>Modifier key</source>
        <translation>Touche de modification</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="146"/>
        <source>Pan 3D view</source>
        <translation>Déplacer la vue 3D</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="159"/>
        <source>Rotate viewpoint</source>
        <translation>Tourner le point de vue</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="172"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="185"/>
        <source>Select part &amp; drag</source>
        <translation>Choisir une pièce &amp; la glisser</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="198"/>
        <source>Select part &amp; merge</source>
        <translation>Choisir une pièce &amp; fusionner</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="211"/>
        <source>Select multiple parts</source>
        <translation>Choisir plusieurs pièces</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="224"/>
        <source>Rotate part</source>
        <translation>Tourner la pièce</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="237"/>
        <source>Scale part</source>
        <translation>Mettre la pièce à l&apos;échelle</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="262"/>
        <source>Draw the model box-shadow</source>
        <translation>Dessiner l&apos;ombre de la boîte du modèle</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="275"/>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="291"/>
        <source>Model colour</source>
        <translation>Couleur du modèle</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="303"/>
        <source>Model colour 2</source>
        <translation>Couleur du modèle 2</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="315"/>
        <source>Model colour 3</source>
        <translation>Couleur du modèle 3</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="327"/>
        <source>Model colour 4</source>
        <translation>Couleur du modèle 4</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="339"/>
        <source>Support colour</source>
        <translation>Couleur des supports</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="350"/>
        <source>Colour of the outline of the selected part.</source>
        <translation>Couleur du contour de la pièce sélectionnée.</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="381"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="847"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="986"/>
        <source>Default</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="395"/>
        <source>Machine Settings</source>
        <translation>Machine</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="412"/>
        <source>Machine settings</source>
        <translation>Réglages de la machine</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="428"/>
        <source>Extruder count</source>
        <translation>Nombre d&apos;extrudeurs</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="440"/>
        <source>Heated bed</source>
        <translation>Plateau chauffant</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="449"/>
        <source>E-Steps per 1mm filament</source>
        <translation>Pas E par 1mm de filament</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="461"/>
        <source>The size of the print area</source>
        <translation>Dimensions de la zone d&apos;impression</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="466"/>
        <source>Width (mm)</source>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="478"/>
        <source>Depth (mm)</source>
        <translation>Profondeur (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="490"/>
        <source>Height (mm)</source>
        <translation>Hauteur (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="503"/>
        <source>The minimum distance between the parts</source>
        <translation>Distance minimale entre les pièces</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="508"/>
        <source>Along X axis (mm)</source>
        <translation>Selon l&apos;axe X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="517"/>
        <source>Along Y axis (mm)</source>
        <translation>Selon l&apos;axe Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="551"/>
        <source>Printer head size</source>
        <translation>Taille de la tête d&apos;impression</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="566"/>
        <source>Head size towards X min (mm)</source>
        <translation>Taille de la tête vers X min (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="575"/>
        <source>Head size towards Y min (mm)</source>
        <translation>Taille de la tête vers Y min (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="586"/>
        <source>Head size towards X max (mm)</source>
        <translation>Taille de la tête vers X max (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="595"/>
        <source>Head size towards Y max (mm)</source>
        <translation>Taille de la tête vers Y max (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="604"/>
        <source>Printer gantry height (mm)</source>
        <translation>Hauteur du portique (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="636"/>
        <source>Extruder 2</source>
        <translation>Extrudeur 2</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="649"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="688"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="727"/>
        <source>Offset X</source>
        <translation>Décalage X</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="658"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="697"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="736"/>
        <source>Offset Y</source>
        <translation>Décalage Y</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="675"/>
        <source>Extruder 3</source>
        <translation>Extrudeur 3</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="714"/>
        <source>Extruder 4</source>
        <translation>Extrudeur 4</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="765"/>
        <source>Filament settings</source>
        <translation>Réglages du filament</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="781"/>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="790"/>
        <source>Density (kg/m3)</source>
        <translation>Densité (kg/m3)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="803"/>
        <source>Cost (price/kg)</source>
        <translation>Coût (prix/kg)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="815"/>
        <source>Cost (price/m)</source>
        <translation>Coût (prix/m)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="861"/>
        <source>Communication Settings</source>
        <translation>Communication</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="878"/>
        <source>Serial settings</source>
        <translation>Réglages série</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="893"/>
        <source>Serial port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="902"/>
        <source>Baudrate</source>
        <translation>Débit en bauds</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="931"/>
        <source>Wifi settings</source>
        <translation>Réglages Wi-Fi</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="946"/>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="955"/>
        <source>Connection Timeout (sec)</source>
        <translation>Délai de connexion (s)</translation>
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
        <translation>Base; Commandes de la souris; Affichage</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="134"/>
        <source>Machine; Printer head size; Extruder offset; Filament</source>
        <translation>Machine; Taille de la tête d&apos;impression; Décalage des extrudeurs; Filament</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="135"/>
        <source>WIFI</source>
        <translation>WI-FI</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="184"/>
        <source>Mouse wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Left button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Right button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Middle button</source>
        <translation>Bouton du milieu</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="187"/>
        <source>System Language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="341"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="342"/>
        <source>The debugging mode will be activated after the restart. All debugging information will be saved to a file.</source>
        <translation>Le mode débogage sera activé au prochain démarrage. Toutes les informations de débogage seront enregistrées dans un fichier.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="344"/>
        <source>The debugging mode will be disabled after the restart.</source>
        <translation>Le mode débogage sera désactivé au prochain démarrage.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="421"/>
        <source>%1, %2: %3 instead of %4</source>
        <translation>%1, %2 : %3 au lieu de %4</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="427"/>
        <source>To fit the print area of %1 x %2 x %3 mm:</source>
        <translation>Pour tenir dans la zone d&apos;impression de %1 x %2 x %3 mm :</translation>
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
        <translation>Ce n&apos;est pas un fichier de clés d&apos;imprimante.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="163"/>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="178"/>
        <source>No random key could be made.</source>
        <translation>Aucune clé aléatoire n&apos;a pu être générée.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="170"/>
        <source>A printer key cannot be used.</source>
        <translation>Une clé d&apos;imprimante est inutilisable.</translation>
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
        <translation>&amp;Annuler</translation>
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
        <translation>Poser à plat</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="61"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="75"/>
        <source>Rotate around X</source>
        <translation>Rotation autour de X</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="98"/>
        <source>Rotate around Y</source>
        <translation>Rotation autour de Y</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="121"/>
        <source>Rotate around Z</source>
        <translation>Rotation autour de Z</translation>
    </message>
    <message>
        <location filename="../../src/popups/rotateModelForm.cpp" line="11"/>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
</context>
<context>
    <name>scaleModelForm</name>
    <message>
        <location filename="../../src/popups/scaleModelForm.cpp" line="21"/>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
</context>
<context>
    <name>scene</name>
    <message>
        <location filename="../../src/model/scene.cpp" line="512"/>
        <source>(%1 parts)</source>
        <translation>(%1 pièces)</translation>
    </message>
    <message>
        <location filename="../../src/model/scene.cpp" line="515"/>
        <source>undefined</source>
        <translation>non défini</translation>
    </message>
</context>
<context>
    <name>sendFileForm</name>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="7"/>
        <source>Send </source>
        <translation>Envoyer </translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="9"/>
        <source>Sending the data...</source>
        <translation>Envoi des données...</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>Delay the printing start</source>
        <translation>Retarder le début de l&apos;impression</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>for</source>
        <translation>de</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>sendFileMainForm</name>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="17"/>
        <location filename="../../forms/sendFileMainForm.ui" line="95"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="23"/>
        <source>Browse file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="32"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="45"/>
        <source>Current Parts</source>
        <translation>Pièces actuelles</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="55"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="102"/>
        <source>Exit</source>
        <translation>Fermer</translation>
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
        <translation>Déplacer</translation>
    </message>
</context>
</TS>
