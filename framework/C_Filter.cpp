#include "framework/C_Filter.h"

#include "platform/ui/Application.h"
#include "platform/ui/KeyPreview.h"

#include <QApplication>
#include <QToolButton>

using namespace Qt::StringLiterals;

template <class Root, int Generation>
FilterForm<Root, Generation>::FilterForm(QWidget *owner, const QString &okName, const QString &cancelName)
    : Root(owner),
      OkButton(this->AddToolButton(okName, QString(), QString())),
      CancelButton(this->AddToolButton(cancelName, QString(), QString()))
{
    talix::ui::connectGuarded(OkButton, &QToolButton::clicked, this, [this] { OkClick(); });
    talix::ui::connectGuarded(CancelButton, &QToolButton::clicked, this, [this] { CancelClick(); });
    // Generation 2 keeps Enter for a memo's new line; generation 5 moves on from any control.
    new talix::ui::KeyPreview(*this, talix::ui::EnterRule{true, Generation == 2});
    Retranslate();
}

template <class Root, int Generation>
void FilterForm<Root, Generation>::Retranslate()
{
    Root::Retranslate();
    OkButton->setText(TF_Global_Form::tr("&OK"));
    CancelButton->setText(TF_Global_Form::tr("&Cancela"));
}

template class FilterForm<TF_Global_Form, 2>;
template class FilterForm<TF_Global_Form5, 5>;

TFilter::TFilter(QWidget *owner) : FilterForm(owner, u"B_OK"_s, u"B_Cancela"_s) {}

void TFilter::FormCreate()
{
    FilterForm::FormCreate();
    setFixedSize(size());  // a single border: not resizable
}

void TFilter::B_OKClick()
{
    done(result());
}

void TFilter::B_CancelaClick()
{
    done(result());
}

TFilter5::TFilter5(QWidget *owner) : FilterForm(owner, u"SpeedButton2"_s, u"SpeedButton1"_s) {}

void TFilter5::leaveControls()
{
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
}

void TFilter5::SpeedButton2Click()
{
    leaveControls();
    accept();
}

void TFilter5::SpeedButton1Click()
{
    leaveControls();
    reject();
}
