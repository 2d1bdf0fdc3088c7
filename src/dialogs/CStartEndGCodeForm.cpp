/*
 * Shows a text editor above a list of templates and keeps the two in step. setAll() fills the list
 * with alternating start and end texts, each stored in its item; a click loads an item's text into
 * the editor, and typing stores the text back in the current item and emits GCodeChanged. Filling
 * the editor from code emits textChanged() too, so m_bUserEdit is lowered around it. setAll() and
 * setExtruderCount() may come in either order, as each applies the pair selection.
 */
#include "dialogs/CStartEndGCodeForm.h"

#include "dialogs/CSyntaxHighlighter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>

CStartEndGCodeForm::CStartEndGCodeForm(QWidget* parent) : CPopupFormBase(0, parent)
{
    // Must come first: it creates the layout, the editor and the list that the lines below use.
    setupForm();
    m_layout.addLayout(verticalLayout, 1, 0, -1, -1);
    setTitle(tr("Start/End G-Code"));
    (new CSyntaxHighlighter(textEditStartEndGCode->document()))->setView(textEditStartEndGCode);
    connect(listViewStartEndGCode, &QListWidget::itemClicked, this, &CStartEndGCodeForm::selectGCode);
    connect(textEditStartEndGCode, &QTextEdit::textChanged, this, &CStartEndGCodeForm::textChanged);
    applyNumberLocale();
}

CStartEndGCodeForm::~CStartEndGCodeForm() = default;

void CStartEndGCodeForm::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("startEndGCodeForm"));
    resize(305, 424);
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(-1, -1, -1, 20);
    splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setOrientation(Qt::Vertical);
    textEditStartEndGCode = new QTextEdit(splitter);
    textEditStartEndGCode->setObjectName(QStringLiteral("textEditStartEndGCode"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(textEditStartEndGCode->sizePolicy().hasHeightForWidth());
    textEditStartEndGCode->setSizePolicy(policy);
    // Long lines wrap at the pop-up's edge, also within a word: every line shows whole.
    textEditStartEndGCode->setLineWrapMode(QTextEdit::WidgetWidth);
    textEditStartEndGCode->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textEditStartEndGCode->setReadOnly(false);
    textEditStartEndGCode->setOverwriteMode(false);
    textEditStartEndGCode->setAcceptRichText(false);
    // The editor is already the splitter's child; adding it before the list is created keeps it on
    // top.
    splitter->addWidget(textEditStartEndGCode);
    listViewStartEndGCode = new QListWidget(splitter);
    listViewStartEndGCode->setObjectName(QStringLiteral("listViewStartEndGCode"));
    splitter->addWidget(listViewStartEndGCode);
    verticalLayout->addWidget(splitter);
    retranslateForm();
}

void CStartEndGCodeForm::retranslateForm()
{
    // The context is the literal form name, not the class name that tr() uses, so translations are
    // looked up under it.
    setWindowTitle(QCoreApplication::translate("startEndGCodeForm", "Form"));
}

void CStartEndGCodeForm::setAll(QStringList lstStart, QStringList lstEnd)
{
    m_bUserEdit = false;
    listViewStartEndGCode->clear();
    // Only complete pairs are shown: with 3 start and 2 end texts the third start text is dropped.
    // Pair k takes rows 2k and 2k + 1, which textChanged() and showExtruderPair() rely on.
    const int n = qMin(lstStart.size(), lstEnd.size());
    for (int k = 0; k < n; ++k) {
        const QString suffix = n == 1 ? QString() : QString("_%1").arg(k + 1);
        auto* start = new QListWidgetItem(tr("Start G-code") + suffix);
        start->setData(Qt::UserRole, lstStart[k]);
        listViewStartEndGCode->addItem(start);
        auto* end = new QListWidgetItem(tr("End G-code") + suffix);
        end->setData(Qt::UserRole, lstEnd[k]);
        listViewStartEndGCode->addItem(end);
        if (k == 0) {
            listViewStartEndGCode->setCurrentItem(start);
            textEditStartEndGCode->setPlainText(lstStart[0]);
        }
    }
    // The watcher sends reloaded templates without the extruder count.
    if (m_iExtruderCount > 0)
        showExtruderPair();
    // Needed although selectGCode() raises the flag too, since that call is skipped while no
    // extruder count is set.
    m_bUserEdit = true;
}

void CStartEndGCodeForm::textChanged()
{
    if (!m_bUserEdit)
        return;
    QListWidgetItem* item = listViewStartEndGCode->currentItem();
    if (!item)
        return;
    const int row = listViewStartEndGCode->row(item);
    const QString text = textEditStartEndGCode->toPlainText();
    item->setData(Qt::UserRole, text);
    // The row encodes both numbers: row 3 is the end G-code (1) of the pair with index 1, that is,
    // of two extruders.
    emit GCodeChanged(row & 1, row / 2, text);
}

void CStartEndGCodeForm::selectGCode()
{
    m_bUserEdit = false;
    if (QListWidgetItem* item = listViewStartEndGCode->currentItem())
        textEditStartEndGCode->setPlainText(item->data(Qt::UserRole).toString());
    m_bUserEdit = true;
}

void CStartEndGCodeForm::setExtruderCount(int count)
{
    m_iExtruderCount = count;
    showExtruderPair();
}

void CStartEndGCodeForm::showExtruderPair()
{
    // For a count of 2 this is row 2, so rows 2 and 3 show and the others hide. If the list has no
    // such pair, every row hides and the current item and the editor stay as they were.
    const int first = 2 * m_iExtruderCount - 2;
    for (int i = 0; i < listViewStartEndGCode->count(); ++i) {
        listViewStartEndGCode->item(i)->setHidden(i != first && i != first + 1);
        if (i == first) {
            // Setting the row from code emits no itemClicked, so the text is loaded by a direct
            // call.
            listViewStartEndGCode->setCurrentRow(i);
            selectGCode();
        }
    }
}

void CStartEndGCodeForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
    CPopupFormBase::changeEvent(event);
}
