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
    Q_OBJECT
    Q_CLASSINFO("Description", ":/forms/Unit1.form")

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

public slots:
    void Button1Click(Vcl::TObject* Sender);
    void Button2Click(Vcl::TObject* Sender);
    void Timer1Timer(Vcl::TObject* Sender);
    void ScrollBar1Change(Vcl::TObject* Sender);
    void ScrollBar2Change(Vcl::TObject* Sender);
    void ScrollBar3Change(Vcl::TObject* Sender);
    void FormResize(Vcl::TObject* Sender);
    void N1Click(Vcl::TObject* Sender);
    void N2Click(Vcl::TObject* Sender);
    void N3Click(Vcl::TObject* Sender);
};

extern TForm1* Form1;

// The ball's steps in pixels per tick, across and down.
extern int StepX;
extern int StepY;
