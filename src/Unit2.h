/*
 * Binds the form to the description at the resource path given to VCL_FORM; the published fields
 * are the components of that form, and it declares no handlers.
 */
#pragma once

// The About box: the program's name, version, author and logo.

#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

class TAboutBox : public Vcl::TForm
{
    VCL_FORM(TAboutBox, ":/forms/Unit2.form");

public:
    using TForm::TForm;

    VCL_FIELD(TPanel, Panel1);
    VCL_FIELD(TImage, ProgramIcon);
    VCL_FIELD(TLabel, ProductName);
    VCL_FIELD(TLabel, Version);
    VCL_FIELD(TLabel, Copyright);
    VCL_FIELD(TLabel, Comments);
    VCL_FIELD(TButton, OKButton);
};

extern TAboutBox* AboutBox;
