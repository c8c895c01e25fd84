#pragma once

// The help window: one sentence of advice in large letters.

#include "vcl/Form.h"
#include "vcl/Label.h"

class TForm3 : public Vcl::TForm
{
    Q_OBJECT
    Q_CLASSINFO("Description", ":/forms/Unit3.form")
    Q_PROPERTY(Vcl::TLabel* Label1 MEMBER Label1)

public:
    using TForm::TForm;

    Vcl::TLabel* Label1 = nullptr;
};

extern TForm3* Form3;
