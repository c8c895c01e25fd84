#pragma once

// The help window: one sentence of advice in large letters.

#include "vcl/Form.h"
#include "vcl/Label.h"

class TForm3 : public Vcl::TForm
{
    VCL_FORM(TForm3, ":/forms/Unit3.form");

public:
    using TForm::TForm;

    VCL_FIELD(TLabel, Label1);
};

extern TForm3* Form3;
