#pragma once

#include "app/CGlobalSettings.h"
#include "commaLocaleRun.h"
#include "profileTestFiles.h"
#include "profiles/profileLoader.h"
#include "profiles/settingsCopy.h"
#include "settingsPopupTestHelpers.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// What the one- and two-extruder quick settings tests share: for each test
// a data folder with the first-start profile files and three saved
// settings, a workspace and the pop-up on it; loading and showing the
// records of the pop-up's extruders; the checks both pop-ups pass alike.
template <class Popup, int Extruders>
class settingsPopupFixture : public QObject
{
protected:
    using Edit = std::function<void(liveSettings&)>;

    template <class T>
    T* child(const char* name) const
    {
        T* w = m_popup->template findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }

    static void startTestCase()
    {
        Q_INIT_RESOURCE(pictures);
        rerunUnderCommaLocale();
    }

    // Saves each named settings as preset 1 after its edit, then builds the
    // pop-up. Under the comma locale only the decimal mark is checked.
    void setUp(const std::vector<std::pair<QString, Edit>>& savedSettings, bool heatedBed)
    {
        if (isCommaLocaleRun() && QByteArray(QTest::currentTestFunction()) != "formPointUnderCommaLocale")
            QSKIP("only the decimal mark is checked under the comma locale");
        CGlobalSettings::numberLocaleName.clear();
        m_folder = std::make_unique<profileFolder>();
        m_folder->installFixtures();
        for (const auto& saved : savedSettings)
            saveUserSettings(saved.first, saved.second);
        m_workspace = std::make_unique<QWidget>();
        m_popup = new Popup(true, heatedBed, m_workspace.get());
    }

    void tearDown()
    {
        m_workspace.reset();
        m_popup = nullptr;
        m_folder.reset();
    }

    // The live-profile copies of one showing, from preset index.
    static void loadPreset(liveSettings& live, int preset)
    {
        for (int e = 0; e < Extruders; ++e)
            QVERIFY(profileLoader().loadPreset(preset, live.bundle(e, -1)));
        profileLoader().getDefaultGCode(&live.start, &live.end);
        supportSettings min, max;
        profileLoader().getSupportSettingsLimits(&min, &max, &live.support);
    }

    static void loadUser(liveSettings& live, const QString& name)
    {
        for (int e = 0; e < Extruders; ++e)
            profileLoader().loadSettings(name, live.bundle(e));
    }

    // Saves both extruders; one the pop-up does not edit saves extruder 0's records.
    static void saveUserSettings(const QString& name, const Edit& edit)
    {
        liveSettings live;
        loadPreset(live, 1);
        for (int e = Extruders; e < 2; ++e) {
            copyBaseSettings(&live.base[e], &live.base[0]);
            copyAdvancedSettings(&live.advanced[e], &live.advanced[0]);
            copyExpertSettings(&live.expert[e], &live.expert[0]);
        }
        edit(live);
        QVERIFY(profileLoader().saveUserSettings(name, live.bundle(0), live.bundle(1)));
    }

    void show(liveSettings& live, const QString& name = QStringLiteral("@$@$%_0"), bool heatedBed = true)
    {
        m_popup->setHeatedBed(heatedBed);
        profileLoaderStruct left = live.bundle(0, live.base[0].Material);
        if constexpr (Extruders == 1) {
            m_popup->setSettings(name, &left);
        } else {
            profileLoaderStruct right = live.bundle(1, live.base[1].Material);
            m_popup->setSettings(name, &left, &right);
        }
    }

    // The pop-up lets a showing's records go when it ends: betweenShowings
    // then edits the pop-up, "Print" rejects and writes nowhere, and the next
    // showing changes none of its records.
    void checkShowingEndReleasesRecords(const std::function<void()>& betweenShowings)
    {
        {
            liveSettings first;
            loadPreset(first, 0);
            show(first);
            QTimer::singleShot(0, m_popup, [this] { m_popup->reject(); });
            m_popup->exec();
        }
        betweenShowings();
        child<QPushButton>("pushButtonPrint")->click();
        QCOMPARE(m_popup->result(), int(QDialog::Rejected));

        liveSettings second;
        loadPreset(second, 1);
        const liveSettings untouched = second;
        show(second);
        for (int e = 0; e < Extruders; ++e) {
            QVERIFY(!differs(second.base[e], untouched.base[e]));
            QVERIFY(!differs(second.advanced[e], untouched.advanced[e]));
        }
        QCOMPARE(second.start, untouched.start);
    }

    // A key step of the second page's fan slider, shown, reaches its
    // read-out; value: the slider's new value, away from 50.
    void stepCoolingFanByKey(int& value)
    {
        auto* slider = child<QSlider>("horizontalSliderFanSpeed_2");
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        value = slider->value();
        QVERIFY(value != 50);
        QCOMPARE(child<QLabel>("labelFanSpeed_2")->text(), QString::number(value) + "%");
    }

    // A typed layer height survives the refreshes and reaches every extruder.
    void checkRefreshKeepsTypedLayerHeight()
    {
        liveSettings live;
        loadPreset(live, 0);
        show(live);
        typeLayerHeightAndPrint(m_popup);
        for (int e = 0; e < Extruders; ++e)
            QCOMPARE(live.base[e].LayerHeight, 0.25);
    }

    // A saved entry with support touching the build plate is found again.
    void checkTouchingBuildplateEntryMatches()
    {
        liveSettings live;
        loadUser(live, QStringLiteral("Touch"));
        QCOMPARE(live.base[0].supportType, 2);
        show(live, QStringLiteral("Touch"));
        QCOMPARE(child<QComboBox>("comboBoxSettings")->currentText(), QStringLiteral("Touch"));
        QCOMPARE(child<QComboBox>("comboBoxSupportType")->currentIndex(), 1);
        QCOMPARE(m_popup->getSettingsFileName(), QStringLiteral("Touch"));
    }

    // The millimetre label of the top/bottom layers, millimetres, after a
    // showing; "Print" stores the layers the box shows.
    void checkTopBottomLabelAfterShowing(const char* millimetres)
    {
        liveSettings live;
        loadPreset(live, 0);
        live.base[0].LayerHeight = 0.2;
        live.base[0].BottomTopThickness = 0.5;
        show(live);
        QCOMPARE(child<QDoubleSpinBox>("doubleSpinBoxBottomTopThickness")->value(), 4.0);
        QCOMPARE(child<QLabel>(millimetres)->text(), QStringLiteral("(0.80 mm)"));
        child<QPushButton>("pushButtonPrint")->click();
        for (int e = 0; e < Extruders; ++e)
            QCOMPARE(live.base[e].BottomTopThickness, 0.8);
    }

    // Every pair of built-in entries, one shown and then one picked: "Print"
    // stores the picked entry's own thickness.
    void checkPickedPresetTopBottom(int shown, int picked)
    {
        ::checkPickedPresetTopBottom<liveSettings>(
            m_popup, shown, picked, Extruders, [](liveSettings& live, int preset) { loadPreset(live, preset); },
            [this](liveSettings& live, const QString& name) { show(live, name); });
    }

    std::unique_ptr<profileFolder> m_folder;
    std::unique_ptr<QWidget> m_workspace;
    Popup* m_popup = nullptr;
};
