#include "dashboard/CMjpegWebDlg.h"

#include "dashboard/CMjpegWebForm.h"

#include <QVBoxLayout>

CMjpegWebDlg::CMjpegWebDlg(const QString& url) : QDialog(nullptr), m_pForm(new CMjpegWebForm(url, nullptr))
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(m_pForm);
    setLayout(layout);
}
