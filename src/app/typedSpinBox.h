#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QValidator>

class QLocale;

// Whether a box's clean text (no prefix or suffix) is a number that only
// the range refuses: digits with an optional sign and decimal mark, no more
// decimals than given, outside [minimum, maximum]; the number then.
bool numberOutsideRange(const QString& text, const QLocale& locale, int decimals, double minimum, double maximum,
                        double* number);

// A number box that takes what is typed once it is finished: Return, Tab,
// leaving the box, closing its window, or a step of the arrows or the wheel.
// Until then the text stays as typed and no value is signalled, whatever the
// range; a finished number outside the range becomes the range's nearer end.
// The forms use it for every number box.
template <class Box>
class TypedNumberBox : public Box
{
public:
    explicit TypedNumberBox(QWidget* parent = nullptr) : Box(parent) { this->setKeyboardTracking(false); }

    QValidator::State validate(QString& text, int& pos) const override
    {
        const QValidator::State state = Box::validate(text, pos);
        double number = 0;
        if (state == QValidator::Invalid && outside(text, &number))
            return QValidator::Intermediate;
        return state;
    }

    void fixup(QString& text) const override
    {
        Box::fixup(text);
        double number = 0;
        if (outside(text, &number)) {
            const auto nearer = number < this->minimum() ? this->minimum() : this->maximum();
            text = this->prefix() + this->textFromValue(nearer) + this->suffix();
        }
    }

private:
    bool outside(QString text, double* number) const
    {
        if (text.startsWith(this->prefix()))
            text.remove(0, this->prefix().size());
        if (text.endsWith(this->suffix()))
            text.chop(this->suffix().size());
        return numberOutsideRange(text.trimmed(), this->locale(), decimals(this), this->minimum(), this->maximum(),
                                  number);
    }
    static int decimals(const QSpinBox*) { return 0; }
    static int decimals(const QDoubleSpinBox* box) { return box->decimals(); }
};

using CTypedSpinBox = TypedNumberBox<QSpinBox>;
using CTypedDoubleSpinBox = TypedNumberBox<QDoubleSpinBox>;
