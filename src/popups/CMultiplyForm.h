#pragma once

#include "popups/CPopupFormBase.h"

#include <memory>

namespace Ui {
class multiplyForm;
}

// Asks, modally, for the number of copies of the selected object (1 to 100).
class CMultiplyForm : public CPopupFormBase
{
    Q_OBJECT

public:
    explicit CMultiplyForm(QWidget* parent);
    ~CMultiplyForm() override;

    int copies() const;
    // Clamped to the spin box's range.
    void setCopies(int n);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::multiplyForm> ui;
    QWidget* m_pForm;
};
