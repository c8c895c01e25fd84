/*
 * Handles the main window's events. Scroll bars write the global steps, and each timer tick reads
 * them, reversing their signs at the panel's edges.
 */
#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"

using namespace Vcl;

TForm1* Form1 = nullptr;
int StepX = 0;
int StepY = 0;

void TForm1::Button1Click(TObject*)
{
    Timer1->setEnabled(true);
}

void TForm1::Button2Click(TObject*)
{
    Timer1->setEnabled(false);
}

void TForm1::Timer1Timer(TObject*)
{
    if (Shape1->Left() <= 0 || Shape1->Left() + Shape1->Width() >= Panel1->Width()) {
        StepX = -StepX;
        Shape1->Brush()->setColor(clLime);
    }
    Shape1->setLeft(Shape1->Left() + StepX);
    // Tested after the horizontal move; in a corner both steps reverse and red replaces lime.
    if (Shape1->Top() <= 0 || Shape1->Top() + Shape1->Height() >= Panel1->Height()) {
        StepY = -StepY;
        Shape1->Brush()->setColor(clRed);
    }
    Shape1->setTop(Shape1->Top() + StepY);
}

void TForm1::ScrollBar1Change(TObject*)
{
    StepX = ScrollBar1->Position();
}

void TForm1::ScrollBar2Change(TObject*)
{
    StepY = ScrollBar2->Position();
}

void TForm1::ScrollBar3Change(TObject*)
{
    Timer1->setInterval(ScrollBar3->Position());
}

void TForm1::FormResize(TObject*)
{
    // Starts at 1 because a ball at 0 counts as touching the edge and would reverse its step on
    // the next tick.
    Shape1->setLeft(1);
    Shape1->setTop(1);
}

void TForm1::N1Click(TObject*)
{
    Form1->Close();
}

void TForm1::N2Click(TObject*)
{
    AboutBox->ShowModal();
}

void TForm1::N3Click(TObject*)
{
    Form3->ShowModal();
}
