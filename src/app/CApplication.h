#pragma once

#include <QApplication>
#include <QTranslator>

// The program's application object: installs the translations of the user's
// language and takes the debug-mode switch from the current preferences.
class CApplication : public QApplication
{
    Q_OBJECT
public:
    CApplication(int& argc, char** argv);
    ~CApplication() override;

    static CApplication* getInstance();
    QTranslator* getTranslator(int type);
    void loadTranslations(const QString& language, bool dotDecimalMark);

private:
    QTranslator m_appTranslator;
    QTranslator m_qtTranslator;
    QTranslator m_qtBaseTranslator;

public:
    bool m_bDebugMode = false;
};
