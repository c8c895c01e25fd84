#pragma once

// The About box: the program's name, version, author and logo.

#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

class TAboutBox : public Vcl::TForm
{
    Q_OBJECT
    Q_CLASSINFO("Description", ":/forms/Unit2.form")
    Q_PROPERTY(Vcl::TPanel* Panel1 MEMBER Panel1)
    Q_PROPERTY(Vcl::TImage* ProgramIcon MEMBER ProgramIcon)
    Q_PROPERTY(Vcl::TLabel* ProductName MEMBER ProductName)
    Q_PROPERTY(Vcl::TLabel* Version MEMBER Version)
    Q_PROPERTY(Vcl::TLabel* Copyright MEMBER Copyright)
    Q_PROPERTY(Vcl::TLabel* Comments MEMBER Comments)
    Q_PROPERTY(Vcl::TButton* OKButton MEMBER OKButton)

public:
    using TForm::TForm;

    Vcl::TPanel* Panel1 = nullptr;
    Vcl::TImage* ProgramIcon = nullptr;
    Vcl::TLabel* ProductName = nullptr;
    Vcl::TLabel* Version = nullptr;
    Vcl::TLabel* Copyright = nullptr;
    Vcl::TLabel* Comments = nullptr;
    Vcl::TButton* OKButton = nullptr;
};

extern TAboutBox* AboutBox;
