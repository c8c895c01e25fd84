#pragma once

// The main window: the field with the ball, the three scroll bars that steer
// it, the start and stop buttons and the menu bar.

#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Menus.h"
#include "vcl/Panel.h"
#include "vcl/ScrollBar.h"
#include "vcl/Shape.h"
#include "vcl/Timer.h"

class TForm1 : public Vcl::TForm
{
    VCL_FORM(TForm1, ":/forms/Unit1.form");

public:
    using TForm::TForm;

    VCL_FIELD(TPanel, Panel1);
    VCL_FIELD(TShape, Shape1);
    VCL_FIELD(TButton, Button1);
    VCL_FIELD(TButton, Button2);
    VCL_FIELD(TTimer, Timer1);
    VCL_FIELD(TScrollBar, ScrollBar1);
    VCL_FIELD(TScrollBar, ScrollBar2);
    VCL_FIELD(TScrollBar, ScrollBar3);
    VCL_FIELD(TLabel, Label1);
    VCL_FIELD(TLabel, Label2);
    VCL_FIELD(TLabel, Label3);
    VCL_FIELD(TMainMenu, MainMenu1);
    VCL_FIELD(TMenuItem, N1);
    VCL_FIELD(TMenuItem, N2);
    VCL_FIELD(TMenuItem, N3);

    VCL_HANDLER(Button1Click);
    VCL_HANDLER(Button2Click);
    VCL_HANDLER(Timer1Timer);
    VCL_HANDLER(ScrollBar1Change);
    VCL_HANDLER(ScrollBar2Change);
    VCL_HANDLER(ScrollBar3Change);
    VCL_HANDLER(FormResize);
    VCL_HANDLER(N1Click);
    VCL_HANDLER(N2Click);
    VCL_HANDLER(N3Click);
};

extern TForm1* Form1;

// The ball's steps in pixels per tick, across and down.
extern int StepX;
extern int StepY;
