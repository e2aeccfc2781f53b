// The small parameter dialogs: the tool bar strip with OK and Cancel above the
// fields a derived dialog adds. TFilter (generation 2) only closes on either
// button and leaves the result to the derived dialog; TFilter5 first takes the
// focus off every control, so that a data-aware edit stores its value, and
// closes accepted or rejected.
#pragma once

#include "framework/C_Global_Form.h"

template <class Root, int Generation>
class FilterForm : public Root {
public:
    FilterForm(QWidget *owner, const QString &okName, const QString &cancelName);

    QToolButton *const OkButton;
    QToolButton *const CancelButton;

protected:
    virtual void OkClick() = 0;
    virtual void CancelClick() = 0;
    void Retranslate() override;
};

class TFilter : public FilterForm<TF_Global_Form, 2> {
    Q_OBJECT
public:
    explicit TFilter(QWidget *owner = nullptr);

    QToolButton *const B_OK = OkButton;
    QToolButton *const B_Cancela = CancelButton;

    // Both close the dialog with the result the derived dialog has set.
    virtual void B_OKClick();
    virtual void B_CancelaClick();

protected:
    void FormCreate() override;

private:
    void OkClick() final { B_OKClick(); }
    void CancelClick() final { B_CancelaClick(); }
};

class TFilter5 : public FilterForm<TF_Global_Form5, 5> {
    Q_OBJECT
public:
    explicit TFilter5(QWidget *owner = nullptr);

    QToolButton *const SpeedButton2 = OkButton;
    QToolButton *const SpeedButton1 = CancelButton;

    virtual void SpeedButton2Click();  // OK
    virtual void SpeedButton1Click();  // Cancel

private:
    void leaveControls();
    void OkClick() final { SpeedButton2Click(); }
    void CancelClick() final { SpeedButton1Click(); }
};

extern template class FilterForm<TF_Global_Form, 2>;
extern template class FilterForm<TF_Global_Form5, 5>;
