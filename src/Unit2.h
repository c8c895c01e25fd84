#pragma once

// The About box: the program's name, version, author and logo.

#include "vcl/Form.h"

class TAboutBox : public Vcl::TForm
{
    Q_OBJECT
    Q_CLASSINFO("Description", ":/forms/Unit2.form")

public:
    using TForm::TForm;
};

extern TAboutBox* AboutBox;
