<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CBuildLevelBar</name>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>STOP
HEATING</source>
        <translation>СТОП
НАГРЕВ</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>CHECKING...</source>
        <translation>ПРОВЕРКА...</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CBuildLevelBar.cpp" line="134"/>
        <source>CHECK</source>
        <translation>ПРОВЕРИТЬ</translation>
    </message>
</context>
<context>
    <name>CConnectionForm</name>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="22"/>
        <source>Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;.</source>
        <translation>Проверьте брандмауэр: добавьте Korvalinder Zozevod в «разрешённые приложения».</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="51"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="81"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="236"/>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="59"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="149"/>
        <source>Internet connection</source>
        <translation>Подключение к Интернету</translation>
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
        <translation>Отключение...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="194"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="291"/>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="220"/>
        <source>Connecting to the machine...</source>
        <translation>Подключение к машине...</translation>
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
        <translation>Подключить</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="265"/>
        <source>- Check if your machine is connected to the network (setting - connection-...)
- Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;</source>
        <translation>- Проверьте, подключена ли машина к сети (настройка - подключение-...)
- Проверьте брандмауэр: добавьте Korvalinder Zozevod в «разрешённые приложения»</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="267"/>
        <source>- Check if SSH or(and) UPnP are enbaled on your machine (setting - connection-...)
- Check your firewall, put Korvalinder Zozevod in &quot;allowed application&quot;</source>
        <translation>- Проверьте, включены ли на машине SSH и/или UPnP (настройка - подключение-...)
- Проверьте брандмауэр: добавьте Korvalinder Zozevod в «разрешённые приложения»</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="270"/>
        <source>Password isn&apos;t correct:
- Check the password by default it is UID of the machine, you can find UID, on the label on the back of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>Неверный пароль:
- Проверьте пароль: по умолчанию это UID машины. UID указан на наклейке на задней стенке машины; его также можно посмотреть на самой машине: Настройка-Параметр</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="273"/>
        <source>UID or pwd aren&apos;t correct:
- Check the UID: You can find it, on the label on the back of the machine
- Password by default is UID of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>Неверный UID или пароль:
- Проверьте UID: он указан на наклейке на задней стенке машины
- Пароль по умолчанию — UID машины; его также можно посмотреть на самой машине: Настройка-Параметр</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="278"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="525"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="279"/>
        <source>Unable to connect to the machine.
%1</source>
        <translation>Не удаётся подключиться к машине.
%1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="350"/>
        <source>Connecting to the web server...</source>
        <translation>Подключение к веб-серверу...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="366"/>
        <source>Unable to retrieve parameters from the web server</source>
        <translation>Не удаётся получить параметры с веб-сервера</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="441"/>
        <source>Connecting to the database...</source>
        <translation>Подключение к базе данных...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="469"/>
        <source>No database server</source>
        <translation>Нет сервера базы данных</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="470"/>
        <source>Unable to connect to the database</source>
        <translation>Не удаётся подключиться к базе данных</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="474"/>
        <source>Retrieve parameters from the database...</source>
        <translation>Получение параметров из базы данных...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="481"/>
        <location filename="../../src/printer/CConnectionForm.cpp" line="494"/>
        <source>Unable to retrieve parameters from the database</source>
        <translation>Не удаётся получить параметры из базы данных</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="517"/>
        <source>Unable to retrieve parameters from the database
UID or pwd aren&apos;t correct:
- Check the UID: You can find it, on the label on the back of the machine
- Password by default is UID of the machine, you can check also on the machine on: Setting-Parameter</source>
        <translation>Не удаётся получить параметры из базы данных
Неверный UID или пароль:
- Проверьте UID: он указан на наклейке на задней стенке машины
- Пароль по умолчанию — UID машины; его также можно посмотреть на самой машине: Настройка-Параметр</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="521"/>
        <source>Unable to retrieve parameters from the database (%1).</source>
        <translation>Не удаётся получить параметры из базы данных (%1).</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="522"/>
        <source>Unable to connect to the database. (%1).
%2</source>
        <translation>Не удаётся подключиться к базе данных. (%1).
%2</translation>
    </message>
    <message>
        <location filename="../../src/printer/CConnectionForm.cpp" line="523"/>
        <source>Unable to retrieve parameters from db (unknown error)</source>
        <translation>Не удаётся получить параметры из базы данных (неизвестная ошибка)</translation>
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
        <translation>Экструдер</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="61"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="87"/>
        <source>Extruder right</source>
        <translation>Правый экструдер</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="62"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="92"/>
        <source>Heatbed</source>
        <translation>Нагреваемый стол</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="247"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="248"/>
        <source>Extruder left</source>
        <translation>Левый экструдер</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="278"/>
        <source>CONTROL</source>
        <translation>УПРАВЛЕНИЕ</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="283"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="341"/>
        <source>SETTINGS</source>
        <translation>НАСТРОЙКИ</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="301"/>
        <source>BLINCK LED</source>
        <translation>МИГАТЬ LED</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="307"/>
        <source>PRE-HEAT</source>
        <translation>ПРЕДНАГРЕВ</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="312"/>
        <source>PARAMETERS</source>
        <translation>ПАРАМЕТРЫ</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="320"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="328"/>
        <location filename="../../src/dashboard/CControlForm.cpp" line="342"/>
        <source>SELECT FILE</source>
        <translation>ВЫБРАТЬ ФАЙЛ</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="338"/>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="277"/>
        <source>DASHBOARD</source>
        <translation>ПАНЕЛЬ</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="343"/>
        <source>JOG MODE</source>
        <translation>ПЕРЕМЕЩЕНИЕ</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="137"/>
        <source>TIME REMAINS TO START PRINTING</source>
        <translation>ВРЕМЯ ДО НАЧАЛА ПЕЧАТИ</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlForm.cpp" line="214"/>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="137"/>
        <source>TIME REMAINS</source>
        <translation>ОСТАЛОСЬ</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="86"/>
        <source>The printer&apos;s state could not be read.</source>
        <translation>Не удалось прочитать состояние принтера.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="87"/>
        <source>The printer&apos;s state could not be read: %1</source>
        <translation>Не удалось прочитать состояние принтера: %1</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="322"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="328"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="334"/>
        <source>The machine is turned off.</source>
        <translation>Машина выключена.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="335"/>
        <source>Failed to turn off the machine!</source>
        <translation>Не удалось выключить машину!</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="341"/>
        <source>The machine is rebooted.
You will be able to reconnect after about 2-3 minutes.</source>
        <translation>Машина перезагружается.
Подключиться снова можно будет примерно через 2-3 минуты.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="342"/>
        <source>Failed to reboot the machine!</source>
        <translation>Не удалось перезагрузить машину!</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="348"/>
        <source>The main board of the machine is reset.
You will be able to reconnect after about 2-3 minutes.</source>
        <translation>Главная плата машины сбрасывается.
Подключиться снова можно будет примерно через 2-3 минуты.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="350"/>
        <source>Failed to reset the main board of the machine!</source>
        <translation>Не удалось сбросить главную плату машины!</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="356"/>
        <source>The video camera has been successfully reset.</source>
        <translation>Видеокамера успешно сброшена.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="356"/>
        <source>Failed to reset the video camera.</source>
        <translation>Не удалось сбросить видеокамеру.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CControlFormReplies.cpp" line="79"/>
        <source>Not carried out: %1</source>
        <translation>Не выполнено: %1</translation>
    </message>
</context>
<context>
    <name>CEncryptGcodeForm</name>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="58"/>
        <source>Encrypt &amp;&amp; &amp;Save</source>
        <translation>Зашифровать &amp;&amp; &amp;Сохранить</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="107"/>
        <source>Save encrypted g-code file</source>
        <translation>Сохранить зашифрованный файл G-code</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="107"/>
        <source>*.ecode</source>
        <translation>*.ecode</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="117"/>
        <source>Open key file</source>
        <translation>Открыть файл ключа</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="118"/>
        <source>*.pkey</source>
        <translation>*.pkey</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CEncryptGcodeForm.cpp" line="143"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>CExpertSettingsForm</name>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Filament</source>
        <translation>Филамент</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Retraction</source>
        <translation>Ретракт</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Skirt</source>
        <translation>Юбка</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Brim</source>
        <translation>Кайма</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="300"/>
        <source>Raft</source>
        <translation>Подложка</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Infill</source>
        <translation>Заполнение</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Support</source>
        <translation>Поддержки</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Fix Horrible</source>
        <translation>Исправление сетки</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Black Magick</source>
        <translation>Особые режимы</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="301"/>
        <source>Coasting</source>
        <translation>Движение по инерции</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="302"/>
        <source>Adaptive Layers</source>
        <translation>Адаптивные слои</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="304"/>
        <source>Dual Extrusion</source>
        <translation>Двойная экструзия</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="330"/>
        <source>L</source>
        <translation>Л</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="330"/>
        <source>R</source>
        <translation>П</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="331"/>
        <source>Diameter %1 (mm)</source>
        <translation>Диаметр %1 (mm)</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="332"/>
        <source>Standbye Temperature %1 (°C)</source>
        <translation>Температура ожидания %1 (°C)</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CExpertSettingsForm.cpp" line="333"/>
        <source>Flow %1 (%)</source>
        <translation>Поток %1 (%)</translation>
    </message>
</context>
<context>
    <name>CFtpControl</name>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="65"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="150"/>
        <source>&lt;listing directory...&gt;</source>
        <translation>&lt;чтение папки...&gt;</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="178"/>
        <source>Unable to connect to the FTP server.</source>
        <translation>Не удаётся подключиться к FTP-серверу.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="197"/>
        <source>&lt;empty&gt;</source>
        <translation>&lt;пусто&gt;</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CFtpControl.cpp" line="358"/>
        <source>The printer refused the password.</source>
        <translation>Принтер отклонил пароль.</translation>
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
        <translation>Подготовка слоёв к отображению...</translation>
    </message>
    <message>
        <location filename="../../src/view/CGCode.cpp" line="536"/>
        <source>Rendering layers...</source>
        <translation>Отображение слоёв...</translation>
    </message>
</context>
<context>
    <name>CHttpsWebservice</name>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="68"/>
        <source>Refused address</source>
        <translation>Адрес отклонён</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="122"/>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="140"/>
        <source>The reply is too large</source>
        <translation>Слишком большой ответ</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="129"/>
        <source>Too many redirects</source>
        <translation>Слишком много перенаправлений</translation>
    </message>
    <message>
        <location filename="../../src/printer/CHttpsWebservice.cpp" line="132"/>
        <source>Redirect to a non-HTTPS address refused</source>
        <translation>Перенаправление на адрес без HTTPS отклонено</translation>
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
        <translation>Поиск... (%1)</translation>
    </message>
</context>
<context>
    <name>CLayerBase</name>
    <message>
        <location filename="../../src/view/CLayerBase.cpp" line="68"/>
        <source>Could not allocate memory to draw the parts in this mode.</source>
        <translation>Недостаточно памяти, чтобы нарисовать части в этом режиме.</translation>
    </message>
</context>
<context>
    <name>CMjpegWebForm</name>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="280"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="173"/>
        <source>The camera stream at %1 stopped.</source>
        <translation>Поток камеры по адресу %1 прервался.</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CMjpegWebForm.cpp" line="272"/>
        <source>The camera at %1 could not be loaded.</source>
        <translation>Не удалось загрузить камеру по адресу %1.</translation>
    </message>
</context>
<context>
    <name>CMultiplyForm</name>
    <message>
        <location filename="../../src/popups/CMultiplyForm.cpp" line="8"/>
        <source>Multiply</source>
        <translation>Размножить</translation>
    </message>
</context>
<context>
    <name>CNetCommandSender</name>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="52"/>
        <source>Reconnecting</source>
        <translation>Переподключение</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="56"/>
        <source>Waiting respose</source>
        <translation>Ожидание ответа</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="60"/>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <location filename="../../src/printer/CNetCommandSender.cpp" line="65"/>
        <source>Message too long</source>
        <translation>Слишком длинное сообщение</translation>
    </message>
</context>
<context>
    <name>CNetSendFileForm</name>
    <message>
        <location filename="../../src/printer/CNetSendFileForm.cpp" line="18"/>
        <location filename="../../src/printer/CNetSendFileForm.cpp" line="30"/>
        <source>Invalid printer address: %1</source>
        <translation>Неверный адрес принтера: %1</translation>
    </message>
</context>
<context>
    <name>CPrintableObject</name>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="931"/>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="956"/>
        <location filename="../../src/model/CPrintableObject.cpp" line="969"/>
        <source>it is damaged</source>
        <translation>файл повреждён</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="972"/>
        <source>the value %1 of %2 of rod %3 is outside its limits</source>
        <translation>значение %1 поля %2 стержня %3 вне допустимых пределов</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="803"/>
        <source>the value %1 of %2 of rod %3 lies more than %4 mm outside the object (%5 to %6 mm)</source>
        <translation>значение %1 поля %2 стержня %3 лежит более чем на %4 мм за пределами объекта (от %5 до %6 мм)</translation>
    </message>
    <message>
        <location filename="../../src/model/CPrintableObject.cpp" line="978"/>
        <source>the value %1 of top z of rod %2 is lower than the first layer (%3 mm)</source>
        <translation>значение %1 поля top z стержня %2 ниже первого слоя (%3 мм)</translation>
    </message>
</context>
<context>
    <name>CPrinterController</name>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="59"/>
        <location filename="../../src/printer/CPrinterController.cpp" line="76"/>
        <location filename="../../src/printer/CPrinterController.cpp" line="155"/>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="83"/>
        <source>Disconnected: Failed to autodetect serial port</source>
        <translation>Отключено: не удалось определить последовательный порт</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="90"/>
        <source>Connected to: %1</source>
        <translation>Подключено к: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="103"/>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="109"/>
        <source>Disconnected: %1</source>
        <translation>Отключено: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="155"/>
        <source>Connection lost: %1</source>
        <translation>Соединение потеряно: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="228"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../src/printer/CPrinterController.cpp" line="228"/>
        <source>The printer is not connected.</source>
        <translation>Принтер не подключён.</translation>
    </message>
</context>
<context>
    <name>CProjectContainer</name>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="45"/>
        <source>The file is empty: a project cannot hold it.</source>
        <translation>Файл пуст: проект не может его содержать.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="47"/>
        <source>Its name is longer than %1 bytes.</source>
        <translation>Его имя длиннее %1 байт.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="49"/>
        <source>A project cannot hold a name with &quot;\&quot;.</source>
        <translation>Проект не может содержать имя с «\».</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/projectfiles/CProjectContainer.cpp" line="141"/>
        <source>The file changed while it was read.</source>
        <translation>Файл изменился во время чтения.</translation>
    </message>
</context>
<context>
    <name>CRoundButtons</name>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>build level</source>
        <translation>выравнивание</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>filament</source>
        <translation>филамент</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>dashboard</source>
        <translation>панель</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="43"/>
        <source>setting</source>
        <translation>настройка</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>select file</source>
        <translation>выбрать файл</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>jog mode</source>
        <translation>перемещение</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CRoundButtons.cpp" line="44"/>
        <source>camera</source>
        <translation>камера</translation>
    </message>
</context>
<context>
    <name>CRpcController</name>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="20"/>
        <source>no answer from the printer</source>
        <translation>нет ответа от принтера</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="21"/>
        <source>the printer closed the connection</source>
        <translation>принтер закрыл соединение</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="22"/>
        <source>the serial port is gone</source>
        <translation>последовательный порт пропал</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="25"/>
        <source>reason unknown</source>
        <translation>причина неизвестна</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="97"/>
        <source>The printer is heating</source>
        <translation>Принтер нагревается</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="149"/>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="201"/>
        <source>No answer from the printer</source>
        <translation>Нет ответа от принтера</translation>
    </message>
    <message>
        <location filename="../../src/printer/CRpcController.cpp" line="553"/>
        <source>Refused by the printer</source>
        <translation>Отклонено принтером</translation>
    </message>
</context>
<context>
    <name>CScaningLanForm</name>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="58"/>
        <source>Scan</source>
        <translation>Искать</translation>
    </message>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="64"/>
        <source>Rescan</source>
        <translation>Искать снова</translation>
    </message>
    <message>
        <location filename="../../src/printer/CScaningLanForm.cpp" line="85"/>
        <source>Scaning...</source>
        <translation>Поиск...</translation>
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
        <translation>Отправить файл &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="188"/>
        <source>Canceled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="193"/>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="245"/>
        <source>...closing...</source>
        <translation>...закрытие...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="163"/>
        <source>The printer is disconnected.</source>
        <translation>Принтер отключён.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileForm.cpp" line="191"/>
        <source>Sent &lt;b&gt;%1&lt;/b&gt; file</source>
        <translation>Файл &lt;b&gt;%1&lt;/b&gt; отправлен</translation>
    </message>
</context>
<context>
    <name>CSendFileMainForm</name>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="41"/>
        <source>Firmware File:</source>
        <translation>Файл прошивки:</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="45"/>
        <source>G-Code File:</source>
        <translation>Файл G-code:</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="99"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendFileMainForm.cpp" line="100"/>
        <source>The file %1 was not found: nothing was sent.</source>
        <translation>Файл %1 не найден: ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>CSendThread</name>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="351"/>
        <source>The upload of %1 was cancelled.</source>
        <translation>Передача %1 отменена.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="511"/>
        <source>Sending &lt;b&gt;%1&lt;/b&gt; file...</source>
        <translation>Отправка файла &lt;b&gt;%1&lt;/b&gt;...</translation>
    </message>
</context>
<context>
    <name>CSettingsDualForm</name>
    <message>
        <location filename="../../src/settingsforms/CSettingsDualForm.cpp" line="37"/>
        <source>Fan speed L: </source>
        <translation>Вентилятор Л: </translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsDualForm.cpp" line="37"/>
        <source>Fan speed R: </source>
        <translation>Вентилятор П: </translation>
    </message>
</context>
<context>
    <name>CSettingsPopup</name>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="58"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="70"/>
        <source>Custom settings</source>
        <translation>Свои настройки</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="71"/>
        <source>Direct</source>
        <translation>Прямо на стол</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="72"/>
        <source>Printing sheet</source>
        <translation>Печатный лист</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="73"/>
        <source>Normal settings</source>
        <translation>Обычные настройки</translation>
    </message>
    <message>
        <location filename="../../src/settingsforms/CSettingsPopup.cpp" line="74"/>
        <source>Advanced settings</source>
        <translation>Расширенные настройки</translation>
    </message>
</context>
<context>
    <name>CSlicer</name>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="426"/>
        <source>Slicing failed: no model is on an extruder in use</source>
        <translation>Ошибка слайсинга: ни одна модель не назначена используемому экструдеру</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="288"/>
        <location filename="../../src/slicing/CSlicer.cpp" line="329"/>
        <source>Slicing failed: the slicing engine could not be started</source>
        <translation>Ошибка слайсинга: не удалось запустить движок слайсинга</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="312"/>
        <source>Printing time: %1	%2 
Filament Info: %3</source>
        <translation>Время печати: %1	%2 
Филамент: %3</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="348"/>
        <source>Slicing failed: the slicing engine ended with code %1</source>
        <translation>Ошибка слайсинга: движок слайсинга завершился с кодом %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="244"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="264"/>
        <source>%1 (%2 x %3 x %4 mm)</source>
        <translation>%1 (%2 x %3 x %4 мм)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="266"/>
        <source>%1 is too thin to print: it is lower than the first layer (%2 mm)</source>
        <translation>модель %1 слишком тонкая для печати: она ниже первого слоя (%2 мм)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="272"/>
        <source>the slicing engine found nothing to print in %1</source>
        <translation>движок слайсинга не нашёл в модели %1 ничего для печати</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="352"/>
        <source>Slicing failed: the slicing engine wrote no G-code</source>
        <translation>Ошибка слайсинга: движок слайсинга не записал G-code</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="269"/>
        <source>Slicing failed: the slicing engine made no progress</source>
        <translation>Ошибка слайсинга: движок слайсинга не продвигался</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="91"/>
        <source>The slicing engine did not answer at start-up: slicing may fail.</source>
        <translation>Движок слайсинга не ответил при запуске: слайсинг может не получиться.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="208"/>
        <source>Slicing failed: the slicing engine&apos;s machine definitions cannot be unpacked into any folder (%1)</source>
        <translation>Ошибка слайсинга: определения машины для движка слайсинга не удаётся распаковать ни в одну папку (%1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="325"/>
        <source>Slicing failed: the slicing engine stopped unexpectedly: %1</source>
        <translation>Ошибка слайсинга: движок слайсинга неожиданно остановился: %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="339"/>
        <location filename="../../src/slicing/CSlicer.cpp" line="343"/>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="273"/>
        <source>Slicing failed: %1</source>
        <translation>Ошибка слайсинга: %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="361"/>
        <source>Done (100)</source>
        <translation>Готово (100)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="364"/>
        <source>Done (Total time elapsed %1)</source>
        <translation>Готово (общее время %1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="374"/>
        <source>signal %1</source>
        <translation>сигнал %1</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="375"/>
        <source>signal SIG%1 (%2)</source>
        <translation>сигнал SIG%1 (%2)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="334"/>
        <source>the G-code is incomplete</source>
        <translation>G-код неполный</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="420"/>
        <source>Slicing failed: %1 (%2 x %3 x %4 mm) does not fit the build volume (%5 x %6 x %7 mm)</source>
        <translation>Ошибка слайсинга: %1 (%2 x %3 x %4 мм) не помещается в область печати (%5 x %6 x %7 мм)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="426"/>
        <source>Slicing failed: %1 (%2 x %3 mm) with its platform adhesion, %4 mm around it, does not fit the plate (%5 x %6 mm)</source>
        <translation>Ошибка слайсинга: %1 (%2 x %3 mm) с адгезией к столу, %4 mm вокруг, не помещается на стол (%5 x %6 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="468"/>
        <source>Slicing failed: the prime tower (Prime Tower Size %1 mm) with its platform adhesion, %2 mm around it, does not fit the plate (%3 x %4 mm)</source>
        <translation>Ошибка слайсинга: черновая башня (Размер черновой башни %1 mm) с адгезией к столу, %2 mm вокруг, не помещается на стол (%3 x %4 mm)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="475"/>
        <source>Slicing failed: %1 stands on the prime tower (%2 mm square at X %3, Y %4 mm); move the model or the tower</source>
        <translation>Ошибка слайсинга: %1 стоит на черновой башне (квадрат %2 mm в точке X %3, Y %4 mm); переместите модель или башню</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="480"/>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="482"/>
        <source>%1 hr %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="502"/>
        <source>Cost: %1 €</source>
        <translation>Стоимость: %1 €</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="506"/>
        <source>Cost %1 €</source>
        <translation>Стоимость %1 €</translation>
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
        <translation>Загрузка...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="209"/>
        <source>Starting slice...</source>
        <translation>Начало слайсинга...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="211"/>
        <source>Slicing model...</source>
        <translation>Слайсинг модели...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="213"/>
        <source>Starting layerparts...</source>
        <translation>Построение частей слоёв...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="215"/>
        <source>Starting inset+skin...</source>
        <translation>Построение стенок и оболочки...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="217"/>
        <source>Starting support...</source>
        <translation>Построение поддержек...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicerReport.cpp" line="219"/>
        <source>Starting export...</source>
        <translation>Начало экспорта...</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="213"/>
        <source>Slicing failed: the slicing engine cannot print objects one by one with more than one extruder; print them all at once, or all with one extruder</source>
        <translation>Ошибка слайсинга: движок слайсинга не может печатать объекты по одному более чем одним экструдером; печатайте их все одновременно или все одним экструдером</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="344"/>
        <source>the slicing engine could not be started</source>
        <translation>не удалось запустить движок слайсинга</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="425"/>
        <source>Slicing failed: no model is on the plate (off the plate: %1)</source>
        <translation>Ошибка слайсинга: на столе нет ни одной модели (вне стола: %1)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="443"/>
        <source>Slicing failed: rod %1 of %2 (at %3, %4 mm, %5 mm high) stands outside the build volume (%6 x %7 x %8 mm)</source>
        <translation>Ошибка слайсинга: стержень %1 модели %2 (в точке %3, %4 мм, высотой %5 мм) выходит за область печати (%6 x %7 x %8 мм)</translation>
    </message>
    <message>
        <location filename="../../src/slicing/CSlicer.cpp" line="451"/>
        <source>Slicing failed: rod %1 of %2 (at %3, %4 mm, %5 mm high) stands too near the edge of the plate (%6 x %7 mm) for the platform adhesion, %8 mm around it</source>
        <translation>Ошибка слайсинга: стержень %1 модели %2 (в точке %3, %4 мм, высотой %5 мм) стоит слишком близко к краю стола (%6 x %7 мм) для адгезии к столу, %8 мм вокруг</translation>
    </message>
</context>
<context>
    <name>CSpeedControl</name>
    <message>
        <location filename="../../src/dashboard/CSpeedControl.cpp" line="13"/>
        <source>SPEED
%1%</source>
        <translation>СКОРОСТЬ
%1%</translation>
    </message>
    <message>
        <location filename="../../src/dashboard/CSpeedControl.cpp" line="14"/>
        <source>FAN
%1%</source>
        <translation>ОБДУВ
%1%</translation>
    </message>
</context>
<context>
    <name>CSplitThread</name>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="62"/>
        <source>Splitting model into parts (step 1)</source>
        <translation>Разделение модели на части (шаг 1)</translation>
    </message>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="80"/>
        <source>Splitting model into parts (step 2)</source>
        <translation>Разделение модели на части (шаг 2)</translation>
    </message>
    <message>
        <location filename="../../src/model/CSplitThread.cpp" line="132"/>
        <source>The split of the model into parts have been done
%1 parts have been found.</source>
        <translation>Модель разделена на части.
Найдено частей: %1.</translation>
    </message>
</context>
<context>
    <name>CStartEndGCodeForm</name>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="16"/>
        <source>Start/End G-Code</source>
        <translation>Начальный/конечный G-code</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="70"/>
        <source>Start G-code</source>
        <translation>Начальный G-code</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CStartEndGCodeForm.cpp" line="73"/>
        <source>End G-code</source>
        <translation>Конечный G-code</translation>
    </message>
</context>
<context>
    <name>CSupportForm</name>
    <message>
        <location filename="../../src/popups/CSupportForm.cpp" line="13"/>
        <source>Support</source>
        <translation>Поддержки</translation>
    </message>
</context>
<context>
    <name>CTemperatureControl</name>
    <message>
        <location filename="../../src/dashboard/CTemperatureControl.cpp" line="14"/>
        <source>TEMPERATURE
%1 %2</source>
        <translation>ТЕМПЕРАТУРА
%1 %2</translation>
    </message>
</context>
<context>
    <name>CUsbCommandSender</name>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="134"/>
        <source>Waiting respose</source>
        <translation>Ожидание ответа</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="161"/>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="170"/>
        <source>Wrong response</source>
        <translation>Неверный ответ</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="163"/>
        <source>Wrong command</source>
        <translation>Неверная команда</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="165"/>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="174"/>
        <source>Unable parse respond</source>
        <translation>Не удаётся разобрать ответ</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="138"/>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="159"/>
        <source>Reply longer than %1 bytes</source>
        <translation>Ответ длиннее %1 байт</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbCommandSender.cpp" line="144"/>
        <source>The printer is receiving a file</source>
        <translation>Принтер получает файл</translation>
    </message>
</context>
<context>
    <name>CUsbSendThread</name>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="184"/>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="409"/>
        <source>Failed to connect.</source>
        <translation>Не удалось подключиться.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="557"/>
        <source>Invalid file name: %1</source>
        <translation>Неверное имя файла: %1</translation>
    </message>
    <message>
        <location filename="../../src/printer/CUsbSendThread.cpp" line="539"/>
        <source>The port %1 is gone.</source>
        <translation>Порт %1 больше недоступен.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="17"/>
        <source>Save Profile</source>
        <translation>Сохранить профиль</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="25"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="40"/>
        <source>A name cannot contain &quot;/&quot;, &quot;\&quot; or control characters.</source>
        <translation>Имя не может содержать «/», «\» и управляющие символы.</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="71"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../forms/savePredefinedDialog.ui" line="78"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ExpertConfig</name>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="23"/>
        <source>Expert config</source>
        <translation>Экспертные настройки</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="90"/>
        <source>Filament</source>
        <translation>Филамент</translation>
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
        <translation>Филамент Л</translation>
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
        <translation>Филамент П</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="138"/>
        <source>Diameter (mm)</source>
        <translation>Диаметр (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="159"/>
        <source>Standbye Temperature (°C)</source>
        <translation>Температура ожидания (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="180"/>
        <source>Flow (%)</source>
        <translation>Поток (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="202"/>
        <source>Nozzle Switch</source>
        <translation>Смена сопла</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="209"/>
        <source>Nozzle Switch Retraction Distance (mm)</source>
        <translation>Длина ретракта при смене сопла (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="224"/>
        <source>Nozzle Switch Retraction Speed (mm/s)</source>
        <translation>Скорость ретракта при смене сопла (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="239"/>
        <source>Nozzle Switch Retract Speed (mm/s)</source>
        <translation>Скорость возврата при смене сопла (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="254"/>
        <source>Nozzle Switch Prime Tower Speed (mm/s)</source>
        <translation>Скорость черновой башни при смене сопла (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="337"/>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="385"/>
        <source>Line Width (mm)</source>
        <translation>Ширина линии (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="406"/>
        <source>Initial Layer Horisontal Expansion</source>
        <translation>Горизонтальное расширение первого слоя</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="427"/>
        <source>Initial Layer Line Width (%) </source>
        <translation>Ширина линии первого слоя (%) </translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="516"/>
        <source>Retraction</source>
        <translation>Ретракт</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="564"/>
        <source>Minimum travel (mm)</source>
        <translation>Минимальное перемещение (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="591"/>
        <source>Enable combing</source>
        <translation>Включить комбинг</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="606"/>
        <source>Minimum extrusion before retracting (mm)</source>
        <translation>Минимальная экструзия перед ретрактом (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="627"/>
        <source>Z hop when retracting (mm)</source>
        <translation>Подъём по Z при ретракте (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="648"/>
        <source>Retract at Layer Change</source>
        <translation>Ретракт при смене слоя</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="737"/>
        <source>Skirt</source>
        <translation>Юбка</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="785"/>
        <source>Line count</source>
        <translation>Число линий</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="800"/>
        <source>Start distance (mm)</source>
        <translation>Начальное расстояние (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="821"/>
        <source>Minimal length (mm)</source>
        <translation>Минимальная длина (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="910"/>
        <source>Brim</source>
        <translation>Кайма</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="958"/>
        <source>Brim line amount</source>
        <translation>Число линий каймы</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1041"/>
        <source>Raft</source>
        <translation>Подложка</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1089"/>
        <source>Extra margin (mm)</source>
        <translation>Дополнительный отступ (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1110"/>
        <source>Line spacing (mm)</source>
        <translation>Расстояние между линиями (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1131"/>
        <source>Base thickness (mm)</source>
        <translation>Толщина основания (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1152"/>
        <source>Base line width (mm)</source>
        <translation>Ширина линии основания (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1173"/>
        <source>Interface thickness (mm)</source>
        <translation>Толщина связующего слоя (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1194"/>
        <source>Intrface line width (mm)</source>
        <translation>Ширина линии связующего слоя (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1215"/>
        <source>Airgap</source>
        <translation>Воздушный зазор</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1236"/>
        <source>First layer airgap</source>
        <translation>Воздушный зазор первого слоя</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1257"/>
        <source>Surface layers</source>
        <translation>Поверхностные слои</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1278"/>
        <source>Surface layer thickness (mm)</source>
        <translation>Толщина поверхностного слоя (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1299"/>
        <source>Surface layer width  (mm)</source>
        <translation>Ширина поверхностного слоя  (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1388"/>
        <source>Infill</source>
        <translation>Заполнение</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1436"/>
        <source>Solid infill top</source>
        <translation>Сплошное заполнение сверху</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1457"/>
        <source>Solid infill bottom</source>
        <translation>Сплошное заполнение снизу</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1478"/>
        <source>Infill overlap (%)</source>
        <translation>Перекрытие заполнения (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1561"/>
        <source>Support</source>
        <translation>Поддержки</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1609"/>
        <source>Structure type</source>
        <translation>Тип структуры</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1624"/>
        <source>Overhang angle for support (deg)</source>
        <translation>Угол нависания для поддержек (град.)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1651"/>
        <source>Fill amount (%)</source>
        <translation>Плотность (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1666"/>
        <source>Distance x/y (mm)</source>
        <translation>Расстояние x/y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1693"/>
        <source>Distance z (mm)</source>
        <translation>Расстояние z (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1780"/>
        <source>Fix horrible</source>
        <translation>Исправление сетки</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1799"/>
        <source>Combine everything (Type-A)</source>
        <translation>Объединить всё (тип A)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1813"/>
        <source>Combine everything (Type-B)</source>
        <translation>Объединить всё (тип B)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1827"/>
        <source>Keep open faces</source>
        <translation>Сохранять открытые грани</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1841"/>
        <source>Extensive stitching</source>
        <translation>Расширенное сшивание</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1921"/>
        <source>Black Magick</source>
        <translation>Особые режимы</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1940"/>
        <source>Spiralize the outer contour</source>
        <translation>Спиральный внешний контур</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="1954"/>
        <source>Only follow mesh surface</source>
        <translation>Только по поверхности сетки</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2034"/>
        <source>Coasting</source>
        <translation>Движение по инерции</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2056"/>
        <source>Coasting Enable</source>
        <translation>Включить движение по инерции</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2070"/>
        <source>Coasting Volume (mm3) </source>
        <translation>Объём движения по инерции (mm3) </translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2087"/>
        <source>Minimum Volume Before Coasting (mm3)</source>
        <translation>Минимальный объём перед движением по инерции (mm3)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2098"/>
        <source>Coasting Speed (%)</source>
        <translation>Скорость движения по инерции (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2178"/>
        <source>Adaptive Layers</source>
        <translation>Адаптивные слои</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2200"/>
        <source>Use Adaptive Layers</source>
        <translation>Использовать адаптивные слои</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2214"/>
        <source>Adaptive Layers Higher Resolution (mm)</source>
        <translation>Адаптивные слои: высокое разрешение (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2228"/>
        <source>Adaptive Layers Lower Resolution (mm)</source>
        <translation>Адаптивные слои: низкое разрешение (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2242"/>
        <source>Adaptive Layers Threshold</source>
        <translation>Адаптивные слои: порог</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2324"/>
        <source>Dual extrusion</source>
        <translation>Двойная экструзия</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2372"/>
        <source>Enable Prime Tower</source>
        <translation>Включить черновую башню</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2393"/>
        <source>Prime Tower Size (mm)</source>
        <translation>Размер черновой башни (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2408"/>
        <source>Prime Tower Minimum Volume (mm3)</source>
        <translation>Минимальный объём черновой башни (mm3)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2423"/>
        <source>Prime Tower X Position (mm)</source>
        <translation>Положение черновой башни по X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2438"/>
        <source>Prime Tower Y Position (mm)</source>
        <translation>Положение черновой башни по Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2453"/>
        <source>Prime Tower Flow (%)</source>
        <translation>Поток черновой башни (%)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2468"/>
        <source>Prime Tower Line Width (mm)</source>
        <translation>Ширина линии черновой башни (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ExpertConfig.ui" line="2496"/>
        <source>Enable Ooze Shield</source>
        <translation>Включить защиту от подтёков</translation>
    </message>
</context>
<context>
    <name>GLWidget</name>
    <message>
        <location filename="../../src/view/GLWidget.cpp" line="52"/>
        <source>OpenGL features missing</source>
        <translation>Не хватает функций OpenGL</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidget.cpp" line="53"/>
        <source>Failed to resolve OpenGL functions required to run this app.</source>
        <translation>Не удалось загрузить функции OpenGL, нужные этой программе.</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetEdits.cpp" line="480"/>
        <source>Splitting the model into parts...</source>
        <translation>Разделение модели на части...</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetEdits.cpp" line="482"/>
        <source>Please Wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <location filename="../../src/view/GLWidgetFrame.cpp" line="574"/>
        <source>Loading toolpath for visualization...</source>
        <translation>Загрузка траектории для отображения...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="151"/>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="153"/>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="176"/>
        <source>&lt;&lt; Dashboard machine</source>
        <translation>&lt;&lt; Панель машины</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="275"/>
        <source>Not on the plate, left out of the slice: %1</source>
        <translation>Вне стола, не участвует в слайсинге: %1</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="289"/>
        <source>Filament not enabled, left out of the slice: %1</source>
        <translation>Филамент не включён, не участвует в слайсинге: %1</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="291"/>
        <source>CONTROL</source>
        <translation>УПРАВЛЕНИЕ</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="306"/>
        <source>CAMERA</source>
        <translation>КАМЕРА</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="51"/>
        <source>Failed to open %1
%2</source>
        <translation>Не удалось открыть %1
%2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="32"/>
        <source>Error writing to %1
%2</source>
        <translation>Ошибка записи в %1
%2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowLayout.cpp" line="57"/>
        <source>Error reading %1</source>
        <translation>Ошибка чтения %1</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="20"/>
        <source>Korvalinder desktop</source>
        <translation>Korvalinder desktop</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="65"/>
        <source>Files</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="69"/>
        <source>Recent projects</source>
        <translation>Недавние проекты</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="74"/>
        <source>Recent models</source>
        <translation>Недавние модели</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="107"/>
        <source>Machine</source>
        <translation>Машина</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="116"/>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="121"/>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="129"/>
        <source>Expert</source>
        <translation>Эксперт</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="140"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="161"/>
        <source>Save G-Code...</source>
        <translation>Сохранить G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="166"/>
        <source>Show slice engine log...</source>
        <translation>Показать журнал движка слайсинга...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="171"/>
        <source>Import profile...</source>
        <translation>Импортировать профиль...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="176"/>
        <source>Load profile from G-Code...</source>
        <translation>Загрузить профиль из G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="181"/>
        <source>Export profile...</source>
        <translation>Экспортировать профиль...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="186"/>
        <source>Reset profile to default</source>
        <translation>Сбросить профиль по умолчанию</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="191"/>
        <source>Preferences...</source>
        <translation>Параметры программы...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="196"/>
        <source>Options...</source>
        <translation>Опции...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="201"/>
        <source>Save profile...</source>
        <translation>Сохранить профиль...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="206"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="215"/>
        <source>Wifi...</source>
        <translation>Wi-Fi...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="220"/>
        <source>Cable...</source>
        <translation>Кабель...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="225"/>
        <source>Open expert settings...</source>
        <translation>Открыть экспертные настройки...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="230"/>
        <source>Install default firmware</source>
        <translation>Установить стандартную прошивку</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="235"/>
        <source>Install custom firmware</source>
        <translation>Установить свою прошивку</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="240"/>
        <source>Run first run wizard</source>
        <translation>Запустить мастер первого запуска</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="245"/>
        <source>Online Documentation...</source>
        <translation>Документация в сети...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="250"/>
        <source>Report a porblem...</source>
        <translation>Сообщить о проблеме...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="255"/>
        <source>Check for update...</source>
        <translation>Проверить обновления...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="260"/>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="263"/>
        <source>About Korvalinder Zozevod</source>
        <translation>О программе Korvalinder Zozevod</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="268"/>
        <location filename="../../forms/MainWindow.ui" line="271"/>
        <source>Run Bed Leveling Wizard</source>
        <translation>Запустить мастер выравнивания стола</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="280"/>
        <source>Send G-Code...</source>
        <translation>Отправить G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="289"/>
        <source>Load model file...</source>
        <translation>Загрузить файл модели...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="292"/>
        <source>Load model file</source>
        <translation>Загрузить файл модели</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="297"/>
        <source>Save model</source>
        <translation>Сохранить модель</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="300"/>
        <source>Save model file</source>
        <translation>Сохранить файл модели</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="305"/>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="308"/>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="317"/>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="320"/>
        <source>New project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="325"/>
        <source>Delete profile...</source>
        <translation>Удалить профиль...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="328"/>
        <source>Delete predefined settings</source>
        <translation>Удалить предустановленные настройки</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="337"/>
        <source>Video...</source>
        <translation>Видео...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="120"/>
        <source>Show video stream</source>
        <translation>Показать видеопоток</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="346"/>
        <source>Save project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="351"/>
        <source>Open project...</source>
        <translation>Открыть проект...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="360"/>
        <source>Save project as...</source>
        <translation>Сохранить проект как...</translation>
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
        <translation>Зашифровать G-code...</translation>
    </message>
    <message>
        <location filename="../../forms/MainWindow.ui" line="399"/>
        <source>Encrypt model...</source>
        <translation>Зашифровать модель...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="117"/>
        <source>Connect a printer first: Connection &gt; Wifi or Cable.</source>
        <translation>Сначала подключите принтер: Подключение &gt; Wi-Fi или Кабель.</translation>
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
        <translation>Внимание</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="328"/>
        <source>This operation will clear the platform.
Do you want to continue?</source>
        <translation>Эта операция очистит стол.
Продолжить?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="345"/>
        <source>Profile reset</source>
        <translation>Сброс профиля</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="346"/>
        <source>This will reset all profile settings to defaults.
Unless you have saved your current profile, all settings will be lost!
Do you really want to reset?</source>
        <translation>Все настройки профиля будут сброшены к значениям по умолчанию.
Если текущий профиль не сохранён, все настройки будут потеряны!
Действительно сбросить?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="387"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="388"/>
        <source>Korvalinder Zozevod Version %1 %2</source>
        <translation>Korvalinder Zozevod, версия %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowActions.cpp" line="388"/>
        <source>(portable)</source>
        <translation>(портативная)</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="31"/>
        <source>Save G-code file</source>
        <translation>Сохранить файл G-code</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="40"/>
        <source>Saving G-Code...</source>
        <translation>Сохранение G-code...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="59"/>
        <source>Prepareing G-Code for sending...</source>
        <translation>Подготовка G-code к отправке...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="77"/>
        <source>G-Code was prepared.</source>
        <translation>G-code подготовлен.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="77"/>
        <source>Failed to prepare G-Code for sending.</source>
        <translation>Не удалось подготовить G-code к отправке.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="82"/>
        <source>G-Code was saved.</source>
        <translation>G-code сохранён.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="82"/>
        <source>Failed to save G-Code.</source>
        <translation>Не удалось сохранить G-code.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="110"/>
        <source>Saving encoded G-Code...</source>
        <translation>Сохранение зашифрованного G-code...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="120"/>
        <source>G-Code was encrypted and saved.</source>
        <translation>G-code зашифрован и сохранён.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowGCodeFiles.cpp" line="120"/>
        <source>Failed to encrypt G-Code.</source>
        <translation>Не удалось зашифровать G-code.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="29"/>
        <source>Open a file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="88"/>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="296"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="89"/>
        <source>The stl file is encrypted,
please enter the password:</source>
        <translation>Файл STL зашифрован,
введите пароль:</translation>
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
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="108"/>
        <source>Unable open STL file.</source>
        <translation>Не удаётся открыть файл STL.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="61"/>
        <source>Loading model...</source>
        <translation>Загрузка модели...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="155"/>
        <source>Failed to load model %1: %2.</source>
        <translation>Не удалось загрузить модель %1: %2.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="189"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="511"/>
        <source>Model was loaded.</source>
        <translation>Модель загружена.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="252"/>
        <source>Save a file</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="292"/>
        <source>Save encrypted model file</source>
        <translation>Сохранить зашифрованный файл модели</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="237"/>
        <source>Model: %1 saved</source>
        <translation>Модель: %1 сохранена</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="238"/>
        <source>Model was saved.</source>
        <translation>Модель сохранена.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="243"/>
        <source>Failed to save model.</source>
        <translation>Не удалось сохранить модель.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="296"/>
        <source>Enter the password:</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowModelFiles.cpp" line="301"/>
        <source>The password must have at least 6 characters.</source>
        <translation>Пароль должен содержать не менее 6 символов.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="56"/>
        <source>Import profile</source>
        <translation>Импортировать профиль</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="65"/>
        <source>Unable to import the profile file.</source>
        <translation>Не удаётся импортировать файл профиля.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="40"/>
        <source>The value %1 of %2 is outside its limits.</source>
        <translation>Значение %1 параметра %2 выходит за допустимые пределы.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="43"/>
        <source>%1 (extruder %2)</source>
        <translation>%1 (экструдер %2)</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="45"/>
        <source>The value %1 of %2 cannot be read.</source>
        <translation>Значение %1 параметра %2 не удаётся прочитать.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="66"/>
        <source>The settings in use at the last quit cannot be read: the settings &quot;%1&quot; are used.</source>
        <translation>Не удаётся прочитать настройки, использовавшиеся при последнем выходе: используются настройки «%1».</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="71"/>
        <source>Some settings in use at the last quit could not be taken and have the values of &quot;%1&quot; instead:</source>
        <translation>Некоторые настройки, использовавшиеся при последнем выходе, не удалось перенять; вместо них действуют значения «%1»:</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="77"/>
        <source>The file as it was is kept as %1.</source>
        <translation>Файл в прежнем виде сохранён как %1.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="48"/>
        <source>%1 is not a regular file.</source>
        <translation>%1 не является обычным файлом.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="71"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="522"/>
        <source>Profile: %1 loaded</source>
        <translation>Профиль: %1 загружен</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="72"/>
        <source>Profile was loaded.</source>
        <translation>Профиль загружен.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="82"/>
        <source>Export current profile</source>
        <translation>Экспортировать текущий профиль</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="89"/>
        <source>Unable to export the profile file.</source>
        <translation>Не удаётся экспортировать файл профиля.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="94"/>
        <source>Profile: %1 saved</source>
        <translation>Профиль: %1 сохранён</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="95"/>
        <source>Profile was saved.</source>
        <translation>Профиль сохранён.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="130"/>
        <source>The language change will take effect after a restart of Korvalinder desktop.</source>
        <translation>Смена языка вступит в силу после перезапуска Korvalinder desktop.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="134"/>
        <source>The decimal mark change will take effect after a restart of Korvalinder desktop.</source>
        <translation>Смена десятичного разделителя вступит в силу после перезапуска Korvalinder desktop.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="127"/>
        <source>Save korvalinder project file</source>
        <translation>Сохранить файл проекта korvalinder</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="227"/>
        <source>Unable save korvalinder project file.</source>
        <translation>Не удаётся сохранить файл проекта korvalinder.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="248"/>
        <source>Project: %1 saved.</source>
        <translation>Проект: %1 сохранён.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="249"/>
        <source>Project was saved.</source>
        <translation>Проект сохранён.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="312"/>
        <source>The window closes when the running job has ended.</source>
        <translation>Окно закроется, когда завершится текущая задача.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="321"/>
        <source>The platform holds changes that are not saved in a project.
Do you want to save them before quitting?</source>
        <translation>На столе есть изменения, не сохранённые в проекте.
Сохранить их перед выходом?</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="359"/>
        <source>Open korvalinder project file</source>
        <translation>Открыть файл проекта korvalinder</translation>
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
        <translation>Распаковка файла проекта...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="425"/>
        <source>Loading korvalinder project file...</source>
        <translation>Загрузка файла проекта korvalinder...</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="510"/>
        <source>Model: %1 loaded</source>
        <translation>Модель: %1 загружена</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="572"/>
        <source>Project: %1 loaded.</source>
        <translation>Проект: %1 загружен.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="574"/>
        <source>Project was loaded.</source>
        <translation>Проект загружен.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="614"/>
        <source>Failed to load project.</source>
        <translation>Не удалось загрузить проект.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="379"/>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="616"/>
        <source>Unable open korvalinder project file.</source>
        <translation>Не удаётся открыть файл проекта korvalinder.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowStartup.cpp" line="62"/>
        <source>Wait until the current job has ended.</source>
        <translation>Дождитесь окончания текущей операции.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="127"/>
        <source>Some settings could not be saved.</source>
        <translation>Некоторые настройки не удалось сохранить.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="357"/>
        <source>Unable to save the current settings as &quot;%1&quot;.</source>
        <translation>Не удалось сохранить текущие настройки как «%1».</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindow.cpp" line="364"/>
        <source>The data folder %1 cannot be made or written (%2): settings will not be kept.</source>
        <translation>Папку данных %1 невозможно создать или записать (%2): настройки не будут сохранены.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProjects.cpp" line="229"/>
        <source>Use &quot;Save project as...&quot; to save the project in another folder.</source>
        <translation>Чтобы сохранить проект в другой папке, используйте «Сохранить проект как...».</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowProfileCommands.cpp" line="126"/>
        <source>Unable to save the preferences.</source>
        <translation>Не удалось сохранить параметры.</translation>
    </message>
    <message>
        <location filename="../../src/mainwindow/MainWindowPrinterCommands.cpp" line="56"/>
        <location filename="../../src/mainwindow/MainWindowPrinterCommands.cpp" line="134"/>
        <source>Unable to save the connection settings.</source>
        <translation>Не удалось сохранить настройки подключения.</translation>
    </message>
</context>
<context>
    <name>MeshLoader</name>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="49"/>
        <source>Mesh files (</source>
        <translation>Файлы сеток (</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="57"/>
        <source>%1 Files (*.%2 *.%3)</source>
        <translation>Файлы %1 (*.%2 *.%3)</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="65"/>
        <source>%1 Files (*.%2)</source>
        <translation>Файлы %1 (*.%2)</translation>
    </message>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="123"/>
        <source>The supports in %1 were not loaded: %2.</source>
        <translation>Поддержки из %1 не загружены: %2.</translation>
    </message>
</context>
<context>
    <name>PrinterKeyFile</name>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="29"/>
        <source>The key file %1 does not exist.</source>
        <translation>Файл ключей %1 не существует.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="31"/>
        <source>The key file %1 is too large (%2 bytes) to be a printer key file.</source>
        <translation>Файл ключей %1 слишком велик (%2 байт) для файла ключей принтера.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="36"/>
        <source>The key file %1 cannot be read.</source>
        <translation>Файл ключей %1 невозможно прочитать.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="39"/>
        <source>The key file %1 holds a private key; a printer key file holds public keys only.</source>
        <translation>Файл ключей %1 содержит закрытый ключ; файл ключей принтера содержит только открытые ключи.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="42"/>
        <source>The key file %1 holds a plain PEM key, not a printer key file.</source>
        <translation>Файл ключей %1 содержит обычный ключ PEM, а не файл ключей принтера.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="47"/>
        <source>The key file %1 does not begin with the printer key header.</source>
        <translation>Файл ключей %1 не начинается с заголовка ключей принтера.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="52"/>
        <source>The key file %1 has no key count line.</source>
        <translation>В файле ключей %1 нет строки с числом ключей.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="55"/>
        <source>Key %1 of the key file %2 is not an RSA public key.</source>
        <translation>Ключ %1 в файле ключей %2 не является открытым ключом RSA.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/PrinterKeyFile.cpp" line="61"/>
        <source>A printer key file is text: a first line with &quot;%1&quot; in hexadecimal digits, a line &quot;id:count&quot;, then count lines that each hold an RSA public key in PEM form written in hexadecimal digits.</source>
        <translation>Файл ключей принтера — это текст: первая строка с «%1» шестнадцатеричными цифрами, строка «id:count», затем count строк, в каждой из которых открытый ключ RSA в формате PEM, записанный шестнадцатеричными цифрами.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="122"/>
        <source>Failed: there are no LAN or WLAN connections.</source>
        <translation>Ошибка: нет подключений LAN или WLAN.</translation>
    </message>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="132"/>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <location filename="../../src/printer/CLanScaning.cpp" line="155"/>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="148"/>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="281"/>
        <source>Wait for acceptance...</source>
        <translation>Ожидание подтверждения...</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="345"/>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <location filename="../../src/printer/CSendThread.cpp" line="569"/>
        <source>Sending data... </source>
        <translation>Отправка данных... </translation>
    </message>
    <message>
        <location filename="../../src/profiles/defaultProfileLoader.cpp" line="191"/>
        <source>Qualité Fine
Qualité Normale
Qualité Grossière</source>
        <translation>Высокое качество
Обычное качество
Черновое качество</translation>
    </message>
    <message>
        <location filename="../../src/profiles/defaultProfileLoader.cpp" line="194"/>
        <source>Default Settings (%1)</source>
        <translation>Настройки по умолчанию (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="65"/>
        <source>PLA,215,60,25,0,1240; PLA - HR,240,60,25,0,1240; PETG,0,0,25,0,1270; PP,215,60,40,0,900; ABS,240,110,25,0,1040; PC,260,110,40,0,1300; PA-CF,260,60,40,0,1190; PVA,215,60,40,0,1190; Hips,0,0,35,0,1030</source>
        <translation>PLA,215,60,25,0,1240; PLA - HR,240,60,25,0,1240; PETG,0,0,25,0,1270; PP,215,60,40,0,900; ABS,240,110,25,0,1040; PC,260,110,40,0,1300; PA-CF,260,60,40,0,1190; PVA,215,60,40,0,1190; Hips,0,0,35,0,1030</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="72"/>
        <source>None; Everywhere; Touching buildplate</source>
        <translation>Нет; Везде; Только от стола</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="74"/>
        <source>None; Brim; Raft</source>
        <translation>Нет; Кайма; Подложка</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="75"/>
        <source>skirt; brim; raft</source>
        <translation>skirt; brim; raft</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="76"/>
        <source>triangle; square; hexagon; circle</source>
        <translation>треугольник; квадрат; шестиугольник; круг</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="77"/>
        <source>Off; All; No Skin</source>
        <translation>Выкл.; Везде; Кроме оболочки</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="78"/>
        <source>off; all; noskin</source>
        <translation>off; all; noskin</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="79"/>
        <source>Grid; Lines; Triangles; Concentric; Concentric 3D; Zig Zag; Cross</source>
        <translation>Сетка; Линии; Треугольники; Концентрический; Концентрический 3D; Зигзаг; Крест</translation>
    </message>
    <message>
        <location filename="../../src/profiles/profileOptionLists.cpp" line="81"/>
        <source>Grid; Lines; Triangles; Tri-Hexagon; Cubic; Cubic Subdivision; Octet; Quarter Cubic; Concentric; Concentric 3D; Zig Zag; Cross; Cross 3D</source>
        <translation>Сетка; Линии; Треугольники; Тришестиугольник; Кубический; Кубическое подразделение; Октет; Четвертькубический; Концентрический; Концентрический 3D; Зигзаг; Крест; Крест 3D</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="29"/>
        <source>Change settings</source>
        <translation>Изменение настроек</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="86"/>
        <source>Change expert settings</source>
        <translation>Изменение экспертных настроек</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="122"/>
        <source>Set sectional shape (%1)</source>
        <translation>Задать форму сечения (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="123"/>
        <source>Set base diameter (%1)</source>
        <translation>Задать диаметр основания (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="124"/>
        <source>Set base height (%1)</source>
        <translation>Задать высоту основания (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="125"/>
        <source>Set head diameter (%1)</source>
        <translation>Задать диаметр головки (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="126"/>
        <source>Set head height (%1)</source>
        <translation>Задать высоту головки (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="127"/>
        <source>Set rod diameter (%1)</source>
        <translation>Задать диаметр стержня (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="128"/>
        <source>Set distance between rod (%1)</source>
        <translation>Задать расстояние между стержнями (%1)</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="177"/>
        <source>Change preference settings</source>
        <translation>Изменение параметров программы</translation>
    </message>
    <message>
        <location filename="../../src/profiles/settingsCommands.cpp" line="206"/>
        <source>Delete predefined settings (%1)</source>
        <translation>Удаление предустановленных настроек (%1)</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="27"/>
        <source>merge parts</source>
        <translation>объединение частей</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="108"/>
        <source>unmerge part</source>
        <translation>разъединение части</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CMergeCommands.cpp" line="163"/>
        <source>split %1</source>
        <translation>разделение %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="152"/>
        <source>rotation of %1</source>
        <translation>поворот %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="156"/>
        <source>scaling factor</source>
        <translation>масштаб</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="149"/>
        <source>move of %1 to %2, %3</source>
        <translation>перемещение %1 в %2, %3</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="153"/>
        <source>rotation of %1 by %2 degrees around %3</source>
        <translation>поворот %1 на %2 град. вокруг %3</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="157"/>
        <source>scaling of %1 by %2 along %3</source>
        <translation>масштаб %2 для %1 по %3</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="159"/>
        <source>reset position</source>
        <translation>сброс положения</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="160"/>
        <source>reset rotation</source>
        <translation>сброс поворота</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="161"/>
        <source>reset scaling factor</source>
        <translation>сброс масштаба</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="162"/>
        <source>lay flat</source>
        <translation>положить плашмя</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="163"/>
        <source>scale to max</source>
        <translation>масштаб до максимума</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="260"/>
        <source>load file %1</source>
        <translation>загрузка файла %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="262"/>
        <source>multiply %1</source>
        <translation>размножение %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="320"/>
        <source>delete %1</source>
        <translation>удаление %1</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSceneCommands.cpp" line="322"/>
        <source>clear platform</source>
        <translation>очистка стола</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="124"/>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="131"/>
        <source>add support</source>
        <translation>добавление поддержек</translation>
    </message>
    <message>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="156"/>
        <location filename="../../src/workspace/CSupportCommands.cpp" line="163"/>
        <source>remove support</source>
        <translation>удаление поддержек</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="11"/>
        <source>There is no room for %1 beside the models on the plate: it stands beside the plate and is left out of the slice.</source>
        <translation>Рядом с моделями на столе нет места для %1: модель стоит рядом со столом и не участвует в слайсинге.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="20"/>
        <source>There is no room for one of the %1 parts of %2 beside the models on the plate: it stands beside the plate and is left out of the slice.</source>
        <translation>Рядом с моделями на столе нет места для одной из %1 частей %2: она стоит рядом со столом и не участвует в слайсинге.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="22"/>
        <source>There is no room for %n of the %1 parts of %2 beside the models on the plate: they stand beside the plate and are left out of the slice.</source>
        <translation>
            <numerusform>Рядом с моделями на столе нет места для %n из %1 частей %2: она стоит рядом со столом и не участвует в слайсинге.</numerusform>
            <numerusform>Рядом с моделями на столе нет места для %n из %1 частей %2: они стоят рядом со столом и не участвуют в слайсинге.</numerusform>
            <numerusform>Рядом с моделями на столе нет места для %n из %1 частей %2: они стоят рядом со столом и не участвуют в слайсинге.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="32"/>
        <source>There is no room for the copy of %1 beside the models on the plate: it is not made.</source>
        <translation>Рядом с моделями на столе нет места для копии %1: она не создаётся.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="34"/>
        <source>There is no room for the %n copies of %1 beside the models on the plate: none of them is made.</source>
        <translation>
            <numerusform>Рядом с моделями на столе нет места для %n копии %1: ни одна из них не создаётся.</numerusform>
            <numerusform>Рядом с моделями на столе нет места для %n копий %1: ни одна из них не создаётся.</numerusform>
            <numerusform>Рядом с моделями на столе нет места для %n копий %1: ни одна из них не создаётся.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="38"/>
        <source>There is room for %1 of the %2 copies of %3 beside the models on the plate: the other one is not made.</source>
        <translation>Рядом с моделями на столе есть место для %1 из %2 копий %3: оставшаяся копия не создаётся.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/workspace/roomTexts.cpp" line="43"/>
        <source>There is room for %1 of the %2 copies of %3 beside the models on the plate: the other %n are not made.</source>
        <translation>
            <numerusform>Рядом с моделями на столе есть место для %1 из %2 копий %3: оставшаяся %n копия не создаётся.</numerusform>
            <numerusform>Рядом с моделями на столе есть место для %1 из %2 копий %3: оставшиеся %n копии не создаются.</numerusform>
            <numerusform>Рядом с моделями на столе есть место для %1 из %2 копий %3: оставшиеся %n копий не создаются.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/workspace/roomTexts.cpp" line="57"/>
        <source>Printed one by one, the models keep the print head&apos;s clearance from each other: %1 mm along X and %2 mm along Y.</source>
        <translation>При печати частей по одной модели держатся друг от друга на расстоянии печатающей головки: %1 мм по X и %2 мм по Y.</translation>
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
        <translation>До МАКС</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="58"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="75"/>
        <source>Scale X</source>
        <translation>Масштаб X</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="92"/>
        <source>Scale Y</source>
        <translation>Масштаб Y</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="109"/>
        <source>Scale Z</source>
        <translation>Масштаб Z</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="133"/>
        <source>Scale X (mm)</source>
        <translation>Размер X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="150"/>
        <source>Scale Y (mm)</source>
        <translation>Размер Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="167"/>
        <source>Scale Z (mm)</source>
        <translation>Размер Z (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="191"/>
        <source>Uniform scale</source>
        <translation>Равномерный масштаб</translation>
    </message>
    <message>
        <location filename="../../forms/ScaleModelForm.ui" line="214"/>
        <source>Greyed axes are too thin or too large to scale here.</source>
        <translation>Серые оси слишком тонкие или слишком большие для масштабирования здесь.</translation>
    </message>
</context>
<context>
    <name>ScanForm</name>
    <message>
        <location filename="../../forms/ScanForm.ui" line="17"/>
        <source>Scaning LAN</source>
        <translation>Поиск в локальной сети</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="23"/>
        <source>Scaning...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="39"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="48"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="68"/>
        <source>Fast scanning</source>
        <translation>Быстрый поиск</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="93"/>
        <source>Scan</source>
        <translation>Искать</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="100"/>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <location filename="../../forms/ScanForm.ui" line="107"/>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Настройка печати</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="63"/>
        <source>Print parts one by one</source>
        <translation>Печатать части по одной</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="83"/>
        <source>Auto-level before printing</source>
        <translation>Выравнивание перед печатью</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="119"/>
        <source>Filament type</source>
        <translation>Тип филамента</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="133"/>
        <source>Printing temp. (°C)</source>
        <translation>Темп. печати (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="153"/>
        <source>Table surface</source>
        <translation>Поверхность стола</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="167"/>
        <location filename="../../forms/SettingsForm2.ui" line="867"/>
        <source>Layer thickness</source>
        <translation>Высота слоя</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="181"/>
        <source>Heatbed temp. (°C)</source>
        <translation>Темп. стола (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="221"/>
        <location filename="../../forms/SettingsForm2.ui" line="1160"/>
        <source>Infill</source>
        <translation>Заполнение</translation>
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
        <translation>Подложка</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="513"/>
        <location filename="../../forms/SettingsForm2.ui" line="610"/>
        <location filename="../../forms/SettingsForm2.ui" line="761"/>
        <location filename="../../forms/SettingsForm2.ui" line="1083"/>
        <location filename="../../forms/SettingsForm2.ui" line="1288"/>
        <location filename="../../forms/SettingsForm2.ui" line="1402"/>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="547"/>
        <source>Support</source>
        <translation>Поддержки</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="560"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="593"/>
        <source>Angle : </source>
        <translation>Угол : </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="644"/>
        <source>Shutdown</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="667"/>
        <source>Shutdown after printing</source>
        <translation>Выключить после печати</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="717"/>
        <location filename="../../forms/SettingsForm2.ui" line="1389"/>
        <source>Print cooling</source>
        <translation>Обдув</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="740"/>
        <location filename="../../forms/SettingsForm2.ui" line="1452"/>
        <source>Fan speed : </source>
        <translation>Вентилятор: </translation>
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
        <translation>Расширенная настройка печати</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="844"/>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="887"/>
        <source>Initial layer thickness</source>
        <translation>Высота первого слоя</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="907"/>
        <source>Shell thicness</source>
        <translation>Толщина стенки</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="927"/>
        <source>Nozzle size</source>
        <translation>Диаметр сопла</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="967"/>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="990"/>
        <source>Bottom layer speed (mm/s)</source>
        <translation>Первый слой (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1000"/>
        <source>Travel speed (mm/s)</source>
        <translation>Перемещение (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1010"/>
        <source>Inner shell speed (mm/s)</source>
        <translation>Внутренняя стенка (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1020"/>
        <source>Top/Bottom layer speed (mm/s)</source>
        <translation>Верх/низ (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1030"/>
        <source>Outer shell speed (mm/s)</source>
        <translation>Внешняя стенка (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1040"/>
        <source>Infill speed (mm/s)</source>
        <translation>Заполнение (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1070"/>
        <source>Retractation</source>
        <translation>Ретракт</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1113"/>
        <source>Speed(mm/s)</source>
        <translation>Скорость(mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1123"/>
        <source>Distance (mm)</source>
        <translation>Длина (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1183"/>
        <source>Hollow</source>
        <translation>Полая</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1219"/>
        <source>Bottom/Top thickness (Nbr layer)</source>
        <translation>Низ/верх (число слоёв)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1248"/>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1275"/>
        <source>Adaptive Layers</source>
        <translation>Адаптивные слои</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1318"/>
        <source>Higher Resolution (mm)</source>
        <translation>Высокое разрешение (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1338"/>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1352"/>
        <source>Lower Resolution (mm)</source>
        <translation>Низкое разрешение (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1432"/>
        <source>Start cooling layer :</source>
        <translation>Обдув со слоя :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1442"/>
        <source>Minimal layer time (sec) :</source>
        <translation>Мин. время слоя (с) :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1477"/>
        <source>Lift Head</source>
        <translation>Поднять голову</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1531"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1538"/>
        <source>Advanced settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsForm2.ui" line="1558"/>
        <source>Save settings...</source>
        <translation>Сохранить настройки...</translation>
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
        <translation>Настройка печати</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="73"/>
        <source>Print parts one by one</source>
        <translation>Печатать части по одной</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="93"/>
        <source>Auto-level before printing</source>
        <translation>Выравнивание перед печатью</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="129"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1029"/>
        <source>Layer thickness</source>
        <translation>Высота слоя</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="143"/>
        <source>Table surface</source>
        <translation>Поверхность стола</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="157"/>
        <source>Heatbed temp. (°C)</source>
        <translation>Темп. стола (°C)</translation>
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
        <translation>Филамент Л</translation>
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
        <translation>Включить</translation>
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
        <translation>Филамент П</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="243"/>
        <location filename="../../forms/SettingsFormDual.ui" line="257"/>
        <source>Filament type</source>
        <translation>Тип филамента</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="250"/>
        <location filename="../../forms/SettingsFormDual.ui" line="264"/>
        <source>Printing temp. (°C)</source>
        <translation>Темп. печати (°C)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="337"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1377"/>
        <source>Infill</source>
        <translation>Заполнение</translation>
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
        <translation>Поддержки</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="632"/>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="665"/>
        <source>Angle : </source>
        <translation>Угол : </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="716"/>
        <source>Shutdown</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="740"/>
        <source>Shutdown after printing</source>
        <translation>Выключить после печати</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="774"/>
        <source>Raft</source>
        <translation>Подложка</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="848"/>
        <location filename="../../forms/SettingsFormDual.ui" line="1801"/>
        <source>Print cooling</source>
        <translation>Обдув</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="872"/>
        <source>Fan speed L: </source>
        <translation>Вентилятор Л: </translation>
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
        <translation>Вентилятор П: </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="971"/>
        <source>Advanced Print setting</source>
        <translation>Расширенная настройка печати</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1005"/>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1049"/>
        <source>Initial layer thickness</source>
        <translation>Высота первого слоя</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1069"/>
        <source>Shell thicness</source>
        <translation>Толщина стенки</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1089"/>
        <source>Nozzle size</source>
        <translation>Диаметр сопла</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1129"/>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1186"/>
        <source>Travel speed (mm/s)</source>
        <translation>Перемещение (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1196"/>
        <source>Infill speed (mm/s)</source>
        <translation>Заполнение (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1206"/>
        <source>Bottom layer speed (mm/s)</source>
        <translation>Первый слой (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1216"/>
        <source>Top/Bottom layer speed (mm/s)</source>
        <translation>Верх/низ (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1226"/>
        <source>Inner shell speed (mm/s)</source>
        <translation>Внутренняя стенка (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1236"/>
        <source>Outer shell speed (mm/s)</source>
        <translation>Внешняя стенка (mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1266"/>
        <source>Retractation</source>
        <translation>Ретракт</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1330"/>
        <source>Distance (mm)</source>
        <translation>Длина (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1347"/>
        <source>Speed(mm/s)</source>
        <translation>Скорость(mm/s)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1434"/>
        <source>Hollow</source>
        <translation>Полая</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1470"/>
        <source>Bottom/Top thickness (Nbr layer)</source>
        <translation>Низ/верх (число слоёв)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1499"/>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1526"/>
        <source>Adaptive Layers</source>
        <translation>Адаптивные слои</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1570"/>
        <source>Higher Resolution (mm)</source>
        <translation>Высокое разрешение (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1590"/>
        <source>Lower Resolution (mm)</source>
        <translation>Низкое разрешение (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1610"/>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1644"/>
        <source>Prime Tower</source>
        <translation>Черновая башня</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1665"/>
        <source>Enable Ooze Shield</source>
        <translation>Включить защиту от подтёков</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1729"/>
        <source>Prime Tower Size</source>
        <translation>Размер черновой башни</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1743"/>
        <source>Prime Tower Min Volume</source>
        <translation>Мин. объём башни</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1753"/>
        <source>X Position</source>
        <translation>Положение X</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1767"/>
        <source>Y Position</source>
        <translation>Положение Y</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1865"/>
        <source>Fan speed  L: </source>
        <translation>Вентилятор  Л: </translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1890"/>
        <source>Lift Head</source>
        <translation>Поднять голову</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1897"/>
        <source>Start cooling layer :</source>
        <translation>Обдув со слоя :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1907"/>
        <source>Minimal layer time (sec) :</source>
        <translation>Мин. время слоя (с) :</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1964"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1971"/>
        <source>Advanced settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <location filename="../../forms/SettingsFormDual.ui" line="1991"/>
        <source>Save settings...</source>
        <translation>Сохранить настройки...</translation>
    </message>
</context>
<context>
    <name>StlLoader</name>
    <message>
        <location filename="../../src/model/MeshLoader.cpp" line="85"/>
        <location filename="../../src/model/StlLoader.h" line="42"/>
        <source>it is not an STL file</source>
        <translation>это не файл STL</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="254"/>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="257"/>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="260"/>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="264"/>
        <source>the file cannot be read</source>
        <translation>файл невозможно прочитать</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="267"/>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="43"/>
        <source>it holds no facets</source>
        <translation>файл не содержит граней</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="44"/>
        <source>it is damaged at facet %1</source>
        <translation>файл повреждён на грани %1</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.h" line="45"/>
        <source>it has too many facets to load</source>
        <translation>в нём слишком много граней для загрузки</translation>
    </message>
    <message>
        <location filename="../../src/model/StlLoader.cpp" line="293"/>
        <source>its size of %1 x %2 x %3 mm is beyond any printable size</source>
        <translation>его размер %1 x %2 x %3 мм превышает любой печатаемый размер</translation>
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
        <translation>Поддержать все нависания</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="53"/>
        <source>Add Rod</source>
        <translation>Добавить стержень</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="66"/>
        <source>Remove All Support</source>
        <translation>Удалить все поддержки</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="76"/>
        <source>Remove Rod</source>
        <translation>Удалить стержень</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="95"/>
        <source>- Sectional Shape </source>
        <translation>- Форма сечения </translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="105"/>
        <source>- Rod Diameter (mm)</source>
        <translation>- Диаметр стержня (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="122"/>
        <source>- Distance between the rods (mm)</source>
        <translation>- Расстояние между стержнями (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="139"/>
        <source>- Base Diameter (mm)</source>
        <translation>- Диаметр основания (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="156"/>
        <source>- Base Height (mm)</source>
        <translation>- Высота основания (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="173"/>
        <source>- Head Diameter (mm)</source>
        <translation>- Диаметр головки (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/SupportDialog.ui" line="190"/>
        <source>- Head Height (mm)</source>
        <translation>- Высота головки (mm)</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="14"/>
        <source>No such file or directory</source>
        <translation>Нет такого файла или папки</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="15"/>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="16"/>
        <source>Operation not permitted</source>
        <translation>Операция не разрешена</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="17"/>
        <source>No space left on device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="18"/>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="19"/>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <location filename="../../src/app/SystemReason.cpp" line="20"/>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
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
        <translation>Положить плашмя</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="52"/>
        <source>Center</source>
        <translation>В центр</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="76"/>
        <source>Translation X (mm)</source>
        <translation>Смещение X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="87"/>
        <source>Translation Y (mm)</source>
        <translation>Смещение Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/TranslateModelForm.ui" line="98"/>
        <source>Translation Z (mm)</source>
        <translation>Смещение Z (mm)</translation>
    </message>
</context>
<context>
    <name>UploadFailure</name>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="6"/>
        <source>The printer refused the connection: %1 was not sent.</source>
        <translation>Принтер отклонил соединение: %1 не отправлен.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="7"/>
        <source>The printer closed the connection: %1 was not sent.</source>
        <translation>Принтер закрыл соединение: %1 не отправлен.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="8"/>
        <source>The printer&apos;s address was not found: %1 was not sent.</source>
        <translation>Адрес принтера не найден: %1 не отправлен.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="9"/>
        <source>The connection to the printer failed (%1): %2 was not sent.</source>
        <translation>Сбой соединения с принтером (%1): %2 не отправлен.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="10"/>
        <source>The printer stopped taking data: %1 was not sent.</source>
        <translation>Принтер перестал принимать данные: %1 не отправлен.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="11"/>
        <source>The printer did not answer in time: %1 was not sent.</source>
        <translation>Принтер не ответил вовремя: %1 не отправлен.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="12"/>
        <source>The printer answered out of protocol: %1 was not sent.</source>
        <translation>Принтер ответил с нарушением протокола: %1 не отправлен.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="13"/>
        <source>The printer ended the upload early: %1 was not sent.</source>
        <translation>Принтер преждевременно завершил передачу: %1 не отправлен.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="14"/>
        <source>The printer refused the file %1.</source>
        <translation>Принтер отклонил файл %1.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="15"/>
        <source>The printer refused the file %1: a line was rejected %2 times.</source>
        <translation>Принтер отклонил файл %1: строка отклонена %2 раз.</translation>
    </message>
    <message>
        <location filename="../../src/printer/UploadFailure.cpp" line="16"/>
        <source>The file could not be read: %1 was not sent.</source>
        <translation>Не удалось прочитать файл: %1 не отправлен.</translation>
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
        <translation>Подключение</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="25"/>
        <source>Use static or private IP address</source>
        <translation>Использовать статический или частный IP-адрес</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="35"/>
        <source>Scan...</source>
        <translation>Искать...</translation>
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
        <translation>Подключить</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="60"/>
        <source>Serial port:</source>
        <translation>Последовательный порт:</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="78"/>
        <source>UID:</source>
        <translation>UID:</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="89"/>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="103"/>
        <source>Use predefined port numbers</source>
        <translation>Использовать стандартные номера портов</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="110"/>
        <source>RPC</source>
        <translation>RPC</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="127"/>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="144"/>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="161"/>
        <source>File transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <location filename="../../forms/connectionForm.ui" line="247"/>
        <source>Exit</source>
        <translation>Закрыть</translation>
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
        <translation>Панель машины &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="153"/>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="184"/>
        <source>PRE-HEAT</source>
        <translation>ПРЕДНАГРЕВ</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="202"/>
        <source>PARAMETER</source>
        <translation>ПАРАМЕТР</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="331"/>
        <source>WI-FI</source>
        <translation>WI-FI</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="390"/>
        <source>SD CARD</source>
        <translation>SD-КАРТА</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="641"/>
        <source>TIME REMAINS</source>
        <translation>ОСТАЛОСЬ</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="681"/>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="949"/>
        <source>DEFAULT</source>
        <translation>ПО УМОЛЧАНИЮ</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1001"/>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1139"/>
        <source>Left</source>
        <translation>Левый</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1160"/>
        <source>Right</source>
        <translation>Правый</translation>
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
        <translation>ОТКРЫТЬ</translation>
    </message>
    <message>
        <location filename="../../forms/controlForm.ui" line="1437"/>
        <source>REMOVE</source>
        <translation>УДАЛИТЬ</translation>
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
        <translation>Удалить профиль</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="30"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="40"/>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="66"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../forms/CDeletePredefineDialog.ui" line="73"/>
        <source>Exit</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>encryptDialog</name>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="17"/>
        <source>Encrypt</source>
        <translation>Шифрование</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="25"/>
        <source>G-Code file name</source>
        <translation>Имя файла G-code</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="39"/>
        <source>Output file name</source>
        <translation>Имя выходного файла</translation>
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
        <translation>Имя файла открытого ключа</translation>
    </message>
    <message>
        <location filename="../../forms/encryptDialog.ui" line="73"/>
        <source>Number of copies</source>
        <translation>Число копий</translation>
    </message>
</context>
<context>
    <name>engineLogDialog</name>
    <message>
        <location filename="../../forms/engineLogDialog.ui" line="17"/>
        <source>Engine log...</source>
        <translation>Журнал движка...</translation>
    </message>
    <message>
        <location filename="../../forms/engineLogDialog.ui" line="23"/>
        <source>The slicing engine reported the following</source>
        <translation>Движок слайсинга сообщил следующее</translation>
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
        <translation>Изометрия</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="149"/>
        <source>Front view</source>
        <translation>Вид спереди</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="150"/>
        <source>Right view</source>
        <translation>Вид справа</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="151"/>
        <source>Left view</source>
        <translation>Вид слева</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="152"/>
        <source>Top view</source>
        <translation>Вид сверху</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="153"/>
        <source>Bottom view</source>
        <translation>Вид снизу</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="154"/>
        <source>Behind view</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="155"/>
        <source>Zoom +</source>
        <translation>Масштаб +</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="156"/>
        <source>Zoom -</source>
        <translation>Масштаб -</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="157"/>
        <source>Zoom</source>
        <translation>Масштаб вида</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="173"/>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="174"/>
        <source>Overhang</source>
        <translation>Нависания</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="175"/>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="176"/>
        <source>X-Ray</source>
        <translation>Рентген</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="177"/>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="186"/>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="187"/>
        <source>View mode</source>
        <translation>Режим просмотра</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="199"/>
        <source>Translation</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="200"/>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="201"/>
        <source>rotation</source>
        <translation>поворот</translation>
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
        <translation>Размножить</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="206"/>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="207"/>
        <source>Support</source>
        <translation>Поддержки</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="208"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="208"/>
        <source>Delete selected model</source>
        <translation>Удалить выбранную модель</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="209"/>
        <source>Clear platform</source>
        <translation>Очистить стол</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="210"/>
        <source>Arrange models</source>
        <translation>Расставить модели</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="210"/>
        <source>Arrange models on the table</source>
        <translation>Расставить модели на столе</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="211"/>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="212"/>
        <source>Unmerge</source>
        <translation>Разъединить</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="214"/>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="229"/>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="232"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="230"/>
        <source>Start/End G-Code</source>
        <translation>Начальный/конечный G-code</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="236"/>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="237"/>
        <source>Gcode</source>
        <translation>G-code</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="238"/>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="257"/>
        <source>Filament L</source>
        <translation>Филамент Л</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainer.cpp" line="259"/>
        <source>Filament R</source>
        <translation>Филамент П</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerEdits.cpp" line="157"/>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerEdits.cpp" line="158"/>
        <source>This operation will remove the supports.
Do you want to continue?</source>
        <translation>Эта операция удалит поддержки.
Продолжить?</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="210"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="252"/>
        <source>Rendering layers done.</source>
        <translation>Отображение слоёв завершено.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="253"/>
        <source>Preparing layers for rendering done</source>
        <translation>Подготовка слоёв к отображению завершена</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerPreview.cpp" line="236"/>
        <source>The layer view stopped: the layers could not be shown in time.</source>
        <translation>Просмотр слоёв остановлен: слои не удалось показать вовремя.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="119"/>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="145"/>
        <source>Impossible to print all parts one by one.
Would you like to software tried to arrange the parts automatically?
</source>
        <translation>Невозможно напечатать все части по одной.
Попробовать расставить части автоматически?
</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="149"/>
        <source>Failed to arrange the parts for printing one by one. Some parts will be printed simultaneously.


</source>
        <translation>Не удалось расставить части для печати по одной. Некоторые части будут напечатаны одновременно.


</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="260"/>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="275"/>
        <source>Slicing...</source>
        <translation>Слайсинг...</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerServices.cpp" line="274"/>
        <source>Slicing done.</source>
        <translation>Слайсинг завершён.</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="86"/>
        <source>Preparing overhanging areas...</source>
        <translation>Подготовка нависающих областей...</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="110"/>
        <source>add support</source>
        <translation>добавление поддержек</translation>
    </message>
    <message>
        <location filename="../../src/workspace/glWidgetContainerSupport.cpp" line="117"/>
        <source>Adding support...</source>
        <translation>Добавление поддержек...</translation>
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
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <location filename="../../src/ftp/QFtp.cpp" line="283"/>
        <source>Line break or NUL in a command argument</source>
        <translation>Перевод строки или NUL в аргументе команды</translation>
    </message>
</context>
<context>
    <name>korvftp::QFtpDTP</name>
    <message>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="217"/>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="226"/>
        <source>Listing line too long</source>
        <translation>Слишком длинная строка списка</translation>
    </message>
    <message>
        <location filename="../../src/ftp/QFtpDTP.cpp" line="239"/>
        <source>Too many directory entries</source>
        <translation>Слишком много элементов в папке</translation>
    </message>
</context>
<context>
    <name>mesh</name>
    <message>
        <location filename="../../src/model/mesh.cpp" line="101"/>
        <source>Could not allocate memory for part.</source>
        <translation>Недостаточно памяти для части.</translation>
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
        <translation>Копии</translation>
    </message>
</context>
<context>
    <name>preferenceSettingsForm</name>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="7"/>
        <source>Preference</source>
        <translation>Параметры программы</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="21"/>
        <source>GUI Settings</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="38"/>
        <source>Base settings</source>
        <translation>Основные</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="53"/>
        <source>Use custom style</source>
        <translation>Использовать свой стиль</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="62"/>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="72"/>
        <source>Use dot as the decimal mark</source>
        <translation>Точка как десятичный разделитель</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="81"/>
        <source>Use animation in the layer view mode</source>
        <translation>Анимация в режиме просмотра слоёв</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="90"/>
        <source>Debug mode</source>
        <translation>Режим отладки</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="119"/>
        <source>Mouse control settings</source>
        <translation>Управление мышью</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="136"/>
        <source>Mouse button</source>
        <translation>Кнопка мыши</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="141"/>
        <source>Modifier key</source>
        <translation>Клавиша-модификатор</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="146"/>
        <source>Pan 3D view</source>
        <translation>Сдвиг 3D-вида</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="159"/>
        <source>Rotate viewpoint</source>
        <translation>Поворот точки обзора</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="172"/>
        <source>Zoom</source>
        <translation>Масштаб вида</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="185"/>
        <source>Select part &amp; drag</source>
        <translation>Выбор части &amp; перетаскивание</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="198"/>
        <source>Select part &amp; merge</source>
        <translation>Выбор части &amp; объединение</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="211"/>
        <source>Select multiple parts</source>
        <translation>Выбор нескольких частей</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="224"/>
        <source>Rotate part</source>
        <translation>Поворот части</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="237"/>
        <source>Scale part</source>
        <translation>Масштаб части</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="262"/>
        <source>Draw the model box-shadow</source>
        <translation>Рисовать тень габаритов модели</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="275"/>
        <source>Colours</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="291"/>
        <source>Model colour</source>
        <translation>Цвет модели</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="303"/>
        <source>Model colour 2</source>
        <translation>Цвет модели 2</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="315"/>
        <source>Model colour 3</source>
        <translation>Цвет модели 3</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="327"/>
        <source>Model colour 4</source>
        <translation>Цвет модели 4</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="339"/>
        <source>Support colour</source>
        <translation>Цвет поддержек</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="350"/>
        <source>Colour of the outline of the selected part.</source>
        <translation>Цвет контура выбранной части.</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="381"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="847"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="986"/>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="395"/>
        <source>Machine Settings</source>
        <translation>Машина</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="412"/>
        <source>Machine settings</source>
        <translation>Настройки машины</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="428"/>
        <source>Extruder count</source>
        <translation>Число экструдеров</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="440"/>
        <source>Heated bed</source>
        <translation>Нагреваемый стол</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="449"/>
        <source>E-Steps per 1mm filament</source>
        <translation>Шагов E на 1mm филамента</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="461"/>
        <source>The size of the print area</source>
        <translation>Размер области печати</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="466"/>
        <source>Width (mm)</source>
        <translation>Ширина (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="478"/>
        <source>Depth (mm)</source>
        <translation>Глубина (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="490"/>
        <source>Height (mm)</source>
        <translation>Высота (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="503"/>
        <source>The minimum distance between the parts</source>
        <translation>Минимальное расстояние между частями</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="508"/>
        <source>Along X axis (mm)</source>
        <translation>По оси X (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="517"/>
        <source>Along Y axis (mm)</source>
        <translation>По оси Y (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="551"/>
        <source>Printer head size</source>
        <translation>Размер печатающей головки</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="566"/>
        <source>Head size towards X min (mm)</source>
        <translation>Размер головки к X мин (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="575"/>
        <source>Head size towards Y min (mm)</source>
        <translation>Размер головки к Y мин (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="586"/>
        <source>Head size towards X max (mm)</source>
        <translation>Размер головки к X макс (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="595"/>
        <source>Head size towards Y max (mm)</source>
        <translation>Размер головки к Y макс (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="604"/>
        <source>Printer gantry height (mm)</source>
        <translation>Высота портала (mm)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="636"/>
        <source>Extruder 2</source>
        <translation>Экструдер 2</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="649"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="688"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="727"/>
        <source>Offset X</source>
        <translation>Смещение X</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="658"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="697"/>
        <location filename="../../forms/preferenceSettingsForm.ui" line="736"/>
        <source>Offset Y</source>
        <translation>Смещение Y</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="675"/>
        <source>Extruder 3</source>
        <translation>Экструдер 3</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="714"/>
        <source>Extruder 4</source>
        <translation>Экструдер 4</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="765"/>
        <source>Filament settings</source>
        <translation>Настройки филамента</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="781"/>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="790"/>
        <source>Density (kg/m3)</source>
        <translation>Плотность (kg/m3)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="803"/>
        <source>Cost (price/kg)</source>
        <translation>Стоимость (цена/kg)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="815"/>
        <source>Cost (price/m)</source>
        <translation>Стоимость (цена/m)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="861"/>
        <source>Communication Settings</source>
        <translation>Связь</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="878"/>
        <source>Serial settings</source>
        <translation>Последовательный порт</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="893"/>
        <source>Serial port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="902"/>
        <source>Baudrate</source>
        <translation>Скорость (бод)</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="931"/>
        <source>Wifi settings</source>
        <translation>Настройки Wi-Fi</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="946"/>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <location filename="../../forms/preferenceSettingsForm.ui" line="955"/>
        <source>Connection Timeout (sec)</source>
        <translation>Тайм-аут подключения (с)</translation>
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
        <translation>Основные; Управление мышью; Вид</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="134"/>
        <source>Machine; Printer head size; Extruder offset; Filament</source>
        <translation>Машина; Размер печатающей головки; Смещение экструдеров; Филамент</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="135"/>
        <source>WIFI</source>
        <translation>WI-FI</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="184"/>
        <source>Mouse wheel</source>
        <translation>Колесо мыши</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Left button</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Right button</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="186"/>
        <source>Middle button</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="187"/>
        <source>System Language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="341"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="342"/>
        <source>The debugging mode will be activated after the restart. All debugging information will be saved to a file.</source>
        <translation>Режим отладки включится после перезапуска. Вся отладочная информация будет сохраняться в файл.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="344"/>
        <source>The debugging mode will be disabled after the restart.</source>
        <translation>Режим отладки выключится после перезапуска.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="421"/>
        <source>%1, %2: %3 instead of %4</source>
        <translation>%1, %2: %3 вместо %4</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/preferenceSettingsForm.cpp" line="427"/>
        <source>To fit the print area of %1 x %2 x %3 mm:</source>
        <translation>Чтобы уместиться в области печати %1 x %2 x %3 mm:</translation>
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
        <translation>Это не файл ключей принтера.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="163"/>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="178"/>
        <source>No random key could be made.</source>
        <translation>Не удалось создать случайный ключ.</translation>
    </message>
    <message>
        <location filename="../../src/slicing/profileLoaderEncryptGCode.cpp" line="170"/>
        <source>A printer key cannot be used.</source>
        <translation>Один из ключей принтера нельзя использовать.</translation>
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
        <translation>&amp;Отмена</translation>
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
        <translation>Положить плашмя</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="61"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="75"/>
        <source>Rotate around X</source>
        <translation>Поворот вокруг X</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="98"/>
        <source>Rotate around Y</source>
        <translation>Поворот вокруг Y</translation>
    </message>
    <message>
        <location filename="../../forms/rotateModelForm.ui" line="121"/>
        <source>Rotate around Z</source>
        <translation>Поворот вокруг Z</translation>
    </message>
    <message>
        <location filename="../../src/popups/rotateModelForm.cpp" line="11"/>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
</context>
<context>
    <name>scaleModelForm</name>
    <message>
        <location filename="../../src/popups/scaleModelForm.cpp" line="21"/>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
</context>
<context>
    <name>scene</name>
    <message>
        <location filename="../../src/model/scene.cpp" line="512"/>
        <source>(%1 parts)</source>
        <translation>(частей: %1)</translation>
    </message>
    <message>
        <location filename="../../src/model/scene.cpp" line="515"/>
        <source>undefined</source>
        <translation>не задано</translation>
    </message>
</context>
<context>
    <name>sendFileForm</name>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="7"/>
        <source>Send </source>
        <translation>Отправить </translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="9"/>
        <source>Sending the data...</source>
        <translation>Отправка данных...</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>Delay the printing start</source>
        <translation>Отложить начало печати</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>for</source>
        <translation>на</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="12"/>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileForm.ui" line="18"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>sendFileMainForm</name>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="17"/>
        <location filename="../../forms/sendFileMainForm.ui" line="95"/>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="23"/>
        <source>Browse file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="32"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="45"/>
        <source>Current Parts</source>
        <translation>Текущие детали</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="55"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../forms/sendFileMainForm.ui" line="102"/>
        <source>Exit</source>
        <translation>Закрыть</translation>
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
        <translation>Перемещение</translation>
    </message>
</context>
</TS>
