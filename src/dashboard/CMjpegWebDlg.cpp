/*
 * Gives the camera view a window of its own; the layout makes the dialog the form's parent, which
 * deletes it.
 */
#include "dashboard/CMjpegWebDlg.h"

#include "dashboard/CMjpegWebForm.h"

#include <QVBoxLayout>

CMjpegWebDlg::CMjpegWebDlg(const QString& url, QWidget* parent)
    : QDialog(parent), m_pForm(new CMjpegWebForm(url, nullptr))
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(m_pForm);
    setLayout(layout);
}
