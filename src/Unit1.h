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
    Q_PROPERTY(Vcl::TPanel* Panel1 MEMBER Panel1)
    Q_PROPERTY(Vcl::TShape* Shape1 MEMBER Shape1)
    Q_PROPERTY(Vcl::TButton* Button1 MEMBER Button1)
    Q_PROPERTY(Vcl::TButton* Button2 MEMBER Button2)
    Q_PROPERTY(Vcl::TTimer* Timer1 MEMBER Timer1)
    Q_PROPERTY(Vcl::TScrollBar* ScrollBar1 MEMBER ScrollBar1)
    Q_PROPERTY(Vcl::TScrollBar* ScrollBar2 MEMBER ScrollBar2)
    Q_PROPERTY(Vcl::TScrollBar* ScrollBar3 MEMBER ScrollBar3)
    Q_PROPERTY(Vcl::TLabel* Label1 MEMBER Label1)
    Q_PROPERTY(Vcl::TLabel* Label2 MEMBER Label2)
    Q_PROPERTY(Vcl::TLabel* Label3 MEMBER Label3)
    Q_PROPERTY(Vcl::TMainMenu* MainMenu1 MEMBER MainMenu1)
    Q_PROPERTY(Vcl::TMenuItem* N1 MEMBER N1)
    Q_PROPERTY(Vcl::TMenuItem* N2 MEMBER N2)
    Q_PROPERTY(Vcl::TMenuItem* N3 MEMBER N3)

public:
    using TForm::TForm;

    Vcl::TPanel* Panel1 = nullptr;
    Vcl::TShape* Shape1 = nullptr;
    Vcl::TButton* Button1 = nullptr;
    Vcl::TButton* Button2 = nullptr;
    Vcl::TTimer* Timer1 = nullptr;
    Vcl::TScrollBar* ScrollBar1 = nullptr;
    Vcl::TScrollBar* ScrollBar2 = nullptr;
    Vcl::TScrollBar* ScrollBar3 = nullptr;
    Vcl::TLabel* Label1 = nullptr;
    Vcl::TLabel* Label2 = nullptr;
    Vcl::TLabel* Label3 = nullptr;
    Vcl::TMainMenu* MainMenu1 = nullptr;
    Vcl::TMenuItem* N1 = nullptr;
    Vcl::TMenuItem* N2 = nullptr;
    Vcl::TMenuItem* N3 = nullptr;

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
