#pragma once

#include "popups/CPopupFormBase.h"

#include <QStringList>

class QListWidget;
class QSplitter;
class QTextEdit;
class QVBoxLayout;

// The pop-up that edits the start and end G-code templates, one pair per
// extruder count. It holds the texts only in its list items and announces
// every edit the user makes with GCodeChanged.
class CStartEndGCodeForm : public CPopupFormBase
{
    Q_OBJECT

public:
    explicit CStartEndGCodeForm(QWidget* parent);
    ~CStartEndGCodeForm() override;

signals:
    // type 0 start, 1 end G-code; extruderInd is the extruder count - 1.
    void GCodeChanged(int type, int extruderInd, QString gcodeLst);

public slots:
    void setAll(QStringList lstStart, QStringList lstEnd);
    void textChanged();
    void selectGCode();
    void setExtruderCount(int count);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupForm();
    void retranslateForm();
    // Shows only the pair of the extruder count and loads its start template.
    void showExtruderPair();

    QVBoxLayout* verticalLayout = nullptr;
    QSplitter* splitter = nullptr;
    QTextEdit* textEditStartEndGCode = nullptr;
    QListWidget* listViewStartEndGCode = nullptr;
    // True while editor changes come from the user.
    bool m_bUserEdit = false;
    // The last count given to setExtruderCount; 0 before any.
    int m_iExtruderCount = 0;
};
